// Transfer packages: built from a sender's tables, extracted and merged into
// a receiver's tables; hostile packages refused with nothing written outside
// the receiver's Pictures folder.
#include "engines/packages/Packages.h"

#include "engines/table/ClientDataSet.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/shows/SlideShowStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

// GoogleTest finds this overload by the argument's type and uses it to print QString values in
// quotes in failure messages.
void PrintTo(const QString &s, std::ostream *os);
using namespace orvane;
using namespace orvane::packages;
using table::ClientDataSet;

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Missing parent folders are created first; ASSERT_TRUE in a void helper returns only from the
// helper, so a failed open fails the test but the caller goes on.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file gives an empty array, so the comparisons that use it fail instead
// of throwing.
QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Names are returned in archive order, and the tests rely on that order, with the package table
// first.
QStringList ZipNames(const QString &path)
{
    zip::ZipReader reader;
    EXPECT_TRUE(reader.open(path)) << reader.errorString().toStdString();
    QStringList names;
    for (const auto &e : reader.entries())
        names << e.name;
    return names;
}

// Paths come back relative to the folder, hidden files included, and sorted so results do not
// depend on directory order; folders themselves are not listed.
QStringList FilesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// Rows of a table file, each as its fields joined by "|" from position `from` on.
QStringList Rows(const QString &path, int from)
{
    ClientDataSet t;
    t.LoadFromFile(path);
    QStringList rows;
    // Walks the rows in the table's current order; from skips leading fields, so from 0 keeps
    // every field and from 1 drops the first.
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList fields;
        for (int f = from; f < t.FieldCount(); ++f)
            fields << t.Value(f).toString();
        rows << fields.join('|');
    }
    return rows;
}

// One copy of the program's folders: its root, organizer and slide show tables.
struct Copy {
    // The temporary folder is declared first, so it exists before the stores open their files in
    // it and is removed only after both stores are destroyed.
    QTemporaryDir dir;
    organizer::OrganizerStore organizer;
    slideshow::SlideShowStore shows;

    Copy()
    {
        // Table paths are built from root(), which is the same folder the package functions
        // receive.
        organizer.open(root() + "/Favorites.cds");
        // The SlideShow folder must exist before shows.open is given its three table names there.
        QDir().mkpath(root() + "/SlideShow");
        shows.open(root() + "/SlideShow", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    }
    QString root() const { return dir.path(); }
    QString at(const QString &rel) const { return dir.filePath(rel); }

    void addAlbum(const QString &album, const QStringList &files, const QString &entryName = QString())
    {
        organizer::RecordDetails header;
        header.recordType = " A";
        header.name = album;
        header.description = "Holiday pictures";
        header.lastUpdated = "20261213";
        organizer.saveRecord(album, header);
        for (const QString &file : files) {
            WriteFile(at("photos/" + file), ("picture " + file).toUtf8());
            organizer.addEntry("DA", at("photos/" + file), album, "desc " + file, "High", "Family", "20261213");
        }
        if (!entryName.isEmpty()) {
            // The entries' Name: by default the file name; the Mobile case names one.
            ClientDataSet &t = organizer.table();
            // Clearing the filter exposes every row, so every entry row of every album gets its
            // file name, not only this album's rows.
            t.setFilter(QString());
            for (t.First(); !t.Eof(); t.Next()) {
                if (t.Value(organizer::colRecordType).toString() == "DA") {
                    t.Edit();
                    // Name becomes the last part of the row's path, e.g. .../photos/a.jpg gives
                    // a.jpg.
                    t.setValue(organizer::colName, QFileInfo(t.Value(organizer::colPath).toString()).fileName());
                    t.Post();
                }
            }
        }
    }

    // Rows of the organizer table as "RecordType|Name|Path|LinkName".
    QStringList organizerRows()
    {
        ClientDataSet &t = organizer.table();
        // The filter is cleared and the sort is fixed to RecordType, LinkName, Name, so the list
        // order is the same on every run; the store keeps this sort afterwards.
        t.setFilter(QString());
        t.setIndexFieldNames("RecordType;LinkName;Name");
        QStringList rows;
        for (t.First(); !t.Eof(); t.Next())
            rows << QStringList{t.Value(organizer::colRecordType).toString(), t.Value(organizer::colName).toString(),
                                t.Value(organizer::colPath).toString(), t.Value(organizer::colLinkName).toString()}
                        .join('|');
        return rows;
    }
};

void NameEntries(Copy &c)
{
    // Gives every entry row in the store, across all albums, its file name as Name; it acts only
    // on rows present when called, so albums added later keep unnamed entries.
    ClientDataSet &t = c.organizer.table();
    t.setFilter(QString());
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.Value(organizer::colRecordType).toString() == "DA") {
            t.Edit();
            t.setValue(organizer::colName, QFileInfo(t.Value(organizer::colPath).toString()).fileName());
            t.Post();
        }
    }
}

