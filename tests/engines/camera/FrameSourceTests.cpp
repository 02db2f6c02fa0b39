// Frame sources: the generated moving picture stands in for a camera; frames
// reach the GUI thread as values, the newest only when the GUI thread lags.
#include "QtPrinters.h"
#include "engines/camera/FrameSource.h"
#include "engines/camera/QtCameraSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

using namespace orvane::camera;

namespace {

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(SnapshotNames, DateAndTimeOfTheLocaleWithoutSeparators)
{
    const QDateTime when(QDate(2026, 12, 9), QTime(21, 43, 46));
    struct Case {
        QLocale locale;
        const char *expected;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "CAM12092026214346.jpg"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "CAM09122026214346.jpg"},
        // Dots are kept: they are fine in file names.
        {QLocale(QLocale::German, QLocale::Germany), "CAM09.12.2026214346.jpg"},
        // The C locale writes the month as a word.
        {QLocale::c(), "CAM09Dec2026214346.jpg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(snapshotName(when, c.locale), QString::fromLatin1(c.expected));
    }
    // One second later is another name; the same second is the same name.
    EXPECT_NE(snapshotName(when.addSecs(1), QLocale::c()), snapshotName(when, QLocale::c()));
    EXPECT_EQ(snapshotName(when.addMSecs(400), QLocale::c()), snapshotName(when, QLocale::c()));
    // Whatever a locale writes, the name holds no path separator or colon.
    for (const QLocale &l : {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Chinese, QLocale::China),
                             QLocale(QLocale::Persian, QLocale::Iran)}) {
        const QString name = snapshotName(when, l);
        EXPECT_TRUE(name.startsWith("CAM") && name.endsWith(".jpg")) << name.toStdString();
        for (const QChar bad : {QChar('/'), QChar('\\'), QChar(':'), QChar(' ')})
            EXPECT_FALSE(name.contains(bad)) << name.toStdString();
    }
}

TEST(GeneratedFrames, MovingPicturesArriveOnTheGuiThreadAsValues)
{
    GeneratedFrameSource source({{QSize(64, 48), 60}, {QSize(32, 24), 30}});
    QList<QImage> frames;
    bool offThread = false;
    QObject::connect(&source, &FrameSource::frameReady, [&](const QImage &f) {
        offThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        frames << f;
    });
    ASSERT_TRUE(source.available());
    EXPECT_EQ(source.captureSettings().at(0).text(), "64 x 48 x 60");
    source.start();
    EXPECT_TRUE(source.isActive());
    ASSERT_TRUE(waitFor([&] { return frames.size() >= 3; }));
    source.stop();
    EXPECT_FALSE(source.isActive());
    EXPECT_FALSE(offThread);
    EXPECT_EQ(frames.first().size(), QSize(64, 48));
    EXPECT_NE(frames.at(0), frames.at(2)) << "the picture moves";
    // Stopped: nothing more arrives.
    QCoreApplication::processEvents();
    const qsizetype seen = frames.size();
    QThread::msleep(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(frames.size(), seen);

    // Another setting: frames of its size.
    source.setCaptureSetting(1);
    frames.clear();
    source.start();
    ASSERT_TRUE(waitFor([&] { return !frames.isEmpty(); }));
    source.stop();
    EXPECT_EQ(frames.first().size(), QSize(32, 24));
}

TEST(GeneratedFrames, ABusyGuiThreadGetsOnlyTheNewestFrame)
{
    GeneratedFrameSource source({{QSize(32, 24), 200}});
    int received = 0;
    QObject::connect(&source, &FrameSource::frameReady, [&](const QImage &) { ++received; });
    source.start();
    // The GUI thread is busy for 300 ms while about 60 frames are made.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QCoreApplication::processEvents();
    source.stop();
    QCoreApplication::processEvents();
    EXPECT_GE(received, 1);
    EXPECT_LE(received, 3) << "frames waiting for a busy GUI thread are not queued up";
}

TEST(NoCamera, SourcesWithoutACameraSaySo)
{
    NoCameraSource none(noCameraMessage());
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.captureSettings().isEmpty());
    QString error;
    QObject::connect(&none, &FrameSource::errorOccurred, [&](const QString &e) { error = e; });
    none.start();
    ASSERT_TRUE(waitFor([&] { return !error.isEmpty(); }));
    EXPECT_EQ(error, noCameraMessage());

    // The Qt camera on this computer (the test machines have none).
    if (!QMediaDevices::videoInputs().isEmpty())
        GTEST_SKIP() << "this computer has a camera";
    QtCameraSource camera;
    EXPECT_FALSE(camera.available());
    EXPECT_EQ(camera.unavailableReason(), noCameraMessage());
    EXPECT_TRUE(camera.captureSettings().isEmpty());
    error.clear();
    QObject::connect(&camera, &FrameSource::errorOccurred, [&](const QString &e) { error = e; });
    camera.start();
    EXPECT_EQ(error, noCameraMessage());
    EXPECT_FALSE(camera.isActive());
}

TEST(Factory, InstalledFactoryMakesTheSource)
{
    EXPECT_EQ(makeFrameSource(), nullptr) << "none installed: the window uses the computer's camera";
    setSourceFactory([] { return std::make_unique<GeneratedFrameSource>(); });
    auto source = makeFrameSource();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->available());
    setSourceFactory({});
    EXPECT_EQ(makeFrameSource(), nullptr);
}

} // namespace

namespace {

// Run by camera_module_missing_tests, with ORVANE_CAMERA_MODULES naming a
// folder without the camera module: the camera says why it cannot be used.
TEST(CameraModule, WithoutItTheCameraSaysWhy)
{
    if (qEnvironmentVariableIsEmpty("ORVANE_CAMERA_MODULES"))
        GTEST_SKIP() << "run with ORVANE_CAMERA_MODULES set (camera_module_missing_tests)";
    QtCameraSource camera;
    EXPECT_FALSE(camera.available());
    EXPECT_FALSE(camera.isActive());
    EXPECT_TRUE(camera.captureSettings().isEmpty());
    const QString reason = camera.unavailableReason();
    EXPECT_TRUE(reason.startsWith("The camera cannot be used: the module orvane-camera")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("is missing")) << reason.toStdString();
    QString error;
    QObject::connect(&camera, &FrameSource::errorOccurred, [&](const QString &e) { error = e; });
    camera.setPosition(Position::Back);
    camera.setCaptureSetting(0);
    camera.start();
    EXPECT_EQ(error, reason);
    camera.stop();
}

} // namespace
