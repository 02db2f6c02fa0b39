#pragma once
// HEIF grid pictures for tests, made at run time: tiles are encoded by the
// codec's own HEIC writer (libheif, which cannot write grids itself), and
// the grid's container is written here. Every tile item points at the coded
// bytes of one of a few encoded tiles, so a grid of thousands of tiles is a
// small file.
#include "engines/codec/Codec.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

#include <vector>

namespace orvane::testing::heifgrid {

inline QByteArray u16(quint32 v)
{
    QByteArray b(2, 0);
    qToBigEndian(quint16(v), b.data());
    return b;
}
inline QByteArray u32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}
inline QByteArray box(const char *type, const QByteArray &payload)
{
    return u32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}
inline QByteArray fullBox(const char *type, int version, quint32 flags, const QByteArray &payload)
{
    return box(type, u32((quint32(version) << 24) | flags) + payload);
}

// The first box of this type in a file written by libheif, whole (found by
// its name; empty when there is none).
inline QByteArray findBox(const QByteArray &file, const char *type)
{
    const qsizetype at = file.indexOf(QByteArray(type, 4));
    if (at < 4)
        return {};
    const quint32 size = qFromBigEndian<quint32>(file.constData() + at - 4);
    if (size < 8 || at - 4 + qsizetype(size) > file.size())
        return {};
    return file.mid(at - 4, size);
}

// One picture coded by the HEIC writer: its decoder configuration, colour
// box and coded bytes.
struct Coded {
    QByteArray hvcC;
    QByteArray colr;
    QByteArray data;
    QSize size;
    bool ok() const { return !hvcC.isEmpty() && !data.isEmpty() && size.isValid(); }
};

inline Coded encodeTile(const QImage &picture)
{
    Coded c;
    const QByteArray file = codec::encode(picture, codec::Format::Heif);
    c.hvcC = findBox(file, "hvcC");
    c.colr = findBox(file, "colr");
    const QByteArray mdat = findBox(file, "mdat");
    if (mdat.size() > 8)
        c.data = mdat.mid(8);
    c.size = picture.size();
    return c;
}

