// The tethering engine: the frame and datagram parsers, the installation's
// certificate, and two (or three) engines in one process on loopback that
// find each other, pair, and pass streams; hostile peers refused.
#include "engines/lan/LanIdentity.h"
#include "engines/lan/LanProtocol.h"
#include "engines/lan/TetherEngine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace orvane::lan;

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace orvane::lan {
void PrintTo(const Outcome &o, std::ostream *os)
{
    *os << KindName(o.kind);
    if (!o.peer.isEmpty())
        *os << " peer=" << o.peer.toStdString();
    if (!o.file.isEmpty())
        *os << " file=" << o.file.toStdString();
    if (o.size)
        *os << " size=" << o.size;
    if (o.port || o.lastPort)
        *os << " ports=" << o.port << ".." << o.lastPort;
    if (!o.reason.isEmpty())
        *os << " reason=" << o.reason.toStdString();
}
} // namespace orvane::lan

namespace {

// The outcome carried by a signal's argument.
Outcome OutcomeOf(const QVariant &argument) { return qvariant_cast<Outcome>(argument); }
std::string Told(const QVariant &argument) { return ::testing::PrintToString(OutcomeOf(argument)); }

bool WaitFor(const std::function<bool()> &done, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(2);
    }
    return true;
}

// ---- frames and datagrams ----

TEST(LanFrames, RoundTripFedInPiecesOfEverySize)
{
    QByteArray wire;
    wire += EncodeControl(FrameType::Hello, {{"version", kProtocolVersion}, {"manager", "Galvery"}});
    wire += EncodeControl(FrameType::StreamBegin, {{"stream", 7}, {"description", QString(3000, 'd')}, {"size", 5}});
    wire += EncodeControl(FrameType::StreamChannel, {{"stream", 7}, {"port", 40001}, {"ticket", "ab"}});
    wire += EncodeControl(FrameType::Bye, {});
    for (int piece : {1, 3, 4096, int(wire.size())}) {
        FrameParser parser;
        std::vector<Frame> frames;
        for (qsizetype at = 0; at < wire.size(); at += piece) {
            parser.feed(wire.mid(at, piece));
            while (auto f = parser.next())
                frames.push_back(*f);
        }
        ASSERT_FALSE(parser.failed()) << piece;
        ASSERT_EQ(frames.size(), 4u) << piece;
        EXPECT_EQ(frames[0].type, FrameType::Hello);
        EXPECT_EQ(frames[0].object.value("manager").toString(), "Galvery");
        EXPECT_EQ(frames[1].object.value("description").toString().size(), 3000);
        EXPECT_EQ(frames[2].type, FrameType::StreamChannel);
        EXPECT_EQ(frames[2].object.value("port").toInt(), 40001);
        EXPECT_EQ(frames[3].type, FrameType::Bye);
        EXPECT_EQ(parser.buffered(), 0);
    }
}

TEST(LanFrames, MalformedFramesPutTheParserInError)
{
    auto header = [](quint32 length, quint8 type) {
        QByteArray b(5, '\0');
        b[0] = char(length >> 24); b[1] = char(length >> 16); b[2] = char(length >> 8); b[3] = char(length);
        b[4] = char(type);
        return b;
    };
    struct Case {
        const char *label;
        QByteArray bytes;
    } cases[] = {
        {"unknown type", header(1, 99)},
        {"type zero", header(1, 0)},
        {"zero length", header(0, 1)},
        {"control over 64 KiB", header(64 * 1024 + 2, 1)},
        {"four gigabytes", header(0xffffffffu, 7)},
        {"not JSON", header(4, 1) + "abc"},
        {"JSON array", header(3, 1) + "[]"},
        {"stream bytes inside the session (version 1)", header(7, 8) + "\0\0\0\1ab"},
        {"stream end of version 1", header(3, 9) + "{}"},
    };
    for (const Case &c : cases) {
        FrameParser parser;
        parser.feed(c.bytes);
        EXPECT_FALSE(parser.next().has_value()) << c.label;
        EXPECT_TRUE(parser.failed()) << c.label;
        parser.feed(EncodeControl(FrameType::Bye, {}));
        EXPECT_FALSE(parser.next().has_value()) << c.label; // stays failed
    }
}

TEST(LanDatagrams, AnnouncementsRoundTripAndBadOnesAreDropped)
{
    Announcement a;
    a.manager = "Galvery";
    a.id = "0123abcd";
    a.port = 40000;
    a.replyPort = 47811;
    a.fingerprint = "ff00";
    a.profiles = {"GalveryApp1:Ann 12"};
    const auto back = ParseDatagram(EncodeDatagram(a));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->manager, "Galvery");
    EXPECT_EQ(back->id, "0123abcd");
    EXPECT_EQ(back->port, 40000);
    EXPECT_EQ(back->profiles, QStringList{"GalveryApp1:Ann 12"});

    QByteArray good = EncodeDatagram(a);
    const QByteArray bad[] = {
        QByteArray(),
        "hello",
        good.left(good.size() - 1),
        QByteArray(good).replace("\"version\":" + QByteArray::number(kDatagramVersion),
                                 "\"version\":" + QByteArray::number(kDatagramVersion + 1)),
        QByteArray(good).replace("\"replyPort\":47811", "\"replyPort\":70000"),
        QByteArray(good).replace("\"id\":\"0123abcd\"", "\"id\":\"\""),
        good + QByteArray(kMaxDatagram, ' '),
    };
    for (const QByteArray &b : bad)
        EXPECT_FALSE(ParseDatagram(b).has_value()) << b.left(60).toStdString();
    // Profile texts with control characters or over the bound are left out.
    a.profiles = {"ok", QString("bad\nline"), QString(300, 'x')};
    EXPECT_EQ(ParseDatagram(EncodeDatagram(a))->profiles, QStringList{"ok"});
}

