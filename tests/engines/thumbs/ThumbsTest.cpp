// Thumbnail loader: order, failures, cancellation, the desktop thumbnail
// cache (hits, stale entries, permissions) and embedded EXIF thumbnails.
// Every test points XDG_CACHE_HOME at its own temporary folder.
#include "engines/thumbs/ThumbnailLoader.h"

#include "engines/codec/Codec.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColorSpace>
#include <QColorTransform>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace orvane;
using namespace orvane::thumbs;

namespace {

// A one-colour test picture whose top-left block, a quarter of each side, is painted black so that
// scaled or turned thumbnails show where that corner went. At 800x600 the block is 200x150, and it
// becomes 32x24 in a 128x96 thumbnail.
QImage picture(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter p(&image);
    p.fillRect(0, 0, size.width() / 4, size.height() / 4, Qt::black); // marks the top-left corner
    return image;
}

// Owner, group and other permissions (without Qt's "current user" bits).
QFile::Permissions modeOf(const QString &path)
{
    // Masking with these nine bits drops Qt's current-user bits, so the result can be compared
    // directly with sets such as ReadOwner | WriteOwner.
    const QFile::Permissions all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                   | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                                   | QFile::ExeOther;
    return QFile::permissions(path) & all;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // True only when the file opened and every byte was written; a short write counts as a
    // failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Each test gets two fresh temporary folders: one for its pictures and one that stands as the XDG
// cache home. ThumbnailCache::defaultRoot() follows that variable, so SetUp must run before any
// cache or loader looks up its root.
class ThumbsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pictures.isValid() && cacheHome.isValid());
        // qgetenv returns a null array when the variable is unset, and TearDown relies on that to
        // tell "unset" apart from "set to empty".
        savedCacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", cacheHome.path().toUtf8());
        // Confirms that the cache root really follows the variable before any test writes entries.
        ASSERT_EQ(ThumbnailCache::defaultRoot(), cacheHome.path() + "/thumbnails");
    }
    void TearDown() override
    {
        // Restores the variable exactly as it was, removing it if it had not been set.
        if (savedCacheHome.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", savedCacheHome);
    }

    // Encodes the marked picture under name in the pictures folder and returns its path; a failed
    // encode fails the test but still returns the path.
    QString add(const QString &name, QSize size = {800, 600}, QColor color = Qt::red)
    {
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(codec::encodeFile(picture(size, color), path));
        return path;
    }

    // Runs one listing to completion and collects the results in the order thumbnailReady delivers
    // them, waiting up to 60 s.
    QList<ThumbResult> list(ThumbnailLoader &loader, const QStringList &paths)
    {
        QList<ThumbResult> results;
        const auto c = QObject::connect(&loader, &ThumbnailLoader::thumbnailReady,
                                        [&](const ThumbResult &r) { results << r; });
        loader.load(paths);
        EXPECT_TRUE(loader.waitForFinished(60000));
        // The lambda captures the local list by reference, so it is disconnected before the list
        // goes out of scope.
        QObject::disconnect(c);
        return results;
    }

    QTemporaryDir pictures;
    QTemporaryDir cacheHome;
    QByteArray savedCacheHome;
};

TEST_F(ThumbsTest, ResultsComeInListingOrderWithFailuresReported)
{
    QStringList paths;
    for (int i = 0; i < 12; ++i) {
        // Mixed sizes and formats so workers finish out of order.
        const QString ext = (i % 3 == 0) ? "png" : (i % 3 == 1 ? "jpg" : "jp2");
        // Sizes cycle with i % 4 through 200x150, 500x350, 800x550 and 1100x750, and every longer
        // side exceeds 128. For example, 1100x750 scales to 128x87.
        paths << add(QStringLiteral("p%1.%2").arg(i).arg(ext), QSize(200 + 300 * (i % 4), 150 + 200 * (i % 4)));
    }
    // A file with a picture's name but text content, and a path that is never written, are the two
    // expected failures.
    const QString text = pictures.filePath("notes.jpg");
    ASSERT_TRUE(writeBytes(text, "not a picture"));
    // The order of these inserts matters: inserting at 5 first keeps that entry at 5 when the
    // insert at 9 shifts later ones, so the failures sit at indices 5 and 9 of 14 paths.
    paths.insert(5, text);
    paths.insert(9, pictures.filePath("vanished.png"));

    ThumbnailLoader loader;
    QSignalSpy progress(&loader, &ThumbnailLoader::progress);
    QSignalSpy finished(&loader, &ThumbnailLoader::finished);
    const QList<ThumbResult> results = list(loader, paths);
    ASSERT_EQ(results.size(), paths.size());
    for (int i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        // Index and path must match the listing position even though workers finish out of order,
        // so results must reach the slot in listing order.
        EXPECT_EQ(results[i].index, i);
        EXPECT_EQ(results[i].path, paths[i]);
        // Every result carries the generation of the listing that produced it.
        EXPECT_EQ(results[i].generation, loader.generation());
        if (i == 5 || i == 9) {
            EXPECT_FALSE(results[i].ok());
            EXPECT_EQ(results[i].source, Source::Failed);
            EXPECT_TRUE(results[i].image.isNull());
        } else {
            ASSERT_TRUE(results[i].ok()) << results[i].error.toStdString();
            EXPECT_LE(qMax(results[i].image.width(), results[i].image.height()), 128);
            EXPECT_EQ(qMax(results[i].image.width(), results[i].image.height()), 128);
        }
    }
    // One progress signal per path, including failures; the last one carries the total, 14, as its
    // second argument.
    EXPECT_EQ(progress.size(), paths.size());
    EXPECT_EQ(progress.last().at(1).toInt(), paths.size());
    // finished fires exactly once, with the current generation, and the loader is idle afterwards.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().at(0).toInt(), loader.generation());
    EXPECT_FALSE(loader.isRunning());
}

