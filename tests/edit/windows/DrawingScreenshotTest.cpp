// Screenshots under a real X server: a photo with lines, a filled ellipse,
// text and three shapes drawn on it through the pointer handlers, and the
// Shapes and Merge sub-tabs. With ORVANE_SCREENSHOT_DIR set the pictures are
// kept there (docs/screenshots).
#include "app/Screenshots.h"
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Each test starts from the main window shown at 1180 by 760 with a generated photo open in the
// editor, and drives the editor's panels and Image1's pointer signals by calling and emitting them
// directly.
class DrawingScreenshotTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Window shots need a real display, so without one the test is skipped after the base
        // fixture's set-up and before any window is created.
        if (!onXServer())
            GTEST_SKIP() << "needs an X server (run under xvfb-run)";
        createWindows();
        w = Orvane1;
        w->QKSTRTNO_FLG = true;
        showMain();
        // The window is resized after it is shown, so every shot is taken at 1180 by 760.
        w->resize(1180, 760);
        openPhoto();
    }

    // A photo-like picture: a sky gradient over a green hill.
    void openPhoto()
    {
        QImage photo(520, 380, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                // The hill's top edge is a sine wave around row 260: at x = 0 it is row 260, near
                // x = 141 (sin ≈ 1) it rises to row 220, and near x = 424 it sinks to row 300.
                const bool hill = y > 260 - 40 * std::sin(x / 90.0);
                // Both areas shade with position, so the shot holds many colours: the sky runs
                // from (90, 150, 235) at the top to about (189, 224, 235) at row 299, and the
                // hill's green from 120 at the left to 171 at the right.
                photo.setPixel(x, y, hill ? qRgb(40 + y / 6, 120 + x / 10, 50) : qRgb(90 + y / 3, 150 + y / 4, 235));
            }
        const QString path = rootFile("Pictures/photo.jpg");
        // The picture is written to disk and read back, so the editor works on the decoded JPEG
        // rather than on the generated pixels.
        ASSERT_TRUE(photo.save(path));
        w->CURRENT_PATH = w->HLDPATH = path;
        w->Editor->Image1->setBitmap(QImage(path));
        // Image2 and Image3 take Image1's picture, so the three start out equal.
        w->Editor->Image2->setBitmap(w->Editor->Image1->Bitmap());
        w->Editor->Image3->setBitmap(w->Editor->Image1->Bitmap());
        w->Editor->LoadPicture();
        if (w->IMAGE_ARRPOS == 0) // the viewer records the first step itself once it is built
            w->Editor->Undo->SaveUndoSnapshot();
    }

    // Sends press, move and release at the two points as the pointer handlers receive them; a
    // click at one point passes the same point twice, so the handlers still see a move before the
    // release.
    void click(QPointF from, QPointF to)
    {
        emit w->Editor->Image1->pressed(Qt::LeftButton, from);
        emit w->Editor->Image1->moved(Qt::LeftButton, to);
        emit w->Editor->Image1->released(Qt::LeftButton, to);
    }

    QImage shoot(const QString &name) { return shootWindow(w, name); }

    // Where a picture pixel of the working picture appears in a window shot.
    QRgb onScreen(const QImage &shot, int x, int y) const
    {
        // mapTo treats the picture pixel as a point in Image1's own coordinates, so the answer is
        // right only while the picture is drawn at pixel size from the control's top-left corner.
        const QPoint p = w->Editor->Image1->mapTo(w, QPoint(x, y));
        return shot.pixel(p);
    }

    TOrvane1 *w = nullptr;
};

} // namespace

