// The Cloud / EMail tab: the mail panel with its own toolbar (the cloud
// services beside it are the cloud area's). Building, the area's hooks, the
// accounts and the busy state; receiving in MailInbox.cpp, composing in
// MailCompose.cpp.
#include "mail/MailArea.h"

#include "print/TPrntPrmpt1.h"
#include "core/Errors.h"
#include "core/OptionsStore.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "engines/core/ProgramSettings.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "mail/TEMailSet1.h"
#include "engines/mail/Attachments.h"
#include "engines/mail/MailAccounts.h"
#include "engines/mail/SmtpClient.h"

#include <utility>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orvane::mail;
using orvane::table::TableError;

namespace {

// Both the connect time-out and the read time-out are set to 30000 ms, so a server that never
// answers makes the job fail after 30 seconds. Other fields keep the defaults of
// ConnectionOptions.
ConnectionOptions defaultConnectionOptions()
{
    ConnectionOptions o;
    o.connectTimeoutMs = 30000;
    o.readTimeoutMs = 30000;
    return o;
}

} // namespace

// M and m_options are set in the initializer list and then handed to Worker, so the worker and
// m_options start out equal. Worker reports its progress to showProgress, which ignores reports
// while no busy work is counted.
MailArea::MailArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::CloudEMail), M(models), m_options(defaultConnectionOptions())
{
    Worker.setOptions(m_options);
    Worker.setProgressHandler([this](qint64 done, qint64 total) { showProgress(done, total); });
}

MailArea::~MailArea() = default;

// m_options and Worker are updated together, so the copy kept here never differs from the options
// the worker connects with.
void MailArea::setConnectionOptions(const ConnectionOptions &options)
{
    m_options = options;
    Worker.setOptions(options);
}

// ---- building ----

void MailArea::buildToolBar()
{
    // The toolbar's parent is PanelEM, so build() must create PanelEM before it calls this method,
    // as it does.
    ToolBar3 = new QToolBar(tr("Mail toolbar"), PanelEM);
    ToolBar3->setObjectName("ToolBar3");
    ToolBar3->setAccessibleName(tr("Mail tools"));
    CMBEMACCNT = makeControl<QComboBox>(ToolBar3, "CMBEMACCNT", tr("EMail account"),
                                        tr("Select EMail Account to send and receive EMail"));
    CMBEMACCNT->setMinimumContentsLength(14);
    CMBEMACCNT->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ToolBar3->addWidget(CMBEMACCNT);
    // The slot is taken by reference, so each call fills the member pointer named in it.
    // makeControl gives the button its object name, spoken name and hint, and setText puts the
    // caption on the button itself.
    auto tool = [this](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(ToolBar3, name, caption, hint);
        slot->setText(caption);
        ToolBar3->addWidget(slot);
    };
    tool(MSetUpBtn, "MSetUpBtn", tr("SetUp"), tr("Setup New EMail Account"));
    tool(MRecvBtn, "MRecvBtn", tr("Receive"), tr("Receive EMail for Selected EMail Account"));
    tool(MSendBtn, "MSendBtn", tr("New", "a new EMail"), tr("Create New EMail"));
    MSendBtn->setAccessibleName(tr("New or Send"));
    tool(MReplyBtn, "MReplyBtn", tr("Reply"), tr("Reply to the EMail shown"));
    tool(MFrwdBtn, "MFrwdBtn", tr("Forward"), tr("Forward the EMail shown"));
    tool(MDeleteBtn, "MDeleteBtn", tr("Delete"), tr("Delete New EMail Message"));
    MDeleteBtn->setAccessibleName(tr("Delete message"));
    tool(ViewBtn, "ViewBtn", tr("View"), tr("View EMail"));
    tool(DownLoadBtn, "DownLoadBtn", tr("Download"), tr("Download Orvane"));
    tool(MCancelBtn, "MCancelBtn", tr("Cancel"), tr("Stop receiving, sending or reading EMail"));
    MCancelBtn->setAccessibleName(tr("Cancel mail work"));
    // Cancel stays off until setBusy counts some mail work as running.
    MCancelBtn->setEnabled(false);

    // QComboBox::activated fires only on a user's choice, so the clear() and setCurrentIndex(-1)
    // in SetEMAccounts never reload an account.
    connect(CMBEMACCNT, &QComboBox::activated, this, [this](int) { CMBEMACCNTChange(); });
    connect(MSetUpBtn, &QToolButton::clicked, this, &MailArea::MSetUpBtnClick);
    connect(MRecvBtn, &QToolButton::clicked, this, &MailArea::MRecvBtnClick);
    connect(MSendBtn, &QToolButton::clicked, this, &MailArea::MSendBtnClick);
    connect(MReplyBtn, &QToolButton::clicked, this, &MailArea::MReplyBtnClick);
    connect(MFrwdBtn, &QToolButton::clicked, this, &MailArea::MFrwdBtnClick);
    connect(MDeleteBtn, &QToolButton::clicked, this, &MailArea::MDeleteBtnClick);
    connect(ViewBtn, &QToolButton::clicked, this, &MailArea::ViewBtnClick);
    // The picture mail button sits on the main window's toolbar, so it is hooked up through W and
    // not through a button of this toolbar.
    W.onToolClicked(TOrvane1::Tool::MailPicture, this, [this] { OrgEMBtnClick(); });
    connect(DownLoadBtn, &QToolButton::clicked, this, &MailArea::DownLoadBtnClick);
    connect(MCancelBtn, &QToolButton::clicked, this, &MailArea::MCancelBtnClick);
}

