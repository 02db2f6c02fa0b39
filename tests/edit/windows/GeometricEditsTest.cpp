// Rotation, resizing and flipping on the Edit sub-tab, through the real
// handlers and, for the size fields, real key presses: which picture slot
// each edit starts from, the aspect lock, the change flag and the panel's
// visibility rules.
#include "EditFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Each case starts with the 400×300 picture from quarterPicture opened in the Edit window.
class GeometricEditsTest : public EditWindowTest {
protected:
    void SetUp() override
    {
        EditWindowTest::SetUp();
        openPicture(quarterPicture(400, 300));
    }

    void typeInto(QLineEdit *field, const QString &text)
    {
        // Select all plus Delete empties the field by a key press, then keyClicks types one
        // character at a time, so handlers see every keystroke as they would from a user.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
};

int pixelsOfColour(const QImage &image, QRgb colour)
{
    // Converted so pixel() returns ARGB values that compare exactly with the given colour, alpha
    // included.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            n += argb.pixel(x, y) == colour;
    return n;
}

} // namespace

TEST_F(GeometricEditsTest, RotationTurnsThePictureAsItStandsAndBackAtZeroGivesItBack)
{
    QImage drawn = w->Editor->Image1->Bitmap().convertToFormat(QImage::Format_ARGB32);
    {
        // The painter lives in its own block, so it ends before the picture is handed to Image1.
        QPainter p(&drawn);
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 5));
        p.drawLine(20, 20, 380, 280);
    }
    w->Editor->Image1->setBitmap(drawn);
    // A 5 pixel line about 444 pixels long gives far more than 500 white pixels; the bound only
    // checks that it was drawn.
    ASSERT_GT(pixelsOfColour(w->Editor->Image1->Bitmap(), 0xFFFFFFFF), 500);

    w->Editor->EditTab->TrackBar1->setValue(10);
    // Only a lower bound, since fewer pixels may stay exactly white once the line is turned.
    EXPECT_GT(pixelsOfColour(w->Editor->Image1->Bitmap(), 0xFFFFFFFF), 200) << "the line turns with the picture";
    w->Editor->EditTab->TrackBar1->setValue(0);
    // At 0 the picture with the line comes back rather than the opened picture in Image2, so
    // rotation starts from the picture as it stood.
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), drawn)) << "back at 0 the picture as it stood shows";
}

// One rotation angle with its expected turned size, whether the top left corner is transparent,
// and the text of the angle label.
struct RotationCase {
    int angle;
    int width, height;
    bool transparentCorner;
    const char *label;
};

// Runs the size check for each angle below on the fixture's 400×300 picture.
class RotationSizeTest : public GeometricEditsTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(RotationSizeTest, GrowsToTheBoundingBoxAndMarksATurnedPictureChanged)
{
    const RotationCase c = GetParam();
    w->Editor->EditTab->TrackBar1->setValue(c.angle);
    const QImage turned = w->Editor->Image1->Bitmap();
    // Sizes may differ by one pixel from rounding.
    EXPECT_NEAR(turned.width(), c.width, 1);
    EXPECT_NEAR(turned.height(), c.height, 1);
    // Among these cases only the 45 degree turn leaves transparent corners outside the turned
    // picture.
    EXPECT_EQ(qAlpha(turned.pixel(0, 0)) == 0, c.transparentCorner);
    // The centre lies inside the turned picture at any angle, so it stays opaque.
    EXPECT_EQ(qAlpha(turned.pixel(turned.width() / 2, turned.height() / 2)), 255);
    EXPECT_EQ(w->Editor->EditTab->Label26->text(), QString::fromLatin1(c.label));
    // A turned picture is an unsaved edit; a whole turn gives the opened picture back.
    EXPECT_EQ(w->NEEDSAVE_FLG, c.angle % 360 != 0);
    EXPECT_TRUE(samePicture(w->Editor->Image2->Bitmap(), quarterPicture(400, 300))) << "the opened picture is never edited";
}

