#pragma once
// A test server written in Python (tests/share/...), started on 127.0.0.1 on
// a free port for the life of the object. The script gets the port as its
// first argument, then the arguments given here, and prints "ready" once it
// listens. TLS servers use the test CA's server certificate.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace orvane::net::test {

class ScriptServer {
public:
    // script: a path under the source tree's tests/ folder, e.g. "engines/net/http_test_server.py".
    ScriptServer(const QString &script, const QStringList &arguments, bool tls = false);
    ~ScriptServer();
    bool running() const { return m_running; }
    quint16 port() const { return m_port; }
    // http(s)://127.0.0.1:port + path
    QUrl url(const QString &path = QString()) const;
    QString output(); // what the script printed besides "ready"

private:
    QProcess m_process;
    quint16 m_port = 0;
    bool m_running = false;
    bool m_tls = false;
};

// The test source folder (for scripts and fixtures).
QString testSourceDir();

// A system certificate store laid out as Debian ships it (a folder of
// certificates with the hash links `openssl rehash` makes), made the
// process's only system store through SSL_CERT_DIR and SSL_CERT_FILE while
// the object lives.
class SystemStoreFolder {
public:
    // caCertFiles: PEM files put into the folder (none: an empty store).
    explicit SystemStoreFolder(const QStringList &caCertFiles);
    ~SystemStoreFolder();
    bool ok() const { return m_ok; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldDir, m_oldFile;
    bool m_hadDir = false, m_hadFile = false, m_ok = false;
};

} // namespace orvane::net::test
