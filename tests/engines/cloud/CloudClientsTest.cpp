// The four cloud clients against the fake services on 127.0.0.1: sign-in
// through the loopback listener (PKCE for OAuth 2, signatures for flickr's
// OAuth 1.0a), tokens kept and refreshed, listings, uploads (an upload
// session for a large Dropbox file), downloads, the Google Picker, the
// Facebook upload refusal, and the service failures a user meets: 429
// answers, server errors, cut connections.
#include "CloudFake.h"
#include "MailServers.h"

#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::cloud;
using namespace orvane::cloud::test;

namespace {

// Builds bytes that are the same on every call for a given size, so an upload and its download can
// be compared byte for byte without a fixture file. The i / 97 term shifts the sequence every 97
// bytes, so it does not simply repeat every 256: i = 1 gives 13, and i = 97 gives (1261 + 1) &
// 0xFF = 238.
QByteArray pattern(int size)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 13 + i / 97) & 0xFF);
    return data;
}

// Returns the path it was given, so one expression can both create the file and hand its name to
// an upload.
QString writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
    return path;
}

// A missing or unreadable file yields an empty array, which then fails the comparison with the
// expected bytes instead of throwing.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the Authorize window does: the listener, the browser, the code exchanged.
QMap<QString, QString> signIn(OAuth2Session &client, bool exchange = true)
{
    LoopbackReceiver receiver;
    QString why;
    // Listens on the callback port from the client's config; if that fails, the listener's reason
    // is printed with the failure.
    EXPECT_TRUE(receiver.listen(client.config().callbackPort, &why)) << why.toStdString();
    QMap<QString, QString> got;
    // got is filled only when the received signal arrives, which is why the code below waits on it
    // instead of reading it at once.
    QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got = q; });
    const PkcePair pkce = MakePkce();
    const QString state = RandomState();
    // The state is registered before the browser is sent, so the callback cannot arrive before the
    // receiver would accept it; a request arriving before expect gets a 404, as the SignInListener
    // test shows.
    receiver.expect({"state"}, state);
    EXPECT_TRUE(browse(client.authorizeUrl(state, pkce)));
    // Waits up to five seconds. On a timeout got stays empty, and the state check below fails
    // instead of the test hanging.
    mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000);
    EXPECT_EQ(got.value("state"), state);
    // With exchange false the code stays unused, so a test can try its own exchange, as the
    // wrong-verifier case does.
    if (exchange)
        client.exchangeCode(got.value("code"), pkce.verifier);
    // The verifier is added to the returned answer for callers that exchange the code themselves.
    got.insert("verifier", pkce.verifier);
    return got;
}

// One CloudFake serves the whole suite: it is created before the first test and deleted after the
// last. Its counters therefore carry over from test to test, which is why tests read a counter
// before acting and compare against that value instead of zero.
class CloudClientsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fake = new CloudFake; }
    static void TearDownTestSuite() { delete fake; }
    // Each test stops here if the fake services did not start.
    void SetUp() override { ASSERT_TRUE(fake->running()); }
    // The token file lands in this test's own temporary folder. Clients built within one test
    // share that file, which the second-start checks rely on.
    CloudConfig config(Service s) const { return fake->config(s, tokens.path()); }
    QTemporaryDir tokens;
    static CloudFake *fake;
};
CloudFake *CloudClientsTest::fake = nullptr;

