/*
 * Finds the CA certificates of the system store the way OpenSSL's defaults and environment
 * variables describe it, and hands them out as a list, as a verifying TLS configuration or as a
 * PEM file. SystemTrustLocations gives the places and ReadCaCertificates reads them.
 * SystemCaCertificates keeps one result per set of places in a process-wide cache guarded by
 * cacheLock. SystemCaFile writes that list to a temporary file, also kept once per set of places.
 * Reads are bounded by file size and by file count.
 */
#include "engines/net/TrustStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <openssl/x509.h>

#include <map>
#include <memory>

namespace orvane::net {

namespace {

// One certificate is a few KB; a bundle of every public CA about 200 KB.
constexpr qint64 kMaxCertificateFile = qint64(1) << 20;
constexpr qint64 kMaxBundleFile = qint64(32) << 20;
constexpr int kMaxFolderFiles = 20000;

QString fromEnvironment(const char *name, const char *fallback)
{
    const QByteArray value = qgetenv(name);
    // decodeName turns the 8-bit environment value or OpenSSL default into a QString path, using
    // the local file-name encoding.
    return QFile::decodeName(value.isEmpty() ? QByteArray(fallback) : value);
}

QList<QSslCertificate> readPem(const QString &path, qint64 maxSize)
{
    QFile f(path);
    // The size is checked before opening, and read() takes at most maxSize bytes even if the file
    // grows meanwhile. A missing file fails to open and gives an empty list.
    if (f.size() > maxSize || !f.open(QIODevice::ReadOnly))
        return {};
    return QSslCertificate::fromData(f.read(maxSize), QSsl::Pem);
}

QMutex &cacheLock()
{
    static QMutex lock;
    return lock;
}

// Folders and bundle are joined by newlines: {"/etc/ssl/certs"} with bundle "/etc/ssl/cert.pem"
// gives "/etc/ssl/certs\n/etc/ssl/cert.pem".
QString cacheKey(const TrustLocations &where) { return where.folders.join(QLatin1Char('\n')) + u'\n' + where.bundle; }

} // namespace

TrustLocations SystemTrustLocations()
{
    TrustLocations where;
    const QString folders = fromEnvironment(X509_get_default_cert_dir_env(), X509_get_default_cert_dir());
    for (const QString &folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        where.folders << folder;
    where.bundle = fromEnvironment(X509_get_default_cert_file_env(), X509_get_default_cert_file());
    return where;
}

QList<QSslCertificate> ReadCaCertificates(const TrustLocations &where)
{
    static const QRegularExpression hashName(QStringLiteral("^[0-9a-f]{8}\\.[0-9]+$"));
    QList<QSslCertificate> found;
    QSet<QByteArray> seen;
    auto take = [&](const QList<QSslCertificate> &certificates) {
        for (const QSslCertificate &c : certificates) {
            // Null certificates are dropped. A duplicate, found by its SHA-256 digest, is kept
            // only where it is first seen, so a certificate that is both in a folder and in the
            // bundle appears once.
            if (c.isNull() || seen.contains(c.digest(QCryptographicHash::Sha256)))
                continue;
            seen.insert(c.digest(QCryptographicHash::Sha256));
            found.append(c);
        }
    };
    for (const QString &folder : where.folders) {
        const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
        int read = 0;
        for (const QFileInfo &file : files) {
            if (!hashName.match(file.fileName()).hasMatch())
                continue;
            // read restarts at zero in each folder and counts only files that match the pattern,
            // so the cap of 20000 applies per folder.
            if (++read > kMaxFolderFiles)
                break;
            take(readPem(file.filePath(), kMaxCertificateFile));
        }
    }
    if (!where.bundle.isEmpty())
        take(readPem(where.bundle, kMaxBundleFile));
    return found;
}

QList<QSslCertificate> SystemCaCertificates()
{
    const TrustLocations where = SystemTrustLocations();
    const QString key = cacheKey(where);
    static QHash<QString, QList<QSslCertificate>> cache;
    // The lock is held while the store is read, so callers that arrive together wait, and each key
    // is read only once.
    QMutexLocker locker(&cacheLock());
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QList<QSslCertificate> certificates = ReadCaCertificates(where);
    // When OpenSSL's places give nothing, Qt's own view is taken instead. Whatever results, even
    // an empty list, is cached.
    if (certificates.isEmpty())
        certificates = QSslConfiguration::systemCaCertificates();
    cache.insert(key, certificates);
    return certificates;
}

QList<QSslCertificate> TrustedCaCertificates(bool useSystem, const QList<QSslCertificate> &extra)
{
    QList<QSslCertificate> trusted = useSystem ? SystemCaCertificates() : QList<QSslCertificate>{};
    trusted += extra;
    return trusted;
}

QSslConfiguration VerifyingTlsConfiguration(bool useSystem, const QList<QSslCertificate> &extra)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // An explicit list: nothing is left to Qt's on-demand loading, which
    // knows neither SSL_CERT_DIR nor OpenSSL's configured folder.
    tls.setCaCertificates(TrustedCaCertificates(useSystem, extra));
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return tls;
}

QString SystemCaFile()
{
    // This is taken before cacheLock is locked. SystemCaCertificates locks the same non-recursive
    // mutex, so calling it with the lock held would deadlock.
    const QList<QSslCertificate> certificates = SystemCaCertificates();
    const TrustLocations where = SystemTrustLocations();
    const QString key = cacheKey(where);
    // The QTemporaryFile objects live in this static map until the process ends, which keeps each
    // file on disk until then.
    static std::map<QString, std::unique_ptr<QTemporaryFile>> files;
    QMutexLocker locker(&cacheLock());
    auto it = files.find(key);
    if (it != files.end())
        return it->second->fileName();
    // A new file of ours (created exclusively, mode 0600), complete before
    // anyone is told its name.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orvane-ca-XXXXXX.pem"));
    // On failure nothing is stored, so the next call tries again.
    if (!file->open())
        return {};
    for (const QSslCertificate &c : certificates)
        file->write(c.toPem());
    if (!file->flush())
        return {};
    file->close();
    const QString name = file->fileName();
    files.emplace(key, std::move(file));
    return name;
}

} // namespace orvane::net
