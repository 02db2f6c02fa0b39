#pragma once
// Quarter turns and flips of JPEG files without re-encoding: the compressed
// DCT blocks are moved (libjpeg-turbo's transform, as jpegtran does), so the
// picture loses nothing however often it is turned.
//
// A JPEG is stored in blocks (MCUs) of 8 or 16 pixels; a turn that moves a
// partial block from the right or bottom edge to another edge cannot be done
// exactly. Such a turn is refused (Edges::Perfect, the result says so and by
// how many pixels) or done after trimming the partial blocks (Edges::Trim).
//
// Also here: recognising that one picture is another one turned or flipped,
// pixel for pixel, so that an editor that only turned a JPEG can save it this way.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace orvane::metadata {

// The eight ways to turn and flip a picture (the dihedral group of the square).
enum class Turn {
    None,
    FlipLeftRight,  // mirror: left and right change places
    FlipTopBottom,  // mirror: top and bottom change places
    Transpose,      // across the top-left to bottom-right diagonal
    Transverse,     // across the top-right to bottom-left diagonal
    Rotate90,       // a quarter turn clockwise
    Rotate180,
    Rotate270,      // a quarter turn anticlockwise
};

QString turnName(Turn turn); // "a quarter turn clockwise", ...

// The turn that shows a picture of this EXIF orientation (1..8) upright.
Turn turnForOrientation(int orientation);
// The turn `first` then `then` makes.
Turn compose(Turn first, Turn then);
// The picture turned (pixels moved exactly).
QImage applyTurn(const QImage &picture, Turn turn);
// The turn that makes `to` from `from` pixel for pixel (colours compared as
// opaque RGB; any 32-bit format), or nothing when `to` is not `from` turned
// or flipped. Returns the first match (a symmetric picture matches several).
std::optional<Turn> matchTurn(const QImage &from, const QImage &to);

enum class Edges {
    Perfect, // refuse a turn that would move partial blocks
    Trim,    // drop the partial blocks at the right and bottom edges first
};

struct TurnResult {
    QByteArray jpeg;     // the turned file (empty on failure)
    QSize size;          // its size in pixels
    QString error;       // why nothing was made
    // The turn is not exact for this picture's size: the partial blocks
    // would move (Edges::Perfect refused it). trimColumns/trimRows: what
    // Edges::Trim would remove; block: the block size.
    bool imperfect = false;
    int trimColumns = 0, trimRows = 0;
    QSize block;
    bool ok() const { return !jpeg.isEmpty(); }
    // "The picture is 1001 x 750 pixels; ..." for the question to the user.
    QString imperfectText() const;
};

// Turns a JPEG file's bytes. copyMarkers: the file's EXIF, ICC, comment and
// other markers come along unchanged (fix them afterwards with the metadata
// functions); false writes the bare picture. Pictures beyond the program's
// size limits are refused.
TurnResult turnJpeg(const QByteArray &jpeg, Turn turn, Edges edges, bool copyMarkers = true);

} // namespace orvane::metadata
