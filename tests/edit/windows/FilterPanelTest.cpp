// The filter panel of the Edit sub-tab: the lists, the parameter rows and
// grips each filter gets, the inputs every run starts from, the undo step
// of a choice, and the background runs of a drag.
#include "EditFixture.h"
#include "engines/core/Translations.h"

#include <QAbstractAnimation>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGraphicsOpacityEffect>
#include <QLocale>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Every case here starts from the same state: the base window fixture is set up, then the picture
// made by quarterPicture(320, 240) is opened in the Edit window.
class FilterPanelTest : public EditWindowTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because openPicture works on w, which comes from the base
        // fixture.
        EditWindowTest::SetUp();
        openPicture(quarterPicture(320, 240));
    }
};

} // namespace

TEST_F(FilterPanelTest, StartUpListsTheCategoriesAndSelectsTheFirstTransition)
{
    QStringList shown;
    // Items are read back as their shown text, so the two leading spaces of each entry are part of
    // what is compared.
    for (int i = 0; i < w->Editor->Filters->ListBox1->count(); ++i)
        shown << w->Editor->Filters->ListBox1->item(i)->text();
    EXPECT_EQ(shown, QStringList({"  Blur", "  Color", "  ColorAdjust", "  Composite", "  Distortion", "  Generator",
                                  "  Geometry", "  Style", "  Tiles", "  Transition"}));
    // The transition lists are checked against the registry's own Transition entries, so the
    // expected count and first entry follow whatever filters that category holds.
    const QStringList transitions = filters::filtersInCategory("Transition");
    // The slide show list and the media list must both carry the same transitions, each with its
    // first row current.
    for (QListWidget *list : {w->SlideShows->ListBox4, w->Media->ListBox12}) {
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), transitions.size());
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(list->item(0)->text(), transitions.first());
    }
}

TEST_F(FilterPanelTest, ACategoryListsItsFiltersWithoutTouchingTheCurrentFilter)
{
    chooseFilter("Style", "Sepia");
    // Kept so the check below can show that listing a category leaves the chosen filter object in
    // place.
    const auto sepia = w->Filter;
    QListWidgetItem *blur = itemWithText(w->Editor->Filters->ListBox1, "  Blur");
    w->Editor->Filters->ListBox1->setCurrentItem(blur);
    // The click handler is called directly after setting the current item, so it runs on the
    // selection alone, with no mouse event.
    w->Editor->Filters->ListBox1Click();
    QStringList shown;
    for (int i = 0; i < w->Editor->Filters->ListBox2->count(); ++i)
        shown << w->Editor->Filters->ListBox2->item(i)->text();
    EXPECT_EQ(shown, QStringList({"  BoxBlur", "  DirectionalBlur", "  GaussianBlur", "  RadialBlur"}));
    // Listing a category only fills the filter list; no filter in it is selected and no choice is
    // made.
    EXPECT_TRUE(w->Editor->Filters->ListBox2->selectedItems().isEmpty());
    EXPECT_EQ(w->Filter, sepia);
    EXPECT_EQ(w->Editor->Filters->ListBox3->count(), 1) << "the rows stay";

    // Nothing selected: nothing happens.
    w->Editor->Filters->ListBox1->clearSelection();
    // With the category selection cleared the handler does not refill the list, so the four blur
    // entries remain.
    w->Editor->Filters->ListBox1Click();
    EXPECT_EQ(w->Editor->Filters->ListBox2->count(), 4);
}

