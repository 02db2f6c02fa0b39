#pragma once
// The slide show's picture area: one picture, or a transition between two,
// on a background colour, fitted (aspect kept, centred) or stretched, with
// optional inner and outer frames over the picture's border. Draws through
// OpenGL (TransitionRenderer); when OpenGL cannot be set up it falls back to
// the filter engine's CPU kernels and QPainter, with the same picture.
//
// Being a QOpenGLWidget it needs a platform that gives widgets OpenGL
// contexts (xcb, Wayland, Windows): Qt cannot show one on the offscreen or
// minimal platforms at all, so check slideshow::openGLAvailable() first there.
#include <QColor>
#include <QImage>
#include <QMap>
#include <QOpenGLWidget>
#include <QStringList>
#include <QVariant>

#include "engines/render/SlicedPreparation.h"
#include "engines/render/TransitionRenderer.h"

#include <memory>

namespace orvane::filters {
class Filter;
}

namespace orvane::slideshow {

class TransitionView : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit TransitionView(QWidget *parent = nullptr);
    ~TransitionView() override;

    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }
    // Stretched to the whole area, or fitted with its aspect kept and centred.
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    // Frames over the picture's border while a transition shows (a picture
    // shown on its own has none); a size of 0 turns a frame off.
    void setFrames(const QColor &inner, int innerSize, const QColor &outer, int outerSize);

    // Shows one picture (no transition, no frames).
    void showPicture(const QImage &picture);
    // Starts a transition from one picture to the next at progress 0; the
    // caller then drives setProgress() from its animation clock. Parameters
    // are the filter's defaults unless given.
    void startTransition(const QImage &from, const QImage &to, const QString &filter,
                         const QMap<QString, QVariant> &params = {});
    // 0..100 of the running transition.
    void setProgress(double percent);
    double progress() const { return m_progress; }
    bool inTransition() const { return m_inTransition; }

    // The transitions a show will use, prepared ahead (shaders compiled and
    // drawn once, scratch textures made) so that their first frames carry
    // no set-up: one at a time while the view is idle, after a picture is on
    // screen and never during a running transition. pictureSize: the size
    // the show's pictures are drawn at (device pixels).
    void prepareTransitions(const QStringList &filters, const QSize &pictureSize);
    // How many of them wait to be prepared (tests).
    int transitionsToPrepare() const { return m_toPrepare.count(); }
    // The renderer's set-up work so far (zero before OpenGL is set up).
    TransitionRenderer::SetupCounts setupCounts() const;

    // True once initializeGL() found OpenGL wanting and the view draws with
    // the CPU kernels.
    bool usesFallback() const { return m_fallback; }
    // The renderer's error when it fell back, else empty.
    QString fallbackReason() const { return m_fallbackReason; }
    // Tests: draw with the CPU kernels even when OpenGL works.
    void forceFallback(bool on);

    // Where the picture lies in the widget (logical pixels).
    QRect pictureRect() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect pictureRectFor(const QSize &area) const;
    void paintFallback();
    QImage fallbackFrame();
    void uploadIfNeeded();
    void drawFramesCpu(QImage &img) const;
    void schedulePreparing();
    void prepareNext();

    std::unique_ptr<TransitionRenderer> m_renderer;
    QColor m_background = Qt::black;
    bool m_stretch = false;
    QColor m_innerColour, m_outerColour;
    int m_innerSize = 0, m_outerSize = 0;
    QImage m_from, m_to;
    QString m_filter;
    QMap<QString, QVariant> m_params;
    double m_progress = 0;
    bool m_inTransition = false;
    bool m_picturesDirty = true;
    bool m_transitionDirty = true;
    bool m_fallback = false;
    bool m_forceFallback = false;
    QString m_fallbackReason;
    SlicedPreparation m_toPrepare;
    bool m_prepareScheduled = false;
    // CPU fallback: the filter object and the last frame it gave.
    std::unique_ptr<filters::Filter> m_cpuFilter;
    QImage m_cpuFrame;
    double m_cpuFrameProgress = -1;
};

} // namespace orvane::slideshow
