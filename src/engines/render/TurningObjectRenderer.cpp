// The 3D slide show's object renderer: the four meshes in vertex buffers, one
// lit texture shader, and a framebuffer object holding the texture, into
// which TransitionRenderer draws the picture or the running transition.
#include "engines/render/TurningObjectRenderer.h"

#include "engines/render/TransitionRenderer.h"
#include "engines/filters/FilterEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane::slideshow {

namespace {

const char *const kObjectVertex = R"(
in vec3 aPos;
in vec3 aNormal;
in vec2 aUV;
uniform mat4 uMvp;
uniform mat3 uNormalMat;
out vec3 vNormal;
out vec2 vUV;
void main()
{
    vNormal = uNormalMat * aNormal;
    vUV = aUV;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// A soft light from the viewer's upper left over a high ambient share, so the
// object reads as a solid while the picture keeps nearly its own colours.
// The texture's rows run bottom-up (the transition renderer draws the
// picture's top at the framebuffer's top), hence 1 - v. Transparent parts of
// a picture show the object's own grey.
const char *const kObjectFragment = R"(
in vec3 vNormal;
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uTex;
uniform int uHasTex;
uniform vec3 uLight;
void main()
{
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing)
        n = -n;
    float shade = 0.62 + 0.38 * max(dot(n, uLight), 0.0);
    vec3 grey = vec3(0.55);
    vec3 c = grey;
    if (uHasTex != 0) {
        vec4 t = texture(uTex, vec2(vUV.x, 1.0 - vUV.y));
        c = t.rgb + (1.0 - t.a) * grey;
    }
    fragColor = vec4(c * shade, 1.0);
}
)";

const QVector3D kLight = QVector3D(-0.35f, 0.45f, 1.0f).normalized();

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
};

bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// What a software renderer (llvmpipe) keys its compiled variants of the
// object's shader on, of the texture's size: whether each side is a power of
// two. The player gives every picture at the texture size of its window, but
// a view may show a picture of another size before, and the size changes
// when the window grows.
int sizeKind(QSize size) { return (powerOfTwo(size.width()) ? 1 : 0) | (powerOfTwo(size.height()) ? 2 : 0); }

} // namespace

struct TurningObjectRenderer::Impl : QOpenGLExtraFunctions {
    bool initialized = false;
    QString error, rendererName;
    TransitionRenderer transition;
    QOpenGLShaderProgram program;
    int uMvp = -1, uNormalMat = -1, uTex = -1, uHasTex = -1, uLight = -1;
    std::array<GpuMesh, 4> meshes{};
    ShowObject object = ShowObject::Cube;
    bool stretch = false;

    // The texture (the object's material) and what it shows.
    GLuint tex = 0, fbo = 0;
    QSize texSize;
    bool hasPicture = false;
    bool dirty = false;
    double progress = 0;

    // Drawing the object ahead: a one-pixel framebuffer of the formats a
    // window's has (8-bit colour, packed depth and stencil), and the kinds
    // of texture size the shader has been drawn with.
    GLuint primeFbo = 0, primeColour = 0, primeDepth = 0;
    QSet<int> primedKinds;
    quint64 objectPrimings = 0;

