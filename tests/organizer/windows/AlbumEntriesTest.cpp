// Album entries on a real main window: dragged (and Ctrl-dragged) from one
// album to another in the Organize tab's tree, moved or copied through the
// menu, the comments field's hint, a full album table, and an album as the
// source of a slide show and of the batch list.
#include "app/AppFixture.h"

#include "batch/BatchArea.h"
#include "core/TOrvane1.h"
#include "engines/table/ClientDataSet.h"
#include "organizer/AlbumChooser.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/SlideShowArea.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QCryptographicHash>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::organizer;

namespace {

class AlbumEntriesTest : public AppFixture {
protected:
    OrganizeArea &org() { return *Orvane1->Organizer; }

    void start()
    {
        createWindows();
        showMain();
        Orvane1->setActiveTab(MainTab::Organize);
    }
    void makeAlbum(const QString &name)
    {
        org().RDALBUM->click();
        org().OrgNewBtnClick();
        org().Edit8->setText(name);
        org().OrgSavBtnClick();
    }
    QModelIndex album(const QString &name)
    {
        for (int r = 0; r < org().TreeModel->rowCount(); ++r) {
            const QModelIndex i = org().TreeModel->index(r, 0);
            if (i.data(OrganizerTreeModel::KeyRole) == name && i.data(OrganizerTreeModel::KindRole) == kAlbum)
                return i;
        }
        return {};
    }
    QModelIndex entry(const QString &albumName, const QString &path)
    {
        const QModelIndex a = album(albumName);
        for (int c = 0; c < org().TreeModel->rowCount(a); ++c)
            if (org().TreeModel->index(c, 0, a).data(OrganizerTreeModel::KeyRole) == path)
                return org().TreeModel->index(c, 0, a);
        return {};
    }
    void click(const QModelIndex &index)
    {
        ASSERT_TRUE(index.isValid());
        org().TreeView1->setCurrentIndex(index);
        org().TreeView1Click(index);
    }
    void addTo(const QString &albumName, const QStringList &files)
    {
        click(album(albumName));
        dialogs->openNext(files);
        org().OrgAddBtnClick();
    }
    // The album's pictures as the store holds them, in path order.
    QStringList picturesOf(const QString &albumName)
    {
        QStringList paths;
        for (const AlbumPicture &p : models().albums.albumPictures(albumName))
            paths << p.path;
        return paths;
    }
    // An entry dragged with the mouse and dropped on a node of the tree,
    // with Ctrl held or not: the view's own drop handling decides.
    void drag(const QModelIndex &from, const QModelIndex &onto, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        ASSERT_TRUE(from.isValid() && onto.isValid());
        ASSERT_TRUE(org().TreeModel->flags(from) & Qt::ItemIsDragEnabled);
        ASSERT_TRUE(org().TreeView1->dragEnabled());
        ASSERT_EQ(org().TreeView1->defaultDropAction(), Qt::MoveAction);
        std::unique_ptr<QMimeData> data(org().TreeModel->mimeData({from}));
        ASSERT_TRUE(data);
        QTreeView *tree = org().TreeView1;
        tree->scrollTo(onto);
        const QPointF at = tree->visualRect(onto).center();
        const Qt::DropActions offered = org().TreeModel->supportedDragActions();
        QDragEnterEvent enter(at.toPoint(), offered, data.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDragMoveEvent move(at.toPoint(), offered, data.get(), Qt::LeftButton, keys);
        QCoreApplication::sendEvent(tree->viewport(), &move);
        QDropEvent drop(at, offered, data.get(), Qt::LeftButton, keys);
        // A drag the tree starts proposes its default drop action; with Ctrl
        // held the platform proposes a copy (as the event made here does).
        if (!(keys & Qt::ControlModifier))
            drop.setDropAction(tree->defaultDropAction());
        QCoreApplication::sendEvent(tree->viewport(), &drop);
        QCoreApplication::processEvents(); // the store changes after the drag has ended
    }
    RecordView recordOf(const QString &albumName, const QString &path)
    {
        RecordView v;
        for (const AlbumPicture &p : models().albums.albumPictures(albumName))
            if (p.path == path)
                models().albums.findRecord(p.id, &v);
        return v;
    }
    // Answers the next album chooser with this album (or Cancel when empty),
    // keeping what it offered.
    void chooseInNextChooser(const QString &albumName, QStringList *offered = nullptr)
    {
        dialogs->modalActions.push_back([albumName, offered](QDialog &d) {
            auto *chooser = dynamic_cast<AlbumChooser *>(&d);
            ASSERT_TRUE(chooser);
            if (offered)
                for (int i = 0; i < chooser->AlbumList->count(); ++i)
                    *offered << chooser->AlbumList->item(i)->text();
            if (albumName.isEmpty()) {
                chooser->CancelBtn->click();
                return;
            }
            const auto found = chooser->AlbumList->findItems(albumName, Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty()) << albumName.toStdString();
            chooser->AlbumList->setCurrentItem(found.first());
            chooser->OkBtn->click();
        });
    }
};

QByteArray md5Of(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(&f);
    return h.result();
}

} // namespace

TEST_F(AlbumEntriesTest, APictureDraggedOntoAnotherAlbumMovesThereAndCtrlDragCopiesIt)
{
    start();
    const QString a = writePicture(rootFile("a.png")), b = writePicture(rootFile("b.png"));
    makeAlbum("Home");
    makeAlbum("Work");
    addTo("Home", {a, b});
    addTo("Work", {b});
    // a's details, as the user wrote them in the panel.
    click(entry("Home", a));
    org().Edit9->setText("the sea");
    org().Memo2->setPlainText("swim at noon");
    org().CMBPRIORITY->setCurrentIndex(8);
    org().OrgSavBtnClick();
    const QString favorites = rootFile("Favorites/Favorites.cds");

    // a onto Work: it leaves Home with everything the user wrote.
    drag(entry("Home", a), album("Work"));
    EXPECT_EQ(picturesOf("Home"), QStringList({b}));
    EXPECT_EQ(picturesOf("Work"), QStringList({a, b}));
    EXPECT_TRUE(entry("Work", a).isValid());
    EXPECT_FALSE(entry("Home", a).isValid());
    const RecordView moved = recordOf("Work", a);
    EXPECT_EQ(moved.description, QString("the sea"));
    EXPECT_EQ(moved.comments, QString("swim at noon"));
    EXPECT_EQ(moved.priority, priorityItems()[8]);
    EXPECT_EQ(Orvane1->statusText(), "Moved a.png to Work");
    // The file holds it already (one write, no waiting for a close).
    {
        OrganizerStore reread;
        reread.open(favorites);
        EXPECT_EQ(reread.albumPictures("Work", {}).size(), 2);
        EXPECT_EQ(reread.albumPictures("Home", {}).size(), 1);
    }

    // b onto Work, which has its own b: not a second one, and b stays in Home.
    const QByteArray before = md5Of(favorites);
    drag(entry("Home", b), entry("Work", a)); // dropped on an entry: into its album
    EXPECT_EQ(picturesOf("Home"), QStringList({b}));
    EXPECT_EQ(picturesOf("Work"), QStringList({a, b}));
    EXPECT_EQ(Orvane1->statusText(), "b.png is already in Work: not added twice");
    EXPECT_EQ(md5Of(favorites), before);

    // Ctrl+drag a back onto Home: a copy, with the same details; Work keeps a.
    drag(entry("Work", a), album("Home"), Qt::ControlModifier);
    EXPECT_EQ(picturesOf("Home"), QStringList({a, b}));
    EXPECT_EQ(picturesOf("Work"), QStringList({a, b}));
    const RecordView copy = recordOf("Home", a);
    EXPECT_NE(copy.id, moved.id);
    EXPECT_EQ(copy.description, QString("the sea"));
    EXPECT_EQ(copy.comments, QString("swim at noon"));
    EXPECT_EQ(Orvane1->statusText(), "Copied a.png to Home");
}

TEST_F(AlbumEntriesTest, MoveAndCopyToAlbumFromTheMenuOfferTheOtherAlbumsWithoutAMouse)
{
    start();
    const QString a = writePicture(rootFile("a.png"));
    makeAlbum("Home");
    makeAlbum("Trip");
    makeAlbum("Work");
    addTo("Home", {a});

    // Offered for an album's picture only.
    click(album("Home"));
    emit org().PopupMenu1->aboutToShow();
    EXPECT_FALSE(org().mnuMoveTo->isEnabled());
    EXPECT_FALSE(org().mnuCopyTo->isEnabled());
    click(entry("Home", a));
    emit org().PopupMenu1->aboutToShow();
    ASSERT_TRUE(org().mnuMoveTo->isEnabled());
    EXPECT_TRUE(org().mnuCopyTo->isEnabled());

    // Cancelled: nothing moves.
    chooseInNextChooser(QString());
    org().mnuMoveTo->trigger();
    EXPECT_EQ(picturesOf("Home"), QStringList({a}));

    // Move: the albums other than its own are offered.
    QStringList offered;
    chooseInNextChooser("Trip", &offered);
    org().mnuMoveTo->trigger();
    EXPECT_EQ(offered, QStringList({"Trip", "Work"}));
    EXPECT_EQ(dialogs->last("modal")->title, QString("Move to Album"));
    EXPECT_TRUE(picturesOf("Home").isEmpty());
    EXPECT_EQ(picturesOf("Trip"), QStringList({a}));
    // The panel follows the picture into its new album.
    EXPECT_EQ(Orvane1->CURR_PHOTOALBUM, QString("Trip"));
    ASSERT_TRUE(org().TreeView1->currentIndex().isValid());
    EXPECT_EQ(org().TreeView1->currentIndex().data(OrganizerTreeModel::LinkRole).toString(), QString("Trip"));

    // Copy, from where it is now.
    chooseInNextChooser("Work");
    org().mnuCopyTo->trigger();
    EXPECT_EQ(picturesOf("Trip"), QStringList({a}));
    EXPECT_EQ(picturesOf("Work"), QStringList({a}));
    EXPECT_EQ(Orvane1->statusText(), "Copied a.png to Work");
}

TEST_F(AlbumEntriesTest, TheCommentsHintIsNeverStoredAndAnOldStoredHintReadsAsEmpty)
{
    // A store written by an older version: the hints as comments.
    const QString a = writePicture(rootFile("a.png"));
    const QString favorites = rootFile("Favorites/Favorites.cds");
    QDir().mkpath(rootFile("Favorites"));
    {
        OrganizerStore old;
        old.open(favorites);
        auto &t = old.table();
        t.Append();
        t.setValue(colRecordType, QString(" A"));
        t.setValue(colName, QString("Holidays"));
        t.setValue(colComments, QString("Enter New Photo Album 4 Comments Here"));
        t.Post();
        t.Append();
        t.setValue(colRecordType, QString("DA"));
        t.setValue(colName, QString("a.png"));
        t.setValue(colPath, a);
        t.setValue(colLinkName, QString("Holidays"));
        t.setValue(colComments, QString("a.png Enter Comments Here"));
        t.Post();
        old.close();
    }
    const QByteArray stored = md5Of(favorites);
    start();

    // Shown as no comment, the hint in its place; the file is not rewritten.
    click(album("Holidays"));
    EXPECT_EQ(org().Memo2->toPlainText(), QString());
    EXPECT_EQ(org().Memo2->placeholderText(), QString("Enter Holidays Comments Here"));
    click(entry("Holidays", a));
    EXPECT_EQ(org().Memo2->toPlainText(), QString());
    EXPECT_EQ(org().Memo2->placeholderText(), QString("Enter Comments Here"));
    EXPECT_EQ(md5Of(favorites), stored);

    // New: the hint names the new album, and Save stores no comment.
    org().OrgNewBtnClick();
    EXPECT_EQ(org().Memo2->toPlainText(), QString());
    EXPECT_EQ(org().Memo2->placeholderText(), "Enter New Photo Album " + QString::number(Orvane1->WKALBCOUNT) +
                                                  " Comments Here");
    const QString name = org().Edit8->text();
    org().OrgSavBtnClick();
    RecordView header;
    ASSERT_TRUE(models().albums.recordExists(" A", name));
    models().albums.findRecord(models().albums.store().table().Value(colID).toInt(), &header);
    EXPECT_EQ(header.comments, QString());

    // A picture added now has no comment either; what the user types is kept.
    addTo(name, {a});
    EXPECT_EQ(recordOf(name, a).comments, QString());
    click(entry(name, a));
    org().Memo2->setPlainText("Enter Comments Here"); // the user's own words, even these
    org().OrgSavBtnClick();
    EXPECT_EQ(recordOf(name, a).comments, QString("Enter Comments Here"));
}

TEST_F(AlbumEntriesTest, AnAdditionThatWouldFillTheAlbumTablePastItsLimitSaysSoAndLosesNothing)
{
    // A store within a few bytes of the table file's limit: a music list
    // whose comments fill it (three-byte characters keep the memory down).
    const QString a = writePicture(rootFile("a.png"));
    const QString favorites = rootFile("Favorites/Favorites.cds");
    QDir().mkpath(rootFile("Favorites"));
    {
        OrganizerStore full;
        full.open(favorites);
        auto &t = full.table();
        t.Append();
        t.setValue(colRecordType, QString(" A"));
        t.setValue(colName, QString("Home"));
        t.Post();
        t.Append();
        t.setValue(colRecordType, QString(" M"));
        t.setValue(colName, QString("Padding"));
        t.Post();
        full.write();
        const qint64 fill = qint64(table::MaxTableFileBytes()) - QFileInfo(favorites).size() - 99;
        ASSERT_TRUE(full.recordExists(" M", "Padding"));
        t.Edit();
        t.setValue(colComments, QString(int(fill / 3), QChar(0x20AC)));
        t.Post();
        full.close();
    }
    const qint64 bytes = QFileInfo(favorites).size();
    ASSERT_GT(bytes, qint64(table::MaxTableFileBytes()) - 300);
    const QDateTime written = QFileInfo(favorites).lastModified();
    start();

    addTo("Home", {a});
    ASSERT_GE(dialogs->count("warning"), 1);
    const QString said = dialogs->last("warning")->text;
    EXPECT_TRUE(said.startsWith("The album table is full: Favorites.cds can hold at most 256 MB")) << said.toStdString();
    EXPECT_TRUE(said.contains("everything already stored is kept")) << said.toStdString();
    EXPECT_EQ(Orvane1->statusText(), said);
    // Nothing half added: not in the tree, not in the table, the file as it was.
    EXPECT_TRUE(picturesOf("Home").isEmpty());
    EXPECT_FALSE(entry("Home", a).isValid());
    EXPECT_EQ(QFileInfo(favorites).size(), bytes);
    EXPECT_EQ(QFileInfo(favorites).lastModified(), written);
    EXPECT_EQ(models().albums.store().table().RecordCount(), 2);
}

TEST_F(AlbumEntriesTest, AnAlbumFillsASlideShowAndTheBatchListSkippingFilesNotOnDisk)
{
    start();
    QDir().mkpath(rootFile("p"));
    const QString a = writePicture(rootFile("p/a.png")), b = writePicture(rootFile("p/b.png")),
                  gone = writePicture(rootFile("p/c.png"));
    makeAlbum("Trip");
    addTo("Trip", {a, b, gone});
    makeAlbum("Other");
    ASSERT_TRUE(QFile::remove(gone));

    // Slide Show tab: a new show named, the editor's time and transition chosen.
    Orvane1->setActiveTab(MainTab::SlideShow);
    SlideShowArea &ss = *Orvane1->SlideShows;
    ss.SSNewBtnClick();
    ss.Edit11->setText("From the trip");
    ss.CMBTIME->setCurrentIndex(ss.CMBTIME->findText(" 7 Seconds"));
    ASSERT_GE(ss.ListBox4->count(), 2);
    ss.ListBox4->setCurrentRow(1);
    const QString effect = ss.ListBox4->currentItem()->text().trimmed();
    ASSERT_TRUE(ss.SSAlbumBtn->isVisible());
    QStringList offered;
    chooseInNextChooser("Trip", &offered);
    ss.SSAlbumBtn->click();
    EXPECT_EQ(offered, QStringList({"Trip", "Other"}));
    const QList<slideshow::ShowFile> shown = ss.M.shows.picturesOf("From the trip");
    QStringList paths;
    for (const auto &f : shown) {
        paths << f.path;
        EXPECT_EQ(f.displayMs(), 7000) << f.path.toStdString();
        EXPECT_EQ(f.effect, effect) << f.path.toStdString();
    }
    paths.sort();
    EXPECT_EQ(paths, QStringList({a, b}));
    EXPECT_EQ(Orvane1->statusText(), "2 pictures of the album \"Trip\" added to the slide show \"From the trip\"; "
                                     "1 file of the album is not on disk and was skipped");

    // Batch tab: the list becomes the album's pictures, whatever it held.
    Orvane1->setActiveTab(MainTab::Batch);
    BatchArea &batch = *Orvane1->Batch;
    const QString stray = writePicture(rootFile("stray.png"));
    batch.open({stray}, 1);
    chooseInNextChooser("Trip");
    batch.UseAlbumBtn->click();
    EXPECT_EQ(batch.BatchFiles(), QStringList({a, b}));
    EXPECT_EQ(Orvane1->statusText(), "The batch list holds the 2 pictures of the album \"Trip\"; 1 file of the album "
                                     "is not on disk and was skipped");
    // Cancelled: the list stays.
    chooseInNextChooser(QString());
    batch.UseAlbumBtn->click();
    EXPECT_EQ(batch.BatchFiles(), QStringList({a, b}));
}
