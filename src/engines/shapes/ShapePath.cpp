/*
 * Parses SVG path data into ShapePath's element list (moves, lines, cubics and closes), writes it
 * back as text and turns it into a QPainterPath. It also holds the number rewriting used for shape
 * frames. fromSvg converts H, V, quadratic, smooth and arc segments into lines and cubics, so
 * toText writes only M, L, C and Z, letters that TransformPathNumbers treats as separators. The
 * builder methods insert a move when a line or curve starts an empty path or follows a close.
 * Points beyond ±1e9 end parsing with an error.
 */
#include "engines/shapes/ShapePath.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvane::shapes {

// Rounds exact halves to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 (floor -3
// is odd). Infinite and NaN values come back unchanged.
double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1.0;
    // fmod of an even floor is 0 or -0, and both compare equal to 0.
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

bool ShapePath::Element::operator==(const Element &other) const
{
    if (op != other.op)
        return false;
    // Compares only the points the op uses (three for a curve, none for a close), so unused slots
    // never affect equality.
    const int used = op == Op::Curve ? 3 : (op == Op::Close ? 0 : 1);
    for (int i = 0; i < used; ++i) {
        if (p[i] != other.p[i])
            return false;
    }
    return true;
}

namespace {

bool isSeparator(QChar c)
{
    return c == u',' || c.isSpace();
}

bool isCommand(QChar c)
{
    static const QString commands = QStringLiteral("MmLlHhVvCcSsQqTtAaZz");
    return commands.contains(c);
}

// The number of values in one parameter group. Z has none, and the parser handles it before
// asking.
int parameterCount(QChar command)
{
    switch (command.toUpper().unicode()) {
    case 'M':
    case 'L':
    case 'T':
        return 2;
    case 'H':
    case 'V':
        return 1;
    case 'S':
    case 'Q':
        return 4;
    case 'C':
        return 6;
    case 'A':
        return 7;
    default:
        return 0;
    }
}

// Advances pos past commas and whitespace in place. Callers rely on pos being moved.
void skipSeparators(QStringView text, qsizetype &pos)
{
    while (pos < text.size() && isSeparator(text[pos]))
        ++pos;
}

// SVG number: sign, digits, optional fraction, optional exponent.
// Shapes are drawn in pixels: points farther out are no coordinates, and
// what the path writes must read back (and stay finite when added up).
constexpr double kMaxCoordinate = 1e9;

// A NaN coordinate fails both comparisons, so it counts as out of bounds too.
bool withinBounds(QPointF p)
{
    return std::abs(p.x()) <= kMaxCoordinate && std::abs(p.y()) <= kMaxCoordinate;
}

// Accepts forms such as "5", "-.5", "5." and "1.5e3". A lone sign or dot fails.
bool readNumber(QStringView text, qsizetype &pos, double &value)
{
    // pos has already moved past the separators, even when the number then fails.
    skipSeparators(text, pos);
    qsizetype i = pos;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && text[i].isDigit()) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    // At least one digit, before or after the dot, is required.
    if (digits == 0)
        return false;
    // An "e" followed by no digits is not consumed. "1e" reads 1 and leaves "e" for the parser.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        qsizetype expDigits = 0;
        while (j < text.size() && text[j].isDigit()) {
            ++j;
            ++expDigits;
        }
        // The exponent is taken only when it has digits.
        if (expDigits > 0)
            i = j;
    }
    bool ok = false;
    const double v = text.mid(pos, i - pos).toDouble(&ok);
    // Rejects text that overflows, such as "1e400", which would give an infinite value.
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    pos = i;
    return true;
}

// Arc flags may be written without separators ("a5,5 0 01 10,0").
bool readFlag(QStringView text, qsizetype &pos, double &value)
{
    // Reads exactly one character, so "01" yields the two flags 0 and 1.
    skipSeparators(text, pos);
    if (pos < text.size() && (text[pos] == u'0' || text[pos] == u'1')) {
        value = text[pos] == u'1' ? 1.0 : 0.0;
        ++pos;
        return true;
    }
    return false;
}

// The signed angle from u to v in radians, in (-π, π]. A positive angle turns clockwise on screen,
// where y grows downwards.
double vectorAngle(double ux, double uy, double vx, double vy)
{
    const double dot = ux * vx + uy * vy;
    const double cross = ux * vy - uy * vx;
    return std::atan2(cross, dot);
}

