// The group window under a real X server, in the program's start style and
// a dark one: it renders with its grid, fields and tool bar. With
// ORVANE_SCREENSHOT_DIR set the pictures are kept (make screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "organizer/TGroup1.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {
class GroupScreenshotTest : public AppFixture {};
} // namespace

TEST_F(GroupScreenshotTest, GroupWindowInALightAndADarkStyle)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    mainControl("GroupBtn")->click();
    findWindow<TGroup1>()->move(60, 60);
    findWindow<TGroup1>()->AddBtn->click();
    QTest::keyClicks(findWindow<TGroup1>()->Edit1, "Book club");
    QTest::keyClicks(findWindow<TGroup1>()->Edit2, "Thursday evenings at the library");
    findWindow<TGroup1>()->SavBtn->click();
    const struct {
        const char *style;
        const char *name;
    } shots[] = {{"Light", "group-window"}, {"Dark", "group-window-dark"}};
    for (const auto &s : shots) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        const QImage shot = shootWindow(findWindow<TGroup1>(), s.name);
        ASSERT_FALSE(shot.isNull()) << s.name;
        EXPECT_GT(distinctColours(shot), 8) << s.name;
        EXPECT_TRUE(findWindow<TGroup1>()->Grid1->isVisible());
        EXPECT_EQ(findWindow<TGroup1>()->Grid1->model()->rowCount(), 10);
        EXPECT_TRUE(findWindow<TGroup1>()->AddBtn->isVisible());
        EXPECT_TRUE(findWindow<TGroup1>()->Edit1->isVisible());
    }
    qApp->setStyleSheet(QString());
}
