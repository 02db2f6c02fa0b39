// What a screen reader (or an outside driver over AT-SPI) finds in the main
// window: every control of every tab has an accessible name a person reads
// (its caption, label or what it is), never an internal object name, and
// controls that show no caption say what they do in their description. The
// status label and the clock expose their live text; lamps their state.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class AccessibilityTest : public AppFixture {};


QString accessibleText(QObject *object, QAccessible::Text what)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(what) : QString();
}

// Controls a person works with: they need a name to be found and announced.
bool interactive(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTabWidget *>(w) || qobject_cast<const TImage *>(w);
}

// The shapes of the program's internal control names: a kind and a number
// ("TrackBar2", "Label3A", "MnuBtn1"), a T-prefixed tool name ("TDRect"),
// or a capitalised abbreviation ("CMBFILTER", "CHKFILL").
bool looksInternal(const QString &name)
{
    static const QRegularExpression numbered(QStringLiteral("^[A-Z][A-Za-z]*[0-9]+[A-Z]?$"));
    static const QRegularExpression tool(QStringLiteral("^T[A-Z][a-z]*[A-Z][A-Za-z0-9]*$"));
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Z]{3,}[0-9]*$"));
    return numbered.match(name).hasMatch() || tool.match(name).hasMatch() || abbreviation.match(name).hasMatch();
}

// The program's own controls: named, and not a part Qt makes inside a
// control (scroll bars, viewports, a combo box's line edit).
bool ownControl(const QWidget *w)
{
    const QString name = w->objectName();
    const bool insideATabBar = w->parentWidget() && w->parentWidget()->inherits("QTabBar"); // its scroll arrows
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && !qobject_cast<const QMenu *>(w) &&
           !insideATabBar;
}

} // namespace

TEST_F(AccessibilityTest, EveryControlOfEveryTabHasANameAPersonReads)
{
    createWindows();
    showMain();
    // Every tab shown once, so that its controls are built.
    for (int tab = 0; tab <= int(MainTab::CloudEMail); ++tab)
        showTab(MainTab(tab));
    QStringList faults;
    int checked = 0;
    for (QWidget *w : Orvane1->findChildren<QWidget *>()) {
        if (!ownControl(w))
            continue;
        const QString what = QString("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()));
        const QString name = accessibleText(w, QAccessible::Name).trimmed();
        ++checked;
        if (!name.isEmpty() && name == w->objectName())
            faults << what + ": named by its object name";
        else if (!name.isEmpty() && looksInternal(name))
            faults << what + ": named \"" + name + "\", an internal name";
        else if (name.isEmpty() && interactive(w))
            faults << what + ": no accessible name";
        // A button that shows no caption says what it does.
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->text().trimmed().isEmpty() &&
                                                           accessibleText(w, QAccessible::Description).trimmed().isEmpty())
            faults << what + ": no caption and no description";
    }
    EXPECT_GT(checked, 150) << "the walk missed the tabs' controls";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " controls:\n  " << faults.join("\n  ").toStdString();
}

TEST_F(AccessibilityTest, DrawingToolsAreAnnouncedByTheirFigures)
{
    createWindows();
    // The name is the figure; the description says what the tool draws.
    const struct {
        QAbstractButton *button;
        const char *name;
        const char *described;
    } tools[] = {{Orvane1->Editor->Draw->TDLine, "Line", "Line"},
                 {Orvane1->Editor->Draw->TDRect, "Rectangle", "Rectangle"},
                 {Orvane1->Editor->Draw->TDRndRect, "Rounded Rectangle", "rounded"},
                 {Orvane1->Editor->Draw->TDEclipse, "Ellipse", "Ellipse"},
                 {Orvane1->Editor->Draw->TDArch, "Arc", "Arc"},
                 {Orvane1->Editor->Draw->TDDots, "Dots", "Dot"}};
    for (const auto &t : tools) {
        EXPECT_EQ(accessibleText(t.button, QAccessible::Name), t.name);
        const QString description = accessibleText(t.button, QAccessible::Description);
        EXPECT_TRUE(description.contains(t.described)) << t.name << ": " << description.toStdString();
        EXPECT_FALSE(t.button->toolTip().isEmpty()) << t.name;
    }
}

// The status label and the clock read as their current text, so a screen
// reader follows them (Qt announces a label's text change as a change of its
// name when no fixed name hides the text).
TEST_F(AccessibilityTest, StatusAndClockExposeTheirLiveText)
{
    createWindows();
    showMain();
    for (const QString &status : {QString("/home/anna/Pictures/beach.jpg"), QString("Holidays 2024")}) {
        Orvane1->setStatus(status);
        EXPECT_EQ(accessibleText(mainControl<QLabel>("Label3A"), QAccessible::Name), status);
    }
    EXPECT_TRUE(mainControl<QLabel>("Label3A")->accessibleName().isEmpty()) << "a fixed name hides the live text";
    EXPECT_FALSE(accessibleText(mainControl<QLabel>("Label3A"), QAccessible::Description).isEmpty());
    clock->when = QDateTime(QDate(2025, 7, 14), QTime(16, 45, 0));
    Orvane1->Timer1Timer();
    const QString time = mainControl<QLabel>("Label35")->text();
    ASSERT_TRUE(time.contains("45")) << time.toStdString();
    EXPECT_EQ(accessibleText(mainControl<QLabel>("Label35"), QAccessible::Name), time);
    EXPECT_TRUE(mainControl<QLabel>("Label35")->accessibleName().isEmpty()) << "a fixed name hides the live text";
    EXPECT_FALSE(accessibleText(mainControl<QLabel>("Label35"), QAccessible::Description).isEmpty());
}

// A lamp says whether its mode is on.
TEST_F(AccessibilityTest, LampsAnnounceTheirState)
{
    createWindows();
    TImage *lamp = Orvane1->Editor->Draw->ImageOnOff;
    EXPECT_EQ(accessibleText(lamp, QAccessible::Name), "Draw on Photo: off");
    Orvane1->Editor->Draw->TDRectClick();
    EXPECT_EQ(accessibleText(lamp, QAccessible::Name), "Draw on Photo: on");
    Orvane1->Editor->Draw->TDOnOffClick();
    EXPECT_EQ(accessibleText(lamp, QAccessible::Name), "Draw on Photo: off");
    EXPECT_EQ(accessibleText(Orvane1->Editor->Draw->TDOnOff, QAccessible::Name), "Draw on Photo");
}
