#pragma once
// The table store: an in-memory table with typed fields, kept in one file.
//
// Every table of the program (options, organizer, groups, slide shows, mail
// accounts, transfer packages) is a ClientDataSet. A table has an ordered list
// of field definitions, rows of values, a sort order (IndexFieldNames), an
// equality filter and a cursor over the filtered, sorted view. The file is the
// client dataset's XML data packet (DATAPACKET / METADATA / ROWDATA, UTF-8)
// holding the definitions and the rows together; it is always replaced
// atomically (temporary file in the same folder, flushed, then renamed).
//
// Rules callers rely on:
// - Fields are addressed by position (0-based) or by name (case-insensitive).
//   A field never given a value reads as null (an invalid QVariant).
// - A text longer than its field's width is kept whole, never cut: the width
//   is stored with the definition but does not shorten data.
// - Moving to another record (First, Next, Prior, Last, setRecNo, Locate) and
//   changing the view (setIndexFieldNames, setFilter, setFiltered, Append)
//   first posts a record that is in edit or insert state.
// - Writing a field while the table is neither in edit nor in insert state
//   throws NotEditingError ("Dataset not in edit or insert mode").
// - Close discards an unposted edit, then writes the table to FileName (when
//   set and something changed, or the file is gone). An empty table created
//   and closed leaves a valid file with no rows. A table that changed nothing
//   never writes its file.
// - A table never writes its own file over one that another writer replaced
//   since this table read or wrote it (the file's identity: device, inode,
//   size and modification time): with nothing changed it leaves the file
//   alone; with changes it throws StaleFileError and keeps its rows beside
//   the file.
// - Strings compare case-sensitively by character code (UTF-16 code unit), in
//   sorting, filters and Locate alike. Sorting is stable (ties keep the order
//   of insertion) and nulls sort first.
// - Nothing here deletes a user's file. A file that cannot be read throws
//   FileFormatError naming the file and leaves the table as it was.
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

namespace orvane::table {

enum class FieldType {
    AutoInc,  // integer numbered by the table at the first post; read-only
    String,   // text with a declared width (kept whole when longer)
    Memo,     // text without width
    SmallInt, // 16-bit integer
    Integer,  // 32-bit integer
    LargeInt, // 64-bit integer
    Boolean,
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0; // width of a String field; 0 for the other types

    bool operator==(const FieldDef &) const = default;
};

enum class DataSetState { Inactive, Browse, Edit, Insert };

// Every error of the store. what() is the UTF-8 message.
class TableError : public std::runtime_error {
public:
    explicit TableError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// A field was written while the table was in neither edit nor insert state.
class NotEditingError : public TableError {
public:
    NotEditingError();
};

// The table's file was replaced by another writer (another copy of the
// program, a restore) since this table read or last wrote it, and this table
// has changes of its own: writing would drop the other writer's rows, so the
// file is left as it is. The table's own rows are written beside it
// (keptAs(), "<name>.conflict"), so neither side is lost; the table stays open
// with its changes.
class StaleFileError : public TableError {
public:
    StaleFileError(const QString &fileName, const QString &keptAs);
    QString fileName() const { return m_fileName; }
    QString keptAs() const { return m_keptAs; }

private:
    QString m_fileName;
    QString m_keptAs;
};

// A table file (or data packet) that cannot be read as a table.
class FileFormatError : public TableError {
public:
    FileFormatError(const QString &fileName, const QString &reason);
    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }

private:
    QString m_fileName;
    QString m_reason;
};

// The table would pass the largest file the store reads or writes: nothing
// was written, and the file stays as it was. rowsThatFit: how many rows (in
// the order written) fit within the limit; rows: how many there were. A
// store over the table may say it in its own words (message).
class TableFullError : public TableError {
public:
    TableFullError(std::size_t limitBytes, std::size_t rowsThatFit, std::size_t rows,
                   const QString &message = QString());
    std::size_t limitBytes() const { return m_limit; }
    std::size_t rowsThatFit() const { return m_rowsThatFit; }
    std::size_t rows() const { return m_rows; }

private:
    std::size_t m_limit, m_rowsThatFit, m_rows;
};

// The largest table file the store reads or writes, in bytes.
std::size_t MaxTableFileBytes();

class ClientDataSet;

// Why a table's fields are not the layout a caller binds to by position:
// empty when the first want.size() fields carry want's names (compared
// without case, further fields allowed), else a short reason such as
// "field 2 is 'Path' instead of 'Name'".
QString FieldLayoutMismatch(const QList<FieldDef> &have, const QList<FieldDef> &want);

struct OpenOutcome {
    bool created = false; // no usable file: a new, empty table from the definitions
    QString error;        // why the file could not be read (empty when it could)
    QString setAsideAs;   // the unreadable file's new name; empty when it stayed
};
// Opens the table at path, or creates an empty one from defs when there is
// no file. A file that cannot be read, or that lacks the fields of defs, is
// moved aside first (never deleted); when it cannot be moved, the new table
// gets no file name, so nothing is written over it.
OpenOutcome OpenOrSetAside(ClientDataSet &table, const QString &path, const QList<FieldDef> &defs);

// A handle on one field of a table: reads and writes the current record.
// Cheap to copy; valid as long as its table and its field definitions live.
class Field {
public:
    Field(ClientDataSet *dataSet, int index) : m_dataSet(dataSet), m_index(index) {}

