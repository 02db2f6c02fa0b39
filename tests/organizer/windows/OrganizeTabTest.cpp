// The Organize tab on a real main window in a temporary root folder: making
// and saving lists, adding files, selecting nodes, deleting, the Edit tab's
// Favorite, the Thumbnails tab's album view and the store's start-up.
#include "app/AppFixture.h"

#include "engines/thumbs/ThumbnailLoader.h"
#include "engines/core/OptionsLayout.h"
#include "engines/table/ClientDataSet.h"
#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "organizer/OrganizerTreeModel.h"
#include "organizer/TSelectFile1.h"

#include <QPushButton>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::organizer;

namespace {

// Drives the Organize tab as a user would, through clicks and the fake dialogs, and reads the
// tree, the dialogs asked and the album store.
class OrganizeTabTest : public AppFixture {
protected:
    OrganizeArea &org() { return *Orvane1->Organizer; }

    // Every test calls this first: windows made and shown, then the Organize tab made active.
    void start()
    {
        createWindows();
        showMain();
        Orvane1->setActiveTab(MainTab::Organize);
    }
    // New, a name, Save: as a user makes a list.
    void makeList(QRadioButton *kind, const QString &name)
    {
        kind->click();
        org().OrgNewBtnClick();
        org().Edit8->setText(name);
        org().OrgSavBtnClick();
    }
    QModelIndex root(int row) { return org().TreeModel->index(row, 0); }
    // Matches kind as well as name, since a video list and an album may share a name; returns an
    // invalid index when none matches.
    QModelIndex rootNamed(const QString &name, int kind)
    {
        for (int r = 0; r < org().TreeModel->rowCount(); ++r)
            if (root(r).data(OrganizerTreeModel::KeyRole) == name && root(r).data(OrganizerTreeModel::KindRole) == kind)
                return root(r);
        return {};
    }
    // The current index is set before the handler runs, as a mouse click would leave it.
    void click(const QModelIndex &index)
    {
        org().TreeView1->setCurrentIndex(index);
        org().TreeView1Click(index);
    }
    // Flattens two levels, each root key followed by its children's keys indented by two spaces,
    // e.g. {"Album", "  /root/a.png"}.
    QStringList rootKeys()
    {
        QStringList keys;
        for (int r = 0; r < org().TreeModel->rowCount(); ++r) {
            keys << root(r).data(OrganizerTreeModel::KeyRole).toString();
            for (int c = 0; c < org().TreeModel->rowCount(root(r)); ++c)
                keys << "  " + org().TreeModel->index(c, 0, root(r)).data(OrganizerTreeModel::KeyRole).toString();
        }
        return keys;
    }
    // Only warnings and yes/no questions, in the order asked, so open dialogs never show up in
    // last().
    QStringList warnings()
    {
        QStringList texts;
        for (const auto &a : dialogs->asked)
            if (a.kind == "warning" || a.kind == "yesNo")
                texts << a.text;
        return texts;
    }
    // The paths kept in each item's UserRole, not the shown text.
    QStringList pictureList()
    {
        QStringList paths;
        for (int i = 0; i < org().ListBox5->count(); ++i)
            paths << org().ListBox5->item(i)->data(Qt::UserRole).toString();
        return paths;
    }
    // The filter is cleared after counting so the table is left unfiltered for the program and for
    // the next count.
    int records(const QString &filter)
    {
        auto &t = models().albums.store().table();
        t.setFilter(filter);
        const int n = t.RecordCount();
        t.setFilter(QString());
        return n;
    }
};

} // namespace

TEST_F(OrganizeTabTest, SavingANameTwiceWarnsAndUpdatesTheFirstRecordWhileTheCounterGrows)
{
    start();
    // A fresh root starts the counter at 1, so New offers "New Photo Album 1".
    EXPECT_EQ(Orvane1->WKALBCOUNT, 1);
    makeList(org().RDALBUM, "Holidays");
    EXPECT_EQ(org().Edit9->text(), QString("New Photo Album 1 Description"));
    org().Edit9->setText("Second text");
    org().OrgSavBtnClick();
    // The second Save of the same name warns, yet it still changes the one record rather than
    // adding a second.
    EXPECT_EQ(warnings(), QStringList({"Nmae already used."}));
    // The counter goes from 1 to 3 across the two Saves, though only one album exists.
    EXPECT_EQ(Orvane1->WKALBCOUNT, 3);
    EXPECT_EQ(records(albumHeadersFilter()), 1);
    ASSERT_EQ(org().TreeModel->rowCount(), 1);
    EXPECT_EQ(root(0).data(OrganizerTreeModel::DescriptionRole).toString(), QString("Second text"));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Holidays"));
    // The Thumbnails tab's album choice follows the store: one album, one item.
    EXPECT_EQ(Orvane1->Thumbs->CMBFAVORITES->count(), 1);

    // The toolbar's Save on this tab wants a name first.
    org().Edit8->setText("   ");
    // The toolbar's Save refuses a name of spaces only, and the header count stays 1.
    org().save();
    EXPECT_EQ(warnings().last(), QString("You must Enter a Photo Album Name and Description before saving."));
    EXPECT_EQ(records(albumHeadersFilter()), 1);
}

