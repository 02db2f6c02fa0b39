// The Batch tab's quick adjustments: the sliders as designed, the preview
// computed from the base, the "Apply" boxes that keep the preview as the new
// base, the fixed order of a batch run, and the reset to neutral values.
#include "EditFixture.h"

#include <QCheckBox>
#include <QLabel>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Each test starts with the base (Image10) and the preview (Image5) holding the same 64 x 48
// quarter picture, so a slider's preview can be checked against run() applied to that base.
class QuickAdjustmentsTest : public EditWindowTest {
protected:
    void SetUp() override
    {
        EditWindowTest::SetUp();
        base = quarterPicture(64, 48);
        // Opening files into the batch list loads the first one into both.
        w->Batch->Image10->setBitmap(base);
        w->Batch->Image5->setBitmap(base);
    }

    // Builds the expected picture apart from the panel: the filter is created by name, given the
    // one setting and the input, and its output returned. The Contrast filter holds both
    // brightness and contrast, so the other one is first pinned to neutral: run("Contrast", base,
    // "Contrast", 1.6) runs with brightness 0.0 and contrast 1.6, and a brightness run uses
    // contrast 1.0.
    static QImage run(const QString &filter, const QImage &input, const QString &parameter, double value)
    {
        auto f = filters::createFilter(filter);
        if (filter == "Contrast")
            f->setFloat(parameter == "Brightness" ? "Contrast" : "Brightness", parameter == "Brightness" ? 1.0 : 0.0);
        f->setFloat(parameter, value);
        f->setBitmap("Input", input);
        return f->output();
    }

    QImage base;
};

// One slider as the panel must build it: the object names of its track bar, label and Apply box,
// the label's caption, and the track's range and starting value.
struct SliderDesign {
    const char *track, *label, *caption, *box;
    double min, max, value;
};

class SliderDesignTest : public QuickAdjustmentsTest, public ::testing::WithParamInterface<SliderDesign> {};

} // namespace

TEST_P(SliderDesignTest, AsDesigned)
{
    const SliderDesign d = GetParam();
    auto *track = w->Batch->Panel6->findChild<TTrackBar *>(d.track);
    ASSERT_NE(track, nullptr);
    EXPECT_DOUBLE_EQ(track->Min(), d.min);
    EXPECT_DOUBLE_EQ(track->Max(), d.max);
    EXPECT_DOUBLE_EQ(track->Value(), d.value);
    auto *label = w->Batch->Panel6->findChild<QLabel *>(d.label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), d.caption);
    auto *box = w->Batch->Panel6->findChild<QCheckBox *>(d.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Apply");
    EXPECT_FALSE(box->isChecked());
}

// Each starting value here is the slider's neutral one, the same that ResetQuickAdjustments sets:
// 0 for brightness and hue, 1 for contrast and blur.
INSTANTIATE_TEST_SUITE_P(Sliders, SliderDesignTest,
                         ::testing::Values(SliderDesign{"TrackBar6", "LabelBright", "Brightness", "CHKBRIGHT", -1, 1, 0},
                                           SliderDesign{"TrackBar7", "LabelContrast", "Contrast", "CHKCONTRAST", 0, 2, 1},
                                           SliderDesign{"TrackBar8", "LabelHue", "Hue", "CHKHUE", -1, 1, 0},
                                           SliderDesign{"TrackBar9", "LabelBlur", "Blur", "CHKBLUR", 0.01, 10, 1}));

TEST_F(QuickAdjustmentsTest, ThePanelAndPreviewsSitOnTheBatchPanel)
{
    EXPECT_TRUE(w->Batch->Panel4->isAncestorOf(w->Batch->Panel6));
    EXPECT_TRUE(w->Batch->Panel4->isAncestorOf(w->Batch->Image5));
    // Only the preview is shown; the base is kept on the panel but hidden.
    EXPECT_TRUE(w->Batch->Image10->isHidden());
    EXPECT_FALSE(w->Batch->Panel6->isHidden());
}

// Traced: brightness 0.3 previews from the base; checking its box copies that preview into the
// base; contrast 1.6 then starts from the brightened base; unchecking the box copies the preview
// again, so either toggle of an Apply box keeps the preview.
TEST_F(QuickAdjustmentsTest, ApplyBoxesKeepThePreviewAsTheNewBase)
{
    w->Batch->TrackBar6->SetValue(0.3);
    const QImage brightened = run("Contrast", base, "Brightness", 0.3);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), brightened));
    EXPECT_TRUE(samePicture(w->Batch->Image10->Bitmap(), base)) << "moving a slider leaves the base";
    EXPECT_EQ(w->Filter->name(), "Contrast");

    w->Batch->CHKBRIGHT->setChecked(true);
    EXPECT_TRUE(samePicture(w->Batch->Image10->Bitmap(), brightened));

    w->Batch->TrackBar7->SetValue(1.6);
    const QImage contrasted = run("Contrast", brightened, "Contrast", 1.6);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), contrasted)) << "contrast starts from the brightened picture";

    w->Batch->CHKBRIGHT->setChecked(false);
    EXPECT_TRUE(samePicture(w->Batch->Image10->Bitmap(), contrasted)) << "unchecking keeps the preview too";
}

