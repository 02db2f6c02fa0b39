// Transfers between computers as the main window does them (PeerTransfers),
// and the main window's forwarding routines that other areas call.
#include "transfer/PeerTransfers.h"

#include "core/Services.h"
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "transfer/TTetherWin1.h"
#include "transfer/TransferMessages.h"
#include "transfer/PictureToSend.h"
#include "engines/packages/Packages.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QToolButton>
#include <QtConcurrent>

#include <atomic>
#include <optional>
#include <memory>

using namespace orvane;
using namespace orvane::lan;

namespace {

const char *const kSendTitle = QT_TRANSLATE_NOOP("PeerTransfers", "Send to another Computer");
const char *const kNoPeerChosen =
    QT_TRANSLATE_NOOP("PeerTransfers", "No other Computer is chosen: choose one in the Options window first.");

// Runs the archive step of a package off the GUI thread, with progress and
// Cancel. A cancelled archive is never sent: done(false) follows, and the
// archive on disk is left as it was before (ZipWriter writes it under a
// temporary name and renames it only once complete).
// True while a package's archive is written: a second package (by Send or
// by the EMail button) would rewrite the same table and archive under it.
bool g_packing = false;

bool RefuseWhilePacking(TOrvane1 &w)
{
    if (!g_packing)
        return false;
    w.setStatus(
        QCoreApplication::translate("PeerTransfers", "A package is being packed; send the next one when it is done."));
    return true;
}

} // namespace

void PeerTransfers::writeArchive(const packages::BuildResult &table, const std::function<void(bool)> &done)
{
    TOrvane1 &w = W;
    const QString root = W.ROOTPATH;
    TTetherWin1 *win = m_tether;
    if (!win) {
        if (done)
            done(packages::WritePackageZip(table.zipPath, root, table.files).ok());
        return;
    }
    auto *watcher = new QFutureWatcher<packages::BuildResult>(win);
    win->beginWork();
    g_packing = true;
    // No second package while this one is packed (both would write the same
    // files); the button comes back as it was.
    const bool sendWasEnabled = w.toolEnabled(TOrvane1::Tool::SendPicture);
    w.setToolEnabled(TOrvane1::Tool::SendPicture, false);
    auto stop = std::make_shared<std::atomic_bool>(false);
    const QString what = tr("Packing %1").arg(QFileInfo(table.zipPath).fileName());
    const int job = win->beginProgress(what, [stop] { *stop = true; });
    QPointer<TTetherWin1> self(win);
    auto progress = [self, stop, job](double fraction) {
        QMetaObject::invokeMethod(self, [self, fraction, job] {
            if (self)
                self->setProgress(job, qint64(fraction * 1000), 1000);
        }, Qt::QueuedConnection);
        return !*stop;
    };
    QObject::connect(watcher, &QFutureWatcher<packages::BuildResult>::finished, win,
                     [&w, win, watcher, done, stop, job, what, sendWasEnabled] {
        const packages::BuildResult written = watcher->result();
        watcher->deleteLater();
        g_packing = false;
        win->endWork();
        win->endProgress(job);
        if (sendWasEnabled)
            w.setToolEnabled(TOrvane1::Tool::SendPicture, true);

        // Cancel pressed after the last piece was written still means: do
        // not send it.
        const bool cancelled = written.cancelled() || *stop;
        if (cancelled) {
            w.setStatus(tr("%1 was cancelled; nothing was sent.").arg(what));
        } else if (!written.ok()) {
            services().dialogs->error(tr("The package could not be written: %1").arg(written.error));
        } else if (!written.missingFiles.isEmpty()) {
            w.setStatus(tr("%n file(s) of the list were not found and are not in the package.", nullptr,
                           int(written.missingFiles.size())));
        }
        if (done)
            done(written.ok() && !cancelled);
    });
    const QList<packages::PackageFile> files = table.files;
    const QString zipPath = table.zipPath;
    watcher->setFuture(QtConcurrent::run([zipPath, root, files, progress] {
        return packages::WritePackageZip(zipPath, root, files, progress);
    }));
}

