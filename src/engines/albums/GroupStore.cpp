/*
 * Keeps the named groups in a table file with the fields ID, Name, Description and DateCreated.
 * OpenDataFile reads the file, or creates a table holding the default groups when the file is
 * absent or has no rows, and checks the fields against the expected layout. A file that fails the
 * check or cannot be read is moved aside, and the table starts empty; if it cannot be moved, the
 * groups stay in memory only. A settable clock stamps each new record, save posts and reopens so
 * callers get the names again in Name order, and close posts or cancels an edit still open.
 */
#include "engines/albums/GroupStore.h"

#include "engines/core/Routines.h"

#include <QFileInfo>

namespace orvane::organizer {

using table::ClientDataSet;
using table::DataSetState;
using table::FieldDef;
using table::FieldType;

// The one layout used both to create the table and to check an opened file against.
QList<FieldDef> groupFieldDefs()
{
    return {
        {"ID", FieldType::AutoInc, 0},
        {"Name", FieldType::String, 20},
        {"Description", FieldType::String, 200},
        {"DateCreated", FieldType::String, 25},
    };
}

const QStringList &defaultGroupNames()
{
    // Built once on first call; addDefaults appends them in this order.
    static const QStringList names = {
        "Family", "Friends", "Associates", "Doctor", "Dentist", "Vacation", "Holiday", "Church", "Work",
    };
    return names;
}

QString defaultDateTimeText(const QDateTime &when, const QLocale &locale)
{
    // The locale's short time format has no seconds; add them after the
    // minutes so two stamps of the same minute still differ.
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s'))) {
        // Example: "h:mm AP" becomes "h:mm:ss AP". A format without "mm" is left unchanged, so its
        // stamps have no seconds.
        const int minutes = timeFormat.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            timeFormat.insert(minutes + 2, QLatin1String(":ss"));
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(when.time(), timeFormat);
}

GroupStore::GroupStore(ClockFn now) : m_now(std::move(now))
{
    m_table.setFieldDefs(groupFieldDefs());
    // Every appended record gets its DateCreated here, before the caller sets the other fields.
    m_table.OnNewRecord = [this](ClientDataSet &t) { newRecord(t); };
}

GroupStore::~GroupStore()
{
    // An exception escaping a destructor would end the program, so any failure of close is
    // swallowed.
    try {
        close();
    } catch (...) {
        // The end of the program: nothing is left to tell.
    }
}

void GroupStore::setClock(ClockFn now) { m_now = std::move(now); }

// With no clock set, the current local time is used.
QDateTime GroupStore::now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

void GroupStore::newRecord(ClientDataSet &t) { t.setValue(grpDateCreated, FlopDate(now())); }

GroupStore::OpenResult GroupStore::OpenDataFile(const QString &path)
{
    OpenResult result;
    if (m_table.Active()) {
        // The same path while detached reopens nothing: the records in memory are listed again
        // with the first chosen.
        if (m_detached && path == m_path) {
            // The file could not be read nor moved aside: the groups live in
            // memory until the program ends.
            m_table.setIndexFieldNames("Name");
            m_table.First();
            result.names = namesInOrder();
            result.chosen = result.names.isEmpty() ? -1 : 0;
            return result;
        }
        m_table.Close();
    }
    m_path = path;
    m_detached = false;
    // Clearing the filter makes RecordCount count every row.
    m_table.setFilter(QString());
    m_table.setFileName(path);
    m_table.setFieldDefs(groupFieldDefs());
    if (QFileInfo::exists(path)) {
        try {
            m_table.Open();
            const QString wrong = table::FieldLayoutMismatch(m_table.FieldDefs(), groupFieldDefs());
            if (!wrong.isEmpty()) {
                m_table.Close(); // nothing changed: the file is not rewritten
                throw table::TableError(wrong);
            }
        } catch (const table::TableError &e) {
            // Keep the user's file: move it aside, tell, then start empty.
            result.error = e.message();
            // An empty name means the file could not be moved. The table then gets no file name,
            // so nothing is written to that path.
            result.setAsideAs = ClientDataSet::SetAsideUnreadableFile(path);
            if (result.setAsideAs.isEmpty()) {
                m_detached = true;
                m_table.setFileName(QString());
            }
            // The callback is optional and hears the path, the error and where the file went.
            if (m_unreadable)
                m_unreadable(path, result.error, result.setAsideAs);
            m_table.setFieldDefs(groupFieldDefs());
            m_table.CreateDataSet();
        }
    } else {
        m_table.CreateDataSet();
    }
    m_table.setIndexFieldNames("Name");
    // Rows exist: the first name in Name order is chosen. An empty table instead gets the default
    // groups.
    if (m_table.RecordCount() > 0) {
        m_table.First();
        result.names = namesInOrder();
        result.chosen = 0;
        return result;
    }
    addDefaults(result);
    return result;
}

// Appends each default group with a time stamp as its description, and marks no group as chosen
// (-1). A detached table keeps them in memory only; otherwise they are saved, and the file is
// closed and opened again.
void GroupStore::addDefaults(OpenResult &result)
{
    result.created = true;
    for (const QString &name : defaultGroupNames()) {
        m_table.Append();
        m_table.setValue(grpName, name);
        m_table.setValue(grpDescription, defaultDateTimeText(now()));
        m_table.Post();
        result.names << name;
    }
    result.chosen = -1;
    if (m_detached)
        return;
    try {
        m_table.SaveToFile();
        m_table.Close();
        m_table.Open();
    } catch (const table::TableError &e) {
        // A folder that cannot be written: the groups work from memory and
        // the next Save tries again.
        result.writeError = e.message();
        // If SaveToFile fails, the table is still open and keeps working. If the failure comes
        // after Close, the table is left closed, so the error is thrown on.
        if (!m_table.Active())
            throw;
    }
    m_table.setIndexFieldNames("Name");
    m_table.First();
}

QStringList GroupStore::namesInOrder()
{
    QStringList names;
    const int rows = m_table.RecordCount();
    names.reserve(rows);
    // Names are read by row through ViewValue, in the order the Name index gives the rows.
    for (int row = 0; row < rows; ++row)
        names << m_table.ViewValue(row, grpName).toString();
    return names;
}

// Posts any edit, then reopens the file so the result holds the names as stored. A detached table
// is not closed, so OpenDataFile takes its in-memory branch.
GroupStore::OpenResult GroupStore::save()
{
    if (!m_table.Active())
        return OpenDataFile(m_path);
    m_table.Post();
    if (!m_detached)
        m_table.Close();
    return OpenDataFile(m_path);
}

void GroupStore::close()
{
    if (!m_table.Active())
        return;
    // An insert or edit still open with a blank name is dropped rather than stored.
    if (m_table.State() != DataSetState::Browse) {
        if (m_table.Value(grpName).toString().trimmed().isEmpty())
            m_table.Cancel();
        else
            m_table.Post();
    }
    m_table.Close();
}

} // namespace orvane::organizer