TEST_F(FilterPanelTest, AClickOnTheListsChoosesTheFilter)
{
    // The window is shown and laid out first so visualItemRect gives a real on-screen point for
    // the mouse click.
    showMain();
    w->setActiveTab(MainTab::Edit);
    QApplication::processEvents();
    // An ASSERT inside this lambda only returns from the lambda, so a missing item skips that
    // click but not the rest of the test; the EXPECT checks after it then fail instead.
    auto click = [](QListWidget *list, const QString &text) {
        QListWidgetItem *item = itemWithText(list, text);
        ASSERT_NE(item, nullptr);
        // Scrolling first keeps the item's rectangle inside the viewport, where the click is
        // delivered.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    };
    click(w->Editor->Filters->ListBox1, "  Style");
    // Clicking a category fills the filter list, here with Sepia among the Style filters.
    EXPECT_NE(itemWithText(w->Editor->Filters->ListBox2, "  Sepia"), nullptr);
    click(w->Editor->Filters->ListBox1, "  Color");
    // A click in the filter list makes the choice: the window's filter, its record name and the
    // shown picture all switch to Invert.
    click(w->Editor->Filters->ListBox2, "  Invert");
    ASSERT_TRUE(w->Filter);
    EXPECT_EQ(w->Filter->name(), "Invert");
    EXPECT_EQ(w->Rec.Name, "Invert");
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("Invert")));

    // Enter on the lists chooses as a click does.
    w->Editor->Filters->ListBox2->setCurrentItem(itemWithText(w->Editor->Filters->ListBox2, "  Monochrome"));
    // Return on the filter list with a current item runs the same choice as a click, replacing
    // Invert with Monochrome.
    QTest::keyClick(w->Editor->Filters->ListBox2, Qt::Key_Return);
    EXPECT_EQ(w->Filter->name(), "Monochrome");
}

TEST_F(FilterPanelTest, EachChoiceBuildsOnThePictureAsItStands)
{
    chooseFilter("Blur", "GaussianBlur");
    // The blurred result is kept to build the reference for the next choice.
    const QImage blurred = w->Editor->Image1->Bitmap();
    EXPECT_TRUE(samePicture(blurred, expected("GaussianBlur")));
    chooseFilter("Style", "Sepia");
    // The reference is a fresh Sepia filter fed the blurred picture, so a match shows the second
    // choice filtered the current picture rather than the opened one.
    auto sepia = filters::createFilter("Sepia");
    sepia->setBitmap("Input", blurred);
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), sepia->output())) << "the sepia of the blurred picture";
    // A chosen filter marks the window as having unsaved changes.
    EXPECT_TRUE(w->NEEDSAVE_FLG);
}

TEST_F(FilterPanelTest, MovingASliderReplacesOnlyTheFiltersOwnResult)
{
    // Captured before any filter, so the reference below can be built from the unfiltered picture.
    const QImage opened = w->Editor->Image1->Bitmap();
    chooseFilter("Style", "Sharpen");
    auto *track = row(0)->findChild<TTrackBar *>("track");
    ASSERT_NE(track, nullptr);
    // Setting the slider writes the value into the panel's edit filter and reruns it.
    track->SetValue(1.5);
    EXPECT_DOUBLE_EQ(w->Editor->Filters->EditFilter->floatValue("Amount"), 1.5);
    // Computed from the picture before the filter, not from the sharpened one.
    auto sharpen = filters::createFilter("Sharpen");
    // If the rerun stacked on the already sharpened picture, this reference built from the opened
    // one would not match.
    sharpen->setFloat("Amount", 1.5);
    sharpen->setBitmap("Input", opened);
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), sharpen->output()));
}

