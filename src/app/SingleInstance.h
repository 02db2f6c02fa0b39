#pragma once
// One copy of the program per root folder.
//
// Every table of the program lives in the root folder, and each copy keeps
// its own view of them in memory: two copies on one folder would write over
// each other's changes. The first copy on a folder holds a lock for it and
// listens on a local socket; a later start on the same folder hands its
// command line (the picture to open) to that copy and ends.
//
// Both names come from a hash of the root folder's canonical path and the
// user: the lock file "orvane-<user>-<hash>.lock" and the socket
// "orvane-<user>-<hash>" lie in the user's runtime folder (XDG_RUNTIME_DIR),
// else in the temporary folder. The lock is a QLockFile: one left by a copy
// that was killed names a process that is gone, so the next start takes it
// over and removes the dead copy's socket before it listens.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace orvane {

class SingleInstance {
public:
    // rootFolder: the folder the copy works in (the current directory at start).
    explicit SingleInstance(const QString &rootFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the folder: true when no other living copy holds it; this copy
    // then listens for later starts. False when another copy holds it.
    bool claim();
    // Gives the arguments to the copy that holds the folder, trying for up to
    // timeoutMs; true when they were delivered. The last argument, when there
    // is more than the program's name, is made an absolute path (it names a
    // picture relative to this start's current directory).
    bool handOver(const QStringList &arguments, int timeoutMs = 10000) const;
    // Called with the arguments of each later start on the folder.
    void setReceiver(std::function<void(const QStringList &)> receiver);

    QString serverName() const { return m_serverName; }
    QString lockFileName() const { return m_lockName; }

    // The largest message accepted from a later start.
    static constexpr qint64 MaxMessageBytes = 64 * 1024;

private:
    QString m_serverName;
    QString m_lockName;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    std::function<void(const QStringList &)> m_receiver;
};

// Opens what a later start handed over in the running copy, as the command
// line's picture is opened at start-up (after the offer to save the edits of
// the picture shown), and raises the main window.
void OpenHandedArguments(const QStringList &arguments);

} // namespace orvane