    bool build(const QString &version)
    {
        const QByteArray v = version.toLatin1();
        if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, v + kObjectVertex) ||
            !program.addShaderFromSourceCode(QOpenGLShader::Fragment, v + kObjectFragment)) {
            error = QCoreApplication::translate("TurningObjectRenderer", "the object shaders do not compile: %1").arg(program.log());
            return false;
        }
        program.bindAttributeLocation("aPos", 0);
        program.bindAttributeLocation("aNormal", 1);
        program.bindAttributeLocation("aUV", 2);
        if (!program.link()) {
            error = QCoreApplication::translate("TurningObjectRenderer", "the object shaders do not link: %1").arg(program.log());
            return false;
        }
        uMvp = program.uniformLocation("uMvp");
        uNormalMat = program.uniformLocation("uNormalMat");
        uTex = program.uniformLocation("uTex");
        uHasTex = program.uniformLocation("uHasTex");
        uLight = program.uniformLocation("uLight");
        for (ShowObject o : {ShowObject::Cube, ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder})
            upload(meshes[size_t(o)], objectMesh(o));
        return true;
    }

    void upload(GpuMesh &g, const Mesh &m)
    {
        std::vector<float> data;
        data.reserve(m.vertices.size() * 8);
        for (const MeshVertex &v : m.vertices)
            data.insert(data.end(), {v.position.x(), v.position.y(), v.position.z(), v.normal.x(), v.normal.y(),
                                     v.normal.z(), v.uv.x(), v.uv.y()});
        glGenVertexArrays(1, &g.vao);
        glBindVertexArray(g.vao);
        glGenBuffers(1, &g.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &g.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(quint32)), m.indices.data(),
                     GL_STATIC_DRAW);
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void *>(6 * sizeof(float)));
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        g.count = GLsizei(m.indices.size());
    }

    void ensureTexture(QSize size)
    {
        if (tex && size == texSize)
            return;
        if (!tex) {
            glGenTextures(1, &tex);
            glGenFramebuffers(1, &fbo);
        }
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        setSampling();
        GLint prev = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
        texSize = size;
    }

    // Draws the picture or the transition at its progress into the texture,
    // on the GPU, when either has changed since the last frame.
    void updateTexture()
    {
        if (!dirty || !hasPicture)
            return;
        dirty = false;
        const QSize size = transition.pictureSize();
        if (size.isEmpty())
            return;
        ensureTexture(size);
        GLint prev = 0, vp[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        glGetIntegerv(GL_VIEWPORT, vp);
        const bool blend = glIsEnabled(GL_BLEND), depth = glIsEnabled(GL_DEPTH_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, size.width(), size.height());
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        transition.setProgress(progress);
        transition.render(QRect(QPoint(0, 0), size), size);
        glBindTexture(GL_TEXTURE_2D, tex);
        glGenerateMipmap(GL_TEXTURE_2D);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
        glViewport(vp[0], vp[1], vp[2], vp[3]);
        if (blend)
            glEnable(GL_BLEND);
        if (depth)
            glEnable(GL_DEPTH_TEST);
    }

    // Texture parameters of the object's texture: mipmapped (faces seen at a
    // slant, and small views, show the picture reduced without shimmering as
    // the object turns) and clamped (the seam's columns sit exactly at the
    // picture's edges).
    void setSampling()
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // Draws the object's shader once, as a frame draws it, with a small
    // texture of the kind of size the pictures will have, so that the
    // software renderer's variant for it is compiled now and not during a
    // frame. False when that kind was drawn already.
    bool primeObject(QSize pictureSize)
    {
        const int kind = sizeKind(pictureSize);
        if (primedKinds.contains(kind))
            return false;
        primedKinds.insert(kind);
        ++objectPrimings;
        GLint prevFbo = 0, prevVp[4] = {0, 0, 0, 0}, prevProgram = 0, prevActive = 0, prevTex = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
        glGetIntegerv(GL_VIEWPORT, prevVp);
        glGetIntegerv(GL_CURRENT_PROGRAM, &prevProgram);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &prevActive);
        const bool depth = glIsEnabled(GL_DEPTH_TEST), blend = glIsEnabled(GL_BLEND), cull = glIsEnabled(GL_CULL_FACE),
                   scissor = glIsEnabled(GL_SCISSOR_TEST);
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &prevTex);
        if (!primeFbo) {
            glGenTextures(1, &primeColour);
            glBindTexture(GL_TEXTURE_2D, primeColour);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glGenRenderbuffers(1, &primeDepth);
            glBindRenderbuffer(GL_RENDERBUFFER, primeDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glGenFramebuffers(1, &primeFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, primeColour, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, primeDepth);
        }
        // A texture of 3 or 4 texels a side: the same kind, mipmapped and
        // sampled as the object's.
        const QSize sample(kind & 1 ? 4 : 3, kind & 2 ? 4 : 3);
        GLuint sampleTex = 0;
        glGenTextures(1, &sampleTex);
        glBindTexture(GL_TEXTURE_2D, sampleTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sample.width(), sample.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        setSampling();
        glGenerateMipmap(GL_TEXTURE_2D);

        glBindFramebuffer(GL_FRAMEBUFFER, primeFbo);
        glViewport(0, 0, 1, 1);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClearDepthf(1.f);
        glClear(GL_DEPTH_BUFFER_BIT);
        program.bind();
        program.setUniformValue(uMvp, projectionMatrix(QSize(1, 1)) * viewMatrix());
        program.setUniformValue(uNormalMat, QMatrix3x3());
        program.setUniformValue(uLight, kLight);
        program.setUniformValue(uTex, 0);
        program.setUniformValue(uHasTex, 1);
        const GpuMesh &mesh = meshes[size_t(ShowObject::Cube)];
        glBindVertexArray(mesh.vao);
        glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        // A pixel read waits for the draw: its cost stays in this slice.
        GLubyte px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glDeleteTextures(1, &sampleTex);

        glBindTexture(GL_TEXTURE_2D, GLuint(prevTex));
        glActiveTexture(GLenum(prevActive));
        glUseProgram(GLuint(prevProgram));
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prevFbo));
        glViewport(prevVp[0], prevVp[1], prevVp[2], prevVp[3]);
        if (!depth)
            glDisable(GL_DEPTH_TEST);
        if (blend)
            glEnable(GL_BLEND);
        if (cull)
            glEnable(GL_CULL_FACE);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
        return true;
    }

    void freeAll()
    {
        if (!initialized)
            return;
        if (primeFbo) {
            glDeleteFramebuffers(1, &primeFbo);
            glDeleteTextures(1, &primeColour);
            glDeleteRenderbuffers(1, &primeDepth);
        }
        primeFbo = primeColour = primeDepth = 0;
        primedKinds.clear();
        for (GpuMesh &g : meshes) {
            glDeleteVertexArrays(1, &g.vao);
            glDeleteBuffers(1, &g.vbo);
            glDeleteBuffers(1, &g.ibo);
            g = GpuMesh{};
        }
        if (tex) {
            glDeleteTextures(1, &tex);
            glDeleteFramebuffers(1, &fbo);
        }
        tex = fbo = 0;
        program.removeAllShaders();
        initialized = false;
    }
};

