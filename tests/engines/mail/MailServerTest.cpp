// The POP3 and SMTP clients against real servers on 127.0.0.1: dovecot
// (plain, STLS, implicit TLS) and aiosmtpd (plain, implicit TLS, STARTTLS),
// with a test CA made for the run.
#include "MailServers.h"

#include "engines/mail/MailMessage.h"
#include "engines/mail/MailWorker.h"
#include "engines/mail/Pop3Client.h"
#include "engines/mail/SmtpClient.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane::mail;
using namespace orvane::mail::test;

namespace {

// A function-local static: one TLS-capable server starts on first use and is shared by every test,
// so each test sets its mailbox first.
DovecotServer &tlsDovecot()
{
    static DovecotServer server(true);
    return server;
}

// The same, for a server that offers no TLS.
DovecotServer &plainDovecot()
{
    static DovecotServer server(false);
    return server;
}

// Timeouts of 5 seconds, only the given CA trusted instead of the system store, and the shared TLS
// server's port as the POP3 implicit-TLS port, so the client starts TLS at once only on that port.
// Calling this also starts that server if it is not running yet.
ConnectionOptions options(const TestCa &trusted = testCa())
{
    ConnectionOptions o;
    o.connectTimeoutMs = 5000;
    o.readTimeoutMs = 5000;
    o.extraCaCertificates = trusted.caCertificates();
    o.useSystemCaCertificates = false;
    o.pop3TlsPort = tlsDovecot().tlsPort();
    return o;
}

// The fifth field is allowPlainLogin; it defaults to false, so only logins over TLS are allowed.
ServerAccount popAccount(const DovecotServer &server, quint16 port, bool allowPlainLogin = false)
{
    return {"127.0.0.1", port, server.user(), server.password(), allowPlainLogin};
}

QString subjectOf(const QByteArray &header) { return ParseMessage(header).subject; }

class Pop3Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test stops at once if the CA or either server could not be set up, and shows that
        // server's error.
        ASSERT_TRUE(testCa().ok);
        ASSERT_TRUE(tlsDovecot().running()) << tlsDovecot().error().toStdString();
        ASSERT_TRUE(plainDovecot().running()) << plainDovecot().error().toStdString();
    }
};