TEST_F(OrganizeTabTest, AddMediaChecksEachFileAgainstTheSelectedListsKind)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    const QString b = writePicture(rootFile("b.jpg"));
    const QString song = rootFile("song.mp3");
    const QString clip = rootFile("clip.mp4");
    // Empty files are enough here; only their paths reach the lists.
    for (const QString &f : {song, clip}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Nothing selected: the first file stops the loop.
    org().addFilesForTest({a});
    // With no list selected the first file is refused and the loop stops there.
    EXPECT_EQ(warnings().last(), QString("You must Select Video Play List, Music to Music Play List or Photo Albums."));

    // Album is clicked after both lists are made, so it is the selected list.
    makeList(org().RDALBUM, "Album");
    makeList(org().RDMUSIC, "Tunes");
    click(rootNamed("Album", kAlbum));
    // A song in the middle: the picture before it stays added, the one after is skipped.
    dialogs->openNext({a, song, b});
    org().OrgAddBtnClick();
    EXPECT_TRUE(warnings().last().startsWith("You must can only Add Videos to Video Play Lists, Music to Music Play "
                                             "Lists and Photos to Photo Albums."));
    EXPECT_TRUE(warnings().last().contains("song.mp3")) << warnings().last().toStdString();
    // One record: a was added before the song stopped the loop, and b after it was never tried.
    EXPECT_EQ(records(albumPicturesFilter("Album")), 1);
    EXPECT_EQ(pictureList(), QStringList({a}));

    // A music list takes any media file, videos too; the trees show them.
    click(rootNamed("Tunes", kMusicList));
    // Both files go to the music list, the video as well as the song.
    dialogs->openNext({song, clip});
    org().OrgAddBtnClick();
    EXPECT_EQ(records(listEntriesFilter("DM", "Tunes")), 2);
    // Children show in path order: clip.mp4 comes before song.mp3 though the song was added first.
    EXPECT_EQ(rootKeys(), QStringList({"Album", "  " + a, "Tunes", "  " + clip, "  " + song}));
    EXPECT_EQ(Orvane1->Media->MediaModel->rowCount(), 1);
    EXPECT_EQ(Orvane1->HLDFILTER_INDEX, 9);

    // The same file twice in one list is one entry, without a word.
    const int asked = int(dialogs->asked.size());
    click(rootNamed("Album", kAlbum));
    dialogs->openNext({a});
    org().OrgAddBtnClick();
    EXPECT_EQ(records(albumPicturesFilter("Album")), 1);
    EXPECT_EQ(int(dialogs->asked.size()), asked + 1); // the open dialog only
}

TEST_F(OrganizeTabTest, ClickingAnEntryFillsThePanelAndSavingItWritesThatEntry)
{
    start();
    // A file name holding " - " checks that the panel keeps the whole name.
    const QString a = writePicture(rootFile("sea - view.png"));
    makeList(org().RDALBUM, "Trips - 2024");
    click(rootNamed("Trips - 2024", kAlbum));
    dialogs->openNext({a});
    org().OrgAddBtnClick();
    const QModelIndex entry = org().TreeModel->index(0, 0, rootNamed("Trips - 2024", kAlbum));
    click(entry);
    // Names with " - " are not split.
    EXPECT_EQ(org().Edit8->text(), QString("sea - view.png"));
    // The default description is the name followed by " Description".
    EXPECT_EQ(org().Edit9->text(), QString("sea - view.png Description"));
    EXPECT_EQ(org().Edit10->text(), a);
    EXPECT_EQ(org().Memo2->toPlainText(), QString()); // no comment yet: the field shows its hint
    EXPECT_EQ(org().Memo2->placeholderText(), QString("Enter Comments Here"));
    // An album entry gives CURR_TYPE "DA"; the album itself gives " A", as checked below.
    EXPECT_EQ(Orvane1->CURR_TYPE, QString("DA"));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Trips - 2024"));

    // Save updates the clicked entry, also under a new name (one file is
    // one entry of a list).
    org().Edit9->setText("the sea");
    // Save updates the clicked entry: still one record for the album, found again by its path.
    org().OrgSavBtnClick();
    EXPECT_EQ(records(albumPicturesFilter("Trips - 2024")), 1);
    RecordView v;
    ASSERT_TRUE(models().albums.findByPath("DA", a, &v));
    EXPECT_EQ(v.description, QString("the sea"));
    org().Edit8->setText("renamed.png");
    // A new name renames that same entry; the record count stays 1.
    org().OrgSavBtnClick();
    EXPECT_EQ(records(albumPicturesFilter("Trips - 2024")), 1);
    ASSERT_TRUE(models().albums.findByPath("DA", a, &v));
    EXPECT_EQ(v.name, QString("renamed.png"));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Trips - 2024"));

    // Clicking the list shows its pictures and the kind's button.
    click(rootNamed("Trips - 2024", kAlbum));
    EXPECT_EQ(org().Edit8->text(), QString("Trips - 2024"));
    EXPECT_TRUE(org().RDALBUM->isChecked());
    EXPECT_EQ(Orvane1->CURR_TYPE, QString(" A"));
}

