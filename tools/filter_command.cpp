// orvane-tool filter: lists the filter catalogue and runs one filter on a picture.
#include "ToolCommands.h"

#include "engines/filters/FilterEngine.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace orvane::filters;
using orvane::tool::err;
using orvane::tool::out;
using orvane::tool::Text;

namespace {

// Returns an empty string for a value outside the four handled types.
QString typeName(TFilterValueType t)
{
    switch (t) {
    case TFilterValueType::Float: return QStringLiteral("Float");
    case TFilterValueType::Point: return QStringLiteral("Point");
    case TFilterValueType::Color: return QStringLiteral("Color");
    case TFilterValueType::Bitmap: return QStringLiteral("Bitmap");
    }
    return QString();
}

// Always eight upper-case hex digits, e.g. 0xff00a0 gives "#00FF00A0".
QString colorText(quint32 c) { return "#" + QString::number(c, 16).rightJustified(8, '0').toUpper(); }

// Float gives a JSON number, Point gives [x, y], Color gives "#AARRGGBB" text and Bitmap gives
// null.
QJsonValue valueJson(TFilterValueType t, const TFilterValue &v)
{
    switch (t) {
    case TFilterValueType::Float: return v.Float;
    case TFilterValueType::Point: return QJsonArray{v.Point.x(), v.Point.y()};
    case TFilterValueType::Color: return colorText(v.Color);
    case TFilterValueType::Bitmap: return QJsonValue();
    }
    return QJsonValue();
}

// Prints one JSON document with categories, then filters, then parameters, in catalogue order; the
// success flag from filterRec is not checked.
int listCatalogue()
{
    QJsonArray cats;
    for (const QString &category : categories()) {
        QJsonArray filters;
        for (const QString &name : filtersInCategory(category)) {
            TFilterRec rec;
            filterRec(name, &rec);
            QJsonArray params;
            for (const TFilterValueRec &v : rec.Values) {
                QJsonObject p{{"name", v.Name}, {"desc", v.Desc}, {"type", typeName(v.ValueType)}};
                // Only numeric types carry a range, and Bitmap parameters get no default.
                if (v.ValueType == TFilterValueType::Float || v.ValueType == TFilterValueType::Point) {
                    p["min"] = valueJson(v.ValueType, v.Min);
                    p["max"] = valueJson(v.ValueType, v.Max);
                }
                if (v.ValueType != TFilterValueType::Bitmap)
                    p["default"] = valueJson(v.ValueType, v.Default);
                params.append(p);
            }
            filters.append(QJsonObject{{"name", rec.Name}, {"desc", rec.Desc}, {"parameters", params}});
        }
        cats.append(QJsonObject{{"name", category}, {"filters", filters}});
    }
    // trimmed() drops the newline that toJson adds, since out() appends its own.
    out(QString::fromUtf8(QJsonDocument(QJsonObject{{"categories", cats}}).toJson(QJsonDocument::Indented)).trimmed());
    return 0;
}

// Accepts "#" followed by 6 or 8 hex digits; six digits get an opaque alpha, e.g. "#00FF00" gives
// 0xFF00FF00.
bool parseColor(const QString &text, quint32 *argb)
{
    QString t = text.trimmed();
    if (!t.startsWith('#'))
        return false;
    t = t.mid(1);
    bool ok = false;
    const quint32 v = t.toUInt(&ok, 16);
    if (!ok || (t.size() != 8 && t.size() != 6))
        return false;
    *argb = t.size() == 6 ? (0xff000000u | v) : v;
    return true;
}

// "x,y" with optional spaces around each number, e.g. "3.5, -2" gives (3.5, -2).
bool parsePoint(const QString &text, QPointF *p)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 2)
        return false;
    bool okX = false, okY = false;
    const double x = parts[0].trimmed().toDouble(&okX), y = parts[1].trimmed().toDouble(&okY);
    if (!okX || !okY)
        return false;
    *p = QPointF(x, y);
    return true;
}

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    // The file's orientation tag is applied, so the filter sees the picture upright; a failed read
    // gives a null image.
    reader.setAutoTransform(true);
    return reader.read();
}