TEST(CloudCommon, PkceStateTokenFilesAndSignatures)
{
    // RFC 7636, appendix B.
    EXPECT_EQ(PkceChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    // Each MakePkce call draws a new random verifier, so two pairs differ, and its challenge must
    // equal PkceChallenge of its verifier.
    const PkcePair a = MakePkce(), b = MakePkce();
    // 64 characters lies within the 43 to 128 that PKCE allows for a verifier.
    EXPECT_EQ(a.verifier.size(), 64);
    EXPECT_NE(a.verifier, b.verifier);
    EXPECT_EQ(PkceChallenge(a.verifier), a.challenge);
    EXPECT_NE(RandomState(), RandomState());

    // OAuth 1.0a: the base string sorts encoded parameters, keeps the
    // address without its query, and the signature is HMAC-SHA1 over it.
    const QUrl url("https://api.example.com/services/rest?b=2");
    // Worked example: "x&y" is encoded once to x%26y inside the parameter string, then again to
    // x%2526y when the whole string is encoded; "n 1" likewise becomes n%25201. The method "post"
    // is upper-cased, parameters are sorted a, b, oauth_nonce, and b=2 appears only once although
    // it is in both the URL and params.
    const Params params = {{"oauth_nonce", "n 1"}, {"a", "x&y"}, {"b", "2"}};
    EXPECT_EQ(OAuth1BaseString("post", url, params),
              "POST&https%3A%2F%2Fapi.example.com%2Fservices%2Frest&a%3Dx%2526y%26b%3D2%26oauth_nonce%3Dn%25201");
    EXPECT_EQ(OAuth1Signature("GET", QUrl("http://photos.example.net/photos"),
                              {{"oauth_consumer_key", "dpf43f3p2l4k3l03"},
                               {"oauth_token", "nnpp935s01sl7vtp"},
                               {"oauth_signature_method", "HMAC-SHA1"},
                               {"oauth_timestamp", "1191242096"},
                               {"oauth_nonce", "kllo9940pd9333jh"},
                               {"oauth_version", "1.0"},
                               {"file", "vacation.jpg"},
                               {"size", "original"}},
                              "kd94hf93k423kf44", "pfkkdhi9sl3r4s00"),
              "tR3+Ty81lMeYAr/Fid0kMTYa/WM="); // the example request of OAuth 1.0 (RFC 5849), signed with its keys

    QTemporaryDir dir;
    const QString file = dir.filePath("dropbox.ini");
    // The values are stored under a "tokens" group of an INI file, as the QSettings read below
    // shows.
    SaveTokenFile(file, {{"access_token", "A1"}, {"refresh_token", "R1"}});
    // No group or other read or write bit may be set, so only the owner can read the tokens.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther |
                                               QFileDevice::WriteGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("tokens/access_token").toString(), "A1");
    EXPECT_EQ(LoadTokenFile(file).value("refresh_token"), "R1");
    // A cleared file and a file that was never written both load as an empty map.
    ClearTokenFile(file);
    EXPECT_TRUE(LoadTokenFile(file).isEmpty());
    EXPECT_TRUE(LoadTokenFile(dir.filePath("none.ini")).isEmpty());
    // A folder that does not exist makes saving throw instead of losing the tokens silently.
    EXPECT_THROW(SaveTokenFile(dir.filePath("no/folder/x.ini"), {{"a", "b"}}), CloudError);
}

TEST_F(CloudClientsTest, DropboxSignInStoredTokensAndRefresh)
{
    DropboxClient client(config(Service::Dropbox));
    // A client with no tokens gets false from testTokens, not an exception.
    EXPECT_FALSE(client.testTokens());
    const int exchanged = fake->stat("dropbox codes exchanged");
    signIn(client);
    EXPECT_EQ(fake->stat("dropbox codes exchanged"), exchanged + 1);
    ASSERT_TRUE(client.hasTokens());
    ASSERT_TRUE(client.canRefresh());

    // A second start: the tokens come from the file.
    DropboxClient later(config(Service::Dropbox));
    // Reads the file the first client wrote, since both use the same token folder.
    later.loadTokens();
    EXPECT_TRUE(later.testTokens());
    EXPECT_EQ(later.driveInfo().accountName, "Test User");

    // An expired token is refreshed once and the call goes through; the
    // new token is kept in the file.
    const QString before = later.tokens().value("access_token");
    const int refreshed = fake->stat("dropbox refreshed");
    // The "expire" fault makes the fake answer list_folder as though the token had expired; the
    // client refreshes and repeats the call, so the listing still arrives.
    fake->fault("/dropbox/api/2/files/list_folder", "expire");
    EXPECT_FALSE(later.listFolder().isEmpty());
    EXPECT_EQ(fake->stat("dropbox refreshed"), refreshed + 1);
    // The file is read directly, not through the client, to prove the refreshed token was written
    // to it.
    EXPECT_NE(LoadTokenFile(config(Service::Dropbox).tokenFile).value("access_token"), before);

    // A sign-in whose verifier does not match is refused.
    DropboxClient other(config(Service::Dropbox));
    // The code is left unexchanged so it can be traded with a new verifier whose challenge was
    // never sent to the service.
    const auto got = signIn(other, false);
    try {
        other.exchangeCode(got.value("code"), MakePkce().verifier);
        // Reached only if exchangeCode returns instead of throwing.
        FAIL() << "a wrong verifier was accepted";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.kind(), CloudErrorKind::SignIn);
        EXPECT_TRUE(e.text().contains("PKCE")) << e.text().toStdString();
    }
}