TEST_F(FilterPanelTest, FloatRowsShowNameRangeAndDescription)
{
    chooseFilter("Style", "Sharpen");
    ASSERT_EQ(w->Editor->Filters->ListBox3->count(), 1);
    // The row text is the parameter name followed by its range with two decimals, here 0 to 2.
    EXPECT_EQ(rowText(0), "Amount(0.00-2.00)");
    QWidget *r = row(0);
    EXPECT_EQ(r->objectName(), "trackitem");
    // A float row is 45 pixels high and holds a 123 pixel slider whose limits are the parameter's
    // range.
    EXPECT_EQ(w->Editor->Filters->ListBox3->item(0)->sizeHint().height(), 45);
    auto *track = r->findChild<TTrackBar *>("track");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->width(), 123);
    EXPECT_DOUBLE_EQ(track->Min(), 0.0);
    EXPECT_DOUBLE_EQ(track->Max(), 2.0);
    filters::TFilterRec rec;
    // filterRec fills the record for a filter name and reports whether the name was found; the
    // slider starts at the record's default.
    ASSERT_TRUE(filters::filterRec("Sharpen", &rec));
    EXPECT_DOUBLE_EQ(track->Value(), rec.Values[0].Default.Float);
    auto *desc = r->findChild<QLabel *>("desc");
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->text(), rec.Values[0].Desc);
    // The description label is drawn at 60% opacity through a graphics effect.
    auto *dim = qobject_cast<QGraphicsOpacityEffect *>(desc->graphicsEffect());
    ASSERT_NE(dim, nullptr);
    EXPECT_DOUBLE_EQ(dim->opacity(), 0.6);

    chooseFilter("Blur", "BoxBlur");
    EXPECT_EQ(rowText(0), "BlurAmount(0.01-10.00)");
    chooseFilter("ColorAdjust", "Contrast");
    // A negative minimum reads as "-1.00-1.00", with the sign and the range dash side by side;
    // Contrast gets two rows, in record order.
    EXPECT_EQ(rowText(0), "Brightness(-1.00-1.00)");
    EXPECT_EQ(rowText(1), "Contrast(0.00-2.00)");
}

TEST_F(FilterPanelTest, RangesUseTheUsersDecimalSeparator)
{
    // A default-constructed QLocale copies the current default, so it can be restored afterwards.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    chooseFilter("Style", "Sharpen");
    // The default is restored before the check: the row text was fixed when the rows were built
    // under the German locale, so it keeps the comma.
    QLocale::setDefault(before);
    EXPECT_EQ(rowText(0), "Amount(0,00-2,00)");
}

TEST_F(FilterPanelTest, RowsFadeInOneAfterAnother)
{
    chooseFilter("ColorAdjust", "Bloom"); // four float parameters
    ASSERT_EQ(w->Editor->Filters->ListBox3->count(), 4);
    // Each row's fade is held and moved through its time line by hand, so
    // what is checked is the order and overlap of the fades, not how busy
    // the machine is.
    std::vector<QAbstractAnimation *> fades;
    for (int i = 0; i < 4; ++i) {
        // Each of the four rows must start with an opacity effect and its own fade animation.
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(row(i)->graphicsEffect());
        ASSERT_NE(effect, nullptr) << i;
        // Only direct children are searched, so an animation belonging to a widget inside the row
        // is not taken for the row's fade.
        auto *fade = row(i)->findChild<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(fade, nullptr) << i;
        // Pausing stops each fade's clock, so only setCurrentTime moves it.
        fade->pause();
        fades.push_back(fade);
    }
    // A row without an effect counts as fully opaque, since a finished fade removes its effect.
    auto opacity = [&](int i) {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(row(i)->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    };
    // At 0.55 s the first row is opaque and draws directly again; the last
    // (which starts at 0.3 s) is half way; each row is ahead of the next.
    for (QAbstractAnimation *fade : fades)
        fade->setCurrentTime(550);
    // With row i starting at i × 100 ms and fading for 500 ms, at 550 ms row 0 is done, row 3 has
    // run 250 of its 500 ms and sits at 0.5, and rows 1 and 2 are further along.
    EXPECT_EQ(row(0)->graphicsEffect(), nullptr);
    EXPECT_NEAR(opacity(3), 0.5, 0.01);
    for (int i = 0; i + 1 < 4; ++i)
        EXPECT_GT(opacity(i), opacity(i + 1)) << i;

    // Let go, the fades end on their own and every row is fully shown.
    for (int i = 1; i < 4; ++i)
        fades[size_t(i)]->resume();
    auto shown = [&] { return !row(1)->graphicsEffect() && !row(2)->graphicsEffect() && !row(3)->graphicsEffect(); };
    // Events are processed in 20 ms slices until the last three rows drop their effects; the 60 s
    // limit only ends a fade that hangs.
    QDeadlineTimer limit(60000); // only for a fade that never ends
    while (!shown() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(shown()) << "fully shown";
}

TEST_F(FilterPanelTest, ColourRowsSetTheColourParameter)
{
    chooseFilter("Style", "GlowFilter");
    ASSERT_EQ(w->Editor->Filters->ListBox3->count(), 2);
    // A colour parameter gets a 64 pixel high "coloritem" row with an 88 pixel combo box, set to
    // the record's default colour.
    EXPECT_EQ(row(1)->objectName(), "coloritem");
    EXPECT_EQ(w->Editor->Filters->ListBox3->item(1)->sizeHint().height(), 64);
    EXPECT_EQ(rowText(1), "Color");
    auto *box = row(1)->findChild<TColorComboBox *>("color");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->width(), 88);
    filters::TFilterRec rec;
    ASSERT_TRUE(filters::filterRec("GlowFilter", &rec));
    EXPECT_EQ(box->Color(), rec.Values[1].Default.Color);

    // The flag is cleared first, so the check below shows that the colour change itself sets it.
    w->NEEDSAVE_FLG = false;
    box->SetColor(0xFF0000FF);
    // The combo box writes the colour straight into the edit filter's Color parameter, and the
    // picture is rerun with it.
    EXPECT_EQ(w->Editor->Filters->EditFilter->colorValue("Color"), 0xFF0000FFu);
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("GlowFilter", [](filters::Filter &f) {
        f.setColor("Color", 0xFF0000FF);
    })));
    EXPECT_TRUE(w->NEEDSAVE_FLG);
}