// 90 swaps the sides; 180 and 360 keep them.
INSTANTIATE_TEST_SUITE_P(Angles, RotationSizeTest,
                         ::testing::Values(RotationCase{90, 300, 400, false, "90"},
                                           RotationCase{180, 400, 300, false, "180"},
                                           // 400 cos 45 + 300 sin 45 = 494.97, truncated
                                           RotationCase{45, 494, 494, true, "45"},
                                           RotationCase{360, 400, 300, false, "360"}));

TEST_F(GeometricEditsTest, QuarterTurnMovesTheQuartersClockwise)
{
    // A turn of 90 makes the 400×300 picture 300×400.
    w->Editor->EditTab->TrackBar1->setValue(90);
    const QImage turned = w->Editor->Image1->Bitmap().convertToFormat(QImage::Format_ARGB32);
    const QImage original = w->Editor->Image2->Bitmap();
    // The top left quarter of the picture ends at the top right.
    EXPECT_EQ(turned.pixel(299, 0), original.pixel(0, 0));
    EXPECT_EQ(turned.pixel(0, 0), original.pixel(0, 299)) << "bottom left goes to top left";
}

TEST_F(GeometricEditsTest, RotateButtonTogglesTheSliderAndDisarmsResize)
{
    w->Editor->EditTab->ResizeBtnClick();
    ASSERT_TRUE(w->Editor->EditTab->RESIZEON_FLG);
    // Rotate while resize is armed hides the size controls and clears the resize flag.
    w->Editor->EditTab->RotateBtnClick();
    EXPECT_FALSE(w->Editor->EditTab->TrackBar1->isHidden());
    EXPECT_FALSE(w->Editor->EditTab->Label26->isHidden());
    // The label shows the slider's range until an angle is chosen.
    EXPECT_EQ(w->Editor->EditTab->Label26->text(), "0         360");
    EXPECT_EQ(w->Editor->EditTab->TrackBar1->minimum(), 0);
    EXPECT_EQ(w->Editor->EditTab->TrackBar1->maximum(), 360);
    for (QWidget *hidden : std::initializer_list<QWidget *>{w->Editor->EditTab->RSzeHBtn, w->Editor->EditTab->RSzeWBtn,
                                                            w->Editor->EditTab->CHKASPK, w->Editor->EditTab->Switch1})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(w->Editor->EditTab->RESIZEON_FLG);
    // A second press hides the slider and its label again.
    w->Editor->EditTab->RotateBtnClick();
    EXPECT_TRUE(w->Editor->EditTab->TrackBar1->isHidden());
    EXPECT_TRUE(w->Editor->EditTab->Label26->isHidden());
}

TEST_F(GeometricEditsTest, AspectLockFollowsTheTypedSideWithoutEchoAndEnterResizes)
{
    w->Editor->EditTab->ResizeBtnClick(); // arms: shows the fields, resizes nothing
    EXPECT_TRUE(w->Editor->EditTab->RESIZEON_FLG);
    EXPECT_FALSE(w->Editor->EditTab->RSzeHBtn->isHidden());
    EXPECT_FALSE(w->Editor->EditTab->CHKASPK->isHidden());
    EXPECT_TRUE(w->Editor->EditTab->CHKASPK->isChecked());
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(400, 300));

    // With the lock on, each typed height sets the width at 4:3, so 150 gives 150 × 400 / 300 =
    // 200.
    typeInto(w->Editor->EditTab->RSzeHBtn, "150");
    EXPECT_EQ(w->Editor->EditTab->RSzeWBtn->text(), "200") << "after the keystroke";
    EXPECT_EQ(w->Editor->EditTab->RSzeHBtn->text(), "150") << "the typed field is not rewritten by its own echo";
    EXPECT_TRUE(w->Editor->EditTab->CHKASPK->isChecked());

    // A typed width changes nothing else until it is committed; Return then commits 100, giving a
    // height of 100 × 300 / 400 = 75, and resizes.
    typeInto(w->Editor->EditTab->RSzeWBtn, "200");
    EXPECT_EQ(w->Editor->EditTab->RSzeHBtn->text(), "150") << "the width counts only when committed";
    typeInto(w->Editor->EditTab->RSzeWBtn, "100");
    QTest::keyClick(w->Editor->EditTab->RSzeWBtn, Qt::Key_Return);
    EXPECT_EQ(w->Editor->EditTab->RSzeHBtn->text(), "75");
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(100, 75));
    EXPECT_TRUE(w->NEEDSAVE_FLG);

    // Enter in the height field resizes too.
    typeInto(w->Editor->EditTab->RSzeHBtn, "150");
    QTest::keyClick(w->Editor->EditTab->RSzeHBtn, Qt::Key_Enter);
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(200, 150));
}

