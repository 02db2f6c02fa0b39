// Import through libgphoto2's "Directory Browse" camera (the real library
// over a folder laid out as a camera) and from plain folders: listing,
// "already imported", templates, RAW+JPEG pairs, phone cache folders, name
// clashes, Cancel, a device gone mid-copy, delete-after, and orvane-tool
// import killed halfway, run against a read-only destination.
#include "engines/catalog/Catalog.h"
#include "engines/catalog/Marks.h"
#include "engines/import/Importer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <utime.h>

using namespace orvane::import;

namespace {

// Returns the whole file, or an empty array if it cannot be opened, so comparing a missing copy
// with a real file fails the check rather than stopping the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Real photographs of distinct content, small ones first; the last is a
// full wallpaper (over 64 KB, so the content hash reads head and tail).
QStringList realJpegs()
{
    QStringList out;
    for (const char *name : {"PastelHills", "DarkestHour", "summer_1am", "Elarun", "SafeLanding", "Grey",
                             "ColdRipple"})
        out << QStringLiteral("/usr/share/wallpapers/%1/contents/screenshot.jpg").arg(QLatin1String(name));
    out << QStringLiteral("/usr/share/wallpapers/FallenLeaf/contents/images/2560x1600.jpg");
    return out;
}

// Sets access and modification time to the same whole second. A failing utime records a fatal
// failure, but ASSERT_EQ only returns from this helper, so the caller carries on.
void setTime(const QString &path, const QDateTime &t)
{
    utimbuf times{time_t(t.toSecsSinceEpoch()), time_t(t.toSecsSinceEpoch())};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

// A card: DCIM/100CANON with pictures taken on given days.
struct Card {
    // Removing the Card deletes the whole card tree with it.
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    // Copies a real file under the card root and creates any missing folders. An existing file is
    // removed first because QFile::copy does not overwrite. The copy is made owner read/write and
    // group/other read, and its modification time is set to the given time, which is the date the
    // listing sees. Returns the absolute path.
    QString put(const QString &relative, const QString &from, const QDateTime &time)
    {
        const QString path = root() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(from, path)) << qPrintable(path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
        setTime(path, time);
        return path;
    }
    // Like put, but writes the given bytes directly. It is used for RAW, video and text files that
    // are not real photographs.
    QString putBytes(const QString &relative, const QByteArray &bytes, const QDateTime &time)
    {
        const QString path = root() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        setTime(path, time);
        return path;
    }
};

// All test times fall in one fixed month, in local time with zero seconds. For example, day(4, 11)
// is the fourth of that month at 11:00.
QDateTime day(int d, int hour = 12, int minute = 0)
{
    return QDateTime(QDate(2026, 5, d), QTime(hour, minute));
}

// Every file under a folder, relative paths, hidden ones too.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    // Hidden and System flags make dot-files and dot-folders count, so a leftover temporary or a
    // cache folder shows up in comparisons. Sorting makes the result comparable with fixed
    // expectations.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The "disk:" prefix opens the folder through the camera path, while a bare folder path is how the
// card-reader cases open it. A failed open is a non-fatal failure and returns null, so callers
// must assert on the result.
std::unique_ptr<Source> camera(const QString &folder)
{
    QString error;
    auto s = openSource(QStringLiteral("disk:") + folder, &error);
    EXPECT_TRUE(s) << qPrintable(error);
    return s;
}

// Each Fixture has its own card, destination folder and root folder. Its ImportStore lives in a
// file under root and remembers what was imported, so a second import in the same test sees the
// first.
struct Fixture {
    Card card;
    QTemporaryDir dest, root;
    ImportStore store;
    QStringList photos = realJpegs();
    QString openError;
    // An open failure is non-fatal; the later checks then fail on their own.
    Fixture() { EXPECT_TRUE(store.open(ImportStore::pathFor(root.path()), &openError)) << qPrintable(openError); }
    Destination destination() const
    {
        Destination d;
        d.folder = dest.path();
        return d;
    }
    // Uses the fixture's destination only when the caller gave none. It lists the source against
    // the store with an empty library lookup, then imports every listed item, so the
    // alreadyImported flags set by listing decide what gets copied.
    ImportResult importAll(Source &source, ImportOptions o = {})
    {
        if (o.destination.folder.isEmpty())
            o.destination = destination();
        const Listing l = listSource(source, &store, {});
        EXPECT_TRUE(l.error.isEmpty()) << qPrintable(l.error);
        return importItems(source, l.items, &store, o);
    }
};

} // namespace

TEST(ImportListing, NewestFirstByDayWithPairsAndWithoutPhoneCaches)
{
    Fixture f;
    f.card.put("DCIM/100CANON/IMG_0001.JPG", f.photos[0], day(3, 9));
    f.card.put("DCIM/100CANON/IMG_0002.JPG", f.photos[1], day(4, 10));
    f.card.put("DCIM/100CANON/IMG_0003.JPG", f.photos[2], day(4, 11));
    // A RAW written a second after its JPEG: both dated alike, side by side.
    f.card.putBytes("DCIM/100CANON/IMG_0003.CR2", QByteArray(5000, 'r'), day(4, 11).addSecs(1));
    f.card.putBytes("DCIM/100CANON/clip.MP4", QByteArray(3000, 'v'), day(2));
    f.card.putBytes("DCIM/100CANON/notes.txt", "not a picture", day(4));
    // What phones and desktops leave beside the pictures.
    f.card.put("DCIM/.thumbnails/IMG_0001.jpg", f.photos[3], day(5));
    f.card.put("DCIM/Camera/.trashed-1700000000-IMG_9.jpg", f.photos[3], day(5));
    f.card.put("DCIM/.trashed-1700000000-x/IMG_9.jpg", f.photos[3], day(5));
    f.card.put(".Trash-1000/files/IMG_8.jpg", f.photos[3], day(5));

    // The 4th comes first, newest first, with the RAW directly after its JPEG, then the 3rd, then
    // the video from the 2nd. notes.txt and all four cache copies are left out.
    const QStringList expected = {"IMG_0003.JPG", "IMG_0003.CR2", "IMG_0002.JPG", "IMG_0001.JPG", "clip.MP4"};
    QString error;
    // The same card is listed once through the disk: camera path and once as a plain folder, and
    // both must give the same list.
    for (const QString &spec : {QStringLiteral("disk:") + f.card.root(), f.card.root()}) {
        SCOPED_TRACE(spec.toStdString());
        auto source = openSource(spec, &error);
        ASSERT_TRUE(source) << qPrintable(error);
        const Listing l = listSource(*source, &f.store, {});
        ASSERT_TRUE(l.error.isEmpty()) << qPrintable(l.error);
        QStringList names;
        for (const Item &it : l.items)
            names << it.name;
        EXPECT_EQ(names, expected);
        ASSERT_EQ(l.items.size(), 5);
        // The JPEG at index 0 has pair 1 and the RAW at index 1 has pair 0, so each holds the
        // other's index.
        EXPECT_EQ(l.items[0].pair, 1);
        EXPECT_EQ(l.items[1].pair, 0);
        EXPECT_TRUE(l.items[1].raw);
        // The RAW was written one second later but is listed with the JPEG's time.
        EXPECT_EQ(l.items[0].time, l.items[1].time);
        EXPECT_TRUE(l.items[4].video);
        // Index 3 is IMG_0001.JPG, so its size is that of photos[0].
        EXPECT_EQ(l.items[3].size, QFileInfo(f.photos[0]).size());
        // Three groups, newest first: the 4th with three items (JPEG, RAW, IMG_0002), the 3rd, and
        // the 2nd with the video.
        const QList<DayGroup> days = groupByDay(l.items);
        ASSERT_EQ(days.size(), 3);
        EXPECT_EQ(days[0].day, QDate(2026, 5, 4));
        EXPECT_EQ(days[0].count, 3);
        EXPECT_EQ(days[2].day, QDate(2026, 5, 2));
    }
}

TEST(ImportTemplates, FieldsAndRefusals)
{
    Item it;
    it.folder = "/DCIM/100CANON";
    it.name = "IMG_0042.JPG";
    it.time = QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7));
    struct Case {
        const char *folders, *names, *expected; // expected "" : refused
    } cases[] = {
        {"{yyyy}/{yyyy-MM-dd}", "{name}", "/d/2026/2026-12-14/IMG_0042.JPG"},
        {"{yyyy}/{MM}", "{date}_{time}_{name}", "/d/2026/12/20261214_090507_IMG_0042.JPG"},
        {"{camera}/{folder}", "{HH}h{mm} {name}", "/d/Canon EOS/100CANON/09h05 IMG_0042.JPG"},
        {"", "{yy}{MM}{dd}-{name}", "/d/261214-IMG_0042.JPG"},
        {"{foo}", "{name}", ""},
        {"../{yyyy}", "{name}", ""},
        {"/abs/{yyyy}", "{name}", ""},
        {"{yyyy}", "a/{name}", ""},
        {"{yyyy", "{name}", ""},
        {"{yyyy}", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.folders) + " | " + c.names);
        // The fields are the root folder, the folder template and the name template. The camera
        // name is passed to plannedPath separately.
        const Destination d{"/d", c.folders, c.names};
        QString error;
        const QString path = plannedPath(it, d, "Canon EOS", &error);
        EXPECT_EQ(path, QString::fromUtf8(c.expected));
        // checkTemplate and plannedPath must agree. A case expecting "" is refused by one of its
        // two templates and leaves an error text: unknown field, parent step, absolute folder,
        // slash in the name template, unclosed brace, or empty name template. Every other case
        // gives a path and no error.
        const bool refused = !checkTemplate(c.folders, true).isEmpty() || !checkTemplate(c.names, false).isEmpty();
        EXPECT_EQ(refused, QByteArray(c.expected).isEmpty());
        EXPECT_EQ(error.isEmpty(), !QByteArray(c.expected).isEmpty());
    }
    // A device name never makes folders of its own.
    Destination d{"/d", "{camera}", "{name}"};
    // Slashes in the device name become underscores, so "a/../b" stays the single folder "a_.._b".
    EXPECT_EQ(plannedPath(it, d, "a/../b"), "/d/a_.._b/IMG_0042.JPG");
}

