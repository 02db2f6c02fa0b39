// The photo albums changed by another program while Orvane runs on the same
// root folder (orvane-tool album add): the Organize tree, the MultiMedia and
// Thumbnails tabs' album choices follow, and what the running program writes
// next keeps the other program's album.
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QThread>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {

class AlbumsFromOutsideTest : public AppFixture {
protected:
    OrganizeArea &org() { return *Orvane1->Organizer; }

    static QStringList items(QComboBox *box)
    {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        return names;
    }
    QStringList treeLists()
    {
        QStringList names;
        for (const auto &root : org().TreeModel->roots())
            names << root.key;
        return names;
    }
    // orvane-tool run as another program would, on this root folder.
    int tool(const QStringList &args)
    {
        QProcess p;
        p.start(QStringLiteral(ORVANE_TOOL_PATH), args);
        if (!p.waitForFinished(60000))
            return -1;
        return p.exitCode();
    }
    // Events until the test holds or the deadline passes (the file watch
    // reports from the event loop).
    template <typename Test>
    bool eventually(Test test, int ms = 10000)
    {
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        return test();
    }
};

TEST_F(AlbumsFromOutsideTest, AnAlbumAddedByAnotherProgramShowsOnEveryTabAndSurvivesTheNextSave)
{
    createWindows();
    showMain();
    const QString a = writePicture(rootFile("Pictures/a.jpg"));
    const QString b = writePicture(rootFile("Pictures/b.png"));

    // The user's own album, made in the window.
    Orvane1->setActiveTab(MainTab::Organize);
    org().RDALBUM->click();
    org().OrgNewBtnClick();
    org().Edit8->setText("Mine");
    org().OrgSavBtnClick();
    ASSERT_EQ(treeLists(), QStringList({"Mine"}));

    ASSERT_EQ(tool({"album", "add", "--root", root(), "Outside", a, b}), 0);

    EXPECT_TRUE(eventually([&] { return treeLists().contains("Outside"); })) << treeLists().join(", ").toStdString();
    EXPECT_TRUE(items(Orvane1->Thumbs->CMBFAVORITES).contains("Outside"));
    EXPECT_TRUE(items(Orvane1->Media->CMBALBUMS).contains("Outside"));
    EXPECT_EQ(models().albums.albumPictures("Outside").size(), 2);

    // The next change made in the program is written over the file the other
    // program left, not over the one the program read at start.
    org().OrgNewBtnClick();
    org().Edit8->setText("Later");
    org().OrgSavBtnClick();
    QProcess list;
    list.start(QStringLiteral(ORVANE_TOOL_PATH), {"album", "list", "--root", root()});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QStringList stored = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(stored.contains("Mine"));
    EXPECT_TRUE(stored.contains("Outside"));
    EXPECT_TRUE(stored.contains("Later"));
    closeWindows();
}

// A first start: no albums file yet. Another program makes it while the
// window is open; the program shows its album and the close leaves it.
TEST_F(AlbumsFromOutsideTest, AnAlbumsFileMadeByAnotherProgramAfterAFirstStartIsShownAndKeptAtTheClose)
{
    createWindows();
    showMain();
    ASSERT_FALSE(QFileInfo::exists(rootFile("Favorites/Favorites.cds")));
    const QString a = writePicture(rootFile("Pictures/a.jpg"));

    ASSERT_EQ(tool({"album", "add", "--root", root(), "Outside", a}), 0);
    Orvane1->setActiveTab(MainTab::Organize);
    EXPECT_TRUE(eventually([&] { return treeLists().contains("Outside"); })) << treeLists().join(", ").toStdString();
    closeWindows();

    QProcess list;
    list.start(QStringLiteral(ORVANE_TOOL_PATH), {"album", "list", "--root", root()});
    ASSERT_TRUE(list.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), QStringList({"Outside"}));
    EXPECT_FALSE(QFileInfo::exists(rootFile("Favorites/Favorites.cds.conflict")));
}

} // namespace
