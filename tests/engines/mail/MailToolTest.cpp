// orvane-tool mail send / mail list against the test servers: the password
// comes from standard input, the CA from --ca, errors end with status 1.
#include "MailServers.h"

#include "engines/mail/MailMessage.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane::mail;
using namespace orvane::mail::test;

namespace {

struct ToolRun {
    int status = -1;
    QString out, err;
};

ToolRun tool(const QStringList &args, const QByteArray &input, const QProcessEnvironment &env = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    p.start(ORVANE_TOOL_PATH, QStringList{"mail"} + args);
    p.waitForStarted(5000);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(MailTool, SendsWithAttachmentsThenListsTheMailbox)
{
    ASSERT_TRUE(testCa().ok);
    SmtpServer smtp(SmtpServer::Mode::StartTls);
    ASSERT_TRUE(smtp.running());
    QTemporaryDir dir;
    QFile photo(dir.filePath("Foto Köln.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    const QByteArray bytes = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(5000, '\x7f');
    photo.write(bytes);
    photo.close();

    const ToolRun sent = tool({"send", "--server", "127.0.0.1", "--port", QString::number(smtp.port()), "--user", "user",
                               "--from", "me@example.com", "--to", "you@example.org; Bea <bea@example.org>",
                               "--subject", "Grüße", "--body", "line one\nline two", "--attach", photo.fileName(),
                               "--ca", testCa().caCert},
                              "secret\n");
    ASSERT_EQ(sent.status, 0) << sent.err.toStdString();
    EXPECT_TRUE(sent.out.contains("over TLS")) << sent.out.toStdString();
    const auto got = smtp.waitForMessages(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].recipients, (QStringList{"you@example.org", "bea@example.org"}));
    const MailMessage m = ParseMessage(got[0].data);
    EXPECT_EQ(m.subject, "Grüße");
    ASSERT_EQ(m.attachmentCount(), 1);
    EXPECT_EQ(m.parts.back().fileName, "Foto Köln.jpg");
    EXPECT_EQ(m.parts.back().data, bytes);

    DovecotServer pop(true);
    ASSERT_TRUE(pop.running()) << pop.error().toStdString();
    pop.setMailbox(12);
    const ToolRun listed = tool({"list", "--server", "127.0.0.1", "--port", QString::number(pop.tlsPort()), "--user",
                                 "user", "--last", "3", "--ca", testCa().caCert, "--tls-port",
                                 QString::number(pop.tlsPort())},
                                "secret\n");
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4) << listed.out.toStdString();
    EXPECT_EQ(lines[0], "12 message(s) (TLS)");
    EXPECT_TRUE(lines[1].startsWith("10\t")) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].endsWith("\tMessage 12")) << lines[3].toStdString();
}

TEST(MailTool, FailuresAreExplainedWithAStatus)
{
    ASSERT_TRUE(testCa().ok);
    DovecotServer pop(true);
    ASSERT_TRUE(pop.running()) << pop.error().toStdString();
    // Without --ca the test CA is unknown: refused before the password is sent.
    const ToolRun untrusted =
        tool({"list", "--server", "127.0.0.1", "--port", QString::number(pop.plainPort()), "--user", "user"}, "secret\n");
    EXPECT_EQ(untrusted.status, 1);
    EXPECT_TRUE(untrusted.err.contains("could not prove its identity")) << untrusted.err.toStdString();
    const ToolRun wrong = tool({"list", "--server", "127.0.0.1", "--port", QString::number(pop.plainPort()), "--user",
                                "user", "--ca", testCa().caCert},
                               "nope\n");
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.err.contains("refused the user name or password")) << wrong.err.toStdString();
    const ToolRun usage = tool({"send", "--port", "x"}, "");
    EXPECT_EQ(usage.status, 2);
}

TEST(MailTool, ServersWithoutTlsGetNoPasswordUnlessAllowed)
{
    DovecotServer pop(false);
    ASSERT_TRUE(pop.running()) << pop.error().toStdString();
    pop.setMailbox(2);
    const QStringList args = {"list", "--server", "127.0.0.1", "--port", QString::number(pop.plainPort()), "--user",
                              "user"};
    const ToolRun refused = tool(args, "secret\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("does not offer a secure connection (no STLS)")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("were not sent")) << refused.err.toStdString();
    const ToolRun allowed = tool(args + QStringList{"--allow-plain-login"}, "secret\n");
    ASSERT_EQ(allowed.status, 0) << allowed.err.toStdString();
    EXPECT_TRUE(allowed.out.startsWith("2 message(s) (no TLS)")) << allowed.out.toStdString();
}

// The mail server's CA trusted only as the system trusts CAs: a folder in
// the layout of /etc/ssl/certs (hash links made by "openssl rehash") named
// by SSL_CERT_DIR, no --ca.
TEST(MailTool, ACaInTheSystemCertificateFolderIsTrusted)
{
    ASSERT_TRUE(testCa().ok);
    DovecotServer pop(true);
    ASSERT_TRUE(pop.running()) << pop.error().toStdString();
    pop.setMailbox(1);
    QTemporaryDir trusted, empty;
    ASSERT_TRUE(QFile::copy(testCa().caCert, trusted.filePath("orvane-test-ca.pem")));
    for (const QString &dir : {trusted.path(), empty.path()}) {
        QProcess rehash;
        rehash.start("openssl", {"rehash", dir});
        ASSERT_TRUE(rehash.waitForFinished(30000));
        ASSERT_EQ(rehash.exitCode(), 0) << rehash.readAllStandardError().toStdString();
    }
    const QStringList args = {"list",   "--server", "127.0.0.1", "--port", QString::number(pop.tlsPort()),
                              "--user", "user",     "--tls-port", QString::number(pop.tlsPort())};
    for (const bool withCa : {true, false}) {
        SCOPED_TRACE(withCa ? "CA in the folder" : "empty folder");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("SSL_CERT_DIR", withCa ? trusted.path() : empty.path());
        env.insert("SSL_CERT_FILE", empty.filePath("none.pem"));
        const ToolRun run = tool(args, "secret\n", env);
        if (withCa) {
            EXPECT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(run.out.startsWith("1 message(s) (TLS)")) << run.out.toStdString();
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.contains("could not prove its identity")) << run.err.toStdString();
        }
    }
}

} // namespace
