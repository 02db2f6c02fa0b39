// Reading and writing the XML data packet that holds a table:
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="ID" fieldtype="i4" readonly="true" SUBTYPE="Autoinc"/>
//   <FIELD attrname="Name" fieldtype="string" WIDTH="50"/>
//   <FIELD attrname="Comments" fieldtype="bin.hex" SUBTYPE="Text"/>
//   </FIELDS><PARAMS AUTOINCVALUE="2"/></METADATA><ROWDATA>
//   <ROW ID="1" Name="Holiday" Comments="first line&#10;second line"/>
//   </ROWDATA></DATAPACKET>
//
// A null value is an absent attribute. Texts are UTF-8 with the XML escapes;
// control characters are written as character references so that line breaks
// and tabs come back unchanged.
#include "TableData.h"

#include <QCoreApplication>
#include <QFile>

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace orvane::table::detail {

namespace {

// ---------------------------------------------------------------- writing

// The packet's bytes, handed to a sink in pieces of about FlushBytes. The one
// buffer is reused, so a large table is written without touching fresh
// memory for a copy of the whole file.
class Out {
public:
    static constexpr std::size_t FlushBytes = std::size_t(1) << 20;

    explicit Out(const PacketSink *sink) : m_sink(sink) { reserve(FlushBytes + (FlushBytes >> 2)); }
    void put(char c)
    {
        reserve(m_size + 1);
        m_buf[m_size++] = c;
    }
    void put(const char *s) { put(s, std::strlen(s)); }
    void put(const char *s, std::size_t n)
    {
        reserve(m_size + n);
        std::memcpy(m_buf.get() + m_size, s, n);
        m_size += n;
    }
    void putInt(qint64 v)
    {
        reserve(m_size + 24);
        auto r = std::to_chars(m_buf.get() + m_size, m_buf.get() + m_size + 24, v);
        m_size = std::size_t(r.ptr - m_buf.get());
    }
    // UTF-16 to UTF-8 with the escapes an attribute value needs.
    void putEscaped(QStringView text)
    {
        const char16_t *p = text.utf16();
        const qsizetype n = text.size();
        // Worst case six bytes per code unit ("&quot;", "&#31;").
        reserve(m_size + std::size_t(n) * 6);
        char *o = m_buf.get() + m_size;
        qsizetype i = 0;
        while (i < n) {
#if defined(__SSE2__)
            // Eight plain ASCII units (no escape needed) at a time.
            if (i + 8 <= n) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
                const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(v, _mm_set1_epi16(short(0xFF80))), _mm_setzero_si128());
                __m128i special = _mm_cmplt_epi16(v, _mm_set1_epi16(0x20));
                special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16('&')));
                special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16('<')));
                special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16('>')));
                special = _mm_or_si128(special, _mm_cmpeq_epi16(v, _mm_set1_epi16('"')));
                if (_mm_movemask_epi8(_mm_andnot_si128(special, ascii)) == 0xFFFF) {
                    _mm_storel_epi64(reinterpret_cast<__m128i *>(o), _mm_packus_epi16(v, v));
                    o += 8;
                    i += 8;
                    continue;
                }
            }
#endif
            const char16_t c = p[i++];
            if (c < 0x80) {
                switch (c) {
                case '&': std::memcpy(o, "&amp;", 5); o += 5; break;
                case '<': std::memcpy(o, "&lt;", 4); o += 4; break;
                case '>': std::memcpy(o, "&gt;", 4); o += 4; break;
                case '"': std::memcpy(o, "&quot;", 6); o += 6; break;
                default:
                    if (c < 0x20) {
                        *o++ = '&';
                        *o++ = '#';
                        if (c >= 10)
                            *o++ = char('0' + c / 10);
                        *o++ = char('0' + c % 10);
                        *o++ = ';';
                    } else {
                        *o++ = char(c);
                    }
                }
            } else if (c < 0x800) {
                *o++ = char(0xC0 | (c >> 6));
                *o++ = char(0x80 | (c & 0x3F));
            } else if (c >= 0xD800 && c <= 0xDBFF && i < n && p[i] >= 0xDC00 && p[i] <= 0xDFFF) {
                const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(p[i]) - 0xDC00);
                ++i;
                *o++ = char(0xF0 | (u >> 18));
                *o++ = char(0x80 | ((u >> 12) & 0x3F));
                *o++ = char(0x80 | ((u >> 6) & 0x3F));
                *o++ = char(0x80 | (u & 0x3F));
            } else {
                // A lone surrogate cannot be written as UTF-8: U+FFFD.
                const char16_t u = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
                *o++ = char(0xE0 | (u >> 12));
                *o++ = char(0x80 | ((u >> 6) & 0x3F));
                *o++ = char(0x80 | (u & 0x3F));
            }
        }
        m_size = std::size_t(o - m_buf.get());
    }
    // Hands the buffer to the sink when it is full enough (always: when final).
    void flush(bool final = false)
    {
        if (tooLarge())
            throw TableFullError(MaxFileBytes, m_rowsWritten, m_rows);
        if (!m_sink || (!final && m_size < FlushBytes))
            return;
        m_total += m_size;
        (*m_sink)(m_buf.get(), m_size);
        m_size = 0;
    }
    std::string take() { return std::string(m_buf.get(), m_size); }
    bool tooLarge() const { return m_total + m_size > MaxFileBytes; }
    // The rows of the packet, and those put out so far within the limit
    // (what a TableFullError reports).
    void setRows(std::size_t rows) { m_rows = rows; }
    void rowWritten() { ++m_rowsWritten; }

private:
    // Room for at least `need` bytes; the contents are kept, nothing is zero-filled.
    void reserve(std::size_t need)
    {
        if (need <= m_capacity)
            return;
        const std::size_t capacity = std::max(need, m_capacity * 2);
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        if (m_size)
            std::memcpy(bigger.get(), m_buf.get(), m_size);
        m_buf = std::move(bigger);
        m_capacity = capacity;
    }

    const PacketSink *m_sink;
    std::unique_ptr<char[]> m_buf;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_total = 0;
    std::size_t m_rows = 0;        // rows of the packet
    std::size_t m_rowsWritten = 0; // rows put out within the limit
};

const char *typeAttributes(const FieldDef &def)
{
    switch (def.type) {
    case FieldType::AutoInc: return "fieldtype=\"i4\" readonly=\"true\" SUBTYPE=\"Autoinc\"";
    case FieldType::String: return "fieldtype=\"string\"";
    case FieldType::Memo: return "fieldtype=\"bin.hex\" SUBTYPE=\"Text\"";
    case FieldType::SmallInt: return "fieldtype=\"i2\"";
    case FieldType::Integer: return "fieldtype=\"i4\"";
    case FieldType::LargeInt: return "fieldtype=\"i8\"";
    case FieldType::Boolean: return "fieldtype=\"boolean\"";
    }
    return "";
}

