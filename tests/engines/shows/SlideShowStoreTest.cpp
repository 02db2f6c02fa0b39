// The slide show store on small tables made by each test: classification,
// time texts, headers, files added and rewritten, trees, deletions, and
// unreadable files.
#include "engines/shows/SlideShowStore.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace orvane::slideshow;

namespace {

// Each test gets a fresh temporary folder with the store opened on three table files inside it.
// reopen() closes the store and opens it again on the same files, so a test can check what was
// really written rather than what is held in memory.
class ShowStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        reopen();
    }
    void reopen()
    {
        store.close();
        // Every store in these tests opens the same three file names in the same order, so a
        // second store on the folder reads what the first one wrote.
        store.open(dir.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    }
    // Keeps the list's own order, so comparisons with the result also check the order the store
    // returned.
    static QStringList paths(const QList<ShowFile> &files)
    {
        QStringList out;
        for (const auto &f : files)
            out << f.path;
        return out;
    }
    QTemporaryDir dir;
    SlideShowStore store;
};

} // namespace

// Audio is decided by extension regardless of case: "a.MP3" counts as audio and its type is the
// lower-case "mp3". Video and pictures are not audio, and a path with no extension has an empty
// type.
TEST(SlideShowRulesTest, FilesAreAudioOnlyByFiveExtensionsAndTimesAreTheTextBeforeSeconds)
{
    const struct {
        const char *path;
        bool audio;
        const char *type;
    } files[] = {
        {"/m/a.MP3", true, "mp3"}, {"/m/b.wav", true, "wav"}, {"/m/c.rmi", true, "rmi"},
        {"/v/d.mp4", false, "mp4"}, {"/v/e.wmv", false, "wmv"}, {"/p/f.jpg", false, "jpg"},
        {"/p/noext", false, ""},
    };
    for (const auto &f : files) {
        EXPECT_EQ(isAudioFile(f.path), f.audio) << f.path;
        EXPECT_EQ(fileType(f.path), QString(f.type)) << f.path;
    }
    const struct {
        const char *item, *text;
        int seconds;
    } times[] = {{" 5 Seconds", " 5", 5}, {"10 Seconds", "10", 10}, {"30 Seconds", "30", 30}, {" ", "", 0}};
    for (const auto &t : times) {
        EXPECT_EQ(timeText(t.item), QString(t.text)) << t.item;
        EXPECT_EQ(timeSeconds(timeText(t.item)), t.seconds) << t.item;
    }
}