TEST_F(DrawingScreenshotTest, PhotoWithLinesEllipseTextAndShapes)
{
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem7);
    w->Editor->Draw->TrackBar2->setValue(4);
    w->Editor->Draw->ColorPanel1->setColor(QColor(0xFF, 0x30, 0x30));
    w->Editor->Draw->TDLineClick();
    // Two red strokes of width 4 forming an X; both pass through (140, 75), the point checked at
    // the end.
    click({30, 30}, {250, 120});
    click({30, 120}, {250, 30});
    w->Editor->Text->TDrwOnOffBtn2Click();
    w->Editor->Text->Memo1->setPlainText("Summer on the hill");
    w->Editor->Text->ListBox10->setCurrentRow(11); // "36"
    w->Editor->Text->CHKFONTBOLD->setChecked(true);
    w->Editor->Text->ColorPanel2->setColor(Qt::white);
    // In text mode one click places the memo's text, 36 bold white, at that point.
    click({90, 230}, {90, 230});
    w->Editor->Text->TDrwOnOffBtn2Click(); // text mode off again
    w->Editor->Draw->ColorPanel1->setColor(QColor(0xFF, 0xD7, 0x00));
    w->Editor->Draw->CHKFILL->setChecked(true);
    // With the fill box on, the ellipse is filled in the pen colour (0xFF, 0xD7, 0x00) that the
    // checks below look for.
    w->Editor->Draw->TDEclipseClick();
    click({300, 40}, {460, 140}); // 160 by 100
    w->Editor->Draw->CHKFILL->setChecked(false);

    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem8);
    w->Editor->Shapes->TrackBar5->setValue(3);
    // Each row gives a shape's list row, its colour and the single point where it is clicked; rows
    // 50, 0 and 15 are STAR5, ARROW B and CIRCLE.
    const struct {
        int index;
        QRgb colour;
        QPointF at;
    } shapes[] = {{50, 0xFFFF00FF, {20, 270}}, {0, 0xFF00C0FF, {200, 260}}, {15, 0xFF40FF40, {400, 280}}};
    // One switch turns shape drawing on for all three; each shape is then chosen just before its
    // click.
    w->Editor->Shapes->TDrwOnOffBtnClick();
    for (const auto &s : shapes) {
        w->Editor->Shapes->ColorPanel3->setColor(QColor::fromRgba(s.colour));
        w->Editor->Shapes->ListBox8->setCurrentRow(s.index);
        w->Editor->Shapes->ListBox8ItemClick();
        click(s.at, s.at);
    }
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem7);
    // One step for the opened photo, two lines, one text placement, one ellipse and three shapes:
    // eight in all.
    EXPECT_EQ(w->IMAGE_ARRPOS, 1 + 2 + 1 + 1 + 3);

    const QImage shot = shoot("drawing");
    // A blank or plain window would show few colours; the gradients and the drawing push the count
    // well past 30.
    EXPECT_GT(distinctColours(shot), 30);
    ASSERT_TRUE(w->Editor->Image1->isVisible());
    // What the window shows is the drawn picture: the filled ellipse and a line.
    const QRgb ellipse = onScreen(shot, 380, 90);
    // (380, 90) is the centre of the ellipse dragged from (300, 40) to (460, 140), so it reads the
    // fill, (0xFF, 0xD7, 0x00), inside these bounds.
    EXPECT_GT(qRed(ellipse), 200);
    EXPECT_GT(qGreen(ellipse), 170);
    EXPECT_LT(qBlue(ellipse), 80);
    // The line from (30, 30) to (250, 120) reaches x = 140 at y = 30 + 90 × 110 / 220 = 75, where
    // the second line crosses it too.
    EXPECT_GT(qRed(onScreen(shot, 140, 75)), 200);
}

TEST_F(DrawingScreenshotTest, ShapesSubTab)
{
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem8);
    w->Editor->Shapes->ColorPanel3->setColor(QColor(0xFF, 0x80, 0x00));
    w->Editor->Shapes->ListBox8->setCurrentRow(50); // STAR5
    w->Editor->Shapes->ListBox8ItemClick();
    w->Editor->Shapes->TrackBar5->setValue(4);
    const QImage shot = shoot("shapes-tab");
    EXPECT_GT(distinctColours(shot), 20);
    EXPECT_TRUE(w->Editor->Shapes->ListBox8->isVisible());
    EXPECT_TRUE(w->Editor->Shapes->Image7->isVisible());
    EXPECT_TRUE(w->Editor->Shapes->GRPSHPINN->isVisible());
    EXPECT_TRUE(w->Editor->Shapes->ColorPanel3->isVisible());
    EXPECT_TRUE(w->Editor->Shapes->TDrwOnOffBtn->isVisible());
    EXPECT_FALSE(w->Editor->Shapes->Image7->isEmpty());
}

TEST_F(DrawingScreenshotTest, MergeSubTab)
{
    // A second picture, 400 by 260, shaded in all three channels, serves as the merge source.
    QImage source(400, 260, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(200 - y / 2, 80 + x / 3, 140 + (x * y) % 90));
    const QString path = rootFile("Pictures/merge.png");
    ASSERT_TRUE(source.save(path));
    // Queues the answer to the next open dialog, this path with filter row 5, so
    // TDMergeOpnBtnClick loads it without showing a dialog.
    dialogs->openNext({path}, 5);
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem10);
    w->Editor->Merge->TDMergeOpnBtnClick();
    // Area selection on, so the drag on Image8 that follows selects a 120 by 90 area of the
    // source.
    w->Editor->Merge->TDrwOnOffBtn3Click();
    emit w->Editor->Merge->Image8->pressed(Qt::LeftButton, QPointF(40, 30));
    emit w->Editor->Merge->Image8->moved(Qt::LeftButton, QPointF(160, 120));
    emit w->Editor->Merge->Image8->released(Qt::LeftButton, QPointF(160, 120));
    // Merge mode on; by the rule the tools tests check, the click at (320, 200) places the area
    // into (270, 150) to (440, 290), 50 up and left of the click to the area's size past it.
    w->Editor->Merge->TDMergeBtnClick();
    click({320, 200}, {320, 200});
    const QImage shot = shoot("merge-tab");
    EXPECT_GT(distinctColours(shot), 30);
    EXPECT_TRUE(w->Editor->Merge->Image8->isVisible());
    EXPECT_TRUE(w->Editor->Merge->Image9->isVisible());
    EXPECT_TRUE(w->Editor->Merge->TDMergeBtn->isVisible());
    EXPECT_FALSE(w->Editor->Merge->Image8->isEmpty());
}
