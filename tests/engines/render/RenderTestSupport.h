#pragma once
// What the OpenGL preparation tests share: an offscreen context made
// current, and a test picture with detail a transition visibly moves.
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>

namespace orvane::testing {

// A diagonal gradient (two colour pairs, by variant) with upright stripes
// across its middle third: one `stripe` pixels wide every `step` pixels.
inline QImage stripedPicture(QSize size, int variant, int step, int stripe)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, variant ? QColor(20, 90, 200) : QColor(240, 200, 40));
    g.setColorAt(1, variant ? QColor(250, 240, 220) : QColor(40, 20, 120));
    p.fillRect(img.rect(), g);
    for (int x = 0; x < size.width(); x += step)
        p.fillRect(x, size.height() / 3, stripe, size.height() / 3, variant ? Qt::white : Qt::black);
    return img;
}

// An OpenGL context on an offscreen surface of its own format.
struct OffscreenGl {
    QOpenGLContext context;
    QOffscreenSurface surface;

    // Makes the context and the surface and makes them current.
    bool start()
    {
        if (!context.create())
            return false;
        surface.setFormat(context.format());
        surface.create();
        return context.makeCurrent(&surface);
    }
    bool makeCurrent() { return context.makeCurrent(&surface); }
};

} // namespace orvane::testing
