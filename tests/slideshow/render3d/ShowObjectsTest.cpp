// The 3D slide show's geometry without OpenGL: the meshes are closed and wound
// outward, their texture coordinates have no triangle across the seam, no
// sheared pole, the picture upright and unmirrored; the placement table; the
// turn; a view in which every object fills most of a window of any shape.
#include "engines/render/ShowObjects.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QPointF>
#include <QRectF>

#include <cmath>
#include <map>
#include <tuple>

using namespace orvane::slideshow;

namespace {

constexpr double kPi = 3.14159265358979323846;
const ShowObject kObjects[] = {ShowObject::Cube, ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder};

// Positions compared to a millionth: vertices shared by position across a seam.
std::tuple<qint64, qint64, qint64> key(const QVector3D &p)
{
    return {std::llround(p.x() * 1e6), std::llround(p.y() * 1e6), std::llround(p.z() * 1e6)};
}

struct Triangle {
    const MeshVertex *v[3];
};

std::vector<Triangle> triangles(const Mesh &m)
{
    std::vector<Triangle> t;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        t.push_back({{&m.vertices[m.indices[i]], &m.vertices[m.indices[i + 1]], &m.vertices[m.indices[i + 2]]}});
    return t;
}

// Where on the picture the mesh shows a point of its surface: the texture
// coordinates of the triangle containing the point nearest to it along the
// ray from the object's centre (barycentric interpolation, as the GPU does).
bool uvAt(const Mesh &m, QVector3D dir, QVector2D *uv)
{
    dir.normalize();
    double best = 1e300;
    bool found = false;
    for (const Triangle &t : triangles(m)) {
        const QVector3D a = t.v[0]->position, b = t.v[1]->position, c = t.v[2]->position;
        // Ray from the origin: origin + s * dir = a + u (b - a) + v (c - a).
        const QVector3D e1 = b - a, e2 = c - a, p = QVector3D::crossProduct(dir, e2);
        const float det = QVector3D::dotProduct(e1, p);
        if (std::fabs(det) < 1e-12f)
            continue;
        const QVector3D tv = -a;
        const float u = QVector3D::dotProduct(tv, p) / det;
        const QVector3D q = QVector3D::crossProduct(tv, e1);
        const float v = QVector3D::dotProduct(dir, q) / det;
        const float s = QVector3D::dotProduct(e2, q) / det;
        if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f || s <= 0)
            continue;
        if (s < best) {
            best = s;
            *uv = t.v[0]->uv * (1 - u - v) + t.v[1]->uv * u + t.v[2]->uv * v;
            found = true;
        }
    }
    return found;
}

// A triangle of a flat cap (all at one height).
bool isCap(const Triangle &t)
{
    return t.v[0]->position.y() == t.v[1]->position.y() && t.v[1]->position.y() == t.v[2]->position.y() &&
           std::fabs(t.v[0]->normal.y()) > 0.99999f;
}

} // namespace

