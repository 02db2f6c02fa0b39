// The Slide Show tab on a real main window in a temporary root folder:
// naming and saving shows, adding files with their time and transition,
// choosing and narrowing, deleting, colours, and the Thumbnails tab's view.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/Translations.h"
#include "widgets/ImageControl.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/SlideShowArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::slideshow;

namespace {

class SlideShowTabTest : public AppFixture {
protected:
    SlideShowArea &ss() { return *Orvane1->SlideShows; }
    void start()
    {
        createWindows();
        showMain();
        Orvane1->setActiveTab(MainTab::SlideShow);
    }
    void newShow(const QString &name)
    {
        if (ss().SSNewBtn->text() == "New Show")
            ss().SSNewBtnClick();
        ss().Edit11->setText(name);
        ss().Edit11Exit();
        ss().SSSaveBtnClick();
    }
    void chooseTransition(const QString &name)
    {
        const auto found = ss().ListBox4->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        ss().ListBox4->setCurrentItem(found.first());
    }
    QModelIndex root(const QString &show)
    {
        for (int r = 0; r < ss().TreeModel->rowCount(); ++r)
            if (ss().TreeModel->index(r, 0).data(OrganizerTreeModel::LinkRole) == show)
                return ss().TreeModel->index(r, 0);
        return {};
    }
    QModelIndex child(const QString &show, const QString &path)
    {
        const QModelIndex r = root(show);
        for (int c = 0; c < ss().TreeModel->rowCount(r); ++c)
            if (ss().TreeModel->index(c, 0, r).data(OrganizerTreeModel::KeyRole) == path)
                return ss().TreeModel->index(c, 0, r);
        return {};
    }
    void click(const QModelIndex &i)
    {
        ss().TreeView2->setCurrentIndex(i);
        ss().TreeView2Click(i);
    }
    // The toolbar's Open on this tab, answered with files.
    void openFiles(const QStringList &files)
    {
        dialogs->openNext(files);
        mainControl("TOpenBtn")->click();
    }
    // The picture node's transition and time, chosen as the user does.
    void clickTransition(const QString &name)
    {
        chooseTransition(name);
        emit ss().ListBox4->itemClicked(ss().ListBox4->currentItem());
    }
    void clickTime(const QString &item)
    {
        ss().CMBTIME->setCurrentIndex(ss().CMBTIME->findText(item));
        emit ss().CMBTIME->activated(ss().CMBTIME->currentIndex());
    }
    // Backup on the options window into folder; the window says its result.
    QString backup(const QString &folder)
    {
        QDir().mkpath(folder);
        QString said;
        dialogs->modalActions.push_back([&](QDialog &window) {
            auto &o = static_cast<TSetOptn1 &>(window);
            o.RDBACKREST1->setChecked(true);
            FileDialogResult chosen;
            chosen.accepted = true;
            chosen.files = {folder + "/Backup.d"};
            dialogs->saveAnswers.push_back(chosen);
            o.TabControl1->setCurrentWidget(o.TabItem4);
            o.OKBtn->click();
            said = o.Label10->text();
        });
        mainControl("OptionsBtn")->click();
        return said;
    }
    QStringList roots()
    {
        QStringList out;
        for (int r = 0; r < ss().TreeModel->rowCount(); ++r)
            out << ss().TreeModel->index(r, 0).data(OrganizerTreeModel::LinkRole).toString();
        return out;
    }
};

} // namespace

