// Filter engine speed on a 24-megapixel picture (6000 x 4000), as ratios
// against OpenCV doing the nearest equivalent and against a plain memory copy
// of the picture, both measured in the same run. Every transition is timed at
// 1920 x 1080 at several progress values against OpenCV operations of the same
// kind and size.
//
// First, on the benchmarks' shared photos (decoded as the program reads a
// JPEG, enlarged to 24 megapixels): the colour maps against OpenCV's nearest
// operation round by round, and the first run of a filter in fresh memory
// against its later runs, beside OpenCV's first and later runs.
//
//   filters_bench [--quick] [--transitions] [--photos]
//   (fewer repetitions; only the transition frames; only the photo cases)
#include "engines/filters/FilterEngine.h"
#include "engines/filters/Rows.h"

#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <thread>
#include <time.h>
#include <vector>

using namespace orvane::filters;

namespace {

double medianMs(int reps, const std::function<void()> &fn)
{
    std::vector<double> t;
    fn(); // warm-up: page faults, code and caches
    for (int i = 0; i < reps; ++i) {
        const auto a = std::chrono::steady_clock::now();
        fn();
        const auto b = std::chrono::steady_clock::now();
        t.push_back(std::chrono::duration<double, std::milli>(b - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A photo-like picture: smooth gradients, edges and some noise.
QImage makePicture(int w, int h, unsigned seed)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int r = std::clamp(int(127 + 100 * std::sin(x * 0.004) + noise(rng)), 0, 255);
            const int g = std::clamp(int(y * 255 / h + ((x / 300 + y / 300) % 2) * 40 - 20 + noise(rng)), 0, 255);
            const int b = std::clamp(int(90 + 80 * std::cos(y * 0.003 + x * 0.001) + noise(rng)), 0, 255);
            row[x] = 0xff000000u | quint32(r) << 16 | quint32(g) << 8 | quint32(b);
        }
    }
    return img;
}

cv::Mat matOf(const QImage &img)
{
    return cv::Mat(img.height(), img.width(), CV_8UC4, const_cast<uchar *>(img.constBits()), size_t(img.bytesPerLine()));
}

QImage runFilter(const char *name, const QImage &in, const std::map<QString, double> &values,
                 const QImage &target = QImage())
{
    auto f = createFilter(name);
    f->setBitmap("Input", in);
    if (!target.isNull())
        f->setBitmap("Target", target);
    for (const auto &[k, v] : values)
        f->setFloat(k, v);
    return f->output();
}

// CPU time of the whole process (all threads), in ms: on a busy machine it
// shows the work a frame costs apart from the time spent waiting for a core.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Stats {
    double median = 0, worst = 0;
};

Stats statsOf(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back()};
}