// ---------------------------------------------------------------- reading

// ASCII comparison without case, for the fixed words of the format.
bool sameWord(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b) {
        char x = *a, y = *b;
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (y >= 'a' && y <= 'z')
            y = char(y - 32);
        if (x != y)
            return false;
    }
    return *a == *b;
}

[[noreturn]] void fail(const QString &source, const QString &reason) { throw FileFormatError(source, reason); }

bool parseInteger(const char *s, std::size_t n, qint64 &out)
{
    if (n == 0)
        return false;
    auto r = std::from_chars(s, s + n, out);
    return r.ec == std::errc() && r.ptr == s + n;
}

bool parseInteger(const char *s, qint64 &out) { return parseInteger(s, std::strlen(s), out); }

// The n bytes at s are the word (ASCII capitals), without regard to case.
bool isWord(const char *s, std::size_t n, const char *word)
{
    if (n != std::strlen(word))
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        char x = s[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (x != word[i])
            return false;
    }
    return true;
}

bool parseBoolean(const char *s, std::size_t n, qint64 &out)
{
    if (isWord(s, n, "TRUE") || (n == 1 && s[0] == '1')) {
        out = 1;
        return true;
    }
    if (isWord(s, n, "FALSE") || (n == 1 && s[0] == '0')) {
        out = 0;
        return true;
    }
    return false;
}

FieldDef readFieldDef(const pugi::xml_node &node, const QString &source)
{
    FieldDef def;
    def.name = QString::fromUtf8(node.attribute("attrname").value());
    if (def.name.isEmpty())
        fail(source, QCoreApplication::translate("Table", "a field definition has no name"));
    const char *type = node.attribute("fieldtype").value();
    const char *subtype = node.attribute("SUBTYPE").value();
    if (!std::strcmp(type, "i4"))
        def.type = sameWord(subtype, "Autoinc") ? FieldType::AutoInc : FieldType::Integer;
    else if (!std::strcmp(type, "string") || !std::strcmp(type, "string.uni"))
        def.type = FieldType::String;
    else if (!std::strcmp(type, "bin.hex") && (sameWord(subtype, "Text") || sameWord(subtype, "WideText")))
        def.type = FieldType::Memo;
    else if (!std::strcmp(type, "i2"))
        def.type = FieldType::SmallInt;
    else if (!std::strcmp(type, "i8"))
        def.type = FieldType::LargeInt;
    else if (!std::strcmp(type, "boolean"))
        def.type = FieldType::Boolean;
    else
        fail(source, QCoreApplication::translate("Table", "field '%1' has the unsupported type '%2'").arg(def.name, QString::fromUtf8(type)));
    if (def.type == FieldType::String) {
        const pugi::xml_attribute width = node.attribute("WIDTH");
        if (width) {
            qint64 w = 0;
            if (!parseInteger(width.value(), w) || w < 0 || w > 1'000'000'000)
                fail(source, QCoreApplication::translate("Table", "field '%1' has the invalid width '%2'").arg(def.name, QString::fromUtf8(width.value())));
            def.size = int(w);
        }
    }
    return def;
}

// Equal bytes, for the short keys and names of the reader (no call).
inline bool sameBytes(const char *a, const char *b, std::size_t n)
{
    if (n >= 8) {
        std::uint64_t x, y;
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y)
                return false;
        }
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        std::uint32_t x, y, u, v;
        std::memcpy(&x, a, 4);
        std::memcpy(&y, b, 4);
        std::memcpy(&u, a + n - 4, 4);
        std::memcpy(&v, b + n - 4, 4);
        return x == y && u == v;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Short texts repeat a lot in a column (record types, list names, groups):
// a small cache per column shares one copy of equal texts, which saves
// both time and memory. A column whose texts do not repeat switches it off.
class TextCache {
public:
    Cell get(const char *s, std::size_t n, TextArena &arena)
    {
        if (!m_enabled || n > MaxKey)
            return arena.add(s, n);
        // A quick hash of the length and the first and last eight bytes (a
        // collision only costs a miss: the whole key is compared).
        std::uint64_t head = 0, tail = 0;
        if (n >= 8) {
            std::memcpy(&head, s, 8);
            std::memcpy(&tail, s + n - 8, 8);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                head |= std::uint64_t(static_cast<unsigned char>(s[i])) << (8 * i);
        }
        const std::uint64_t h = ((head * 0x9E3779B97F4A7C15ull) ^ (tail * 0xC2B2AE3D27D4EB4Full) ^ n) * 0x165667B19E3779F9ull;
        Entry &e = m_entries[(h >> 58) & (Size - 1)];
        if (e.size == n && sameBytes(e.key, s, n)) {
            ++m_hits;
            return e.value;
        }
        if (++m_misses == 512 && m_hits < 256)
            m_enabled = false;
        e.size = std::uint32_t(n);
        std::memcpy(e.key, s, n);
        e.value = arena.add(s, n);
        return e.value;
    }

private:
    static constexpr std::size_t Size = 64;
    static constexpr std::size_t MaxKey = 40;
    struct Entry {
        std::uint32_t size = UINT32_MAX; // none yet
        char key[MaxKey];
        Cell value;
    };
    Entry m_entries[Size];
    unsigned m_hits = 0;
    unsigned m_misses = 0;
    bool m_enabled = true;
};

} // namespace

char16_t *TextArena::room(std::size_t units)
{
    if (units > m_left) {
        // Blocks grow from small (a table of a few records, search keys) to
        // MaxBlockUnits; a longer text gets a block of its own.
        const std::size_t size = std::max(units, m_nextBlock);
        m_nextBlock = std::min(m_nextBlock * 2, MaxBlockUnits);
        auto block = std::make_unique_for_overwrite<char16_t[]>(size);
        adviseLargePages(block.get(), size * sizeof(char16_t));
        m_next = block.get();
        m_left = size;
        m_blocks.push_back(std::move(block));
    }
    return m_next;
}

namespace {

// Plain ASCII, the usual case, widened to UTF-16 here (16 bytes at a time);
// false at the first other byte (what was written by then is to be ignored).
bool widenAscii(const char *s, std::size_t n, char16_t *out)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        if (_mm_movemask_epi8(v) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80)
            return false;
        out[i] = c;
    }
    return true;
}

} // namespace