// The user's name a profile text carries, for the windows' sentences.
TEST(LanProfiles, TheUserNameIsTheTextBetweenThePrefixAndTheNumber)
{
    const struct {
        const char *text, *user;
    } cases[] = {
        {"GalveryApp1:Bob 17", "Bob"},     {"GalveryApp1:Ann Marie 3", "Ann Marie"},
        {"GalveryApp1:17", ""},            {"GalveryApp1:Bob Mobile", "Bob Mobile"},
        {"GalveryApp1:R2D2 149", "R2D2"},  {"Elsewhere:Bob 1", ""},
        {"GalveryApp1:", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProfileUserName(c.text), c.user) << c.text;
}

TEST(LanPairingCode, SixDigitsOfBothCertificatesAndThisSessionsNonces)
{
    const QByteArray a = "aa11", b = "bb22", c = "cc33";
    const QByteArray n1(kNonceSize, '\1'), n2(kNonceSize, '\2'), n3(kNonceSize, '\3');
    const QString code = PairingCode(a, b, n1, n2);
    EXPECT_EQ(code.size(), 6);
    EXPECT_TRUE(code.toInt() >= 0);
    EXPECT_EQ(code, PairingCode(a, b, n1, n2));
    // Another certificate, another session or the roles swapped: another code
    // (a fixed code per pair of certificates could be searched for ahead).
    EXPECT_NE(code, PairingCode(a, c, n1, n2));
    EXPECT_NE(code, PairingCode(a, b, n1, n3));
    EXPECT_NE(code, PairingCode(b, a, n2, n1));
    EXPECT_EQ(NonceCommitment(n1).size(), 32);
    EXPECT_NE(NonceCommitment(n1), NonceCommitment(n2));
    EXPECT_EQ(KindOfDescription("PictureGalveryApp1:Ann 3|x.jpg"), DescriptionKind::Picture);
    EXPECT_EQ(KindOfDescription("FileRome^|^GalveryApp1:Ann 3"), DescriptionKind::File);
    EXPECT_EQ(KindOfDescription("MediaSomething"), DescriptionKind::Media);
    EXPECT_EQ(KindOfDescription("Script"), DescriptionKind::Unknown);
    EXPECT_EQ(KindOfDescription(" Picture"), DescriptionKind::Unknown);
}

// ---- identity ----

TEST(LanIdentity, MadeOnceKeptPrivateAndSetAsideWhenDamaged)
{
    QTemporaryDir root;
    const IdentityResult first = LoadOrCreateIdentity(root.path());
    ASSERT_TRUE(first.ok) << first.error.toStdString();
    EXPECT_TRUE(first.created);
    const QString keyPath = root.filePath(kKeyFile);
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(first.identity.fingerprint.size(), 64);
    EXPECT_FALSE(first.identity.id.isEmpty());

    chmod(QFile::encodeName(keyPath).constData(), 0644);
    const IdentityResult again = LoadOrCreateIdentity(root.path());
    ASSERT_TRUE(again.ok);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.identity.fingerprint, first.identity.fingerprint);
    EXPECT_EQ(again.identity.id, first.identity.id);
    ASSERT_EQ(stat(QFile::encodeName(keyPath).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    QFile f(keyPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("damaged");
    f.close();
    const IdentityResult fresh = LoadOrCreateIdentity(root.path());
    ASSERT_TRUE(fresh.ok) << fresh.error.toStdString();
    EXPECT_TRUE(fresh.created);
    EXPECT_NE(fresh.identity.fingerprint, first.identity.fingerprint);
    EXPECT_TRUE(QFile::exists(keyPath + ".bad"));
}

// The list of trusted computers: bad lines are skipped (a long line is
// never split into a line of its own), and a file too large to be ours is
// moved aside, never overwritten.
TEST(LanPins, TheListIsReadWithBoundsAndAnOversizedOneIsKeptAside)
{
    const QByteArray fp(64, 'a');
    const QByteArray text = "ann\t" + fp + "\tAnn\n"
                            "bad\tnot-hex\n"
                            "\t" + fp + "\n"
                            "long\t" + fp + "\t" + QByteArray(5000, 'x') + "\tsmuggled\t" + fp + "\n"
                            "bob\t" + QByteArray(64, 'b') + "\n";
    const auto pins = ParsePins(text);
    EXPECT_EQ(pins.size(), 2);
    EXPECT_EQ(pins.value("ann").first, fp);
    EXPECT_EQ(pins.value("ann").second, "Ann");
    EXPECT_EQ(pins.value("bob").first, QByteArray(64, 'b'));

    QTemporaryDir root;
    QFile big(root.filePath(kPinFile));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kMaxPinFileSize + 1));
    big.close();
    PinStore store(root.path());
    EXPECT_TRUE(store.pinned("ann").isEmpty());
    EXPECT_TRUE(QFileInfo(root.filePath(kPinFile) + ".bad").size() == kMaxPinFileSize + 1);
    EXPECT_TRUE(store.pin("ann", fp, "Ann"));
    EXPECT_EQ(PinStore(root.path()).pinned("ann"), fp);
}

// ---- engines on loopback ----

struct Copy {
    QTemporaryDir root;
    std::unique_ptr<TetherEngine> engine;
};

class LanEngines : public ::testing::Test {
protected:
    QTemporaryDir runtime;       // the same user's runtime folder
    quint16 base = quint16(30000 + QRandomGenerator::global()->bounded(30000));
    std::vector<std::unique_ptr<Copy>> copies;

    TetherEngine &make(const QString &profile, const QString &manager = kManagerText, const QString &runtimeFolder = {},
                       const QString &rootFolder = {}, bool confirmNewPeers = true,
                       const std::function<void(EngineConfig &)> &tweak = {})
    {
        auto c = std::make_unique<Copy>();
        EngineConfig config;
        config.rootFolder = rootFolder.isEmpty() ? c->root.path() : rootFolder;
        config.runtimeFolder = runtimeFolder.isEmpty() ? runtime.path() : runtimeFolder;
        config.discoveryPortBase = base;
        config.discoveryPortCount = 6;
        config.discoveryTimeoutMs = 400;
        config.idleTimeoutMs = 3000;
        config.handshakeTimeoutMs = 1500;
        config.managerText = manager;
        config.profileText = profile;
        config.confirmNewPeers = confirmNewPeers;
        if (tweak)
            tweak(config);
        c->engine = std::make_unique<TetherEngine>(config);
        EXPECT_TRUE(c->engine->start()) << ::testing::PrintToString(c->engine->startFailure());
        copies.push_back(std::move(c));
        return *copies.back()->engine;
    }

    // Discovers from `from` and pairs with every Galvery manager found.
    QList<RemoteManager> findAndPair(TetherEngine &from)
    {
        QSignalSpy ended(&from, &TetherEngine::endManagersDiscovery);
        from.DiscoverManagers();
        EXPECT_TRUE(ended.wait(5000));
        const QList<RemoteManager> found = from.remoteManagers();
        for (const RemoteManager &m : found) {
            if (m.managerText == kManagerText)
                from.PairManager(m.id);
        }
        return found;
    }

    static QStringList profileTexts(const TetherEngine &e)
    {
        QStringList out;
        for (const RemoteProfile &p : e.remoteProfiles())
            out << p.text;
        return out;
    }
};

// Test runs give every test process ports of its own through the environment;
// anything but a usable port number leaves the program's own ports.
TEST(LanPorts, DiscoveryPortsFollowTheEnvironmentOnlyWithAUsablePortNumber)
{
    const QByteArray saved = qgetenv("ORVANE_LAN_PORT_BASE");
    const struct {
        const char *value; // nullptr: not set
        quint16 base;
    } cases[] = {{nullptr, 47810}, {"23456", 23456}, {"abc", 47810}, {"80", 47810}, {"70000", 47810}};
    for (const auto &c : cases) {
        if (c.value)
            qputenv("ORVANE_LAN_PORT_BASE", c.value);
        else
            qunsetenv("ORVANE_LAN_PORT_BASE");
        EXPECT_EQ(DefaultDiscoveryPortBase(), c.base) << (c.value ? c.value : "(not set)");
        EXPECT_EQ(EngineConfig().discoveryPortBase, c.base);
    }
    if (saved.isNull())
        qunsetenv("ORVANE_LAN_PORT_BASE");
    else
        qputenv("ORVANE_LAN_PORT_BASE", saved);
}

TEST_F(LanEngines, DefaultScopeStaysOnLoopback)
{
    const QByteArray saved = qgetenv("ORVANE_LAN_SCOPE");
    qunsetenv("ORVANE_LAN_SCOPE");
    EngineConfig defaults;
    EXPECT_EQ(defaults.scope, Scope::Loopback);
    TetherEngine &a = make("GalveryApp1:Ann 1");
    TetherEngine &b = make("GalveryApp1:Bob 2");
    EXPECT_EQ(a.effectiveScope(), Scope::Loopback);
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().size() == 1 && b.pairedManagers().size() == 1; }));
    qputenv("ORVANE_LAN_SCOPE", saved);
    for (TetherEngine *e : {&a, &b}) {
        EXPECT_FALSE(e->destinations().isEmpty());
        for (const QHostAddress &to : e->destinations())
            EXPECT_TRUE(to.isLoopback()) << to.toString().toStdString();
        for (const QHostAddress &bound : e->boundAddresses())
            EXPECT_TRUE(bound.isLoopback()) << bound.toString().toStdString();
    }
}