PeerTransfers::PeerTransfers(TOrvane1 &window, orvane::models::Models &models, TTetherWin1 &tether,
                             TSetOptn1 *options)
    : QObject(&window), W(window), M(models), m_tether(&tether), m_options(options)
{
    W.Transfers = this;
}

QComboBox *PeerTransfers::users() const { return m_options ? m_options->CMBUSERS : nullptr; }

bool PeerTransfers::selectedPeer(QString *entry, RemoteProfile *profile) const
{
    QComboBox *list = users();
    if (!list || !m_tether)
        return false;
    const int index = list->currentIndex();
    if (index < 0 || index >= m_tether->UserProfiles.size())
        return false;
    *entry = list->itemText(index);
    *profile = m_tether->UserProfiles[index];
    return true;
}

QString PeerTransfers::peerEntry() const
{
    QComboBox *list = users();
    return list && list->currentIndex() >= 0 ? list->currentText() : QString();
}

void PeerTransfers::ImportReceivedPackage(const QString &zipPath)
{
    if (m_tether)
        m_tether->ImportReceivedPackage(zipPath);
}

// A child of the main window, it goes in QWidget's destructor, after the
// window's own members are gone: it must not touch them (W.Transfers
// included), and nothing else deletes it.
PeerTransfers::~PeerTransfers() = default;

// The routines other areas call through the main window.
void PeerTransfers::FindList()
{
    if (QComboBox *users = this->users())
        users->clear();
    if (m_tether)
        m_tether->UserProfiles.clear();
    W.setToolEnabled(TOrvane1::Tool::SendPicture, false);
    TetherLink *link = m_tether ? m_tether->link() : nullptr;
    if (!link)
        return;
    const QStringList paired = link->pairedManagers();
    for (auto it = paired.crbegin(); it != paired.crend(); ++it)
        link->unpairManager(*it);
    link->discoverManagers();
}

void PeerTransfers::ListRemoteUsers()
{
    QComboBox *users = this->users();
    TetherLink *link = m_tether ? m_tether->link() : nullptr;
    if (!users || !link)
        return;
    users->clear();
    m_tether->UserProfiles.clear();
    W.setToolEnabled(TOrvane1::Tool::SendPicture, false);
    for (const RemoteProfile &p : link->remoteProfiles()) {
        if (!p.text.startsWith(kProfilePrefix))
            continue;
        users->addItem(p.text);
        m_tether->UserProfiles.append(p);
    }
    if (users->count() == 0)
        return;
    users->setCurrentIndex(0);
    for (const RemoteProfile &p : m_tether->UserProfiles)
        W.Connected = link->connectProfile(p);
    W.setToolEnabled(TOrvane1::Tool::SendPicture, true);
}

void PeerTransfers::SendPictBtnClick() { W.currentArea().sendToPeer(); }

// No package is built while no other computer is chosen: the user is told
// at once, before the question and the packing.
bool PeerTransfers::RefuseWithoutPeer()
{
    QString entry;
    RemoteProfile profile;
    TetherLink *link = m_tether ? m_tether->link() : nullptr;
    if (link && selectedPeer(&entry, &profile))
        return false;
    services().dialogs->error(tr(kNoPeerChosen));
    return true;
}

void PeerTransfers::SendAlbumToPeer()
{
    if (RefuseWithoutPeer())
        return;
    BuildAlbumPackage([this](bool ok) {
        if (ok)
            SendPackageToPeer(packages::kAlbumZip);
    });
}

void PeerTransfers::SendSlideShowToPeer()
{
    if (RefuseWithoutPeer())
        return;
    BuildSlideShowPackage([this](bool ok) {
        if (ok)
            SendPackageToPeer(packages::kShowZip);
    });
}