Cell TextArena::add(const char *utf8, std::size_t size)
{
    if (size == 0)
        return Cell::text({});
    // UTF-8 never takes more UTF-16 code units than it has bytes.
    char16_t *room16 = room(size);
    std::size_t used = size;
    if (!widenAscii(utf8, size, room16)) {
        QChar *begin = reinterpret_cast<QChar *>(room16);
        QChar *end = m_decoder.appendToBuffer(begin, QByteArrayView(utf8, qsizetype(size)));
        used = std::size_t(end - begin);
    }
    QChar *begin = reinterpret_cast<QChar *>(room16);
    m_next += used;
    m_left -= used;
    m_used += used;
    return Cell::text(QStringView(begin, qsizetype(used)));
}

Cell TextArena::add(QStringView text)
{
    const std::size_t size = std::size_t(text.size());
    if (size == 0)
        return Cell::text({});
    char16_t *begin = room(size);
    std::memcpy(begin, text.utf16(), size * sizeof(char16_t));
    m_next += size;
    m_left -= size;
    m_used += size;
    return Cell::text(QStringView(begin, qsizetype(size)));
}

void TextArena::adopt(TextArena &&other)
{
    for (auto &block : other.m_blocks)
        m_blocks.push_back(std::move(block));
    other.m_blocks.clear();
    other.m_next = nullptr;
    other.m_left = 0;
    m_used += other.m_used;
    other.m_used = 0;
}

