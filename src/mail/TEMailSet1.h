#pragma once
// EMail Setup: the user's mail accounts in "EMailCfg.cds", one at a time,
// each with its POP3 (receive) and SMTP (send) server. Created at start-up
// and then only shown (not modal) and hidden. OK puts the shown account into
// the mail settings in use; only Save writes the table.
#include "engines/secrets/Secrets.h"
#include "engines/table/ClientDataSet.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class MailArea;
class TOrvane1;
namespace orvane::models {
class AccountsModel;
}

class TEMailSet1 : public QDialog {
    Q_OBJECT
public:
    TEMailSet1(TOrvane1 &window, MailArea &mail, QWidget *parent = nullptr);
    ~TEMailSet1() override;

    // The account table of the accounts model, which the window edits while
    // it is shown (ordered by name then); the model writes it.
    orvane::table::ClientDataSet &ClientDataSet4;

    QTabWidget *TabControl1 = nullptr;
    QWidget *TabItem1 = nullptr, *TabItem2 = nullptr; // "POP 3 Settings", "SMTP 3 Settings"
    QLineEdit *Email = nullptr, *AccountName = nullptr, *POPServer = nullptr, *POPPort = nullptr,
              *POPAccount = nullptr, *POPPassword = nullptr;
    QLineEdit *SMTPServer = nullptr, *SMTPPort = nullptr, *SMTPAccount = nullptr, *SMTPPassword = nullptr;
    QComboBox *cboAuthType = nullptr;
    QCheckBox *CHKSECURE = nullptr;
    // Log in to servers that offer no TLS too (stored with the account).
    QCheckBox *CHKPLAIN = nullptr;
    // Says where the passwords are kept when the keyring does not take them.
    QLabel *LabelPasswordStore = nullptr;
    QLabel *Label8 = nullptr, *Label9 = nullptr; // the mail-server list page, on each tab
    QPushButton *EMailBtn = nullptr, *GoBtn = nullptr, *PasswordBtn = nullptr, *PasswordBtn2 = nullptr;
    QPushButton *AddBtn = nullptr, *EditBtn = nullptr, *SaveBtn = nullptr, *DeleteBtn = nullptr, *NextBtn = nullptr,
                *PriorBtn = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;

    // The page that lists the mail servers of the common providers.
    static QString ServerListAddress();

    // ---- Handlers ----
    void FormShow();
    void FormClose();
    void EmailChange();
    void EMailBtnClick();
    void POPServerExit();
    void POPPasswordExit();
    void GoBtnClick();
    void CHKSECUREChange();
    void PasswordBtnClick();
    void PasswordBtn2Click();
    void AddBtnClick();
    void EditBtnClick();
    void SaveBtnClick();
    void DeleteBtnClick();
    void NextBtnClick();
    void PriorBtnClick();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void ClientDataSet4NewRecord();
    void ClientDataSet4BeforePost();

    // Checks the edits of the visible tab; false (after telling the user and
    // focusing the edit) when one is empty.
    bool ValidateAccount();
    // Port 110 unchecks "Use SSL Connection", 995 checks it, others leave it.
    void SetSecureFromPort();

    // Around a restore of the tables: the window ends its editing (what it
    // holds is written) and, when shown, starts again on the restored
    // accounts, so closing it never writes the old accounts back.
    void TablesReplacing(const QStringList &files);
    void TablesReplaced(const QStringList &files);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TOrvane1 &W;
    MailArea &Mail;
    orvane::models::AccountsModel &Accounts;
    void StepAndShow(const std::function<void()> &step);
    void buildPopTab();
    void buildSmtpTab();
    // The bound edits show the current record (an empty one when there is none).
    void ShowRecord();
    // A bound edit changed by the user: the record goes into edit state and
    // the field takes the text.
    void BoundEdited(int field, const QString &text);
    void FillUnboundEdits();
    void ensureEditing();
    bool tableReady() const;
    void reportTableError(const QString &message);

    // Forgets the keyring passwords of the names in m_forgetAfterWrite once
    // the table that no longer holds them is written; a name that an account
    // of the table still bears keeps its passwords. names: the posted
    // accounts' names.
    void ForgetReplacedPasswords(const QStringList &names);
    // Posted names of the accounts, also while the current one is edited.
    QStringList PostedAccountNames();

    // Shows or hides LabelPasswordStore: whether Save keeps the passwords in
    // the keyring (it runs and the user keeps them there).
    void ShowPasswordStore();
    // The keyring Save puts passwords into; none when the user keeps them
    // in the table or no keyring runs.
    orvane::Secrets *UsableKeyring() const;

    bool m_filling = false;   // the edits are being filled from the record
    bool m_reopen = false;    // the table was let go for a restore while shown
    // The typed passwords Save has put into the keyring (their table fields
    // stay empty).
    bool m_popInKeyring = false, m_smtpInKeyring = false;
    bool m_saving = false;    // Save is posting: the typed passwords are stored
    // Names whose keyring passwords go when the table is next written: the
    // old names of renamed accounts and the names of deleted ones. Until then
    // the file still names them, so a program that ends first finds them.
    QStringList m_forgetAfterWrite;
};
