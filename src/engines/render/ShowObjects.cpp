/*
 * Builds the triangle meshes of the four slide show objects, with normals and texture coordinates,
 * and the matrices that place, turn and project them. The cube is made of six flat faces. The
 * sphere, cone and cylinder come from addSide, which builds a band of rows and columns, and the
 * cone and cylinder add flat discs from addCap. addTriangle orders each triangle's indices so its
 * face points the same way as its vertex normals. The same model, view and projection product also
 * serves silhouetteShare and projectedPoint. They project the mesh's vertices into window pixels
 * to measure on the CPU where an object lands and what share of the viewport it covers.
 */
#include "engines/render/ShowObjects.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

namespace orvane::slideshow {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Appends a triangle, wound counter-clockwise seen from outside (the side its
// vertices' normals point to).
void addTriangle(Mesh &m, quint32 a, quint32 b, quint32 c)
{
    const MeshVertex &va = m.vertices[a], &vb = m.vertices[b], &vc = m.vertices[c];
    // The face's direction comes from the given order. If it points against the summed vertex
    // normals, b and c are swapped. A zero-area face keeps the given order.
    const QVector3D face = QVector3D::crossProduct(vb.position - va.position, vc.position - va.position);
    const QVector3D out = va.normal + vb.normal + vc.normal;
    if (QVector3D::dotProduct(face, out) >= 0)
        m.indices.insert(m.indices.end(), {a, b, c});
    else
        m.indices.insert(m.indices.end(), {a, c, b});
}

quint32 addVertex(Mesh &m, QVector3D position, QVector3D normal, float u, float v)
{
    // Normals are stored at unit length, so callers may pass any non-zero direction. The returned
    // index is the vertex's position in the list.
    m.vertices.push_back({position, normal.normalized(), QVector2D(u, v)});
    return quint32(m.vertices.size() - 1);
}

// Angle about the vertical axis of slice column i (0..slices): from -pi at
// the back through 0 at the front (facing the viewer) to pi at the back.
double columnAngle(int i, int slices) { return -kPi + 2.0 * kPi * i / slices; }
// Column slices lies at the same angle as column 0 (both at the back) but has u = 1 instead of 0.
// This seam copy stops the picture from wrapping back across one band.
float columnU(int i, int slices) { return float(i) / float(slices); }
// An angle of 0 points to +z (toward the viewer) and pi/2 to +x.
QVector3D around(double theta) { return QVector3D(float(std::sin(theta)), 0.f, float(std::cos(theta))); }

// A band of the side of a round object: rows of columns, row r at height
// y(r), radius radius(r), v v(r), normal normal(theta, r). Rows whose radius
// is 0 (a pole, an apex) get one vertex per slice at the slice's middle.
template <class Y, class Radius, class Normal>
void addSide(Mesh &m, int slices, int rows, Y y, Radius radius, Normal normal, float v0, float v1)
{
    std::vector<std::vector<quint32>> grid(size_t(rows + 1));
    for (int r = 0; r <= rows; ++r) {
        const float v = v0 + (v1 - v0) * float(r) / float(rows);
        const double rad = radius(r);
        auto &row = grid[size_t(r)];
        // At a pole each slice gets its own vertex, at the slice's middle angle and middle u, so
        // each triangle meeting the pole has an apex matching its own slice.
        if (rad <= 1e-9) {
            for (int i = 0; i < slices; ++i) {
                const double mid = (columnAngle(i, slices) + columnAngle(i + 1, slices)) / 2;
                row.push_back(addVertex(m, QVector3D(0.f, float(y(r)), 0.f), normal(mid, r),
                                        (columnU(i, slices) + columnU(i + 1, slices)) / 2, v));
            }
            continue;
        }
        // Ordinary rows hold slices + 1 vertices because of the seam copy.
        for (int i = 0; i <= slices; ++i) {
            const double theta = columnAngle(i, slices);
            row.push_back(addVertex(m, around(theta) * float(rad) + QVector3D(0.f, float(y(r)), 0.f), normal(theta, r),
                                    columnU(i, slices), v));
        }
    }
    for (int r = 0; r < rows; ++r) {
        const auto &top = grid[size_t(r)], &bottom = grid[size_t(r + 1)];
        // Only pole rows hold exactly slices vertices, which is how they are told apart here.
        const bool topPole = top.size() == size_t(slices), bottomPole = bottom.size() == size_t(slices);
        for (int i = 0; i < slices; ++i) {
            // In a pole row both upper corners are the same vertex, so the triangle that would use
            // both is skipped below, leaving one triangle per slice.
            const quint32 tl = top[size_t(i)], tr = topPole ? top[size_t(i)] : top[size_t(i + 1)];
            const quint32 bl = bottom[size_t(i)], br = bottomPole ? bottom[size_t(i)] : bottom[size_t(i + 1)];
            if (!bottomPole)
                addTriangle(m, bl, br, tr);
            if (!topPole)
                addTriangle(m, bl, tr, tl);
        }
    }
}

// A flat round cap at height y facing up (+1) or down (-1): concentric rings
// mapped straight onto the picture, whose middle is the cap's centre. Seen
// from outside the picture is upright: from above its top lies away from the
// viewer, from below toward him.
void addCap(Mesh &m, int slices, int rings, float y, int facing)
{
    const QVector3D normal(0.f, float(facing), 0.f);
    // x and z run from -0.5 to 0.5 across the cap and map onto 0..1. A cap facing down flips v, so
    // the picture reads upright from below too.
    auto uvOf = [facing](float x, float z) { return QVector2D(0.5f + x, facing > 0 ? 0.5f + z : 0.5f - z); };
    const QVector2D c = uvOf(0, 0);
    const quint32 centre = addVertex(m, QVector3D(0.f, y, 0.f), normal, c.x(), c.y());
    std::vector<quint32> inner;
    for (int k = 1; k <= rings; ++k) {
        // The outer ring's radius is 0.5, matching the side of the cone and the cylinder.
        const float rad = 0.5f * float(k) / float(rings);
        std::vector<quint32> ring;
        // Ring vertices are not shared with the side, and uv is planar, so no seam copy is needed.
        // The last slice joins the first through the modulo below.
        for (int i = 0; i < slices; ++i) {
            const QVector3D p = around(columnAngle(i, slices)) * rad + QVector3D(0.f, y, 0.f);
            const QVector2D uv = uvOf(p.x(), p.z());
            ring.push_back(addVertex(m, p, normal, uv.x(), uv.y()));
        }
        for (int i = 0; i < slices; ++i) {
            const int j = (i + 1) % slices;
            // The first ring is a fan around the centre. Each later ring forms a strip of two
            // triangles per slice with the ring inside it.
            if (inner.empty()) {
                addTriangle(m, centre, ring[size_t(i)], ring[size_t(j)]);
            } else {
                addTriangle(m, inner[size_t(i)], ring[size_t(i)], ring[size_t(j)]);
                addTriangle(m, inner[size_t(i)], ring[size_t(j)], inner[size_t(j)]);
            }
        }
        inner = std::move(ring);
    }
}

QVector3D toWindow(const QMatrix4x4 &mvp, QVector3D p, QSize viewport)
{
    const QVector4D clip = mvp * QVector4D(p, 1.f);
    // The perspective divide gives x and y from -1 to 1. y is flipped so that window y grows
    // downward, like pixel rows.
    const double x = clip.x() / clip.w(), y = clip.y() / clip.w();
    return QVector3D(float((x + 1) / 2 * viewport.width()), float((1 - y) / 2 * viewport.height()), float(clip.w()));
}

double cross(const QPointF &o, const QPointF &a, const QPointF &b)
{
    // Positive when o, a, b turn counter-clockwise in axes with y up.
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Monotone chain: the points are sorted by x then y, and the lower and upper hulls are built in
// turn. Fewer than three points come back sorted as they are. Collinear points are dropped because
// of the <= 0 test.
std::vector<QPointF> convexHull(std::vector<QPointF> pts)
{
    std::sort(pts.begin(), pts.end(), [](const QPointF &a, const QPointF &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (pts.size() < 3)
        return pts;
    std::vector<QPointF> hull(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // t marks the lower hull's end, so the upper hull never pops into it.
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    // The chain ends by repeating the first point, which is cut here.
    hull.resize(k - 1);
    return hull;
}

// The polygon's part inside the rectangle (Sutherland-Hodgman).
std::vector<QPointF> clipped(std::vector<QPointF> poly, const QRectF &r)
{
    // Each pass keeps every inside vertex and adds the crossing point of every edge that changes
    // side. A crossing is only computed when the ends lie on opposite sides, so the divisions
    // below never divide by zero.
    auto clipEdge = [&](auto inside, auto intersect) {
        std::vector<QPointF> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const QPointF a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ina = inside(a), inb = inside(b);
            if (ina)
                out.push_back(a);
            if (ina != inb)
                out.push_back(intersect(a, b));
        }
        poly = std::move(out);
    };
    auto atX = [](double x) {
        return [x](QPointF a, QPointF b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
    };
    clipEdge([&](QPointF p) { return p.x() >= r.left(); }, atX(r.left()));
    clipEdge([&](QPointF p) { return p.x() <= r.right(); }, atX(r.right()));
    clipEdge([&](QPointF p) { return p.y() >= r.top(); }, atY(r.top()));
    clipEdge([&](QPointF p) { return p.y() <= r.bottom(); }, atY(r.bottom()));
    return poly;
}

double polygonArea(const std::vector<QPointF> &poly)
{
    double a = 0;
    // Shoelace sum. The absolute value makes the winding order irrelevant, and fewer than three
    // points give 0.
    for (size_t i = 0; i < poly.size(); ++i) {
        const QPointF &p = poly[i], &q = poly[(i + 1) % poly.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return std::fabs(a) / 2;
}

QMatrix4x4 mvpOf(ShowObject object, bool stretch, double angleDegrees, QSize viewport)
{
    // Applied right to left: the model placement, then the camera, then the perspective.
    return projectionMatrix(viewport) * viewMatrix() * modelMatrix(objectPlacement(object, stretch), angleDegrees);
}

} // namespace

const char *showObjectName(ShowObject object)
{
    switch (object) {
    case ShowObject::Cube:
        return "Cube";
    case ShowObject::Sphere:
        return "Sphere";
    case ShowObject::Cone:
        return "Cone";
    case ShowObject::Cylinder:
        return "Cylinder";
    }
    // Reached only for a value outside the enum.
    return "Cube";
}

// A unit cube centred on the origin. Each face has its own four vertices, so its normal stays flat
// and its picture covers the full 0..1 texture.
Mesh cubeMesh()
{
    struct Face {
        QVector3D normal, right, up;
    };
    // right x up = normal for each face: the picture reads left to right and
    // top to bottom when the face is seen from outside.
    const Face faces[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   // front
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  // right
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, // back
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  // left
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  // top
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},  // bottom
    };
    Mesh m;
    for (const Face &f : faces) {
        auto corner = [&](float u, float v) {
            // v = 0 is the picture's top, which is why up is weighted by 0.5 - v.
            return addVertex(m, f.normal * 0.5f + f.right * (u - 0.5f) + f.up * (0.5f - v), f.normal, u, v);
        };
        const quint32 bl = corner(0, 1), br = corner(1, 1), tr = corner(1, 0), tl = corner(0, 0);
        addTriangle(m, bl, br, tr);
        addTriangle(m, bl, tr, tl);
    }
    return m;
}

Mesh sphereMesh(int slices, int stacks)
{
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    Mesh m;
    // Latitude runs from pi/2 at the top row down to -pi/2 at the bottom.
    auto lat = [stacks](int r) { return kPi / 2 - kPi * r / stacks; };
    addSide(
        m, slices, stacks, [&](int r) { return 0.5 * std::sin(lat(r)); },
        [&](int r) { return r == 0 || r == stacks ? 0.0 : 0.5 * std::cos(lat(r)); },
        [&](double theta, int r) {
            // The normal points the same way as the position, which is half its length, giving a
            // sphere of diameter 1.
            return around(theta) * float(std::cos(lat(r))) + QVector3D(0.f, float(std::sin(lat(r))), 0.f);
        },
        0.f, 1.f);
    return m;
}

Mesh coneMesh(int slices, int capRings, int sideRings)
{
    slices = std::max(3, slices);
    capRings = std::max(1, capRings);
    sideRings = std::max(1, sideRings);
    Mesh m;
    // The side's outward normal leans up by the slope: radius 0.5 over height 1.
    addSide(
        m, slices, sideRings, [&](int r) { return 0.5 - double(r) / sideRings; },
        [&](int r) { return 0.5 * r / sideRings; },
        [](double theta, int) { return around(theta) + QVector3D(0.f, 0.5f, 0.f); }, 0.f, 1.f);
    // Only the base gets a cap. It faces down.
    addCap(m, slices, capRings, -0.5f, -1);
    return m;
}

Mesh cylinderMesh(int slices, int capRings, int sideRings)
{
    slices = std::max(3, slices);
    capRings = std::max(1, capRings);
    sideRings = std::max(1, sideRings);
    Mesh m;
    // Radius 0.5 and height 1, with horizontal normals on the side. The caps use their own
    // vertices, so the edges stay sharp.
    addSide(
        m, slices, sideRings, [&](int r) { return 0.5 - double(r) / sideRings; }, [](int) { return 0.5; },
        [](double theta, int) { return around(theta); }, 0.f, 1.f);
    addCap(m, slices, capRings, 0.5f, 1);
    addCap(m, slices, capRings, -0.5f, -1);
    return m;
}

Mesh objectMesh(ShowObject object)
{
    switch (object) {
    case ShowObject::Cube:
        return cubeMesh();
    case ShowObject::Sphere:
        return sphereMesh();
    case ShowObject::Cone:
        return coneMesh();
    case ShowObject::Cylinder:
        return cylinderMesh();
    }
    return cubeMesh();
}

ObjectPlacement objectPlacement(ShowObject object, bool stretch)
{
    switch (object) {
    case ShowObject::Cube:
        // Only the cube is tilted, by 10 degrees about x, and stretch only lowers the cube.
        return {QVector3D(0.75f, stretch ? -0.5f : 0.f, 0.f), QVector3D(10, 10, 10), 10.f};
    case ShowObject::Sphere:
        return {QVector3D(0.5f, 0.75f, 0.f), QVector3D(14, 14, 14), 0.f};
    case ShowObject::Cone:
        return {QVector3D(0.f, -0.6f, 0.f), QVector3D(13, 12.5f, 13), 0.f};
    case ShowObject::Cylinder:
        return {QVector3D(0.f, 0.f, 0.f), QVector3D(12, 11, 12), 0.f};
    }
    return {};
}

double turnAngle(qint64 elapsedMs)
{
    // C++'s % keeps the dividend's sign, so a negative time is moved into range. For example,
    // minus a quarter period gives three quarters, which is 270 degrees.
    qint64 t = elapsedMs % kTurnPeriodMs;
    if (t < 0)
        t += kTurnPeriodMs;
    return 360.0 * double(t) / kTurnPeriodMs;
}

QMatrix4x4 modelMatrix(const ObjectPlacement &placement, double angleDegrees)
{
    QMatrix4x4 m;
    // QMatrix4x4 post-multiplies, so a vertex is scaled first, then turned about y, then tilted
    // about x, then moved. The tilt therefore leans the axis the object turns about.
    m.translate(kLayerPosition + placement.position);
    m.rotate(placement.tiltX, 1, 0, 0);
    m.rotate(float(angleDegrees), 0, 1, 0);
    m.scale(placement.size);
    return m;
}

QMatrix4x4 viewMatrix()
{
    QMatrix4x4 v;
    // The camera sits above and in front of the layer position, looks at it, and keeps y up.
    v.lookAt(kLayerPosition + QVector3D(0, kCameraHeight, kCameraDistance), kLayerPosition, QVector3D(0, 1, 0));
    return v;
}

QMatrix4x4 projectionMatrix(QSize viewport)
{
    // A viewport with no height counts as square.
    const float aspect = viewport.height() > 0 ? float(viewport.width()) / float(viewport.height()) : 1.f;
    float fovY = kFieldOfView;
    if (aspect < 1.f) // taller than wide: the field of view spans the width
        fovY = float(2.0 * std::atan(std::tan(kFieldOfView * kPi / 360.0) / aspect) * 180.0 / kPi);
    QMatrix4x4 p;
    p.perspective(fovY, aspect, 1.f, 100.f);
    return p;
}

QSize textureSizeFor(QSize viewSize)
{
    // A viewport with no area gets the smallest texture.
    if (viewSize.width() <= 0 || viewSize.height() <= 0)
        return QSize(64, 64);
    // Only scales down. For example, 1920 x 1080 gives a scale of 0.5333 and a texture of 1024 x
    // 576. Each side is then clamped to 64..1024, so 100 x 30 becomes 100 x 64 and loses its
    // proportions.
    const double scale = std::min(1.0, 1024.0 / std::max(viewSize.width(), viewSize.height()));
    return QSize(std::clamp(int(std::lround(viewSize.width() * scale)), 64, 1024),
                 std::clamp(int(std::lround(viewSize.height() * scale)), 64, 1024));
}

double silhouetteShare(ShowObject object, bool stretch, double angleDegrees, QSize viewport)
{
    if (viewport.isEmpty())
        return 0;
    const QMatrix4x4 mvp = mvpOf(object, stretch, angleDegrees, viewport);
    std::vector<QPointF> pts;
    // The outline is the hull of the projected mesh vertices, clipped to the viewport. The share
    // is its area divided by the viewport's, from 0 to 1.
    for (const MeshVertex &v : objectMesh(object).vertices) {
        const QVector3D w = toWindow(mvp, v.position, viewport);
        pts.emplace_back(w.x(), w.y());
    }
    const auto hull = clipped(convexHull(std::move(pts)), QRectF(0, 0, viewport.width(), viewport.height()));
    return polygonArea(hull) / (double(viewport.width()) * viewport.height());
}

QPointF projectedPoint(ShowObject object, bool stretch, double angleDegrees, QSize viewport, QVector3D unitPoint)
{
    // unitPoint is in the mesh's own coordinates, before the model placement. The result is in
    // window pixels with y down.
    const QVector3D w = toWindow(mvpOf(object, stretch, angleDegrees, viewport), unitPoint, viewport);
    return QPointF(w.x(), w.y());
}

} // namespace orvane::slideshow
