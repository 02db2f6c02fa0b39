/*
 * Test helpers that start real mail servers on the loopback address for each test and tear them
 * down on destruction. A test CA is built once per run by running the openssl command, and its
 * server certificate is handed to both servers. The POP3 server gets a generated configuration, a
 * passwd file and a maildir in its own temporary folder. The SMTP server is a Python script that
 * writes each received message as a pair of files, which waitForMessages reads back. Constructors
 * block until the server's ports accept connections or the process dies, and shared helpers poll
 * while pumping the Qt event loop.
 */
#include "MailServers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace orvane::mail::test {

// The predicate is checked before the clock, so even a zero timeout evaluates it once; each round
// pumps events for up to 20 ms and then sleeps 5 ms.
bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Asks the OS for an ephemeral loopback port and returns it once the probe closes, or 0 if
// listening fails; nothing holds the port afterwards, so two calls can return the same number.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

namespace {

// Runs a command in dir and succeeds only on a normal exit with code 0 within 30 seconds; on
// failure the merged stdout and stderr are logged with the command line.
bool run(const QString &program, const QStringList &args, const QString &dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program + ' ' + args.join(' ')), p.readAll().constData());
        return false;
    }
    return true;
}

// The temporary directories live in a static vector so that they outlast every returned TestCa;
// each call adds one and none is removed before program exit.
TestCa makeCa(const QString &name)
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    TestCa ca;
    ca.dir = dirs.back()->path();
    ca.caCert = ca.dir + "/ca.crt";
    ca.serverCert = ca.dir + "/server.crt";
    ca.serverKey = ca.dir + "/server.key";
    // Every key is an unencrypted P-256 EC key.
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    QFile ext(ca.dir + "/ext.cnf");
    // If the extension file cannot be written, the CA comes back with ok still false and no
    // certificates.
    if (!ext.open(QIODevice::WriteOnly))
        return ca;
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    ext.close();
    ca.ok = run("openssl", QStringList{"req", "-x509"} + ec +
                               QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=" + name,
                                           "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                           "keyUsage=critical,keyCertSign,cRLSign"},
                ca.dir) &&
            run("openssl", QStringList{"req"} + ec +
                               QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
                ca.dir) &&
            run("openssl",
                {"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out",
                 "server.crt", "-days", "2", "-extfile", "ext.cnf"},
                ca.dir);
    // dovecot's unprivileged processes read the certificate files.
    QFile::setPermissions(ca.dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                      QFileDevice::ExeGroup);
    return ca;
}

bool waitForPort(quint16 port, QProcess &process, int timeoutMs)
{
    // The predicate also returns true once the process has exited, which ends the wait early; the
    // state check afterwards turns that case into failure.
    return waitUntil(
        [&] {
            if (process.state() == QProcess::NotRunning)
                return true;
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            // Each attempt waits at most 100 ms for the connection.
            return s.waitForConnected(100);
        },
        timeoutMs) &&
           process.state() != QProcess::NotRunning;
}

// Asks the process to terminate, then kills it if it has not exited within 5 seconds, waiting up
// to 3 more.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

QList<QSslCertificate> TestCa::caCertificates() const
{
    QFile f(caCert);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Returns an empty list if the file cannot be read.
    return QSslCertificate::fromData(f.readAll(), QSsl::Pem);
}

const TestCa &testCa()
{
    // Built on the first call and shared by every later one.
    static const TestCa ca = makeCa("Orvane Test CA");
    return ca;
}

const TestCa &unknownCa()
{
    static const TestCa ca = makeCa("Unknown Test CA");
    return ca;
}

QByteArray numberedMessage(int n)
{
    // The minute of the Date header is n modulo 60, padded to two digits: n = 5 gives 05 and n =
    // 75 gives 15.
    return QStringLiteral("From: Sender %1 <sender%1@example.com>\r\nTo: user@example.com\r\nSubject: Message %1\r\n"
                          "Date: Tue, 05 Mar 2024 09:%2:00 +0000\r\nMessage-ID: <m%1@example.com>\r\n\r\nBody of message "
                          "%1\r\n")
        .arg(n)
        .arg(n % 60, 2, 10, QLatin1Char('0'))
        .toUtf8();
}

// ---- dovecot ----

