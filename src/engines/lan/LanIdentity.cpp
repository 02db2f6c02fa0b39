/*
 * Loads or makes this installation's TLS identity, keeps the list of pinned peers, and makes the
 * token shared by one user's copies. LoadOrCreateIdentity reads the two PEM files and checks with
 * KeyMatches that they belong together. A pair that does not match is moved aside, and a new one
 * is made by MakeCertificate and stored with WriteAtomically. It then tightens the key's
 * permissions and builds the Identity through IdentityFromPem. PinStore keeps its entries in
 * memory, filled from the pin file by ParsePins, and rewrites the whole file on every pin or
 * forget.
 */
#include "engines/lan/LanIdentity.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <memory>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace orvane::lan {

namespace {

// Turns an OpenSSL free function into a unique_ptr deleter, so each object is released on every
// early return below.
template <typename T, void (*Free)(T *)>
struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using X509Ptr = std::unique_ptr<X509, Deleter<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using BigNum = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;

// Copies what was written into a memory BIO; yields an empty array when nothing was written.
QByteArray BioBytes(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, size) : QByteArray();
}

// Each byte comes from the system generator, so the text has 2 × bytes hex digits: 16 gives the
// 32-digit id, 32 gives the 64-digit token.
QString RandomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        raw[i] = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

// Writes bytes to path through a temporary file; private: owner read/write only.
bool WriteAtomically(const QString &path, const QByteArray &bytes, bool privateFile, QString *error)
{
    // The temporary sits beside path, so the rename below stays on one filesystem and replaces
    // path in one step: readers see the old file or the new one whole.
    QTemporaryFile temp(path + ".XXXXXX"); // made with mode 0600
    if (!temp.open() || temp.write(bytes) != bytes.size() || !temp.flush()) {
        *error = QCoreApplication::translate("LanIdentity", "Cannot write %1").arg(path);
        return false;
    }
    // Non-private files are widened from 0600 to 0644.
    if (!privateFile)
        temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::ReadOther);
    temp.close();
    std::error_code ec;
    // std::filesystem::rename replaces an existing target, where QFile::rename would refuse.
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(),
                            QFile::encodeName(path).toStdString(), ec);
    if (ec) {
        *error = QCoreApplication::translate("LanIdentity", "Cannot write %1: %2").arg(path, QString::fromStdString(ec.message()));
        return false;
    }
    // Only on success: on the failure paths above, the QTemporaryFile destructor removes the
    // temporary.
    temp.setAutoRemove(false);
    return true;
}

// A new key pair and self-signed certificate as PEM texts.
bool MakeCertificate(const QString &id, QByteArray *certPem, QByteArray *keyPem, QString *error)
{
    PKey key(EVP_EC_gen("P-256"));
    X509Ptr cert(X509_new());
    if (!key || !cert) {
        *error = QCoreApplication::translate("LanIdentity", "Cannot make a key pair.");
        return false;
    }
    // X.509 versions count from zero, so 2 means version 3.
    X509_set_version(cert.get(), 2);
    BigNum serial(BN_new());
    // 128 random bits; with BN_RAND_TOP_ANY the top bit may be zero, so the serial can be shorter.
    BN_rand(serial.get(), 128, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get()));
    // Starting a day in the past lets peers whose clocks run behind accept the certificate at
    // once.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), long(20) * 365 * 24 * 3600);
    X509_NAME *name = X509_get_subject_name(cert.get());
    const QByteArray cn = id.toLatin1();
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Orvane"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(cn.constData()),
                               -1, -1, 0);
    // Issuer equal to subject, signed with the certificate's own key, makes it self-signed.
    X509_set_issuer_name(cert.get(), name);
    X509_set_pubkey(cert.get(), key.get());
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0) {
        *error = QCoreApplication::translate("LanIdentity", "Cannot sign the certificate.");
        return false;
    }
    Bio certBio(BIO_new(BIO_s_mem()));
    Bio keyBio(BIO_new(BIO_s_mem()));
    // The private key is written unencrypted (no cipher, no passphrase); its file permissions keep
    // it private.
    if (!PEM_write_bio_X509(certBio.get(), cert.get())
        || !PEM_write_bio_PrivateKey(keyBio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        *error = QCoreApplication::translate("LanIdentity", "Cannot write the certificate.");
        return false;
    }
    *certPem = BioBytes(certBio.get());
    *keyPem = BioBytes(keyBio.get());
    return true;
}