TEST_F(GeometricEditsTest, WithoutTheLockTheFieldsAreIndependent)
{
    w->Editor->EditTab->ResizeBtnClick();
    // With the lock off, a typed height leaves the width at 400, and a committed width leaves the
    // height at 120.
    w->Editor->EditTab->CHKASPK->setChecked(false);
    typeInto(w->Editor->EditTab->RSzeHBtn, "120");
    EXPECT_EQ(w->Editor->EditTab->RSzeWBtn->text(), "400");
    typeInto(w->Editor->EditTab->RSzeWBtn, "90");
    QTest::keyClick(w->Editor->EditTab->RSzeWBtn, Qt::Key_Return);
    EXPECT_EQ(w->Editor->EditTab->RSzeHBtn->text(), "120");
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(90, 120)) << "the proportions are the ones typed";
}

TEST_F(GeometricEditsTest, SecondPressResizesAgainAndMarksTheChange)
{
    // The first press only arms the fields and leaves the change flag clear.
    w->Editor->EditTab->ResizeBtnClick();
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    // Something drawn before the resize is what the stroke snapshot keeps.
    QImage drawn = w->Editor->Image1->Bitmap().convertToFormat(QImage::Format_ARGB32);
    // A black pixel marks the picture before the resize, so the snapshot can be told apart from
    // the opened picture.
    drawn.setPixel(5, 5, 0xFF000000);
    w->Editor->Image1->setBitmap(drawn);
    // The second press resizes to the fields, still 400×300, so the size is unchanged but the edit
    // is counted.
    w->Editor->EditTab->ResizeBtnClick();
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(400, 300));
    EXPECT_TRUE(w->NEEDSAVE_FLG);
    EXPECT_TRUE(samePicture(w->Editor->Image6->Bitmap(), drawn)) << "snapshot taken just before the resize";
    EXPECT_EQ(w->Editor->Image1->wrapMode(), TImage::WrapMode::Original);
    EXPECT_TRUE(w->Editor->EditTab->RESIZEON_FLG) << "each further press resizes again";
}

struct SizeText {
    const char *width, *height;
    QSize result; // empty: the picture stays as it was
};

class SizeTextTest : public GeometricEditsTest, public ::testing::WithParamInterface<SizeText> {};