TEST_F(SlideShowTabTest, NewShowIsNamedSavedAndFilledWithTimesAndTransitions)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    const QString b = writePicture(rootFile("b.png"));
    const QString song = rootFile("song.mp3");
    QFile(song).open(QIODevice::WriteOnly);

    // A blank name is refused.
    ss().SSNewBtnClick();
    EXPECT_EQ(ss().SSNewBtn->text(), QString("Old Show"));
    EXPECT_EQ(ss().Edit11->text(), QString("New Slide Show"));
    EXPECT_EQ(ss().Edit12->text(), QString("New Slide Show Description"));
    ss().Edit11->setText("  ");
    ss().SSSaveBtnClick();
    EXPECT_EQ(dialogs->last("warning")->text, QString("You must Enter a Slide Show Name and Description before saving."));
    EXPECT_EQ(ss().M.shows.store().headers().RecordCount(), 0);

    newShow("Beach");
    EXPECT_EQ(ss().CMBSLS->count(), 1);
    EXPECT_EQ(Orvane1->Thumbs->CMBSLSTHM->count(), 1);
    ss().CMBTIME->setCurrentIndex(ss().CMBTIME->findText(" 8 Seconds"));
    chooseTransition("SwirlTransition");
    ss().open({a, b, song}, 1);
    const auto pictures = ss().M.shows.picturesOf("Beach");
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_EQ(pictures[0].time, QString(" 8"));
    EXPECT_EQ(pictures[0].effect, QString("SwirlTransition"));
    EXPECT_EQ(ss().M.shows.audioOf("Beach").size(), 1);
    EXPECT_EQ(ss().TreeModel->rowCount(root("Beach")), 3); // pictures, then the music

    // A picture node: its time and transition come back into the lists, and
    // Save rewrites them from the lists without adding a record.
    chooseTransition("FadeTransition");
    click(child("Beach", a));
    EXPECT_EQ(ss().ListBox4->currentItem()->text(), QString("SwirlTransition"));
    EXPECT_EQ(ss().CMBTIME->currentText(), QString(" 8 Seconds"));
    EXPECT_TRUE(Orvane1->SlideShows->SAVESSPICT_FLG);
    ss().CMBTIME->setCurrentIndex(ss().CMBTIME->findText("12 Seconds"));
    chooseTransition("RippleTransition");
    ss().SSSaveBtnClick();
    const auto after = ss().M.shows.picturesOf("Beach");
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].time, QString("12"));
    EXPECT_EQ(after[0].effect, QString("RippleTransition"));
    EXPECT_EQ(after[1].effect, QString("SwirlTransition"));

    // The preview shows a JPEG; a PNG node leaves it as it was.
    EXPECT_FALSE(ss().Image4->isEmpty());
    ss().Image4->clearBitmap();
    click(child("Beach", b));
    EXPECT_TRUE(ss().Image4->isEmpty());
}

TEST_F(SlideShowTabTest, ChoosingAShowNarrowsTheTreeAndSavingUnderANewNameKeepsTheOldShow)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    newShow("One");
    ss().open({a}, 1);
    ss().SSStopBtnClick();
    newShow("Two");
    ss().SSStopBtnClick();
    EXPECT_EQ(roots(), QStringList({"One", "Two"}));

    ss().SSINNSPINF->setValue(7);
    ss().CMBSLS->setCurrentIndex(ss().CMBSLS->findText("One"));
    EXPECT_EQ(roots(), QStringList({"One"}));
    EXPECT_EQ(Orvane1->CURRENT_SLIDESHOW, QString("One"));
    EXPECT_EQ(ss().SSINNSPINF->value(), 0); // the show's own settings
    ss().SSINNSPINF->setValue(7);

    // Save under a new name while "One" is chosen: a new header, One keeps its picture.
    ss().Edit11->setText("Three");
    ss().RDSSSIZE3->setChecked(true);
    ss().RDFRAME2->setChecked(true);
    ss().ColorPicker1Click(QColor(0xDC, 0x14, 0x3C));
    ss().SSSaveBtnClick();
    EXPECT_EQ(roots(), QStringList({"Three"}));
    ss().SSStopBtnClick();
    EXPECT_EQ(roots(), QStringList({"One", "Three", "Two"}));
    EXPECT_EQ(ss().M.shows.picturesOf("One").size(), 1);
    ShowHeader three;
    ASSERT_TRUE(ss().M.shows.findHeader("Three", &three));
    EXPECT_EQ(three.settings.pcntScreen, 3);
    EXPECT_EQ(three.settings.innerColor, 0xFFDC143Cu);
    EXPECT_EQ(three.settings.innerSize, 7);
}