TEST_F(ThumbsTest, ThumbnailKeepsProportionsAndOrientation)
{
    // 1000x500 in the 128 box gives 128x64. The 250x125 black corner becomes 32x16, so (5,5) is
    // black and (100,50) is blue, which shows no flip or turn took place.
    const QString path = add("wide.png", {1000, 500}, Qt::blue);
    const ThumbResult r = makeThumbnail(path, {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.image.size(), QSize(128, 64));
    EXPECT_EQ(r.originalSize, QSize(1000, 500));
    EXPECT_EQ(r.image.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(r.image.pixelColor(100, 50), QColor(Qt::blue));
}

TEST_F(ThumbsTest, SecondListingComesFromTheCache)
{
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << add(QStringLiteral("c%1.jpg").arg(i), {1200, 900}, QColor(40 * i, 100, 200));
    ThumbnailLoader loader;
    const QList<ThumbResult> first = list(loader, paths);
    ASSERT_EQ(first.size(), paths.size());
    // Built after SetUp, so it reads the redirected root.
    const ThumbnailCache cache;
    for (const ThumbResult &r : first) {
        EXPECT_EQ(r.source, Source::Decoded);
        // Each entry is found through the source path and must record the file URI, the
        // modification time in whole seconds, a 128x96 size for 1200x900, and owner-only
        // read/write permissions.
        const QString entry = cache.entryPath(r.path, CacheSize::Normal);
        ASSERT_TRUE(QFile::exists(entry)) << entry.toStdString();
        const QImage stored(entry);
        EXPECT_EQ(stored.text("Thumb::URI"), "file://" + r.path);
        EXPECT_EQ(stored.text("Thumb::MTime"), QString::number(QFileInfo(r.path).lastModified().toSecsSinceEpoch()));
        EXPECT_EQ(stored.size(), QSize(128, 96));
        EXPECT_EQ(modeOf(entry), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Both the thumbnails folder and its normal subfolder must be owner-only, with read, write and
    // search.
    for (const QString &dir : {QStringLiteral("/thumbnails"), QStringLiteral("/thumbnails/normal")})
        EXPECT_EQ(modeOf(cacheHome.path() + dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Only finished entries: no temporary files left behind.
    EXPECT_EQ(QDir(cacheHome.path() + "/thumbnails/normal").entryList(QDir::Files | QDir::Hidden).size(), paths.size());

    // Same loader, second listing: every result must now come from the cache with the same size
    // and colour. (100,60) lies outside the 32x24 black corner, so it compares the fill colour.
    const QList<ThumbResult> second = list(loader, paths);
    ASSERT_EQ(second.size(), paths.size());
    for (int i = 0; i < second.size(); ++i) {
        EXPECT_EQ(second[i].source, Source::Cache);
        EXPECT_EQ(second[i].image.size(), first[i].image.size());
        EXPECT_EQ(second[i].image.pixelColor(100, 60), first[i].image.pixelColor(100, 60));
    }
}

TEST_F(ThumbsTest, StaleEntryIsIgnoredAndReplaced)
{
    const QString path = add("changing.jpg", {1200, 900}, Qt::red);
    // The first call decodes and writes the entry; the second proves the entry is served.
    ASSERT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
    ASSERT_EQ(makeThumbnail(path, {}).source, Source::Cache);

    // The picture changes; its old thumbnail must not be shown.
    ASSERT_TRUE(codec::encodeFile(picture({1200, 900}, Qt::green), path));
    // Re-encoding alone could land in the same second as the cached time, so the time is moved an
    // hour back to make the recorded time differ.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    const ThumbResult fresh = makeThumbnail(path, {});
    EXPECT_EQ(fresh.source, Source::Decoded);
    // At (100,60), outside the black corner, the fresh thumbnail must show the new green.
    const QColor c = fresh.image.pixelColor(100, 60);
    EXPECT_GT(c.green(), 200);
    EXPECT_LT(c.red(), 60);
    // The entry written for the changed file replaces the stale one.
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache);
}

// A picture changed after its thumbnail was cached gets a fresh thumbnail,
// however little its modification time and size tell the change apart: the
// entry must match both, to the millisecond where it records them.
TEST_F(ThumbsTest, FileChangedAfterCachingGetsAFreshThumbnail)
{
    // Each case changes the picture in a way that only one of the two stamps, time or size, shows.
    struct Change {
        const char *name;
        const char *file;  // BMP: the same size for any colour
        qint64 mtimeShift; // ms added to the cached file's modification time
    };
    // The JPEG case keeps the time and relies on red and green encoding to different byte counts.
    // The BMP cases keep the byte count and shift the time.
    const Change changes[] = {
        {"other size, same modification time", "same-time.jpg", 0},
        {"same size, later within the same second", "same-second.bmp", 400},
        {"same size, earlier by whole seconds", "earlier.bmp", -3000},
    };
    // Times at 100 ms past a second, so +400 ms stays within the second.
    const qint64 base = (QDateTime::currentMSecsSinceEpoch() / 1000 - 60) * 1000 + 100;
    // Sets the modification time to the millisecond; returns false if the file cannot be opened or
    // the time cannot be set.
    const auto setMTime = [](const QString &path, qint64 ms) {
        QFile f(path);
        return f.open(QIODevice::ReadWrite)
               && f.setFileTime(QDateTime::fromMSecsSinceEpoch(ms), QFileDevice::FileModificationTime);
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        // Each case uses its own file name, so earlier cases' entries cannot answer for it.
        const QString path = add(change.file, {1200, 900}, Qt::red);
        ASSERT_TRUE(setMTime(path, base));
        ASSERT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
        ASSERT_EQ(makeThumbnail(path, {}).source, Source::Cache);
        const qint64 oldSize = QFileInfo(path).size();

        ASSERT_TRUE(codec::encodeFile(picture({1200, 900}, Qt::green), path));
        ASSERT_TRUE(setMTime(path, base + change.mtimeShift));
        // These asserts check that each case really is what it claims: only the size differs for
        // the JPEG, and only the time differs for the BMPs.
        if (change.mtimeShift == 0)
            ASSERT_NE(QFileInfo(path).size(), oldSize);
        else
            ASSERT_EQ(QFileInfo(path).size(), oldSize);
        // Whatever was still equal, the lookup must reject the red entry and decode the green
        // picture.
        const ThumbResult fresh = makeThumbnail(path, {});
        EXPECT_EQ(fresh.source, Source::Decoded);
        EXPECT_GT(fresh.image.pixelColor(100, 60).green(), 200);
        EXPECT_LT(fresh.image.pixelColor(100, 60).red(), 60);
        EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache);
    }
}

// An entry that does not record the file's size (written by a program that
// leaves Thumb::Size out) is not trusted; the new entry records it.
TEST_F(ThumbsTest, EntryWithoutRecordedSizeIsMadeAgain)
{
    const QString path = add("foreign.jpg", {1200, 900});
    ASSERT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
    const ThumbnailCache cache;
    const QString entry = cache.entryPath(path, CacheSize::Normal);
    const QImage ours(entry);
    ASSERT_FALSE(ours.isNull());
    // The same pixels with only the standard's two required keys.
    QImage bare = QImage(ours.constBits(), ours.width(), ours.height(), ours.bytesPerLine(), ours.format()).copy();
    bare.setText("Thumb::URI", ours.text("Thumb::URI"));
    bare.setText("Thumb::MTime", ours.text("Thumb::MTime"));
    // Overwrites the entry under its own name so the next lookup reads it.
    ASSERT_TRUE(bare.save(entry, "PNG"));
    ASSERT_TRUE(QImage(entry).text("Thumb::Size").isEmpty());

    // The entry without a size is rejected, and its replacement records Thumb::Size as the file's
    // byte count.
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
    EXPECT_EQ(QImage(entry).text("Thumb::Size"), QString::number(QFileInfo(path).size()));
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache);
}

// Entries of older versions of the program show AVIF, HEIC and JPEG XL
// pictures without their colour profiles applied: those are made again, once;
// entries of other formats, and other programs' entries, are kept.
TEST_F(ThumbsTest, OlderEntriesOfPicturesWithProfilesReadSinceAreMadeAgain)
{
    // ours says whether the rewritten entry keeps this program's millisecond key, and second is
    // the source expected from the first lookup after the rewrite.
    const struct {
        const char *name;
        bool ours; // written with our milliseconds key, as older versions did
        Source second;
    } cases[] = {
        {"older.avif", true, Source::Decoded},
        {"older.jxl", true, Source::Decoded},
        {"older.jpg", true, Source::Cache},
        {"other-program.avif", false, Source::Cache},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = add(c.name, {640, 480});
        ASSERT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
        const ThumbnailCache cache;
        const QString entry = cache.entryPath(path, CacheSize::Normal);
        const QImage current(entry);
        ASSERT_FALSE(current.isNull());
        // An entry written by the current code must be served as is before it is downgraded.
        EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache) << "an entry made now is kept";
        // The same entry without the keys an older version did not write.
        QImage older = QImage(current.constBits(), current.width(), current.height(), current.bytesPerLine(),
                              current.format()).copy();
        // Only these three standard keys are carried over; every other key the current entry held
        // is dropped.
        for (const char *key : {"Thumb::URI", "Thumb::MTime", "Thumb::Size"})
            older.setText(key, current.text(key));
        // By the cases, this key is what marks an entry as this program's: AVIF and JPEG XL
        // entries with it are made again, while the same AVIF entry without it is kept.
        if (c.ours)
            older.setText("X-Orvane::MTime-ms", current.text("X-Orvane::MTime-ms"));
        ASSERT_TRUE(older.save(entry, "PNG"));
        EXPECT_EQ(makeThumbnail(path, {}).source, c.second);
        // After the single remake, the new entry is served.
        EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache);
    }
}

// Entries come from any program. A text chunk claiming 1 GB in a 1 KB entry
// made libpng allocate the claimed size before reading (found by the cache
// entry fuzzer); such an entry is refused unread and made again.
TEST_F(ThumbsTest, EntryWithAChunkLongerThanTheFileIsMadeAgain)
{
    const QString path = add("lying.jpg", {1200, 900});
    ASSERT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
    const QString entry = ThumbnailCache().entryPath(path, CacheSize::Normal);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole entry is read into memory so the forged chunk can be spliced in.
    QByteArray png = file.readAll();
    file.close();
    // After the 8-byte signature and the 25-byte IHDR chunk: a tEXt chunk
    // whose length says 1 GB.
    png.insert(33, QByteArray("\x41\x00\x00\x00tEXtThumb::Note\0x", 20));
    // Truncate so the file holds exactly the patched bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(png);
    file.close();

    // Decoded shows the entry was refused and replaced; the following cache hit shows the
    // replacement was written.
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache); // the entry written again serves
}

