#pragma once
// Who this installation is on the network: a key pair and a self-signed
// certificate made once per installation and kept in the root folder (the
// key readable by the user only), the peers whose certificates the user
// trusted (pinned), and a token shared by the copies of one user on one
// computer (kept in the user's private runtime folder).
#include <QByteArray>
#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

namespace orvane::lan {

inline const QString kCertificateFile = QStringLiteral("TetherCert.pem");
inline const QString kKeyFile = QStringLiteral("TetherKey.pem");
inline const QString kPinFile = QStringLiteral("TetherPeers.txt");
inline const QString kTokenFile = QStringLiteral("orvane-lan-token");

struct Identity {
    QSslCertificate certificate;
    QSslKey key;
    QString id;              // random, in the certificate's common name
    QByteArray fingerprint;  // SHA-256 of the certificate, lower-case hex
};

struct IdentityResult {
    bool ok = false;
    bool created = false;
    QString error;
    QString setAsideAs;      // an unreadable pair moved aside (never deleted)
    Identity identity;
};

// Loads folder/TetherCert.pem and folder/TetherKey.pem, or makes a new pair
// (EC P-256, SHA-256, 20 years) when there is none. A key file that others
// can read is made private again.
IdentityResult LoadOrCreateIdentity(const QString &folder);

QByteArray FingerprintOf(const QSslCertificate &certificate);

// A secret shared by the copies of one user on one computer: a file in the
// user's runtime folder (mode 0700 by the system), made when missing.
QByteArray LoadOrCreateUserToken(const QString &runtimeFolder);

// The identity in a certificate and key (PEM texts, as read from the files);
// nullopt unless both read, belong together and the certificate has a name.
std::optional<Identity> IdentityFromPem(const QByteArray &certPem, const QByteArray &keyPem);

// The largest TetherPeers.txt read, and the most computers it keeps.
inline constexpr qint64 kMaxPinFileSize = 1024 * 1024;
inline constexpr int kMaxPins = 4096;

// The lines of TetherPeers.txt ("id TAB fingerprint TAB name"): lines that
// are too long, ids that are empty, too long or hold control characters, and
// fingerprints that are not 64 hex digits are left out.
QHash<QString, QPair<QByteArray, QString>> ParsePins(const QByteArray &text);

// Peers the user trusted: id -> certificate fingerprint, in folder/TetherPeers.txt.
// A file too large to be one of ours is moved aside (never overwritten).
class PinStore {
public:
    explicit PinStore(const QString &folder = QString());
    void setFolder(const QString &folder);
    // The pinned fingerprint of a peer; empty when it is not pinned.
    QByteArray pinned(const QString &id) const;
    // Pins (or re-pins) a peer and writes the file at once.
    bool pin(const QString &id, const QByteArray &fingerprint, const QString &name);
    bool forget(const QString &id);

private:
    void load();
    bool save() const;
    QString m_path;
    struct Entry {
        QByteArray fingerprint;
        QString name;
    };
    QHash<QString, Entry> m_entries;
};

} // namespace orvane::lan