TEST_F(CloudClientsTest, DropboxFilesFoldersUploadsAndDownloads)
{
    CloudConfig c = config(Service::Dropbox);
    // With a 64 KB threshold, the 20000-byte file goes up in one request and the 102400-byte file
    // takes a session in 24 KB chunks.
    c.uploadSessionThreshold = 64 * 1024;
    c.uploadChunkSize = 24 * 1024;
    DropboxClient client(c);
    signIn(client);

    // Listed in pages of four, followed through "continue".
    const int pages = fake->stat("dropbox continue");
    const QList<DropboxItem> all = client.listFolder();
    QStringList paths;
    for (const DropboxItem &i : all)
        paths << i.path;
    EXPECT_TRUE(paths.contains("/Photos/sea.jpg"));
    EXPECT_TRUE(paths.contains("/Empty"));
    EXPECT_GE(all.size(), 10);
    // Ten or more items at four per page need at least three pages, that is at least two
    // "continue" calls after the first request.
    EXPECT_GE(fake->stat("dropbox continue"), pages + 2);
    const auto sea = std::find_if(all.begin(), all.end(), [](const DropboxItem &i) { return i.name == "sea.jpg"; });
    ASSERT_NE(sea, all.end());
    EXPECT_FALSE(sea->folder);
    // The listed size must match the bytes the fake holds for the picture.
    EXPECT_EQ(sea->size, fake->picture("sea.jpg").size());
    EXPECT_EQ(sea->modified, QDateTime(QDate(2026, 12, 1), QTime(10, 20, 30), Qt::UTC));
    EXPECT_EQ(sea->parentPath(), "/Photos");

    const DropboxItem folder = client.createFolder("/Photos/New Folder");
    EXPECT_TRUE(folder.folder);
    EXPECT_EQ(folder.path, "/Photos/New Folder");
    // Creating the same folder a second time throws instead of returning the existing one.
    EXPECT_THROW(client.createFolder("/Photos/New Folder"), CloudError);

    QTemporaryDir dir;
    // A small file in one request, with progress up to its size.
    const QString small = writeFile(dir.filePath("small.jpg"), pattern(20000));
    qint64 lastDone = 0, lastTotal = 0;
    // The callback keeps only the latest values, so the checks below see the final report.
    const DropboxItem up = client.upload(small, "/Photos/New Folder/small.jpg", [&](qint64 d, qint64 t) { lastDone = d, lastTotal = t; });
    EXPECT_EQ(up.path, "/Photos/New Folder/small.jpg");
    EXPECT_EQ(lastDone, 20000);
    EXPECT_EQ(lastTotal, 20000);
    // The same name again gets a free name.
    EXPECT_EQ(client.upload(small, "/Photos/New Folder/small.jpg").name, "small (1).jpg");

    // A large one in a session: start, appends, finish, progress over the whole file.
    const QString large = writeFile(dir.filePath("large.bin"), pattern(100 * 1024));
    std::vector<qint64> seen;
    const DropboxItem big = client.upload(large, "/large.bin", [&](qint64 d, qint64 t) {
        // Every report gives the whole file as the total, not the size of the current chunk.
        EXPECT_EQ(t, 100 * 1024);
        seen.push_back(d);
    });
    EXPECT_EQ(big.size, 100 * 1024);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 100 * 1024);
    // The done values must never go down across chunks.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    const QJsonObject sessions = fake->state().value("sessions").toObject();
    // Exactly one session exists, so the two small uploads above did not open one.
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions.begin().value().toInt(), 5); // 24 + 24 + 24 + 24 + 4 KB

    // Downloads come back byte for byte; a missing file leaves nothing.
    client.download("/large.bin", dir.filePath("back.bin"));
    EXPECT_EQ(readFile(dir.filePath("back.bin")), pattern(100 * 1024));
    // A failed download throws and leaves no partial file at the target path.
    EXPECT_THROW(client.download("/nothing.jpg", dir.filePath("none.jpg")), CloudError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.jpg")));
    // The preview link serves the picture.
    const QUrl link = client.temporaryLink("/Photos/sea.jpg");
    // The link is fetched with a plain HttpClient that carries no access token, so it works on its
    // own.
    EXPECT_EQ(net::HttpClient(c.http).get(link).body, fake->picture("sea.jpg"));
}

