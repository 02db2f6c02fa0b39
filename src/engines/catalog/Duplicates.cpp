// Perceptual fingerprints, exact and near groups, the suggested keeper.
#include "engines/catalog/Duplicates.h"

#include "engines/codec/Codec.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace orvane::catalog {

namespace {

// The picture is reduced to a 32 x 32 grid, so each DCT below runs over 32 points. Only the lowest
// 8 x 8 frequencies are computed, which gives 64 coefficients: one per bit of the 64-bit
// fingerprint.
constexpr int kSide = 32;  // the grey copy's side
constexpr int kLow = 8;    // the low frequencies kept: 8 x 8 coefficients
// The scaled decode asked of the codec: a JPEG of any size comes at 1/8 (or
// from its DC coefficients), small enough that the grey copy costs nothing.
constexpr int kDecodeBox = 96;

// cos((2x + 1) u pi / 64) for the 8 lowest frequencies u of a 32-point DCT.
const std::array<std::array<float, kSide>, kLow> &dctBasis()
{
    // Computed once, on the first call. A function-local static is initialised only once even when
    // several threads reach it together, so every fingerprint shares one table. Row u = 0 is all
    // ones (cos 0), so coefficient 0 is a plain sum of the cells.
    static const auto basis = [] {
        std::array<std::array<float, kSide>, kLow> b{};
        for (int u = 0; u < kLow; ++u)
            for (int x = 0; x < kSide; ++x)
                b[size_t(u)][size_t(x)] = float(std::cos((2.0 * x + 1.0) * u * M_PI / (2.0 * kSide)));
        return b;
    }();
    return basis;
}

// The picture as 32 x 32 grey values (luma), each the mean of the pixels
// of its cell (the picture stretched to a square: a crop or a change of
// proportions moves the cells only a little).
bool greyCells(const QImage &source, std::array<float, kSide * kSide> &cells, quint32 *colour)
{
    // Only the two unpremultiplied 32-bit formats are read as they are. Any other format is
    // converted so that each scan line below can be read as an array of QRgb. Alpha takes no part
    // in the result.
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    if (w <= 0 || h <= 0)
        return false;
    std::array<double, kSide * kSide> sum{};
    std::array<double, kSide * kSide> weight{};
    // Each source pixel goes to the cell its centre falls in; a picture
    // smaller than 32 pixels on a side fills cells by nearest pixel below.
    std::vector<int> cellX(static_cast<size_t>(w)), cellY(static_cast<size_t>(h));
    // Pixel x's centre lies at (x + 0.5) / w of the width, so its cell is (2x + 1) * 32 / 2w,
    // computed in 64 bits. For w = 96, pixels 0..2 give cell 0 and pixel 3 gives 224 / 192 = 1, so
    // each cell takes three columns.
    for (int x = 0; x < w; ++x)
        cellX[size_t(x)] = std::min(kSide - 1, int((2 * qint64(x) + 1) * kSide / (2 * qint64(w))));
    for (int y = 0; y < h; ++y)
        cellY[size_t(y)] = std::min(kSide - 1, int((2 * qint64(y) + 1) * kSide / (2 * qint64(h))));
    // Channel totals over every pixel, for the mean colour. They are 64-bit so that a large
    // picture's sums cannot overflow.
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const int cy = cellY[size_t(y)] * kSide;
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            red += qRed(p);
            green += qGreen(p);
            blue += qBlue(p);
            // The luma weights 0.299, 0.587 and 0.114, kept as integers scaled by 1000 (at most
            // 255 000). The division by 1000 below brings each cell back to 0..255.
            const int luma = 299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p);
            const int c = cy + cellX[size_t(x)];
            sum[size_t(c)] += luma;
            weight[size_t(c)] += 1;
        }
    }
    // n is positive because empty pictures returned above. qRgb sets alpha to 0xff and the mask
    // drops it, leaving 0xRRGGBB, the same packing colourFromBytes uses.
    const qint64 n = qint64(w) * h;
    *colour = quint32(qRgb(int(red / n), int(green / n), int(blue / n)) & 0xffffff);
    // Cells no pixel fell in (a picture under 32 pixels on a side) take
    // their nearest pixel.
    for (int cy = 0; cy < kSide; ++cy) {
        for (int cx = 0; cx < kSide; ++cx) {
            const size_t c = size_t(cy * kSide + cx);
            if (weight[c] > 0) {
                cells[c] = float(sum[c] / weight[c] / 1000.0);
            } else {
                // The centre rule run backwards: the pixel under cell cx's centre. For w = 16,
                // pixel 0 fell into cell 1 (32 / 32), so cell 0 is empty and takes pixel 16 / 64 =
                // 0.
                const int x = std::min(w - 1, int((2 * cx + 1) * qint64(w) / (2 * kSide)));
                const int y = std::min(h - 1, int((2 * cy + 1) * qint64(h) / (2 * kSide)));
                const QRgb p = image.pixel(x, y);
                cells[c] = float((299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000.0);
            }
        }
    }
    return true;
}

