// Start-up benchmark: from exec to the main window mapped on the X server
// (its MapNotify), the program against Debian's picture viewer (ristretto, or
// eog) opening one 12 MP photo, round by round side by side on an X server of
// the benchmark's own (Xvfb). The program runs in a root folder that a first,
// unmeasured start has set up, as a user's second and later starts find it.
//
//   startup_bench [rounds] [--program PATH] [--also PATH] [--albums N] [--trace]
//
// --albums N: the root folder's photo albums hold N albums of 100 pictures
// each (the organizer table of a user with a large library), written after
// the first start.
// --program times another build of the program instead of this one; --also
// times a second build in the same rounds (an older build beside a new one,
// in the same minute and under the same load), with its own ratio line.
// --trace lets the program print where its start-up time goes
// (ORVANE_STARTUP_TRACE) on the standard error, round by round.
#include "support/BenchIsolation.h"
#include "support/BenchPhotos.h"
#include "support/BenchReport.h"

#include "engines/albums/OrganizerStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kDefaultRounds = 9;
constexpr int kMapTimeoutMs = 30000;
// The main window, not a tooltip, a splash or a helper window.
constexpr int kMinWindowWidth = 300;
constexpr int kMinWindowHeight = 200;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A process started with its own environment and working folder.
struct Child {
    pid_t pid = -1;

    static Child start(const std::vector<std::string> &command, const std::string &folder,
                       const std::vector<std::pair<std::string, std::string>> &env, bool quiet = true)
    {
        Child c;
        c.pid = fork();
        if (c.pid == 0) {
            if (chdir(folder.c_str()) != 0)
                _exit(127);
            for (const auto &[name, value] : env)
                setenv(name.c_str(), value.c_str(), 1);
            // Quiet: the viewers' warnings about a session without a desktop
            // would only bury the figures.
            if (FILE *null = std::fopen("/dev/null", "w")) {
                dup2(fileno(null), STDOUT_FILENO);
                if (quiet)
                    dup2(fileno(null), STDERR_FILENO);
            }
            std::vector<char *> argv;
            for (const std::string &a : command)
                argv.push_back(const_cast<char *>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        return c;
    }

    // Ends the process and waits for it (killed when it does not end within 5 s).
    void stop()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return;
            }
            usleep(10000);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    bool exited()
    {
        return pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid;
    }
};

// An X server of the benchmark's own, on a display number the server picks.
struct XServer {
    pid_t pid = -1;
    std::string display;

    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            if (FILE *null = std::fopen("/dev/null", "w")) {
                dup2(fileno(null), STDOUT_FILENO);
                dup2(fileno(null), STDERR_FILENO);
            }
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char buffer[32] = {};
        pollfd p {fds[0], POLLIN, 0};
        std::size_t got = 0;
        while (got < sizeof buffer - 1 && poll(&p, 1, 10000) > 0) {
            const ssize_t n = read(fds[0], buffer + got, sizeof buffer - 1 - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
            if (std::strchr(buffer, '\n'))
                break;
        }
        close(fds[0]);
        const int number = std::atoi(buffer);
        if (got == 0)
            return false;
        display = ":" + std::to_string(number);
        return true;
    }

    ~XServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Watches the X server for top-level windows being mapped.
class MapWatcher {
public:
    explicit MapWatcher(const std::string &display)
    {
        int screenNumber = 0;
        m_connection = xcb_connect(display.c_str(), &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~MapWatcher()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool ok() const { return m_ok; }

    // Drops the events of windows of earlier rounds.
    void drain()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(m_connection))
            std::free(e);
    }

    // Waits until a top-level window of at least the main window's size is
    // mapped; the time since `start` in ms, or nothing when the process ended
    // or the time ran out first.
    std::optional<double> waitForMainWindow(Clock::time_point start, Child &child)
    {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (msSince(start) < kMapTimeoutMs) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(m_connection)) {
                const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(e);
                const bool candidate = mapped && !map->override_redirect;
                const xcb_window_t window = candidate ? map->window : 0;
                std::free(e);
                if (candidate && bigEnough(window))
                    return msSince(start);
            }
            if (xcb_connection_has_error(m_connection) || child.exited())
                return std::nullopt;
            pollfd p {fd, POLLIN, 0};
            poll(&p, 1, 50);
        }
        return std::nullopt;
    }

private:
    bool bigEnough(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *g =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        const bool big = g && g->width >= kMinWindowWidth && g->height >= kMinWindowHeight;
        std::free(g);
        return big;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    bool m_ok = false;
};

std::string findReference()
{
    for (const char *viewer : {"ristretto", "eog"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(viewer));
        if (!path.isEmpty())
            return path.toStdString();
    }
    return {};
}

void printTimes(const char *what, const std::vector<double> &times)
{
    const orvane::bench::Spread s = orvane::bench::spread(times);
    std::printf("  %-52s median %7.0f ms   worst %7.0f ms\n", what, s.median, s.worst);
}

} // namespace

