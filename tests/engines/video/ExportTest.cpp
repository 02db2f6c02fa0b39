// Slide shows written as video files and read back with ffprobe and ffmpeg:
// length within one frame of the show's, size and frame rate as asked, the
// sound as long as the pictures (cut with a fade, or padded), frames of a
// transition and of a Ken Burns motion as the frame source draws them; a
// cancelled or failed export leaves no file; the OpenGL transitions draw
// what the CPU kernels draw.
#include "engines/filters/FilterEngine.h"
#include "engines/video/AudioTrack.h"
#include "engines/video/ShowExport.h"
#include "VideoFixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::video;
using namespace orvane::testing;

namespace {

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(writePhoto(at(QString("p%1.jpg").arg(i)), i));
        ASSERT_TRUE(writeTone(at("short.wav"), 6.0));
        ASSERT_TRUE(writeTone(at("long.wav"), 30.0, 330.0));
        QDir().mkpath(at("SlideShow"));
        store.open(at("SlideShow"), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        // 6 + 4 + 4 = 14 seconds: a straight first picture, a fade, a slide.
        store.addFile("Trip", at("p1.jpg"), " 2", "", "now");
        store.addFile("Trip", at("p2.jpg"), " 1", "FadeTransition", "now");
        store.addFile("Trip", at("p3.jpg"), " 1", "SlideTransition", "now");
        slideshow::ShowSettings settings;
        settings.backColor = 0xFF203040;
        settings.innerSize = 3;
        settings.outerSize = 4;
        store.saveHeader("Trip", settings);
    }
    QString at(const QString &name) const { return dir.filePath(name); }
    ExportShow show(const QStringList &audio)
    {
        ExportShow s;
        EXPECT_TRUE(loadExportShow(store, "Trip", &s));
        s.audio.clear();
        for (const QString &a : audio)
            s.audio << at(a);
        return s;
    }
    static ExportSettings settings(const QString &path, QSize size, int fps)
    {
        ExportSettings s;
        EXPECT_TRUE(formatForPath(path, &s.container, &s.codec));
        s.size = size;
        s.fps = fps;
        s.quality = 90;
        s.h264Preset = "veryfast";
        return s;
    }
    QStringList leftovers(const QString &name) const
    {
        return QDir(dir.path()).entryList({name + "*"}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir;
    slideshow::SlideShowStore store;
};

} // namespace

TEST_F(ExportTest, EachFormatHasTheShowsLengthSizeRateAndSound)
{
    const struct {
        const char *file;
        QSize size;
        int fps;
        const char *audio;
        const char *videoCodec, *audioCodec, *format;
    } cases[] = {
        {"show.mp4", {640, 360}, 25, "long.wav", "h264", "aac", "mp4"},  // music cut at the end
        {"show.mkv", {320, 240}, 30, "short.wav", "h264", "aac", "matroska"}, // music ends first
        {"show.webm", {320, 180}, 24, "long.wav", "vp9", "opus", "webm"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const QString out = at(c.file);
        const ExportResult r = exportShow(show({c.audio}), out, settings(out, c.size, c.fps));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.lengthMs, 14000);
        EXPECT_EQ(r.frames, 14 * c.fps);
        const Probed p = probe(out);
        ASSERT_TRUE(p.ok);
        EXPECT_TRUE(p.format.contains(c.format)) << p.format.toStdString();
        const ProbedStream *v = p.stream("video");
        const ProbedStream *a = p.stream("audio");
        ASSERT_TRUE(v && a);
        EXPECT_EQ(v->codec, c.videoCodec);
        EXPECT_EQ(a->codec, c.audioCodec);
        EXPECT_EQ(QSize(v->width, v->height), c.size);
        EXPECT_DOUBLE_EQ(v->fps, c.fps);
        EXPECT_EQ(v->frames, 14 * c.fps);
        const double frame = 1.0 / c.fps;
        EXPECT_NEAR(v->duration, 14.0, frame);
        EXPECT_NEAR(p.duration, 14.0, frame + 0.03);
        // The sound lasts as long as the pictures (to one sound frame).
        EXPECT_NEAR(a->duration, 14.0, 0.03);
        EXPECT_TRUE(leftovers(QString(c.file) + ".").isEmpty());
    }
}

TEST_F(ExportTest, FramesOfATransitionAndOfAMotionAreTheFrameSourcesPictures)
{
    // The second picture moves from its middle to its top left quarter.
    const QList<slideshow::ShowFile> pictures = store.picturesOf("Trip");
    slideshow::KenBurns kb;
    kb.motion = slideshow::Motion::Custom;
    kb.start = QRectF(0.25, 0.25, 0.5, 0.5);
    kb.end = QRectF(0, 0, 0.5, 0.5);
    ASSERT_TRUE(store.setMotion(pictures[1].id, kb));
    const ExportShow s = show({});
    ASSERT_EQ(s.timeline.slides[1].motion, kb);
    const QString out = at("motion.mp4");
    // At 1280 x 720 the show's thin frames (coloured lines, whose colour the
    // video's half-resolution chroma blurs) are a small part of the picture.
    const ExportSettings es = settings(out, QSize(1280, 720), 25);
    const ExportResult r = exportShow(s, out, es);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(probe(out).stream("audio"), nullptr); // a show without sound has no sound stream

    FrameStyle style;
    style.size = es.size;
    style.background = s.background;
    style.inner = s.inner;
    style.outer = s.outer;
    style.innerSize = s.innerSize;
    style.outerSize = s.outerSize;
    auto cpu = cpuTransitionKernel();
    ShowFrames frames(s.timeline, style, cpu.get());
    // Frame 187 (7.48 s): the fade into the second picture at 49 %; 250 and
    // 300: its motion a third and a half of the way.
    QImage hold[2];
    int i = 0;
    for (const qint64 n : {187, 250, 300}) {
        SCOPED_TRACE(n);
        const QImage want = frames.frameAt(n * 1000.0 / 25);
        const QImage got = videoFrame(out, n, at(QString("f%1.png").arg(n)));
        ASSERT_FALSE(got.isNull());
        EXPECT_LE(meanDifference(got, want), 2.0);
        if (n > 187)
            hold[i++] = got;
    }
    // The motion moves the picture: two frames of the hold differ clearly.
    EXPECT_GT(meanDifference(hold[0], hold[1]), 3.0);
    const QImage middle = frames.frameAt(187 * 1000.0 / 25);
    const QImage from = frames.frameAt(5000), to = frames.frameAt(9500);
    EXPECT_GT(meanDifference(middle, from), 3.0);
    EXPECT_GT(meanDifference(middle, to), 3.0);
}

TEST_F(ExportTest, CancelOrFailureLeavesNoFileAndKeepsAnOlderOne)
{
    const QString out = at("cancelled.mp4");
    std::atomic_bool cancel{false};
    qint64 lastFrame = 0, lastRemaining = -2;
    const ExportResult r = exportShow(show({"long.wav"}), out, settings(out, QSize(320, 180), 25), nullptr,
                                      [&](const ExportProgress &p) {
                                          lastFrame = p.frame;
                                          lastRemaining = p.remainingMs;
                                          if (p.frame == 60)
                                              cancel = true;
                                      },
                                      &cancel);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.cancelled());
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(lastFrame, 60);
    EXPECT_GE(lastRemaining, 0); // time left is told once a few frames are done
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_TRUE(leftovers("cancelled.mp4").isEmpty());

