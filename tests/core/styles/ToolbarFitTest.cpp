// The main window's toolbar under every shipped style at the window's default
// size: each button the toolbar shows lies whole inside it at no less than its
// natural width, and nothing is pushed into the toolbar's overflow menu. On a
// toolbar too narrow for its buttons, the overflow button shows its chevron.
#include "app/AppFixture.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "engines/core/MainWindowRules.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <map>

using namespace orvane;
using namespace orvane::testing;

namespace {

class ToolbarFitTest : public AppFixture, public ::testing::WithParamInterface<QString> {};

double luminance(QRgb c)
{
    auto linear = [](int c8) {
        const double v = c8 / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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

    QToolBar *bar = mainControl<QToolBar>("ToolBar1");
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

// The overflow button is a few pixels wide: its chevron must still be drawn,
// in a colour that stands out from the button, or the hidden buttons cannot
// be found; a screen reader names it.
TEST_P(ToolbarFitTest, TheOverflowButtonShowsItsChevron)
{
    const QString name = GetParam();
    ASSERT_TRUE(ApplyStyleFile(QStringLiteral(ORVANE_SOURCE_DIR "/resources/styles/") + name + ".Style"))
        << name.toStdString();
    QMainWindow window;
    auto *bar = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 12; ++i)
        bar->addAction(QStringLiteral("Button %1").arg(i));
    window.resize(240, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(overflow && overflow->isVisible()) << name.toStdString();
    EXPECT_EQ(overflow->accessibleName(), "More tools");
    EXPECT_FALSE(overflow->accessibleDescription().isEmpty());

    const QImage shot = overflow->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The button's face: the commonest colour inside its border.
    std::map<QRgb, int> counts;
    const QRect inside = shot.rect().adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y)];
    QRgb face = 0;
    int most = 0;
    for (const auto &[colour, n] : counts)
        if (n > most)
            most = n, face = colour;
    int marked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            marked += contrast(shot.pixel(x, y), face) >= 3.0;
    EXPECT_GE(marked, 6) << name.toStdString() << ": the chevron is missing or does not stand out from "
                         << QColor(face).name().toStdString();
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Styles, ToolbarFitTest, ::testing::ValuesIn(StyleNames().toVector()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });
