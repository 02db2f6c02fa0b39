// HEIF grid pictures read one tile at a time: the tiles in their places, the
// grid cut to its declared size, thumbnails reduced tile by tile or taken
// from the file's own, progress for each tile and a decode stopped between
// tiles when the caller cancels.
#include "HeifGridFixture.h"
#include "engines/codec/Codec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <mutex>

using namespace orvane::codec;
using namespace orvane::testing::heifgrid;

namespace {

constexpr QSize kTile(64, 64);

std::vector<Coded> fourTiles()
{
    std::vector<Coded> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(encodeTile(numberedTile(kTile, i)));
    return tiles;
}

QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

// The mean difference per channel of picture over rect against expected
// (placed at rect's corner).
double meanDifference(const QImage &picture, const QRect &rect, const QImage &expected)
{
    double total = 0;
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x) {
            const QRgb a = picture.pixel(rect.x() + x, rect.y() + y), b = expected.pixel(x, y);
            total += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return total / (3.0 * rect.width() * rect.height());
}

} // namespace

TEST(HeifGrid, TilesComeInTheirPlacesAndTheGridIsCutToItsSize)
{
    const std::vector<Coded> tiles = fourTiles();
    for (const Coded &t : tiles)
        ASSERT_TRUE(t.ok()) << "the HEIC writer gave no tile";
    struct Case {
        const char *name;
        int columns, rows;
        QSize output; // invalid: what the tiles cover
    };
    const Case cases[] = {
        {"3 x 2 whole", 3, 2, {}},
        {"3 x 2 cut at the right and bottom", 3, 2, {180, 100}},
        {"one column", 1, 5, {}},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(dir, QStringLiteral("grid.heic"), gridFile(tiles, c.columns, c.rows, c.output));
        const DecodeResult r = decodeFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QSize size = c.output.isValid() ? c.output : QSize(64 * c.columns, 64 * c.rows);
        EXPECT_EQ(r.image.size(), size);
        EXPECT_EQ(r.originalSize, size);
        EXPECT_EQ(r.format, Format::Heif);
        for (int i = 0; i < c.columns * c.rows; ++i) {
            const QRect cell = QRect(QPoint(i % c.columns * 64, i / c.columns * 64), kTile) & QRect(QPoint(), size);
            const QImage own = numberedTile(kTile, i % 4), other = numberedTile(kTile, (i + 1) % 4);
            EXPECT_LT(meanDifference(r.image, cell, own), 6.0) << "tile " << i;
            EXPECT_GT(meanDifference(r.image, cell, other), 20.0) << "tile " << i;
        }
    }
}

TEST(HeifGrid, ThumbnailIsReducedTileByTileOrTakenFromTheFile)
{
    const std::vector<Coded> tiles = fourTiles();
    QTemporaryDir dir;
    const QString plain = write(dir, QStringLiteral("plain.heic"), gridFile(tiles, 3, 2));
    const DecodeResult whole = decodeFile(plain);
    ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
    // Each thumbnail pixel is the mean of the 4 x 4 pixels it covers.
    const DecodeResult thumb = decodeThumbnail(plain, {48, 48});
    ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
    ASSERT_EQ(thumb.image.size(), QSize(48, 32));
    EXPECT_EQ(thumb.originalSize, QSize(192, 128));
    int worst = 0;
    for (int ty = 0; ty < 32; ++ty)
        for (int tx = 0; tx < 48; ++tx) {
            int sum[3] = {0, 0, 0};
            for (int y = ty * 4; y < ty * 4 + 4; ++y)
                for (int x = tx * 4; x < tx * 4 + 4; ++x) {
                    const QRgb p = whole.image.pixel(x, y);
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            const QRgb t = thumb.image.pixel(tx, ty);
            for (const int d : {qRed(t) - sum[0] / 16, qGreen(t) - sum[1] / 16, qBlue(t) - sum[2] / 16})
                worst = std::max(worst, std::abs(d));
        }
    EXPECT_LE(worst, 1);

    // A stored thumbnail at least the box's size is the file's own picture.
    QImage magenta(QSize(96, 64), QImage::Format_RGB32);
    magenta.fill(qRgb(230, 20, 230));
    const QString withThumb =
        write(dir, QStringLiteral("thumb.heic"), gridFile(tiles, 3, 2, {}, encodeTile(magenta)));
    const DecodeResult stored = decodeThumbnail(withThumb, {48, 48});
    ASSERT_TRUE(stored.ok()) << stored.error.toStdString();
    EXPECT_EQ(stored.image.size(), QSize(48, 32));
    EXPECT_EQ(stored.originalSize, QSize(192, 128));
    const QRgb centre = stored.image.pixel(24, 16);
    EXPECT_NEAR(qRed(centre), 230, 12);
    EXPECT_NEAR(qGreen(centre), 20, 12);
}

TEST(HeifGrid, ProgressCountsTilesAndCancelStopsBetweenThem)
{
    const std::vector<Coded> tiles = fourTiles();
    QTemporaryDir dir;
    const QString path = write(dir, QStringLiteral("grid.heic"), gridFile(tiles, 8, 8));
    std::mutex lock;
    std::vector<std::pair<qint64, qint64>> calls;
    DecodeProgress hooks;
    hooks.progress = [&](qint64 done, qint64 total) {
        const std::lock_guard<std::mutex> guard(lock);
        calls.emplace_back(done, total);
    };
    const DecodeResult whole = decodeFile(path, PictureLimits(), hooks);
    ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
    EXPECT_FALSE(whole.cancelled);
    ASSERT_EQ(calls.size(), 65u);
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], std::make_pair(qint64(i), qint64(64)));

    // Stopped after a few tiles: no picture, said as cancelled, and the
    // remaining tiles were never decoded.
    std::atomic<qint64> done{0};
    DecodeProgress stopping;
    stopping.progress = [&](qint64 d, qint64) { done = d; };
    stopping.cancelled = [&] { return done.load() >= 5; };
    const DecodeResult stopped = decodeFile(path, PictureLimits(), stopping);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.image.isNull());
    EXPECT_FALSE(stopped.error.isEmpty());
    EXPECT_LT(done.load(), 64);

    // Any format: asked before the decode starts.
    QImage small(8, 8, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString png = dir.filePath("small.png");
    ASSERT_TRUE(small.save(png));
    DecodeProgress never;
    never.cancelled = [] { return true; };
    EXPECT_TRUE(decodeFile(png, PictureLimits(), never).cancelled);
    EXPECT_TRUE(decodeFile(png, PictureLimits(), DecodeProgress()).ok());
}

// A grid file cut short (its layout or some tiles' bytes past the end) gives
// an error, never a crash or a picture with tiles missing.
TEST(HeifGrid, GridsCutShortAreRefused)
{
    const std::vector<Coded> tiles = fourTiles();
    const QByteArray good = gridFile(tiles, 3, 2);
    QTemporaryDir dir;
    for (const qsizetype keep : {good.size() - 4, good.size() - 100, good.size() - 300, qsizetype(40)}) {
        SCOPED_TRACE(keep);
        const QString path = write(dir, QStringLiteral("cut.heic"), good.left(keep));
        const DecodeResult r = decodeFile(path);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(decodeThumbnail(path, {32, 32}).ok());
    }
}