// Written to a temporary file beside the target, then renamed over it.
bool writePicture(const QImage &image, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The format is taken from the lower-cased suffix of the output name.
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image)) {
        *error = writer.errorString();
        // Cancelling keeps commit() from replacing the target, so an existing file stays
        // untouched.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// "filter: median X ms, max Y ms" (the upper median for an even count).
// Not translated: scripts and benchmarks read the figures from this line.
QString filterTimes(std::vector<double> times)
{
    // The vector always holds at least one run; for [1, 2, 3, 4] the index 4/2 = 2 picks 3, the
    // upper median.
    std::sort(times.begin(), times.end());
    return QStringLiteral("filter: median %1 ms, max %2 ms")
        .arg(times[times.size() / 2], 0, 'f', 1)
        .arg(times.back(), 0, 'f', 1);
}

int applyFilter(const QStringList &args)
{
    // Options may appear anywhere; the first three other words are NAME, IN and OUT, and
    // everything after them is a PARAM=VALUE setting.
    QStringList positional, settings;
    QString targetPath;
    int repeat = 0; // 0: run once, print no times
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--target") {
            if (i + 1 >= args.size()) {
                err(Text::tr("filter apply: --target needs a file"));
                return 2;
            }
            targetPath = args[++i];
        } else if (args[i] == "--repeat") {
            bool ok = false;
            // A missing value leaves ok false, so it reports the same error as an out-of-range
            // count.
            repeat = i + 1 < args.size() ? args[i + 1].toInt(&ok) : 0;
            if (!ok || repeat < 1 || repeat > 100000) {
                err(Text::tr("filter apply: --repeat needs a count from 1 to 100000"));
                return 2;
            }
            ++i;
        } else if (args[i].startsWith("--")) {
            err(Text::tr("filter apply: unknown option %1").arg(args[i]));
            err(Text::tr("usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]"));
            return 2;
        } else if (positional.size() < 3) {
            positional << args[i];
        } else {
            settings << args[i];
        }
    }
    if (positional.size() < 3) {
        err(Text::tr("usage: orvane-tool filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]"));
        return 2;
    }
    const QString name = positional[0];
    std::unique_ptr<Filter> filter = createFilter(name);
    if (!filter) {
        err(Text::tr("filter apply: unknown filter '%1' (see 'orvane-tool filter list')").arg(name));
        return 2;
    }
    const QImage input = readPicture(positional[1]);
    if (input.isNull()) {
        err(Text::tr("filter apply: cannot read picture '%1'").arg(positional[1]));
        return 1;
    }
    // The input picture is set before the settings are parsed, so a setting named Input replaces
    // it.
    filter->setBitmap("Input", input);
    if (!targetPath.isEmpty()) {
        const QImage target = readPicture(targetPath);
        if (target.isNull()) {
            err(Text::tr("filter apply: cannot read picture '%1'").arg(targetPath));
            return 1;
        }
        filter->setBitmap("Target", target);
    }
    for (const QString &s : settings) {
        // With no "=", eq is -1 and "=5" gives eq 0; both make index -1, and the error then names
        // the whole word.
        const int eq = s.indexOf('=');
        const QString key = s.left(eq), value = s.mid(eq + 1);
        const int index = eq > 0 ? filter->rec().indexOf(key) : -1;
        if (index < 0) {
            err(Text::tr("filter apply: %1 has no parameter '%2'").arg(name, eq > 0 ? key : s));
            return 2;
        }
        // rec().Values is indexed in the same order as rec().indexOf.
        const TFilterValueType type = filter->rec().Values[index].ValueType;
        bool ok = true;
        if (type == TFilterValueType::Float) {
            const double v = value.toDouble(&ok);
            if (ok)
                filter->setFloat(key, v);
        } else if (type == TFilterValueType::Point) {
            QPointF p;
            ok = parsePoint(value, &p);
            if (ok)
                filter->setPoint(key, p);
        } else if (type == TFilterValueType::Color) {
            quint32 c = 0;
            ok = parseColor(value, &c);
            if (ok)
                filter->setColor(key, c);
        } else {
            // A Bitmap parameter's value is a file name, read the same way as IN.
            const QImage img = readPicture(value);
            ok = !img.isNull();
            if (ok)
                filter->setBitmap(key, img);
        }
        if (!ok) {
            err(Text::tr("filter apply: bad value '%1' for %2 parameter %3").arg(value, typeName(type), key));
            return 2;
        }
    }
    // With --repeat the filter runs N times and only those runs are timed:
    // reading and writing the pictures stay outside the figures.
    std::vector<double> times;
    QImage result;
    // std::max makes repeat 0 run once; the picture from the last run is the one written.
    for (int i = 0; i < std::max(1, repeat); ++i) {
        const auto start = std::chrono::steady_clock::now();
        result = filter->output();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (result.isNull()) {
        err(Text::tr("filter apply: the filter gave no picture"));
        return 1;
    }
    QString error;
    if (!writePicture(result, positional[2], &error)) {
        err(Text::tr("filter apply: cannot write '%1': %2").arg(positional[2], error));
        return 1;
    }
    // Times are printed only with --repeat, and only after OUT was written.
    if (repeat > 0)
        out(filterTimes(times));
    return 0;
}

// "list" only works with no further words, so "list x" prints the usage.
int run(const QStringList &args)
{
    if (args.value(0) == "list" && args.size() == 1)
        return listCatalogue();
    if (args.value(0) == "apply")
        return applyFilter(args.mid(1));
    err(Text::tr("usage: orvane-tool filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]\n"
                 "  PARAM=VALUE: a number, \"x,y\" for a point, \"#AARRGGBB\" for a colour, a file for a picture\n"
                 "  --repeat N: runs the filter N times and prints the time of those runs alone\n"
                 "              (reading and writing the pictures left out): filter: median X ms, max Y ms"));
    return 2;
}

// Registered at static initialisation with gui left true, so the command runs under the full
// application.
const bool registered = orvane::tool::registerCommand(
    {"filter",
     QT_TRANSLATE_NOOP("OrvaneTool",
                       "filter list | filter apply NAME IN OUT [PARAM=VALUE ...] [--target FILE] [--repeat N]   filter "
                       "catalogue (JSON)\n"
                       "  and runs; --repeat times N runs of the filter alone"),
     &run});

} // namespace
