// Duplicates: the multi-index search against every pair, the keeper's
// order, exact groups confirmed byte by byte, fingerprints kept by the
// catalogue, and recall and precision on copies of real photographs made by
// ImageMagick from Debian's wallpapers.
#include "engines/catalog/Catalog.h"
#include "engines/catalog/Duplicates.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <map>
#include <set>

using namespace orvane::catalog;

namespace {

// ---------------------------------------------------------------- the multi-index hash

TEST(Duplicates, IndexFindsExactlyThePairsEveryComparisonFinds)
{
    // Random fingerprints with clusters of near copies (a few bits flipped),
    // as a real library has them.
    QRandomGenerator rng(42);
    std::vector<quint64> values;
    // Builds 1500 random base values, each followed by zero to three near copies, so the index is
    // tested on clusters as well as on scattered values.
    for (int i = 0; i < 1500; ++i) {
        const quint64 base = rng.generate64();
        values.push_back(base);
        const int copies = int(rng.bounded(4));
        for (int c = 0; c < copies; ++c) {
            quint64 v = base;
            // Each copy gets zero to 23 random bit flips. Flipping the same bit twice cancels out,
            // so a copy is at most 23 bits from its base and may even equal it.
            const int flips = int(rng.bounded(24));
            for (int f = 0; f < flips; ++f)
                v ^= quint64(1) << rng.bounded(64);
            values.push_back(v);
        }
    }
    // An exact repeat at two distinct indices ensures that radius 0 has at least one real pair to
    // find.
    values.push_back(values[3]); // the same value twice
    // The index is built once over every value and queried at each radius below, so no query
    // changes it.
    const FingerprintIndex index(values);
    // The largest radius, 31, is just below 32, the mean distance between two random 64-bit
    // values. At that radius a large share of unrelated pairs also match, so the index is checked
    // on a dense result too.
    for (int radius : {0, 1, 3, 4, 7, 10, 16, 20, 31}) {
        SCOPED_TRACE(radius);
        std::set<std::pair<int, int>> expected, found;
        // Every pair is compared directly to give the ground truth, as pairs (i, j) with i < j.
        for (int i = 0; i < int(values.size()); ++i)
            for (int j = i + 1; j < int(values.size()); ++j)
                if (hammingDistance(values[size_t(i)], values[size_t(j)]) <= radius)
                    expected.insert({i, j});
        // Queries the index from every value. A pair found from the lower index is recorded once.
        // The mirrored report from the higher index is ignored, because the set already covers it.
        for (int i = 0; i < int(values.size()); ++i) {
            int reported = 0;
            index.near(values[size_t(i)], radius, [&](int j, int d) {
                // The distance passed to the callback must be the true Hamming distance, not only
                // a bound.
                EXPECT_EQ(d, hammingDistance(values[size_t(i)], values[size_t(j)]));
                if (j > i)
                    found.insert({i, j});
                // Counts how often a value reports itself at distance 0. A count other than one
                // would mean missed or repeated reports.
                if (j == i)
                    ++reported;
            });
            ASSERT_EQ(reported, 1) << "each match is reported once, itself included";
        }
        // Equal sets mean near() neither misses a pair within the radius nor invents one outside
        // it.
        EXPECT_EQ(found, expected);
        // All pairs at once, bucket by bucket: the same pairs, each once.
        std::set<std::pair<int, int>> paired;
        // pairs() must give each unordered pair once with i < j. A failed insert means the pair
        // came from two buckets.
        index.pairs(radius, [&](int i, int j, int d) {
            EXPECT_LT(i, j);
            EXPECT_EQ(d, hammingDistance(values[size_t(i)], values[size_t(j)]));
            EXPECT_TRUE(paired.insert({i, j}).second) << "reported twice: " << i << " " << j;
        });
        EXPECT_EQ(paired, expected);
    }
}

TEST(Duplicates, FingerprintBytesRoundTripAndRejectOtherLengths)
{
    // Covers all zeros, one low bit, all ones and a mixed pattern, so bit order and sign bits both
    // survive the round trip.
    for (quint64 v : {quint64(0), quint64(1), ~quint64(0), quint64(0x0123456789abcdefull)}) {
        EXPECT_EQ(fingerprintFromBytes(fingerprintBytes(v)), v);
        // Bytes written without a colour must decode to no colour.
        EXPECT_FALSE(colourFromBytes(fingerprintBytes(v)));
        // With a colour appended, both the fingerprint and the colour decode from the same bytes.
        EXPECT_EQ(fingerprintFromBytes(fingerprintBytes(v, 0x10ff80)), v);
        EXPECT_EQ(colourFromBytes(fingerprintBytes(v, 0x10ff80)), 0x10ff80u);
    }
    // The expected 0x20 is the largest per-channel difference: 0x10 to 0x15 is 5, 0x20 to 0x2a is
    // 10, and 0x30 to 0x10 is 32. It is not their sum, which would be 47.
    EXPECT_EQ(colourDistance(0x102030, 0x152a10), 0x20);
    // A null array, an empty one and a seven-byte one all decode to nothing.
    EXPECT_FALSE(fingerprintFromBytes(QByteArray()));
    EXPECT_FALSE(fingerprintFromBytes(QByteArray("", 0)));
    EXPECT_FALSE(fingerprintFromBytes(QByteArray("1234567")));
}

TEST(Duplicates, KeeperIsTheLargestThenTheRichestThenTheOldest)
{
    // Builds a candidate with a fixed file size of 1000, so file size never decides any of the
    // cases.
    auto c = [](const char *path, QSize size, int metadata, QDateTime taken, qint64 mtime) {
        DuplicateCandidate d;
        d.path = QString::fromLatin1(path);
        d.dimensions = size;
        d.metadata = metadata;
        d.taken = taken;
        d.mtimeMs = mtime;
        d.size = 1000;
        return d;
    };
    const QDateTime early(QDate(2019, 1, 1), QTime(10, 0)), late(QDate(2023, 1, 1), QTime(10, 0));
    struct Case {
        const char *why;
        DuplicateCandidate first, second;
    } cases[] = {
        {"more pixels wins over metadata and age", c("/big", {4000, 3000}, 0, late, 9),
         c("/small", {2000, 1500}, 5, early, 1)},
        {"then more metadata", c("/rich", {100, 100}, 3, late, 9), c("/poor", {100, 100}, 1, early, 1)},
        {"then the earlier date taken", c("/old", {100, 100}, 1, early, 9), c("/new", {100, 100}, 1, late, 1)},
        {"a known date before none", c("/dated", {100, 100}, 1, late, 9), c("/undated", {100, 100}, 1, {}, 1)},
        {"then the older file", c("/b", {100, 100}, 1, {}, 1), c("/a", {100, 100}, 1, {}, 9)},
    };
    // Each case is checked both ways, so keepsBefore must be a strict order and cannot hold for
    // both orders of a pair.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.why);
        EXPECT_TRUE(keepsBefore(k.first, k.second));
        EXPECT_FALSE(keepsBefore(k.second, k.first));
    }
}