// A thumbnail made from what the file held before it changed is not cached:
// the entry would otherwise carry the new time and size with the old picture.
TEST_F(ThumbsTest, ThumbnailOfAFileChangedMeanwhileIsNotCached)
{
    const QString path = add("busy.jpg", {1200, 900}, Qt::red);
    // The stamp of the red 1200x900 content, taken before the file changes.
    const FileStamp before = FileStamp::of(path);
    ASSERT_TRUE(before.valid());
    // The check below that no entry exists relies on this call not writing one.
    const QImage old = makeThumbnail(path, ThumbOptions{128, false, {}}).image;
    // Re-encoding at 1600x900 changes the file, so before no longer describes it.
    ASSERT_TRUE(codec::encodeFile(picture({1600, 900}, Qt::green), path));
    const ThumbnailCache cache;
    // A store with a stale stamp is refused, and nothing is left at the entry path.
    EXPECT_FALSE(cache.store(path, CacheSize::Normal, old, {1200, 900}, before));
    EXPECT_FALSE(QFile::exists(cache.entryPath(path, CacheSize::Normal)));
    // A failure record with the stale stamp is refused too.
    EXPECT_FALSE(cache.storeFailure(path, before));
    // The same image stored with the current stamp is accepted, so the refusals above come from
    // the stamp alone.
    EXPECT_TRUE(cache.store(path, CacheSize::Normal, old, {1200, 900}, FileStamp::of(path)));
}