TEST_F(Pop3Test, TlsIsChosenByPortAndOfferedTlsIsAlwaysUsed)
{
    struct Case {
        const char *name;
        DovecotServer *server;
        bool tlsPort;
        bool wantEncrypted;
    };
    // A server without TLS is logged in to only where the account allows it
    // (ServersWithoutTlsGetNoPasswordUnlessAllowed).
    const Case cases[] = {
        {"plain server, plain port, login in clear allowed", &plainDovecot(), false, false},
        {"TLS server, plain port: upgraded with STLS", &tlsDovecot(), false, true},
        {"implicit TLS port", &tlsDovecot(), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.server->setMailbox(3);
        Pop3Client pop(options());
        // Plain login is allowed only where no encryption is expected, so the cases that expect
        // TLS would fail rather than log in without it.
        pop.connect(popAccount(*c.server, c.tlsPort ? c.server->tlsPort() : c.server->plainPort(), !c.wantEncrypted));
        EXPECT_EQ(pop.encrypted(), c.wantEncrypted);
        ASSERT_EQ(pop.CheckMessages(), 3);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(subjectOf(pop.RetrieveHeader(n)), QString("Message %1").arg(n));
        const MailMessage m = ParseMessage(pop.Retrieve(2));
        EXPECT_EQ(m.body, QStringList{"Body of message 2"});
        pop.disconnect();
        EXPECT_FALSE(pop.connected());
    }
}

TEST_F(Pop3Test, TwentyFiveMessagesAreNumberedOldestFirst)
{
    tlsDovecot().setMailbox(25);
    Pop3Client pop(options());
    pop.connect(popAccount(tlsDovecot(), tlsDovecot().tlsPort()));
    ASSERT_EQ(pop.CheckMessages(), 25);
    EXPECT_EQ(subjectOf(pop.RetrieveHeader(15)), "Message 15");
    EXPECT_EQ(subjectOf(pop.RetrieveHeader(25)), "Message 25");
    // With 25 messages, 26 and 0 both lie outside 1..25 and throw MailError.
    EXPECT_THROW(pop.RetrieveHeader(26), MailError);
    EXPECT_THROW(pop.RetrieveHeader(0), MailError);
    pop.disconnect();
}

TEST_F(Pop3Test, DeletionTakesEffectWhenTheSessionEnds)
{
    tlsDovecot().setMailbox(3);
    Pop3Client pop(options());
    const ServerAccount account = popAccount(tlsDovecot(), tlsDovecot().tlsPort());
    // A session that breaks off keeps every message.
    pop.connect(account);
    pop.Delete(2);
    // abort drops the connection without QUIT, so the server ignores the deletion mark.
    pop.abort();
    pop.connect(account);
    ASSERT_EQ(pop.CheckMessages(), 3);
    pop.Delete(2);
    EXPECT_EQ(pop.CheckMessages(), 2); // the server no longer counts it
    pop.disconnect();                  // QUIT: the server removes it now
    // messageCount asks the server side directly, not through the client.
    EXPECT_EQ(tlsDovecot().messageCount(), 2);
    pop.connect(account);
    ASSERT_EQ(pop.CheckMessages(), 2);
    EXPECT_EQ(subjectOf(pop.RetrieveHeader(1)), "Message 1");
    // After the deletion the messages are numbered again: Message 3 is now number 2.
    EXPECT_EQ(subjectOf(pop.RetrieveHeader(2)), "Message 3");
    pop.disconnect();
}

TEST_F(Pop3Test, UniqueIdsFindAMessageAgainAfterTheNumbersMoved)
{
    tlsDovecot().setMailbox(4);
    Pop3Client pop(options());
    const ServerAccount account = popAccount(tlsDovecot(), tlsDovecot().tlsPort());
    pop.connect(account);
    // session() changes with every new connection; the test uses it to show a reconnect.
    const int first = pop.session();
    const QList<QByteArray> before = pop.UniqueIds();
    ASSERT_EQ(before.size(), 4);
    // The four ids are all different.
    EXPECT_EQ(QSet<QByteArray>(before.begin(), before.end()).size(), 4);
    pop.Delete(2);
    pop.disconnect();
    pop.connect(account);
    EXPECT_NE(pop.session(), first);
    // Message 3 is number 2 now; its id stayed.
    const QList<QByteArray> after = pop.UniqueIds();
    // After message 2 is removed, the other ids are unchanged and still in mailbox order.
    EXPECT_EQ(after, (QList<QByteArray>{before[0], before[2], before[3]}));
    // indexOf is 0-based and message numbers start at 1, hence the +1.
    EXPECT_EQ(subjectOf(pop.RetrieveHeader(int(after.indexOf(before[2])) + 1)), "Message 3");
    pop.disconnect();
}

TEST_F(Pop3Test, ServersWithoutTlsGetNoPasswordUnlessAllowed)
{
    plainDovecot().setMailbox(1);
    SmtpServer smtpPlain(SmtpServer::Mode::Plain);
    ASSERT_TRUE(smtpPlain.running());
    // Without permission both clients must refuse before giving a password. With permission both
    // log in over connections that are not encrypted.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        Pop3Client pop(options());
        SmtpAccount smtp;
        smtp.host = "127.0.0.1";
        smtp.port = smtpPlain.port();
        smtp.user = "user";
        smtp.password = "secret";
        smtp.allowPlainLogin = allowed;
        MailMessage m;
        m.from = "me@example.com";
        m.recipients = "you@example.org";
        m.subject = "in clear";
        if (allowed) {
            pop.connect(popAccount(plainDovecot(), plainDovecot().plainPort(), true));
            EXPECT_FALSE(pop.encrypted());
            EXPECT_EQ(pop.CheckMessages(), 1);
            pop.disconnect();
            // The report shows no encryption and names the mechanism used, and the server saw an
            // authenticated session.
            const SmtpReport report = SmtpClient(options()).send(smtp, "me@example.com", {"you@example.org"},
                                                                 BuildMessage(m));
            EXPECT_FALSE(report.encrypted);
            EXPECT_FALSE(report.authMechanism.isEmpty());
            const auto got = smtpPlain.waitForMessages(1);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_TRUE(got[0].authenticated);
            continue;
        }
        for (const bool isSmtp : {false, true}) {
            try {
                if (isSmtp)
                    SmtpClient(options()).send(smtp, "me@example.com", {"you@example.org"}, BuildMessage(m));
                else
                    pop.connect(popAccount(plainDovecot(), plainDovecot().plainPort()));
                FAIL() << "logged in without TLS";
            } catch (const MailError &e) {
                // Each client throws Insecure, with a message that points to the "Allow
                // unencrypted login" setting.
                EXPECT_EQ(e.kind(), MailErrorKind::Insecure) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("does not offer a secure connection")) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("Allow unencrypted login")) << e.message().toStdString();
            }
            // The POP3 client is left disconnected after the refusal.
            EXPECT_FALSE(pop.connected());
        }
        // Nothing reached the SMTP server: the send stopped before the login.
        EXPECT_TRUE(smtpPlain.waitForMessages(1, 300).empty());
    }
}