// Creates missing parent folders first. The QFile destructor closes and flushes the file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A fatal assertion here leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(Duplicates, ExactGroupsAreComparedWholeNotOnlyByTheirHash)
{
    // Same size, same first and last 64 KB, one byte apart in the middle:
    // the content hash cannot tell them apart, the comparison must.
    QTemporaryDir dir;
    // 400 KB of bytes that vary along the file, from i * 7 % 251, so no two 64 KB blocks are
    // trivially alike.
    QByteArray bytes(400 * 1024, 'x');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    const QString a = dir.filePath("a.jpg"), b = dir.filePath("b.jpg"), c = dir.filePath("c.jpg");
    writeFile(a, bytes);
    writeFile(b, bytes);
    // Flips one bit at the 200 KB mark. That is outside both the first 64 KB and the last 64 KB,
    // which begin at 336 KB.
    bytes[200 * 1024] = char(bytes[200 * 1024] ^ 1);
    writeFile(c, bytes);
    // This checks the precondition of the test. Without the collision, c would be kept apart by
    // its hash, and the byte comparison would go untested.
    ASSERT_EQ(contentHash(a), contentHash(c)) << "the fixture needs a collision of the cheap hash";
    QList<DuplicateCandidate> all;
    for (const QString &p : {a, b, c}) {
        DuplicateCandidate d;
        d.path = p;
        // All three get the same size, so size alone cannot separate c from a and b.
        d.size = bytes.size();
        d.contentHash = contentHash(p);
        all << d;
    }
    GroupOptions exact;
    exact.maxDistance = Similarity::kExact;
    // Only a and b may form the exact group. c shares their hash but differs in one byte.
    const GroupResult r = findDuplicates(all, exact);
    ASSERT_EQ(r.groups.size(), 1);
    ASSERT_EQ(r.groups[0].members.size(), 2);
    EXPECT_TRUE(r.groups[0].exact);
    QStringList paths{r.groups[0].members[0].path, r.groups[0].members[1].path};
    paths.sort();
    EXPECT_EQ(paths, (QStringList{a, b}));
    EXPECT_TRUE(sameContent(a, b));
    EXPECT_FALSE(sameContent(a, c));
    // A file that cannot be read never counts as the same content.
    EXPECT_FALSE(sameContent(a, dir.filePath("missing.jpg")));
}

TEST(Duplicates, CancelStopsTheGrouping)
{
    QList<DuplicateCandidate> all;
    QRandomGenerator rng(7);
    // 5000 random fingerprints give the grouping enough work to notice the flag.
    for (int i = 0; i < 5000; ++i) {
        DuplicateCandidate d;
        d.path = QString::number(i);
        d.fingerprint = rng.generate64();
        all << d;
    }
    // The flag is set before the call, so findDuplicates must report cancelled even though it
    // never ran to completion.
    std::atomic<bool> cancel{true};
    GroupOptions o;
    o.cancel = &cancel;
    EXPECT_TRUE(findDuplicates(all, o).cancelled);
}