TEST(PackageNames, QuestionsAndNames)
{
    // The question texts are compared word for word, including the space before the question mark.
    EXPECT_EQ(AlbumSendQuestion("Rome"), "Do you want to Send this Photo Album - Rome to selected PC or Device ?");
    EXPECT_EQ(SlideShowSendQuestion("Show"), "Do you want to Send this Slide Show - Show to selected PC or Device ?");
    EXPECT_EQ(ReceiveQuestion("Rome^|^GalveryApp1:Ann 17"),
              "Do You want to Add this Photo Album or Slide Show Rome^|^GalveryApp1:Ann 17 just Sent ?");
    // Each case gives the sender's file name, the list, whether the peer is mobile, and the
    // expected entry name. For a mobile peer the name is "PA", then the list, then the stem, then
    // ".jpg". "a.b.JPEG" loses only its last suffix and becomes "PARomea.b.jpg", and "noext" gains
    // no extension.
    struct Case {
        const char *own, *list;
        bool mobile;
        const char *entry;
    } cases[] = {
        {"b.png", "Rome", false, "b.png"},
        {"b.png", "Rome", true, "PARomeb.jpg"},
        {"a.b.JPEG", "Rome", true, "PARomea.b.jpg"},
        {"noext", "Rome", true, "PARomenoext"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PackageEntryName(c.own, c.list, c.mobile), c.entry) << c.own;
    // Only a peer name that ends in " Mobile" counts; the same word elsewhere in the name does
    // not.
    EXPECT_TRUE(IsMobilePeer("GalveryApp1:Ann Mobile"));
    EXPECT_FALSE(IsMobilePeer("GalveryApp1:Mobile Ann"));
    // FileNameOf drops the folders and trims the surrounding spaces.
    EXPECT_EQ(FileNameOf("/home/ann/pics/ a.jpg "), "a.jpg");
    EXPECT_EQ(FileNameOf(" plain.jpg"), "plain.jpg");
    // A received package's question names the list and who sent it, not the
    // receiver's own entry that ends the description.
    const struct {
        const char *description, *sender, *name;
    } received[] = {
        {"FileTrip^|^GalveryApp1:Bee 147", "Ann", "Trip from Ann"},
        {"FileTrip^|^GalveryApp1:Bee 147", "", "Trip"},
        {"FileA^|^B^|^GalveryApp1:Bee 1", "Ann", "A^|^B from Ann"},
        {"FileNo entry", " ", "No entry"},
    };
    // PackageListName drops the leading "File" and the last "^|^" part, so "FileA^|^B^|^..." gives
    // "A^|^B", and a description without the separator keeps its whole text. ReceivedPackageName
    // adds " from <sender>" unless the sender is empty or blank.
    for (const auto &c : received)
        EXPECT_EQ(ReceivedPackageName(PackageListName(c.description), c.sender), c.name) << c.description;
}

TEST(AlbumPackage, TwoPicturesGiveThreeEntriesTableFirstAndMobileNames)
{
    // An empty or non-mobile peer keeps the files' own names, while a mobile peer gets renamed
    // .jpg entries, b.png included.
    struct Case {
        const char *peer;
        QStringList entries;
    } cases[] = {
        {"", {"Transfer.cds", "a.jpg", "b.png"}},
        {"GalveryApp1:Ann 17", {"Transfer.cds", "a.jpg", "b.png"}},
        {"GalveryApp1:Ann Mobile", {"Transfer.cds", "PARomea.jpg", "PARomeb.jpg"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.peer);
        Copy sender;
        sender.addAlbum("Rome", {"a.jpg", "b.png"});
        // Only Rome's entries are named here, because Other is added afterwards; the package must
        // hold Rome's rows and none of Other's.
        NameEntries(sender);
        sender.addAlbum("Other", {"c.jpg"});
        // This sort is checked again at the end, to show that building leaves the store's sort and
        // filter as they were.
        sender.organizer.table().setIndexFieldNames("Name");
        const BuildResult built = BuildAlbumPackage(sender.organizer, sender.root(), organizer::kAlbum, "Rome", c.peer);
        ASSERT_TRUE(built.ok) << built.error.toStdString();
        // rows counts the header plus the two entries, matching the zip's table plus two files.
        EXPECT_EQ(built.rows, 3);
        EXPECT_EQ(built.zipPath, sender.at("Transfer.Zip"));
        EXPECT_EQ(ZipNames(built.zipPath), c.entries);
        // Contents unchanged; every entry Deflate.
        zip::ZipReader reader;
        ASSERT_TRUE(reader.open(built.zipPath));
        QByteArray bytes;
        // The third entry is b.png or its mobile name; either way its bytes are the ones addAlbum
        // wrote.
        ASSERT_TRUE(reader.readEntry(c.entries[2], &bytes, 1000));
        EXPECT_EQ(bytes, "picture b.png");
        for (const auto &e : reader.entries())
            EXPECT_EQ(e.compressionMethod, ZIP_CM_DEFLATE);
        // The header first, then the entries; IDs numbered anew from 1.
        const QStringList rows = Rows(sender.at("Transfer.cds"), 0);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_TRUE(rows[0].startsWith("1| A|Rome|Holiday pictures|")) << rows[0].toStdString();
        // The sender's absolute picture path is carried in the table, and the IDs restart at 1
        // with the header.
        EXPECT_TRUE(rows[1].startsWith("2|DA|a.jpg|desc a.jpg|" + sender.at("photos/a.jpg") + "|Rome|High|Family"))
            << rows[1].toStdString();
        // The store's view is as it was.
        EXPECT_EQ(sender.organizer.table().IndexFieldNames(), "Name");
        EXPECT_TRUE(sender.organizer.table().Filter().isEmpty());
    }
}

TEST(AlbumPackage, MissingFileIsLeftOutAndReported)
{
    Copy sender;
    sender.addAlbum("Rome", {"a.jpg", "b.jpg"});
    // b.jpg is deleted after its row exists, so the build still succeeds, lists that path in
    // missingFiles and packs only a.jpg.
    QFile::remove(sender.at("photos/b.jpg"));
    const BuildResult built = BuildAlbumPackage(sender.organizer, sender.root(), organizer::kAlbum, "Rome", "");
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    EXPECT_EQ(built.missingFiles, QStringList{sender.at("photos/b.jpg")});
    EXPECT_EQ(ZipNames(built.zipPath), QStringList({"Transfer.cds", "a.jpg"}));
}

TEST(AlbumPackage, ReceivedTwiceLeavesOneRowPerEntryWithPathsInPictures)
{
    Copy sender, receiver;
    sender.addAlbum("Rome", {"a.jpg", "b.jpg"});
    NameEntries(sender);
    receiver.addAlbum("Home", {"h.jpg"});
    const BuildResult built = BuildAlbumPackage(sender.organizer, sender.root(), organizer::kAlbum, "Rome", "");
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    // The same package is extracted and imported twice: the first round appends the header and two
    // entries, and the second updates those three rows, so nothing is duplicated.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const ExtractResult got = ExtractPackage(built.zipPath, receiver.root());
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_TRUE(got.hasAlbum);
        EXPECT_FALSE(got.hasSlideShow);
        const ImportResult imported = ImportAlbumPackage(receiver.organizer, receiver.root());
        ASSERT_TRUE(imported.ok) << imported.error.toStdString();
        EXPECT_EQ(imported.appended, round == 0 ? 3 : 0);
        EXPECT_EQ(imported.updated, round == 0 ? 0 : 3);
    }
    // The expected order follows organizerRows' sort. The received header's path is
    // Pictures/<album> and each received entry points into Pictures. The receiver's own Home rows
    // keep their paths, and Home's header has an empty path.
    const QString pics = receiver.at("Pictures");
    EXPECT_EQ(receiver.organizerRows(),
              QStringList({" A|Home|" + receiver.at("photos/h.jpg").left(0) + "|", " A|Rome|" + pics + "/Rome|",
                           "DA|h.jpg|" + receiver.at("photos/h.jpg") + "|Home", "DA|a.jpg|" + pics + "/a.jpg|Rome",
                           "DA|b.jpg|" + pics + "/b.jpg|Rome"}));
    EXPECT_EQ(ReadFile(pics + "/a.jpg"), "picture a.jpg");
    // Written to the organizer file at once.
    organizer::OrganizerStore reread;
    reread.open(receiver.at("Favorites.cds"));
    EXPECT_EQ(reread.table().RecordCount(), 5);
}

// A received file never replaces the user's own file of the same name: it
// is written as "A-2.jpg" and the rows point at it; a file that already
// holds the same bytes is used as it is, so the same package received again
// adds no copy; the package's own table is replaced each time.
TEST(ReceivedPackage, AFileOfTheSameNameIsKeptAndTheRowsPointAtTheFileWritten)
{
    Copy sender, receiver;
    sender.addAlbum("Rome", {"A.jpg", "B.jpg", "C.jpg"});
    NameEntries(sender);
    WriteFile(sender.at("photos/song.mp3"), "sound song.mp3");
    // The show reuses A.jpg from the album and adds a sound file, so both packages meet name
    // clashes in Pictures.
    for (const char *file : {"A.jpg", "song.mp3"})
        sender.shows.addFile("Trip", sender.at(QString("photos/") + file), " 5", "Fade", "20261213");
    const QString pics = receiver.at("Pictures");
    WriteFile(pics + "/A.jpg", "the receiver's own A");     // differs from the sent one
    WriteFile(pics + "/B.jpg", "picture B.jpg");            // the same bytes as the sent one
    WriteFile(pics + "/song.mp3", "the receiver's own song");
    // A stale table from an earlier package, which extraction must replace.
    WriteFile(pics + "/Transfer.cds", "an older package's table");
    const BuildResult album = BuildAlbumPackage(sender.organizer, sender.root(), organizer::kAlbum, "Rome", "");
    ASSERT_TRUE(album.ok) << album.error.toStdString();
    const BuildResult show = BuildSlideShowPackage(sender.shows, sender.root(), "Trip", "");
    ASSERT_TRUE(show.ok) << show.error.toStdString();

    // In the second round A-2.jpg already holds the sent bytes and is reused, so no third copy
    // appears.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const ExtractResult got = ExtractPackage(album.zipPath, receiver.root());
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_EQ(got.storedAs.value("A.jpg"), "A-2.jpg");
        EXPECT_EQ(got.storedAs.value("B.jpg"), "B.jpg");
        EXPECT_EQ(got.storedAs.value("C.jpg"), "C.jpg");
        // storedAs maps each package name to the file actually written, so the rows point at
        // A-2.jpg and not at the user's A.jpg.
        const ImportResult imported = ImportAlbumPackage(receiver.organizer, receiver.root(), got.storedAs);
        ASSERT_TRUE(imported.ok) << imported.error.toStdString();
        const ExtractResult gotShow = ExtractPackage(show.zipPath, receiver.root());
        ASSERT_TRUE(gotShow.ok) << gotShow.error.toStdString();
        // The show's A.jpg has the same bytes as the album's, so it maps to the A-2.jpg already
        // written.
        EXPECT_EQ(gotShow.storedAs.value("A.jpg"), "A-2.jpg");
        EXPECT_EQ(gotShow.storedAs.value("song.mp3"), "song-2.mp3");
        const ImportResult importedShow =
            ImportSlideShowPackage(receiver.shows, receiver.root(), "20261214", gotShow.storedAs);
        ASSERT_TRUE(importedShow.ok) << importedShow.error.toStdString();
    }
    EXPECT_EQ(ReadFile(pics + "/A.jpg"), "the receiver's own A");
    EXPECT_EQ(ReadFile(pics + "/A-2.jpg"), "picture A.jpg");
    EXPECT_EQ(ReadFile(pics + "/B.jpg"), "picture B.jpg");
    EXPECT_EQ(ReadFile(pics + "/song.mp3"), "the receiver's own song");
    EXPECT_EQ(ReadFile(pics + "/song-2.mp3"), "sound song.mp3");
    // Exactly these files remain: each package table once, the two renamed copies, and the user's
    // originals.
    EXPECT_EQ(FilesUnder(pics), QStringList({"A-2.jpg", "A.jpg", "B.jpg", "C.jpg", "Transfer.cds", "Transfer2.cds",
                                             "song-2.mp3", "song.mp3"}));
    // The stale table was replaced by a received one.
    EXPECT_NE(ReadFile(pics + "/Transfer.cds"), "an older package's table");
    EXPECT_EQ(receiver.organizerRows(),
              QStringList({" A|Rome|" + pics + "/Rome|", "DA|A.jpg|" + pics + "/A-2.jpg|Rome",
                           "DA|B.jpg|" + pics + "/B.jpg|Rome", "DA|C.jpg|" + pics + "/C.jpg|Rome"}));
    QStringList slides, audio;
    for (const slideshow::ShowFile &f : receiver.shows.picturesOf("Trip"))
        slides << f.path;
    for (const slideshow::ShowFile &f : receiver.shows.audioOf("Trip"))
        audio << f.path;
    EXPECT_EQ(slides, QStringList{pics + "/A-2.jpg"});
    EXPECT_EQ(audio, QStringList{pics + "/song-2.mp3"});
}

