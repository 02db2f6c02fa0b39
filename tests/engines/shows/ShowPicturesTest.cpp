// The pictures a running show decodes ahead: a picture that decodes, one
// that cannot be read and a missing file all become ready (the last two
// empty, so the show moves past them instead of waiting); a file is decoded
// once; the step after the cursor is asked for and the rest let go, also
// while it is still decoding; nothing starts once stopped.
#include "engines/shows/ShowPictures.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>

#include <gtest/gtest.h>

namespace {

using orvane::slideshow::ShowFile;
using orvane::slideshow::ShowPictures;

constexpr QSize kBox{64, 48};

// Decodes with QImage, fitted into the box, counting its calls.
struct CountingDecode {
    std::shared_ptr<std::atomic<int>> calls = std::make_shared<std::atomic<int>>(0);
    ShowPictures::Decode decode()
    {
        return [calls = calls](const QString &path, QSize size) {
            ++*calls;
            QImage image(path);
            return image.isNull() ? image : image.scaled(size, Qt::KeepAspectRatio);
        };
    }
};

class ShowPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString picture(const QString &name, QSize size = {320, 240})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 200));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString garbage(const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG\r\n\x1a\n this is no picture at all");
        return path;
    }
    static QList<ShowFile> records(const QStringList &paths)
    {
        QList<ShowFile> list;
        for (const QString &p : paths) {
            ShowFile f;
            f.path = p;
            list << f;
        }
        return list;
    }
    QTemporaryDir dir;
};

TEST_F(ShowPicturesTest, EveryFileBecomesReadyAndOnlyAReadableOneHasAPicture)
{
    const struct {
        const char *what;
        QString path;
        bool decodes;       // handed to the decoder (the file exists)
        bool readyAtOnce;   // no decoding to wait for
        QSize size;         // of the ready picture (0 x 0: none)
    } cases[] = {
        {"a picture", picture("a.png"), true, false, {64, 48}},
        {"a file that cannot be read", garbage("b.png"), true, false, {0, 0}},
        {"a missing file", dir.filePath("gone.png"), false, true, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CountingDecode counter;
        ShowPictures pictures(counter.decode());
        QStringList decoded;
        QObject::connect(&pictures, &ShowPictures::decoded, [&](const QString &p) { decoded << p; });
        pictures.request(c.path, kBox);
        EXPECT_EQ(pictures.ready(c.path) != nullptr, c.readyAtOnce);
        EXPECT_EQ(pictures.pending(c.path), !c.readyAtOnce);
        ASSERT_TRUE(pictures.waitUntilDecoded(10'000));
        const QImage *ready = pictures.ready(c.path);
        ASSERT_NE(ready, nullptr) << "a file that gives no picture must not hold the show";
        EXPECT_FALSE(pictures.pending(c.path));
        EXPECT_EQ(ready->size(), c.size);
        EXPECT_EQ(decoded, c.decodes ? QStringList{c.path} : QStringList{});
        // Asked again, nothing is decoded again.
        pictures.request(c.path, kBox);
        ASSERT_TRUE(pictures.waitUntilDecoded(10'000));
        EXPECT_EQ(counter.calls->load(), c.decodes ? 1 : 0);
    }
}

TEST_F(ShowPicturesTest, PrefetchAsksForTheNextStepAndLetsGoOfTheRest)
{
    const QString a = picture("a.png"), b = picture("b.png"), c = picture("c.png");
    const QList<ShowFile> show = records({a, b, c});
    CountingDecode counter;
    ShowPictures pictures(counter.decode());
    const struct {
        const char *what;
        int cursor;
        QSet<QString> keep;
        QStringList held;     // ready afterwards
        QStringList released; // neither ready nor pending
    } steps[] = {
        {"at the first picture, the second is asked for", 0, {}, {b}, {a, c}},
        {"the picture on screen is kept by the caller", 1, {b}, {b, c}, {a}},
        {"at the last picture, it is shown again and the first comes next", 2, {}, {c, a}, {b}},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        pictures.prefetch(show, s.cursor, s.keep, kBox);
        ASSERT_TRUE(pictures.waitUntilDecoded(10'000));
        for (const QString &p : s.held)
            EXPECT_NE(pictures.ready(p), nullptr) << p.toStdString();
        for (const QString &p : s.released) {
            EXPECT_EQ(pictures.ready(p), nullptr) << p.toStdString();
            EXPECT_FALSE(pictures.pending(p)) << p.toStdString();
        }
    }
    // No records: everything not kept goes.
    pictures.prefetch({}, 0, {}, kBox);
    for (const QString &p : {a, b, c})
        EXPECT_EQ(pictures.ready(p), nullptr);
}

// A picture let go while it decodes stays gone when its decoding ends, and
// no decoding starts after stop.
TEST_F(ShowPicturesTest, APictureLetGoWhileDecodingAndAfterStopStaysGone)
{
    const QString a = picture("a.png"), b = picture("b.png");
    auto gate = std::make_shared<QSemaphore>(0);
    ShowPictures pictures([gate](const QString &path, QSize size) {
        gate->acquire();
        return QImage(path).scaled(size, Qt::KeepAspectRatio);
    });
    int decoded = 0;
    QObject::connect(&pictures, &ShowPictures::decoded, [&] { ++decoded; });
    pictures.request(a, kBox);
    ASSERT_TRUE(pictures.pending(a));
    pictures.prefetch({}, 0, {}, kBox);
    EXPECT_FALSE(pictures.pending(a));
    gate->release();
    ASSERT_TRUE(pictures.waitUntilDecoded(10'000));
    EXPECT_EQ(pictures.ready(a), nullptr);
    EXPECT_EQ(decoded, 0);

    pictures.stop();
    pictures.request(b, kBox);
    EXPECT_FALSE(pictures.pending(b));
    EXPECT_EQ(pictures.ready(b), nullptr);
}

} // namespace
