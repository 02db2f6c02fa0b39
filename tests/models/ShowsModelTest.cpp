// The shows model: what it announces for each change (and for whom), tables
// replaced by another writer read again (and its own writes not), a write
// that never replaces a file it did not read, a restore's close and reopen.
#include "models/ShowsModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::slideshow;
using orvane::models::ShowsModel;

namespace {

// Passed to open in this order: pictures, audio, headers.
const char *const kPictures = "SlideShows.cds";
const char *const kAudio = "SlideShowsAUD.cds";
const char *const kHeaders = "SlideShowsHDR.cds";

class ShowsModelTest : public ::testing::Test {
public:
    // Trip gets two pictures and a music file, and Home gets one picture. The cases rely on this:
    // pictureId("Trip", 1) is b.jpg, and the music file is in audioOf, not picturesOf.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(model.open(dir.path(), kPictures, kAudio, kHeaders).errors.isEmpty());
        model.saveHeader("Trip", {});
        model.addFile("Trip", "/p/a.jpg", " 5", "Fade", "1");
        model.addFile("Trip", "/p/b.jpg", " 5", "Fade", "1");
        model.addFile("Trip", "/m/song.mp3", "", "", "1");
        model.saveHeader("Home", {});
        model.addFile("Home", "/p/h.jpg", " 5", "", "1");
    }
    int pictureId(const QString &show, int i) { return model.picturesOf(show).at(i).id; }
    template <typename Test>
    bool eventually(Test test, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            // Each round runs events for at most 50 ms, so the deadline is checked often.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        return test();
    }
    // Lets the watcher report what it saw and the model act on it.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
        QCoreApplication::processEvents();
    }
    // Another program's store on the same files.
    void otherWriter(const std::function<void(SlideShowStore &)> &change, const QString &folder = QString())
    {
        SlideShowStore other;
        other.open(folder.isEmpty() ? dir.path() : folder, kPictures, kAudio, kHeaders);
        change(other);
        other.close();
    }

    QTemporaryDir dir;
    ShowsModel model;
};

