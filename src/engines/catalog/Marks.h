#pragma once
// The marks a person puts on a picture — stars, reject, pick, colour label,
// keywords in a tree, caption — and what a picture file says about itself
// (size, time, content hash, dimensions, date taken, camera, position).
//
// The files are the truth: marks live in the file's XMP, where other photo
// programs read and write them (xmp:Rating, xmp:Label, digiKam:PickLabel, dc:subject,
// lr:hierarchicalSubject, digiKam:TagsList, dc:description), or in an XMP
// sidecar NAME.EXT.xmp beside a file that cannot hold them (camera RAW,
// read-only files, formats exiv2 cannot write, videos). Both are read; where
// both say something, the newer file wins.
//
// Every function is safe to call from several threads at once.
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::catalog {

constexpr int kRejected = -1; // the rating of a rejected picture

struct Marks {
    int rating = 0;       // -1 rejected, 0 unrated, 1..5 stars
    QString label;        // colour label as xmp:Label holds it ("Red"); empty: none
    bool picked = false;  // marked as a pick
    QStringList keywords; // tag paths, levels joined by '/' ("Places/France/Paris")
    QString caption;

    bool operator==(const Marks &) const = default;
    bool empty() const { return *this == Marks{}; }
};

// A change of some marks; fields left unset keep what the picture has.
struct MarksChange {
    std::optional<int> rating;      // -1..5
    std::optional<QString> label;   // empty: no label
    std::optional<bool> picked;     // true: pick (clears a reject)
    std::optional<QStringList> keywords; // the whole list
    QStringList addKeywords, removeKeywords; // removing a tag removes the tags under it
    std::optional<QString> caption;
    bool unmark = false; // neither picked nor rejected (the stars of a pick stay)

    bool empty() const;
    Marks applyTo(Marks marks) const;
};

// The colour labels, in the order of the keys 6..9 and then the rest
// ("Red", "Yellow", "Green", "Blue", "Purple").
QStringList colourLabels();
// The label as written ("red" -> "Red"); nullopt for an unknown name. Empty
// and "none" give an empty label.
std::optional<QString> canonicalLabel(const QString &name);
// A tag path tidied: levels split by '/' or '|', each trimmed, empty levels
// dropped ("Places | France/ Paris" -> "Places/France/Paris").
QString tidyTagPath(const QString &path);
// The keywords tidied and without repeats, in their first order.
QStringList tidyKeywords(const QStringList &keywords);

// The sidecar of a picture: "photo.CR2" -> "photo.CR2.xmp".
QString sidecarPath(const QString &path);
// Whether marks for this file go into the file itself (a picture format
// exiv2 writes, a file and folder that can be written); otherwise into its
// sidecar.
bool writesIntoFile(const QString &path);

// What the catalogue knows of one file.
struct FileFacts {
    QString path;
    qint64 size = -1;
    qint64 mtimeMs = 0;        // modification time, ms since the epoch
    qint64 sidecarMtimeMs = 0; // the sidecar's (0: none)
    quint64 hash = 0;          // contentHash
    QSize dimensions;          // as shown (upright by the orientation tag)
    QString format;            // "JPEG", "CR2", "MP4"...
    bool video = false;
    QDateTime taken;           // as the camera wrote it (invalid: unknown)
    QString make, model, lens;
    std::optional<double> latitude, longitude;
    Marks marks;
    QString error; // the file could not be read (its marks may still come from a sidecar)

    QString camera() const; // make and model, the make once
};

// A 64-bit hash of the file's size and its first and last 64 KB (XXH3):
// cheap on large photos, and equal for a file and its copy or moved self.
// 0 when the file cannot be read.
quint64 contentHash(const QString &path);

// Reads a file's facts and marks (its XMP and its sidecar's). Videos and
// files exiv2 cannot read still get their size, time, hash and sidecar marks.
// mayHaveSidecar false: the caller has just seen that there is none (a walk).
FileFacts readFacts(const QString &path, bool video = false, bool mayHaveSidecar = true);
// Whether the file is a video by its extension (the program's video list).
bool isVideoFile(const QString &path);
// Only the marks (file and sidecar, the newer winning).
Marks readMarks(const QString &path);

// Writes the marks into the file's XMP (and an existing sidecar, so both
// agree), or into its sidecar where the file cannot hold them; atomically,
// pixels untouched. *where receives the file written. False with *error set
// when nothing could be written (the files are then as they were).
bool writeMarks(const QString &path, const Marks &marks, QString *where = nullptr, QString *error = nullptr);

} // namespace orvane::catalog