    // An older file of the same name stays as it was.
    const QString older = at("older.mp4");
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older video");
    }
    cancel = false;
    const ExportResult again = exportShow(show({}), older, settings(older, QSize(320, 180), 25), nullptr,
                                          [&](const ExportProgress &p) { cancel = p.frame >= 10; }, &cancel);
    EXPECT_TRUE(again.cancelled());
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "an older video");
    EXPECT_EQ(leftovers("older.mp4"), QStringList{"older.mp4"});

    // Failures: a missing folder, a folder in the video's place, a show
    // without pictures, a show whose pictures are all missing or damaged
    // (not a black video), an odd size.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.mp4"));
    QFile damaged(at("damaged.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8 not the rest of a picture");
    damaged.close();
    enum Pictures { Some, None, Unreadable };
    const struct {
        QString path;
        QSize size;
        Pictures pictures;
        ExportOutcome outcome;
        const char *words;
    } failures[] = {
        {at("missing/show.mp4"), {320, 180}, Some, ExportOutcome::NoFolder, "does not exist"},
        {at("folder.mp4"), {320, 180}, Some, ExportOutcome::TargetIsFolder, "is a folder"},
        {at("empty.mp4"), {320, 180}, None, ExportOutcome::NoPictures, "no pictures"},
        {at("unreadable.mp4"), {320, 180}, Unreadable, ExportOutcome::NothingReadable, "None of the pictures"},
        {at("odd.mp4"), {321, 180}, Some, ExportOutcome::WriteFailed, "even"},
    };
    for (const auto &c : failures) {
        ExportShow s = show({});
        if (c.pictures == None)
            s.timeline = ShowTimeline{};
        if (c.pictures == Unreadable)
            for (int i = 0; i < s.timeline.slides.size(); ++i)
                s.timeline.slides[i].path = i == 0 ? at("damaged.jpg") : at("gone.jpg");
        const ExportResult bad = exportShow(s, c.path, settings(c.path, c.size, 25));
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(bad.outcome, c.outcome);
        EXPECT_FALSE(bad.ok());
        EXPECT_FALSE(bad.cancelled());
        EXPECT_TRUE(bad.error.contains(c.words)) << bad.error.toStdString();
        EXPECT_TRUE(c.outcome == ExportOutcome::TargetIsFolder || !QFileInfo::exists(c.path));
    }
    EXPECT_TRUE(leftovers("odd.mp4").isEmpty());
    EXPECT_TRUE(leftovers("unreadable.mp4").isEmpty());
}