DovecotServer::DovecotServer(bool tls, const TestCa &ca)
{
    if (!ca.ok) {
        m_error = "no test CA";
        return;
    }
    const QString d = m_dir.path();
    // Lets processes running as another user pass through the folder to the configuration and
    // mail.
    QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                 QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                 QFileDevice::ExeGroup);
    QDir().mkpath(d + "/run");
    QDir().mkpath(d + "/state");
    m_plainPort = freePort();
    m_tlsPort = tls ? freePort() : 0;
    // freePort releases its port, so a second call can repeat the first one; retry until the TLS
    // port differs.
    while (tls && m_tlsPort == m_plainPort)
        m_tlsPort = freePort();

    // As root the mail processes run as "mail"; otherwise as the current user.
    const bool root = geteuid() == 0;
    const passwd *mailUser = root ? getpwnam("mail") : getpwuid(geteuid());
    // If the user lookup fails, the effective uid and gid are used.
    const uid_t uid = mailUser ? mailUser->pw_uid : geteuid();
    const gid_t gid = mailUser ? mailUser->pw_gid : getegid();
    const passwd *self = getpwuid(geteuid());
    QString users;
    // Only when not root: dovecot's login and internal users are set to the current user, and to
    // its group, or to the user name if the group lookup fails.
    if (!root && self)
    {
        const group *own = getgrgid(getegid());
        users = QStringLiteral("default_login_user = %1\ndefault_internal_user = %1\ndefault_internal_group = %2\n"
                               "service auth-worker {\n  user = $default_internal_user\n}\n")
                    .arg(self->pw_name, own ? own->gr_name : self->pw_name);
    }

    // %1 is the folder, %2 the port (it makes each instance name unique), %3 the user block, %4
    // and %5 the uid and gid; %u is left in place for dovecot to expand per user.
    QString conf = QStringLiteral(
                       "base_dir = %1/run\nstate_dir = %1/state\ninstance_name = orvane-test-%2\nlisten = 127.0.0.1\n"
                       "protocols = pop3\ndisable_plaintext_auth = no\nauth_mechanisms = plain\nlog_path = %1/dovecot.log\n"
                       "first_valid_uid = 1\nauth_failure_delay = 0\n%3"
                       "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %1/passwd\n}\n"
                       "userdb {\n  driver = static\n  args = uid=%4 gid=%5 home=%1/mail/%u\n}\n"
                       "mail_location = maildir:%1/mail/%u\n"
                       "service anvil {\n  chroot =\n  unix_listener anvil-auth-penalty {\n    mode = 0\n  }\n}\n")
                       .arg(d)
                       .arg(m_plainPort)
                       .arg(users)
                       .arg(uid)
                       .arg(gid);
    // With TLS, ssl = yes also gives the plain port STLS; without it, pop3s port 0 turns the
    // implicit TLS listener off.
    if (tls)
        conf += QStringLiteral("ssl = yes\nssl_cert = <%1\nssl_key = <%2\nssl_min_protocol = TLSv1.2\n"
                               "service pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = %3\n  }\n"
                               "  inet_listener pop3s {\n    port = %4\n    ssl = yes\n  }\n}\n")
                    .arg(ca.serverCert, ca.serverKey)
                    .arg(m_plainPort)
                    .arg(m_tlsPort);
    else
        conf += QStringLiteral("ssl = no\nservice pop3-login {\n  chroot =\n  inet_listener pop3 {\n    port = %1\n  }\n"
                               "  inet_listener pop3s {\n    port = 0\n  }\n}\n")
                    .arg(m_plainPort);
    QFile confFile(d + "/dovecot.conf");
    QFile passwdFile(d + "/passwd");
    if (!confFile.open(QIODevice::WriteOnly) || !passwdFile.open(QIODevice::WriteOnly)) {
        m_error = "cannot write the configuration";
        return;
    }
    confFile.write(conf.toUtf8());
    confFile.close();
    // One account whose name and password match user() and password().
    passwdFile.write("user:{PLAIN}secret\n");
    passwdFile.close();
    // An empty maildir must exist before dovecot starts.
    setMailbox(0);

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(d + "/stdout.log");
    // -F keeps dovecot in the foreground so that QProcess owns it and stop() can end it.
    m_process.start("/usr/sbin/dovecot", {"-F", "-c", d + "/dovecot.conf"});
    if (!m_process.waitForStarted(5000)) {
        m_error = "dovecot did not start";
        return;
    }
    // Running means the plain port, and with TLS the TLS port too, accepted a connection while
    // dovecot was still alive.
    m_running = waitForPort(m_plainPort, m_process, 10000) && (!tls || waitForPort(m_tlsPort, m_process, 10000));
    if (!m_running)
        m_error = "dovecot did not listen: " + log();
}

DovecotServer::~DovecotServer() { stop(m_process); }

QString DovecotServer::mailDir() const { return m_dir.path() + "/mail/user"; }

// dovecot's log first, then its captured stdout; a missing file adds nothing.
QString DovecotServer::log() const
{
    QFile f(m_dir.path() + "/dovecot.log");
    QFile o(m_dir.path() + "/stdout.log");
    QString text;
    if (f.open(QIODevice::ReadOnly))
        text += QString::fromUtf8(f.readAll());
    if (o.open(QIODevice::ReadOnly))
        text += QString::fromUtf8(o.readAll());
    return text;
}

