// Reading the boxes of a HEIF file far enough to lay out a grid picture, and
// writing one tile as a HEIF file of its own (ISO/IEC 23008-12 and the ISO
// base media file format boxes it uses: meta, pitm, iinf/infe, iref, iloc,
// idat, iprp/ipco/ipma).
#include "engines/codec/HeifGrid.h"

#include <QtEndian>

#include <algorithm>
#include <unordered_map>

namespace orvane::codec::detail {
namespace {

// More tiles than any camera writes, and well past what the picture limits
// allow at the smallest useful tile size.
constexpr quint64 kMaxItems = 1 << 20;

// Reads big-endian numbers within [pos, end); a read past the end sets
// failed and gives 0.
struct Reader {
    // A reference to the caller's bytes, not a copy, so a Reader must not outlive the array it
    // reads; pos advances with each read and never passes end.
    const QByteArray &data;
    qsizetype pos;
    qsizetype end;
    bool failed = false;

    // Builds the value most significant byte first: the bytes 00 01 02 read with number(3) give
    // 0x000102 = 258. A width of zero gives 0 without failing, which lets optional fields whose
    // size is declared as zero be read with the same call.
    quint64 number(int bytes)
    {
        if (bytes == 0)
            return 0;
        // Failure is sticky: pos jumps to end, so every later read also fails and gives 0, and a
        // caller can check failed once after a run of reads.
        if (bytes < 0 || bytes > 8 || end - pos < bytes) {
            failed = true;
            pos = end;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(data[pos++]);
        return value;
    }
    quint32 u8() { return quint32(number(1)); }
    quint32 u16() { return quint32(number(2)); }
    quint32 u32() { return quint32(number(4)); }
    // Four raw bytes taken as a box or item type, with the same sticky failure as number().
    QByteArray fourcc()
    {
        if (end - pos < 4) {
            failed = true;
            pos = end;
            return {};
        }
        const QByteArray type = data.mid(pos, 4);
        pos += 4;
        return type;
    }
};

// One box located within the file. For a full box, payload still begins at its version and flags
// byte, so readers skip those themselves.
struct Box {
    QByteArray type;
    qsizetype start = 0;   // the box's first byte
    qsizetype payload = 0; // after its size and type
    qsizetype end = 0;
};

// The boxes in [begin, end); false when one does not fit.
bool boxes(const QByteArray &data, qsizetype begin, qsizetype end, std::vector<Box> *out)
{
    // Walks sibling boxes one after another; each Reader is bounded by end, so a box never reads
    // past its parent.
    qsizetype pos = begin;
    while (pos < end) {
        Reader r{data, pos, end};
        quint64 size = r.u32();
        Box box;
        box.type = r.fourcc();
        // A size of 1 means a 64-bit size follows the type; a size of 0 means the box runs to the
        // end of the range.
        if (size == 1)
            size = r.number(8);
        else if (size == 0)
            size = quint64(end - pos);
        // The size must cover the header already read, at least 8 bytes, so pos always advances
        // and the loop ends; a box that overruns its parent rejects the whole list.
        if (r.failed || size < quint64(r.pos - pos) || size > quint64(end - pos))
            return false;
        box.start = pos;
        box.payload = r.pos;
        box.end = pos + qsizetype(size);
        out->push_back(box);
        pos = box.end;
    }
    return true;
}

// The first box of the type, or null; type must point to at least four bytes. The pointer stays
// valid only while list is unchanged.
const Box *find(const std::vector<Box> &list, const char *type)
{
    for (const Box &b : list)
        if (b.type == QByteArray(type, 4))
            return &b;
    return nullptr;
}

// Big-endian, truncated to 16 bits.
QByteArray u16(quint32 v)
{
    QByteArray b(2, Qt::Uninitialized);
    qToBigEndian(quint16(v), b.data());
    return b;
}

QByteArray u32(quint32 v)
{
    QByteArray b(4, Qt::Uninitialized);
    qToBigEndian(v, b.data());
    return b;
}

// The 32-bit size counts the 8 header bytes: a 12-byte payload gives a size of 20.
QByteArray box(const char *type, const QByteArray &payload)
{
    return u32(quint32(8 + payload.size())) + QByteArray(type, 4) + payload;
}

// The version goes in the top byte and the flags in the low 24 bits: version 2 with flags 0 gives
// 0x02000000.
QByteArray fullBox(const char *type, int version, quint32 flags, const QByteArray &payload)
{
    return box(type, u32((quint32(version) << 24) | flags) + payload);
}

} // namespace

// A binary search, which is valid only because read() sorts m_items by id before any lookup.
const HeifGridLayout::Item *HeifGridLayout::item(quint32 id) const
{
    // Items are kept sorted by id.
    const auto at = std::lower_bound(m_items.begin(), m_items.end(), id,
                                     [](const Item &i, quint32 wanted) { return i.id < wanted; });
    return at != m_items.end() && at->id == id ? &*at : nullptr;
}

// Association indices were checked against m_properties in read(), so indexing here stays in
// range; the first match in association order wins.
const HeifGridLayout::Property *HeifGridLayout::property(const Item &item, const char *type) const
{
    for (const Association &a : item.properties)
        if (m_properties[size_t(a.index)].type == QByteArray(type, 4))
            return &m_properties[size_t(a.index)];
    return nullptr;
}

bool HeifGridLayout::hasProperty(const Item &item, const char *type) const { return property(item, type) != nullptr; }

// Joins the item's extents in order. idat extents count from the idat payload, others from the
// file start; a zero length runs to the end of that area. For example, offset 10 with length 0 in
// a 50-byte idat gives 40 bytes. Any extent out of range, or a total above limit, yields an empty
// array.
QByteArray HeifGridLayout::itemData(const Item &item, quint64 limit) const
{
    QByteArray data;
    for (const Extent &e : item.extents) {
        const qsizetype base = e.inIdat ? m_idatStart : 0;
        const quint64 available = e.inIdat ? quint64(m_idatSize) : quint64(m_file.size());
        // Checking the offset against available first keeps available - e.offset below from
        // wrapping.
        if (base < 0 || e.offset > available)
            return {};
        const quint64 length = e.length == 0 ? available - e.offset : e.length;
        if (length > available - e.offset || quint64(data.size()) + length > limit)
            return {};
        data.append(m_file.constData() + base + qsizetype(e.offset), qsizetype(length));
    }
    return data;
}

// Succeeds only for a primary grid item without alpha or transforms whose tiles are all hvc1
// images of one size covering the grid; any other file leaves false and the other decoding paths
// to handle it.
bool HeifGridLayout::read(const QByteArray &file)
{
    *this = HeifGridLayout();
    m_file = file;
    std::vector<Box> top;
    if (!boxes(file, 0, file.size(), &top))
        return false;
    const Box *meta = find(top, "meta");
    // meta is a full box, so its children start after 4 bytes of version and flags.
    if (!meta || meta->end - meta->payload < 4)
        return false;
    std::vector<Box> inMeta;
    if (!boxes(file, meta->payload + 4, meta->end, &inMeta))
        return false;

    // The primary item.
    const Box *pitm = find(inMeta, "pitm");
    if (!pitm)
        return false;
    Reader pr{file, pitm->payload, pitm->end};
    const int pitmVersion = int(pr.u8());
    pr.number(3);
    // pitm version 0 stores a 16-bit item id, later versions a 32-bit one.
    const quint32 primary = pitmVersion == 0 ? pr.u16() : pr.u32();
    if (pr.failed)
        return false;

    // Item types.
    std::unordered_map<quint32, Item> items;
    const Box *iinf = find(inMeta, "iinf");
    if (!iinf)
        return false;
    Reader ir{file, iinf->payload, iinf->end};
    const int iinfVersion = int(ir.u8());
    ir.number(3);
    // The entry count is skipped; entries are read as boxes up to the end of iinf instead.
    ir.number(iinfVersion == 0 ? 2 : 4);
    if (ir.failed)
        return false;
    std::vector<Box> entries;
    if (!boxes(file, ir.pos, iinf->end, &entries) || entries.size() > kMaxItems)
        return false;
    for (const Box &e : entries) {
        if (e.type != "infe")
            continue;
        Reader r{file, e.payload, e.end};
        const int version = int(r.u8());
        r.number(3);
        // Versions below 2 have no item type at this position; such items stay unknown, and any
        // lookup of them fails later.
        if (version < 2)
            continue;
        Item it;
        it.id = version == 2 ? r.u16() : r.u32();
        r.u16(); // protection index
        it.type = r.fourcc();
        if (r.failed)
            return false;
        // A repeated id replaces the earlier entry.
        items[it.id] = it;
    }

    // Where each item's bytes are.
    const Box *iloc = find(inMeta, "iloc");
    if (!iloc)
        return false;
    Reader lr{file, iloc->payload, iloc->end};
    const int ilocVersion = int(lr.u8());
    lr.number(3);
    const quint32 sizes = lr.u8(), sizes2 = lr.u8();
    // The offset and length sizes share the first byte as nibbles, and the base offset size takes
    // the high nibble of the second. For example 0x44 0x00 gives 4-byte offsets and lengths with
    // no base offset, as tileFile writes.
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(sizes2 >> 4);
    // The index size nibble exists only in versions 1 and 2.
    const int indexSize = ilocVersion == 1 || ilocVersion == 2 ? int(sizes2 & 15) : 0;
    if (ilocVersion > 2)
        return false;
    const quint64 located = ilocVersion < 2 ? lr.u16() : lr.u32();
    if (lr.failed || located > kMaxItems)
        return false;
    for (quint64 i = 0; i < located; ++i) {
        const quint32 id = ilocVersion < 2 ? lr.u16() : lr.u32();
        int method = 0;
        // The construction method is the low 4 bits: 0 for file offsets, 1 for idat.
        if (ilocVersion >= 1)
            method = int(lr.u16() & 15);
        const quint32 reference = lr.u16();
        const quint64 base = lr.number(baseSize);
        const quint32 extents = lr.u16();
        std::vector<Extent> list;
        for (quint32 k = 0; k < extents && !lr.failed; ++k) {
            lr.number(indexSize);
            Extent e;
            e.inIdat = method == 1;
            // Each extent offset is relative to the item's base offset.
            e.offset = base + lr.number(offsetSize);
            e.length = lr.number(lengthSize);
            list.push_back(e);
        }
        // A truncated entry abandons the whole layout, because later entries could no longer be
        // found.
        if (lr.failed)
            return false;
        const auto at = items.find(id);
        // Such items keep located false, which makes read() refuse a grid or tile that depends on
        // them.
        if (at == items.end() || reference != 0 || method > 1)
            continue; // data in another file, or built some other way: not usable
        at->second.extents = std::move(list);
        at->second.located = true;
    }
    if (const Box *idat = find(inMeta, "idat")) {
        m_idatStart = idat->payload;
        m_idatSize = idat->end - idat->payload;
    }

    // The properties and which items have them.
    const Box *iprp = find(inMeta, "iprp");
    if (!iprp)
        return false;
    std::vector<Box> inIprp;
    if (!boxes(file, iprp->payload, iprp->end, &inIprp))
        return false;
    const Box *ipco = find(inIprp, "ipco");
    if (!ipco)
        return false;
    std::vector<Box> props;
    // Capped at 0x7fff because an ipma index is at most 15 bits.
    if (!boxes(file, ipco->payload, ipco->end, &props) || props.size() > 0x7fff)
        return false;
    for (const Box &p : props)
        m_properties.push_back({p.type, file.mid(p.start, p.end - p.start)});
    for (const Box &ipma : inIprp) {
        if (ipma.type != "ipma")
            continue;
        Reader r{file, ipma.payload, ipma.end};
        const int version = int(r.u8());
        const quint32 flags = quint32(r.number(3));
        const quint64 count = r.u32();
        if (r.failed || count > kMaxItems)
            return false;
        for (quint64 i = 0; i < count; ++i) {
            const quint32 id = version < 1 ? r.u16() : r.u32();
            const quint32 n = r.u8();
            std::vector<Association> list;
            for (quint32 k = 0; k < n; ++k) {
                // Flag bit 0 selects 16-bit entries (essential bit 15, 15-bit index); otherwise
                // entries are 8-bit (essential bit 7, 7-bit index). Indices are 1-based and 0
                // means none: the 8-bit entry 0x83 is an essential link to m_properties[2].
                const quint32 v = (flags & 1) ? r.u16() : r.u8();
                const bool essential = (flags & 1) ? (v & 0x8000) != 0 : (v & 0x80) != 0;
                const int index = int((flags & 1) ? (v & 0x7fff) : (v & 0x7f));
                if (index > 0 && index <= int(m_properties.size()))
                    list.push_back({index - 1, essential});
                else if (index > 0)
                    return false;
            }
            if (r.failed)
                return false;
            const auto at = items.find(id);
            if (at != items.end())
                at->second.properties.insert(at->second.properties.end(), list.begin(), list.end());
        }
    }

    // References: the grid's tiles, and whether anything is its alpha plane.
    std::vector<quint32> tiles;
    bool hasAlpha = false;
    if (const Box *iref = find(inMeta, "iref")) {
        Reader r{file, iref->payload, iref->end};
        const int version = int(r.u8());
        r.number(3);
        std::vector<Box> refs;
        if (r.failed || !boxes(file, r.pos, iref->end, &refs))
            return false;
        for (const Box &ref : refs) {
            Reader rr{file, ref.payload, ref.end};
            // iref version 0 uses 16-bit ids, other versions 32-bit ones.
            const quint32 from = version == 0 ? rr.u16() : rr.u32();
            const quint32 count = rr.u16();
            std::vector<quint32> to;
            for (quint32 k = 0; k < count && !rr.failed; ++k)
                to.push_back(version == 0 ? rr.u16() : rr.u32());
            if (rr.failed)
                return false;
            // The dimg reference from the primary lists the tiles row by row; an auxl reference to
            // the primary marks an auxiliary image, and such a grid is refused below.
            if (ref.type == "dimg" && from == primary)
                tiles = std::move(to);
            else if (ref.type == "auxl" && std::find(to.begin(), to.end(), primary) != to.end())
                hasAlpha = true;
        }
    }

    m_items.reserve(items.size());
    for (auto &entry : items)
        m_items.push_back(std::move(entry.second));
    // The map has no order, so the items are sorted here for item()'s binary search.
    std::sort(m_items.begin(), m_items.end(), [](const Item &a, const Item &b) { return a.id < b.id; });

    const Item *grid = item(primary);
    if (!grid || grid->type != "grid" || !grid->located || hasAlpha)
        return false;
    // Turned, mirrored or cropped grids are left to libheif.
    for (const char *transform : {"irot", "imir", "clap"})
        if (hasProperty(*grid, transform))
            return false;
    // The grid description: version byte 0, then flags, rows-1, columns-1, and the output width
    // and height, 32-bit when flag bit 0 is set. For example 00 00 01 02 0F A0 0B B8 gives 2 rows
    // and 3 columns at 4000 x 3000.
    const QByteArray layout = itemData(*grid, 64);
    if (layout.size() < 8 || layout[0] != 0)
        return false;
    Reader gr{layout, 1, layout.size()};
    const bool wide = (gr.u8() & 1) != 0;
    m_rows = int(gr.u8()) + 1;
    m_columns = int(gr.u8()) + 1;
    const quint64 width = wide ? gr.u32() : gr.u16(), height = wide ? gr.u32() : gr.u16();
    if (gr.failed || width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff)
        return false;
    m_size = QSize(int(width), int(height));
    // Exactly one tile reference is needed per cell.
    if (tiles.size() != size_t(m_rows) * size_t(m_columns))
        return false;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Item *tile = item(tiles[i]);
        if (!tile || tile->type != "hvc1" || !tile->located || !hasProperty(*tile, "hvcC"))
            return false;
        for (const char *transform : {"irot", "imir", "clap"})
            if (hasProperty(*tile, transform))
                return false;
        const Property *ispe = property(*tile, "ispe");
        // An ispe box is a 12-byte full-box header followed by a 32-bit width and height, so it
        // needs 20 bytes. The top bit is masked off so that the int stays non-negative.
        if (!ispe || ispe->box.size() < 20)
            return false;
        Reader sr{ispe->box, 12, ispe->box.size()};
        const QSize size(int(sr.u32() & 0x7fffffff), int(sr.u32() & 0x7fffffff));
        // Every tile must match the first tile's size, because tile positions are worked out from
        // a single tile size.
        if (size.isEmpty() || (i > 0 && size != m_tile))
            return false;
        m_tile = size;
    }
    // The tiles cover the grid; the right and bottom ones may reach past it.
    if (qint64(m_tile.width()) * m_columns < m_size.width() || qint64(m_tile.height()) * m_rows < m_size.height())
        return false;
    m_tiles = std::move(tiles);
    m_grid = primary;
    return true;
}

// Wraps one tile as a stand-alone HEIF file: ftyp, a meta with the single hvc1 item 1, and an mdat
// holding its coded bytes. It is empty for a bad index or when the file cannot be built.
QByteArray HeifGridLayout::tileFile(int index) const
{
    if (index < 0 || size_t(index) >= m_tiles.size())
        return {};
    const Item *tile = item(m_tiles[size_t(index)]);
    const Item *grid = item(m_grid);
    if (!tile || !grid)
        return {};
    // A tile's coded bytes are a small part of the file.
    const QByteArray data = itemData(*tile, quint64(m_file.size()));
    if (data.isEmpty())
        return {};
    // The tile's properties; the grid's colour description when the tile has
    // none of its own, as the grid's colours are the picture's.
    QByteArray ipco, associations;
    int count = 0;
    // Each property is appended to ipco, and its 1-based position becomes the 7-bit association
    // index, with bit 7 marking it essential.
    auto add = [&](const Property &p, bool essential) {
        ++count;
        ipco += p.box;
        associations += char((essential ? 0x80 : 0) | count);
    };
    for (const Association &a : tile->properties)
        add(m_properties[size_t(a.index)], a.essential);
    if (!hasProperty(*tile, "colr"))
        if (const Property *colr = property(*grid, "colr"))
            add(*colr, false);
    // More than 127 properties cannot be expressed in 7-bit indices.
    if (count > 0x7f)
        return {};
    // Major brand heic, minor version 0, and compatible brands mif1 and heic.
    const QByteArray ftyp = box("ftyp", QByteArray("heic") + u32(0) + "mif1" + "heic");
    // Built as a function of the data offset because iloc must point past meta itself. The offset
    // is a fixed 32-bit field, so meta(0) has the same size as the final meta.
    auto meta = [&](quint32 dataAt) {
        const QByteArray hdlr = fullBox("hdlr", 0, 0, u32(0) + "pict" + u32(0) + u32(0) + u32(0) + QByteArray(1, 0));
        const QByteArray pitm = fullBox("pitm", 0, 0, u16(1));
        const QByteArray infe = fullBox("infe", 2, 0, u16(1) + u16(0) + "hvc1" + QByteArray(1, 0));
        const QByteArray iinf = fullBox("iinf", 0, 0, u16(1) + infe);
        // Version 0 with flags 0: one entry for item 1, then the 8-bit associations.
        const QByteArray ipma = fullBox("ipma", 0, 0, u32(1) + u16(1) + QByteArray(1, char(count)) + associations);
        const QByteArray iprp = box("iprp", box("ipco", ipco) + ipma);
        // Version 0 iloc: 0x44 gives 4-byte offsets and lengths with no base, then 1 item (id 1),
        // data reference 0 (this file), and 1 extent.
        const QByteArray iloc = fullBox("iloc", 0, 0, QByteArray(1, 0x44) + QByteArray(1, 0) + u16(1) + u16(1) + u16(0)
                                                          + u16(1) + u32(dataAt) + u32(quint32(data.size())));
        return fullBox("meta", 0, 0, hdlr + pitm + iinf + iprp + iloc);
    };
    // The 8 counts the mdat header: a 24-byte ftyp and a 300-byte meta put the data at 332.
    const qint64 dataAt = ftyp.size() + meta(0).size() + 8;
    // Offsets and lengths must fit the 32-bit fields written in iloc and the box sizes.
    if (dataAt + data.size() > 0x7fffffff)
        return {};
    return ftyp + meta(quint32(dataAt)) + box("mdat", data);
}

} // namespace orvane::codec::detail