TEST(ImportCopy, ImportThenNothingNewThenKnownThroughACardReader)
{
    Fixture f;
    f.card.put("DCIM/100CANON/IMG_0001.JPG", f.photos[0], day(3, 9));
    f.card.put("DCIM/100CANON/IMG_0002.JPG", f.photos[7], day(4, 10));
    f.card.put("DCIM/101CANON/IMG_0001.JPG", f.photos[2], day(3, 11)); // same name and day, other folder
    auto source = camera(f.card.root());
    ASSERT_TRUE(source);

    QList<ImportProgress> steps;
    QStringList arrived;
    ImportOptions o;
    // Every progress step is recorded. The imported callback collects destination paths, which
    // must match r.imported in the same order.
    o.progress = [&](const ImportProgress &p) { steps << p; };
    o.imported = [&](const QString &path, const Item &) { arrived << path; };
    const ImportResult r = f.importAll(*source, o);
    EXPECT_TRUE(r.ok()) << qPrintable(r.fatal + r.failed.join(u'\n'));
    EXPECT_EQ(r.imported.size(), 3);
    EXPECT_EQ(arrived, r.imported);
    const QString d = f.dest.path();
    // Newest first: the later IMG_0001 keeps its name, the earlier one gets a number.
    EXPECT_EQ(filesUnder(d), QStringList({"2026/2026-05-03/IMG_0001 (2).JPG", "2026/2026-05-03/IMG_0001.JPG",
                                          "2026/2026-05-04/IMG_0002.JPG"}));
    // The 101CANON picture (11:00, later) keeps the plain name, and the 100CANON one (9:00) gets "
    // (2)".
    EXPECT_EQ(readAll(d + "/2026/2026-05-03/IMG_0001.JPG"), readAll(f.photos[2]));
    EXPECT_EQ(readAll(d + "/2026/2026-05-03/IMG_0001 (2).JPG"), readAll(f.photos[0]));
    EXPECT_EQ(readAll(d + "/2026/2026-05-04/IMG_0002.JPG"), readAll(f.photos[7]));
    // The copy keeps the source's modification time.
    EXPECT_EQ(QFileInfo(d + "/2026/2026-05-04/IMG_0002.JPG").lastModified(), day(4, 10));
    // Progress: counts and bytes up to the totals.
    ASSERT_FALSE(steps.isEmpty());
    EXPECT_EQ(steps.last().filesDone, 3);
    EXPECT_EQ(steps.last().filesTotal, 3);
    // The last step reports every byte, and that total equals the result's byte count.
    EXPECT_EQ(steps.last().bytesDone, steps.last().bytesTotal);
    EXPECT_EQ(r.bytes, steps.last().bytesTotal);

    // Again: nothing new.
    const Listing again = listSource(*source, &f.store, {});
    for (const Item &it : again.items)
        EXPECT_TRUE(it.alreadyImported) << qPrintable(it.key());
    ImportOptions plain;
    plain.destination = f.destination();
    const ImportResult r2 = importItems(*source, again.items, &f.store, plain);
    EXPECT_EQ(r2.imported.size(), 0);
    EXPECT_EQ(r2.skipped, 3);
    EXPECT_EQ(filesUnder(d).size(), 3);
    // The camera source is released before the same folder is opened as a card reader.
    source.reset();

    // The same card in a card reader (a folder, another device id): known
    // by content; a new picture on it is not.
    f.card.put("DCIM/100CANON/IMG_0003.JPG", f.photos[4], day(5));
    QString error;
    auto reader = openSource(f.card.root(), &error);
    ASSERT_TRUE(reader) << qPrintable(error);
    const Listing viaReader = listSource(*reader, &f.store, {});
    ASSERT_EQ(viaReader.items.size(), 4);
    EXPECT_FALSE(viaReader.items[0].alreadyImported);
    for (int k = 1; k < 4; ++k)
        EXPECT_TRUE(viaReader.items[k].alreadyImported) << qPrintable(viaReader.items[k].key());

    // A picture the library holds (found by the catalogue's own content hash).
    const QString known = d + "/2026/2026-05-04/IMG_0002.JPG";
    // The library lookup matches on the catalogue's hash together with the size.
    const quint64 hash = orvane::catalog::contentHash(known);
    const qint64 size = QFileInfo(known).size();
    // A fresh store knows nothing, so only the callback below can mark an item. Exactly one item's
    // content matches the file the library holds.
    ImportStore empty;
    QTemporaryDir otherRoot;
    ASSERT_TRUE(empty.open(ImportStore::pathFor(otherRoot.path()), &error));
    // Returns the library path when both hash and size match. An empty string means the item is
    // unknown.
    const Listing viaLibrary = listSource(*reader, &empty, [&](quint64 h, qint64 s) {
        return h == hash && s == size ? known : QString();
    });
    int knownCount = 0;
    for (const Item &it : viaLibrary.items)
        knownCount += it.knownAs == known ? 1 : 0;
    EXPECT_EQ(knownCount, 1);
}

