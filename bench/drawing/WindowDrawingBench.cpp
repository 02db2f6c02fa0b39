// Drawing releases on a 24-megapixel JPEG in the real main window: the time
// the GUI thread is blocked per release (the stroke, recording the undo step
// and queueing its file), strokes back to back (pace 0) and at a user's pace
// (300 ms between releases), against the same releases when each waits for
// its step file, as a synchronous write would. All in the same run; every
// step file must exist at the end (no step lost).
//   drawing_window_bench [releases=40] [pause-ms=300]
// The pause between releases is the user's pace; it is not counted.
#include "core/Services.h"
#include "support/BenchIsolation.h"
#include "support/BenchServices.h"
#include "app/Startup.h"
#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "engines/undo/SnapshotWriter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Stats {
    double median = 0, max = 0;
};

Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.max = v.back();
    return s;
}

QImage makePhoto()
{
    QImage img(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int n = (x * 7919 + y * 104729) & 31;
            line[x] = qRgb((x / 24 + n) & 255, (y / 16 + n) & 255, ((x + y) / 40) & 255);
        }
    }
    return img;
}

// One line stroke: press, release; returns the GUI thread's time in ms.
double release(TOrvane1 &w, int i, bool waitForStep)
{
    QElapsedTimer t;
    t.start();
    w.Editor->Draw->Image1MouseDown(Qt::LeftButton, 100 + i * 20, 100);
    w.Editor->Draw->Image1MouseUp(Qt::LeftButton, 3000 + i * 20, 2500);
    if (waitForStep)
        w.Editor->Undo->FinishUndoWrites();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int releases = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    const int pauseMs = argc > 2 ? std::max(0, atoi(argv[2])) : 300;
    QTemporaryDir root;
    if (!root.isValid() || !QDir::setCurrent(root.path())) {
        std::fprintf(stderr, "no temporary root folder\n");
        return 1;
    }
    orvane::bench::isolateFromOtherCopies();
    orvane::installServices(orvane::bench::benchServices());
    orvane::Windows windows = orvane::CreateWindows({"orvane"});
    TOrvane1 &w = *Orvane1;

    const QString path = root.filePath("Pictures/photo.jpg");
    if (!makePhoto().save(path)) {
        std::fprintf(stderr, "cannot write the photo\n");
        return 1;
    }
    const QImage photo(path);
    w.CURRENT_PATH = w.CURRENT_PHOTOPATH = path;
    w.PICTFILENAME = "photo.jpg";
    w.Editor->Image1->setBitmap(photo);
    w.Editor->Image2->setBitmap(photo);
    w.Editor->Image6->setBitmap(photo);
    w.Editor->TabControl2->setCurrentWidget(w.Editor->TabItem7);
    w.Editor->Draw->DRAWPEN_THK = 5;
    w.Editor->Draw->TDLineClick();
    w.Editor->Undo->SaveUndoSnapshot();
    w.Editor->Undo->FinishUndoWrites();
    std::printf("%d line releases per pace on a %dx%d JPEG\n", releases, photo.width(), photo.height());

    std::vector<double> sync, fast, paced;
    for (int i = 0; i < releases; ++i)
        sync.push_back(release(w, i, true));
    for (int i = 0; i < releases; ++i) {
        fast.push_back(release(w, i, false));
        QCoreApplication::processEvents();
    }
    QElapsedTimer drain;
    drain.start();
    w.Editor->Undo->FinishUndoWrites();
    const double drainMs = drain.nsecsElapsed() / 1e6;
    for (int i = 0; i < releases; ++i) {
        paced.push_back(release(w, i, false));
        QThread::msleep(pauseMs);
        QCoreApplication::processEvents();
    }
    w.Editor->Undo->FinishUndoWrites();
    // Every recorded step has its file.
    int steps = 0, missing = 0;
    for (int i = 1; i <= w.IMAGE_ARRPOS && i < int(w.DRWIMAGE_ARR.size()); ++i) {
        ++steps;
        if (!QFileInfo::exists(w.PICTFOLDER + w.DRWIMAGE_ARR[i][0]))
            ++missing;
    }
    if (qEnvironmentVariableIsSet("ORVANE_BENCH_DETAIL")) {
        for (int i = 0; i < releases; ++i)
            std::printf("%d: %.2f %.2f\n", i, fast[std::size_t(i)], paced[std::size_t(i)]);
    }
    const Stats s = stats(sync), f = stats(fast), p = stats(paced);
    std::printf("reference: release waiting for its step file (synchronous write)  median %8.2f ms  max %8.2f ms\n",
                s.median, s.max);
    std::printf("release with queued step file, pace 0                             median %8.2f ms  max %8.2f ms\n",
                f.median, f.max);
    std::printf("release with queued step file, pace %d ms                        median %8.2f ms  max %8.2f ms\n",
                pauseMs, p.median, p.max);
    std::printf("ratio queued / synchronous (median): pace 0 %.3f, pace %d ms %.3f\n", s.median > 0 ? f.median / s.median : 0.0,
                pauseMs, s.median > 0 ? p.median / s.median : 0.0);
    std::printf("the %d step files of pace 0 written in the background in %.0f ms after the last release\n", releases,
                drainMs);
    std::printf("step files: %d of %d written%s\n", steps - missing, steps, missing ? "  STEPS LOST" : "");
    const bool met = f.max <= 30 && p.max <= 30 && missing == 0;
    std::printf("target: GUI thread blocked <= 30 ms per release at the worst, at both paces, no step lost: %s\n",
                met ? "met" : "NOT met");
    w.NEEDSAVE_FLG = false; // no save offer when the window closes
    w.close();
    return 0;
}