// Every transition at 1920 x 1080 at several points of its way, each against
// the OpenCV operations that do the same amount of picture work: a mix is
// cv::addWeighted, a warp of both pictures two cv::remap (maps given) and an
// addWeighted, and so on. The goal is a frame within 33 ms (30 frames a second)
// on two threads; the median and the worst frame over all progress values are
// shown.
void transitionFrames(int reps, bool quick)
{
    const int W = 1920, H = 1080;
    const QImage a = makePicture(W, H, 2), b = makePicture(W, H, 3);
    const cv::Mat ma = matOf(a), mb = matOf(b);
    cv::Mat out, t1, t2;
    cv::Mat mapX(H, W, CV_32FC1), mapY(H, W, CV_32FC1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float dx = x - W / 2.f, dy = y - H / 2.f, d = std::sqrt(dx * dx + dy * dy);
            const float turn = 2.f * std::max(0.f, 1.f - d / 1100.f);
            mapX.at<float>(y, x) = W / 2.f + dx * std::cos(turn) - dy * std::sin(turn);
            mapY.at<float>(y, x) = H / 2.f + dx * std::sin(turn) + dy * std::cos(turn);
        }
    const cv::Mat white(H, W, CV_8UC4, cv::Scalar(255, 255, 255, 255));
    const cv::Mat sepia = (cv::Mat_<float>(4, 4) << 1.2, -0.1, -0.1, 0, -0.1, 1.2, -0.1, 0, -0.1, -0.1, 1.2, 0, 0, 0, 0, 1);
    struct Ref {
        const char *name;
        std::function<void()> run;
    };
    const Ref mix{"cv::addWeighted", [&] { cv::addWeighted(ma, 0.6, mb, 0.4, 0, out); }};
    const Ref warp2{"2x cv::remap+addWeighted", [&] {
                        cv::remap(ma, t1, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                        cv::remap(mb, t2, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
                        cv::addWeighted(t1, 0.6, t2, 0.4, 0, out);
                    }};
    const Ref warp1{"cv::remap+addWeighted", [&] {
                        cv::remap(ma, t1, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
                        cv::addWeighted(t1, 0.6, mb, 0.4, 0, out);
                    }};
    const Ref blur{"addWeighted+3x cv::blur 41", [&] {
                       cv::addWeighted(ma, 0.6, mb, 0.4, 0, out);
                       for (int i = 0; i < 3; ++i)
                           cv::blur(out, out, cv::Size(41, 41));
                   }};
    const Ref blocks{"addWeighted+2x cv::resize", [&] {
                         cv::addWeighted(ma, 0.6, mb, 0.4, 0, out);
                         cv::resize(out, t1, cv::Size(18, 10), 0, 0, cv::INTER_AREA);
                         cv::resize(t1, t2, cv::Size(W, H), 0, 0, cv::INTER_NEAREST);
                     }};
    const Ref colour{"2x cv::transform+addWeighted", [&] {
                         cv::transform(ma, t1, sepia);
                         cv::transform(mb, t2, sepia);
                         cv::addWeighted(t1, 0.6, t2, 0.4, 0, out);
                     }};
    const Ref bright{"cv::addWeighted (white)", [&] { cv::addWeighted(ma, 0.6, white, 0.4, 0, out); }};
    const std::vector<std::pair<const char *, const Ref *>> transitions = {
        {"BandedSwirlTransition", &warp2}, {"BlindTransition", &mix},      {"BloodTransition", &mix},
        {"BlurTransition", &blur},         {"BrightTransition", &bright},  {"CircleTransition", &mix},
        {"CrumpleTransition", &warp2},     {"DissolveTransition", &mix},   {"DropTransition", &warp1},
        {"FadeTransition", &mix},          {"LineTransition", &mix},       {"MagnifyTransition", &warp2},
        {"PixelateTransition", &blocks},   {"RippleTransition", &warp2},   {"RotateCrumpleTransition", &warp2},
        {"SaturateTransition", &colour},   {"ShapeTransition", &mix},      {"SlideTransition", &mix},
        {"SwipeTransition", &warp1},       {"SwirlTransition", &warp2},    {"WaterTransition", &warp2},
        {"WaveTransition", &warp2},        {"WiggleTransition", &warp2}};
    const std::vector<double> progress = {10, 30, 50, 70, 90};
    const int frameReps = quick ? 2 : 4;
    (void)reps;

    std::map<const Ref *, Stats> refStats;
    for (const Ref *r : {&mix, &warp2, &warp1, &blur, &blocks, &colour, &bright}) {
        std::vector<double> t;
        r->run();
        for (int i = 0; i < frameReps * int(progress.size()); ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            r->run();
            t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        refStats[r] = statsOf(t);
    }

    std::printf("\nTransition frames at %d x %d, Progress 10/30/50/70/90, %d runs each, %d threads, %s row kernels\n"
                "(goal: worst <= 33 ms):\n",
                W, H, frameReps, threadCount(), orvane::filters::detail::rowOpsLevel() == 1 ? "AVX2" : "plain x86-64");
    std::printf("  %-24s %8s %8s %8s %9s %9s  %-30s %s\n", "transition", "med ms", "worst ms", "cpu ms", "ref ms",
                "vs ref", "reference (same size, same run)", "goal");
    int missed = 0;
    for (const auto &[name, ref] : transitions) {
        std::vector<double> t, cpu;
        for (double p : progress) {
            auto f = createFilter(name);
            f->setBitmap("Input", a);
            f->setBitmap("Target", b);
            f->setFloat("Progress", p);
            f->output(); // warm-up
            for (int i = 0; i < frameReps; ++i) {
                const double c0 = cpuMs();
                const auto t0 = std::chrono::steady_clock::now();
                f->output();
                t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                cpu.push_back(cpuMs() - c0);
            }
        }
        const Stats st = statsOf(t), rs = refStats[ref];
        const bool ok = st.worst <= 33.0;
        missed += ok ? 0 : 1;
        std::printf("  %-24s %8.2f %8.2f %8.2f %9.2f %8.2fx  %-30s %s\n", name, st.median, st.worst, statsOf(cpu).median,
                    rs.median, st.median / rs.median, ref->name, ok ? "ok" : "MISSED");
    }
    std::printf("  %d of %zu transitions within 33 ms at the worst (cpu ms: both threads' work per frame)\n",
                int(transitions.size()) - missed, transitions.size());
}

// --- Photo cases ----------------------------------------------------------------------

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

template <class Fn>
double timeMs(Fn &&fn)
{
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return msSince(t0);
}

// The shared photos the way the program opens them (QImageReader: RGB32),
// enlarged to 6000 x 4000.
std::vector<QImage> benchPhotos(int count)
{
    const QStringList paths = orvane::bench::photos(QString::fromUtf8(ORVANE_BENCH_DATA_DIR) + "/thumbs-12mp");
    std::vector<QImage> out;
    for (int i = 0; i < count && i < paths.size(); ++i) {
        QImageReader reader(paths[i]);
        const QImage photo = reader.read();
        if (photo.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(paths[i]));
            return {};
        }
        out.push_back(photo.scaled(6000, 4000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32));
    }
    return out;
}

void printSpread(const char *what, const orvane::bench::Comparison &c, const char *refName, double goal)
{
    const auto o = c.oursSpread(), r = c.referenceSpread(), q = c.ratio();
    std::printf("  %-12s %7.1f %7.1f %7.1f  %7.1f %7.1f %7.1f  %6.2fx %6.2fx  %-26s %s\n", what,
                orvane::bench::smallest(c.ours), o.median, o.worst, orvane::bench::smallest(c.reference), r.median, r.worst,
                q.median, q.worst, refName,
                goal <= 0 ? "-" : (q.median <= goal && q.worst <= goal ? "ok" : "MISSED"));
}

// The colour maps on the photos, ours and OpenCV's one right after the other
// in every round, the order switched from round to round so that neither
// always runs in the other's wake. Both are warmed up first (code, caches,
// the output buffers made and faulted in): OpenCV writes into the same
// output each round and ours into the engine's reused buffers, both in their
// steady state. OpenCV's colour maps run on one thread (bitwise_not,
// convertTo and transform do not split the picture whatever
// cv::getNumThreads() says); ours on the engine's threads.
void colourMaps(const std::vector<QImage> &photos, int rounds)
{
    struct Case {
        const char *filter;
        std::map<QString, double> values;
        const char *refName;
        std::function<void(const cv::Mat &, cv::Mat &)> reference;
        double goal;
    };
    const cv::Mat grey = (cv::Mat_<float>(4, 4) << 0.114, 0.587, 0.299, 0, 0.114, 0.587, 0.299, 0, 0.114, 0.587, 0.299,
                          0, 0, 0, 0, 1);
    const cv::Mat sepia = (cv::Mat_<float>(4, 4) << 0.131, 0.534, 0.272, 0, 0.168, 0.686, 0.349, 0, 0.189, 0.769,
                           0.393, 0, 0, 0, 0, 1);
    const double th = 0.3 * M_PI, c = std::cos(th), s = std::sin(th), t3 = (1 - c) / 3, q = std::sqrt(1.0 / 3) * s;
    const cv::Mat hue = (cv::Mat_<float>(4, 4) << c + t3, t3 - q, t3 + q, 0, t3 + q, c + t3, t3 - q, 0, t3 - q,
                         t3 + q, c + t3, 0, 0, 0, 0, 1);
    const std::vector<Case> cases = {
        {"Invert", {}, "cv::bitwise_not", [](const cv::Mat &in, cv::Mat &out) { cv::bitwise_not(in, out); }, 1.0},
        {"Monochrome", {}, "cv::transform 4x4 (grey)", [&](const cv::Mat &in, cv::Mat &out) { cv::transform(in, out, grey); }, 1.0},
        {"Contrast", {{"Contrast", 1.5}, {"Brightness", 0.1}}, "Mat::convertTo",
         [](const cv::Mat &in, cv::Mat &out) { in.convertTo(out, -1, 1.5, -50); }, 1.0},
        {"Sepia", {{"Amount", 1}}, "cv::transform 4x4", [&](const cv::Mat &in, cv::Mat &out) { cv::transform(in, out, sepia); }, 0},
        {"HueAdjust", {{"Hue", 0.3}}, "cv::transform 4x4", [&](const cv::Mat &in, cv::Mat &out) { cv::transform(in, out, hue); }, 0},
    };
    std::printf("\nColour maps on %zu photos of 6000 x 4000 (RGB32 as decoded), %d rounds, %d threads, load %.1f\n",
                photos.size(), rounds, threadCount(), orvane::bench::loadAverage());
    std::printf("  %-12s %7s %7s %7s  %7s %7s %7s  %7s %7s  %-26s %s\n", "filter", "min ms", "median", "worst", "ref min",
                "median", "worst", "ratio", "worst", "reference (same photo, same round)", "goal: median and worst ratio");
    for (const Case &k : cases) {
        orvane::bench::Comparison cmp;
        for (const QImage &photo : photos) {
            auto f = createFilter(k.filter);
            f->setBitmap("Input", photo);
            for (const auto &[name, v] : k.values)
                f->setFloat(name, v);
            const cv::Mat in = matOf(photo);
            cv::Mat out;
            for (int i = 0; i < 3; ++i) { // warm-up: both sides' buffers exist and are faulted in after it
                f->output();
                k.reference(in, out);
            }
            for (int r = 0; r < rounds; ++r) {
                double ours = 0, ref = 0;
                if (r % 2 == 0) {
                    ours = timeMs([&] { f->output(); });
                    ref = timeMs([&] { k.reference(in, out); });
                } else {
                    ref = timeMs([&] { k.reference(in, out); });
                    ours = timeMs([&] { f->output(); });
                }
                cmp.add(ours, ref);
            }
        }
        printSpread(k.filter, cmp, k.refName, k.goal);
    }
    // The same call on the photo as OpenCV's own reader gives it (cv::imread:
    // three channels, 72 instead of 96 MB): a quarter less memory to go
    // through, which is why cv2.bitwise_not on an imread photo takes about
    // three quarters of the time above. Not comparable with ours, which
    // keeps the fourth byte; shown to tell the two figures apart.
    std::vector<double> three;
    for (const QImage &photo : photos) {
        cv::Mat bgr, out;
        cv::cvtColor(matOf(photo), bgr, cv::COLOR_BGRA2BGR);
        for (int i = 0; i < 3; ++i)
            cv::bitwise_not(bgr, out);
        for (int r = 0; r < rounds; ++r)
            three.push_back(timeMs([&] { cv::bitwise_not(bgr, out); }));
    }
    std::printf("  (cv::bitwise_not on the same photos in 3 channels, as cv::imread reads them: min %.1f, median %.1f, "
                "worst %.1f ms; OpenCV's thread count %d)\n",
                orvane::bench::smallest(three), orvane::bench::median(three), orvane::bench::largest(three), cv::getNumThreads());
}

// The first run of a filter in fresh memory (as in a program that has just
// opened the picture) against the median of the runs after it, each result
// kept until the next is made, as the editor and `orvane-tool filter apply
// --repeat` do. OpenCV's bitwise_not into a new output and into a reused one
// shows what fresh memory costs any program on this machine.
void firstRuns(const std::vector<QImage> &photos)
{
    struct Case {
        const char *filter;
        std::map<QString, double> values;
    };
    const std::vector<Case> cases = {
        {"Invert", {}}, {"Monochrome", {}}, {"Contrast", {{"Contrast", 1.5}}}, {"Sepia", {{"Amount", 1}}},
        {"BoxBlur", {{"BlurAmount", 1}}}, {"GaussianBlur", {{"BlurAmount", 2}}}, {"Sharpen", {{"Amount", 0.5}}},
        {"Swirl", {}},
    };
    constexpr int kRuns = 5;
    std::printf("\nFirst run in fresh memory against the median of %d runs (results kept as the editor does), %zu photos "
                "of 6000 x 4000, load %.1f\n",
                kRuns, photos.size(), orvane::bench::loadAverage());
    std::printf("  %-12s %9s %9s %9s  %12s %12s  %s\n", "filter", "first ms", "worst", "median ms", "first/median",
                "worst ratio", "goal: first <= 2x median");
    for (const Case &k : cases) {
        std::vector<double> firsts, medians, ratios;
        for (const QImage &photo : photos) {
            releaseIdleMemory();
            auto f = createFilter(k.filter);
            f->setBitmap("Input", photo);
            for (const auto &[name, v] : k.values)
                f->setFloat(name, v);
            std::vector<double> t;
            QImage kept;
            for (int i = 0; i < kRuns; ++i)
                t.push_back(timeMs([&] { kept = f->output(); }));
            const double first = t.front(), med = orvane::bench::median(t);
            firsts.push_back(first);
            medians.push_back(med);
            ratios.push_back(first / med);
        }
        const auto r = orvane::bench::spread(ratios);
        std::printf("  %-12s %9.1f %9.1f %9.1f  %11.2fx %11.2fx  %s\n", k.filter, orvane::bench::median(firsts),
                    orvane::bench::largest(firsts), orvane::bench::median(medians), r.median, r.worst,
                    r.median <= 2.0 ? "ok" : "MISSED");
    }
    std::vector<double> cvFirst, cvLater;
    for (const QImage &photo : photos) {
        const cv::Mat in = matOf(photo);
        cv::Mat fresh;
        cvFirst.push_back(timeMs([&] { cv::bitwise_not(in, fresh); }));
        for (int i = 0; i < kRuns - 1; ++i)
            cvLater.push_back(timeMs([&] { cv::bitwise_not(in, fresh); }));
    }
    std::printf("  %-12s %9.1f %9.1f %9.1f  %11.2fx %12s  reference: new output, then the same one again\n",
                "cv::bitwise_not", orvane::bench::median(cvFirst), orvane::bench::largest(cvFirst),
                orvane::bench::median(cvLater), orvane::bench::median(cvFirst) / orvane::bench::median(cvLater), "");
}

struct Row {
    const char *what;
    double ours, reference, copy1;
    const char *refName;
    const char *goal;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool quick = false, onlyTransitions = false, onlyPhotos = false;
    for (int i = 1; i < argc; ++i) {
        quick |= std::strcmp(argv[i], "--quick") == 0;
        onlyTransitions |= std::strcmp(argv[i], "--transitions") == 0;
        onlyPhotos |= std::strcmp(argv[i], "--photos") == 0;
    }
    const int reps = quick ? 3 : 5;
    const int slowReps = quick ? 1 : 3;
    if (onlyTransitions) {
        transitionFrames(reps, quick);
        return 0;
    }
    {
        const std::vector<QImage> photos = benchPhotos(quick ? 2 : 3);
        if (photos.empty())
            return 1;
        firstRuns(photos);
        colourMaps(photos, quick ? 4 : 7);
        std::printf("  load at the end %.1f\n", orvane::bench::loadAverage());
    }
    releaseIdleMemory();
    if (onlyPhotos)
        return 0;

    const int W = 6000, H = 4000;
    const QImage pic = makePicture(W, H, 1);
    const size_t bytes = size_t(pic.sizeInBytes());
    std::vector<unsigned char> dst(bytes);

    const double copy1 = medianMs(reps, [&] { std::memcpy(dst.data(), pic.constBits(), bytes); });
    const double copy2 = medianMs(reps, [&] {
        std::thread t([&] { std::memcpy(dst.data(), pic.constBits(), bytes / 2); });
        std::memcpy(dst.data() + bytes / 2, pic.constBits() + bytes / 2, bytes - bytes / 2);
        t.join();
    });

    const cv::Mat src = matOf(pic);
    cv::Mat out;
    std::vector<Row> rows;
    auto add = [&](const char *what, double ours, double ref, const char *refName, const char *goal) {
        rows.push_back({what, ours, ref, copy1, refName, goal});
    };

    add("BoxBlur 5x5 (BlurAmount 1)", medianMs(reps, [&] { runFilter("BoxBlur", pic, {{"BlurAmount", 1}}); }),
        medianMs(reps, [&] { cv::blur(src, out, cv::Size(5, 5)); }), "cv::blur 5x5", "<= 1x OpenCV");
    add("GaussianBlur sigma 2", medianMs(reps, [&] { runFilter("GaussianBlur", pic, {{"BlurAmount", 2}}); }),
        medianMs(reps, [&] { cv::GaussianBlur(src, out, cv::Size(0, 0), 2); }), "cv::GaussianBlur s2", "<= 1x OpenCV");
    add("GaussianBlur sigma 20", medianMs(reps, [&] { runFilter("GaussianBlur", pic, {{"BlurAmount", 20}}); }),
        medianMs(slowReps, [&] { cv::GaussianBlur(src, out, cv::Size(0, 0), 20); }), "cv::GaussianBlur s20",
        "<= 0.1x OpenCV");
    const float k = 0.5f;
    const cv::Mat sharpenKernel = (cv::Mat_<float>(3, 3) << 0, -k, 0, -k, 1 + 4 * k, -k, 0, -k, 0);
    add("Sharpen 3x3", medianMs(reps, [&] { runFilter("Sharpen", pic, {{"Amount", 0.5}}); }),
        medianMs(reps, [&] { cv::filter2D(src, out, -1, sharpenKernel); }), "cv::filter2D 3x3", "<= 3x copy");
    add("Contrast", medianMs(reps, [&] { runFilter("Contrast", pic, {{"Contrast", 1.5}, {"Brightness", 0.1}}); }),
        medianMs(reps, [&] { src.convertTo(out, -1, 1.5, -50); }), "Mat::convertTo", "<= 3x copy");
    const double th = 0.3 * M_PI, c = std::cos(th), s = std::sin(th), t3 = (1 - c) / 3, q = std::sqrt(1.0 / 3) * s;
    const cv::Mat hue = (cv::Mat_<float>(4, 4) << c + t3, t3 - q, t3 + q, 0, t3 + q, c + t3, t3 - q, 0, t3 - q,
                         t3 + q, c + t3, 0, 0, 0, 0, 1);
    add("HueAdjust", medianMs(reps, [&] { runFilter("HueAdjust", pic, {{"Hue", 0.3}}); }),
        medianMs(reps, [&] { cv::transform(src, out, hue); }), "cv::transform 4x4", "<= 3x copy");
    const cv::Mat sepia = (cv::Mat_<float>(4, 4) << 0.131, 0.534, 0.272, 0, 0.168, 0.686, 0.349, 0, 0.189, 0.769,
                           0.393, 0, 0, 0, 0, 1);
    add("Sepia", medianMs(reps, [&] { runFilter("Sepia", pic, {{"Amount", 1}}); }),
        medianMs(reps, [&] { cv::transform(src, out, sepia); }), "cv::transform 4x4", "<= 3x copy");
    // Swirl: OpenCV's remap with the maps already computed (its cheapest path).
    cv::Mat mapX(H, W, CV_32FC1), mapY(H, W, CV_32FC1);
    {
        const float cx = 150, cy = 150, R = 0.5f * std::hypot(float(W), float(H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
                const float f = std::max(0.f, 1.f - d / R), a = 3.f * f * f;
                mapX.at<float>(y, x) = cx + dx * std::cos(a) - dy * std::sin(a);
                mapY.at<float>(y, x) = cy + dx * std::sin(a) + dy * std::cos(a);
            }
    }
    add("Swirl", medianMs(reps, [&] { runFilter("Swirl", pic, {}); }),
        medianMs(reps, [&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE); }),
        "cv::remap (maps given)", "-");

    std::printf("Filter engine on %d x %d (%.0f MB), %d threads; memcpy %.1f ms on one thread, %.1f ms on two\n\n",
                W, H, bytes / 1e6, threadCount(), copy1, copy2);
    std::printf("%-28s %9s %9s %10s %10s  %-24s %s\n", "filter", "ours ms", "ref ms", "vs ref", "vs copy", "reference",
                "goal");
    for (const Row &r : rows)
        std::printf("%-28s %9.1f %9.1f %9.2fx %9.2fx  %-24s %s\n", r.what, r.ours, r.reference, r.ours / r.reference,
                    r.ours / r.copy1, r.refName, r.goal);

    // RadialBlur on the 24-megapixel picture, over the strengths and centres a
    // user tries; OpenCV has no zoom blur, so its remap with ready-made maps
    // (one warp of the same picture) is the yardstick.
    {
        std::vector<double> times, cpu;
        for (double amount : {0.1, 0.5, 1.0})
            for (QPointF centre : {QPointF(150, 150), QPointF(W / 2.0, H / 2.0)}) {
                auto f = createFilter("RadialBlur");
                f->setBitmap("Input", pic);
                f->setPoint("Center", centre);
                f->setFloat("BlurAmount", amount);
                f->output(); // warm-up
                for (int i = 0; i < slowReps; ++i) {
                    const double c0 = cpuMs();
                    const auto t0 = std::chrono::steady_clock::now();
                    f->output();
                    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                    cpu.push_back(cpuMs() - c0);
                }
            }
        const Stats st = statsOf(times);
        const double remap = medianMs(reps, [&] { cv::remap(src, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE); });
        std::printf("\nRadialBlur 6000 x 4000, BlurAmount 0.1/0.5/1 x centre corner/middle (goal <= 1000 ms):\n");
        std::printf("  median %7.1f ms  worst %7.1f ms  cpu %7.1f ms   %5.2fx / %5.2fx  cv::remap 6000x4000 (maps given, "
                    "%.1f ms)  %s\n",
                    st.median, st.worst, statsOf(cpu).median, st.median / remap, st.worst / remap, remap,
                    st.worst <= 1000 ? "ok" : "MISSED");
    }

    transitionFrames(reps, quick);
    return 0;
}
