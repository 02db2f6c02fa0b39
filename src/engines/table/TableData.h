#pragma once
// Internal representation shared by the table, its file reader and writer.
#include "ClientDataSet.h"

#include <QStringDecoder>

class QFile;

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::table::detail {

// One stored value: null, an integer (integers and Booleans) or a text. A
// text cell is a view of UTF-16 code units kept in the table's TextArena (or,
// for filter and search keys, in a QString its user keeps); the cell does not
// own them. Sixteen bytes and trivially copyable, so a large table's cell
// array is small and cheap to fill.
class Cell {
public:
    Cell() : m_int(0) {}
    Cell(qint64 value) : m_int(value), m_kind(1) {}
    // A text cell over characters that outlive it (empty: a non-null empty text).
    static Cell text(QStringView characters)
    {
        Cell c;
        c.m_text = characters.utf16();
        c.m_size = std::uint32_t(characters.size());
        c.m_kind = 2;
        return c;
    }
    // 0 null, 1 integer, 2 text.
    std::size_t index() const { return m_kind; }
    qint64 integer() const { return m_int; }
    QStringView text() const { return QStringView(m_text, qsizetype(m_size)); }

private:
    union {
        qint64 m_int;
        const char16_t *m_text;
    };
    std::uint32_t m_size = 0;
    std::uint32_t m_kind = 0;
};

inline bool isNull(const Cell &c) { return c.index() == 0; }

inline bool isTextType(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

// Nulls first, then integers numerically, texts by UTF-16 code unit.
inline int compareCells(const Cell &a, const Cell &b)
{
    const std::size_t ia = a.index(), ib = b.index();
    if (ia != ib)
        return ia < ib ? -1 : 1;
    if (ia == 1) {
        const qint64 x = a.integer(), y = b.integer();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ia == 2) {
        const int c = a.text().compare(b.text(), Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return 0;
}

// Equal kind and equal value.
inline bool operator==(const Cell &a, const Cell &b) { return compareCells(a, b) == 0; }

// The largest table file the store reads or writes. A larger file is refused
// before anything is read (a damaged or foreign file would otherwise take
// minutes and gigabytes).
constexpr std::size_t MaxFileBytes = std::size_t(256) << 20;

// Storage for the characters of a table's texts: blocks of UTF-16 code units
// that text cells point into. Texts read from a file are converted straight
// into the blocks (no allocation per cell, and a large table's texts lie
// together); texts set later are appended. The blocks live as long as the
// rows that use them; values handed out of the table are copies.
class TextArena {
public:
    // The UTF-8 text as a cell whose characters are in this arena.
    Cell add(const char *utf8, std::size_t size);
    // A copy of the characters as a cell of this arena.
    Cell add(QStringView text);
    // Moves the other arena's blocks into this one.
    void adopt(TextArena &&other);
    // Code units taken so far (for deciding when to compact).
    std::size_t usedUnits() const { return m_used; }

private:
    char16_t *room(std::size_t units);

    static constexpr std::size_t FirstBlockUnits = std::size_t(1) << 10;
    static constexpr std::size_t MaxBlockUnits = std::size_t(1) << 20;
    std::vector<std::unique_ptr<char16_t[]>> m_blocks;
    char16_t *m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextBlock = FirstBlockUnits;
    std::size_t m_used = 0;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
};

// Definitions plus rows in insertion order, as a file holds them.
struct Content {
    QList<FieldDef> defs;
    std::vector<Cell> cells; // rowCount * defs.size(), row by row
    std::shared_ptr<TextArena> texts = std::make_shared<TextArena>(); // where the text cells point
    std::size_t rowCount = 0;
    qint64 nextAutoInc = 1;  // the number the next posted record gets
    bool readInChunks = false; // how it was read (for tests)
};

// Asks for large pages for a big buffer that is about to be filled (fewer
// page faults when a large table is read). Only a hint; does nothing on
// systems without it.
void adviseLargePages(void *data, std::size_t size);

// Checks a list of definitions; throws TableError naming the problem.
void validateDefs(const QList<FieldDef> &defs);

// How large packets are read (the result never depends on it).
struct ParseOptions {
    std::size_t minSplitBytes = 1u << 20;   // smaller packets: one whole-document parse on one thread
    int maxParts = 2;                       // threads
    std::size_t minPartBytes = 256u << 10;  // the least of the rows' text per thread
    std::size_t blockBytes = 0;             // each thread's read buffer (0: 256 KB for files, memory read in place)
};

// Reads a data packet. The buffer may be changed (it is parsed in place).
// Throws FileFormatError with sourceName.
Content parseDataPacket(char *data, std::size_t size, const QString &sourceName, const ParseOptions &options = {});
// Reads the data packet of an open file of `size` bytes. Large packets are
// read piece by piece into small buffers. Throws FileFormatError with
// sourceName, TableError when the file cannot be read.
Content readDataPacket(QFile &file, std::size_t size, const QString &sourceName, const ParseOptions &options = {});

// Receives a data packet piece by piece, in order.
using PacketSink = std::function<void(const char *data, std::size_t size)>;

// Writes a data packet of the live rows (rowOrder lists row numbers to write)
// in pieces of about 1 MB to the sink, reusing one buffer. Throws TableError
// when the packet would exceed MaxFileBytes (nothing more is written then).
void writeDataPacket(const QList<FieldDef> &defs, const std::vector<Cell> &cells,
                     const std::vector<std::uint32_t> &rowOrder, qint64 nextAutoInc, const PacketSink &sink);
// The same packet as one string.
std::string writeDataPacket(const QList<FieldDef> &defs, const std::vector<Cell> &cells,
                            const std::vector<std::uint32_t> &rowOrder, qint64 nextAutoInc);

// Writes what produce gives its sink to fileName through a temporary file in
// the same folder that is flushed to disk and renamed over the target. When
// produce or a write throws, the target stays as it was. Throws TableError.
// The new file keeps the permissions of the file it replaces (0644 for a new
// one); ownerOnly makes it 0600 in every case.
void writeFileAtomically(const QString &fileName, const std::function<void(const PacketSink &)> &produce,
                         const std::function<void(const QString &)> &beforeReplace, bool ownerOnly = false);

// Filter terms: field name and literal value.
struct FilterTerm {
    QString field;
    QVariant value;
};
// Parses "[A] = 'x' AND [B] = 5"; throws TableError for anything else.
std::vector<FilterTerm> parseFilter(const QString &text);

// Converts a value for a field of the given type; throws TableError when the
// value does not fit the type. A text cell points into holder, which the
// caller keeps unchanged as long as the cell is used.
Cell toCell(const FieldDef &def, const QVariant &value, QString &holder);
QVariant fromCell(FieldType type, const Cell &cell);

} // namespace orvane::table::detail