TEST_F(FilterPanelTest, PointParametersGetAGripThatMovesTheCentre)
{
    // The Edit tab is shown so the grip gets a real geometry over the displayed picture.
    showMain();
    w->setActiveTab(MainTab::Edit);
    QApplication::processEvents();
    chooseFilter("Distortion", "Swirl");
    EXPECT_EQ(w->Editor->Filters->ListBox3->count(), 2) << "SpiralStrength and AspectRatio; the centre is a grip";
    ASSERT_EQ(grips().size(), 1);
    TSelectionPoint *grip = grips().first();
    filters::TFilterRec rec;
    ASSERT_TRUE(filters::filterRec("Swirl", &rec));
    // The grip starts at the record's default Center.
    const QPointF start = rec.Values[rec.indexOf("Center")].Default.Point;
    EXPECT_EQ(grip->Position(), start);
    EXPECT_EQ(grip->parentWidget(), w->Editor->Image1);
    // A grip is 15 pixels wide, 7 on each side of a middle pixel; the press point (7, 7) below is
    // that middle.
    EXPECT_EQ(grip->width(), 2 * 7 + 1);
    // The grip sits over its point of the picture.
    const QPointF under = w->Editor->Image1->toBitmap(QPointF(grip->geometry().center()) + QPointF(0.5, 0.5));
    EXPECT_NEAR(under.x(), start.x(), 2.0);
    EXPECT_NEAR(under.y(), start.y(), 2.0);

    // Drag it 30 control units right and 20 down.
    const QPoint mid(7, 7);
    QTest::mousePress(grip, Qt::LeftButton, {}, mid);
    // The move carries the left button in its button state, so the grip treats it as a drag; the
    // position is local to the grip.
    QMouseEvent move(QEvent::MouseMove, QPointF(mid + QPoint(15, 10)), grip->mapToGlobal(QPointF(mid + QPoint(15, 10))),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(grip, &move);
    QMouseEvent move2(QEvent::MouseMove, QPointF(mid + QPoint(15, 10)), grip->mapToGlobal(QPointF(mid + QPoint(15, 10))),
                      Qt::NoButton, Qt::LeftButton, {});
    // Two steps of (15, 10) make up the 30 by 20 drag in control units.
    QApplication::sendEvent(grip, &move2); // the grip has moved: the same pointer is 15, 10 further again
    QTest::mouseRelease(grip, Qt::LeftButton, {}, mid);
    const QPointF moved = grip->Position();
    // Only a lower bound is checked: the centre must have moved more than 5 picture units right
    // and down, without pinning the exact distance.
    EXPECT_GT(moved.x(), start.x() + 5);
    EXPECT_GT(moved.y(), start.y() + 5);
    // The filter's Center is exactly the grip's new position.
    EXPECT_EQ(w->Editor->Filters->EditFilter->pointValue("Center"), moved);
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("Swirl", [&](filters::Filter &f) {
        f.setPoint("Center", moved);
    })));

    // From the keyboard: an arrow key moves the centre a pixel, Shift ten.
    QTest::keyClick(grip, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(grip, Qt::Key_Down);
    EXPECT_EQ(grip->Position(), moved + QPointF(-10, 1));
    EXPECT_EQ(w->Editor->Filters->EditFilter->pointValue("Center"), grip->Position());
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("Swirl", [&](filters::Filter &f) {
        f.setPoint("Center", moved + QPointF(-10, 1));
    })));

    chooseFilter("Style", "Sepia");
    EXPECT_TRUE(grips().isEmpty()) << "choosing another filter removes the grip";
}