TEST(AlbumPackage, HostileRowNamesStayInsidePictures)
{
    Copy receiver;
    // A hand-built package table with the organizer's fields but with row names that climb out of
    // Pictures or are absolute.
    ClientDataSet t(organizer::organizerFieldDefs());
    t.setFileName(receiver.at("Pictures/Transfer.cds"));
    QDir().mkpath(receiver.at("Pictures"));
    t.CreateDataSet();
    for (const char *name : {"../../evil.jpg", "/etc/passwd"}) {
        t.Append();
        t.setValue(organizer::colRecordType, "DA");
        t.setValue(organizer::colName, name);
        t.setValue(organizer::colLinkName, "X");
        t.Post();
    }
    t.SaveToFile();
    const ImportResult imported = ImportAlbumPackage(receiver.organizer, receiver.root());
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    // Whatever the name, each imported path's folder must be Pictures itself.
    for (const QString &row : receiver.organizerRows()) {
        const QString path = row.section('|', 2, 2);
        EXPECT_EQ(QFileInfo(path).absolutePath(), receiver.at("Pictures")) << path.toStdString();
    }
    // A table with other fields is refused with a message.
    ClientDataSet wrong(slideshow::pictureFieldDefs());
    wrong.setFileName(receiver.at("Pictures/Transfer.cds"));
    // The old table file is removed first, so the new one is created fresh with the picture
    // fields.
    QFile::remove(receiver.at("Pictures/Transfer.cds"));
    wrong.CreateDataSet();
    wrong.SaveToFile();
    const ImportResult refused = ImportAlbumPackage(receiver.organizer, receiver.root());
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("expected fields")) << refused.error.toStdString();
    // A file that is not a table at all also fails the import.
    WriteFile(receiver.at("Pictures/Transfer.cds"), "<not a table");
    EXPECT_FALSE(ImportAlbumPackage(receiver.organizer, receiver.root()).ok);
}

