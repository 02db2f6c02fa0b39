#pragma once
// Smart albums: searches of the photo library kept under a name. Opening one
// runs its search again, so it lists what matches now.
//
// They live in a small JSON file of their own (ROOT/Favorites/SmartAlbums.json),
// never in the catalogue: the catalogue is a cache that may be thrown away,
// the user's saved searches are not. The file is written whole and
// atomically after every change; a file that cannot be read is set aside
// (renamed with the time) before a new one is written, never overwritten.
#include "engines/catalog/Catalog.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::models {

class SmartAlbumsModel : public QObject {
    Q_OBJECT
public:
    struct Album {
        QString name;
        catalog::Query query;
    };

    explicit SmartAlbumsModel(QObject *parent = nullptr);

    // ROOT/Favorites/SmartAlbums.json
    static QString pathFor(const QString &rootFolder);
    // Reads the file (a missing file: no albums). Opening the same file
    // again does nothing; another file replaces what was read.
    void open(const QString &path);
    bool isOpen() const { return !m_path.isEmpty(); }
    QString fileName() const { return m_path; }
    // Why the file last read or written could not be (empty: it could).
    QString problem() const { return m_problem; }

    QStringList names() const;
    std::optional<catalog::Query> query(const QString &name) const;
    bool contains(const QString &name) const { return query(name).has_value(); }

    // Each returns false (and says why in problem()) when the file cannot be
    // written; what was there stays as it was then.
    // A new album, or the search of the one of that name replaced.
    bool save(const QString &name, const catalog::Query &query);
    bool rename(const QString &from, const QString &to);
    bool remove(const QString &name);

signals:
    void changed();

private:
    bool write(const QList<Album> &albums);
    int find(const QString &name) const;

    QString m_path;
    QString m_problem;
    bool m_damaged = false; // the file read could not be understood: set aside before writing
    QList<Album> m_albums;
};

} // namespace orvane::models
