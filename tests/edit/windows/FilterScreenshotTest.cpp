// Screenshots under a real X server: the Edit sub-tab with a filter chosen
// (its parameter rows and the grip of its centre over a photo), and the
// Batch tab's quick adjustments previewing a photo. With
// ORVANE_SCREENSHOT_DIR set the pictures are kept there (docs/screenshots
// when run by hand).
#include "app/Screenshots.h"
#include "EditFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A landscape photo: sky, sun, mountains, hills, a lake with reflections,
// trees and a little grain.
QImage landscape(int width, int height)
{
    // ARGB32, so the grain pass can treat each scan line as an array of QRgb.
    QImage image(width, height, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The horizon sits at 58% of the height, with the sky filled above it and the lake below.
    const double horizon = height * 0.58;
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(38, 84, 160));
    sky.setColorAt(0.7, QColor(140, 170, 210));
    sky.setColorAt(1, QColor(246, 204, 150));
    p.fillRect(QRectF(0, 0, width, horizon), sky);
    // The sun gradient fades to full transparency at its radius, so filling the whole image only
    // tints a disc around (0.72 w, 0.30 h).
    QRadialGradient sun(width * 0.72, height * 0.30, height * 0.22);
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.25, QColor(255, 226, 150, 220));
    sun.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(image.rect(), sun);

    // Each ridge is a closed path from the horizon along a curve sampled every 8 pixels and back
    // down; the sine weights 0.6 and 0.4 add to 1, so y stays within base ± amplitude.
    auto ridge = [&](double base, double amplitude, double phase, QColor top, QColor bottom) {
        QPainterPath path(QPointF(0, horizon));
        for (int x = 0; x <= width; x += 8) {
            const double t = double(x) / width;
            const double y = base - amplitude * (0.6 * std::sin(t * 7.0 + phase) + 0.4 * std::sin(t * 17.0 + phase * 2));
            path.lineTo(x, y);
        }
        path.lineTo(width, horizon);
        path.closeSubpath();
        // The fill runs from the highest possible crest, base - amplitude, down to the horizon.
        QLinearGradient fill(0, base - amplitude, 0, horizon);
        fill.setColorAt(0, top);
        fill.setColorAt(1, bottom);
        p.fillPath(path, fill);
    };
    ridge(height * 0.40, height * 0.10, 0.4, QColor(120, 130, 160), QColor(90, 105, 130));
    // The second ridge is painted after the first, so it covers the first where they overlap.
    ridge(height * 0.50, height * 0.06, 2.1, QColor(70, 110, 70), QColor(40, 80, 45));

    QLinearGradient lake(0, horizon, 0, height);
    lake.setColorAt(0, QColor(200, 170, 140));
    lake.setColorAt(0.3, QColor(70, 110, 150));
    lake.setColorAt(1, QColor(20, 45, 80));
    p.fillRect(QRectF(0, horizon, width, height - horizon), lake);
    p.setPen(QPen(QColor(255, 235, 190, 120), 2));
    // For a height of 427 the horizon is at 247.66, and the 14 lines, spaced by i² × 0.9, reach
    // 247.66 + 6 + 152.1 = 405.76, inside the picture; each is centred at 0.72 w and narrows from
    // 0.10 w to 0.035 w.
    for (int i = 0; i < 14; ++i) {
        const double y = horizon + 6 + i * i * 0.9;
        const double half = width * (0.10 - i * 0.005);
        p.drawLine(QPointF(width * 0.72 - half, y), QPointF(width * 0.72 + half, y));
    }
    p.setPen(Qt::NoPen);
    // 18 triangles spread over the left 42% of the width, each 8% to 12% of the height tall, with
    // bases 2 pixels into the lake.
    for (int i = 0; i < 18; ++i) {
        const double x = 12 + i * (width * 0.42) / 18.0 + (i % 3) * 5;
        const double h = height * (0.08 + 0.04 * ((i * 7) % 5) / 4.0);
        QPainterPath tree(QPointF(x, horizon - h));
        tree.lineTo(x - h * 0.28, horizon + 2);
        tree.lineTo(x + h * 0.28, horizon + 2);
        tree.closeSubpath();
        p.fillPath(tree, QColor(22 + i % 4 * 6, 60 + i % 3 * 8, 30));
    }
    // The painter is ended before the pixels are changed directly through scanLine.
    p.end();
    // Grain.
    quint32 seed = 12345;
    // The fixed seed makes the grain, and so the whole picture, the same on every run.
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // A 32-bit linear congruential step; quint32 arithmetic wraps modulo 2^32.
            seed = seed * 1664525u + 1013904223u;
            // The top 8 bits modulo 13, minus 6, give an offset from -6 to 6, added to each
            // channel and clamped to 0..255; qRgb writes the pixel fully opaque.
            const int d = int((seed >> 24) % 13) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
    return image;
}