// Elliptical arc from the current point, as cubic segments of at most 90 degrees.
void appendArc(ShapePath &path, QPointF from, double rx, double ry, double phiDegrees,
               bool largeArc, bool sweep, QPointF to)
{
    // Identical end points draw no arc, and nothing is appended.
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A zero radius degrades the arc to a straight line.
    if (rx == 0.0 || ry == 0.0) {
        path.lineTo(to);
        return;
    }
    const double phi = phiDegrees * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx2 = (from.x() - to.x()) / 2.0;
    const double dy2 = (from.y() - to.y()) / 2.0;
    // The half-difference of the end points, rotated into the ellipse's own axes.
    const double x1p = cosPhi * dx2 + sinPhi * dy2;
    const double y1p = -sinPhi * dx2 + cosPhi * dy2;

    const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
    // Radii too small to span the two points are scaled up until they just do. Example: from (0,
    // 0) to (10, 0) with radii 1 gives lambda 25, so radii 5 and a half circle around the
    // midpoint.
    if (lambda > 1.0) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double num = rx2 * ry2 - rx2 * y1p * y1p - ry2 * x1p * x1p;
    const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
    // max(0, …) absorbs small negative values left by rounding when the scaled radii just fit.
    double coef = den == 0.0 ? 0.0 : std::sqrt(std::max(0.0, num / den));
    // Of the two centres that fit, this sign picks the one the large-arc and sweep flags ask for.
    if (largeArc == sweep)
        coef = -coef;
    const double cxp = coef * rx * y1p / ry;
    const double cyp = -coef * ry * x1p / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x() + to.x()) / 2.0;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y() + to.y()) / 2.0;

    const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
    const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
    const double theta1 = vectorAngle(1.0, 0.0, ux, uy);
    double delta = vectorAngle(ux, uy, vx, vy);
    // Radii so small that their squares vanish, or points so far apart
    // that the products overflow, leave no arc to draw: a line ends there.
    for (const double v : {rx, ry, cx, cy, theta1, delta}) {
        if (!std::isfinite(v)) {
            path.lineTo(to);
            return;
        }
    }
    // Makes the sweep run in the flag's direction: positive (clockwise on screen) with sweep set,
    // negative without.
    if (!sweep && delta > 0)
        delta -= 2.0 * std::numbers::pi;
    else if (sweep && delta < 0)
        delta += 2.0 * std::numbers::pi;

    // At most 90 degrees per cubic. A half circle needs 2 segments; the 1e-9 keeps an exact 90
    // degrees at one segment despite rounding.
    const int segments = std::max(1, int(std::ceil(std::abs(delta) / (std::numbers::pi / 2.0) - 1e-9)));
    const double step = delta / segments;
    // Handle length for a cubic approximating a unit-circle arc of the given step, scaled onto the
    // ellipse by map.
    const double t = 4.0 / 3.0 * std::tan(step / 4.0);
    auto map = [&](double x, double y) {
        return QPointF(cx + rx * cosPhi * x - ry * sinPhi * y, cy + rx * sinPhi * x + ry * cosPhi * y);
    };
    double a1 = theta1;
    for (int i = 0; i < segments; ++i) {
        const double a2 = a1 + step;
        const double c1 = std::cos(a1), s1 = std::sin(a1);
        const double c2 = std::cos(a2), s2 = std::sin(a2);
        // The last segment ends exactly on `to`, so rounding in the angles cannot move the end
        // point.
        const QPointF end = i == segments - 1 ? to : map(c2, s2);
        path.curveTo(map(c1 - t * s1, s1 + t * c1), map(c2 + t * s2, s2 - t * c2), end);
        a1 = a2;
    }
}

QString formatNumber(double v)
{
    if (v == 0.0)
        return QStringLiteral("0");
    const double r = std::round(v);
    // The 9e15 limit keeps the value inside the range where doubles hold integers exactly, so the
    // qint64 conversion is exact.
    if (std::abs(v - r) < 1e-9 && std::abs(r) < 9e15)
        return QString::number(qint64(r));
    QString s = QString::number(v, 'f', 4);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.'))
        s.chop(1);
    // A tiny negative value such as -0.00001 becomes "-0.0000", then "-0" after trimming, and is
    // written as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// The comma between x and y is one of TransformPathNumbers' separators.
QString formatPoint(QPointF p)
{
    return formatNumber(p.x()) + u',' + formatNumber(p.y());
}

} // namespace

