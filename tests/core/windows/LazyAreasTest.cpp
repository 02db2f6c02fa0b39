// Tabs built on first show: the start-up builds the Edit tab alone; another
// tab is built when it is shown or when a door asks its area for an action,
// and then gets what the start-up gave the others (the options read, the
// lists' colour, the window's first show). A close of a session in which a
// tab was never shown keeps what that tab's options hold.
#include "app/AppFixture.h"
#include "core/OptionsStore.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "cloud/CloudArea.h"
#include "engines/table/ClientDataSet.h"
#include "mail/MailArea.h"
#include "organizer/OrganizeArea.h"
#include "organizer/OrganizerTreeModel.h"
#include "organizer/TGroup1.h"
#include "slideshow/SlideShowArea.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeView>

#include <functional>

using namespace orvane;
using namespace orvane::testing;
using orvane::table::ClientDataSet;
namespace F = orvane::OptionsField;

namespace {

class LazyAreasTest : public AppFixture {
protected:
    void start()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
    }
    void restart()
    {
        closeWindows();
        start();
    }
    // The areas of the window, as they are (not built by asking).
    static std::vector<TabArea *> areas()
    {
        TOrvane1 &w = *Orvane1;
        return {w.Thumbs.unbuilt(), w.Editor.unbuilt(),  w.Organizer.unbuilt(), w.SlideShows.unbuilt(),
                w.Batch.unbuilt(),  w.Media.unbuilt(),   w.Mail.unbuilt(),      w.Cloud.unbuilt()};
    }
    static QStringList builtAreas()
    {
        QStringList names;
        for (TabArea *area : areas())
            if (area->built())
                names << QString::fromLatin1(area->metaObject()->className());
        return names;
    }
    // The stored options record, field by field.
    QVariantList storedOptions() const
    {
        ClientDataSet t;
        t.setFileName(rootFile("Options.cds"));
        t.Open();
        t.setIndexFieldNames("ID");
        t.First();
        QVariantList row;
        for (int f = 0; f < t.FieldCount(); ++f)
            row << t.Value(f);
        t.setFileName(QString()); // read only
        t.Close();
        return row;
    }
    void addAlbum(const QString &name)
    {
        organizer::RecordDetails d;
        d.recordType = " A";
        d.name = name;
        d.description = name + " pictures";
        models().albums.saveRecord(name, d);
    }
};

TEST_F(LazyAreasTest, TheStartTabAloneIsBuiltAndAShownTabIsBuiltWithWhatTheStartGaveTheOthers)
{
    start();
    addAlbum("Family");
    restart();
    EXPECT_EQ(builtAreas(), QStringList({"EditArea"}));

    // Showing the Organize tab builds it (and it alone): its controls show,
    // its tree holds the albums, its lists have the style's colour.
    showTab(MainTab::Organize);
    EXPECT_EQ(builtAreas(), QStringList({"EditArea", "OrganizeArea"}));
    OrganizeArea &organize = *Orvane1->Organizer.unbuilt();
    EXPECT_TRUE(organize.OrgNewBtn->isVisible());
    EXPECT_TRUE(organize.OrgNewBtn->isEnabled()) << "the window's show reached the tab built after it";
    ASSERT_EQ(organize.TreeModel->rowCount(), 1);
    EXPECT_TRUE(organize.TreeView1->property("textColor").isValid()) << "the lists' colour reached it";
    EXPECT_TRUE(mainControl("TOpenBtn")->isEnabled()) << "the tab's activation ran on the built tab";

    // The two areas of the Cloud / EMail tab are built together.
    showTab(MainTab::CloudEMail);
    EXPECT_EQ(builtAreas(), QStringList({"EditArea", "OrganizeArea", "MailArea", "CloudArea"}));
    EXPECT_TRUE(Orvane1->Mail.unbuilt()->StringGrid4->isVisible());
}

