#pragma once
// Duplicates and near-duplicates among catalogued pictures.
//
// Every picture the catalogue indexes gets a 64-bit perceptual fingerprint:
// a DCT hash of a 32 x 32 grey copy made from the codec's scaled decode (a
// JPEG is read at 1/8 of its size, from its DC coefficients where it can).
// Copies resized, recompressed, converted to another format, lightly
// cropped or brightened keep a fingerprint a few bits away from their
// original's; different pictures are about 32 bits apart.
//
// Exact copies are the files of equal size and content hash whose bytes are
// compared whole before they are called exact (the content hash reads only
// the first and last 64 KB). Near copies are fingerprints within a Hamming
// distance, found through a multi-index hash (four 16-bit parts), never by
// comparing every pair.
#include "engines/catalog/Catalog.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace orvane::catalog {

// The catalogue keeps a fingerprint as 8 bytes (big-endian); a picture that
// could not be fingerprinted keeps an empty (non-null) value so that
// rescans do not try it again until the file changes.
// After the 8 bytes of the hash come the picture's mean colour (red,
// green, blue: 3 bytes), which tells a dark version of a scene from a light
// one where the hash, blind to brightness, does not.
QByteArray fingerprintBytes(quint64 fingerprint, std::optional<quint32> colour = std::nullopt);
std::optional<quint64> fingerprintFromBytes(const QByteArray &bytes);
std::optional<quint32> colourFromBytes(const QByteArray &bytes); // 0xRRGGBB

int hammingDistance(quint64 a, quint64 b);
// The largest difference of one colour channel (0..255).
int colourDistance(quint32 a, quint32 b);

struct PictureFingerprint {
    quint64 bits = 0;
    quint32 colour = 0; // the mean colour, 0xRRGGBB
};
std::optional<PictureFingerprint> pictureFingerprint(const QImage &image);
std::optional<PictureFingerprint> pictureFingerprintFile(const QString &path, QString *error = nullptr);

// The fingerprint of pixels (any size; made grey and 32 x 32 here).
std::optional<quint64> fingerprintImage(const QImage &image);
// The fingerprint of a picture file (through the codec's scaled decode);
// nullopt with *error set when it cannot be decoded.
std::optional<quint64> fingerprintFile(const QString &path, QString *error = nullptr);

// The slider from "identical" to "similar": the Hamming distance of each
// step, and the step used when none is chosen.
struct Similarity {
    static constexpr int kExact = -1;     // byte-identical files only
    static constexpr int kIdentical = 4;  // same picture, other size or format
    static constexpr int kDefault = 10;   // also recompressed, cropped a little, brightened
    static constexpr int kSimilar = 16;   // loose: edits, look-alikes appear
    static constexpr int kMaximum = 20;   // above this, different pictures meet
    static constexpr int kColourTolerance = 48; // a copy brightened by 10 % stays within
};

// One picture as the grouping sees it.
struct DuplicateCandidate {
    QString path;
    qint64 size = 0;
    quint64 contentHash = 0;
    std::optional<quint64> fingerprint;
    std::optional<quint32> colour; // the mean colour, 0xRRGGBB
    QSize dimensions;
    int metadata = 0;    // how many kinds of metadata it has (marks, date, camera, position)
    QDateTime taken;     // invalid: unknown
    qint64 mtimeMs = 0;

    static DuplicateCandidate fromRecord(const Record &record);
};

struct DuplicateGroup {
    QList<DuplicateCandidate> members; // the suggested keeper first
    bool exact = false;                // every member byte-identical to the keeper
    int maxDistance = 0;               // the largest fingerprint distance from the keeper
};

struct GroupOptions {
    // Hamming distance; Similarity::kExact: byte-identical files only.
    int maxDistance = Similarity::kDefault;
    // Near pictures whose mean colours differ more (in one channel, 0..255)
    // are not joined; -1: colour is not compared.
    int maxColourDistance = Similarity::kColourTolerance;
    const std::atomic<bool> *cancel = nullptr;
    // Steps done of total (comparing files, searching neighbours).
    std::function<void(qint64 done, qint64 total)> progress;
};

struct GroupResult {
    QList<DuplicateGroup> groups; // largest first, then by the keeper's path
    bool cancelled = false;
    QString error; // the pictures could not be read from the catalogue (no groups)
};

// Groups the candidates: byte-identical files (size and content hash equal,
// then compared whole) and, unless exact only, fingerprints within the
// distance, joined transitively.
GroupResult findDuplicates(const QList<DuplicateCandidate> &candidates, const GroupOptions &options = {});

// The order of the suggested keeper: the most pixels, then the most
// metadata, then the oldest (date taken, else modification time), then the
// largest file, then the path. True when a should be kept before b.
bool keepsBefore(const DuplicateCandidate &a, const DuplicateCandidate &b);

// Whether two files hold the same bytes (read whole).
bool sameContent(const QString &a, const QString &b);

struct SimilarPicture {
    DuplicateCandidate candidate;
    int distance = 0;
};
// The pictures whose fingerprint is within maxDistance of the one of path
// (itself left out), nearest first, then by path.
QList<SimilarPicture> findSimilar(const QList<DuplicateCandidate> &candidates, const QString &path,
                                  int maxDistance = Similarity::kSimilar);

// Near pairs among fingerprints: every (i, j), i < j, within maxDistance,
// found through the multi-index hash (for the benchmark and the grouping).
struct FingerprintIndex {
    explicit FingerprintIndex(const std::vector<quint64> &fingerprints);
    // Calls found(j, distance) for every fingerprint j within maxDistance of
    // value (maxDistance at most 31).
    void near(quint64 value, int maxDistance, const std::function<void(int j, int distance)> &found) const;
    // Calls found(i, j, distance), i < j, once for every pair within
    // maxDistance (at most 31), bucket by bucket: the entries of a part's
    // bucket are compared with those of the buckets within the part's
    // radius, in memory order, rather than looking up each entry's
    // neighbours one by one.
    void pairs(int maxDistance, const std::function<void(int i, int j, int distance)> &found,
               const std::atomic<bool> *cancel = nullptr,
               const std::function<void(int step, int steps)> &progress = {}) const;

private:
    std::vector<quint64> m_values;
    // Per 16-bit part: where each part value's entries start in m_entries.
    std::vector<quint32> m_start[4];
    std::vector<quint32> m_entries[4];
    std::vector<quint64> m_sorted[4]; // the values in the order of m_entries
};

} // namespace orvane::catalog
