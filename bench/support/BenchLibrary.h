#pragma once
// What the catalogue benchmarks share: a made-up library of 100 000
// pictures, and the sqlite3 program's own time for a query (the outside
// reference they run side by side).
#include "engines/catalog/Catalog.h"

#include <QList>
#include <QString>

namespace orvane::bench {

inline constexpr int kLibrary = 100'000;
inline constexpr int kFolders = 100;

// kLibrary pictures in kFolders folders under folder: names, dates over ten
// years, ten cameras, marks, keywords from a tree of places and subjects,
// captions; the same every run.
QList<catalog::FileFacts> madeUpLibrary(const QString &folder);

// The sqlite3 program's own time for running sql `repeats` times on the
// database (the sum of its ".timer" lines), in ms; -1 when it failed.
double sqliteCliMs(const QString &database, const QString &sql, int repeats);

} // namespace orvane::bench