// A door into a tab never shown builds it first and does what it was asked.
TEST_F(LazyAreasTest, ADoorIntoATabNeverShownBuildsItFirst)
{
    const QString picture = writePicture(rootFile("a.png"));
    struct Case {
        const char *name;
        std::function<void(models::Models &)> call;
        std::function<TabArea *()> area;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"mail attachment", [&](models::Models &m) { m.doors.mail->attachFile(picture); },
         [] { return Orvane1->Mail.unbuilt(); },
         [] { EXPECT_EQ(Orvane1->Mail.unbuilt()->ListBox6->count(), 1); }},
        {"album entry", [&](models::Models &m) {
             Orvane1->CURRENT_PATH = picture;
             EXPECT_EQ(m.doors.albums->chosenKind(), Orvane1->Organizer.unbuilt()->chosenKind());
         },
         [] { return Orvane1->Organizer.unbuilt(); }, [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_FALSE(c.area()->built());
        c.call(models());
        EXPECT_TRUE(c.area()->built());
        c.check();
        closeWindows();
    }
}

TEST_F(LazyAreasTest, ACloseWithTabsNeverShownKeepsTheirStoredOptions)
{
    start();
    UpdateStoredOptions(*Orvane1, {{F::FromEMail, QStringLiteral("ana@example.com")},
                                   {F::ToEMail1, QStringLiteral("bo@example.com")},
                                   {F::SlideShow, QStringLiteral("Trip")},
                                   {F::PhotoAlbum, QStringLiteral("Family")}});
    restart();
    const QVariantList before = storedOptions();
    ASSERT_EQ(before.value(F::FromEMail).toString(), "ana@example.com");
    ASSERT_FALSE(Orvane1->Mail.unbuilt()->built());
    closeWindows();
    const QVariantList after = storedOptions();
    ASSERT_EQ(after.size(), before.size());
    for (int f = 0; f < before.size(); ++f)
        if (f != F::LastUpdated)
            EXPECT_EQ(after[f], before[f]) << "field " << f;

    // The mail tab shown later shows the addresses read at start-up.
    start();
    showTab(MainTab::CloudEMail);
    EXPECT_EQ(Orvane1->Mail.unbuilt()->Edit15->text(), "ana@example.com");
    EXPECT_EQ(Orvane1->Mail.unbuilt()->Edit18->text(), "bo@example.com");
}

// The options window offers the slide shows and albums of the stores, also
// when the tabs that list them were never shown.
TEST_F(LazyAreasTest, TheOptionsWindowOffersTheShowsAndAlbumsOfTabsNeverShown)
{
    start();
    models().shows.saveHeader("Trip", {});
    addAlbum("Family");
    Orvane1->START_SLIDESHOW = "Trip";
    ASSERT_FALSE(Orvane1->SlideShows.unbuilt()->built());
    ASSERT_FALSE(Orvane1->Thumbs.unbuilt()->built());
    dialogs->modalActions.push_back([](QDialog &window) {
        auto &o = static_cast<TSetOptn1 &>(window);
        EXPECT_EQ(o.CMBSLS->count(), 1);
        EXPECT_EQ(o.CMBSLS->currentText(), "Trip");
        EXPECT_EQ(o.CMBPHOTOALB->count(), 1);
        o.close();
    });
    mainControl("OptionsBtn")->click();
    EXPECT_FALSE(Orvane1->SlideShows.unbuilt()->built()) << "the options window builds no tab";
}

// The groups window fills the Organize tab's group choice at start-up; a tab
// built later offers the groups it gave.
TEST_F(LazyAreasTest, GroupChoicesGivenBeforeTheOrganizeTabIsBuiltAreOfferedWhenItIs)
{
    start();
    ASSERT_FALSE(Orvane1->Organizer.unbuilt()->built());
    showTab(MainTab::Organize);
    QComboBox *groups = Orvane1->Organizer.unbuilt()->page()->findChild<QComboBox *>("CMBGROUP");
    ASSERT_NE(groups, nullptr);
    EXPECT_GT(groups->count(), 0);
}

} // namespace