// ---------------------------------------------------------------- fingerprints in the catalogue

QImage scene(int seed, QSize size = {320, 200})
{
    // The same seed always draws the same picture. The background is a random hue, and twelve
    // rectangles are placed at random, each up to a quarter of the width and a third of the height
    // and clipped at the edges. Rectangle sizes and positions scale with the requested size, so
    // two sizes with one seed give near copies.
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator rng(static_cast<quint32>(seed));
    img.fill(QColor::fromHsv(int(rng.bounded(360)), 120, 200));
    for (int i = 0; i < 12; ++i) {
        const QColor c = QColor::fromHsv(int(rng.bounded(360)), 200, int(rng.bounded(256)));
        const int x = int(rng.bounded(size.width())), y = int(rng.bounded(size.height()));
        for (int yy = y; yy < std::min(size.height(), y + size.height() / 3); ++yy)
            for (int xx = x; xx < std::min(size.width(), x + size.width() / 4); ++xx)
                img.setPixel(xx, yy, c.rgb());
    }
    return img;
}

TEST(Duplicates, CatalogueFingerprintsEveryPictureAndFillsOlderRows)
{
    QTemporaryDir dir;
    const QString pics = dir.filePath("pics");
    QDir().mkpath(pics);
    ASSERT_TRUE(scene(1).save(pics + "/a.jpg", "JPEG", 92));
    // The same scene at half size, stored as PNG, serves as the near copy of a.jpg.
    ASSERT_TRUE(scene(1).scaled(160, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(pics + "/a-small.png"));
    ASSERT_TRUE(scene(2).save(pics + "/b.jpg", "JPEG", 92));
    // This file starts like a JPEG but holds no image, so fingerprinting it must fail without
    // failing the index.
    writeFile(pics + "/broken.jpg", QByteArray("\xff\xd8\xff not a picture", 19));
    Catalog catalog;
    ASSERT_TRUE(catalog.open(Catalog::pathFor(dir.filePath("root"))).ok);
    catalog.index({pics});
    std::map<QString, QByteArray> prints;
    // Maps each file name to the fingerprint bytes stored in its record.
    for (const Record &r : catalog.searchRecords({}))
        prints[QFileInfo(r.facts.path).fileName()] = r.fingerprint;
    // The broken file still has a record, which makes four in all.
    ASSERT_EQ(prints.size(), 4u);
    for (const char *name : {"a.jpg", "a-small.png", "b.jpg"}) {
        const auto fp = fingerprintFromBytes(prints[name]);
        ASSERT_TRUE(fp) << name;
        // The stored value must equal a fresh fingerprint of the file.
        EXPECT_EQ(*fp, *fingerprintFile(pics + "/" + name)) << name;
    }
    // The scaled PNG must fall within kIdentical of its original. The different scene must lie
    // beyond kSimilar.
    EXPECT_LE(hammingDistance(*fingerprintFromBytes(prints["a.jpg"]), *fingerprintFromBytes(prints["a-small.png"])),
              Similarity::kIdentical);
    EXPECT_GT(hammingDistance(*fingerprintFromBytes(prints["a.jpg"]), *fingerprintFromBytes(prints["b.jpg"])),
              Similarity::kSimilar);
    // Empty but not null marks a fingerprint that was attempted and failed. Null marks one that
    // was never computed, as the next steps use.
    EXPECT_TRUE(prints["broken.jpg"].isEmpty() && !prints["broken.jpg"].isNull())
        << "tried once and said so, not tried again at every rescan";

    // Rows of an older catalogue, which never had fingerprints: the next
    // rescan computes them without reading the files' facts again.
    ASSERT_TRUE(catalog.setFingerprint(pics + "/a.jpg", QByteArray()));
    // Writing a null array makes these rows look as if they predate fingerprints.
    ASSERT_TRUE(catalog.setFingerprint(pics + "/b.jpg", QByteArray()));
    EXPECT_TRUE(catalog.record(pics + "/a.jpg")->fingerprint.isNull());
    const IndexResult again = catalog.rescan();
    // All four files count as unchanged and none is updated or added, yet the null fingerprints
    // are filled in.
    EXPECT_EQ(again.unchanged, 4);
    EXPECT_EQ(again.updated + again.added, 0);
    EXPECT_EQ(catalog.record(pics + "/a.jpg")->fingerprint, prints["a.jpg"]);
    EXPECT_EQ(catalog.record(pics + "/b.jpg")->fingerprint, prints["b.jpg"]);

    // A file changed by another program gets the fingerprint of its new pixels.
    QThread::msleep(20);
    ASSERT_TRUE(scene(3).save(pics + "/b.jpg", "JPEG", 92));
    // Exactly one file is updated, and its new fingerprint comes from the new pixels of scene 3.
    EXPECT_EQ(catalog.rescan().updated, 1);
    EXPECT_EQ(*fingerprintFromBytes(catalog.record(pics + "/b.jpg")->fingerprint), *fingerprintFile(pics + "/b.jpg"));

    // Finding the similar pictures of one: its smaller PNG first.
    QList<DuplicateCandidate> all;
    for (const Record &r : catalog.searchRecords({}))
        all << DuplicateCandidate::fromRecord(r);
    // a.jpg is not reported as similar to itself. b.jpg now holds scene 3, so the PNG is the only
    // picture within kSimilar.
    const QList<SimilarPicture> near = findSimilar(all, pics + "/a.jpg", Similarity::kSimilar);
    ASSERT_EQ(near.size(), 1);
    EXPECT_EQ(near[0].candidate.path, pics + "/a-small.png");
}

// The fingerprints are a second stage of an index: every file is in the
// catalogue, and found, before the first picture is decoded for its
// fingerprint; an index told to leave them, or cancelled in that stage,
// leaves them to the next rescan and keeps every file's facts.
TEST(Duplicates, FingerprintsComeInAStageOfTheirOwnAfterEveryFileIsIn)
{
    QTemporaryDir dir;
    const QString pics = dir.filePath("pics");
    QDir().mkpath(pics);
    for (int k = 0; k < 6; ++k)
        ASSERT_TRUE(scene(10 + k).save(pics + QStringLiteral("/p%1.jpg").arg(k), "JPEG", 92));
    Catalog catalog;
    ASSERT_TRUE(catalog.open(Catalog::pathFor(dir.filePath("root"))).ok);

    // A value of -1 means the second stage has not been seen yet. The first progress report of
    // that stage takes a snapshot of the catalogue.
    qsizetype foundAtSecondStage = -1, unprintedAtSecondStage = -1;
    qint64 lastDone = 0, total = 0;
    IndexOptions o;
    o.threads = 2;
    o.progress = [&](const IndexProgress &p) {
        // Reports from the first stage, which stores the files' facts, are ignored.
        if (!p.fingerprints)
            return;
        if (foundAtSecondStage < 0) {
            // If all six files are searchable at this point, their facts were stored before any
            // fingerprint was computed.
            foundAtSecondStage = catalog.search({}).size();
            unprintedAtSecondStage = 0;
            // A null fingerprint on every row shows that none was written before the second stage
            // began.
            for (const Record &r : catalog.searchRecords({}))
                unprintedAtSecondStage += r.fingerprint.isNull();
        }
        // The last report of the stage must reach done == total == 6.
        lastDone = p.done;
        total = p.total;
    };
    const IndexResult r = catalog.index({pics}, o);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.added, 6);
    EXPECT_EQ(foundAtSecondStage, 6) << "every file found before the fingerprints";
    EXPECT_EQ(unprintedAtSecondStage, 6);
    EXPECT_EQ(total, 6);
    EXPECT_EQ(lastDone, 6);
    for (const Record &rec : catalog.searchRecords({}))
        EXPECT_EQ(*fingerprintFromBytes(rec.fingerprint), *fingerprintFile(rec.facts.path)) << rec.facts.path.toStdString();

    // Left for later, then cancelled in the second stage: the facts are in,
    // the fingerprints not, and the next rescan computes them.
    ASSERT_TRUE(scene(30).save(pics + "/later.jpg", "JPEG", 92));
    IndexOptions without;
    without.fingerprints = false;
    // With fingerprints off, the new file is added but its fingerprint stays null, meaning never
    // attempted.
    EXPECT_EQ(catalog.rescan(without).added, 1);
    EXPECT_TRUE(catalog.record(pics + "/later.jpg")->fingerprint.isNull());
    ASSERT_TRUE(scene(31).save(pics + "/cancelled.jpg", "JPEG", 92));
    std::atomic<bool> cancel{false};
    IndexOptions cancelling;
    cancelling.cancel = &cancel;
    // Raises the cancel flag at the first report of the second stage, after the facts are already
    // stored.
    cancelling.progress = [&](const IndexProgress &p) {
        if (p.fingerprints)
            cancel = true;
    };
    const IndexResult stopped = catalog.rescan(cancelling);
    EXPECT_TRUE(stopped.cancelled);
    // Even though the run was cancelled, the file added in the first stage stays in the catalogue.
    EXPECT_EQ(stopped.added, 1);
    ASSERT_TRUE(catalog.record(pics + "/cancelled.jpg"));
    // Eight files: the six pictures, later.jpg and cancelled.jpg.
    EXPECT_EQ(catalog.search({}).size(), 8);
    // A plain rescan finds nothing changed but computes the fingerprints that both earlier runs
    // left out.
    const IndexResult again = catalog.rescan();
    EXPECT_FALSE(again.cancelled);
    EXPECT_EQ(again.unchanged, 8);
    for (const char *name : {"later.jpg", "cancelled.jpg"})
        EXPECT_EQ(*fingerprintFromBytes(catalog.record(pics + "/" + name)->fingerprint), *fingerprintFile(pics + "/" + name))
            << name;
}

