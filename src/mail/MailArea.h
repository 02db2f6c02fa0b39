#pragma once
// The Cloud / EMail tab: the mail panel with its own toolbar (a small mail
// client for the account chosen in CMBEMACCNT). The cloud services beside it
// are the cloud area's (cloud/CloudArea.h), on the same page.
//
// Mail work (connecting, listing, reading, deleting, sending) runs on the
// mail thread (engines/mail/MailWorker.h) in the order it is asked for; the
// panel shows the busy cursor and the indicator meanwhile, applies results
// in order, and a failure ends in the standard error display with the
// engine's sentence (a dead server after its time-out).
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "core/TabArea.h"
#include "engines/table/ClientDataSet.h"
#include "engines/mail/MailConnection.h"
#include "engines/mail/MailMessage.h"
#include "engines/mail/MailWorker.h"

#include <QPointer>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TEMailSet1;

class MailArea : public TabArea, public orvane::doors::MailDoor {
    Q_OBJECT
public:
    MailArea(TOrvane1 &window, orvane::models::Models &models);
    // The mail door: a file attached, the edited picture's file mailed.
    void attachFile(const QString &path) override { AttachFile(path); }
    void mailCurrentPicture() override { SendBtnClick(); }
    orvane::models::Models &M;
    ~MailArea() override;

    void created() override;
    void started() override;
    void optionsRead(orvane::table::ClientDataSet &options) override;
    void shown() override;
    void deactivated() override;
    void activated() override;
    void print() override; // the print window, its tab as it was
    void relayout(int windowWidth) override;
    void styleChanged(orvane::AlphaColor textColour) override;

    // ---- Accounts (read from the accounts model, M.accounts) ----
    // The account list, and its first account as the account in use.
    void OpenEMailAccounts();
    void SetEMAccounts();
    // The account of that name (the first one: empty) becomes the account in use.
    void LoadEMailAccount(const QString &name = QString());
    // The keyring that takes typed mail passwords, or none when the user
    // keeps them in the account table (a setting of the options window).
    static orvane::Secrets *PasswordKeyring(const OrvaneState &s);
    void CMBEMACCNTChange();
    void MSetUpBtnClick();

    // ---- Mail panel ----
    void MRecvBtnClick();
    void ReceiveMail();
    void MSendBtnClick();
    void SendMail();
    void MReplyBtnClick();
    void MFrwdBtnClick();
    void StringGrid4SelChanged();
    void DellMsgBtnClick();
    void MDeleteBtnClick();
    void DeleteMailMessage();
    void AttachBtnClick();
    void DellAttBtnClick();
    void SaveAttBtnClick();
    void ListBox6DblClick();
    void ViewBtnClick();
    // The toolbar's EMail button: the album or slide show as a package in a new mail.
    void OrgEMBtnClick();
    // The Edit tab's Send: the current picture goes with the next message.
    void SendBtnClick();
    void AttachFile(const QString &path);
    // The message number shown in a grid row; 0 for a row without a message.
    int MessageNumberOfRow(int row) const;

    // Stops the mail work running and asked for (Receive, Send, reading or
    // deleting a message): the panel is free at once and says "Cancelled".
    void MCancelBtnClick();
    void tablesReplacing(const QStringList &files) override;
    void tablesReplaced(const QStringList &files) override;

    void DownLoadBtnClick();
    void SetMailGridColumns();
    void LayoutMailPanel();
    void FillToAddresses(); // the To edit Edit18 from the options' "ToEMail1" to "ToEMail10"

    // How mail connections are made (trusted CAs, time-outs, TLS ports);
    // tests trust their own CA and shorten the time-outs.
    void setConnectionOptions(const orvane::mail::ConnectionOptions &options);
    // Mail work asked for and not yet applied.
    bool mailBusy() const { return Worker.pending() > 0; }

    orvane::mail::MailMessage Msg; // the message shown or being composed
    int FMsgCount = 0;             // messages on the server at the last receive
    int FFirstListed = 1;          // the message number in the grid's first row
    bool FAllowPlainLogin = false; // the account in use logs in without TLS too
    // The setup window's choice for the account in use: log in without TLS too.
    void setAllowPlainLogin(bool allow) { FAllowPlainLogin = allow; }
    QString FAttachPath;           // the folder received attachments are saved into