TEST_F(FilterPanelTest, ATransitionWithoutAPreviousPictureHasAnEmptyTarget)
{
    // Image3 holds the previous picture, and it must start empty for this case.
    ASSERT_TRUE(w->Editor->Image3->isEmpty());
    chooseFilter("Transition", "FadeTransition");
    // With no previous picture the Target bitmap is left null, and the result keeps the opened
    // picture's size.
    EXPECT_TRUE(w->Editor->Filters->EditFilter->bitmapValue("Target").isNull());
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), w->Editor->Image2->Bitmap().size());
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("FadeTransition")));
    // Some transparency at (10, 10) shows the picture is already partly faded toward the empty
    // target.
    EXPECT_LT(qAlpha(w->Editor->Image1->Bitmap().pixel(10, 10)), 255) << "part of the way to nothing";

    // With a previous picture the transition leads to it.
    w->Editor->Image3->setBitmap(quarterPicture(320, 240).mirrored(true, false));
    auto *track = row(0)->findChild<TTrackBar *>("track");
    ASSERT_NE(track, nullptr);
    track->SetValue(100);
    // At 100 the result equals the target picture.
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), w->Editor->Image3->Bitmap()));
}

TEST_F(FilterPanelTest, ChoosingAFilterAddsOneUndoStepWithTheDefaults)
{
    w->PICTFILENAME = "photo.png";
    // A first snapshot is taken so the index read next already counts it, and the choice's own
    // step shows as exactly one more.
    w->Editor->Undo->SaveUndoSnapshot();
    const int before = w->IMAGE_ARRPOS;
    chooseFilter("Style", "Sepia");
    EXPECT_EQ(w->IMAGE_ARRPOS, before + 1);
    auto *track = row(0)->findChild<TTrackBar *>("track");
    // A parameter change after the choice adds no undo step.
    track->SetValue(0.2);
    EXPECT_EQ(w->IMAGE_ARRPOS, before + 1) << "parameter changes add no step";
    // Called before the step's file is read back from disk.
    w->Editor->Undo->FinishUndoWrites();
    // The current step's first file name, under the picture folder.
    const QImage step(w->PICTFOLDER + w->DRWIMAGE_ARR[w->IMAGE_ARRPOS][0]);
    // The step holds Sepia with its defaults, not the 0.2 set afterwards: the step records the
    // picture when the filter is chosen.
    EXPECT_TRUE(samePicture(step, expected("Sepia")));
}

TEST_F(FilterPanelTest, DraggingASliderEndsWithTheLatestSetting)
{
    chooseFilter("Blur", "GaussianBlur");
    auto *track = row(0)->findChild<TTrackBar *>("track");
    ASSERT_NE(track, nullptr);
    // While the slider is held down, each value starts a background run.
    track->setSliderDown(true);
    for (double v : {2.0, 4.5, 1.25, 7.0, 3.5})
        track->SetValue(v);
    // After waiting for all runs, the shown picture must belong to the last value, 3.5, even if an
    // earlier run returns later.
    w->Editor->waitForFilter();
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("GaussianBlur", [](filters::Filter &f) {
        f.setFloat("BlurAmount", 3.5);
    })));
    track->setSliderDown(false);
}

