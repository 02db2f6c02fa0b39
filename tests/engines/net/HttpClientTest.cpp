// The HTTP client against a real web server on 127.0.0.1 (a Python script
// started for the test): pictures, redirects, errors, limits, time-outs,
// Cancel, progress, bodies from files, answers into files, TLS with the
// test CA, and 429 answers retried.
#include "MailServers.h"
#include "ScriptServer.h"
#include "engines/net/HeaderGuard.h"
#include "engines/net/HttpClient.h"
#include "engines/net/NetJob.h"
#include "engines/net/TrustStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

using namespace orvane::net;
using orvane::net::test::ScriptServer;
using orvane::net::test::SystemStoreFolder;

namespace {

// Builds deterministic test data in which byte i is (i * 7 + i / 251) & 0xFF, so a test can
// rebuild the expected body by calling it again with the same size. For example, i = 1 gives 7,
// and i = 251 gives (1757 + 1) & 0xFF = 222.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 7 + i / 251) & 0xFF);
    return data;
}

// The members are static, so the served folder and both servers are created once for the whole
// suite and shared by every test in it; the pointers stay null until SetUpTestSuite runs.
class HttpClientTest : public ::testing::Test {
protected:
    // The files are written into root before either server starts, and both servers are given
    // root's path as their folder. The third argument of the second server makes it the TLS one
    // used by the certificate tests.
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        writeFile("photo.jpg", pattern(3000));
        // 3 << 20 is 3,145,728 bytes; the progress, packing and job tests compare against this
        // same size.
        writeFile("large.bin", pattern(3 << 20));
        writeFile("page.html", "<html><body>Not a picture</body></html>");
        plain = new ScriptServer("engines/net/http_test_server.py", {root->path()});
        tls = new ScriptServer("engines/net/http_test_server.py", {root->path()}, true);
    }
    static void TearDownTestSuite()
    {
        // The servers are deleted before the folder they serve.
        delete plain;
        delete tls;
        delete root;
    }
    // An ASSERT inside this void helper returns only from the helper, so SetUpTestSuite carries on
    // after a failed open.
    static void writeFile(const QString &name, const QByteArray &data)
    {
        QFile f(root->filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // A 1000 ms time limit keeps the time-out cases short, and the test CA makes the TLS server's
    // certificate acceptable; tests that must wait longer copy these options and raise timeoutMs.
    static Options quick()
    {
        Options o;
        o.timeoutMs = 1000;
        o.extraCaCertificates = orvane::mail::test::testCa().caCertificates();
        return o;
    }
    static QTemporaryDir *root;
    static ScriptServer *plain, *tls;
};
QTemporaryDir *HttpClientTest::root = nullptr;
ScriptServer *HttpClientTest::plain = nullptr;
ScriptServer *HttpClientTest::tls = nullptr;

// Each case sends one request with the same client and checks the error kind, and then the status,
// body and content type where the case gives them.
TEST_F(HttpClientTest, AnswersAndFailuresEndAsTheyShould)
{
    ASSERT_TRUE(plain->running());
    // A port with no listener, so the connection is refused rather than timing out.
    const quint16 closedPort = orvane::mail::test::freePort();
    struct Case {
        const char *what;
        QUrl url;
        qint64 maxBytes;
        ErrorKind error;
        int status;
        QByteArray body;
        QByteArray type;
    };
    // In "a file just at the limit", maxBytes equals the 3000-byte body and the request succeeds,
    // so a body exactly at the limit is accepted.
    const Case cases[] = {
        {"a picture", plain->url("/photo.jpg"), -1, ErrorKind::None, 200, pattern(3000), "image/jpeg"},
        {"two redirects", plain->url("/redirect/2/photo.jpg"), -1, ErrorKind::None, 200, pattern(3000), "image/jpeg"},
        {"a page, not a picture", plain->url("/page.html"), -1, ErrorKind::None, 200,
         "<html><body>Not a picture</body></html>", "text/html"},
        {"redirects without end", plain->url("/loop"), -1, ErrorKind::TooManyRedirects, 0, {}, {}},
        {"a missing file", plain->url("/nothing.jpg"), -1, ErrorKind::Http, 404, {}, {}},
        {"a server error", plain->url("/status/503"), -1, ErrorKind::Http, 503, {}, {}},
        {"a refused port", QUrl(QStringLiteral("http://127.0.0.1:%1/photo.jpg").arg(closedPort)), -1,
         ErrorKind::Refused, 0, {}, {}},
        {"a length over the limit", plain->url("/big"), 1 << 20, ErrorKind::TooLarge, 0, {}, {}},
        {"a stream over the limit", plain->url("/endless"), 1 << 20, ErrorKind::TooLarge, 0, {}, {}},
        {"a file just at the limit", plain->url("/photo.jpg"), 3000, ErrorKind::None, 200, pattern(3000), "image/jpeg"},
        {"headers, then nothing", plain->url("/stall"), -1, ErrorKind::Timeout, 0, {}, {}},
        {"no answer at all", plain->url("/silent"), -1, ErrorKind::Timeout, 0, {}, {}},
        {"a cut connection", plain->url("/cut"), -1, ErrorKind::ConnectionCut, 0, {}, {}},
        {"not a web address", QUrl("ftp://127.0.0.1/x.jpg"), -1, ErrorKind::Other, 0, {}, {}},
    };
    const HttpClient client(quick());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Request r;
        r.url = c.url;
        r.maxBytes = c.maxBytes;
        QElapsedTimer t;
        t.start();
        const Response answer = client.send(r);
        EXPECT_EQ(answer.error, c.error) << answer.errorText.toStdString();
        // With timeoutMs at 1000, even the time-out cases must end well inside this 8 s bound.
        EXPECT_LT(t.elapsed(), 8000);
        // A status of 0 in the table means the status is not checked.
        if (c.status) {
            EXPECT_EQ(answer.status, c.status);
        }
        if (c.error == ErrorKind::None) {
            EXPECT_EQ(answer.body, c.body);
            EXPECT_EQ(answer.contentType(), c.type);
            EXPECT_TRUE(answer.errorText.isEmpty());
        } else {
            EXPECT_FALSE(answer.errorText.isEmpty());
            // An Http error may carry the server's error page as its body, so an empty body is
            // required only for the other error kinds.
            if (c.error != ErrorKind::Http) {
                EXPECT_TRUE(answer.body.isEmpty());
            }
        }
    }
}