// The p-th 16-bit quarter of a fingerprint, with p = 0 the lowest bits. The index buckets
// fingerprints by each quarter.
quint16 part(quint64 value, int p) { return quint16(value >> (16 * p)); }

// The bits set, inline (the library's popcount is a call on a build for the
// baseline x86-64, which has no popcnt instruction).
inline int bitsSet(quint64 v)
{
    // Counts bits in parallel: first per pair of bits, then per 4-bit group, then per byte. The
    // multiplication adds the eight byte counts into the top byte, and the shift returns that
    // count (0..64).
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return int((v * 0x0101010101010101ull) >> 56);
}

// Every 16-bit mask of at most `radius` bits set (radius 0..7), fewest bits first.
const std::vector<quint16> &masksWithin(int radius)
{
    // Built once for all eight radii. Radius r holds every mask with 0..r bits set, grouped by bit
    // count and rising within a count. Radius 7 holds 26 333 masks.
    static const auto masks = [] {
        std::array<std::vector<quint16>, 8> m;
        for (int r = 0; r < 8; ++r) {
            for (int bits = 0; bits <= r; ++bits)
                for (quint32 v = 0; v < 65536; ++v)
                    if (std::popcount(v) == bits)
                        m[size_t(r)].push_back(quint16(v));
        }
        return m;
    }();
    return masks[size_t(std::clamp(radius, 0, 7))];
}

} // namespace

// The stored form: the 64 bits big-endian in 8 bytes, then the mean colour's red, green and blue
// bytes when known, 11 bytes in all. Only these two lengths read back; any other, empty included,
// means no fingerprint.
QByteArray fingerprintBytes(quint64 fingerprint, std::optional<quint32> colour)
{
    QByteArray out(colour ? 11 : 8, Qt::Uninitialized);
    qToBigEndian(fingerprint, out.data());
    if (colour) {
        out[8] = char(qRed(*colour));
        out[9] = char(qGreen(*colour));
        out[10] = char(qBlue(*colour));
    }
    return out;
}

std::optional<quint64> fingerprintFromBytes(const QByteArray &bytes)
{
    if (bytes.size() != 8 && bytes.size() != 11)
        return std::nullopt;
    return qFromBigEndian<quint64>(bytes.constData());
}

std::optional<quint32> colourFromBytes(const QByteArray &bytes)
{
    if (bytes.size() != 11)
        return std::nullopt;
    return quint32(qRgb(quint8(bytes[8]), quint8(bytes[9]), quint8(bytes[10])) & 0xffffff);
}