// Worked cases: "120px" reads 120, " 80" reads 80, "+64" reads 64 and "32.9" reads 32; "abc", "0"
// and "-20" give no usable size, and 40000 × 40000 gives no picture either.
TEST_P(SizeTextTest, FieldsReadTheirLeadingInteger)
{
    const SizeText c = GetParam();
    w->Editor->EditTab->ResizeBtnClick();
    w->Editor->EditTab->CHKASPK->setChecked(false);
    w->Editor->EditTab->RSzeWBtn->setText(QString::fromLatin1(c.width));
    // setText types no keys, so the lock has no keystroke to follow, and it is off anyway.
    w->Editor->EditTab->RSzeHBtn->setText(QString::fromLatin1(c.height));
    w->Editor->EditTab->ResizeBtnClick();
    // An empty QSize in the case means no resize is expected.
    if (c.result.isEmpty()) {
        // No picture of that size: the working picture is kept, not emptied.
        EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), w->Editor->Image2->Bitmap()));
        EXPECT_FALSE(w->NEEDSAVE_FLG);
    } else {
        EXPECT_EQ(w->Editor->Image1->Bitmap().size(), c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SizeTextTest,
                         ::testing::Values(SizeText{"120px", " 80", QSize(120, 80)},
                                           SizeText{"+64", "32.9", QSize(64, 32)},
                                           SizeText{"abc", "100", QSize()}, SizeText{"100", "0", QSize()},
                                           SizeText{"-20", "100", QSize()},
                                           SizeText{"40000", "40000", QSize()}));

TEST_F(GeometricEditsTest, LargePicturesShowAtTheTopLeftSmallOnesCentred)
{
    showMain();
    w->setActiveTab(MainTab::Edit);
    QApplication::processEvents();
    // The alignment is read from the layout that holds Image1.
    QLayout *canvas = w->Editor->Image1->parentWidget()->layout();
    ASSERT_NE(canvas, nullptr);
    auto alignment = [&] { return canvas->alignment(); };

    // Arm, unlock, then press again to resize to 3000×2000, which makes the view scroll, as the
    // visible scroll bar confirms.
    w->Editor->EditTab->ResizeBtnClick();
    w->Editor->EditTab->CHKASPK->setChecked(false);
    w->Editor->EditTab->RSzeWBtn->setText("3000");
    w->Editor->EditTab->RSzeHBtn->setText("2000");
    w->Editor->EditTab->ResizeBtnClick();
    QApplication::processEvents();
    EXPECT_EQ(w->Editor->Image1->size(), QSize(3000, 2000));
    // A picture larger than the view sits at the top left.
    EXPECT_EQ(alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(w->Editor->ScrollBox1->horizontalScrollBar()->isVisible());

    w->Editor->EditTab->RSzeWBtn->setText("100");
    w->Editor->EditTab->RSzeHBtn->setText("80");
    // Still armed, so one more press resizes to 100×80, which is centred and needs no scroll bar.
    w->Editor->EditTab->ResizeBtnClick();
    QApplication::processEvents();
    EXPECT_EQ(w->Editor->Image1->size(), QSize(100, 80));
    EXPECT_EQ(alignment(), Qt::AlignCenter);
    EXPECT_FALSE(w->Editor->ScrollBox1->horizontalScrollBar()->isVisible());
}

TEST_F(GeometricEditsTest, FlipThreeTimesWithTheSwitchOffMirrorsLeftToRight)
{
    // The vertical switch stays hidden until the first flip.
    ASSERT_TRUE(w->Editor->EditTab->Switch1->isHidden());
    // Three left-right mirrors equal one.
    for (int i = 0; i < 3; ++i)
        w->Editor->EditTab->FlipBtnClick();
    EXPECT_FALSE(w->Editor->EditTab->Switch1->isHidden());
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), w->Editor->Image2->Bitmap().mirrored(true, false)));
    EXPECT_TRUE(w->NEEDSAVE_FLG) << "a mirrored picture is an unsaved edit";
    // Image6 takes the flipped picture, so the next stroke starts from it.
    EXPECT_TRUE(samePicture(w->Editor->Image6->Bitmap(), w->Editor->Image1->Bitmap()))
        << "the next stroke starts from the flipped picture";

    w->Editor->EditTab->Switch1->setChecked(true);
    // With the switch on, the flip goes top to bottom; applied to the left-right mirror, it gives
    // mirrored(true, true) of the opened picture.
    w->Editor->EditTab->FlipBtnClick();
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), w->Editor->Image2->Bitmap().mirrored(true, true)))
        << "on flips top to bottom";
}

TEST_F(GeometricEditsTest, FlipHidesTheSizeFieldsButKeepsResizeArmed)
{
    w->Editor->EditTab->ResizeBtnClick();
    // Flip hides the size fields but leaves the aspect box and the resize flag as they were.
    w->Editor->EditTab->FlipBtnClick();
    EXPECT_TRUE(w->Editor->EditTab->RSzeHBtn->isHidden());
    EXPECT_TRUE(w->Editor->EditTab->RSzeWBtn->isHidden());
    EXPECT_FALSE(w->Editor->EditTab->CHKASPK->isHidden()) << "the aspect box stays as it was";
    EXPECT_TRUE(w->Editor->EditTab->RESIZEON_FLG);
    w->Editor->EditTab->ResizeBtnClick();
    EXPECT_TRUE(w->Editor->EditTab->RSzeHBtn->isHidden()) << "a later press changes no visibility";
    EXPECT_TRUE(w->NEEDSAVE_FLG) << "but resizes";
}