void validateDefs(const QList<FieldDef> &defs)
{
    if (defs.size() > 4096)
        throw TableError(QStringLiteral("Too many fields (%1)").arg(defs.size()));
    int autoIncs = 0;
    for (qsizetype i = 0; i < defs.size(); ++i) {
        const FieldDef &def = defs[i];
        const QString &name = def.name;
        bool valid = !name.isEmpty() && (name[0].isLetter() || name[0] == u'_');
        for (QChar c : name)
            valid = valid && (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.');
        if (!valid)
            throw TableError(QStringLiteral("Invalid field name '%1'").arg(name));
        for (qsizetype j = 0; j < i; ++j) {
            if (defs[j].name.compare(name, Qt::CaseInsensitive) == 0)
                throw TableError(QStringLiteral("Duplicate field name '%1'").arg(name));
        }
        if (def.size < 0)
            throw TableError(QStringLiteral("Field '%1' has a negative size").arg(name));
        if (def.type == FieldType::AutoInc && ++autoIncs > 1)
            throw TableError(QStringLiteral("More than one auto-increment field ('%1')").arg(name));
    }
}

namespace {

void writePacket(Out &out, const QList<FieldDef> &defs, const std::vector<Cell> &cells,
                 const std::vector<std::uint32_t> &rowOrder, qint64 nextAutoInc)
{
    const std::size_t nf = std::size_t(defs.size());
    // Attribute prefixes " Name=\"" once per field.
    std::vector<std::string> prefix(nf);
    for (std::size_t f = 0; f < nf; ++f)
        prefix[f] = " " + defs[qsizetype(f)].name.toStdString() + "=\"";
    out.put("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>\n");
    for (const FieldDef &def : defs) {
        out.put("<FIELD attrname=\"");
        out.putEscaped(def.name);
        out.put("\" ");
        out.put(typeAttributes(def));
        if (def.type == FieldType::String) {
            out.put(" WIDTH=\"");
            out.putInt(def.size);
            out.put('"');
        }
        out.put("/>\n");
    }
    out.setRows(rowOrder.size());
    out.put("</FIELDS><PARAMS AUTOINCVALUE=\"");
    out.putInt(nextAutoInc);
    out.put("\"/></METADATA><ROWDATA>\n");
    for (std::uint32_t row : rowOrder) {
        out.put("<ROW", 4);
        const Cell *c = cells.data() + std::size_t(row) * nf;
        for (std::size_t f = 0; f < nf; ++f) {
            if (c[f].index() == 0)
                continue;
            out.put(prefix[f].data(), prefix[f].size());
            if (c[f].index() == 1) {
                const qint64 v = c[f].integer();
                if (defs[qsizetype(f)].type == FieldType::Boolean)
                    out.put(v ? "TRUE" : "FALSE");
                else
                    out.putInt(v);
            } else {
                out.putEscaped(c[f].text());
            }
            out.put('"');
        }
        out.put("/>\n", 3);
        out.flush();
        out.rowWritten();
    }
    out.put("</ROWDATA></DATAPACKET>\n");
    out.flush(true);
}

} // namespace

void writeDataPacket(const QList<FieldDef> &defs, const std::vector<Cell> &cells,
                     const std::vector<std::uint32_t> &rowOrder, qint64 nextAutoInc, const PacketSink &sink)
{
    Out out(&sink);
    writePacket(out, defs, cells, rowOrder, nextAutoInc);
}

std::string writeDataPacket(const QList<FieldDef> &defs, const std::vector<Cell> &cells,
                            const std::vector<std::uint32_t> &rowOrder, qint64 nextAutoInc)
{
    Out out(nullptr);
    writePacket(out, defs, cells, rowOrder, nextAutoInc);
    return out.take();
}

namespace {

// What the rows are read with: the field names as UTF-8 and the types.
struct Schema {
    QList<FieldDef> defs;
    std::vector<std::string> names;
    std::vector<FieldType> types;
    int autoInc = -1;
};

// Reads the definitions and the numbering counter from the document element.
void readHeader(const pugi::xml_node &root, const QString &source, Content &content, Schema &schema)
{
    if (std::strcmp(root.name(), "DATAPACKET") != 0)
        fail(source, QCoreApplication::translate("Table", "not a table file (no DATAPACKET element)"));
    const pugi::xml_node meta = root.child("METADATA");
    const pugi::xml_node fields = meta.child("FIELDS");
    if (!fields)
        fail(source, QCoreApplication::translate("Table", "the field definitions are missing"));
    for (pugi::xml_node node = fields.child("FIELD"); node; node = node.next_sibling("FIELD"))
        content.defs.append(readFieldDef(node, source));
    if (content.defs.isEmpty())
        fail(source, QCoreApplication::translate("Table", "the table has no fields"));
    try {
        validateDefs(content.defs);
    } catch (const TableError &e) {
        fail(source, e.message());
    }
    schema.defs = content.defs;
    const std::size_t nf = std::size_t(content.defs.size());
    schema.names.resize(nf);
    schema.types.resize(nf);
    for (std::size_t f = 0; f < nf; ++f) {
        schema.names[f] = content.defs[qsizetype(f)].name.toStdString();
        schema.types[f] = content.defs[qsizetype(f)].type;
        if (schema.types[f] == FieldType::AutoInc)
            schema.autoInc = int(f);
    }
    content.nextAutoInc = 1;
    if (const pugi::xml_attribute a = meta.child("PARAMS").attribute("AUTOINCVALUE")) {
        if (!parseInteger(a.value(), content.nextAutoInc) || content.nextAutoInc < 1 ||
            content.nextAutoInc > qint64(INT32_MAX) + 1)
            fail(source, QStringLiteral("invalid AUTOINCVALUE '%1'").arg(QString::fromUtf8(a.value())));
    }
}

// One attribute of a row: its name and its value as they stand in the packet
// (the value decoded when it held escapes), and the field it names when
// that is known already.
struct Attribute {
    const char *name;
    std::size_t nameSize;
    const char *value;
    std::size_t valueSize;
    std::size_t field = SIZE_MAX; // SIZE_MAX: found by its name
};

// Why a value did not fit its field: the first such value decides the error.
struct ValueFailure {
    std::size_t row = SIZE_MAX; // counted from the first row converted by this converter
    std::size_t field = 0;
    QString value;
};

// Turns the attributes of rows into cells: integers parsed and checked
// against their field's range, texts converted into the arena. One per
// thread.
class RowConverter {
public:
    explicit RowConverter(const Schema &schema)
        : m_schema(schema), m_caches(schema.names.size()), m_seen(std::make_unique<Seen[]>(schema.names.size()))
    {
    }

    // Starts a row whose cells (all null) are at `cells`.
    void beginRow(Cell *cells)
    {
        m_cells = cells;
        m_seenCount = 0;
        m_expect = 0;
    }

    // The field an attribute names (the field count for none).
    std::size_t fieldOf(const char *name, std::size_t size)
    {
        const std::size_t nf = m_schema.names.size();
        // Attributes usually come in field order.
        if (m_expect < nf && sameName(m_schema.names[m_expect], name, size))
            return m_expect;
        for (std::size_t k = 0; k < nf; ++k) {
            if (sameName(m_schema.names[k], name, size))
                return k;
        }
        return nf;
    }

    // Converts one attribute of the current row. Attributes that name no
    // field (RowState and others) are skipped. After a value that does not
    // fit its field, nothing more is converted.
    void add(const Attribute &a)
    {
        if (m_failure.row != SIZE_MAX)
            return;
        const std::size_t f = a.field != SIZE_MAX ? a.field : fieldOf(a.name, a.nameSize);
        if (f >= m_schema.names.size())
            return;
        m_expect = f + 1;
        const FieldType type = m_schema.types[f];
        if (isTextType(type)) {
            // A row repeating a text (a search word equal to the name) shares
            // it. The list holds each field's latest text: a field named twice
            // replaces its entry, so no text is shared from a value that was
            // overwritten.
            const std::size_t size = a.valueSize;
            std::size_t entry = m_seenCount;
            const Cell *shared = nullptr;
            for (std::size_t i = 0; i < m_seenCount; ++i) {
                const Seen &other = m_seen[i];
                if (other.field == f)
                    entry = i;
                else if (!shared && other.size == size && size > 0 && sameBytes(other.value, a.value, size))
                    shared = &m_cells[other.field];
            }
            m_cells[f] = shared ? *shared : m_caches[f].get(a.value, size, arena);
            m_seen[entry] = {a.value, size, f};
            if (entry == m_seenCount)
                ++m_seenCount;
            return;
        }
        qint64 v = 0;
        bool ok = type == FieldType::Boolean ? parseBoolean(a.value, a.valueSize, v) : parseInteger(a.value, a.valueSize, v);
        if (ok && type == FieldType::SmallInt)
            ok = v >= INT16_MIN && v <= INT16_MAX;
        else if (ok && (type == FieldType::Integer || type == FieldType::AutoInc))
            ok = v >= INT32_MIN && v <= INT32_MAX;
        if (!ok) {
            m_failure.row = m_rows;
            m_failure.field = f;
            m_failure.value = QString::fromUtf8(a.value, qsizetype(a.valueSize));
            return;
        }
        m_cells[f] = v;
        if (int(f) == m_schema.autoInc && v > maxId)
            maxId = v;
    }

    void endRow() { ++m_rows; }

    const ValueFailure &failure() const { return m_failure; }

    TextArena arena;
    qint64 maxId = 0;

private:
    static bool sameName(const std::string &field, const char *name, std::size_t size)
    {
        return field.size() == size && std::memcmp(field.data(), name, size) == 0;
    }

    struct Seen {
        const char *value;
        std::size_t size;
        std::size_t field;
    };
    const Schema &m_schema;
    std::vector<TextCache> m_caches;
    std::unique_ptr<Seen[]> m_seen;
    std::size_t m_seenCount = 0;
    Cell *m_cells = nullptr;
    std::size_t m_expect = 0;
    std::size_t m_rows = 0;
    ValueFailure m_failure;
};

QString failureMessage(const Schema &schema, const ValueFailure &f, std::size_t firstRow)
{
    return QCoreApplication::translate("Table", "row %1: '%2' is not a valid value for field '%3'")
        .arg(firstRow + f.row + 1)
        .arg(f.value, schema.defs[qsizetype(f.field)].name);
}

// Runs work(0) .. work(n - 1), all but the first on threads of their own.
void runParallel(std::size_t n, const std::function<void(std::size_t)> &work)
{
    if (n == 0)
        return;
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < n; ++i) {
        try {
            threads.emplace_back(work, i);
        } catch (const std::system_error &) {
            work(i); // no thread to be had: do it here
        }
    }
    work(0);
    for (std::thread &t : threads)
        t.join();
}

// ------------------------------------------------ whole-document reading

// Converts `count` ROW elements, starting at `row`, into cells (out points
// at the first row's cells).
void convertNodes(pugi::xml_node row, std::size_t count, Cell *out, std::size_t nf, RowConverter &converter)
{
    for (std::size_t r = 0; r < count; ++r, row = row.next_sibling("ROW")) {
        converter.beginRow(out + r * nf);
        for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute()) {
            const char *name = a.name();
            const char *value = a.value();
            converter.add({name, std::strlen(name), value, std::strlen(value)});
        }
        converter.endRow();
    }
}