// A video list and an album share the name Clips; rootNamed's kind picks the video one.
TEST_F(OrganizeTabTest, AVideoListClickedWhilePhotosIsCheckedIsSavedAndDeletedAsAVideoList)
{
    start();
    makeList(org().RDVIDEO, "Clips");
    makeList(org().RDALBUM, "Clips");
    const QString clip = rootFile("c.mp4");
    QFile(clip).open(QIODevice::WriteOnly);
    click(rootNamed("Clips", kVideoList));
    // Clicking the video list checks its kind's button, though the album's button was checked last
    // by makeList.
    EXPECT_TRUE(org().RDVIDEO->isChecked());
    EXPECT_EQ(Orvane1->CURR_TYPE, QString(" V"));
    dialogs->openNext({clip});
    org().OrgAddBtnClick();
    EXPECT_EQ(records(listEntriesFilter("DV", "Clips")), 1);

    click(rootNamed("Clips", kVideoList));
    org().Edit9->setText("moving pictures");
    org().OrgSavBtnClick();
    EXPECT_EQ(rootNamed("Clips", kVideoList).data(OrganizerTreeModel::DescriptionRole).toString(),
              QString("moving pictures"));

    // No keeps everything; Yes removes the video list with its entries only.
    click(rootNamed("Clips", kVideoList));
    // No yes answer is queued, so the question is answered No and both roots stay.
    org().OrgDelBtnClick();
    // The question names a Photo Album even for a video list.
    EXPECT_EQ(warnings().last(), QString("Do you want to Delete this Photo Album - Clips ?"));
    EXPECT_EQ(org().TreeModel->rowCount(), 2);
    // One Yes is queued before the second delete, so only that question is answered Yes.
    dialogs->yesNoAnswers.push_back(true);
    click(rootNamed("Clips", kVideoList));
    org().OrgDelBtnClick();
    EXPECT_EQ(records(listEntriesFilter("DV", "Clips")), 0);
    // Only the video list went; the album of the same name remains.
    EXPECT_FALSE(rootNamed("Clips", kVideoList).isValid());
    EXPECT_TRUE(rootNamed("Clips", kAlbum).isValid());
}

TEST_F(OrganizeTabTest, DeletingAnEntryRemovesItsNodeOnlyAndDeleteAllAsksFirst)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    const QString b = writePicture(rootFile("b.png"));
    makeList(org().RDALBUM, "Home");
    click(rootNamed("Home", kAlbum));
    dialogs->openNext({a, b});
    org().OrgAddBtnClick();
    // The first child is a.png, since children show in path order.
    click(org().TreeModel->index(0, 0, rootNamed("Home", kAlbum)));
    dialogs->yesNoAnswers.push_back(true);
    org().OrgDelBtnClick();
    EXPECT_EQ(warnings().last(), QString("Do you want to Delete this Photo - a.png from Photo Album Home ?"));
    EXPECT_EQ(org().TreeModel->rowCount(rootNamed("Home", kAlbum)), 1);
    // One picture record is left, b.png.
    EXPECT_EQ(records(albumPicturesFilter("Home")), 1);
    // ListBox5 still shows both pictures until the album is clicked again.
    EXPECT_EQ(pictureList(), QStringList({a, b})); // refreshed when the album is chosen again
    EXPECT_TRUE(QFileInfo::exists(a));             // files are never touched

    // Delete All: the message window's close box cancels, OK deletes.
    org().mnuDelAllClick();
    EXPECT_EQ(Orvane1->MESSAGEWIN_MSG, QString("Do You Want to Delete All Favorite Records ?"));
    EXPECT_FALSE(Orvane1->CANCEL_FLG);
    // Two records remain: the Home header and b.png's entry.
    EXPECT_EQ(models().albums.store().table().RecordCount(), 2);
    // OK is clicked in the next modal window, so this Delete All goes through.
    dialogs->clickInNextModal("OKBtn");
    org().mnuDelAllClick();
    EXPECT_EQ(models().albums.store().table().RecordCount(), 0);
    EXPECT_EQ(org().TreeModel->rowCount(), 0);
    EXPECT_EQ(org().ListBox5->count(), 0);
}

TEST_F(OrganizeTabTest, EditTabFavoriteAddsTheEditedPictureToTheCurrentAlbum)
{
    start();
    // Best is the current album once it is saved, so Favorite adds to it.
    makeList(org().RDALBUM, "Best");
    const QString a = writePicture(rootFile("best.png"));
    Orvane1->setActiveTab(MainTab::Edit);
    Orvane1->Editor->open({a}, 0);
    mainControl("FavoriteBtn")->click();
    EXPECT_EQ(records(albumPicturesFilter("Best")), 1);
    EXPECT_EQ(rootKeys(), QStringList({"Best", "  " + a}));

    // No picture open: a word instead of an entry without a file.
    Orvane1->CURRENT_PHOTOPATH.clear();
    // With CURRENT_PHOTOPATH cleared, Favorite warns and adds nothing.
    mainControl("FavoriteBtn")->click();
    EXPECT_EQ(warnings().last(), QString("Open or save a picture before adding it to a photo album."));
    EXPECT_EQ(records(albumPicturesFilter("Best")), 1);
}

