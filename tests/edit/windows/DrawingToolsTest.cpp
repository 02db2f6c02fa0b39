// Drawing on the working picture through the real pointer handlers: the tool
// modes and switches, rectangles spanning the drag and the left-over rectangle, the
// stroke snapshot during a drag, arcs, text, the merge source, and the
// Shapes sub-tab.
#include "app/AppFixture.h"
#include "engines/codec/Codec.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Opaque ARGB values, the form QImage::pixel returns for these RGB32 pictures; SetUp opens its
// picture in kPaper.
constexpr QRgb kPaper = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;

// Compares the three colour channels within a tolerance and ignores alpha, so antialiased stroke
// pixels still match; with the default 40, (0xE0, 0x20, 0x10) counts as red but (0xC0, 0, 0) does
// not.
bool near(QRgb a, QRgb b, int tolerance = 40)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Each test starts with a 400 by 300 white picture open in the editor, one undo step recorded and
// the Draw sub-tab active; pointer input reaches Image1's handlers by emitting its signals.
class DrawingTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        w = Orvane1;
        // The Draw sub-tab is active; leaving the Edit sub-tab shows the picture at pixel size.
        w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem7);
        openPicture("photo.png", 400, 300, kPaper);
    }

    // Opens a picture into the editor as the viewer does: the working, opened
    // and snapshot pictures, its names, and its first undo step.
    void openPicture(const QString &name, int width, int height, QRgb colour)
    {
        // writePicture saves a solid picture of that colour, and reading it back gives the pixels
        // the editor would load from disk.
        const QString path = writePicture(rootFile("Pictures/" + name), width, height, colour);
        const QImage picture(path);
        w->CURRENT_PATH = w->HLDPATH = w->CURRENT_PHOTOPATH = path;
        w->PICTFILENAME = name;
        w->Editor->Image1->setBitmap(picture);
        w->Editor->Image2->setBitmap(picture);
        // Image6 starts as the same picture: the tests read it as the snapshot that each stroke's
        // preview starts from.
        w->Editor->Image6->setBitmap(picture);
        // Records the opening step, so after one stroke IMAGE_ARRPOS is 2.
        w->Editor->Undo->SaveUndoSnapshot();
    }

    // Left by default; a right-button press is what switches every mode off.
    void press(float x, float y, Qt::MouseButton button = Qt::LeftButton)
    {
        emit w->Editor->Image1->pressed(button, QPointF(x, y));
    }
    void move(float x, float y) { emit w->Editor->Image1->moved(Qt::LeftButton, QPointF(x, y)); }
    void release(float x, float y) { emit w->Editor->Image1->released(Qt::LeftButton, QPointF(x, y)); }
    void stroke(QPointF from, QPointF to)
    {
        press(from.x(), from.y());
        move(to.x(), to.y());
        release(to.x(), to.y());
    }

    // A red pen of width 3: strokes cover whole pixels on both sides of the line.
    void redPen()
    {
        w->Editor->Draw->TrackBar2->setValue(3);
        w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kRed));
    }

    // Reads the working picture, the one every stroke paints on.
    QRgb pixel(int x, int y) const { return w->Editor->Image1->Bitmap().pixel(x, y); }
    // A lamp keeps its state in the dynamic property lampOn; an unset property reads as false.
    static bool lampOn(TImage *lamp) { return lamp->property("lampOn").toBool(); }

    TOrvane1 *w = nullptr;
};

// Builds the rectangle from its corners, so the arguments are edges, not a size: edges(100, 100,
// 250, 220) is 150 wide and 120 high.
QRectF edges(qreal left, qreal top, qreal right, qreal bottom)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace

// ---------------------------------------------------------------- rectangle tools

struct PixelCheck {
    int x, y;
    // Whether the pixel must match red within near's tolerance after the drag.
    bool inked;
};

struct FigureCase {
    const char *name;
    // Chooses the tool (a lambda: GCC 12's vptr sanitizer miscompiles calls
    // through pointers to members of classes with two bases).
    void (*tool)(EditArea &);
    // Sets CHKFILL before the tool is chosen.
    bool fill;
    // Probes are taken after the drag from (100, 100) to (250, 220); the right and bottom edges
    // are probed at 249 and 219, one pixel inside, where the width-3 pen still covers them.
    std::vector<PixelCheck> checks;
};

class FigureTest : public DrawingTest, public ::testing::WithParamInterface<FigureCase> {};

// Press at (100, 100), drag to (250, 220): the figure spans the drag, from
// the press point to the pointer.
TEST_P(FigureTest, DragSpansTheFigureFromThePressToThePointer)
{
    const FigureCase &c = GetParam();
    redPen();
    w->Editor->Draw->CHKFILL->setChecked(c.fill);
    c.tool(*w->Editor);
    stroke({100, 100}, {250, 220});
    // WKRECT keeps the drag's corners, press to release, with nothing added for the pen width.
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(100, 100, 250, 220));
    for (const PixelCheck &p : c.checks)
        EXPECT_EQ(near(pixel(p.x, p.y), kRed), p.inked) << c.name << " at " << p.x << "," << p.y;
    EXPECT_TRUE(w->NEEDSAVE_FLG);
    // The opening step plus this stroke.
    EXPECT_EQ(w->IMAGE_ARRPOS, 2);
    // The stroke snapshot now holds the drawing.
    EXPECT_EQ(w->Editor->Image6->Bitmap(), w->Editor->Image1->Bitmap());
}

