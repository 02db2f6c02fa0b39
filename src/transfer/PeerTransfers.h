#pragma once
// Transfers between computers as the main window does them: finding the
// other copies and listing their users, sending the picture, an album or a
// slide show (packed off the GUI thread), and adding received packages to
// the tables. What the Send button sends is asked of the tab shown (its
// sendToPeer hook). The engine's events are handled by the received-photos
// window (transfer/TTetherWin1.h), which owns the link to the engine and
// makes this object; the main window owns it and forwards the few calls other
// areas make (TOrvane1::SendAlbumToPeer, BuildAlbumPackage, ...).
#include "models/Models.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class TOrvane1;
class TSetOptn1;
class TTetherWin1;
namespace orvane::lan {
struct RemoteProfile;
}
namespace orvane::packages {
struct BuildResult;
}

class PeerTransfers : public QObject {
    Q_OBJECT
public:
    // tether: the received-photos window that makes this object and owns the
    // link; options: the options window, whose user list names the peers.
    PeerTransfers(TOrvane1 &window, orvane::models::Models &models, TTetherWin1 &tether, TSetOptn1 *options);
    ~PeerTransfers() override;

    // Forgets the peers and asks for the copies in scope again.
    void FindList();
    // Fills the options window's user list from the paired profiles.
    void ListRemoteUsers();
    // The toolbar's Send button: whatever the tab shown sends.
    void SendPictBtnClick();
    void SendPictureToPeer(const orvane::doors::PictureToSend &picture);
    // The current album or slide show, packed and sent (after the build's question).
    void SendAlbumToPeer();
    void SendSlideShowToPeer();
    void SendPackageToPeer(const QString &fileName);
    // The package builds ask first and return false on No (or while another
    // package is being packed); done runs once the archive is written.
    bool BuildAlbumPackage(const std::function<void(bool ok)> &done = {});
    bool BuildSlideShowPackage(const std::function<void(bool ok)> &done = {});
    // A received package's tables merged into the organizer and show tables.
    // storedAs: where ExtractPackage put each file (another name when the
    // user had a different file of that name).
    void ImportAlbumPackage(const QHash<QString, QString> &storedAs = {});
    void ImportSlideShowPackage(const QHash<QString, QString> &storedAs = {});
    // A package that came another way (a mail's attachment), taken in by the
    // received-photos window as one from a peer.
    void ImportReceivedPackage(const QString &zipPath);

private:
    // Says that no other computer is chosen and returns true when none is.
    bool RefuseWithoutPeer();
    // The options window's user list (null without that window).
    QComboBox *users() const;
    // The selected user list entry and its remote profile; false when none.
    bool selectedPeer(QString *entry, orvane::lan::RemoteProfile *profile) const;
    QString peerEntry() const;
    void writeArchive(const orvane::packages::BuildResult &table, const std::function<void(bool)> &done);
    TOrvane1 &W;
    orvane::models::Models &M;
    QPointer<TTetherWin1> m_tether;
    QPointer<TSetOptn1> m_options;
};