TEST_F(SlideShowTabTest, DeletingAShowRemovesItsRowsFromAllThreeTables)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    const QString song = rootFile("song.mp3");
    QFile(song).open(QIODevice::WriteOnly);
    newShow("Keep");
    ss().open({a}, 1);
    newShow("Gone");
    ss().open({a, song}, 1);
    ss().SSStopBtnClick();

    click(root("Gone"));
    ss().deleteItem(); // answered No
    EXPECT_EQ(dialogs->last("yesNo")->text, QString("Do you want to Delete this Slide Show - Gone ?"));
    EXPECT_EQ(roots(), QStringList({"Gone", "Keep"}));
    dialogs->yesNoAnswers.push_back(true);
    click(root("Gone"));
    ss().deleteItem();
    EXPECT_EQ(roots(), QStringList({"Keep"}));
    EXPECT_EQ(ss().M.shows.store().pictures().RecordCount(), 1);
    EXPECT_EQ(ss().M.shows.store().audio().RecordCount(), 0);
    EXPECT_EQ(ss().M.shows.store().headers().RecordCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(a)); // files are never touched

    // One file of a show.
    dialogs->yesNoAnswers.push_back(true);
    click(child("Keep", a));
    ss().deleteItem();
    EXPECT_EQ(dialogs->last("yesNo")->text, QString("Do you want to Delete this Photo or Music - a.jpg from Slide Show Keep ?"));
    EXPECT_EQ(ss().M.shows.store().pictures().RecordCount(), 0);
    EXPECT_EQ(ss().TreeModel->rowCount(root("Keep")), 0);
}

TEST_F(SlideShowTabTest, DeleteAllWhileNarrowedDeletesTheFilesOfEveryShow)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    newShow("X");
    ss().open({a}, 1);
    newShow("Y");
    ss().open({a}, 1);
    ss().SSStopBtnClick();
    ss().CMBSLS->setCurrentIndex(ss().CMBSLS->findText("Y"));
    ss().MenuItem2Click(); // the message window's close box: nothing happens
    EXPECT_EQ(ss().M.shows.store().pictures().RecordCount(), 2);
    dialogs->clickInNextModal("OKBtn");
    ss().MenuItem2Click();
    EXPECT_EQ(ss().M.shows.store().pictures().RecordCount(), 0);
    EXPECT_EQ(ss().M.shows.showNames(), QStringList({"X"})); // only the narrowed show's header
}

TEST_F(SlideShowTabTest, ThumbnailsTabShowsAShowsPictures)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    const QString b = writePicture(rootFile("b.jpg"));
    newShow("Thumbs");
    ss().open({a, b}, 1);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    QComboBox *box = Orvane1->Thumbs->CMBSLSTHM;
    ASSERT_EQ(box->count(), 1);
    box->setCurrentIndex(0);
    Orvane1->Thumbs->CMBSLSTHMChange();
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 2);
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, QString("Thumbs"));
}

TEST_F(SlideShowTabTest, RunShowPlaysTheChosenShowWithTheEditorsSettings)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    newShow("Play me");
    ss().open({a}, 1);
    ss().SSRunBtnClick(); // nothing selected: nothing runs
    EXPECT_EQ(dialogs->count("modal"), 0);

    ss().RDSSSIZE2->setChecked(true);
    ss().CHKSTRETCH->setChecked(true);
    ss().SSOUTSPINF->setValue(6);
    click(root("Play me"));
    orvane::slideshow::PlayerSettings seen;
    dialogs->modalActions.push_back([&seen](QDialog &window) {
        auto *player = qobject_cast<TSSRun1 *>(&window);
        ASSERT_NE(player, nullptr);
        seen = player->settings();
        player->close();
    });
    ss().SSRunBtnClick();
    EXPECT_EQ(dialogs->count("modal"), 1);
    EXPECT_EQ(seen.show, QString("Play me"));
    EXPECT_EQ(seen.sizeCode, 2);
    EXPECT_TRUE(seen.stretch);
    EXPECT_EQ(seen.outerSize, 6);
    EXPECT_FALSE(Orvane1->SlideShows->SLIDESHOW_FLG); // released on close
}

