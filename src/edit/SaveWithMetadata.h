#pragma once
// Writing the editor's picture to a file while keeping what the picture's
// own file says about it: date taken, camera, position, keywords, caption
// and colour profile (engines/metadata). A JPEG that was only turned or
// flipped since it was opened, saved as JPEG, is turned without re-encoding,
// so it loses no quality.
#include <QImage>
#include <QString>

namespace orvane {

struct SavedPicture {
    bool lossless = false; // turned without re-encoding
    QString note;          // what the target could not keep (empty: everything)
};

// Writes `working` (the editor's picture) to `target` atomically, carrying
// the metadata of `source`, the file the picture was opened from (empty or
// missing: a new picture, nothing to carry). Orientation becomes 1 (the
// editor shows and writes the pixels upright) and the pixel-size tags follow
// the picture. When a lossless turn needs the picture's partial edge blocks
// trimmed, the user is asked (Yes: trim, No: re-encode). Throws orvane::Error
// when the picture could not be written; the old file then stays.
SavedPicture SaveEditedPicture(const QImage &working, const QString &source, const QString &target);

} // namespace orvane