TEST_F(ShowStoreTest, FilesAddedTwiceAreRewrittenAndEachShowKeepsItsOwnRecord)
{
    // The arguments are show, path, time, effect and last-updated stamp. The record for a path is
    // kept per show, so "/p/a.jpg" in Summer and in Winter are separate records.
    store.addFile("Summer", "/p/b.jpg", " 5", "FadeTransition", "t1");
    store.addFile("Summer", "/p/a.jpg", " 3", "SwirlTransition", "t1");
    store.addFile("Summer", "/m/song.mp3", "", "", "t1");
    store.addFile("Summer", "/v/clip.mp4", " 4", "FadeTransition", "t1");
    store.addFile("Winter", "/p/a.jpg", "10", "RippleTransition", "t2");
    store.addFile("Summer", "/p/a.jpg", "20", "WaveTransition", "t3"); // rewritten, not added
    // Worked count: Summer's b.jpg, a.jpg and clip.mp4 plus Winter's a.jpg make 4 picture records.
    // A video goes to the picture table, and only song.mp3 goes to the audio table.
    EXPECT_EQ(store.pictures().RecordCount(), 4);
    EXPECT_EQ(store.audio().RecordCount(), 1);

    const auto summer = store.picturesOf("Summer");
    // The records come back sorted by path, not in the order they were added.
    EXPECT_EQ(paths(summer), QStringList({"/p/a.jpg", "/p/b.jpg", "/v/clip.mp4"})); // path order
    EXPECT_EQ(summer[0].time, QString("20"));
    EXPECT_EQ(summer[0].effect, QString("WaveTransition"));
    EXPECT_EQ(summer[0].lastUpdated, QString("t3"));
    EXPECT_EQ(summer[2].type, QString("mp4"));
    EXPECT_EQ(store.picturesOf("Winter")[0].time, QString("10"));
    EXPECT_EQ(paths(store.audioOf("Summer")), QStringList({"/m/song.mp3"}));

    // Written at once: a new store reads the same.
    SlideShowStore again;
    // The first store is still open here, so the records must already be on disk without any close
    // or flush.
    again.open(dir.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    EXPECT_EQ(again.pictures().RecordCount(), 4);
    EXPECT_EQ(again.audio().RecordCount(), 1);
}

TEST_F(ShowStoreTest, HeadersKeepTheSettingsWithColoursAsUnsignedNumbers)
{
    ShowSettings s;
    s.description = "Beach days";
    s.pcntScreen = 2;
    s.backColor = 0xFF000000;
    s.innerColor = 0x80FF0000;
    s.innerSize = 4;
    s.outerSize = 9;
    s.geometry = 3;
    s.stretch = true;
    s.dateCreated = "now";
    store.saveHeader("Summer", s);
    // The colour 0xFF000000 reads back as 4278190080, not as a negative 32-bit value. A field read
    // as a signed int would break this expectation.
    EXPECT_EQ(store.headers().FieldByName("BackColor").AsLargeInt(), 4278190080LL);
    s.description = "Changed";
    store.saveHeader("Summer", s); // the same header, updated
    store.saveHeader("Autumn", ShowSettings());
    // Saving "Summer" twice updated one header. The names come back sorted, so the later "Autumn"
    // comes first.
    EXPECT_EQ(store.showNames(), QStringList({"Autumn", "Summer"}));

    reopen();
    ShowHeader h;
    // After reopen, every setting is read from the header file rather than from the saved
    // ShowSettings object.
    ASSERT_TRUE(store.findHeader("Summer", &h));
    EXPECT_EQ(h.settings.description, QString("Changed"));
    EXPECT_EQ(h.settings.innerColor, 0x80FF0000u);
    EXPECT_EQ(h.settings.pcntScreen, 2);
    EXPECT_EQ(h.settings.geometry, 3);
    EXPECT_TRUE(h.settings.stretch);
    EXPECT_EQ(h.settings.outerSize, 9);
}

TEST_F(ShowStoreTest, TreesFollowTheNarrowingAndDeletionsReachEveryTable)
{
    for (const char *show : {"A", "B"}) {
        store.saveHeader(show, ShowSettings());
        store.addFile(show, "/p/1.jpg", " 5", "FadeTransition", "t");
        store.addFile(show, "/m/1.mp3", "", "", "t");
    }
    store.saveHeader("Empty", ShowSettings());
    auto trees = store.trees();
    // There is one tree per header, sorted by name: A, B, Empty. A header with no files still
    // gives a tree.
    ASSERT_EQ(trees.size(), 3);
    EXPECT_EQ(trees[0].header.name, QString("A"));
    EXPECT_EQ(trees[0].pictures.size(), 1);
    EXPECT_EQ(trees[0].audio.size(), 1);
    EXPECT_TRUE(trees[2].pictures.isEmpty()); // a show without files is a root without children

    // Narrowing limits the headers to the given name. Passing an empty QString() lifts the
    // narrowing again.
    store.narrowHeaders("B");
    trees = store.trees();
    ASSERT_EQ(trees.size(), 1);
    EXPECT_EQ(trees[0].header.name, QString("B"));

    store.narrowHeaders(QString());
    // Deleting a show removes its header and its file records in both tables. That leaves 1
    // picture, 1 audio record and 2 headers: B and Empty.
    store.deleteShow("A");
    EXPECT_EQ(store.showNames(), QStringList({"B", "Empty"}));
    EXPECT_TRUE(store.picturesOf("A").isEmpty());
    EXPECT_TRUE(store.audioOf("A").isEmpty());
    EXPECT_EQ(store.picturesOf("B").size(), 1);
    reopen();
    EXPECT_EQ(store.pictures().RecordCount(), 1);
    EXPECT_EQ(store.audio().RecordCount(), 1);
    EXPECT_EQ(store.headers().RecordCount(), 2);

    // Delete All while narrowed: every file record, only the narrowed header.
    store.narrowHeaders("B");
    // Every picture and audio record goes, but only the narrowed header B is removed, so the
    // header "Empty" survives.
    store.deleteAll();
    reopen();
    EXPECT_EQ(store.pictures().RecordCount(), 0);
    EXPECT_EQ(store.audio().RecordCount(), 0);
    EXPECT_EQ(store.showNames(), QStringList({"Empty"}));
}

TEST_F(ShowStoreTest, OneFilesTimeAndTransitionAndItsDeletion)
{
    store.addFile("S", "/p/1.jpg", " 5", "FadeTransition", "t");
    const int id = store.picturesOf("S")[0].id;
    EXPECT_TRUE(store.setEffect(id, "DropTransition"));
    EXPECT_TRUE(store.setTime(id, "12"));
    // Only one record exists, so id + 100 matches nothing and the change reports false instead of
    // touching another row.
    EXPECT_FALSE(store.setTime(id + 100, "1"));
    EXPECT_EQ(store.picturesOf("S")[0].effect, QString("DropTransition"));
    EXPECT_EQ(store.picturesOf("S")[0].time, QString("12"));
    // The second argument chooses the audio table, as with deleteFile(song, true) below. Deleting
    // the same id twice gives false the second time.
    EXPECT_TRUE(store.deleteFile(id, false));
    EXPECT_FALSE(store.deleteFile(id, false));
    EXPECT_TRUE(store.picturesOf("S").isEmpty());
}

// Each change of the store is in its files at once: a second store opened on
// the same folder (as a backup copy or another copy of the program would
// read them) sees it without any further write.
TEST_F(ShowStoreTest, EveryChangeIsInTheFilesAtOnce)
{
    store.saveHeader("S", ShowSettings());
    store.addFile("S", "/p/1.jpg", " 5", "FadeTransition", "t");
    store.addFile("S", "/p/2.jpg", " 5", "FadeTransition", "t");
    store.addFile("S", "/m/song.mp3", "", "", "t");
    const QList<ShowFile> pictures = store.picturesOf("S");
    const int first = pictures[0].id, second = pictures[1].id;
    const int song = store.audioOf("S")[0].id;
    // A new store is opened on each call, so the lines describe the files on disk. Picture lines
    // take the form "path|time|effect" and audio lines are the path alone.
    auto onDisk = [this] {
        SlideShowStore other;
        other.open(dir.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        QStringList out;
        for (const ShowFile &f : other.picturesOf("S"))
            out << f.path + "|" + f.time + "|" + f.effect;
        for (const ShowFile &f : other.audioOf("S"))
            out << f.path;
        return out;
    };
    const struct {
        const char *what;
        std::function<bool()> change;
        QStringList files;
    } steps[] = {
        {"a transition", [&] { return store.setEffect(first, "SwirlTransition"); },
         {"/p/1.jpg| 5|SwirlTransition", "/p/2.jpg| 5|FadeTransition", "/m/song.mp3"}},
        {"a time", [&] { return store.setTime(second, "12"); },
         {"/p/1.jpg| 5|SwirlTransition", "/p/2.jpg|12|FadeTransition", "/m/song.mp3"}},
        {"a picture deleted", [&] { return store.deleteFile(first, false); },
         {"/p/2.jpg|12|FadeTransition", "/m/song.mp3"}},
        {"a music file deleted", [&] { return store.deleteFile(song, true); }, {"/p/2.jpg|12|FadeTransition"}},
    };
    // The steps run in order on the same store, so each expected list includes the changes made by
    // the earlier steps.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(step.change());
        EXPECT_EQ(onDisk(), step.files);
    }
}

// A damaged file and a file of another table (too few fields, so reading
// its rows would fail later) are both moved aside with their bytes kept.
TEST(SlideShowStoreFileTest, UnreadableTablesAreMovedAsideNotDeleted)
{
    QTemporaryDir dir;
    QHash<QString, QByteArray> written;
    {
        QFile f(dir.filePath("SlideShows.cds"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // This file is plain text, not a table at all.
        f.write("not a table");
        written["not a table"] = "not a table";
    }
    {
        using namespace orvane::table;
        // This is a valid table with only Name and Path fields. It is saved under the third file
        // name, where the store expects its header table.
        ClientDataSet other(QList<FieldDef>{{"Name", FieldType::String, 50}, {"Path", FieldType::String, 150}});
        other.CreateDataSet();
        other.Append();
        other.setValue(0, "Show");
        other.setValue(1, "/p/1.jpg");
        other.Post();
        other.SaveToFile(dir.filePath("SlideShowsHDR.cds"));
        QFile f(dir.filePath("SlideShowsHDR.cds"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        written["other table"] = f.readAll();
    }
    SlideShowStore store;
    const auto result = store.open(dir.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    // Exactly the two bad files are set aside, each with an error. The audio file is simply
    // absent, and that is not counted as unreadable.
    EXPECT_EQ(result.setAside.size(), 2);
    EXPECT_EQ(result.errors.size(), 2);
    QList<QByteArray> kept;
    // Each file that was set aside is read back to show its bytes were moved unchanged, not
    // rewritten or lost.
    for (const QString &aside : result.setAside) {
        QFile f(aside);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        kept << f.readAll();
    }
    EXPECT_TRUE(kept.contains(written["not a table"]));
    EXPECT_TRUE(kept.contains(written["other table"]));
    // After setting the files aside, the store starts empty and stays usable. A store opened later
    // reads the new tables and finds nothing to set aside.
    EXPECT_TRUE(store.trees().isEmpty());
    store.addFile("S", "/p/1.jpg", " 5", "FadeTransition", "t");
    store.saveHeader("S", ShowSettings());
    EXPECT_EQ(store.trees().size(), 1);
    SlideShowStore again;
    EXPECT_TRUE(again.open(dir.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds").setAside.isEmpty());
    EXPECT_EQ(again.pictures().RecordCount(), 1);
}

TEST(SlideShowRulesTest, DisplayTimesShowAsTheEditorListsThem)
{
    const struct {
        qint64 ms;
        const char *label, *text;
    } times[] = {{5000, " 5", " 5"},       {4350, " 4.35", " 4"}, {4500, " 4.5", " 5"},
                 {10460, "10.46", "10"}, {177000, "177", "177"}, {0, " 0", " 0"}};
    for (const auto &t : times) {
        EXPECT_EQ(timeLabel(t.ms), QString(t.label)) << t.ms;
        EXPECT_EQ(timeTextOfMs(t.ms), QString(t.text)) << t.ms;
    }
}

TEST_F(ShowStoreTest, ExactTimesAreKeptBesideTheWholeSecondsEveryReaderSees)
{
    for (const char *p : {"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"})
        store.addFile("Trip", p, " 5", "FadeTransition", "t1");
    // Whole seconds alone leave the table as older copies wrote it.
    QList<ShowFile> trip = store.picturesOf("Trip");
    ASSERT_TRUE(store.setTimesMs({{trip[0].id, 9000}}));
    // A time of exactly 9000 ms fits TranTime as " 9", so no exact-time field is added to the
    // table.
    EXPECT_FALSE(hasExactTimeField(store.pictures()));

    // 10460 ms forces the exact-time field to be added. TranTime still gets the rounded "10",
    // which is the value readers of whole seconds see.
    ASSERT_TRUE(store.setTimesMs({{trip[0].id, 10460}, {trip[1].id, 10460}, {trip[2].id, 10000}}));
    EXPECT_TRUE(hasExactTimeField(store.pictures()));
    ASSERT_TRUE(store.setMotion(trip[2].id, KenBurns{Motion::GentleZoomIn})); // both kinds of added fields
    reopen();
    trip = store.picturesOf("Trip");
    ASSERT_EQ(trip.size(), 3);
    EXPECT_EQ(trip[0].time, "10");
    EXPECT_EQ(trip[0].displayMs(), 10460);
    EXPECT_EQ(trip[0].timeShown(), "10.46");
    EXPECT_EQ(trip[2].time, "10");
    // 10000 ms is whole, so this row carries no exact time (-1) even though the field now exists
    // in the table.
    EXPECT_EQ(trip[2].exactMs, -1);
    EXPECT_EQ(trip[2].motion.motion, Motion::GentleZoomIn);

    // A reader that knows only TranTime changes the first picture's time:
    // the stale exact time no longer counts.
    auto &t = store.pictures();
    // The filter is cleared and the table is indexed by ID, so Locate finds the row whatever
    // narrowing or order the store left behind.
    t.setFilter(QString());
    t.setIndexFieldNames("ID");
    ASSERT_TRUE(t.Locate("ID", {trip[0].id}));
    t.Edit();
    t.setValue(PictureField::TranTime, "12");
    t.Post();
    // Only TranTime is written here and the exact-time field still holds 10460. The expectation
    // below is that displayMs then follows TranTime's 12 seconds.
    t.SaveToFile();
    // A time chosen from the list is whole seconds; so is a file added again.
    ASSERT_TRUE(store.setTime(trip[1].id, " 7"));
    // Adding the file again with an extra 8250 ms sets its exact time. Adding it later without
    // that argument falls back to " 8", which gives 8000.
    store.addFile("Trip", "/p/c.jpg", " 8", "FadeTransition", "t2", 8250);
    reopen();
    trip = store.picturesOf("Trip");
    EXPECT_EQ(trip[0].displayMs(), 12000);
    EXPECT_EQ(trip[1].displayMs(), 7000);
    EXPECT_EQ(trip[2].displayMs(), 8250);
    store.addFile("Trip", "/p/c.jpg", " 8", "FadeTransition", "t3");
    EXPECT_EQ(store.picturesOf("Trip")[2].displayMs(), 8000);
}