Content parseWhole(char *data, std::size_t size, const QString &source, std::size_t threads)
{
    pugi::xml_document doc;
    // Only escapes: line breaks and tabs inside values stay as they are.
    const pugi::xml_parse_result parsed = doc.load_buffer_inplace(data, size, pugi::parse_escapes, pugi::encoding_auto);
    if (!parsed)
        fail(source, QStringLiteral("%1 at byte %2").arg(QString::fromUtf8(parsed.description())).arg(parsed.offset));
    Content content;
    Schema schema;
    readHeader(doc.document_element(), source, content, schema);
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row = doc.document_element().child("ROWDATA").child("ROW"); row; row = row.next_sibling("ROW"))
        rows.push_back(row);
    const std::size_t nf = schema.names.size();
    content.rowCount = rows.size();
    content.cells.reserve(rows.size() * nf);
    adviseLargePages(content.cells.data(), content.cells.capacity() * sizeof(Cell));
    content.cells.resize(rows.size() * nf);
    // Runs of rows converted on separate threads.
    const std::size_t runs = std::max<std::size_t>(1, std::min(threads, rows.size()));
    std::vector<std::unique_ptr<RowConverter>> converters(runs);
    std::vector<std::exception_ptr> errors(runs);
    runParallel(runs, [&](std::size_t t) {
        try {
            converters[t] = std::make_unique<RowConverter>(schema);
            const std::size_t lo = rows.size() * t / runs, hi = rows.size() * (t + 1) / runs;
            if (hi > lo)
                convertNodes(rows[lo], hi - lo, content.cells.data() + lo * nf, nf, *converters[t]);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    });
    for (std::size_t t = 0; t < runs; ++t) {
        if (errors[t])
            std::rethrow_exception(errors[t]);
        const ValueFailure &f = converters[t]->failure();
        if (f.row != SIZE_MAX)
            fail(source, failureMessage(schema, f, rows.size() * t / runs));
        if (schema.autoInc >= 0 && converters[t]->maxId >= content.nextAutoInc)
            content.nextAutoInc = converters[t]->maxId + 1;
    }
    for (auto &converter : converters)
        content.texts->adopt(std::move(converter->arena));
    return content;
}

// ------------------------------------------------ streamed row reading
//
// Large packets are read without building a document. The definitions come
// from a small document made of the text before "<ROWDATA>" and after
// "</ROWDATA>"; the rows between them are read by a strict row reader, in
// shares on a few threads, each reading its share in blocks into a buffer of
// its own (from the file, or straight from memory). The reader takes only a
// plain form of rows: "<ROW" with name="value" attributes and "/>" (or an
// empty "</ROW>"), escapes &amp; &lt; &gt; &quot; &apos; and numeric
// character references, text between rows. On anything else (comments,
// nested elements, other escapes, a NUL byte, a share that does not end
// where the next begins) it gives up, and the whole document is parsed
// instead: what is read is always exactly what a whole-document parse reads.

// Where a packet's bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::size_t size() const = 0;
    // Copies n bytes at offset into out; false when they could not all be read.
    virtual bool read(std::size_t offset, char *out, std::size_t n) const = 0;
    // The bytes in memory, when they are (read in place then).
    virtual const char *data() const { return nullptr; }
};

class MemorySource : public ByteSource {
public:
    MemorySource(const char *data, std::size_t size, bool inPlace) : m_data(data), m_size(size), m_inPlace(inPlace) {}
    std::size_t size() const override { return m_size; }
    bool read(std::size_t offset, char *out, std::size_t n) const override
    {
        if (offset > m_size || n > m_size - offset)
            return false;
        std::memcpy(out, m_data + offset, n);
        return true;
    }
    const char *data() const override { return m_inPlace ? m_data : nullptr; }

private:
    const char *m_data;
    std::size_t m_size;
    bool m_inPlace;
};

class FileSource : public ByteSource {
public:
    FileSource(QFile &file, std::size_t size) : m_file(file), m_size(size) {}
    std::size_t size() const override { return m_size; }
    bool read(std::size_t offset, char *out, std::size_t n) const override
    {
        if (offset > m_size || n > m_size - offset)
            return false;
#ifdef Q_OS_UNIX
        // pread: several threads read one file without sharing a position.
        while (n > 0) {
            const ssize_t got = ::pread(m_file.handle(), out, n, off_t(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            out += got;
            offset += std::size_t(got);
            n -= std::size_t(got);
        }
        return true;
#else
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_file.seek(qint64(offset)))
            return false;
        return m_file.read(out, qint64(n)) == qint64(n);
#endif
    }

private:
    QFile &m_file;
    std::size_t m_size;
#ifndef Q_OS_UNIX
    mutable std::mutex m_mutex;
#endif
};

// A window onto [from, to) of a source that moves forward: the bytes from
// the oldest one still needed to the newest one read.
class Window {
public:
    Window(const ByteSource &source, std::size_t from, std::size_t to, std::size_t blockBytes)
        : m_source(source), m_to(to), m_block(std::max<std::size_t>(blockBytes, 1))
    {
        if (const char *data = source.data()) {
            m_begin = data + from;
            m_end = data + to;
            m_base = from;
            m_read = to;
        } else {
            m_base = m_read = from;
        }
    }
    const char *begin() const { return m_begin; }
    const char *end() const { return m_end; }
    // Everything up to `to` is in the window.
    bool complete() const { return m_read == m_to; }
    // The source offset of a position in the window.
    std::size_t offset(const char *p) const { return m_base + std::size_t(p - m_begin); }
    // Reads on, keeping the bytes from `keep` on; false at the end or on a
    // read error. The window's positions move: use offsets across calls.
    bool more(const char *keep)
    {
        if (complete())
            return false;
        const std::size_t kept = std::size_t(m_end - keep);
        if (m_capacity < kept + m_block) {
            // A row longer than the buffer: a larger one.
            const std::size_t capacity = std::max(kept + m_block, m_capacity * 2);
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
            if (kept)
                std::memcpy(bigger.get(), keep, kept);
            m_buffer = std::move(bigger);
            m_capacity = capacity;
        } else if (kept) {
            std::memmove(m_buffer.get(), keep, kept);
        }
        const std::size_t n = std::min(m_capacity - kept, m_to - m_read);
        if (!m_source.read(m_read, m_buffer.get() + kept, n))
            return false;
        m_base = m_read - kept;
        m_read += n;
        m_begin = m_buffer.get();
        m_end = m_buffer.get() + kept + n;
        return true;
    }

private:
    const ByteSource &m_source;
    std::size_t m_to;
    std::size_t m_block;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_capacity = 0;
    const char *m_begin = nullptr;
    const char *m_end = nullptr;
    std::size_t m_base = 0; // source offset of m_begin
    std::size_t m_read = 0; // source offset of m_end
};

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
inline bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}
inline bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
inline bool isTagEnd(char c) { return isSpace(c) || c == '/' || c == '>'; }

// The first of the quote, '&' or NUL at or after p, or end.
inline const char *findValueStop(const char *p, const char *end, char quote)
{
#if defined(__SSE2__)
    const __m128i q = _mm_set1_epi8(quote), amp = _mm_set1_epi8('&'), zero = _mm_setzero_si128();
    for (; p + 16 <= end; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, q), _mm_cmpeq_epi8(v, amp)), _mm_cmpeq_epi8(v, zero));
        if (const int mask = _mm_movemask_epi8(hit))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    for (; p < end; ++p) {
        if (*p == quote || *p == '&' || *p == '\0')
            return p;
    }
    return end;
}

