// The help window: the topic follows the Help button that asked (a window's
// flag first, else the main window's tab), the flags are cleared, the
// contents list and Previous/Next walk the topics, and every topic is real
// help that names the controls as they appear.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/HelpTopics.h"
#include "help/THelpWin1.h"
#include "help/TQuikStart1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class HelpWindowTest : public AppFixture {
protected:
    // Sets QKSTRTNO_FLG after the windows exist and before showMain, so the main window sees it
    // when shown.
    void start()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
    }
    // Resets the five flags that make the next help request pick a window's topic.
    void clearFlags()
    {
        TOrvane1 &m = *Orvane1;
        m.FRMCLOUD_FLG = m.FRMTETH_FLG = m.FRMCAM_FLG = m.FRMPRINT_FLG = m.FRMOPTIONS_FLG = false;
    }
    // Help asked from the main window's tab, or from a window that set its flag.
    int helpTopic()
    {
        Orvane1->ShowHelpWin();
        // -1 when no help window exists after the request.
        return findWindow<THelpWin1>() ? findWindow<THelpWin1>()->CurrentTopic : -1;
    }
    // Needs the help window to exist already.
    QString shownText() const { return findWindow<THelpWin1>()->Memo1->toPlainText(); }
};

} // namespace

TEST_F(HelpWindowTest, EachWindowsFlagPicksItsTopicAndIsCleared)
{
    start();
    TOrvane1 &m = *Orvane1;
    EXPECT_FALSE(THelpWin1::HELPWIN_FLG);
    EXPECT_EQ(findWindow<THelpWin1>(), nullptr) << "made on first use only";
    // Member pointers let one loop set each window's flag in turn.
    const struct {
        bool TOrvane1::*flag;
        int topic;
        const char *name;
    } cases[] = {{&TOrvane1::FRMCLOUD_FLG, HelpCloud, "cloud"},    {&TOrvane1::FRMTETH_FLG, HelpReceived, "received"},
                 {&TOrvane1::FRMCAM_FLG, HelpCamera, "camera"},    {&TOrvane1::FRMPRINT_FLG, HelpPrinting, "print"},
                 {&TOrvane1::FRMOPTIONS_FLG, HelpSettings, "options"}};
    // On the Batch tab the fallback topic is HelpDistribute, checked after each flag.
    m.setActiveTab(MainTab::Batch);
    for (const auto &c : cases) {
        // Sets the flag through the member pointer, as that window would before asking for help.
        m.*(c.flag) = true;
        EXPECT_EQ(helpTopic(), c.topic) << c.name;
        EXPECT_EQ(shownText(), findWindow<THelpWin1>()->TopicText(c.topic)) << c.name;
        // One request clears all five flags, not only the one that was set.
        EXPECT_FALSE(m.FRMCLOUD_FLG || m.FRMTETH_FLG || m.FRMCAM_FLG || m.FRMPRINT_FLG || m.FRMOPTIONS_FLG) << c.name;
        // The next Help from the main window follows the tab again.
        EXPECT_EQ(helpTopic(), HelpDistribute) << c.name;
    }
    // All flags at once: the cloud's wins, and all are cleared.
    for (const auto &c : cases)
        m.*(c.flag) = true;
    EXPECT_EQ(helpTopic(), HelpCloud);
    EXPECT_FALSE(m.FRMCLOUD_FLG || m.FRMTETH_FLG || m.FRMCAM_FLG || m.FRMPRINT_FLG || m.FRMOPTIONS_FLG);
    EXPECT_EQ(m.activeTab(), MainTab::Batch) << "the main window stays on its tab";
}

TEST_F(HelpWindowTest, EachTabPicksItsTopic)
{
    start();
    TOrvane1 &m = *Orvane1;
    const struct {
        MainTab tab;
        int topic;
    } cases[] = {{MainTab::ThumbNails, HelpThumbNails}, {MainTab::Edit, HelpPhotoEdit},
                 {MainTab::Organize, HelpOrganize},     {MainTab::SlideShow, HelpSlideShow},
                 {MainTab::Batch, HelpDistribute},      {MainTab::MultiMedia, HelpMultiMedia},
                 {MainTab::CloudEMail, HelpEMail}};
    for (const auto &c : cases) {
        m.setActiveTab(c.tab);
        // Goes through the main window's real Help button rather than calling ShowHelpWin.
        mainControl("THelpBtn")->click();
        ASSERT_TRUE(findWindow<THelpWin1>());
        EXPECT_TRUE(findWindow<THelpWin1>()->isVisible());
        EXPECT_EQ(findWindow<THelpWin1>()->CurrentTopic, c.topic) << int(c.tab);
        EXPECT_EQ(shownText(), findWindow<THelpWin1>()->TopicText(c.topic));
        EXPECT_EQ(m.activeTab(), c.tab);
    }
    // On the Edit tab, any inner tab but "Edit" asks for the drawing topic.
    m.setActiveTab(MainTab::Edit);
    // The Editor's TabItem7, TabItem8 and TabItem9 all ask for HelpDraw; TabItem6 keeps
    // HelpPhotoEdit.
    for (QWidget *inner : {m.Editor->TabItem7, m.Editor->TabItem8, m.Editor->TabItem9}) {
        m.Editor->TabControl2->setCurrentWidget(inner);
        EXPECT_EQ(helpTopic(), HelpDraw) << inner->objectName().toStdString();
    }
    m.Editor->TabControl2->setCurrentWidget(m.Editor->TabItem6);
    EXPECT_EQ(helpTopic(), HelpPhotoEdit);
}

