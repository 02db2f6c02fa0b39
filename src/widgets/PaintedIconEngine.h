#pragma once
// An icon drawn by code at whatever size and device pixel ratio it is asked
// for, so it stays sharp at every scale factor: a subclass paints it into a
// rectangle; pixmaps are that painting on a transparent background.
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

class PaintedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
};
