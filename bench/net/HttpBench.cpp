// Downloads through the program's HTTP client against curl, in the same
// run, from the same web server on 127.0.0.1 (Python's http.server).
//
// Each round: a file of ORVANE_BENCH_MB (default 100) fetched by HttpClient
// (on a worker thread, as windows run it, with progress reported) and by
// curl, back to back, into a file and into memory. Reported: the time
// ratios ours / curl, median and worst of ORVANE_BENCH_ROUNDS (default 5)
// rounds (below 1 is faster than curl), after one warm-up round. Ours
// syncs the file to disk before renaming it into place; curl does not.
#include "engines/net/HttpClient.h"
#include "engines/net/NetJob.h"
#include "support/BenchReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace orvane::net;

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = envInt("ORVANE_BENCH_ROUNDS", 5);
    const qint64 megabytes = envInt("ORVANE_BENCH_MB", 100);
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("big.bin"));
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, '\0');
        for (qint64 i = 0; i < megabytes; ++i) {
            for (int k = 0; k < block.size(); k += 8)
                *reinterpret_cast<quint64 *>(block.data() + k) = QRandomGenerator::global()->generate64();
            f.write(block);
        }
    }
    const quint16 port = freePort();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start("/usr/bin/python3", {"-m", "http.server", "--bind", "127.0.0.1", "--directory", dir.path(),
                                      QString::number(port)});
    server.setStandardOutputFile(QProcess::nullDevice());
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port);
        if (s.waitForConnected(100))
            break;
        QThread::msleep(50);
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/big.bin").arg(port);
    Options o;
    o.maxBytes = qint64(1) << 40;
    const HttpClient client(o);

    // Two pairs per round: into a file (ours written whole and synced to
    // disk by QSaveFile, curl just written) and into memory (curl to /dev/null).
    std::vector<double> fileRatios, memoryRatios;
    auto ours = [&](bool toFile) {
        QElapsedTimer t;
        t.start();
        bool ok = false;
        NetJob job([&](JobControl &c) {
            Request q;
            q.url = QUrl(url);
            if (toFile)
                q.saveTo = dir.filePath("ours.bin");
            const Response answer = client.send(q, c.progress(), &c.cancel);
            ok = answer.ok() && (toFile || answer.body.size() == megabytes << 20);
        });
        job.waitForFinished();
        return ok ? t.nsecsElapsed() / 1e6 : -1.0;
    };
    auto curl = [&](bool toFile) {
        QElapsedTimer t;
        t.start();
        const int code =
            QProcess::execute("curl", {"-s", "-o", toFile ? dir.filePath("curl.bin") : QStringLiteral("/dev/null"), url});
        return code == 0 ? t.nsecsElapsed() / 1e6 : -1.0;
    };
    // Round 0 warms both up (the server's file cache, the first connection) and is not counted.
    for (int r = 0; r <= rounds; ++r) {
        const double oursFile = ours(true), curlFile = curl(true), oursMemory = ours(false), curlMemory = curl(false);
        if (oursFile < 0 || curlFile < 0 || oursMemory < 0 || curlMemory < 0 ||
            QFileInfo(dir.filePath("ours.bin")).size() != megabytes << 20) {
            std::fprintf(stderr, "round %d failed\n", r);
            return 1;
        }
        std::printf("round %d: file ours %.0f ms, curl %.0f ms; memory ours %.0f ms, curl %.0f ms%s\n", r, oursFile,
                    curlFile, oursMemory, curlMemory, r == 0 ? " (warm-up)" : "");
        if (r > 0) {
            fileRatios.push_back(oursFile / curlFile);
            memoryRatios.push_back(oursMemory / curlMemory);
        }
    }
    const orvane::bench::Spread file = orvane::bench::spread(fileRatios), memory = orvane::bench::spread(memoryRatios);
    std::printf("HTTP download of %lld MB, ours / curl, %d rounds: into a file median %.2f, worst %.2f; "
                "into memory median %.2f, worst %.2f\n",
                static_cast<long long>(megabytes), rounds, file.median, file.worst, memory.median, memory.worst);
    server.terminate();
    server.waitForFinished(3000);
    return 0;
}
