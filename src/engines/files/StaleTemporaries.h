#pragma once
// Temporary files that writes of the program's own files leave behind when
// the program is killed halfway (the atomic writes of WriteFileAtomically,
// the table store, QSaveFile, QSettings' lock files), found and removed at
// the next start.
//
// A leftover is named after a file the program owns ("Settings.ini",
// "dropbox.ini", "Options.cds", "Styles/Air.Style", ...) followed by one of
//   .XXXXXX  .XXXXXX.XXXXXX  .XXXXXX.tmp  .XXXXXX.lock  .lock
// (X: six letters or digits). It is left alone while another running copy
// of the program may still be writing it: a lock file whose process lives,
// a temporary that a live process holds open or whose lock lives, or one
// changed in the last minute.
#include <QStringList>

namespace orvane {

struct TemporarySweep {
    QStringList removed; // absolute paths
    QStringList kept;    // leftovers of the program's files still in use
};

// Sweeps rootFolder and the program's folders in it (Styles, Bmps,
// Favorites, SlideShow, Pictures), each for the leftovers of its own kind of
// files: settings and tables in the root, style sheets in Styles, tool images
// in Bmps, tables in the others.
TemporarySweep RemoveStaleTemporaries(const QString &rootFolder);

// The part of a leftover's name that names the file it was written for
// ("Settings.ini" of "Settings.ini.a1B2c3.lock"); empty when the name is not
// one of the patterns above.
QString TemporaryTarget(const QString &fileName);

} // namespace orvane
