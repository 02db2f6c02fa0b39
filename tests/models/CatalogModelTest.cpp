// The catalogue model: opened on a worker, indexes with progress and Cancel,
// marks written on their own worker while an index runs, and what it
// announces after each change.
#include "models/CatalogModel.h"

#include "engines/core/ProgramSettings.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::catalog;
using orvane::models::CatalogModel;

namespace {

QStringList makePictures(const QString &folder, int count, int size = 32)
{
    QDir().mkpath(folder);
    QStringList out;
    for (int i = 0; i < count; ++i) {
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 7 % 360, 180, 200));
        img.setPixel(i % size, (i / size) % size, 0);
        const QString path = QStringLiteral("%1/p%2.jpg").arg(folder).arg(i);
        img.save(path);
        out << path;
    }
    return out;
}

bool waitFor(QSignalSpy &spy, int count = 1, int ms = 60000)
{
    QDeadlineTimer deadline(ms);
    while (spy.count() < count && !deadline.hasExpired())
        spy.wait(100);
    return spy.count() >= count;
}

TEST(CatalogModel, OpensIndexesAndAnnouncesMarks)
{
    QTemporaryDir dir;
    const QStringList files = makePictures(dir.filePath("pics"), 40);
    CatalogModel model;
    QSignalSpy opened(&model, &CatalogModel::opened);
    QSignalSpy progress(&model, &CatalogModel::indexProgress);
    QSignalSpy finished(&model, &CatalogModel::indexFinished);
    QSignalSpy changed(&model, &CatalogModel::catalogueChanged);
    // The change is said once every file is in, before the pictures are
    // read for their fingerprints: searches find them all by then.
    qsizetype foundWhenChanged = -1;
    bool finishedBeforeChange = false;
    QObject::connect(&model, &CatalogModel::catalogueChanged, [&] {
        foundWhenChanged = model.search({}).size();
        finishedBeforeChange = !finished.isEmpty();
    });
    model.open(Catalog::pathFor(dir.filePath("root")));
    model.index({dir.filePath("pics")}); // queued behind the open
    ASSERT_TRUE(waitFor(opened));
    EXPECT_TRUE(opened[0][0].value<OpenResult>().ok);
    ASSERT_TRUE(waitFor(finished));
    const IndexResult r = finished[0][0].value<IndexResult>();
    EXPECT_EQ(r.added, 40);
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last()[0].toLongLong(), 40) << "the last progress says all were read";
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(foundWhenChanged, 40);
    EXPECT_FALSE(finishedBeforeChange);
    EXPECT_EQ(model.keptFolders(), QStringList{QDir::cleanPath(dir.filePath("pics"))});

    QSignalSpy marks(&model, &CatalogModel::marksChanged);
    QSignalSpy tags(&model, &CatalogModel::tagsChanged);
    MarksChange stars;
    stars.rating = 4;
    model.setMarks(files.mid(0, 3), stars);
    ASSERT_TRUE(waitFor(marks));
    EXPECT_EQ(marks[0][0].toStringList(), files.mid(0, 3));
    EXPECT_EQ(tags.count(), 0) << "stars are no tags";
    MarksChange tag;
    tag.addKeywords = QStringList{"Family/Anna"};
    model.setMarks(files.mid(2, 2), tag);
    ASSERT_TRUE(waitFor(tags));
    Query q;
    q.minRating = 4;
    EXPECT_EQ(model.search(q), files.mid(0, 3));
    q = {};
    q.words = "anna";
    EXPECT_EQ(model.search(q), files.mid(2, 2));
    ASSERT_EQ(model.tags().size(), 2);
    EXPECT_EQ(model.tags()[1].path, "Family/Anna");

    // A file that cannot take marks is said.
    QSignalSpy failed(&model, &CatalogModel::marksFailed);
    model.setMarks({dir.filePath("pics/missing.jpg")}, stars);
    ASSERT_TRUE(waitFor(failed));
    EXPECT_TRUE(failed[0][0].toStringList()[0].startsWith(dir.filePath("pics/missing.jpg")));
}

TEST(CatalogModel, MarksAreWrittenWhileAnIndexRunsAndCancelStopsIt)
{
    QTemporaryDir dir;
    const QStringList files = makePictures(dir.filePath("pics"), 600, 16);
    CatalogModel model;
    QSignalSpy finished(&model, &CatalogModel::indexFinished);
    QSignalSpy marks(&model, &CatalogModel::marksChanged);
    model.open(Catalog::pathFor(dir.filePath("root")));
    model.index({dir.filePath("pics")});
    MarksChange c;
    c.label = QString("Red");
    model.setMarks({files[5], files[500]}, c);
    ASSERT_TRUE(waitFor(marks));
    ASSERT_TRUE(waitFor(finished));
    EXPECT_EQ(model.catalogue().count(), 600);
    Query q;
    q.label = "Red";
    EXPECT_EQ(model.search(q), (QStringList{files[5], files[500]}));

    // Every file changed: a rescan cancelled once it started reading.
    for (const QString &f : files) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    model.rescan();
    model.cancelIndex();
    model.rescan(); // asked after the Cancel: runs
    ASSERT_TRUE(waitFor(finished, 2));
    const IndexResult cancelled = finished[1][0].value<IndexResult>();
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_LT(cancelled.updated, 600);
    EXPECT_EQ(model.catalogue().count(), 600) << "a cancelled rescan removes nothing";
    ASSERT_TRUE(waitFor(finished, 3));
    const IndexResult after = finished[2][0].value<IndexResult>();
    EXPECT_FALSE(after.cancelled);
    EXPECT_EQ(after.updated + after.unchanged, 600);
}