TEST(ImportCopy, ContentHashIsTheCataloguesForSmallAndLargeFiles)
{
    // Takes the first, small photograph and the last, large one, so both branches of the tail rule
    // below run.
    for (const QString &path : {realJpegs().first(), realJpegs().last()}) {
        const QByteArray bytes = readAll(path);
        const qint64 size = bytes.size();
        // Head is the first kHashPart bytes. Tail exists only for files longer than kHashPart and
        // never starts before kHashPart, so head and tail never overlap. For a size s between
        // kHashPart and twice kHashPart, the tail starts at kHashPart and holds s - kHashPart
        // bytes.
        const QByteArray head = bytes.left(kHashPart);
        const QByteArray tail = size > kHashPart ? bytes.mid(std::max(kHashPart, size - kHashPart)) : QByteArray();
        EXPECT_EQ(contentHashOf(size, head, tail), orvane::catalog::contentHash(path)) << qPrintable(path);
    }
}

TEST(ImportCopy, PairsAndClashesGetOneFreeNumberAndNothingIsOverwritten)
{
    Fixture f;
    f.card.put("DCIM/100CANON/IMG_0007.JPG", f.photos[0], day(6));
    f.card.putBytes("DCIM/100CANON/IMG_0007.CR2", QByteArray(70000, 'R'), day(6));
    f.card.put("DCIM/100CANON/IMG_0008.JPG", f.photos[1], day(6));
    // At the destination: another picture named like the JPEG, and the very
    // same bytes as IMG_0008 under its name (imported by hand earlier).
    const QString folder = f.dest.path() + "/2026/2026-05-06";
    QDir().mkpath(folder);
    // The return values of QFile::copy are ignored here; the later content checks would catch a
    // failed copy.
    QFile::copy(f.photos[5], folder + "/IMG_0007.JPG");
    QFile::copy(f.photos[1], folder + "/IMG_0008.JPG");
    const QByteArray before = readAll(folder + "/IMG_0007.JPG");

    auto source = camera(f.card.root());
    ASSERT_TRUE(source);
    const ImportResult r = f.importAll(*source);
    EXPECT_TRUE(r.ok()) << qPrintable(r.fatal + r.failed.join(u'\n'));
    // The pair moves together. IMG_0007.JPG is taken, so the JPEG and the RAW both get " (2)",
    // even though no IMG_0007.CR2 exists there. IMG_0008 has the same bytes as the file already
    // there, so it counts in alreadyThere and is not copied.
    EXPECT_EQ(filesUnder(f.dest.path()),
              QStringList({"2026/2026-05-06/IMG_0007 (2).CR2", "2026/2026-05-06/IMG_0007 (2).JPG",
                           "2026/2026-05-06/IMG_0007.JPG", "2026/2026-05-06/IMG_0008.JPG"}));
    EXPECT_EQ(readAll(folder + "/IMG_0007.JPG"), before);
    EXPECT_EQ(readAll(folder + "/IMG_0007 (2).JPG"), readAll(f.photos[0]));
    EXPECT_EQ(readAll(folder + "/IMG_0007 (2).CR2"), QByteArray(70000, 'R'));
    EXPECT_EQ(r.imported.size(), 2);
    EXPECT_EQ(r.alreadyThere, 1);
}