TEST_F(OrganizeTabTest, ThumbnailAlbumViewListsTheAlbumAndLeavesTheTableUnfiltered)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    const QString broken = rootFile("broken.jpg");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text contents make the file unreadable as a picture, though its suffix still lets
        // Add Media take it.
        f.write("not a picture");
    }
    makeList(org().RDALBUM, "Mixed");
    click(rootNamed("Mixed", kAlbum));
    dialogs->openNext({a, broken});
    org().OrgAddBtnClick();

    Orvane1->setActiveTab(MainTab::ThumbNails);
    QComboBox *box = Orvane1->Thumbs->CMBFAVORITES;
    ASSERT_EQ(box->count(), 1);
    box->setCurrentIndex(0);
    // The change handler is called directly, because setCurrentIndex on the only item need not
    // change the index.
    Orvane1->Thumbs->CMBFAVORITESChange();
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    // Both entries are listed; the broken file shows as an empty thumbnail.
    EXPECT_EQ(Orvane1->Thumbs->ListBox7->count(), 2); // the unreadable one as an empty thumbnail
    EXPECT_EQ(Orvane1->CURRENT_THUMBS, QString("Mixed"));
    EXPECT_EQ(Orvane1->statusText(), QString("Mixed"));
    // Listing the album must not leave the store's table filtered.
    EXPECT_TRUE(models().albums.store().table().Filter().isEmpty());
}

TEST_F(OrganizeTabTest, StartUpBuildsTheTreeFromTheStoreAndKeepsAnUnreadableFileAside)
{
    // A store written by an earlier run.
    QDir().mkpath(rootFile("Favorites"));
    const QString a = writePicture(rootFile("a.png"));
    {
        // The store is written and closed before start, so the program reads it from the file.
        OrganizerStore earlier;
        earlier.open(rootFile("Favorites/Favorites.cds"));
        RecordDetails d;
        d.recordType = " A";
        d.name = "garden"; // after "a.png" in name order
        // The album header is saved first; addEntry then puts a.png in garden.
        earlier.saveRecord("garden", d);
        earlier.addEntry("DA", a, "garden", QString(), "", "", "t");
        earlier.close();
    }
    start();
    EXPECT_EQ(rootKeys(), QStringList({"garden", "  " + a}));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("garden"));
    EXPECT_EQ(pictureList(), QStringList({a}));
    // No last picture remembered: the first record in name order, an album
    // picture, is the start picture.
    EXPECT_EQ(Orvane1->CURRENT_PATH, a);
    // The windows are closed before the file is damaged, so the program no longer holds the store.
    closeWindows();

    QFile damaged(rootFile("Favorites/Favorites.cds"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An unfinished packet, so the next start cannot read the store.
    damaged.write("<DATAPACKET garbage");
    damaged.close();
    // Cleared so the first warning is the one from this start.
    dialogs->asked.clear();
    start();
    ASSERT_FALSE(warnings().isEmpty());
    EXPECT_TRUE(warnings().first().contains("could not be read")) << warnings().first().toStdString();
    EXPECT_EQ(org().TreeModel->rowCount(), 0);
    // The unreadable file is kept aside under the .bad suffix, and the tree starts empty.
    EXPECT_TRUE(QFileInfo::exists(rootFile("Favorites/Favorites.cds.bad")));
}

TEST_F(OrganizeTabTest, FilesDroppedOnAListAreAddedAsAddMediaAddsThem)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    const QString b = writePicture(rootFile("b.png"));
    makeList(org().RDALBUM, "Dropped");
    const QModelIndex album = rootNamed("Dropped", kAlbum);

    // From a file manager: file addresses.
    QMimeData fromFiles;
    // missing.png does not exist; the two-record count below shows it is not added.
    fromFiles.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(rootFile("missing.png"))});
    // Row and column -1 with the album as parent make this a drop onto the album node itself.
    ASSERT_TRUE(org().TreeModel->dropMimeData(&fromFiles, Qt::CopyAction, -1, -1, album));
    // From the thumbnail view: its items, which carry their paths.
    auto *thumbs = Orvane1->Thumbs->ListBox7;
    // The Thumbnails list is filled with b so that one of its items can be dragged.
    Orvane1->Thumbs->ListThumbnailFiles({b}, "b");
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    // The model returns new mime data, which the unique_ptr deletes at the end of the test.
    std::unique_ptr<QMimeData> fromThumbs(thumbs->model()->mimeData({thumbs->rowIndex(0)}));
    ASSERT_TRUE(org().TreeModel->dropMimeData(fromThumbs.get(), Qt::CopyAction, -1, -1,
                                              rootNamed("Dropped", kAlbum)));
    QCoreApplication::processEvents(); // the drop is applied after the view's drag ends
    EXPECT_EQ(records(albumPicturesFilter("Dropped")), 2);
    // The file-manager drop and the thumbnail drop both land; children show in path order.
    EXPECT_EQ(rootKeys(), QStringList({"Dropped", "  " + a, "  " + b}));

    // A picture dropped on a music list is refused as Add Media refuses it.
    makeList(org().RDMUSIC, "Songs");
    QMimeData picture;
    picture.setUrls({QUrl::fromLocalFile(a)});
    // Refusal is what is expected here, so the return value is not checked.
    org().TreeModel->dropMimeData(&picture, Qt::CopyAction, -1, -1, rootNamed("Songs", kMusicList));
    QCoreApplication::processEvents();
    EXPECT_EQ(records(listEntriesFilter("DM", "Songs")), 0);
    EXPECT_TRUE(warnings().last().startsWith("You must can only Add Videos"));
}

