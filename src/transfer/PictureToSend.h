#pragma once
// What the Edit tab sends to another computer: the picture's own file when
// the picture is that file, unchanged (its bytes, with everything the file
// holds), or else the edited picture as PNG carrying the file's metadata
// (date taken, camera, place, keywords, caption, colour profile).
#include "engines/metadata/LosslessJpeg.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

namespace orvane::transfer {

// True when `picture` is the file at `file` as opened or last saved: the
// editor knows it is the file's picture untouched (`turn` is no turn), or it
// has no unsaved edit and the file's picture has the picture's size (a
// picture from elsewhere put into the editor does not pass for the file).
bool IsPictureOfFile(const QString &file, const QImage &picture, std::optional<metadata::Turn> turn, bool edited);

// The edited picture as PNG bytes with the metadata of `source` (none when
// empty or missing), written through a temporary file in `tempFolder`.
// Empty bytes, with *error set, when it cannot be encoded. Any thread.
QByteArray EncodeForSending(const QImage &picture, const QString &source, const QString &tempFolder,
                            QString *error = nullptr);

} // namespace orvane::transfer