class FilterScreenshotTest : public EditWindowTest {
protected:
    // The widget's rectangle in window coordinates, used to cut its area out of the window
    // screenshot.
    QRect inWindow(QWidget *widget) const
    {
        return QRect(widget->mapTo(w, QPoint(0, 0)), widget->size());
    }

    // Opens the photo through the viewer's own routine, as a double click does.
    void openPhoto(const QImage &photo)
    {
        const QString path = rootFile("Pictures/lake.png");
        // A failed save only returns from this helper; the test carries on.
        ASSERT_TRUE(photo.save(path));
        // Both path fields point at the saved file before LoadPicture runs.
        w->CURRENT_PATH = w->HLDPATH = path;
        w->Editor->Image1->setBitmap(photo);
        w->Editor->Image2->setBitmap(photo);
        w->Editor->LoadPicture();
    }
};

} // namespace

TEST_F(FilterScreenshotTest, EditSubTabWithAFilterAndItsRows)
{
    // Skipped rather than failed when no X server is available.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    w->QKSTRTNO_FLG = true;
    showMain();
    w->setActiveTab(MainTab::Edit);
    // Selects the sub-tab TabItem6 before the photo is opened.
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem6);
    openPhoto(landscape(640, 427));
    // After loading, the size fields show the photo's 640 × 427.
    EXPECT_EQ(w->Editor->EditTab->RSzeWBtn->text(), "640");
    EXPECT_EQ(w->Editor->EditTab->RSzeHBtn->text(), "427");
    chooseFilter("Distortion", "Ripple");
    // Every row has faded in after (rows - 1) / 10 + 0.5 s.
    QTest::qWait(1200);
    const QImage shot = shootWindow(w, "edit-filter");
    ASSERT_FALSE(shot.isNull());

    ASSERT_GE(w->Editor->Filters->ListBox3->count(), 3);
    for (int i = 0; i < w->Editor->Filters->ListBox3->count(); ++i) {
        QWidget *r = row(i);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->isVisible()) << i;
        EXPECT_EQ(r->graphicsEffect(), nullptr) << "faded in: " << i;
        // The slider at the right of the row lies inside the list.
        auto *track = r->findChild<TTrackBar *>("track");
        ASSERT_NE(track, nullptr);
        // The slider's top right corner, mapped into the list viewport, must lie inside it, so no
        // slider is cut off at the right.
        const QRect trackRect(track->mapTo(w->Editor->Filters->ListBox3->viewport(), QPoint(0, 0)), track->size());
        EXPECT_TRUE(w->Editor->Filters->ListBox3->viewport()->rect().contains(trackRect.topRight())) << i;
    }
    ASSERT_EQ(grips().size(), 1);
    EXPECT_TRUE(grips().first()->isVisible());
    EXPECT_TRUE(w->Editor->Image1->rect().contains(grips().first()->geometry().center()));
    // The photo shows filtered, the rows show their texts and sliders.
    EXPECT_GT(distinctColours(shot, inWindow(w->Editor->ScrollBox1->viewport())), 200);
    EXPECT_GT(distinctColours(shot, inWindow(w->Editor->Filters->ListBox3->viewport())), 6);
    EXPECT_GT(distinctColours(shot, inWindow(w->Editor->Filters->ListBox1)), 4);
}

TEST_F(FilterScreenshotTest, BatchQuickAdjustmentsPreviewAPhoto)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    w->QKSTRTNO_FLG = true;
    showMain();
    w->setActiveTab(MainTab::Batch);
    const QImage photo = landscape(640, 427);
    w->Batch->Image10->setBitmap(photo);
    w->Batch->Image5->setBitmap(photo);
    // The quick adjustments are set before the screenshot, so the preview shows them.
    w->Batch->TrackBar6->SetValue(0.15);
    w->Batch->CHKBRIGHT->setChecked(true);
    w->Batch->TrackBar8->SetValue(-0.12);
    const QImage shot = shootWindow(w, "batch-adjust");
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(w->Batch->Panel6->isVisible());
    EXPECT_TRUE(w->Batch->Image5->isVisible());
    EXPECT_GT(w->Batch->Image5->height(), 100);
    // All four sliders and their checkboxes must be on screen.
    for (QWidget *c : std::initializer_list<QWidget *>{w->Batch->TrackBar6, w->Batch->TrackBar7, w->Batch->TrackBar8, w->Batch->TrackBar9,
                                                       w->Batch->CHKBRIGHT, w->Batch->CHKCONTRAST, w->Batch->CHKHUE, w->Batch->CHKBLUR})
        EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_GT(distinctColours(shot, inWindow(w->Batch->Image5)), 200);
    EXPECT_GT(distinctColours(shot, inWindow(w->Batch->Panel6)), 4);
}