TEST(CatalogModel, ChangesUnderKeptFoldersArePickedUp)
{
    QTemporaryDir dir;
    const QStringList files = makePictures(dir.filePath("pics/a"), 5);
    CatalogModel model;
    QSignalSpy finished(&model, &CatalogModel::indexFinished);
    model.open(Catalog::pathFor(dir.filePath("root")));
    model.index({dir.filePath("pics")});
    model.setWatching(true);
    ASSERT_TRUE(waitFor(finished, 2));
    QSignalSpy changed(&model, &CatalogModel::catalogueChanged);
    // A file copied into a subfolder, another removed, by another program.
    ASSERT_TRUE(QFile::copy(files[0], dir.filePath("pics/a/copy.jpg")));
    ASSERT_TRUE(QFile::remove(files[4]));
    ASSERT_TRUE(waitFor(changed, 1, 20000));
    ASSERT_TRUE(waitFor(finished, 3));
    QTRY_COMPARE_WITH_TIMEOUT(model.catalogue().count(), 5, 20000);
    EXPECT_TRUE(model.record(dir.filePath("pics/a/copy.jpg")));
    EXPECT_FALSE(model.record(files[4]));
    // A new subfolder is watched after the rescan that found it.
    QDir().mkpath(dir.filePath("pics/b"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count() >= 4, true, 20000);
    QSignalSpy again(&model, &CatalogModel::catalogueChanged);
    makePictures(dir.filePath("pics/b"), 2);
    ASSERT_TRUE(waitFor(again, 1, 20000));
    QTRY_COMPARE_WITH_TIMEOUT(model.catalogue().count(), 7, 20000);
}

TEST(CatalogModel, DamagedCatalogueIsSaidWhenOpenedAndClosingWhileIndexingWaits)
{
    QTemporaryDir dir;
    makePictures(dir.filePath("pics"), 200, 16);
    const QString path = Catalog::pathFor(dir.filePath("root"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, 'j'));
    junk.close();
    {
        CatalogModel model;
        QSignalSpy opened(&model, &CatalogModel::opened);
        model.open(path);
        ASSERT_TRUE(waitFor(opened));
        const OpenResult r = opened[0][0].value<OpenResult>();
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_TRUE(QFile::exists(r.setAside));
        model.index({dir.filePath("pics")});
        // destroyed while the index runs: cancelled and waited for
    }
    Catalog c;
    ASSERT_TRUE(c.open(path).ok);
    EXPECT_LE(c.count(), 200);
}

// The folders the user keeps live in Settings.ini; the catalogue is a cache
// of them that can be thrown away.
struct KeptFolders {
    QTemporaryDir dir;
    QString root() const { return dir.filePath("root"); }
    QString settings() const { return dir.filePath("root/Settings.ini"); }
    QString pictures() const { return dir.filePath("Pictures"); }

    // One start of the program: opened, the chosen folders kept, the index done.
    void start(CatalogModel &model, bool withSettings = true)
    {
        QSignalSpy opened(&model, &CatalogModel::opened);
        if (withSettings)
            model.setSettingsFile(settings(), pictures());
        model.open(Catalog::pathFor(root()));
        ASSERT_TRUE(waitFor(opened));
        ASSERT_TRUE(opened[0][0].value<OpenResult>().ok);
        model.keepChosenFolders();
        settle(model);
    }
    static void settle(CatalogModel &model)
    {
        QDeadlineTimer deadline(60000);
        do
            QTest::qWait(50);
        while (model.indexing() && !deadline.hasExpired());
    }
    void deleteCatalogue() const
    {
        const QString path = Catalog::pathFor(root());
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix);
        ASSERT_FALSE(QFile::exists(path));
    }
};