// The largest of the three channel differences, 0..255. For example, (10, 20, 30) against (15, 50,
// 30) gives 30.
int colourDistance(quint32 a, quint32 b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

int hammingDistance(quint64 a, quint64 b) { return bitsSet(a ^ b); }

std::optional<quint64> fingerprintImage(const QImage &image)
{
    const auto fp = pictureFingerprint(image);
    return fp ? std::optional<quint64>(fp->bits) : std::nullopt;
}

std::optional<PictureFingerprint> pictureFingerprint(const QImage &image)
{
    std::array<float, kSide * kSide> cells;
    quint32 colour = 0;
    if (image.isNull() || !greyCells(image, cells, &colour))
        return std::nullopt;
    const auto &basis = dctBasis();
    // Rows first: 8 frequencies of each of the 32 rows, then the columns.
    std::array<float, kSide * kLow> rows{};
    // A separable 2-D DCT. Each of the 32 rows is reduced to its 8 lowest frequencies, then each
    // of those 8 columns to its 8 lowest. No scale factors are applied, because the bits depend
    // only on comparisons with the median and on a sign.
    for (int y = 0; y < kSide; ++y)
        for (int u = 0; u < kLow; ++u) {
            float s = 0;
            for (int x = 0; x < kSide; ++x)
                s += cells[size_t(y * kSide + x)] * basis[size_t(u)][size_t(x)];
            rows[size_t(y * kLow + u)] = s;
        }
    std::array<float, kLow * kLow> coef{};
    // coef[v * 8 + u] holds vertical frequency v and horizontal frequency u, so coef[0] is the DC
    // term and coef[8] is v = 1, u = 0.
    for (int v = 0; v < kLow; ++v)
        for (int u = 0; u < kLow; ++u) {
            float s = 0;
            for (int y = 0; y < kSide; ++y)
                s += rows[size_t(y * kLow + u)] * basis[size_t(v)][size_t(y)];
            coef[size_t(v * kLow + u)] = s;
        }
    // Each bit: a coefficient above the median of the 63 without the mean
    // (the DC term, which only says how bright the picture is). The DC bit
    // itself says whether the picture's top half is brighter than its
    // bottom half, from the first vertical frequency's sign.
    std::array<float, kLow * kLow - 1> ac;
    std::copy(coef.begin() + 1, coef.end(), ac.begin());
    // nth_element over 63 values puts the 32nd smallest at index 31, the exact median, without a
    // full sort.
    std::nth_element(ac.begin(), ac.begin() + ac.size() / 2, ac.end());
    const float median = ac[ac.size() / 2];
    quint64 bits = 0;
    // The test is strictly above, so with 63 distinct values exactly 31 of bits 1..63 are set. Bit
    // 0 is left free for the sign test below.
    for (int i = 1; i < kLow * kLow; ++i)
        if (coef[size_t(i)] > median)
            bits |= quint64(1) << i;
    if (coef[size_t(kLow)] > 0)
        bits |= 1;
    return PictureFingerprint{bits, colour};
}

std::optional<quint64> fingerprintFile(const QString &path, QString *error)
{
    const auto fp = pictureFingerprintFile(path, error);
    return fp ? std::optional<quint64>(fp->bits) : std::nullopt;
}

std::optional<PictureFingerprint> pictureFingerprintFile(const QString &path, QString *error)
{
    // Asks the codec for a picture fitting a 96 x 96 box. Its error text is passed on as it
    // stands.
    const codec::DecodeResult decoded = codec::decodeThumbnail(path, QSize(kDecodeBox, kDecodeBox));
    if (!decoded.ok()) {
        if (error)
            *error = decoded.error;
        return std::nullopt;
    }
    const auto fp = pictureFingerprint(decoded.image);
    // Reached only when decoding succeeded but gave a picture with no pixels.
    if (!fp && error)
        *error = QStringLiteral("the picture is empty");
    return fp;
}

DuplicateCandidate DuplicateCandidate::fromRecord(const Record &record)
{
    const FileFacts &f = record.facts;
    DuplicateCandidate c;
    c.path = f.path;
    c.size = f.size;
    c.contentHash = f.hash;
    // Both read the one stored blob. An 8-byte blob gives a fingerprint with no colour; an empty
    // blob gives neither.
    c.fingerprint = fingerprintFromBytes(record.fingerprint);
    c.colour = colourFromBytes(record.fingerprint);
    c.dimensions = f.dimensions;
    c.taken = f.taken;
    c.mtimeMs = f.mtimeMs;
    // Counts the kinds of facts present, 0..9: a rating, label, pick, keywords, caption, date
    // taken, make or model, lens and position each add one. keepsBefore prefers the higher count.
    c.metadata = int(f.marks.rating != 0) + int(!f.marks.label.isEmpty()) + int(f.marks.picked) +
                 int(!f.marks.keywords.isEmpty()) + int(!f.marks.caption.isEmpty()) + int(f.taken.isValid()) +
                 int(!f.make.isEmpty() || !f.model.isEmpty()) + int(!f.lens.isEmpty()) + int(f.latitude.has_value());
    return c;
}

// A strict ordering for std::sort that puts the suggested keeper first. It prefers more pixels,
// then more metadata, then a known date over none, the earlier date, the older modification time,
// the larger file, and finally the path. A 4000 x 3000 picture therefore leads a 1920 x 1080 one
// whatever their metadata.
bool keepsBefore(const DuplicateCandidate &a, const DuplicateCandidate &b)
{
    // An invalid or negative size counts as zero pixels, so it sorts after any known one.
    const qint64 pa = qint64(std::max(0, a.dimensions.width())) * std::max(0, a.dimensions.height());
    const qint64 pb = qint64(std::max(0, b.dimensions.width())) * std::max(0, b.dimensions.height());
    if (pa != pb)
        return pa > pb;
    if (a.metadata != b.metadata)
        return a.metadata > b.metadata;
    // The oldest: a known date taken before an unknown one.
    if (a.taken.isValid() != b.taken.isValid())
        return a.taken.isValid();
    if (a.taken.isValid() && a.taken != b.taken)
        return a.taken < b.taken;
    if (a.mtimeMs != b.mtimeMs)
        return a.mtimeMs < b.mtimeMs;
    if (a.size != b.size)
        return a.size > b.size;
    return a.path < b.path;
}

bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a), fb(b);
    // Files of unequal size are told apart without reading. A file that cannot be opened counts as
    // different, so it is never joined as an exact copy.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    constexpr qint64 kChunk = 1 << 20;
    QByteArray ba(kChunk, Qt::Uninitialized), bb(kChunk, Qt::Uninitialized);
    // Compares in 1 MiB steps. A read error (-1) or unequal counts means different. The files are
    // equal only when both reads return 0 with both files at their end.
    for (;;) {
        const qint64 na = fa.read(ba.data(), kChunk);
        const qint64 nb = fb.read(bb.data(), kChunk);
        if (na != nb || na < 0)
            return false;
        if (na == 0)
            return fa.atEnd() && fb.atEnd();
        if (memcmp(ba.constData(), bb.constData(), size_t(na)) != 0)
            return false;
    }
}

