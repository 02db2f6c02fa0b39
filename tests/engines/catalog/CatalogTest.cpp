// The photo catalogue: marks written where exiftool, digiKam and Lightroom
// read them and read where they write them, sidecars for files that cannot
// hold them, searches, rescans that read only what changed, moved files, a
// catalogue deleted, damaged, or its indexer killed, and marks set while a
// rescan runs.
#include "../codec/DngFixture.h"
#include "engines/catalog/Catalog.h"
#include "engines/catalog/Duplicates.h"
#include "engines/catalog/Marks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <csignal>
#include <map>
#include <thread>

using namespace orvane::catalog;

namespace {

// Whole contents of a file, used to prove a file was left byte for byte as it was; a file that
// cannot be opened gives an empty array, so two unreadable files would compare equal.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a program and returns its standard output, waiting at most 120 seconds. On a timeout it
// returns an empty array and leaves *exitCode and *errors as the caller set them, which is why
// callers start rc at a value their check rejects. A crash reports -1 instead of an exit code, so
// a killed program never passes as a zero status.
QByteArray run(const QString &program, const QStringList &args, int *exitCode = nullptr, QByteArray *errors = nullptr)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return QByteArray();
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (errors)
        *errors = p.readAllStandardError();
    return p.readAllStandardOutput();
}

// Runs the program's "library" command, whose path the build supplies, and splits what it prints
// into lines. Qt::SkipEmptyParts drops the empty piece after the last newline, so a search that
// prints nothing gives an empty list and one path gives a one-item list.
QStringList tool(const QStringList &args, int *exitCode = nullptr, QByteArray *errors = nullptr)
{
    return QString::fromUtf8(run(QStringLiteral(ORVANE_TOOL_PATH), QStringList{"library"} + args, exitCode, errors))
        .split(u'\n', Qt::SkipEmptyParts);
}

// exiftool's reading of a file's XMP (one object, tags by name).
QJsonObject exiftool(const QString &file)
{
    // -j prints a JSON array with one object per file, -XMP:all keeps only the XMP group and
    // -struct keeps structured tags whole. Keys are bare tag names with no group prefix, which is
    // how the tests look up "Rating" or "Subject". Output that is not a JSON array gives an empty
    // object, so every lookup then reads as absent.
    const QJsonArray all = QJsonDocument::fromJson(run("exiftool", {"-j", "-XMP:all", "-struct", file})).array();
    return all.isEmpty() ? QJsonObject() : all[0].toObject();
}

// Turns an exiftool value into a list whether it came as an array or as a single value; an absent
// key gives an empty list. toVariant().toString() also turns numbers into text.
QStringList jsonList(const QJsonValue &v)
{
    QStringList out;
    if (v.isArray())
        for (const QJsonValue &x : v.toArray())
            out << x.toVariant().toString();
    else if (!v.isUndefined())
        out << v.toVariant().toString();
    return out;
}

// A small picture, different for each seed.
QImage picture(int seed)
{
    // Example: seed 3 gives hue 111 with the black square at (3, 3). The hue repeats every 360
    // seeds and the square every 60, so seeds 360 apart give the same picture.
    QImage img(96, 64, QImage::Format_RGB32);
    img.fill(QColor::fromHsv(seed * 37 % 360, 200, 200));
    QPainter p(&img);
    p.fillRect(seed % 60, seed % 30, 20, 20, Qt::black);
    return img;
}

// Writes a picture at path, making its folders first. The suffix chooses the encoding: "dng" and
// "nef" both get the DNG fixture's bytes, anything else goes through QImage::save, which picks the
// format from the suffix. Returns the path so a call can sit inside an expression.
QString makePicture(const QString &path, int seed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == "dng" || ext == "nef") {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(dngfixture::makeDng(picture(seed), {}));
    } else {
        picture(seed).save(path);
    }
    return path;
}

// Files of several kinds with their marks: a catalogue indexed from them.
struct Library {
    // The temporary folder holds "root" for the catalogue and "pics" for the pictures. catalog is
    // declared after dir, so it is destroyed first and closes before the folder holding its files
    // is removed.
    QTemporaryDir dir;
    QString root() const { return dir.filePath("root"); }
    QString pics() const { return dir.filePath("pics"); }
    QString pic(const QString &name) const { return dir.filePath("pics/" + name); }
    Catalog catalog;

    // Opens the catalogue where Catalog::pathFor places it under root. The ASSERT returns only
    // from open, so callers that must stop on failure check HasFatalFailure.
    void open()
    {
        const OpenResult r = catalog.open(Catalog::pathFor(root()));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
    }
};

// Keeps the last two parts of each path and sorts them, so results compare without the temporary
// folder's name and without depending on the order a search returns. Example:
// ".../pics/2023/rome.jpg" becomes "2023/rome.jpg".
QStringList names(const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths)
        out << p.section(u'/', -2);
    out.sort();
    return out;
}

// ---------------------------------------------------------------- marks and other programs

TEST(CatalogMarks, ExiftoolReadsWhatSetWritesAndThePixelsStay)
{
    // Each format stores marks in its own way, so the same marks are set and checked in each.
    for (const char *ext : {"jpg", "png", "tif", "webp"}) {
        SCOPED_TRACE(ext);
        QTemporaryDir dir;
        const QString file = makePicture(dir.filePath(QStringLiteral("pics/photo.%1").arg(ext)), 3);
        const QImage before(file);
        int rc = -1;
        QByteArray errors;
        // "Places/France/Paris" is a tag tree written with slashes, "sunset" a flat keyword, and
        // the caption holds a non-ASCII letter so its encoding is checked on the way back.
        tool({"set", "--root", dir.filePath("root"), "--rating", "4", "--label", "Red", "--keywords",
              "Places/France/Paris,sunset", "--caption", "Évening by the Seine", file},
             &rc, &errors);
        ASSERT_EQ(rc, 0) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(sidecarPath(file))) << "a writable picture keeps its marks itself";
        const QJsonObject x = exiftool(file);
        EXPECT_EQ(x.value("Rating").toInt(), 4);
        EXPECT_EQ(x.value("Label").toString(), "Red");
        // Each program's field holds the tree its own way: lr:HierarchicalSubject joins levels
        // with '|', digiKam's TagsList with '/'.
        EXPECT_TRUE(jsonList(x.value("HierarchicalSubject")).contains("Places|France|Paris"));
        EXPECT_TRUE(jsonList(x.value("Subject")).contains("Paris"));
        EXPECT_FALSE(jsonList(x.value("Subject")).contains("Places")) << "dc:subject holds the leaves";
        EXPECT_TRUE(jsonList(x.value("TagsList")).contains("Places/France/Paris"));
        EXPECT_EQ(x.value("Description").toString(), QString("Évening by the Seine"));
        // Both sides are converted to RGB32 because a reloaded PNG or WEBP may come back in
        // another QImage format; only the pixels must match.
        EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
        // and the catalogue found it
        EXPECT_EQ(tool({"search", "--root", dir.filePath("root"), "pari", "--rating", "4", "--label", "red"}),
                  QStringList{file});
    }
}

// One program's way of writing marks: the exiftool assignments that write them and the Marks
// readMarks must make of them. name also becomes the test file's name, so it must differ between
// cases.
struct OtherProgramCase {
    const char *name;
    QStringList exiftoolArgs;
    Marks expected;
};