// For the filled ellipse the centre is (175, 160) with radii 75 and 60; (105, 105) gives (70/75)²
// + (55/60)² ≈ 1.71, outside, so it stays white, as does the rounded rectangle's corner (100,
// 100).
INSTANTIATE_TEST_SUITE_P(
    Tools, FigureTest,
    ::testing::Values(
        FigureCase{"rectangle", [](EditArea &e) { e.Draw->TDRectClick(); }, false,
                   {{100, 160, true}, {249, 160, true}, {175, 100, true}, {175, 219, true}, {100, 100, true},
                    {175, 160, false}, {255, 160, false}, {175, 225, false}}},
        FigureCase{"filled rectangle", [](EditArea &e) { e.Draw->TDRectClick(); }, true,
                   {{175, 160, true}, {102, 102, true}, {255, 160, false}}},
        FigureCase{"rounded rectangle", [](EditArea &e) { e.Draw->TDRndRectClick(); }, false,
                   {{175, 100, true}, {100, 160, true}, {100, 100, false}, {175, 160, false}}},
        FigureCase{"ellipse", [](EditArea &e) { e.Draw->TDEclipseClick(); }, false,
                   {{175, 100, true}, {100, 160, true}, {249, 160, true}, {175, 219, true}, {100, 100, false},
                    {175, 160, false}}},
        FigureCase{"filled ellipse", [](EditArea &e) { e.Draw->TDEclipseClick(); }, true,
                   {{175, 160, true}, {100, 100, false}, {105, 105, false}}}),
    [](const auto &info) {
        // gtest parameter names allow only letters, digits and underscores, so "filled rectangle"
        // runs as filled_rectangle.
        std::string n = info.param.name;
        for (char &ch : n)
            if (ch == ' ')
                ch = '_';
        return n;
    });

TEST_F(DrawingTest, RectanglePreviewFollowsTheDragOverTheSnapshot)
{
    redPen();
    w->Editor->Draw->TDRectClick();
    press(100, 100);
    move(250, 220);
    // The outline preview uses the canvas's stroke as it is (width 3, black before any release).
    EXPECT_TRUE(near(pixel(100, 160), 0xFF000000));
    // The preview leaves the snapshot untouched.
    EXPECT_EQ(w->Editor->Image6->Bitmap().pixel(100, 160), kPaper);
    move(150, 140);
    // Each move starts again from the snapshot: the first preview is gone.
    EXPECT_EQ(pixel(249, 160), kPaper);
    EXPECT_TRUE(near(pixel(149, 120), 0xFF000000));
    release(150, 140);
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(100, 100, 150, 140));
    // A drag up and to the left spans the same kind of rectangle.
    press(300, 250);
    move(200, 180);
    release(200, 180);
    // The corners are sorted: the press (300, 250) becomes the bottom right and the release (200,
    // 180) the top left.
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(200, 180, 300, 250));
    // (250, 180) is on the top edge, red now that the release has drawn the figure with the pen
    // colour.
    EXPECT_TRUE(near(pixel(250, 180), kRed));
}

TEST_F(DrawingTest, LaterRectanglesStartFromThePreviousRectangle)
{
    redPen();
    w->Editor->Draw->TDRectClick();
    stroke({100, 100}, {250, 220});
    // The first finished rectangle sets all three start flags; text, merge and shape placements
    // clear them again, as their tests check.
    ASSERT_TRUE(w->Editor->Draw->FRSTRECT_FLG && w->Editor->Draw->FRSTRNDRECT_FLG && w->Editor->Draw->FRSTELLIPSE_FLG);

    // A click without a move draws the previous rectangle again, in the pen's new colour.
    w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kBlue));
    press(380, 20);
    release(380, 20);
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(100, 100, 250, 220));
    EXPECT_TRUE(near(pixel(175, 100), kBlue));
    // The click point itself gets no ink: only the previous rectangle's outline is drawn.
    EXPECT_EQ(pixel(380, 20), kPaper);

    // A new drag spans its own rectangle, whatever the previous one was.
    press(300, 50);
    move(320, 80);
    // WKRECT already follows the pointer during the drag, so the previous rectangle is dropped at
    // the first move.
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(300, 50, 320, 80));
    release(320, 80);
}

// ---------------------------------------------------------------- lines, dots, arcs

TEST_F(DrawingTest, LineHasNoPreviewAndIsDrawnAtTheRelease)
{
    redPen();
    w->Editor->Draw->TDLineClick();
    press(10, 10);
    move(100, 30);
    // A move draws no preview for lines: the working picture still equals the snapshot.
    EXPECT_EQ(w->Editor->Image1->Bitmap(), w->Editor->Image6->Bitmap());
    EXPECT_EQ(pixel(55, 20), kPaper);
    release(200, 50);
    EXPECT_EQ(w->Editor->Draw->P1, QPointF(10, 10));
    EXPECT_EQ(w->Editor->Draw->P2, QPointF(200, 50));
    // (105, 30) is on the line from (10, 10) to (200, 50): halfway across, y = 10 + 40 × 95 / 190
    // = 30.
    EXPECT_TRUE(near(pixel(105, 30), kRed));
    EXPECT_TRUE(near(pixel(198, 49), kRed));
    // (105, 40) is 10 pixels below the line, beyond the width-3 pen, and (250, 60) lies past the
    // release on the line's extension.
    EXPECT_EQ(pixel(105, 40), kPaper);
    EXPECT_EQ(pixel(250, 60), kPaper);
    // The opened picture, which shared the working picture's pixels, is not painted on.
    EXPECT_EQ(w->Editor->Image2->Bitmap().pixel(105, 30), kPaper);
    // Nor is a step file still queued when the next stroke paints.
    stroke({10, 200}, {300, 200});
    // Step files can still be queued; this waits until they are written before the file is read.
    w->Editor->Undo->FinishUndoWrites();
    // Step 2 belongs to the first line: its file has that line but not the second, drawn along row
    // 200 after the step was queued.
    const QImage step2(rootFile("Temp/photo@2.png"));
    ASSERT_FALSE(step2.isNull());
    EXPECT_TRUE(near(step2.pixel(105, 30), kRed));
    EXPECT_EQ(step2.pixel(150, 200), kPaper);
}