TEST_F(HelpWindowTest, TheWindowIsMadeOnceAndPlacedAtTheMainWindow)
{
    start();
    TOrvane1 &m = *Orvane1;
    m.move(120, 90);
    mainControl("THelpBtn")->click();
    THelpWin1 *first = findWindow<THelpWin1>();
    ASSERT_TRUE(first);
    EXPECT_TRUE(THelpWin1::HELPWIN_FLG);
    EXPECT_EQ(first->windowTitle(), "Orvane Help");
    EXPECT_EQ(first->pos(), m.geometry().topLeft());
    EXPECT_FALSE(first->isModal());
    // Closing hides the window; the next request shows the same object.
    first->close();
    m.FRMPRINT_FLG = true;
    m.ShowHelpWin();
    EXPECT_EQ(findWindow<THelpWin1>(), first) << "reused";
    EXPECT_EQ(first->CurrentTopic, HelpPrinting);
}

TEST_F(HelpWindowTest, ContentsChooseATopicAndTheEmptyEntryDoesNothing)
{
    start();
    Orvane1->setActiveTab(MainTab::Organize);
    Orvane1->ShowHelpWin();
    THelpWin1 &h = *findWindow<THelpWin1>();
    EXPECT_EQ(h.ContentBtn->text(), "Contents");
    EXPECT_FALSE(h.ListBox1->isVisible());
    h.ContentBtn->click();
    EXPECT_EQ(h.ContentBtn->text(), "Contents Off");
    EXPECT_TRUE(h.ListBox1->isVisible());
    // Organize's entry is row 2 of the contents list.
    EXPECT_EQ(h.ListBox1->currentRow(), 2) << "the entry of the topic shown";

    // Row 3 is an empty entry: clicking it keeps the list open and the topic unchanged.
    h.ListBox1Click(3); // the empty entry
    EXPECT_TRUE(h.ListBox1->isVisible());
    EXPECT_EQ(h.CurrentTopic, HelpOrganize);

    const std::pair<const char *, int> entries[] = {{"Settings", HelpSettings}, {"Printing", HelpPrinting},
                                                    {"Draw", HelpDraw},         {"About", HelpAbout},
                                                    {"Photo Edit", HelpPhotoEdit}};
    // Choosing an entry hides the list, so it is reopened before each choice.
    for (auto [entry, topic] : entries) {
        if (!h.ListBox1->isVisible())
            h.ContentBtn->click();
        QListWidgetItem *item = h.ListBox1->findItems(entry, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item) << entry;
        // A real click at the item's centre through the viewport, so the list's own click handling
        // is exercised.
        QTest::mouseClick(h.ListBox1->viewport(), Qt::LeftButton, {}, h.ListBox1->visualItemRect(item).center());
        EXPECT_EQ(h.CurrentTopic, topic) << entry;
        EXPECT_EQ(shownText(), h.TopicText(topic)) << entry;
        EXPECT_FALSE(h.ListBox1->isVisible()) << entry;
        EXPECT_EQ(h.ContentBtn->text(), "Contents");
    }
}

