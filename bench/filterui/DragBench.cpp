// A slider drag over a 6 MP photo with GaussianBlur: 24 pointer events 16 ms
// apart (a 60 Hz pointer). The reference runs each setting directly on the
// GUI thread, as a plain event handler would; the measured path hands each
// setting to PictureJobs. Printed: the GUI thread's blocked time
// per event, the time until the last setting shows, and their ratios.
#include "widgets/ImageControl.h"
#include "widgets/PictureJobs.h"
#include "engines/filters/FilterEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kEvents = 24;
constexpr int kSpacingMs = 16;

QImage photo()
{
    // 3000 × 2000 gives 6 MP, and the pattern is computed from x and y alone, so every run filters
    // the same pixels.
    QImage image(3000, 2000, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 7) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255);
    }
    return image;
}

// Spreads the blur over 1 to 7 across the drag: i = 0 gives 1.0, i = 11 gives about 3.87, and i =
// 23 gives 7.0.
double amountAt(int i) { return 1.0 + 6.0 * i / (kEvents - 1); }

// Keeps the event loop turning while waiting, so work delivered through events is handled between
// pointer events. The 500 µs sleep keeps the wait from spinning a core.
void pause(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(500);
    }
}

struct Result {
    double blockedPerEventMs;
    double toFinalMs;
};

// Here the blocked time includes the whole blur, because output() runs on the calling thread
// before the next event.
Result direct(TImage &target, const TImage &source)
{
    auto f = orvane::filters::createFilter("GaussianBlur");
    QElapsedTimer all, blocked;
    qint64 blockedNs = 0;
    all.start();
    for (int i = 0; i < kEvents; ++i) {
        blocked.start();
        f->setFloat("BlurAmount", amountAt(i));
        f->setBitmap("Input", source.Bitmap());
        target.setBitmap(f->output());
        blockedNs += blocked.nsecsElapsed();
        if (i + 1 < kEvents)
            pause(kSpacingMs);
    }
    // The 23 pauses of 16 ms put at least 368 ms into toFinalMs, so only the filter time separates
    // the two paths.
    return {blockedNs / 1e6 / kEvents, all.nsecsElapsed() / 1e6};
}

Result background(TImage &target, TImage &source)
{
    PictureJobs jobs(&target, &source);
    QElapsedTimer all, blocked;
    qint64 blockedNs = 0;
    all.start();
    for (int i = 0; i < kEvents; ++i) {
        blocked.start();
        // A new filter each event, held by shared_ptr and captured by the job, so the job keeps it
        // alive after this iteration ends.
        std::shared_ptr<orvane::filters::Filter> f = orvane::filters::createFilter("GaussianBlur");
        f->setFloat("BlurAmount", amountAt(i));
        f->setBitmap("Input", source.Bitmap());
        jobs.schedule([f] { return f->output(); });
        blockedNs += blocked.nsecsElapsed();
        if (i + 1 < kEvents)
            pause(kSpacingMs);
    }
    // Waiting before reading the clock makes toFinalMs include the last scheduled job.
    jobs.wait();
    return {blockedNs / 1e6 / kEvents, all.nsecsElapsed() / 1e6};
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TImage source, a, b;
    source.setBitmap(photo());
    const Result ref = direct(a, source);
    const Result bg = background(b, source);
    // Both paths end on amountAt(23), so their final bitmaps must match, and the exit code reports
    // it.
    const bool same = a.Bitmap() == b.Bitmap();
    std::printf("drag of %d events over 3000x2000, GaussianBlur\n", kEvents);
    std::printf("  GUI blocked per event: direct %.2f ms, background %.3f ms, ratio %.1fx\n", ref.blockedPerEventMs,
                bg.blockedPerEventMs, ref.blockedPerEventMs / std::max(1e-6, bg.blockedPerEventMs));
    std::printf("  time until the last setting shows: direct %.0f ms, background %.0f ms, ratio %.2fx\n",
                ref.toFinalMs, bg.toFinalMs, ref.toFinalMs / std::max(1e-6, bg.toFinalMs));
    std::printf("  final pictures equal: %s\n", same ? "yes" : "NO");
    return same ? 0 : 1;
}
