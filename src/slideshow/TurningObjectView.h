#pragma once
// A picture on a turning cube, sphere, cone or cylinder, as a widget of any
// size: the 3D slide show's view, and a small view for any window that wants
// to show a picture that way (for example a downloaded picture).
//
//   auto *view = new orvane::slideshow::TurningObjectView(parent);
//   view->setObject(orvane::slideshow::ShowObject::Cube);
//   view->showPicture(image);      // any size; large pictures are scaled down
//   view->setTurning(true);        // one turn every 20 seconds
//
// Drawn through OpenGL (TurningObjectRenderer) where the platform gives
// widgets OpenGL contexts. Elsewhere (the offscreen platform of tests, a
// driver without OpenGL 3) it shows the picture and its transitions flat,
// with the filter engine's CPU kernels, so the view can be used anywhere
// without checking first.
#include "engines/render/ShowObjects.h"
#include "engines/render/SlicedPreparation.h"
#include "engines/render/TransitionRenderer.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

class QTimer;

namespace orvane::slideshow {

class PlayerClock;
class CpuTransitionView;
class ObjectGLWidget;

class TurningObjectView : public QWidget {
    Q_OBJECT
public:
    explicit TurningObjectView(QWidget *parent = nullptr);
    ~TurningObjectView() override;

    void setObject(ShowObject object);
    ShowObject object() const { return m_object; }
    // "Stretch Photo" of the slide show: the cube stands 0.5 lower.
    void setStretch(bool stretch);
    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }

    // The picture straight on the object. One larger than 1024 on a side is
    // scaled down here, on the calling thread: decode large files at
    // textureSize() on a worker (as the 3D player does) to keep the GUI
    // thread free.
    void showPicture(const QImage &picture);
    // From one picture to the next by a transition of the filter catalogue
    // (a plain cut for an empty or unknown name), at progress 0 until
    // setProgress() moves it (0..100).
    void startTransition(const QImage &from, const QImage &to, const QString &filter);
    void setProgress(double percent);
    double progress() const { return m_progress; }
    bool hasPicture() const { return !m_picture.isNull() || !m_to.isNull(); }

    // Turning: one turn every 20 seconds, timed by the clock (a steady clock
    // unless one is set; tests drive one by hand). Off, the object stays at
    // the angle it had.
    void setClock(std::shared_ptr<PlayerClock> clock);
    void setTurning(bool on);
    bool turning() const { return m_turning; }
    double angle() const;

    // True while drawn through OpenGL; false for the flat CPU view.
    bool usesOpenGL() const;
    // The GL_RENDERER string once drawn through OpenGL.
    QString rendererName() const;
    // The view as last drawn (for tests and screenshots).
    QImage grabFrame();
    // Processes events until the last change is drawn.
    bool settle(int timeoutMs);

    // The transitions a show will use, prepared ahead through OpenGL (a
    // slice of about 8 ms, or one shader compiled, per turn of the event
    // loop once a picture is on the object, never during a transition) so
    // that their first frames carry no shader compilation; pictureSize: the
    // size the pictures are given at.
    void prepareTransitions(const QStringList &filters, const QSize &pictureSize);
    int transitionsToPrepare() const { return m_toPrepare.count(); }
    // The OpenGL transitions' set-up work so far (zero without OpenGL).
    TransitionRenderer::SetupCounts transitionSetupCounts() const;

    // The size pictures are best given at for the view's current size.
    QSize textureSize() const { return textureSizeFor(size()); }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class ObjectGLWidget;
    void useCpuView(const QString &reason);
    void ensureView(); // the OpenGL or the CPU view, made once
    void repaintView();
    void syncTimer();

    ShowObject m_object = ShowObject::Cube;
    bool m_stretch = false;
    QColor m_background = Qt::black;
    // What the texture shows: a picture, or a transition from m_picture to m_to.
    QImage m_picture, m_to;
    QString m_filter;
    SlicedPreparation m_toPrepare;
    double m_progress = 0;
    quint64 m_generation = 0; // changes with each new picture or transition

    std::shared_ptr<PlayerClock> m_clock;
    bool m_turning = false;
    qint64 m_turnOrigin = 0;
    double m_frozenAngle = 0;

    ObjectGLWidget *m_gl = nullptr;
    CpuTransitionView *m_cpu = nullptr;
    QTimer *m_frameTimer = nullptr;
};

} // namespace orvane::slideshow