TEST_F(ExportTest, AMissingPictureOrSoundFileIsPassedOver)
{
    store.addFile("Trip", at("p4-missing.jpg"), " 1", "FadeTransition", "now");
    const QString out = at("gaps.mp4");
    const ExportResult r = exportShow(show({"gone.mp3", "short.wav"}), out, settings(out, QSize(320, 180), 25));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.lengthMs, 18000); // the missing picture's time stays, showing the one before
    EXPECT_TRUE(r.unreadable.contains(at("p4-missing.jpg")));
    EXPECT_TRUE(r.unreadable.contains(at("gone.mp3")));
    const Probed p = probe(out);
    ASSERT_TRUE(p.stream("audio"));
    EXPECT_NEAR(p.stream("audio")->duration, 18.0, 0.03);
    EXPECT_NEAR(audioLengthMs({at("short.wav"), at("gone.mp3")}), 6000, 5);
}

TEST_F(ExportTest, NamesSizesAndRatesOfTheTool)
{
    Container c;
    VideoCodec v;
    EXPECT_TRUE(formatForPath("/x/a.MP4", &c, &v));
    EXPECT_EQ(c, Container::Mp4);
    EXPECT_EQ(v, VideoCodec::H264);
    EXPECT_TRUE(formatForPath("a.webm", &c, &v));
    EXPECT_EQ(v, VideoCodec::VP9);
    EXPECT_TRUE(formatForPath("a.mkv", &c, &v, true));
    EXPECT_EQ(c, Container::Matroska);
    EXPECT_EQ(v, VideoCodec::VP9);
    EXPECT_FALSE(formatForPath("a.avi", &c, &v));
    QSize s;
    EXPECT_TRUE(parseVideoSize("1920x1080", &s));
    EXPECT_EQ(s, QSize(1920, 1080));
    for (const char *bad : {"1920", "1921x1080", "0x0", "axb", "10000x10000", ""})
        EXPECT_FALSE(parseVideoSize(bad, &s)) << bad;
    EXPECT_EQ(missingEncoders(VideoCodec::H264, true), QString());
    EXPECT_EQ(missingEncoders(VideoCodec::VP9, true), QString());
    EXPECT_EQ(h264Crf(100), 10);
    EXPECT_EQ(h264Crf(0), 40);
    EXPECT_EQ(vp9Crf(50), 30);
}

TEST_F(ExportTest, OpenGLTransitionsDrawWhatTheCpuKernelsDraw)
{
    QString why;
    auto gpu = openGLTransitionKernel(nullptr, &why);
    if (!gpu)
        GTEST_SKIP() << "no OpenGL here: " << why.toStdString();
    auto cpu = cpuTransitionKernel();
    QImage a(320, 180, QImage::Format_ARGB32_Premultiplied), b(320, 180, QImage::Format_ARGB32_Premultiplied);
    a.fill(QColor(200, 40, 40));
    b.fill(QColor(20, 60, 220));
    for (const char *filter : {"FadeTransition", "SlideTransition"}) {
        for (int progress : {0, 37, 100}) {
            const QImage g = gpu->render(a, b, filter, progress);
            const QImage c = cpu->render(a, b, filter, progress);
            ASSERT_FALSE(g.isNull());
            EXPECT_LE(meanDifference(g, c), 2.0) << filter << " " << progress;
        }
    }
    EXPECT_TRUE(gpu->name().startsWith("OpenGL"));
}

namespace {

// The same scene at any size (soft gradient, a disc, bars).
QImage scene(int w, int h, bool second)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, second ? QColor(20, 40, 160) : QColor(230, 180, 40));
    g.setColorAt(1, second ? QColor(200, 230, 250) : QColor(60, 120, 30));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(second ? QColor(250, 250, 250) : QColor(180, 20, 60));
    p.drawEllipse(QPointF(w * (second ? 0.3 : 0.62), h * 0.45), w * 0.16, w * 0.16);
    p.setBrush(second ? QColor(30, 30, 30) : QColor(20, 60, 200));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(w * (0.05 + i * 0.15), h * 0.75, w * 0.06, h * 0.18));
    p.end();
    return img;
}

} // namespace