    int Index() const { return m_index; }
    QString FieldName() const;
    FieldType DataType() const;
    int Size() const;

    QVariant Value() const;              // null: an invalid QVariant
    void setValue(const QVariant &value); // an invalid QVariant makes the field null
    bool IsNull() const;
    void Clear() { setValue(QVariant()); }

    // Conversions as the platform's fields do them: null reads as "", 0 or
    // false; a text that is not a number throws TableError for AsInteger.
    QString AsString() const;
    void setAsString(const QString &value) { setValue(value); }
    int AsInteger() const;
    void setAsInteger(int value) { setValue(value); }
    qint64 AsLargeInt() const;
    void setAsLargeInt(qint64 value) { setValue(QVariant::fromValue<qlonglong>(value)); }
    bool AsBoolean() const;
    void setAsBoolean(bool value) { setValue(value); }

private:
    ClientDataSet *m_dataSet;
    int m_index;
};

class ClientDataSet {
public:
    using Event = std::function<void(ClientDataSet &)>;

    ClientDataSet();
    explicit ClientDataSet(const QList<FieldDef> &fieldDefs);
    // Closes the table (writing it to FileName when set); errors are swallowed.
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet &) = delete;
    ClientDataSet &operator=(const ClientDataSet &) = delete;

    // --- Field definitions (used by CreateDataSet; Open replaces them by the file's)
    void AddFieldDef(const QString &name, FieldType type, int size = 0);
    void setFieldDefs(const QList<FieldDef> &fieldDefs);
    const QList<FieldDef> &FieldDefs() const;
    void ClearFieldDefs();

    // --- File
    void setFileName(const QString &fileName);
    QString FileName() const;
    // A table that holds secrets (mail passwords): every file it writes, its
    // own and copies, is readable and writable by the user only (0600), also
    // when it replaces a file that others could read.
    void setOwnerOnly(bool ownerOnly);
    bool OwnerOnly() const;
    // A new, empty, open table from the field definitions. Throws when open.
    void CreateDataSet();
    // Loads FileName. Does nothing when open already. Throws TableError when the
    // file is missing, FileFormatError when it cannot be read.
    void Open();
    // Discards an unposted edit, writes the table to FileName when set (only
    // when something changed or the file is gone), then frees the rows. When
    // the write fails (StaleFileError included) the table stays open and throws.
    void Close();
    bool Active() const;
    void setActive(bool active) { active ? Open() : Close(); }
    // Open when the file exists (returns true), else CreateDataSet (false).
    bool OpenOrCreate();
    // Writes the posted rows to FileName now (an unposted edit stays pending).
    // When another writer replaced the file since this table read or wrote it:
    // nothing is written if this table changed nothing; else StaleFileError.
    void SaveToFile();
    // Whether the rows differ from the file last read or written.
    bool ChangedSinceSaved() const;
    // Whether another writer has replaced FileName since this table read or
    // wrote it (a watcher of the file uses it to tell its own writes apart).
    bool FileReplacedByAnother() const;
    // Writes the posted rows to another file (a backup); FileName is unchanged.
    void SaveToFile(const QString &fileName);
    // Replaces definitions and rows by those of another table file; the table
    // becomes open on its first record. FileName is unchanged. On error the
    // table is left as it was.
    void LoadFromFile(const QString &fileName);
    // The table as a data packet in memory, and loading from one (like LoadFromFile).
    QByteArray XMLData() const;
    void setXMLData(const QByteArray &data);
    // Removes every row (the auto-increment numbering goes on).
    void EmptyDataSet();
    // Renames an unreadable table file to "<name>.bad" (or "<name>.bad2", ...)
    // so that a new table can take its place; returns the new name, or an
    // empty string when there was nothing to move or the rename failed.
    static QString SetAsideUnreadableFile(const QString &fileName);