TEST_F(LanEngines, CopiesFindEachOtherPairOnlyGalveryAndListProfiles)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3");
    TetherEngine &other = make("GalveryApp1:Eve 1", "Elsewhere");
    QSignalSpy profilesA(&a, &TetherEngine::endProfilesDiscovery);
    QSignalSpy profilesB(&b, &TetherEngine::endProfilesDiscovery);
    QSignalSpy codes(&a, &TetherEngine::pairingCodeNeeded);
    const QList<RemoteManager> found = findAndPair(a);
    QStringList managers;
    for (const RemoteManager &m : found)
        managers << m.managerText + "|" + m.profiles.join(',');
    managers.sort();
    EXPECT_EQ(managers, QStringList({"Elsewhere|GalveryApp1:Eve 1", "Galvery|GalveryApp1:Bob 3"}));
    ASSERT_TRUE(WaitFor([&] { return profilesA.size() >= 1 && profilesB.size() >= 1; }));
    EXPECT_EQ(profileTexts(a), QStringList{"GalveryApp1:Bob 3"});
    EXPECT_EQ(profileTexts(b), QStringList{"GalveryApp1:Ann 17"});
    EXPECT_TRUE(other.pairedManagers().isEmpty());
    EXPECT_EQ(codes.size(), 0); // the same user on one computer: no code asked
    EXPECT_TRUE(a.Connect(a.remoteProfiles().value(0)));

    // Pairing from both sides at once leaves one session each way round.
    findAndPair(b);
    QTest::qWait(300);
    EXPECT_EQ(a.pairedManagers().size(), 1);
    EXPECT_EQ(profileTexts(b), QStringList{"GalveryApp1:Ann 17"});

    // A copy that stops is reported as shut down.
    QSignalSpy shutdown(&a, &TetherEngine::remoteManagerShutdown);
    b.stop();
    ASSERT_TRUE(WaitFor([&] { return shutdown.size() == 1; }));
    EXPECT_TRUE(a.remoteProfiles().isEmpty());
}

TEST_F(LanEngines, StreamsArriveWholeAndOnlyAcceptedDescriptionsAreKept)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3");
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return !a.remoteProfiles().isEmpty() && !b.remoteProfiles().isEmpty(); }));
    const RemoteProfile toB = a.remoteProfiles().value(0);

    QSignalSpy received(&b, &TetherEngine::resourceReceived);
    QSignalSpy refused(&b, &TetherEngine::receiveRefused);
    QSignalSpy finished(&a, &TetherEngine::sendFinished);

    QByteArray big(9 * 1024 * 1024 + 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 131) >> 3);
    const QString bigPath = copies[0]->root.filePath("Transfer.Zip");
    {
        QFile f(bigPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(big);
    }
    const int picture = a.SendStream(toB, "PictureGalveryApp1:Bob 3|photo.jpg", QByteArray("PNG bytes"));
    const int media = a.SendStream(toB, "Media clip", QByteArray("ignored"));
    const int unknown = a.SendStream(toB, "Script rm -rf", QByteArray("refused"));
    const int file = a.SendStream(toB, "FileRome^|^GalveryApp1:Bob 3", bigPath);
    ASSERT_TRUE(picture && media && unknown && file);
    ASSERT_TRUE(WaitFor([&] { return finished.size() == 4; }, 30000));

    QHash<int, bool> ok;
    for (const auto &args : finished)
        ok[args[0].toInt()] = args[1].toBool();
    EXPECT_TRUE(ok[picture]);
    EXPECT_FALSE(ok[media]);
    EXPECT_FALSE(ok[unknown]);
    EXPECT_TRUE(ok[file]);

    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0][1].toString(), "PictureGalveryApp1:Bob 3|photo.jpg");
    QFile got0(received[0][2].toString());
    ASSERT_TRUE(got0.open(QIODevice::ReadOnly));
    EXPECT_EQ(got0.readAll(), "PNG bytes");
    EXPECT_EQ(received[1][1].toString(), "FileRome^|^GalveryApp1:Bob 3");
    QFile got1(received[1][2].toString());
    ASSERT_TRUE(got1.open(QIODevice::ReadOnly));
    EXPECT_TRUE(got1.readAll() == big);
    ASSERT_EQ(refused.size(), 1); // the unknown description
    EXPECT_EQ(OutcomeOf(refused[0][1]), Outcome::of(OutcomeKind::StreamNotAccepted));
    // How each refused stream ended on the sender's side: the media stream is
    // ignored without a word, the unknown one refused with the receiver's reason.
    for (const auto &args : finished) {
        if (args[0].toInt() == media)
            EXPECT_EQ(OutcomeOf(args[2]), Outcome::of(OutcomeKind::TransferIgnored));
        else if (args[0].toInt() == unknown)
            EXPECT_EQ(OutcomeOf(args[2]), Outcome::because(OutcomeKind::TransferRefused,
                                                           RefusalText(Outcome::of(OutcomeKind::StreamNotAccepted))));
        else
            EXPECT_EQ(OutcomeOf(args[2]), Outcome());
    }
    // The streams' own connections stayed on loopback too.
    for (const QHostAddress &to : a.destinations())
        EXPECT_TRUE(to.isLoopback()) << to.toString().toStdString();
    // No temporary files left for the refused streams.
    const QStringList left = QDir(copies[1]->root.path()).entryList({".receiving-*"}, QDir::Files | QDir::Hidden);
    EXPECT_EQ(left.size(), 2);
}