TEST_F(CloudClientsTest, FailuresOfTheServiceEndClearly)
{
    DropboxClient client(config(Service::Dropbox));
    signIn(client);
    const QString route = "/dropbox/api/2/files/list_folder";

    // 429: tried again after the second the service asks for.
    QElapsedTimer t;
    t.start();
    fake->fault(route, "429");
    EXPECT_FALSE(client.listFolder().isEmpty());
    // 900 rather than 1000 ms leaves room for timer imprecision while still proving the client
    // waited.
    EXPECT_GE(t.elapsed(), 900);

    // Each case gives a fault kind, the error kind expected, and text the message must contain.
    struct Case {
        const char *kind;
        CloudErrorKind error;
        const char *said;
    } const cases[] = {{"500", CloudErrorKind::Service, "Dropbox"},
                       {"cut", CloudErrorKind::Network, "cut before the answer was complete"}};
    for (const Case &c : cases) {
        // Labels any failure inside the loop with the fault kind.
        SCOPED_TRACE(c.kind);
        fake->fault(route, c.kind);
        try {
            client.listFolder();
            FAIL() << "no error";
        } catch (const CloudError &e) {
            EXPECT_EQ(e.kind(), c.error);
            EXPECT_TRUE(e.text().contains(c.said)) << e.text().toStdString();
        }
    }
    // A service that stays busy ends with its 429 after the two retries.
    fake->fault(route, "429", 3);
    try {
        client.listFolder();
        FAIL() << "no error";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.status(), 429);
    }
    // The three faults are used up by then, so the next listing goes through.
    EXPECT_FALSE(client.listFolder().isEmpty());
}

TEST_F(CloudClientsTest, GooglePhotosAlbumsUploadsAndPicker)
{
    GooglePhotosClient client(config(Service::Google));
    signIn(client);
    EXPECT_TRUE(client.testTokens());

    QList<GoogleAlbum> albums = client.albums();
    ASSERT_FALSE(albums.isEmpty());
    EXPECT_EQ(albums.first().title, "Trip to the sea");
    // made is kept for its id, which the photo upload below targets.
    const GoogleAlbum made = client.createAlbum("Orvane Album");
    client.createAlbum("Third");
    albums = client.albums(); // two pages of two
    QStringList titles;
    for (const auto &a : albums)
        titles << a.title;
    // Only the first three titles are checked: the fake's own album first, then the two new ones
    // in the order they were made.
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"Trip to the sea", "Orvane Album", "Third"}));

    const QList<GooglePhoto> photos = client.albumPhotos(albums.first().id);
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].fileName, "sea.jpg");
    EXPECT_EQ(photos[0].description, "The sea at noon");
    EXPECT_EQ(client.downloadPhoto(photos[0]), fake->picture("sea.jpg"));

    QTemporaryDir dir;
    const QString file = writeFile(dir.filePath("beach.jpg"), fake->picture("hills.jpg"));
    // The uploaded photo takes its name from the local file, beach.jpg, although its bytes are
    // those of hills.jpg.
    const GooglePhoto up = client.uploadPhoto(made.id, file, "A walk on the beach");
    EXPECT_EQ(up.fileName, "beach.jpg");
    const QList<GooglePhoto> inMade = client.albumPhotos(made.id);
    ASSERT_EQ(inMade.size(), 1);
    EXPECT_EQ(inMade[0].description, "A walk on the beach");
    EXPECT_EQ(client.downloadPhoto(inMade[0]), fake->picture("hills.jpg"));

    // The user's other photos: a Picker session filled in the browser.
    const PickerSession session = client.createPickerSession();
    // The client reports the fake's poll interval in milliseconds.
    EXPECT_EQ(session.pollIntervalMs, 200);
    // Before the picker address is visited, the session's items are not set and asking for them
    // throws.
    EXPECT_FALSE(client.pollPickerSession(session.id).itemsSet);
    EXPECT_THROW(client.pickedItems(session.id), CloudError);
    // Fetching the picker address is what marks the session's items as chosen in the fake.
    EXPECT_TRUE(browse(session.pickerUri));
    EXPECT_TRUE(client.pollPickerSession(session.id).itemsSet);
    const QList<GooglePhoto> picked = client.pickedItems(session.id);
    ASSERT_EQ(picked.size(), 2);
    EXPECT_EQ(picked[0].fileName, "family.jpg");
    EXPECT_EQ(client.downloadPhoto(picked[0]), fake->picture("hills.jpg"));
    client.deletePickerSession(session.id);
    // Once deleted, the session is unknown and polling it throws.
    EXPECT_THROW(client.pollPickerSession(session.id), CloudError);

    EXPECT_EQ(DurationMs("5s", 1), 5000);
    // Fractions of a second are kept: "1.5s" gives 1500.
    EXPECT_EQ(DurationMs("1.5s", 1), 1500);
    // Text that cannot be read as a duration yields the fallback given as the second argument.
    EXPECT_EQ(DurationMs("soon", 7), 7);
}

