// The drawing tools' geometry and the spare picture buffers of strokes.
#include "engines/shapes/Strokes.h"

#include <gtest/gtest.h>

using namespace orvane::shapes;

TEST(StrokeGeometryTest, PressPlacesTheToolRectangleByMode)
{
    const QRectF current(1, 2, 3, 4);
    const QSizeF merge(40, 30), text(1200, 24);
    const struct {
        const char *mode;
        QRectF rect;
    } cases[] = {
        {"RECTANGLE", QRectF(QPointF(100, 80), QPointF(101, 81))},
        {"RNDRECTANGLE", QRectF(QPointF(100, 80), QPointF(101, 81))},
        {"ELLIPSE", QRectF(QPointF(100, 80), QPointF(101, 81))},
        {"SHAPE", QRectF(QPointF(50, 30), QPointF(150, 130))},
        {"MERGE", QRectF(QPointF(50, 30), QPointF(140, 110))},
        {"FONT", QRectF(QPointF(50, 30), QPointF(1300, 104))},
        {"LINE", current},
        {"POINT", current},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PressRectangle(c.mode, 100, 80, current, merge, text), c.rect) << c.mode;
}

TEST(StrokeGeometryTest, DragSpansTheRectangleFromThePressToThePointer)
{
    const struct {
        const char *name;
        QPointF press, pointer;
        QRectF rect;
    } cases[] = {
        {"down and right", {100, 100}, {150, 120}, QRectF(QPointF(100, 100), QPointF(150, 120))},
        {"up and left", {100, 100}, {40, 70}, QRectF(QPointF(40, 70), QPointF(100, 100))},
        {"up and right", {100, 100}, {130, 60}, QRectF(QPointF(100, 60), QPointF(130, 100))},
        {"no move", {100, 100}, {100, 100}, QRectF(QPointF(100, 100), QPointF(100, 100))},
    };
    for (const auto &c : cases) {
        // Whatever rectangle was left from before.
        QRectF rect(QPointF(5, 5), QPointF(300, 200));
        DragRectangle(rect, c.press.x(), c.press.y(), c.pointer.x(), c.pointer.y());
        EXPECT_EQ(rect, c.rect) << c.name;
    }
}

TEST(StrokeGeometryTest, ArcRadiiAreTheReleasePointsDistancesFromTheCentre)
{
    EXPECT_EQ(ArcRadii({100, 100}, {140, 130}), QPointF(40, 30));
    EXPECT_EQ(ArcRadii({100, 100}, {60, 160}), QPointF(40, 60));
    EXPECT_EQ(ArcRadii({100, 100}, {100, 100}), QPointF(0, 0));
}

TEST(StrokeGeometryTest, ArcStartsAtItsAngleAndTurnsClockwise)
{
    // A quarter from 0 (right of the centre) clockwise on screen ends below it.
    const QPainterPath arc = ArcPath(QPointF(50, 50), QPointF(20, 20), 0, 90);
    EXPECT_NEAR(arc.pointAtPercent(0).x(), 70, 1e-6);
    EXPECT_NEAR(arc.pointAtPercent(0).y(), 50, 1e-6);
    EXPECT_NEAR(arc.pointAtPercent(1).x(), 50, 1e-6);
    EXPECT_NEAR(arc.pointAtPercent(1).y(), 70, 1e-6);
}

TEST(StrokeGeometryTest, TextBoxCountsLinesAndTheLongestLine)
{
    const struct {
        const char *text;
        int pixels;
        QSizeF size;
    } cases[] = {
        {"", 20, QSizeF(2000, 0)},                  // no line; at least 100 characters wide
        {"Hello", 20, QSizeF(2000, 20)},
        {"a\nb\n", 10, QSizeF(1000, 20)},           // a final break starts no line
        {"one\n\nthree", 0, QSizeF(1200, 36)},     // no pixel size: 12
        {"", 0, QSizeF(1200, 0)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextBoxSize(QString::fromUtf8(c.text), c.pixels), c.size) << c.text;
    const QString longLine(150, u'x');
    EXPECT_EQ(TextBoxSize(longLine + "\nshort", 10), QSizeF(1500, 20));
    EXPECT_EQ(MemoLines("a\n\nb\n"), QStringList({"a", "", "b"}));
}

namespace {
// A picture of 4 MB (1024 x 1024 ARGB), filled with one colour.
QImage bigPicture(QRgb colour)
{
    QImage image(1024, 1024, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}
} // namespace

TEST(SparePicturesTest, CopiesReuseAFreeSpareBuffer)
{
    SparePictures spares;
    QImage old = bigPicture(qRgb(1, 2, 3));
    const uchar *buffer = old.constBits();
    spares.recycle(std::move(old));
    ASSERT_EQ(spares.size(), 1u);
    const QImage source = bigPicture(qRgb(200, 100, 50));
    const QImage copy = spares.writableCopy(source);
    EXPECT_EQ(copy.constBits(), buffer); // the spare's memory
    EXPECT_EQ(copy, source);             // with the source's pixels
    EXPECT_EQ(spares.size(), 0u);
}

TEST(SparePicturesTest, SharedSmallOrDifferentBuffersAreNotReused)
{
    SparePictures spares;
    spares.recycle(QImage(10, 10, QImage::Format_ARGB32)); // too small to keep
    EXPECT_EQ(spares.size(), 0u);

    QImage inUse = bigPicture(qRgb(9, 9, 9));
    spares.recycle(QImage(inUse), inUse); // still shown: not kept
    EXPECT_EQ(spares.size(), 0u);

    // A spare that someone else still holds (a queued undo write) is never written into.
    QImage held = bigPicture(qRgb(1, 1, 1));
    const QImage holder = held;
    spares.recycle(std::move(held));
    const QImage copy = spares.writableCopy(bigPicture(qRgb(7, 7, 7)));
    EXPECT_NE(copy.constBits(), holder.constBits());
    EXPECT_EQ(holder.pixel(0, 0), qRgb(1, 1, 1));

    // Another layout is not reused either.
    const QImage other = spares.writableCopy(QImage(512, 2048, QImage::Format_ARGB32));
    EXPECT_NE(other.constBits(), holder.constBits());
}

TEST(SparePicturesTest, KeepsTheNewestTwoOnceAndWritableCopiesOnlySharedPictures)
{
    SparePictures spares;
    QImage a = bigPicture(qRgb(1, 0, 0)), b = bigPicture(qRgb(2, 0, 0)), c = bigPicture(qRgb(3, 0, 0));
    const QImage again = b;
    spares.recycle(std::move(a));
    spares.recycle(std::move(b));
    spares.recycle(QImage(again)); // kept already
    EXPECT_EQ(spares.size(), 2u);
    spares.recycle(std::move(c));
    EXPECT_EQ(spares.size(), 2u);

    SparePictures fresh;
    QImage alone = bigPicture(qRgb(5, 5, 5));
    const uchar *own = alone.constBits();
    EXPECT_EQ(fresh.writable(std::move(alone)).constBits(), own); // nobody else holds it: painted in place
    QImage shared = bigPicture(qRgb(6, 6, 6));
    const QImage other = shared;
    const QImage copy = fresh.writable(std::move(shared));
    EXPECT_NE(copy.constBits(), other.constBits());
    EXPECT_EQ(copy, other);
    EXPECT_EQ(fresh.size(), 1u); // the shared one waits for reuse
}