namespace {

// The real camera, except that one file's transfer breaks halfway, as when
// the cable is pulled, and a Cancel can be pressed after some files.
class BreakingSource : public Source {
public:
    // Forwards every call to the real source, except reading the one named file.
    BreakingSource(Source &real, QString breakAt) : m_real(real), m_breakAt(std::move(breakAt)) {}
    QString displayName() const override { return m_real.displayName(); }
    QString deviceId() const override { return m_real.deviceId(); }
    bool isCamera() const override { return m_real.isCamera(); }
    std::optional<QList<Item>> list(const std::atomic<bool> *c, QString *e) override { return m_real.list(c, e); }
    // For the named item, the sink passes chunks until the next one would go past half of the
    // item's size, then returns false to stop the real read. Any error text the real read set is
    // replaced, and the result is always false. For example, with a 100-byte item read in 30-byte
    // chunks, one chunk passes; the second would make 60, which is over 50.
    bool read(const Item &item, const ByteSink &sink, const std::atomic<bool> *cancel, QString *error) override
    {
        if (item.name != m_breakAt)
            return m_real.read(item, sink, cancel, error);
        qint64 passed = 0;
        const bool ok = m_real.read(
            item,
            [&](const char *data, qint64 size) {
                if (passed + size > item.size / 2)
                    return false;
                passed += size;
                return sink(data, size);
            },
            cancel, error);
        *error = "I/O problem (the device is gone)";
        // The real read must report the stop that the sink's false caused.
        EXPECT_FALSE(ok);
        return false;
    }
    std::optional<QByteArray> readRange(const Item &i, qint64 o, qint64 l) override { return m_real.readRange(i, o, l); }
    QByteArray thumbnail(const Item &i) override { return m_real.thumbnail(i); }
    bool remove(const Item &i, QString *e) override { return m_real.remove(i, e); }

private:
    // A reference to the real source, which must outlive this wrapper.
    Source &m_real;
    QString m_breakAt;
};

} // namespace

