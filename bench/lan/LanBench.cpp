// A large package sent between two copies of the tethering engine on
// loopback, each in its own process and root folder, against `cat` of the
// same file into a local TCP socket read by a few lines of Python that write
// it to disk, in the same run.
//
// Each round: ours (discovery, pairing over TLS, the stream on its own TLS
// connection stored by the receiver in a temporary file and acknowledged over
// the session) and the reference, back to back. Reported: throughput ratio
// ours / reference (median and worst of the rounds; target >= 0.5), the CPU
// time of both sides, and the receiver's peak resident memory (median and
// worst; target < 64 MB).
//
// Both receivers write a new file of the package's size. On a virtual
// machine, memory the guest has not touched yet (or handed back to the host)
// costs a fault per page on first use: such a write runs at a fifth of the
// speed of one into recycled memory, and which side meets it depends on the
// order of the runs. So just before each timed transfer the bench writes
// and deletes a scratch file of the same size, and both receivers write into
// memory in the same state, as on a desktop.
// ORVANE_BENCH_ROUNDS (default 3) and ORVANE_BENCH_MB (default 500).
#include "support/BenchIsolation.h"
#include "engines/lan/TetherEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

using namespace orvane::lan;

namespace {

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// User and system time of this process or of its waited-for children.
double CpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop (sleeping between events, as the program's threads
// do) until done() holds or ms have passed.
bool Wait(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() > ms)
            loop.quit();
    });
    tick.start(5);
    if (!done())
        loop.exec();
    return done();
}

EngineConfig Config(const QString &root, const QString &runtime, quint16 base, const QString &profile)
{
    EngineConfig c;
    c.rootFolder = root;
    c.runtimeFolder = runtime;
    c.discoveryPortBase = base;
    c.discoveryPortCount = 4;
    c.discoveryTimeoutMs = 500;
    c.idleTimeoutMs = 60000;
    c.profileText = profile;
    return c;
}