TEST(SlideShowPackage, ThreeSlidesAndAudioTravelAndEveryPictureStaysASlide)
{
    Copy sender, receiver;
    // Five files with extensions in mixed case, one of them sound; the second show, Else, must
    // stay out of Trip's package.
    for (const char *file : {"s1.jpg", "s2.JPG", "s3.png", "song.mp3", "s4.Tif"}) {
        WriteFile(sender.at(QString("media/") + file), QByteArray("bytes of ") + file);
        sender.shows.addFile("Trip", sender.at(QString("media/") + file), " 5", "Fade", "20261213");
    }
    WriteFile(sender.at("media/other.jpg"), "x");
    sender.shows.addFile("Else", sender.at("media/other.jpg"), " 3", "", "20261213");
    sender.shows.saveHeader("Trip", {});
    const BuildResult built = BuildSlideShowPackage(sender.shows, sender.root(), "Trip", "");
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    // Slide show packages use the Transfer2 names, unlike the album packages' Transfer.Zip.
    EXPECT_EQ(built.zipPath, sender.at("Transfer2.Zip"));
    // song.mp3 was added before s4.Tif, yet it comes last in the archive.
    EXPECT_EQ(ZipNames(built.zipPath), QStringList({"Transfer2.cds", "s1.jpg", "s2.JPG", "s3.png", "s4.Tif", "song.mp3"}));
    // Rows start from the second field. Pictures and sound share one table: the sound row puts mp3
    // in the third field and leaves the last two empty.
    const QStringList rows = Rows(sender.at("Transfer2.cds"), 1);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], "Trip|s1.jpg| 5|Fade|jpg|20261213");
    EXPECT_EQ(rows[4], "Trip|song.mp3|mp3|20261213||");
    // Mobile names for slides, not for audio.
    const BuildResult mobile = BuildSlideShowPackage(sender.shows, sender.root(), "Trip", "x Mobile");
    ASSERT_TRUE(mobile.ok);
    // Every picture, .png and .Tif included, becomes PATrip<stem>.jpg, while song.mp3 keeps its
    // name.
    EXPECT_EQ(ZipNames(mobile.zipPath),
              QStringList({"Transfer2.cds", "PATrips1.jpg", "PATrips2.jpg", "PATrips3.jpg", "PATrips4.jpg", "song.mp3"}));

    // The receiver gets it as Transfer.Zip, twice.
    const BuildResult again = BuildSlideShowPackage(sender.shows, sender.root(), "Trip", "");
    ASSERT_TRUE(again.ok);
    QDir().mkpath(receiver.at("Received"));
    // The copy is named Transfer.Zip under Received, yet extraction still reports a slide show, so
    // the kind comes from the package content and not from the archive's name.
    ASSERT_TRUE(QFile::copy(again.zipPath, receiver.at("Received/Transfer.Zip")));
    for (int round = 0; round < 2; ++round) {
        const ExtractResult got = ExtractPackage(receiver.at("Received/Transfer.Zip"), receiver.root());
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_TRUE(got.hasSlideShow);
        EXPECT_FALSE(got.hasAlbum);
        // It is imported twice, yet one set of slides and one audio row remain, as the lists below
        // show.
        const ImportResult imported = ImportSlideShowPackage(receiver.shows, receiver.root(), "20261214");
        ASSERT_TRUE(imported.ok) << imported.error.toStdString();
        EXPECT_EQ(imported.firstName, "Trip");
    }
    const QString pics = receiver.at("Pictures");
    QStringList slides, audio;
    for (const auto &f : receiver.shows.picturesOf("Trip"))
        slides << f.path;
    for (const auto &f : receiver.shows.audioOf("Trip"))
        audio << f.path + "|" + f.type;
    // Pictures of any kind the program knows stay slides; only sound is audio.
    EXPECT_EQ(slides, QStringList({pics + "/s1.jpg", pics + "/s2.JPG", pics + "/s3.png", pics + "/s4.Tif"}));
    EXPECT_EQ(audio, QStringList({pics + "/song.mp3|mp3"}));
    EXPECT_EQ(ReadFile(pics + "/song.mp3"), "bytes of song.mp3");
    // Listed: the show got a header.
    QStringList shows;
    for (const auto &tree : receiver.shows.trees())
        shows << tree.header.name;
    // One show header results, despite two imports.
    EXPECT_EQ(shows, QStringList{"Trip"});
}