TEST(CatalogMarks, ReadsWhatDigiKamLightroomAndOlderProgramsWrite)
{
    // Builds an expected Marks; caption defaults to empty for the cases that have none.
    auto marks = [](int rating, QString label, bool picked, QStringList keywords, QString caption = {}) {
        Marks m;
        m.rating = rating;
        m.label = label;
        m.picked = picked;
        m.keywords = keywords;
        m.caption = caption;
        return m;
    };
    // What the cases fix: Lightroom's flat dc:Subject entries that repeat levels of a tree add no
    // extra keywords; digiKam's ColorLabel 5 reads as "Blue", PickLabel 3 as picked, 1 as a reject
    // with rating -1 and 2 as neither; IPTC keywords keep their order; a file with no marks reads
    // as rating 0, no label and no pick.
    const std::vector<OtherProgramCase> cases = {
        {"Lightroom",
         {"-XMP-xmp:Rating=3", "-XMP-xmp:Label=Green", "-XMP-lr:HierarchicalSubject=Animals|Birds|Owl",
          "-XMP-lr:HierarchicalSubject=Night", "-XMP-dc:Subject=Animals", "-XMP-dc:Subject=Birds",
          "-XMP-dc:Subject=Owl", "-XMP-dc:Subject=Night", "-XMP-dc:Description=At dusk"},
         marks(3, "Green", false, {"Animals/Birds/Owl", "Night"}, "At dusk")},
        {"digiKam",
         {"-XMP-xmp:Rating=5", "-XMP-digiKam:ColorLabel=5", "-XMP-digiKam:PickLabel=3",
          "-XMP-digiKam:TagsList=People/Family/Anna", "-XMP-dc:Subject=Anna"},
         marks(5, "Blue", true, {"People/Family/Anna"})},
        {"rejected in digiKam", {"-XMP-digiKam:PickLabel=1"}, marks(-1, "", false, {})},
        {"picked in digiKam, with stars", {"-XMP-digiKam:PickLabel=3", "-XMP-xmp:Rating=2"}, marks(2, "", true, {})},
        {"pending in digiKam", {"-XMP-digiKam:PickLabel=2", "-XMP-xmp:Rating=1"}, marks(1, "", false, {})},
        {"rating -1", {"-XMP-xmp:Rating=-1", "-XMP-xmp:Label=Purple"}, marks(-1, "Purple", false, {})},
        {"flat keywords only", {"-XMP-dc:Subject=beach", "-XMP-dc:Subject=dog"}, marks(0, "", false, {"beach", "dog"})},
        {"IPTC keywords and caption of older programs",
         {"-IPTC:Keywords=harbour", "-IPTC:Keywords=boats", "-IPTC:Caption-Abstract=Morning"},
         marks(0, "", false, {"harbour", "boats"}, "Morning")},
        {"EXIF rating of Windows", {"-EXIF:Rating=2"}, marks(2, "", false, {})},
        {"nothing", {"-EXIF:Make=Canon"}, marks(0, "", false, {})},
    };
    QTemporaryDir dir;
    for (const OtherProgramCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = makePicture(dir.filePath(QStringLiteral("%1.jpg").arg(c.name)), 1);
        int rc = -1;
        // -overwrite_original stops exiftool leaving an "_original" backup beside the file; -q
        // keeps its report quiet.
        run("exiftool", QStringList{"-q", "-overwrite_original"} + c.exiftoolArgs + QStringList{file}, &rc);
        ASSERT_EQ(rc, 0);
        const Marks m = readMarks(file);
        EXPECT_EQ(m.rating, c.expected.rating);
        EXPECT_EQ(m.label, c.expected.label);
        EXPECT_EQ(m.picked, c.expected.picked);
        EXPECT_EQ(m.keywords, c.expected.keywords);
        EXPECT_EQ(m.caption, c.expected.caption);
        // written back, the other program reads the same in its own fields
        ASSERT_TRUE(writeMarks(file, m));
        EXPECT_EQ(readMarks(file), m);
    }
}

TEST(CatalogMarks, ChangingMarksKeepsTheRestAndLeavesNoStaleCopies)
{
    QTemporaryDir dir;
    const QString file = makePicture(dir.filePath("a.jpg"), 2);
    int rc = -1;
    run("exiftool", {"-q", "-overwrite_original", "-IPTC:Keywords=old", "-EXIF:ImageDescription=old caption",
                     "-EXIF:Rating=3", "-XMP-dc:Creator=Ann", "-EXIF:Make=Nikon", file},
        &rc);
    ASSERT_EQ(rc, 0);
    MarksChange change;
    change.keywords = QStringList{"Places/Rome"};
    change.caption = QString("new caption");
    change.rating = 1;
    // applyTo changes only the fields the change sets; the rest of the Marks comes from what the
    // file holds now.
    ASSERT_TRUE(writeMarks(file, change.applyTo(readMarks(file))));
    const QJsonArray all =
        QJsonDocument::fromJson(run("exiftool", {"-j", "-IPTC:Keywords", "-EXIF:ImageDescription", "-EXIF:Rating",
                                                 "-XMP:Creator", "-EXIF:Make", "-XMP:Rating", file}))
            .array();
    const QJsonObject x = all[0].toObject();
    // IPTC keywords are flat, so the tree "Places/Rome" is stored there as its leaf "Rome", and
    // the old keyword "old" is replaced rather than kept beside it.
    EXPECT_EQ(jsonList(x.value("Keywords")), QStringList{"Rome"});
    EXPECT_EQ(x.value("ImageDescription").toString(), "new caption");
    EXPECT_EQ(x.value("Rating").toInt(), 1);
    // Creator and Make are not marks and must come through the rewrite untouched.
    EXPECT_EQ(jsonList(x.value("Creator")), QStringList{"Ann"});
    EXPECT_EQ(x.value("Make").toString(), "Nikon");

    // Changes of one kind leave the others.
    MarksChange pick;
    // A change that sets only picked: the rating and keywords written before must remain.
    pick.picked = true;
    Marks m = pick.applyTo(readMarks(file));
    ASSERT_TRUE(writeMarks(file, m));
    m = readMarks(file);
    EXPECT_TRUE(m.picked);
    EXPECT_EQ(m.rating, 1);
    EXPECT_EQ(m.keywords, QStringList{"Places/Rome"});
    MarksChange reject;
    // kRejected is a rating value; writing it must also clear the pick set just before.
    reject.rating = kRejected;
    ASSERT_TRUE(writeMarks(file, reject.applyTo(m)));
    m = readMarks(file);
    EXPECT_EQ(m.rating, kRejected);
    EXPECT_FALSE(m.picked) << "a reject is no pick";
    MarksChange unmark;
    // unmark clears the rating, as the check for rating 0 shows.
    unmark.unmark = true;
    ASSERT_TRUE(writeMarks(file, unmark.applyTo(m)));
    EXPECT_EQ(readMarks(file).rating, 0);
    MarksChange remove;
    remove.removeKeywords = QStringList{"Places"};
    // Checked on applyTo alone, without writing: removing "Places" takes "Places/Rome" with it.
    EXPECT_TRUE(remove.applyTo(readMarks(file)).keywords.isEmpty()) << "removing a tag removes the tags under it";
}

TEST(CatalogMarks, RawAndReadOnlyFilesGetASidecarThatExiftoolReads)
{
    QTemporaryDir dir;
    const QString raw = makePicture(dir.filePath("pics/shot.dng"), 4);
    const QString locked = makePicture(dir.filePath("pics/locked.jpg"), 5);
    // 0444 makes the JPEG read-only, so the tool must fall back to a sidecar for it as for the
    // DNG.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0444), 0);
    const QByteArray rawBefore = bytesOf(raw), lockedBefore = bytesOf(locked);
    int rc = -1;
    QByteArray errors;
    const QStringList said = tool({"set", "--root", dir.filePath("root"), "--rating", "5", "--label", "Blue",
                                   "--keywords", "Trips/Norway", "--pick", raw, locked},
                                  &rc, &errors);
    ASSERT_EQ(rc, 0) << errors.toStdString();
    // The tool prints one line for each file it marked: two files, two lines.
    EXPECT_EQ(said.size(), 2) << said.join('\n').toStdString();
    for (const QString &file : {raw, locked}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::exists(sidecarPath(file)));
        const QJsonObject x = exiftool(sidecarPath(file));
        EXPECT_EQ(x.value("Rating").toInt(), 5);
        EXPECT_EQ(x.value("Label").toString(), "Blue");
        EXPECT_TRUE(jsonList(x.value("HierarchicalSubject")).contains("Trips|Norway"));
        EXPECT_TRUE(jsonList(x.value("Subject")).contains("Norway"));
        const Marks m = readMarks(file);
        EXPECT_EQ(m.rating, 5);
        EXPECT_TRUE(m.picked);
    }
    // The marks went into sidecars only; both pictures keep their bytes.
    EXPECT_EQ(bytesOf(raw), rawBefore);
    EXPECT_EQ(bytesOf(locked), lockedBefore);
    // Both are found through their sidecar marks: "norway" is a word of the keyword and --pick
    // keeps picked files only.
    EXPECT_EQ(names(tool({"search", "--root", dir.filePath("root"), "norway", "--pick"})),
              (QStringList{"pics/locked.jpg", "pics/shot.dng"}));
}