TEST_F(HelpWindowTest, NextAndPreviousWalkEveryTopic)
{
    start();
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->ShowHelpWin();
    THelpWin1 &h = *findWindow<THelpWin1>();
    // Previous staying put shows Photo Edit is the first topic; the loop below numbers topics from
    // 2 up to HelpTopicCount.
    ASSERT_EQ(h.CurrentTopic, HelpPhotoEdit);
    h.PreviousBtn->click();
    EXPECT_EQ(h.CurrentTopic, HelpPhotoEdit) << "Previous stops at the first topic";
    QStringList seen = {shownText()};
    for (int topic = 2; topic <= HelpTopicCount; ++topic) {
        h.NextBtn->click();
        EXPECT_EQ(h.CurrentTopic, topic);
        seen << shownText();
        // The contents mark the entry of the topic, or none.
        EXPECT_EQ(h.ListBox1->currentRow(), HelpContentsEntryOfTopic(topic)) << topic;
    }
    h.NextBtn->click();
    EXPECT_EQ(h.CurrentTopic, int(HelpTopicCount)) << "Next stops at the last topic";
    // removeDuplicates returns how many it removed, so 0 means every text is distinct.
    EXPECT_EQ(seen.removeDuplicates(), 0) << "every topic has its own text";
    h.PreviousBtn->click();
    EXPECT_EQ(h.CurrentTopic, HelpTopicCount - 1);
}

TEST_F(HelpWindowTest, ADoubleClickEnlargesTheText)
{
    start();
    Orvane1->ShowHelpWin();
    THelpWin1 &h = *findWindow<THelpWin1>();
    // A double click raises TextSize from 14 to 15.
    EXPECT_EQ(h.TextSize, 14);
    const int before = h.Memo1->font().pointSize();
    QTest::mouseDClick(h.Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(h.TextSize, 15);
    EXPECT_EQ(h.Memo1->font().pointSize(), before + 1) << "the style's text size does not win over it";
    EXPECT_EQ(h.Memo1->toolTip(), "Double Click to Enlarge Text");
    EXPECT_TRUE(h.Memo1->isReadOnly());
}

// Every topic is help a newcomer can use: a title and several paragraphs,
// from the program's own resources.
TEST_F(HelpWindowTest, EveryTopicIsATitleAndParagraphs)
{
    start();
    Orvane1->ShowHelpWin();
    for (int topic = 1; topic <= HelpTopicCount; ++topic) {
        const QStringList lines = findWindow<THelpWin1>()->TopicText(topic).split('\n');
        // At least four lines: a title and three or more paragraphs, with no blank line between
        // them.
        EXPECT_GE(lines.size(), 4) << "topic " << topic;
        EXPECT_LT(lines.first().size(), 60) << "topic " << topic << " starts with its title";
        for (const QString &line : lines)
            EXPECT_FALSE(line.trimmed().isEmpty()) << "topic " << topic;
    }
    EXPECT_TRUE(findWindow<THelpWin1>()->TopicText(HelpPhotoEdit).contains("Welcome"));
    // Shown: the title in bold, the paragraphs in the text's normal weight, all centred.
    findWindow<THelpWin1>()->ShowTopic(HelpSettings);
    const QTextDocument *doc = findWindow<THelpWin1>()->Memo1->document();
    // The weight of a block's first fragment stands for the whole line.
    auto weightOf = [](const QTextBlock &block) { return block.begin().fragment().charFormat().fontWeight(); };
    EXPECT_EQ(weightOf(doc->firstBlock()), QFont::Bold);
    for (QTextBlock b = doc->firstBlock().next(); b.isValid(); b = b.next()) {
        EXPECT_NE(weightOf(b), QFont::Bold) << b.text().left(30).toStdString();
        // Only the horizontal alignment bits are compared, so vertical flags do not matter.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Topics are numbered 1 to HelpTopicCount; 0 and HelpTopicCount + 1 give empty text.
    EXPECT_TRUE(findWindow<THelpWin1>()->TopicText(0).isEmpty());
    EXPECT_TRUE(findWindow<THelpWin1>()->TopicText(HelpTopicCount + 1).isEmpty());
}

// The settings topic names the options window's controls by the captions
// the window shows, so a reader finds them.
TEST_F(HelpWindowTest, TheSettingsTopicNamesTheOptionsWindowsCaptions)
{
    start();
    Orvane1->ShowHelpWin();
    const QString text = findWindow<THelpWin1>()->TopicText(HelpSettings);
    QStringList captions;
    TSetOptn1 &o = *SetOptn1;
    // Only visible tabs count, since hidden ones are never seen by a reader.
    for (int i = 0; i < o.TabControl1->count(); ++i)
        if (o.TabControl1->isTabVisible(i))
            captions << o.TabControl1->tabText(i);
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(o.OKBtn), static_cast<QAbstractButton *>(o.CancelBtn),
                               static_cast<QAbstractButton *>(o.HelpBtn), static_cast<QAbstractButton *>(o.ConnectBtn),
                               static_cast<QAbstractButton *>(o.CHKRMTSAVE), static_cast<QAbstractButton *>(o.CHKQKSTOF),
                               static_cast<QAbstractButton *>(o.RDBACKREST1),
                               static_cast<QAbstractButton *>(o.RDBACKREST2)})
        captions << (qobject_cast<QCheckBox *>(b) ? b->accessibleName() : b->text());
    // Labels with a buddy caption a field; the one for CMBUSERS is left out.
    for (QLabel *l : o.TabItem2->findChildren<QLabel *>())
        if (l->buddy() && l->buddy() != o.CMBUSERS)
            captions << l->text();
    // Guards against the collection failing silently, which would let the loop below pass on
    // almost nothing.
    EXPECT_GT(captions.size(), 15);
    for (const QString &caption : captions)
        EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
}

