#include "ScriptServer.h"

#include "MailServers.h"

#include <QElapsedTimer>

namespace orvane::net::test {

QString testSourceDir()
{
    // A non-empty ORVANE_SOURCE_DIR in the environment wins over the path compiled in; an empty
    // one counts as unset.
    const QByteArray fromEnv = qgetenv("ORVANE_SOURCE_DIR");
    return (fromEnv.isEmpty() ? QStringLiteral(ORVANE_SOURCE_DIR) : QString::fromLocal8Bit(fromEnv)) +
           QStringLiteral("/tests");
}

ScriptServer::ScriptServer(const QString &script, const QStringList &arguments, bool tls) : m_tls(tls)
{
    m_port = orvane::mail::test::freePort();
    QStringList args = {testSourceDir() + QLatin1Char('/') + script, QString::number(m_port)};
    args += arguments;
    if (tls) {
        const auto &ca = orvane::mail::test::testCa();
        args << ca.serverCert << ca.serverKey;
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    // Output is gathered across reads because "ready\n" may arrive split over chunks; after 15 s,
    // or once the script has exited, m_running stays false.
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
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Terminate first, and kill only if the process has not finished 3 s later.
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

} // namespace orvane::net::test
