// Where the cloud services' tokens are kept: the secret ones in the keyring
// (an in-memory keyring here, running or not), the rest in the token file.
// Each service signs in against the fake services and a second client (the
// next start) finds its tokens; older files with tokens in clear move into
// the keyring; without a keyring the file keeps them, so no sign-in is lost.
#include "CloudFake.h"
#include "MailServers.h"

#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::cloud;
using namespace orvane::cloud::test;

namespace {

class MemoryKeyring : public Secrets {
public:
    bool running = true;
    QMap<QString, QString> entries;
    Lookup read(const QString &key) override
    {
        if (!running)
            return {};
        if (!entries.contains(key))
            return {Outcome::NotFound, {}};
        return {Outcome::Found, entries.value(key)};
    }
    bool write(const QString &key, const QString &value) override
    {
        if (running)
            entries.insert(key, value);
        return running;
    }
    bool remove(const QString &key) override
    {
        if (running)
            entries.remove(key);
        return running;
    }
    QJsonObject entry(const QString &tokenFile) const
    {
        return QJsonDocument::fromJson(entries.value(TokenKeyringKey(tokenFile)).toUtf8()).object();
    }
};

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The token file's [tokens] section as written.
QMap<QString, QString> fileTokens(const QString &path) { return LoadTokenFile(path); }

std::unique_ptr<CloudAccount> makeClient(Service service, const CloudConfig &c)
{
    switch (service) {
    case Service::Dropbox:
        return std::make_unique<DropboxClient>(c);
    case Service::Google:
        return std::make_unique<GooglePhotosClient>(c);
    case Service::Flickr:
        return std::make_unique<FlickrClient>(c);
    case Service::Facebook:
        return std::make_unique<FacebookClient>(c);
    }
    return {};
}

// The whole sign-in as the Authorize window runs it, for any service.
bool signIn(CloudAccount &account)
{
    const SignInStart start = account.startSignIn();
    LoopbackReceiver receiver;
    QString why;
    if (!receiver.listen(account.config().callbackPort, &why))
        return false;
    QMap<QString, QString> got;
    QObject::connect(&receiver, &LoopbackReceiver::received, [&got](const QMap<QString, QString> &q) { got = q; });
    receiver.expect(start.keys, start.expected);
    if (!browse(start.url) || !mail::test::waitUntil([&got] { return !got.isEmpty(); }, 5000))
        return false;
    account.completeSignIn(start, got);
    return true;
}

class CloudTokensTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { fake = new CloudFake; }
    static void TearDownTestSuite() { delete fake; }
    void SetUp() override { ASSERT_TRUE(fake->running()); }
    CloudConfig config(Service s) const
    {
        CloudConfig c = fake->config(s, dir.path());
        c.secrets = keyring;
        return c;
    }
    QTemporaryDir dir;
    std::shared_ptr<MemoryKeyring> keyring = std::make_shared<MemoryKeyring>();
    static CloudFake *fake;
};
CloudFake *CloudTokensTest::fake = nullptr;

// Each service's sign-in leaves its secret tokens in the keyring only; the
// next start (a new client) is signed in from there; DisConnect forgets them.
TEST_F(CloudTokensTest, EachServiceKeepsItsTokensInTheKeyringAndFindsThemAtTheNextStart)
{
    const struct {
        Service service;
        QStringList secret; // tokens that must not be in the file
        QString plain;      // a value the file keeps ("" when none)
    } cases[] = {{Service::Dropbox, {"access_token", "refresh_token"}, "expires_at"},
                 {Service::Google, {"access_token", "refresh_token"}, "expires_at"},
                 {Service::Facebook, {"access_token"}, ""},
                 {Service::Flickr, {"oauth_token", "oauth_token_secret"}, "username"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.secret.join(' ').toStdString() + " " + config(c.service).tokenFile.toStdString());
        const CloudConfig cfg = config(c.service);
        auto client = makeClient(c.service, cfg);
        ASSERT_TRUE(signIn(*client));
        ASSERT_TRUE(client->testTokens());

        const QJsonObject inKeyring = keyring->entry(cfg.tokenFile);
        const QByteArray text = fileText(cfg.tokenFile);
        ASSERT_FALSE(text.isEmpty());
        for (const QString &name : c.secret) {
            const QString value = inKeyring.value(name).toString();
            EXPECT_FALSE(value.isEmpty()) << name.toStdString() << " is in the keyring";
            EXPECT_FALSE(text.contains(value.toUtf8())) << name.toStdString() << " is not in the file:\n"
                                                        << text.toStdString();
            EXPECT_FALSE(fileTokens(cfg.tokenFile).contains(name));
        }
        if (!c.plain.isEmpty()) {
            EXPECT_TRUE(fileTokens(cfg.tokenFile).contains(c.plain)) << text.toStdString();
            EXPECT_FALSE(inKeyring.contains(c.plain));
        }

        // The next start.
        auto later = makeClient(c.service, config(c.service));
        later->loadTokens();
        EXPECT_TRUE(later->testTokens());

        // DisConnect forgets them in both places; a start after has none.
        later->clearTokens();
        EXPECT_FALSE(keyring->entries.contains(TokenKeyringKey(cfg.tokenFile)));
        auto after = makeClient(c.service, config(c.service));
        after->loadTokens();
        EXPECT_FALSE(after->testTokens());
    }
}