TEST_F(SlideShowTabTest, ARestoreOfTheTablesIsReadAgainAndNotWrittenOver)
{
    start();
    newShow("Before");
    const QString folder = rootFile("SlideShow");
    const QStringList files = {folder + "/SlideShows.cds", folder + "/SlideShowsAUD.cds", folder + "/SlideShowsHDR.cds"};
    // A backup made elsewhere holds another show.
    QTemporaryDir backup;
    {
        SlideShowStore other;
        other.open(backup.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        other.saveHeader("Restored", ShowSettings());
        other.addFile("Restored", rootFile("x.jpg"), " 5", "FadeTransition", "t");
        other.close();
    }
    // As the options window's restore does: the holders let go, the files
    // are replaced, the holders read them again and the tabs follow.
    Orvane1->Upcalls.tablesReplacing(files);
    for (const char *name : {"SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds"}) {
        QFile::remove(QDir(folder).filePath(name));
        ASSERT_TRUE(QFile::copy(QDir(backup.path()).filePath(name), QDir(folder).filePath(name)));
    }
    Orvane1->Upcalls.tablesReplaced(files);
    ss().tablesReplaced(files);
    ss().SSStopBtnClick();
    EXPECT_EQ(roots(), QStringList({"Restored"}));
    closeWindows();
    SlideShowStore after;
    after.open(folder, "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    EXPECT_EQ(after.showNames(), QStringList({"Restored"}));
    EXPECT_EQ(after.pictures().RecordCount(), 1);
}

TEST_F(SlideShowTabTest, ABackupRightAfterChangingAPicturesTransitionAndTimeHoldsThem)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    const QString b = writePicture(rootFile("b.jpg"));
    newShow("Beach");
    openFiles({a, b});
    ASSERT_EQ(ss().M.shows.picturesOf("Beach").size(), 2);

    // Two changes in a row on one picture, a third on the other, then Backup.
    click(child("Beach", a));
    clickTransition("SwirlTransition");
    clickTime("12 Seconds");
    click(child("Beach", b));
    clickTransition("RippleTransition");
    EXPECT_EQ(backup(rootFile("Backup")), " Files Copied.");

    SlideShowStore copy;
    copy.open(rootFile("Backup"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    const QList<ShowFile> saved = copy.picturesOf("Beach");
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].effect, QString("SwirlTransition"));
    EXPECT_EQ(saved[0].time, QString("12"));
    EXPECT_EQ(saved[1].effect, QString("RippleTransition"));
    EXPECT_EQ(saved[1].time, QString(" 5"));
}

TEST_F(SlideShowTabTest, AShowChosenAfterAStartComesWithItsOwnSettings)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    newShow("Wide");
    openFiles({a});
    ss().RDSSSIZE3->setChecked(true);
    ss().CHKSTRETCH->setChecked(true);
    ss().SSOUTSPINF->setValue(9);
    ss().SSSaveBtnClick();
    closeWindows();

    start();
    // The tab takes the focus into the tree (as a click on the tab does),
    // which names the first show in the list.
    ss().TreeView2->setFocus();
    QCoreApplication::processEvents();
    const QModelIndex wide = root("Wide");
    ASSERT_TRUE(wide.isValid());
    if (!ss().TreeView2->currentIndex().isValid())
        click(wide);
    EXPECT_EQ(ss().CMBSLS->currentText(), QString("Wide"));
    EXPECT_TRUE(ss().RDSSSIZE3->isChecked()) << "the show's own window size";
    EXPECT_TRUE(ss().CHKSTRETCH->isChecked());
    EXPECT_EQ(ss().SSOUTSPINF->value(), 9);

    // Run Show plays it at its size, and Save keeps its header.
    click(wide);
    PlayerSettings seen;
    dialogs->modalActions.push_back([&seen](QDialog &window) {
        auto *player = qobject_cast<TSSRun1 *>(&window);
        ASSERT_NE(player, nullptr);
        seen = player->settings();
        player->close();
    });
    ss().SSRunBtn->click();
    EXPECT_EQ(seen.sizeCode, 3);
    EXPECT_TRUE(seen.stretch);
    ss().SSSaveBtn->click();
    ShowHeader header;
    ASSERT_TRUE(ss().M.shows.findHeader("Wide", &header));
    EXPECT_EQ(header.settings.pcntScreen, 3);
    EXPECT_TRUE(header.settings.stretch);
    EXPECT_EQ(header.settings.outerSize, 9);
}