// N albums of 100 entries each in the root's organizer table, in one write.
static bool writeAlbums(const QString &root, int albums, const QString &photo)
{
    using namespace orvane::organizer;
    try {
        OrganizerStore store;
        if (!store.open(root + "/Favorites/Favorites.cds").error.isEmpty())
            return false;
        auto &t = store.table();
        auto add = [&t](const QStringList &v) {
            t.Append();
            for (int c = 0; c < v.size(); ++c)
                if (!v[c].isNull())
                    t.setValue(colRecordType + c, v[c]);
            t.Post();
        };
        for (int a = 0; a < albums; ++a) {
            const QString album = QStringLiteral("Album %1").arg(a, 4, 10, QLatin1Char('0'));
            add({" A", album, album + " Description", photo, QString(), QString(), QString(), QString(), QString(),
                 "20261213101112"});
            for (int p = 0; p < 100; ++p)
                add({"DA", QStringLiteral("p%1.jpg").arg(p), QStringLiteral("Picture %1 of %2").arg(p).arg(album),
                     QStringLiteral("%1/pictures/%2/p%3.jpg").arg(root).arg(a).arg(p), album, "05 - Medium Priority",
                     "Family", QStringLiteral("word%1").arg(p), "Comments", "13/12/2026 10:11"});
        }
        store.write();
        store.close();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

int main(int argc, char **argv)
{
    // Qt only for its folders and the photo: no window of the benchmark's own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int portBase = orvane::bench::isolateFromOtherCopies();
    int rounds = kDefaultRounds;
    std::string program = ORVANE_EXE;
    std::string also;
    int albums = 0;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--trace")
            trace = true;
        else if (a == "--albums" && i + 1 < argc)
            albums = std::max(0, std::atoi(argv[++i]));
        else if ((a == "--program" || a == "--also") && i + 1 < argc)
            // Absolute: the program runs in a root folder of its own.
            (a == "--program" ? program : also) = QFileInfo(QString::fromLocal8Bit(argv[++i])).absoluteFilePath().toStdString();
        else if (!a.empty() && a[0] != '-')
            rounds = std::max(1, std::atoi(a.c_str()));
        else {
            std::fprintf(stderr, "usage: startup_bench [rounds] [--program PATH] [--also PATH] [--albums N] [--trace]\n");
            return 2;
        }
    }
    for (const std::string &exe : {program, also})
        if (!exe.empty() && access(exe.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "startup_bench: %s is not a program that can be run\n", exe.c_str());
            return 2;
        }

    const QStringList photos = orvane::bench::photos(QStringLiteral(ORVANE_BENCH_DATA_DIR "/thumbs-12mp"));
    if (photos.isEmpty()) {
        std::fprintf(stderr, "startup_bench: the benchmark photos could not be written\n");
        return 1;
    }
    const std::string photo = photos.first().toStdString();
    const std::string reference = findReference();

    XServer server;
    if (!server.start()) {
        std::fprintf(stderr, "startup_bench: Xvfb could not be started\n");
        return 1;
    }
    MapWatcher watcher(server.display);
    if (!watcher.ok()) {
        std::fprintf(stderr, "startup_bench: no connection to Xvfb %s\n", server.display.c_str());
        return 1;
    }

    QTemporaryDir folder;
    const std::string root = folder.filePath(QStringLiteral("root")).toStdString();
    const std::string home = folder.filePath(QStringLiteral("home")).toStdString();
    QDir().mkpath(QString::fromStdString(root));
    QDir().mkpath(QString::fromStdString(home));
    std::vector<std::pair<std::string, std::string>> env = {
        {"DISPLAY", server.display},
        {"QT_QPA_PLATFORM", "xcb"},
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + "/.config"},
        {"XDG_CACHE_HOME", home + "/.cache"},
        {"XDG_DATA_HOME", home + "/.local/share"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"ORVANE_LAN_SCOPE", "loopback"},
        {"ORVANE_LAN_PORT_BASE", std::to_string(portBase)},
        {"NO_AT_BRIDGE", "1"},
    };
    // The program opens the same photo as the viewer.
    const std::vector<std::string> ours = {program, photo};
    const std::vector<std::string> second = {also, photo};
    const std::vector<std::string> theirs = {reference, photo};

    std::vector<std::pair<std::string, std::string>> tracedEnv = env;
    tracedEnv.emplace_back("ORVANE_STARTUP_TRACE", "1");
    const auto timeOne = [&](const std::vector<std::string> &command) -> std::optional<double> {
        watcher.drain();
        const bool traced = trace && command.front() != reference;
        if (traced)
            std::fprintf(stderr, "--- %s\n", command.front().c_str());
        const Clock::time_point start = Clock::now();
        Child child = Child::start(command, root, traced ? tracedEnv : env, !traced);
        const std::optional<double> ms = watcher.waitForMainWindow(start, child);
        child.stop();
        return ms;
    };

    // A first start of each: the program writes its folders, styles and
    // tables, both find their libraries and fonts in the page cache.
    if (!timeOne(ours)) {
        std::fprintf(stderr, "startup_bench: the program's main window was not mapped within %d s\n",
                     kMapTimeoutMs / 1000);
        return 1;
    }
    const bool withReference = !reference.empty() && timeOne(theirs).has_value();
    if (!also.empty() && !timeOne(second)) {
        std::fprintf(stderr, "startup_bench: the main window of %s was not mapped\n", also.c_str());
        return 1;
    }

    if (albums > 0 && !writeAlbums(QString::fromStdString(root), albums, QString::fromStdString(photo))) {
        std::fprintf(stderr, "startup_bench: the albums could not be written\n");
        return 1;
    }

    orvane::bench::Comparison mapped;
    orvane::bench::Comparison secondMapped; // the second build against the reference
    std::vector<double> oursOnly, secondOnly;
    const double loadBefore = orvane::bench::loadAverage();
    for (int round = 0; round < rounds; ++round) {
        const std::optional<double> a = timeOne(ours);
        if (!a) {
            std::fprintf(stderr, "startup_bench: round %d: the main window was not mapped\n", round + 1);
            return 1;
        }
        oursOnly.push_back(*a);
        std::optional<double> c;
        if (!also.empty()) {
            c = timeOne(second);
            if (!c) {
                std::fprintf(stderr, "startup_bench: round %d: the second build's window was not mapped\n", round + 1);
                return 1;
            }
            secondOnly.push_back(*c);
        }
        if (!withReference)
            continue;
        const std::optional<double> b = timeOne(theirs);
        if (b) {
            mapped.add(*a, *b);
            if (c)
                secondMapped.add(*c, *b);
        }
    }
    const double loadAfter = orvane::bench::loadAverage();

    const std::string viewer = reference.empty() ? std::string("none") : reference.substr(reference.rfind('/') + 1);
    std::printf("startup_bench: exec to main window mapped (X MapNotify), %d rounds, load %.2f -> %.2f\n", rounds,
                loadBefore, loadAfter);
    if (albums > 0)
        std::printf("  photo albums: %d albums of 100 pictures in Favorites.cds\n", albums);
    const auto name = [](const std::string &path) { return path.substr(path.rfind('/') + 1); };
    if (program != ORVANE_EXE || !also.empty())
        std::printf("  program: %s%s%s\n", program.c_str(), also.empty() ? "" : ", second build: ",
                    also.c_str());
    printTimes((name(program) + " opening a 12 MP photo").c_str(), oursOnly);
    if (!also.empty())
        printTimes((name(also) + " opening the same photo (second build)").c_str(), secondOnly);
    if (mapped.reference.empty()) {
        std::printf("  reference %s: not measured (not installed or no window)\n", viewer.c_str());
        return 0;
    }
    printTimes((viewer + " opening the same photo (reference)").c_str(), mapped.reference);
    const orvane::bench::Spread r = mapped.ratio();
    std::printf("  %-52s median %7.2fx   worst %7.2fx   (goal: worst <= 1.5x)\n",
                (name(program) + " / " + viewer + ", round by round").c_str(), r.median, r.worst);
    if (!secondMapped.ours.empty()) {
        const orvane::bench::Spread r2 = secondMapped.ratio();
        std::printf("  %-52s median %7.2fx   worst %7.2fx\n",
                    (name(also) + " / " + viewer + ", round by round").c_str(), r2.median, r2.worst);
    }
    return 0;
}