TEST_F(Pop3Test, CancelEndsAWaitOnAServerThatSaysNothing)
{
    SilentServer silent;
    // The check says "cancel" the third time it is asked: the long read
    // time-out never comes into play.
    auto asked = std::make_shared<int>(0);
    ConnectionOptions o = options();
    // A ten-minute read timeout means only the cancel check can end the wait while the test runs.
    o.readTimeoutMs = 600000;
    o.cancelled = [asked] { return ++*asked >= 3; };
    for (const bool isSmtp : {false, true}) {
        SCOPED_TRACE(isSmtp ? "SMTP" : "POP3");
        *asked = 0;
        try {
            if (isSmtp) {
                SmtpAccount a;
                a.host = "127.0.0.1";
                a.port = silent.port();
                SmtpClient(o).send(a, "me@example.com", {"you@example.org"}, "Subject: x\r\n\r\nx\r\n");
            } else {
                Pop3Client(o).connect({"127.0.0.1", silent.port(), "user", "secret"});
            }
            FAIL() << "not cancelled";
        } catch (const MailError &e) {
            EXPECT_EQ(e.kind(), MailErrorKind::Cancelled) << e.message().toStdString();
            // A cancelled operation reports exactly "Cancelled".
            EXPECT_EQ(e.message(), "Cancelled");
        }
    }
}