TEST_F(SlideShowTabTest, SelectingAnotherShowsNodeShowsThatShowsSettings)
{
    start();
    newShow("Small");
    ss().RDSSSIZE0->setChecked(true);
    ss().SSINNSPINF->setValue(3);
    newShow("Large");
    ss().RDSSSIZE3->setChecked(true);
    ss().SSINNSPINF->setValue(11);
    ss().SSSaveBtnClick();
    ss().SSStopBtnClick();
    // Saving "Small" first wrote the defaults; write its own settings now.
    click(root("Small"));
    ss().RDSSSIZE0->setChecked(true);
    ss().SSINNSPINF->setValue(3);
    ss().SSSaveBtnClick();
    ss().SSStopBtnClick();

    const struct {
        const char *show;
        QRadioButton *size;
        int inner;
    } cases[] = {{"Large", ss().RDSSSIZE3, 11}, {"Small", ss().RDSSSIZE0, 3}, {"Large", ss().RDSSSIZE3, 11}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.show);
        click(root(c.show));
        EXPECT_TRUE(c.size->isChecked());
        EXPECT_EQ(ss().SSINNSPINF->value(), c.inner);
        EXPECT_EQ(ss().Edit11->text(), QString(c.show));
    }
    // A change not yet saved stays while the same show's nodes are clicked.
    ss().SSINNSPINF->setValue(20);
    click(root("Large"));
    EXPECT_EQ(ss().SSINNSPINF->value(), 20);
}

TEST_F(SlideShowTabTest, OpenAfterNewShowFillsTheNewShowAndTheTreeShowsIt)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    const QString b = writePicture(rootFile("b.jpg"));
    const QString c = writePicture(rootFile("c.jpg"));
    newShow("Old");
    openFiles({a});
    ss().SSNewBtnClick(); // back to choosing
    ss().CMBSLS->setCurrentIndex(ss().CMBSLS->findText("Old"));
    ASSERT_EQ(Orvane1->CURRENT_SLIDESHOW, QString("Old"));

    // New Show, a name typed (the field keeps the focus), then Open twice.
    ss().SSNewBtn->click();
    EXPECT_TRUE(mainControl("TOpenBtn")->isEnabled());
    ss().Edit11->setText("Trip");
    openFiles({b});
    openFiles({c});
    EXPECT_EQ(ss().M.shows.picturesOf("Trip").size(), 2);
    EXPECT_EQ(ss().M.shows.picturesOf("Old").size(), 1) << "the show chosen before keeps its pictures";
    ASSERT_TRUE(root("Trip").isValid()) << roots().join(", ").toStdString();
    EXPECT_TRUE(child("Trip", b).isValid());
    EXPECT_TRUE(child("Trip", c).isValid());
    EXPECT_TRUE(ss().M.shows.findHeader("Trip", nullptr));
    EXPECT_NE(ss().CMBSLS->findText("Trip"), -1);

    // The proposed name, left as it is, makes a show of that name.
    ss().SSNewBtnClick();
    ss().SSNewBtnClick();
    ASSERT_EQ(ss().Edit11->text(), QString("New Slide Show"));
    openFiles({a});
    EXPECT_TRUE(child("New Slide Show", a).isValid()) << roots().join(", ").toStdString();

    // A blank name: nothing is added, and the user is told.
    ss().SSNewBtnClick();
    ss().SSNewBtnClick();
    ss().Edit11->setText("  ");
    const int pictures = ss().M.shows.store().pictures().RecordCount();
    openFiles({b});
    EXPECT_EQ(ss().M.shows.store().pictures().RecordCount(), pictures);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("Enter a name for the new slide show"));
}