TEST(ShowObjects, MeshesAreClosedAndWoundOutward)
{
    for (ShowObject o : kObjects) {
        SCOPED_TRACE(showObjectName(o));
        const Mesh m = objectMesh(o);
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // Every edge, by position, belongs to exactly two triangles: no crack
        // along the seam, at a pole or where a cap meets the side.
        std::map<std::pair<std::tuple<qint64, qint64, qint64>, std::tuple<qint64, qint64, qint64>>, int> edges;
        int inward = 0, degenerate = 0, badNormals = 0, outside = 0;
        for (const Triangle &t : triangles(m)) {
            for (int e = 0; e < 3; ++e) {
                auto a = key(t.v[e]->position), b = key(t.v[(e + 1) % 3]->position);
                ++edges[std::minmax(a, b)];
            }
            const QVector3D face = QVector3D::crossProduct(t.v[1]->position - t.v[0]->position,
                                                           t.v[2]->position - t.v[0]->position);
            const QVector3D centroid = (t.v[0]->position + t.v[1]->position + t.v[2]->position) / 3;
            degenerate += face.length() < 1e-9f;
            // The objects are convex around their centre: outward is away from it.
            inward += QVector3D::dotProduct(face, centroid) <= 0;
            for (const MeshVertex *v : t.v) {
                badNormals += std::fabs(v->normal.length() - 1) > 1e-4f || QVector3D::dotProduct(v->normal, face) <= 0;
                outside += std::fabs(v->position.x()) > 0.5f + 1e-6f || std::fabs(v->position.y()) > 0.5f + 1e-6f ||
                           std::fabs(v->position.z()) > 0.5f + 1e-6f;
                outside += v->uv.x() < 0 || v->uv.x() > 1 || v->uv.y() < 0 || v->uv.y() > 1;
            }
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(degenerate, 0);
        EXPECT_EQ(badNormals, 0);
        EXPECT_EQ(outside, 0) << "positions within the unit box, texture coordinates within the picture";
        int open = 0;
        for (const auto &[edge, count] : edges)
            open += count != 2;
        EXPECT_EQ(open, 0) << "edges not shared by exactly two triangles";
    }
}

TEST(ShowObjects, RoundObjectsHaveNoTriangleAcrossTheSeamAndNoShearedPole)
{
    const int slices = 72;
    for (ShowObject o : {ShowObject::Sphere, ShowObject::Cone, ShowObject::Cylinder}) {
        SCOPED_TRACE(showObjectName(o));
        const Mesh m = objectMesh(o);
        int wide = 0, sheared = 0, poleTriangles = 0;
        for (const Triangle &t : triangles(m)) {
            if (isCap(t))
                continue; // mapped straight from above or below
            float lo = 2, hi = -1;
            for (const MeshVertex *v : t.v) {
                lo = std::min(lo, v->uv.x());
                hi = std::max(hi, v->uv.x());
            }
            // A triangle from one edge of the picture to the other would smear
            // the whole picture across one slice.
            wide += hi - lo > 1.5f / slices;
            // A pole or apex vertex (on the axis, at the picture's top or
            // bottom row; a cap's centre is the picture's middle) sits at the
            // middle u of its triangle's other two vertices.
            for (int i = 0; i < 3; ++i) {
                const MeshVertex *p = t.v[i], *a = t.v[(i + 1) % 3], *b = t.v[(i + 2) % 3];
                const bool onAxis = std::hypot(p->position.x(), p->position.z()) < 1e-6;
                if (!onAxis || (p->uv.y() != 0 && p->uv.y() != 1))
                    continue;
                ++poleTriangles;
                sheared += std::fabs(p->uv.x() - (a->uv.x() + b->uv.x()) / 2) > 1e-5f;
            }
        }
        EXPECT_EQ(wide, 0);
        EXPECT_EQ(sheared, 0);
        if (o != ShowObject::Cylinder) {
            EXPECT_EQ(poleTriangles, o == ShowObject::Sphere ? 2 * slices : slices);
        }
        // At the seam the picture's two edges meet at the same heights.
        QHash<QString, QList<const MeshVertex *>> seam;
        for (const MeshVertex &v : m.vertices)
            if ((v.uv.x() == 0 || v.uv.x() == 1) && std::fabs(v.normal.y()) < 0.99999f)
                seam[QString("%1 %2").arg(std::llround(v.position.y() * 1e6)).arg(std::llround(v.position.x() * 1e6))]
                    << &v;
        int unmatched = 0;
        for (const auto &list : seam) {
            bool left = false, right = false;
            for (const MeshVertex *v : list) {
                left |= v->uv.x() == 0;
                right |= v->uv.x() == 1;
                if (std::fabs(v->uv.y() - list.first()->uv.y()) > 1e-6f)
                    ++unmatched;
            }
            unmatched += !(left && right);
        }
        EXPECT_FALSE(seam.isEmpty());
        EXPECT_EQ(unmatched, 0);
    }
}

// Where the surface shows which part of the picture: the middle faces the
// viewer at angle 0, left is left and top is top seen from outside, and the
// sphere's picture is spread evenly by latitude and longitude.
TEST(ShowObjects, PictureIsUprightUnmirroredAndEvenlySpread)
{
    const struct {
        ShowObject object;
        QVector3D dir; // from the object's centre
        QVector2D uv;  // where on the picture
        float tolerance;
    } cases[] = {
        {ShowObject::Cube, {0, 0, 1}, {0.5f, 0.5f}, 1e-4f},
        {ShowObject::Cube, {-0.25f, 0.25f, 0.5f}, {0.25f, 0.25f}, 1e-4f},  // front, upper left
        {ShowObject::Cube, {0.5f, -0.25f, 0.25f}, {0.25f, 0.75f}, 1e-4f},  // right face, seen from the right
        {ShowObject::Cube, {-0.25f, 0.5f, -0.25f}, {0.25f, 0.25f}, 1e-4f}, // top, its top away from the viewer
        {ShowObject::Cube, {-0.25f, -0.5f, 0.25f}, {0.25f, 0.25f}, 1e-4f}, // bottom, its top toward the viewer
        {ShowObject::Sphere, {0, 0, 1}, {0.5f, 0.5f}, 1e-4f},
        {ShowObject::Sphere, {1, 0, 0}, {0.75f, 0.5f}, 2e-3f},
        {ShowObject::Sphere, {-1, 0, 0}, {0.25f, 0.5f}, 2e-3f},
        // 60 degrees north, 30 east: u 0.5 + 30/360, v 30/180.
        {ShowObject::Sphere,
         {float(std::cos(kPi / 3) * std::sin(kPi / 6)), float(std::sin(kPi / 3)), float(std::cos(kPi / 3) * std::cos(kPi / 6))},
         {0.5f + 30.f / 360, 30.f / 180},
         4e-3f},
        {ShowObject::Sphere, {0.05f, 0.999f, 0.02f}, {0, 0}, -1}, // near the pole: still on the picture's top rows
        {ShowObject::Cylinder, {0, 0.3f, 1}, {0.5f, 0.35f}, 2e-3f},
        {ShowObject::Cylinder, {-1, -0.3f, 0}, {0.25f, 0.65f}, 2e-3f},
        {ShowObject::Cylinder, {0.2f, 0.5f, -0.2f}, {0.7f, 0.3f}, 2e-3f}, // top cap, straight from above
        {ShowObject::Cone, {0, -0.2f, 0.3f}, {0.5f, 0.75f}, 2e-3f},       // side, a quarter below the middle
        {ShowObject::Cone, {0.2f, -0.5f, 0.1f}, {0.7f, 0.4f}, 2e-3f},     // base, from below
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << showObjectName(c.object) << " (" << c.dir.x() << "," << c.dir.y() << ","
                                          << c.dir.z() << ")");
        QVector2D uv;
        ASSERT_TRUE(uvAt(objectMesh(c.object), c.dir, &uv));
        if (c.tolerance < 0) {
            EXPECT_LT(uv.y(), 0.03f);
            continue;
        }
        EXPECT_NEAR(uv.x(), c.uv.x(), c.tolerance);
        EXPECT_NEAR(uv.y(), c.uv.y(), c.tolerance);
    }
}