// showsChanged counts only changes to which shows exist: a new show, a deleted one, a batch adding
// one, or deleting all. showChanged carries "" when more than one show was touched. The cases
// share the model, so after "a show deleted" Home is gone, and at the end none is left.
TEST_F(ShowsModelTest, EachChangeSaysWhichShowChangedAndWhetherTheShowsDid)
{
    struct Case {
        const char *what;
        std::function<void(ShowsModel &, ShowsModelTest &)> change;
        int shows;
        QStringList changed; // the names showChanged carried ("" any show)
    };
    const Case cases[] = {
        {"a new show", [](ShowsModel &m, ShowsModelTest &) { m.saveHeader("New", {}); }, 1, {"New"}},
        {"a show's settings saved again",
         [](ShowsModel &m, ShowsModelTest &) {
             ShowSettings s;
             s.description = "by the sea";
             m.saveHeader("Trip", s);
         },
         0, {"Trip"}},
        {"a picture added", [](ShowsModel &m, ShowsModelTest &) { m.addFile("Home", "/p/x.jpg", " 5", "", "2"); }, 0,
         {"Home"}},
        {"a transition by the picture's id",
         [](ShowsModel &m, ShowsModelTest &t) { EXPECT_TRUE(m.setEffect(t.pictureId("Home", 0), "Wipe")); }, 0,
         {"Home"}},
        {"times of one show's pictures",
         [](ShowsModel &m, ShowsModelTest &t) {
             // setTimesMs takes milliseconds and setTimes takes texts such as " 7". Touching one
             // show names it; touching two carries "".
             EXPECT_TRUE(m.setTimesMs({{t.pictureId("Trip", 0), 4350}, {t.pictureId("Trip", 1), 2000}}));
         },
         0, {"Trip"}},
        {"times of pictures of two shows",
         [](ShowsModel &m, ShowsModelTest &t) {
             EXPECT_TRUE(m.setTimes({{t.pictureId("Trip", 0), " 7"}, {t.pictureId("Home", 0), " 7"}}));
         },
         0, {""}},
        {"a motion", [](ShowsModel &m, ShowsModelTest &t) { m.setMotion(t.pictureId("Trip", 1), KenBurns{}); }, 0,
         {"Trip"}},
        {"an unknown picture's transition (nothing changes)",
         [](ShowsModel &m, ShowsModelTest &) { EXPECT_FALSE(m.setEffect(999, "Wipe")); }, 0, {}},
        {"a music file deleted",
         [](ShowsModel &m, ShowsModelTest &) { EXPECT_TRUE(m.deleteFile(m.audioOf("Trip").first().id, true)); }, 0,
         {"Trip"}},
        {"a show deleted", [](ShowsModel &m, ShowsModelTest &) { m.deleteShow("Home"); }, 1, {"Home"}},
        {"the tree narrowed (a view's choice, no change)",
         [](ShowsModel &m, ShowsModelTest &) { m.narrowHeaders("Trip"); }, 0, {}},
        {"pictures in another order", [](ShowsModel &m, ShowsModelTest &) { m.sortPictures("Path"); }, 0, {""}},
        {"two shows changed in one batch, a new one among them",
         [](ShowsModel &m, ShowsModelTest &) {
             // The Batch lives until the lambda returns. All changes made meanwhile come out as
             // one showChanged, "" here for two shows, and one showsChanged for the new Later.
             const ShowsModel::Batch batch(m);
             m.addFile("Trip", "/p/y.jpg", " 5", "", "3");
             m.saveHeader("Later", {});
             m.addFile("Later", "/p/z.jpg", " 5", "", "3");
         },
         1, {""}},
        {"one show in a batch", [](ShowsModel &m, ShowsModelTest &) {
             const ShowsModel::Batch batch(m);
             m.addFile("Trip", "/p/y2.jpg", " 5", "", "3");
             m.addFile("Trip", "/p/y3.jpg", " 5", "", "3");
         },
         0, {"Trip"}},
        {"everything deleted (the tree no longer narrowed)",
         [](ShowsModel &m, ShowsModelTest &) {
             // Narrowing is cleared before everything is deleted.
             m.narrowHeaders(QString());
             m.deleteAll();
         },
         1, {""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh spies for each case so counts do not carry over.
        QSignalSpy shows(&model, &ShowsModel::showsChanged), changed(&model, &ShowsModel::showChanged);
        c.change(model, *this);
        EXPECT_EQ(shows.count(), c.shows);
        QStringList names;
        for (const QList<QVariant> &signal : changed)
            names << signal.at(0).toString();
        EXPECT_EQ(names, c.changed);
    }
    EXPECT_TRUE(model.showNames().isEmpty());
}

// An Origin names the view for the changes made while it lives. An inner one overrides the outer
// until it ends, and after both end changeOrigin is null. The four signals therefore give tab,
// panel, tab, nullptr.
TEST_F(ShowsModelTest, AViewThatMadeAChangeIsNamedWhileItIsAnnounced)
{
    QObject tab, panel;
    QList<const QObject *> origins;
    QObject::connect(&model, &ShowsModel::showChanged, &tab, [&] { origins << model.changeOrigin(); });
    {
        const ShowsModel::Origin own(model, &tab);
        model.addFile("Trip", "/p/c.jpg", " 5", "", "2");
        {
            const ShowsModel::Origin inner(model, &panel);
            model.setEffect(pictureId("Trip", 0), "Wipe");
        }
        model.setEffect(pictureId("Trip", 0), "Fade");
    }
    model.addFile("Home", "/p/d.jpg", " 5", "", "2");
    EXPECT_EQ(origins, (QList<const QObject *>{&tab, &panel, &tab, nullptr}));
}

TEST_F(ShowsModelTest, TablesAnotherWriterReplacedAreReadAgainAndItsOwnWritesAreNot)
{
    // Narrowed first so that a reload can be seen to keep it.
    model.narrowHeaders("Trip");
    QSignalSpy outside(&model, &ShowsModel::reloadedFromOutside);
    QSignalSpy shows(&model, &ShowsModel::showsChanged);
    QSignalSpy changed(&model, &ShowsModel::showChanged);
    model.addFile("Trip", "/p/own.jpg", " 5", "", "2");
    // Events run here, so a reload of its own write would have happened by now.
    settle();
    EXPECT_EQ(outside.count(), 0) << "its own write is not read again";

    otherWriter([](SlideShowStore &s) {
        s.saveHeader("FromOutside", {});
        s.addFile("FromOutside", "/p/o.jpg", " 9", "", "3");
    });
    // The watcher sees the other writer's files; the model reads them again, announces the shows
    // and a showChanged naming no show.
    ASSERT_TRUE(eventually([&] { return outside.count() > 0; }));
    EXPECT_GE(shows.count(), 1);
    EXPECT_EQ(changed.last().at(0).toString(), QString());
    EXPECT_EQ(model.showNames(), QStringList({"FromOutside", "Home", "Trip"}));
    EXPECT_EQ(model.picturesOf("FromOutside").size(), 1);
    // a, b and own: own was written before the other store opened the files, so that store kept
    // it.
    EXPECT_EQ(model.picturesOf("Trip").size(), 3) << "what this copy wrote before is in the file read";
    EXPECT_EQ(model.narrowedTo(), "Trip") << "the tree keeps its narrowing";

    // What the program writes next keeps what the other writer added.
    model.addFile("Home", "/p/next.jpg", " 5", "", "4");
    SlideShowStore reader;
    reader.open(dir.path(), kPictures, kAudio, kHeaders);
    EXPECT_EQ(reader.picturesOf("FromOutside").size(), 1);
    EXPECT_EQ(reader.picturesOf("Home").size(), 2);
}

TEST_F(ShowsModelTest, AWriteNeverReplacesAFileItDidNotRead)
{
    // Another writer changes the tables and this copy writes before the
    // watcher has told it (no events run in between): its change lands on
    // the other writer's file, read first. Also for tables that did not
    // exist when this copy started (it started them empty in memory).
    for (const bool filesAtStart : {true, false}) {
        SCOPED_TRACE(filesAtStart ? "tables read at the start" : "no tables at the start");
        QTemporaryDir folder;
        ShowsModel shows;
        if (filesAtStart)
            otherWriter([](SlideShowStore &s) { s.addFile("Home", "/p/h.jpg", " 5", "", "1"); }, folder.path());
        // Run twice: once with tables already on disk, once with none.
        shows.open(folder.path(), kPictures, kAudio, kHeaders);
        shows.saveHeader("Trip", {}); // only the header table is written
        otherWriter(
            [](SlideShowStore &s) {
                s.saveHeader("Theirs", {});
                s.addFile("Theirs", "/p/theirs.jpg", " 5", "", "3");
            },
            folder.path());
        QSignalSpy changed(&shows, &ShowsModel::showChanged);
        // No events run between the other writer and this call, so the model must see the changed
        // files itself before writing. Doing so must not throw.
        EXPECT_NO_THROW(shows.addFile("Trip", "/p/mine.jpg", " 5", "", "3"));
        EXPECT_GE(changed.count(), 2) << "the views hear of the other writer's show and of this one's";
        EXPECT_EQ(shows.showNames(), QStringList({"Theirs", "Trip"}));

        SlideShowStore reader;
        reader.open(folder.path(), kPictures, kAudio, kHeaders);
        EXPECT_EQ(reader.showNames(), QStringList({"Theirs", "Trip"}));
        EXPECT_EQ(reader.picturesOf("Theirs").size(), 1);
        EXPECT_EQ(reader.picturesOf("Trip").size(), 1);
        // Home exists only when it was written before this model opened.
        EXPECT_EQ(reader.picturesOf("Home").size(), filesAtStart ? 1 : 0);
        reader.close();
    }
}

TEST_F(ShowsModelTest, ClosingNeverWritesOverTablesAnotherProgramMadeMeanwhile)
{
    // No slide show files at the start: the tables start empty in memory and
    // are written at the close, unless another program made them since.
    QTemporaryDir folder;
    ShowsModel shows;
    // The folder is empty here, so this model's tables start empty in memory.
    shows.open(folder.path(), kPictures, kAudio, kHeaders);
    otherWriter(
        [](SlideShowStore &s) {
            s.saveHeader("Theirs", {});
            s.addFile("Theirs", "/p/theirs.jpg", " 5", "", "3");
            s.addFile("Theirs", "/m/theirs.mp3", "", "", "3");
        },
        folder.path());
    // After close, the reader finds only the other program's show, with its one picture and one
    // music file.
    shows.close();
    SlideShowStore reader;
    reader.open(folder.path(), kPictures, kAudio, kHeaders);
    EXPECT_EQ(reader.showNames(), QStringList({"Theirs"}));
    EXPECT_EQ(reader.picturesOf("Theirs").size(), 1);
    EXPECT_EQ(reader.audioOf("Theirs").size(), 1);
}

TEST_F(ShowsModelTest, ARestoreClosesTheTablesAndReadsTheRestoredFiles)
{
    const QDir d(dir.path());
    const QString copy = d.filePath("copy.cds"), headers = d.filePath(kHeaders);
    // The header table is copied before AfterCopy is added, so the restored file lists only Home
    // and Trip.
    model.read([&](SlideShowStore &s) { s.headers().SaveToFile(copy); });
    model.saveHeader("AfterCopy", {});

    // A restore of a file that is not one of these tables leaves them open; naming the header file
    // closes them and empties the names.
    model.tablesReplacing({d.filePath("Favorites.cds")});
    EXPECT_TRUE(model.isOpen()) << "a restore of other tables leaves these open";
    model.tablesReplacing({headers});
    EXPECT_FALSE(model.isOpen());
    EXPECT_TRUE(model.showNames().isEmpty());
    ASSERT_TRUE(QFile::remove(headers));
    ASSERT_TRUE(QFile::copy(copy, headers));
    QSignalSpy shows(&model, &ShowsModel::showsChanged);
    // tablesReplaced opens the restored files and announces the shows once; AfterCopy is gone
    // because the copy predates it.
    EXPECT_TRUE(model.tablesReplaced({headers}).errors.isEmpty());
    EXPECT_TRUE(model.isOpen());
    EXPECT_EQ(shows.count(), 1);
    EXPECT_EQ(model.showNames(), QStringList({"Home", "Trip"}));
}

} // namespace
