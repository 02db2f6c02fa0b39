// "Keep this one": the keeper takes the copies' marks (written into its
// file), two albums and a slide show that named the copies name the keeper,
// the copies are in the freedesktop trash of the test's own HOME with their
// .trashinfo, a copy that cannot be moved stays, and a keeper that cannot
// take the marks stops everything.
#include "HomeInside.h"
#include "models/AlbumsModel.h"
#include "models/CatalogModel.h"
#include "models/KeepOne.h"
#include "models/ShowsModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvane;
using namespace orvane::catalog;
using namespace orvane::models;

namespace {

// A folder whose files cannot be renamed or added: read-only for a user,
// immutable for root (whom permissions do not stop).
bool lockFolder(const QString &folder, bool locked)
{
    // For a user, mode 0555 takes write permission off the folder, so no entry in it can be
    // created, renamed or removed, and 0755 gives it back; the result is whether chmod succeeded.
    if (geteuid() != 0)
        return ::chmod(QFile::encodeName(folder).constData(), locked ? 0555 : 0755) == 0;
    // Root ignores permissions, so the folder itself is opened read-only to get a descriptor for
    // the ioctls; this fails if the path is not a folder.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The inode's flags are read first so that only the immutable bit changes and the others are
    // written back as they were. If either ioctl fails, the result is false and the tests that
    // lock a folder skip.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = locked ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// HOME (and so the trash) inside the test's folder while a test runs.
class KeepOneTest : public ::testing::Test {
protected:
    // Each test starts with its own temporary folder, a home inside it and an empty pictures
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = std::make_unique<HomeInside>(dir.filePath("home"));
        QDir().mkpath(pics());
    }
    // Every folder a test locked is unlocked before the temporary folder is removed. Entries
    // cannot be deleted from a read-only or immutable folder.
    void TearDown() override
    {
        for (const QString &f : locked)
            lockFolder(f, false);
        home.reset();
    }
    QString pics() const { return dir.filePath("pics"); }
    // The freedesktop trash layout under the test's home, with files and info folders below it.
    QString trash() const { return dir.filePath("home/.local/share/Trash"); }
    // Writes a solid picture of the given size under pics(), making any subfolder in the name, and
    // writes marks into it only when some are given. EXPECT is used rather than ASSERT because
    // gtest's ASSERT needs a function that returns nothing.
    QString picture(const QString &name, QSize size, const Marks &marks = {})
    {
        const QString path = pics() + "/" + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(QColor(90, 140, 200));
        EXPECT_TRUE(img.save(path));
        if (!marks.empty())
            EXPECT_TRUE(writeMarks(path, marks));
        return path;
    }
    // Polls the test and runs queued events between tries, so signals from workers are delivered.
    // The last check after the deadline still counts a condition met at the last moment.
    template <typename Test>
    bool eventually(Test test, int ms = 30000)
    {
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return test();
    }

    QTemporaryDir dir;
    std::unique_ptr<HomeInside> home;
    QStringList locked;
};

// Fields of Marks not named here keep their defaults.
Marks marksOf(int rating, const QString &label, const QStringList &keywords, const QString &caption)
{
    Marks m;
    m.rating = rating;
    m.label = label;
    m.keywords = keywords;
    m.caption = caption;
    return m;
}

// Worked case one: ratings 3 and 5 give 5, the best. Labels Red then Blue give Red, the first.
// Captions give Eiffel, the first. Keywords are joined in the copies' order. In case two, the
// keeper's own rating 2 stays even though a copy has 5.
TEST(KeepOneMarks, KeeperTakesWhatItLacks)
{
    struct Case {
        const char *why;
        Marks keeper;
        QList<Marks> others;
        Marks expected;
    } cases[] = {
        {"an unmarked keeper takes the best rating, first label and caption, all keywords",
         {},
         {marksOf(3, "Red", {"Places/Paris"}, "Eiffel"), marksOf(5, "Blue", {"Family"}, "Tower")},
         marksOf(5, "Red", {"Places/Paris", "Family"}, "Eiffel")},
        {"what the keeper has stays; keywords are joined",
         marksOf(2, "Green", {"Family"}, "Mine"),
         {marksOf(5, "Red", {"Places/Paris", "Family"}, "Theirs")},
         marksOf(2, "Green", {"Family", "Places/Paris"}, "Mine")},
        {"a rejected copy does not reject the keeper", {}, {marksOf(kRejected, "", {}, "")}, {}},
    };
    // mergedMarks yields only the change. applyTo on the keeper's marks gives what the keeper ends
    // up with.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(mergedMarks(c.keeper, c.others).applyTo(c.keeper), c.expected);
    }
    // A keeper that already has a rating, label and caption, and a copy that adds no new keyword
    // ("A" is shared), give an empty change.
    EXPECT_TRUE(mergedMarks(marksOf(4, "Red", {"A"}, "x"), {marksOf(2, "Blue", {"A"}, "y")}).empty());
}