// A stream given up by the sender (before the receiver answered its start,
// or with bytes flowing) or by the receiver: the receiver keeps nothing, both
// sides hear of it, and the connection carries the next stream.
TEST_F(LanEngines, CancelledStreamsLeaveNothingAndTheConnectionGoesOn)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3");
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return !a.remoteProfiles().isEmpty() && !b.remoteProfiles().isEmpty(); }));
    const RemoteProfile toB = a.remoteProfiles().value(0);
    const QString bigPath = copies[0]->root.filePath("Transfer.Zip");
    {
        QFile f(bigPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(400) * 1024 * 1024)); // sparse: quick to make, slow enough to send
    }
    QSignalSpy received(&b, &TetherEngine::resourceReceived);
    QSignalSpy cancelledOnB(&b, &TetherEngine::receiveCancelled);
    QSignalSpy refusedOnB(&b, &TetherEngine::receiveRefused);
    QSignalSpy finished(&a, &TetherEngine::sendFinished);
    QSignalSpy progress(&a, &TetherEngine::sendProgress);
    enum class Stop { SenderAtOnce, SenderUnderWay, Receiver };
    for (const Stop stop : {Stop::SenderAtOnce, Stop::SenderUnderWay, Stop::Receiver}) {
        SCOPED_TRACE(int(stop));
        finished.clear();
        progress.clear();
        cancelledOnB.clear();
        const int transfer = a.SendStream(toB, "FileRome^|^GalveryApp1:Bob 3", bigPath);
        ASSERT_TRUE(transfer);
        if (stop != Stop::SenderAtOnce) {
            ASSERT_TRUE(WaitFor([&] { return !progress.isEmpty() && progress.last()[1].toLongLong() > 0; }));
        }
        if (stop == Stop::Receiver) {
            b.cancelReceive(b.pairedManagers().value(0));
            ASSERT_TRUE(WaitFor([&] { return finished.size() == 1; }));
            EXPECT_EQ(OutcomeOf(finished[0][2]), Outcome::of(OutcomeKind::TransferCancelledByPeer));
        } else {
            a.cancelSend(transfer);
            ASSERT_EQ(finished.size(), 1);
            EXPECT_EQ(OutcomeOf(finished[0][2]), Outcome::of(OutcomeKind::Cancelled));
            if (stop == Stop::SenderAtOnce) {
                QTest::qWait(3500); // past the idle time: nothing left waiting ends the connection
                EXPECT_EQ(a.pairedManagers().size(), 1);
            }
            ASSERT_TRUE(WaitFor([&] { return cancelledOnB.size() == 1; }));
            EXPECT_EQ(cancelledOnB[0][1].toString(), "FileRome^|^GalveryApp1:Bob 3");
            QTest::qWait(1600); // a broken connection seen first is not reported as a fault
            EXPECT_TRUE(refusedOnB.isEmpty()) << Told(refusedOnB.value(0).value(1));
        }
        EXPECT_FALSE(finished[0][1].toBool());
        const int next = a.SendStream(toB, "PictureGalveryApp1:Bob 3|photo.jpg", QByteArray("PNG bytes"));
        ASSERT_TRUE(WaitFor([&] { return finished.size() == 2; }, 20000));
        EXPECT_EQ(finished[1][0].toInt(), next);
        EXPECT_TRUE(finished[1][1].toBool()) << Told(finished[1][2]);
        ASSERT_EQ(received.size(), 1);
        EXPECT_EQ(received[0][1].toString(), "PictureGalveryApp1:Bob 3|photo.jpg");
        QFile::remove(received[0][2].toString());
        received.clear();
        EXPECT_TRUE(WaitFor([&] {
            return QDir(copies[1]->root.path()).entryList({".receiving-*"}, QDir::Files | QDir::Hidden).isEmpty();
        }, 5000));
        EXPECT_EQ(a.pairedManagers().size(), 1);
    }
}

// Both sides number their own streams from 1: a refusal of one side's stream
// never ends the other side's stream of the same number.
TEST_F(LanEngines, StreamsBothWaysWithTheSameNumbersStayApart)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3");
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return !a.remoteProfiles().isEmpty() && !b.remoteProfiles().isEmpty(); }));
    const QString bigPath = copies[1]->root.filePath("Transfer.Zip");
    {
        QFile f(bigPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(qint64(64) * 1024 * 1024));
    }
    QSignalSpy receivedOnA(&a, &TetherEngine::resourceReceived);
    QSignalSpy startedOnA(&a, &TetherEngine::receiveStarted);
    QSignalSpy finishedA(&a, &TetherEngine::sendFinished);
    QSignalSpy finishedB(&b, &TetherEngine::sendFinished);
    ASSERT_TRUE(b.SendStream(b.remoteProfiles().value(0), "FileRome^|^GalveryApp1:Ann 17", bigPath)); // stream 1 of b
    ASSERT_TRUE(WaitFor([&] { return startedOnA.size() == 1; }));
    ASSERT_TRUE(a.SendStream(a.remoteProfiles().value(0), "Script rm -rf", QByteArray("refused"))); // stream 1 of a
    ASSERT_TRUE(WaitFor([&] { return finishedA.size() == 1 && finishedB.size() == 1; }, 30000));
    EXPECT_FALSE(finishedA[0][1].toBool());
    EXPECT_TRUE(finishedB[0][1].toBool()) << Told(finishedB[0][2]);
    ASSERT_EQ(receivedOnA.size(), 1);
    EXPECT_EQ(QFileInfo(receivedOnA[0][2].toString()).size(), qint64(64) * 1024 * 1024);
}