TEST(ShowObjects, PlacementTable)
{
    const struct {
        ShowObject object;
        bool stretch;
        QVector3D position, size;
        float tilt;
    } table[] = {
        {ShowObject::Cube, false, {0.75f, 0, 0}, {10, 10, 10}, 10},
        {ShowObject::Cube, true, {0.75f, -0.5f, 0}, {10, 10, 10}, 10},
        {ShowObject::Sphere, false, {0.5f, 0.75f, 0}, {14, 14, 14}, 0},
        {ShowObject::Sphere, true, {0.5f, 0.75f, 0}, {14, 14, 14}, 0},
        {ShowObject::Cone, false, {0, -0.6f, 0}, {13, 12.5f, 13}, 0},
        {ShowObject::Cylinder, true, {0, 0, 0}, {12, 11, 12}, 0},
    };
    for (const auto &t : table) {
        const ObjectPlacement p = objectPlacement(t.object, t.stretch);
        EXPECT_EQ(p.position, t.position) << showObjectName(t.object) << " " << t.stretch;
        EXPECT_EQ(p.size, t.size) << showObjectName(t.object);
        EXPECT_EQ(p.tiltX, t.tilt) << showObjectName(t.object);
    }
    // "0.5 lower" on screen, and the layer's offset applied.
    const QSize window(1600, 900);
    const QPointF up = projectedPoint(ShowObject::Cube, false, 0, window, {0, 0, 0});
    const QPointF down = projectedPoint(ShowObject::Cube, true, 0, window, {0, 0, 0});
    EXPECT_NEAR(down.x(), up.x(), 0.5);
    EXPECT_GT(down.y(), up.y() + 10);
    // The view is centred on the layer: the cylinder at its origin stands in
    // the middle, the sphere right of it and higher.
    const QPointF cylinder = projectedPoint(ShowObject::Cylinder, false, 0, window, {0, 0, 0});
    EXPECT_NEAR(cylinder.x(), 800, 1e-3);
    EXPECT_NEAR(cylinder.y(), 450, 1e-3);
    const QPointF sphere = projectedPoint(ShowObject::Sphere, false, 0, window, {0, 0, 0});
    EXPECT_GT(sphere.x(), 800);
    EXPECT_LT(sphere.y(), 450);
}

