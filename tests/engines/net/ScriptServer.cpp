/*
 * Helpers for network tests that start a Python test script as a local server and swap in a
 * temporary system certificate store. ScriptServer picks a free port and passes it to the script
 * together with any extra arguments and, for TLS, the test CA's server certificate and key. It
 * then blocks until the script prints "ready" or time runs out, and its destructor stops the
 * process. SystemStoreFolder copies CA files into a temporary folder, runs openssl rehash there
 * and points SSL_CERT_DIR and SSL_CERT_FILE at that folder. When it is destroyed, it restores each
 * variable or unsets it.
 */
#include "ScriptServer.h"

#include "MailServers.h"

#include <QElapsedTimer>
#include <QFile>

namespace orvane::net::test {

QString testSourceDir()
{
    // A value in the environment overrides the compile-time ORVANE_SOURCE_DIR; an empty value
    // counts as unset.
    const QByteArray fromEnv = qgetenv("ORVANE_SOURCE_DIR");
    return (fromEnv.isEmpty() ? QStringLiteral(ORVANE_SOURCE_DIR) : QString::fromLocal8Bit(fromEnv)) +
           QStringLiteral("/tests");
}

ScriptServer::ScriptServer(const QString &script, const QStringList &arguments, bool tls) : m_tls(tls)
{
    m_port = orvane::mail::test::freePort();
    // The script gets its path, then the port, then the caller's arguments, and for TLS the
    // certificate and key last.
    QStringList args = {testSourceDir() + QLatin1Char('/') + script, QString::number(m_port)};
    args += arguments;
    if (tls) {
        const auto &ca = orvane::mail::test::testCa();
        args << ca.serverCert << ca.serverKey;
    }
    // Stderr goes straight to the test's own stderr, so stdout carries only what the script
    // prints, which is scanned for the ready marker.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    // If the interpreter does not start within 5 s, m_running stays false and running() reports
    // the failure.
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    // Polls in 100 ms steps for up to 15 s and accumulates stdout, because "ready\n" can arrive
    // split across reads; a script that exits early ends the loop with m_running still false.
    while (t.elapsed() < 15000 && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(100);
        seen += m_process.readAllStandardOutput();
        if (seen.contains("ready\n")) {
            m_running = true;
            return;
        }
    }
}

ScriptServer::~ScriptServer()
{
    // A process that never started or has already exited needs no shutdown.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // terminate asks the script to stop, and kill is used only if it is still running 3 s later.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QUrl ScriptServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(m_port).arg(path));
}

QString ScriptServer::output() { return QString::fromUtf8(m_process.readAllStandardOutput()); }

SystemStoreFolder::SystemStoreFolder(const QStringList &caCertFiles)
{
    // Presence and value are recorded separately, so the destructor can tell an unset variable
    // from one that is set but empty.
    m_hadDir = qEnvironmentVariableIsSet("SSL_CERT_DIR");
    m_hadFile = qEnvironmentVariableIsSet("SSL_CERT_FILE");
    m_oldDir = qgetenv("SSL_CERT_DIR");
    m_oldFile = qgetenv("SSL_CERT_FILE");
    m_ok = m_dir.isValid();
    int n = 0;
    for (const QString &file : caCertFiles)
        m_ok = m_ok && QFile::copy(file, m_dir.filePath(QStringLiteral("test-ca-%1.pem").arg(n++)));
    // rehash creates the hash-named links OpenSSL uses to find certificates in a folder; it is
    // skipped for an empty store, and a copy or rehash failure leaves m_ok false.
    if (m_ok && !caCertFiles.isEmpty()) {
        QProcess rehash;
        rehash.start(QStringLiteral("openssl"), {QStringLiteral("rehash"), m_dir.path()});
        m_ok = rehash.waitForFinished(10000) && rehash.exitCode() == 0;
    }
    // Both variables are set even when m_ok is false; SSL_CERT_FILE names a file that is never
    // created, so no bundle adds certificates beyond the folder's.
    qputenv("SSL_CERT_DIR", QFile::encodeName(m_dir.path()));
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_dir.filePath(QStringLiteral("no-bundle.pem"))));
}

SystemStoreFolder::~SystemStoreFolder()
{
    if (m_hadDir)
        qputenv("SSL_CERT_DIR", m_oldDir);
    else
        qunsetenv("SSL_CERT_DIR");
    if (m_hadFile)
        qputenv("SSL_CERT_FILE", m_oldFile);
    else
        qunsetenv("SSL_CERT_FILE");
}

} // namespace orvane::net::test