enum class Scan { Row, More, GiveUp };

// One attribute as found by scanRow, before escapes are decoded.
struct RawAttribute {
    const char *name;
    std::size_t nameSize;
    const char *value;
    std::size_t valueSize;
    bool escaped;      // holds '&'
    std::size_t field; // the field it names, when found by the quick match (else SIZE_MAX)
};

// Reads the row whose "<ROW" starts at p: its attributes into attrs and the
// position after it into next. More: the row goes on past end. GiveUp: the
// row is not in the plain form.
Scan scanRow(const char *p, const char *end, const std::vector<std::string> &fields, std::vector<RawAttribute> &attrs,
             const char *&next)
{
    attrs.clear();
    const char *s = p + 4;
    std::size_t guess = 0; // the field a writer puts next, or a later one (nulls are left out)
    for (;;) {
        const char *spaceStart = s;
        while (s < end && isSpace(*s))
            ++s;
        if (s == end)
            return Scan::More;
        const char c = *s;
        if (c == '/') {
            if (s + 1 == end)
                return Scan::More;
            if (s[1] != '>')
                return Scan::GiveUp;
            next = s + 2;
            return Scan::Row;
        }
        if (c == '>') {
            // An element with nothing but white space before "</ROW>".
            ++s;
            while (s < end && isSpace(*s))
                ++s;
            if (end - s < 6)
                return Scan::More;
            if (std::memcmp(s, "</ROW", 5) != 0)
                return Scan::GiveUp;
            s += 5;
            while (s < end && isSpace(*s))
                ++s;
            if (s == end)
                return Scan::More;
            if (*s != '>')
                return Scan::GiveUp;
            next = s + 1;
            return Scan::Row;
        }
        // An attribute, after white space (directly after a value, a name
        // is an error of the document).
        if (!isNameStart(c) || s == spaceStart)
            return Scan::GiveUp;
        RawAttribute a;
        a.name = s;
        a.field = SIZE_MAX;
        // A field's name directly followed by "=" is that name whole (the
        // field names hold name characters only).
        for (std::size_t k = guess; k < fields.size(); ++k) {
            const std::string &name = fields[k];
            if (name[0] == c && std::size_t(end - s) > name.size() && s[name.size()] == '=' &&
                sameBytes(s, name.data(), name.size())) {
                a.field = k;
                guess = k + 1;
                s += name.size();
                break;
            }
        }
        if (a.field == SIZE_MAX) {
            while (s < end && isNameChar(*s))
                ++s;
        }
        a.nameSize = std::size_t(s - a.name);
        while (s < end && isSpace(*s))
            ++s;
        if (s == end)
            return Scan::More;
        if (*s != '=')
            return Scan::GiveUp;
        ++s;
        while (s < end && isSpace(*s))
            ++s;
        if (s == end)
            return Scan::More;
        const char quote = *s;
        if (quote != '"' && quote != '\'')
            return Scan::GiveUp;
        a.value = ++s;
        a.escaped = false;
        for (;;) {
            s = findValueStop(s, end, quote);
            if (s == end)
                return Scan::More;
            if (*s == quote)
                break;
            if (*s == '\0')
                return Scan::GiveUp;
            a.escaped = true;
            ++s;
        }
        a.valueSize = std::size_t(s - a.value);
        ++s;
        attrs.push_back(a);
    }
}

