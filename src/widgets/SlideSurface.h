#pragma once
// What the slide show players and the MultiMedia tab's photo show draw on:
// a picture, or a transition between two pictures with the show's frames
// over it, on the background colour.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>

#include "engines/render/TransitionInput.h"

#include <memory>

namespace orvane::filters {
class Filter;
}

namespace orvane::slideshow {

// The frames drawn over a picture of the given size: the outer frame along
// the picture's edges, the inner one (corner radius 5) from (s, s) with the
// size less round(1.9 s), s being the outer frame's size. Strokes are centred
// on these rectangles.
QRectF outerFrameRect(QSize bitmap);
QRectF innerFrameRect(QSize bitmap, int outerSize);
constexpr double kInnerFrameRadius = 5.0;
// Draws both frames on the picture (the outer first); a size <= 0 draws none.
void drawFrames(QImage &bitmap, QColor inner, int innerSize, QColor outer, int outerSize);


// The surface the player draws on: a picture, or a transition between two
// pictures at a progress of 0 to 100 with the frames over it, on the
// background colour, fitted (proportions kept) or stretched over the widget.
// The player draws through the OpenGL view (TransitionView) where the
// platform gives OpenGL contexts, and through CpuTransitionView elsewhere.
class SlideSurface {
public:
    virtual ~SlideSurface() = default;
    virtual QWidget *widget() = 0;
    virtual void setBackground(QColor colour) = 0;
    virtual void setStretch(bool stretch) = 0;
    virtual void setFrames(QColor inner, int innerSize, QColor outer, int outerSize) = 0;
    // A picture without frames (ends a transition).
    virtual void showPicture(const QImage &picture) = 0;
    virtual void startTransition(const QImage &from, const QImage &to, const QString &filter) = 0;
    virtual void setProgress(double progress) = 0;
    // The transitions the show will use, to prepare ahead where the surface
    // has set-up to do for them (the OpenGL view); pictureSize: the size its
    // pictures are drawn at.
    virtual void prepareTransitions(const QStringList &filters, QSize pictureSize)
    {
        Q_UNUSED(filters);
        Q_UNUSED(pictureSize);
    }
    // Waits until the last requested frame is on screen (tests, screenshots).
    virtual bool settle(int timeoutMs) = 0;
    // The frame drawn last, where the view keeps one (the CPU view); else empty.
    virtual QImage frame() const = 0;
};

// The surface for a parent widget: the OpenGL view where widgets can have
// OpenGL (widgetOpenGLAvailable), else CpuTransitionView. Also the MultiMedia
// tab's photo show draws on one.
std::unique_ptr<SlideSurface> makeSlideSurface(QWidget *parent);

// The same surface made when it first shows a picture: until then a plain
// widget stands in its place, and no OpenGL context is made (creating one
// costs a start-up a noticeable time under a software renderer). The
// settings given before are passed on to the surface when it is made.
std::unique_ptr<SlideSurface> makeSlideSurfaceOnFirstUse(QWidget *parent);

// The transitions drawn by the filter engine's CPU kernels, one frame at a
// time on a worker thread (a newer progress replaces one still waiting), the
// frames drawn over each output: the player's surface without OpenGL (the
// offscreen platform, a driver without contexts), where an OpenGL widget
// cannot be shown at all.
class CpuTransitionView : public QWidget {
    Q_OBJECT
public:
    explicit CpuTransitionView(QWidget *parent = nullptr);
    ~CpuTransitionView() override;

    void setBackground(QColor colour);
    void setStretch(bool stretch);
    void setFrames(QColor inner, int innerSize, QColor outer, int outerSize);
    void showPicture(const QImage &picture);
    void startTransition(const QImage &from, const QImage &to, const QString &filter);
    void setProgress(double progress);
    // Readies the kernels' picture buffers for frames of pictureSize on the
    // worker, so that the show's first transition starts without page faults.
    void prepareTransitions(const QStringList &filters, QSize pictureSize);

    bool stretched() const { return m_stretch; }
    // The picture on screen, before fitting or stretching.
    QImage frame() const { return m_frame; }
    bool waitForFrame(int timeoutMs);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderNext();
    void rendered(quint64 generation, const QImage &output);

    QColor m_background = Qt::black;
    bool m_stretch = false;
    QColor m_inner, m_outer;
    int m_innerSize = 0, m_outerSize = 0;
    QImage m_frame;
    std::shared_ptr<filters::Filter> m_filter;
    quint64 m_generation = 0;
    double m_wanted = 0;
    bool m_hasWanted = false, m_busy = false;
    QThreadPool m_pool;
};

} // namespace orvane::slideshow