TEST(CatalogMarks, TheNewerOfFileAndSidecarWins)
{
    QTemporaryDir dir;
    // When both the picture and its sidecar hold marks, the one with the later modification time
    // gives each mark it holds, and marks it lacks come from the other.
    const QString file = makePicture(dir.filePath("a.jpg"), 6);
    int rc = -1;
    run("exiftool", {"-q", "-overwrite_original", "-XMP-xmp:Rating=2", "-XMP-dc:Subject=embedded", file}, &rc);
    ASSERT_EQ(rc, 0);
    // A sidecar another program wrote later, saying the rating only.
    QFile side(sidecarPath(file));
    {
        ASSERT_TRUE(side.open(QIODevice::WriteOnly));
        // The sidecar says only Rating, so the keyword must still come from the file.
        side.write("<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
                   "<rdf:Description xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:Rating='5'/></rdf:RDF></x:xmpmeta>");
        side.close();
    }
    // A base time 100 seconds back leaves room to set the file and sidecar 10 and 20 seconds
    // apart, all before now.
    const QDateTime t0 = QDateTime::currentDateTime().addSecs(-100);
    // setFileTime needs an open file; the ASSERTs return from the lambda only.
    auto setTime = [](const QString &path, const QDateTime &t) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
    };
    setTime(file, t0);
    // The file at t0 and the sidecar at t0 + 10: the sidecar is newer.
    setTime(sidecarPath(file), t0.addSecs(10));
    Marks m = readMarks(file);
    EXPECT_EQ(m.rating, 5) << "the newer sidecar";
    EXPECT_EQ(m.keywords, QStringList{"embedded"}) << "what the sidecar does not say comes from the file";
    // Now the file is 10 seconds newer than the sidecar, so its rating 2 wins.
    setTime(file, t0.addSecs(20));
    EXPECT_EQ(readMarks(file).rating, 2) << "the newer file";
    // Writing into the file brings the sidecar along.
    MarksChange c;
    c.rating = 3;
    ASSERT_TRUE(writeMarks(file, c.applyTo(readMarks(file))));
    // Makes the sidecar the newer one again: the rating still reads 3 only if writeMarks wrote the
    // sidecar as well as the file.
    setTime(sidecarPath(file), QDateTime::currentDateTime().addSecs(5));
    EXPECT_EQ(readMarks(file).rating, 3);
}

TEST(CatalogMarks, ContentHashFollowsContentNotName)
{
    QTemporaryDir dir;
    const QString a = makePicture(dir.filePath("a.jpg"), 7);
    ASSERT_TRUE(QFile::copy(a, dir.filePath("b.jpg")));
    // contentHash depends only on bytes: a copy under another name hashes the same, a real file
    // gives a non-zero hash and a missing one gives 0.
    EXPECT_NE(contentHash(a), 0u);
    EXPECT_EQ(contentHash(a), contentHash(dir.filePath("b.jpg")));
    // a byte in the middle of a large file is not looked at; the ends are
    QByteArray big(400 * 1024, 'x');
    // Three identical files of 400 KB each; the pokes below change one byte near the start of one
    // and near the end of another.
    for (const char *n : {"big1", "big2", "big3"}) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(big);
    }
    // ReadWrite without Truncate keeps the length, so only the one byte differs from big1.
    auto poke = [&](const char *n, qint64 at) {
        QFile f(dir.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(at);
        f.write("y");
    };
    poke("big2", 10);
    // Example: big.size() is 409600, so the byte at 409590 is changed, ten bytes before the end.
    poke("big3", big.size() - 10);
    EXPECT_NE(contentHash(dir.filePath("big1")), contentHash(dir.filePath("big2")));
    EXPECT_NE(contentHash(dir.filePath("big1")), contentHash(dir.filePath("big3")));
    EXPECT_EQ(contentHash(dir.filePath("missing")), 0u);
}

