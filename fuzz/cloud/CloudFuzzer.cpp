// libFuzzer target for what the cloud clients take from the services and
// the browser: JSON answers (albums, photos, folders, feeds, tokens, errors,
// pages that go on), flickr's form answers, and the browser's request to the
// sign-in listener. The input's first byte chooses the call and the second
// the answer's status; the rest is the answer's body (or the request).
#include "../net/FuzzServer.h"
#include "engines/cloud/CloudCommon.h"
#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>

using namespace orvane;
using namespace orvane::cloud;

namespace {

// State shared by every input: the application object, the local server that stands in for each
// service, and a temporary folder for token files. Members are built in declaration order, so argc
// and argv exist before QCoreApplication takes them, and they stay alive as long as it does.
struct Harness {
    int argc = 1;
    char name[8] = "fuzzer";
    char *argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    FuzzServer server;
    QTemporaryDir dir;

    // Points every service address at the local server and writes the given tokens to the named
    // file first, so that a following loadTokens() reads exactly these. An empty map is passed
    // where the call signs in from scratch.
    CloudConfig config(const QString &tokenFile, const TokenMap &tokens)
    {
        CloudConfig c;
        c.key = QStringLiteral("key");
        c.secret = QStringLiteral("secret");
        const QUrl base(QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));
        c.authBase = c.tokenBase = c.apiBase = c.contentBase = base;
        c.callbackPort = 1;
        c.tokenFile = dir.filePath(tokenFile);
        // Short time-out, few redirects and no rate-limit retries keep each input quick.
        c.http.timeoutMs = 500;
        c.http.maxRedirects = 2;
        c.http.rateLimitRetries = 0;
        c.http.useSystemCaCertificates = false;
        SaveTokenFile(c.tokenFile, tokens);
        return c;
    }
};

// 200 fills three of the eight slots, so success bodies are tried more often: data[1] = 10 gives
// 10 % 8 = 2, which is 200, while 11 gives 400.
const int kStatuses[] = {200, 200, 200, 400, 401, 404, 409, 500};

// Content-Length is taken from the body itself, so the client reads the whole fuzzed body, and the
// connection is closed after each answer.
QByteArray httpAnswer(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

void call(Harness &h, uint8_t op)
{
    const TokenMap oauth2 = {{"access_token", "a"}, {"refresh_token", "r"}};
    // Values 0 to 10 choose a call; 11 is handled by the entry point before it gets here, so the
    // default case is not reached from there.
    switch (op % 12) {
    case 0: {
        DropboxClient c(h.config("d.ini", oauth2));
        c.loadTokens();
        c.listFolder(QString(), true, 5000);
        break;
    }
    case 1: {
        DropboxClient c(h.config("d.ini", oauth2));
        c.loadTokens();
        c.driveInfo();
        break;
    }
    case 2: {
        DropboxClient c(h.config("d.ini", {}));
        c.exchangeCode(QStringLiteral("code"), QStringLiteral("verifier"));
        break;
    }
    case 3: {
        GooglePhotosClient c(h.config("g.ini", oauth2));
        c.loadTokens();
        c.albums();
        break;
    }
    case 4: {
        GooglePhotosClient c(h.config("g.ini", oauth2));
        c.loadTokens();
        c.albumPhotos(QStringLiteral("album"));
        break;
    }
    case 5: {
        GooglePhotosClient c(h.config("g.ini", oauth2));
        c.loadTokens();
        c.pollPickerSession(QStringLiteral("s"));
        c.pickedItems(QStringLiteral("s"));
        break;
    }
    case 6: {
        FacebookClient c(h.config("f.ini", oauth2));
        c.loadTokens();
        c.albums();
        break;
    }
    case 7: {
        FacebookClient c(h.config("f.ini", oauth2));
        c.loadTokens();
        c.pictures(QStringLiteral("1"));
        c.feed(10, 0);
        break;
    }
    case 8: {
        FlickrClient c(h.config("y.ini", {}));
        c.beginSignIn();
        break;
    }
    case 9: {
        FlickrClient c(h.config("y.ini", {{"oauth_token", "t"}, {"oauth_token_secret", "s"}}));
        c.loadTokens();
        c.sets();
        c.sizes(QStringLiteral("p"));
        break;
    }
    case 10: {
        // Calls through the OAuth2Session base pointer, so the shared token-refresh code runs with
        // a Google Photos client behind it.
        OAuth2Session *s = nullptr;
        GooglePhotosClient c(h.config("g.ini", oauth2));
        s = &c;
        s->loadTokens();
        s->refreshAccess();
        break;
    }
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first input and never deleted, so the application and server last until the
    // process exits.
    static Harness *h = new Harness;
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    if (data[0] % 12 == 11) {
        // The browser's request to the sign-in listener.
        const SignInRequest request = ParseSignInRequest(rest);
        (void)SignInAnswerBelongs(request.query, {QStringLiteral("state")}, QStringLiteral("expected"));
        return 0;
    }
    // Set before each call, so that call's requests are answered with this status and body.
    h->server.answer = httpAnswer(kStatuses[data[1] % 8], rest);
    try {
        call(*h, data[0]);
    } catch (const CloudError &e) {
        // Failing is allowed, but every CloudError must carry a message; an empty one stops the
        // run.
        if (e.text().isEmpty())
            __builtin_trap(); // a failure without a sentence
    }
    return 0;
}