void MailArea::buildMessagePanel(QWidget *parent)
{
    Panel3 = makeControl<QWidget>(parent, "Panel3", tr("Message"), QString());
    auto *grid = new QGridLayout(Panel3);
    grid->setContentsMargins(4, 4, 4, 4);
    int row = 0;
    // The spoken name is the label with its colons removed and trimmed, so "Cc:" becomes "Cc".
    // setBuddy ties each caption to its edit, and row moves the next pair one grid row down.
    auto addEdit = [&](QLineEdit *&slot, const char *name, const QString &label) {
        auto *caption = new QLabel(label, Panel3);
        QString spoken = label;
        spoken.remove(QLatin1Char(':'));
        slot = makeControl<QLineEdit>(Panel3, name, spoken.trimmed(), QString());
        caption->setBuddy(slot);
        grid->addWidget(caption, row, 0);
        grid->addWidget(slot, row, 1);
        ++row;
    };
    addEdit(Edit15, "Edit15", tr("From EMail Address:"));
    addEdit(Edit18, "Edit18", tr("To EMail Address:"));
    addEdit(Edit16, "Edit16", tr("Cc:"));
    addEdit(Edit17, "Edit17", tr("Subject:"));
    auto *memoLabel = new QLabel(tr("Messages:"), Panel3);
    Memo4 = makeControl<QPlainTextEdit>(Panel3, "Memo4", tr("Message text"), QString());
    memoLabel->setBuddy(Memo4);
    grid->addWidget(memoLabel, row, 0, Qt::AlignTop);
    grid->addWidget(Memo4, row, 1);
    // The message text gets stretch 3 against the attachment row's 1, so extra height goes mostly
    // to the text.
    grid->setRowStretch(row, 3);
    ++row;

    Label19 = new QLabel(tr("Attachments:"), Panel3);
    Label19->setObjectName("Label19");
    ListBox6 = makeControl<QListWidget>(Panel3, "ListBox6", tr("Attachments"),
                                        tr("Double-click to open an attachment in the editor"));
    Label19->setBuddy(ListBox6);
    // A few lines are enough for the files of a message; the text gets the room.
    ListBox6->setMaximumHeight(ListBox6->fontMetrics().height() * 6 + 8);
    auto *attachColumn = new QVBoxLayout;
    attachColumn->addWidget(Label19);
    // These buttons are created disabled, and the buttons that are not text-only keep a fixed
    // height inside the attachment column.
    auto button = [this](QToolButton *&slot, const char *name, const QString &caption, const QString &spoken,
                         const QString &hint) {
        slot = makeControl<QToolButton>(Panel3, name, spoken, hint);
        slot->setText(caption);
        slot->setEnabled(false);
        slot->setToolButtonStyle(Qt::ToolButtonTextOnly);
        slot->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    };
    button(AttachBtn, "AttachBtn", tr("Add"), tr("Add attachment"), tr("Add File as Attachment to EMail"));
    button(SaveAttBtn, "SaveAttBtn", tr("Save"), tr("Save attachment"), tr("Save File received as attachment to folder"));
    button(DellAttBtn, "DellAttBtn", tr("Delete"), tr("Delete attachment"), tr("Delete File Attachnent from List"));
    for (QToolButton *b : {AttachBtn, SaveAttBtn, DellAttBtn})
        attachColumn->addWidget(b);
    attachColumn->addStretch(1);
    grid->addLayout(attachColumn, row, 0);
    grid->addWidget(ListBox6, row, 1);
    grid->setRowStretch(row, 1);
    ++row;

    auto *bottom = new QHBoxLayout;
    Label24 = makeControl<QLabel>(Panel3, "Label24", tr("Message date"), QString());
    Label24->hide();
    DellMsgBtn = makeControl<QToolButton>(Panel3, "DellMsgBtn", tr("Delete message on the server"),
                                          tr("Delete Selected EMail Message"));
    DellMsgBtn->setText(tr("Delete"));
    LabelLeftOut = makeControl<QLabel>(Panel3, "LabelLeftOut", QString(),
                                       tr("Parts of the shown EMail that are not listed"));
    LabelLeftOut->setWordWrap(true);
    LabelLeftOut->hide();
    // LabelLeftOut takes its own grid row, under the attachments in the control column. It is
    // hidden from the start.
    grid->addWidget(LabelLeftOut, row, 1);
    ++row;
    // Label24 takes all the spare width, which pushes the Delete button to the right edge.
    bottom->addWidget(Label24, 1);
    bottom->addWidget(DellMsgBtn);
    grid->addLayout(bottom, row, 1);
    // Column 1 holds the controls and gets all the extra width; the captions in column 0 stay
    // narrow.
    grid->setColumnStretch(1, 1);

    connect(AttachBtn, &QToolButton::clicked, this, &MailArea::AttachBtnClick);
    connect(DellAttBtn, &QToolButton::clicked, this, &MailArea::DellAttBtnClick);
    connect(SaveAttBtn, &QToolButton::clicked, this, &MailArea::SaveAttBtnClick);
    connect(DellMsgBtn, &QToolButton::clicked, this, &MailArea::DellMsgBtnClick);
    connect(ListBox6, &QListWidget::itemDoubleClicked, this, [this] { ListBox6DblClick(); });
}