TEST_F(KeepOneTest, CopiesGoToTheTrashAndEverythingFollowsTheKeeper)
{
    const QString keeper = picture("keeper.jpg", {400, 300}, marksOf(0, "", {"Holidays"}, ""));
    const QString copy1 = picture("mail/copy1.jpg", {200, 150}, marksOf(4, "", {"Places/Paris"}, "Eiffel tower"));
    const QString copy2 = picture("copy2.png", {400, 300}, marksOf(0, "Red", {"Family"}, ""));
    // Sizes are taken before keepOne moves the copies; the freed bytes must equal their sum.
    const qint64 bytes = QFileInfo(copy1).size() + QFileInfo(copy2).size();

    CatalogModel catalog;
    QSignalSpy finished(&catalog, &CatalogModel::indexFinished);
    catalog.open(Catalog::pathFor(dir.filePath("root")));
    catalog.index({pics()});
    // The copies must be in the catalogue before keepOne, so that their records can be seen to go.
    ASSERT_TRUE(eventually([&] { return finished.count() >= 1; }));
    ASSERT_TRUE(catalog.record(copy1));

    AlbumsModel albums;
    ASSERT_TRUE(albums.open(dir.filePath("Favorites.cds")).error.isEmpty());
    for (const char *name : {"Trip", "Best"}) {
        organizer::RecordDetails d;
        d.recordType = " A";
        d.name = name;
        albums.saveRecord(name, d);
    }
    // Trip names only copy1. Best names both copy2 and the keeper, so pointing copy2's entry at
    // the keeper would name it twice there.
    albums.addEntry("DA", copy1, "Trip", "", "", "", "1");
    albums.addEntry("DA", copy2, "Best", "", "", "", "1");
    albums.addEntry("DA", keeper, "Best", "", "", "", "1");
    ShowsModel shows;
    QDir().mkpath(dir.filePath("SlideShow"));
    ASSERT_TRUE(shows.open(dir.filePath("SlideShow"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds")
                    .errors.isEmpty());
    // Paris holds copy1, the keeper and copy2 in that order. Unlike in an album, all three entries
    // stay and name the keeper.
    shows.saveHeader("Paris", {});
    shows.addFile("Paris", copy1, " 5", "Fade", "1");
    shows.addFile("Paris", keeper, " 5", "", "1");
    shows.addFile("Paris", copy2, " 5", "", "1");
    // Spies made after the setup count only what keepOne causes.
    QSignalSpy entries(&albums, &AlbumsModel::entriesChanged);
    QSignalSpy showChanged(&shows, &ShowsModel::showChanged);
    QSignalSpy marks(&catalog, &CatalogModel::marksChanged);

    const KeepOneResult r = keepOne(keeper, {copy1, copy2}, &catalog, &albums, &shows);
    EXPECT_TRUE(r.marksWritten) << r.marksError.toStdString();
    EXPECT_EQ(r.trashed, (QStringList{copy1, copy2}));
    EXPECT_TRUE(r.notTrashed.isEmpty()) << r.notTrashed.join("\n").toStdString();
    EXPECT_EQ(r.bytesFreed, bytes);
    EXPECT_EQ(r.entriesChanged, 2 + 2) << "Trip renamed, Best removed (it had the keeper), two show pictures";

    // The keeper's file carries the merged marks.
    const Marks now = readMarks(keeper);
    // Rating 4 and the caption come from copy1, since the keeper had rating 0 and no caption, and
    // Red comes from copy2. Keywords are compared as a set because their order is not checked.
    EXPECT_EQ(now.rating, 4);
    EXPECT_EQ(now.label, "Red");
    EXPECT_EQ(now.caption, "Eiffel tower");
    EXPECT_EQ(QSet<QString>(now.keywords.begin(), now.keywords.end()),
              (QSet<QString>{"Holidays", "Places/Paris", "Family"}));

    // The copies are in the trash, each with its .trashinfo naming where it was.
    for (int i = 0; i < r.trashed.size(); ++i) {
        EXPECT_FALSE(QFileInfo::exists(r.trashed[i]));
        const QString inTrash = r.trashNames[i];
        EXPECT_TRUE(inTrash.startsWith(trash() + "/files/")) << inTrash.toStdString();
        EXPECT_TRUE(QFileInfo(inTrash).isFile());
        QFile info(trash() + "/info/" + QFileInfo(inTrash).fileName() + ".trashinfo");
        ASSERT_TRUE(info.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
        const QString text = QString::fromUtf8(info.readAll());
        EXPECT_TRUE(text.startsWith("[Trash Info]"));
        // The Path key holds the old path percent-encoded with '/' left as it is, so the expected
        // text is built the same way.
        EXPECT_TRUE(text.contains("Path=" + QString::fromUtf8(QUrl::toPercentEncoding(r.trashed[i], "/"))))
            << text.toStdString();
        EXPECT_TRUE(text.contains("DeletionDate="));
    }

    // Both albums and the show name the keeper; Best names it once.
    EXPECT_EQ(albums.listEntries(organizer::kAlbum, "Trip"), QStringList{keeper});
    EXPECT_EQ(albums.listEntries(organizer::kAlbum, "Best"), QStringList{keeper});
    QStringList shown;
    for (const slideshow::ShowFile &f : shows.picturesOf("Paris"))
        shown << f.path;
    EXPECT_EQ(shown, (QStringList{keeper, keeper, keeper}));
    EXPECT_GE(entries.count(), 1);
    ASSERT_GE(showChanged.count(), 1);
    EXPECT_EQ(showChanged.last().at(0).toString(), "Paris");
    // Read back from the files, not only from the models.
    AlbumsModel again;
    ASSERT_TRUE(again.open(dir.filePath("Favorites.cds")).error.isEmpty());
    EXPECT_EQ(again.listEntries(organizer::kAlbum, "Trip"), QStringList{keeper});

    // The catalogue: the keeper's marks, the copies forgotten.
    EXPECT_TRUE(eventually([&] { return !marks.isEmpty(); }));
    EXPECT_TRUE(eventually([&] { return !catalog.record(copy1) && !catalog.record(copy2); }));
    EXPECT_EQ(catalog.record(keeper)->facts.marks.rating, 4);
}

TEST_F(KeepOneTest, ACopyThatCannotBeMovedStaysAndIsSaid)
{
    const QString keeper = picture("keeper.jpg", {400, 300});
    const QString stuck = picture("locked/stuck.jpg", {200, 150}, marksOf(3, "", {}, ""));
    const QString loose = picture("loose.jpg", {200, 150});
    // The folder is locked only after its picture is written, since writing into it fails
    // afterwards.
    if (!lockFolder(pics() + "/locked", true))
        GTEST_SKIP() << "this file system cannot lock a folder";
    // Recorded so that TearDown unlocks it even when an assertion below fails.
    locked << pics() + "/locked";
    AlbumsModel albums;
    ASSERT_TRUE(albums.open(dir.filePath("Favorites.cds")).error.isEmpty());
    organizer::RecordDetails d;
    d.recordType = " A";
    d.name = "Trip";
    albums.saveRecord("Trip", d);
    albums.addEntry("DA", stuck, "Trip", "", "", "", "1");
    albums.addEntry("DA", loose, "Trip", "", "", "", "1");

    const KeepOneResult r = keepOne(keeper, {stuck, loose}, nullptr, &albums, nullptr);
    EXPECT_TRUE(r.marksWritten);
    // The stuck copy's rating 3 still reaches the keeper: marks are taken from every copy, moved
    // or not.
    EXPECT_EQ(readMarks(keeper).rating, 3);
    EXPECT_EQ(r.trashed, QStringList{loose});
    ASSERT_EQ(r.notTrashed.size(), 1);
    // The message is the copy's path, then ": " and a reason.
    EXPECT_TRUE(r.notTrashed[0].startsWith(stuck + ": ")) << r.notTrashed[0].toStdString();
    EXPECT_TRUE(QFileInfo(stuck).isFile());
    // The one trashed file is measured at its new place in the trash.
    EXPECT_EQ(r.bytesFreed, QFileInfo(r.trashNames.value(0)).size());
    // Sorted because only which entries are there is checked: the keeper, taking loose's place,
    // and stuck, left as it was.
    QStringList entries = albums.listEntries(organizer::kAlbum, "Trip");
    entries.sort();
    QStringList expected{keeper, stuck};
    expected.sort();
    EXPECT_EQ(entries, expected) << "only the trashed copy's entry names the keeper";
}

TEST_F(KeepOneTest, AKeeperThatCannotTakeTheMarksStopsEverything)
{
    // The keeper lies in the locked folder; the test expects writing its marks to fail there.
    const QString keeper = picture("locked/keeper.jpg", {400, 300});
    const QString copy = picture("copy.jpg", {200, 150}, marksOf(5, "", {"Best"}, ""));
    if (!lockFolder(pics() + "/locked", true))
        GTEST_SKIP() << "this file system cannot lock a folder";
    locked << pics() + "/locked";
    // Catalogue, albums and shows are all null here, so only the files are involved.
    const KeepOneResult r = keepOne(keeper, {copy}, nullptr, nullptr, nullptr);
    EXPECT_FALSE(r.marksWritten);
    EXPECT_FALSE(r.marksError.isEmpty());
    EXPECT_TRUE(r.trashed.isEmpty());
    EXPECT_TRUE(QFileInfo(copy).isFile()) << "its marks would have been lost with it";
    // The copy is left where it was with its own marks untouched.
    EXPECT_EQ(readMarks(copy).rating, 5);
}

} // namespace