// Decodes the escapes of a value into out (never longer than the value);
// false for one the row reader leaves to the whole-document parse (an
// unknown entity, a reference to NUL or past U+10FFFF).
bool decodeEscapes(const char *s, std::size_t n, char *out, std::size_t &outSize)
{
    const char *end = s + n;
    char *o = out;
    while (s < end) {
        const char *amp = static_cast<const char *>(std::memchr(s, '&', std::size_t(end - s)));
        const char *stop = amp ? amp : end;
        std::memcpy(o, s, std::size_t(stop - s));
        o += stop - s;
        s = stop;
        if (!amp)
            break;
        const std::string_view rest(s, std::size_t(end - s));
        if (rest.starts_with("&amp;")) {
            *o++ = '&';
            s += 5;
        } else if (rest.starts_with("&lt;")) {
            *o++ = '<';
            s += 4;
        } else if (rest.starts_with("&gt;")) {
            *o++ = '>';
            s += 4;
        } else if (rest.starts_with("&quot;")) {
            *o++ = '"';
            s += 6;
        } else if (rest.starts_with("&apos;")) {
            *o++ = '\'';
            s += 6;
        } else if (rest.starts_with("&#")) {
            const bool hex = rest.size() > 2 && rest[2] == 'x';
            std::size_t i = hex ? 3 : 2;
            const std::size_t first = i;
            std::uint32_t code = 0;
            for (; i < rest.size() && i - first <= 7; ++i) {
                const char c = rest[i];
                if (c >= '0' && c <= '9')
                    code = code * (hex ? 16 : 10) + std::uint32_t(c - '0');
                else if (hex && (c | ' ') >= 'a' && (c | ' ') <= 'f')
                    code = code * 16 + std::uint32_t((c | ' ') - 'a' + 10);
                else
                    break;
            }
            if (i == first || i - first > 7 || i >= rest.size() || rest[i] != ';' || code == 0 || code > 0x10FFFF)
                return false;
            s += i + 1;
            // Written as the whole-document parse writes it (a surrogate too).
            if (code < 0x80) {
                *o++ = char(code);
            } else if (code < 0x800) {
                *o++ = char(0xC0 | (code >> 6));
                *o++ = char(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                *o++ = char(0xE0 | (code >> 12));
                *o++ = char(0x80 | ((code >> 6) & 0x3F));
                *o++ = char(0x80 | (code & 0x3F));
            } else {
                *o++ = char(0xF0 | (code >> 18));
                *o++ = char(0x80 | ((code >> 12) & 0x3F));
                *o++ = char(0x80 | ((code >> 6) & 0x3F));
                *o++ = char(0x80 | (code & 0x3F));
            }
        } else {
            return false;
        }
    }
    outSize = std::size_t(o - out);
    return true;
}

// What one thread read of its share of the rows.
struct Share {
    bool ok = false;
    std::size_t start = 0; // where the share's first row starts (or the end of the rows)
    std::size_t stop = 0;  // where the row after its last row starts (or the end of the rows)
    std::vector<Cell> cells;
    std::size_t rows = 0;
    std::unique_ptr<RowConverter> converter;
    std::exception_ptr exception;
};

// Reads the rows that start in [from, limit) of the rows' text [.., rowEnd):
// the first row is the first "<ROW" tag at or after from (at from itself for
// the first share), the last one the last row starting before limit.
// Room is made for the rows of `reserveBytes` of text, guessed from the size
// of the first rows.
void readShare(const ByteSource &source, std::size_t from, std::size_t limit, std::size_t rowEnd, bool first,
               std::size_t blockBytes, const Schema &schema, std::size_t reserveBytes, Share &share) noexcept
{
    try {
        const std::size_t nf = schema.names.size();
        share.converter = std::make_unique<RowConverter>(schema);
        RowConverter &converter = *share.converter;
        Window w(source, from, rowEnd, blockBytes);
        if (!w.complete() && !w.more(w.end()))
            return;
        const char *p = w.begin();
        if (!first) {
            // The first "<ROW" tag of the share (a tag only if the share
            // before ends there, which is checked when they are joined).
            for (;;) {
                const char *lt = static_cast<const char *>(std::memchr(p, '<', std::size_t(w.end() - p)));
                if (lt && w.end() - lt >= 5) {
                    if (std::memcmp(lt, "<ROW", 4) == 0 && isTagEnd(lt[4])) {
                        p = lt;
                        break;
                    }
                    p = lt + 1;
                    continue;
                }
                const std::size_t at = w.offset(lt ? lt : w.end());
                if (!w.more(lt ? lt : w.end())) {
                    if (!w.complete())
                        return;
                    p = w.end(); // no row starts in this share
                    break;
                }
                p = w.begin() + (at - w.offset(w.begin()));
            }
        }
        share.start = w.offset(p);
        std::vector<RawAttribute> raw;
        std::vector<char> decoded;
        std::size_t estimated = 0;
        for (;;) {
            // Text between rows (ignored by the whole-document parse too), up
            // to the next tag.
            while (p < w.end() && *p != '<') {
                if (*p == '\0')
                    return;
                ++p;
            }
            if (p == w.end()) {
                const std::size_t at = w.offset(p);
                if (!w.more(p)) {
                    if (!w.complete())
                        return;
                    share.stop = at; // the end of the rows
                    break;
                }
                p = w.begin();
                continue;
            }
            if (w.offset(p) >= limit) {
                share.stop = w.offset(p);
                break;
            }
            // A row: its whole text in the window, then converted.
            const char *next = nullptr;
            Scan scan = Scan::More;
            if (w.end() - p >= 5) {
                if (std::memcmp(p, "<ROW", 4) != 0 || !isTagEnd(p[4]))
                    return;
                scan = scanRow(p, w.end(), schema.names, raw, next);
            }
            if (scan == Scan::GiveUp)
                return;
            if (scan == Scan::More) {
                if (!w.more(p))
                    return; // cut short: left to the whole-document parse
                p = w.begin();
                continue;
            }
            const std::size_t base = share.cells.size();
            share.cells.resize(base + nf);
            converter.beginRow(share.cells.data() + base);
            if (decoded.size() < std::size_t(next - p))
                decoded.resize(std::size_t(next - p));
            char *d = decoded.data();
            for (const RawAttribute &r : raw) {
                Attribute a{r.name, r.nameSize, r.value, r.valueSize, r.field};
                if (r.escaped) {
                    if (!decodeEscapes(r.value, r.valueSize, d, a.valueSize))
                        return;
                    a.value = d;
                    d += a.valueSize;
                }
                converter.add(a);
            }
            converter.endRow();
            ++share.rows;
            p = next;
            if (share.rows == 256 && !estimated) {
                // Room for the rest, from the size of the rows so far.
                const std::size_t perRow = std::max<std::size_t>(1, (w.offset(p) - share.start) / 256);
                estimated = reserveBytes / perRow + reserveBytes / perRow / 8 + 256;
                if (estimated * nf > share.cells.capacity()) {
                    try {
                        share.cells.reserve(estimated * nf);
                        adviseLargePages(share.cells.data(), share.cells.capacity() * sizeof(Cell));
                    } catch (const std::bad_alloc &) {
                        // Only a guess (the first rows may be unusually short): grow as needed.
                    }
                }
            }
        }
        share.ok = true;
    } catch (...) {
        share.exception = std::current_exception();
    }
}

// The region of the rows: after "<ROWDATA>" up to "</ROWDATA>", and the
// definitions read from the text around it.
struct RowRegion {
    std::size_t rowStart = 0;
    std::size_t rowEnd = 0;
};

// Checks the text outside the rows: UTF-8, no NUL byte, nothing but element
// tags (no comments, CDATA, doctype or processing instructions besides the
// XML declaration), a single "<ROWDATA>". Reads the definitions from the
// document made of that text. False: left to the whole-document parse.
bool readSkeleton(const ByteSource &bytes, const QString &sourceName, Content &content, Schema &schema, RowRegion &region)
{
    const std::size_t size = bytes.size();
    // The head: up to "<ROWDATA>", read in growing pieces (and checked
    // again from the start each time: it is small).
    std::string head;
    std::size_t rowStart = std::string_view::npos;
    for (std::size_t want = std::min<std::size_t>(size, 64u << 10);; want = std::min(size, want * 4)) {
        const std::size_t had = head.size();
        head.resize(want);
        if (want > had && !bytes.read(had, head.data() + had, want - had))
            return false;
        if (head.find('\0', had) != std::string::npos)
            return false; // the whole-document parse ends at a NUL byte
        const std::string_view text(head);
        const bool all = want == size;
        bool readOn = false;
        std::size_t begin = 0;
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            begin = 3;
        if (text.substr(begin, 5) == "<?xml") {
            const std::size_t end = text.find("?>", begin);
            if (end == std::string_view::npos) {
                if (all)
                    return false;
                readOn = true;
            } else {
                const std::string_view decl = text.substr(begin, end - begin);
                const std::size_t enc = decl.find("encoding");
                if (enc != std::string_view::npos) {
                    const std::string_view value = decl.substr(enc + 8);
                    const std::size_t q = value.find_first_of("\"'");
                    if (q == std::string_view::npos || !sameWord(std::string(value.substr(q + 1, 5)).c_str(), "UTF-8"))
                        return false;
                }
                begin = end + 2;
            }
        } else if (text.substr(begin, 1) != "<") {
            return false; // maybe another encoding: the whole-document parse decides
        }
        // Every "<" up to "<ROWDATA>" opens an element tag; a stray "<"
        // whose reading depends on what follows leaves it to the full parse.
        for (std::size_t i = readOn ? std::string_view::npos : text.find('<', begin); i != std::string_view::npos;
             i = text.find('<', i + 1)) {
            if (i + 9 > text.size() && !all) {
                readOn = true;
                break;
            }
            const char next = i + 1 < text.size() ? text[i + 1] : '\0';
            if (!isNameStart(next) && next != '/')
                return false;
            if (text.substr(i, 8) == "<ROWDATA") {
                if (text.substr(i, 9) != "<ROWDATA>")
                    return false;
                rowStart = i + 9;
                break;
            }
        }
        if (rowStart != std::string_view::npos)
            break;
        if (all || want >= (std::size_t(4) << 20))
            return false; // no rows, or a head larger than any the program writes
    }
    // The tail: from the last "</ROWDATA>" on.
    const std::size_t tailSize = std::min<std::size_t>(size - rowStart, 64u << 10);
    std::string tail(tailSize, '\0');
    if (!bytes.read(size - tailSize, tail.data(), tailSize))
        return false;
    const std::size_t endAt = tail.rfind("</ROWDATA>");
    if (endAt == std::string::npos)
        return false;
    const std::size_t rowEnd = size - tailSize + endAt;
    if (rowEnd < rowStart)
        return false;
    const std::string_view after = std::string_view(tail).substr(endAt);
    if (after.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t i = after.find('<', 1); i != std::string_view::npos; i = after.find('<', i + 1)) {
        const char next = i + 1 < after.size() ? after[i + 1] : '\0';
        if (!(isNameStart(next) || next == '/') || after.substr(i, 8) == "<ROWDATA")
            return false;
    }
    // The document without its rows gives the definitions.
    std::string skeleton;
    skeleton.reserve(rowStart + after.size());
    skeleton.append(head.data(), rowStart).append(after);
    pugi::xml_document doc;
    if (!doc.load_buffer_inplace(skeleton.data(), skeleton.size(), pugi::parse_escapes, pugi::encoding_utf8))
        return false;
    if (!doc.document_element().child("ROWDATA"))
        return false;
    readHeader(doc.document_element(), sourceName, content, schema);
    region.rowStart = rowStart;
    region.rowEnd = rowEnd;
    return true;
}

// Reads the packet with the row reader; false: left to the whole-document parse.
bool readStreamed(const ByteSource &bytes, const QString &sourceName, const ParseOptions &options, std::size_t blockBytes,
                  Content &out)
{
    Content content;
    Schema schema;
    RowRegion region;
    if (!readSkeleton(bytes, sourceName, content, schema, region))
        return false;
    const std::size_t nf = schema.names.size();
    const std::size_t rowBytes = region.rowEnd - region.rowStart;
    const std::size_t threads = std::clamp<std::size_t>(rowBytes / std::max<std::size_t>(options.minPartBytes, 1), 1,
                                                        std::size_t(std::max(options.maxParts, 1)));
    std::vector<Share> shares(threads);
    runParallel(threads, [&](std::size_t t) {
        const std::size_t from = region.rowStart + rowBytes * t / threads;
        const std::size_t limit = region.rowStart + rowBytes * (t + 1) / threads;
        // The first share makes room for every row: the others are appended to it.
        readShare(bytes, from, limit, region.rowEnd, t == 0, blockBytes, schema, t == 0 ? rowBytes : limit - from,
                  shares[t]);
    });
    for (std::size_t t = 0; t < threads; ++t) {
        if (shares[t].exception)
            std::rethrow_exception(shares[t].exception);
    }
    // Each share must end where the next one begins, the last one at the end
    // of the rows: then the shares together are one reading from the start.
    for (std::size_t t = 0; t < threads; ++t) {
        if (!shares[t].ok)
            return false;
        const std::size_t nextStart = t + 1 < threads ? shares[t + 1].start : region.rowEnd;
        if (shares[t].stop != nextStart)
            return false;
    }
    std::size_t rows = 0;
    for (std::size_t t = 0; t < threads; ++t) {
        const ValueFailure &f = shares[t].converter->failure();
        if (f.row != SIZE_MAX)
            fail(sourceName, failureMessage(schema, f, rows));
        if (schema.autoInc >= 0 && shares[t].converter->maxId >= content.nextAutoInc)
            content.nextAutoInc = shares[t].converter->maxId + 1;
        rows += shares[t].rows;
    }
    content.rowCount = rows;
    content.cells = std::move(shares[0].cells);
    if (threads > 1) {
        content.cells.reserve(rows * nf);
        for (std::size_t t = 1; t < threads; ++t)
            content.cells.insert(content.cells.end(), shares[t].cells.begin(), shares[t].cells.end());
    }
    for (Share &share : shares)
        content.texts->adopt(std::move(share.converter->arena));
    content.readInChunks = true;
    out = std::move(content);
    return true;
}

// The default read buffer of each thread.
constexpr std::size_t FileBlockBytes = std::size_t(256) << 10;

} // namespace

