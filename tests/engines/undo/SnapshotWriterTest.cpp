// The asynchronous snapshot writer: order, last write wins, waiting for one
// file, failures reported, atomic files, no copy of the caller's picture
// (or, with copy-ahead, a copy aside and steps queued as changed areas).
#include "DiskRefusals.h"
#include "engines/undo/SnapshotWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace orvane::undo;
using namespace std::chrono_literals;

namespace {

QImage solid(QColor c, int w = 32, int h = 16)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// An encoder that writes through the real one, records the order of the
// writes, and holds the worker at the first write of a chosen file until
// released, so a queue can be built up behind it.
class GatedEncoder {
public:
    // The shared_future is taken once here so that the encoder can wait on it from the worker
    // thread. An empty holdAt holds the very first write, whatever its path.
    explicit GatedEncoder(QString holdAt = QString())
        : m_holdAt(std::move(holdAt))
    {
        m_release = m_gate.get_future().share();
    }

    SnapshotEncoder encoder()
    {
        // The lambda captures this, so the GatedEncoder must outlive the writer that calls it.
        // Every test declares the gate before the writer, so the writer is destroyed first.
        return [this](const QImage &image, const QString &path, QString *error) {
            // Only the first write that matches is held, because m_held is set before waiting.
            // Later writes of the same name pass straight through, and the flag also keeps
            // m_reached from being set twice.
            if (!m_held && (m_holdAt.isEmpty() || path.endsWith(m_holdAt))) {
                m_held = true;
                m_reached.set_value();
                m_release.wait();
            }
            {
                std::lock_guard lock(m_mutex);
                // The name is recorded after the hold, so order() lists writes in the order they
                // reach the encoder, not the order they were queued.
                m_order.push_back(QFileInfo(path).fileName());
            }
            // The real encoder does the writing, so the files on disk match those of the default
            // writer.
            return writeSnapshotFile(image, path, error);
        };
    }
    // This blocks the test thread until the worker is parked inside the encoder. It can be called
    // only once, since a promise hands out its future once.
    void waitUntilHeld() { m_reached.get_future().wait(); }
    // This lets the held write go on. set_value works only once, so each gate is released once.
    void release() { m_gate.set_value(); }
    std::vector<QString> order()
    {
        std::lock_guard lock(m_mutex);
        return m_order;
    }

private:
    QString m_holdAt;
    std::atomic<bool> m_held{false};
    std::promise<void> m_reached;
    std::promise<void> m_gate;
    std::shared_future<void> m_release;
    std::mutex m_mutex;
    std::vector<QString> m_order;
};

class SnapshotWriterTest : public ::testing::Test {
protected:
    // This joins a name onto the per-test temporary folder, which is removed with its files when
    // the fixture is destroyed.
    QString path(const QString &name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(SnapshotWriterTest, WritesInSubmissionOrderWithoutBlockingTheCaller)
{
    GatedEncoder gate;
    SnapshotWriter writer(gate.encoder());
    // The first write parks the worker, so everything queued after it stays pending.
    writer.enqueue(solid(Qt::red), path(QStringLiteral("s@1.png")));
    gate.waitUntilHeld();
    // The worker is stuck on the first write; these all return at once.
    for (int i = 2; i <= 5; ++i)
        writer.enqueue(solid(Qt::red), path(QStringLiteral("s@%1.png").arg(i)));
    // The five include the held write: an item still counts as pending while its file is being
    // written.
    EXPECT_EQ(writer.pendingCount(), 5);
    // The last file cannot exist yet because the worker is still inside the first write.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("s@5.png"))));
    gate.release();
    // waitAll returns true only if every queued write succeeded.
    EXPECT_TRUE(writer.waitAll());
    const std::vector<QString> expected = {"s@1.png", "s@2.png", "s@3.png", "s@4.png", "s@5.png"};
    EXPECT_EQ(gate.order(), expected);
    for (const QString &n : expected)
        EXPECT_TRUE(QFile::exists(path(n))) << n.toStdString();
    EXPECT_EQ(writer.pendingCount(), 0);
}

TEST_F(SnapshotWriterTest, LaterWriteOfTheSameFileWins)
{
    GatedEncoder gate;
    SnapshotWriter writer(gate.encoder());
    const QString p = path(QStringLiteral("photo@3.png"));
    writer.enqueue(solid(Qt::red), p);
    gate.waitUntilHeld();
    // Green and blue are queued for the same path while red is still being written. All three
    // writes are expected to happen, with the last one queued left on disk.
    writer.enqueue(solid(Qt::green), p);
    writer.enqueue(solid(Qt::blue), p);
    gate.release();
    EXPECT_TRUE(writer.waitFor(p));
    EXPECT_FALSE(writer.isPending(p));
    EXPECT_EQ(gate.order().size(), 3u);
    // Pixel (0,0) is blue, the last colour enqueued for this path.
    EXPECT_EQ(QImage(p).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(SnapshotWriterTest, WaitForWaitsForItsFileOnly)
{
    GatedEncoder gate(QStringLiteral("slow@2.png"));
    SnapshotWriter writer(gate.encoder());
    writer.enqueue(solid(Qt::red), path(QStringLiteral("fast@1.png")));
    writer.enqueue(solid(Qt::red), path(QStringLiteral("slow@2.png")));
    // waitFor returns as soon as its own file is written, even though a later item will be held.
    EXPECT_TRUE(writer.waitFor(path(QStringLiteral("fast@1.png"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("fast@1.png"))));
    gate.waitUntilHeld();
    EXPECT_TRUE(writer.isPending(path(QStringLiteral("slow@2.png"))));
    // A waiter behind the held write returns only once its file is there.
    writer.enqueue(solid(Qt::red), path(QStringLiteral("after@3.png")));
    auto released = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(50ms);
        gate.release();
    });
    EXPECT_TRUE(writer.waitFor(path(QStringLiteral("after@3.png"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("after@3.png"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("slow@2.png"))));
    // The same file named differently is the same file.
    EXPECT_TRUE(writer.waitFor(dir.path() + QStringLiteral("/./sub/../slow@2.png")));
    // A path that was never queued has nothing to wait for, and the wait counts as success.
    EXPECT_TRUE(writer.waitFor(path(QStringLiteral("never-queued.png"))));
}

struct FailCase {
    const char *name;
    const char *relativePath; // below the test folder
};

class SnapshotWriterFailure : public SnapshotWriterTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SnapshotWriterFailure, IsReportedBySignalCallbackWaitAndLastError)
{
    // An empty ordinary file. The FolderIsAFile case uses it as a folder, which cannot hold files.
    QFile blocker(path(QStringLiteral("plainfile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    SnapshotWriter writer;
    QSignalSpy failed(&writer, &SnapshotWriter::writeFailed);
    std::vector<QString> called;
    writer.setFailureCallback([&](const QString &p, const QString &) { called.push_back(p); });
    const QString target = path(QString::fromLatin1(GetParam().relativePath));
    writer.enqueue(solid(Qt::red), target);

    QString error;
    // One failure is reported through waitFor's result and error text, through lastError and
    // lastFailure, through the writeFailed signal and through the failure callback.
    EXPECT_FALSE(writer.waitFor(target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(writer.lastError(), error);
    ASSERT_TRUE(writer.lastFailure().has_value());
    EXPECT_EQ(writer.lastFailure()->path, target);
    // There is exactly one writeFailed emission, and its first argument is the failing path.
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).at(0).toString(), target);
    EXPECT_EQ(called, std::vector<QString>{target});
    // The first waitAll still sees the failure; the second returns true because a failure is
    // reported to waitAll only once.
    EXPECT_FALSE(writer.waitAll());
    EXPECT_TRUE(writer.waitAll()); // reported once
    // No partial file is left at the target.
    EXPECT_FALSE(QFile::exists(target));
}

// The three cases are a missing folder, a path component that is a plain file, and an extension
// with no image codec.
INSTANTIATE_TEST_SUITE_P(Targets, SnapshotWriterFailure,
                         ::testing::Values(FailCase{"MissingFolder", "no-such-folder/photo@1.jpg"},
                                           FailCase{"FolderIsAFile", "plainfile/photo@1.png"},
                                           FailCase{"NoCodecForTheExtension", "photo@1.xyz"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(SnapshotWriterTest, AFullDiskIsReportedWithTheSystemsReason)
{
    SnapshotWriter writer;
    const QString target = path(QStringLiteral("full@1.png"));
    QString error;
    {
        // The limit lasts only for this block, so the write must fail and be waited for inside it.
        // The test relies on the picture encoding to more than the 8192-byte limit.
        const orvane::testing::FileSizeLimit limit(8192);
        writer.enqueue(orvane::testing::IncompressiblePicture(200), target);
        EXPECT_FALSE(writer.waitFor(target, &error));
    }
    // The error must carry the system's own text for EFBIG, the standard "file too large" error,
    // rather than a generic message.
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << error.toStdString();
    EXPECT_FALSE(error.contains("Unknown error")) << error.toStdString();
    // After the refused write, neither the target nor any temporary file remains in the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SnapshotWriterTest, LaterSuccessOfTheSameFileClearsItsFailure)
{
    SnapshotWriter writer;
    const QString target = path(QStringLiteral("later/a@1.png"));
    writer.enqueue(solid(Qt::red), target);
    // This write fails because the folder named later does not exist yet.
    EXPECT_FALSE(writer.waitFor(target));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("later")));
    writer.enqueue(solid(Qt::red), target);
    // Once the folder exists, the same path is written and waitFor reports success for it.
    EXPECT_TRUE(writer.waitFor(target));
    EXPECT_FALSE(writer.lastError().isEmpty()); // the earlier failure stays the last one
}

TEST_F(SnapshotWriterTest, FailedWriteLeavesTheEarlierFileWholeAndNoTemporaries)
{
    SnapshotWriter writer;
    const QString p = path(QStringLiteral("b@4.png"));
    writer.enqueue(solid(Qt::blue), p);
    // A null QImage has nothing to encode, so the second write fails after the blue one has
    // succeeded.
    writer.enqueue(QImage(), p); // nothing to encode: fails
    QString error;
    EXPECT_FALSE(writer.waitFor(p, &error));
    // The file from the first write still decodes whole and blue, so the failed write left it
    // untouched.
    EXPECT_EQ(QImage(p).pixelColor(0, 0), QColor(Qt::blue));
    // QDir::Hidden also lists dot-prefixed files, so a leftover temporary of any kind would show
    // up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("b@4.png")});
}

struct FormatCase {
    const char *name;
    QByteArray signature;
};

class SnapshotFormat : public SnapshotWriterTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SnapshotFormat, EncodedByTheExtension)
{
    SnapshotWriter writer;
    // The case name doubles as the file name, so the extension picks the encoder. The upper-case
    // JPEG case shows matching ignores case.
    const QString p = path(QString::fromLatin1(GetParam().name));
    writer.enqueue(solid(Qt::darkCyan, 64, 48), p);
    ASSERT_TRUE(writer.waitFor(p)) << writer.lastError().toStdString();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Only the first eight bytes are read, and the signature is compared as a prefix of them.
    EXPECT_TRUE(f.read(8).startsWith(GetParam().signature)) << GetParam().name;
    EXPECT_EQ(QImage(p).size(), QSize(64, 48));
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, SnapshotFormat,
    ::testing::Values(FormatCase{"photo@3.jpg", QByteArray("\xFF\xD8\xFF", 3)},
                      FormatCase{"photo@3.JPEG", QByteArray("\xFF\xD8\xFF", 3)},
                      FormatCase{"b@4.png", QByteArray("\x89PNG", 4)}, FormatCase{"c@1.bmp", QByteArray("BM")},
                      FormatCase{"d@2.tif", QByteArray("II*\0", 4)},
                      FormatCase{"scan@2", QByteArray("\x89PNG", 4)}), // no extension: PNG
    [](const auto &info) {
        QString n = QString::fromLatin1(info.param.name);
        n.replace(u'@', u'_').replace(u'.', u'_');
        return n.toStdString();
    });

TEST_F(SnapshotWriterTest, HoldsTheCallersPictureOnlyUntilItIsWritten)
{
    GatedEncoder gate;
    SnapshotWriter writer(gate.encoder());
    QImage picture = solid(Qt::red, 200, 100);
    writer.enqueue(picture, path(QStringLiteral("p@1.png")));
    gate.waitUntilHeld();
    // Not detached means the picture's data is referenced elsewhere, here by the queued item, so
    // the writer took no deep copy.
    EXPECT_FALSE(picture.isDetached()); // shared with the queue, not copied

    // The caller paints on: copy-on-write keeps the queued snapshot as it was.
    picture.fill(Qt::green);
    writer.enqueue(picture, path(QStringLiteral("p@2.png")));
    gate.release();
    EXPECT_TRUE(writer.waitAll());
    // After waitAll the queue has dropped its references, and the caller's picture owns its data
    // alone again.
    EXPECT_TRUE(picture.isDetached()); // the writer let go
    EXPECT_EQ(QImage(path(QStringLiteral("p@1.png"))).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(path(QStringLiteral("p@2.png"))).pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(SnapshotWriterTest, EnqueueWaitsOnlyWhenDistinctPicturesExceedTheMemoryLimit)
{
    GatedEncoder gate;
    SnapshotWriter writer(gate.encoder());
    const QImage a = solid(Qt::red, 100, 100);
    // The limit is just over one 100x100 picture, so a second distinct picture of that size cannot
    // fit while the first is still queued.
    writer.setMemoryLimit(a.sizeInBytes() + 10);
    writer.enqueue(a, path(QStringLiteral("m@1.png")));
    gate.waitUntilHeld();
    writer.enqueue(a, path(QStringLiteral("m@2.png"))); // the same picture costs nothing more

    std::atomic<bool> returned{false};
    // A distinct blue picture would pass the limit, so this enqueue is expected to block in its
    // own thread until memory is freed.
    std::thread second([&] {
        writer.enqueue(solid(Qt::blue, 100, 100), path(QStringLiteral("m@3.png")));
        returned = true;
    });
    std::this_thread::sleep_for(100ms);
    // 100 ms later the enqueue must still be blocked.
    EXPECT_FALSE(returned.load());
    gate.release();
    second.join();
    EXPECT_TRUE(returned.load());
    EXPECT_TRUE(writer.waitAll());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("m@3.png"))));
}

TEST_F(SnapshotWriterTest, DestructionFinishesQueuedWrites)
{
    {
        // No wait is called here, so the writer's destructor itself must drain the queue before
        // the files are checked.
        SnapshotWriter writer;
        for (int i = 1; i <= 3; ++i)
            writer.enqueue(solid(Qt::red), path(QStringLiteral("d@%1.png").arg(i)));
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("d@%1.png").arg(i))));
}

TEST_F(SnapshotWriterTest, SuccessfulWritesAreSignalled)
{
    SnapshotWriter writer;
    QSignalSpy written(&writer, &SnapshotWriter::written);
    writer.enqueue(solid(Qt::red), path(QStringLiteral("w@1.png")));
    writer.waitAll();
    // There is one written emission, carrying the written path.
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0).at(0).toString(), path(QStringLiteral("w@1.png")));
    // A successful write leaves lastError empty.
    EXPECT_TRUE(writer.lastError().isEmpty());
}

} // namespace

// Steps after a stroke are queued as the area the stroke changed; with
// copy-ahead on the caller paints its picture in place, and every step file
// still holds the whole picture of its step, pixel for pixel.
TEST_F(SnapshotWriterTest, ChangedStepsWriteTheWholePictureOfEachStep)
{
    GatedEncoder gate;
    SnapshotWriter writer(gate.encoder());
    // With copy-ahead on, the caller can keep painting its picture in place after each release.
    writer.setCopyAhead(true);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // In Qt, the upper half of cacheKey is the image's serial number, which changes only when the
    // data is detached into a new image.
    const qint64 serial = picture.cacheKey() >> 32;
    writer.enqueue(picture, path(QStringLiteral("c@1.png")));
    gate.waitUntilHeld(); // the worker holds the first write: the steps below queue up
    // expected[0] is a deep copy of the all-white first step.
    std::vector<QImage> expected{picture.copy()};
    const struct {
        QRect rect;
        QColor color;
    } strokes[] = {{{10, 10, 50, 20}, Qt::red}, {{100, 150, 200, 50}, Qt::green}, {{0, 0, 300, 5}, Qt::blue},
                   {{70, 0, 3, 200}, Qt::black}};
    for (std::size_t i = 0; i < std::size(strokes); ++i) {
        writer.release(picture); // the copy aside of the first step is made
        ASSERT_TRUE(picture.isDetached());
        const qint64 before = picture.cacheKey();
        // continuesNewest must confirm that the picture, under its current cache key, is the one
        // the newest queued step came from. Only then may a changed area follow.
        ASSERT_TRUE(writer.continuesNewest(before));
        // These fills change every pixel, but the writer is never told. Copying the previous step
        // back row by row leaves only the stroke rectangle differing from it.
        picture.fill(Qt::white); // never seen by a step: the whole picture changes ...
        picture.fill(Qt::gray);
        for (int y = 0; y < picture.height(); ++y) // ... back to what it was, then the stroke
            std::copy_n(reinterpret_cast<const QRgb *>(expected.back().constScanLine(y)), picture.width(),
                        reinterpret_cast<QRgb *>(picture.scanLine(y)));
        // QRect's bottom() and right() are inclusive; for example, {10, 10, 50, 20} paints x 10 to
        // 59 and y 10 to 29.
        for (int y = strokes[i].rect.top(); y <= strokes[i].rect.bottom(); ++y)
            for (int x = strokes[i].rect.left(); x <= strokes[i].rect.right(); ++x)
                picture.setPixelColor(x, y, strokes[i].color);
        writer.enqueueChanged(picture, QRegion(strokes[i].rect), path(QStringLiteral("c@%1.png").arg(i + 2)));
        expected.push_back(picture.copy());
    }
    // An unchanged serial means the caller's picture was never detached into a new image.
    EXPECT_EQ(picture.cacheKey() >> 32, serial); // painted in place all along
    gate.release();
    ASSERT_TRUE(writer.waitAll());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QImage written(path(QStringLiteral("c@%1.png").arg(i + 1)));
        // Each decoded file is converted to RGB32 before comparing, since a read PNG can come back
        // in another format.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected[i]) << "step " << i + 1;
    }
}

TEST_F(SnapshotWriterTest, OnlyTheNewestStepOfItsOwnCanBeFollowedByAChangedArea)
{
    QImage picture = solid(Qt::red, 64, 64);
    {
        SnapshotWriter writer; // without copy-ahead the writer only shares the picture
        writer.enqueue(picture, path(QStringLiteral("o@1.png")));
        // Without copy-ahead, the picture is not reported as continuing the newest step.
        EXPECT_FALSE(writer.continuesNewest(picture.cacheKey()));
        // Then a changed area is queued as the whole picture.
        writer.release(picture);
        picture.fill(Qt::blue);
        // The picture does not continue a step, so the whole blue picture is written. Pixel
        // (40,40), far outside the one-pixel region, shows this.
        writer.enqueueChanged(picture, QRegion(0, 0, 1, 1), path(QStringLiteral("o@2.png")));
        ASSERT_TRUE(writer.waitAll());
        EXPECT_EQ(QImage(path(QStringLiteral("o@2.png"))).pixelColor(40, 40), QColor(Qt::blue));
    }
    SnapshotWriter writer;
    writer.setCopyAhead(true);
    writer.enqueue(picture, path(QStringLiteral("o@3.png")));
    // With copy-ahead, right after enqueue, the same picture's key continues the newest step.
    EXPECT_TRUE(writer.continuesNewest(picture.cacheKey()));
    // A freshly built picture of the same colour has a cache key of its own.
    EXPECT_FALSE(writer.continuesNewest(solid(Qt::red, 64, 64).cacheKey())); // another picture
    writer.release(picture);
    picture.fill(Qt::green); // changed without a step of its own
    // fill changed the cache key and no step was queued for the green content, so continuing is
    // refused.
    EXPECT_FALSE(writer.continuesNewest(picture.cacheKey()));
    ASSERT_TRUE(writer.waitAll());
}

// Every pixel that painting a figure changes lies in the tiles paintedTiles
// names for it, for thin, thick, filled and antialiased figures, also at the
// picture's edges; and the tiles stay near the figure.
TEST(PaintedTiles, HoldEveryPixelAFigureChanges)
{
    const auto line = [](QPointF a, QPointF b) {
        QPainterPath p;
        p.moveTo(a);
        p.lineTo(b);
        return p;
    };
    // This builds a path through a callback, so that shapes can be written inline in the case
    // table.
    const auto shape = [](auto add) {
        QPainterPath p;
        add(p);
        return p;
    };
    // Each case is a path, a pen and whether a black brush fills it. A pen width of 0 is Qt's
    // cosmetic hairline, and the ellipse and the last line reach past the picture's edges.
    const struct Case {
        const char *name;
        QPainterPath figure;
        QPen pen;
        bool filled;
    } cases[] = {
        {"hairline", line({3.5, 2}, {590, 410.3}), QPen(Qt::black, 0), false},
        {"diagonal", line({100, 100}, {500, 350}), QPen(Qt::black, 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), false},
        {"wide round", line({20, 380}, {560, 30}), QPen(Qt::black, 41, Qt::SolidLine, Qt::RoundCap), false},
        {"dot", shape([](QPainterPath &p) { p.addEllipse(QPointF(300, 200), 6, 6); }), QPen(Qt::black, 6, Qt::SolidLine, Qt::RoundCap), true},
        {"rectangle", shape([](QPainterPath &p) { p.addRect(QRectF(60.5, 40.25, 400, 300)); }),
         QPen(Qt::black, 9, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), false},
        {"filled ellipse", shape([](QPainterPath &p) { p.addEllipse(QRectF(-40, -30, 300, 260)); }), QPen(Qt::black, 3), true},
        {"rounded", shape([](QPainterPath &p) { p.addRoundedRect(QRectF(200, 100, 380, 290), 10, 10); }),
         QPen(Qt::black, 12, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin), false},
        {"past the edge", line({-50, 10}, {650, 399}), QPen(Qt::black, 7), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage before(600, 400, QImage::Format_RGB32);
        before.fill(Qt::white);
        QImage after = before.copy();
        {
            QPainter painter(&after);
            // Antialiasing is on, so the partly covered pixels along the edges also change and
            // must fall inside the tiles.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(c.pen);
            painter.setBrush(c.filled ? QBrush(Qt::black) : QBrush());
            painter.drawPath(c.figure);
        }
        // paintedTiles gets the same path, pen and fill as the painter, plus the picture's
        // rectangle.
        const QRegion tiles = paintedTiles(c.figure, c.pen, c.filled, after.rect());
        int changed = 0, outside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) {
                    ++changed;
                    // This counts changed pixels that no tile covers; the count must be zero.
                    outside += !tiles.contains(QPoint(x, y));
                }
        EXPECT_GT(changed, 0);
        EXPECT_EQ(outside, 0);
        // No tile may reach beyond the picture's rectangle.
        EXPECT_TRUE((tiles - QRegion(after.rect())).isEmpty());
    }
    // A thin diagonal names far fewer tiles than its bounding box holds.
    const QRegion diagonal = paintedTiles(line({0, 0}, {5999, 3999}), QPen(Qt::black, 5), false, QRect(0, 0, 6000, 4000));
    // QRegion's rectangles do not overlap, so their summed area is the area the region covers.
    qint64 area = 0;
    for (const QRect &r : diagonal)
        area += qint64(r.width()) * r.height();
    // The limit is a twentieth of 6000x4000, which is 1,200,000 pixels, while the diagonal's
    // bounding box is all 24,000,000.
    EXPECT_LT(area, qint64(6000) * 4000 / 20);
    // An empty path names no tiles, even when filled.
    EXPECT_TRUE(paintedTiles(QPainterPath(), QPen(), true, QRect(0, 0, 10, 10)).isEmpty());
}
