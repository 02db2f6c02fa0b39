// The EXIF block of a JPEG file: the main picture's orientation and the
// embedded thumbnail of IFD1. Every offset is checked against the block.
#include "engines/codec/Backends.h"

#include <QFile>
#include <QMap>
#include <QtEndian>

namespace orvane::codec {
namespace {

// Reads the byte order from the first four bytes and is valid only with one of the two marks and
// at least 8 bytes. Every read checks its bounds and answers false outside the block.
class Tiff {
public:
    explicit Tiff(const QByteArray &data) : m_data(data)
    {
        if (data.size() >= 8 && data.startsWith("II*\0"))
            m_little = true, m_valid = true;
        else if (data.size() >= 8 && data.startsWith("MM\0*"))
            m_little = false, m_valid = true;
    }
    bool valid() const { return m_valid; }
    qint64 size() const { return m_data.size(); }

    bool u16(qint64 at, quint16 *v) const
    {
        if (at < 0 || at + 2 > m_data.size())
            return false;
        const char *p = m_data.constData() + at;
        *v = m_little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
        return true;
    }
    bool u32(qint64 at, quint32 *v) const
    {
        if (at < 0 || at + 4 > m_data.size())
            return false;
        const char *p = m_data.constData() + at;
        *v = m_little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        return true;
    }

    // Calls visit(tag, type, valueOffset) for each entry of the IFD at
    // offset; returns the offset of the next IFD (0 when none or damaged).
    template <typename Visit>
    quint32 walk(quint32 offset, Visit visit) const
    {
        quint16 count = 0;
        // Offsets below 8 would point into the header itself, so they end the walk.
        if (offset < 8 || !u16(offset, &count))
            return 0;
        for (int i = 0; i < count; ++i) {
            // Each entry is 12 bytes after the 2-byte count. An IFD at 8 with 2 entries has
            // entries at 10 and 22, and the next-IFD pointer at 34. The value field starts 8 bytes
            // into an entry.
            const qint64 entry = qint64(offset) + 2 + qint64(i) * 12;
            quint16 tag = 0, type = 0;
            // A truncated entry ends the walk with no next IFD, but the entries visited before it
            // keep their effect.
            if (!u16(entry, &tag) || !u16(entry + 2, &type))
                return 0;
            visit(tag, type, entry + 8);
        }
        quint32 next = 0;
        if (!u32(qint64(offset) + 2 + qint64(count) * 12, &next) || next <= offset)
            return 0; // also stops loops of IFDs pointing backwards
        return next;
    }

    // A SHORT or LONG value stored in the entry itself.
    bool number(quint16 type, qint64 at, quint32 *v) const
    {
        // Types other than 3 and 4 are refused. The value is read from the entry's own field and
        // never followed as an offset.
        if (type == 3) {
            quint16 s = 0;
            if (!u16(at, &s))
                return false;
            *v = s;
            return true;
        }
        if (type == 4)
            return u32(at, v);
        return false;
    }