TEST_F(DrawingTest, DotToolLeavesADotAtAClick)
{
    w->Editor->Draw->TrackBar2->setValue(6);
    w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kGreen));
    // A width-6 dot covers the click point but not a point 10 pixels away.
    w->Editor->Draw->TDDotsClick();
    press(50, 60);
    release(50, 60);
    EXPECT_TRUE(near(pixel(50, 60), kGreen));
    EXPECT_EQ(pixel(60, 60), kPaper);
}

TEST_F(DrawingTest, ArcUsesTheReleasePointAsRadiiAndTheStartAngles)
{
    redPen();
    w->Editor->Draw->TDArchClick();
    EXPECT_FALSE(w->Editor->Draw->TrackBar3->isHidden());
    EXPECT_FALSE(w->Editor->Draw->TrackBar4->isHidden());
    EXPECT_EQ(w->Editor->Draw->TrackBar3->value(), 10); // the sliders show 10, the arc still uses 180 and 180
    press(100, 100);
    release(140, 130);
    // Both angles stay at 180 although the sliders show 10, since neither slider has been moved.
    EXPECT_EQ(w->Editor->Draw->WKARCANGLE, 180);
    EXPECT_EQ(w->Editor->Draw->WKARCANGLE2, 180);
    // The upper half of the ellipse around (100, 100) through the release point's distances, 40 and 30.
    EXPECT_TRUE(near(pixel(100, 70), kRed));
    // (71, 78) and (128, 78) lie near the ellipse's shoulders: for (71, 78), (29/40)² + (22/30)² ≈
    // 1.06, so the wider tolerance covers the antialiased edge.
    EXPECT_TRUE(near(pixel(71, 78), kRed, 80));
    EXPECT_TRUE(near(pixel(128, 78), kRed, 80));
    // (100, 130) is the bottom of the full ellipse, outside the upper half, and the centre gets no
    // ink either.
    EXPECT_EQ(pixel(100, 130), kPaper);
    EXPECT_EQ(pixel(100, 100), kPaper);
    w->Editor->Draw->TDLineClick();
    // Choosing another tool hides the arc sliders again.
    EXPECT_TRUE(w->Editor->Draw->TrackBar3->isHidden());
}

TEST_F(DrawingTest, ArcSlidersSetStartAndSweep)
{
    redPen();
    w->Editor->Draw->TDArchClick();
    w->Editor->Draw->TrackBar3->setValue(0);
    w->Editor->Draw->TrackBar4->setValue(90);
    press(100, 100);
    release(60, 60); // up and left: the radii are distances, 40 and 40
    // From 3 o'clock, a quarter turn clockwise: the lower right quarter.
    EXPECT_TRUE(near(pixel(128, 128), kRed, 80));
    // (72, 128) is the mirror point in the lower left quarter and (100, 60) the top; neither lies
    // in the sweep.
    EXPECT_EQ(pixel(72, 128), kPaper);
    EXPECT_EQ(pixel(100, 60), kPaper);
}

// ---------------------------------------------------------------- text

TEST_F(DrawingTest, TextRectangleCountsTheLongestLineAsAtLeastAHundred)
{
    w->Editor->Text->TDrwOnOffBtn2Click();
    // Text mode sets DRAW_MODE to FONT and turns both flags on.
    ASSERT_EQ(w->Editor->Draw->DRAW_MODE, "FONT");
    ASSERT_TRUE(w->Editor->Draw->DRAW4_FLG && w->Editor->Draw->DRAW_FLG);
    w->Editor->Text->Memo1->setPlainText("ab");
    w->Editor->Text->ColorPanel2->setColor(Qt::black);
    press(200, 100);
    // Width is the longest line's length, counted as at least 100, times the size: 100 × 12 = 1200
    // for "ab"; height is lines times size, 1 × 12.
    EXPECT_EQ(w->Editor->Text->WKFONTWIDTH, 1200);
    EXPECT_EQ(w->Editor->Text->WKFONTHEIGHT, 12);
    // The rectangle starts 50 left of and above the press and reaches the width and height past
    // it: (200 − 50, 100 − 50) to (200 + 1200, 100 + 12).
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(150, 50, 1400, 112));
    move(300, 200); // text mode: a drag changes nothing
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(150, 50, 1400, 112));
    release(300, 200);
    // The text sits at the rectangle's left, on its bottom line.
    int inked = 0, stray = 0;
    const QImage &pic = w->Editor->Image1->Bitmap();
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            // Only dark pixels count as ink; the paper and light antialiasing are skipped.
            if (qGray(pic.pixel(x, y)) > 128)
                continue;
            (x >= 150 && x < 190 && y >= 90 && y <= 112 ? inked : stray)++;
        }
    // Some ink must fall in the band at the rectangle's left end and none anywhere else on the
    // picture.
    EXPECT_GT(inked, 5);
    EXPECT_EQ(stray, 0);
    // A text placement clears the start flags.
    EXPECT_FALSE(w->Editor->Draw->FRSTRECT_FLG || w->Editor->Draw->FRSTRNDRECT_FLG || w->Editor->Draw->FRSTELLIPSE_FLG);
}

