#pragma once
// Orvane's filter engine: a catalogue of named image filters in categories,
// each describing its parameters, and filter objects that turn input bitmaps
// into an output bitmap. Everything runs on the CPU, in premultiplied ARGB32,
// split into row bands over the machine's cores; results do not depend on the
// number of threads.
//
// Rules every filter follows:
//  - an empty (null) "Input" gives an empty output, never a crash;
//  - the output has the size of "Input" (Crop alone returns the cut-out);
//  - a transition gives exactly "Input" at Progress 0 and exactly "Target"
//    (scaled to Input's size) at Progress 100; an empty "Target" stands for a
//    transparent picture of Input's size;
//  - a filter is a pure function of its parameters: reading "output" twice
//    gives the same picture, and nothing of an earlier run is carried over.
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace orvane::filters {

enum class TFilterValueType { Float, Point, Color, Bitmap };

// The typed value of a parameter: the member that matches ValueType is used.
struct TFilterValue {
    double Float = 0;
    QPointF Point;
    quint32 Color = 0; // ARGB, alpha in the top byte
    QImage Bitmap;
};

struct TFilterValueRec {
    QString Name;
    QString Desc;
    TFilterValueType ValueType = TFilterValueType::Float;
    TFilterValue Value;   // the current value (the default in a description)
    TFilterValue Min;     // Float and Point only
    TFilterValue Max;
    TFilterValue Default;
};

struct TFilterRec {
    QString Name;
    QString Desc;
    QVector<TFilterValueRec> Values;
    // Index of the parameter called name, or -1.
    int indexOf(const QString &name) const;
};

// --- Catalogue -----------------------------------------------------------

QStringList categories();                          // in catalogue order
QStringList filtersInCategory(const QString &category); // empty for an unknown category
QStringList allFilters();
QString categoryOf(const QString &filterName);     // empty when unknown
// false when unknown. The descriptions (Desc) come in the user's language;
// the names stay the identifiers that files and settings hold.
bool filterRec(const QString &filterName, TFilterRec *rec);

// Category, filter and parameter names as shown to people, in the user's
// language. Lists show these and keep the identifier beside them (item data):
// files, settings and lookups take the identifier, never the shown name.
QString shownCategory(const QString &category);
QString shownFilterName(const QString &filterName);
QString shownParameterName(const QString &parameterName);

class Filter;
std::unique_ptr<Filter> createFilter(const QString &filterName); // nullptr when unknown

// A filter object: holds the current parameter values. Unknown parameter
// names and values of the wrong type are ignored; floats are kept within the
// parameter's range (a NaN is ignored).
class Filter {
public:
    struct Impl;
    explicit Filter(std::unique_ptr<Impl> impl);
    ~Filter();
    Filter(const Filter &) = delete;
    Filter &operator=(const Filter &) = delete;

    QString name() const;
    // The description with the current values in Value; Desc in the user's
    // language as filterRec() gives it.
    const TFilterRec &rec() const;

    void setFloat(const QString &name, double value);
    void setPoint(const QString &name, const QPointF &value);
    void setColor(const QString &name, quint32 argb);
    void setBitmap(const QString &name, const QImage &image);

    double floatValue(const QString &name) const;   // 0 when unknown
    QPointF pointValue(const QString &name) const;
    quint32 colorValue(const QString &name) const;
    QImage bitmapValue(const QString &name) const;  // "output" runs the filter

    // Runs the filter on the current values; a new picture every time.
    QImage output() const;

    // Same-named accessors in the style of the framework's filter objects.
    void setValuesAsFloat(const QString &name, double v) { setFloat(name, v); }
    void setValuesAsPoint(const QString &name, const QPointF &v) { setPoint(name, v); }
    void setValuesAsColor(const QString &name, quint32 v) { setColor(name, v); }
    void setValuesAsBitmap(const QString &name, const QImage &v) { setBitmap(name, v); }
    QImage ValuesAsBitmap(const QString &name) const { return bitmapValue(name); }

private:
    std::unique_ptr<Impl> d;
};

// --- Transitions in a show ------------------------------------------------

// The catalogue's settings in pixels (points such as Center, Origin or
// SlideAmount; RippleTransition's ripples per 100 pixels) are meant for a
// picture of kReferenceSide x kReferenceSide. A show draws its transitions
// at the size its pictures are shown at (a small player window, a 1080p
// video), so a show gets them scaled to that size: the same show then looks
// the same at any size. Points scale per axis (a position stays at the same
// place relative to the picture), lengths with the smaller side.
constexpr double kReferenceSide = 300.0;
// The transition's pixel settings at their defaults, scaled to pictures of
// pictureSize: QPointF or double by name. Empty for an unknown filter, for
// one without such settings and for an empty size.
QMap<QString, QVariant> showTransitionSettings(const QString &filterName, QSize pictureSize);
// Sets showTransitionSettings() for pictureSize on the filter.
void applyShowTransitionSettings(Filter &filter, QSize pictureSize);

// --- Threads -------------------------------------------------------------

// Number of threads the kernels use; 0 (the start value) means one per core.
void setThreadCount(int threads);
int threadCount(); // the effective count (>= 1)

// --- Memory ----------------------------------------------------------------

// Large pictures reuse pooled buffers (up to 640 MB of idle ones are kept);
// this gives the idle ones back to the system, e.g. when editing ends.
void releaseIdleMemory();
// Makes sure `count` idle buffers for pictures of `size` are in the pool,
// faulted in, so that the first frames of a transition drawn at that size
// take no page faults (a transition's frame needs about three: the frame on
// screen, the one being drawn and a working copy). Slow (a few ms per
// buffer): call it off the GUI thread, ahead of the frames.
void reservePictures(QSize size, int count);

// --- Geometric edits -----------------------------------------------------

// Turns the picture about its centre by degrees (positive = clockwise on the
// screen) into the bounding box of the turned picture, sides truncated to
// whole pixels; corners outside the picture are transparent. Bilinear.
QImage rotated(const QImage &image, double degrees);
// Stretches the whole picture to width x height (smooth, area-averaging when
// shrinking). A size <= 0 gives an empty picture.
QImage resized(const QImage &image, int width, int height);
// Mirrors left-right (horizontal) or top-bottom.
QImage flipped(const QImage &image, bool horizontal);

// Premultiplied ARGB32 copy of any picture (what every kernel works on).
QImage toPremultiplied(const QImage &image);

} // namespace orvane::filters