    // ---- The mail in the panel and the account in use ----
    QString EMAIL_MODE = "R";        // "R" reading, "N" a new mail, "S" sending
    QString FROM_EMAIL;
    QString REPLYFORWRD_FLG;         // "R" a reply, "F" a forward is being composed
    // The mail account in use (chosen on the Cloud / EMail tab or by the
    // setup window's OK); passwords here are plain, the table keeps them converted.
    QString POP_SERVER, POP_ACCOUNT, POP_PASSWORD;
    int POP_PORT = 0;
    QString SMTP_SERVER, SMTP_ACCOUNT, SMTP_PASSWORD;
    int SMTP_PORT = 0;
    int SMTP_AUTHTYPE = 0;           // 0 no login, 1 user name and password
    bool EMSETUP_FLG = false;        // the EMail Setup window was made
    QPointer<TEMailSet1> SetupWindow; // that window (it tells the tab as it is made)

    QWidget *PanelEM = nullptr, *Panel3 = nullptr;
    QToolBar *ToolBar3 = nullptr;
    QComboBox *CMBEMACCNT = nullptr;
    QToolButton *MSetUpBtn = nullptr, *MRecvBtn = nullptr, *MSendBtn = nullptr, *MReplyBtn = nullptr,
                *MFrwdBtn = nullptr, *MDeleteBtn = nullptr, *ViewBtn = nullptr, *DownLoadBtn = nullptr,
                *MCancelBtn = nullptr;
    QToolButton *AttachBtn = nullptr, *DellAttBtn = nullptr, *SaveAttBtn = nullptr, *DellMsgBtn = nullptr;
    QLabel *Label36 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label19 = nullptr;
    // Names the parts of the shown message that were left out (hidden when none).
    QLabel *LabelLeftOut = nullptr;
    QProgressBar *AniIndicator1 = nullptr;
    QTableWidget *StringGrid4 = nullptr;
    QLineEdit *Edit15 = nullptr, *Edit18 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr;
    QPlainTextEdit *Memo4 = nullptr;
    QListWidget *ListBox6 = nullptr;

protected:
    void build() override;

private:
    void buildToolBar();
    void buildMessagePanel(QWidget *parent);
    void setBusy(bool busy);
    void showProgress(qint64 done, qint64 total);
    void resetGrid();
    void addGridRow(const orvane::mail::MailMessage &header);
    void showMessage(const orvane::mail::MailMessage &message);
    void mailFailed(const QString &error);
    orvane::mail::ServerAccount popAccount() const;
    // Runs work on the message of a listed row with its number in the POP3
    // session of the moment: within the session the row was listed in, its
    // listed number; after a reconnect (a Send, a dropped session) the row's
    // message is found again by its unique id, or refused when it cannot be.
    template <typename R>
    void runOnRow(int row, std::function<R(orvane::mail::Pop3Client &, int, orvane::mail::MailJobContext &)> work,
                  std::function<void(orvane::mail::MailOutcome<R>)> done);
    // The row's message is gone (found missing after a reconnect): says so.
    bool rowGone(int row);

    // The addresses the options hold, as read: shown in the message fields
    // once they exist (the tab built) and the accounts are in.
    struct StoredAddresses {
        std::optional<QString> from, to;
    };
    std::optional<StoredAddresses> m_storedAddresses;
    void showStoredAddresses();

    orvane::mail::MailWorker Worker;
    orvane::mail::ConnectionOptions m_options;
    int m_busy = 0;          // mail work in progress that shows the busy state
    int m_showRequest = 0;   // the newest message asked for by a row change
    bool m_sending = false;
    bool m_filling = false;  // the grid is being filled: no row change handling
    // The listed rows: message numbers (0: no longer on the server) and
    // unique ids (empty when the server has no UIDL), valid in the POP3
    // session m_listSession.
    std::vector<int> m_rowNumbers;
    QList<QByteArray> m_rowIds;
    int m_listSession = -1;
};
