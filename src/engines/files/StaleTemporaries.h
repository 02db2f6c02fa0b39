#pragma once
// Temporary files that writes of the program's own files leave behind when
// the program is killed halfway (the atomic writes of WriteFileAtomically:
// pictures saved, converted and undo steps; the table store, the slide-show
// video export, the zip writer, QSaveFile, QSettings' lock files), found and
// removed at the next start.
//
// A leftover is named after a file of a kind the program writes in that
// folder ("Settings.ini", "Options.cds", "Styles/Air.Style", "big.png",
// "show.mp4", "Transfer.Zip", ...) followed by one of
//   .XXXXXX  .XXXXXX.XXXXXX  .XXXXXX.tmp  .XXXXXX.lock  .lock  .HEX.part
// (X: six letters or digits, not a word of one case; HEX: up to 16 hex
// digits). Only the program's own folders are swept: pictures saved and
// videos exported into other folders of the user's are not known at start,
// and a leftover there stays. It is left alone while another running copy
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
// Favorites, SlideShow, Pictures, Temp), each for the leftovers of its own
// kind of files: settings, tables, pictures and videos in the root; style
// sheets in Styles; tool images in Bmps; tables, pictures and videos in
// Favorites, SlideShow and Pictures (and transfer packages there); undo
// pictures in Temp. Nothing below those folders is looked at.
TemporarySweep RemoveStaleTemporaries(const QString &rootFolder);

// The part of a leftover's name that names the file it was written for
// ("Settings.ini" of "Settings.ini.a1B2c3.lock"); empty when the name is not
// one of the patterns above.
QString TemporaryTarget(const QString &fileName);

} // namespace orvane