// Stops at the first error. The path keeps every segment parsed before it, and result (when given)
// reports the error's position and reason.
ShapePath ShapePath::fromSvg(QStringView text, ParseResult *result)
{
    ShapePath path;
    ParseResult status;
    QPointF current(0, 0);
    QPointF subpathStart(0, 0);
    // The control points of the previous cubic or quadratic segment, which S and T reflect.
    QPointF lastCubicControl, lastQuadControl;
    QChar previous; // the command of the previous segment, for S and T
    QChar command;
    qsizetype pos = 0;

    // Records the error. Every call is followed by leaving the loop.
    auto fail = [&](qsizetype where, const QString &why) {
        status.ok = false;
        status.errorPosition = int(where);
        status.error = why;
    };

    while (true) {
        skipSeparators(text, pos);
        if (pos >= text.size())
            break;
        const QChar c = text[pos];
        // A command letter sets the command for the groups that follow, until the next letter.
        if (isCommand(c)) {
            command = c;
            ++pos;
            if (command == u'Z' || command == u'z') {
                // A second Z in a row, or a Z on an empty path, adds no close.
                if (!path.isEmpty() && path.m_elements.back().op != Op::Close)
                    path.close();
                // After a close the current point returns to the subpath's start, where openPoint
                // also starts the next segment.
                current = subpathStart;
                previous = command;
                continue;
            }
        } else if (command.isNull() || command == u'Z' || command == u'z') {
            // Numbers before any command, or after a Z (which takes none), are an error.
            fail(pos, QCoreApplication::translate("ShapePath", "unexpected character"));
            break;
        }
        // One parameter group of the current command (explicit or repeated).
        const qsizetype groupStart = pos;
        // Numbers that follow without a new letter repeat the command, so "L1,2 3,4" gives two
        // lines.
        const int count = parameterCount(command);
        double v[7] = {};
        bool complete = true;
        for (int i = 0; i < count && complete; ++i) {
            // The large-arc and sweep flags of an arc are the fourth and fifth values and are read
            // as single digits.
            const bool flag = command.toUpper() == u'A' && (i == 3 || i == 4);
            complete = flag ? readFlag(text, pos, v[i]) : readNumber(text, pos, v[i]);
        }
        if (!complete) {
            fail(groupStart, QCoreApplication::translate("ShapePath", "missing or bad number"));
            break;
        }
        const bool relative = command.isLower();
        // Relative coordinates count from the current point at the start of this group.
        const QPointF base = relative ? current : QPointF(0, 0);
        const size_t elementsBefore = path.m_elements.size();
        const QPointF currentBefore = current;
        switch (command.toUpper().unicode()) {
        case 'M': {
            // Later pairs after a move become lines: "m10,10 5,0" gives a move to (10, 10) and a
            // line to (15, 10).
            const QPointF p = base + QPointF(v[0], v[1]);
            path.moveTo(p);
            current = subpathStart = p;
            // Further pairs after a move are lines.
            command = relative ? QChar(u'l') : QChar(u'L');
            break;
        }
        case 'L':
            current = base + QPointF(v[0], v[1]);
            path.lineTo(current);
            break;
        case 'H':
            // H keeps the current y, and V keeps the current x.
            current = QPointF(relative ? current.x() + v[0] : v[0], current.y());
            path.lineTo(current);
            break;
        case 'V':
            current = QPointF(current.x(), relative ? current.y() + v[0] : v[0]);
            path.lineTo(current);
            break;
        case 'C': {
            const QPointF c1 = base + QPointF(v[0], v[1]);
            const QPointF c2 = base + QPointF(v[2], v[3]);
            const QPointF end = base + QPointF(v[4], v[5]);
            path.curveTo(c1, c2, end);
            lastCubicControl = c2;
            current = end;
            break;
        }
        case 'S': {
            // S reflects the previous cubic's second control point about the current point only
            // when the previous segment was C or S; otherwise its first control is the current
            // point. Example: control (30, 20) and current (40, 20) give (50, 20).
            const bool reflect = previous.toUpper() == u'C' || previous.toUpper() == u'S';
            const QPointF c1 = reflect ? 2 * current - lastCubicControl : current;
            const QPointF c2 = base + QPointF(v[0], v[1]);
            const QPointF end = base + QPointF(v[2], v[3]);
            path.curveTo(c1, c2, end);
            lastCubicControl = c2;
            current = end;
            break;
        }
        case 'Q':
        case 'T': {
            QPointF q, end;
            if (command.toUpper() == u'Q') {
                q = base + QPointF(v[0], v[1]);
                end = base + QPointF(v[2], v[3]);
            } else {
                const bool reflect = previous.toUpper() == u'Q' || previous.toUpper() == u'T';
                q = reflect ? 2 * current - lastQuadControl : current;
                end = base + QPointF(v[0], v[1]);
            }
            // A quadratic becomes an exact cubic whose controls lie two thirds of the way from
            // each end towards q. Example: current (0, 0), q (30, 0) and end (30, 30) give
            // controls (20, 0) and (30, 10).
            path.curveTo(current + 2.0 / 3.0 * (q - current), end + 2.0 / 3.0 * (q - end), end);
            lastQuadControl = q;
            current = end;
            break;
        }
        case 'A': {
            const QPointF end = base + QPointF(v[5], v[6]);
            // Any non-zero flag value counts as set.
            appendArc(path, current, v[0], v[1], v[2], v[3] != 0.0, v[4] != 0.0, end);
            current = end;
            break;
        }
        default:
            break;
        }
        // Checks every slot of the elements this group added, including the unused ones.
        const auto outside = [&] {
            for (size_t i = elementsBefore; i < path.m_elements.size(); ++i)
                for (const QPointF &p : path.m_elements[i].p)
                    if (!withinBounds(p))
                        return true;
            return false;
        };
        // A group with any point beyond ±1e9 is taken back out.
        if (outside()) {
            path.m_elements.resize(elementsBefore);
            // An arc whose end point is in range is kept as its chord, a straight line.
            if (command.toUpper() == u'A' && withinBounds(current)) {
                path.lineTo(current); // an arc bulging past any picture: its chord
            } else {
                // Otherwise the current point is restored and parsing ends with the range error.
                current = currentBefore;
                fail(groupStart, QCoreApplication::translate("ShapePath", "coordinate out of range"));
                break;
            }
        }
        // Stored after the switch, so after a move this is the L or l it turned into.
        previous = command;
    }
    // Passing no result pointer still parses, but the error is then lost.
    if (result)
        *result = status;
    return path;
}

