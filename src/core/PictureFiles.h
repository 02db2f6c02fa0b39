#pragma once
// Loading and saving pictures by their file name's extension, for window code.
#include <QImage>
#include <QString>
#include <functional>

namespace orvane {

// A picture read from its file, and what the user should know about it: a
// damaged file of which only a part could be read opens with that part (the
// rest grey) and a warning text.
struct PictureFile {
    QImage image;
    QString warning; // empty for a whole picture
};

// Decodes a picture file; throws orvane::Error naming the file when it is
// missing or not a decodable picture (also when it is so damaged that
// nothing of it could be read). Called on the GUI thread, the decoding runs
// on a worker thread while the GUI thread goes on painting and running its
// timers (input waits until the picture is read), with the busy cursor and
// the busy indicator showing.
PictureFile ReadPictureFile(const QString &path);
// The same, for callers that need only the picture.
QImage LoadPictureFile(const QString &path);
// Writes a picture in the format that the file name's extension selects,
// atomically; throws orvane::Error when it cannot be written.
void SavePictureFile(const QImage &image, const QString &path);

// The busy indicator shown while a picture is read for the GUI thread
// (the main window's status bar installs one); called with true before the
// wait and false after it.
void SetPictureBusyIndicator(std::function<void(bool busy)> indicator);

// The picture filter of the program's open and save dialogs: the older rows
// ("Bitmap | *.bmp;|...|All Files | ..."), then today's formats (WebP, AVIF,
// HEIC/HEIF, JPEG XL, camera RAW) taken into "All Files" and as rows of their
// own after it, so a filter index stored with the older rows keeps its row.
QString PictureDialogFilter();
// A window's own older picture filter (rows in the same order, ending with
// its "All Files" row of the older extensions) with today's formats added the
// same way: into its last row and as rows after it. A filter that does not end
// with the older "All Files" extensions comes back unchanged.
QString WithNewerPictureRows(const QString &olderFilter);

// The text that tells the user a picture's file is damaged.
QString DamagedPictureWarning();

} // namespace orvane