// ---------------------------------------------------------------- orvane-tool library duplicates

QStringList tool(const QStringList &args, int *exitCode, QString *errors = nullptr)
{
    QProcess p;
    // ORVANE_TOOL_PATH must be defined by the build. The tool always runs with "library
    // duplicates" ahead of the given arguments.
    p.start(QStringLiteral(ORVANE_TOOL_PATH), QStringList{"library", "duplicates"} + args);
    p.waitForFinished(120000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    // Because output ends in a newline, the split leaves a trailing empty string. That is why
    // every expected list below ends with "".
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
}

TEST(Duplicates, ToolPrintsGroupsKeeperFirstAndRefusesBadInput)
{
    QTemporaryDir dir;
    const QString pics = dir.filePath("pics"), root = dir.filePath("root");
    QDir().mkpath(pics + "/sub");
    // Both a.jpg and its byte copy are 640 x 400. The PNG is the same scene drawn at 320 x 200,
    // and b.jpg is a different scene.
    ASSERT_TRUE(scene(1, {640, 400}).save(pics + "/a.jpg", "JPEG", 92));
    ASSERT_TRUE(QFile::copy(pics + "/a.jpg", pics + "/sub/a-copy.jpg"));
    ASSERT_TRUE(scene(1, {320, 200}).save(pics + "/a-small.png"));
    ASSERT_TRUE(scene(2, {640, 400}).save(pics + "/b.jpg", "JPEG", 92));
    // The copy is the older file: it is the keeper of two equal ones.
    QFile copy(pics + "/sub/a-copy.jpg");
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // Ten days back makes the copy the older of two otherwise equal files, so it must be printed
    // first as the keeper.
    copy.setFileTime(QDateTime::currentDateTime().addDays(-10), QFileDevice::FileModificationTime);
    copy.close();

    int rc = -1;
    QStringList out = tool({"--root", root, pics}, &rc);
    EXPECT_EQ(rc, 0);
    // The default search groups only the two identical JPEGs. The smaller PNG does not join them.
    EXPECT_EQ(out, (QStringList{pics + "/sub/a-copy.jpg", pics + "/a.jpg", ""}));
    out = tool({"--root", root, "--similar", "10", pics}, &rc);
    EXPECT_EQ(rc, 0);
    // At distance 10 the PNG joins the same group, after both full-size files.
    EXPECT_EQ(out, (QStringList{pics + "/sub/a-copy.jpg", pics + "/a.jpg", pics + "/a-small.png", ""}));
    // Only the pictures under the folders given.
    out = tool({"--root", root, "--similar", "10", pics + "/sub"}, &rc);
    EXPECT_EQ(rc, 0);
    // Only the copy lies under sub, so there is no group and the output is just the trailing empty
    // line.
    EXPECT_EQ(out, QStringList{""});
    // No folder: every kept folder.
    out = tool({"--root", root}, &rc);
    EXPECT_EQ(rc, 0);
    // Three lines are two paths and the trailing empty string.
    EXPECT_EQ(out.size(), 3);

    struct Bad {
        QStringList args;
        const char *message;
    } bad[] = {
        {{"--similar", "x", pics}, "--similar takes"},
        {{"--similar", "99", pics}, "--similar takes"},
        {{"--similar"}, "--similar needs a value"},
        {{pics + "/a.jpg"}, "not a folder"},
        {{"--rating", "3"}, "belongs to search"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.args.join(' ').toStdString());
        QString errors;
        tool(QStringList{"--root", root} + b.args, &rc, &errors);
        EXPECT_EQ(rc, 2);
        EXPECT_TRUE(errors.contains(b.message)) << errors.toStdString();
    }
}

// ---------------------------------------------------------------- copies of real photographs

// Runs the commands, as many at once as there are cores; false when one failed.
bool runAll(const QList<QStringList> &commands, QString *failure)
{
    // Uses at least one lane even when the core count is unknown.
    const int lanes = std::max(1, QThread::idealThreadCount());
    QList<QProcess *> running;
    qsizetype next = 0;
    bool ok = true;
    // Starts commands until every lane is busy, then waits for the oldest one. This is first in,
    // first out, not whichever finishes first.
    while (next < commands.size() || !running.isEmpty()) {
        while (next < commands.size() && running.size() < lanes) {
            auto *p = new QProcess;
            // Merging the channels lets readAll return the error text together with the output for
            // the failure message.
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(commands[next].first(), commands[next].mid(1));
            // The command line is stored on the process so it can be named if it fails.
            p->setProperty("command", commands[next].join(u' '));
            running << p;
            ++next;
        }
        QProcess *p = running.takeFirst();
        p->waitForFinished(300000);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
            // ok stays false once any command fails. failure holds the last failure seen.
            ok = false;
            *failure = p->property("command").toString() + ": " + QString::fromUtf8(p->readAll());
        }
        delete p;
    }
    return ok;
}