TEST_F(GeometricEditsTest, DraggingTheAngleRunsInTheBackgroundAndEndsAsADirectTurn)
{
    // While the slider is held down, each angle is turned in the background.
    w->Editor->EditTab->TrackBar1->setSliderDown(true);
    for (int angle : {5, 17, 33, 61})
        w->Editor->EditTab->TrackBar1->setValue(angle);
    EXPECT_EQ(w->Editor->EditTab->Label26->text(), "61") << "the label follows at once";
    w->Editor->EditTab->TrackBar1->setSliderDown(false); // releasing waits for the last angle
    // The final picture is the opened one turned by 61, as a direct turn would give.
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), filters::rotated(w->Editor->Image2->Bitmap(), 61)));
}

// Turning or mirroring the picture and then opening another one asks whether
// to save the turned or mirrored picture over its file; Yes writes it.
struct SaveQuestionCase {
    // Used as the suffix of the instantiated test's name.
    const char *name;
    // Applied to the window after the first file is opened.
    std::function<void(TOrvane1 &)> edit;
    std::function<QImage(const QImage &)> expected; // from the opened picture
};

class SaveQuestionAfterGeometricEdit : public EditWindowTest, public ::testing::WithParamInterface<SaveQuestionCase> {};

TEST_P(SaveQuestionAfterGeometricEdit, OpeningAnotherPictureOffersToSaveTheEdit)
{
    // The second file only needs to exist so it can be opened after the edit.
    const QString first = rootFile("first.png"), second = rootFile("second.png");
    ASSERT_TRUE(quarterPicture(80, 60).save(first));
    writePicture(second, 30, 20);
    // The file chooser is given the first file before the open button is pressed.
    dialogs->openNext({first});
    w->setActiveTab(MainTab::Edit);
    w->TOpenBtnClick();
    ASSERT_EQ(w->CURRENT_PATH, first);
    // A freshly opened picture has nothing unsaved.
    ASSERT_FALSE(w->NEEDSAVE_FLG);

    GetParam().edit(*w);
    const QImage edited = w->Editor->Image1->Bitmap();
    // The edit must show the expected picture before the save question is asked.
    ASSERT_TRUE(samePicture(edited, GetParam().expected(quarterPicture(80, 60))));
    // The message window is confirmed with OK.
    dialogs->clickInNextModal("OKBtn");
    dialogs->openNext({second});
    w->TOpenBtnClick();
    ASSERT_EQ(dialogs->count("modal"), 1) << "no save question";
    EXPECT_EQ(dialogs->last("modal")->text, "Do you want to Save Changes to the File - first.png ?");
    // Confirming writes the edited picture over first.png before second.png opens.
    EXPECT_TRUE(samePicture(QImage(first), edited)) << "the file holds the edited picture";
    EXPECT_EQ(w->CURRENT_PATH, second);
}

// The cases are named QuarterTurn and Flip; gtest accepts only letters, digits and underscores in
// these names.
INSTANTIATE_TEST_SUITE_P(
    Edits, SaveQuestionAfterGeometricEdit,
    ::testing::Values(
        SaveQuestionCase{"QuarterTurn", [](TOrvane1 &m) { m.Editor->EditTab->TrackBar1->setValue(90); },
                         [](const QImage &p) { return orvane::filters::rotated(p, 90); }},
        SaveQuestionCase{"Flip", [](TOrvane1 &m) { m.Editor->EditTab->FlipBtnClick(); },
                         [](const QImage &p) { return p.mirrored(true, false); }}),
    [](const ::testing::TestParamInfo<SaveQuestionCase> &info) { return std::string(info.param.name); });