// The services over HTTPS, their CA trusted only as a CA of the system's
// store is: a folder with hash links, as Debian lays it out.
TEST(CloudOverTls, ServicesAreTrustedThroughTheSystemStore)
{
    // true starts the fake over HTTPS.
    CloudFake secure(true);
    ASSERT_TRUE(secure.running());
    ASSERT_TRUE(secure.base().startsWith("https://"));
    QTemporaryDir tokens;
    auto systemOnly = [&](Service s) {
        CloudConfig c = secure.config(s, tokens.path());
        // Removing the test CA from the extra certificates leaves the system store as the only
        // source of trust.
        c.http.extraCaCertificates.clear();
        return c;
    };
    // A code the service does not know: refused by the service when it can
    // be reached, a network failure when its certificate is not trusted.
    auto exchangeFails = [&](Service s) {
        DropboxClient dropbox(systemOnly(s));
        try {
            dropbox.exchangeCode("unknown-code", "verifier");
        } catch (const CloudError &e) {
            return e;
        }
        // A Local error marks the case where the unknown code was accepted, which the checks below
        // then reject.
        return CloudError(CloudErrorKind::Local, "accepted");
    };
    {
        // While store exists, the test CA is in the system store folder; it is gone again once the
        // scope ends.
        net::test::SystemStoreFolder store({mail::test::testCa().caCert});
        ASSERT_TRUE(store.ok());
        // The connection is trusted, so the unknown code reaches the service and is refused as a
        // sign-in error.
        const CloudError refused = exchangeFails(Service::Dropbox);
        EXPECT_EQ(refused.kind(), CloudErrorKind::SignIn) << refused.text().toStdString();
        FlickrClient flickr(systemOnly(Service::Flickr));
        // beginSignIn makes a signed request over the same connection, so a valid address shows it
        // was trusted too.
        EXPECT_TRUE(flickr.beginSignIn().isValid());
    }
    {
        // With an empty store the fake's certificate cannot be verified, so both services fail
        // before any request is answered.
        net::test::SystemStoreFolder empty({});
        const CloudError unreachable = exchangeFails(Service::Dropbox);
        EXPECT_EQ(unreachable.kind(), CloudErrorKind::Network);
        EXPECT_TRUE(unreachable.text().contains("secure connection")) << unreachable.text().toStdString();
        FlickrClient flickr(systemOnly(Service::Flickr));
        EXPECT_THROW(flickr.beginSignIn(), CloudError);
    }
}