void MailArea::build()
{
    // The mail toolbar runs over the whole tab, in place of the main toolbar.
    auto *outer = new QVBoxLayout(page());
    // This row holds the mail panel and leaves room for the cloud services beside it.
    auto *layout = new QHBoxLayout;
    PanelEM = makeControl<QWidget>(page(), "PanelEM", tr("Mail"), QString());
    auto *mail = new QVBoxLayout(PanelEM);
    buildToolBar();
    // The toolbar starts hidden; activated() shows it and deactivated() hides it again.
    ToolBar3->hide();
    outer->addWidget(ToolBar3);
    outer->addLayout(layout, 1);
    Label36 = makeControl<QLabel>(PanelEM, "Label36", QString(), QString());
    Label36->setText(tr("Download 32bit Orvane to Resolve 64 bit SSL Library Problem & MediaPlayer Plays more MP4s etc. "));
    Label36->hide();
    mail->addWidget(Label36);

    auto *state = new QHBoxLayout;
    Label25 = makeControl<QLabel>(PanelEM, "Label25", tr("Mail mode"), QString());
    Label25->setText(tr(" - Receive Mode - "));
    AniIndicator1 = makeControl<QProgressBar>(PanelEM, "AniIndicator1", tr("Mail progress"), QString());
    // A range of 0..0 makes QProgressBar run as a moving busy bar with no value shown.
    AniIndicator1->setRange(0, 0);
    AniIndicator1->setTextVisible(false);
    AniIndicator1->setMaximumWidth(160);
    AniIndicator1->hide();
    state->addWidget(Label25, 1);
    state->addWidget(AniIndicator1);
    mail->addLayout(state);

    StringGrid4 = makeControl<QTableWidget>(PanelEM, "StringGrid4", tr("Messages"), QString());
    StringGrid4->setColumnCount(3);
    StringGrid4->setHorizontalHeaderLabels({tr("Date"), tr("From", "the sender of a mail"), tr("Subject")});
    StringGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid4->verticalHeader()->hide();
    StringGrid4->horizontalHeader()->setStretchLastSection(true);
    StringGrid4->setWordWrap(false);
    StringGrid4->verticalHeader()->setDefaultSectionSize(StringGrid4->fontMetrics().height() + 8);
    // The grid starts with one empty row before any mail has been received.
    StringGrid4->setRowCount(1);
    mail->addWidget(StringGrid4, 2);
    // currentCellChanged also fires when only the column changes. The row != previous check drops
    // those moves, and m_filling drops the row changes caused while the grid is being filled.
    connect(StringGrid4, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (!m_filling && row != previous)
            StringGrid4SelChanged();
    });
    // Returning true swallows only the Delete key press and turns it into DeleteMailMessage. Every
    // other event returns false and goes on to the grid.
    EventHook::install(StringGrid4, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
            return false;
        DeleteMailMessage();
        return true;
    });

    buildMessagePanel(PanelEM);
    // Panel3 gets stretch 3 against the message grid's 2.
    mail->addWidget(Panel3, 3);
    layout->addWidget(PanelEM, 3);
    // The cloud area puts its services beside the mail panel in this row.
}

