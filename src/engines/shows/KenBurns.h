#pragma once
// Ken Burns motion of a slide: the view moves, eased, from a start to an end
// rectangle of the picture while the picture is held on screen. Rectangles
// are in the picture's normalised coordinates ((0, 0, 1, 1) is the whole
// picture). The players and the video export take a picture's source
// rectangle at a progress t of 0 to 1 from here, so all of them show the same
// motion.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace orvane::slideshow {

enum class Motion : int {
    None = 0,         // the picture stays still
    GentleZoomIn = 1, // from the whole picture to its middle, 15 % closer
    Random = 2,       // a pan and zoom made from a seed, the same at every replay
    Custom = 3,       // the two rectangles the user placed
};

struct KenBurns {
    Motion motion = Motion::None;
    QRectF start{0, 0, 1, 1}; // Custom: where the motion starts
    QRectF end{0, 0, 1, 1};   // Custom: where it ends
    quint32 seed = 0;         // Random: the seed of the pan and zoom

    bool isNone() const { return motion == Motion::None; }
    bool operator==(const KenBurns &o) const;
    bool operator!=(const KenBurns &o) const { return !(*this == o); }
};

// The two rectangles a motion moves between (None: the whole picture twice).
struct MotionPath {
    QRectF start, end;
};
MotionPath motionPath(const KenBurns &kb);

// Ease in and out: slow at both ends, 0 at 0, 1 at 1 (t outside is clamped).
double easeInOut(double t);
// The normalised rectangle at progress t (eased between start and end).
QRectF motionRect(const MotionPath &path, double t);
// The source rectangle in a picture of the given size at progress t.
QRectF sourceRect(const KenBurns &kb, double t, QSizeF picture);

// A rectangle kept inside the unit square, at least kMinMotionSide on each
// side; an invalid or empty one gives the whole picture.
constexpr double kMinMotionSide = 0.1;
QRectF clampedMotionRect(const QRectF &r);

// The stored text of a rectangle ("x y w h", four decimals) and back; false
// for a text that is not four numbers.
QString motionRectText(const QRectF &r);
bool parseMotionRect(const QString &text, QRectF *r);

// A new seed for a Random motion (never 0).
quint32 newMotionSeed();

// The picture's part at progress t, drawn at the size that fits its own
// proportions into box (the size a still picture of the same part would be
// shown at). A None motion returns the picture unchanged. Premultiplied ARGB32.
QImage motionFrame(const QImage &picture, const KenBurns &kb, double t, QSize box);

// The user's names of the motions (the editor's choices, the tool's texts).
QString motionName(Motion m);

} // namespace orvane::slideshow
