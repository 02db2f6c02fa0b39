#pragma once
// Draws one turning object of the 3D slide show through OpenGL, with the
// show's picture (or the transition to the next picture) as its texture.
//
// The texture is a framebuffer object at the pictures' size. The transition
// renderer draws into it, on the GPU, whenever the picture or the
// transition's progress changes; each frame then only draws the lit object
// with it. Nothing goes back to the CPU.
//
// Works on the OpenGL context current when its functions are called (the one
// it was initialised on), like TransitionRenderer.
#include "engines/render/ShowObjects.h"
#include "engines/render/TransitionRenderer.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace orvane::slideshow {

class TurningObjectRenderer {
public:
    TurningObjectRenderer();
    ~TurningObjectRenderer(); // call with the context current (frees the GL objects)
    TurningObjectRenderer(const TurningObjectRenderer &) = delete;
    TurningObjectRenderer &operator=(const TurningObjectRenderer &) = delete;

    // Compiles the shaders and builds the four meshes on the current context;
    // false with errorString() when the context is too old (see
    // TransitionRenderer::initialize).
    bool initialize();
    bool isInitialized() const;
    QString errorString() const;
    QString rendererName() const;

    void setObject(ShowObject object);
    ShowObject object() const;
    // "Stretch Photo": the cube stands 0.5 lower.
    void setStretch(bool stretch);

    // The picture straight on the object (no transition).
    void showPicture(const QImage &picture);
    // A transition from one picture to the next (drawn at the next picture's
    // size; the first is scaled to it), at progress 0 until setProgress().
    // An empty or unknown filter is a plain cut.
    void startTransition(const QImage &from, const QImage &to, const QString &filter);
    void setProgress(double percent);
    double progress() const;
    // Prepares a transition ahead for pictures of the given size, so that
    // its first frame on the object carries no shader compilation: the
    // transition's programs (see TransitionRenderer::prepare), and the
    // object's shader drawn once with a texture of that shape (a software
    // renderer compiles a variant of it per kind of texture size).
    void prepareTransition(const QString &filter, const QSize &pictureSize);
    // The same in slices: stops once budgetMs is spent (after at least one
    // unit of work: the object's shader drawn, the transition's programs
    // compiled, or one of them drawn) and goes on from there at the next
    // call. True when all is prepared (or there is nothing to do). A frame
    // drawn before it is done finishes the rest.
    bool prepareSome(const QString &filter, const QSize &pictureSize, int budgetMs);
    // Set-up work so far, for tests and benchmarks: the transition's, and
    // how often the object's shader was drawn ahead.
    TransitionRenderer::SetupCounts transitionSetupCounts() const;
    quint64 objectPrimings() const;
    bool hasPicture() const;
    QSize textureSize() const;

    // Draws the object turned by angleDegrees on the background colour,
    // filling the viewport of the framebuffer bound when called (device
    // pixels). The framebuffer stays bound; depth testing and blending are
    // left as they were.
    void render(QSize viewport, double angleDegrees, const QColor &background);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// One frame drawn offscreen (its own surface, context and framebuffer) and
// read back, for tests and screenshots: the object at the angle with the
// picture, or mid-transition to a second picture when one is given.
// A null picture when OpenGL is not available.
struct OffscreenObjectFrame {
    ShowObject object = ShowObject::Cube;
    QSize size{800, 800};
    double angle = 0;
    bool stretch = false;
    QColor background = Qt::black;
    QImage picture, next;
    QString filter;
    double progress = 0;
};
QImage renderObjectOffscreen(const OffscreenObjectFrame &frame, QString *rendererName = nullptr);

} // namespace orvane::slideshow