TEST(ImportCopy, ADeviceGoneMidCopyLeavesNoPartFileAndDeleteAfterTakesOnlyVerifiedFiles)
{
    Fixture f;
    f.card.put("DCIM/100CANON/IMG_0001.JPG", f.photos[0], day(3));
    f.card.put("DCIM/100CANON/IMG_0002.JPG", f.photos[7], day(4)); // breaks halfway
    f.card.put("DCIM/100CANON/IMG_0003.JPG", f.photos[2], day(5));
    auto real = camera(f.card.root());
    ASSERT_TRUE(real);
    BreakingSource source(*real, "IMG_0002.JPG");
    ImportOptions o;
    o.deleteAfter = true;
    const ImportResult r = f.importAll(source, o);
    EXPECT_EQ(r.imported.size(), 2);
    ASSERT_EQ(r.failed.size(), 1);
    EXPECT_TRUE(r.failed[0].contains("IMG_0002.JPG")) << qPrintable(r.failed[0]);
    EXPECT_FALSE(r.ok());
    // The half-written IMG_0002 leaves nothing at the destination, neither under its final name
    // nor as a hidden leftover, since filesUnder counts hidden files.
    EXPECT_EQ(filesUnder(f.dest.path()), QStringList({"2026/2026-05-03/IMG_0001.JPG", "2026/2026-05-05/IMG_0003.JPG"}));
    // Only the verified copies' originals are gone from the card.
    EXPECT_EQ(r.deleted.size(), 2);
    // Only the broken file is left on the card, with its bytes intact.
    EXPECT_EQ(filesUnder(f.card.root()), QStringList({"DCIM/100CANON/IMG_0002.JPG"}));
    EXPECT_EQ(readAll(f.card.root() + "/DCIM/100CANON/IMG_0002.JPG"), readAll(f.photos[7]));

    // The cable back in: the rest comes.
    const ImportResult again = f.importAll(*real);
    EXPECT_TRUE(again.ok());
    EXPECT_EQ(again.imported.size(), 1);
    EXPECT_EQ(readAll(f.dest.path() + "/2026/2026-05-04/IMG_0002.JPG"), readAll(f.photos[7]));
}