TEST(CatalogModel, KeptFoldersAreTheSettingsChoice)
{
    KeptFolders k;
    QDir().mkpath(k.root());
    makePictures(k.pictures(), 3);
    const QStringList more = makePictures(k.dir.filePath("More"), 2);
    const QString pictures = QDir::cleanPath(k.pictures()), moreFolder = QDir::cleanPath(k.dir.filePath("More"));
    {
        // Nothing chosen: the desktop's Pictures, and no choice written.
        CatalogModel model;
        k.start(model);
        EXPECT_EQ(model.keptFolders(), QStringList{pictures});
        EXPECT_FALSE(ReadProgramSettings(k.settings()).settings.libraryFoldersChosen);
        ASSERT_TRUE(model.addKeptFolder(k.dir.filePath("More")));
        KeptFolders::settle(model);
        EXPECT_EQ(model.catalogue().count(), 5);
        const ProgramSettings s = ReadProgramSettings(k.settings()).settings;
        EXPECT_TRUE(s.libraryFoldersChosen);
        EXPECT_EQ(s.libraryFolders, (QStringList{pictures, moreFolder}));
    }
    // The catalogue deleted: the chosen folders are kept and read again.
    k.deleteCatalogue();
    {
        CatalogModel model;
        k.start(model);
        EXPECT_EQ(model.keptFolders(), (QStringList{moreFolder, pictures})) << "in the order of their paths";
        EXPECT_EQ(model.catalogue().count(), 5);
        EXPECT_TRUE(model.record(more[1]).has_value());
        // Every folder removed...
        ASSERT_TRUE(model.removeKeptFolder(pictures));
        ASSERT_TRUE(model.removeKeptFolder(moreFolder));
        KeptFolders::settle(model);
        EXPECT_TRUE(model.keptFolders().isEmpty());
        EXPECT_TRUE(model.chosenFolders().isEmpty());
    }
    {
        // ...stays removed after a restart: Pictures does not come back.
        CatalogModel model;
        k.start(model);
        EXPECT_TRUE(model.keptFolders().isEmpty());
        EXPECT_EQ(model.catalogue().count(), 0);
        const ProgramSettings s = ReadProgramSettings(k.settings()).settings;
        EXPECT_TRUE(s.libraryFoldersChosen);
        EXPECT_TRUE(s.libraryFolders.isEmpty());
    }
    // A folder chosen in the file but missing from the catalogue is read;
    // one kept in the catalogue but no longer chosen is dropped.
    ASSERT_TRUE(WriteLibraryFolders(k.settings(), {moreFolder}, nullptr));
    {
        CatalogModel old;
        k.start(old, false);
        old.index({pictures});
        KeptFolders::settle(old);
    }
    {
        CatalogModel model;
        k.start(model);
        EXPECT_EQ(model.keptFolders(), QStringList{moreFolder});
        EXPECT_EQ(model.catalogue().count(), 2);
    }
}

TEST(CatalogModel, AnOlderCataloguesFoldersBecomeTheChoiceOnce)
{
    KeptFolders k;
    QDir().mkpath(k.root());
    makePictures(k.pictures(), 1);
    makePictures(k.dir.filePath("Trips"), 2);
    const QString trips = QDir::cleanPath(k.dir.filePath("Trips"));
    {
        // Kept by a program that had no choice in its settings.
        CatalogModel old;
        k.start(old, false);
        old.index({trips});
        KeptFolders::settle(old);
        old.removeKeptFolder(QDir::cleanPath(k.pictures()));
        KeptFolders::settle(old);
        ASSERT_EQ(old.keptFolders(), QStringList{trips});
    }
    // A Settings.ini with other settings and no library section.
    ProgramSettings other;
    other.language = "de";
    other.printFontSize = 5;
    ASSERT_TRUE(WriteProgramSettings(k.settings(), other, nullptr));
    {
        CatalogModel model;
        k.start(model);
        EXPECT_EQ(model.keptFolders(), QStringList{trips});
        const ProgramSettings s = ReadProgramSettings(k.settings()).settings;
        EXPECT_TRUE(s.libraryFoldersChosen);
        EXPECT_EQ(s.libraryFolders, QStringList{trips});
        EXPECT_EQ(s.language, "de") << "the rest of the file stays";
        EXPECT_EQ(s.printFontSize, 5);
    }
    // Carried over once: the file is the choice from now on, even without the catalogue.
    k.deleteCatalogue();
    {
        CatalogModel model;
        k.start(model);
        EXPECT_EQ(model.keptFolders(), QStringList{trips});
        EXPECT_EQ(model.catalogue().count(), 2);
    }
}

TEST(CatalogModel, AChoiceThatCannotBeSavedChangesNothing)
{
    KeptFolders k;
    QDir().mkpath(k.settings()); // a folder where the file should be: neither read nor written
    makePictures(k.pictures(), 1);
    makePictures(k.dir.filePath("More"), 1);
    CatalogModel model;
    k.start(model);
    EXPECT_EQ(model.keptFolders(), QStringList{QDir::cleanPath(k.pictures())}) << "the default is still kept";
    QString why;
    EXPECT_FALSE(model.addKeptFolder(k.dir.filePath("More"), &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(model.removeKeptFolder(k.pictures(), &why));
    KeptFolders::settle(model);
    EXPECT_EQ(model.keptFolders(), QStringList{QDir::cleanPath(k.pictures())});
    EXPECT_EQ(model.catalogue().count(), 1);
}

} // namespace