TEST_F(DrawingTest, TextRectangleOfSeveralLinesAndSizes)
{
    w->Editor->Text->TDrwOnOffBtn2Click();
    // A 130-character first line and a trailing newline: the width counts 130, above the 100
    // minimum, and the height counts three lines, not four.
    w->Editor->Text->Memo1->setPlainText(QString(130, u'x') + "\nsecond\nthird\n");
    w->Editor->Text->ListBox10->setCurrentRow(w->Editor->Text->ListBox10->count() - 1); // "72"
    press(10, 20);
    EXPECT_EQ(w->Editor->Text->WKFONTWIDTH, 72 * 130);
    EXPECT_EQ(w->Editor->Text->WKFONTHEIGHT, 72 * 3);
    EXPECT_EQ(w->Editor->Text->Image1Font.pixelSize(), 72);
    // Compared through QFont so the check holds whatever family the platform resolves Arial to.
    EXPECT_EQ(w->Editor->Text->Image1Font.family(), QFont("Arial").family());
    release(10, 20);
}

struct StyleCase {
    bool bold, italic, underline, strike;
};

class FontStyleTest : public DrawingTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(FontStyleTest, StyleBoxesGiveTheFontStyle)
{
    const StyleCase c = GetParam();
    w->Editor->Text->CHKFONTBOLD->setChecked(c.bold);
    w->Editor->Text->CHKFONTITALIC->setChecked(c.italic);
    w->Editor->Text->CHKFONTUNDRL->setChecked(c.underline);
    w->Editor->Text->CHKFONTSTRKE->setChecked(c.strike);
    // The boxes are set before text mode is turned on, and the press reads them into Image1Font.
    w->Editor->Text->TDrwOnOffBtn2Click();
    w->Editor->Text->Memo1->setPlainText("Hello");
    press(100, 100);
    EXPECT_EQ(w->Editor->Text->Image1Font.bold(), c.bold);
    EXPECT_EQ(w->Editor->Text->Image1Font.italic(), c.italic);
    EXPECT_EQ(w->Editor->Text->Image1Font.underline(), c.underline);
    EXPECT_EQ(w->Editor->Text->Image1Font.strikeOut(), c.strike);
    release(100, 100);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FontStyleTest,
                         ::testing::Values(StyleCase{false, false, false, false}, StyleCase{true, false, false, false},
                                           StyleCase{false, true, false, false}, StyleCase{false, false, true, false},
                                           StyleCase{false, false, false, true}, StyleCase{true, true, true, true}));

TEST_F(DrawingTest, AllFourStylesDrawMoreInkThanPlainText)
{
    // Restores the opened picture into Image1 and Image6 before each placement, so each count
    // measures one text alone.
    auto inkOf = [this](bool styled) {
        for (QCheckBox *box : {w->Editor->Text->CHKFONTBOLD, w->Editor->Text->CHKFONTITALIC,
                               w->Editor->Text->CHKFONTUNDRL, w->Editor->Text->CHKFONTSTRKE})
            box->setChecked(styled);
        w->Editor->Image1->setBitmap(w->Editor->Image2->Bitmap());
        w->Editor->Image6->setBitmap(w->Editor->Image2->Bitmap());
        press(100, 100);
        release(100, 100);
        int ink = 0;
        const QImage &pic = w->Editor->Image1->Bitmap();
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                ink += qGray(pic.pixel(x, y)) < 128;
        return ink;
    };
    w->Editor->Text->TDrwOnOffBtn2Click();
    w->Editor->Text->ColorPanel2->setColor(Qt::black);
    w->Editor->Text->ListBox10->setCurrentRow(10); // "28"
    w->Editor->Text->Memo1->setPlainText("Hello");
    const int plain = inkOf(false);
    const int styled = inkOf(true);
    EXPECT_GT(plain, 20);
    // Styled text must beat plain by more than a quarter: with 80 dark pixels plain, styled needs
    // more than 100.
    EXPECT_GT(styled, plain + plain / 4);
}

TEST_F(DrawingTest, EmptyTextDrawsNothingButAddsAStep)
{
    w->Editor->Text->TDrwOnOffBtn2Click();
    press(100, 100);
    release(100, 100);
    // Nothing is painted, yet the placement still counts as a step.
    EXPECT_EQ(w->Editor->Image1->Bitmap(), w->Editor->Image2->Bitmap());
    EXPECT_EQ(w->IMAGE_ARRPOS, 2);
}

// ---------------------------------------------------------------- switches

TEST_F(DrawingTest, ShapeAndMergeShareOneSwitch)
{
    w->Editor->Shapes->TDrwOnOffBtnClick();
    // Shapes and Merge share DRAW2_FLG; pressing Merge while Shapes is on turns drawing off
    // instead of switching the mode.
    EXPECT_TRUE(w->Editor->Draw->DRAW_FLG && w->Editor->Draw->DRAW2_FLG);
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "SHAPE");
    EXPECT_TRUE(lampOn(w->Editor->Shapes->ImageOnOff2));
    w->Editor->Merge->TDMergeBtnClick();
    EXPECT_FALSE(w->Editor->Draw->DRAW_FLG);
    EXPECT_FALSE(w->Editor->Draw->DRAW2_FLG);
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "");
    EXPECT_FALSE(lampOn(w->Editor->Merge->ImageOnOff4));

    // A second Merge click, with drawing off, switches Merge on.
    w->Editor->Merge->TDMergeBtnClick();
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "MERGE");
    EXPECT_TRUE(lampOn(w->Editor->Merge->ImageOnOff4));
    EXPECT_FALSE(lampOn(w->Editor->Shapes->ImageOnOff2)); // switching on resets the other indicators
    w->Editor->Shapes->TDrwOnOffBtnClick();
    // The Shapes button with Merge on switches drawing off as well.
    EXPECT_FALSE(w->Editor->Draw->DRAW_FLG || w->Editor->Draw->DRAW2_FLG);
}