TEST(ImportCopy, CancelHalfwayKeepsWhatIsCompleteAndTheRestComesNextTime)
{
    Fixture f;
    for (int k = 0; k < 6; ++k)
        f.card.put(QStringLiteral("DCIM/100CANON/IMG_%1.JPG").arg(k), f.photos[k], day(1 + k));
    auto source = camera(f.card.root());
    ASSERT_TRUE(source);
    std::atomic<bool> cancel{false};
    ImportOptions o;
    o.cancel = &cancel;
    o.deleteAfter = true; // not after a Cancel
    // Cancel as the fourth file (newest first: IMG_2) starts to come.
    o.progress = [&](const ImportProgress &p) {
        if (p.current.endsWith("IMG_2.JPG"))
            cancel = true;
    };
    const ImportResult r = f.importAll(*source, o);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.imported.size(), 3);
    // Delete-after does not run after a Cancel, so the card keeps all six files.
    EXPECT_TRUE(r.deleted.isEmpty());
    EXPECT_EQ(filesUnder(f.card.root()).size(), 6);
    const QStringList after = filesUnder(f.dest.path());
    EXPECT_EQ(after.size(), 3) << qPrintable(after.join(u' '));
    // Each imported copy matches the card file of the same name.
    for (const QString &path : r.imported)
        EXPECT_EQ(readAll(path), readAll(f.card.root() + "/DCIM/100CANON/" + QFileInfo(path).fileName()));
    EXPECT_TRUE(summaryText(r).contains("3 files imported")) << qPrintable(summaryText(r));
    EXPECT_TRUE(summaryText(r).contains("cancelled"));

    // A plain run with the same store skips the three copied before and imports the other three.
    const ImportResult rest = f.importAll(*source);
    EXPECT_TRUE(rest.ok());
    EXPECT_EQ(rest.imported.size(), 3);
    EXPECT_EQ(rest.skipped, 3);
    EXPECT_EQ(filesUnder(f.dest.path()).size(), 6);
}

