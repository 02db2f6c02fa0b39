#pragma once
// Writing the editor's picture to a file while keeping what the picture's
// own file says about it: date taken, camera, position, keywords, caption
// and colour profile (engines/metadata). A JPEG that was only turned or
// flipped since it was opened, saved as JPEG, is turned without re-encoding,
// so it loses no quality.
#include "engines/metadata/LosslessJpeg.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace orvane {

struct SavedPicture {
    bool lossless = false; // turned without re-encoding
    bool trimmed = false;  // turned without re-encoding after the partial edge blocks were cut off
    QString note;          // what the target could not keep (empty: everything)
};

// What the editor knows of how its picture came from the picture opened from
// a file: only turned and flipped, and how. Pictures are recognised by their
// identity (QImage::cacheKey, which changes with every change of the pixels),
// so any other edit (a filter, a stroke) makes the turn unknown again and the
// save compares pixels instead.
//
// Turns are counted from the picture as first opened (the origin). A save
// that only turned the file's blocks keeps the origin: the file is then the
// origin turned, and later turns, or an undo step brought back, are still
// lossless turns of it, however many saves lie between. Any other save
// starts again from the picture saved.
class TurnsSinceOpened {
public:
    struct Known {
        int origin = 0; // which origin the turn counts from
        metadata::Turn turn = metadata::Turn::None;
    };

    // `shown` is exactly the file at `path` as the editor shows it.
    void opened(const QString &path, const QImage &shown);
    void forget();
    // `after` is `before` turned or flipped by `turn`.
    void turned(const QImage &before, metadata::Turn turn, const QImage &after);
    // The turn from the file at `path` to `working`, when known (and the
    // file has not changed since it was opened or saved here).
    std::optional<metadata::Turn> of(const QString &path, const QImage &working) const;
    // `working` was just written to `path`; lossless: by turning the file's
    // blocks, so the file is now the origin turned as `working` is.
    void saved(const QString &path, const QImage &working, bool lossless);
    // How `picture` came from the origin, when known.
    std::optional<Known> known(const QImage &picture) const;
    // `picture` is a copy of a picture whose turn was `known` (an undo step
    // read back): it is known the same way while the origin is the same.
    void adopt(const QImage &picture, const Known &known);

private:
    void remember(const QString &path);
    QString m_path;
    QDateTime m_modified; // the file as it was when opened: a file changed since is compared
    qint64 m_size = -1;
    int m_origin = 0;
    metadata::Turn m_fileTurn = metadata::Turn::None; // the file is the origin turned this way
    QHash<qint64, metadata::Turn> m_known;            // picture identity -> its turn from the origin
};

// Writes `working` (the editor's picture) to `target` atomically, carrying
// the metadata of `source`, the file the picture was opened from (empty or
// missing: a new picture, nothing to carry). Orientation becomes 1 (the
// editor shows and writes the pixels upright) and the pixel-size tags follow
// the picture. When a lossless turn needs the picture's partial edge blocks
// trimmed, the user is asked (Yes: trim, No: re-encode). Throws orvane::Error
// when the picture could not be written; the old file then stays.
// `knownTurn`: how `working` came from the file at `source` when the editor
// knows it (TurnsSinceOpened); without it the pixels are compared.
SavedPicture SaveEditedPicture(const QImage &working, const QString &source, const QString &target,
                               std::optional<metadata::Turn> knownTurn = std::nullopt);

} // namespace orvane
