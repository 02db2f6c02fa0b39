// The main window's toolbar under every shipped style at the window's default
// size: each button the toolbar shows lies whole inside it at no less than its
// natural width, and nothing is pushed into the toolbar's overflow menu.
#include "app/AppFixture.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "engines/core/MainWindowRules.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ToolbarFitTest : public AppFixture, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(ToolbarFitTest, EveryButtonFitsAtTheDefaultWidth)
{
    const QString name = GetParam();
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + name + ".Style")) << name.toStdString();
    QApplication::processEvents();
    ASSERT_EQ(Orvane1->WINWIDTH, 969);

    QToolBar *bar = Orvane1->ToolBar1;
    const auto *overflow = bar->findChild<QToolButton *>("qt_toolbar_ext_button");
    for (const MainTab tab : {MainTab::ThumbNails, MainTab::Edit, MainTab::Organize, MainTab::SlideShow,
                              MainTab::Batch, MainTab::MultiMedia, MainTab::CloudEMail}) {
        Orvane1->setActiveTab(tab);
        QApplication::processEvents();
        if (!bar->isVisible())
            continue;
        EXPECT_LE(bar->width(), Orvane1->width()) << name.toStdString();
        EXPECT_FALSE(overflow && overflow->isVisible())
            << name.toStdString() << ": the toolbar overflows at width " << Orvane1->width();
        for (QAction *action : bar->actions()) {
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            if (!action->isVisible() || !button)
                continue;
            const std::string what = name.toStdString() + ", " + button->text().toStdString();
            EXPECT_TRUE(button->isVisible()) << what;
            EXPECT_TRUE(bar->rect().contains(button->geometry())) << what;
            EXPECT_GE(button->width(), button->sizeHint().width()) << what;
        }
    }
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Styles, ToolbarFitTest, ::testing::ValuesIn(StyleNames().toVector()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });
