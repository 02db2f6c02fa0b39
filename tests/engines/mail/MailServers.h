#pragma once
// Real mail servers for the tests, on 127.0.0.1 only: dovecot for POP3
// (plain and implicit TLS, a private configuration and maildir in a
// temporary folder, run in the foreground, no system service) and aiosmtpd
// for SMTP (plain, implicit TLS, STARTTLS). Certificates come from a test CA
// made with openssl for each test run.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace orvane::mail::test {

quint16 freePort();

// A CA and a server certificate for IP 127.0.0.1 and "localhost", made with
// the openssl command.
struct TestCa {
    QString dir;
    QString caCert, serverCert, serverKey;
    bool ok = false;
    QList<QSslCertificate> caCertificates() const;
};
// The run's CA (made once), and a second one that nothing trusts.
const TestCa &testCa();
const TestCa &unknownCa();

// A message as the test delivers it: "Subject: Message n".
QByteArray numberedMessage(int n);

class DovecotServer {
public:
    // tls: the server offers STLS on the plain port and listens for
    // implicit TLS too; without, it has no TLS at all.
    explicit DovecotServer(bool tls = true, const TestCa &ca = testCa());
    ~DovecotServer();
    bool running() const { return m_running; }
    QString error() const { return m_error; }
    quint16 plainPort() const { return m_plainPort; }
    quint16 tlsPort() const { return m_tlsPort; }
    QString user() const { return QStringLiteral("user"); }
    QString password() const { return QStringLiteral("secret"); }

    // Replaces the mailbox with these messages (message 1 first).
    void setMailbox(const std::vector<QByteArray> &messages);
    void setMailbox(int count); // numberedMessage(1..count)
    // Messages in the mailbox now (files in new/ and cur/).
    int messageCount() const;
    QString log() const;

private:
    QString mailDir() const;
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_plainPort = 0, m_tlsPort = 0;
    bool m_running = false;
    QString m_error;
};

class SmtpServer {
public:
    enum class Mode { Plain, Implicit, StartTls };
    explicit SmtpServer(Mode mode, const TestCa &ca = testCa());
    ~SmtpServer();
    bool running() const { return m_running; }
    quint16 port() const { return m_port; }

    struct Received {
        QByteArray data; // the message as received
        QString from;
        QStringList recipients;
        bool tls = false;
        bool authenticated = false;
        QString mechanism;
    };
    // Waits up to timeoutMs for at least count messages; returns all there are.
    std::vector<Received> waitForMessages(int count, int timeoutMs = 5000) const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_running = false;
};

// A server that accepts connections and never answers.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    quint16 port() const { return m_port; }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    quint16 m_port = 0;
};

// Processes events until pred holds or the time is up.
bool waitUntil(const std::function<bool()> &pred, int timeoutMs);

} // namespace orvane::mail::test