TEST(CatalogMarks, JpegHeadersLongerThanTheHashedPartAreReadWhole)
{
    // 60 KB of comment and 60 KB of EXIF before the picture data: the header
    // reaches past the first 64 KB the hash reads.
    QTemporaryDir dir;
    const QString file = makePicture(dir.filePath("long.jpg"), 8);
    const QString filler = dir.filePath("filler.txt");
    {
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(60000, 'c'));
    }
    int rc = -1;
    // "<=" makes exiftool take a tag's value from a file, so the 60000 bytes of filler go into
    // both the JPEG comment and the EXIF user comment.
    run("exiftool", {"-q", "-overwrite_original", "-Comment<=" + filler, "-EXIF:UserComment<=" + filler,
                     "-EXIF:DateTimeOriginal=2021:07:14 12:00:00", "-XMP-xmp:Rating=3", "-XMP-dc:Subject=long", file},
        &rc);
    ASSERT_EQ(rc, 0);
    // Over 120000 bytes shows the fillers landed, so the header runs past the first 64 KB.
    ASSERT_GT(QFileInfo(file).size(), 120000);
    // readFacts must read the whole header, beyond what it hashes, to find the size, date taken
    // and XMP marks after the fillers.
    const FileFacts f = readFacts(file);
    EXPECT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    EXPECT_EQ(f.dimensions, QSize(96, 64));
    EXPECT_EQ(f.taken, QDateTime(QDate(2021, 7, 14), QTime(12, 0)));
    EXPECT_EQ(f.marks.rating, 3);
    EXPECT_EQ(f.marks.keywords, QStringList{"long"});
    // a JPEG cut short in its header still gives its size and hash, and no crash
    QFile cut(dir.filePath("cut.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // 90000 bytes ends inside the header, which runs past 120000, but after the first 65536, so
    // the hash still has its start and readFacts must cope with a header that stops early.
    cut.write(bytesOf(file).left(90000));
    cut.close();
    const FileFacts c = readFacts(cut.fileName());
    EXPECT_EQ(c.size, 90000);
    EXPECT_NE(c.hash, 0u);
}

// ---------------------------------------------------------------- the catalogue

// A folder of pictures with dates, cameras, positions and marks.
void fillLibrary(Library &lib)
{
    // A file to make and the EXIF exiftool writes into it; a null field writes nothing of that
    // kind.
    struct Made {
        const char *name;
        const char *date;
        const char *make, *model;
        bool gps;
    };
    const Made made[] = {
        {"2023/paris1.jpg", "2023:05:01 10:00:00", "Canon", "Canon EOS R5", true},
        {"2023/paris2.jpg", "2023:05:02 11:00:00", "Canon", "Canon EOS R5", false},
        {"2023/rome.jpg", "2023:09:12 09:30:00", "NIKON CORPORATION", "NIKON Z 6", true},
        {"2022/old.jpg", "2022:12:31 23:59:59", "FUJIFILM", "X-T4", false},
        {"2022/scan.png", nullptr, nullptr, nullptr, false},
        {"raw/shot.dng", nullptr, nullptr, nullptr, false},
    };
    QStringList files;
    // Seeds 10 to 15, one per file, so every picture differs.
    int seed = 10;
    for (const Made &m : made) {
        const QString f = makePicture(lib.pic(m.name), seed++);
        files << f;
        // Two fixed options; exiftool runs only if a field added more, so scan.png and shot.dng
        // are left as made, with no date, camera or position.
        QStringList args{"-q", "-overwrite_original"};
        if (m.date)
            args << QStringLiteral("-EXIF:DateTimeOriginal=%1").arg(m.date);
        if (m.make)
            args << QStringLiteral("-EXIF:Make=%1").arg(m.make) << QStringLiteral("-EXIF:Model=%1").arg(m.model);
        if (m.gps)
            args << "-GPSLatitude=48.8566" << "-GPSLatitudeRef=N" << "-GPSLongitude=2.3522" << "-GPSLongitudeRef=E";
        if (args.size() > 2) {
            int rc = -1;
            run("exiftool", args + QStringList{f}, &rc);
            ASSERT_EQ(rc, 0);
        }
    }
    lib.open();
    // Indexing before marking means the marks below go through the catalogue's setMarks, which
    // writes them to the files.
    const IndexResult r = lib.catalog.index({lib.pics()});
    ASSERT_EQ(r.added, 6);
    ASSERT_EQ(r.failed, 0) << r.errors.join('\n').toStdString();
    // The ASSERT returns from the lambda only but records a fatal failure, which callers see
    // through HasFatalFailure.
    auto set = [&](const QString &name, MarksChange c) {
        const MarkResult m = lib.catalog.setMarks({lib.pic(name)}, c);
        ASSERT_TRUE(m.failed.isEmpty()) << m.failed.join('\n').toStdString();
    };
    // The marks the search cases and tag counts rely on: paris1 5 stars, Red, Paris and "Eiffel
    // tower"; paris2 3 stars, Paris and a caption; rome 5 stars, picked, Rome; old rejected; scan
    // Green with "Scans"; shot 4 stars, Lyon.
    MarksChange c;
    c.rating = 5;
    c.keywords = QStringList{"Places/France/Paris", "Eiffel tower"};
    c.label = "Red";
    set("2023/paris1.jpg", c);
    // c = {} resets every field, so no mark of the previous file carries over.
    c = {};
    c.rating = 3;
    c.keywords = QStringList{"Places/France/Paris"};
    c.caption = QString("Café de Flore");
    set("2023/paris2.jpg", c);
    c = {};
    c.rating = 5;
    c.picked = true;
    c.keywords = QStringList{"Places/Italy/Rome"};
    set("2023/rome.jpg", c);
    c = {};
    c.rating = kRejected;
    set("2022/old.jpg", c);
    c = {};
    c.label = "Green";
    c.keywords = QStringList{"Scans"};
    set("2022/scan.png", c);
    c = {};
    c.rating = 4;
    c.keywords = QStringList{"Places/France/Lyon"};
    set("raw/shot.dng", c);
}

// A query and the sorted two-part names (as names() gives them) it must find in the library
// fillLibrary makes.
struct SearchCase {
    const char *name;
    Query query;
    QStringList expected;
};

std::vector<SearchCase> searchCases()
{
    // Builds a Query by letting a lambda fill a default one, so each case sets only the fields it
    // tests.
    auto q = [](auto fill) {
        Query x;
        fill(x);
        return x;
    };
    // Counts follow the marks from fillLibrary. "at least 4 stars": paris1 and rome have 5, shot
    // 4, paris2 only 3. "tree level" finds shot through "Places/France/Lyon", while a tag must
    // match whole levels, so "Places/Fr" finds nothing. "camera with LIKE characters" expects "%"
    // to match no camera rather than every one.
    return {
        {"everything", {}, {"2022/old.jpg", "2022/scan.png", "2023/paris1.jpg", "2023/paris2.jpg", "2023/rome.jpg", "raw/shot.dng"}},
        {"word prefix in keywords", q([](Query &x) { x.words = "par"; }), {"2023/paris1.jpg", "2023/paris2.jpg"}},
        {"two words", q([](Query &x) { x.words = "paris eiff"; }), {"2023/paris1.jpg"}},
        {"caption without accents", q([](Query &x) { x.words = "cafe"; }), {"2023/paris2.jpg"}},
        {"file name", q([](Query &x) { x.words = "scan"; }), {"2022/scan.png"}},
        {"camera word", q([](Query &x) { x.words = "nikon"; }), {"2023/rome.jpg"}},
        {"tree level", q([](Query &x) { x.words = "france"; }), {"2023/paris1.jpg", "2023/paris2.jpg", "raw/shot.dng"}},
        {"quotes and punctuation", q([](Query &x) { x.words = "\"paris\" -- ' "; }), {"2023/paris1.jpg", "2023/paris2.jpg"}},
        {"five stars of Paris in 2023",
         q([](Query &x) {
             // paris2 also has Paris but only 3 stars, so paris1 is left.
             x.words = "paris";
             x.minRating = 5;
             x.from = QDate(2023, 1, 1);
             x.to = QDate(2023, 12, 31);
         }),
         {"2023/paris1.jpg"}},
        {"at least 4 stars", q([](Query &x) { x.minRating = 4; }), {"2023/paris1.jpg", "2023/rome.jpg", "raw/shot.dng"}},
        {"rating 0 leaves out rejects", q([](Query &x) { x.minRating = 0; }),
         {"2022/scan.png", "2023/paris1.jpg", "2023/paris2.jpg", "2023/rome.jpg", "raw/shot.dng"}},
        {"label", q([](Query &x) { x.label = "Green"; }), {"2022/scan.png"}},
        {"picked", q([](Query &x) { x.pick = PickFilter::Picked; }), {"2023/rome.jpg"}},
        {"rejected", q([](Query &x) { x.pick = PickFilter::Rejected; }), {"2022/old.jpg"}},
        {"date range inclusive",
         q([](Query &x) {
             // Inclusive at both ends: old.jpg at 23:59:59 on the first day and paris1 at 10:00 on
             // the last day count, paris2 a day later does not, and scan and shot have no date.
             x.from = QDate(2022, 12, 31);
             x.to = QDate(2023, 5, 1);
         }),
         {"2022/old.jpg", "2023/paris1.jpg"}},
        {"camera text", q([](Query &x) { x.camera = "eos"; }), {"2023/paris1.jpg", "2023/paris2.jpg"}},
        {"camera with LIKE characters", q([](Query &x) { x.camera = "%"; }), {}},
        {"format", q([](Query &x) { x.format = "png"; }), {"2022/scan.png"}},
        {"with position", q([](Query &x) { x.position = PositionFilter::With; }), {"2023/paris1.jpg", "2023/rome.jpg"}},
        {"tag and the tags under it", q([](Query &x) { x.tag = "Places/France"; }),
         {"2023/paris1.jpg", "2023/paris2.jpg", "raw/shot.dng"}},
        {"tag is not a prefix of a word", q([](Query &x) { x.tag = "Places/Fr"; }), {}},
        {"limit", q([](Query &x) {
             // Two files have 5 stars; limit 1 must give exactly one, and the case expects paris1.
             x.minRating = 5;
             x.limit = 1;
         }),
         {"2023/paris1.jpg"}},
        {"an apostrophe", q([](Query &x) { x.words = "it's"; }), {}},
    };
}

TEST(Catalog, SearchesByWordsMarksDatesCameraAndPlace)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    // names() sorts, so the cases check which files are found, not their order.
    for (const SearchCase &c : searchCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(lib.catalog.search(c.query)), c.expected);
    }
    Query folder;
    // A folder limits the search to files under it: the three of 2023.
    folder.folder = lib.pic("2023");
    EXPECT_EQ(lib.catalog.search(folder).size(), 3);
    const std::optional<Record> r = lib.catalog.record(lib.pic("2023/paris1.jpg"));
    ASSERT_TRUE(r);
    // Make "Canon" and model "Canon EOS R5": the expected camera text does not repeat the make.
    EXPECT_EQ(r->facts.camera(), "Canon EOS R5");
    EXPECT_EQ(r->facts.dimensions, QSize(96, 64));
    EXPECT_EQ(r->facts.format, "JPEG");
    EXPECT_EQ(r->facts.taken, QDateTime(QDate(2023, 5, 1), QTime(10, 0)));
    ASSERT_TRUE(r->facts.latitude);
    EXPECT_NEAR(*r->facts.latitude, 48.8566, 1e-3);
    QStringList tagLines;
    // Each level of every tree with the number of files under it: "Places 4" counts paris1,
    // paris2, rome and shot.
    for (const TagCount &t : lib.catalog.tags())
        tagLines << QStringLiteral("%1 %2").arg(t.path).arg(t.count);
    EXPECT_EQ(tagLines, (QStringList{"Eiffel tower 1", "Places 4", "Places/France 3", "Places/France/Lyon 1",
                                     "Places/France/Paris 2", "Places/Italy 1", "Places/Italy/Rome 1", "Scans 1"}));
}