// ---- area hooks ----

void MailArea::created()
{
    // The combo box is filled and an account loaded before the connection is made, so
    // accountsChanged only ever refills a list that already exists.
    OpenEMailAccounts();
    // Accounts saved by the setup window or changed by another program
    // refill the list; the account in use stays as it is.
    connect(&M.accounts, &orvane::models::AccountsModel::accountsChanged, this, &MailArea::SetEMAccounts);
}

void MailArea::started()
{
    // Options read before the tab was built.
    showStoredAddresses();
    SetMailGridColumns();
}

// A null option leaves its field as nullopt, so showStoredAddresses keeps whatever that edit
// already holds.
void MailArea::optionsRead(orvane::table::ClientDataSet &options)
{
    namespace F = orvane::OptionsField;
    StoredAddresses stored;
    if (!options.IsNull(F::FromEMail))
        stored.from = options.Fields(F::FromEMail).AsString();
    if (!options.IsNull(F::ToEMail1))
        stored.to = options.Fields(F::ToEMail1).AsString();
    m_storedAddresses = stored;
    // A tab not built yet shows them when it is (started).
    if (built())
        showStoredAddresses();
}

void MailArea::showStoredAddresses()
{
    // std::exchange takes the pending addresses and clears them in one step, so they are applied
    // at most once. A later call with no new optionsRead does nothing.
    const std::optional<StoredAddresses> stored = std::exchange(m_storedAddresses, std::nullopt);
    if (!stored)
        return;
    if (stored->from)
        Edit15->setText(*stored->from);
    if (stored->to)
        Edit18->setText(*stored->to);
    // With USETOEMAIL_FLG set, FillToAddresses rewrites the To edit and so replaces the stored
    // "to" value set just above.
    if (W.USETOEMAIL_FLG)
        FillToAddresses();
}