TEST_F(LanEngines, OtherUsersConfirmTheSameCodeThenThePeerIsPinned)
{
    QTemporaryDir otherRuntime;
    QTemporaryDir rootA, rootB;
    TetherEngine &a = make("GalveryApp1:Ann 1", kManagerText, runtime.path(), rootA.path());
    TetherEngine &b = make("GalveryApp1:Bob 2", kManagerText, otherRuntime.path(), rootB.path());
    QSignalSpy codeA(&a, &TetherEngine::pairingCodeNeeded);
    QSignalSpy codeB(&b, &TetherEngine::pairingCodeNeeded);
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return codeA.size() == 1 && codeB.size() == 1; }));
    EXPECT_EQ(codeA[0][1].toString(), codeB[0][1].toString());
    EXPECT_EQ(codeA[0][1].toString().size(), 6);
    EXPECT_TRUE(a.pairedManagers().isEmpty()); // nothing flows before both confirm
    a.confirmPairing(codeA[0][0].toString(), true);
    QTest::qWait(200);
    EXPECT_TRUE(a.pairedManagers().isEmpty());
    b.confirmPairing(codeB[0][0].toString(), true);
    ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().size() == 1 && b.pairedManagers().size() == 1; }));

    // Pinned: the next pairing asks for no code.
    a.UnPairManager(a.pairedManagers().value(0));
    ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().isEmpty() && b.pairedManagers().isEmpty(); }));
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().size() == 1; }));
    EXPECT_EQ(codeA.size(), 1);
    EXPECT_EQ(codeB.size(), 1);
}

// A user who turned the code off accepts new computers at once; the other
// user's own choice still holds on the other side.
TEST_F(LanEngines, WithoutTheCodeOnlyTheSideThatWantsItIsAsked)
{
    const struct {
        bool aConfirms, bConfirms;
    } cases[] = {{false, false}, {false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.aConfirms << c.bConfirms);
        QTemporaryDir runtimeA, runtimeB, rootA, rootB;
        base = quint16(30000 + QRandomGenerator::global()->bounded(30000));
        TetherEngine &a = make("GalveryApp1:Ann 1", kManagerText, runtimeA.path(), rootA.path(), c.aConfirms);
        TetherEngine &b = make("GalveryApp1:Bob 2", kManagerText, runtimeB.path(), rootB.path(), c.bConfirms);
        QSignalSpy codeA(&a, &TetherEngine::pairingCodeNeeded);
        QSignalSpy codeB(&b, &TetherEngine::pairingCodeNeeded);
        findAndPair(a);
        if (c.bConfirms) {
            ASSERT_TRUE(WaitFor([&] { return codeB.size() == 1; }));
            QTest::qWait(200);
            EXPECT_TRUE(b.pairedManagers().isEmpty()); // not before its user confirmed
            b.confirmPairing(codeB[0][0].toString(), true);
        }
        ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().size() == 1 && b.pairedManagers().size() == 1; }));
        EXPECT_EQ(codeA.size(), 0);
        EXPECT_EQ(PinStore(rootA.path()).pinned(b.identity().id), b.identity().fingerprint);
        a.stop();
        b.stop();
    }
}

TEST_F(LanEngines, DeclinedCodeAndChangedCertificateAreRefused)
{
    QTemporaryDir otherRuntime;
    QTemporaryDir rootA, rootB;
    TetherEngine &a = make("GalveryApp1:Ann 1", kManagerText, runtime.path(), rootA.path());
    TetherEngine &b = make("GalveryApp1:Bob 2", kManagerText, otherRuntime.path(), rootB.path());
    QSignalSpy codeB(&b, &TetherEngine::pairingCodeNeeded);
    QSignalSpy failedA(&a, &TetherEngine::pairingFailed);
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return codeB.size() == 1; }));
    b.confirmPairing(codeB[0][0].toString(), false);
    ASSERT_TRUE(WaitFor([&] { return failedA.size() >= 1; }));
    // B's No reaches A as B's refusal, in B's words.
    EXPECT_EQ(OutcomeOf(failedA.last()[1]),
              Outcome::because(OutcomeKind::RefusedByPeer, RefusalText(Outcome::of(OutcomeKind::PairingNotConfirmed))));
    EXPECT_TRUE(failedA.last()[2].toBool()); // A asked for the pairing
    EXPECT_TRUE(a.pairedManagers().isEmpty());

    // A pinned peer whose certificate is another one: refused with a warning.
    PinStore pins(rootA.path());
    pins.pin(b.identity().id, QByteArray(64, 'e'), "Bob");
    a.stop();
    ASSERT_TRUE(a.start());
    failedA.clear();
    QSignalSpy failedB(&b, &TetherEngine::pairingFailed);
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return failedA.size() >= 1 && failedB.size() >= 1; }));
    // A refuses and says so; B reads A's refusal back as the same warning,
    // naming the computer as A knows it.
    Outcome changed = Outcome::of(OutcomeKind::CertificateChanged);
    changed.peer = "GalveryApp1:Bob 2";
    EXPECT_EQ(OutcomeOf(failedA.last()[1]), changed);
    EXPECT_TRUE(failedA.last()[2].toBool());
    EXPECT_EQ(OutcomeOf(failedB.last()[1]), changed);
    EXPECT_FALSE(failedB.last()[2].toBool());
    EXPECT_TRUE(a.pairedManagers().isEmpty());
    EXPECT_TRUE(b.pairedManagers().isEmpty());
}