// A search that cannot be read says why; it is not taken for "nothing
// found". Here the catalogue is damaged by another program while open: the
// word index's leaves overwritten (the file's structure stays sound, so it is
// opened as it is, and only searches by words fail).
TEST(Catalog, ASearchThatCannotBeReadIsAFailureNotAnEmptyAnswer)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    Query paris;
    paris.words = "paris";
    // find() tells a failure apart from no match, where search() gives only the list.
    SearchResult r = lib.catalog.find(paris);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.paths.size(), 2);

    int rc = -1;
    // The sqlite3 command-line program overwrites rows of the word index's data while this Catalog
    // still has the file open.
    run("sqlite3", {Catalog::pathFor(lib.root()), "UPDATE fts_data SET block = X'00' WHERE id > 100"}, &rc);
    ASSERT_EQ(rc, 0);
    r = lib.catalog.find(paris);
    EXPECT_EQ(r.outcome, SearchOutcome::Failed);
    EXPECT_TRUE(r.paths.isEmpty());
    EXPECT_TRUE(r.message.contains("malformed")) << r.message.toStdString();
    // search() gives an empty list on that failure, the same as for no match, which is why find()
    // is used above.
    EXPECT_TRUE(lib.catalog.search(paris).isEmpty());
    Query stars;
    stars.minRating = 4;
    // A rating alone needs no word index, so such queries still answer: paris1, rome and shot.
    EXPECT_EQ(lib.catalog.find(stars).paths.size(), 3) << "what does not need the table still answers";
    QString why;
    // searchRecords hands the reason back through the string it is given.
    EXPECT_TRUE(lib.catalog.searchRecords(paris, &why).isEmpty());
    EXPECT_TRUE(why.contains("malformed")) << why.toStdString();

    // The tool says so with a non-zero status, not an empty list.
    QByteArray errors;
    const QStringList out = tool({"search", "--root", lib.root(), "paris"}, &rc, &errors);
    // Exit status 1, the reason on standard error and nothing on standard output.
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(errors.contains("malformed")) << errors.toStdString();

    // Not open: said as such.
    Catalog closed;
    EXPECT_EQ(closed.find(paris).outcome, SearchOutcome::NotOpen);
    EXPECT_FALSE(closed.isOpen());
    why.clear();
    EXPECT_TRUE(closed.searchRecords({}, &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

TEST(Catalog, TimelineCountsPicturesPerPeriod)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    auto lines = [](const QList<PeriodCount> &counts) {
        QStringList out;
        for (const PeriodCount &c : counts)
            out << QStringLiteral("%1 %2").arg(c.period).arg(c.count);
        return out;
    };
    // Only files with a date taken count, so scan.png and shot.dng are left out; the rejected
    // old.jpg still counts for 2022.
    EXPECT_EQ(lines(lib.catalog.timeline(Period::Year)), (QStringList{"2022 1", "2023 3"}));
    EXPECT_EQ(lines(lib.catalog.timeline(Period::Month)), (QStringList{"2022-12 1", "2023-05 2", "2023-09 1"}));
    EXPECT_EQ(lines(lib.catalog.timeline(Period::Day)),
              (QStringList{"2022-12-31 1", "2023-05-01 1", "2023-05-02 1", "2023-09-12 1"}));
    Query q;
    q.words = "paris";
    // With a query only the matching files count: paris1 and paris2, both in May 2023.
    EXPECT_EQ(lines(lib.catalog.timeline(Period::Month, q)), QStringList{"2023-05 2"});
}

TEST(Catalog, SearchesSurviveAsTextForSmartAlbums)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    for (const SearchCase &c : searchCases()) {
        SCOPED_TRACE(c.name);
        // A round trip through JSON text, compared by the SQL each query makes, so any field lost
        // on the way changes the result.
        const std::optional<Query> back = queryFromJson(queryToJson(c.query));
        ASSERT_TRUE(back);
        EXPECT_EQ(Catalog::searchSql(*back), Catalog::searchSql(c.query));
    }
    // Each must fail: empty text, an array instead of an object, a rating out of range, an unknown
    // pick value, a date that is not a date, and JSON cut short.
    for (const char *bad : {"", "[]", "{\"minRating\": 9}", "{\"pick\": \"maybe\"}", "{\"from\": \"soon\"}", "{"})
        EXPECT_FALSE(queryFromJson(bad)) << bad;
    EXPECT_TRUE(queryFromJson("{\"words\": \"x\", \"future\": 1}")) << "keys of a newer version are ignored";
}

TEST(Catalog, FingerprintsStayWithTheirPixels)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    const QString a = lib.pic("2023/paris1.jpg"), b = lib.pic("2023/rome.jpg");
    // Fingerprint bytes are stored as given for a catalogued file; a path not in the catalogue is
    // refused.
    ASSERT_TRUE(lib.catalog.setFingerprint(a, QByteArray("\x01\x02\x03\x04", 4)));
    ASSERT_TRUE(lib.catalog.setFingerprint(b, QByteArray("\x05\x06", 2)));
    EXPECT_FALSE(lib.catalog.setFingerprint(lib.pic("nothing.jpg"), QByteArray("x")));
    // marks written and a move keep them
    MarksChange c;
    c.rating = 2;
    ASSERT_TRUE(lib.catalog.setMarks({a}, c).failed.isEmpty());
    // A move by rename outside the catalogue: the rescan must pair the new path with the old
    // record so the fingerprint follows.
    ASSERT_TRUE(QFile::rename(a, lib.pic("moved.jpg")));
    lib.catalog.rescan();
    EXPECT_EQ(lib.catalog.record(lib.pic("moved.jpg"))->fingerprint, QByteArray("\x01\x02\x03\x04", 4));
    // a file another program changed gets the fingerprint of what it holds now
    int rc = -1;
    // Changing b's XMP changes its bytes, so the rescan counts it updated and the stored
    // fingerprint must be computed again from what the file holds.
    run("exiftool", {"-q", "-overwrite_original", "-XMP-dc:Creator=someone", b}, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(lib.catalog.rescan().updated, 1);
    const auto print = fingerprintFile(b);
    ASSERT_TRUE(print);
    // fingerprintFromBytes decodes what is stored so it compares with one computed from the file
    // now.
    EXPECT_EQ(fingerprintFromBytes(lib.catalog.record(b)->fingerprint), *print);
}

TEST(Catalog, DeletedOrRebuiltCatalogueGivesTheSameAnswers)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    // Answers of every search case and the tag counts, kept to compare after a rebuild and after
    // the catalogue is deleted.
    std::vector<QStringList> before;
    for (const SearchCase &c : searchCases())
        before.push_back(lib.catalog.search(c.query));
    const QStringList tagsBefore = [&] {
        QStringList t;
        for (const TagCount &x : lib.catalog.tags())
            t << x.path + QString::number(x.count);
        return t;
    }();

    // rebuild reads every file again and finds the same six.
    const IndexResult rebuilt = lib.catalog.rebuild();
    EXPECT_EQ(rebuilt.added, 6);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(lib.catalog.search(searchCases()[i].query), before[i]) << searchCases()[i].name;

    lib.catalog.close();
    // The catalogue's main file and the "-wal" and "-shm" files SQLite keeps beside it; all three
    // go so nothing of the old catalogue is left.
    for (const char *s : {"", "-wal", "-shm"})
        QFile::remove(Catalog::pathFor(lib.root()) + s);
    lib.open();
    // A new catalogue knows no files; indexing the folder again must find every mark in the files
    // and sidecars and give the same answers.
    EXPECT_EQ(lib.catalog.count(), 0);
    const IndexResult r = lib.catalog.index({lib.pics()});
    EXPECT_EQ(r.added, 6);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(lib.catalog.search(searchCases()[i].query), before[i]) << searchCases()[i].name;
    QStringList tagsAfter;
    for (const TagCount &x : lib.catalog.tags())
        tagsAfter << x.path + QString::number(x.count);
    EXPECT_EQ(tagsAfter, tagsBefore);
}