TEST_F(ThumbsTest, EntryOfAnotherFileIsNotUsed)
{
    const QString a = add("a.jpg", {1200, 900}, Qt::red);
    const QString b = add("b.jpg", {1200, 900}, Qt::blue);
    ASSERT_EQ(makeThumbnail(a, {}).source, Source::Decoded);
    const ThumbnailCache cache;
    // An entry under b's name that carries a's URI (a damaged or foreign cache).
    QFile::remove(cache.entryPath(b, CacheSize::Normal));
    ASSERT_TRUE(QFile::copy(cache.entryPath(a, CacheSize::Normal), cache.entryPath(b, CacheSize::Normal)));
    // The copied entry carries a's URI, which does not match b. Blue above 200 at (100,60) shows
    // b's own pixels were decoded.
    const ThumbResult r = makeThumbnail(b, {});
    EXPECT_EQ(r.source, Source::Decoded);
    EXPECT_GT(r.image.pixelColor(100, 60).blue(), 200);
}

TEST_F(ThumbsTest, UndecodableFilesAreRememberedUntilTheyChange)
{
    const QString path = pictures.filePath("broken.png");
    // The PNG signature followed by junk, so it looks like a PNG but cannot be decoded.
    ASSERT_TRUE(writeBytes(path, "\x89PNG\r\n\x1A\n garbage"));
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Failed);
    const ThumbnailCache cache;
    // The failure is recorded, and the second call reports Failed again.
    EXPECT_TRUE(cache.knownFailure(path));
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Failed);

    ASSERT_TRUE(codec::encodeFile(picture({400, 300}, Qt::red), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // A real picture and a modification time two hours back give the file a new stamp, so the
    // recorded failure no longer applies.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_FALSE(cache.knownFailure(path));
    EXPECT_EQ(makeThumbnail(path, {}).source, Source::Decoded);
}

TEST_F(ThumbsTest, FilesInsideTheCacheAreNotCached)
{
    const ThumbnailCache cache;
    // The fresh cache home has no folders yet, so the normal folder is created to put a picture
    // inside it.
    QDir().mkpath(cache.root() + "/normal");
    const QString inside = cache.root() + "/normal/picture.png";
    ASSERT_TRUE(codec::encodeFile(picture({600, 400}, Qt::red), inside));
    const ThumbResult r = makeThumbnail(inside, {});
    EXPECT_EQ(r.source, Source::Decoded);
    // Nothing is written for a file inside the cache: there is no entry under its name, and the
    // folder still holds only the picture.
    EXPECT_FALSE(QFile::exists(cache.entryPath(inside, CacheSize::Normal)));
    EXPECT_EQ(QDir(cache.root() + "/normal").entryList(QDir::Files), QStringList{"picture.png"});
}

TEST_F(ThumbsTest, CacheCanBeSwitchedOffAndLargeSizeIsUsedForBigBoxes)
{
    const QString path = add("big.jpg", {2000, 1000});
    ThumbOptions off;
    // With the cache off, not even the thumbnails folder is created.
    off.useCache = false;
    EXPECT_EQ(makeThumbnail(path, off).source, Source::Decoded);
    EXPECT_FALSE(QDir(cacheHome.path() + "/thumbnails").exists());

    ThumbOptions large;
    // A 200 box exceeds the normal 128 size, so the large size is used. The 2000x1000 picture is
    // stored as 256x128, and served results are scaled to 200x100, including cache hits.
    large.box = 200;
    const ThumbResult r = makeThumbnail(path, large);
    EXPECT_EQ(r.image.size(), QSize(200, 100));
    const ThumbnailCache cache;
    QImageReader entry(cache.entryPath(path, CacheSize::Large));
    EXPECT_EQ(entry.size(), QSize(256, 128));
    EXPECT_EQ(makeThumbnail(path, large).source, Source::Cache);
    EXPECT_EQ(makeThumbnail(path, large).image.size(), QSize(200, 100));
}

TEST(ThumbsBox, NormalSizeUnlessTheScreenNeedsMorePixels)
{
    // 85 at ratio 1.5 needs 127.5 device pixels, which fits 128; at ratio 2 it needs 170, which
    // does not, so 256 is chosen. Ratios below 1 never go under 128.
    EXPECT_EQ(boxForDisplay(85, 1.0), 128);
    EXPECT_EQ(boxForDisplay(85, 1.5), 128);
    EXPECT_EQ(boxForDisplay(85, 2.0), 256);
    EXPECT_EQ(boxForDisplay(85, 0.5), 128);
}

TEST(ThumbsUri, UriIsPercentEncodedFileUrl)
{
    // The space becomes %20, and each é becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(ThumbnailCache::fileUri("/home/u/My Photos/été.jpg"), "file:///home/u/My%20Photos/%C3%A9t%C3%A9.jpg");
    // The standard's own example name: md5 of the URI plus ".png".
    ThumbnailCache cache("/tmp/cache-root");
    EXPECT_EQ(QFileInfo(cache.entryPath("/home/jens/photos/me.png", CacheSize::Normal)).fileName(),
              "c6ee772d9e49320e97ec29a7eb5b1697.png");
}

// ---------------------------------------------------------------------------
// Embedded EXIF thumbnails.

QByteArray le16(quint16 v)
{
    // Little-endian, matching the "II" byte order declared in cameraJpeg's TIFF header.
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray jpegBytes(const QImage &image)
{
    // Encodes the image to JPEG in memory through a QBuffer.
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPEG");
    return bytes;
}

// A camera-like JPEG: main picture plus an IFD1 thumbnail in its EXIF block.
QByteArray cameraJpeg(const QImage &main, const QImage &thumb, quint16 orientation = 1)
{
    // The EXIF block is spliced into the main JPEG; the thumbnail JPEG is stored inside it.
    const QByteArray mainJpeg = jpegBytes(main), thumbJpeg = jpegBytes(thumb);
    auto entry = [](quint16 tag, quint16 type, quint32 value) {
        // Each IFD entry is 12 bytes: tag, type, count 1 and a 4-byte value. A type 3 (short)
        // value takes the first two bytes, padded with zeros.
        return le16(tag) + le16(type) + le32(1) + (type == 3 ? le16(quint16(value)) + le16(0) : le32(value));
    };
    // TIFF header with IFD0 at offset 8; all offsets count from the start of this header.
    QByteArray tiff = QByteArray("II*\0", 4) + le32(8);
    // IFD0 holds the orientation entry, then the next-IFD offset, 26, which is 8 plus 2 for the
    // count, 12 for the entry and 4 for the offset.
    tiff += le16(1) + entry(0x0112, 3, orientation) + le32(26);
    // IFD1 at 26 takes 2 + 3 * 12 + 4 bytes, so the thumbnail JPEG starts at 68, right after it.
    const quint32 thumbAt = 26 + 2 + 3 * 12 + 4;
    // IFD1 gives the compression and the thumbnail's offset and byte count; le32(0) ends the IFD
    // chain.
    tiff += le16(3) + entry(0x0103, 3, 6) + entry(0x0201, 4, thumbAt) + entry(0x0202, 4, quint32(thumbJpeg.size()))
            + le32(0) + thumbJpeg;
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray length(2, '\0');
    // A JPEG segment length is big-endian and counts its own two bytes but not the marker, hence
    // the +2.
    qToBigEndian<quint16>(quint16(app1.size() + 2), length.data());
    // APP1 goes right after the two-byte start-of-image marker.
    return mainJpeg.left(2) + QByteArray("\xFF\xE1", 2) + length + app1 + mainJpeg.mid(2);
}

TEST_F(ThumbsTest, LargeEnoughExifThumbnailIsUsed)
{
    const QString path = pictures.filePath("camera.jpg");
    // A 160x120 thumbnail is at least the 128 box and has the main picture's 4:3 shape.
    ASSERT_TRUE(writeBytes(path, cameraJpeg(picture({1600, 1200}, Qt::red), picture({160, 120}, Qt::green))));
    const ThumbResult r = makeThumbnail(path, {});
    EXPECT_EQ(r.source, Source::Exif);
    EXPECT_EQ(r.image.size(), QSize(128, 96));
    // originalSize is the main picture's size, not the embedded thumbnail's.
    EXPECT_EQ(r.originalSize, QSize(1600, 1200));
    // The embedded picture is green and the main one red.
    EXPECT_GT(r.image.pixelColor(100, 60).green(), 200); // the embedded picture, not the main one
}

TEST_F(ThumbsTest, ExifThumbnailFollowsTheOrientation)
{
    const QString path = pictures.filePath("turned.jpg");
    ASSERT_TRUE(writeBytes(path, cameraJpeg(picture({1600, 1200}, Qt::red), picture({160, 120}, Qt::green), 6)));
    const ThumbResult r = makeThumbnail(path, {});
    EXPECT_EQ(r.source, Source::Exif);
    // Orientation 6 turns the 128x96 thumbnail into 96x128.
    ASSERT_EQ(r.image.size(), QSize(96, 128));
    // Turned 90 degrees clockwise: the marked corner moves to the top right.
    EXPECT_LT(r.image.pixelColor(90, 5).green(), 60);
    EXPECT_GT(r.image.pixelColor(5, 5).green(), 200);
}

TEST_F(ThumbsTest, SmallOrMisshapenExifThumbnailIsNotUsed)
{
    // 80x60 is smaller than the 128 box, and 160x160 is square against the main picture's 4:3.
    const std::pair<const char *, QSize> cases[] = {{"too small", {80, 60}}, {"other proportions", {160, 160}}};
    for (const auto &[name, thumbSize] : cases) {
        SCOPED_TRACE(name);
        // The width in the name keeps the two cases' files apart.
        const QString path = pictures.filePath(QStringLiteral("camera-%1.jpg").arg(thumbSize.width()));
        ASSERT_TRUE(writeBytes(path, cameraJpeg(picture({1600, 1200}, Qt::red), picture(thumbSize, Qt::green))));
        const ThumbResult r = makeThumbnail(path, {});
        EXPECT_EQ(r.source, Source::Decoded);
        // Red at (100,60) shows the main picture was decoded instead.
        EXPECT_GT(r.image.pixelColor(100, 60).red(), 200);
    }
}

// ---------------------------------------------------------------------------
// Colour profiles: read with the pixels (the decode's or the EXIF thumbnail's
// segments), applied to the thumbnail.

// The JPEG with its ICC profile in `chunks` APP2 segments right after the
// start (sequence numbers 1..chunks; `keep` of them written).
QByteArray withProfile(const QByteArray &jpeg, const QByteArray &icc, int chunks, int keep)
{
    QByteArray segments;
    // The ceiling of size / chunks: a 500-byte profile in 3 chunks gives pieces of 167, 167 and
    // 166 bytes.
    const qsizetype part = (icc.size() + chunks - 1) / chunks;
    // Only the first keep pieces are written, so keep < chunks leaves an incomplete set.
    for (int seq = 1; seq <= keep; ++seq) {
        // Each payload is the ICC_PROFILE tag, then this segment's sequence number and the chunk
        // count, then its piece.
        const QByteArray payload = QByteArray("ICC_PROFILE\0", 12) + char(seq) + char(chunks)
                                   + icc.mid((seq - 1) * part, part);
        QByteArray length(2, '\0');
        qToBigEndian<quint16>(quint16(payload.size() + 2), length.data());
        segments += QByteArray("\xFF\xE2", 2) + length + payload;
    }
    // The segments go right after start-of-image, which puts them before any EXIF APP1.
    return jpeg.left(2) + segments + jpeg.mid(2);
}

TEST_F(ThumbsTest, ThumbnailsShowTheColoursTheFilesProfileMeans)
{
    const QColor stored(200, 120, 60);
    const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
    ASSERT_FALSE(p3.isEmpty());
    const QColor inSrgb =
        QColorSpace(QColorSpace::DisplayP3).transformationToColorSpace(QColorSpace::SRgb).map(stored);
    // The conversion must move red and blue by more than 20 in total, so the tolerance of 3 below
    // can tell converted pixels from raw ones.
    ASSERT_GT(qAbs(inSrgb.red() - stored.red()) + qAbs(inSrgb.blue() - stored.blue()), 20);
    const struct {
        const char *name;
        bool exifThumbnail;
        int chunks, keep; // APP2 segments of the profile, and how many are in the file
        bool converted;
    } cases[] = {
        {"decoded, no profile", false, 0, 0, false},
        {"decoded, profile in one segment", false, 1, 1, true},
        {"decoded, profile in two segments", false, 2, 2, true},
        {"decoded, one of two segments missing", false, 2, 1, false},
        {"EXIF thumbnail, no profile", true, 0, 0, false},
        {"EXIF thumbnail, profile in one segment", true, 1, 1, true},
        {"EXIF thumbnail, profile in three segments", true, 3, 3, true},
        {"EXIF thumbnail, one of two segments missing", true, 2, 1, false},
    };
    // Gives each case its own file name.
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage solid(1600, 1200, QImage::Format_RGB32);
        solid.fill(stored);
        QImage small(160, 120, QImage::Format_RGB32);
        small.fill(stored);
        // Both the main picture and the embedded thumbnail are solid, so any pixel shows the
        // colour.
        QByteArray jpeg = c.exifThumbnail ? cameraJpeg(solid, small) : jpegBytes(solid);
        if (c.chunks > 0)
            jpeg = withProfile(jpeg, p3, c.chunks, c.keep);
        const QString path = pictures.filePath(QStringLiteral("profile%1.jpg").arg(n++));
        ASSERT_TRUE(writeBytes(path, jpeg));
        // Options with a 128 box.
        const ThumbResult r = makeThumbnail(path, ThumbOptions{128, false, {}});
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.source, c.exifThumbnail ? Source::Exif : Source::Decoded);
        // The centre of the 128x96 thumbnail.
        const QColor shown = r.image.pixelColor(64, 48);
        // An incomplete profile counts as none, so the raw stored values are expected.
        const QColor expected = c.converted ? inSrgb : stored;
        EXPECT_LE(qAbs(shown.red() - expected.red()), 3) << shown.name().toStdString();
        EXPECT_LE(qAbs(shown.green() - expected.green()), 3) << shown.name().toStdString();
        EXPECT_LE(qAbs(shown.blue() - expected.blue()), 3) << shown.name().toStdString();
    }
}