// A grid of columns x rows tiles (tile i is tiles[i % tiles.size()], row by
// row), output wide x high (by default what the tiles cover), with thumbnail
// as its stored thumbnail when given. All tiles must have one size.
inline QByteArray gridFile(const std::vector<Coded> &tiles, int columns, int rows, QSize output = {},
                           const Coded &thumbnail = {})
{
    const int count = columns * rows;
    const QSize cell = tiles.front().size;
    const QSize out = output.isValid() ? output : QSize(cell.width() * columns, cell.height() * rows);
    const quint32 gridId = 1, firstTile = 2, thumbId = firstTile + quint32(count);
    const bool thumb = thumbnail.ok();
    const quint32 items = quint32(count) + 1 + (thumb ? 1 : 0);
    const QByteArray layout = QByteArray(1, 0) + QByteArray(1, 1) + QByteArray(1, char(rows - 1))
                              + QByteArray(1, char(columns - 1)) + u32(quint32(out.width())) + u32(quint32(out.height()));
    auto ispe = [](QSize s) { return fullBox("ispe", 0, 0, u32(quint32(s.width())) + u32(quint32(s.height()))); };
    auto infe = [](quint32 id, const char *type, bool hidden) {
        return fullBox("infe", 2, hidden ? 1 : 0, u16(id) + u16(0) + QByteArray(type, 4) + QByteArray(1, 0));
    };
    // Properties: per distinct tile its hvcC, then the tile ispe, the grid
    // ispe, a colour box, then the thumbnail's hvcC and ispe.
    QByteArray ipco;
    for (const Coded &t : tiles)
        ipco += t.hvcC;
    const int tileIspe = int(tiles.size()) + 1, gridIspe = tileIspe + 1;
    ipco += ispe(cell) + ispe(out);
    int colr = 0, thumbProps = gridIspe + 1;
    if (!tiles.front().colr.isEmpty()) {
        ipco += tiles.front().colr;
        colr = gridIspe + 1;
        thumbProps = colr + 1;
    }
    if (thumb)
        ipco += thumbnail.hvcC + ispe(thumbnail.size);
    auto meta = [&](quint32 payloadAt) {
        const QByteArray hdlr = fullBox("hdlr", 0, 0, u32(0) + "pict" + u32(0) + u32(0) + u32(0) + QByteArray(1, 0));
        const QByteArray pitm = fullBox("pitm", 0, 0, u16(gridId));
        QByteArray entries = infe(gridId, "grid", false);
        for (int i = 0; i < count; ++i)
            entries += infe(firstTile + quint32(i), "hvc1", true);
        if (thumb)
            entries += infe(thumbId, "hvc1", false);
        const QByteArray iinf = fullBox("iinf", 0, 0, u16(items) + entries);
        QByteArray dimg = u16(gridId) + u16(quint32(count));
        for (int i = 0; i < count; ++i)
            dimg += u16(firstTile + quint32(i));
        QByteArray refs = box("dimg", dimg);
        if (thumb)
            refs += box("thmb", u16(thumbId) + u16(1) + u16(gridId));
        QByteArray ipma = u32(items) + u16(gridId);
        ipma += colr ? QByteArray(1, 2) + char(gridIspe) + char(colr) : QByteArray(1, 1) + char(gridIspe);
        for (int i = 0; i < count; ++i)
            ipma += u16(firstTile + quint32(i)) + QByteArray(1, 2) + char(0x80 | (i % int(tiles.size()) + 1))
                    + char(tileIspe);
        if (thumb)
            ipma += u16(thumbId) + QByteArray(1, 2) + char(0x80 | thumbProps) + char(thumbProps + 1);
        const QByteArray iprp = box("iprp", box("ipco", ipco) + fullBox("ipma", 0, 0, ipma));
        // The coded tiles first, then the grid's layout and the thumbnail.
        std::vector<quint32> tileAt;
        quint32 at = payloadAt;
        for (const Coded &t : tiles) {
            tileAt.push_back(at);
            at += quint32(t.data.size());
        }
        const quint32 layoutAt = at, thumbAt = layoutAt + quint32(layout.size());
        QByteArray locations = u16(gridId) + u16(0) + u16(1) + u32(layoutAt) + u32(quint32(layout.size()));
        for (int i = 0; i < count; ++i) {
            const size_t t = size_t(i) % tiles.size();
            locations += u16(firstTile + quint32(i)) + u16(0) + u16(1) + u32(tileAt[t])
                         + u32(quint32(tiles[t].data.size()));
        }
        if (thumb)
            locations += u16(thumbId) + u16(0) + u16(1) + u32(thumbAt) + u32(quint32(thumbnail.data.size()));
        const QByteArray iloc = fullBox("iloc", 0, 0, QByteArray(1, 0x44) + QByteArray(1, 0) + u16(items) + locations);
        return fullBox("meta", 0, 0, hdlr + pitm + iinf + fullBox("iref", 0, 0, refs) + iprp + iloc);
    };
    const QByteArray ftyp = box("ftyp", QByteArray("heic") + u32(0) + "mif1" + "heic");
    QByteArray payload;
    for (const Coded &t : tiles)
        payload += t.data;
    payload += layout;
    if (thumb)
        payload += thumbnail.data;
    const quint32 payloadAt = quint32(ftyp.size() + meta(0).size() + 8);
    return ftyp + meta(payloadAt) + box("mdat", payload);
}

// A tile that says which one it is: its own colour, and a bar whose place
// and length follow its number, so a tile in the wrong place shows.
inline QImage numberedTile(QSize size, int number)
{
    QImage tile(size, QImage::Format_RGB32);
    tile.fill(qRgb(40 + 50 * (number % 4), 200 - 40 * (number % 5), 60 + 30 * (number % 6)));
    for (int y = size.height() / 4; y < size.height() / 2; ++y)
        for (int x = 0; x < (number + 1) * size.width() / 8 && x < size.width(); ++x)
            tile.setPixel(x, y, qRgb(250, 250, 250));
    return tile;
}

} // namespace orvane::testing::heifgrid