TEST_F(FilterPanelTest, ABackgroundResultForAnEarlierPictureIsDropped)
{
    chooseFilter("Blur", "GaussianBlur");
    auto *track = row(0)->findChild<TTrackBar *>("track");
    track->setSliderDown(true);
    // Starts a background run on the 320x240 picture.
    track->SetValue(6.0);
    // Another picture is opened before the run's result reaches the window.
    const QImage other = quarterPicture(200, 100).mirrored(true, true);
    // Both the opened and the working picture are replaced before the run is waited for, as
    // opening another picture would do.
    w->Editor->Image2->setBitmap(other);
    w->Editor->Image1->setBitmap(other);
    w->Editor->waitForFilter();
    // The stale run's result is dropped, so the new picture shows unfiltered.
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), other));
    track->setSliderDown(false);
    // The rows stay and now filter the newly opened picture.
    track->SetValue(2.0);
    EXPECT_EQ(w->Editor->Image1->Bitmap().size(), QSize(200, 100));
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("GaussianBlur", [](filters::Filter &f) {
        f.setFloat("BlurAmount", 2.0);
    })));
}

TEST_F(FilterPanelTest, AQuickAdjustmentDoesNotTakeOverTheEditRows)
{
    chooseFilter("Style", "Sharpen");
    // A picture is given to the Batch preview so the quick adjustment has something to work on.
    w->Batch->Image10->setBitmap(quarterPicture(50, 40));
    w->Batch->TrackBar8->SetValue(0.5); // Hue on the Batch tab
    // The quick adjustment replaces the window's filter with HueAdjust.
    ASSERT_EQ(w->Filter->name(), "HueAdjust");
    auto *track = row(0)->findChild<TTrackBar *>("track");
    // The Edit row still drives the panel's own edit filter, which stays Sharpen, and the Edit
    // picture gets Sharpen with the new Amount.
    track->SetValue(1.0);
    EXPECT_EQ(w->Editor->Filters->EditFilter->name(), "Sharpen");
    EXPECT_TRUE(samePicture(w->Editor->Image1->Bitmap(), expected("Sharpen", [](filters::Filter &f) {
        f.setFloat("Amount", 1.0);
    })));
}

// In another language the lists and rows show translated names, while the
// filters are still found by their own names: a choice and a colour set in
// a row reach the filter.
TEST_F(FilterPanelTest, InAnotherLanguageTheTranslatedRowsStillChooseAndSetTheFilter)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    // The guard removes the translator when the test ends, including after an early return from a
    // failed ASSERT, so later tests run untranslated.
    struct Uninstall {
        PseudoTranslator *t;
        ~Uninstall() { QCoreApplication::removeTranslator(t); }
    } uninstall{&pseudo};
    FilterPanel *panel = w->Editor->Filters;
    // The lists are filled again after the translator is installed, so their texts come out
    // translated.
    panel->FillFilterLists();
    EXPECT_EQ(itemWithText(panel->ListBox1, "  Style"), nullptr) << "the categories are shown translated";

    // The choice is made by translated texts, yet the window's filter keeps its own name.
    chooseFilter(PseudoTranslate("Style"), PseudoTranslate("GlowFilter"));
    ASSERT_TRUE(w->Filter);
    EXPECT_EQ(w->Filter->name(), "GlowFilter");
    ASSERT_EQ(panel->ListBox3->count(), 2);
    // Row labels are translated too, and the colour set in that row still reaches the parameter
    // named Color.
    EXPECT_EQ(rowText(1), PseudoTranslate("Color"));
    auto *box = row(1)->findChild<TColorComboBox *>("color");
    ASSERT_NE(box, nullptr);
    box->SetColor(0xFF0000FF);
    EXPECT_EQ(panel->EditFilter->colorValue("Color"), 0xFF0000FFu);
}