// Cache entries are read by every program of the desktop: plain PNG files
// (8-bit RGB, RGBA where the picture has transparency) holding the
// thumbnail's sRGB pixels exactly, the standard's keys as tEXt chunks, and no
// colour profile chunk.
TEST_F(ThumbsTest, CacheEntriesArePlainPngsWithTheThumbnailsPixels)
{
    // A translucent green ellipse on a transparent ground, so the entry needs an alpha channel.
    QImage see(800, 600, QImage::Format_ARGB32);
    see.fill(Qt::transparent);
    {
        QPainter p(&see);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 160, 90, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(100, 50, 600, 500));
    }
    QImage gradient(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 1200, y * 255 / 900, (x + y) % 256));
    // Tagged Display P3, so its thumbnail pixels differ from its file values; the entry must still
    // carry no profile chunk.
    gradient.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const struct {
        const char *name;
        QImage image;
        char colourType; // PNG: 2 RGB, 6 RGBA
    } cases[] = {{"photo.jpg", gradient, 2}, {"see-through.png", see, 6}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pictures.filePath(c.name);
        ASSERT_TRUE(c.image.save(path));
        const ThumbResult made = makeThumbnail(path, {});
        ASSERT_EQ(made.source, Source::Decoded);
        const QString entry = ThumbnailCache().entryPath(path, CacheSize::Normal);
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        QStringList chunks;
        // Each chunk is 4 length bytes, 4 type bytes, its data and a 4-byte CRC, so the walk
        // advances 12 + length and stops when fewer than 12 bytes remain.
        for (qsizetype at = 8; at + 12 <= png.size();) {
            const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
            chunks << QString::fromLatin1(png.mid(at + 4, 4));
            at += 12 + qsizetype(length);
        }
        EXPECT_EQ(chunks.first(), "IHDR");
        EXPECT_EQ(chunks.last(), "IEND");
        EXPECT_FALSE(chunks.contains("iCCP"));
        // The IHDR colour type byte: 8 signature bytes, 8 bytes of IHDR length and type, then 9
        // into its data, past width, height and bit depth.
        EXPECT_EQ(png[8 + 8 + 9], c.colourType);

        const QImage stored(entry);
        ASSERT_FALSE(stored.isNull());
        for (const char *key : {"Thumb::URI", "Thumb::MTime", "Thumb::Size", "Software"})
            EXPECT_FALSE(stored.text(key).isEmpty()) << key;
        // Thumb::Image::Width records the source picture's width, 1200 or 800, not the
        // thumbnail's.
        EXPECT_EQ(stored.text("Thumb::Image::Width"), QString::number(c.image.width()));
        ASSERT_EQ(stored.size(), made.image.size());
        // Both images are converted to one format; zero differing pixels means the entry holds
        // exactly the thumbnail's pixels.
        const QImage a = stored.convertToFormat(QImage::Format_ARGB32);
        const QImage b = made.image.convertToFormat(QImage::Format_ARGB32);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(makeThumbnail(path, {}).source, Source::Cache);
    }
}