// A peer of our own making that speaks TLS and then whatever the test says.
class RawPeer {
public:
    explicit RawPeer(const QString &folder)
    {
        identity = LoadOrCreateIdentity(folder).identity;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(identity.certificate);
        conf.setPrivateKey(identity.key);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        socket.setSslConfiguration(conf);
    }
    bool connectTo(quint16 port)
    {
        // The engine runs on this thread: wait with the event loop turning.
        socket.connectToHostEncrypted("127.0.0.1", port);
        return WaitFor([&] { return socket.isEncrypted(); }, 5000);
    }
    bool closedWithin(int ms)
    {
        return WaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    // The first frame of that type from the engine not taken yet.
    std::optional<Frame> waitFrame(FrameType type, int ms = 5000)
    {
        std::optional<Frame> found;
        WaitFor([&] {
            readFrames();
            for (size_t i = 0; i < frames.size() && !found; ++i) {
                if (frames[i].type == type && !taken[i]) {
                    taken[i] = true;
                    found = frames[i];
                }
            }
            return found.has_value() || parser.failed() || socket.state() == QAbstractSocket::UnconnectedState;
        }, ms);
        return found;
    }
    // Whether the engine ever sent a frame of that type (what has arrived so far).
    bool sawFrame(FrameType type)
    {
        readFrames();
        return std::any_of(frames.begin(), frames.end(), [&](const Frame &f) { return f.type == type; });
    }
    void readFrames()
    {
        parser.feed(socket.readAll());
        while (auto f = parser.next()) {
            frames.push_back(*f);
            taken.push_back(false);
        }
    }
    void hello(const QString &id, const QByteArray &commit)
    {
        socket.write(EncodeControl(FrameType::Hello, {{"version", kProtocolVersion},
                                                      {"manager", kManagerText},
                                                      {"id", id},
                                                      {"port", 1},
                                                      {"profiles", QJsonArray{"GalveryApp1:Mallory 1"}},
                                                      {"commit", QString::fromLatin1(commit.toHex())}}));
    }
    Identity identity;
    QSslSocket socket;
    FrameParser parser;
    std::vector<Frame> frames;
    std::vector<bool> taken;
};

// The proof of the same user sent by the program, taken by a client with
// its own certificate and no token, and sent back: reflected in the same
// session, or replayed from an earlier one. Neither may pass for the same
// user: the client is asked for the code like any stranger, gets no Ready,
// is not pinned and cannot send a picture.
TEST_F(LanEngines, ReflectedOrReplayedProofsOfTheSameUserNeverVerify)
{
    TetherEngine &b = make("GalveryApp1:Bob 2");
    QSignalSpy codes(&b, &TetherEngine::pairingCodeNeeded);
    QSignalSpy received(&b, &TetherEngine::resourceReceived);
    QTemporaryDir folder;
    // What the program showed in an earlier session: its commitment, nonce and proof.
    QByteArray earlierCommit, earlierNonce, earlierProof;
    {
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        const auto hello = peer.waitFrame(FrameType::Hello);
        ASSERT_TRUE(hello);
        earlierCommit = QByteArray::fromHex(hello->object.value("commit").toString().toLatin1());
        peer.hello("earlier", NonceCommitment(QByteArray(kNonceSize, 'e')));
        const auto proof = peer.waitFrame(FrameType::Proof);
        ASSERT_TRUE(proof);
        earlierNonce = QByteArray::fromHex(proof->object.value("nonce").toString().toLatin1());
        earlierProof = QByteArray::fromHex(proof->object.value("proof").toString().toLatin1());
        ASSERT_EQ(earlierProof.size(), 32); // the program holds a token and proves it
        peer.socket.abort();
    }
    enum class Attack { Reflect, Replay };
    for (const Attack attack : {Attack::Reflect, Attack::Replay}) {
        SCOPED_TRACE(attack == Attack::Reflect ? "reflected" : "replayed");
        codes.clear();
        const QString id = attack == Attack::Reflect ? "mallory1" : "mallory2";
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        const auto hello = peer.waitFrame(FrameType::Hello);
        ASSERT_TRUE(hello);
        const QByteArray commit = QByteArray::fromHex(hello->object.value("commit").toString().toLatin1());
        // The program's own commitment sent back (reflection) or an old one.
        peer.hello(id, attack == Attack::Reflect ? commit : earlierCommit);
        const auto proof = peer.waitFrame(FrameType::Proof);
        ASSERT_TRUE(proof);
        QJsonObject back = proof->object;
        if (attack == Attack::Replay)
            back = {{"nonce", QString::fromLatin1(earlierNonce.toHex())}, {"proof", QString::fromLatin1(earlierProof.toHex())}};
        peer.socket.write(EncodeControl(FrameType::Proof, back));
        peer.waitFrame(FrameType::PasswordRequest);
        peer.socket.write(EncodeControl(FrameType::Password, {{"password", kManagerPassword}}));
        // Judged a stranger: its code is asked, nothing else happens.
        ASSERT_TRUE(WaitFor([&] { return codes.size() == 1; }));
        EXPECT_EQ(codes[0][0].toString(), id);
        EXPECT_FALSE(peer.sawFrame(FrameType::Ready));
        EXPECT_TRUE(PinStore(copies[0]->root.path()).pinned(id).isEmpty());
        EXPECT_TRUE(b.pairedManagers().isEmpty());
        peer.socket.write(EncodeControl(FrameType::Confirm, {{"accepted", true}}));
        peer.socket.write(EncodeControl(FrameType::StreamBegin, {{"stream", 1}, {"description", "PictureX|a.jpg"}, {"size", 3}}));
        EXPECT_TRUE(peer.closedWithin(5000)); // a stream before pairing ends the session
        EXPECT_FALSE(peer.sawFrame(FrameType::Ready));
        EXPECT_TRUE(PinStore(copies[0]->root.path()).pinned(id).isEmpty());
    }
    EXPECT_EQ(received.size(), 0);
}

// A flood of connections from others: those not yet trusted are few at a
// time, idle ones are cut off, only one pairing code is asked at a time and
// its question is withdrawn when that computer goes away.
TEST_F(LanEngines, AFloodOfConnectionsIsBoundedAndAsksOneCodeAtATime)
{
    TetherEngine &b = make("GalveryApp1:Bob 2", kManagerText, {}, {}, true, [](EngineConfig &c) {
        c.maxPendingSessions = 4;
        c.handshakeTimeoutMs = 60000; // idle ones stay until the bound cuts them off
    });
    QSignalSpy codes(&b, &TetherEngine::pairingCodeNeeded);
    QSignalSpy withdrawn(&b, &TetherEngine::pairingWithdrawn);
    QSignalSpy refused(&b, &TetherEngine::receiveRefused);
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 12; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, b.streamPort());
    }
    const auto closedCount = [&] {
        return std::count_if(idle.begin(), idle.end(), [](const auto &s) { return s->state() == QAbstractSocket::UnconnectedState; });
    };
    ASSERT_TRUE(WaitFor([&] { return closedCount() == 8; }));
    EXPECT_EQ(closedCount(), 8); // four wait for their handshake, the rest were cut off
    for (auto &s : idle)
        s->abort();

    // Three strangers that greet properly: one code is asked, the others are
    // turned away with a reason.
    QTemporaryDir f1, f2, f3;
    RawPeer p1(f1.path()), p2(f2.path()), p3(f3.path());
    RawPeer *peers[] = {&p1, &p2, &p3};
    int n = 0;
    for (RawPeer *p : peers) {
        ASSERT_TRUE(WaitFor([&] { return p->connectTo(b.streamPort()); }));
        ASSERT_TRUE(p->waitFrame(FrameType::Hello));
        const QByteArray nonce(kNonceSize, char('a' + n));
        p->hello(QString("stranger%1").arg(++n), NonceCommitment(nonce));
        ASSERT_TRUE(p->waitFrame(FrameType::Proof));
        p->socket.write(EncodeControl(FrameType::Proof, {{"nonce", QString::fromLatin1(nonce.toHex())}}));
        if (p == &p1)
            ASSERT_TRUE(WaitFor([&] { return codes.size() == 1; }));
    }
    for (RawPeer *p : {&p2, &p3}) {
        const auto refusal = p->waitFrame(FrameType::Refuse);
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->object.value("reason").toString().contains("try again")) << refusal->object.value("reason").toString().toStdString();
        EXPECT_TRUE(p->closedWithin(5000));
    }
    EXPECT_EQ(codes.size(), 1);
    EXPECT_EQ(refused.size(), 0); // nothing about transfers for computers never paired
    // The one asked about goes away: its question is withdrawn, and a late
    // Yes pairs nothing.
    p1.socket.abort();
    ASSERT_TRUE(WaitFor([&] { return withdrawn.size() == 1; }));
    EXPECT_EQ(withdrawn[0][0].toString(), "stranger1");
    b.confirmPairing("stranger1", true);
    EXPECT_TRUE(b.pairedManagers().isEmpty());
    EXPECT_TRUE(PinStore(copies[0]->root.path()).pinned("stranger1").isEmpty());
}