// Every element is followed by a space, so the text ends in one, e.g. "M20,50 L60,50 Z ". fromSvg
// reads this text back.
QString ShapePath::toText() const
{
    QString out;
    for (const Element &e : m_elements) {
        switch (e.op) {
        case Op::Move:
            out += u'M' + formatPoint(e.p[0]) + u' ';
            break;
        case Op::Line:
            out += u'L' + formatPoint(e.p[0]) + u' ';
            break;
        case Op::Curve:
            out += u'C' + formatPoint(e.p[0]) + u' ' + formatPoint(e.p[1]) + u' ' + formatPoint(e.p[2]) + u' ';
            break;
        case Op::Close:
            out += QStringLiteral("Z ");
            break;
        }
    }
    return out;
}

namespace {
// The start of the latest subpath, or (0, 0) when the path has no move yet.
QPointF openPoint(const std::vector<ShapePath::Element> &elements)
{
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (it->op == ShapePath::Op::Move)
            return it->p[0];
    }
    return QPointF(0, 0);
}
} // namespace

void ShapePath::moveTo(QPointF p)
{
    Element e;
    e.op = Op::Move;
    e.p[0] = p;
    m_elements.push_back(e);
}

// A line on an empty path, or one after a close, first gets a move to the latest subpath's start,
// so every line follows a move.
void ShapePath::lineTo(QPointF p)
{
    if (m_elements.empty() || m_elements.back().op == Op::Close)
        moveTo(openPoint(m_elements));
    Element e;
    e.op = Op::Line;
    e.p[0] = p;
    m_elements.push_back(e);
}

void ShapePath::curveTo(QPointF c1, QPointF c2, QPointF end)
{
    if (m_elements.empty() || m_elements.back().op == Op::Close)
        moveTo(openPoint(m_elements));
    Element e;
    e.op = Op::Curve;
    e.p[0] = c1;
    e.p[1] = c2;
    e.p[2] = end;
    m_elements.push_back(e);
}

void ShapePath::close()
{
    // A close on an empty path is ignored.
    if (m_elements.empty())
        return;
    Element e;
    e.op = Op::Close;
    m_elements.push_back(e);
}

// Shifts every slot of every element, used or not. Equality ignores the unused slots anyway.
void ShapePath::translate(qreal dx, qreal dy)
{
    const QPointF d(dx, dy);
    for (Element &e : m_elements) {
        for (QPointF &p : e.p)
            p += d;
    }
}

// Leaves this path as it is and returns a shifted copy.
ShapePath ShapePath::translated(qreal dx, qreal dy) const
{
    ShapePath copy = *this;
    copy.translate(dx, dy);
    return copy;
}