TEST_F(Pop3Test, RefusedLoginsUnknownCertificatesAndDeadServersGiveClearErrors)
{
    tlsDovecot().setMailbox(1);
    DovecotServer stranger(true, unknownCa());
    ASSERT_TRUE(stranger.running()) << stranger.error().toStdString();
    SilentServer silent;
    // freePort gives a port with nothing listening, so the connection is refused.
    const quint16 closedPort = freePort();

    struct Case {
        const char *name;
        ServerAccount account;
        ConnectionOptions options;
        MailErrorKind kind;
        const char *text;
    };
    ConnectionOptions strangerTls = options();
    // For implicit TLS to the second server, its TLS port must be the pop3TlsPort, or the client
    // would not start TLS on that port.
    strangerTls.pop3TlsPort = stranger.tlsPort();
    ConnectionOptions quick = options();
    quick.connectTimeoutMs = 700;
    // With 700 ms timeouts the message states 1 second, so the wait is reported in whole seconds.
    quick.readTimeoutMs = 700;
    // The STLS case uses default options whose TLS port belongs to the other server, so the second
    // server's plain port is upgraded with STLS and then fails the certificate check. An empty
    // text in the host-name case matches any message.
    const Case cases[] = {
        {"wrong password", {"127.0.0.1", tlsDovecot().tlsPort(), "user", "wrong"}, options(), MailErrorKind::Login,
         "refused the user name or password"},
        {"unknown CA, implicit TLS", popAccount(stranger, stranger.tlsPort()), strangerTls, MailErrorKind::Certificate,
         "could not prove its identity"},
        {"unknown CA, STLS", popAccount(stranger, stranger.plainPort()), options(), MailErrorKind::Certificate,
         "could not prove its identity"},
        {"certificate for another name", {"localhost.localdomain", tlsDovecot().tlsPort(), "user", "secret"}, options(),
         MailErrorKind::Connect, ""},
        {"silent server", {"127.0.0.1", silent.port(), "user", "secret"}, quick, MailErrorKind::Timeout,
         "did not answer within 1 seconds"},
        {"nothing listening", {"127.0.0.1", closedPort, "user", "secret"}, options(), MailErrorKind::Connect,
         "Could not connect"},
        {"no server set", {"", 110, "user", "secret"}, options(), MailErrorKind::Connect, "No mail server"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Pop3Client pop(c.options);
        QElapsedTimer timer;
        timer.start();
        try {
            pop.connect(c.account);
            FAIL() << "connected";
        } catch (const MailError &e) {
            if (std::string(c.name) == "certificate for another name") {
                // Resolves to loopback or not at all; either way no session.
                EXPECT_TRUE(e.kind() == MailErrorKind::Certificate || e.kind() == MailErrorKind::Connect)
                    << e.message().toStdString();
            } else {
                EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains(c.text)) << e.message().toStdString();
            }
        }
        // Each failure must come within 4 seconds, including the silent server at 700 ms.
        EXPECT_LT(timer.elapsed(), 4000);
        EXPECT_FALSE(pop.connected());
    }
}

TEST_F(Pop3Test, MessagesOverTheSizeLimitStayOnTheServer)
{
    // The second message is over 200000 bytes, against a limit of 100000 bytes.
    std::vector<QByteArray> box = {numberedMessage(1), numberedMessage(2) + QByteArray(200000, 'x') + "\r\n"};
    tlsDovecot().setMailbox(box);
    MailLimits limits;
    limits.maxMessageBytes = 100000;
    Pop3Client pop(options(), limits);
    pop.connect(popAccount(tlsDovecot(), tlsDovecot().tlsPort()));
    EXPECT_NO_THROW(pop.Retrieve(1));
    try {
        pop.Retrieve(2);
        FAIL() << "retrieved";
    } catch (const MailError &e) {
        EXPECT_EQ(e.kind(), MailErrorKind::TooLarge);
        EXPECT_TRUE(e.message().contains("left on the server")) << e.message().toStdString();
    }
    // A TooLarge error leaves the session open, and both messages are still on the server.
    EXPECT_TRUE(pop.connected());
    pop.disconnect();
    EXPECT_EQ(tlsDovecot().messageCount(), 2);
}

TEST_F(Pop3Test, TheMailThreadRunsWorkInOrderAndKeepsTheSession)
{
    tlsDovecot().setMailbox(3);
    MailWorker worker;
    worker.setOptions(options());
    QObject receiver;
    QStringList log;
    const ServerAccount account = popAccount(tlsDovecot(), tlsDovecot().tlsPort());
    // Jobs run in the order they are queued and share one POP3 session through ctx.pop(), so only
    // the first job connects.
    worker.run<int>(
        &receiver,
        [account](MailJobContext &ctx) {
            ctx.pop().connect(account);
            return ctx.pop().CheckMessages();
        },
        [&](MailOutcome<int> r) { log << QString("count %1").arg(r.value.value_or(-1)); });
    for (int n = 1; n <= 3; ++n)
        worker.run<QString>(
            &receiver, [n](MailJobContext &ctx) { return subjectOf(ctx.pop().RetrieveHeader(n)); },
            [&](MailOutcome<QString> r) { log << r.value.value_or(r.error); });
    worker.run<bool>(
        &receiver, [](MailJobContext &ctx) { return ctx.pop().RetrieveHeader(9).isEmpty(); },
        [&](MailOutcome<bool> r) { log << (r.ok() ? "no error" : "error: " + r.error); });
    // waitUntil polls until no job is pending, giving up after 10 seconds.
    ASSERT_TRUE(waitUntil([&] { return worker.pending() == 0; }, 10000));
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log.mid(0, 4), (QStringList{"count 3", "Message 1", "Message 2", "Message 3"}));
    EXPECT_TRUE(log[4].startsWith("error: The mail server")) << log[4].toStdString();
}

