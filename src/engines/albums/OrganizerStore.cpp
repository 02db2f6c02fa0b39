/*
 * Keeps the organizer table of list headers (albums, video lists, music lists), whose RecordType
 * does not start with 'D', and their entries ("DA", "DV", "DM"), which name their list in
 * LinkName. Read-only queries change the table's order and filter under a KeepView that puts them
 * back. Changes are made in memory, then writeOrUndo saves the file; when the save throws
 * TableFullError, an undo closure reverses the change and the error is thrown again with a
 * readable message. Most lookups clear the filter, set their own index and move the current
 * record, so a caller must not count on the table's view staying as it was.
 */
#include "engines/albums/OrganizerStore.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

namespace orvane::organizer {

using table::ClientDataSet;
using table::FieldDef;
using table::FieldType;

// The stored field order. The sizes are string widths; the auto-increment ID and the memo have
// none. moveEntries copies the columns from colRecordType to colLastUpdated by number, so every
// field after ID lies in that run.
QList<FieldDef> organizerFieldDefs()
{
    return {
        {"ID", FieldType::AutoInc, 0},
        {"RecordType", FieldType::String, 2},
        {"Name", FieldType::String, 50},
        {"Description", FieldType::String, 150},
        {"Path", FieldType::String, 200},
        {"LinkName", FieldType::String, 50},
        {"Priority", FieldType::String, 25},
        {"Type", FieldType::String, 20},
        {"SearchWord", FieldType::String, 25},
        {"Comments", FieldType::Memo, 0},
        {"LastUpdated", FieldType::String, 25},
    };
}

// The numbered prefixes keep text order and rank order the same. QT_TRANSLATE_NOOP only marks each
// text for translation, so the list holds the untranslated text.
const QStringList &priorityItems()
{
    // Stored in records as they are; shown translated (context "OrganizerStore").
    static const QStringList items = {
        QT_TRANSLATE_NOOP("OrganizerStore", "01 - Marked Delete"),
        QT_TRANSLATE_NOOP("OrganizerStore", "02 - Lowest Priority"),
        QT_TRANSLATE_NOOP("OrganizerStore", "03 - Low Priority"),
        QT_TRANSLATE_NOOP("OrganizerStore", "04 - Will Keep"),
        QT_TRANSLATE_NOOP("OrganizerStore", "05 - Medium Priority"),
        QT_TRANSLATE_NOOP("OrganizerStore", "06-  Better than Average"),
        QT_TRANSLATE_NOOP("OrganizerStore", "07 - Valuable"),
        QT_TRANSLATE_NOOP("OrganizerStore", "08 - Very Valuable"),
        QT_TRANSLATE_NOOP("OrganizerStore", "09 - Important"),
        QT_TRANSLATE_NOOP("OrganizerStore", "10 - Very Important"),
    };
    return items;
}

// Only the last non-blank character counts, so the header " A" and the entry "DA" both give
// kAlbum. An empty or unknown code gives -1.
int kindOfRecordType(const QString &code)
{
    const QString letter = code.trimmed().right(1);
    if (letter == QLatin1String("A"))
        return kAlbum;
    if (letter == QLatin1String("V"))
        return kVideoList;
    if (letter == QLatin1String("M"))
        return kMusicList;
    return -1;
}

// Any code that does not begin with 'D' counts as a header, the empty code included.
bool isHeaderRecordType(const QString &code)
{
    return !code.startsWith(QLatin1Char('D'));
}

// The second character picks the entry code, so the header " V" gives "DV" and "DV" stays "DV".
// Codes shorter than two characters, or with another letter, come back unchanged.
QString entryCodeFor(const QString &code)
{
    if (code.size() < 2)
        return code;
    switch (code.at(1).unicode()) {
    case 'A': return QStringLiteral("DA");
    case 'V': return QStringLiteral("DV");
    case 'M': return QStringLiteral("DM");
    default: return code;
    }
}

// Header codes are a blank and a letter. Any kind other than video or music falls back to the
// album code.
QString headerCodeForKind(int kind)
{
    switch (kind) {
    case kVideoList: return QStringLiteral(" V");
    case kMusicList: return QStringLiteral(" M");
    default: return QStringLiteral(" A");
    }
}

// For example, kMusicList gives " M", and entryCodeFor turns that into "DM".
QString entryCodeForKind(int kind)
{
    return entryCodeFor(headerCodeForKind(kind));
}

QString FormatUpdateStamp(const QString &stamp)
{
    // Characters 5-6 / 7-8 / 1-4, two blanks, then from character 9 on:
    // 1-2 : 3-4 : 5-6. mid() gives empty parts for a short text.
    const QString time = stamp.mid(8);
    // For example, "20240305091502" gives "03/05/2024  09:15:02".
    return stamp.mid(4, 2) + '/' + stamp.mid(6, 2) + '/' + stamp.mid(0, 4) + "  " + time.mid(0, 2) + ':'
        + time.mid(2, 2) + ':' + time.mid(4, 2);
}

QString albumHeadersFilter()
{
    // QuotedStr keeps the leading blank inside the quotes, so only the header code " A" matches.
    return "[RecordType] = " + ClientDataSet::QuotedStr(" A");
}

QString albumPicturesFilter(const QString &album)
{
    // Matches album entries whose LinkName equals the album name exactly.
    return "[RecordType] = " + ClientDataSet::QuotedStr("DA") + " AND " + "[LinkName] = "
        + ClientDataSet::QuotedStr(album);
}

QString listEntriesFilter(const QString &entryCode, const QString &listName)
{
    return "[RecordType] = " + ClientDataSet::QuotedStr(entryCode) + " AND " + "[LinkName] = "
        + ClientDataSet::QuotedStr(listName);
}

namespace {

// Puts the table's order, filter and current record back when a read-only
// query ends, however it ends: the windows that ask never see the table move.
class KeepView {
public:
    // Takes the order, filter and record number at construction, so declare it before the query
    // changes any of them.
    explicit KeepView(ClientDataSet &t) : m_t(t), m_order(t.IndexFieldNames()), m_filter(t.Filter()), m_recNo(t.RecNo())
    {
    }
    KeepView(const KeepView &) = delete;
    KeepView &operator=(const KeepView &) = delete;
    // The filter and order come back before the record number, so the number points into the same
    // view it was read from. A destructor must not throw, so errors while restoring are dropped.
    ~KeepView()
    {
        try {
            m_t.setFilter(m_filter);
            m_t.setIndexFieldNames(m_order);
            // A record number that is not positive is not restored.
            if (m_recNo > 0)
                m_t.setRecNo(m_recNo);
        } catch (...) {
        }
    }

private:
    ClientDataSet &m_t;
    const QString m_order, m_filter;
    const int m_recNo;
};

// The fields the detail panel edits, into the record being edited.
void setDetails(ClientDataSet &t, const RecordDetails &d)
{
    // RecordType, LinkName and ID are left as they are. The group is written into the Type field.
    t.setValue(colName, d.name);
    t.setValue(colDescription, d.description);
    t.setValue(colPath, d.path);
    t.setValue(colPriority, d.priority);
    t.setValue(colType, d.group);
    t.setValue(colSearchWord, d.searchWord);
    t.setValue(colComments, d.comments);
    t.setValue(colLastUpdated, d.lastUpdated);
}

} // namespace

OrganizerStore::OrganizerStore() = default;

OrganizerStore::OpenResult OrganizerStore::open(const QString &path)
{
    // OpenOrSetAside opens the file or makes the table, and reports whether the table was created
    // and where an unreadable file was moved.
    const table::OpenOutcome opened = table::OpenOrSetAside(m_table, path, organizerFieldDefs());
    m_table.setIndexFieldNames("Name");
    return {opened.created, opened.setAsideAs, opened.error};
}

// Does nothing while the table is closed or has no file name. A record still being added or edited
// is posted first, so the saved file includes it. SaveToFile may throw TableFullError, which
// writeOrUndo catches.
void OrganizerStore::write()
{
    if (!m_table.Active() || m_table.FileName().isEmpty())
        return;
    if (m_table.State() != table::DataSetState::Browse)
        m_table.Post();
    m_table.SaveToFile();
}

void OrganizerStore::close()
{
    // Checking Active first makes a second call harmless.
    if (m_table.Active())
        m_table.Close();
}

// Reads the current record. The Null flags are kept apart because a null value turns into an empty
// string, which cannot be told from a stored empty text.
RecordView OrganizerStore::viewOf(ClientDataSet &t)
{
    RecordView v;
    v.id = t.Value(colID).toInt();
    v.recordType = t.Value(colRecordType).toString();
    v.name = t.Value(colName).toString();
    v.description = t.Value(colDescription).toString();
    v.path = t.Value(colPath).toString();
    v.linkName = t.Value(colLinkName).toString();
    v.priorityNull = t.IsNull(colPriority);
    v.priority = t.Value(colPriority).toString();
    v.groupNull = t.IsNull(colType);
    v.group = t.Value(colType).toString();
    v.searchWordNull = t.IsNull(colSearchWord);
    v.searchWord = t.Value(colSearchWord).toString();
    v.commentsNull = t.IsNull(colComments);
    v.comments = t.Value(colComments).toString();
    v.lastUpdated = t.Value(colLastUpdated).toString();
    return v;
}

// Builds the organizer tree and the media tree in one pass over every record. The filter is
// cleared and the order is left as RecordType;LinkName;Path afterwards, since no KeepView is used
// here.
OrganizerTrees OrganizerStore::buildTrees(const PictureTest &canBeIcon)
{
    OrganizerTrees trees;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return trees;
    t.setFilter(QString());
    t.setIndexFieldNames("RecordType;LinkName;Path");
    const int rows = t.RecordCount();

    // Roots by name: the first root of each name, and of each name and kind.
    QHash<QString, int> organizerByName, mediaByName;
    // The same maps split by node.kind, so a video list and a music list with one name each keep a
    // root of their own.
    QHash<QString, int> organizerByNameKind[3], mediaByNameKind[3];
    QString lastHeader, lastHeaderCode;
    bool anyHeader = false;

    // Picks the root for an entry in this order: the root with the same name and kind, then any
    // root with that name, then root 0. For example, a "DV" entry linked to "Trip" goes under the
    // video list "Trip" even when an album "Trip" also exists. An entry whose list is missing
    // lands under the first root.
    auto parentIndex = [](const QHash<QString, int> &byName, const QHash<QString, int> *byKind, int kind,
                          const QString &name) {
        if (kind >= 0) {
            auto k = byKind[kind].constFind(name);
            if (k != byKind[kind].constEnd())
                return *k;
        }
        auto n = byName.constFind(name);
        return n != byName.constEnd() ? *n : 0;
    };

    for (int row = 0; row < rows; ++row) {
        const QString code = t.ViewValue(row, colRecordType).toString();
        OrganizerNode node;
        node.id = t.ViewValue(row, colID).toInt();
        node.name = t.ViewValue(row, colName).toString();
        node.description = t.ViewValue(row, colDescription).toString();
        const QString path = t.ViewValue(row, colPath).toString();
        const QString link = t.ViewValue(row, colLinkName).toString();
        // An unknown code counts as kind 0, which keeps the index in the per-kind maps in range.
        node.kind = qMax(0, kindOfRecordType(code));
        if (isHeaderRecordType(code)) {
            // Duplicate headers (same code and name, which sort next to each
            // other) make one root; a video and a music list of one name are
            // two lists and both stay reachable.
            if (anyHeader && node.name == lastHeader && code == lastHeaderCode)
                continue;
            anyHeader = true;
            lastHeader = node.name;
            lastHeaderCode = code;
            node.header = true;
            node.key = node.name;
            node.link = path;
            // The header's Path becomes its icon only when it is not blank and canBeIcon accepts
            // it.
            if (!path.trimmed().isEmpty() && canBeIcon && canBeIcon(path))
                node.iconPath = path;
            const QVariant updated = t.ViewValue(row, colLastUpdated);
            const QString base = "   " + node.name + " - " + node.description;
            node.caption = base;
            // The organizer caption gets the update stamp only when LastUpdated holds a value.
            if (updated.isValid())
                node.caption += " - " + FormatUpdateStamp(updated.toString());
            // QHash::insert replaces any earlier value, so each map points at the latest root
            // added under a name.
            organizerByName.insert(node.name, int(trees.organizer.size())); // later roots of a name
            organizerByNameKind[node.kind].insert(node.name, int(trees.organizer.size()));
            // Album headers stay out of the media tree. Video and music lists go into both trees,
            // and the media caption always carries the formatted stamp.
            if (node.kind != kAlbum) {
                OrganizerNode media = node;
                media.caption = base + " - " + FormatUpdateStamp(updated.toString());
                mediaByName.insert(node.name, int(trees.media.size()));
                mediaByNameKind[node.kind].insert(node.name, int(trees.media.size()));
                trees.media.append(media);
            }
            trees.organizer.append(node);
        } else {
            // An entry is keyed by its path, and its link is the list it belongs to.
            node.key = path;
            node.link = link;
            if (canBeIcon && canBeIcon(path))
                node.iconPath = path;
            node.caption = "   " + node.name + " - " + node.description + " - " + path;
            // Entries are attached only once some root exists; with no root they are left out of
            // the tree.
            if (!trees.organizer.isEmpty()) {
                const int parent = parentIndex(organizerByName, organizerByNameKind, node.kind, link);
                trees.organizer[parent].children.append(node);
            }
            // Album pictures ("DA") never go into the media tree.
            if (code != QLatin1String("DA") && !trees.media.isEmpty()) {
                const int parent = parentIndex(mediaByName, mediaByNameKind, node.kind, link);
                trees.media[parent].children.append(node);
            }
        }
    }
    return trees;
}

QStringList OrganizerStore::albumNames()
{
    QStringList names;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return names;
    // The header filter and order apply only until keep goes out of scope.
    const KeepView keep(t);
    t.setIndexFieldNames("RecordType");
    t.setFilter(albumHeadersFilter());
    const int rows = t.RecordCount();
    names.reserve(rows);
    for (int row = 0; row < rows; ++row)
        names.append(t.ViewValue(row, colName).toString());
    return names;
}

QList<AlbumHeader> OrganizerStore::albumHeaders()
{
    QList<AlbumHeader> headers;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return headers;
    const KeepView keep(t);
    // The order is not changed, so headers come in the table's current order.
    t.setFilter(albumHeadersFilter());
    const int rows = t.RecordCount();
    headers.reserve(rows);
    for (int row = 0; row < rows; ++row)
        headers.append({t.ViewValue(row, colName).toString(), t.ViewValue(row, colPath).toString()});
    return headers;
}

QStringList OrganizerStore::listEntryPaths(int kind, const QString &listName)
{
    QStringList paths;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return paths;
    const KeepView keep(t);
    t.setIndexFieldNames("LinkName;Name");
    t.setFilter(listEntriesFilter(entryCodeForKind(kind), listName));
    const int rows = t.RecordCount();
    for (int row = 0; row < rows; ++row) {
        const QString path = t.ViewValue(row, colPath).toString();
        if (!path.trimmed().isEmpty())
            paths << path;
    }
    return paths;
}

QList<AlbumPicture> OrganizerStore::albumPictures(const QString &album, const PictureTest &isPicture)
{
    QList<AlbumPicture> pictures;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return pictures;
    const KeepView keep(t);
    t.setIndexFieldNames("RecordType;LinkName;Path");
    // Records that isPicture rejects are skipped without being counted; with no isPicture, every
    // entry of the album is kept.
    t.setFilter(albumPicturesFilter(album));
    const int rows = t.RecordCount();
    for (int row = 0; row < rows; ++row) {
        AlbumPicture p;
        p.path = t.ViewValue(row, colPath).toString();
        if (isPicture && !isPicture(p.path))
            continue;
        p.id = t.ViewValue(row, colID).toInt();
        p.name = t.ViewValue(row, colName).toString();
        p.description = t.ViewValue(row, colDescription).toString();
        p.searchWord = t.ViewValue(row, colSearchWord).toString();
        p.lastUpdated = t.ViewValue(row, colLastUpdated).toString();
        pictures.append(p);
    }
    return pictures;
}

bool OrganizerStore::addEntry(const QString &entryCode, const QString &path, const QString &listName,
                              const QString &description, const QString &priority, const QString &group,
                              const QString &stamp)
{
    ClientDataSet &t = m_table;
    // The file name is whatever follows the last '/' or '\'; with neither, lastIndexOf gives -1
    // and the whole path is kept. For example, "C:\Pics\a.jpg" gives "a.jpg", which also becomes
    // the name, the search word and, when no description is given, the default description "a.jpg
    // Description".
    int slash = path.lastIndexOf(QLatin1Char('/'));
    const int backslash = path.lastIndexOf(QLatin1Char('\\'));
    slash = qMax(slash, backslash);
    const QString fileName = path.mid(slash + 1);

    t.setFilter(QString());
    t.setIndexFieldNames("RecordType;Path");
    // Locate may search more fields than the index holds. The same code, path and list already
    // present means a duplicate: false is returned and nothing is added or written.
    if (t.Locate("RecordType;Path;LinkName", {entryCode, path, listName}))
        return false;
    t.Append();
    t.setValue(colRecordType, entryCode);
    t.setValue(colName, fileName);
    t.setValue(colDescription, description.isEmpty() ? fileName + " Description" : description);
    t.setValue(colPath, path);
    t.setValue(colLinkName, listName);
    t.setValue(colPriority, priority);
    t.setValue(colType, group);
    t.setValue(colSearchWord, fileName);
    // No comment yet: the detail panel shows its hint in the empty field.
    t.setValue(colComments, QString());
    t.setValue(colLastUpdated, stamp);
    t.Post();
    // The auto-increment ID is read after Post, so the undo can find the new record again.
    const int id = t.Value(colID).toInt();
    writeOrUndo([this, id] { dropRecord(id); });
    return true;
}

// Only TableFullError is caught. The undo runs before the rethrow, so the table in memory again
// matches the file. The new error keeps the same numbers and adds a message naming the file.
void OrganizerStore::writeOrUndo(const std::function<void()> &undo)
{
    try {
        write();
    } catch (const table::TableFullError &full) {
        undo();
        throw table::TableFullError(full.limitBytes(), full.rowsThatFit(), full.rows(),
                                    fullMessage(QFileInfo(m_table.FileName()).fileName(), full.limitBytes()));
    }
}

QString OrganizerStore::fullMessage(const QString &fileName, std::size_t limitBytes)
{
    // The shift by 20 turns bytes into whole megabytes and rounds down; 5242880 bytes shows as 5.
    // An empty file name is replaced by a general phrase.
    return QCoreApplication::translate("OrganizerStore", "The album table is full: %1 can hold at most %2 MB, and this change would pass that. "
                          "Nothing was added or changed; everything already stored is kept. Delete albums or "
                          "entries that are no longer needed to make room.")
        .arg(fileName.isEmpty() ? QCoreApplication::translate("OrganizerStore", "the album table") : fileName,
             QString::number(limitBytes >> 20));
}

// Does nothing when the ID is not found, and does not write; undo closures run inside writeOrUndo,
// which then throws.
void OrganizerStore::dropRecord(int id)
{
    if (findRecord(id, nullptr))
        m_table.Delete();
}

// A comment counts as the hint when it is a file name followed by " Enter Comments Here" and that
// name equals the record's Name or the file part of its path. For example, with the name "a.jpg",
// the comment "a.jpg Enter Comments Here" counts. The hint text alone, with nothing in front, does
// not count under this test.
bool OrganizerStore::isPlaceholderComment(const QString &comments, const QString &name, const QString &path)
{
    static const QString entryTail = QStringLiteral(" Enter Comments Here");
    if (comments.endsWith(entryTail)) {
        const QString file = comments.chopped(entryTail.size());
        const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
        if (!file.isEmpty() && (file == name || file == path.mid(cut + 1)))
            return true;
    }
    // A new list's: "Enter " and the name New gave it, " Comments Here".
    static const QRegularExpression listHint(
        QStringLiteral("^Enter New (Photo Album|Video List|Music List) -?\\d+ Comments Here$"));
    return listHint.match(comments).hasMatch();
}

// For each ID, the method skips missing records and headers. Entries of another kind go to
// otherKind, an entry already in the target list is passed over quietly, and a path already
// present there goes to alreadyThere. Every change is written once at the end. If the table is
// full, all of them are reversed: copies are dropped and moved entries go back to the list they
// came from.
OrganizerStore::MoveResult OrganizerStore::moveEntries(const QList<int> &ids, const QString &targetList,
                                                       int targetKind, bool copy)
{
    MoveResult result;
    ClientDataSet &t = m_table;
    if (!t.Active())
        return result;
    const QString targetCode = entryCodeForKind(targetKind);
    struct Done {
        int id;         // the moved entry, or the copy made
        QString wasIn;  // a moved entry's list before
    };
    QList<Done> done;
    for (const int id : ids) {
        RecordView entry;
        if (!findRecord(id, &entry) || isHeaderRecordType(entry.recordType))
            continue;
        if (entry.recordType != targetCode) {
            result.otherKind << entry.path;
            continue;
        }
        if (entry.linkName == targetList)
            continue; // dropped on its own list
        // findRecord left the index on ID, so the path index is set again before looking in the
        // target list.
        t.setIndexFieldNames("RecordType;Path");
        if (t.Locate("RecordType;Path;LinkName", {entry.recordType, entry.path, targetList})) {
            result.alreadyThere << entry.path;
            continue;
        }
        if (copy) {
            // Every field as the entry has it, but its own ID and list.
            QVariantList values;
            // The Locate above moved the current record, so the source entry is found again before
            // its values are read.
            findRecord(id, nullptr);
            // Starting after ID gives the copy an auto-increment ID of its own. Null fields are
            // left unset in the copy, so they stay null.
            for (int c = colRecordType; c <= colLastUpdated; ++c)
                values << (t.IsNull(c) ? QVariant() : t.Value(c));
            t.Append();
            for (int c = colRecordType; c <= colLastUpdated; ++c)
                if (values[c - colRecordType].isValid())
                    t.setValue(c, values[c - colRecordType]);
            t.setValue(colLinkName, targetList);
            t.Post();
            done.append({t.Value(colID).toInt(), QString()});
        } else {
            findRecord(id, nullptr);
            t.Edit();
            t.setValue(colLinkName, targetList);
            t.Post();
            done.append({id, entry.linkName});
        }
        result.done << entry.path;
    }
    if (done.isEmpty())
        return result;
    // done is captured by value, so the undo still has the list after this method returns.
    writeOrUndo([this, done, copy] {
        for (const Done &d : done) {
            if (copy) {
                dropRecord(d.id);
            } else if (findRecord(d.id, nullptr)) {
                m_table.Edit();
                m_table.setValue(colLinkName, d.wasIn);
                m_table.Post();
            }
        }
    });
    return result;
}

// Leaves the filter cleared, the index on RecordType;Name and, on a match, the current record on
// it.
bool OrganizerStore::recordExists(const QString &recordType, const QString &name)
{
    m_table.setFilter(QString());
    m_table.setIndexFieldNames("RecordType;Name");
    return m_table.Locate("RecordType;Name", {recordType, name});
}

// Returns true when an existing record was updated and false when a new one was added. Either way,
// the change is undone if the write finds the table full.
bool OrganizerStore::saveRecord(const QString &name, const RecordDetails &d)
{
    ClientDataSet &t = m_table;
    // An entry's name is looked for in its own list only: another album's
    // entry of the same file name is a different record.
    bool found = false;
    if (isHeaderRecordType(d.recordType)) {
        found = recordExists(d.recordType, name);
    } else {
        t.setFilter(QString());
        t.setIndexFieldNames("RecordType;Name");
        found = t.Locate("RecordType;Name;LinkName", {d.recordType, name, d.linkName});
    }
    RecordDetails before;
    if (found) {
        // The old values are kept so the undo can restore them. setDetails does not write
        // RecordType or LinkName, so those are never changed here.
        const RecordView was = viewOf(t);
        before = {was.recordType, was.name, was.description, was.path, was.linkName, was.priority,
                  was.group, was.searchWord, was.comments, was.lastUpdated};
        t.Edit();
    } else {
        t.Append();
        t.setValue(colRecordType, d.recordType);
        t.setValue(colLinkName, d.linkName);
    }
    setDetails(t, d);
    t.Post();
    const int id = t.Value(colID).toInt();
    writeOrUndo([this, id, found, before] {
        if (!found) {
            dropRecord(id);
        } else if (findRecord(id, nullptr)) {
            m_table.Edit();
            setDetails(m_table, before);
            m_table.Post();
        }
    });
    return found;
}

// excludeId keeps the record being edited from counting against itself. Any other header with this
// code and name counts, but another entry counts only when it is in the same list. Afterwards the
// filter is cleared and the index is left on RecordType;Name.
bool OrganizerStore::nameInUse(const QString &recordType, const QString &name, const QString &listName,
                               int excludeId)
{
    ClientDataSet &t = m_table;
    if (!t.Active())
        return false;
    const bool header = isHeaderRecordType(recordType);
    t.setIndexFieldNames("RecordType;Name");
    t.setFilter("[RecordType] = " + ClientDataSet::QuotedStr(recordType) + " AND [Name] = "
                + ClientDataSet::QuotedStr(name));
    bool used = false;
    for (int row = 0, rows = t.RecordCount(); row < rows && !used; ++row) {
        if (t.ViewValue(row, colID).toInt() == excludeId)
            continue;
        used = header || t.ViewValue(row, colLinkName).toString() == listName;
    }
    t.setFilter(QString());
    return used;
}

// Returns false without changing anything when the ID is unknown.
bool OrganizerStore::updateRecord(int id, const RecordDetails &d)
{
    ClientDataSet &t = m_table;
    if (!findRecord(id, nullptr))
        return false;
    const RecordView was = viewOf(t);
    const RecordDetails before{was.recordType, was.name, was.description, was.path, was.linkName, was.priority,
                               was.group, was.searchWord, was.comments, was.lastUpdated};
    applyUpdate(d, was.recordType, was.name);
    // The undo passes the new name as the old one, so entries already relinked to a renamed list
    // follow it back.
    writeOrUndo([this, id, before, d, code = was.recordType] {
        if (findRecord(id, nullptr))
            applyUpdate(before, code, d.name);
    });
    return true;
}

void OrganizerStore::applyUpdate(const RecordDetails &d, const QString &code, const QString &oldName)
{
    ClientDataSet &t = m_table;
    t.Edit();
    setDetails(t, d);
    t.Post();
    if (isHeaderRecordType(code) && oldName != d.name) {
        // The list's entries name it in LinkName: they follow the new name.
        // Each edited entry leaves the filter, so the first one is always next.
        t.setIndexFieldNames("RecordType;LinkName");
        // The entry code is "D" followed by the trimmed header code; " A" gives "DA".
        t.setFilter(listEntriesFilter("D" + code.trimmed(), oldName));
        while (!t.IsEmpty()) {
            t.First();
            t.Edit();
            t.setValue(colLinkName, d.name);
            t.Post();
        }
        t.setFilter(QString());
    }
}

// Returns how many records had their group changed. It returns 0 when the table is closed or the
// names are equal, and the file is written only when something changed.
int OrganizerStore::renameGroup(const QString &oldName, const QString &newName)
{
    ClientDataSet &t = m_table;
    if (!t.Active() || oldName == newName)
        return 0;
    t.setIndexFieldNames("Type");
    t.setFilter("[Type] = " + ClientDataSet::QuotedStr(oldName));
    int moved = 0;
    while (!t.IsEmpty()) {
        t.First();
        t.Edit();
        t.setValue(colType, newName);
        t.Post();
        ++moved;
    }
    t.setFilter(QString());
    if (moved > 0)
        write();
    return moved;
}

// Clears the filter, sets the index to ID and, on success, leaves the current record on the match.
bool OrganizerStore::findRecord(int id, RecordView *view)
{
    m_table.setFilter(QString());
    m_table.setIndexFieldNames("ID");
    if (!m_table.Locate("ID", {id}))
        return false;
    if (view)
        *view = viewOf(m_table);
    return true;
}

bool OrganizerStore::findByPath(const QString &recordType, const QString &path, RecordView *view)
{
    m_table.setFilter(QString());
    m_table.setIndexFieldNames("RecordType;Path");
    // Finds the first record with this code and path, whatever its list.
    if (!m_table.Locate("RecordType;Path", {recordType, path}))
        return false;
    if (view)
        *view = viewOf(m_table);
    return true;
}

void OrganizerStore::deleteList(const QString &headerCode, const QString &name)
{
    ClientDataSet &t = m_table;
    t.setIndexFieldNames("RecordType;LinkName");
    // The list's entries are deleted first, then the header itself.
    t.setFilter(listEntriesFilter("D" + headerCode.trimmed(), name));
    while (!t.IsEmpty()) {
        t.First();
        t.Delete();
    }
    t.setFilter(QString());
    t.setIndexFieldNames("Name");
    // Checking IsEmpty first keeps Locate from running on an empty table.
    if (!t.IsEmpty() && t.Locate("RecordType;Name", {headerCode, name}))
        t.Delete();
    write();
}

bool OrganizerStore::deleteRecord(int id)
{
    if (!findRecord(id, nullptr))
        return false;
    m_table.Delete();
    write();
    return true;
}

void OrganizerStore::deleteAll()
{
    ClientDataSet &t = m_table;
    t.setFilter(QString());
    // EmptyDataSet removes every record, and write then saves the empty table.
    t.EmptyDataSet();
    write();
}

void OrganizerStore::sortBy(const QString &indexFieldNames)
{
    m_table.setFilter(QString());
    m_table.setIndexFieldNames(indexFieldNames);
    // Clears the filter and moves to the first record in the new order.
    m_table.First();
}

bool OrganizerStore::groupInUse(const QString &group)
{
    if (!m_table.Active())
        return false;
    m_table.setFilter(QString());
    m_table.setIndexFieldNames("Type");
    // True when any record, header or entry, has this group in Type.
    return m_table.Locate("Type", {group});
}

} // namespace orvane::organizer