// With maxRedirects at 2, two redirects are followed and a third fails, and the error text names
// the configured bound rather than a built-in one.
TEST_F(HttpClientTest, RedirectBoundIsTheClientsSetting)
{
    Options o = quick();
    o.maxRedirects = 2;
    const HttpClient client(o);
    EXPECT_TRUE(client.get(plain->url("/redirect/2/photo.jpg")).ok());
    const Response three = client.get(plain->url("/redirect/3/photo.jpg"));
    EXPECT_EQ(three.error, ErrorKind::TooManyRedirects);
    EXPECT_TRUE(three.errorText.contains("more than 2 times")) << three.errorText.toStdString();
}

// The first answer from /busy/a is a 429 that asks for a one-second wait, and the second attempt
// succeeds. That gives attempts == 2 and at least 950 ms elapsed, which allows a little timer
// slack under the full second.
TEST_F(HttpClientTest, TooManyRequestsIsTriedAgainAfterTheDelayAsked)
{
    const HttpClient client(quick());
    QElapsedTimer t;
    t.start();
    const Response answer = client.get(plain->url("/busy/a"));
    EXPECT_TRUE(answer.ok()) << answer.errorText.toStdString();
    EXPECT_EQ(answer.body, "done after 2");
    EXPECT_EQ(answer.attempts, 2);
    EXPECT_GE(t.elapsed(), 950); // Retry-After: 1

    // With rateLimitRetries at 0, the 429 comes back as an ordinary Http error that keeps the
    // Retry-After header. The test uses its own path /busy/b.
    Options none = quick();
    none.rateLimitRetries = 0;
    const Response refused = HttpClient(none).get(plain->url("/busy/b"));
    EXPECT_EQ(refused.error, ErrorKind::Http);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.header("retry-after"), "1");
}

