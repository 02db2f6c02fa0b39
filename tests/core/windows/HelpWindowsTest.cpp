// The message window's answers and the getting-started tour.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "help/TMessageWin1.h"
#include "help/TQuikStart1.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTextEdit>
#include <QToolButton>

using namespace orvane::testing;

namespace {
class HelpWindowsTest : public AppFixture {};
} // namespace

TEST_F(HelpWindowsTest, MessageWindowAnswers)
{
    createWindows();
    const struct {
        const char *button; // nullptr: closed by its close box
        bool cancelled;
    } cases[] = {{"OKBtn", false}, {"CancelBtn", true}, {nullptr, true}, {"OKBtn", false}};
    for (const auto &c : cases) {
        Orvane1->CANCEL_FLG = !c.cancelled; // the window must set it either way
        Orvane1->MESSAGEWIN_MSG = "Save Edits to photo.jpg?";
        if (c.button)
            dialogs->clickInNextModal(c.button);
        Orvane1->ShowMessageWin();
        EXPECT_EQ(Orvane1->CANCEL_FLG, c.cancelled) << (c.button ? c.button : "close box");
        EXPECT_EQ(dialogs->last("modal")->title, "Message Window");
        EXPECT_EQ(dialogs->last("modal")->text, "Save Edits to photo.jpg?");
        EXPECT_FALSE(findWindow<TMessageWin1>()->isVisible());
    }
    // Without a question box nothing is confirmed and nothing is shown.
    Orvane1->MessageWin.clear();

    Orvane1->CANCEL_FLG = false;
    const int modals = dialogs->count("modal");
    Orvane1->ShowMessageWin();
    EXPECT_TRUE(Orvane1->CANCEL_FLG);
    EXPECT_EQ(dialogs->count("modal"), modals);
}


TEST_F(HelpWindowsTest, TourWalksNinePagesAndWraps)
{
    createWindows();
    showMain();
    ASSERT_TRUE(findWindow<TQuikStart1>()->isVisible()); // shown unless switched off
    EXPECT_EQ(findWindow<TQuikStart1>()->windowTitle(), "Getting Started");
    EXPECT_EQ(findWindow<TQuikStart1>()->WkIndex, 1);
    QStringList pages;
    for (int i = 0; i < TQuikStart1::kPages; ++i) {
        pages << findWindow<TQuikStart1>()->Memo1->toPlainText();
        EXPECT_FALSE(pages.last().trimmed().isEmpty()) << i + 1;
        findWindow<TQuikStart1>()->NextBtn->click();
    }
    EXPECT_EQ(findWindow<TQuikStart1>()->WkIndex, 1); // Next on page 9 shows page 1
    EXPECT_EQ(findWindow<TQuikStart1>()->Memo1->toPlainText(), pages.first());
    EXPECT_EQ(pages.removeDuplicates(), 0);
    EXPECT_TRUE(pages.at(1).contains("ThumbNails"));
    EXPECT_TRUE(pages.at(8).contains("Mail", Qt::CaseInsensitive));
    findWindow<TQuikStart1>()->PrevBtn->click(); // Back on page 1 stays
    EXPECT_EQ(findWindow<TQuikStart1>()->WkIndex, 1);
    findWindow<TQuikStart1>()->NextBtn->click();
    findWindow<TQuikStart1>()->NextBtn->click();
    findWindow<TQuikStart1>()->PrevBtn->click();
    EXPECT_EQ(findWindow<TQuikStart1>()->WkIndex, 2);
    findWindow<TQuikStart1>()->CloseBtn->click();
    EXPECT_FALSE(findWindow<TQuikStart1>()->isVisible());
}

// Closing the main window while the tour is open ends the program: the tour
// closes with it, and the application's event loop ends as it does when its
// last window closes (a time limit ends it otherwise, with another code).
TEST_F(HelpWindowsTest, ClosingTheMainWindowClosesTheTourAndEndsTheProgram)
{
    createWindows();
    showMain();
    ASSERT_TRUE(findWindow<TQuikStart1>()->isVisible());
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, Orvane1, [] { Orvane1->close(); });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    limit.start(10000);
    const int code = QApplication::exec();
    EXPECT_EQ(code, 0) << "the program went on running after its main window closed";
    EXPECT_FALSE(findWindow<TQuikStart1>()->isVisible());
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString() << " stays open";
}

TEST_F(HelpWindowsTest, TourIsNotShownWhenSwitchedOff)
{
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    EXPECT_FALSE(findWindow<TQuikStart1>()->isVisible());
}

TEST_F(HelpWindowsTest, StartUpWindowsExistWithTheirCaptions)
{
    createWindows();
    QStringList captions;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != Orvane1)
            captions << w->windowTitle();
    for (const char *caption : {"Orvane Options", "Camera Capture Window",
                                "Get Photos and Multimedia Files over the Internet", "Group Maintenance",
                                "Message Window", "Getting Started", "Photos Sent from another Computer or Device"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    // EMail Setup is made by the mail tab when it is asked for.
    EXPECT_FALSE(captions.contains("EMail Setup"));
}