// True when the key belongs to the certificate.
bool KeyMatches(const QByteArray &certPem, const QByteArray &keyPem)
{
    // Empty or garbled texts read as null, so the result is then false.
    Bio certBio(BIO_new_mem_buf(certPem.constData(), int(certPem.size())));
    Bio keyBio(BIO_new_mem_buf(keyPem.constData(), int(keyPem.size())));
    X509Ptr cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    PKey key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    return cert && key && X509_check_private_key(cert.get(), key.get()) == 1;
}

// Empty for a missing file, an unreadable one or one over 64 KiB; callers treat empty as absent.
QByteArray ReadSmall(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024)
        return QByteArray();
    return f.readAll();
}

} // namespace

// 64 lower-case hex digits, the form IsFingerprint accepts.
QByteArray FingerprintOf(const QSslCertificate &certificate)
{
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

IdentityResult LoadOrCreateIdentity(const QString &folder)
{
    IdentityResult result;
    const QString certPath = QDir(folder).filePath(kCertificateFile);
    const QString keyPath = QDir(folder).filePath(kKeyFile);
    QByteArray certPem, keyPem;
    // Either file alone is enough to enter. If only one exists, the other reads empty, KeyMatches
    // fails and the lone file is moved aside.
    if (QFileInfo::exists(certPath) || QFileInfo::exists(keyPath)) {
        certPem = ReadSmall(certPath);
        keyPem = ReadSmall(keyPath);
        if (!KeyMatches(certPem, keyPem)) {
            // Unreadable or not a pair: keep the files for the user, start anew.
            for (const QString &path : {certPath, keyPath}) {
                if (!QFileInfo::exists(path))
                    continue;
                QString aside = path + ".bad";
                // Picks the first free name of path.bad, path.bad2, path.bad3 and so on.
                for (int n = 2; QFileInfo::exists(aside); ++n)
                    aside = path + ".bad" + QString::number(n);
                if (!QFile::rename(path, aside)) {
                    result.error = QCoreApplication::translate("LanIdentity", "Cannot move the unreadable %1 aside.").arg(path);
                    return result;
                }
                // Holds only the last file moved, which is the key when both were moved.
                result.setAsideAs = aside;
            }
            // Emptying certPem makes the code below create a new pair.
            certPem.clear();
            keyPem.clear();
        }
    }
    if (certPem.isEmpty()) {
        if (!MakeCertificate(RandomHex(16), &certPem, &keyPem, &result.error))
            return result;
        QDir().mkpath(folder);
        // The key is written before the certificate. If the certificate write fails, a lone key
        // file remains; the next call finds no match and moves it aside.
        if (!WriteAtomically(keyPath, keyPem, true, &result.error)
            || !WriteAtomically(certPath, certPem, false, &result.error))
            return result;
        result.created = true;
    }
    // The key stays private even if someone widened its permissions.
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Any bit beyond owner read and write (group, others, execute) resets the key to owner read
    // and write.
    if (QFile::permissions(keyPath) & ~(owner | QFileDevice::ReadUser | QFileDevice::WriteUser))
        QFile::setPermissions(keyPath, owner);
    // Loaded and newly made pairs go through the same checks.
    const std::optional<Identity> id = IdentityFromPem(certPem, keyPem);
    if (!id) {
        result.error = QCoreApplication::translate("LanIdentity", "The network certificate cannot be read.");
        return result;
    }
    result.identity = *id;
    result.ok = true;
    return result;
}

std::optional<Identity> IdentityFromPem(const QByteArray &certPem, const QByteArray &keyPem)
{
    if (!KeyMatches(certPem, keyPem))
        return std::nullopt;
    Identity id;
    id.certificate = QSslCertificate(certPem, QSsl::Pem);
    // Read as an EC key, the kind MakeCertificate makes; a key of another kind comes out null and
    // is rejected.
    id.key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (id.certificate.isNull() || id.key.isNull())
        return std::nullopt;
    // The id is the first common name; a certificate without one is rejected.
    id.id = id.certificate.subjectInfo(QSslCertificate::CommonName).value(0);
    if (id.id.isEmpty())
        return std::nullopt;
    id.fingerprint = FingerprintOf(id.certificate);
    return id;
}

namespace {
// Upper-case digits are rejected, so a fingerprint matches only in the form FingerprintOf
// produces.
bool IsFingerprint(const QByteArray &text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The length is counted in UTF-16 units; C0 controls and DEL are refused.
bool IsCleanId(const QString &id)
{
    if (id.isEmpty() || id.size() > 64)
        return false;
    return std::none_of(id.begin(), id.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}
} // namespace

QHash<QString, QPair<QByteArray, QString>> ParsePins(const QByteArray &text)
{
    QHash<QString, QPair<QByteArray, QString>> pins;
    qsizetype at = 0;
    // Stops once kMaxPins distinct ids are held, and later lines are ignored. A repeated id
    // replaces the earlier one without growing the count.
    while (at < text.size() && pins.size() < kMaxPins) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArray line = text.mid(at, end - at).trimmed();
        // A last line without a newline sets end to size, so at becomes size + 1 and the loop
        // ends.
        at = end + 1;
        if (line.size() > 4096)
            continue; // not one of ours: a part of it is never taken for a line
        // The third field, the name, is optional and cut to 256 characters; further fields are
        // ignored.
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() < 2)
            continue;
        const QString id = QString::fromUtf8(parts[0]);
        if (!IsCleanId(id) || !IsFingerprint(parts[1]))
            continue;
        pins.insert(id, {parts[1], parts.size() > 2 ? QString::fromUtf8(parts[2]).left(256) : QString()});
    }
    return pins;
}

QByteArray LoadOrCreateUserToken(const QString &runtimeFolder)
{
    // No runtime folder means no token.
    if (runtimeFolder.isEmpty())
        return QByteArray();
    const QString path = QDir(runtimeFolder).filePath(kTokenFile);
    QByteArray token = ReadSmall(path).trimmed();
    // Any stored text of 64 bytes after trimming is taken as the token.
    if (token.size() == 64)
        return token;
    QString error;
    QDir().mkpath(runtimeFolder);
    token = RandomHex(32).toLatin1();
    // Another copy may be making it at the same moment: the first one wins.
    QFile file(path);
    if (!QFileInfo::exists(path) && WriteAtomically(path + ".new", token, true, &error))
        QFile::rename(path + ".new", path); // fails when another copy's is there
    // Removes a leftover .new file when the rename failed or was skipped.
    QFile::remove(path + ".new");
    // Re-reading makes copies that raced return the same token on disk; the result is empty if
    // that is still not 64 bytes.
    const QByteArray stored = ReadSmall(path).trimmed();
    return stored.size() == 64 ? stored : QByteArray();
}

PinStore::PinStore(const QString &folder)
{
    setFolder(folder);
}

void PinStore::setFolder(const QString &folder)
{
    // An empty folder gives an empty path: entries then live in memory only, and save succeeds
    // without writing.
    m_entries.clear();
    m_path = folder.isEmpty() ? QString() : QDir(folder).filePath(kPinFile);
    load();
}

void PinStore::load()
{
    if (m_path.isEmpty())
        return;
    QFile f(m_path);
    if (!f.exists())
        return;
    // The rename's result is ignored; either way no entries are loaded.
    if (f.size() > kMaxPinFileSize || !f.open(QIODevice::ReadOnly)) {
        // Not a file of ours, or not readable: kept aside for the user, and
        // the computers in it are asked for their code again.
        QString aside = m_path + ".bad";
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = m_path + ".bad" + QString::number(n);
        QFile::rename(m_path, aside);
        return;
    }
    // Reads at most kMaxPinFileSize bytes, the same bound checked above.
    const auto pins = ParsePins(f.read(kMaxPinFileSize));
    for (auto it = pins.cbegin(); it != pins.cend(); ++it)
        m_entries.insert(it.key(), {it->first, it->second});
}

bool PinStore::save() const
{
    if (m_path.isEmpty())
        return true;
    QByteArray bytes;
    // One line per entry, in hash order. Tabs and newlines in a name become spaces, so a name can
    // neither add fields nor split its line.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        QString name = it->name;
        name.replace('\t', ' ').replace('\n', ' ');
        bytes += it.key().toUtf8() + '\t' + it->fingerprint + '\t' + name.toUtf8() + '\n';
    }
    QString error;
    // The whole file is rewritten, owner-only. The error text is dropped and only success is
    // reported.
    return WriteAtomically(m_path, bytes, true, &error);
}

QByteArray PinStore::pinned(const QString &id) const
{
    // An unknown id yields a default Entry, whose fingerprint is empty.
    return m_entries.value(id).fingerprint;
}

bool PinStore::pin(const QString &id, const QByteArray &fingerprint, const QString &name)
{
    // The entry changes in memory even when the file cannot be written.
    m_entries.insert(id, {fingerprint, name});
    return save();
}

// Forgetting an unknown id still rewrites the file.
bool PinStore::forget(const QString &id)
{
    m_entries.remove(id);
    return save();
}

} // namespace orvane::lan