// A service that answers every request with the same JSON page; counts
// the requests and whether they carried the access token.
class SamePageService {
public:
    explicit SamePageService(QByteArray page) : m_page(std::move(page))
    {
        // Port 0 lets the system pick a free port, which base reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One newConnection signal may stand for several connections, so all pending ones are
            // taken.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Data is gathered until the blank line that ends the headers; bodies are
                    // never read.
                    m_seen += socket->readAll();
                    if (!m_seen.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // Once any request has carried the token text, withToken stays true.
                    withToken = withToken || m_seen.contains("access-token");
                    m_seen.clear();
                    // Content-Length and "Connection: close", then a disconnect, so each request
                    // gets its own connection and a complete answer.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(m_page.size()) + "\r\nConnection: close\r\n\r\n" + m_page);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl base() const { return QUrl(QString("http://127.0.0.1:%1/").arg(m_server.serverPort())); }
    int requests = 0;
    bool withToken = false;

private:
    QTcpServer m_server;
    QByteArray m_page, m_seen;
};

TEST(CloudListings, PagesThatGoOnForEverEndAndTheTokenStaysHome)
{
    QTemporaryDir dir;
    auto configAt = [&dir](const QUrl &base) {
        CloudConfig c;
        c.key = "key";
        // Every base points at the one local service, so no request can go elsewhere.
        c.apiBase = c.contentBase = c.tokenBase = c.authBase = base;
        c.tokenFile = dir.filePath("tokens.ini");
        c.http.timeoutMs = 5000;
        // The token saved here is the text SamePageService looks for in each request.
        SaveTokenFile(c.tokenFile, {{"access_token", "access-token"}});
        return c;
    };
    {
        // "More" with the cursor it gave before: followed once, not in a circle.
        SamePageService dropbox(R"({"entries":[{".tag":"file","name":"a.jpg","path_display":"/a.jpg"}],)"
                                R"("has_more":true,"cursor":"same"})");
        DropboxClient client(configAt(dropbox.base()));
        client.loadTokens();
        // The second answer repeats the cursor "same", so the client stops there: two requests
        // with one entry each give two items.
        EXPECT_EQ(client.listFolder().size(), 2);
        EXPECT_EQ(dropbox.requests, 2);
    }
    {
        SamePageService google(R"({"albums":[{"id":"1","title":"A"}],"nextPageToken":"same"})");
        GooglePhotosClient client(configAt(google.base()));
        client.loadTokens();
        // The same for Google, through a repeated nextPageToken.
        EXPECT_EQ(client.albums().size(), 2);
        EXPECT_EQ(google.requests, 2);
    }
    {
        // A next page elsewhere is not fetched: the token would go with it.
        SamePageService elsewhere("{}");
        SamePageService facebook(QByteArray(R"({"data":[{"id":"1","name":"A"}],"paging":{"next":")") +
                                 elsewhere.base().toEncoded() + R"(next"}})");
        FacebookClient client(configAt(facebook.base()));
        client.loadTokens();
        EXPECT_EQ(client.albums().size(), 1);
        EXPECT_EQ(facebook.requests, 1);
        // The first request did carry the token, so the zero below comes from the origin check,
        // not from a missing token.
        EXPECT_TRUE(facebook.withToken);
        EXPECT_EQ(elsewhere.requests, 0);
    }
    // Scheme, host and port must match the base. An explicit :443 equals the default HTTPS port,
    // and the path and query do not matter; user info or an empty address never matches.
    struct Case {
        const char *address, *base;
        bool same;
    } const origins[] = {
        {"https://graph.example/v1/next?x=1", "https://graph.example/v1/", true},
        {"https://graph.example:443/n", "https://graph.example/v1/", true},
        {"http://graph.example/n", "https://graph.example/v1/", false},
        {"https://graph.example.evil/n", "https://graph.example/v1/", false},
        {"https://graph.example:8443/n", "https://graph.example/v1/", false},
        {"https://user@graph.example/n", "https://graph.example/v1/", false},
        {"", "https://graph.example/v1/", false},
    };
    for (const Case &c : origins)
        EXPECT_EQ(SameService(QUrl(c.address), QUrl(c.base)), c.same) << c.address;
}

TEST(SignInListener, OnlyTheAnswerOfThisSignInIsTaken)
{
    LoopbackReceiver receiver;
    // A free port so the listener does not clash with other tests.
    const quint16 port = mail::test::freePort();
    QString why;
    ASSERT_TRUE(receiver.listen(port, &why)) << why.toStdString();
    QList<QMap<QString, QString>> got;
    QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got << q; });
    net::Options o;
    o.timeoutMs = 5000;
    const net::HttpClient browser(o);
    auto call = [&](const QString &query) {
        return browser.get(QUrl(QString("http://127.0.0.1:%1/%2").arg(port).arg(query)));
    };
    // Before the sign-in's state is known, nothing is taken.
    EXPECT_EQ(call("?code=early&state=").status, 404);
    // From here on, only a state equal to exactly this value, case included, is accepted.
    receiver.expect({"state"}, "Abc-123_xyz");
    // What any local page could send: errors, codes, wrong or missing states.
    const char *hostile[] = {"?error=x",
                             "?error=access_denied&error_description=%3Cb%3EEnter+your+password%3C%2Fb%3E",
                             "?code=stolen",
                             "?code=stolen&state=other",
                             "?code=stolen&state=Abc-123_xy",
                             "?code=stolen&state=Abc-123_xyzz",
                             "?code=stolen&state=abc-123_xyz",
                             "?code=stolen&state=",
                             "x?code=stolen&state=Abc-123_xyz",
                             "?code=stolen&oauth_token=Abc-123_xyz"};
    // Covers errors and codes without a state, states one character short or long, a case change,
    // an empty state, a path other than the root, and the right value under another parameter
    // name.
    for (const char *query : hostile) {
        SCOPED_TRACE(query);
        const net::Response answer = call(query);
        EXPECT_EQ(answer.status, 404);
        // Lets any queued received signal be delivered before got is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(got.isEmpty());
        // Rejected requests leave the listener running for the real answer.
        EXPECT_TRUE(receiver.listening());
    }
    // The service's answer, errors included, is taken once.
    const net::Response answer = call("?error=access_denied&state=Abc-123_xyz");
    EXPECT_TRUE(answer.ok()) << answer.errorText.toStdString();
    ASSERT_TRUE(mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000));
    EXPECT_EQ(got.first().value("error"), "access_denied");
    // After one answer is taken, even a correct state gets a 404.
    EXPECT_EQ(call("?code=again&state=Abc-123_xyz").status, 404);
    QCoreApplication::processEvents();
    EXPECT_EQ(got.size(), 1);
}

