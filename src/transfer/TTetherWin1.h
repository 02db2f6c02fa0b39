#pragma once
// Photos Sent from another Computer or Device: shows the pictures received
// from another copy on the network, lets the user save them or open one in
// the editor. Created at start-up and only shown and hidden afterwards.
//
// It also owns the link to the tethering engine (transfer/TetherLink.h) and
// handles its events: the end of the searches, a peer's shutdown, the
// pairing code, and the streams received. Finding peers and sending
// (PeerTransfers: FindList, SendPictBtnClick, ...) is made here, owned by the
// main window, and uses this window's link.
#include "transfer/TetherLink.h"
#include "engines/codec/Codec.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QPointer>

#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QToolBar;
class QToolButton;
class TImage;
class PeerTransfers;
class TOrvane1;
class TSetOptn1;
namespace orvane::models {
struct Models;
}

class TTetherWin1 : public QDialog {
    Q_OBJECT
public:
    // options: the options window, whose user list and Connect button choose
    // the other computer (none: no choice).
    TTetherWin1(TOrvane1 &window, orvane::models::Models &models, TSetOptn1 *options, QWidget *parent = nullptr);
    ~TTetherWin1() override;

    // The link, started on first use with the main window's root folder,
    // settings and profile text. Null when it cannot start (said once).
    TetherLink *link();
    // The app profile's text: "GalveryApp1:" + user + " " + 0..149.
    static QString ProfileText(const QString &localUser, int number);
    // The remote profile of each CMBUSERS entry, in the same order.
    QList<orvane::lan::RemoteProfile> UserProfiles;

    // Names of received photos: every character but "/", ":" and blank, + ".jpg".
    static QString MakeThumbName(const QString &text);

    // ---- Engine events ----
    void TethMangr1EndManagersDiscovery(const QList<orvane::lan::RemoteManager> &managers);
    void TethMangr1EndProfilesDiscovery();
    void TethMangr1RemoteManagerShutdown(const QString &managerId);
    static QString TethMangr1RequestManagerPassword(const QString &managerId);
    // sender: the profile text of the copy that sent it (empty when unknown).
    void TetheringAppProfile1ResourceReceived(const QString &description, const QString &filePath,
                                              const QString &sender = QString());
    // The package step after the question (extraction off the GUI thread).
    // The package's tables are removed from Pictures afterwards, and the
    // archive too when removeArchive is set (a package received over the
    // network; a mail's attachment stays with the mail).
    void ImportReceivedPackage(const QString &zipPath, bool removeArchive = false);

    // ---- The window's handlers ----
    void FormCreate();
    void FormShow();
    void AddThmbBtnClick();
    void AddReceivedItem(const QImage &picture, const QString &name);
    void ListBox1Click();
    void SelctBtnClick();
    void SaveBtnClick();
    void SaveAllBtnClick();
    void HelpBtnClick();

    // ---- Progress of long transfers, in the main window's status bar ----
    // A transfer shows its text, how far it is and, when `cancel` is given, a
    // Cancel button that calls it (once; the button then reads "Stopping…"). The
    // newest running transfer is shown; when it ends, the one before it
    // comes back. Returns the transfer's number for the calls below.
    int beginProgress(const QString &what, std::function<void()> cancel = {});
    void setProgress(int job, qint64 done, qint64 total);
    // False once Cancel could no longer stop the transfer.
    void setCancellable(int job, bool cancellable);
    void endProgress(int job);
    QProgressBar *progressBar() const { return m_progress; }
    QPushButton *cancelButton() const { return m_cancel; }
    // Whether work started by a transfer is still running (tests wait for it).
    bool busy() const { return m_busy > 0; }
    void beginWork() { ++m_busy; }
    void endWork() { --m_busy; }

    // The question whether the other computer shows the same pairing code
    // (at most one on screen; null when none), and whose code it asks.
    QDialog *pairingQuestion() const { return m_question; }
    QString pairingQuestionPeer() const { return m_questionPeer; }

    QToolBar *ToolBar1 = nullptr;
    QToolButton *SaveBtn = nullptr, *SaveAllBtn = nullptr, *SelctBtn = nullptr, *HelpBtn = nullptr,
                *AddThmbBtn = nullptr;
    TImage *Image1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QString WKTHMBNAME;
    QString WKFILTER;

protected:
    void showEvent(QShowEvent *event) override;
    // Watches the main window: its close ends the code question and stops
    // the link.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TOrvane1 &W;
    orvane::models::Models &M;
    void connectLink();
    // The profile text of the paired copy of that manager (empty when none).
    QString senderOf(const QString &managerId) const;
    void askPairingCode(const QString &managerId, const QString &code);
    void showTransferWarning(const QString &message);
    QImage itemPicture(int row) const;
    // A received picture's file, kept for saving it whole or with its tags.
    struct ReceivedFile {
        QString path;
        orvane::codec::Format format = orvane::codec::Format::Unknown;
    };
    // Moves a received picture's file into Temp; empty path when it cannot.
    ReceivedFile keepReceivedFile(const QString &filePath);
    // Saves a list item's picture: the received file's bytes when the target
    // is in its format, else the picture with the file's metadata.
    bool saveItem(int row, const QString &path, QString *error) const;

    struct ProgressJob {
        int id = 0;
        QString what;
        qint64 done = 0, total = 0;
        std::function<void()> cancel;
        bool cancellable = false;
        bool stopping = false;   // Cancel was pressed; the work is winding down
    };
    void showNewestJob();
    void showValue(const ProgressJob &job);
    void endReceive(const QString &managerId);
    void cancelShownJob();

    std::unique_ptr<TetherLink> m_link;
    // The transfers made with this window (the main window owns them).
    QPointer<PeerTransfers> m_transfers;
    bool m_linkFailed = false;
    QProgressBar *m_progress = nullptr;
    QLabel *m_percent = nullptr;
    QPushButton *m_cancel = nullptr;
    QList<ProgressJob> m_jobs;                 // running, oldest first
    int m_nextJob = 1;
    QHash<QString, int> m_receiveJobs;         // a package being received, by manager
    QList<QImage> m_pictures; // the picture of each ListBox1 item
    QList<ReceivedFile> m_files; // the received file of each ListBox1 item (if any)
    ReceivedFile m_shownFile;    // the file of the picture in Image1
    int m_receivedCount = 0;
    int m_busy = 0;
    QDialog *m_question = nullptr;
    QString m_questionPeer;
    bool m_questionWithdrawn = false;
    bool m_questionAnswered = false; // answered No by the main window's close
    bool m_mainClosing = false;      // the main window is closing or closed
    bool m_warningOpen = false;
    friend class TOrvane1;
};