// A counting sort per quarter. start[k + 1] counts the values whose quarter is k, the prefix sum
// turns counts into offsets, and fill places each index in its bucket. For quarters 5, 3, 5 this
// gives start[4] = 1 and start[6] = 3, and entries 1, 0, 2.
FingerprintIndex::FingerprintIndex(const std::vector<quint64> &fingerprints) : m_values(fingerprints)
{
    for (int p = 0; p < 4; ++p) {
        std::vector<quint32> &start = m_start[p];
        start.assign(65537, 0);
        for (quint64 v : m_values)
            ++start[size_t(part(v, p)) + 1];
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<quint32> fill(start.begin(), start.end() - 1);
        m_entries[p].resize(m_values.size());
        for (size_t i = 0; i < m_values.size(); ++i)
            m_entries[p][fill[part(m_values[i], p)]++] = quint32(i);
        m_sorted[p].resize(m_values.size());
        for (size_t k = 0; k < m_values.size(); ++k)
            m_sorted[p][k] = m_values[m_entries[p][k]];
    }
}

// Reports each pair within maxDistance once, as (lower index, higher index, distance), with
// indices into the constructor's vector.
void FingerprintIndex::pairs(int maxDistance, const std::function<void(int, int, int)> &found,
                             const std::atomic<bool> *cancel,
                             const std::function<void(int, int)> &progress) const
{
    if (maxDistance < 0 || m_values.empty())
        return;
    // Capping at 31 keeps the radius within the 0..7 that the mask table holds, so larger requests
    // behave as 31.
    maxDistance = std::min(maxDistance, 31);
    // A pair within d bits is within d / 4 bits on some quarter. For example, d = 13 gives radius
    // 3, so buckets whose keys differ in up to 3 bits are compared.
    const int radius = maxDistance / 4;
    const std::vector<quint16> &flips = masksWithin(radius);
    for (int p = 0; p < 4; ++p) {
        const std::vector<quint32> &start = m_start[p];
        const quint64 *sorted = m_sorted[p].data();
        const quint32 *ids = m_entries[p].data();
        for (quint32 key = 0; key < 65536; ++key) {
            const quint32 aBegin = start[key], aEnd = start[key + 1];
            if (aBegin == aEnd)
                continue;
            // Cancel and progress are checked at non-empty buckets whose key has a zero low byte.
            // Progress is reported as step p * 256 + key / 256 of 1024, the same count
            // findDuplicates reserves.
            if ((key & 0xff) == 0) {
                if (cancel && cancel->load())
                    return;
                if (progress)
                    progress(p * 256 + int(key >> 8), 4 * 256);
            }
            for (quint16 f : flips) {
                const quint32 other = key ^ f;
                if (other < key)
                    continue; // that pair of buckets was compared from the other side
                const quint32 bBegin = start[other], bEnd = start[other + 1];
                for (quint32 a = aBegin; a < aEnd; ++a) {
                    const quint64 va = sorted[a];
                    // Within one bucket each pair is taken once by starting after a. Across two
                    // buckets every combination is compared.
                    for (quint32 b = other == key ? a + 1 : bBegin; b < bEnd; ++b) {
                        const quint64 vb = sorted[b];
                        const int d = bitsSet(va ^ vb);
                        if (d > maxDistance)
                            continue;
                        // Counted at the first part on which the two are near.
                        bool earlier = false;
                        // A pair that is close on an earlier quarter was already met through that
                        // quarter's buckets.
                        for (int e = 0; e < p && !earlier; ++e)
                            earlier = bitsSet(quint64(part(va, e) ^ part(vb, e))) <= radius;
                        if (earlier)
                            continue;
                        const int i = int(ids[a]), j = int(ids[b]);
                        found(std::min(i, j), std::max(i, j), d);
                    }
                }
            }
        }
    }
}

