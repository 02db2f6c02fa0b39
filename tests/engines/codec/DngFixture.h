/*
 * Builds a small little-endian DNG in memory for tests. The typed helpers turn values into TIFF
 * entries, and ifdBlock lays out one IFD, appending any value longer than four bytes after its
 * table. makeDng writes the 8-byte header first, then the 16-bit mosaic samples, then the optional
 * preview rows, and puts the IFDs after all of that pixel data. With a preview, IFD 0 describes
 * the preview and its tag 330 (SubIFDs) points at a second IFD that holds the mosaic. That second
 * IFD's offset is found by laying IFD 0 out once to measure its size.
 */
#pragma once
// A minimal camera RAW for tests, written byte by byte: a DNG (little-endian
// TIFF, RGGB mosaic in 16-bit samples, uncompressed) with the colour tags LibRaw needs,
// optionally with an 8-bit RGB preview in IFD 0 pointing to the mosaic
// through SubIFDs, as cameras write it.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace dngfixture {

struct TiffEntry {
    quint16 tag;
    quint16 type; // 1 BYTE, 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL, 10 SRATIONAL
    quint32 count;
    QByteArray value;
};

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline TiffEntry shorts(quint16 tag, std::initializer_list<quint16> values)
{
    QByteArray b;
    for (quint16 v : values)
        b += le16(v);
    return {tag, 3, quint32(values.size()), b};
}
inline TiffEntry longs(quint16 tag, std::initializer_list<quint32> values)
{
    QByteArray b;
    for (quint32 v : values)
        b += le32(v);
    return {tag, 4, quint32(values.size()), b};
}
inline TiffEntry bytes(quint16 tag, std::initializer_list<quint8> values)
{
    QByteArray b;
    for (quint8 v : values)
        b += char(v);
    return {tag, 1, quint32(values.size()), b};
}
inline TiffEntry ascii(quint16 tag, const char *text)
{
    // The count includes the terminating NUL, so "Orvane" has a count of 7.
    const QByteArray b = QByteArray(text) + '\0';
    return {tag, 2, quint32(b.size()), b};
}
inline TiffEntry rationals(quint16 tag, bool isSigned, std::initializer_list<double> values)
{
    QByteArray b;
    for (double v : values) {
        // Each value is stored as a numerator over 10000, rounded. For example, -1.5372 becomes
        // -15372/10000, and the signed cast keeps the two's-complement bits of a negative
        // numerator.
        b += le32(quint32(qint32(std::lround(v * 10000))));
        b += le32(10000);
    }
    return {tag, quint16(isSigned ? 10 : 5), quint32(values.size()), b};
}