void PeerTransfers::SendPictureToPeer(const orvane::doors::PictureToSend &toSend)
{
    const QImage picture = toSend.picture;
    QString entry;
    RemoteProfile profile;
    if (!users() || users()->count() == 0)
        return;
    if (picture.isNull()) {
        services().dialogs->warning(tr(kSendTitle), tr("Please, Select a Photo before Sending"));
        return;
    }
    TetherLink *link = m_tether ? m_tether->link() : nullptr;
    if (!link || !selectedPeer(&entry, &profile))
        return;
    if (!W.Connected)
        W.Connected = link->connectProfile(profile);
    const QString description = "Picture" + entry + "|" + toSend.name;
    const auto sent = [this, profile](bool ok) {
        if (!ok)
            services().dialogs->warning(tr(kSendTitle),
                                        tr("The Photo could not be sent: the other Computer is not connected."));
        else
            W.setStatus(tr("Sending the Photo to %1").arg(profile.text));
    };
    // A picture that is its file as opened or saved travels as that file,
    // with everything the file holds (date taken, camera, place, keywords).
    const QString source = toSend.file;
    if (transfer::IsPictureOfFile(source, picture, toSend.turn, toSend.edited)) {
        sent(link->sendFile(profile, description, source) != 0);
        return;
    }
    // An edited picture travels as PNG carrying its file's metadata
    // (encoded off the GUI thread).
    struct Encoded {
        QByteArray png;
        QString error;
    };
    TTetherWin1 *tether = m_tether; // link found above: the window is there
    auto *watcher = new QFutureWatcher<Encoded>(tether);
    QObject::connect(watcher, &QFutureWatcher<Encoded>::finished, tether, [tether, watcher, profile, description, sent] {
        const Encoded encoded = watcher->result();
        watcher->deleteLater();
        TetherLink *l = tether->link();
        if (!l)
            return;
        if (encoded.png.isEmpty()) {
            services().dialogs->warning(tr(kSendTitle),
                                        tr("The Photo could not be prepared for sending: %1").arg(encoded.error));
            return;
        }
        sent(l->sendBytes(profile, description, encoded.png) != 0);
    });
    const QString temp = W.ROOTPATH + W.FILE_DELIM + "Temp";
    watcher->setFuture(QtConcurrent::run([picture, source, temp] {
        Encoded out;
        out.png = transfer::EncodeForSending(picture, source, temp, &out.error);
        return out;
    }));
}