TurningObjectRenderer::TurningObjectRenderer() : d(std::make_unique<Impl>()) {}

TurningObjectRenderer::~TurningObjectRenderer()
{
    if (d->initialized && QOpenGLContext::currentContext())
        d->freeAll();
}

bool TurningObjectRenderer::initialize()
{
    if (d->initialized)
        return true;
    if (!d->transition.initialize()) {
        d->error = d->transition.errorString();
        return false;
    }
    QOpenGLContext *ctx = QOpenGLContext::currentContext();
    d->initializeOpenGLFunctions();
    const QSurfaceFormat fmt = ctx->format();
    const bool modern = fmt.version() >= qMakePair(3, 3);
    const QString version = ctx->isOpenGLES() ? QStringLiteral("#version 300 es\nprecision highp float;\n")
                                              : (modern ? QStringLiteral("#version 330\n") : QStringLiteral("#version 130\n"));
    if (!d->build(version))
        return false;
    d->rendererName = d->transition.rendererName();
    d->initialized = true;
    d->error.clear();
    return true;
}

bool TurningObjectRenderer::isInitialized() const { return d->initialized; }
QString TurningObjectRenderer::errorString() const { return d->error; }
QString TurningObjectRenderer::rendererName() const { return d->rendererName; }

void TurningObjectRenderer::setObject(ShowObject object) { d->object = object; }
ShowObject TurningObjectRenderer::object() const { return d->object; }
void TurningObjectRenderer::setStretch(bool stretch) { d->stretch = stretch; }

void TurningObjectRenderer::showPicture(const QImage &picture)
{
    if (!d->initialized)
        return;
    if (picture.isNull()) {
        d->hasPicture = false;
        return;
    }
    d->transition.setPictures(picture, QImage());
    d->transition.setTransition(QString());
    d->progress = 0;
    d->hasPicture = true;
    d->dirty = true;
}