TEST_F(DrawingTest, RightClickSwitchesEveryModeOffIncludingAreaSelection)
{
    w->Editor->Merge->TDrwOnOffBtn3Click();
    w->Editor->Merge->TDMergeBtnClick();
    ASSERT_TRUE(w->Editor->Merge->DRAW3_FLG && w->Editor->Draw->DRAW2_FLG && w->Editor->Draw->DRAW_FLG);
    ASSERT_TRUE(lampOn(w->Editor->Merge->ImageOnOff5) && lampOn(w->Editor->Merge->ImageOnOff4));
    // A right-button press on the working picture switches every drawing flag off, area selection
    // included.
    press(100, 100, Qt::RightButton);
    EXPECT_FALSE(w->Editor->Draw->DRAW_FLG || w->Editor->Draw->DRAW2_FLG || w->Editor->Merge->DRAW3_FLG ||
                 w->Editor->Draw->DRAW4_FLG);
    for (TImage *lamp : {w->Editor->Draw->ImageOnOff, w->Editor->Shapes->ImageOnOff2, w->Editor->Text->ImageOnOff3,
                         w->Editor->Merge->ImageOnOff4, w->Editor->Merge->ImageOnOff5}) {
        EXPECT_FALSE(lampOn(lamp)) << lamp->objectName().toStdString();
        // Each lamp shows the off picture, entry 0 of ImageList1.
        EXPECT_EQ(lamp->Bitmap(), w->Editor->ImageList1[0]);
    }
    ASSERT_FALSE(w->Editor->ImageList1[0].isNull()); // the lamp pictures come from the Bmps folder
    // Entries 0 and 1 differ, so the comparison above can tell an off lamp from an on one.
    EXPECT_NE(w->Editor->ImageList1[0], w->Editor->ImageList1[1]);
    // Drawing is off: a further release records nothing.
    release(100, 100);
    // IMAGE_ARRPOS stays at the opening step.
    EXPECT_EQ(w->IMAGE_ARRPOS, 1);
}

TEST_F(DrawingTest, OnOffButtonsToggleTheirModes)
{
    w->Editor->Draw->TDLineClick();
    ASSERT_TRUE(w->Editor->Draw->DRAW_FLG);
    w->Editor->Draw->TDOnOffClick(); // on: switch off
    EXPECT_FALSE(w->Editor->Draw->DRAW_FLG);
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "LINE"); // switching off keeps the tool
    w->Editor->Draw->TDOnOffClick(); // off: reset the modes, switch on with no tool
    EXPECT_TRUE(w->Editor->Draw->DRAW_FLG);
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "");
    // The reset also returns the working picture's view to Original.
    EXPECT_EQ(w->Editor->Image1->wrapMode(), TImage::WrapMode::Original);

    w->Editor->Text->TDrwOnOffBtn2Click();
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "FONT");
    EXPECT_FALSE(lampOn(w->Editor->Draw->ImageOnOff));
    w->Editor->Text->TDrwOnOffBtn2Click();
    EXPECT_FALSE(w->Editor->Draw->DRAW_FLG || w->Editor->Draw->DRAW4_FLG);
    EXPECT_EQ(w->Editor->Draw->DRAW_MODE, "");

    // Area selection is left alone by the other switches.
    w->Editor->Merge->TDrwOnOffBtn3Click();
    w->Editor->Draw->TDOnOffClick();
    // TDOnOffClick leaves DRAW3_FLG as it was.
    EXPECT_TRUE(w->Editor->Merge->DRAW3_FLG);
    w->Editor->Merge->TDrwOnOffBtn3Click();
    EXPECT_FALSE(w->Editor->Merge->DRAW3_FLG);
}

TEST_F(DrawingTest, ThreeClicksWithoutAToolAddThreeSteps)
{
    // Drawing on with no tool: each click paints nothing but still records a step.
    w->Editor->Draw->TDOnOffClick();
    for (int i = 0; i < 3; ++i) {
        press(50 + i, 50);
        release(50 + i, 50);
    }
    // The opening step plus three clicks.
    EXPECT_EQ(w->IMAGE_ARRPOS, 4);
    EXPECT_EQ(w->Editor->Image1->Bitmap(), w->Editor->Image2->Bitmap());
    EXPECT_TRUE(w->NEEDSAVE_FLG);
    w->Editor->Undo->FinishUndoWrites();
    // Step files are named after the picture with @ and the step number, here 1 to 4.
    for (int step = 1; step <= 4; ++step)
        EXPECT_TRUE(QFileInfo::exists(rootFile(QString("Temp/photo@%1.png").arg(step)))) << step;
}

TEST_F(DrawingTest, DragAfterAnotherChangeStartsFromThePictureAsItStands)
{
    // The working picture changed without a stroke (a filter, a dropped picture).
    QImage filtered = w->Editor->Image1->Bitmap().copy();
    filtered.fill(kBlue);
    // Replaced directly, without a stroke, so Image6 still holds the white picture.
    w->Editor->Image1->setBitmap(filtered);
    w->Editor->Draw->TDLineClick();
    press(10, 10);
    move(20, 20);
    EXPECT_EQ(pixel(300, 200), kBlue);
    // The press takes its snapshot from the working picture as it stands, so both the preview and
    // the finished line start from the blue picture, not the white one.
    EXPECT_EQ(w->Editor->Image6->Bitmap(), filtered);
    release(20, 20);
    EXPECT_EQ(pixel(300, 200), kBlue);
}