// A 20 s time limit means that only the cancel, fired from another thread after 300 ms, can end
// the stalled transfer within the 3 s bound.
TEST_F(HttpClientTest, CancelEndsAWaitingTransferAtOnce)
{
    Options o = quick();
    o.timeoutMs = 20000;
    const HttpClient client(o);
    CancelToken cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel.cancel();
    });
    QElapsedTimer t;
    t.start();
    Request stall;
    stall.url = plain->url("/stall");
    const Response answer = client.send(stall, {}, &cancel);
    // The join comes before the checks because the thread holds a reference to cancel, which lives
    // on this stack frame.
    canceller.join();
    EXPECT_EQ(answer.error, ErrorKind::Cancelled);
    EXPECT_LT(t.elapsed(), 3000);
}

// Each progress call records (done, total). The last pair must equal the full 3 MiB on both sides,
// and done must never decrease from one call to the next.
TEST_F(HttpClientTest, ProgressRunsUpToTheWholeAnswer)
{
    const HttpClient client(quick());
    std::vector<std::pair<qint64, qint64>> seen;
    const Response answer = client.get(plain->url("/large.bin"), [&seen](qint64 d, qint64 t) { seen.emplace_back(d, t); });
    ASSERT_TRUE(answer.ok()) << answer.errorText.toStdString();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().first, 3 << 20);
    EXPECT_EQ(seen.back().second, 3 << 20);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GE(seen[i].first, seen[i - 1].first);
}

// Sends the middle 1 MiB of the 3 MiB file, from offset 1 MiB. The echo path answers with JSON
// naming the method and the length received, and upload progress must end at 1 MiB done out of 1
// MiB.
TEST_F(HttpClientTest, BodyFromAPartOfAFileWithUploadProgress)
{
    const HttpClient client(quick());
    Request r;
    r.method = "POST";
    r.url = plain->url("/echo");
    r.bodyFile = root->filePath("large.bin");
    r.bodyOffset = 1 << 20;
    r.bodyLength = 1 << 20;
    r.headers.emplaceBack("Content-Type", "application/octet-stream");
    qint64 lastDone = 0, lastTotal = 0;
    // The comma operator assigns both values in one expression.
    const Response answer = client.send(r, [&](qint64 d, qint64 t) { lastDone = d, lastTotal = t; });
    ASSERT_TRUE(answer.ok()) << answer.errorText.toStdString();
    const QJsonObject echo = QJsonDocument::fromJson(answer.body).object();
    EXPECT_EQ(echo["method"].toString(), "POST");
    EXPECT_EQ(echo["length"].toInt(), 1 << 20);
    EXPECT_EQ(lastDone, 1 << 20);
    EXPECT_EQ(lastTotal, 1 << 20);

    // Only bodyFile changes, so the same request, now pointing at a missing file, must fail with
    // ErrorKind::File.
    r.bodyFile = root->filePath("no-such-file");
    EXPECT_EQ(client.send(r).error, ErrorKind::File);
}

