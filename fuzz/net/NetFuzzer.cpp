// libFuzzer target for the HTTP client's handling of answers: the status
// line, headers, lengths, chunking, compression and redirects that Qt reads
// and the decisions the client takes on them (size limits, redirects, retry
// delays, whole-or-nothing files). The input's first byte chooses the
// request (into memory or a file, a small limit, HEAD); the rest is the
// server's whole answer.
#include "FuzzServer.h"
#include "engines/net/HttpClient.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

using namespace orvane::net;

namespace {

struct Harness {
    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    FuzzServer server;
    QTemporaryDir dir;
    HttpClient client{[] {
        Options o;
        o.timeoutMs = 500;
        o.maxRedirects = 3;
        o.rateLimitRetries = 0;
        o.useSystemCaCertificates = false;
        return o;
    }()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Harness *h = new Harness;
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    h->server.answer = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    Request r;
    r.url = QUrl(QStringLiteral("http://127.0.0.1:%1/photo.jpg").arg(h->server.port()));
    r.maxBytes = (mode & 1) ? 4096 : (1 << 20);
    if (mode & 2)
        r.saveTo = h->dir.filePath(QStringLiteral("answer.bin"));
    if (mode & 4)
        r.method = "HEAD";
    const Response answer = h->client.send(r);

    // What callers do with an answer.
    (void)answer.contentType();
    (void)RetryAfterMs(answer.header("Retry-After"), QDateTime::currentDateTimeUtc());
    if (answer.ok() && answer.body.size() > r.maxBytes)
        __builtin_trap(); // the limit was not kept
    if (!answer.ok() && answer.errorText.isEmpty())
        __builtin_trap(); // a failure without a sentence
    return 0;
}
