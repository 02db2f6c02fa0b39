#pragma once
// The organizer store: one table ("Favorites.cds") holding the user's photo
// albums, video play lists and music play lists (header records) and their
// entries (references to files anywhere on disk).
//
// Record kinds: headers have a two-character code with a leading blank
// (" A" album, " V" video list, " M" music list), entries "DA", "DV", "DM".
// Because of the blank, headers sort before entries in any order that begins
// with RecordType. A header is identified by RecordType and Name, an entry by
// RecordType, Path and LinkName (the Name of its list).
//
// The store works on one open ClientDataSet whose sort order and filter each
// operation sets for itself. No widget code: the Organize and MultiMedia tabs
// turn the trees built here into their views.
#include "engines/table/ClientDataSet.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane::organizer {

enum Kind { kAlbum = 0, kVideoList = 1, kMusicList = 2 };

// Field positions of the table, in the stored order.
enum Column {
    colID = 0,
    colRecordType,
    colName,
    colDescription,
    colPath,
    colLinkName,
    colPriority,
    colType,
    colSearchWord,
    colComments,
    colLastUpdated,
};

QList<table::FieldDef> organizerFieldDefs();

// The ten priority texts, in the order the detail panel offers them.
const QStringList &priorityItems();

// 0, 1 or 2 for " A"/"DA", " V"/"DV", " M"/"DM" (blanks ignored); -1 otherwise.
int kindOfRecordType(const QString &code);
// A record is a header when the first character of its code is not "D".
bool isHeaderRecordType(const QString &code);
// The entry code for the letter of a code (second character): "A" gives
// "DA", "V" "DV", "M" "DM"; other codes are returned unchanged.
QString entryCodeFor(const QString &code);
QString headerCodeForKind(int kind); // " A", " V", " M"
QString entryCodeForKind(int kind);  // "DA", "DV", "DM"

// Display form of a compact stamp ("20240305090702" gives
// "03/05/2024  09:07:02"); a shorter text gives the same pattern with the
// missing parts empty.
QString FormatUpdateStamp(const QString &stamp);

// Filter texts of the store.
QString albumHeadersFilter();
QString albumPicturesFilter(const QString &album);
QString listEntriesFilter(const QString &entryCode, const QString &listName);

// One node of the organizer or media tree.
struct OrganizerNode {
    int id = 0;            // record ID
    bool header = false;   // a list (root) or an entry (child)
    int kind = 0;          // 0 album, 1 video list, 2 music list
    QString key;           // header: Name; entry: Path
    QString link;          // header: Path (icon file); entry: LinkName
    QString name;          // the record's Name and Description as data, so a
    QString description;   // text containing " - " is never split
    QString iconPath;      // picture shown as the node's icon; empty: built-in
    QString caption;       // the node's label
    QList<OrganizerNode> children; // entries of a list, in Path order
};

struct OrganizerTrees {
    QList<OrganizerNode> organizer; // every list; albums, then music, then video
    QList<OrganizerNode> media;     // the play lists only
};

// Decides whether a file's picture can be a node icon or listed in an album
// (the extension test of the file types and the file's existence).
using PictureTest = std::function<bool(const QString &path)>;

// One picture of an album's picture list.
struct AlbumPicture {
    int id = 0;
    QString path;
    QString name;
    QString description;
    QString searchWord;
    QString lastUpdated; // as stored
};

// One album header: its Name and the picture that stands for it.
struct AlbumHeader {
    QString name;
    QString path;
};

// What the detail panel saves into a header or entry record.
struct RecordDetails {
    QString recordType;  // written on new records only
    QString name;
    QString description;
    QString path;
    QString linkName;    // written on new records only
    QString priority;
    QString group;
    QString searchWord;
    QString comments;
    QString lastUpdated;
};

// The record as the detail panel shows it; null fields are empty here and
// flagged, so the panel can leave its control as it was.
struct RecordView {
    int id = 0;
    QString recordType, name, description, path, linkName;
    QString priority, group, searchWord, comments, lastUpdated;
    bool priorityNull = true, groupNull = true, searchWordNull = true, commentsNull = true;
};

class OrganizerStore {
public:
    OrganizerStore();

    table::ClientDataSet &table() { return m_table; }

    struct OpenResult {
        bool created = false;   // the file did not exist (or was set aside)
        QString setAsideAs;     // an unreadable file was renamed to this
        QString error;          // the file could not be read or set aside
    };
    // Opens the table at path, or creates an empty one when there is no file.
    // An unreadable file is moved aside (never deleted) before an empty table
    // takes its place. Sorted by "Name" afterwards.
    OpenResult open(const QString &path);
    bool isOpen() const { return m_table.Active(); }
    // Writes the table to its file when something changed since the last write.
    void write();
    // Writes and closes.
    void close();

