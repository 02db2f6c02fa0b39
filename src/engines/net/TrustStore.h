#pragma once
// The certificate authorities the program trusts for HTTPS: the system's
// store as OpenSSL (and so curl and the desktop) finds it, plus any the
// caller adds. Qt 6.4 reads only its own list of folders, and only while a
// connection's CA list is left untouched, so the program reads the store
// itself and hands the whole list to every connection. FFmpeg gets the same
// list as a file.
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

namespace orvane::net {

// Where the system store lies: the folders of SSL_CERT_DIR (separated by
// ':'), else OpenSSL's certificate folder; the bundle file of SSL_CERT_FILE,
// else OpenSSL's bundle.
struct TrustLocations {
    QStringList folders;
    QString bundle;
};
TrustLocations SystemTrustLocations();

// The certificates of those locations: in the folders, the files named by
// their subject hash ("1a2b3c4d.0", the links `openssl rehash` and Debian's
// ca-certificates make); the bundle's certificates; each once. Read once per
// set of locations and kept for the process. When neither gives anything,
// Qt's own view of the system store.
QList<QSslCertificate> SystemCaCertificates();
QList<QSslCertificate> ReadCaCertificates(const TrustLocations &where);

// The CAs to trust: the system's when asked, and the extra ones.
QList<QSslCertificate> TrustedCaCertificates(bool useSystem, const QList<QSslCertificate> &extra);

// A client configuration that verifies the peer against those CAs.
QSslConfiguration VerifyingTlsConfiguration(bool useSystem, const QList<QSslCertificate> &extra);

// The system's CAs as one PEM file (readable by the user only, removed when
// the process ends), for libraries that take a CA file; empty when it
// cannot be written.
QString SystemCaFile();

} // namespace orvane::net