TEST(SignInListener, RequestLinesAreReadSafely)
{
    struct Case {
        QByteArray head;
        bool complete, ours;
        QString code;
    } const cases[] = {
        {"GET /?code=a%20b&state=s HTTP/1.1\r\nHost: x\r\n\r\n", true, true, "a b"},
        {"GET /?code=a&state=s HTTP/1.1", false, false, {}},
        {"POST /?code=a&state=s HTTP/1.1\r\n", true, false, {}},
        {"GET /favicon.ico HTTP/1.1\r\n", true, false, {}},
        {"GET / HTTP/1.1\r\n", true, false, {}},
        {"GET\r\n", true, false, {}},
        {"\r\n", true, false, {}},
        {"GET http://evil.example/?code=a&state=s HTTP/1.1\r\n", true, true, "a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.head.toStdString());
        const SignInRequest r = ParseSignInRequest(c.head);
        EXPECT_EQ(r.complete, c.complete);
        EXPECT_EQ(r.ours, c.ours);
        EXPECT_EQ(r.query.value("code"), c.code);
    }
    // An empty expected state matches nothing, not even an empty state.
    EXPECT_FALSE(SignInAnswerBelongs({{"state", ""}}, {"state"}, ""));
    // Any one of the listed keys may carry the expected value.
    EXPECT_TRUE(SignInAnswerBelongs({{"oauth_token", "t"}}, {"state", "oauth_token"}, "t"));
}

TEST_F(CloudClientsTest, FlickrSignedSignInSetsPhotosAndUploads)
{
    FlickrClient client(config(Service::Flickr));
    LoopbackReceiver receiver;
    QString why;
    ASSERT_TRUE(receiver.listen(client.config().callbackPort, &why)) << why.toStdString();
    QMap<QString, QString> got;
    QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got = q; });
    const int good = fake->stat("flickr signatures good");
    const QUrl authorize = client.beginSignIn();
    // Flickr's callback carries the request token instead of a state, so that token, decoded, is
    // what the receiver expects.
    receiver.expect({"oauth_token"}, QUrlQuery(authorize).queryItemValue("oauth_token", QUrl::FullyDecoded));
    ASSERT_TRUE(browse(authorize));
    ASSERT_TRUE(mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000));
    // Trades the request token and its verifier for the access token.
    client.finishSignIn(got.value("oauth_token"), got.value("oauth_verifier"));
    EXPECT_TRUE(client.hasTokens());
    EXPECT_EQ(client.userName(), "testuser");
    EXPECT_TRUE(client.testTokens());
    EXPECT_EQ(client.accountInfo(), "testuser");
    // The request token, the access token, the token test and the account query make at least four
    // signed calls.
    EXPECT_GE(fake->stat("flickr signatures good"), good + 4);
    // Zero can be compared directly: only this test signs Flickr requests, and its wrong-secret
    // case comes last.
    EXPECT_EQ(fake->stat("flickr signatures bad"), 0);

    const QList<FlickrSet> sets = client.sets();
    ASSERT_FALSE(sets.isEmpty());
    EXPECT_EQ(sets[0].title, "Coast");
    EXPECT_EQ(sets[0].description, "Walks on the coast");
    const QList<FlickrPhoto> photos = client.setPhotos(sets[0].id);
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].title, "Harbour");
    EXPECT_EQ(photos[0].tags, (QStringList{"boats", "dawn"}));
    // EXPECT_DOUBLE_EQ allows for rounding in the parsed coordinates.
    EXPECT_DOUBLE_EQ(photos[0].latitude, 48.1);
    EXPECT_DOUBLE_EQ(photos[0].longitude, -4.25);
    EXPECT_EQ(client.sizes(photos[0].id).size(), 2);
    EXPECT_EQ(client.download(client.largestUrl(photos[0].id)), fake->picture("sea.jpg"));

    // Upload to the stream, a new set with it, meta and tags; text with
    // reserved characters and other letters is signed right.
    QTemporaryDir dir;
    // The file name has an accented letter, a space and an ampersand, and the description adds %,
    // so encoding and signing are both exercised.
    const QString file = writeFile(dir.filePath("café & co.jpg"), fake->picture("red.png"));
    const QString id = client.uploadPhoto(file, "Photo to Send", "Café & croissants 100%");
    ASSERT_FALSE(id.isEmpty());
    const FlickrSet made = client.createSet("Holiday", "Holiday Description", id);
    client.setMeta(id, "Breakfast", "Café & croissants");
    client.setTags(id, "breakfast");
    const QString second = client.uploadPhoto(file, "Second", "");
    client.addPhotoToSet(made.id, second);
    const QJsonObject state = fake->state();
    // The fake's state is read directly to show that setMeta and setTags replaced what the upload
    // set.
    const QJsonObject photo = state.value("flickr_photos").toObject().value(id).toObject();
    EXPECT_EQ(photo.value("title").toString(), "Breakfast");
    EXPECT_EQ(photo.value("tags").toString(), "breakfast");
    bool found = false;
    for (const QJsonValue &s : state.value("flickr_sets").toArray())
        if (s.toObject().value("id").toString() == made.id) {
            found = true;
            // The set holds the photo it was created with and the second one added later.
            EXPECT_EQ(s.toObject().value("photos").toArray().size(), 2);
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(fake->stat("flickr signatures bad"), 0);

    // A wrong secret: every signature fails and the sign-in is needed again.
    CloudConfig wrong = config(Service::Flickr);
    // Only the secret differs: loadTokens below reads the tokens from the sign-in above.
    wrong.secret = "not-the-secret";
    FlickrClient bad(wrong);
    bad.loadTokens();
    // A failed signature makes testTokens return false, while sets throws.
    EXPECT_FALSE(bad.testTokens());
    EXPECT_THROW(bad.sets(), CloudError);
    EXPECT_GE(fake->stat("flickr signatures bad"), 1);
}

