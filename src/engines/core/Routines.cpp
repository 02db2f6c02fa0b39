/*
 * Small text, path, number and file-name helpers with no shared state; each works only on its
 * arguments, and only FreeFileName looks at the file system.
 */
#include "engines/core/Routines.h"

#include <QFileInfo>

#include <cmath>

namespace orvane {

int InStrRev(const QString &text, QChar ch)
{
    if (text.isEmpty())
        return -1;
    const int at = text.lastIndexOf(ch);
    // Turns the 0-based index into a 1-based position: "a/b/c" with '/' gives 4.
    return at < 0 ? -1 : at + 1;
}

QString FlopDate(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    return QString::number(d.year()) + two(d.month()) + two(d.day()) + two(t.hour()) + two(t.minute()) +
           two(t.second());
}

long long RoundHalfEven(double value)
{
    const double floorValue = std::floor(value);
    // diff lies in [0, 1); exactly 0.5 is the tie handled below.
    const double diff = value - floorValue;
    if (diff > 0.5)
        return static_cast<long long>(floorValue) + 1;
    if (diff < 0.5)
        return static_cast<long long>(floorValue);
    const long long f = static_cast<long long>(floorValue);
    // Picks whichever neighbour is even: 2.5 gives 2, 3.5 gives 4; for -2.5 the floor -3 leaves
    // remainder -1, so the result is -2.
    return (f % 2 == 0) ? f : f + 1;
}

long long LeadingInteger(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    long long value = 0;
    bool any = false;
    // Only ASCII digits count, since isDigit also accepts other scripts' digits; the first other
    // character ends the number.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
        any = true;
        // Digits stop adding once the value reaches 10^12, which keeps the product far from
        // overflowing long long.
        if (value < 1'000'000'000'000LL)
            value = value * 10 + (t[i].unicode() - '0');
    }
    if (!any)
        return 0;
    return negative ? -value : value;
}

QString PathBeforeLast(const QString &path, QChar separator)
{
    const int at = path.lastIndexOf(separator);
    return at < 0 ? path : path.left(at);
}

QString PathAfterLast(const QString &path, QChar separator)
{
    const int at = path.lastIndexOf(separator);
    return at < 0 ? path : path.mid(at + 1);
}

QString SafeFileName(const QString &name, const QString &fallback)
{
    QString safe = name;
    for (QChar &c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    // Runs after the replacement, so "../x" first becomes ".._x" and then "_x".
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    return safe.trimmed().isEmpty() ? fallback : safe;
}

QString FreeFileName(const QString &folder, const QString &stem, const QString &ext,
                     const std::function<bool(const QString &path)> &reuse)
{
    QString path = folder + stem + ext;
    // Starts at 2 so the first alternative is "-2"; a reuse answer of true stops at that existing
    // path.
    for (int n = 2; QFileInfo::exists(path) && !(reuse && reuse(path)); ++n)
        path = folder + stem + "-" + QString::number(n) + ext;
    return path;
}

} // namespace orvane