    // --- Sort order and filter
    // Field names joined by ";" ("ID", "RecordType;LinkName;Path"); empty: the
    // order of insertion. The current record stays current. The last few
    // orders used stay sorted while the table changes, so switching back to
    // one costs no sort (a filter on its leading fields is a binary search).
    void setIndexFieldNames(const QString &names);
    QString IndexFieldNames() const;
    // "[Field] = 'text'" terms joined by " AND "; a value is a quoted string
    // (inner quotes doubled), a whole number, True or False. Empty: every
    // record. The cursor goes to the first record of the new view.
    void setFilter(const QString &filter);
    QString Filter() const;
    void setFiltered(bool filtered); // true by default
    bool Filtered() const;
    // 'text' with every inner quote doubled, ready for a filter.
    static QString QuotedStr(const QString &text);

    // --- Navigation over the filtered, sorted view
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const { return RecordCount() == 0; }
    int RecordCount() const;   // records in the view (without an unposted insert)
    int RecNo() const;         // 1-based position; -1 when empty or inserting
    void setRecNo(int recNo);  // clamped to the view
    // Fields joined by ";" with one value each; exact, case-sensitive match.
    // True when found: the first matching record of the view becomes current.
    bool Locate(const QString &keyFields, const QVariantList &keyValues);

    // --- Editing
    DataSetState State() const;
    void Append();   // a new record in insert state; OnNewRecord runs
    void Insert() { Append(); } // the position follows from the sort order
    void Edit();     // the current record into edit state (on an empty view: Append)
    void Post();     // BeforePost runs first and may throw to refuse; nothing in browse state
    void Cancel();   // drops the unposted changes
    void Delete();   // deletes the current record (in insert state: Cancel)
    bool Modified() const; // the pending record has a changed field

    // --- Values of the current record
    int FieldCount() const;
    Field Fields(int index);          // throws TableError for a bad position
    Field FieldByName(const QString &name); // throws TableError "Field 'x' not found"
    int FieldIndex(const QString &name) const; // -1 when there is none
    QVariant Value(int field) const;
    // The value as last posted, before the pending edit: the same as Value in
    // browse state, null for a record being inserted (it was never posted).
    QVariant OldValue(int field) const;
    void setValue(int field, const QVariant &value);
    bool IsNull(int field) const;
    // A value of the view's row (0-based) without moving the cursor, for views
    // such as grids.
    QVariant ViewValue(int row, int field) const;

    // --- Events
    Event BeforePost;   // before a record is posted; throw to keep it pending
    Event OnNewRecord;  // after Append has made the new record
    Event AfterScroll;  // after the current record changed by navigation
    Event OnDataChange; // after rows, order, filter or activity changed

    // Called after the temporary file is complete and before it replaces the
    // target; throwing here aborts the save (the target stays as it was).
    // For tests of interrupted saves.
    std::function<void(const QString &tempPath)> BeforeReplaceFile;

    struct Data; // the implementation's state (opaque)

private:
    friend class Field;
    std::unique_ptr<Data> d;

    void checkActive() const;
    void checkBrowseMode();
    void scrolled();
    void changed();
    void activate();
    void writeFile(const QString &fileName, bool isOwnFile);
};

} // namespace orvane::table
