/*
 * A dialog for editing the mail accounts kept in the accounts model's table, and for choosing the
 * one the mail panel uses. Showing it starts an editing session on the model (FormShow), puts the
 * stored first record current under name order and fills the edits. Server, port, address and
 * login-type edits write into the table as the user types, while the user account and password
 * edits are written only by Save. Save stores passwords in the system keyring where one is usable,
 * posts the record and writes the file. Names of renamed or deleted accounts collect in
 * m_forgetAfterWrite, and their keyring entries are dropped after a write. OK copies the edits
 * into the mail panel's settings and closes; hiding writes what is pending. m_filling marks fills
 * made by code, so these are not taken as edits.
 */
#include "mail/TEMailSet1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "widgets/Controls.h"
#include "mail/MailArea.h"
#include "models/AccountsModel.h"
#include "engines/mail/MailAccounts.h"
#include "engines/mail/PasswordTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvane::mail;
using orvane::table::ClientDataSet;
using orvane::table::DataSetState;
using orvane::table::TableError;

namespace {

// QT_TRANSLATE_NOOP only marks the title for translation under this dialog's context; tr(kTitle)
// translates it where it is used.
const char *const kTitle = QT_TRANSLATE_NOOP("TEMailSet1", "EMail Setup");

// The messages of the window start indented.
const QString kIndent(8, QLatin1Char(' '));

// The time stamp handed to each posted record: the services' clock when one is set, else the local
// time.
QDateTime clockNow()
{
    const auto &clock = orvane::services().clock;
    return clock ? clock->now() : QDateTime::currentDateTime();
}

// A label and its edit in a grid row; the edit is announced by the label's text.
QLineEdit *addEdit(QWidget *page, QGridLayout *grid, int row, const char *name, const QString &label,
                   const QString &hint, int maxLength)
{
    // The accessible name is the label without colons, trimmed, so "Port:" gives "Port"; maxLength
    // limits what can be typed.
    auto *caption = new QLabel(label, page);
    QString spoken = label;
    spoken.remove(QLatin1Char(':'));
    auto *edit = makeControl<QLineEdit>(page, name, spoken.trimmed(), hint);
    edit->setMaxLength(maxLength);
    caption->setBuddy(edit);
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

QPushButton *addButton(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    // In a QDialog push buttons are auto-default, so Enter in an edit would click one; turning
    // that off leaves Enter to the edits.
    auto *button = makeControl<QPushButton>(parent, name, caption, hint);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

} // namespace

QString TEMailSet1::ServerListAddress()
{
    // The address of the public mail server list, shown in both tabs and opened by Go.
    return QStringLiteral("https://www.arclab.com/en/kb/email/list-of-smtp-and-pop3-servers-mailserver-list.html");
}

TEMailSet1::TEMailSet1(TOrvane1 &window, MailArea &mail, QWidget *parent)
    : QDialog(parent), ClientDataSet4(mail.M.accounts.table()), W(window), Mail(mail), Accounts(mail.M.accounts)
{
    setObjectName("EMailSet1");
    setWindowTitle(tr(kTitle));
    setAccessibleName(tr(kTitle));
    setAccessibleDescription(tr("The mail accounts: the server that receives and the server that sends each account's mail"));
    auto *layout = new QVBoxLayout(this);
    TabControl1 = makeControl<QTabWidget>(this, "TabControl1", tr("Mail server settings"), QString());
    layout->addWidget(TabControl1, 1);
    buildPopTab();
    buildSmtpTab();

    auto *records = new QHBoxLayout;
    AddBtn = addButton(this, "AddBtn", tr("Add"), tr("Add EMail Account "));
    EditBtn = addButton(this, "EditBtn", tr("Edit"), tr("Edit EMail Account "));
    SaveBtn = addButton(this, "SaveBtn", tr("Save"), tr("Save EMail Account "));
    DeleteBtn = addButton(this, "DeleteBtn", tr("Delete"), tr("Delete EMail Account "));
    NextBtn = addButton(this, "NextBtn", tr("Next"), tr("Next EMail Account "));
    PriorBtn = addButton(this, "PriorBtn", tr("Prior"), tr("Previous EMail Account "));
    for (QPushButton *b : {AddBtn, EditBtn, SaveBtn, DeleteBtn, NextBtn, PriorBtn})
        records->addWidget(b);
    layout->addLayout(records);
    auto *bottom = new QHBoxLayout;
    OKBtn = addButton(this, "OKBtn", tr("OK"), tr("Select EMail Address to Receive EMail"));
    CancelBtn = addButton(this, "CancelBtn", tr("Cancel"), tr("Close EMail Setup Window"));
    HelpBtn = addButton(this, "HelpBtn", tr("Help"), tr("Help with EMail Setup"));
    bottom->addStretch(1);
    for (QPushButton *b : {OKBtn, CancelBtn, HelpBtn})
        bottom->addWidget(b);
    LabelPasswordStore = makeControl<QLabel>(this, "LabelPasswordStore", tr("Where passwords are kept"),
                                             tr("Passwords go into the system keyring when one runs and the Options "
                                                "window keeps them there"));
    LabelPasswordStore->setWordWrap(true);
    LabelPasswordStore->hide();
    // Index 1 puts the password-store note between the tabs and the record buttons.
    layout->insertWidget(1, LabelPasswordStore);
    layout->addLayout(bottom);
    // Never smaller than its texts need, in whatever language they are.
    setMinimumSize(layout->minimumSize().expandedTo(QSize(376, 348)));

    connect(AddBtn, &QPushButton::clicked, this, &TEMailSet1::AddBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TEMailSet1::EditBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TEMailSet1::SaveBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TEMailSet1::DeleteBtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TEMailSet1::NextBtnClick);
    connect(PriorBtn, &QPushButton::clicked, this, &TEMailSet1::PriorBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TEMailSet1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TEMailSet1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TEMailSet1::HelpBtnClick);

    // The table calls back into the dialog on a new record and before each post; the destructor
    // removes both hooks.
    ClientDataSet4.OnNewRecord = [this](ClientDataSet &) { ClientDataSet4NewRecord(); };
    ClientDataSet4.BeforePost = [this](ClientDataSet &) { ClientDataSet4BeforePost(); };

    // FormCreate: the two login kinds, the second chosen. The table keeps
    // the kind's English name (the item's data), whatever the language shown.
    cboAuthType->addItem(tr("None", "no login at the SMTP server"), kSmtpTypeNone);
    cboAuthType->addItem(tr("Simple Login"), kSmtpTypeSimple);
    cboAuthType->setCurrentIndex(1);
    // These register the window with the mail panel.
    Mail.EMSETUP_FLG = true;
    Mail.SetupWindow = this;
}

TEMailSet1::~TEMailSet1()
{
    // The base class hides the window after this destructor: focus leaving
    // an edit then emits editingFinished, whose handlers must not run on the
    // half-destroyed window. Every connection from a control to this window
    // ends here.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    // The model's table outlives the window: its hooks into the window go.
    ClientDataSet4.OnNewRecord = nullptr;
    ClientDataSet4.BeforePost = nullptr;
}

void TEMailSet1::buildPopTab()
{
    TabItem1 = addTabPage(TabControl1, "TabItem1", tr("POP 3 Settings"));
    auto *grid = new QGridLayout(TabItem1);
    Email = addEdit(TabItem1, grid, 0, "Email", tr("Your Email Address:"), tr("Enter EMail Address"), 50);
    EMailBtn = addButton(TabItem1, "EMailBtn", tr("EMail"), tr("Add EMail Address to User Account"));
    grid->addWidget(EMailBtn, 0, 2);
    AccountName = addEdit(TabItem1, grid, 1, "AccountName", tr("EMail Account Name:"), tr("Enter Name of EMail Account"), 20);
    POPServer = addEdit(TabItem1, grid, 2, "POPServer", tr("Incoming Mail Server (POP):"),
                        tr("Enter EMail Account POP (Receive) Server Address - Click Go to select from list by Carrier"), 50);
    GoBtn = addButton(TabItem1, "GoBtn", tr("Go"), tr("Click Go to select from list by Carrier"));
    grid->addWidget(GoBtn, 2, 2);
    POPPort = addEdit(TabItem1, grid, 3, "POPPort", tr("Port:"), tr("Logical Port used to receive EMail"), 5);
    POPPort->setAccessibleName(tr("POP port"));
    // 110 is the plain POP3 port; CHKSECUREChange and SetSecureFromPort use it together with 995.
    POPPort->setText("110");
    CHKSECURE = makeControl<QCheckBox>(TabItem1, "CHKSECURE", QString(), tr("Use most of the time"));
    CHKSECURE->setText(tr("Use SSL Connection"));
    grid->addWidget(CHKSECURE, 4, 1);
    CHKPLAIN = makeControl<QCheckBox>(TabItem1, "CHKPLAIN", QString(),
                                      tr("Send the user name and password also to POP3 and SMTP servers that offer no "
                                         "secure connection (anyone on the network can read them). Off: such logins "
                                         "are refused"));
    CHKPLAIN->setText(tr("Allow unencrypted login"));
    CHKPLAIN->setAccessibleName(tr("Allow unencrypted login"));
    grid->addWidget(CHKPLAIN, 4, 2);
    POPAccount = addEdit(TabItem1, grid, 5, "POPAccount", tr("User Account:"),
                         tr("Name or EMail Address - must match Carrier User ID"), 50);
    POPPassword = addEdit(TabItem1, grid, 6, "POPPassword", tr("Password:"),
                          tr("Enter Password - Click Edit button if only changing password"), 20);
    POPPassword->setAccessibleName(tr("POP password"));
    POPPassword->setEchoMode(QLineEdit::Password);
    PasswordBtn = addButton(TabItem1, "PasswordBtn", tr("Password"), tr("Show or Hide Password"));
    PasswordBtn->setAccessibleName(tr("Show POP password"));
    grid->addWidget(PasswordBtn, 6, 2);
    Label8 = makeControl<QLabel>(TabItem1, "Label8", tr("Mail server list"), QString());
    Label8->setText(ServerListAddress());
    Label8->setWordWrap(true);
    Label8->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(Label8, 7, 0, 1, 3);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(1, 1);

    // textChanged also fires on setText, so EmailChange runs when ShowRecord fills Email; that is
    // why Email is filled last there.
    connect(Email, &QLineEdit::textChanged, this, &TEMailSet1::EmailChange);
    connect(EMailBtn, &QPushButton::clicked, this, &TEMailSet1::EMailBtnClick);
    connect(POPServer, &QLineEdit::editingFinished, this, &TEMailSet1::POPServerExit);
    connect(POPPassword, &QLineEdit::editingFinished, this, &TEMailSet1::POPPasswordExit);
    connect(GoBtn, &QPushButton::clicked, this, &TEMailSet1::GoBtnClick);
    connect(CHKSECURE, &QCheckBox::toggled, this, &TEMailSet1::CHKSECUREChange);
    // The box's state, however it changes (mouse, keyboard, a screen
    // reader's toggle action); the window's own filling of the fields is not
    // an edit.
    connect(CHKPLAIN, &QCheckBox::toggled, this, [this](bool on) {
        // The record's allow-plain flag follows the box only when the user changes it and the
        // table is open; a table error is reported and the box keeps its state.
        if (m_filling || !tableReady())
            return;
        try {
            ensureEditing();
            ClientDataSet4.setValue(macAllowPlainLogin, on);
        } catch (const TableError &e) {
            reportTableError(e.message());
        }
    });
    connect(PasswordBtn, &QPushButton::clicked, this, &TEMailSet1::PasswordBtnClick);
    // textEdited fires only for the user's typing, not for setText, so showing a record does not
    // write it back into the table.
    const std::pair<QLineEdit *, int> bound[] = {
        {Email, macEMailAddress}, {AccountName, macAccountName}, {POPServer, macPOPServer}, {POPPort, macPOPPort}};
    for (const auto &[edit, field] : bound)
        connect(edit, &QLineEdit::textEdited, this, [this, field = field](const QString &text) { BoundEdited(field, text); });
}

void TEMailSet1::buildSmtpTab()
{
    TabItem2 = addTabPage(TabControl1, "TabItem2", tr("SMTP 3 Settings"));
    auto *grid = new QGridLayout(TabItem2);
    SMTPServer = addEdit(TabItem2, grid, 0, "SMTPServer", tr("Outgoing Mail Server (SMTP):"),
                         tr("Enter EMail Account SMTP (Send) Server Address - Click Go to select from list by Carrier"), 50);
    SMTPPort = addEdit(TabItem2, grid, 1, "SMTPPort", tr("Port:"), tr("Logical Port used to send EMail"), 5);
    SMTPPort->setAccessibleName(tr("SMTP port"));
    // 25 is the plain SMTP port, the one OK falls back to for an unreadable port.
    SMTPPort->setText("25");
    auto *typeLabel = new QLabel(tr("Type:"), TabItem2);
    cboAuthType = makeControl<QComboBox>(TabItem2, "cboAuthType", tr("Type"), tr("Simple Login used most of the time"));
    typeLabel->setBuddy(cboAuthType);
    grid->addWidget(typeLabel, 2, 0);
    grid->addWidget(cboAuthType, 2, 1);
    SMTPAccount = addEdit(TabItem2, grid, 3, "SMTPAccount", tr("Account:"),
                          tr("EMail Address or User ID that matches carrier email or user id"), 50);
    SMTPAccount->setAccessibleName(tr("SMTP account"));
    SMTPPassword = addEdit(TabItem2, grid, 4, "SMTPPassword", tr("Password:"), tr("Enter Password"), 20);
    SMTPPassword->setAccessibleName(tr("SMTP password"));
    SMTPPassword->setEchoMode(QLineEdit::Password);
    PasswordBtn2 = addButton(TabItem2, "PasswordBtn2", tr("Password"), tr("Show or Hide Password"));
    PasswordBtn2->setAccessibleName(tr("Show SMTP password"));
    grid->addWidget(PasswordBtn2, 4, 2);
    Label9 = makeControl<QLabel>(TabItem2, "Label9", tr("Mail server list"), QString());
    Label9->setText(ServerListAddress());
    Label9->setWordWrap(true);
    Label9->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(Label9, 5, 0, 1, 3);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    connect(PasswordBtn2, &QPushButton::clicked, this, &TEMailSet1::PasswordBtn2Click);
    const std::pair<QLineEdit *, int> bound[] = {{SMTPServer, macSMTPServer}, {SMTPPort, macSMTPPort}};
    for (const auto &[edit, field] : bound)
        connect(edit, &QLineEdit::textEdited, this, [this, field = field](const QString &text) { BoundEdited(field, text); });
    // activated fires only when the user picks an item, and the stored value is the item's data,
    // not its translated text.
    connect(cboAuthType, &QComboBox::activated, this,
            [this](int) { BoundEdited(macSMTPType, cboAuthType->currentData().toString()); });
}

// ---- the record and the edits ----

bool TEMailSet1::tableReady() const { return ClientDataSet4.Active(); }

void TEMailSet1::reportTableError(const QString &message) { orvane::services().dialogs->error(message); }

void TEMailSet1::ensureEditing()
{
    // Only a record being browsed is put into editing; one already inserted or edited stays in its
    // state.
    if (tableReady() && ClientDataSet4.State() == DataSetState::Browse)
        ClientDataSet4.Edit();
}

void TEMailSet1::ShowRecord()
{
    m_filling = true;
    // Fields are shown when a record exists or a new one is being inserted; with neither, every
    // edit is emptied.
    const bool any = tableReady() && (ClientDataSet4.State() == DataSetState::Insert || ClientDataSet4.RecordCount() > 0);
    auto text = [&](int field) { return any ? ClientDataSet4.Value(field).toString() : QString(); };
    AccountName->setText(text(macAccountName));
    POPServer->setText(text(macPOPServer));
    POPPort->setText(text(macPOPPort));
    SMTPServer->setText(text(macSMTPServer));
    SMTPPort->setText(text(macSMTPPort));
    // findData gives -1 for a type the combo does not know, which leaves no item chosen.
    cboAuthType->setCurrentIndex(cboAuthType->findData(text(macSMTPType)));
    // A table without the allow-plain column shows the box unchecked.
    CHKPLAIN->setChecked(any && ClientDataSet4.FieldCount() > macAllowPlainLogin &&
                         ClientDataSet4.Value(macAllowPlainLogin).toBool());
    // Last: its change handler runs as when the user types.
    Email->setText(text(macEMailAddress));
    m_filling = false;
}

void TEMailSet1::BoundEdited(int field, const QString &text)
{
    if (m_filling || !tableReady())
        return;
    try {
        ensureEditing();
        // A port is written only as a number in range: "995" stores 995 and an empty edit stores
        // null, while "0", "70000" or "abc" leave the table's value unchanged.
        if (field == macPOPPort || field == macSMTPPort) {
            bool ok = false;
            const int port = text.trimmed().toInt(&ok);
            if (text.trimmed().isEmpty())
                ClientDataSet4.setValue(field, QVariant());
            else if (ok && port >= 1 && port <= 65535)
                ClientDataSet4.setValue(field, port);
            // Any other text stays in the edit only: OK reads it with the
            // usual port instead, the table keeps its number.
            return;
        }
        ClientDataSet4.setValue(field, text);
    } catch (const TableError &e) {
        reportTableError(e.message());
    }
}

// The account and password edits of the shown record; a record without a
// stored password shows the password in use.
void TEMailSet1::FillUnboundEdits()
{
    // Nothing is filled when there is no record and none is being inserted.
    if (!tableReady() || (ClientDataSet4.RecordCount() == 0 && ClientDataSet4.State() != DataSetState::Insert))
        return;
    MailAccountValues v = ReadMailAccount(ClientDataSet4);
    ReadKeyringPasswords(orvane::services().secrets.get(), W.ROOTPATH,
                         ClientDataSet4.Value(macAccountName).toString(), v);
    POPAccount->setText(v.popAccount);
    // A record with no stored password shows the mail panel's current one.
    POPPassword->setText(v.hasPopPassword ? v.popPassword : Mail.POP_PASSWORD);
    SMTPAccount->setText(v.smtpAccount);
    SMTPPassword->setText(v.hasSmtpPassword ? v.smtpPassword : Mail.SMTP_PASSWORD);
}

// ---- window ----

void TEMailSet1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as minimizing and restoring; only show
    // and hide done by the program start or end an editing session.
    if (!event->spontaneous())
        FormShow();
}

void TEMailSet1::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void TEMailSet1::FormShow()
{
    try {
        // An editing session still open from earlier is ended first; the posted names are read
        // before endEditing, while the table still holds them.
        if (Accounts.editing()) {
            const QStringList names = PostedAccountNames();
            Accounts.endEditing();
            ForgetReplacedPasswords(names);
        }
    } catch (const TableError &) {
        // What could not be written before is reported then; start afresh.
    }
    const QString path = W.path(kMailAccountFile);
    MailAccountOpen opened;
    try {
        // The accounts as the file holds them now (read again when another
        // writer replaced it; written empty when there is none).
        opened = Accounts.beginEditing();
        // An insert or edit left over from earlier is discarded, so the record shown comes from
        // the file.
        if (ClientDataSet4.State() != DataSetState::Browse)
            ClientDataSet4.Cancel();
        // Without an index the records are in stored order, so First below reaches the first
        // stored record.
        ClientDataSet4.setIndexFieldNames(QString());
    } catch (const TableError &e) {
        reportTableError(tr("The mail accounts cannot be kept in %1: %2").arg(path, e.message()));
        return;
    }
    if (!opened.error.isEmpty())
        orvane::services().dialogs->warning(
            tr(kTitle), opened.setAsideAs.isEmpty()
                            ? tr("The mail account file %1 could not be read (%2). The accounts start empty and "
                                 "are not written over it.")
                                  .arg(path, opened.error)
                            : tr("The mail account file %1 could not be read (%2). It was kept as %3; the "
                                 "accounts start empty.")
                                  .arg(path, opened.error, opened.setAsideAs));
    // After sorting, the row whose every field equals the stored first record becomes current.
    // With stored "Work" then "Home", name order puts "Home" at row 0 and "Work" at row 1, so
    // RecNo becomes 2; among identical records the first match wins.
    if (ClientDataSet4.RecordCount() > 0) {
        // The first record in stored order stays current when the records
        // are put in name order.
        ClientDataSet4.First();
        QVariantList first;
        for (int f = 0; f < ClientDataSet4.FieldCount(); ++f)
            first << ClientDataSet4.Value(f);
        ClientDataSet4.setIndexFieldNames("AccountName");
        for (int row = 0; row < ClientDataSet4.RecordCount(); ++row) {
            bool same = true;
            for (int f = 0; f < ClientDataSet4.FieldCount() && same; ++f)
                same = ClientDataSet4.ViewValue(row, f) == first[f];
            if (same) {
                ClientDataSet4.setRecNo(row + 1);
                break;
            }
        }
        // The current record opens straight into editing, so typing writes into it.
        ClientDataSet4.Edit();
    } else {
        ClientDataSet4.setIndexFieldNames("AccountName");
        // An empty table gets a new record at once, ready to be typed into.
        ClientDataSet4.Append();
    }
    ShowRecord();
    FillUnboundEdits();
    SetSecureFromPort();
    ShowPasswordStore();
}

orvane::Secrets *TEMailSet1::UsableKeyring() const
{
    // No keyring comes back when the desktop has none or the user keeps mail passwords out of it.
    orvane::Secrets *keyring = MailArea::PasswordKeyring(W);
    if (!keyring)
        return nullptr;
    // A keyring that does not run answers Unavailable to any question.
    const auto probe = keyring->read(MailPasswordKey(W.ROOTPATH, QString(), false));
    // The probe reads an empty account name; any answer other than Unavailable, found or not
    // found, counts as a keyring that runs.
    return probe.outcome == orvane::Secrets::Outcome::Unavailable ? nullptr : keyring;
}

void TEMailSet1::ShowPasswordStore()
{
    if (UsableKeyring()) {
        LabelPasswordStore->hide();
        return;
    }
    // Without a keyring in the services there is none on this desktop; with
    // one, either it does not run or the user keeps passwords out of it.
    const bool keptOut = orvane::services().secrets && !MailArea::PasswordKeyring(W);
    // keptOut holds when a keyring exists but the user keeps passwords out of it; otherwise there
    // is none to use.
    const bool wanted = !keptOut;
    LabelPasswordStore->setText(
        (wanted ? tr("No system keyring is available.") : tr("The Options keep EMail passwords out of the system keyring.")) +
        QLatin1Char(' ') +
        tr("The passwords are kept only scrambled, not encrypted, in %1, a file only you can read.").arg(kMailAccountFile));
    LabelPasswordStore->show();
}

// Before a restore replaces the accounts file, pending changes are written; endEditing's
// TableError is not caught here, so it reaches the restore and stops it.
void TEMailSet1::TablesReplacing(const QStringList &files)
{
    if (!files.contains(W.path(kMailAccountFile)) || !ClientDataSet4.Active() || !Accounts.editing())
        return;
    // What the window holds is written (the restore replaces it next);
    // an error here stops the restore before anything is replaced.
    const QStringList names = PostedAccountNames();
    Accounts.endEditing();
    ForgetReplacedPasswords(names);
    // Only a visible window is opened again after the replacement, through FormShow.
    m_reopen = isVisible();
}

void TEMailSet1::TablesReplaced(const QStringList &files)
{
    if (!files.contains(W.path(kMailAccountFile)) || !m_reopen)
        return;
    m_reopen = false;
    FormShow();
}

void TEMailSet1::FormClose()
{
    // Nothing is written when no editing session is open.
    if (!ClientDataSet4.Active() || !Accounts.editing())
        return;
    // What was posted and not yet written (a deletion) is written, and the
    // mail panel's list follows the model.
    try {
        const QStringList names = PostedAccountNames();
        Accounts.endEditing();
        ForgetReplacedPasswords(names);
    } catch (const TableError &e) {
        reportTableError(e.message());
    }
}

// ---- handlers ----

void TEMailSet1::EmailChange()
{
    // Runs on every change of the address, including ShowRecord's fill: both account edits take
    // the panel's current accounts, and FillUnboundEdits then puts the record's own in their place
    // where it runs afterwards.
    POPAccount->setText(Mail.POP_ACCOUNT);
    SMTPAccount->setText(Mail.SMTP_ACCOUNT);
}

void TEMailSet1::EMailBtnClick()
{
    // A blank address is ignored; otherwise the address becomes both the POP and the SMTP user
    // account.
    if (Email->text().trimmed().isEmpty())
        return;
    POPAccount->setText(Email->text());
    SMTPAccount->setText(Email->text());
}

void TEMailSet1::POPServerExit()
{
    // A guess is made only for an empty SMTP server, so a typed one stays.
    if (!SMTPServer->text().isEmpty())
        return;
    const QString guess = GuessSmtpServer(POPServer->text());
    if (guess.isEmpty())
        return;
    SMTPServer->setText(guess);
    // setText does not fire textEdited, so the guessed server is written into the table here.
    BoundEdited(macSMTPServer, guess);
}

void TEMailSet1::POPPasswordExit()
{
    // An empty SMTP password takes the POP password; one already typed stays.
    if (SMTPPassword->text().isEmpty())
        SMTPPassword->setText(POPPassword->text());
}

void TEMailSet1::GoBtnClick() { W.ShellOpen(ServerListAddress()); }

void TEMailSet1::CHKSECUREChange()
{
    const bool secure = CHKSECURE->isChecked();
    // Secure means 995 for POP and 465 for SMTP, plain means 110 and 25.
    const int pop = secure ? 995 : 110, smtp = secure ? 465 : 25;
    if (tableReady()) {
        try {
            ensureEditing();
            // The table gets the new ports first; a table error is reported and the edits still
            // change below.
            ClientDataSet4.setValue(macPOPPort, pop);
            ClientDataSet4.setValue(macSMTPPort, smtp);
        } catch (const TableError &e) {
            reportTableError(e.message());
        }
    }
    // m_filling is set so the edits' fill counts as the window's own.
    m_filling = true;
    POPPort->setText(QString::number(pop));
    SMTPPort->setText(QString::number(smtp));
    m_filling = false;
}

void TEMailSet1::SetSecureFromPort()
{
    // Showing an account only shows its state: the ports it has stay.
    const QSignalBlocker blocker(CHKSECURE);
    // Only 110 and 995 set the box; any other port leaves it as it was.
    if (POPPort->text() == QLatin1String("110"))
        CHKSECURE->setChecked(false);
    else if (POPPort->text() == QLatin1String("995"))
        CHKSECURE->setChecked(true);
}

void TEMailSet1::PasswordBtnClick()
{
    // Each click switches between hidden and readable text.
    POPPassword->setEchoMode(POPPassword->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

void TEMailSet1::PasswordBtn2Click()
{
    SMTPPassword->setEchoMode(SMTPPassword->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                               : QLineEdit::Password);
}

void TEMailSet1::AddBtnClick()
{
    if (!tableReady())
        return;
    try {
        // Append runs OnNewRecord, which sets the new record's defaults and unchecks the secure
        // box.
        ClientDataSet4.Append();
    } catch (const TableError &e) {
        reportTableError(e.message());
        return;
    }
    ShowRecord();
    AccountName->clear();
    Email->setFocus();
}

void TEMailSet1::ClientDataSet4NewRecord()
{
    NewMailAccountRecord(ClientDataSet4);
    CHKSECURE->setChecked(false);
}

void TEMailSet1::EditBtnClick()
{
    if (!tableReady())
        return;
    try {
        // ShowRecord still runs when Edit fails, showing the record as the table holds it.
        ClientDataSet4.Edit();
    } catch (const TableError &e) {
        reportTableError(e.message());
    }
    ShowRecord();
    POPServer->setFocus();
}

void TEMailSet1::SaveBtnClick()
{
    // The panel's passwords take the edits first, because the before-post hook reads them from
    // there when m_saving is set.
    Mail.POP_PASSWORD = POPPassword->text();
    Mail.SMTP_PASSWORD = SMTPPassword->text();
    if (!tableReady())
        return;
    try {
        // The user account edits are not bound to the table, so only Save writes them.
        ClientDataSet4.setValue(macPOPAccount, POPAccount->text());
        ClientDataSet4.setValue(macSMTPAccount, SMTPAccount->text());
    } catch (const TableError &e) {
        reportTableError(e.message());
        return;
    }
    // Passwords go into the keyring first where the user keeps them there;
    // only a password the table is to hold must fit its substitution, else
    // it would be stored without some of its characters and fail at the
    // server later.
    orvane::Secrets *keyring = UsableKeyring();
    const QString account = ClientDataSet4.Value(macAccountName).toString();
    m_popInKeyring = StorePasswordInKeyring(keyring, W.ROOTPATH, account, false, POPPassword->text());
    m_smtpInKeyring = StorePasswordInKeyring(keyring, W.ROOTPATH, account, true, SMTPPassword->text());
    for (QLineEdit *edit : {POPPassword, SMTPPassword}) {
        const bool inKeyring = edit == POPPassword ? m_popInKeyring : m_smtpInKeyring;
        // Only a non-blank password going into the table is checked; one stored in the keyring may
        // hold any character.
        const QString refused = inKeyring || edit->text().trimmed().isEmpty()
                                    ? QString()
                                    : UnstorablePasswordCharacters(edit->text());
        if (refused.isEmpty())
            continue;
        W.MESSAGEWIN_MSG = kIndent + tr("The password cannot be stored with these characters: %1 (without a system "
                                        "keyring, blanks, ` and \\ and letters outside plain ASCII cannot be kept).")
                                         .arg(refused);
        W.ShowMessageWin();
        // The flag set by the message window is reset, so a later confirmation does not read it.
        W.CANCEL_FLG = false;
        TabControl1->setCurrentWidget(edit == POPPassword ? TabItem1 : TabItem2);
        edit->setFocus();
        return;
    }
    try {
        // m_saving is set only for this post, and reset in the catch too, so a post caused by
        // moving between records does not store the typed passwords.
        m_saving = true;
        ClientDataSet4.Post();
        m_saving = false;
        Accounts.write();
        // After the write, keyring entries of renamed or deleted accounts are dropped, unless a
        // posted account still has that name.
        ForgetReplacedPasswords(PostedAccountNames());
    } catch (const TableError &e) {
        m_saving = false;
        reportTableError(e.message());
        return;
    }
    ShowRecord();
    ShowPasswordStore();
}

void TEMailSet1::DeleteBtnClick()
{
    if (!tableReady())
        return;
    const QString name = AccountName->text().trimmed();
    // Deleting is confirmed in the message window; a cancel resets its flag and deletes nothing.
    W.MESSAGEWIN_MSG = kIndent + (name.isEmpty() ? tr("Delete this EMail Account?")
                                                 : tr("Delete the EMail Account \"%1\"?").arg(name));
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    // The name the keyring knows is the posted one, not a new name typed into
    // the edit (a record never posted has none).
    const QString stored = ClientDataSet4.OldValue(macAccountName).toString();
    // The stored name is queued only after Delete succeeds; its keyring entries go at the next
    // write, by Save, closing, a restore or showing the window again.
    StepAndShow([&] {
        ClientDataSet4.Delete();
        if (!stored.isEmpty())
            m_forgetAfterWrite << stored;
    });
}

void TEMailSet1::NextBtnClick()
{
    if (tableReady())
        StepAndShow([this] { ClientDataSet4.Next(); });
}

void TEMailSet1::PriorBtnClick()
{
    if (tableReady())
        StepAndShow([this] { ClientDataSet4.Prior(); });
}

// Runs a step through the table (move or delete), then shows the record it
// lands on; a table error is reported and the window stays as it was.
void TEMailSet1::StepAndShow(const std::function<void()> &step)
{
    try {
        // A TableError leaves the window as it was; other exceptions are not caught here.
        step();
    } catch (const TableError &e) {
        reportTableError(e.message());
        return;
    }
    ShowRecord();
    FillUnboundEdits();
    SetSecureFromPort();
}

void TEMailSet1::ClientDataSet4BeforePost()
{
    // Only Save stores the typed passwords (into the current settings first);
    // a record posted by moving to another keeps the passwords it has.
    QString pop = m_saving ? Mail.POP_PASSWORD : QString();
    QString smtp = m_saving ? Mail.SMTP_PASSWORD : QString();
    // Where the user keeps passwords in the keyring and one runs, the table's
    // fields stay empty; otherwise they hold the converted form.
    const bool popInKeyring = m_saving && m_popInKeyring, smtpInKeyring = m_saving && m_smtpInKeyring;
    // A password kept in the keyring reaches the post empty, so the table does not hold it.
    BeforeMailAccountPost(ClientDataSet4, popInKeyring ? QString() : pop, smtpInKeyring ? QString() : smtp,
                          clockNow());
    if (popInKeyring)
        ClientDataSet4.setValue(macPOPPassword, QString());
    if (smtpInKeyring)
        ClientDataSet4.setValue(macSMTPPassword, QString());
    // A typed password the table holds now (the user keeps passwords out of
    // the keyring) leaves no older copy there.
    const QString after = ClientDataSet4.Value(macAccountName).toString();
    // A typed password that the table now holds also removes any keyring entry for the same
    // account and service.
    if (orvane::Secrets *keyring = orvane::services().secrets.get(); keyring && !after.isEmpty()) {
        if (!popInKeyring && !pop.trimmed().isEmpty())
            keyring->remove(MailPasswordKey(W.ROOTPATH, after, false));
        if (!smtpInKeyring && !smtp.trimmed().isEmpty())
            keyring->remove(MailPasswordKey(W.ROOTPATH, after, true));
    }

    // A renamed account takes along the passwords it keeps in the keyring
    // (those its table fields do not hold and that were not just stored under
    // the new name); the old name's entries go once the table is written.
    const QString before = ClientDataSet4.OldValue(macAccountName).toString();
    // A new record (no old name) or an unchanged name has no keyring entries to move.
    if (before.isEmpty() || before == after)
        return;
    // A password is copied to the new name only when the table does not hold it and it was not
    // just stored under that name.
    const bool popThere = !popInKeyring && ClientDataSet4.Value(macPOPPassword).toString().isEmpty();
    const bool smtpThere = !smtpInKeyring && ClientDataSet4.Value(macSMTPPassword).toString().isEmpty();
    // The old name is queued for removal only when the copy succeeded.
    if (CopyKeyringPasswords(orvane::services().secrets.get(), W.ROOTPATH, before, after, popThere, smtpThere))
        m_forgetAfterWrite << before;
}

QStringList TEMailSet1::PostedAccountNames()
{
    QStringList names;
    // The record being edited counts with its old name, so a name typed but not posted is left
    // out; RecNo starts at 1 and rows at 0.
    const int edited = ClientDataSet4.State() == DataSetState::Edit ? ClientDataSet4.RecNo() - 1 : -1;
    for (int row = 0; row < ClientDataSet4.RecordCount(); ++row) {
        const QVariant name = row == edited ? ClientDataSet4.OldValue(macAccountName)
                                            : ClientDataSet4.ViewValue(row, macAccountName);
        // Null names are skipped.
        if (name.isValid() && !name.isNull())
            names << name.toString();
    }
    return names;
}

void TEMailSet1::ForgetReplacedPasswords(const QStringList &names)
{
    // A queued name that a posted account still uses keeps its keyring entries.
    for (const QString &name : std::as_const(m_forgetAfterWrite))
        if (!names.contains(name))
            ForgetKeyringPasswords(orvane::services().secrets.get(), W.ROOTPATH, name);
    m_forgetAfterWrite.clear();
}

bool TEMailSet1::ValidateAccount()
{
    struct Check {
        QLineEdit *edit;
        // The message stays untranslated text marked by QT_TR_NOOP, and tr translates it only when
        // shown.
        const char *message;
    };
    // Only the fields of the tab shown are checked.
    const bool popTab = TabControl1->currentWidget() == TabItem1;
    const std::vector<Check> checks =
        popTab ? std::vector<Check>{{AccountName, QT_TR_NOOP("You must Enter a Name for the EMail Account.")},
                                    {POPServer, QT_TR_NOOP("You must Enter Enter POP3 Server Address for the EMail Account.")},
                                    {POPAccount, QT_TR_NOOP("You must Enter User Account Name - usually EMail Address for "
                                                            "the EMail Account.")},
                                    {POPPassword, QT_TR_NOOP("You must Enter a Password for the POP User Account.")},
                                    {Email, QT_TR_NOOP("You must Enter a EMail Address for the EMail Account.")}}
               : std::vector<Check>{{SMTPServer, QT_TR_NOOP("You must Enter SMTP Server Address for the EMail Account.")},
                                    {SMTPAccount, QT_TR_NOOP("You must Enter User Account for the EMail Account.")},
                                    {SMTPPassword, QT_TR_NOOP("You must Enter a Password for the EMail Account.")}};
    // The first empty field in list order is reported and focused, and the rest are not checked.
    for (const Check &c : checks) {
        if (!c.edit->text().trimmed().isEmpty())
            continue;
        W.MESSAGEWIN_MSG = kIndent + tr(c.message);
        W.ShowMessageWin();
        c.edit->setFocus();
        return false;
    }
    return true;
}

void TEMailSet1::OKBtnClick()
{
    if (!ValidateAccount())
        return;
    // OK sets the panel's settings from the edits, not from the table; a port that cannot be read
    // falls back to 110 or 25.
    Mail.POP_SERVER = POPServer->text();
    Mail.POP_PORT = PortFromText(POPPort->text(), 110);
    Mail.POP_ACCOUNT = POPAccount->text();
    Mail.POP_PASSWORD = POPPassword->text();
    Mail.SMTP_SERVER = SMTPServer->text();
    Mail.SMTP_PORT = PortFromText(SMTPPort->text(), 25);
    Mail.SMTP_ACCOUNT = SMTPAccount->text();
    Mail.SMTP_PASSWORD = SMTPPassword->text();
    Mail.FROM_EMAIL = Email->text();
    Mail.SMTP_AUTHTYPE = cboAuthType->currentIndex();
    Mail.setAllowPlainLogin(CHKPLAIN->isChecked());
    // Closing hides the window, and FormClose then writes anything still pending.
    close();
}

void TEMailSet1::CancelBtnClick() { close(); }

// The help window on the mail topic: the same as the main window's Help
// button while the Cloud / EMail tab is the active one.
void TEMailSet1::HelpBtnClick() { W.THelpBtnClick(); }

