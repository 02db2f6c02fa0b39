#pragma once
// The turning objects of the 3D slide show: their meshes, where they stand,
// how they turn and the view onto them. Plain geometry without OpenGL, so
// every number can be checked directly.
//
// Conventions: right-handed, Y up, the viewer on +Z looking toward -Z.
// Texture coordinates follow the picture: u from its left edge (0) to its
// right edge (1), v from its top (0) to its bottom (1). A picture seen on the
// outside of an object is never mirrored and stands upright.
#include <QMatrix4x4>
#include <QSize>
#include <QVector2D>
#include <QVector3D>

#include <vector>

namespace orvane::slideshow {

enum class ShowObject { Cube, Sphere, Cone, Cylinder };

// "Cube", "Sphere", "Cone", "Cylinder".
const char *showObjectName(ShowObject object);

struct MeshVertex {
    QVector3D position;
    QVector3D normal; // unit length, pointing out of the object
    QVector2D uv;
};

// Triangles, counter-clockwise seen from outside.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<quint32> indices;
};

// Unit-sized meshes centred on the origin (each fits [-0.5, 0.5] on every
// axis); the placement scales them to the object's width, height and depth.
//
// Cube: every face shows the whole picture (the side faces upright, the top
// with the picture's top away from the viewer, the bottom with it toward him).
Mesh cubeMesh();
// Round objects wrap the picture once around their side, its middle facing
// the viewer at angle 0 and its left and right edges meeting at the back. The
// seam has two columns of vertices (u = 0 and u = 1), so no triangle spans
// the whole picture; a pole or apex has one vertex per slice, at the slice's
// middle u, so the picture's top row converges without shearing. Flat caps
// show the picture's middle, mapped straight from above (or below).
Mesh sphereMesh(int slices = 72, int stacks = 36);
Mesh coneMesh(int slices = 72, int capRings = 3, int sideRings = 12);
Mesh cylinderMesh(int slices = 72, int capRings = 1, int sideRings = 1);
Mesh objectMesh(ShowObject object);

// Where an object stands in the scene. All four lie in one layer placed at
// (-1, -1, 0); position is relative to that layer.
struct ObjectPlacement {
    QVector3D position;
    QVector3D size;   // width, height, depth
    float tiltX = 0;  // degrees about the X axis (the cube leans its top toward the viewer)
};
inline const QVector3D kLayerPosition(-1.f, -1.f, 0.f);
// The placement table: cube (0.75, 0, 0) sized 10 (0.5 lower when the picture
// is stretched), sphere (0.5, 0.75, 0) sized 14, cone (0, -0.6, 0) sized
// 13 x 12.5 x 13, cylinder at the layer's origin sized 12 x 11 x 12.
ObjectPlacement objectPlacement(ShowObject object, bool stretch);

// The object turns about its vertical axis once every 20 seconds.
constexpr int kTurnPeriodMs = 20000;
double turnAngle(qint64 elapsedMs);

// Model matrix: layer, position, tilt, the turn about the (tilted) vertical
// axis, then the size.
QMatrix4x4 modelMatrix(const ObjectPlacement &placement, double angleDegrees);

// The view: a camera 24 units in front of the layer's origin and 4 above,
// looking at it (so the leaning cube shows its top and the cylinder its lid),
// with a 45 degree field of view across the window's shorter side: each
// object (10 to 14 units) fills most of a window of any shape and stays
// whole at every angle.
constexpr float kCameraDistance = 24.f;
constexpr float kCameraHeight = 4.f;
constexpr float kFieldOfView = 45.f;
QMatrix4x4 viewMatrix();
QMatrix4x4 projectionMatrix(QSize viewport);

// The size the pictures are kept at as textures for a view of this size: the
// view's shape, at most 1024 pixels on the longer side (the object never
// shows more texels than that across its face), at least 64.
QSize textureSizeFor(QSize viewSize);

// Share of the viewport (0..1) covered by the object's silhouette, worked out
// on the CPU: the object is convex, so its silhouette is the convex hull of
// its projected vertices. The reference for pixel tests.
double silhouetteShare(ShowObject object, bool stretch, double angleDegrees, QSize viewport);
// Window position (pixels, top-left origin) of a point on the object given in
// its unit mesh coordinates.
QPointF projectedPoint(ShowObject object, bool stretch, double angleDegrees, QSize viewport, QVector3D unitPoint);

} // namespace orvane::slideshow