    // The organizer and media trees of the whole table, in one pass over the
    // "RecordType;LinkName;Path" order. An entry goes under the first list of
    // its own kind with its LinkName; when there is none, under the first list
    // with that name, else under the first root; with no list at all it is
    // not shown.
    OrganizerTrees buildTrees(const PictureTest &canBeIcon);

    // The Names of the album headers, in table order.
    QStringList albumNames();
    // The pictures of an album in Path order, those that pass the test (all
    // of them with an empty test).
    QList<AlbumPicture> albumPictures(const QString &album, const PictureTest &isPicture);
    // The album headers in the table's present order (as the user sorted it).
    QList<AlbumHeader> albumHeaders();
    // The files of a list of this kind (its entries' Paths) in Name order;
    // a list of another kind with the same name keeps its own.
    QStringList listEntryPaths(int kind, const QString &listName);
    // These read-only queries leave the table's order, filter and current
    // record as they found them.

    // Appends an entry unless the list already holds that file; false when
    // it was there. stamp: LastUpdated of the new record.
    bool addEntry(const QString &entryCode, const QString &path, const QString &listName,
                  const QString &description, const QString &priority, const QString &group,
                  const QString &stamp);

    // The result of moving or copying album entries to another list.
    struct MoveResult {
        QStringList done;         // paths moved or copied
        QStringList alreadyThere; // paths the target list held already (left where they were)
        QStringList otherKind;    // paths of entries whose kind the target list does not take
    };
    // Moves (copy: copies) the entries with these record IDs into the list
    // targetList of the kind targetKind: a move changes the entry's LinkName
    // only, a copy is a new record with every field of the entry but its
    // ID and LinkName, so description, priority, group, search word and
    // comments go along. A file the target list holds already is not added
    // twice; entries of another kind and lists (headers) are left alone.
    // One write of the file for all of them; when it fails every record is
    // put back as it was and the error goes on.
    MoveResult moveEntries(const QList<int> &ids, const QString &targetList, int targetKind, bool copy);

    // Whether a record with this code and Name exists ("RecordType;Name").
    bool recordExists(const QString &recordType, const QString &name);
    // Saves the details into the first record with RecordType = recordType
    // and Name = name (for an entry: in the list details.linkName), updated,
    // or a new record (appended). True when an existing record was updated.
    bool saveRecord(const QString &name, const RecordDetails &details);

    // Whether a record other than excludeId with this code has this Name. A
    // list's name is checked among the lists of its kind; an entry's among
    // the entries of its own list (listName) only, since the same file name
    // may well be in several albums.
    bool nameInUse(const QString &recordType, const QString &name, const QString &listName, int excludeId);
    // Writes the details into the record with this ID (its code and list
    // stay as they are). A list whose Name changes takes its entries along
    // (their LinkName follows). One write of the file. False when there is
    // no record with this ID.
    bool updateRecord(int id, const RecordDetails &details);
    // Records of the group oldName move to newName (their Type); one write.
    // Returns how many moved.
    int renameGroup(const QString &oldName, const QString &newName);

    // The record with this ID; false when there is none.
    bool findRecord(int id, RecordView *view);
    // The record of this code and Path ("RecordType;Path"); false when none.
    bool findByPath(const QString &recordType, const QString &path, RecordView *view);

    // Deletes the list's entries (code "D" + letter, LinkName = name), then
    // its header. The files are never touched.
    void deleteList(const QString &headerCode, const QString &name);
    // Deletes the record with this ID; false when there was none.
    bool deleteRecord(int id);
    // Deletes every record.
    void deleteAll();

    // Reorders the table ("Name", "Path", "ID", "Type").
    void sortBy(const QString &indexFieldNames);

    // True when some record's Type (group) equals the name.
    bool groupInUse(const QString &group);

    // The text the program once stored as a comment where the user had
    // written nothing ("Enter New Photo Album 1 Comments Here", "a.jpg Enter
    // Comments Here"): such a comment reads as empty. The files keep it.
    // What the store says when a change would pass the table file's limit
    // (the TableFullError its writes throw carries it).
    static QString fullMessage(const QString &fileName, std::size_t limitBytes);

    static bool isPlaceholderComment(const QString &comments, const QString &name, const QString &path);

private:
    static RecordView viewOf(table::ClientDataSet &t);
    // Writes the table; when it would pass the table file's limit, undo
    // puts the records back as they were before the TableFullError goes on,
    // so that what is in memory is what the file holds.
    void writeOrUndo(const std::function<void()> &undo);
    // The record with this ID deleted (an append undone).
    void dropRecord(int id);
    // The changes of updateRecord, without the write.
    void applyUpdate(const RecordDetails &details, const QString &code, const QString &oldName);

    table::ClientDataSet m_table;
};

} // namespace orvane::organizer