TEST_F(SlideShowTabTest, OpenStartsWithAllPictureFilesAndNamesTheFilesItRefuses)
{
    start();
    newShow("Mixed");
    Orvane1->setActiveTab(MainTab::ThumbNails);
    Orvane1->setActiveTab(MainTab::SlideShow);
    const QString png = writePicture(rootFile("b.png"));
    const QString upper = writePicture(rootFile("C.JPG"));
    const QString song = rootFile("song.mp3");
    QFile(song).open(QIODevice::WriteOnly);
    const QString text = rootFile("notes.txt");
    QFile(text).open(QIODevice::WriteOnly);
    const QString broken = rootFile("broken.jpg");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no picture");
    }
    QDir().mkpath(rootFile("folder.jpg"));
    openFiles({png, upper, song, text, broken, rootFile("gone.jpg"), rootFile("folder.jpg")});

    const Asked *asked = dialogs->last("open");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->filterIndex, 1);
    const QStringList types = QtFilterList(asked->filter);
    ASSERT_FALSE(types.isEmpty());
    EXPECT_TRUE(types.first().startsWith("All Picture Files ("));
    for (const char *pattern : {"*.png", "*.jpg", "*.JPG", "*.gif", "*.tif", "*.bmp"})
        EXPECT_TRUE(types.first().contains(pattern)) << pattern;
    EXPECT_TRUE(types.join(" ").contains("*.mp3")) << "music can be chosen too";

    // The pictures and the music are in; each refused file is named with its reason.
    QStringList added;
    for (const ShowFile &f : ss().M.shows.picturesOf("Mixed"))
        added << f.path;
    for (const ShowFile &f : ss().M.shows.audioOf("Mixed"))
        added << f.path;
    EXPECT_EQ(added, QStringList({upper, png, song}));
    const Asked *refused = dialogs->last("warning");
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->text.startsWith("These files were not added to the slide show \"Mixed\"")) << refused->text.toStdString();
    for (const char *line : {"notes.txt - a slide show shows pictures", "broken.jpg - it cannot be read as a picture",
                             "gone.jpg - the file does not exist", "folder.jpg - it is a folder"})
        EXPECT_TRUE(refused->text.contains(line)) << line;
    EXPECT_FALSE(refused->text.contains("b.png"));
}

TEST_F(SlideShowTabTest, RunShowWithNothingChosenSaysWhatToDo)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    newShow("Empty");
    ss().SSNewBtnClick(); // back to choosing, nothing chosen

    ss().SSRunBtn->click();
    EXPECT_EQ(dialogs->count("modal"), 0);
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.startsWith("Choose the slide show to run"));

    // A show without pictures says so too.
    ss().CMBSLS->setCurrentIndex(ss().CMBSLS->findText("Empty"));
    ss().SSRunBtn->click();
    EXPECT_EQ(dialogs->count("modal"), 0);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("has no pictures yet"));

    // Chosen in the list with a picture: it plays.
    openFiles({a});
    ss().TreeView2->clearSelection();
    dialogs->modalActions.push_back([](QDialog &window) { window.close(); });
    ss().SSRunBtn->click();
    EXPECT_EQ(dialogs->count("modal"), 1);
    EXPECT_EQ(dialogs->count("warning"), 2);
}