// The copy kinds every original gets, by file name ending.
const QStringList kCopyKinds{"copy.jpg", "r50.jpg", "r25.jpg", "q60.jpg", "png.png", "webp.webp", "crop.jpg", "bright.jpg"};

struct PhotoSet {
    // Owns the generated pictures. The directory is deleted with the object at process exit.
    QTemporaryDir dir;
    // originals counts kept light regions, lookAlikes counts dark regions and portraits, and
    // themes counts wallpaper themes used.
    int originals = 0, lookAlikes = 0, themes = 0;
    QString error;
    double seconds = 0;
};

// Each wallpaper (the largest light one of a theme) is brought to
// 1536 x 864 and cut into nine 512 x 288 regions: each region is an
// original. Regions with almost no detail (a flat sky, a plain gradient)
// are left out: they are no photograph. The dark variants of the themes
// that have one give the same nine regions again, as look-alikes that are
// no copy; so do the portrait versions of a theme, brought to 288 x 512.
PhotoSet &photoSet()
{
    // Built once per process and shared by every test that asks for it.
    static PhotoSet set;
    static bool made = false;
    if (made)
        return set;
    // Marked as made before building, so a failed build is not retried and later calls return the
    // same error.
    made = true;
    QElapsedTimer timer;
    timer.start();
    const QString out = set.dir.filePath("photos");
    QDir().mkpath(out);
    struct Source {
        QString path, theme;
        QSize size;
        bool dark = false, portrait = false;
    };
    std::map<QString, std::vector<Source>> themes;
    QDirIterator it("/usr/share/wallpapers", {"*.jpg", "*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // This also matches "/contents/images_dark/", because that path contains
        // "/contents/images".
        if (!path.contains("/contents/images"))
            continue;
        const QString name = QFileInfo(path).completeBaseName();
        // Only files named width x height, such as "1920x1080", are used. A non-numeric part
        // becomes 0.
        const QStringList wh = name.split(u'x');
        if (wh.size() != 2)
            continue;
        Source s;
        s.path = path;
        // The path splits as "", "usr", "share", "wallpapers", theme, so section 4 is the theme
        // folder.
        s.theme = path.section(u'/', 4, 4);
        s.size = QSize(wh[0].toInt(), wh[1].toInt());
        s.dark = path.contains("/images_dark/");
        s.portrait = s.size.height() > s.size.width();
        themes[s.theme].push_back(s);
    }
    // One ImageMagick run per wallpaper: its nine regions and every copy of each.
    QList<QStringList> runs;
    for (auto &[theme, sources] : themes) {
        // The largest landscape light one is the theme's original.
        const Source *main = nullptr;
        // Picks the widest light landscape source. Dark and portrait sources are never chosen as
        // the original.
        for (const Source &s : sources)
            if (!s.dark && !s.portrait && (!main || s.size.width() > main->size.width()))
                main = &s;
        if (!main)
            continue;
        ++set.themes;
        for (const Source &s : sources) {
            // Other light landscape sizes are skipped. Every dark or portrait source is kept as a
            // look-alike.
            if (&s != main && !s.dark && !s.portrait)
                continue; // a smaller copy of the same
            const QString kind = s.dark ? (s.portrait ? "darkportrait" : "dark") : s.portrait ? "portrait" : "orig";
            // The jpeg:size hint lets ImageMagick decode large JPEGs at a reduced size before
            // resizing.
            QStringList c{"convert", "-define", "jpeg:size=1536x1536", s.path};
            if (s.portrait) {
                // A portrait becomes a single 288 x 512 file. The "!" ignores the aspect ratio,
                // and no regions are cut.
                runs << c + QStringList{"-resize", "288x512!", "-quality", "90",
                                        QStringLiteral("%1/%2-%3.jpg").arg(out, theme, kind)};
                continue;
            }
            // Landscapes are forced to exactly 1536 x 864, a three by three grid of 512 x 288
            // regions.
            c << "-resize" << "1536x864!";
            for (int r = 0; r < 9; ++r) {
                // For example, theme "Kay" with kind "orig" and r = 3 gives the base
                // ".../Kay-orig3".
                const QString base = QStringLiteral("%1/%2-%3%4").arg(out, theme, kind).arg(r);
                // Wraps a set of operations in a clone that is written and then deleted, so the
                // cropped region stays on the stack for the next copy.
                auto w = [&](const QStringList &ops, const QString &name) {
                    return QStringList{"(", "+clone"} + ops + QStringList{"-write", name, "+delete", ")"};
                };
                // Region r sits at column r % 3 and row r / 3. For example, r = 5 crops at x 1024,
                // y 288. +repage drops the crop offset so later operations work on the region
                // alone.
                c << "(" << "+clone" << "-crop" << QStringLiteral("512x288+%1+%2").arg(r % 3 * 512).arg(r / 3 * 288)
                  << "+repage";
                c += w({"-quality", "90"}, base + ".jpg");
                // Only the original gets the derived copies. Dark variants get just their regions.
                if (&s == main) {
                    c += w({"-resize", "50%", "-quality", "90"}, base + "-r50.jpg");
                    c += w({"-resize", "25%", "-quality", "90"}, base + "-r25.jpg");
                    c += w({"-quality", "60"}, base + "-q60.jpg");
                    c += w({}, base + "-png.png");
                    c += w({"-quality", "80"}, base + "-webp.webp");
                    // Trims 1% from each side around the centre, then resets the gravity so later
                    // operations are unaffected.
                    c += w({"-gravity", "center", "-crop", "98%x98%+0+0", "+repage", "+gravity", "-quality", "90"}, base + "-crop.jpg");
                    c += w({"-modulate", "110", "-quality", "90"}, base + "-bright.jpg");
                }
                // Drops the region so the next one is cropped from the full resized image.
                c << "+delete" << ")";
            }
            // null: throws away the remaining image, because every output was already written with
            // -write.
            c << "null:";
            runs << c;
        }
    }
    if (!runAll(runs, &set.error))
        return set;
    // Leave out regions without detail (grey values that hardly vary) with
    // their copies; the others get their byte-identical copy.
    for (const QFileInfo &fi : QDir(out).entryInfoList({"*-orig?.jpg", "*-dark?.jpg"}, QDir::Files)) {
        // The deviation of grey values is computed over a 64 x 36 version, taken as the square
        // root of the mean of squares minus the squared mean.
        const QImage img = QImage(fi.filePath()).scaled(64, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_Grayscale8);
        double sum = 0, sum2 = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const double v = img.constScanLine(y)[x];
                sum += v;
                sum2 += v * v;
            }
        const double n = img.width() * img.height();
        // max(0.0, ...) keeps rounding error from giving a negative variance.
        const double deviation = std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
        const QString base = fi.completeBaseName();
        if (deviation < 12) {
            // Removes the region together with every copy derived from it, through base.* and
            // base-*.
            for (const QString &f : QDir(out).entryList({base + ".*", base + "-*"}, QDir::Files))
                QFile::remove(out + "/" + f);
            continue;
        }
        if (base.contains("-orig")) {
            ++set.originals;
            // The byte-identical copy is made here rather than by ImageMagick, so it truly matches
            // the region byte for byte.
            if (!QFile::copy(fi.filePath(), out + "/" + base + "-copy.jpg")) {
                set.error = "cannot copy " + fi.filePath();
                return set;
            }
        }
    }
    // Counted after the flat regions are removed. "*portrait.jpg" also matches darkportrait files.
    set.lookAlikes = int(QDir(out).entryList({"*-dark?.jpg", "*portrait.jpg"}, QDir::Files).size());
    set.seconds = timer.elapsed() / 1000.0;
    return set;
}