// A transition in a 1280 x 720 video looks as in the player's small window
// (its frame brought down to that size), with the CPU kernels and with
// OpenGL, and both draw the same frame at every size.
TEST_F(ExportTest, TransitionsLookTheSameAtEveryVideoSize)
{
    QString why;
    auto gpu = openGLTransitionKernel(nullptr, &why);
    auto cpu = cpuTransitionKernel();
    const QImage smallFrom = scene(320, 180, false), smallTo = scene(320, 180, true);
    const QImage largeFrom = scene(1280, 720, false), largeTo = scene(1280, 720, true);
    for (const char *filter : {"RippleTransition", "SwirlTransition", "CircleTransition"}) {
        SCOPED_TRACE(filter);
        std::vector<TransitionKernel *> kernels{cpu.get()};
        if (gpu)
            kernels.push_back(gpu.get());
        for (TransitionKernel *k : kernels) {
            SCOPED_TRACE(k->name().toStdString());
            const QImage small = k->render(smallFrom, smallTo, filter, 40);
            const QImage large = k->render(largeFrom, largeTo, filter, 40);
            EXPECT_LT(meanDifference(small, filters::resized(large, 320, 180)), 2.5);
        }
        if (gpu) {
            EXPECT_LE(meanDifference(gpu->render(largeFrom, largeTo, filter, 40), cpu->render(largeFrom, largeTo, filter, 40)),
                      2.0);
        }
    }
}

TEST_F(ExportTest, AJobOnAWorkerReportsProgressAndCanBeCancelled)
{
    int reports = 0;
    ExportResult done;
    {
        ExportJob job(show({}), at("job.mp4"), settings(at("job.mp4"), QSize(320, 180), 25));
        QObject::connect(&job, &ExportJob::progressed, [&](const ExportProgress &) { ++reports; });
        QObject::connect(&job, &ExportJob::finished, [&](const ExportResult &r) { done = r; });
        job.start();
        ASSERT_TRUE(job.wait(120000));
    }
    EXPECT_TRUE(done.ok()) << done.error.toStdString();
    EXPECT_GE(reports, 1);
    EXPECT_TRUE(QFileInfo::exists(at("job.mp4")));

    ExportResult cancelled;
    {
        ExportJob job(show({"long.wav"}), at("job2.mp4"), settings(at("job2.mp4"), QSize(640, 360), 25));
        QObject::connect(&job, &ExportJob::finished, [&](const ExportResult &r) { cancelled = r; });
        QObject::connect(&job, &ExportJob::progressed, &job, [&](const ExportProgress &) { job.cancel(); });
        job.start();
        ASSERT_TRUE(job.wait(120000));
    }
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_FALSE(QFileInfo::exists(at("job2.mp4")));
    EXPECT_TRUE(leftovers("job2.mp4").isEmpty());
}

TEST_F(ExportTest, AKenBurnsViewIsCutFromThePictureAtTheResolutionItIsShown)
{
    // Fine stripes, 10 pixels apart, on a 3200 x 1800 picture.
    QImage stripes(3200, 1800, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(stripes.scanLine(y));
        for (int x = 0; x < stripes.width(); ++x)
            line[x] = ((x / 5 + y / 5) % 2) ? qRgb(240, 240, 240) : qRgb(20, 40, 60);
    }
    const QString path = at("stripes.png");
    ASSERT_TRUE(stripes.save(path));
    slideshow::KenBurns close;
    close.motion = slideshow::Motion::Custom;
    close.start = close.end = QRectF(0.25, 0.25, 0.25, 0.25);

    const struct {
        slideshow::KenBurns motion;
        QSize box, own, decoded;
    } boxes[] = {
        {slideshow::KenBurns{}, {640, 360}, {3200, 1800}, {640, 360}},
        {close, {640, 360}, {3200, 1800}, {2560, 1440}}, // a quarter of the width at 640
        {close, {1920, 1080}, {3200, 1800}, {3200, 1800}}, // no more than the picture holds
    };
    for (const auto &b : boxes)
        EXPECT_EQ(decodeBoxFor(path, b.motion, b.box), b.decoded) << b.box.width();

    // The frame shows the stripes as a cut from the whole picture shows them,
    // not blurred as a cut from the picture decoded at the frame's size.
    QList<slideshow::ShowFile> one;
    slideshow::ShowFile f;
    f.path = path;
    f.time = " 4";
    f.motion = close;
    one << f;
    FrameStyle style;
    style.size = QSize(640, 360);
    auto cpu = cpuTransitionKernel();
    ShowFrames frames(showTimeline(one), style, cpu.get());
    frames.frameAt(1000);
    const QImage shown = frames.content();
    const QImage reference = stripes.copy(800, 450, 800, 450)
                                 .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage blurred = slideshow::motionFrame(decodeShowPicture(path, style.size), close, 0.5, style.size);
    const double sharp = meanDifference(shown, reference), soft = meanDifference(blurred, reference);
    EXPECT_LT(sharp, soft / 2) << sharp << " " << soft;
}
