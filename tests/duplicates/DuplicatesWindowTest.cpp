// The duplicates review window: the groups found on a worker, Cancel, the
// suggested keeper changed, "Keep this one" (the others in the trash, the
// summary).
#include "DuplicatesFixture.h"
#include "duplicates/DuplicatesWindow.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QThreadPool>
#include <QLabel>

using namespace orvane;
using namespace orvane::duplicates;
using namespace orvane::duplicates::testing;

namespace {

class DuplicatesWindowTest : public DuplicatesFixture {};

bool waitForGroups(DuplicatesWindow &w, bool *cancelled = nullptr)
{
    QSignalSpy done(&w, &DuplicatesWindow::groupingFinished);
    if (!done.wait(60000) && done.isEmpty())
        return false;
    if (cancelled)
        *cancelled = done.last().at(0).toBool();
    return true;
}

TEST_F(DuplicatesWindowTest, FindsTheGroupAndKeepsTheOneChosen)
{
    makeLibrary();
    if (HasFatalFailure())
        return;
    DuplicatesWindow w(catalog, nullptr, nullptr);
    // Byte-identical only: the photograph and its copy.
    w.setStep(0);
    w.findGroups();
    ASSERT_TRUE(waitForGroups(w));
    ASSERT_EQ(w.groups().size(), 1);
    EXPECT_TRUE(w.groups()[0].exact);
    EXPECT_EQ(w.groups()[0].members.size(), 2);
    // The default step: the smaller PNG too, suggested last (fewer pixels).
    w.setStep(2);
    w.findGroups();
    ASSERT_TRUE(waitForGroups(w));
    ASSERT_EQ(w.groups().size(), 1);
    const catalog::DuplicateGroup g = w.groups()[0];
    ASSERT_EQ(g.members.size(), 3);
    EXPECT_EQ(QFileInfo(g.members[2].path).fileName(), "path-mail.png");
    EXPECT_EQ(w.chosenKeeper(), 0);
    const QString keeper = g.members[1].path;
    w.chooseKeeper(1);
    QSignalSpy kept(&w, &DuplicatesWindow::kept);
    w.keepChosen();
    ASSERT_EQ(kept.count(), 1);
    const QStringList trashed = kept.last().at(0).toStringList();
    EXPECT_EQ(trashed.size(), 2);
    EXPECT_FALSE(trashed.contains(keeper));
    EXPECT_TRUE(QFileInfo(keeper).isFile());
    for (const QString &t : trashed)
        EXPECT_FALSE(QFileInfo::exists(t));
    EXPECT_EQ(QDir(dir.filePath("home/.local/share/Trash/files")).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(w.groups().isEmpty());
    EXPECT_TRUE(w.summary().startsWith("2 files moved to the trash")) << w.summary().toStdString();
}

TEST_F(DuplicatesWindowTest, SimilarPicturesComeAsOneGroupWithTheChosenPictureFirst)
{
    makeLibrary();
    if (HasFatalFailure())
        return;
    DuplicatesWindow w(catalog, nullptr, nullptr);
    // Asked from the smaller PNG, named another way (a relative step in it):
    // it comes first, its copies after it, the different picture not at all.
    w.findSimilarTo(pics() + "/../pics/path-mail.png");
    ASSERT_TRUE(waitForGroups(w));
    ASSERT_EQ(w.groups().size(), 1);
    QStringList names;
    for (const catalog::DuplicateCandidate &c : w.groups()[0].members)
        names << QFileInfo(c.path).fileName();
    ASSERT_EQ(names.size(), 3) << names.join(", ").toStdString();
    EXPECT_EQ(names[0], "path-mail.png");
    EXPECT_FALSE(names.contains("kite.jpg"));
    EXPECT_EQ(w.chosenKeeper(), 0);

    // A picture the library does not hold: nothing to show, no group.
    w.findSimilarTo(dir.filePath("elsewhere.jpg"));
    ASSERT_TRUE(waitForGroups(w));
    EXPECT_TRUE(w.groups().isEmpty());
}

TEST_F(DuplicatesWindowTest, CancelLeavesTheGroupsAsTheyWere)
{
    makeLibrary();
    if (HasFatalFailure())
        return;
    DuplicatesWindow w(catalog, nullptr, nullptr);
    // The pool's workers held busy, so the grouping waits to start until
    // Cancel was pressed (a small library is grouped faster than a click).
    QThreadPool *pool = QThreadPool::globalInstance();
    QSemaphore release;
    const int workers = pool->maxThreadCount();
    for (int i = 0; i < workers; ++i)
        pool->start([&release] { release.acquire(); });
    w.findGroups();
    EXPECT_TRUE(w.grouping());
    w.cancel();
    release.release(workers);
    bool cancelled = false;
    ASSERT_TRUE(waitForGroups(w, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(w.grouping());
    EXPECT_EQ(w.currentGroup(), -1);
    // Asked again, it finds the group.
    w.findGroups();
    ASSERT_TRUE(waitForGroups(w, &cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(w.groups().size(), 1);
}

// A library that cannot be read (closed meanwhile) is said, not shown as a
// library without copies; it is found again once it opens.
TEST_F(DuplicatesWindowTest, ALibraryThatCannotBeReadIsSaidNotShownAsWithoutCopies)
{
    makeLibrary();
    if (HasFatalFailure())
        return;
    DuplicatesWindow w(catalog, nullptr, nullptr);
    catalog.close();
    w.findGroups();
    bool stopped = false;
    ASSERT_TRUE(waitForGroups(w, &stopped));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(w.groups().isEmpty());
    const QString said = w.findChild<QLabel *>("GroupLabel")->text();
    EXPECT_TRUE(said.contains("could not be read") && said.contains("not open")) << said.toStdString();

    QSignalSpy opened(&catalog, &models::CatalogModel::opened);
    catalog.open(catalog::Catalog::pathFor(dir.filePath("root")));
    ASSERT_TRUE(opened.wait(30000));
    w.findGroups();
    ASSERT_TRUE(waitForGroups(w, &stopped));
    EXPECT_FALSE(stopped);
    EXPECT_EQ(w.groups().size(), 1);
}

} // namespace