// A refreshed token replaces the one in the keyring, not the file.
TEST_F(CloudTokensTest, ARefreshedTokenGoesToTheKeyring)
{
    DropboxClient client(config(Service::Dropbox));
    ASSERT_TRUE(signIn(client));
    const QString before = keyring->entry(client.config().tokenFile).value("access_token").toString();
    fake->fault("/dropbox/api/2/files/list_folder", "expire");
    EXPECT_FALSE(client.listFolder().isEmpty());
    const QString after = keyring->entry(client.config().tokenFile).value("access_token").toString();
    EXPECT_FALSE(after.isEmpty());
    EXPECT_NE(after, before);
    EXPECT_FALSE(fileText(client.config().tokenFile).contains(after.toUtf8()));
}

// A token file of an older copy (tokens in clear) is read as it is, and its
// secret tokens move into the keyring: the file is rewritten without them,
// still readable by the user only. Without a keyring, nothing moves and a
// later start with one moves them then.
TEST_F(CloudTokensTest, AnOlderFileWithTokensInClearMovesThemIntoTheKeyring)
{
    for (const bool keyringRunsFirst : {true, false}) {
        SCOPED_TRACE(keyringRunsFirst ? "keyring running" : "keyring not running at first");
        QTemporaryDir root;
        CloudConfig cfg = config(Service::Dropbox);
        cfg.tokenFile = root.filePath("dropbox.ini");
        keyring->entries.clear();
        keyring->running = keyringRunsFirst;
        SaveTokenFile(cfg.tokenFile, {{"access_token", "OLD-ACCESS"}, {"refresh_token", "OLD-REFRESH"},
                                      {"expires_at", "1700000000"}});

        const TokenMap read = LoadTokens(cfg);
        EXPECT_EQ(read.value("access_token"), "OLD-ACCESS");
        EXPECT_EQ(read.value("refresh_token"), "OLD-REFRESH");
        EXPECT_EQ(read.value("expires_at"), "1700000000");
        EXPECT_FALSE(read.contains(kTokensInKeyring));
        if (!keyringRunsFirst) {
            EXPECT_TRUE(fileText(cfg.tokenFile).contains("OLD-REFRESH")) << "nothing is lost without a keyring";
            keyring->running = true;
            EXPECT_EQ(LoadTokens(cfg).value("refresh_token"), "OLD-REFRESH");
        }
        const QByteArray text = fileText(cfg.tokenFile);
        EXPECT_FALSE(text.contains("OLD-ACCESS")) << text.toStdString();
        EXPECT_FALSE(text.contains("OLD-REFRESH")) << text.toStdString();
        EXPECT_TRUE(text.contains("1700000000"));
        EXPECT_EQ(QFileInfo(cfg.tokenFile).permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        EXPECT_EQ(keyring->entry(cfg.tokenFile).value("refresh_token").toString(), "OLD-REFRESH");
        EXPECT_TRUE(QDir(root.path()).entryList(QDir::Files).size() == 1) << "no temporary file is left";

        // The next start reads them back from the keyring.
        const TokenMap again = LoadTokens(cfg);
        EXPECT_EQ(again.value("access_token"), "OLD-ACCESS");
        EXPECT_EQ(again.value("refresh_token"), "OLD-REFRESH");
    }
}

// Without a keyring the tokens are written to the file (readable by the user
// only) and the sign-in survives the restart; a keyring that stops running
// later does not lose tokens that were written to the file meanwhile; one
// that runs no more while its entry holds the tokens leaves the account
// signed out without touching the file, so a later start with it finds them.
TEST_F(CloudTokensTest, WithoutAKeyringTheFileKeepsTheTokens)
{
    keyring->running = false;
    DropboxClient client(config(Service::Dropbox));
    ASSERT_TRUE(signIn(client));
    EXPECT_TRUE(keyring->entries.isEmpty());
    EXPECT_EQ(fileTokens(client.config().tokenFile).value("access_token"), client.tokens().value("access_token"));
    EXPECT_EQ(QFileInfo(client.config().tokenFile).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    DropboxClient later(config(Service::Dropbox));
    later.loadTokens();
    EXPECT_TRUE(later.testTokens());

    // Without any keyring service at all (the program's tests, a desktop without one).
    CloudConfig none = config(Service::Facebook);
    none.secrets.reset();
    FacebookClient facebook(none);
    ASSERT_TRUE(signIn(facebook));
    FacebookClient facebookLater(none);
    facebookLater.loadTokens();
    EXPECT_TRUE(facebookLater.testTokens());

    // Into the keyring once it runs; then it stops: signed out, file kept.
    keyring->running = true;
    later.loadTokens();
    ASSERT_FALSE(keyring->entries.isEmpty());
    const QByteArray marked = fileText(client.config().tokenFile);
    keyring->running = false;
    DropboxClient whileStopped(config(Service::Dropbox));
    whileStopped.loadTokens();
    EXPECT_FALSE(whileStopped.hasTokens());
    EXPECT_EQ(fileText(client.config().tokenFile), marked);
    keyring->running = true;
    DropboxClient back(config(Service::Dropbox));
    back.loadTokens();
    EXPECT_TRUE(back.testTokens());
}

} // namespace
