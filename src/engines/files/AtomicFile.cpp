/*
 * Writes a file all or nothing. WriteFileAtomically creates a temporary beside the target and
 * feeds it through a ByteSink, which writeAll turns into descriptor writes. It then syncs the
 * temporary with syncToDisk, sets its permissions, renames it over the target and syncs the
 * folder. The sink keeps the first write failure's reason in one shared string, which is how a
 * producer that gave up is told apart from a disk that failed. Every early return leaves the
 * QTemporaryFile auto-removing, so its destructor deletes the temporary; only a successful rename
 * turns that off.
 */
#include "engines/files/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvane {

QString SystemErrorText(int errnoValue)
{
    // strerror's text is in the locale's 8-bit encoding, hence fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(errnoValue));
}

namespace {

// Writes through the descriptor itself so the failing call's errno is the one
// reported; Qt's buffered writes report "Unknown error" when the disk fills
// at the final flush.
bool writeAll(QTemporaryFile &file, const char *data, qint64 size, QString *why)
{
#ifdef Q_OS_UNIX
    const int fd = file.handle();
    while (size > 0) {
        // Each call asks for at most 1 GiB; a short write just advances data and size for the next
        // round.
        const ssize_t n = ::write(fd, data, size_t(qMin<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 made no progress; it is reported as a full disk instead of
        // looping forever.
        if (n <= 0) {
            *why = SystemErrorText(n < 0 ? errno : ENOSPC);
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
#else
    if (file.write(data, size) != size || !file.flush()) {
        *why = file.errorString();
        return false;
    }
    return true;
#endif
}

bool syncToDisk(QTemporaryFile &file, QString *why)
{
#ifdef Q_OS_UNIX
    // EINVAL and EROFS mean the file cannot be synced at all, which is not counted as a failure.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        *why = SystemErrorText(errno);
        return false;
    }
#else
    Q_UNUSED(file);
    Q_UNUSED(why);
#endif
    return true;
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    // Syncing the folder makes the rename itself durable; failures are ignored because the file is
    // already in place.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

bool WriteFileAtomically(const QString &path, const std::function<bool(const ByteSink &)> &produce,
                         FileAccess access, QString *error)
{
    QString ignored;
    QString &err = error ? *error : ignored;
    const QFileInfo target(path);
    if (target.isDir()) {
        err = QCoreApplication::translate("AtomicFile", "cannot write the file: it is a folder");
        return false;
    }
    // QTemporaryFile creates the file with mode 0600.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        err = QCoreApplication::translate("AtomicFile", "cannot create the file: %1").arg(temp.errorString());
        return false;
    }
    QString why;
    bool gaveUp = false;
    // After the first failed write the sink refuses all further writes, so why keeps that first
    // reason.
    const ByteSink sink = [&](const char *data, qint64 size) {
        if (!why.isEmpty())
            return false;
        return writeAll(temp, data, size, &why);
    };
    // A false from the producer with no write failure recorded means the producer gave up.
    if (!produce(sink))
        gaveUp = why.isEmpty();
    if (gaveUp) {
        err = QCoreApplication::translate("AtomicFile", "cannot write the file");
        return false;
    }
    // This also catches a producer that returned true after a refused write. The data is synced
    // before the rename so the new name never points at unwritten bytes.
    if (!why.isEmpty() || !syncToDisk(temp, &why)) {
        err = QCoreApplication::translate("AtomicFile", "cannot write the file: %1").arg(why);
        return false;
    }
    // Private keeps the temporary's 0600; Shared copies the old file's permissions, or uses 0644
    // for a new file.
    if (access == FileAccess::Shared) {
        const QFileDevice::Permissions perms =
            target.exists() ? QFile::permissions(path)
                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        temp.setPermissions(perms);
    }
    // Renamed while still open: the temporary is held by this process for all
    // of its life, which is how a start-up sweep tells it from a leftover.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp.fileName()).toStdString()),
                            std::filesystem::path(QFile::encodeName(path).toStdString()), ec);
    if (ec) {
        err = QCoreApplication::translate("AtomicFile", "cannot replace the file: %1").arg(SystemErrorText(ec.value()));
        return false;
    }
    temp.setAutoRemove(false); // it is the file now
    syncFolder(target.absolutePath());
    return true;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, FileAccess access, QString *error)
{
    // The whole buffer goes through one sink call, whose result becomes the producer's.
    return WriteFileAtomically(
        path, [&](const ByteSink &write) { return write(bytes.constData(), bytes.size()); }, access, error);
}

} // namespace orvane
