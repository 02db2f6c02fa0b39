// The options window and the help window under a real X server, in a light
// and a dark style: they render with their controls and their text is
// drawn in a colour that stands out from its background. With
// ORVANE_SCREENSHOT_DIR set the pictures are kept (make screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/HelpTopics.h"
#include "help/THelpWin1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class OptionsHelpScreenshotTest : public AppFixture {};

// WCAG contrast of two colours.
double contrast(QColor a, QColor b)
{
    auto lum = [](QColor c) {
        auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double l1 = lum(a), l2 = lum(b);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// The two colours that cover most of an area: background and text.
std::pair<QColor, QColor> mainColours(const QImage &image, QRect area)
{
    QHash<QRgb, int> count;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    area &= rgb.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++count[rgb.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = count.begin(); it != count.end(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // The text: the colour farthest from the background among those that
    // cover a fair number of pixels.
    QRgb text = background;
    double best = 0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        if (it.value() < 8)
            continue;
        const double c = contrast(QColor(it.key()), QColor(background));
        if (c > best) {
            best = c;
            text = it.key();
        }
    }
    return {QColor(background), QColor(text)};
}

const struct {
    const char *style;
    const char *suffix;
} kStyles[] = {{"Light", ""}, {"Dark", "-dark"}};

} // namespace

TEST_F(OptionsHelpScreenshotTest, OptionsWindowInALightAndADarkStyle)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    TSetOptn1 &o = *SetOptn1;
    Orvane1->LOCAL_USER = "Anna Maria Lindqvist";
    o.Edit13->setText("Anna Maria Lindqvist");
    o.Edit14->setText(Orvane1->ROOTPATH + "/Pictures");
    o.move(60, 40);
    o.show();
    const struct {
        QWidget *tab;
        const char *name;
    } pages[] = {{o.TabItem2, "options-window"}, {o.TabItem5, "options-sharing"}, {o.TabItem4, "options-backup"}};
    for (const auto &s : kStyles) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        for (const auto &p : pages) {
            o.TabControl1->setCurrentWidget(p.tab);
            const QString name = QString::fromLatin1(p.name) + s.suffix;
            const QImage shot = shootWindow(&o, name);
            ASSERT_FALSE(shot.isNull()) << name.toStdString();
            EXPECT_GT(distinctColours(shot), 8) << name.toStdString();
            EXPECT_TRUE(o.OKBtn->isVisible());
            EXPECT_TRUE(o.CancelBtn->isVisible());
            EXPECT_TRUE(o.HelpBtn->isVisible());
        }
        // The user name field: its text stands out from its background.
        o.TabControl1->setCurrentWidget(o.TabItem2);
        const QImage shot = shootWindow(&o, QStringLiteral("options-window") + s.suffix);
        const QRect field(o.Edit13->mapTo(&o, QPoint(2, 2)), o.Edit13->size() - QSize(4, 4));
        const auto [back, text] = mainColours(shot, field);
        EXPECT_GE(contrast(back, text), 4.5) << s.style;
    }
    o.close();
    qApp->setStyleSheet(QString());
}

TEST_F(OptionsHelpScreenshotTest, HelpWindowOnThreeTopicsInALightAndADarkStyle)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    const struct {
        int topic;
        const char *name;
    } topics[] = {{HelpPhotoEdit, "help-photo-edit"}, {HelpSettings, "help-settings"}, {HelpThumbNails, "help-thumbnails"}};
    for (const auto &s : kStyles) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        for (const auto &t : topics) {
            Orvane1->ShowHelpWin();
            THelpWin1 &h = *findWindow<THelpWin1>();
            h.move(80, 60);
            h.ShowTopic(t.topic);
            const QString name = QString::fromLatin1(t.name) + s.suffix;
            const QImage shot = shootWindow(&h, name);
            ASSERT_FALSE(shot.isNull()) << name.toStdString();
            EXPECT_GT(distinctColours(shot), 8) << name.toStdString();
            EXPECT_TRUE(h.NextBtn->isVisible());
            // The text area: its text stands out from its background.
            const QRect text(h.Memo1->mapTo(&h, QPoint(4, 4)), h.Memo1->size() - QSize(8, 8));
            const auto [back, fore] = mainColours(shot, text);
            EXPECT_GE(contrast(back, fore), 4.5) << name.toStdString();
        }
    }
    findWindow<THelpWin1>()->close();
    qApp->setStyleSheet(QString());
}