TEST_F(DrawingTest, PenSettingsReachTheCanvasAndTheStatusLabel)
{
    w->Editor->Draw->TrackBar2->setValue(7);
    // The pen slider sets DRAWPEN_THK, the canvas's stroke width and the status line at once.
    EXPECT_EQ(w->Editor->Draw->DRAWPEN_THK, 7);
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.strokeWidth, 7);
    EXPECT_EQ(w->statusText(), "Pen width 7");
    w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kBlue));
    EXPECT_EQ(w->Editor->Draw->DRAW_COLOR, kBlue);
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.fillColor, QColor::fromRgba(kBlue));
    // On another sub-tab the pen colour leaves the canvas's fill alone.
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem9);
    w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kGreen));
    EXPECT_EQ(w->Editor->Draw->DRAW_COLOR, kGreen);
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.fillColor, QColor::fromRgba(kBlue));
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem7);
    w->Editor->Draw->TDLineClick();
    press(12.4f, 99.6f);
    // The status line shows the pointer rounded to whole pixels: 12.4 to 12, 99.6 to 100.
    EXPECT_EQ(w->statusText(), "12 x 100");
    release(12.4f, 99.6f);
}

// ---------------------------------------------------------------- merge

// The merge dialog offers today's formats (in "All Files" and in rows after
// it, the older rows as they were) and opens them as merge sources.
TEST_F(DrawingTest, MergeOffersAndOpensWebpAndHeicSources)
{
    // Nine rows, each a label then a pattern, ending with All Files; the filter must begin with
    // exactly this text.
    const QString olderRows = "Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|"
                              "Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|"
                              "TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|"
                              "All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf";
    for (const char *ext : {"webp", "heic"}) {
        SCOPED_TRACE(ext);
        QImage source(120, 80, QImage::Format_RGB32);
        source.fill(kGreen);
        const QString path = rootFile(QStringLiteral("Pictures/source.%1").arg(QLatin1String(ext)));
        QString error;
        // Writes the picture in the extension's format; on failure error carries the reason.
        ASSERT_TRUE(orvane::codec::encodeFile(source, path, &error)) << error.toStdString();
        // Queues the answer for the next open dialog: this file with filter row 10.
        dialogs->openNext({path}, 10);
        w->Editor->Merge->TDMergeOpnBtnClick();
        const Asked *asked = dialogs->last("open");
        ASSERT_NE(asked, nullptr);
        ASSERT_TRUE(asked->filter.startsWith(olderRows)) << asked->filter.toStdString();
        // Label and pattern alternate; the ninth row is "All Files", the newer rows follow.
        const QStringList parts = asked->filter.split(u'|');
        // The nine older rows give parts 0 to 17; at least 22 parts means at least two newer rows
        // follow them.
        ASSERT_GE(parts.size(), 22);
        const QString star = QStringLiteral("*.%1;").arg(QLatin1String(ext));
        // Part 17 is the All Files pattern, which must name the format with its semicolon.
        EXPECT_TRUE(parts[17].contains(star)) << parts[17].toStdString();
        bool ownRow = false;
        for (qsizetype i = 19; i < parts.size(); i += 2)
            ownRow = ownRow || (parts[i] + ";").contains(star);
        EXPECT_TRUE(ownRow);
        // HLDFILTER_INDEX2 takes the filter row chosen in the dialog.
        EXPECT_EQ(w->HLDFILTER_INDEX2, 10);
        // Image8 and Image9 both receive the opened source at its own size.
        EXPECT_EQ(w->Editor->Merge->Image8->Bitmap().size(), QSize(120, 80));
        EXPECT_EQ(w->Editor->Merge->Image9->Bitmap().size(), QSize(120, 80));
    }
}

TEST_F(DrawingTest, MergeStretchesTheSelectedAreaIntoThePressRectangle)
{
    // The merge source: green with a red block at (10, 10)-(30, 30).
    QImage source(200, 150, QImage::Format_RGB32);
    source.fill(kGreen);
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            source.setPixel(x, y, kRed);
    const QString sourcePath = rootFile("Pictures/source.png");
    ASSERT_TRUE(source.save(sourcePath));
    dialogs->openNext({sourcePath}, 5);
    w->Editor->Merge->TDMergeOpnBtnClick();
    const Asked *asked = dialogs->last("open");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "Open Pictures To Merge with Picture Above");
    // The dialog opens at row 3, HLDFILTER_INDEX2's starting value as the cancelled-dialog test
    // shows, and the chosen row 5 replaces it.
    EXPECT_EQ(asked->filterIndex, 3);
    EXPECT_TRUE(asked->filter.startsWith("Bitmap Format Files | *.bmp;|Icon Files| *.ico;"));
    EXPECT_EQ(w->HLDFILTER_INDEX2, 5);
    EXPECT_EQ(w->Editor->Merge->Image8->Bitmap().size(), QSize(200, 150));
    EXPECT_EQ(w->Editor->Merge->Image9->Bitmap().size(), QSize(200, 150));

    // Select the area: press (10, 10), the pointer at (30, 30) gives a 20 by 20 area.
    emit w->Editor->Merge->Image8->pressed(Qt::LeftButton, QPointF(10, 10));
    EXPECT_FALSE(w->Editor->Merge->MOUSEDOWN_FLG2); // selection is off
    w->Editor->Merge->TDrwOnOffBtn3Click();
    emit w->Editor->Merge->Image8->pressed(Qt::LeftButton, QPointF(10, 10));
    emit w->Editor->Merge->Image8->moved(Qt::LeftButton, QPointF(30, 30));
    emit w->Editor->Merge->Image8->released(Qt::LeftButton, QPointF(30, 30));
    // The area runs from press to release, 20 by 20, exactly the red block.
    EXPECT_EQ(w->Editor->Merge->WKRECT2, edges(10, 10, 30, 30));
    EXPECT_FALSE(w->Editor->Merge->MOUSEDOWN_FLG2);
    EXPECT_NE(w->Editor->Merge->Image8->Bitmap().pixel(20, 30), kGreen); // the outline stays on Image8
    EXPECT_EQ(w->Editor->Merge->Image9->Bitmap().pixel(20, 30), kGreen);

    // Merge at (100, 100): the target runs from 50 up-left of the press to the area's size past it.
    w->Editor->Merge->TDMergeBtnClick();
    press(100, 100);
    release(100, 100);
    // Target from (100 − 50, 100 − 50) to (100 + 20, 100 + 20): 70 by 70, into which the 20 by 20
    // area is stretched.
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(50, 50, 120, 120));
    // The area is all red, so the whole target is red; (130, 130) and (40, 85) lie outside it and
    // stay white.
    EXPECT_TRUE(near(pixel(85, 85), kRed));
    EXPECT_EQ(pixel(130, 130), kPaper);
    EXPECT_EQ(pixel(40, 85), kPaper);
    // Placing a merge clears the rectangle start flag.
    EXPECT_FALSE(w->Editor->Draw->FRSTRECT_FLG);

    // A double click on Image9 puts the clean source back into Image8.
    emit w->Editor->Merge->Image9->doubleClicked();
    EXPECT_EQ(w->Editor->Merge->Image8->Bitmap().pixel(20, 30), kGreen);
    // Right button on Image8: area selection off.
    emit w->Editor->Merge->Image8->pressed(Qt::RightButton, QPointF(5, 5));
    EXPECT_FALSE(w->Editor->Merge->DRAW3_FLG);
    EXPECT_FALSE(lampOn(w->Editor->Merge->ImageOnOff5));
}

TEST_F(DrawingTest, MergeSourceViewControls)
{
    w->Editor->Merge->Image8->setBitmap(w->Editor->Image2->Bitmap());
    // Image8 gets the opened picture so there is something to scale.
    const QPointF before = w->Editor->Merge->Image8->scale();
    w->Editor->Merge->Image8Click();
    // Each single click adds 0.01 to the horizontal scale.
    EXPECT_NEAR(w->Editor->Merge->Image8->scale().x(), before.x() + 0.01, 1e-9);
    w->Editor->Merge->Image8DblClick();
    // Double clicks toggle the view between Stretch and Original.
    EXPECT_EQ(w->Editor->Merge->Image8->wrapMode(), TImage::WrapMode::Stretch);
    w->Editor->Merge->Image8DblClick();
    EXPECT_EQ(w->Editor->Merge->Image8->wrapMode(), TImage::WrapMode::Original);
}

TEST_F(DrawingTest, CancelledMergeSourceKeepsTheOldSource)
{
    w->Editor->Merge->TDMergeOpnBtnClick(); // the dialog is cancelled
    // Image8 stays empty and the filter row keeps its starting value 3.
    EXPECT_TRUE(w->Editor->Merge->Image8->isEmpty());
    EXPECT_EQ(w->HLDFILTER_INDEX2, 3);
}

// ---------------------------------------------------------------- shapes

class ShapesTabTest : public DrawingTest {
protected:
    void chooseShape(int index)
    {
        w->Editor->Shapes->ListBox8->setCurrentRow(index);
        // Selecting a row is not enough; ListBox8ItemClick applies it, and the preview, frame
        // controls and HLDLIST8_INDEX follow, as the tests check.
        w->Editor->Shapes->ListBox8ItemClick();
    }
};

TEST_F(ShapesTabTest, ListHoldsTheSixtyEightShapes)
{
    ASSERT_EQ(w->Editor->Shapes->ListBox8->count(), 68);
    EXPECT_EQ(w->Editor->Shapes->ListBox8->item(0)->text(), "ARROW B");
    EXPECT_EQ(w->Editor->Shapes->ListBox8->item(15)->text(), "CIRCLE");
    EXPECT_EQ(w->Editor->Shapes->ListBox8->item(67)->text(), "TRIANGLE RIGHT RT");
    // Defaults: frame offsets -2 and 4, all three radio choices checked, and a pen range of 1 to
    // 20.
    EXPECT_EQ(w->Editor->Shapes->Edit2->text(), "-2");
    EXPECT_EQ(w->Editor->Shapes->Edit3->text(), "4");
    EXPECT_TRUE(w->Editor->Shapes->RDINN1->isChecked() && w->Editor->Shapes->RDOUT1->isChecked() &&
                w->Editor->Shapes->RDSHAPFILL->isChecked());
    EXPECT_EQ(w->Editor->Shapes->TrackBar5->minimum(), 1);
    EXPECT_EQ(w->Editor->Shapes->TrackBar5->maximum(), 20);
}

struct FrameControlsCase {
    int index;
    bool enabled;
};

class FrameControlsTest : public ShapesTabTest, public ::testing::WithParamInterface<FrameControlsCase> {};

