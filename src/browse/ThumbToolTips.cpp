#include "browse/ThumbToolTips.h"

#include "browse/InfoPanel.h"

#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace md = orvane::metadata;

ThumbToolTips::ThumbToolTips(QObject *parent) : QObject(parent)
{
    // One file at a time: hovering along a row of thumbnails never queues a
    // read per thumbnail on a slow disk.
    m_pool.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &ThumbToolTips::readFinished);
}

ThumbToolTips::~ThumbToolTips()
{
    m_watcher.disconnect(this);
    m_pool.waitForDone();
}

QString ThumbToolTips::compose(const QString &details, const QString &extra)
{
    return extra.isEmpty() ? details : details + u'\n' + extra;
}

bool ThumbToolTips::toolTipEvent(QWidget *over, const QHelpEvent *event, const QString &path,
                                 const QString &extra, const QRect &area)
{
    if (!over || path.isEmpty())
        return false;
    m_hovered = over;
    m_hoveredPath = path;
    m_hoveredExtra = extra;
    m_hoveredArea = area;
    if (const QString *text = m_texts.object(path)) {
        QToolTip::showText(event->globalPos(), compose(*text, extra), over, area);
        return true;
    }
    startRead(path);
    return false;
}

void ThumbToolTips::left(QWidget *over)
{
    if (over == m_hovered)
        m_hovered.clear();
}

void ThumbToolTips::pointerOn(QWidget *over, const QString &path)
{
    if (over == m_hovered && path != m_hoveredPath)
        m_hovered.clear();
}

void ThumbToolTips::forget(const QString &path)
{
    m_texts.remove(path);
}

void ThumbToolTips::clear()
{
    m_texts.clear();
    m_wanted.clear();
    m_hovered.clear();
}

QString ThumbToolTips::cachedText(const QString &path) const
{
    const QString *text = m_texts.object(path);
    return text ? *text : QString();
}

void ThumbToolTips::startRead(const QString &path)
{
    if (path == m_reading)
        return;
    if (!m_reading.isEmpty()) {
        m_wanted = path; // after the read in progress; an older wish is dropped
        return;
    }
    m_reading = path;
    m_watcher.setFuture(QtConcurrent::run(&m_pool, [path] { return md::readSummary(path); }));
}

void ThumbToolTips::readFinished()
{
    const QString path = m_reading;
    m_reading.clear();
    const md::Summary summary = m_watcher.result();
    // An unreadable file keeps its plain tool tip (its name, and a damaged
    // file's reason), and is not read again on every hover.
    const QString text = summary.error.isEmpty() ? InfoPanel::toolTipText(summary) : summary.fileName;
    m_texts.insert(path, new QString(text));
    if (m_hovered && m_hoveredPath == path && summary.error.isEmpty())
        QToolTip::showText(QCursor::pos(), compose(text, m_hoveredExtra), m_hovered, m_hoveredArea);
    emit detailsRead(path);
    const QString next = std::exchange(m_wanted, QString());
    if (!next.isEmpty() && !m_texts.contains(next))
        startRead(next);
}