TEST_F(HttpClientTest, AnswerIntoAFileIsWholeOrNothing)
{
    const HttpClient client(quick());
    QTemporaryDir out;
    const QString target = out.filePath("kept.jpg");
    Request r;
    r.url = plain->url("/photo.jpg");
    r.saveTo = target;
    ASSERT_TRUE(client.send(r).ok());
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pattern(3000));
    f.close();
    // A failed transfer leaves the file as it was.
    for (const char *path : {"/cut", "/nothing.jpg", "/stall"}) {
        SCOPED_TRACE(path);
        r.url = plain->url(path);
        EXPECT_FALSE(client.send(r).ok());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), pattern(3000));
        f.close();
    }
    // QDir::Hidden is included so that a leftover dot-named temporary would also be counted; only
    // the target file may remain.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(HttpClientTest, CertificatesAreChecked)
{
    ASSERT_TRUE(tls->running());
    const Response trusted = HttpClient(quick()).get(tls->url("/photo.jpg"));
    EXPECT_TRUE(trusted.ok()) << trusted.errorText.toStdString();
    EXPECT_EQ(trusted.body, pattern(3000));

    // Replacing the test CA with an unknown one must fail the handshake with Tls and leave the
    // body empty.
    Options unknown = quick();
    unknown.extraCaCertificates = orvane::mail::test::unknownCa().caCertificates();
    const Response refused = HttpClient(unknown).get(tls->url("/photo.jpg"));
    EXPECT_EQ(refused.error, ErrorKind::Tls);
    EXPECT_TRUE(refused.body.isEmpty());

    // From HTTPS down to plain HTTP is not followed.
    const Response down = HttpClient(quick()).get(tls->url("/to-http"));
    EXPECT_EQ(down.error, ErrorKind::TooManyRedirects);
}

// extraCaCertificates is cleared, so the test CA can be trusted only through the system store that
// SystemStoreFolder lays out.
TEST_F(HttpClientTest, CasOfTheSystemStoreAreTrusted)
{
    ASSERT_TRUE(tls->running());
    Options o = quick();
    o.extraCaCertificates.clear();
    {
        // The test CA is trusted through a system-layout folder only.
        SystemStoreFolder store({orvane::mail::test::testCa().caCert});
        ASSERT_TRUE(store.ok());
        const Response answer = HttpClient(o).get(tls->url("/photo.jpg"));
        EXPECT_TRUE(answer.ok()) << answer.errorText.toStdString();
        EXPECT_EQ(answer.body, pattern(3000));

        Options own = o;
        // Turning off useSystemCaCertificates must lose that trust even while the store exists.
        own.useSystemCaCertificates = false;
        EXPECT_EQ(HttpClient(own).get(tls->url("/photo.jpg")).error, ErrorKind::Tls);
    }
    {
        // Each store exists only within its block; with an empty store the handshake fails, and
        // the error text names the host 127.0.0.1.
        SystemStoreFolder empty({});
        const Response refused = HttpClient(o).get(tls->url("/photo.jpg"));
        EXPECT_EQ(refused.error, ErrorKind::Tls);
        EXPECT_TRUE(refused.errorText.contains("127.0.0.1")) << refused.errorText.toStdString();
    }
}

// The store folder holds the test CA under a hash name. stray.pem and junk.0.bak carry no hash
// name, so neither may be read, and the bundle lists both CAs.
TEST(TrustStore, ReadsHashLinksAndTheBundleOnce)
{
    const auto &ca = orvane::mail::test::testCa();
    const auto &other = orvane::mail::test::unknownCa();
    SystemStoreFolder store({ca.caCert});
    ASSERT_TRUE(store.ok());
    // A file without a hash name is no part of the store.
    QFile::copy(other.caCert, store.path() + "/stray.pem");
    QFile::copy(ca.caCert, store.path() + "/junk.0.bak");
    QTemporaryDir bundleDir;
    const QString bundle = bundleDir.filePath("bundle.pem");
    {
        QFile f(bundle);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bundle lists the test CA first and the unknown CA second, in the same order as the
        // expected lists.
        f.write(ca.caCertificates().first().toPem() + other.caCertificates().first().toPem());
    }
    struct Case {
        const char *what;
        TrustLocations where;
        QList<QSslCertificate> expected;
    } const cases[] = {
        {"the folder's hash links", {{store.path()}, {}}, ca.caCertificates()},
        {"the bundle", {{}, bundle}, ca.caCertificates() + other.caCertificates()},
        {"both, each certificate once", {{store.path(), store.path()}, bundle},
         ca.caCertificates() + other.caCertificates()},
        {"nothing there", {{bundleDir.filePath("none")}, bundleDir.filePath("none.pem")}, {}},
    };
    // The cases are the folder alone, the bundle alone, the folder twice plus the bundle with each
    // certificate listed once, and missing paths, which give an empty list.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadCaCertificates(c.where), c.expected);
    }
    const TrustLocations where = SystemTrustLocations();
    EXPECT_EQ(where.folders, QStringList{store.path()});
    EXPECT_EQ(SystemCaCertificates(), ca.caCertificates());

    // The file for FFmpeg holds the same certificates.
    const QString file = SystemCaFile();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(QSslCertificate::fromPath(file), ca.caCertificates());
    // The file must grant no read or write permission to group or others.
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

