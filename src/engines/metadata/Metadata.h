#pragma once
// A picture's metadata: EXIF, IPTC, XMP and the ICC colour profile, carried
// from a picture to every new file made from it (a converted copy, an edited
// picture, a batch file), read as the summary an information panel shows, and
// the caption and keywords written back. exiv2 does the format work; every
// write goes through a temporary file renamed over the target, so a failure
// leaves the old file as it was.
//
// Metadata never stops a picture from being written: a format that cannot
// hold a kind of metadata (BMP, GIF, ICO...) gets what it can hold, and the
// result says what was left out. Blocks beyond sane sizes (a hostile or broken
// file) are not carried.
//
// Every function is safe to call from several threads at once.
#include "engines/codec/Codec.h"

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace orvane::metadata {

// Limits on what is read and carried: larger blocks are left behind.
constexpr qsizetype kMaxExifBytes = 1 << 20;        // the EXIF block as written
constexpr qsizetype kMaxIptcBytes = 1 << 20;
constexpr qsizetype kMaxXmpBytes = 4 << 20;         // the XMP packet
constexpr qsizetype kMaxIccBytes = 8 << 20;         // the colour profile
constexpr qint64 kMaxRewriteFileBytes = qint64(1) << 30; // files rewritten in memory

// What the new picture's colour profile is.
enum class IccPolicy {
    Keep, // the source's profile: the pixels are still in the source's colours
    Srgb, // the pixels were converted to sRGB: an sRGB profile replaces a source profile
    Drop, // no profile
};

struct CopyOptions {
    // The pixels were turned upright (or rotated or flipped): Orientation becomes 1.
    bool orientationReset = false;
    // The new picture's pixel size, written into the pixel-dimension tags
    // (invalid: the tags are left as they are).
    QSize newSize;
    IccPolicy icc = IccPolicy::Keep;
    // The picture was taken now (a camera snapshot): the dates taken,
    // digitised and modified are set to it.
    std::optional<QDateTime> dateTaken;
};

// What a copy carried, by kind: "EXIF", "IPTC", "XMP", "ICC".
struct CopyResult {
    bool ok = true;         // false: the target could not be written (error says why)
    QString error;
    QStringList kept;       // the kinds written into the target
    QStringList notHeld;    // the source's kinds the target's format cannot hold
    QStringList tooLarge;   // the source's kinds left behind for their size
    QString format;         // the target's format as note() names it ("BMP"; empty: unknown)
    // One line for the user, empty when everything was kept ("A WebP file
    // cannot hold IPTC; it was left out."). Windows show it after a save.
    QString note() const;
};

// Copies sourcePath's metadata into the picture file targetPath (already
// written, for example by the codec layer), rewriting it atomically. A source
// without metadata, or that cannot be read, leaves the target untouched (ok).
// Only the target's metadata changes, never its pixels.
CopyResult copyMetadata(const QString &sourcePath, const QString &targetPath, const CopyOptions &options = {});

// The same into encoded picture bytes in memory (before they are written):
// returns the bytes with the metadata, or `encoded` unchanged when nothing was
// carried. sourcePath may be empty (only dateTaken / icc apply then).
QByteArray carryMetadata(const QString &sourcePath, const QByteArray &encoded, const CopyOptions &options,
                         CopyResult *result = nullptr);

// Encodes image as format with sourcePath's metadata (Snapshot::encode).
// The way to write a picture made from another into any format: AVIF and
// HEIC can only be given their metadata while they are encoded.
QByteArray encodeWithMetadata(const QString &sourcePath, const QImage &image, codec::Format format,
                              const codec::EncodeOptions &encodeOptions, const CopyOptions &options,
                              CopyResult *result = nullptr, QString *error = nullptr);

// A source's metadata read once and kept in memory, for a save that writes
// over its own source (read before, applied after).
class Snapshot {
public:
    Snapshot();
    ~Snapshot();
    Snapshot(const Snapshot &);
    Snapshot &operator=(const Snapshot &);
    static Snapshot read(const QString &path);
    bool empty() const;
    QByteArray icc() const; // the colour profile (empty when none)
    QStringList tooLarge() const; // the kinds left behind for their size
    // The snapshot's metadata into encoded bytes (see carryMetadata).
    QByteArray applyTo(const QByteArray &encoded, const CopyOptions &options, CopyResult *result = nullptr) const;
    // Encodes image as format (codec::encode) with the snapshot's metadata.
    // AVIF and HEIC, which exiv2 cannot write, get EXIF, XMP and the colour
    // profile from their encoders, JPEG XL its colour profile (EXIF and XMP
    // as boxes); the other formats as applyTo gives them. Empty bytes, with
    // result->ok false and *error set, when the picture cannot be encoded.
    QByteArray encode(const QImage &image, codec::Format format, const codec::EncodeOptions &encodeOptions,
                      const CopyOptions &options, CopyResult *result = nullptr, QString *error = nullptr) const;
    struct Data;

private:
    std::shared_ptr<const Data> d;
};

// The EXIF orientation of a picture file (1..8; 1 when absent or unreadable).
int exifOrientation(const QString &path);
// The embedded ICC profile (empty when none, unreadable or too large).
QByteArray iccProfile(const QString &path);

// What an information panel shows of a picture.
struct Summary {
    QString fileName;     // without the folder
    qint64 fileSize = -1; // bytes
    QString format;       // "JPEG", "PNG", ... (empty when not a picture)
    QSize dimensions;     // as shown: upright by the orientation tag
    QDateTime dateTaken;  // local time as written by the camera (invalid when unknown)
    QString make, model, lens;
    QString exposureTime; // "1/250 s", "2 s"
    QString aperture;     // "f/2.8"
    QString iso;          // "ISO 200"
    QString focalLength;  // "50 mm" (", 75 mm in 35 mm film" when known)
    std::optional<double> latitude, longitude; // decimal degrees, north and east positive
    std::optional<double> altitude;            // metres above sea level
    QStringList keywords;
    QString caption;
    QString error;        // the file could not be read (missing, not a picture)

    bool hasPosition() const { return latitude.has_value() && longitude.has_value(); }
    QString camera() const;      // make and model without the make twice ("Canon EOS 5D")
    QString positionText() const; // "48.856667, 2.351667"
    QString exposureText() const; // the four exposure values joined by ", "
    QString mapAddress() const;   // a web map centred on the position (empty without one)
};

Summary readSummary(const QString &path);

// Writes a caption and keywords into the picture (XMP dc:description and
// dc:subject, IPTC Caption-Abstract and Keywords, EXIF ImageDescription, where
// the format holds them), atomically; the pixels stay as they are. An empty
// caption or list removes them. Returns false with *error set when nothing
// was written (the file is then unchanged).
bool writeCaptionAndKeywords(const QString &path, const QString &caption, const QStringList &keywords,
                             QString *error = nullptr);

// Whether exiv2 can write metadata into pictures of this extension ("JPG").
bool canWriteMetadata(const QString &upperExtension);

} // namespace orvane::metadata