// ---- SMTP ----

class SmtpTest : public ::testing::Test {
protected:
    // SMTP tests need only the CA; each test starts its own SMTP server.
    void SetUp() override { ASSERT_TRUE(testCa().ok); }

    // The account uses Login authentication and leaves allowPlainLogin false unless a caller sets
    // it.
    static SmtpAccount account(quint16 port, SmtpAuth auth = SmtpAuth::Login, const QString &password = "secret")
    {
        SmtpAccount a;
        a.host = "127.0.0.1";
        a.port = port;
        a.user = "user";
        a.password = password;
        a.auth = auth;
        return a;
    }
};

SmtpAccount plainAllowed(SmtpAccount a)
{
    a.allowPlainLogin = true;
    return a;
}

QByteArray simpleMessage(const QString &subject)
{
    MailMessage m;
    m.from = "me@example.com";
    m.recipients = "you@example.org";
    m.subject = subject;
    // A line of a lone dot and a line that starts with two dots, both of which must be escaped in
    // the SMTP data.
    m.body = {"Hello", ".", "..two dots", "bye"};
    return BuildMessage(m);
}

TEST_F(SmtpTest, PlainImplicitTlsAndStartTlsEachDeliverWithALogin)
{
    struct Case {
        const char *name;
        SmtpServer::Mode mode;
        bool wantTls;
    };
    const Case cases[] = {
        {"plain", SmtpServer::Mode::Plain, false},
        {"implicit TLS", SmtpServer::Mode::Implicit, true},
        {"STARTTLS", SmtpServer::Mode::StartTls, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpServer server(c.mode);
        ASSERT_TRUE(server.running());
        ConnectionOptions o = options();
        // smtpTlsPort is the server's port only in implicit mode. Otherwise it is 465, so the
        // client does not start TLS at once on the test port.
        o.smtpTlsPort = c.mode == SmtpServer::Mode::Implicit ? server.port() : 465;
        SmtpClient smtp(o);
        SmtpAccount a = account(server.port());
        // Login in clear is allowed only for the plain server; in the TLS modes a failed upgrade
        // must make the send fail.
        a.allowPlainLogin = c.mode == SmtpServer::Mode::Plain;
        const SmtpReport report = smtp.send(a, "me@example.com",
                                            {"you@example.org", "other@example.net"}, simpleMessage(c.name));
        EXPECT_EQ(report.encrypted, c.wantTls);
        EXPECT_FALSE(report.authMechanism.isEmpty());
        const auto got = server.waitForMessages(1);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].from, "me@example.com");
        // The envelope recipients passed to send arrive in order, apart from the To header.
        EXPECT_EQ(got[0].recipients, (QStringList{"you@example.org", "other@example.net"}));
        EXPECT_EQ(got[0].tls, c.wantTls);
        EXPECT_TRUE(got[0].authenticated);
        const MailMessage m = ParseMessage(got[0].data);
        EXPECT_EQ(m.subject, c.name);
        // Dot-stuffing undone by the server: lines of dots arrive as written.
        EXPECT_EQ(m.body, (QStringList{"Hello", ".", "..two dots", "bye"}));
    }
}