void PeerTransfers::SendPackageToPeer(const QString &fileName)
{
    QString entry;
    RemoteProfile profile;
    TetherLink *link = m_tether ? m_tether->link() : nullptr;
    if (!link || !selectedPeer(&entry, &profile)) {
        services().dialogs->error(tr(kNoPeerChosen));
        return;
    }
    const QString path = W.ROOTPATH + W.FILE_DELIM + fileName;
    if (!QFileInfo(path).isFile()) {
        services().dialogs->error(tr("Cannot open file \"%1\". No such file or directory.").arg(path));
        return;
    }
    const QString name = fileName == packages::kShowZip ? W.CURRENT_SLIDESHOW : W.CURR_PHOTOALBUM;
    const QString description = "File" + name + "^|^" + entry;
    if (!W.Connected)
        W.Connected = link->connectProfile(profile);
    const int transfer = link->sendFile(profile, description, path);
    if (!transfer) {
        services().dialogs->error(tr("The package could not be sent: the other Computer is not connected."));
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    W.setToolEnabled(TOrvane1::Tool::SendPicture, false);
    TTetherWin1 *win = m_tether;
    win->beginWork();
    // Cancel stops the stream; the other copy drops what it has received.
    auto cancelled = std::make_shared<bool>(false);
    QPointer<TetherLink> sender(link);
    const int job = win->beginProgress(tr("Sending %1").arg(name), [sender, transfer, cancelled] {
        *cancelled = true;
        if (sender)
            sender->cancelSend(transfer);
    });
    auto progress = std::make_shared<QMetaObject::Connection>();
    auto finished = std::make_shared<QMetaObject::Connection>();
    *progress = QObject::connect(link, &TetherLink::sendProgress, win, [win, transfer, job](int t, qint64 done, qint64 total) {
        if (t != transfer)
            return;
        win->setProgress(job, done, total);
        // Every byte is on its way: the other copy may already have it all.
        if (done >= total)
            win->setCancellable(job, false);
    });
    *finished = QObject::connect(link, &TetherLink::sendFinished, win,
                                 [this, win, transfer, progress, finished, name, job, cancelled](int t, bool ok, const Outcome &outcome) {
        if (t != transfer)
            return;
        QObject::disconnect(*progress);
        QObject::disconnect(*finished);
        win->endWork();
        win->endProgress(job);
        QApplication::restoreOverrideCursor();
        W.setToolEnabled(TOrvane1::Tool::SendPicture, true);
        if (ok)
            W.setStatus(tr("%1 was sent.").arg(name));
        else if (*cancelled)
            W.setStatus(tr("Sending %1 was cancelled.").arg(name));
        else
            services().dialogs->warning(tr(kSendTitle),
                                        tr("%1 could not be sent: %2")
                                            .arg(name, orvane::transfer::TransferMessage(outcome)));
    });
}

bool PeerTransfers::BuildAlbumPackage(const std::function<void(bool ok)> &done)
{
    if (RefuseWhilePacking(W))
        return false;
    if (!services().dialogs->yesNo(tr(kSendTitle), packages::AlbumSendQuestion(W.CURR_PHOTOALBUM)))
        return false;
    const int kind = M.doors.albums ? M.doors.albums->chosenKind() : organizer::kAlbum;
    packages::BuildResult table;
    table.outcome = packages::BuildOutcome::StoreNotOpen;
    table.error = tr("the photo albums are not open");
    M.albums.read([&](organizer::OrganizerStore &store) {
        table = packages::WriteAlbumTable(store, W.ROOTPATH, kind, W.CURR_PHOTOALBUM, peerEntry());
    });
    if (!table.ok()) {
        services().dialogs->error(tr("The package could not be written: %1").arg(table.error));
        if (done)
            done(false);
        return true;
    }
    writeArchive(table, done);
    return true;
}

bool PeerTransfers::BuildSlideShowPackage(const std::function<void(bool ok)> &done)
{
    if (RefuseWhilePacking(W))
        return false;
    if (!services().dialogs->yesNo(tr(kSendTitle), packages::SlideShowSendQuestion(W.CURRENT_SLIDESHOW)))
        return false;
    packages::BuildResult table;
    table.outcome = packages::BuildOutcome::StoreNotOpen;
    table.error = tr("the slide shows are not open");
    M.shows.read([&](slideshow::SlideShowStore &store) {
        table = packages::WriteSlideShowTable(store, W.ROOTPATH, W.CURRENT_SLIDESHOW, peerEntry());
    });
    if (!table.ok()) {
        services().dialogs->error(tr("The package could not be written: %1").arg(table.error));
        if (done)
            done(false);
        return true;
    }
    writeArchive(table, done);
    return true;
}

void PeerTransfers::ImportAlbumPackage(const QHash<QString, QString> &storedAs)
{
    // The albums model announces the received lists to every tab.
    packages::ImportResult imported;
    imported.error = tr("the photo albums are not open");
    M.albums.change([&](organizer::OrganizerStore &store) {
        imported = packages::ImportAlbumPackage(store, W.ROOTPATH, storedAs);
    });
    if (!imported.ok) {
        services().dialogs->warning(tr("Add Photo Album"),
                                    tr("The Photo Album sent could not be added: %1").arg(imported.error));
        return;
    }
}

void PeerTransfers::ImportSlideShowPackage(const QHash<QString, QString> &storedAs)
{
    packages::ImportResult imported;
    // The shows model announces the received show to every tab; the Slide
    // Show tab shows it as its current one.
    M.shows.change([&](slideshow::SlideShowStore &store) {
        imported = packages::ImportSlideShowPackage(store, W.ROOTPATH, W.FlopDate(services().clock->now()), storedAs);
        if (imported.ok)
            W.CURRENT_SLIDESHOW = imported.firstName;
    });
    if (!imported.ok)
        services().dialogs->warning(tr("Add Slide Show"),
                                    tr("The Slide Show sent could not be added: %1").arg(imported.error));
}