    QByteArray slice(quint32 offset, quint32 length) const
    {
        // The sum is taken in 64 bits, so a large offset plus length cannot wrap round and pass
        // the check. A zero length gives an empty slice.
        if (qint64(offset) + length > m_data.size() || length == 0)
            return {};
        return m_data.mid(offset, length);
    }

private:
    QByteArray m_data;
    bool m_little = true;
    bool m_valid = false;
};

// What the segments before the picture data hold: the TIFF block of the
// APP1 "Exif" segment and the chunks of the ICC profile (APP2).
struct HeaderSegments {
    QByteArray exif;
    QByteArray icc;
    bool complete = false; // every segment up to the picture data was read
};

// Every sequence number from 1 to count must be present. Chunks {1,2,3} with count 3 are joined in
// that order; {1,3} with count 3 gives nothing.
QByteArray joinedIccChunks(const QMap<int, QByteArray> &chunks, int count)
{
    if (chunks.isEmpty() || chunks.size() != count)
        return {}; // a chunk missing or given twice: no usable profile
    QByteArray icc;
    for (int seq = 1; seq <= count; ++seq) {
        if (!chunks.contains(seq))
            return {};
        icc += chunks.value(seq);
    }
    return icc;
}

HeaderSegments headerSegments(QFile &file)
{
    HeaderSegments found;
    // A file that does not open with the JPEG start mark yields nothing, with complete left false.
    if (file.read(2) != QByteArray("\xFF\xD8", 2))
        return found;
    static const QByteArray iccTag("ICC_PROFILE\0", 12);
    QMap<int, QByteArray> iccChunks;
    int iccCount = 0;
    bool iccDamaged = false;
    // The scan stops after 64 segments; if the picture data was not reached by then, complete
    // stays false.
    for (int segment = 0; segment < 64; ++segment) {
        const QByteArray marker = file.read(4);
        if (marker.size() < 4 || uchar(marker[0]) != 0xFF)
            return found;
        const uchar kind = uchar(marker[1]);
        if (kind == 0xDA || kind == 0xD9) {
            found.complete = true; // picture data or end: nothing more before it
            break;
        }
        // The stored length includes its own two bytes, so the payload is length − 2 bytes.
        const int length = qFromBigEndian<quint16>(marker.constData() + 2);
        if (length < 2)
            return found;
        // Once an Exif block is found, later APP1 segments are skipped. An earlier APP1 that is
        // not Exif leaves exif empty, so the next APP1 is still read.
        if (kind == 0xE1 && found.exif.isEmpty()) {
            const QByteArray payload = file.read(length - 2);
            if (payload.size() != length - 2)
                return found;
            if (payload.startsWith(QByteArray("Exif\0\0", 6)))
                found.exif = payload.mid(6);
        } else if (kind == 0xE2) {
            const QByteArray payload = file.read(length - 2);
            if (payload.size() != length - 2)
                return found;
            if (payload.size() > iccTag.size() + 2 && payload.startsWith(iccTag)) {
                // These are the two bytes after the 12-byte tag. A zero, a number past the count,
                // a count differing from an earlier chunk, or a repeated number marks the profile
                // damaged. The chunk is still stored, but the whole profile is then discarded.
                const int seq = uchar(payload[12]), count = uchar(payload[13]);
                if (seq == 0 || count == 0 || seq > count || (iccCount && count != iccCount) || iccChunks.contains(seq))
                    iccDamaged = true;
                iccCount = count;
                iccChunks.insert(seq, payload.mid(14));
            }
        } else if (!file.seek(file.pos() + length - 2)) {
            return found;
        }
    }
    if (!iccDamaged)
        found.icc = joinedIccChunks(iccChunks, iccCount);
    return found;
}

} // namespace

namespace detail {

int exifOrientation(const QByteArray &tiffBlock)
{
    const Tiff tiff(tiffBlock);
    quint32 ifd0 = 0;
    // A block that is not TIFF, or has no IFD0 offset, gives orientation 1.
    if (!tiff.valid() || !tiff.u32(4, &ifd0))
        return 1;
    int orientation = 1;
    tiff.walk(ifd0, [&](quint16 tag, quint16 type, qint64 at) {
        quint32 v = 0;
        // Values outside 1..8 are ignored. If the tag appears twice, the last valid value wins.
        if (tag == 0x0112 && tiff.number(type, at, &v) && v >= 1 && v <= 8)
            orientation = int(v);
    });
    return orientation;
}

} // namespace detail

ExifThumbnail readExifThumbnail(const QString &path)
{
    ExifThumbnail result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const HeaderSegments segments = headerSegments(file);
    result.icc = segments.icc;
    // The profile is returned even when the scan stopped early; iccRead tells whether every
    // segment before the picture data was actually seen.
    result.iccRead = segments.complete;
    const Tiff tiff(segments.exif);
    if (!tiff.valid())
        return result;
    quint32 ifd0 = 0;
    if (!tiff.u32(4, &ifd0))
        return result;
    const quint32 ifd1 = tiff.walk(ifd0, [&](quint16 tag, quint16 type, qint64 at) {
        quint32 v = 0;
        if (tag == 0x0112 && tiff.number(type, at, &v) && v >= 1 && v <= 8)
            result.orientation = int(v);
    });
    // Without an IFD1 there is no thumbnail, but the orientation and the profile already found are
    // kept.
    if (ifd1 == 0)
        return result;
    quint32 offset = 0, length = 0;
    tiff.walk(ifd1, [&](quint16 tag, quint16 type, qint64 at) {
        quint32 v = 0;
        if (tag == 0x0201 && tiff.number(type, at, &v))
            offset = v;
        else if (tag == 0x0202 && tiff.number(type, at, &v))
            length = v;
    });
    // The offset counts from the start of the TIFF block, not from the start of the file. A
    // missing tag leaves length 0, which gives an empty slice, and only data starting with the
    // JPEG start mark is accepted.
    const QByteArray jpeg = tiff.slice(offset, length);
    if (jpeg.startsWith("\xFF\xD8"))
        result.jpeg = jpeg;
    return result;
}

} // namespace orvane::codec
