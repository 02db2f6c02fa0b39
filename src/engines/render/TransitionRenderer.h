#pragma once
// The slide show's transitions drawn through OpenGL: each of the filter
// catalogue's 23 transitions as fragment shaders that give the picture of the
// filter engine's CPU kernel (the CPU kernel stays the reference and the
// fallback when OpenGL is missing).
//
// The renderer works on the OpenGL context current when its functions are
// called (the one it was initialised on); it keeps both pictures as textures,
// so a frame of a running transition costs only the shader passes.
//
// Pictures are premultiplied ARGB32 as everywhere in the filter engine. Like
// the CPU kernels, a transition is drawn at the first picture's size: the
// second picture is scaled to it, progress 0 gives exactly the first picture
// and 100 exactly the (scaled) second one. Geometric parameters (Center,
// SlideAmount, ...) are in the first picture's pixels.
#include <QColor>
#include <QImage>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>

namespace orvane::slideshow {

class TransitionRenderer {
public:
    TransitionRenderer();
    ~TransitionRenderer(); // call with the context current (frees the GL objects)
    TransitionRenderer(const TransitionRenderer &) = delete;
    TransitionRenderer &operator=(const TransitionRenderer &) = delete;

    // Compiles the shaders on the current context. False, with errorString(),
    // when there is no current context or it lacks OpenGL 3.0 / OpenGL ES 3.0
    // (GLSL with integers, texelFetch and float render targets).
    bool initialize();
    bool isInitialized() const;
    QString errorString() const;
    // "GL_RENDERER" of the context it was initialised on (e.g. "llvmpipe ...").
    QString rendererName() const;

    // Uploads both pictures as textures, once: "to" is scaled to "from"'s size
    // as the CPU kernels scale Target. A null "to" is a transparent picture; a
    // null "from" draws nothing.
    void setPictures(const QImage &from, const QImage &to);
    QSize pictureSize() const; // "from"'s size

    // One of the catalogue's transitions; an unknown name (or an empty one) is
    // a plain cut: the first picture below 100 %, the second at 100 %.
    // Parameters go back to the filter's defaults (no back picture).
    void setTransition(const QString &filterName);
    QString transition() const; // empty for a plain cut

    // A float parameter of the transition (kept within the filter's range as
    // the filter object does; unknown names and NaN are ignored).
    void setParameter(const QString &name, double value);
    // A point parameter (Center, Origin, SlideAmount, ...).
    void setParameter(const QString &name, const QPointF &value);
    // Float (number) or point (QPointF) values by name, as a QVariant; a
    // QImage for "Back" is setBackPicture().
    void setParameters(const QMap<QString, QVariant> &params);
    // SwipeTransition's optional picture on the back of the turning page
    // (scaled to the first picture's size as the CPU kernel scales it); a
    // null picture gives the paper-like back. Cleared by setTransition().
    void setBackPicture(const QImage &back);

    // 0..100 (clamped); "Progress" of the filter.
    void setProgress(double percent);
    double progress() const;

    // Frames drawn over the picture's border (in the picture's pixels, scaled
    // with it): the outer one a square-cornered rectangle stroked along the
    // picture's edge, the inner one a rectangle with corners of radius 5 whose
    // left and top are outerSize and whose width and height are the picture's
    // less round(outerSize x 1.9). A size of 0 turns a frame off (the start).
    void setFrames(const QColor &inner, int innerSize, const QColor &outer, int outerSize);

    // Draws the transition of the two pictures, at the current progress,
    // filling the viewport (in device pixels of the current framebuffer, top
    // left origin, as Qt's coordinates; the framebuffer's height is taken from
    // the GL viewport set when called, as QOpenGLWidget::paintGL has it).
    // Premultiplied colour; blending is left as the caller set it. The
    // framebuffer bound when called is bound again at the end.
    void render(const QRect &viewport);
    // The same with the framebuffer's size given.
    void render(const QRect &viewport, const QSize &framebufferSize);

    // Does ahead the set-up the first frame of a transition would otherwise
    // carry: compiles its programs, makes the scratch textures its passes
    // need for pictures of the given size and draws every program once (a
    // software renderer compiles a shader variant on first draw). exact: the
    // picture will be drawn at its own size (else scaled into the viewport).
    // Blending is set as the frames will have it (the blend function is left
    // as the caller set it). The transition, pictures and progress set stay.
    // An unknown name does nothing.
    void prepare(const QString &filterName, const QSize &pictureSize, bool exact, bool blend = true);
    // The same in slices: stops once budgetMs is spent (after at least one
    // unit of work: the programs compiled, or one program drawn, which may
    // compile a shader variant) and goes on from there at the next call.
    // True when the transition is prepared (or there is nothing to do). A
    // view calls it once per turn of its event loop, so that no turn blocks
    // for long. A frame drawn before it is done finishes the rest.
    bool prepareSome(const QString &filterName, const QSize &pictureSize, bool exact, bool blend, int budgetMs);
    // Set-up work done so far, for tests and benchmarks: programs linked,
    // textures made (scratch and placeholder), priming runs.
    struct SetupCounts {
        quint64 programsLinked = 0, texturesMade = 0, primings = 0;
    };
    SetupCounts setupCounts() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Draws one frame of a transition offscreen (its own surface, context and
// framebuffer object) at "from"'s size and returns it as premultiplied ARGB32;
// a null picture when OpenGL is not available (no display, too old a
// context). params are the filter's float or point parameters by name. For
// tests, the benchmark and checking whether the GPU path works at all.
QImage renderTransitionOffscreen(const QImage &from, const QImage &to, const QString &filter, double progress,
                                 const QMap<QString, QVariant> &params = {});

// Whether an OpenGL context good enough for the renderer can be made here
// (checked once, then remembered).
bool openGLAvailable();

// Whether OpenGL widgets can draw here: the platform gives widgets contexts
// (not the offscreen and minimal platforms of tests and servers, where Qt
// cannot show a QOpenGLWidget at all) and openGLAvailable(). Where not, the
// views draw the same pictures on the CPU.
bool widgetOpenGLAvailable();

} // namespace orvane::slideshow