TEST_F(OrganizeTabTest, AlbumButtonChoosesTheCurrentAlbumInTheSelectWindow)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    makeList(org().RDALBUM, "First");
    makeList(org().RDALBUM, "Second");
    click(rootNamed("Second", kAlbum));
    dialogs->openNext({a});
    org().OrgAddBtnClick();
    // First has no pictures, so ListBox5 empties.
    click(rootNamed("First", kAlbum));
    EXPECT_EQ(org().ListBox5->count(), 0);

    // Closed by its close box: nothing changes.
    mainControl("FavoriteBtn")->click();
    // The close box left FRMSAVE_FLG at "OO", and the current album is unchanged.
    EXPECT_EQ(Orvane1->FRMSAVE_FLG, QString("OO"));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("First"));

    // The next modal action picks Second by its UserRole or its text, then clicks OK.
    dialogs->modalActions.push_back([](QDialog &window) {
        auto &select = static_cast<TSelectFile1 &>(window);
        for (int i = 0; i < select.ListBox1->count(); ++i)
            if (select.ListBox1->item(i)->data(Qt::UserRole).toString() == "Second" ||
                select.ListBox1->item(i)->text() == "Second")
                select.ListBox1->setCurrentRow(i);
        select.OKBtn->click();
    });
    mainControl("FavoriteBtn")->click();
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Second"));
    EXPECT_EQ(Orvane1->statusText(), QString("Second"));
    EXPECT_EQ(pictureList(), QStringList({a}));
}

TEST_F(OrganizeTabTest, AReceivedPictureIsSavedInThePicturesFolderAndJoinsTheAlbum)
{
    start();
    makeList(org().RDALBUM, "Inbox");
    QImage received(32, 24, QImage::Format_RGB32);
    received.fill(Qt::red);
    const struct {
        const char *name;
        const char *file;
    } cases[] = {{"from Ann", "from Ann.jpg"}, {"../../evil", "_.._evil.jpg"}, {"", "Received.jpg"}};
    for (const auto &c : cases) {
        org().addReceivedPicture(received, c.name, "Inbox");
        // WKDWNLD_PATH is joined directly to the file name, so it must end with a separator.
        const QString path = Orvane1->WKDWNLD_PATH + c.file;
        EXPECT_TRUE(QFileInfo::exists(path)) << c.name;
        EXPECT_EQ(Orvane1->CURRENT_PATH, path);
    }
    // Each received picture makes the Organize tab active.
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Organize);
    EXPECT_EQ(records(albumPicturesFilter("Inbox")), 3);
    EXPECT_EQ(org().ListBox5->count(), 3);
    // A file of that name already there is kept as it is; the new picture
    // is kept too, under a free name, and joins the album.
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(Qt::blue);
    // Two more pictures named "from Ann" take -2 then -3; the first file keeps its 32×24 size.
    for (const char *file : {"from Ann-2.jpg", "from Ann-3.jpg"}) {
        org().addReceivedPicture(other, "from Ann", "Inbox");
        EXPECT_EQ(Orvane1->CURRENT_PATH, Orvane1->WKDWNLD_PATH + file);
        EXPECT_EQ(QImage(Orvane1->WKDWNLD_PATH + file).size(), QSize(8, 8));
    }
    EXPECT_EQ(QImage(Orvane1->WKDWNLD_PATH + "from Ann.jpg").size(), QSize(32, 24));
    // Three received pictures plus these two make five entries.
    EXPECT_EQ(records(albumPicturesFilter("Inbox")), 5);
}

// ---------------------------------------------------------------- two albums, repeated actions

namespace {

// Alpha is made first, so it is the tree's first list; the user works in Zeta.
class TwoAlbumsTest : public OrganizeTabTest {
protected:
    // Alpha is made before Zeta; the check confirms Alpha as root row 0.
    void startWithTwoAlbums()
    {
        start();
        makeList(org().RDALBUM, "Alpha");
        makeList(org().RDALBUM, "Zeta");
        ASSERT_EQ(root(0).data(OrganizerTreeModel::KeyRole).toString(), QString("Alpha"));
    }
    void chooseInSelectWindow(const QString &album)
    {
        // The action is queued before the click, because the select window is modal; here only the
        // item's UserRole is matched.
        dialogs->modalActions.push_back([album](QDialog &window) {
            auto &select = static_cast<TSelectFile1 &>(window);
            for (int i = 0; i < select.ListBox1->count(); ++i)
                if (select.ListBox1->item(i)->data(Qt::UserRole).toString() == album)
                    select.ListBox1->setCurrentRow(i);
            select.OKBtn->click();
        });
        // The select window is opened from the Organize tab's Favorite button.
        Orvane1->setActiveTab(MainTab::Organize);
        mainControl("FavoriteBtn")->click();
    }
    // Finds the album's child whose key is the picture's path; returns an invalid index if there
    // is none.
    QModelIndex entryOf(const QString &album, const QString &path)
    {
        const QModelIndex list = rootNamed(album, kAlbum);
        for (int r = 0; r < org().TreeModel->rowCount(list); ++r)
            if (org().TreeModel->index(r, 0, list).data(OrganizerTreeModel::KeyRole) == path)
                return org().TreeModel->index(r, 0, list);
        return {};
    }
};

} // namespace