// A picture received from another computer or service joins the show it is
// sent to; a show that exists keeps its own settings (the tab may be showing
// another show's), a new show gets a header, and a name already taken in the
// pictures folder is kept beside the new file.
TEST_F(SlideShowTabTest, AReceivedPictureJoinsItsShowWithoutChangingThatShowsSettings)
{
    start();
    orvane::slideshow::ShowSettings stored;
    stored.pcntScreen = 3;
    stored.innerSize = 9;
    ss().M.shows.saveHeader("Trip", stored);
    ss().SSINNSPINF->setValue(2);
    ss().RDSSSIZE1->setChecked(true);

    QImage received(16, 12, QImage::Format_RGB32);
    received.fill(Qt::red);
    ss().AddReceivedPicture(received, "beach", "Trip");
    ss().AddReceivedPicture(received, "beach", "Trip");
    ShowHeader trip;
    ASSERT_TRUE(ss().M.shows.findHeader("Trip", &trip));
    EXPECT_EQ(trip.settings.pcntScreen, 3);
    EXPECT_EQ(trip.settings.innerSize, 9);
    const QList<orvane::slideshow::ShowFile> pictures = ss().M.shows.picturesOf("Trip");
    ASSERT_EQ(pictures.size(), 2);
    EXPECT_NE(pictures[0].path, pictures[1].path);

    ss().AddReceivedPicture(received, "first", "Inbox");
    EXPECT_TRUE(ss().M.shows.findHeader("Inbox", nullptr));
    EXPECT_EQ(ss().M.shows.picturesOf("Inbox").size(), 1);
}

// In another language the tab shows translated texts, but the show's table
// keeps the catalogue's transition names, and New Show still toggles
// although its button's caption is no longer English.
TEST_F(SlideShowTabTest, InAnotherLanguageTheTableKeepsTheTransitionsNameAndNewShowToggles)
{
    start();
    const QString a = writePicture(rootFile("a.jpg"));
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    struct Removed {
        QTranslator *t;
        ~Removed() { QCoreApplication::removeTranslator(t); }
    } removed{&pseudo};
    ss().FillTransitionList();
    auto item = [this](const QString &name) -> QListWidgetItem * {
        for (int i = 0; i < ss().ListBox4->count(); ++i)
            if (ss().ListBox4->item(i)->data(Qt::UserRole).toString() == name)
                return ss().ListBox4->item(i);
        return nullptr;
    };
    QListWidgetItem *swirl = item("SwirlTransition"), *fade = item("FadeTransition");
    ASSERT_TRUE(swirl && fade);
    EXPECT_EQ(swirl->text(), PseudoTranslate("SwirlTransition"));

    // New Show and back again.
    ss().SSNewBtnClick();
    EXPECT_EQ(ss().SSNewBtn->text(), PseudoTranslate("Old Show"));
    EXPECT_TRUE(ss().Edit11->isVisibleTo(ss().Panel1));
    ss().SSNewBtnClick();
    EXPECT_FALSE(ss().Edit11->isVisibleTo(ss().Panel1));
    EXPECT_TRUE(ss().CMBSLS->isVisibleTo(ss().Panel1));

    // A new show's picture with the transition chosen in the list.
    ss().SSNewBtnClick();
    ss().Edit11->setText("Trip");
    ss().ListBox4->setCurrentItem(swirl);
    openFiles({a});
    ASSERT_EQ(ss().M.shows.picturesOf("Trip").size(), 1);
    EXPECT_EQ(ss().M.shows.picturesOf("Trip").first().effect, QString("SwirlTransition"));

    // Another transition clicked for the selected picture; the picture's node
    // chooses its item again.
    click(child("Trip", a));
    ss().ListBox4->setCurrentItem(fade);
    emit ss().ListBox4->itemClicked(fade);
    EXPECT_EQ(ss().M.shows.picturesOf("Trip").first().effect, QString("FadeTransition"));
    ss().ListBox4->setCurrentItem(swirl);
    click(root("Trip"));
    click(child("Trip", a));
    EXPECT_EQ(ss().ListBox4->currentItem(), fade);
}