// Idle connections that fill every slot for computers not yet trusted, and
// are renewed before the handshake time runs out, never keep a copy from
// pairing: past a short grace the oldest of them gives its slot to the
// newcomer, while connections younger than the grace and paired sessions
// are left alone.
TEST_F(LanEngines, IdleConnectionsInEverySlotGiveWayToACopyThatGreets)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3", kManagerText, {}, {}, true, [](EngineConfig &c) {
        c.maxPendingSessions = 4;
        c.handshakeTimeoutMs = 60000; // an idle one would keep its slot for a minute
        c.greetingGraceMs = 400;
    });
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    const auto openIdle = [&](int count) {
        for (int i = 0; i < count; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, b.streamPort());
        }
    };
    const auto closedCount = [&] {
        return std::count_if(idle.begin(), idle.end(),
                             [](const auto &s) { return s->state() == QAbstractSocket::UnconnectedState; });
    };
    // Four fill the slots; a fifth at once finds none old enough to go.
    openIdle(4);
    ASSERT_TRUE(WaitFor([&] {
        return std::all_of(idle.begin(), idle.end(),
                           [](const auto &s) { return s->state() == QAbstractSocket::ConnectedState; });
    }));
    openIdle(1);
    ASSERT_TRUE(WaitFor([&] { return closedCount() == 1; }));
    EXPECT_EQ(idle.back()->state(), QAbstractSocket::UnconnectedState);
    QTest::qWait(600);
    EXPECT_EQ(closedCount(), 1);

    // A copy that greets gets a slot: it pairs, and one idle connection went.
    QSignalSpy profilesA(&a, &TetherEngine::endProfilesDiscovery);
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return profilesA.size() >= 1; })) << closedCount() << " idle connections closed";
    EXPECT_EQ(profileTexts(a), QStringList{"GalveryApp1:Bob 3"});
    EXPECT_EQ(profileTexts(b), QStringList{"GalveryApp1:Ann 17"});
    EXPECT_EQ(closedCount(), 2);

    // Renewing the idle connections takes their slots again, never the
    // paired session's.
    QTest::qWait(600);
    openIdle(4);
    ASSERT_TRUE(WaitFor([&] { return closedCount() == 5; }));
    QTest::qWait(300);
    EXPECT_EQ(a.pairedManagers().size(), 1);
    EXPECT_TRUE(a.Connect(a.remoteProfiles().value(0)));
    for (auto &s : idle)
        s->abort();
}

// A discovery datagram is a hint: a forged "bye" in another copy's name
// takes it off the list of those found but never ends its session.
TEST_F(LanEngines, AForgedByeDatagramLeavesThePairedSessionAlone)
{
    TetherEngine &a = make("GalveryApp1:Ann 17");
    TetherEngine &b = make("GalveryApp1:Bob 3");
    findAndPair(a);
    ASSERT_TRUE(WaitFor([&] { return a.pairedManagers().size() == 1 && b.pairedManagers().size() == 1; }));
    QSignalSpy shutdown(&a, &TetherEngine::remoteManagerShutdown);
    QUdpSocket forger;
    ASSERT_TRUE(forger.bind(QHostAddress::LocalHost, 0));
    Announcement bye;
    bye.kind = DatagramKind::Bye;
    bye.manager = kManagerText;
    bye.id = b.identity().id;
    bye.replyPort = forger.localPort();
    forger.writeDatagram(EncodeDatagram(bye), QHostAddress::LocalHost, a.discoveryPort());
    // A query after it: its answer shows the bye was read before.
    Announcement query = bye;
    query.kind = DatagramKind::Query;
    query.id = "forger";
    forger.writeDatagram(EncodeDatagram(query), QHostAddress::LocalHost, a.discoveryPort());
    ASSERT_TRUE(WaitFor([&] { return forger.hasPendingDatagrams(); }));
    EXPECT_EQ(a.pairedManagers(), QStringList{b.identity().id});
    EXPECT_EQ(profileTexts(a), QStringList{"GalveryApp1:Bob 3"});
    EXPECT_EQ(shutdown.size(), 0);
    // The copy's own goodbye, inside its session, still ends it.
    b.stop();
    ASSERT_TRUE(WaitFor([&] { return shutdown.size() == 1; }));
}

TEST_F(LanEngines, HostilePeersAreCutOff)
{
    TetherEngine &b = make("GalveryApp1:Bob 2");
    QSignalSpy refused(&b, &TetherEngine::receiveRefused);
    QSignalSpy failed(&b, &TetherEngine::pairingFailed);
    QSignalSpy received(&b, &TetherEngine::resourceReceived);
    QTemporaryDir folder;
    {
        // Garbage instead of frames: the pairing fails (a computer that
        // connected unasked), no transfer is concerned.
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        peer.socket.write(QByteArray("\xff\xff\xff\xff\x08garbage", 12));
        EXPECT_TRUE(peer.closedWithin(5000));
        ASSERT_GE(failed.size(), 1);
        EXPECT_FALSE(failed[0][2].toBool());
        EXPECT_EQ(refused.size(), 0);
    }
    {
        // Another manager text.
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        peer.socket.write(EncodeControl(FrameType::Hello, {{"version", kProtocolVersion}, {"manager", "Other"}, {"id", "x1"}}));
        EXPECT_TRUE(peer.closedWithin(5000));
    }
    {
        // A stream before pairing, and a wrong password.
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        peer.socket.write(EncodeControl(FrameType::Hello, {{"version", kProtocolVersion}, {"manager", "Galvery"}, {"id", "x2"}}));
        peer.socket.write(EncodeControl(FrameType::Password, {{"password", "0000"}}));
        EXPECT_TRUE(peer.closedWithin(5000));
        RawPeer second(folder.path());
        ASSERT_TRUE(second.connectTo(b.streamPort()));
        second.socket.write(EncodeControl(FrameType::Hello, {{"version", kProtocolVersion}, {"manager", "Galvery"}, {"id", "x3"}}));
        second.socket.write(EncodeControl(FrameType::StreamBegin, {{"stream", 1}, {"description", "PictureX|a"}, {"size", 3}}));
        EXPECT_TRUE(second.closedWithin(5000));
    }
    {
        // A connection that never starts TLS is closed after the time-out.
        QTcpSocket idle;
        idle.connectToHost(QHostAddress::LocalHost, b.streamPort());
        ASSERT_TRUE(WaitFor([&] { return idle.state() == QAbstractSocket::ConnectedState; }, 5000));
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(WaitFor([&] { return idle.state() == QAbstractSocket::UnconnectedState; }, 8000));
        EXPECT_GE(t.elapsed(), 1000);
    }
    EXPECT_EQ(received.size(), 0);
    EXPECT_TRUE(b.pairedManagers().isEmpty());
}