// Blank entries are skipped, and only blank-checked entries go in, each followed by ";". For
// example, {"a@x", "b@y"} gives "a@x;b@y;".
void MailArea::FillToAddresses()
{
    const QStringList to = W.StoredToAddresses();
    for (int i = 0; i < to.size(); ++i) {
        if (to[i].trimmed().isEmpty())
            continue;
        // The first address replaces the text; the others are added to it.
        Edit18->setText((i == 0 ? QString() : Edit18->text()) + to[i] + ";");
    }
}

void MailArea::shown() { LayoutMailPanel(); }

void MailArea::deactivated() { ToolBar3->hide(); }

void MailArea::activated()
{
    // The main toolbar is hidden while this tab shows ToolBar3 in its place.
    W.setToolBarShown(false);
    ToolBar3->show();
    LayoutMailPanel();
}

void MailArea::styleChanged(orvane::AlphaColor textColour)
{
    TOrvane1::ApplyTextColor(StringGrid4, textColour);
}

void MailArea::relayout(int) { LayoutMailPanel(); }

void MailArea::DownLoadBtnClick() { W.ShellOpen("https://orvane.example/download/orvane8-32bit"); }

// These are fixed pixel widths. Because the header stretches its last section, Subject still fills
// the rest of the grid.
void MailArea::SetMailGridColumns()
{
    StringGrid4->setColumnWidth(0, 100);
    StringGrid4->setColumnWidth(1, 200);
    StringGrid4->setColumnWidth(2, 200);
}

void MailArea::LayoutMailPanel()
{
    // The message edits follow the width of the mail panel; the heights of
    // the text and the attachment list come from the panel's layout.
    const int w = qMax(60, Panel3->width() - 125);
    for (QWidget *edit : std::initializer_list<QWidget *>{Edit15, Edit18, Edit16, Edit17, Memo4, ListBox6})
        edit->setMaximumWidth(w);
}

// ---- accounts ----

void MailArea::OpenEMailAccounts()
{
    // The accounts are read before the areas start (the accounts model); the
    // first of them is the account in use, as at start-up.
    SetEMAccounts();
    LoadEMailAccount();
}

void MailArea::SetEMAccounts()
{
    // No item is selected after the refill. The POP_ and SMTP_ fields keep the account loaded
    // before, since nothing here calls LoadEMailAccount.
    CMBEMACCNT->clear();
    CMBEMACCNT->addItems(M.accounts.names());
    CMBEMACCNT->setCurrentIndex(-1);
}

void MailArea::LoadEMailAccount(const QString &name)
{
    const std::optional<orvane::models::AccountsModel::Account> account = M.accounts.account(name);
    // When no account has that name, every field of the account in use stays as it was.
    if (!account)
        return;
    MailAccountValues v = account->values;
    ReadKeyringPasswords(orvane::services().secrets.get(), W.ROOTPATH, account->name, v);
    SMTP_AUTHTYPE = v.smtpAuthType;
    POP_SERVER = v.popServer;
    POP_PORT = v.popPort;
    POP_ACCOUNT = v.popAccount;
    // The passwords are replaced only when the account or the keyring supplied one; otherwise the
    // password held before is kept.
    if (v.hasPopPassword)
        POP_PASSWORD = v.popPassword;
    SMTP_SERVER = v.smtpServer;
    SMTP_PORT = v.smtpPort;
    SMTP_ACCOUNT = v.smtpAccount;
    if (v.hasSmtpPassword)
        SMTP_PASSWORD = v.smtpPassword;
    FROM_EMAIL = v.emailAddress;
    FAllowPlainLogin = v.allowPlainLogin;
}

orvane::Secrets *MailArea::PasswordKeyring(const OrvaneState &s)
{
    // The settings file is read again on every call. When mail passwords are not kept in the
    // keyring, the result is nullptr.
    const orvane::SettingsRead read =
        orvane::ReadProgramSettings(QDir(s.ROOTPATH).filePath(QString::fromLatin1(orvane::kSettingsFileName)));
    return read.settings.mailPasswordsInKeyring ? orvane::services().secrets.get() : nullptr;
}

