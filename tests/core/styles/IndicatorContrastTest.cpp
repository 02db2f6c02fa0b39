// Check box and radio button indicators under every shipped style: the
// outline of an unchecked indicator stands out from the window behind it by
// at least 3:1 (the WCAG bar for the parts of a control), and so does the
// mark of a checked one from the indicator's inside. On an X server the
// options window is also shot in the darkest styles (kept with
// ORVANE_SCREENSHOT_DIR set).
#include "OpenControls.h"
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/MainWindowRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

using namespace orvane;
using namespace orvane::testing;

namespace {

QRgb commonest(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), best = it.key();
    return best;
}

// How well an indicator's outline stands out from the window colour: along
// each row and column through the indicator's box, from each side inward,
// the first pixels that differ from the window are its edge as seen from
// outside. Each such line gives the best contrast of its first two differing
// pixels (anti-aliasing softens the first); a line that meets nothing gives
// 1. The result is the median over all lines.
double outlineContrast(const QImage &image, const QRect &box, QRgb window)
{
    std::vector<double> lines;
    auto walk = [&](QPoint from, QPoint step, int length) {
        double best = 1.0;
        int found = 0;
        QPoint at = from;
        for (int i = 0; i < length && found < 2; ++i, at += step) {
            const QRgb c = image.pixel(at) | 0xFF000000u;
            if (c == window)
                continue;
            best = std::max(best, ContrastRatio(c, window));
            ++found;
        }
        lines.push_back(best);
    };
    const QRect r = box.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        walk({r.left(), y}, {1, 0}, r.width() / 2);
        walk({r.right(), y}, {-1, 0}, r.width() / 2);
    }
    for (int x = r.left(); x <= r.right(); ++x) {
        walk({x, r.top()}, {0, 1}, r.height() / 2);
        walk({x, r.bottom()}, {0, -1}, r.height() / 2);
    }
    if (lines.empty())
        return 1.0;
    std::nth_element(lines.begin(), lines.begin() + lines.size() / 2, lines.end());
    return lines[lines.size() / 2];
}

// The mark of a checked indicator against the indicator's inside: the
// commonest colour of the inner part is the inside, the mark the colour that
// stands out most among those covering a few pixels.
double markContrast(const QImage &image, const QRect &box)
{
    const QRect inner = box.adjusted(2, 2, -2, -2).intersected(image.rect());
    const QRgb inside = commonest(image, inner);
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= 4)
            best = std::max(best, ContrastRatio(it.key(), inside));
    return best;
}

// An unchecked and a checked box and radio button in a dialog, as in the
// options window.
struct Specimen {
    QDialog dialog;
    OpenCheckBox *box, *boxChecked;
    OpenRadioButton *radio, *radioChecked;
    Specimen()
    {
        auto *layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(12, 12, 12, 12);
        box = new OpenCheckBox("Keep EMail Passwords in the System Keyring", &dialog);
        boxChecked = new OpenCheckBox("Confirm new computers", &dialog);
        radio = new OpenRadioButton("Restore", &dialog);
        radioChecked = new OpenRadioButton("Backup All Orvane Files", &dialog);
        boxChecked->setChecked(true);
        radioChecked->setChecked(true);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(boxChecked),
                           static_cast<QWidget *>(radio), static_cast<QWidget *>(radioChecked)}) {
            w->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(w);
        }
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QApplication::processEvents();
    }
    QRect indicator(OpenCheckBox *b) const
    {
        QStyleOptionButton o;
        b->initStyleOption(&o);
        const QRect r = b->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, b);
        return QRect(b->mapTo(&dialog, r.topLeft()), r.size());
    }
    QRect indicator(OpenRadioButton *b) const
    {
        QStyleOptionButton o;
        b->initStyleOption(&o);
        const QRect r = b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b);
        return QRect(b->mapTo(&dialog, r.topLeft()), r.size());
    }
};

class IndicatorContrastTest : public AppFixture, public ::testing::WithParamInterface<QString> {};

} // namespace

TEST_P(IndicatorContrastTest, IndicatorsStandOutFromTheWindow)
{
    const QString name = GetParam();
    // The shipped sheet on the program's own style (the application's).
    ASSERT_TRUE(ApplyStyleFile(QStringLiteral(ORVANE_SOURCE_DIR "/resources/styles/") + name + ".Style"))
        << name.toStdString();
    Specimen s;
    const QImage shot = s.dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb window = commonest(shot, shot.rect());
    struct Reading {
        const char *what;
        double ratio;
    };
    const Reading readings[] = {
        {"check box outline", outlineContrast(shot, s.indicator(s.box), window)},
        {"radio button outline", outlineContrast(shot, s.indicator(s.radio), window)},
        {"check box mark", markContrast(shot, s.indicator(s.boxChecked))},
        {"radio button mark", markContrast(shot, s.indicator(s.radioChecked))},
    };
    double worst = 1e9;
    for (const Reading &r : readings) {
        EXPECT_GE(r.ratio, 3.0) << name.toStdString() << ", " << r.what << " on " << QColor(window).name().toStdString();
        worst = std::min(worst, r.ratio);
    }
    std::printf("[ indicator ] %-22s worst %5.2f\n", qPrintable(name), worst);
    qApp->setStyleSheet(QString());
}

INSTANTIATE_TEST_SUITE_P(Styles, IndicatorContrastTest, ::testing::ValuesIn(StyleNames().toVector()),
                         [](const ::testing::TestParamInfo<QString> &info) { return info.param.toStdString(); });

// The options window's Sharing and Backup pages (check boxes, radio buttons)
// in the darkest styles, as a person sees them.
TEST_F(IndicatorContrastTest, OptionsWindowInTheDarkestStyles)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    TSetOptn1 &o = *SetOptn1;
    o.move(60, 40);
    o.show();
    for (const char *style : {"Jet", "Dark", "Stellar"}) {
        if (!ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style"))
            continue;
        for (const auto &[page, suffix] : {std::pair{o.TabItem5, "sharing"}, std::pair{o.TabItem4, "backup"}}) {
            o.TabControl1->setCurrentWidget(page);
            const QString shotName = QStringLiteral("options-%1-%2").arg(suffix, QString::fromLatin1(style).toLower());
            const QImage shot = shootWindow(&o, shotName);
            ASSERT_FALSE(shot.isNull()) << shotName.toStdString();
            EXPECT_GT(distinctColours(shot), 8) << shotName.toStdString();
        }
    }
    o.close();
    qApp->setStyleSheet(QString());
}