void FingerprintIndex::near(quint64 value, int maxDistance, const std::function<void(int, int)> &found) const
{
    if (maxDistance < 0 || m_values.empty())
        return;
    maxDistance = std::min(maxDistance, 31);
    // Two fingerprints within d bits agree within d / 4 bits on at least one
    // of their four 16-bit parts: the entries whose part is that close are
    // the only candidates. A candidate is counted at the first part that
    // finds it, so none is reported twice.
    const int radius = maxDistance / 4;
    const std::vector<quint16> &flips = masksWithin(radius);
    for (int p = 0; p < 4; ++p) {
        const quint16 q = part(value, p);
        for (quint16 f : flips) {
            const quint16 key = q ^ f;
            // Entries whose quarter equals key. A stored value equal to the query is reported too,
            // at distance 0.
            for (quint32 k = m_start[p][key]; k < m_start[p][size_t(key) + 1]; ++k) {
                const quint32 j = m_entries[p][k];
                const quint64 other = m_values[j];
                bool earlier = false;
                for (int e = 0; e < p && !earlier; ++e)
                    earlier = bitsSet(quint64(part(value, e) ^ part(other, e))) <= radius;
                if (earlier)
                    continue;
                const int d = hammingDistance(value, other);
                if (d <= maxDistance)
                    found(int(j), d);
            }
        }
    }
}

namespace {

// Disjoint sets over candidate indices. find halves the path as it climbs, and join hangs the
// larger root under the smaller, so each set's root is its lowest index.
struct UnionFind {
    std::vector<int> parent;
    explicit UnionFind(int n) : parent(size_t(n)) { std::iota(parent.begin(), parent.end(), 0); }
    int find(int x)
    {
        while (parent[size_t(x)] != x) {
            parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
            x = parent[size_t(x)];
        }
        return x;
    }
    void join(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a != b)
            parent[size_t(std::max(a, b))] = std::min(a, b);
    }
};

} // namespace

GroupResult findDuplicates(const QList<DuplicateCandidate> &candidates, const GroupOptions &options)
{
    GroupResult result;
    const int n = int(candidates.size());
    auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    UnionFind groups(n);
    // Byte-identical: equal size and content hash, then compared whole (the
    // hash reads only the ends of a file). identical[i] names the first
    // member i was found equal to.
    std::vector<int> identicalTo(size_t(n), -1);
    // Files with no size or no hash stay out of the exact stage. Two different files can share a
    // key, which is harmless because size and hash are checked again before comparing content.
    std::unordered_map<quint64, std::vector<int>> byHash;
    for (int i = 0; i < n; ++i)
        if (candidates[i].size > 0 && candidates[i].contentHash != 0)
            byHash[candidates[i].contentHash ^ quint64(candidates[i].size) * 0x9E3779B97F4A7C15ull].push_back(i);
    const bool near = options.maxDistance >= 0;
    constexpr qint64 kNearSteps = 4 * 256; // the index's steps (FingerprintIndex::pairs)
    // One step per hash bucket, plus the near stage's 1024 steps. Progress is reported every 256
    // steps and at the last one.
    const qint64 total = qint64(byHash.size()) + (near ? kNearSteps : 0);
    qint64 done = 0;
    auto step = [&] {
        ++done;
        if (options.progress && (done % 256 == 0 || done == total))
            options.progress(done, total);
    };
    for (auto &[key, members] : byHash) {
        if (cancelled()) {
            result.cancelled = true;
            return result;
        }
        step();
        if (members.size() < 2)
            continue;
        // Each member is compared with the first of each set of equal files found so far.
        std::vector<int> firsts;
        for (int i : members) {
            bool placed = false;
            for (int f : firsts) {
                if (candidates[f].size == candidates[i].size && candidates[f].contentHash == candidates[i].contentHash &&
                    sameContent(candidates[f].path, candidates[i].path)) {
                    // The first file of a set points to itself as well, so every member of a set
                    // shares one identicalTo value. Files never found equal keep -1.
                    identicalTo[size_t(i)] = f;
                    identicalTo[size_t(f)] = f;
                    groups.join(f, i);
                    placed = true;
                    break;
                }
            }
            if (!placed)
                firsts.push_back(i);
        }
    }
    if (near) {
        std::vector<quint64> values;
        std::vector<int> owner;
        for (int i = 0; i < n; ++i)
            if (candidates[i].fingerprint) {
                values.push_back(*candidates[i].fingerprint);
                owner.push_back(i);
            }
        const FingerprintIndex index(values);
        index.pairs(
            options.maxDistance,
            [&](int i, int j, int) {
                // Alike in shapes but not in colour (a dark and a light
                // version of one scene, two gradients): no copies.
                const DuplicateCandidate &a = candidates[owner[size_t(i)]];
                const DuplicateCandidate &b = candidates[owner[size_t(j)]];
                // The colour test applies only when a limit is set and both colours are known.
                // Fingerprints stored without colour always pass.
                if (options.maxColourDistance >= 0 && a.colour && b.colour &&
                    colourDistance(*a.colour, *b.colour) > options.maxColourDistance)
                    return;
                // Joining is transitive: A near B and B near C make one group even if A and C are
                // far apart.
                groups.join(owner[size_t(i)], owner[size_t(j)]);
            },
            options.cancel,
            [&](int step, int) {
                if (options.progress)
                    options.progress(qint64(byHash.size()) + step, total);
            });
        // A cancelled run returns no groups, since groups are gathered only below.
        if (cancelled()) {
            result.cancelled = true;
            return result;
        }
        // The index's progress can skip steps, so done is set just short of total and step then
        // reports total exactly.
        done = total - 1;
        step();
    }
    std::unordered_map<int, QList<int>> members;
    for (int i = 0; i < n; ++i)
        members[groups.find(i)].append(i);
    for (auto &[root, list] : members) {
        if (list.size() < 2)
            continue;
        std::sort(list.begin(), list.end(),
                  [&](int a, int b) { return keepsBefore(candidates[a], candidates[b]); });
        DuplicateGroup g;
        const int keeper = list.front();
        g.exact = true;
        for (int i : list) {
            g.members.append(candidates[i]);
            // A group is exact only when every member is byte-identical to the keeper. One merely
            // near member makes the whole group not exact.
            const bool identical =
                identicalTo[size_t(i)] >= 0 && identicalTo[size_t(i)] == identicalTo[size_t(keeper)];
            g.exact = g.exact && (i == keeper || identical);
            // The distance is measured from the keeper only, so with transitive joining it can
            // exceed options.maxDistance.
            if (candidates[i].fingerprint && candidates[keeper].fingerprint)
                g.maxDistance = std::max(g.maxDistance,
                                         hammingDistance(*candidates[i].fingerprint, *candidates[keeper].fingerprint));
        }
        result.groups.append(std::move(g));
    }
    // The map's iteration order is arbitrary. This sort fixes the order: largest groups first,
    // ties broken by the keeper's path.
    std::sort(result.groups.begin(), result.groups.end(), [](const DuplicateGroup &a, const DuplicateGroup &b) {
        if (a.members.size() != b.members.size())
            return a.members.size() > b.members.size();
        return a.members.front().path < b.members.front().path;
    });
    return result;
}

QList<SimilarPicture> findSimilar(const QList<DuplicateCandidate> &candidates, const QString &path, int maxDistance)
{
    QList<SimilarPicture> out;
    // If the picture is absent or has no fingerprint, nothing is returned.
    const auto self = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const DuplicateCandidate &c) { return c.path == path; });
    if (self == candidates.end() || !self->fingerprint)
        return out;
    std::vector<quint64> values;
    std::vector<int> owner;
    for (int i = 0; i < candidates.size(); ++i)
        if (candidates[i].fingerprint && candidates[i].path != path) {
            values.push_back(*candidates[i].fingerprint);
            owner.push_back(i);
        }
    const FingerprintIndex index(values);
    index.near(*self->fingerprint, maxDistance,
               [&](int j, int d) { out.append(SimilarPicture{candidates[owner[size_t(j)]], d}); });
    // Nearest first, ties broken by path.
    std::sort(out.begin(), out.end(), [](const SimilarPicture &a, const SimilarPicture &b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.candidate.path < b.candidate.path;
    });
    return out;
}

} // namespace orvane::catalog
