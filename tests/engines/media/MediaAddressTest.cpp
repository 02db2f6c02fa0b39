// Web addresses given to the player: the server's certificate is checked
// against the system's store (a CA trusted through a Debian-style folder is
// accepted, any other refused), an https address never falls back to http,
// and only the web's protocols are opened. Servers are the HTTP test
// server of the download tests, on 127.0.0.1.
#include "MailServers.h"
#include "ScriptServer.h"
#include "engines/media/MediaPlayer.h"
#include "engines/net/HttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace orvane::media;
using orvane::net::test::ScriptServer;
using orvane::net::test::SystemStoreFolder;

namespace {

// Silence as a WAV file, 8 kHz mono 16-bit (half a second unless told).
QByteArray silentWav(quint32 samples = 4000)
{
    const quint32 dataBytes = samples * 2;
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char *>(&(v = qToLittleEndian(v))), 2); };
    wav += "RIFF";
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    wav += "data";
    u32(dataBytes);
    wav += QByteArray(int(dataBytes), '\0');
    return wav;
}

// A client that trusts the test CA (for asking the TLS server what it saw).
orvane::net::Options quickClient()
{
    orvane::net::Options o;
    o.extraCaCertificates = orvane::mail::test::testCa().caCertificates();
    return o;
}

class MediaAddressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root = new QTemporaryDir;
        QFile f(root->filePath("tone.wav"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(silentWav());
        f.close();
        QFile longer(root->filePath("long.wav"));
        ASSERT_TRUE(longer.open(QIODevice::WriteOnly));
        longer.write(silentWav(8000 * 20));
        longer.close();
        plain = new ScriptServer("engines/net/http_test_server.py", {root->path()});
        tls = new ScriptServer("engines/net/http_test_server.py", {root->path()}, true);
    }
    static void TearDownTestSuite()
    {
        delete plain;
        delete tls;
        delete root;
    }
    static MediaResult probe(const QString &address)
    {
        MediaInfo info;
        return probeMedia(address, &info, {"icy=1"});
    }
    static QTemporaryDir *root;
    static ScriptServer *plain, *tls;
};
QTemporaryDir *MediaAddressTest::root = nullptr;
ScriptServer *MediaAddressTest::plain = nullptr;
ScriptServer *MediaAddressTest::tls = nullptr;

TEST_F(MediaAddressTest, CertificatesAreCheckedAgainstTheSystemStore)
{
    ASSERT_TRUE(tls->running());
    const QString address = tls->url("/tone.wav").toString();
    {
        SystemStoreFolder store({orvane::mail::test::testCa().caCert});
        ASSERT_TRUE(store.ok());
        const MediaResult trusted = probe(address);
        EXPECT_TRUE(trusted.ok()) << trusted.message.toStdString();
    }
    {
        // The same server, its CA unknown to the store (as a self-signed one is).
        SystemStoreFolder other({orvane::mail::test::unknownCa().caCert});
        ASSERT_TRUE(other.ok());
        const MediaResult refused = probe(address);
        EXPECT_EQ(refused.status, MediaStatus::OpenFailed);
        EXPECT_TRUE(refused.message.contains("certificate is not trusted")) << refused.message.toStdString();
    }
}