// Pictures that cannot be read, wholly or in part, are told apart from other
// files given a picture's name (a view marks the first and leaves out the
// second). A picture read only in part shows what was read, says so, and is
// never cached (each listing shows the damage again), also when its EXIF
// thumbnail is whole.
TEST_F(ThumbsTest, DamagedPicturesAreToldApartFromOtherFiles)
{
    // A pattern that changes at every pixel keeps detail throughout, so a cut file really loses
    // picture data.
    QImage detailed(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < detailed.height(); ++y)
        for (int x = 0; x < detailed.width(); ++x)
            detailed.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    const QByteArray whole = jpegBytes(detailed);
    // The EXIF block sits at the start, so cutting to two thirds keeps the whole embedded
    // thumbnail and cuts the main picture.
    const QByteArray camera = cameraJpeg(detailed, detailed.scaled(160, 120));
    struct Case {
        const char *name;
        QByteArray bytes; // empty: no file
        bool ok, damaged, unreadablePicture;
    };
    // The cut files still give a thumbnail but are damaged. header-only.png is a picture that
    // cannot be read. notes.jpg and vanished.png are neither.
    const Case cases[] = {
        {"good.jpg", whole, true, false, false},
        {"cut.jpg", whole.left(whole.size() / 2), true, true, false},
        {"cut-camera.jpg", camera.left(camera.size() * 2 / 3), true, true, false},
        {"header-only.png", QByteArray("\x89PNG\r\n\x1A\n garbage"), false, false, true},
        {"notes.jpg", "not a picture", false, false, false},
        {"vanished.png", {}, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pictures.filePath(c.name);
        // Empty bytes mean no file is written, which gives the vanished case.
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }
        // Damaged results are never cached, so the second pass must give the same answers, again
        // decoded.
        for (const int pass : {1, 2}) {
            SCOPED_TRACE(pass);
            const ThumbResult r = makeThumbnail(path, {});
            EXPECT_EQ(r.ok(), c.ok) << r.error.toStdString();
            EXPECT_EQ(r.damaged, c.damaged);
            EXPECT_EQ(r.unreadablePicture, c.unreadablePicture);
            // A warning is present exactly when the picture is damaged.
            EXPECT_EQ(r.warning.isEmpty(), !c.damaged);
            if (c.damaged) {
                // Even with a whole EXIF thumbnail, a damaged picture must come from decoding.
                EXPECT_EQ(r.source, Source::Decoded);
            }
            if (c.ok) {
                EXPECT_EQ(qMax(r.image.width(), r.image.height()), 128);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Cancellation.

TEST_F(ThumbsTest, NewListingCancelsTheOldOne)
{
    QStringList slow;
    // 24 PNGs of 1500x1000 with the cache off, so each one must really be decoded and the listing
    // stays busy.
    for (int i = 0; i < 24; ++i)
        slow << add(QStringLiteral("slow%1.png").arg(i), {1500, 1000});
    const QStringList quick = {add("quick0.png", {300, 200}), add("quick1.png", {300, 200})};

    ThumbOptions options;
    options.useCache = false;
    ThumbnailLoader loader;
    loader.setOptions(options);
    QList<ThumbResult> results;
    QList<int> finishedGenerations;
    // These connections live as long as the loader, which stays on the stack to the end of the
    // test.
    QObject::connect(&loader, &ThumbnailLoader::thumbnailReady, [&](const ThumbResult &r) { results << r; });
    QObject::connect(&loader, &ThumbnailLoader::finished, [&](int g) { finishedGenerations << g; });

    const int first = loader.load(slow);
    // Let the first listing deliver a little, then replace it.
    while (results.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // No events are processed between this count and the next load, so every result after it
    // belongs to the second listing.
    const int firstCount = int(results.size());
    // A new listing must get a higher generation.
    const int second = loader.load(quick);
    EXPECT_GT(second, first);
    ASSERT_TRUE(loader.waitForFinished(60000));
    // Stragglers of the first listing arrive after this point and must be dropped.
    QTest::qWait(300);

    int ofSecond = 0;
    // Results beyond firstCount must be the second listing's, with indices 0 and 1 in order.
    for (int i = 0; i < results.size(); ++i) {
        if (i < firstCount) {
            EXPECT_EQ(results[i].generation, first);
        } else {
            EXPECT_EQ(results[i].generation, second);
            EXPECT_EQ(results[i].index, ofSecond);
            ++ofSecond;
        }
    }
    EXPECT_EQ(ofSecond, quick.size());
    // The first listing was replaced before it could deliver all 24.
    EXPECT_LT(firstCount, slow.size());
    // finished is reported once, for the second listing only; the replaced listing never reports
    // it.
    EXPECT_EQ(finishedGenerations, QList<int>{second});
}

TEST_F(ThumbsTest, CancelStopsAllSignals)
{
    QStringList paths;
    for (int i = 0; i < 16; ++i)
        paths << add(QStringLiteral("x%1.png").arg(i), {1200, 900});
    ThumbnailLoader loader;
    QSignalSpy ready(&loader, &ThumbnailLoader::thumbnailReady);
    QSignalSpy finished(&loader, &ThumbnailLoader::finished);
    // Cancelling right after load must leave the loader idle at once.
    loader.load(paths);
    loader.cancel();
    EXPECT_FALSE(loader.isRunning());
    EXPECT_TRUE(loader.waitForFinished(1000));
    // Waits for any queued signals to arrive; none of either kind may come.
    QTest::qWait(500);
    EXPECT_EQ(ready.size(), 0);
    EXPECT_EQ(finished.size(), 0);
}

TEST_F(ThumbsTest, EmptyListingFinishesAtOnce)
{
    ThumbnailLoader loader;
    QSignalSpy finished(&loader, &ThumbnailLoader::finished);
    // An empty list still returns a generation and reports finished once for it.
    const int g = loader.load({});
    EXPECT_TRUE(loader.waitForFinished(5000));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().at(0).toInt(), g);
}

TEST_F(ThumbsTest, DestroyingTheLoaderMidListingIsSafe)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << add(QStringLiteral("d%1.png").arg(i), {1000, 800});
    // Rounds wait 0, 20 and 40 ms before destruction, to catch the listing at different stages.
    for (int round = 0; round < 3; ++round) {
        auto loader = std::make_unique<ThumbnailLoader>();
        loader->load(paths);
        QTest::qWait(20 * round);
        loader.reset();
        // Delivers anything queued for the destroyed loader.
        QCoreApplication::processEvents();
    }
    // Reaching this point without a crash or hang is the test's pass condition.
    SUCCEED();
}

} // namespace