TEST_P(FrameControlsTest, CirclesAndArcsDisableTheFrameControls)
{
    // Every row, whether its frames are enabled or not, draws a preview into Image7 and is stored
    // in HLDLIST8_INDEX.
    chooseShape(GetParam().index);
    const ShapesSubTab &shapes = *w->Editor->Shapes;
    for (QWidget *c : {static_cast<QWidget *>(shapes.GRPSHPINN), static_cast<QWidget *>(shapes.GRPSHPOUT),
                       static_cast<QWidget *>(shapes.Edit2), static_cast<QWidget *>(shapes.Edit3)})
        EXPECT_EQ(c->isEnabled(), GetParam().enabled) << c->objectName().toStdString();
    EXPECT_FALSE(w->Editor->Shapes->Image7->isEmpty());
    EXPECT_EQ(w->Editor->Shapes->HLDLIST8_INDEX, GetParam().index);
}

// Rows 15, 16, 27 and 30 disable both frame groups and both offset fields; rows 0, 35 and 67 leave
// them enabled.
INSTANTIATE_TEST_SUITE_P(Kinds, FrameControlsTest,
                         ::testing::Values(FrameControlsCase{0, true}, FrameControlsCase{15, false},
                                           FrameControlsCase{16, false}, FrameControlsCase{27, false},
                                           FrameControlsCase{30, false}, FrameControlsCase{35, true},
                                           FrameControlsCase{67, true}));

TEST_F(ShapesTabTest, PenSliderSetsTheStrokeNowAndAtTheNextRelease)
{
    w->Editor->Shapes->TrackBar5->setValue(5);
    // The Shapes pen slider sets the canvas stroke at once; the Draw slider then overrides it.
    EXPECT_EQ(w->Editor->Shapes->DRWSHPPEN_THK, 5);
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.strokeWidth, 5);
    w->Editor->Draw->TrackBar2->setValue(2);
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.strokeWidth, 2);
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem8);
    w->Editor->Shapes->TDrwOnOffBtnClick();
    chooseShape(47); // SQUARE
    press(10, 10);
    release(10, 10);
    // A shape placement sets the stroke back to the Shapes pen width, 5.
    EXPECT_EQ(w->Editor->Draw->Image1Canvas.strokeWidth, 5);
}

TEST_F(ShapesTabTest, ArrowIsDrawnFromThePressPointWithItsFill)
{
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem8);
    w->Editor->Shapes->ColorPanel3->setColor(QColor::fromRgba(kGreen));
    chooseShape(0); // ARROW B, fill on
    // Choosing a shape reads ColorPanel3's colour into PATHFILL_CLR.
    EXPECT_EQ(w->Editor->Shapes->PATHFILL_CLR, kGreen);
    w->Editor->Shapes->TrackBar5->setValue(3);
    w->Editor->Shapes->TDrwOnOffBtnClick();
    press(100, 200);
    release(100, 200);
    // Head (120, 250)-(160, 250)-(140, 280) filled green; the shaft from (140, 250) up to (140, 210).
    EXPECT_TRUE(near(pixel(140, 262), kGreen));
    EXPECT_NE(pixel(140, 230), kPaper);
    EXPECT_EQ(pixel(180, 230), kPaper);
    EXPECT_EQ(pixel(100, 200), kPaper);
    EXPECT_EQ(w->IMAGE_ARRPOS, 2);
    EXPECT_TRUE(w->NEEDSAVE_FLG);
    EXPECT_FALSE(w->Editor->Draw->FRSTRECT_FLG);
    // The placement rectangle reaches 50 either side of the press; the arrow's head goes below it,
    // to row 280.
    EXPECT_EQ(w->Editor->Draw->WKRECT, edges(50, 150, 150, 250));
}

TEST_F(ShapesTabTest, CircleIsEightyByEightyFromThePressPointWithoutFrames)
{
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem8);
    w->Editor->Shapes->ColorPanel3->setColor(QColor::fromRgba(kBlue));
    chooseShape(15); // CIRCLE
    EXPECT_TRUE(w->Editor->Shapes->DRWINN_FLG); // choosing a shape turns the inner frame on
    w->Editor->Shapes->TDrwOnOffBtnClick();
    press(100, 100);
    release(100, 100);
    // The circle spans (100, 100) to (180, 180) with centre (140, 140); (105, 140) is just inside
    // its left edge, (185, 140) and (140, 95) are outside.
    EXPECT_TRUE(near(pixel(140, 140), kBlue));
    EXPECT_TRUE(near(pixel(105, 140), kBlue));
    EXPECT_EQ(pixel(185, 140), kPaper);
    EXPECT_EQ(pixel(140, 95), kPaper);
}

TEST_F(ShapesTabTest, InnerButtonDrawsShiftedCopiesIntoThePreview)
{
    chooseShape(47); // SQUARE: 30..60, inner frame at 28..58
    const QImage first = w->Editor->Shapes->Image7->Bitmap();
    w->Editor->Shapes->RDSHAPINN->click();
    // The button adds a shifted copy, so the preview in Image7 changes.
    EXPECT_NE(w->Editor->Shapes->Image7->Bitmap(), first);
    const QString path = w->Editor->Shapes->WkPathData.toText();
    // With Edit2 at -2 each inner copy starts 2 further up and left: 30 to 28 when the shape is
    // chosen, 28 to 26 after the button.
    EXPECT_TRUE(path.startsWith("M26,26 ")) << path.toStdString();
    // The figure on the picture is not affected: it reloads its path.
    w->Editor->Shapes->TDrwOnOffBtnClick();
    press(0, 0);
    release(0, 0);
    // A placement reloads the shape's path, so the button's extra copy is gone and the path starts
    // at 28 again.
    EXPECT_TRUE(w->Editor->Shapes->WkPathData.toText().startsWith("M28,28 "))
        << w->Editor->Shapes->WkPathData.toText().toStdString();
}