// One IFD at offset `at` followed by the values that do not fit in an entry.
inline QByteArray ifdBlock(std::vector<TiffEntry> entries, quint32 at, quint32 next)
{
    // Entries are sorted by ascending tag here, so callers may list tags in any order.
    std::sort(entries.begin(), entries.end(), [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    // The table holds a 2-byte count, 12 bytes per entry and a 4-byte next-IFD offset, so 3
    // entries take 42 bytes.
    const quint32 tableSize = 2 + quint32(entries.size()) * 12 + 4;
    QByteArray table = le16(quint16(entries.size()));
    QByteArray overflow;
    for (const TiffEntry &e : entries) {
        table += le16(e.tag) + le16(e.type) + le32(e.count);
        // A value of up to four bytes is stored in the entry itself, padded with zeros.
        if (e.value.size() <= 4) {
            table += e.value + QByteArray(4 - e.value.size(), '\0');
        } else {
            // This offset is absolute, so `at` must be the IFD's real position in the file.
            table += le32(at + tableSize + quint32(overflow.size()));
            overflow += e.value;
            // Each out-of-line value is padded to an even length, so the next one starts on a word
            // boundary.
            if (overflow.size() % 2)
                overflow += '\0';
        }
    }
    table += le32(next);
    return table + overflow;
}

struct DngOptions {
    QSize size{64, 48};
    quint16 orientation = 1;
    QImage preview; // empty: no preview
};

inline QByteArray makeDng(const QImage &picture, const DngOptions &o)
{
    const int w = o.size.width(), h = o.size.height();
    // The picture is stretched to exactly o.size, and its aspect ratio is not kept.
    const QImage scene = picture.scaled(o.size);
    // RGGB: the channel each photosite sees, at 12 bits.
    QByteArray mosaic;
    mosaic.reserve(w * h * 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = scene.pixel(x, y);
            // For example, (x=1, y=0) gives channel 1 (G) and (x=1, y=1) gives channel 3 (B).
            const int channel = (y % 2) * 2 + (x % 2); // 0 R, 1 G, 2 G, 3 B
            const int v = channel == 0 ? qRed(c) : channel == 3 ? qBlue(c) : qGreen(c);
            // An 8-bit value v maps to 16 + 15v, so 0 becomes 16 and 255 becomes 3841, the values
            // given to tags 50714 and 50717.
            mosaic += le16(quint16(16 + v * 15));
        }
    }
    QByteArray previewRows;
    if (!o.preview.isNull()) {
        for (int y = 0; y < o.preview.height(); ++y)
            for (int x = 0; x < o.preview.width(); ++x) {
                const QRgb c = o.preview.pixel(x, y);
                // Preview rows are packed as 3 bytes per pixel, with no row padding.
                previewRows += char(qRed(c));
                previewRows += char(qGreen(c));
                previewRows += char(qBlue(c));
            }
    }
    // XYZ (D65) to linear sRGB: the "camera" sees sRGB primaries.
    const TiffEntry colorMatrix = rationals(50721, true, {3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415, 0.0557,
                                                          -0.2040, 1.0570});
    const std::vector<TiffEntry> colourTags = {
        bytes(50706, {1, 4, 0, 0}), bytes(50707, {1, 1, 0, 0}), ascii(50708, "Orvane Test Camera"), colorMatrix,
        rationals(50728, false, {1.0, 1.0, 1.0}), shorts(50778, {21}), ascii(271, "Orvane"), ascii(272, "Test Camera"),
        shorts(274, {o.orientation})};

    const quint32 mosaicAt = 8;
    const quint32 previewAt = mosaicAt + quint32(mosaic.size());
    const quint32 firstIfd = previewAt + quint32(previewRows.size());
    auto mosaicTags = [&](quint32 subfile) {
        return std::vector<TiffEntry>{longs(254, {subfile}), longs(256, {quint32(w)}), longs(257, {quint32(h)}),
                                      shorts(258, {16}), shorts(259, {1}), shorts(262, {32803}),
                                      longs(273, {mosaicAt}), shorts(277, {1}), longs(278, {quint32(h)}),
                                      longs(279, {quint32(mosaic.size())}), shorts(284, {1}),
                                      shorts(33421, {2, 2}), bytes(33422, {0, 1, 1, 2}), shorts(50714, {16}),
                                      shorts(50717, {16 + 255 * 15})};
    };
    // "II*\0" marks a little-endian TIFF, and the next four bytes give the first IFD's offset.
    QByteArray file = QByteArray("II*\0", 4) + le32(firstIfd) + mosaic + previewRows;
    // Without a preview, one IFD carries both the mosaic tags and the colour tags.
    if (o.preview.isNull()) {
        std::vector<TiffEntry> tags = mosaicTags(0);
        tags.insert(tags.end(), colourTags.begin(), colourTags.end());
        file += ifdBlock(tags, firstIfd, 0);
        return file;
    }
    std::vector<TiffEntry> previewTags = {
        longs(254, {1}), longs(256, {quint32(o.preview.width())}), longs(257, {quint32(o.preview.height())}),
        shorts(258, {8, 8, 8}), shorts(259, {1}), shorts(262, {2}), longs(273, {previewAt}), shorts(277, {3}),
        longs(278, {quint32(o.preview.height())}), longs(279, {quint32(previewRows.size())}), shorts(284, {1}),
        longs(330, {0})};
    previewTags.insert(previewTags.end(), colourTags.begin(), colourTags.end());
    // Tag 330 still holds 0 at this point, and this layout is made only to measure IFD 0. Putting
    // another single LONG into tag 330 leaves the size unchanged, so mosaicIfd stays correct.
    const quint32 mosaicIfd = firstIfd + quint32(ifdBlock(previewTags, firstIfd, 0).size());
    for (TiffEntry &e : previewTags)
        if (e.tag == 330)
            e = longs(330, {mosaicIfd});
    // IFD 0 is laid out again, this time with the real SubIFDs offset, and the mosaic IFD follows
    // directly after it.
    file += ifdBlock(previewTags, firstIfd, 0);
    file += ifdBlock(mosaicTags(0), mosaicIfd, 0);
    return file;
}

} // namespace dngfixture