// At hue 0 the preview must equal the base exactly, not a filtered copy that is close to it.
TEST_F(QuickAdjustmentsTest, HueAtZeroEqualsTheBase)
{
    w->Batch->TrackBar8->SetValue(0.5);
    EXPECT_EQ(w->Filter->name(), "HueAdjust");
    EXPECT_FALSE(samePicture(w->Batch->Image5->Bitmap(), base));
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), run("HueAdjust", base, "Hue", 0.5)));
    w->Batch->TrackBar8->SetValue(0.0);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), base));
}

// Moving a slider away and back to its neutral value must leave the base unchanged, which holds
// only if run() pins the other Contrast setting to neutral.
TEST_F(QuickAdjustmentsTest, BrightnessAndContrastEachChangeOnlyTheirOwnSetting)
{
    w->Batch->TrackBar6->SetValue(0.4);
    w->Batch->TrackBar6->SetValue(0.0);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), base)) << "brightness 0 brings no contrast with it";
    w->Batch->TrackBar7->SetValue(1.3);
    w->Batch->TrackBar7->SetValue(1.0);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), base));
}

TEST_F(QuickAdjustmentsTest, ABatchFileGetsTheCheckedAdjustmentsInOrder)
{
    {
        // The blockers keep these sliders and boxes from previewing or replacing the base while
        // they are set, so only the stored values and check states reach ApplyQuickAdjustments.
        const QSignalBlocker a(w->Batch->CHKBRIGHT), b(w->Batch->CHKBLUR), c(w->Batch->TrackBar6), d(w->Batch->TrackBar8), e(w->Batch->TrackBar9);
        w->Batch->TrackBar6->SetValue(-0.2);
        w->Batch->TrackBar8->SetValue(0.7); // not checked: left out
        w->Batch->TrackBar9->SetValue(2.5);
        w->Batch->CHKBRIGHT->setChecked(true);
        w->Batch->CHKBLUR->setChecked(true);
    }
    // Mirrored so the batch file differs from the fixture's base, proving the run starts from the
    // loaded file.
    const QImage file = quarterPicture(40, 30).mirrored(true, false);
    w->Batch->Image10->setBitmap(file);
    w->Batch->Image5->setBitmap(file);
    w->Batch->ApplyQuickAdjustments();
    // Brightness comes before blur. Hue is left out because its box is unchecked, even though its
    // slider is at 0.7. The last filter run is the one left in w->Filter and w->Rec.
    const QImage want = run("BoxBlur", run("Contrast", file, "Brightness", -0.2), "BlurAmount", 2.5);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), want));
    EXPECT_TRUE(samePicture(w->Batch->Image10->Bitmap(), want));
    EXPECT_EQ(w->Filter->name(), "BoxBlur");
    EXPECT_EQ(w->Rec.Name, "BoxBlur");

    // Nothing checked: the file stays as loaded.
    w->Batch->CHKBRIGHT->setChecked(false);
    w->Batch->CHKBLUR->setChecked(false);
    // These unchecks are not blocked and may copy the preview into the base, so both images are
    // loaded with the file again before the second run.
    w->Batch->Image10->setBitmap(file);
    w->Batch->Image5->setBitmap(file);
    w->Batch->ApplyQuickAdjustments();
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), file));
}

TEST_F(QuickAdjustmentsTest, ResetGivesTheNeutralValuesAndKeepsThePreview)
{
    w->Batch->TrackBar6->SetValue(0.5);
    w->Batch->TrackBar7->SetValue(0.2);
    w->Batch->TrackBar8->SetValue(-0.5);
    w->Batch->TrackBar9->SetValue(6);
    const QImage file = quarterPicture(30, 20);
    w->Batch->Image10->setBitmap(file);
    w->Batch->Image5->setBitmap(file);
    // The sliders return to neutral, but the preview is not recomputed from the base.
    w->Batch->ResetQuickAdjustments();
    EXPECT_DOUBLE_EQ(w->Batch->TrackBar6->Value(), 0);
    EXPECT_DOUBLE_EQ(w->Batch->TrackBar7->Value(), 1);
    EXPECT_DOUBLE_EQ(w->Batch->TrackBar8->Value(), 0);
    EXPECT_DOUBLE_EQ(w->Batch->TrackBar9->Value(), 1);
    EXPECT_TRUE(samePicture(w->Batch->Image5->Bitmap(), file));
}

TEST_F(QuickAdjustmentsTest, DraggingPreviewsInTheBackgroundAndApplyWaitsForIt)
{
    // With the slider held down, each value is previewed in the background. Checking the Apply box
    // must wait for the preview of the last value, -0.6, before it copies the preview into the
    // base.
    w->Batch->TrackBar8->setSliderDown(true);
    for (double v : {0.1, 0.3, -0.6})
        w->Batch->TrackBar8->SetValue(v);
    w->Batch->CHKHUE->setChecked(true); // keeps the preview of the last setting
    EXPECT_TRUE(samePicture(w->Batch->Image10->Bitmap(), run("HueAdjust", base, "Hue", -0.6)));
    w->Batch->TrackBar8->setSliderDown(false);
}