// The original a file was made from ("Kay-orig3-r50.jpg" -> "Kay-orig3"); a
// look-alike is its own.
QString originOf(const QString &path)
{
    const QString name = QFileInfo(path).completeBaseName();
    const qsizetype dash = name.indexOf("-orig");
    if (dash < 0)
        return name;
    // "-orig" is five characters plus one digit, so dash + 6 keeps the region number.
    // "Kay-orig3-copy" also gives "Kay-orig3".
    return name.left(dash + 6);
}

struct Score {
    double recall = 0, precision = 0;
    qint64 truePairs = 0, foundTrue = 0, groupedPairs = 0;
    // At most ten examples are kept for the failure message.
    QStringList wrong; // pairs grouped that are no copies
};

Score score(const QList<DuplicateCandidate> &all, int maxDistance)
{
    Score s;
    std::map<QString, int> perOrigin;
    // Every original has nine files: its region and eight copies. Each look-alike is alone with
    // its origin.
    for (const DuplicateCandidate &c : all)
        ++perOrigin[originOf(c.path)];
    for (const auto &[origin, n] : perOrigin)
        s.truePairs += qint64(n) * (n - 1) / 2;
    GroupOptions o;
    o.maxDistance = maxDistance;
    for (const DuplicateGroup &g : findDuplicates(all, o).groups) {
        // Every pair inside a group counts as grouped. It counts as true only if both files share
        // an origin.
        for (int i = 0; i < g.members.size(); ++i)
            for (int j = i + 1; j < g.members.size(); ++j) {
                ++s.groupedPairs;
                if (originOf(g.members[i].path) == originOf(g.members[j].path))
                    ++s.foundTrue;
                else if (s.wrong.size() < 10)
                    s.wrong << QFileInfo(g.members[i].path).fileName() + " ~ " + QFileInfo(g.members[j].path).fileName();
            }
    }
    // Recall is 0 when there is nothing to find, and precision is 1 when nothing was grouped.
    s.recall = s.truePairs ? double(s.foundTrue) / double(s.truePairs) : 0;
    s.precision = s.groupedPairs ? double(s.foundTrue) / double(s.groupedPairs) : 1;
    return s;
}