// Sends the show "Trip" of `sender` to `receiver` and merges it there.
void SendShow(Copy &sender, Copy &receiver)
{
    // ASSERTs here return only from the helper, so a caller keeps running after a failed send.
    const BuildResult built = BuildSlideShowPackage(sender.shows, sender.root(), "Trip", "");
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    QDir().mkpath(receiver.at("Received"));
    // The earlier Transfer.Zip is removed first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(receiver.at("Received/Transfer.Zip"));
    ASSERT_TRUE(QFile::copy(built.zipPath, receiver.at("Received/Transfer.Zip")));
    const ExtractResult got = ExtractPackage(receiver.at("Received/Transfer.Zip"), receiver.root());
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    const ImportResult imported = ImportSlideShowPackage(receiver.shows, receiver.root(), "20261214", got.storedAs);
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
}

// The display times of a show's slides in ms, as "name=ms" in path order.
QStringList SlideTimes(slideshow::SlideShowStore &shows)
{
    QStringList times;
    for (const auto &f : shows.picturesOf("Trip"))
        times << QFileInfo(f.path).fileName() + "=" + QString::number(f.displayMs());
    return times;
}

TEST(SlideShowPackage, ExactDisplayTimesTravelAndOlderLayoutsStillRead)
{
    Copy sender, receiver;
    for (const char *file : {"a.jpg", "b.jpg", "c.jpg", "song.mp3"}) {
        WriteFile(sender.at(QString("media/") + file), QByteArray("bytes of ") + file);
        sender.shows.addFile("Trip", sender.at(QString("media/") + file), " 5", "Fade", "20261213");
    }
    // A package of a table without exact times is of the older layout.
    SendShow(sender, receiver);
    {
        ClientDataSet t;
        t.LoadFromFile(sender.at("Transfer2.cds"));
        // The field count equals the older picture layout, so no extra time fields were written
        // while every time was whole seconds.
        EXPECT_EQ(t.FieldCount(), slideshow::pictureFieldDefs().size());
    }
    // Whole-second times of " 5" arrive as 5000 ms.
    EXPECT_EQ(SlideTimes(receiver.shows), QStringList({"a.jpg=5000", "b.jpg=5000", "c.jpg=5000"}));

    // Fit to Music: times that are not whole seconds.
    const auto slides = sender.shows.picturesOf("Trip");
    ASSERT_EQ(slides.size(), 3);
    // Times of 4.35 s, 7 s and 12.48 s are not all whole seconds, so the next package carries
    // exact times.
    ASSERT_TRUE(sender.shows.setTimesMs({{slides[0].id, 4350}, {slides[1].id, 7000}, {slides[2].id, 12480}}));
    SendShow(sender, receiver);
    EXPECT_EQ(SlideTimes(receiver.shows), QStringList({"a.jpg=4350", "b.jpg=7000", "c.jpg=12480"}));
    // timeShown formats 4350 ms as " 4.35", with the same leading space as the whole-second
    // values.
    EXPECT_EQ(receiver.shows.picturesOf("Trip")[0].timeShown(), " 4.35");
    EXPECT_EQ(receiver.shows.audioOf("Trip").size(), 1);
    // Kept in the receiver's own table.
    receiver.shows.close();
    receiver.shows.open(receiver.root() + "/SlideShow", "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
    EXPECT_EQ(SlideTimes(receiver.shows), QStringList({"a.jpg=4350", "b.jpg=7000", "c.jpg=12480"}));

    // A reader that knows only the older fields finds them where they were,
    // with the whole seconds in TranTime.
    {
        ClientDataSet t;
        t.LoadFromFile(sender.at("Transfer2.cds"));
        // An empty result means the newer table still has the older fields in the older positions.
        EXPECT_EQ(table::FieldLayoutMismatch(t.FieldDefs(), slideshow::pictureFieldDefs()), QString());
        QStringList times;
        for (t.First(); !t.Eof(); t.Next())
            times << t.Value(slideshow::PictureField::Path).toString() + "="
                         + t.Value(slideshow::PictureField::TranTime).toString();
        // TranTime holds whole seconds, e.g. 4350 ms as " 4" and 12480 ms as "12"; the audio row
        // keeps mp3 in that field.
        EXPECT_EQ(times, QStringList({"a.jpg= 4", "b.jpg= 7", "c.jpg=12", "song.mp3=mp3"}));
    }

    // A later package without exact times (sent by an older copy, here a
    // sender whose table never had them) replaces the received exact times.
    Copy older;
    for (const char *file : {"a.jpg", "b.jpg", "c.jpg"}) {
        WriteFile(older.at(QString("media/") + file), QByteArray("bytes of ") + file);
        // These times of " 4" have no exact values, yet importing still replaces the receiver's
        // exact times with 4000 each.
        older.shows.addFile("Trip", older.at(QString("media/") + file), " 4", "Fade", "20261213");
    }
    SendShow(older, receiver);
    EXPECT_EQ(SlideTimes(receiver.shows), QStringList({"a.jpg=4000", "b.jpg=4000", "c.jpg=4000"}));
}

// A raw archive with any names and kinds, as a hostile peer could send it.
void WriteRawZip(const QString &path, const std::vector<std::tuple<const char *, QByteArray, bool>> &entries)
{
    int err = 0;
    // libzip is used directly, so any name and any attribute can be stored unchanged.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(za, nullptr);
    for (const auto &[name, data, link] : entries) {
        // The final 0 tells libzip not to free the buffer; the data must outlive zip_close, which
        // holds because entries is borrowed for the whole call.
        zip_source_t *src = zip_source_buffer(za, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t idx = zip_file_add(za, name, src, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(idx, 0);
        // The entries are stored without compression, so a test can find and alter their bytes in
        // the file.
        zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
        if (link)
            zip_file_set_external_attributes(za, zip_uint64_t(idx), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // libzip writes the archive at close, so a nonzero result means no archive was written.
    ASSERT_EQ(zip_close(za), 0);
}

TEST(ReceivedPackage, HostileArchivesAreRefusedAndWriteNothing)
{
    struct Case {
        const char *label;
        std::vector<std::tuple<const char *, QByteArray, bool>> entries;
        const char *message;
    } cases[] = {
        {"parent", {{"Transfer.cds", "t", false}, {"../evil.jpg", "e", false}}, "unsafe entry name"},
        {"absolute", {{"Transfer.cds", "t", false}, {"/tmp/orvane-evil.jpg", "e", false}}, "unsafe entry name"},
        {"link", {{"Transfer.cds", "t", false}, {"a.jpg", "/etc/passwd", true}}, "link"},
        {"folder", {{"Transfer.cds", "t", false}, {"sub/a.jpg", "e", false}}, "unsafe entry name"},
    };
    // Each case pairs a valid table with one bad entry. Extraction must fail with the named
    // message and leave only the archive itself under root.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Copy receiver;
        WriteRawZip(receiver.at("Transfer.Zip"), c.entries);
        const ExtractResult got = ExtractPackage(receiver.at("Transfer.Zip"), receiver.root());
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.error.contains(c.message, Qt::CaseInsensitive)) << got.error.toStdString();
        EXPECT_EQ(FilesUnder(receiver.root()), QStringList({"Transfer.Zip"}));
    }
    // The absolute-path case must not have written to /tmp either.
    EXPECT_FALSE(QFile::exists("/tmp/orvane-evil.jpg"));

    Copy receiver;
    // A package table over its bound, and a truncated archive.
    WriteRawZip(receiver.at("big.zip"), {{"Transfer.cds", QByteArray(100, 'x'), false}});
    {
        // Each local header's uncompressed size (offset 22 after PK\3\4) and each central
        // directory entry's (offset 24 after PK\1\2) is set to 0xFFFFFFF0, little-endian. The
        // table then claims almost 4 GiB while only 100 bytes are stored.
        QByteArray bytes = ReadFile(receiver.at("big.zip"));
        const quint32 size = 0xFFFFFFF0u;
        for (qsizetype at = bytes.indexOf("PK\3\4"); at >= 0; at = bytes.indexOf("PK\3\4", at + 4))
            for (int i = 0; i < 4; ++i) bytes[at + 22 + i] = char((size >> (8 * i)) & 0xff);
        for (qsizetype at = bytes.indexOf("PK\1\2"); at >= 0; at = bytes.indexOf("PK\1\2", at + 4))
            for (int i = 0; i < 4; ++i) bytes[at + 24 + i] = char((size >> (8 * i)) & 0xff);
        WriteFile(receiver.at("big.zip"), bytes);
    }
    ExtractResult got = ExtractPackage(receiver.at("big.zip"), receiver.root());
    EXPECT_FALSE(got.ok);
    // It is refused as too large and not as damaged, because the claimed size is over the bound
    // for package tables.
    EXPECT_TRUE(got.error.contains("too large")) << got.error.toStdString();
    // The first 40 bytes end inside the first local header, so neither an entry nor a central
    // directory can be read.
    WriteFile(receiver.at("cut.zip"), ReadFile(receiver.at("big.zip")).left(40));
    got = ExtractPackage(receiver.at("cut.zip"), receiver.root());
    EXPECT_FALSE(got.ok);
    EXPECT_TRUE(got.error.contains("not a readable zip archive")) << got.error.toStdString();
    // Neither failure leaves anything in Pictures.
    EXPECT_TRUE(FilesUnder(receiver.at("Pictures")).isEmpty());
}

// Everything in a folder, hidden files and folders included.
QStringList Everything(const QString &folder)
{
    // Unlike FilesUnder, this lists folders and system entries as well, one level deep, so a
    // leftover temporary folder shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A package unpacked only part-way, because the user cancelled or because an
// entry is damaged, leaves Pictures as it was: the entries before the stop
// are not left there, and a picture of the same name is not replaced.
TEST(ReceivedPackage, CancelledOrFailedExtractionLeavesPicturesAsItWas)
{
    Copy sender;
    sender.addAlbum("Rome", {"a.jpg", "b.jpg"});
    NameEntries(sender);
    const BuildResult built = BuildAlbumPackage(sender.organizer, sender.root(), organizer::kAlbum, "Rome", "");
    ASSERT_TRUE(built.ok) << built.error.toStdString();
    // One progress call per entry (each is one block), then one more before
    // the files are moved into Pictures.
    for (int stopAt : {1, 2, 4}) {
        SCOPED_TRACE(stopAt);
        Copy receiver;
        // A user picture with the same name as a package entry, to check that it survives.
        WriteFile(receiver.at("Pictures/a.jpg"), "the receiver's own a.jpg");
        int calls = 0;
        const ExtractResult got =
            ExtractPackage(built.zipPath, receiver.root(), [&](double) { return ++calls < stopAt; });
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.cancelled);
        // calls equals stopAt, so extraction stops at the first false and does not call again.
        EXPECT_EQ(calls, stopAt);
        // written lists the files placed in Pictures, and it is empty because nothing was moved
        // in.
        EXPECT_TRUE(got.written.isEmpty());
        EXPECT_EQ(Everything(receiver.at("Pictures")), QStringList({"a.jpg"}));
        EXPECT_EQ(ReadFile(receiver.at("Pictures/a.jpg")), "the receiver's own a.jpg");
    }
    {
        // Not stopped: every file is moved in, the receiver's own a.jpg kept.
        Copy receiver;
        WriteFile(receiver.at("Pictures/a.jpg"), "the receiver's own a.jpg");
        const ExtractResult got = ExtractPackage(built.zipPath, receiver.root(), [](double) { return true; });
        ASSERT_TRUE(got.ok) << got.error.toStdString();
        EXPECT_FALSE(got.cancelled);
        EXPECT_EQ(Everything(receiver.at("Pictures")), QStringList({"Transfer.cds", "a-2.jpg", "a.jpg", "b.jpg"}));
        EXPECT_EQ(ReadFile(receiver.at("Pictures/a.jpg")), "the receiver's own a.jpg");
        EXPECT_EQ(ReadFile(receiver.at("Pictures/a-2.jpg")), "picture a.jpg");
        // The list holds the renamed a-2.jpg in place of a.jpg, in the same order as the archive.
        EXPECT_EQ(got.written, QStringList({receiver.at("Pictures/Transfer.cds"), receiver.at("Pictures/a-2.jpg"),
                                            receiver.at("Pictures/b.jpg")}));
    }
    // The last entry's bytes damaged (its checksum no longer matches).
    Copy receiver;
    // The entries are stored uncompressed, so the twelve b's appear literally in the file.
    WriteRawZip(receiver.at("damaged.zip"),
                {{"Transfer.cds", "table", false}, {"a.jpg", "new a", false}, {"b.jpg", "bbbbbbbbbbbb", false}});
    QByteArray bytes = ReadFile(receiver.at("damaged.zip"));
    const qsizetype at = bytes.indexOf("bbbbbbbbbbbb");
    ASSERT_GE(at, 0);
    // Changing one byte of the last entry makes its CRC check fail; the earlier entries were read
    // fine, yet none of them may stay in Pictures.
    bytes[at + 5] = 'c';
    WriteFile(receiver.at("damaged.zip"), bytes);
    WriteFile(receiver.at("Pictures/a.jpg"), "the receiver's own a.jpg");
    const ExtractResult got = ExtractPackage(receiver.at("damaged.zip"), receiver.root());
    EXPECT_FALSE(got.ok);
    EXPECT_FALSE(got.cancelled);
    EXPECT_TRUE(got.error.contains("damaged")) << got.error.toStdString();
    EXPECT_EQ(Everything(receiver.at("Pictures")), QStringList({"a.jpg"}));
    EXPECT_EQ(ReadFile(receiver.at("Pictures/a.jpg")), "the receiver's own a.jpg");
}

// A cancelled archive leaves the archive that was there before, and no
// half-written one under a temporary name.
TEST(AlbumPackage, CancelledArchiveLeavesTheOlderOneAndNoTemporaryFile)
{
    Copy c;
    c.addAlbum("Rome", {"a.jpg", "b.jpg"});
    // Only the package table is written here; its result's zipPath and files then drive
    // WritePackageZip on its own, so the archive step can be cancelled in isolation.
    const BuildResult table = WriteAlbumTable(c.organizer, c.root(), organizer::kAlbum, "Rome", "");
    ASSERT_TRUE(table.ok) << table.error.toStdString();
    WriteFile(c.at("Transfer.Zip"), "the package sent before");
    // A snapshot of root, hidden entries included, so any leftover temporary file shows up as a
    // difference.
    const QStringList before = Everything(c.root());
    // Three stop points during archive writing; each must leave the earlier Transfer.Zip
    // untouched.
    for (int stopAt : {1, 2, 3}) {
        SCOPED_TRACE(stopAt);
        int calls = 0;
        const BuildResult got =
            WritePackageZip(table.zipPath, c.root(), table.files, [&](double) { return ++calls < stopAt; });
        EXPECT_FALSE(got.ok);
        EXPECT_TRUE(got.cancelled);
        EXPECT_EQ(ReadFile(c.at("Transfer.Zip")), "the package sent before");
        EXPECT_EQ(Everything(c.root()), before);
    }
    // When run to the end, the new archive replaces the earlier one, with the table first.
    const BuildResult got = WritePackageZip(table.zipPath, c.root(), table.files, [](double) { return true; });
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    EXPECT_FALSE(got.cancelled);
    EXPECT_EQ(ZipNames(c.at("Transfer.Zip")), QStringList({"Transfer.cds", "a.jpg", "b.jpg"}));
}

TEST(ReceivedPackage, RemoveTransferFilesDeletesOnlyTheFour)
{
    Copy c;
    for (const char *name : {"Transfer.Zip", "Transfer2.Zip", "Transfer.cds", "Transfer2.cds", "Keep.Zip"})
        WriteFile(c.at(name), "x");
    // Only the two package archives and the two package tables are removed, so Keep.Zip stays.
    RemoveTransferFiles(c.root());
    EXPECT_EQ(FilesUnder(c.root()), QStringList({"Keep.Zip"}));
}

} // namespace
