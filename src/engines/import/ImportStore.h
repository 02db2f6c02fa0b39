#pragma once
// What was imported already: one row per file copied from a device (the
// device's id, the file's folder, name, size and time there, its content
// hash and where it went), in ROOT/Import/Imported.sqlite. It is kept apart
// from the photo catalogue, which is a cache that may be deleted: losing
// this memory would import a whole card again.
//
// SQLite in WAL mode: each file is recorded as soon as it is in place, so a
// process killed at any moment knows every file it finished.
#include "engines/import/ImportSource.h"

#include <QString>

#include <memory>
#include <mutex>

struct sqlite3;

namespace orvane::import {

class ImportStore {
public:
    ImportStore();
    ~ImportStore();
    ImportStore(const ImportStore &) = delete;
    ImportStore &operator=(const ImportStore &) = delete;

    static QString pathFor(const QString &rootFolder); // ROOT/Import/Imported.sqlite

    // False with *error when the file cannot be opened or made; a damaged
    // file is set aside (renamed ".damaged-DATE") and a new one made.
    bool open(const QString &path, QString *error);
    bool isOpen() const;

    // Where the device's file went in an earlier import; empty when never
    // (or when it has changed size or time since).
    QString importedAs(const QString &deviceId, const Item &item);
    // Where a file with this content (hash as catalog::contentHash, size)
    // went in an earlier import from any device.
    QString importedContent(quint64 hash, qint64 size);

    bool record(const QString &deviceId, const Item &item, quint64 hash, const QString &destination,
                QString *error);

private:
    std::mutex m_mutex;
    sqlite3 *m_db = nullptr;
};

} // namespace orvane::import