void TurningObjectRenderer::startTransition(const QImage &from, const QImage &to, const QString &filter)
{
    if (!d->initialized)
        return;
    if (to.isNull()) {
        showPicture(from);
        return;
    }
    // Drawn at the next picture's size.
    QImage input = from;
    if (input.isNull()) {
        input = QImage(to.size(), QImage::Format_ARGB32_Premultiplied);
        input.fill(Qt::transparent);
    } else if (input.size() != to.size()) {
        input = input.scaled(to.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    d->transition.setPictures(input, to);
    d->transition.setTransition(filter.trimmed());
    // Settings in pixels follow the size the transition is drawn at.
    d->transition.setParameters(filters::showTransitionSettings(filter, to.size()));
    d->progress = 0;
    d->hasPicture = true;
    d->dirty = true;
}

void TurningObjectRenderer::setProgress(double percent)
{
    if (std::isnan(percent))
        return;
    percent = std::clamp(percent, 0.0, 100.0);
    if (percent != d->progress)
        d->dirty = true;
    d->progress = percent;
}

double TurningObjectRenderer::progress() const { return d->progress; }

void TurningObjectRenderer::prepareTransition(const QString &filter, const QSize &pictureSize)
{
    prepareSome(filter, pictureSize, -1);
}

bool TurningObjectRenderer::prepareSome(const QString &filter, const QSize &pictureSize, int budgetMs)
{
    if (!d->initialized || pictureSize.isEmpty())
        return true;
    QElapsedTimer clock;
    clock.start();
    // The object's shader with a texture of the pictures' kind of size is a
    // slice of its own when it spent the budget.
    if (d->primeObject(pictureSize) && budgetMs >= 0 && clock.elapsed() >= budgetMs)
        return false;
    const int left = budgetMs < 0 ? -1 : int(std::max<qint64>(0, budgetMs - clock.elapsed()));
    // Drawn into the object's texture at the picture's own size, unblended.
    return d->transition.prepareSome(filter.trimmed(), pictureSize, true, false, left);
}

TransitionRenderer::SetupCounts TurningObjectRenderer::transitionSetupCounts() const { return d->transition.setupCounts(); }
quint64 TurningObjectRenderer::objectPrimings() const { return d->objectPrimings; }
bool TurningObjectRenderer::hasPicture() const { return d->hasPicture; }
QSize TurningObjectRenderer::textureSize() const { return d->texSize; }

void TurningObjectRenderer::render(QSize viewport, double angleDegrees, const QColor &background)
{
    if (!d->initialized || viewport.isEmpty())
        return;
    Impl &g = *d;
    g.updateTexture();
    const bool depth = g.glIsEnabled(GL_DEPTH_TEST), blend = g.glIsEnabled(GL_BLEND), cull = g.glIsEnabled(GL_CULL_FACE);
    g.glViewport(0, 0, viewport.width(), viewport.height());
    const float a = float(background.alphaF());
    g.glClearColor(float(background.redF()) * a, float(background.greenF()) * a, float(background.blueF()) * a, a);
    g.glClearDepthf(1.f);
    g.glDepthMask(GL_TRUE);
    g.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.glEnable(GL_DEPTH_TEST);
    g.glDepthFunc(GL_LESS);
    g.glDisable(GL_BLEND);
    g.glDisable(GL_CULL_FACE); // two-sided

    const QMatrix4x4 model = modelMatrix(objectPlacement(g.object, g.stretch), angleDegrees);
    const QMatrix4x4 mvp = projectionMatrix(viewport) * viewMatrix() * model;
    g.program.bind();
    g.program.setUniformValue(g.uMvp, mvp);
    g.program.setUniformValue(g.uNormalMat, model.normalMatrix());
    g.program.setUniformValue(g.uLight, kLight);
    g.program.setUniformValue(g.uTex, 0);
    g.program.setUniformValue(g.uHasTex, g.hasPicture && g.tex ? 1 : 0);
    g.glActiveTexture(GL_TEXTURE0);
    g.glBindTexture(GL_TEXTURE_2D, g.tex);
    const GpuMesh &mesh = g.meshes[size_t(g.object)];
    g.glBindVertexArray(mesh.vao);
    g.glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
    g.glBindVertexArray(0);
    g.program.release();

    if (!depth)
        g.glDisable(GL_DEPTH_TEST);
    if (blend)
        g.glEnable(GL_BLEND);
    if (cull)
        g.glEnable(GL_CULL_FACE);
}

// --- Offscreen frames ------------------------------------------------------------

namespace {

// A context of its own, made once on the GUI thread and released when the
// application quits.
struct OffscreenObjectGL {
    QOffscreenSurface *surface = nullptr;
    QOpenGLContext *context = nullptr;
    TurningObjectRenderer *renderer = nullptr;
    bool tried = false, ok = false;

    bool ensure()
    {
        if (tried)
            return ok;
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
            return false;
        tried = true;
        context = new QOpenGLContext;
        if (!context->create())
            return false;
        surface = new QOffscreenSurface;
        surface->setFormat(context->format());
        surface->create();
        if (!surface->isValid() || !context->makeCurrent(surface))
            return false;
        renderer = new TurningObjectRenderer;
        ok = renderer->initialize();
        context->doneCurrent();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [this] { release(); });
        return ok;
    }
    void release()
    {
        if (context && surface && context->makeCurrent(surface)) {
            delete renderer;
            context->doneCurrent();
        }
        renderer = nullptr;
        delete context;
        context = nullptr;
        delete surface;
        surface = nullptr;
        ok = false;
    }
};

OffscreenObjectGL &offscreenObjectGL()
{
    static OffscreenObjectGL *gl = new OffscreenObjectGL; // see TransitionRenderer's offscreen context
    return *gl;
}

} // namespace

QImage renderObjectOffscreen(const OffscreenObjectFrame &frame, QString *rendererName)
{
    if (frame.size.isEmpty())
        return QImage();
    OffscreenObjectGL &gl = offscreenObjectGL();
    if (!gl.ensure() || !gl.context->makeCurrent(gl.surface))
        return QImage();
    TurningObjectRenderer &r = *gl.renderer;
    if (rendererName)
        *rendererName = r.rendererName();
    r.setObject(frame.object);
    r.setStretch(frame.stretch);
    if (frame.next.isNull()) {
        r.showPicture(frame.picture);
    } else {
        r.startTransition(frame.picture, frame.next, frame.filter);
        r.setProgress(frame.progress);
    }
    QImage out;
    {
        QOpenGLFramebufferObject fbo(frame.size, QOpenGLFramebufferObject::CombinedDepthStencil);
        if (fbo.isValid() && fbo.bind()) {
            r.render(frame.size, frame.angle, frame.background);
            out = fbo.toImage().convertToFormat(QImage::Format_ARGB32);
            fbo.release();
        }
    }
    gl.context->doneCurrent();
    return out;
}

} // namespace orvane::slideshow