TEST_F(TwoAlbumsTest, TheChosenAlbumStaysCurrentWhileTheUserAddsAgainWithoutChoosingAgain)
{
    startWithTwoAlbums();
    const QString a = writePicture(rootFile("a.png"));
    const QString b = writePicture(rootFile("b.png"));
    const QString c = writePicture(rootFile("c.png"));
    const QString d = writePicture(rootFile("d.png"));

    // Organize tab: one click on Zeta, then Add Media twice.
    click(rootNamed("Zeta", kAlbum));
    dialogs->openNext({a});
    org().OrgAddBtnClick();
    dialogs->openNext({b});
    org().OrgAddBtnClick();
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 2);
    EXPECT_EQ(records(albumPicturesFilter("Alpha")), 0);
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Zeta"));
    EXPECT_EQ(pictureList(), QStringList({a, b}));

    // Edit tab: Zeta chosen in the select window (Alpha was clicked last),
    // then Favorite for two pictures in a row.
    click(rootNamed("Alpha", kAlbum));
    // Alpha was the last clicked album; choosing Zeta here must override that.
    chooseInSelectWindow("Zeta");
    ASSERT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Zeta"));
    Orvane1->setActiveTab(MainTab::Edit);
    for (const QString &picture : {c, d}) {
        Orvane1->Editor->open({picture}, 1);
        mainControl("FavoriteBtn")->click();
        // Each Favorite names the picture and Zeta in the status bar, and it needs no new choice.
        EXPECT_EQ(Orvane1->statusText(), picture + " added to Zeta");
    }
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 4);
    EXPECT_EQ(records(albumPicturesFilter("Alpha")), 0);

    // Only when the chosen album is gone does the first one take its place.
    click(rootNamed("Zeta", kAlbum));
    dialogs->yesNoAnswers.push_back(true);
    org().OrgDelBtnClick();
    // With Zeta deleted, the first root row, Alpha, becomes the current album.
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Alpha"));
}

TEST_F(TwoAlbumsTest, SavingAnEntryUpdatesTheClickedEntryNotAnotherAlbumsEntryOfTheSameName)
{
    startWithTwoAlbums();
    QDir().mkpath(rootFile("alpha"));
    QDir().mkpath(rootFile("zeta"));
    // Same file name in two folders, so the entries differ only by path.
    const QString inAlpha = writePicture(rootFile("alpha/IMG_0001.jpg"), 40, 30, 0xFFFF0000);
    const QString inZeta = writePicture(rootFile("zeta/IMG_0001.jpg"), 40, 30, 0xFF0000FF);
    click(rootNamed("Alpha", kAlbum));
    dialogs->openNext({inAlpha});
    org().OrgAddBtnClick();
    click(rootNamed("Zeta", kAlbum));
    dialogs->openNext({inZeta});
    org().OrgAddBtnClick();

    click(entryOf("Zeta", inZeta));
    org().Edit9->setText("the blue one");
    org().OrgSavBtnClick();
    // A second Save with no new click must update the same entry and must not warn.
    org().Edit9->setText("the blue one, again"); // a second Save, no new click
    org().OrgSavBtnClick();
    EXPECT_TRUE(warnings().filter("Nmae already used.").isEmpty()) << warnings().join("|").toStdString();

    auto &t = models().albums.store().table();
    // Lists each entry of an album as "path | description", then clears the filter.
    auto entriesOf = [&](const QString &album) {
        QStringList rows;
        t.setFilter(albumPicturesFilter(album));
        for (int r = 0; r < t.RecordCount(); ++r)
            rows << t.ViewValue(r, colPath).toString() + " | " + t.ViewValue(r, colDescription).toString();
        t.setFilter(QString());
        return rows;
    };
    // Alpha's entry keeps its default description: the Saves touched only Zeta's entry.
    EXPECT_EQ(entriesOf("Alpha"), QStringList({inAlpha + " | IMG_0001.jpg Description"}));
    EXPECT_EQ(entriesOf("Zeta"), QStringList({inZeta + " | the blue one, again"}));

    // A new name for the entry renames it; the name of another entry of the
    // same album is refused and nothing changes.
    const QString other = writePicture(rootFile("zeta/other.png"));
    click(rootNamed("Zeta", kAlbum));
    dialogs->openNext({other});
    org().OrgAddBtnClick();
    click(entryOf("Zeta", inZeta));
    org().Edit8->setText("blue.jpg");
    org().OrgSavBtnClick();
    click(entryOf("Zeta", other));
    // The name blue.jpg is already taken by the first entry in Zeta, so this rename is refused.
    org().Edit8->setText("blue.jpg");
    org().OrgSavBtnClick();
    EXPECT_EQ(warnings().last(), QString("Nmae already used."));
    RecordView v;
    ASSERT_TRUE(models().albums.findByPath("DA", other, &v));
    EXPECT_EQ(v.name, QString("other.png"));
    // Still two entries in Zeta; nothing was merged or lost.
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 2);
}