TEST_F(HelpWindowTest, EveryControlHasANameAPersonReads)
{
    start();
    Orvane1->ShowHelpWin();
    THelpWin1 &h = *findWindow<THelpWin1>();
    for (QWidget *c : std::initializer_list<QWidget *>{h.PreviousBtn, h.NextBtn, h.ContentBtn, h.Memo1, h.ListBox1}) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(c);
        ASSERT_TRUE(iface);
        const QString name = iface->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << c->objectName().toStdString();
        // The accessible name must be readable text, not the object name.
        EXPECT_NE(name, c->objectName());
        EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty()) << c->objectName().toStdString();
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(h.Memo1)->text(QAccessible::Name).contains("Editing a Photo"));
}

// Help and the tour in a language: a topic's own file when the language has
// one ("eo" here, in the test's resources; "eo_XX" finds it too), every other
// topic and a language without files in English; the pseudo-language
// brackets the English lines.
TEST_F(HelpWindowTest, TopicsAndTourAreReadInTheLanguagesOwnFileElseEnglish)
{
    start();
    Orvane1->ShowHelpWin();
    THelpWin1 &h = *findWindow<THelpWin1>();
    TQuikStart1 &tour = *findWindow<TQuikStart1>();
    const QString englishSettings = h.TopicText(HelpSettings);
    const QString englishPrinting = h.TopicText(HelpPrinting);
    // English first, as the baseline that languages without their own file must match.
    tour.LoadTour("en");
    tour.ShowPage(1);
    const QString englishTour = tour.Memo1->toPlainText();
    ASSERT_TRUE(englishSettings.startsWith("Options and Transfers"));
    ASSERT_TRUE(englishTour.startsWith("Welcome to Orvane"));

    struct Case {
        const char *language;
        QString settingsStart, tourStart;
    };
    // "eo_XX" falls back to "eo", showing only its first tour line; "ko", "en" and the empty
    // string all give English.
    const Case cases[] = {
        {"eo", "Agordoj kaj Transsendoj\nLa butono Agordoj", QString::fromUtf8("Paĝo 1, linio 1\nPaĝo 1, linio 2")},
        {"eo_XX", "Agordoj kaj Transsendoj\nLa butono Agordoj", QString::fromUtf8("Paĝo 1, linio 1")},
        {"ko", englishSettings, englishTour},
        {"en", englishSettings, englishTour},
        {"", englishSettings, englishTour},
    };
    for (const Case &c : cases) {
        h.LoadHelpText(c.language);
        EXPECT_TRUE(h.TopicText(HelpSettings).startsWith(c.settingsStart)) << c.language;
        // No language here has a Printing file, so it stays English in every case.
        EXPECT_EQ(h.TopicText(HelpPrinting), englishPrinting) << c.language << ": no file of its own";
        h.ShowTopic(HelpSettings);
        EXPECT_EQ(h.Memo1->toPlainText(), h.TopicText(HelpSettings)) << c.language;
        tour.LoadTour(c.language);
        tour.ShowPage(1);
        EXPECT_TRUE(tour.Memo1->toPlainText().startsWith(c.tourStart)) << c.language;
    }
    // The language's tour keeps the page layout: page 9 is its own page 9.
    tour.LoadTour("eo");
    // kPages is the last page; the "eo" tour's own last page must be shown there.
    tour.ShowPage(TQuikStart1::kPages);
    EXPECT_TRUE(tour.Memo1->toPlainText().startsWith(QString::fromUtf8("Paĝo 9, linio 1"))) << tour.Memo1->toPlainText().toStdString();

    h.LoadHelpText("pseudo");
    const QStringList pseudo = h.TopicText(HelpPrinting).split('\n');
    // The pseudo-language keeps the English line count and wraps each line in brackets.
    ASSERT_EQ(pseudo.size(), englishPrinting.split('\n').size());
    for (const QString &line : pseudo)
        EXPECT_TRUE(line.startsWith('[') && line.endsWith(']')) << line.toStdString();
}
