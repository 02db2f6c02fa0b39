// Screenshots under a real X server: the main window on every tab and the
// two windows of the getting-started tour and the message window. Each must
// render with its controls; with ORVANE_SCREENSHOT_DIR set the pictures are
// kept there (docs/screenshots when run by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "help/TMessageWin1.h"
#include "help/TQuikStart1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Adds nothing to AppFixture; the separate name groups these tests under ScreenshotTest.
class ScreenshotTest : public AppFixture {};

} // namespace

TEST_F(ScreenshotTest, MainWindowOnEveryTab)
{
    // Checked before any window is created, so a run without a display skips instead of failing.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    // The second test leaves this flag unset and then expects the getting-started window to be
    // visible after showMain; here it is set before showMain.
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    // Each tab is paired with the picture name it is kept under, and the loop switches tabs in
    // this order, shooting after each switch.
    const struct {
        MainTab tab;
        const char *name;
    } tabs[] = {{MainTab::ThumbNails, "main-thumbnails"}, {MainTab::Edit, "main-edit"},
                {MainTab::Organize, "main-organize"},     {MainTab::SlideShow, "main-slideshow"},
                {MainTab::Batch, "main-batch"},           {MainTab::MultiMedia, "main-multimedia"},
                {MainTab::CloudEMail, "main-cloud-email"}};
    for (const auto &t : tabs) {
        Orvane1->setActiveTab(t.tab);
        const QImage shot = shootWindow(Orvane1, t.name);
        ASSERT_FALSE(shot.isNull()) << t.name;
        // The shot must have the window's own size.
        EXPECT_EQ(shot.size(), Orvane1->size()) << t.name;
        EXPECT_GT(distinctColours(shot), 8) << t.name; // styled controls, not a blank window
        EXPECT_TRUE(mainControl<QTabWidget>("TabControl1")->isVisible());
        // The shown tab page must hold more than two child widgets, so a bare page fails even when
        // the window around it is drawn.
        EXPECT_GT(mainControl<QTabWidget>("TabControl1")->currentWidget()->findChildren<QWidget *>().size(), 2) << t.name;
        EXPECT_TRUE(mainControl<QLabel>("Label35")->isVisible());
    }
}

TEST_F(ScreenshotTest, GettingStartedAndMessageWindows)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    showMain();
    ASSERT_TRUE(findWindow<TQuikStart1>()->isVisible());
    // Moved to a fixed spot before the shot, so it lands at the same place on each run.
    findWindow<TQuikStart1>()->move(40, 40);
    const QImage tour = shootWindow(findWindow<TQuikStart1>(), "getting-started");
    EXPECT_GT(distinctColours(tour), 8);
    EXPECT_TRUE(findWindow<TQuikStart1>()->NextBtn->isVisible());
    findWindow<TQuikStart1>()->close();

    // Set before the window is shown; the check below compares the window's label with this same
    // string.
    Orvane1->MESSAGEWIN_MSG = "Save Edits to Photo before Loading new Photo?";
    findWindow<TMessageWin1>()->show();
    const QImage message = shootWindow(findWindow<TMessageWin1>(), "message-window");
    // A lower bar than the other shots' 8 distinct colours.
    EXPECT_GT(distinctColours(message), 4);
    EXPECT_EQ(findWindow<TMessageWin1>()->Label1->text(), Orvane1->MESSAGEWIN_MSG);
    EXPECT_TRUE(findWindow<TMessageWin1>()->OKBtn->isVisible());
    EXPECT_TRUE(findWindow<TMessageWin1>()->CancelBtn->isVisible());
    findWindow<TMessageWin1>()->close();
}