TEST_F(TwoAlbumsTest, RenamingAListTakesItsEntriesAlongAndABlankNameIsRefused)
{
    startWithTwoAlbums();
    const QString a = writePicture(rootFile("a.png"));
    click(rootNamed("Zeta", kAlbum));
    dialogs->openNext({a});
    org().OrgAddBtnClick();
    // The header count is taken now, to check that renaming adds no header.
    const int albums = records(albumHeadersFilter());

    click(rootNamed("Zeta", kAlbum));
    org().Edit8->setText("Zeta 2025");
    org().OrgSavBtnClick();
    EXPECT_EQ(records(albumHeadersFilter()), albums);
    EXPECT_EQ(records(albumPicturesFilter("Zeta 2025")), 1);
    // The entry moved to the new name; none is left under the old one.
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 0);
    EXPECT_EQ(rootKeys(), QStringList({"Alpha", "Zeta 2025", "  " + a}));
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Zeta 2025"));
    // The renamed list is still the one the next addition goes to.
    const QString b = writePicture(rootFile("b.png"));
    // No click after the rename: the renamed album is still the target.
    dialogs->openNext({b});
    org().OrgAddBtnClick();
    EXPECT_EQ(records(albumPicturesFilter("Zeta 2025")), 2);

    // Renamed to the name of the other album: refused, no merge.
    click(rootNamed("Zeta 2025", kAlbum));
    org().Edit8->setText("Alpha");
    org().OrgSavBtnClick();
    EXPECT_EQ(warnings().last(), QString("Nmae already used."));
    EXPECT_TRUE(rootNamed("Zeta 2025", kAlbum).isValid());
    EXPECT_EQ(records(albumPicturesFilter("Alpha")), 0);

    // The panel's own Save refuses a blank name as the toolbar's does.
    for (const QString blank : {"", "   "}) {
        org().OrgNewBtnClick();
        org().Edit8->setText(blank);
        org().OrgSavBtnClick();
        EXPECT_EQ(warnings().last(), QString("You must Enter a Photo Album Name and Description before saving."));
        EXPECT_EQ(records(albumHeadersFilter()), albums);
    }
}

// A user's walk through the tree while the store changes under it: each
// click on an album shows that album's pictures, in path order, whatever
// order the user sorted the table in and whatever was added, deleted or
// renamed since the last click.
TEST_F(TwoAlbumsTest, EveryClickOnAnAlbumListsItsPicturesAsTheStoreNowHoldsThem)
{
    startWithTwoAlbums();
    const QString a = writePicture(rootFile("a.png"));
    const QString b = writePicture(rootFile("b.png"));
    const QString c = writePicture(rootFile("c.png"));
    const QString d = writePicture(rootFile("d.png"));
    click(rootNamed("Zeta", kAlbum));
    // c is added before a, so the list order below comes from sorting, not from insertion.
    dialogs->openNext({c, a});
    org().OrgAddBtnClick();
    click(rootNamed("Alpha", kAlbum));
    dialogs->openNext({b});
    org().OrgAddBtnClick();

    // The table is sorted by Path; the later Name sort must give the same picture lists.
    org().SortMenuClick("Path");
    click(rootNamed("Zeta", kAlbum));
    EXPECT_EQ(org().Edit8->text(), QString("Zeta"));
    // Path order: a before c.
    EXPECT_EQ(pictureList(), QStringList({a, c}));
    click(rootNamed("Alpha", kAlbum));
    EXPECT_EQ(pictureList(), QStringList({b}));

    // A picture of Zeta clicked fills the panel with that picture; deleted,
    // it is gone from Zeta's list at the next click on Zeta.
    click(entryOf("Zeta", a));
    EXPECT_EQ(org().Edit8->text(), QString("a.png"));
    EXPECT_EQ(org().Edit10->text(), a);
    dialogs->yesNoAnswers.push_back(true);
    org().OrgDelBtnClick();
    click(rootNamed("Zeta", kAlbum));
    EXPECT_EQ(pictureList(), QStringList({c}));

    // Renamed, the album keeps its pictures and takes new ones.
    org().Edit8->setText("Beach");
    org().OrgSavBtnClick();
    click(rootNamed("Beach", kAlbum));
    dialogs->openNext({d});
    org().OrgAddBtnClick();
    // Beach keeps c and takes d.
    EXPECT_EQ(pictureList(), QStringList({c, d}));

    org().SortMenuClick("Name");
    click(rootNamed("Alpha", kAlbum));
    EXPECT_EQ(pictureList(), QStringList({b}));
    click(rootNamed("Beach", kAlbum));
    EXPECT_EQ(pictureList(), QStringList({c, d}));
    EXPECT_EQ(org().Edit8->text(), QString("Beach"));
    // No entries remain under the old name.
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 0);
}

TEST_F(TwoAlbumsTest, AddMediaOffersEveryPictureTypeAndNamesTheFileItRefuses)
{
    startWithTwoAlbums();
    click(rootNamed("Zeta", kAlbum));
    const QString a = writePicture(rootFile("a.png"));
    const QString song = rootFile("song.mp3");
    QFile(song).open(QIODevice::WriteOnly);
    dialogs->openNext({a, song});
    org().OrgAddBtnClick();
    const Asked *open = dialogs->last("open");
    ASSERT_NE(open, nullptr);
    // The filter is a '|'-separated list of description and pattern pairs, and filterIndex counts
    // from 1, so pair i is sections (i-1)*2 to (i-1)*2+1; index 2 gives sections 2 and 3.
    EXPECT_TRUE(open->filter.section('|', (open->filterIndex - 1) * 2, (open->filterIndex - 1) * 2 + 1)
                    .contains("*.png"))
        << open->filter.toStdString() << " @ " << open->filterIndex;
    EXPECT_TRUE(warnings().last().contains("song.mp3")) << warnings().last().toStdString();
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 1);
    // a, added before the refused song, is already shown in the tree.
    EXPECT_EQ(rootKeys(), QStringList({"Alpha", "Zeta", "  " + a})); // the one added before is shown

    // typed.png does not exist; the warning names it and no entry is added.
    dialogs->openNext({rootFile("typed.png")});
    org().OrgAddBtnClick();
    EXPECT_TRUE(warnings().last().contains("typed.png")) << warnings().last().toStdString();
    EXPECT_EQ(records(albumPicturesFilter("Zeta")), 1);
}

