#pragma once
// The group table: the user's categories for organizer records ("Family",
// "Work", ...), kept in "Groups.cds" in the root folder and browsed in name
// order. The Name of a group is the text organizer records carry in Type.
//
// A first start (no file) fills the table with nine default groups and writes
// it at once. The window (TGroup1) edits the open table directly; Save posts,
// closes (writes) and opens it again so that the group choice list of the
// Organize tab shows the change. No widget code.
#include "engines/table/ClientDataSet.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane::organizer {

// Field positions of the group table, in the stored order.
enum GroupColumn {
    grpID = 0,
    grpName,
    grpDescription,
    grpDateCreated,
};

QList<table::FieldDef> groupFieldDefs();

// The groups a new table starts with, in the order they are added.
const QStringList &defaultGroupNames();

// A date and time as the platform's default text: the locale's short date,
// a blank and the time with seconds ("05/03/2024 09:07:02" in a British
// locale). Used as the description of the default groups.
QString defaultDateTimeText(const QDateTime &when, const QLocale &locale = QLocale());

class GroupStore {
public:
    using ClockFn = std::function<QDateTime()>;
    // Told when an unreadable file was found, before an empty table takes its
    // place: the file, what was wrong with it, and the name it was moved to
    // (empty when it could not be moved; the table is then kept in memory
    // only and never written over the file).
    using UnreadableFn = std::function<void(const QString &fileName, const QString &error, const QString &setAsideAs)>;

    // now: the clock for creation stamps and default descriptions (the system
    // clock when empty).
    explicit GroupStore(ClockFn now = {});
    // Writes the table (a pending record with a name is posted first).
    ~GroupStore();
    GroupStore(const GroupStore &) = delete;
    GroupStore &operator=(const GroupStore &) = delete;

    void setClock(ClockFn now);
    void setUnreadableHandler(UnreadableFn handler) { m_unreadable = std::move(handler); }

    table::ClientDataSet &table() { return m_table; }

    struct OpenResult {
        bool created = false;   // no readable file: the default groups were made
        QString setAsideAs;     // an unreadable file was renamed to this
        QString error;          // why the file could not be read
        QString writeError;     // why the new table could not be written (it stays open)
        QStringList names;      // the items of the group choice list, in order
        int chosen = -1;        // the item to choose; -1: none
    };
    // Opens the table at path or creates it, sorted by Name. A table without
    // records gets the default groups (in their own order, none chosen), is
    // written, closed and opened again. Otherwise the names come in name
    // order with the first chosen.
    OpenResult OpenDataFile(const QString &path);
    // Posts the record being added or edited, closes the table (writing it)
    // and opens it again.
    OpenResult save();
    // Writes and closes; a pending record with a non-blank Name is posted
    // first so a group typed but not saved is not lost at the end.
    void close();

    QString fileName() const { return m_path; }
    // True while the table lives only in memory (its file could not be read
    // or moved aside).
    bool detached() const { return m_detached; }

private:
    QDateTime now() const;
    void newRecord(table::ClientDataSet &t);
    void addDefaults(OpenResult &result);
    QStringList namesInOrder();

    table::ClientDataSet m_table;
    ClockFn m_now;
    UnreadableFn m_unreadable;
    QString m_path;
    bool m_detached = false;
};

} // namespace orvane::organizer
