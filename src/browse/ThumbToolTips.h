#pragma once
// The details of a picture in its thumbnail's tool tip (name, dimensions,
// date taken, camera, exposure, caption, keywords). The file is read when the
// pointer first rests on the thumbnail, on a worker thread of its own, so a
// slow or damaged file never holds the window up: the plain name shows until
// the details are in, then the tool tip grows if the pointer is still there.
// The texts are kept in a small cache, so the next hover shows them at once.
#include <QCache>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QThreadPool>

#include "engines/metadata/Metadata.h"

class QHelpEvent;
class QWidget;

class ThumbToolTips : public QObject {
    Q_OBJECT
public:
    explicit ThumbToolTips(QObject *parent = nullptr);
    ~ThumbToolTips() override;

    // A tool tip event over a thumbnail of the picture file `path` in the
    // widget `over` (the list's viewport), whose cell is `area` there (the
    // tip hides when the pointer leaves it; empty: the whole widget);
    // `extra` is shown below the details (a damaged file's reason). Returns
    // true when the event was handled here (the details were known and
    // shown), false when the cell's own tool tip should show meanwhile.
    bool toolTipEvent(QWidget *over, const QHelpEvent *event, const QString &path, const QString &extra,
                      const QRect &area = {});
    // The pointer left the widget: details read later are not shown.
    void left(QWidget *over);
    // The pointer is over the thumbnail of `path` in `over` (empty: none):
    // details of another thumbnail read later are not shown.
    void pointerOn(QWidget *over, const QString &path);
    // The file changed (its caption was written): it is read again next time.
    void forget(const QString &path);
    void clear();
    // The details known for a picture (empty until read).
    QString cachedText(const QString &path) const;
    // Whether a file is being read (tests).
    bool reading() const { return !m_reading.isEmpty(); }

signals:
    // The details of a picture have been read (and shown when still hovered).
    void detailsRead(const QString &path);

private:
    void startRead(const QString &path);
    void readFinished();
    static QString compose(const QString &details, const QString &extra);

    QThreadPool m_pool;
    QFutureWatcher<orvane::metadata::Summary> m_watcher;
    QCache<QString, QString> m_texts{512};
    QString m_reading; // the file being read
    QString m_wanted;  // the file to read once that read ends
    QPointer<QWidget> m_hovered;
    QString m_hoveredPath, m_hoveredExtra;
    QRect m_hoveredArea;
};