void DovecotServer::setMailbox(const std::vector<QByteArray> &messages)
{
    // The whole maildir is removed, so earlier messages and their state in cur/ are lost.
    QDir(mailDir()).removeRecursively();
    for (const char *sub : {"new", "cur", "tmp"})
        QDir().mkpath(mailDir() + "/" + sub);
    int n = 0;
    for (const QByteArray &m : messages) {
        ++n;
        // dovecot numbers new mail in the order of the file names.
        QFile f(QStringLiteral("%1/new/%2.M%3P1.orvane").arg(mailDir()).arg(1000000000 + n).arg(n));
        if (f.open(QIODevice::WriteOnly))
            f.write(m);
    }
    // As root, dovecot's mail processes run as mail, so the whole mail tree is handed to that
    // user; a failed chown is only logged.
    if (geteuid() == 0) {
        const passwd *mailUser = getpwnam("mail");
        if (mailUser) {
            const QString base = m_dir.path() + "/mail";
            // A std::function and not a plain lambda, so that it can call itself on each entry,
            // hidden ones included.
            std::function<void(const QString &)> chownAll = [&](const QString &path) {
                if (chown(QFile::encodeName(path).constData(), mailUser->pw_uid, mailUser->pw_gid) != 0)
                    qWarning("chown %s failed", qPrintable(path));
                if (QFileInfo(path).isDir())
                    for (const QString &e : QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                        chownAll(path + "/" + e);
            };
            chownAll(base);
        }
    }
}

void DovecotServer::setMailbox(int count)
{
    std::vector<QByteArray> messages;
    for (int i = 1; i <= count; ++i)
        messages.push_back(numberedMessage(i));
    setMailbox(messages);
}

int DovecotServer::messageCount() const
{
    int n = 0;
    // tmp/ is left out because it holds no delivered messages.
    for (const char *sub : {"new", "cur"})
        n += QDir(mailDir() + "/" + sub).entryList(QDir::Files).size();
    return n;
}

// ---- aiosmtpd ----

SmtpServer::SmtpServer(Mode mode, const TestCa &ca)
{
    m_port = freePort();
    // The script path is fixed at build time from the source tree.
    const QString script = QStringLiteral(ORVANE_SOURCE_DIR "/tests/engines/mail/smtp_server.py");
    // Arguments: port, output folder, mode, then for the two TLS modes the certificate and key;
    // ca.ok is not checked here.
    QStringList args = {script, QString::number(m_port), m_dir.path()};
    switch (mode) {
    case Mode::Plain:
        args << "plain";
        break;
    case Mode::Implicit:
        args << "implicit" << ca.serverCert << ca.serverKey;
        break;
    case Mode::StartTls:
        args << "starttls" << ca.serverCert << ca.serverKey;
        break;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The script's stdout is discarded, while its stderr goes to the test's own.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONWARNINGS", "ignore");
    m_process.setProcessEnvironment(env);
    // Debian's Python, which has aiosmtpd.
    m_process.start("/usr/bin/python3", args);
    // The script may take up to 15 seconds to start listening.
    m_running = m_process.waitForStarted(5000) && waitForPort(m_port, m_process, 15000);
}

SmtpServer::~SmtpServer() { stop(m_process); }

std::vector<SmtpServer::Received> SmtpServer::waitForMessages(int count, int timeoutMs) const
{
    auto files = [this] { return QDir(m_dir.path()).entryList({"*.json"}, QDir::Files, QDir::Name); };
    // The wait result is ignored: after a timeout whatever has arrived is returned, possibly fewer
    // than count.
    waitUntil([&] { return files().size() >= count; }, timeoutMs);
    std::vector<Received> out;
    // Files are sorted by name; each .json must have a same-named .eml, and a pair where either
    // file cannot be opened is skipped.
    for (const QString &name : files()) {
        QFile json(m_dir.path() + "/" + name);
        QFile eml(m_dir.path() + "/" + QString(name).replace(".json", ".eml"));
        if (!json.open(QIODevice::ReadOnly) || !eml.open(QIODevice::ReadOnly))
            continue;
        // Missing keys give empty strings, an empty recipient list and false flags.
        const QJsonObject o = QJsonDocument::fromJson(json.readAll()).object();
        Received r;
        r.data = eml.readAll();
        r.from = o["from"].toString();
        for (const QJsonValue &v : o["rcpt"].toArray())
            r.recipients << v.toString();
        r.tls = o["tls"].toBool();
        r.authenticated = o["authenticated"].toBool();
        r.mechanism = o["mechanism"].toString();
        out.push_back(r);
    }
    return out;
}

// ---- a server that never answers ----

struct SilentServer::Impl {
    QTcpServer server;
};

// Pending connections are never taken from the QTcpServer; if listen fails, m_port is 0.
SilentServer::SilentServer() : d(std::make_unique<Impl>())
{
    // Connections complete in the kernel's backlog; nothing is ever said.
    d->server.listen(QHostAddress::LocalHost, 0);
    m_port = d->server.serverPort();
}

SilentServer::~SilentServer() = default;

} // namespace orvane::mail::test