TEST(DuplicatesOnPhotographs, CopiesAreFoundAndLookAlikesKeptApart)
{
    // The photo set needs the system wallpapers, so without them the test is skipped rather than
    // failed.
    if (!QDir("/usr/share/wallpapers").exists())
        GTEST_SKIP() << "the wallpapers are not installed (scripts/install-deps.sh)";
    PhotoSet &set = photoSet();
    ASSERT_TRUE(set.error.isEmpty()) << set.error.toStdString();
    std::printf("photo set: %d originals from %d wallpapers with 8 copies each, %d look-alikes, made in %.1f s\n",
                set.originals, set.themes, set.lookAlikes, set.seconds);
    ASSERT_GE(set.originals, 200);
    ASSERT_GE(set.lookAlikes, 20);

    Catalog catalog;
    ASSERT_TRUE(catalog.open(Catalog::pathFor(set.dir.filePath("root"))).ok);
    QElapsedTimer timer;
    timer.start();
    const IndexResult indexed = catalog.index({set.dir.filePath("photos")});
    std::printf("indexed %lld files in %.1f s\n", indexed.found, timer.elapsed() / 1000.0);
    ASSERT_EQ(indexed.failed, 0) << indexed.errors.join("\n").toStdString();
    QList<DuplicateCandidate> all;
    for (const Record &r : catalog.searchRecords({})) {
        all << DuplicateCandidate::fromRecord(r);
        // Every file, in every format, must get a fingerprint.
        ASSERT_TRUE(all.back().fingerprint) << r.facts.path.toStdString();
    }
    // Nine files per original plus one per look-alike. A missing or extra record means a file was
    // skipped or picked up twice.
    ASSERT_EQ(all.size(), set.originals * 9 + set.lookAlikes);

    // How far each kind of copy is from its original, and each dark
    // variant from its light region.
    std::map<QString, const DuplicateCandidate *> byName;
    // The pointers refer into all, which is not changed after this point.
    for (const DuplicateCandidate &c : all)
        byName[QFileInfo(c.path).completeBaseName()] = &c;
    std::map<QString, std::vector<int>> byKind, colourByKind;
    for (const auto &[name, c] : byName) {
        const qsizetype dash = name.lastIndexOf(u'-');
        // The kind is the part after the last dash. "Kay-orig3-r50" gives "r50", while the region
        // itself, "Kay-orig3", gives "orig3" and is skipped.
        const QString kind = name.mid(dash + 1);
        const DuplicateCandidate *other = nullptr;
        QString as = kind;
        if (name.contains("-orig") && !kind.startsWith("orig")) {
            other = byName[originOf(name)];
        } else if (kind.startsWith("dark") && kind.size() == 5 && byName.count(name.left(dash) + "-orig" + kind.right(1))) {
            other = byName[name.left(dash) + "-orig" + kind.right(1)];
            as = "dark vs light";
        }
        if (!other)
            continue;
        byKind[as].push_back(hammingDistance(*c->fingerprint, *other->fingerprint));
        colourByKind[as].push_back(colourDistance(*c->colour, *other->colour));
    }
    for (auto &[kind, d] : byKind) {
        std::vector<int> &colour = colourByKind[kind];
        std::sort(d.begin(), d.end());
        std::sort(colour.begin(), colour.end());
        // Prints the median, the 95th percentile by index and the maximum of each sorted list.
        // These are for reading only and are not asserted.
        std::printf("%-14s bits median %2d, 95th %2d, max %2d; colour min %3d, median %3d, 95th %3d, max %3d (%zu)\n",
                    qPrintable(kind), d[d.size() / 2], d[d.size() * 95 / 100], d.back(), colour.front(), colour[colour.size() / 2],
                    colour[colour.size() * 95 / 100], colour.back(), d.size());
    }
    // Sweeps several distances for the printed report. Only the default is asserted below.
    for (int d : {Similarity::kIdentical, 6, 8, Similarity::kDefault, 12, 14, Similarity::kSimilar}) {
        const Score s = score(all, d);
        std::printf("distance %2d: recall %.4f (%lld of %lld pairs), precision %.4f (%lld of %lld grouped)\n", d,
                    s.recall, s.foundTrue, s.truePairs, s.precision, s.foundTrue, s.groupedPairs);
        for (const QString &w : s.wrong)
            std::printf("    %s\n", qPrintable(w));
    }
    const Score atDefault = score(all, Similarity::kDefault);
    EXPECT_GE(atDefault.recall, 0.95);
    EXPECT_GE(atDefault.precision, 0.98) << atDefault.wrong.join("\n").toStdString();

    // Byte-identical only: exactly the copies, each with its original.
    GroupOptions exact;
    exact.maxDistance = Similarity::kExact;
    const GroupResult exactGroups = findDuplicates(all, exact);
    // Each kept original has exactly one byte-identical copy, so each group is that pair and
    // nothing else.
    EXPECT_EQ(exactGroups.groups.size(), set.originals);
    for (const DuplicateGroup &g : exactGroups.groups) {
        ASSERT_EQ(g.members.size(), 2);
        EXPECT_TRUE(g.exact);
        EXPECT_EQ(originOf(g.members[0].path), originOf(g.members[1].path));
    }
    // At the default, the keeper of each group is an original at full size.
    GroupOptions normal;
    const GroupResult groups = findDuplicates(all, normal);
    int fullSizeKeepers = 0;
    for (const DuplicateGroup &g : groups.groups)
        fullSizeKeepers += g.members.front().dimensions == QSize(512, 288) ? 1 : 0;
    EXPECT_EQ(fullSizeKeepers, groups.groups.size());
}

} // namespace
