// The duplicates review window under a real X server with a group of three
// copies of a photograph. With ORVANE_SCREENSHOT_DIR set the picture is kept.
#include "DuplicatesFixture.h"
#include "app/Screenshots.h"
#include "duplicates/DuplicatesWindow.h"

using namespace orvane;
using namespace orvane::duplicates;
using namespace orvane::duplicates::testing;

namespace {

class DuplicatesScreenshotTest : public DuplicatesFixture {};

TEST_F(DuplicatesScreenshotTest, ReviewWindowWithAGroup)
{
    if (!orvane::testing::onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    makeLibrary();
    if (HasFatalFailure())
        return;
    DuplicatesWindow w(catalog, nullptr, nullptr);
    w.show();
    w.move(40, 40);
    QSignalSpy done(&w, &DuplicatesWindow::groupingFinished);
    QSignalSpy drawn(&w, &DuplicatesWindow::picturesShown);
    w.findGroups();
    ASSERT_TRUE(done.wait(60000) || !done.isEmpty());
    ASSERT_EQ(w.groups().size(), 1);
    ASSERT_TRUE(!drawn.isEmpty() || drawn.wait(60000));
    const QImage shot = orvane::testing::shootWindow(&w, "duplicates_review");
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(orvane::testing::distinctColours(shot), 200) << "three photographs side by side";
}

} // namespace