TEST(ShowObjects, TurnsOnceEveryTwentySeconds)
{
    const std::pair<qint64, double> table[] = {{0, 0},       {5000, 90},     {10000, 180}, {19999, 359.982},
                                               {20000, 0},   {25000, 90},    {-5000, 270}, {3'600'000'123, 2.214}};
    for (const auto &[ms, angle] : table)
        EXPECT_NEAR(turnAngle(ms), angle, 1e-3) << ms;

    // The turn is about the object's own vertical axis: the cube's centre
    // stays where it is, the front's middle moves to the right first.
    const QSize window(800, 800);
    const QPointF c0 = projectedPoint(ShowObject::Cube, false, 0, window, {0, 0, 0});
    const QPointF c1 = projectedPoint(ShowObject::Cube, false, 40, window, {0, 0, 0});
    EXPECT_NEAR(c0.x(), c1.x(), 1e-3);
    EXPECT_NEAR(c0.y(), c1.y(), 1e-3);
    const QPointF f0 = projectedPoint(ShowObject::Sphere, false, 0, window, {0, 0, 0.5f});
    const QPointF f1 = projectedPoint(ShowObject::Sphere, false, 10, window, {0, 0, 0.5f});
    EXPECT_GT(f1.x(), f0.x());
}

// Every object, at every angle, in windows of each shape the player uses (and
// a tall one): whole in the window and filling most of it.
TEST(ShowObjects, ViewFitsEachObjectIntoMostOfTheWindow)
{
    const QSize windows[] = {{800, 800}, {1600, 900}, {400, 225}, {1200, 675}, {450, 800}};
    for (ShowObject o : kObjects) {
        for (QSize w : windows) {
            for (bool stretch : {false, true}) {
                const double side = std::min(w.width(), w.height());
                double least = 1, most = 0, leastExtent = 1e9;
                const Mesh m = objectMesh(o);
                for (double angle = 0; angle < 360; angle += 15) {
                    const double share = silhouetteShare(o, stretch, angle, w);
                    least = std::min(least, share);
                    most = std::max(most, share);
                    // Whole: every vertex inside the window.
                    int outside = 0;
                    QRectF box;
                    for (const MeshVertex &v : m.vertices) {
                        const QPointF p = projectedPoint(o, stretch, angle, w, v.position);
                        outside += p.x() < 0 || p.y() < 0 || p.x() > w.width() || p.y() > w.height();
                        box = box.isNull() ? QRectF(p, QSizeF(0.001, 0.001)) : box.united(QRectF(p, QSizeF(0.001, 0.001)));
                    }
                    EXPECT_EQ(outside, 0) << showObjectName(o) << " " << w.width() << "x" << w.height() << " at " << angle;
                    leastExtent = std::min(leastExtent, std::max(box.width(), box.height()) / side);
                }
                // Across the window's shorter side the object reaches most of
                // the way at any angle, and covers a good part of that square
                // (the cone, a triangle seen from the side, the least).
                const double square = side * side / (double(w.width()) * w.height());
                const std::string where = std::string(showObjectName(o)) + " " + std::to_string(w.width()) + "x" +
                                          std::to_string(w.height()) + (stretch ? " stretched" : "");
                EXPECT_GT(leastExtent, 0.6) << where;
                EXPECT_GT(least / square, 0.25) << where;
                EXPECT_LT(most / square, 0.9) << where;
            }
        }
    }
}

TEST(ShowObjects, TextureSizeFollowsTheView)
{
    const std::pair<QSize, QSize> table[] = {
        {{1920, 1080}, {1024, 576}}, {{1600, 900}, {1024, 576}}, {{800, 800}, {800, 800}}, {{400, 225}, {400, 225}},
        {{100, 20}, {100, 64}},      {{0, 0}, {64, 64}},         {{-5, 10}, {64, 64}},     {{20000, 10}, {1024, 64}},
    };
    for (const auto &[view, texture] : table)
        EXPECT_EQ(textureSizeFor(view), texture) << view.width() << "x" << view.height();
}
