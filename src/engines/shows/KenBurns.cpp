/*
 * Works out the view rectangles of a slide's Ken Burns motion and draws the frame at a progress t.
 * motionPath turns the chosen motion into a start and an end rectangle in unit coordinates, and
 * motionRect eases between them. sourceRect scales that rectangle to the picture's pixels, and
 * motionFrame draws that part at a size fitted into a box. Random motions come from a seeded
 * generator, so a stored seed replays the same motion.
 */
#include "engines/shows/KenBurns.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <QCoreApplication>

namespace orvane::slideshow {

namespace {

const QRectF kWhole(0, 0, 1, 1);

// The gentle zoom ends on the middle of the picture, 15 % closer.
constexpr double kGentleZoom = 1.15;

// A small generator of its own (splitmix64), so a seed gives the same motion
// on every system and in every version of the standard library.
class SeedSequence {
public:
    explicit SeedSequence(quint32 seed) : m_state(quint64(seed) * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    double next() // [0, 1)
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits divided by 2^53 give a double in [0, 1) with every value exactly
        // representable.
        return double(z >> 11) / double(1ull << 53);
    }

private:
    quint64 m_state;
};

QRectF lerp(const QRectF &a, const QRectF &b, double t)
{
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t, a.height() + (b.height() - a.height()) * t);
}

bool close(const QRectF &a, const QRectF &b)
{
    // The tolerance is wider than the 0.00005 rounding of the four-decimal stored text, so a
    // rectangle read back from its text still compares equal.
    const auto near = [](double x, double y) { return std::abs(x - y) < 1e-4; };
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

} // namespace

// Only the fields the motion uses are compared: the seed for Random, the rectangles for Custom,
// and nothing more for the rest.
bool KenBurns::operator==(const KenBurns &o) const
{
    if (motion != o.motion)
        return false;
    switch (motion) {
    case Motion::Random:
        return seed == o.seed;
    case Motion::Custom:
        return close(start, o.start) && close(end, o.end);
    default:
        return true;
    }
}

QRectF clampedMotionRect(const QRectF &r)
{
    // isValid needs a positive width and height, so an empty or flipped rectangle also falls back
    // to the whole picture.
    if (!r.isValid() || !std::isfinite(r.x()) || !std::isfinite(r.y()) || !std::isfinite(r.width()) ||
        !std::isfinite(r.height()))
        return kWhole;
    const double w = qBound(kMinMotionSide, r.width(), 1.0);
    const double h = qBound(kMinMotionSide, r.height(), 1.0);
    // The position is bounded after the size, so the rectangle fits inside the square. Example:
    // (0.95, 0.2, 0.5, 0.05) gives a height of 0.1 and x = 0.5.
    const double x = qBound(0.0, r.x(), 1.0 - w);
    const double y = qBound(0.0, r.y(), 1.0 - h);
    return QRectF(x, y, w, h);
}

MotionPath motionPath(const KenBurns &kb)
{
    switch (kb.motion) {
    case Motion::GentleZoomIn: {
        // side = 1 / 1.15 ≈ 0.8696, centred by an offset of about 0.0652 on each side.
        const double side = 1.0 / kGentleZoom;
        const double off = (1.0 - side) / 2.0;
        return {kWhole, QRectF(off, off, side, side)};
    }
    case Motion::Random: {
        // A close view (70 to 88 % of the picture) somewhere on it, and a
        // wider one (88 to 100 %); zooming in or out, panning between them.
        SeedSequence s(kb.seed);
        // The order of the next() calls fixes the motion for each seed. Reordering them would
        // change every stored Random motion.
        const double closeSide = 0.70 + 0.18 * s.next();
        const double wideSide = 0.88 + 0.12 * s.next();
        const QRectF closeView((1.0 - closeSide) * s.next(), (1.0 - closeSide) * s.next(), closeSide, closeSide);
        const QRectF wideView((1.0 - wideSide) * s.next(), (1.0 - wideSide) * s.next(), wideSide, wideSide);
        if (s.next() < 0.5)
            return {wideView, closeView};
        return {closeView, wideView};
    }
    case Motion::Custom:
        return {clampedMotionRect(kb.start), clampedMotionRect(kb.end)};
    case Motion::None:
        break;
    }
    return {kWhole, kWhole};
}

double easeInOut(double t)
{
    // Written as !(t > 0) so that NaN also gives 0.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    // Half a cosine wave: 0.5 at t = 0.5, with zero slope at both ends.
    return 0.5 - 0.5 * std::cos(M_PI * t);
}

QRectF motionRect(const MotionPath &path, double t) { return lerp(path.start, path.end, easeInOut(t)); }

QRectF sourceRect(const KenBurns &kb, double t, QSizeF picture)
{
    const QRectF r = motionRect(motionPath(kb), t);
    return QRectF(r.x() * picture.width(), r.y() * picture.height(), r.width() * picture.width(),
                  r.height() * picture.height());
}

QString motionRectText(const QRectF &r)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(r.x(), 0, 'f', 4)
        .arg(r.y(), 0, 'f', 4)
        .arg(r.width(), 0, 'f', 4)
        .arg(r.height(), 0, 'f', 4);
}

bool parseMotionRect(const QString &text, QRectF *r)
{
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(v[i]))
            return false;
    }
    // r may be null to check a text without reading it.
    if (r)
        *r = QRectF(v[0], v[1], v[2], v[3]);
    return true;
}

quint32 newMotionSeed()
{
    quint32 seed = 0;
    // The value is masked to 31 bits and drawn again while it is 0, since 0 is the default seed of
    // a fresh KenBurns.
    while (seed == 0)
        seed = QRandomGenerator::global()->generate() & 0x7FFFFFFF;
    return seed;
}

QImage motionFrame(const QImage &picture, const KenBurns &kb, double t, QSize box)
{
    if (kb.isNone() || picture.isNull() || box.isEmpty())
        return picture;
    const QRectF source = sourceRect(kb, t, QSizeF(picture.size()));
    // Example: a source of 800 x 600 in a box of 400 x 400 gives a frame of 400 x 300.
    QSize out = source.size().scaled(QSizeF(box), Qt::KeepAspectRatio).toSize();
    // Rounding a very thin source could give a zero side, and QImage would then be null.
    out = out.expandedTo(QSize(1, 1));
    QImage frame(out, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Source copies the picture's alpha as it is, instead of blending it onto the transparent
    // fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(out)), picture, source);
    return frame;
}

QString motionName(Motion m)
{
    switch (m) {
    case Motion::None: return QCoreApplication::translate("KenBurns", "None");
    case Motion::GentleZoomIn: return QCoreApplication::translate("KenBurns", "Gentle zoom in");
    case Motion::Random: return QCoreApplication::translate("KenBurns", "Random");
    case Motion::Custom: return QCoreApplication::translate("KenBurns", "Custom");
    }
    // Reached only for a value outside the enum, for example one read from stored data.
    return QString();
}

} // namespace orvane::slideshow
