#include "app/SingleInstance.h"

#include "core/OrvaneState.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <QRegularExpression>
#endif

namespace orvane {

namespace {

// A message: this line, the payload's length (4 bytes, big-endian), then the
// arguments in UTF-8, each ended by a NUL (a command line cannot hold one).
const QByteArray kMagic = QByteArrayLiteral("ORVANE-ARGS 1\n");
const QByteArray kReceived = QByteArrayLiteral("OK\n");
constexpr int kSlowSenderMs = 5000;

QString userKey()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString user = qEnvironmentVariable("USERNAME");
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    return user.isEmpty() ? QStringLiteral("user") : user;
#endif
}

// Where the user's own lock and socket go: the runtime folder (the user's
// alone) when there is one, else the temporary folder.
QString placeFolder()
{
#ifdef Q_OS_UNIX
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A socket path is limited to about 100 bytes.
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable() && runtime.size() < 60)
        return runtime;
#endif
    return QDir::tempPath();
}

QString folderKey(const QString &rootFolder)
{
    QString canonical = QFileInfo(rootFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(rootFolder).absoluteFilePath();
#ifdef Q_OS_WIN
    canonical = canonical.toLower(); // one folder, whatever the case of its name
#endif
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return QStringLiteral("orvane-%1-%2").arg(userKey(), QString::fromLatin1(hash));
}

QByteArray encode(const QStringList &arguments)
{
    QByteArray payload;
    for (const QString &a : arguments) {
        payload += a.toUtf8();
        payload += '\0';
    }
    QByteArray message = kMagic;
    char length[4];
    qToBigEndian(quint32(payload.size()), length);
    message.append(length, 4);
    message += payload;
    return message;
}

// A message read so far: complete (with its arguments), not yet complete,
// or malformed (the sender is cut off).
struct Parsed {
    bool complete = false;
    bool bad = false;
    QStringList arguments;
};

Parsed parse(const QByteArray &buffer)
{
    Parsed p;
    const qsizetype header = kMagic.size() + 4;
    if (buffer.size() < header) {
        p.bad = !kMagic.startsWith(buffer.left(kMagic.size()));
        return p;
    }
    if (!buffer.startsWith(kMagic)) {
        p.bad = true;
        return p;
    }
    const quint32 length = qFromBigEndian<quint32>(buffer.constData() + kMagic.size());
    if (length > quint32(SingleInstance::MaxMessageBytes)) {
        p.bad = true;
        return p;
    }
    if (buffer.size() < header + qsizetype(length))
        return p;
    const QByteArray payload = buffer.mid(header, qsizetype(length));
    if (!payload.isEmpty() && !payload.endsWith('\0')) {
        p.bad = true;
        return p;
    }
    p.complete = true;
    QList<QByteArray> parts = payload.split('\0');
    parts.removeLast(); // after the last NUL
    for (const QByteArray &part : parts)
        p.arguments << QString::fromUtf8(part);
    return p;
}

} // namespace

SingleInstance::SingleInstance(const QString &rootFolder)
{
    const QString key = folderKey(rootFolder);
    const QString folder = placeFolder();
    m_lockName = QDir(folder).filePath(key + QStringLiteral(".lock"));
#ifdef Q_OS_UNIX
    m_serverName = QDir(folder).filePath(key);
#else
    m_serverName = key;
#endif
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close(); // removes the socket
    m_server.reset();
    m_lock.reset(); // unlocks, removing the lock file
}

bool SingleInstance::claim()
{
    if (m_lock)
        return true;
    auto lock = std::make_unique<QLockFile>(m_lockName);
    // Held as long as the copy runs: never stale by age, only when the
    // process that wrote it is gone.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return true; // no lock can be made here (folder not writable): run as before
        return false;
    }
    m_lock = std::move(lock);
    // Any socket of that name was left by a copy that is gone.
    QLocalServer::removeServer(m_serverName);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(8);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            // A sender that stalls is cut off.
            QTimer::singleShot(kSlowSenderMs, socket, [socket] { socket->abort(); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->read(MaxMessageBytes + 64 - buffer->size()));
                const Parsed p = parse(*buffer);
                if (p.bad) {
                    socket->abort();
                    return;
                }
                if (!p.complete)
                    return;
                socket->write(kReceived);
                socket->flush();
                socket->disconnectFromServer();
                // From the event loop, not inside the socket's handler: opening
                // the picture may ask a question (a loop of its own).
                QMetaObject::invokeMethod(
                    m_server.get(), [this, arguments = p.arguments] {
                        if (m_receiver)
                            m_receiver(arguments);
                    },
                    Qt::QueuedConnection);
            });
        }
    });
    // A copy that cannot listen still holds the folder; later starts then
    // cannot hand over and say so.
    m_server->listen(m_serverName);
    return true;
}

void SingleInstance::setReceiver(std::function<void(const QStringList &)> receiver) { m_receiver = std::move(receiver); }

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMs) const
{
    QStringList args = arguments;
    if (args.size() > 1 && !args.last().isEmpty())
        args.last() = QFileInfo(args.last()).absoluteFilePath();
    const QByteArray message = encode(args);
    if (message.size() > kMagic.size() + 4 + MaxMessageBytes)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    // The copy holding the folder listens a moment after it takes the lock.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(qMax<qint64>(100, deadline.remainingTime())))) {
            socket.write(message);
            while (socket.bytesToWrite() > 0)
                if (!socket.waitForBytesWritten(int(qMax<qint64>(100, deadline.remainingTime()))))
                    return false;
            // The copy says it has the message; one busy with a long task
            // reads it later from the socket.
            socket.waitForReadyRead(int(qMin<qint64>(3000, qMax<qint64>(100, deadline.remainingTime()))));
            return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

void OpenHandedArguments(const QStringList &arguments)
{
    if (!Orvane1)
        return;
    const QString picture = arguments.size() > 1 ? arguments.last() : QString();
    if (!picture.isEmpty() && Orvane1->Editor) {
        // As at start-up: the command line's picture becomes the start picture.
        Orvane1->Editor->ChkSaveEdits();
        Orvane1->PARM_FILE = picture;
        Orvane1->LASTPICTURE = picture;
        Orvane1->setActiveTab(MainTab::Edit);
        Orvane1->Editor->shown();
    }
    if (Orvane1->isMinimized())
        Orvane1->showNormal();
    Orvane1->show();
    Orvane1->raise();
    Orvane1->activateWindow();
}

} // namespace orvane