TEST(Catalog, RescanReadsOnlyWhatChanged)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    // Nothing has changed since fillLibrary: all six unchanged, none read again.
    IndexResult r = lib.catalog.rescan();
    EXPECT_EQ(r.found, 6);
    EXPECT_EQ(r.unchanged, 6);
    EXPECT_EQ(r.updated + r.added + r.removed, 0);

    // Another program rates a picture; a sidecar appears beside another.
    int rc = -1;
    run("exiftool", {"-q", "-overwrite_original", "-XMP-xmp:Rating=2", lib.pic("2022/scan.png")}, &rc);
    ASSERT_EQ(rc, 0);
    // -o writes a new XMP sidecar for rome.jpg from the file plus these assignments, leaving the
    // picture itself alone.
    run("exiftool", {"-q", "-o", sidecarPath(lib.pic("2023/rome.jpg")), "-XMP-xmp:Label=Yellow",
                     "-XMP-xmp:Rating=5", "-XMP-digiKam:PickLabel=3", "-XMP-lr:HierarchicalSubject=Places|Italy|Rome",
                     lib.pic("2023/rome.jpg")},
        &rc);
    ASSERT_EQ(rc, 0);
    {
        QFile f(sidecarPath(lib.pic("2023/rome.jpg")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // 30 seconds ahead makes the sidecar newer than the picture, so its marks win.
        f.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime);
    }
    QFile::remove(lib.pic("2022/old.jpg"));
    makePicture(lib.pic("2022/new.png"), 99);
    r = lib.catalog.rescan();
    // Worked counts: scan.png (new rating) and rome.jpg (new sidecar) updated, old.jpg removed,
    // new.png added, and paris1, paris2 and shot unchanged.
    EXPECT_EQ(r.updated, 2);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(r.removed, 1);
    EXPECT_EQ(r.unchanged, 3);
    Query q;
    q.minRating = 2;
    // "PNG" in capitals, where a search case uses "png"; new.png is a PNG too but has no rating.
    q.format = "PNG";
    EXPECT_EQ(names(lib.catalog.search(q)), QStringList{"2022/scan.png"});
    q = {};
    q.label = "Yellow";
    EXPECT_EQ(names(lib.catalog.search(q)), QStringList{"2023/rome.jpg"});
    EXPECT_FALSE(lib.catalog.record(lib.pic("2022/old.jpg")));
}

TEST(Catalog, NestedKeptFoldersAreWalkedOnce)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    // The same folder twice, once with a trailing slash, inside the already kept pics: its 3 files
    // are counted once, all already known, and it becomes one more kept folder.
    const IndexResult inner = lib.catalog.index({lib.pic("2023"), lib.pic("2023/")});
    EXPECT_EQ(inner.found, 3);
    EXPECT_EQ(inner.unchanged, 3);
    EXPECT_EQ(lib.catalog.keptFolders().size(), 2);
    // Walking pics and pics/2023 must find 6 files, not 9.
    const IndexResult all = lib.catalog.rescan();
    EXPECT_EQ(all.found, 6);
    EXPECT_EQ(all.unchanged, 6);
    EXPECT_EQ(all.added + all.moved + all.removed, 0);
    // The outer folder dropped: what the inner one holds stays.
    lib.catalog.removeKeptFolder(lib.pics());
    EXPECT_EQ(lib.catalog.count(), 3);
    EXPECT_EQ(lib.catalog.keptFolders(), QStringList{QDir::cleanPath(lib.pic("2023"))});
}

TEST(Catalog, SameNameInTwoFolders)
{
    Library lib;
    const QString a = makePicture(lib.pic("one/IMG_0001.jpg"), 1);
    QDir().mkpath(lib.pic("two"));
    // Identical bytes under the same name in two folders.
    ASSERT_TRUE(QFile::copy(a, lib.pic("two/IMG_0001.jpg")));
    lib.open();
    EXPECT_EQ(lib.catalog.index({lib.pics()}).added, 2);
    MarksChange c;
    c.rating = 5;
    c.keywords = QStringList{"first"};
    EXPECT_TRUE(lib.catalog.setMarks({a}, c).failed.isEmpty());
    Query q;
    // Lower case against IMG_0001.jpg: the file name matches whatever its case.
    q.words = "img_0001";
    EXPECT_EQ(names(lib.catalog.search(q)), (QStringList{"one/IMG_0001.jpg", "two/IMG_0001.jpg"}));
    q = {};
    q.minRating = 1;
    EXPECT_EQ(names(lib.catalog.search(q)), QStringList{"one/IMG_0001.jpg"});
    // The mark went into a's file only; its twin keeps none.
    EXPECT_EQ(readMarks(lib.pic("two/IMG_0001.jpg")).rating, 0);
    // The twin's same content is no move: both stay after a rescan.
    const IndexResult r = lib.catalog.rescan();
    EXPECT_EQ(r.moved + r.removed, 0);
    EXPECT_EQ(lib.catalog.count(), 2);
}

TEST(Catalog, FilesMovedOutsideTheProgramKeepTheirMarks)
{
    Library lib;
    const QString jpg = makePicture(lib.pic("in/a.jpg"), 21);
    const QString raw = makePicture(lib.pic("in/b.dng"), 22);
    lib.open();
    ASSERT_EQ(lib.catalog.index({lib.pics()}).added, 2);
    MarksChange c;
    c.rating = 4;
    c.keywords = QStringList{"Moved/Along"};
    ASSERT_TRUE(lib.catalog.setMarks({jpg, raw}, c).failed.isEmpty());
    // Record ids, to show the moved files keep their records instead of getting new ones.
    const qint64 jpgId = lib.catalog.record(jpg)->id, rawId = lib.catalog.record(raw)->id;
    const QByteArray rawBytes = bytesOf(raw);
    // A DNG's marks are in a sidecar.
    ASSERT_TRUE(QFile::exists(sidecarPath(raw)));

    // Moved by another program: the RAW without its sidecar, which stays behind.
    QDir().mkpath(lib.pic("out"));
    ASSERT_TRUE(QFile::rename(jpg, lib.pic("out/a.jpg")));
    // Renaming the raw leaves its sidecar under the old name, so the moved raw has no marks beside
    // it until the catalogue writes them.
    ASSERT_TRUE(QFile::rename(raw, lib.pic("out/b-renamed.dng")));
    // Both are found again by content: two moved, none added or removed.
    const IndexResult r = lib.catalog.rescan();
    EXPECT_EQ(r.moved, 2);
    EXPECT_EQ(r.added + r.removed, 0);
    const auto movedJpg = lib.catalog.record(lib.pic("out/a.jpg"));
    const auto movedRaw = lib.catalog.record(lib.pic("out/b-renamed.dng"));
    ASSERT_TRUE(movedJpg && movedRaw);
    EXPECT_EQ(movedJpg->id, jpgId);
    EXPECT_EQ(movedRaw->id, rawId);
    EXPECT_EQ(movedRaw->facts.marks.rating, 4);
    EXPECT_EQ(movedRaw->facts.marks.keywords, QStringList{"Moved/Along"});
    // The marks are in the files again: a new catalogue finds them.
    EXPECT_EQ(readMarks(lib.pic("out/b-renamed.dng")).rating, 4);
    EXPECT_EQ(bytesOf(lib.pic("out/b-renamed.dng")), rawBytes);
    Query q;
    q.tag = "Moved";
    EXPECT_EQ(names(lib.catalog.search(q)), (QStringList{"out/a.jpg", "out/b-renamed.dng"}));
}