// Each way a session from an unasked computer ends, as this side reports it
// (pairingFailed, not its own request) and, where this side refuses, as the
// reason the other computer receives in the refusal frame.
TEST_F(LanEngines, RefusedSessionsEndWithTheirOutcome)
{
    TetherEngine &b = make("GalveryApp1:Bob 2");
    QSignalSpy failed(&b, &TetherEngine::pairingFailed);
    const QByteArray nonce(kNonceSize, 'n');
    Outcome changed = Outcome::of(OutcomeKind::CertificateChanged);
    changed.peer = "GalveryApp1:Bob 2";
    struct Case {
        const char *situation;
        std::function<void(RawPeer &)> act;
        Outcome expected;
        bool refusedHere; // this side sends a refusal with the outcome's text
    };
    const QJsonObject greeting{{"version", kProtocolVersion}, {"manager", kManagerText}, {"id", "x1"}};
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject o = greeting;
        if (value.isUndefined())
            o.remove(key);
        else
            o[key] = value;
        return EncodeControl(FrameType::Hello, o);
    };
    const std::vector<Case> cases = {
        {"a frame before the greeting", [](RawPeer &p) { p.socket.write(EncodeControl(FrameType::Profiles, {})); },
         Outcome::because(OutcomeKind::NotUnderstood, "no greeting"), true},
        {"another program", [&](RawPeer &p) { p.socket.write(with("manager", "Other")); },
         Outcome::of(OutcomeKind::NotThisProgram), true},
        {"another protocol version", [&](RawPeer &p) { p.socket.write(with("version", kProtocolVersion + 1)); },
         Outcome::of(OutcomeKind::IncompatibleVersion), true},
        {"no installation id", [&](RawPeer &p) { p.socket.write(with("id", QJsonValue::Undefined)); },
         Outcome::of(OutcomeKind::NoIdentity), true},
        {"a greeting without its commitment", [&](RawPeer &p) { p.socket.write(with("commit", QJsonValue::Undefined)); },
         Outcome::of(OutcomeKind::IncompatibleVersion), true},
        {"a wrong manager password", [&](RawPeer &p) {
             p.hello("x2", NonceCommitment(nonce));
             p.socket.write(EncodeControl(FrameType::Password, {{"password", "0000"}}));
         }, Outcome::of(OutcomeKind::WrongPassword), true},
        {"the other computer refuses in its own words",
         [](RawPeer &p) { p.socket.write(EncodeControl(FrameType::Refuse, {{"reason", "Go away."}})); },
         Outcome::because(OutcomeKind::RefusedByPeer, "Go away."), false},
        {"the other computer refuses without a word",
         [](RawPeer &p) { p.socket.write(EncodeControl(FrameType::Refuse, {})); },
         Outcome::of(OutcomeKind::RefusedByPeer), false},
        {"the other computer warns of a changed certificate",
         [&](RawPeer &p) { p.socket.write(EncodeControl(FrameType::Refuse, {{"reason", RefusalText(changed)}})); },
         changed, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.situation);
        failed.clear();
        QTemporaryDir folder;
        RawPeer peer(folder.path());
        ASSERT_TRUE(peer.connectTo(b.streamPort()));
        ASSERT_TRUE(peer.waitFrame(FrameType::Hello));
        c.act(peer);
        ASSERT_TRUE(WaitFor([&] { return failed.size() >= 1; }, 5000));
        EXPECT_EQ(failed.size(), 1);
        EXPECT_EQ(OutcomeOf(failed[0][1]), c.expected);
        EXPECT_FALSE(failed[0][2].toBool()); // a computer that connected unasked
        if (c.refusedHere) {
            const std::optional<Frame> refusal = peer.waitFrame(FrameType::Refuse);
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->object.value("reason").toString(), RefusalText(c.expected));
        }
        EXPECT_TRUE(peer.closedWithin(5000));
        if (!c.refusedHere)
            EXPECT_FALSE(peer.sawFrame(FrameType::Refuse));
    }
    EXPECT_TRUE(b.pairedManagers().isEmpty());
}

// An engine that cannot start says what failed and with which details.
TEST(LanEngineStart, StartFailuresSayWhatFailed)
{
    // The discovery port is taken.
    QUdpSocket holder;
    ASSERT_TRUE(holder.bind(QHostAddress::LocalHost, 0, QUdpSocket::DontShareAddress));
    QTemporaryDir root, runtime;
    EngineConfig config;
    config.rootFolder = root.path();
    config.runtimeFolder = runtime.path();
    config.discoveryPortBase = holder.localPort();
    config.discoveryPortCount = 1;
    {
        TetherEngine engine(config);
        EXPECT_FALSE(engine.start());
        const Outcome failure = engine.startFailure();
        EXPECT_EQ(failure.kind, OutcomeKind::DiscoveryPortUnavailable) << KindName(failure.kind);
        EXPECT_EQ(failure.port, holder.localPort());
        EXPECT_EQ(failure.lastPort, holder.localPort());
        EXPECT_FALSE(failure.reason.isEmpty());
    }
    // The root folder is a file: no certificate can be made there.
    QFile file(root.filePath("not-a-folder"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    config.rootFolder = file.fileName();
    config.discoveryPortBase = quint16(holder.localPort() + 1);
    {
        TetherEngine engine(config);
        EXPECT_FALSE(engine.start());
        const Outcome failure = engine.startFailure();
        EXPECT_EQ(failure.kind, OutcomeKind::IdentityUnavailable) << KindName(failure.kind);
        EXPECT_FALSE(failure.reason.isEmpty());
    }
}

} // namespace