Content parseDataPacket(char *data, std::size_t size, const QString &source, const ParseOptions &options)
{
    if (size == 0)
        fail(source, QCoreApplication::translate("Table", "the file is empty"));
    Content content;
    if (size >= options.minSplitBytes) {
        const MemorySource bytes(data, size, options.blockBytes == 0);
        if (readStreamed(bytes, source, options, options.blockBytes, content))
            return content;
    }
    return parseWhole(data, size, source, size >= options.minSplitBytes ? std::size_t(std::max(options.maxParts, 1)) : 1);
}

Content readDataPacket(QFile &file, std::size_t size, const QString &source, const ParseOptions &options)
{
    if (size == 0)
        fail(source, QCoreApplication::translate("Table", "the file is empty"));
    if (size >= options.minSplitBytes) {
        Content content;
        const FileSource bytes(file, size);
        if (readStreamed(bytes, source, options, options.blockBytes ? options.blockBytes : FileBlockBytes, content))
            return content;
    }
    // The whole file in memory, parsed as one document.
    QByteArray all(qsizetype(size), Qt::Uninitialized);
    adviseLargePages(all.data(), size);
    if (!file.seek(0))
        throw TableError(QCoreApplication::translate("Table", "Cannot read table file '%1': %2").arg(source, file.errorString()));
    qint64 done = 0;
    while (done < qint64(size)) {
        const qint64 n = file.read(all.data() + done, qint64(size) - done);
        if (n < 0)
            throw TableError(QCoreApplication::translate("Table", "Cannot read table file '%1': %2").arg(source, file.errorString()));
        if (n == 0)
            break; // shorter than it was a moment ago
        done += n;
    }
    all.truncate(qsizetype(done));
    if (all.isEmpty())
        fail(source, QCoreApplication::translate("Table", "the file is empty"));
    return parseWhole(all.data(), std::size_t(all.size()), source,
                      std::size_t(all.size()) >= options.minSplitBytes ? std::size_t(std::max(options.maxParts, 1)) : 1);
}

} // namespace orvane::table::detail