void MailArea::CMBEMACCNTChange()
{
    // An empty selection or a blank name leaves the account in use unchanged.
    if (CMBEMACCNT->currentIndex() < 0 || CMBEMACCNT->currentText().isEmpty())
        return;
    LoadEMailAccount(CMBEMACCNT->currentText());
}

void MailArea::MSetUpBtnClick()
{
    // The constructor of a new TEMailSet1 must store itself in SetupWindow, because show() and
    // raise() below go through that pointer. A new window is made only when none was made yet, or
    // when the QPointer has gone null because the earlier one was destroyed.
    if (!EMSETUP_FLG || !SetupWindow)
        new TEMailSet1(W, *this, &W);
    SetupWindow->show();
    SetupWindow->raise();
}

// ---- busy state ----

void MailArea::setBusy(bool busy)
{
    // m_busy counts the mail work in progress and never drops below zero. For example, two jobs
    // started give 2, one finished gives 1, and the panel stays busy until the count reaches 0.
    m_busy += busy ? 1 : -1;
    if (m_busy < 0)
        m_busy = 0;
    const bool on = m_busy > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{Panel3, StringGrid4->viewport(), MRecvBtn}) {
        if (on)
            w->setCursor(Qt::BusyCursor);
        else
            w->unsetCursor();
    }
    // Each change puts the bar back to the moving busy form, clearing the range that showProgress
    // set.
    AniIndicator1->setRange(0, 0);
    AniIndicator1->setVisible(on);
    MCancelBtn->setEnabled(on);
}

void MailArea::MCancelBtnClick()
{
    if (m_busy == 0)
        return;
    // The jobs asked for so far deliver nothing more; the one running ends
    // at its next wait on the server.
    Worker.cancel();
    // Setting the count to 1 and then calling setBusy(false) brings it to 0 and clears the busy
    // state in one step, however many jobs were counted.
    m_busy = 1;
    setBusy(false);
    // Raising m_showRequest means no row change asked for before the cancel is the newest request
    // any longer.
    ++m_showRequest;
    MRecvBtn->unsetCursor();
    W.unsetCursor();
    if (m_sending) {
        // Only a send is reset here. The message being composed stays in the panel and Send is
        // enabled again.
        m_sending = false; // still composing: the message can be sent again
        MSendBtn->setEnabled(true);
    }
    W.setStatus(tr("Cancelled"));
}

void MailArea::tablesReplacing(const QStringList &files)
{
    // The setup window, when it exists, is told before the tables are swapped.
    if (SetupWindow)
        SetupWindow->TablesReplacing(files);
}

void MailArea::tablesReplaced(const QStringList &files)
{
    if (SetupWindow)
        SetupWindow->TablesReplaced(files);
    // The restored accounts (read again by the model) replace the list, and
    // the first of them is the account in use, as at start-up.
    if (files.contains(W.path(kMailAccountFile)))
        OpenEMailAccounts();
}

void MailArea::showProgress(qint64 done, qint64 total)
{
    // Reports are ignored while nothing is busy, or when the total is unknown or zero.
    if (m_busy == 0 || total <= 0)
        return;
    // Kilobytes keep large messages within the bar's integer range.
    AniIndicator1->setRange(0, int(qMax<qint64>(1, total / 1024)));
    // qMin caps done at total, so the bar never goes past its maximum.
    AniIndicator1->setValue(int(qMin(done, total) / 1024));
}

void MailArea::mailFailed(const QString &error) { orvane::services().dialogs->error(error); }

ServerAccount MailArea::popAccount() const
{
    // The port is clamped to 0..65535 before the cast to quint16, so 70000 becomes 65535 and -1
    // becomes 0.
    return {POP_SERVER, quint16(qBound(0, POP_PORT, 65535)), POP_ACCOUNT, POP_PASSWORD, FAllowPlainLogin};
}

void MailArea::print() { TPrntPrmpt1::PrintBtnClick(W, M); }