// The process's resident memory in KB ("VmRSS", or the peak "VmHWM").
qint64 memoryKb(const char *field)
{
    // Reads /proc/self/status line by line; rfind(field, 0) == 0 is a prefix test. For "VmRSS:\t
    // 12345 kB", the substring after the field and one more character parses as 12345, because
    // stoll skips the leading blanks and stops at " kB". It returns -1 when no line matches.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stoll(line.substr(std::strlen(field) + 1));
    return -1;
}

// How far the resident memory rose above its start while work ran: the
// kernel's peak mark, reset before (Linux: "5" into clear_refs), and
// samples besides in case the mark cannot be reset.
qint64 peakGrowthMb(const std::function<void()> &work)
{
    const qint64 start = memoryKb("VmRSS:");
    // On Linux, writing "5" to clear_refs resets the VmHWM peak mark; markReset is true only if
    // the write succeeded.
    const bool markReset = bool(std::ofstream("/proc/self/clear_refs") << "5");
    std::atomic_bool done{false};
    std::atomic<qint64> sampled{start};
    // Every 2 ms the sampler records the highest VmRSS it sees, which still gives a peak if the
    // kernel mark could not be reset. Only this thread writes sampled, and the caller reads it
    // after join.
    std::thread sampler([&] {
        while (!done) {
            sampled = std::max<qint64>(sampled, memoryKb("VmRSS:"));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    work();
    done = true;
    sampler.join();
    // Without a reset, VmHWM could still hold an older, higher peak, so only the samples count.
    // For example, a start of 100000 KB and a peak of 160000 KB give 60000 / 1024 = 58 MB, since
    // the division drops the remainder.
    const qint64 peak = markReset ? std::max<qint64>(memoryKb("VmHWM:"), sampled) : sampled.load();
    return (peak - start) / 1024;
}

// Under AddressSanitizer the process keeps freed blocks in its quarantine
// and a shadow of every allocation, so the resident size grows by more than
// the client holds: a buffer that grew by doubling up to heldMb leaves about
// as much again in the quarantine. An endless answer still ends far beyond.
qint64 sanitizerSlackMb(qint64 heldMb)
{
#if defined(__SANITIZE_ADDRESS__)
    // For example, heldMb 32 gives 64 + 64 = 128 MB of slack.
    return 64 + 2 * heldMb;
#else
    Q_UNUSED(heldMb);
    return 0;
#endif
}

// /flood never ends, so each case must stop with TooLarge. In memory, growth may reach the 32 MiB
// limit plus 48 MB; written to a file, the data streams through, so only 48 MB is allowed despite
// the 150 MiB limit.
TEST_F(HttpClientTest, MemoryStaysWithinTheLimitWhateverTheServerSends)
{
    const HttpClient client(quick());
    QTemporaryDir out;
    struct Case {
        const char *what;
        qint64 limit;
        bool toFile;
        qint64 maxGrowthMb;
    } const cases[] = {
        // In memory: the answer up to its limit, and no more than a little besides.
        {"an endless answer kept in memory", 32 << 20, false, 32 + 48},
        // Into a file: the answer streams through; nothing gathers.
        {"an endless answer into a file", 150 << 20, true, 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Request r;
        r.url = plain->url("/flood");
        r.maxBytes = c.limit;
        if (c.toFile)
            r.saveTo = out.filePath("flood.jpg");
        Response answer;
        const qint64 growth = peakGrowthMb([&] { answer = client.send(r); });
        EXPECT_EQ(answer.error, ErrorKind::TooLarge) << answer.errorText.toStdString();
        EXPECT_TRUE(answer.errorText.contains("larger than the limit")) << answer.errorText.toStdString();
        // c.limit >> 20 turns bytes into MB: (32 << 20) >> 20 is 32, and the file case passes 0
        // because nothing is held.
        EXPECT_LT(growth, c.maxGrowthMb + sanitizerSlackMb(c.toFile ? 0 : c.limit >> 20));
        // Even the file case must leave no file behind after a TooLarge failure.
        EXPECT_FALSE(QFile::exists(out.filePath("flood.jpg")));
    }
}

// The bomb may fail either while unpacking or on the size limit, but the body must be empty. The
// text must not end in a colon, so the reason after it has been filled in.
TEST_F(HttpClientTest, AnswersThatNeverEndOrExplodeSayWhatHappened)
{
    const HttpClient client(quick());
    const Response silent = client.get(plain->url("/silent"));
    EXPECT_EQ(silent.error, ErrorKind::Timeout);

    // Compressed 1000 : 1; the server takes a moment to make it.
    Options patient = quick();
    patient.timeoutMs = 10000;
    Request bomb;
    bomb.url = plain->url("/gzip-bomb");
    const Response exploded = HttpClient(patient).send(bomb);
    EXPECT_FALSE(exploded.ok());
    EXPECT_TRUE(exploded.body.isEmpty());
    EXPECT_TRUE(exploded.errorText.contains("could not be unpacked") || exploded.errorText.contains("larger than the limit"))
        << exploded.errorText.toStdString();
    EXPECT_FALSE(exploded.errorText.trimmed().endsWith(':')) << exploded.errorText.toStdString();
}

// A server may send header lines without end: the answer ends at the
// header limit, long before the time limit, with memory to match, over
// plain http (where the header is read on its way) and TLS (where it is not).
TEST_F(HttpClientTest, AHeaderWithoutEndIsCutAtTheHeaderLimit)
{
    ASSERT_TRUE(plain->running());
    ASSERT_TRUE(tls->running());
    Options patient = quick();
    patient.timeoutMs = 10000;
    const HttpClient client(patient);
    // Both servers are tried, plain first and then TLS. A 60000-byte header, under the 64 KB
    // limit, is an ordinary answer, while endless header lines must end with TooLarge and under 48
    // MB of growth.
    for (ScriptServer *server : {plain, tls}) {
        SCOPED_TRACE(server->url().scheme().toStdString());
        // A large header within the limit is an ordinary answer.
        const Response large = client.get(server->url("/big-headers/60000"));
        EXPECT_TRUE(large.ok()) << large.errorText.toStdString();
        EXPECT_EQ(large.body, "ok");
        EXPECT_FALSE(large.header("X-Filler").isEmpty());

        Response endless;
        const qint64 growth = peakGrowthMb([&] { endless = client.get(server->url("/endless-headers")); });
        EXPECT_EQ(endless.error, ErrorKind::TooLarge) << endless.errorText.toStdString();
        EXPECT_TRUE(endless.errorText.contains("header is larger than 64 KB")) << endless.errorText.toStdString();
        EXPECT_TRUE(endless.body.isEmpty());
        EXPECT_LT(growth, 48 + sanitizerSlackMb(0));

        // The client is as good as before for the next request.
        EXPECT_TRUE(client.get(server->url("/photo.jpg")).ok());
    }
}

// The relay a request runs through leads to that request's server and
// nowhere else, so nothing else on the computer can use it as a way out.
TEST_F(HttpClientTest, TheHeaderRelayLeadsOnlyToTheRequestsServer)
{
    // The relay is built for plain's port, with a header limit of 64 << 10, which is 65536 bytes.
    HeaderGuard guard(QStringLiteral("127.0.0.1"), plain->port(), false, 64 << 10);
    ASSERT_TRUE(guard.listen());
    // Connects a socket through the relay's proxy and runs a local event loop until the socket
    // connects, fails, or 5 s pass, then reports whether it ended connected.
    auto connectThrough = [&guard](quint16 port) {
        QTcpSocket socket;
        socket.setProxy(guard.proxy());
        QEventLoop loop;
        QObject::connect(&socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
        QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        loop.exec();
        return socket.state() == QAbstractSocket::ConnectedState;
    };
    EXPECT_TRUE(connectThrough(plain->port()));
    EXPECT_FALSE(connectThrough(tls->port()));
}

// Compressed answers are unpacked as they arrive; one that expands past the
// size limit, or far beyond what real data does, ends at once with the
// reason instead of running into the time limit.
TEST_F(HttpClientTest, PackedAnswersAreUnpackedWithinTheLimit)
{
    const HttpClient client(quick());
    QTemporaryDir out;
    // For each encoding, the unpacked body must equal the original 3 MiB and Content-Encoding must
    // be gone, both in memory and when saved to a file.
    for (const char *encoding : {"gzip", "deflate", "raw"}) {
        SCOPED_TRACE(encoding);
        const QUrl url = plain->url(QStringLiteral("/packed/%1/large.bin").arg(encoding));
        const Response answer = client.get(url);
        ASSERT_TRUE(answer.ok()) << answer.errorText.toStdString();
        EXPECT_EQ(answer.body, pattern(3 << 20));
        EXPECT_TRUE(answer.header("Content-Encoding").isEmpty());
        Request toFile;
        toFile.url = url;
        toFile.saveTo = out.filePath(QStringLiteral("large-%1.bin").arg(encoding));
        ASSERT_TRUE(client.send(toFile).ok());
        QFile saved(toFile.saveTo);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), pattern(3 << 20));
    }

    // A 20 s limit means each bomb must be stopped by the unpacking checks, not by the clock.
    Options patient = quick();
    patient.timeoutMs = 20000;
    const HttpClient waiting(patient);
    struct Case {
        const char *what;
        const char *path;
        qint64 limit;
        bool toFile;
        const char *reason;
    } const cases[] = {
        {"gzip, 256 MB of zeros", "/bomb/gzip/256", -1, false, "times its size"},
        {"deflate, 256 MB of zeros", "/bomb/deflate/256", -1, false, "times its size"},
        {"deflate without framing, into a file", "/bomb/raw/256", -1, true, "times its size"},
        {"gzip past a 4 MB limit", "/bomb/gzip/64", 4 << 20, false, "more than the limit of 4 MB"},
    };
    // With no size limit (-1), a bomb is stopped by the expansion-ratio check ("times its size").
    // With the 4 MB limit, the message names that limit instead. Either way the body is empty, no
    // file remains, and growth stays under 48 MB plus slack for 16 MB held.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Request r;
        r.url = plain->url(QString::fromLatin1(c.path));
        r.maxBytes = c.limit;
        if (c.toFile)
            r.saveTo = out.filePath("bomb.jpg");
        Response answer;
        const qint64 growth = peakGrowthMb([&] { answer = waiting.send(r); });
        EXPECT_EQ(answer.error, ErrorKind::TooLarge) << answer.errorText.toStdString();
        EXPECT_TRUE(answer.errorText.contains("could not be unpacked")) << answer.errorText.toStdString();
        EXPECT_TRUE(answer.errorText.contains(c.reason)) << answer.errorText.toStdString();
        EXPECT_TRUE(answer.body.isEmpty());
        EXPECT_FALSE(QFile::exists(out.filePath("bomb.jpg")));
        EXPECT_LT(growth, 48 + sanitizerSlackMb(16));
    }

    // Damaged or cut compressed data is named as such.
    for (const char *path : {"/damaged/gzip", "/damaged/deflate", "/damaged/cut"}) {
        SCOPED_TRACE(path);
        const Response damaged = client.get(plain->url(QString::fromLatin1(path)));
        EXPECT_EQ(damaged.error, ErrorKind::Other) << damaged.errorText.toStdString();
        EXPECT_TRUE(damaged.errorText.contains("could not be unpacked: its compressed data is damaged"))
            << damaged.errorText.toStdString();
        EXPECT_TRUE(damaged.body.isEmpty());
    }
}

// The job's function runs on a thread other than the caller's, which the differing thread ids
// show. The result lives in a shared_ptr that both sides reach, and workerThread is written by the
// worker and read only after waitForFinished.
TEST_F(HttpClientTest, JobRunsOffTheCallingThreadWithProgressAndCancel)
{
    const HttpClient client(quick());
    auto result = std::make_shared<Response>();
    Qt::HANDLE workerThread = nullptr;
    NetJob job([&client, result, &workerThread](JobControl &control) {
        workerThread = QThread::currentThreadId();
        *result = client.get(plain->url("/large.bin"), control.progress(), &control.cancel);
    });
    qint64 lastDone = 0;
    // The last progress value seen through the signal must be the full 3 MiB.
    QObject::connect(&job, &NetJob::progressed, [&lastDone](qint64 d, qint64) { lastDone = d; });
    job.waitForFinished();
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(lastDone, 3 << 20);
    EXPECT_NE(workerThread, QThread::currentThreadId());

    Options slow = quick();
    slow.timeoutMs = 20000;
    const HttpClient waiting(slow);
    auto stalled = std::make_shared<Response>();
    // This job is cancelled from outside after 200 ms while it waits on /stall. With a 20 s time
    // limit, finishing within 3 s shows that the cancel ended it.
    NetJob cancelled([&waiting, stalled](JobControl &control) {
        *stalled = waiting.get(plain->url("/stall"), control.progress(), &control.cancel);
    });
    QThread::msleep(200);
    cancelled.cancel();
    QElapsedTimer t;
    t.start();
    cancelled.waitForFinished();
    EXPECT_EQ(stalled->error, ErrorKind::Cancelled);
    EXPECT_LT(t.elapsed(), 3000);
}

// RetryAfterMs reads either a number of seconds, where surrounding blanks are allowed, or an HTTP
// date taken relative to now. Empty, worded or negative values give -1; a date five seconds ahead
// gives 5000, and a date already past gives 0.
TEST(HttpHelpers, RetryAfterAndEncoding)
{
    const QDateTime now(QDate(2026, 12, 13), QTime(8, 0), Qt::UTC);
    struct {
        QByteArray value;
        qint64 ms;
    } const retry[] = {{"3", 3000}, {" 0 ", 0}, {"", -1}, {"soon", -1}, {"-4", -1},
                       {"Sun, 13 Dec 2026 08:00:05 GMT", 5000}, {"Sun, 13 Dec 2026 07:59:00 GMT", 0}};
    for (const auto &c : retry)
        EXPECT_EQ(RetryAfterMs(c.value, now), c.ms) << c.value.constData();
    // Unreserved characters ~ - . _ stay as they are, a space becomes %20, and é becomes its two
    // UTF-8 bytes %C3%A9.
    EXPECT_EQ(PercentEncode("a b&c=d/é~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
    // FormEncode joins each name and value with = and the pairs with &, percent-encodes the
    // values, and keeps an empty value as "x=".
    EXPECT_EQ(FormEncode({{"oauth_callback", "http://127.0.0.1:8889/"}, {"x", ""}}),
              "oauth_callback=http%3A%2F%2F127.0.0.1%3A8889%2F&x=");
}

} // namespace