// The receiving copy: waits for one stream, drops it, prints its peak memory.
int Receive(const QString &runtime, quint16 base)
{
    QTemporaryDir root;
    TetherEngine engine(Config(root.path(), runtime, base, "GalveryApp1:Receiver 1"));
    if (!engine.start()) {
        const orvane::lan::Outcome failure = engine.startFailure();
        std::printf("ERROR start failed (%d) %s %s\n", int(failure.kind), qPrintable(failure.file), qPrintable(failure.reason));
        return 1;
    }
    std::printf("READY\n");
    std::fflush(stdout);
    bool done = false;
    QObject::connect(&engine, &TetherEngine::resourceReceived, [&](const QString &, const QString &, const QString &path) {
        QFile::remove(path);
        done = true;
    });
    Wait([&] { return done; }, 600000);
    QCoreApplication::processEvents(); // the acknowledgement goes out
    Wait([] { return false; }, 300);
    std::printf("RSS %ld\nCPU %.3f\n", PeakRssKb(), CpuSeconds(RUSAGE_SELF));
    std::fflush(stdout);
    return done ? 0 : 1;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Seconds for cat FILE > /dev/tcp/127.0.0.1/PORT read by Python into a file.
// Writes and deletes a scratch file of `megabytes` in `folder`.
void WarmPageCache(const QString &folder, qint64 megabytes)
{
    QFile scratch(folder + "/scratch.bin");
    if (!scratch.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(1 << 20, '\0');
    for (qint64 i = 0; i < megabytes; ++i)
        scratch.write(block);
    scratch.close();
    scratch.remove();
}

double Reference(const QString &file, const QString &outFolder, qint64 megabytes)
{
    const quint16 port = quint16(20000 + QRandomGenerator::global()->bounded(20000));
    const QString out = outFolder + "/reference.bin";
    QProcess reader;
    reader.start("/usr/bin/python3", {"-c",
        "import socket,sys\n"
        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind(('127.0.0.1', int(sys.argv[1]))); s.listen(1); print('READY', flush=True)\n"
        "c,_=s.accept(); f=open(sys.argv[2],'wb')\n"
        "while True:\n"
        "    b=c.recv(1<<20)\n"
        "    if not b: break\n"
        "    f.write(b)\n"
        "f.close()\n",
        QString::number(port), out});
    reader.waitForReadyRead(10000);
    WarmPageCache(outFolder, megabytes);
    QElapsedTimer t;
    t.start();
    QProcess::execute("/bin/bash", {"-c", QString("cat '%1' > /dev/tcp/127.0.0.1/%2").arg(file).arg(port)});
    reader.waitForFinished(600000);
    const double seconds = t.nsecsElapsed() / 1e9;
    QFile::remove(out);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("ORVANE_LAN_SCOPE", "loopback");
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--receive")
        return Receive(args[2], quint16(args[3].toUInt()));
    // The two processes find each other on a block of ports of the sender's
    // own, four ports a round: no other copy of the program on the machine
    // (its default ports, a test's, another benchmark's) takes part.
    const int portBlock = orvane::bench::isolateFromOtherCopies();

    const int rounds = qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_ROUNDS") : 3;
    const qint64 megabytes = qEnvironmentVariableIntValue("ORVANE_BENCH_MB") > 0 ? qEnvironmentVariableIntValue("ORVANE_BENCH_MB") : 500;
    QTemporaryDir work, runtime, root;
    const QString file = work.filePath("Transfer.Zip");
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator rng(5);
        for (qint64 i = 0; i < megabytes; ++i) {
            rng.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            f.write(block);
        }
    }
    std::printf("package of %lld MB on loopback, %d rounds\n", megabytes, rounds);
    std::vector<double> ratios, rss, oursMBs, refMBs;
    for (int round = 0; round < rounds; ++round) {
        const quint16 base = quint16(portBlock + (round % 4) * 4);
        QProcess receiver;
        receiver.start(args[0], {"--receive", runtime.path(), QString::number(base)});
        if (!receiver.waitForReadyRead(20000)) {
            std::printf("receiver did not start\n");
            return 1;
        }
        TetherEngine sender(Config(root.path(), runtime.path(), base, "GalveryApp1:Sender 1"));
        if (!sender.start())
            return 1;
        QSignalSpy ended(&sender, &TetherEngine::endManagersDiscovery);
        sender.DiscoverManagers();
        Wait([&] { return ended.size() > 0; }, 10000);
        for (const RemoteManager &m : sender.remoteManagers())
            sender.PairManager(m.id);
        if (!Wait([&] { return !sender.remoteProfiles().isEmpty(); }, 20000)) {
            std::printf("no pairing\n");
            return 1;
        }
        QSignalSpy finished(&sender, &TetherEngine::sendFinished);
        WarmPageCache(work.path(), megabytes);
        QElapsedTimer t;
        t.start();
        const double senderCpu = CpuSeconds(RUSAGE_SELF);
        sender.SendStream(sender.remoteProfiles().first(), "FileBench^|^GalveryApp1:Receiver 1", file);
        Wait([&] { return finished.size() > 0; }, 600000);
        const double ours = t.nsecsElapsed() / 1e9;
        double oursCpu = CpuSeconds(RUSAGE_SELF) - senderCpu;
        const bool ok = !finished.isEmpty() && finished.first()[1].toBool();
        receiver.waitForFinished(30000);
        long rssKb = 0;
        for (const QByteArray &line : receiver.readAllStandardOutput().split('\n')) {
            if (line.startsWith("RSS "))
                rssKb = line.mid(4).toLong();
            if (line.startsWith("CPU "))
                oursCpu += line.mid(4).toDouble(); // the receiver's whole run, set-up included
        }
        sender.stop();
        const double childrenCpu = CpuSeconds(RUSAGE_CHILDREN);
        const double reference = Reference(file, work.path(), megabytes);
        const double referenceCpu = CpuSeconds(RUSAGE_CHILDREN) - childrenCpu;
        const double mb = double(megabytes) * 1.048576;
        std::printf("round %d: ours %.2f s (%.0f MB/s, CPU %.2f s)%s, cat through a socket %.2f s (%.0f MB/s, CPU %.2f s), "
                    "receiver peak %.1f MB\n",
                    round + 1, ours, mb / ours, oursCpu, ok ? "" : " FAILED", reference, mb / reference, referenceCpu,
                    rssKb / 1024.0);
        std::fflush(stdout);
        ratios.push_back(reference / ours);
        rss.push_back(rssKb / 1024.0);
    }
    std::printf("throughput ours / reference: median %.2f, worst %.2f (target >= 0.5)\n", Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()));
    std::printf("receiver peak memory: median %.1f MB, worst %.1f MB (target < 64 MB)\n", Median(rss),
                *std::max_element(rss.begin(), rss.end()));
    return 0;
}