TEST_F(MediaAddressTest, OnlyWebProtocolsAndNoFallBackToHttp)
{
    ASSERT_TRUE(plain->running());
    SystemStoreFolder store({orvane::mail::test::testCa().caCert});
    ASSERT_TRUE(store.ok());
    const MediaResult served = probe(plain->url("/tone.wav").toString());
    EXPECT_TRUE(served.ok()) << served.message.toStdString();
    const MediaResult local = probe(QUrl::fromLocalFile(root->filePath("tone.wav")).toString());
    EXPECT_TRUE(local.ok()) << local.message.toStdString();

    struct Case {
        const char *what;
        QString address;
        const char *said;
    } const cases[] = {
        {"https redirected to http", tls->url("/to-http").toString(), "redirects to an insecure (http) address"},
        {"ftp", QStringLiteral("ftp://127.0.0.1:%1/tone.wav").arg(plain->port()), "\"ftp\", which the player does not open"},
        {"a bare TCP stream", QStringLiteral("tcp://127.0.0.1:%1").arg(plain->port()), "\"tcp\", which the player does not open"},
        {"rtmp", QStringLiteral("rtmp://127.0.0.1:%1/live").arg(plain->port()), "\"rtmp\", which the player does not open"},
        {"a listening http address", QStringLiteral("http://127.0.0.1:%1/tone.wav").arg(plain->port()), nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A "listen" option would make the player a server; it is overridden.
        MediaInfo info;
        const MediaResult r = probeMedia(c.address, &info, {"listen=1", "protocol_whitelist=ftp,rtmp,http,tcp,file"});
        if (!c.said) {
            EXPECT_TRUE(r.ok()) << r.message.toStdString();
            continue;
        }
        EXPECT_EQ(r.status, MediaStatus::OpenFailed);
        EXPECT_TRUE(r.message.contains(c.said)) << r.message.toStdString();
    }
}

// A secure address a server redirects to plain http is refused before any
// plain request goes out, however the Location value is written (FFmpeg
// skips blanks before it, and takes "HTTP://" as plain http too), when the
// player opens it and when it is probed; a redirect to https is followed.
TEST_F(MediaAddressTest, ASecureAddressNeverLeadsToAPlainRequest)
{
    ASSERT_TRUE(plain->running());
    ASSERT_TRUE(tls->running());
    SystemStoreFolder store({orvane::mail::test::testCa().caCert});
    ASSERT_TRUE(store.ok());
    PlayerSettings quiet;
    quiet.audioEnabled = false;
    struct Case {
        const char *how;
        bool named; // FFmpeg itself refuses "HTTP://" ("Invalid argument"), before the guard
    } const cases[] = {{"padded", true}, {"tab", true}, {"upper", false}, {"bare", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        const QString address =
            tls->url(QStringLiteral("/to-plain/%1/%2/mark-%1.wav").arg(QLatin1String(c.how)).arg(plain->port())).toString();
        const MediaResult probed = probe(address);
        EXPECT_EQ(probed.status, MediaStatus::OpenFailed);
        MediaPlayer player(quiet);
        const MediaResult played = player.open(address);
        EXPECT_EQ(played.status, MediaStatus::OpenFailed);
        EXPECT_FALSE(player.isOpen());
        if (c.named) {
            EXPECT_TRUE(probed.message.contains("redirects to an insecure (http) address")) << probed.message.toStdString();
            EXPECT_TRUE(played.message.contains("redirects to an insecure (http) address")) << played.message.toStdString();
        }
    }
    const orvane::net::Response seen = orvane::net::HttpClient().get(plain->url("/seen"));
    ASSERT_TRUE(seen.ok()) << seen.errorText.toStdString();
    EXPECT_FALSE(seen.body.contains("mark-")) << seen.body.toStdString();

    // From one secure address to another is no downgrade.
    const MediaResult onward = probe(tls->url("/redirect/2/tone.wav").toString());
    EXPECT_TRUE(onward.ok()) << onward.message.toStdString();
}

// A seek reconnects a web address, and FFmpeg follows a redirect then too:
// the server answering a range with a redirect to plain http gets no plain
// request, whether the demuxer seeks while it opens (a WAV looks past its
// data) or the user seeks while it plays.
TEST_F(MediaAddressTest, ASeekNeverLeadsToAPlainRequest)
{
    ASSERT_TRUE(plain->running());
    ASSERT_TRUE(tls->running());
    SystemStoreFolder store({orvane::mail::test::testCa().caCert});
    ASSERT_TRUE(store.ok());
    const auto address = [](const char *which) {
        return tls->url(QStringLiteral("/seek-to-plain/%1/%2/long.wav").arg(QLatin1String(which)).arg(plain->port())).toString();
    };
    {
        MediaPlayer player;
        const MediaResult opened = player.open(address("any"));
        EXPECT_EQ(opened.status, MediaStatus::OpenFailed);
        EXPECT_TRUE(opened.message.contains("redirects to an insecure (http) address")) << opened.message.toStdString();
        const MediaResult probed = probe(address("any"));
        EXPECT_EQ(probed.status, MediaStatus::OpenFailed);
    }
    {
        MediaPlayer player;
        const MediaResult opened = player.open(address("inside"));
        ASSERT_TRUE(opened.ok()) << opened.message.toStdString();
        // The player reads ahead (the whole file, this small); a seek back
        // then needs a new request (a seek forward would read on).
        player.play();
        const auto wait = [](int ms) {
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < ms)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        wait(700);
        player.setPosition(2.0);
        wait(1000);
        player.close();
    }
    const orvane::net::Response seen = orvane::net::HttpClient().get(plain->url("/seen"));
    ASSERT_TRUE(seen.ok()) << seen.errorText.toStdString();
    EXPECT_FALSE(seen.body.contains("mark-seek")) << seen.body.toStdString();
    // The secure server was asked for the range in the middle: the seek did happen.
    const orvane::net::Response asked = orvane::net::HttpClient(quickClient()).get(tls->url("/seen"));
    ASSERT_TRUE(asked.ok()) << asked.errorText.toStdString();
    EXPECT_GE(asked.body.count("/seek-to-plain/inside/"), 3) << asked.body.toStdString();
}

} // namespace