TEST(Catalog, MarksSetWhileARescanRunsStay)
{
    Library lib;
    QStringList files;
    // 120 files in four folders f0 to f3; seeds 0 to 119 all give different pictures.
    for (int i = 0; i < 120; ++i)
        files << makePicture(lib.pic(QStringLiteral("f%1/p%2.jpg").arg(i % 4).arg(i)), i);
    lib.open();
    ASSERT_EQ(lib.catalog.index({lib.pics()}).added, 120);
    for (int round = 0; round < 3; ++round) {
        // Every file looks changed: the rescan reads them all. (No child
        // process here, so the thread sanitizer can follow this test.)
        for (const QString &f : files) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            // Each round moves the times a further 600 seconds back, so they differ from the last
            // round and every file looks changed.
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-600 * (round + 1)),
                                         QFileDevice::FileModificationTime));
        }
        IndexResult scanned;
        // The rescan runs on its own thread with two reading threads while this thread sets marks;
        // scanned is read only after join.
        std::thread scan([&] {
            IndexOptions o;
            o.threads = 2;
            scanned = lib.catalog.rescan(o);
        });
        QStringList tagged;
        // Every seventh file from the round's number: 18 files in round 0 (0, 7 up to 119), 17 in
        // rounds 1 and 2.
        for (int i = round; i < 120; i += 7)
            tagged << files[i];
        MarksChange c;
        c.rating = 1 + round;
        // addKeywords adds to what is there, so files marked in more than one round gather several
        // Round tags.
        c.addKeywords = QStringList{QStringLiteral("Round/%1").arg(round)};
        const MarkResult m = lib.catalog.setMarks(tagged, c);
        scan.join();
        EXPECT_TRUE(m.failed.isEmpty());
        EXPECT_FALSE(scanned.cancelled);
        // The catalogue says what the files say, for every file.
        for (const QString &f : files) {
            const auto r = lib.catalog.record(f);
            ASSERT_TRUE(r);
            // A rescan that read a file before the marks went in must not leave those older marks
            // in the catalogue.
            EXPECT_EQ(r->facts.marks, readMarks(f)) << f.toStdString();
        }
        Query q;
        q.tag = QStringLiteral("Round/%1").arg(round);
        // Each round's tag finds exactly the files marked in that round.
        EXPECT_EQ(lib.catalog.search(q).size(), tagged.size());
    }
}

TEST(Catalog, TagsAreRenamedAndDeletedInEveryFile)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    // paris1, paris2 and shot carry trees under Places/France; the rename rewrites those three
    // files, keeping the levels below and the other keywords in their places.
    const MarkResult renamed = lib.catalog.renameTag("Places/France", "Europe/France");
    EXPECT_EQ(renamed.written.size(), 3);
    EXPECT_EQ(readMarks(lib.pic("2023/paris1.jpg")).keywords, (QStringList{"Europe/France/Paris", "Eiffel tower"}));
    EXPECT_EQ(readMarks(lib.pic("raw/shot.dng")).keywords, QStringList{"Europe/France/Lyon"});
    Query q;
    q.tag = "Places/France";
    EXPECT_TRUE(lib.catalog.search(q).isEmpty());
    q.tag = "Europe";
    EXPECT_EQ(lib.catalog.search(q).size(), 3);
    // Deleting Europe takes every keyword under it from the same three files, leaving "Eiffel
    // tower" on paris1.
    EXPECT_EQ(lib.catalog.deleteTag("Europe").written.size(), 3);
    EXPECT_EQ(readMarks(lib.pic("2023/paris1.jpg")).keywords, QStringList{"Eiffel tower"});
    EXPECT_TRUE(lib.catalog.search(q).isEmpty());
}

TEST(Catalog, AlbumReferencesAreCataloguedAndSearchable)
{
    Library lib;
    fillLibrary(lib);
    if (HasFatalFailure())
        return;
    QTemporaryDir elsewhere;
    const QString outside = makePicture(elsewhere.filePath("holiday.jpg"), 40);
    // Album names by path: one file outside the kept folders, one inside.
    QHash<QString, QStringList> refs;
    refs[outside] = QStringList{"Summer Trip"};
    refs[lib.pic("2023/rome.jpg")] = QStringList{"Summer Trip", "Best of"};
    // Only the outside file is new to the catalogue; rome.jpg already was, so added is 1.
    const IndexResult r = lib.catalog.setReferences(refs);
    EXPECT_EQ(r.added, 1);
    Query q;
    q.words = "summer";
    // names() gives the outside file as the temporary folder's name and the file name.
    EXPECT_EQ(names(lib.catalog.search(q)), (QStringList{"2023/rome.jpg", QFileInfo(elsewhere.path()).fileName() + "/holiday.jpg"}));
    // The album renamed: the search follows.
    refs[outside] = QStringList{"Autumn Trip"};
    refs[lib.pic("2023/rome.jpg")] = QStringList{"Best of"};
    lib.catalog.setReferences(refs);
    EXPECT_TRUE(lib.catalog.search(q).isEmpty());
    q.words = "autumn";
    EXPECT_EQ(lib.catalog.search(q), QStringList{outside});
    // No album keeps it any more: the outside file leaves the catalogue.
    lib.catalog.setReferences({});
    EXPECT_FALSE(lib.catalog.record(outside));
    EXPECT_TRUE(lib.catalog.record(lib.pic("2023/rome.jpg")));
}

TEST(Catalog, CancelLeavesACatalogueTheNextIndexCompletes)
{
    Library lib;
    constexpr int kFiles = 1500;
    QDir().mkpath(lib.pics());
    // 1500 small PNGs; seeds 360 apart give the same picture, so some files share content under
    // different names.
    for (int i = 0; i < kFiles; ++i)
        picture(i).scaled(8, 8).save(lib.pic(QStringLiteral("p%1.png").arg(i)));
    lib.open();
    std::atomic<bool> cancel{false};
    IndexOptions o;
    o.cancel = &cancel;
    // Asks for the cancel once any file is reported done, so the index stops long before the end.
    o.progress = [&](const IndexProgress &p) {
        if (p.done > 0)
            cancel = true;
    };
    const IndexResult first = lib.catalog.index({lib.pics()}, o);
    EXPECT_TRUE(first.cancelled);
    // Files written before the cancel are kept.
    EXPECT_GT(lib.catalog.count(), 0) << "what was read before the cancel is kept";
    EXPECT_LT(lib.catalog.count(), kFiles);
    // rescan walks the folder the first index kept, adds only what it did not reach and counts the
    // rest unchanged, so added plus unchanged is 1500.
    const IndexResult second = lib.catalog.rescan();
    EXPECT_FALSE(second.cancelled);
    EXPECT_EQ(lib.catalog.count(), kFiles);
    EXPECT_EQ(second.added, kFiles - first.added);
    EXPECT_EQ(second.added + second.unchanged, kFiles);
}