// ---- orvane-tool import, a process of its own.

#ifdef ORVANE_TOOL_PATH
namespace {

// status stays -1 when the tool did not exit normally, for example after a crash or a kill.
struct ToolRun {
    int status = -1;
    QString out, err;
};

// When prefix is given, its first entry is the program to start, and the tool path and args follow
// its remaining entries. The wait is bounded at two minutes.
ToolRun runTool(const QStringList &args, const QString &cwd, const QStringList &prefix = {})
{
    QProcess p;
    p.setWorkingDirectory(cwd);
    if (prefix.isEmpty())
        p.start(ORVANE_TOOL_PATH, args);
    else
        p.start(prefix.first(), prefix.mid(1) + QStringList{ORVANE_TOOL_PATH} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

TEST(ImportTool, KilledHalfwayThenARerunCompletesWithoutPartFiles)
{
    Fixture f;
    // Enough bytes that the copy takes a while: 40 files.
    for (int k = 0; k < 40; ++k)
        f.card.put(QStringLiteral("DCIM/100CANON/IMG_%1.JPG").arg(k, 4, 10, QChar(u'0')), f.photos[k % 8],
                   day(1 + k % 3, 8, k));
    // --root points the tool at the fixture's root, where the fixture's store file is also opened.
    const QStringList args = {"import", "--from", "disk:" + f.card.root(), "--to", f.dest.path(), "--root", f.root.path()};
    // Killed while the 20th, then the 9th, then the 5th file comes: within
    // a batch, after some batches are in place.
    const int killAt[] = {20, 9, 5};
    for (int round = 0; round < 3; ++round) {
        QProcess p;
        p.setWorkingDirectory(f.root.path());
        p.start(ORVANE_TOOL_PATH, args);
        ASSERT_TRUE(p.waitForStarted());
        // Progress lines name the file being copied.
        QByteArray seen;
        QSet<QString> names;
        bool midway = false;
        // Reads output until enough distinct "/DCIM/..." names have appeared, the tool stops, or
        // 20 seconds pass with no output. The whole buffer is split again each time, and the set
        // makes a repeated name count once.
        while (!midway && p.state() == QProcess::Running && p.waitForReadyRead(20000)) {
            seen += p.readAllStandardOutput();
            for (const QByteArray &line : seen.split('\n'))
                if (line.contains(": /DCIM/"))
                    names.insert(QString::fromUtf8(line.mid(line.indexOf(": /DCIM/"))));
            midway = names.size() >= killAt[round];
        }
        ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished();
        // Only the first round must reach its count; later rounds may end sooner and still pass.
        ASSERT_TRUE(midway || round > 0) << seen.constData();
        // Whatever has a final name is whole.
        for (const QString &rel : filesUnder(f.dest.path())) {
            // Dot-named files are skipped; every other file must equal the card file with the same
            // name.
            if (QFileInfo(rel).fileName().startsWith('.'))
                continue; // the temporary being written
            const QString card = f.card.root() + "/DCIM/100CANON/" + QFileInfo(rel).fileName();
            EXPECT_EQ(readAll(f.dest.path() + '/' + rel), readAll(card)) << qPrintable(rel);
        }
    }
    // A full run after the three kills must finish the job.
    const ToolRun rerun = runTool(args, f.root.path());
    EXPECT_EQ(rerun.status, 0) << qPrintable(rerun.out + rerun.err);
    const QStringList all = filesUnder(f.dest.path());
    EXPECT_EQ(all.size(), 40) << qPrintable(all.join(u'\n'));
    for (const QString &rel : all) {
        EXPECT_FALSE(QFileInfo(rel).fileName().startsWith('.')) << qPrintable(rel);
        EXPECT_FALSE(rel.contains(" (")) << qPrintable(rel); // no second copy of a file killed before it was remembered
        EXPECT_EQ(readAll(f.dest.path() + '/' + rel), readAll(f.card.root() + "/DCIM/100CANON/" + QFileInfo(rel).fileName()));
    }
    // The summary line reports the import.
    EXPECT_TRUE(rerun.out.contains(" imported (")) << qPrintable(rerun.out);

    const ToolRun again = runTool(args, f.root.path());
    EXPECT_EQ(again.status, 0);
    // A third run finds all forty files known.
    EXPECT_TRUE(again.out.contains("40 files on Directory Browse, 0 new")) << qPrintable(again.out);
}

TEST(ImportTool, ReadOnlyDestinationFailsWithAClearMessage)
{
    Fixture f;
    f.card.put("DCIM/100CANON/IMG_0001.JPG", f.photos[0], day(3));
    QStringList prefix;
    if (geteuid() == 0) {
        // Root writes anywhere: the tool runs as nobody.
        const QString setpriv = QStandardPaths::findExecutable("setpriv");
        if (setpriv.isEmpty())
            GTEST_SKIP() << "setpriv is missing";
        prefix = {setpriv, "--reuid=65534", "--regid=65534", "--clear-groups"};
        // The tool then runs as another user, so it needs to reach the root and card folders and
        // read the picture.
        for (const QString &d : {f.root.path(), f.card.root(), f.card.root() + "/DCIM", f.card.root() + "/DCIM/100CANON"})
            ::chmod(QFile::encodeName(d).constData(), 0777);
        ::chmod(QFile::encodeName(f.card.root() + "/DCIM/100CANON/IMG_0001.JPG").constData(), 0644);
    }
    ::chmod(QFile::encodeName(f.dest.path()).constData(), 0555);
    const ToolRun r = runTool({"import", "--from", "disk:" + f.card.root(), "--to", f.dest.path(), "--root", f.root.path(),
                               "--delete-after"},
                              f.root.path(), prefix);
    ::chmod(QFile::encodeName(f.dest.path()).constData(), 0755);
    // A failure during import exits with 1; the bad template below exits with 2.
    EXPECT_EQ(r.status, 1) << qPrintable(r.out + r.err);
    EXPECT_TRUE(r.err.contains("Cannot make the folder " + f.dest.path() + "/2026")) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains("Permission denied")) << qPrintable(r.err);
    EXPECT_TRUE(filesUnder(f.dest.path()).isEmpty());
    // With nothing copied, delete-after removes nothing.
    EXPECT_EQ(filesUnder(f.card.root()), QStringList({"DCIM/100CANON/IMG_0001.JPG"})); // nothing deleted

    // The unknown template field is refused; this run passes no --root.
    const ToolRun bad = runTool({"import", "--from", f.card.root(), "--to", f.dest.path(), "--names", "{nope}"}, f.root.path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains("unknown field {nope}")) << qPrintable(bad.err);
    const ToolRun missing = runTool({"import", "--from", "disk:/no/such/card", "--to", f.dest.path()}, f.root.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("/no/such/card is not a folder")) << qPrintable(missing.err);
}
#endif