TEST_F(CloudClientsTest, FacebookListsFeedAndRefusesUploads)
{
    FacebookClient client(config(Service::Facebook));
    signIn(client);
    // Facebook gives no refresh token, so this client cannot refresh.
    EXPECT_FALSE(client.canRefresh());
    EXPECT_TRUE(client.testTokens());
    EXPECT_EQ(client.userName(), "Test User");
    const QList<FacebookAlbum> albums = client.albums();
    ASSERT_EQ(albums.size(), 2);
    EXPECT_EQ(albums[0].title, "Summer");
    EXPECT_EQ(albums[0].coverPhotoId, "fbp1");
    EXPECT_EQ(albums[0].updated, QDateTime(QDate(2026, 7, 5), QTime(9, 7, 2), Qt::UTC));
    const QList<FacebookPicture> pictures = client.pictures(albums[0].id);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_TRUE(pictures[0].caption.isEmpty());
    EXPECT_EQ(pictures[2].caption, "Picnic");
    EXPECT_TRUE(pictures[0].imageUrl.endsWith("/fbp1.jpg")); // the largest size
    EXPECT_EQ(client.downloadPicture(QUrl(pictures[0].imageUrl)), fake->picture("sea.jpg"));
    // Asking for one picture's address gives the same address the listing chose.
    EXPECT_EQ(client.imageUrl("fbp1"), QUrl(pictures[0].imageUrl));
    // An album without pictures gives an empty list, not an error.
    EXPECT_TRUE(client.pictures(albums[1].id).isEmpty());

    const QList<FeedItem> feed = client.feed(10, 0);
    ASSERT_EQ(feed.size(), 10);
    EXPECT_EQ(feed[1].likes, 2);
    EXPECT_EQ(feed[1].userName, "Friend 1");
    EXPECT_EQ(feed[1].text, "Post number 1");
    EXPECT_EQ(feed[2].story, "Friend 2 shared a memory.");
    EXPECT_EQ(client.feed(10, 10).size(), 12); // all there are, the caller shows those from 10 on

    try {
        // The upload is refused with NotSupported.
        client.postImage("hello", "/tmp/x.jpg", albums[0].id);
        FAIL() << "an upload was tried";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.kind(), CloudErrorKind::NotSupported);
        EXPECT_TRUE(e.text().startsWith("Facebook no longer lets programs upload photos"));
    }

    // An expired token has no refresh: signing in again is asked for.
    fake->fault("/facebook/v19.0/me/albums", "expire");
    try {
        client.albums();
        FAIL() << "an expired token was accepted";
    } catch (const CloudError &e) {
        EXPECT_EQ(e.kind(), CloudErrorKind::SignIn);
    }
    // Afterwards the token test fails as well.
    EXPECT_FALSE(client.testTokens());
}

} // namespace