QPainterPath ShapePath::toPainterPath() const
{
    QPainterPath qp;
    // With the odd-even rule, areas covered by an even number of subpaths stay unfilled.
    qp.setFillRule(Qt::OddEvenFill);
    for (const Element &e : m_elements) {
        switch (e.op) {
        case Op::Move:
            qp.moveTo(e.p[0]);
            break;
        case Op::Line:
            qp.lineTo(e.p[0]);
            break;
        case Op::Curve:
            qp.cubicTo(e.p[0], e.p[1], e.p[2]);
            break;
        case Op::Close:
            qp.closeSubpath();
            break;
        }
    }
    return qp;
}

// The bounds of all end and control points. It can be larger than the drawn curve, and it is an
// empty QRectF when no element has a point.
QRectF ShapePath::controlPointRect() const
{
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Element &e : m_elements) {
        // Close elements add no point.
        const int used = e.op == Op::Curve ? 3 : (e.op == Op::Close ? 0 : 1);
        for (int i = 0; i < used; ++i) {
            const QPointF p = e.p[i];
            if (!any) {
                minX = maxX = p.x();
                minY = maxY = p.y();
                any = true;
            }
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
    }
    return any ? QRectF(QPointF(minX, minY), QPointF(maxX, maxY)) : QRectF();
}

double parseFrameAmount(const QString &text, FrameMode mode)
{
    // The neutral amount leaves numbers unchanged: 0 for adding, 1 for multiplying.
    const double neutral = mode == FrameMode::Add ? 0.0 : 1.0;
    const QString t = text.trimmed();
    qsizetype i = 0;
    QString number;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        number += t[i++];
    qsizetype digits = 0;
    while (i < t.size() && t[i].isDigit()) {
        number += t[i++];
        ++digits;
    }
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        number += u'.';
        while (i < t.size() && t[i].isDigit()) {
            number += t[i++];
            ++digits;
        }
    }
    // Text with no digits, such as "" or "-", gives the neutral amount.
    if (digits == 0)
        return neutral;
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok && std::isfinite(v) ? v : neutral;
}

namespace {

// Only the letters toText and the shape texts use separate numbers. Any other character, a minus
// sign included, belongs to a number run.
bool isPathTextSeparator(QChar c)
{
    return c == u'm' || c == u'M' || c == u'L' || c == u'C' || c == u'Z' || c == u' ' || c == u',';
}

// The integer at the start of a run: optional sign, then digits; none gives 0.
double leadingInteger(QStringView run)
{
    // Stops at the first non-digit, so "20.5" gives 20 and a run without digits gives 0.
    qsizetype i = 0;
    bool negative = false;
    if (i < run.size() && (run[i] == u'+' || run[i] == u'-')) {
        negative = run[i] == u'-';
        ++i;
    }
    double v = 0;
    while (i < run.size() && run[i].isDigit()) {
        v = v * 10 + run[i].digitValue();
        // Stops adding digits past 1e15 so that very long digit strings stay finite. The caller
        // clamps the result anyway.
        if (v > 1e15)
            break;
        ++i;
    }
    return negative ? -v : v;
}

} // namespace

// Replaces each run of characters between separators with one integer, keeping the separators as
// they are. Fractions are dropped before the amount is applied.
QString TransformPathNumbers(const QString &pathText, double amount, FrameMode mode)
{
    // The result clamp of ±1e7 keeps the integer conversion in range and the coordinates well
    // inside fromSvg's ±1e9 bound.
    constexpr double limit = 1e7;
    QString out;
    out.reserve(pathText.size() + 16);
    // -1 while no number run is open.
    qsizetype runStart = -1;
    auto flush = [&](qsizetype end) {
        if (runStart < 0)
            return;
        // Only the run's leading integer counts, so a run such as "2e3" is read as 2.
        const double v = leadingInteger(QStringView(pathText).mid(runStart, end - runStart));
        // Example: 25 times 1.5 is 37.5, which rounds half-even to 38; 20 plus -2 gives 18.
        double r = roundHalfEven(mode == FrameMode::Add ? v + amount : v * amount);
        // A non-finite result is written as 0.
        if (!std::isfinite(r))
            r = 0;
        r = std::clamp(r, -limit, limit);
        out += QString::number(qint64(r));
        runStart = -1;
    };
    for (qsizetype i = 0; i < pathText.size(); ++i) {
        const QChar c = pathText[i];
        // Each separator ends the current run and is copied through.
        if (isPathTextSeparator(c)) {
            flush(i);
            out += c;
        } else if (runStart < 0) {
            runStart = i;
        }
    }
    // Writes a run that reaches the end of the text.
    flush(pathText.size());
    return out;
}

} // namespace orvane::shapes