TEST_F(SmtpTest, TwoAttachmentsArriveByteForByte)
{
    SmtpServer server(SmtpServer::Mode::StartTls);
    ASSERT_TRUE(server.running());
    QTemporaryDir dir;
    // 300 KiB of random bytes and a 1000-byte repeating ramp of byte values.
    QByteArray big(300 * 1024, '\0'), small;
    for (char &b : big)
        b = char(QRandomGenerator::global()->bounded(256));
    for (int i = 0; i < 1000; ++i)
        small += char(i % 256);
    QFile a(dir.filePath("Strandbild Sommer.jpg")), b(dir.filePath("Résumé ü.pdf"));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    a.write(big);
    b.write(small);
    a.close();
    b.close();

    MailMessage m;
    m.from = "me@example.com";
    m.replyTo = "me@example.com";
    m.recipients = "you@example.org";
    m.subject = "Two files";
    m.body = {"See attached."};
    m.parts.push_back(MailPart::fileAttachment(a.fileName()));
    m.parts.push_back(MailPart::fileAttachment(b.fileName()));
    std::vector<std::pair<qint64, qint64>> progress;
    SmtpClient smtp(options());
    // The callback gets (bytes done, total); on its last call the two are equal.
    smtp.send(account(server.port()), m.from, recipientAddresses(m.recipients), BuildMessage(m),
              [&](qint64 done, qint64 total) { progress.emplace_back(done, total); });
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back().first, progress.back().second);

    const auto got = server.waitForMessages(1);
    ASSERT_EQ(got.size(), 1u);
    const MailMessage r = ParseMessage(got[0].data);
    // Part 0 is the body text, so the two files are parts 1 and 2, with their blanks and letters
    // outside ASCII kept.
    ASSERT_EQ(r.attachmentCount(), 2);
    EXPECT_EQ(r.parts[1].fileName, "Strandbild Sommer.jpg");
    EXPECT_EQ(r.parts[1].data, big);
    EXPECT_EQ(r.parts[2].fileName, "Résumé ü.pdf");
    EXPECT_EQ(r.parts[2].data, small);
}

TEST_F(SmtpTest, RefusalsAndUntrustedServersAreReportedAndNothingIsSent)
{
    SmtpServer plain(SmtpServer::Mode::Plain);
    SmtpServer stranger(SmtpServer::Mode::StartTls, unknownCa());
    ASSERT_TRUE(plain.running() && stranger.running());
    struct Case {
        const char *name;
        SmtpServer *server;
        SmtpAccount account;
        MailErrorKind kind;
        const char *text;
    };
    // A wrong password on the plain server with login in clear allowed, and a STARTTLS server
    // whose certificate comes from a CA that is not trusted.
    const Case cases[] = {
        {"wrong password", &plain, plainAllowed(account(plain.port(), SmtpAuth::Login, "wrong")), MailErrorKind::Login,
         "refused the user name or password"},
        {"unknown CA", &stranger, account(stranger.port()), MailErrorKind::Certificate, "could not prove its identity"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpClient smtp(options());
        try {
            smtp.send(c.account, "me@example.com", {"you@example.org"}, simpleMessage(c.name));
            FAIL() << "sent";
        } catch (const MailError &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.text)) << e.message().toStdString();
        }
    }
    // With a 300 ms wait, an empty result shows that neither server received a message.
    EXPECT_TRUE(plain.waitForMessages(1, 300).empty());
    EXPECT_TRUE(stranger.waitForMessages(1, 300).empty());
}

TEST_F(SmtpTest, ASilentServerTimesOut)
{
    SilentServer silent;
    ConnectionOptions o = options();
    // A 600 ms read timeout; the whole send must fail within 3 seconds.
    o.readTimeoutMs = 600;
    SmtpClient smtp(o);
    QElapsedTimer timer;
    timer.start();
    try {
        smtp.send(account(silent.port()), "me@example.com", {"you@example.org"}, simpleMessage("x"));
        FAIL() << "sent";
    } catch (const MailError &e) {
        EXPECT_EQ(e.kind(), MailErrorKind::Timeout) << e.message().toStdString();
    }
    EXPECT_LT(timer.elapsed(), 3000);
}

} // namespace