TEST_F(TwoAlbumsTest, DeletingTheLastAlbumClearsThePanelStatusAndTitle)
{
    startWithTwoAlbums();
    for (const char *name : {"Alpha", "Zeta"}) {
        click(rootNamed(name, kAlbum));
        EXPECT_EQ(org().Edit8->text(), QString(name));
        dialogs->yesNoAnswers.push_back(true);
        org().OrgDelBtnClick();
    }
    EXPECT_EQ(org().TreeModel->rowCount(), 0);
    EXPECT_TRUE(Orvane1->CURR_PHOTOALBUM.isEmpty());
    EXPECT_TRUE(org().Edit8->text().isEmpty());
    EXPECT_TRUE(org().Edit9->text().isEmpty());
    EXPECT_FALSE(Orvane1->statusText().contains("Zeta"));
    // The window title no longer names the deleted album.
    EXPECT_FALSE(Orvane1->windowTitle().contains("Zeta")) << Orvane1->windowTitle().toStdString();
    EXPECT_EQ(Orvane1->Thumbs->CMBFAVORITES->count(), 0);
}

TEST_F(TwoAlbumsTest, SavingAnAlbumKeepsTheStoredAddressesAndTheTourSwitch)
{
    // Options stored by an earlier run.
    {
        // An options file made beforehand, with album counter 7 and QuikStrtOff on, as an earlier
        // run would leave it.
        table::ClientDataSet t(OptionsFieldDefs());
        t.setFileName(rootFile("Options.cds"));
        t.CreateDataSet();
        t.Append();
        t.setValue(OptionsField::Style, QString("Air.Style"));
        t.setValue(OptionsField::FromEMail, QString("me@example.org"));
        t.setValue(OptionsField::ToEMail1, QString("ann@example.org"));
        // ToEMail1 + 1 is the field after ToEMail1.
        t.setValue(OptionsField::ToEMail1 + 1, QString("bob@example.org"));
        t.setValue(OptionsField::AlbCounter, 7);
        t.setValue(OptionsField::QuikStrtOff, true);
        t.Post();
        t.Close();
    }
    start();
    org().OrgNewBtnClick();
    // New takes its number from the stored counter 7.
    EXPECT_EQ(org().Edit8->text(), QString("New Photo Album 7"));
    org().OrgSavBtnClick();
    closeWindows();

    table::ClientDataSet t(OptionsFieldDefs());
    t.setFileName(rootFile("Options.cds"));
    t.Open();
    t.First();
    EXPECT_EQ(t.Value(OptionsField::FromEMail).toString(), QString("me@example.org"));
    EXPECT_EQ(t.Value(OptionsField::ToEMail1).toString(), QString("ann@example.org"));
    EXPECT_EQ(t.Value(OptionsField::ToEMail1 + 1).toString(), QString("bob@example.org"));
    EXPECT_TRUE(t.Value(OptionsField::QuikStrtOff).toBool());
    // The counter is written back as 8, and the other stored fields are kept.
    EXPECT_EQ(t.Value(OptionsField::AlbCounter).toInt(), 8);
}

TEST_F(TwoAlbumsTest, AlbumViewCaptionsStayInsideTheirCells)
{
    startWithTwoAlbums();
    click(rootNamed("Zeta", kAlbum));
    QStringList files;
    // Two long names and a short one check that captions are cut to fit their cells.
    for (const char *name : {"Wallpaper_3840x2160_Mountain_Lake_Sunrise_01.png",
                             "Wallpaper_3840x2160_Mountain_Lake_Sunrise_02.png", "short.png"})
        files << writePicture(rootFile(name));
    dialogs->openNext(files);
    org().OrgAddBtnClick();
    Orvane1->setActiveTab(MainTab::ThumbNails);
    QComboBox *box = Orvane1->Thumbs->CMBFAVORITES;
    box->setCurrentIndex(box->findText("Zeta"));
    Orvane1->Thumbs->CMBFAVORITESChange();
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    // Waits up to 5 seconds for all three items.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Orvane1->Thumbs->ListBox7->count() == 3; }, 5000));
    // Events run once more so the items are laid out before their rectangles are read.
    QCoreApplication::processEvents();
    ThumbListView *list = Orvane1->Thumbs->ListBox7;
    for (int i = 0; i < list->count(); ++i) {
        const QRect cell = list->visualRect(list->rowIndex(i));
        const QRect caption = list->captionRect(i);
        // Each caption must end within its cell, and its text must fit within the caption's width.
        EXPECT_LE(caption.right(), cell.right()) << list->tag(i).toStdString();
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->captionText(i)), caption.width())
            << list->captionText(i).toStdString();
        EXPECT_TRUE(files.contains(list->tag(i)));
    }
    // The picture list of the Organize tab: name and description, each on a line of its own.
    Orvane1->setActiveTab(MainTab::Organize);
    ASSERT_EQ(org().ListBox5->count(), 3);
    // short.png is last in path order, because uppercase W sorts before lowercase s; the name and
    // the description sit on lines of their own.
    EXPECT_EQ(org().ListBox5->item(2)->text(), QString("short.png\nshort.png Description"));
}