TEST(Catalog, DamagedCatalogueIsSetAsideAndBuiltAgain)
{
    struct Damage {
        const char *name;
        std::function<void(const QString &)> apply;
    };
    // Four damages to a closed catalogue: overwritten with 8192 'z' bytes, cut to a third of its
    // length, 300 bytes written into each 4096-byte block after the first, and a user_version set
    // through sqlite3.
    const std::vector<Damage> damages = {
        {"not a database", [](const QString &p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(8192, 'z'));
         }},
        {"cut short", [](const QString &p) {
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             f.resize(f.size() / 3);
         }},
        {"pages scribbled over", [](const QString &p) {
             QFile f(p);
             f.open(QIODevice::ReadWrite);
             for (qint64 at = 4096; at < f.size(); at += 4096) {
                 f.seek(at + 20);
                 f.write(QByteArray(300, char(0xA5)));
             }
         }},
        {"from a newer version", [](const QString &p) {
             // QProcess::execute waits for sqlite3 to finish before the catalogue is opened.
             QProcess::execute("sqlite3", {p, "PRAGMA user_version = 99"});
         }},
    };
    for (const Damage &dmg : damages) {
        SCOPED_TRACE(dmg.name);
        Library lib;
        for (int i = 0; i < 60; ++i)
            makePicture(lib.pic(QStringLiteral("p%1.png").arg(i)), i);
        lib.open();
        ASSERT_EQ(lib.catalog.index({lib.pics()}).added, 60);
        // Closed before the damage, so nothing of the catalogue is held open while it is changed.
        lib.catalog.close();
        const QString path = Catalog::pathFor(lib.root());
        dmg.apply(path);
        // open must still succeed: the damaged file is moved to r.setAside with a .txt beside it
        // and an empty catalogue is opened.
        const OpenResult r = lib.catalog.open(path);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_FALSE(r.setAside.isEmpty());
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_TRUE(QFile::exists(r.setAside)) << "set aside, never deleted";
        EXPECT_TRUE(QFile::exists(r.setAside + ".txt"));
        // The kept folders went with it; indexing again brings every file back.
        EXPECT_EQ(lib.catalog.index({lib.pics()}).added, 60);
        EXPECT_EQ(lib.catalog.count(), 60);
    }
}

TEST(Catalog, KilledWhileIndexingTheCatalogueOpensAndARescanCompletes)
{
    Library lib;
    for (int i = 0; i < 400; ++i)
        makePicture(lib.pic(QStringLiteral("d%1/p%2.jpg").arg(i % 5).arg(i)), i);
    // How long one index of them all takes here: the kills land inside it.
    QElapsedTimer timer;
    timer.start();
    int rc = -1;
    // A timing run into a separate "timing" root, so the catalogue under test starts empty.
    tool({"index", "--root", lib.dir.filePath("timing"), lib.pics()}, &rc);
    ASSERT_EQ(rc, 0);
    // At least 50 ms, so the random delay below has a range to pick from.
    const qint64 fullMs = std::max<qint64>(timer.elapsed(), 50);
    // Seed 41 makes the same delays on every run.
    QRandomGenerator rng(41);
    int killedMidway = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // Rounds 0, 5, 10 and 15 start from no catalogue.
        if (round % 5 == 0) {
            // now and then from nothing, so the kill meets the first writes too
            for (const char *s : {"", "-wal", "-shm"})
                QFile::remove(Catalog::pathFor(lib.root()) + s);
        } else {
            // every file looks changed, so the index writes all of them again
            for (int i = 0; i < 400; ++i) {
                QFile f(lib.pic(QStringLiteral("d%1/p%2.jpg").arg(i % 5).arg(i)));
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                // -round*60-1 seconds is a different time each round, so each index writes all 400
                // files again.
                f.setFileTime(QDateTime::currentDateTime().addSecs(-round * 60 - 1), QFileDevice::FileModificationTime);
            }
        }
        QProcess p;
        p.start(QStringLiteral(ORVANE_TOOL_PATH), {"library", "index", "--root", lib.root(), lib.pics()});
        ASSERT_TRUE(p.waitForStarted());
        // 5 ms plus up to the time one full index took, so most kills fall inside a run.
        QThread::msleep(5 + rng.bounded(quint32(fullMs)));
        if (p.state() == QProcess::Running) {
            ::kill(pid_t(p.processId()), SIGKILL);
            ++killedMidway;
        }
        p.waitForFinished();
        Catalog c;
        // Whenever the kill came, the catalogue must open without being set aside.
        const OpenResult r = c.open(Catalog::pathFor(lib.root()));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_TRUE(r.setAside.isEmpty()) << "a killed writer leaves no damage: " << r.message.toStdString();
        // Killed before its folder was stored, the catalogue keeps none; adding it lets rescan
        // walk the pictures.
        if (c.keptFolders().isEmpty())
            c.addKeptFolder(lib.pics());
        const IndexResult done = c.rescan();
        EXPECT_FALSE(done.cancelled);
        EXPECT_EQ(c.count(), 400);
        Query q;
        q.words = "p399";
        // "p399" matches only the file p399.jpg.
        EXPECT_EQ(c.search(q).size(), 1);
    }
    // At least 10 of the 20 kills must land while the tool still runs.
    EXPECT_GE(killedMidway, 10) << "most kills must land while the index runs";
}

TEST(CatalogTool, BadInputSaysWhyWithANonZeroStatus)
{
    QTemporaryDir dir;
    const QString file = makePicture(dir.filePath("a.jpg"), 1);
    const QString root = dir.filePath("root");
    // Each is wrong in one way: no command, an unknown command, index without a folder or with a
    // missing one, set without a mark, a rating out of range or not a number, an unknown label, a
    // missing file, an option without its value, a date that is not a date, a search rating below
    // zero, options search does not take, an extra argument.
    const std::vector<QStringList> bad = {
        {},
        {"frobnicate"},
        {"index", "--root", root},
        {"index", "--root", root, dir.filePath("missing")},
        {"set", "--root", root, file},
        {"set", "--root", root, "--rating", "6", file},
        {"set", "--root", root, "--rating", "x", file},
        {"set", "--root", root, "--label", "Mauve", file},
        {"set", "--root", root, "--rating", "3", dir.filePath("missing.jpg")},
        {"set", "--root", root, "--rating"},
        {"search", "--root", root, "--from", "yesterday"},
        {"search", "--root", root, "--rating", "-1"},
        {"search", "--root", root, "--caption", "x"},
        {"search", "--root", root, "--bogus"},
        {"rebuild", "--root", root, "extra"},
    };
    for (const QStringList &args : bad) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // rc starts at 0, so a timed-out run, which leaves it unset, fails the check too.
        int rc = 0;
        QByteArray errors;
        tool(args, &rc, &errors);
        EXPECT_NE(rc, 0);
        EXPECT_FALSE(errors.isEmpty());
    }
    // A catalogue that cannot be made (its folder is a file) is said, not a crash.
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QDir().mkpath(dir.filePath("blockroot"));
    // A plain file named Catalog inside blockroot stands where the catalogue is to be made.
    QFile asFile(dir.filePath("blockroot/Catalog"));
    ASSERT_TRUE(asFile.open(QIODevice::WriteOnly));
    asFile.close();
    int rc = 0;
    QByteArray errors;
    tool({"search", "--root", dir.filePath("blockroot"), "x"}, &rc, &errors);
    EXPECT_EQ(rc, 1);
    EXPECT_FALSE(errors.isEmpty());
}

TEST(CatalogTool, IndexPrintsTotalsAndSearchOnePathALine)
{
    QTemporaryDir dir;
    const QString a = makePicture(dir.filePath("pics/a.jpg"), 1);
    makePicture(dir.filePath("pics/b.jpg"), 2);
    const QString root = dir.filePath("root");
    int rc = -1;
    const QStringList out = tool({"index", "--root", root, dir.filePath("pics")}, &rc);
    EXPECT_EQ(rc, 0);
    ASSERT_FALSE(out.isEmpty());
    // The totals line lists every count the index keeps; here two new files.
    EXPECT_EQ(out.last(), "2 files: 2 added, 0 updated, 0 unchanged, 0 moved, 0 removed, 0 unreadable");
    tool({"set", "--root", root, "--rating", "2", "--keywords", "Places/France/Paris", a}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(tool({"search", "--root", root, "--rating", "2"}), QStringList{a});
    // Pictures from makePicture carry no date taken, so no date range finds them.
    EXPECT_EQ(tool({"search", "--root", root, "--from", "1990", "--to", "2990"}), QStringList{});
    // One line per tag level, its path and count separated by a tab.
    EXPECT_EQ(tool({"tags", "--root", root}),
              (QStringList{"Places\t1", "Places/France\t1", "Places/France/Paris\t1"}));
    // Only the main file is removed; indexing again must find the marks set earlier in a.jpg
    // itself.
    QFile::remove(Catalog::pathFor(root));
    tool({"index", "--root", root, dir.filePath("pics")}, &rc);
    EXPECT_EQ(tool({"search", "--root", root, "paris"}), QStringList{a});
}

} // namespace
