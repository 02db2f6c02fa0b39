// The EMail Setup window and the account list of the Cloud / EMail tab on
// the real start-up windows: validation, guessed servers, ports, records
// added, saved, moved through and deleted, passwords stored converted, and
// the account table read at start-up.
#include "app/AppFixture.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Translations.h"
#include "mail/MailArea.h"
#include "mail/TEMailSet1.h"
#include "engines/mail/MailAccounts.h"
#include "engines/mail/PasswordTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::mail;
using orvane::table::ClientDataSet;

namespace {

struct Account {
    QString name, email, popServer, popUser, popPassword, smtpServer, smtpUser, smtpPassword;
    int popPort = 110, smtpPort = 25;
    QString smtpType = "Simple Login";
};

void writeAccounts(const QString &path, const std::vector<Account> &accounts)
{
    ClientDataSet t(mailAccountFieldDefs());
    t.setFileName(path);
    t.CreateDataSet();
    for (const Account &a : accounts) {
        t.Append();
        t.setValue(macAccountName, a.name);
        t.setValue(macEMailAddress, a.email);
        t.setValue(macPOPServer, a.popServer);
        t.setValue(macPOPPort, a.popPort);
        t.setValue(macPOPAccount, a.popUser);
        if (!a.popPassword.isEmpty())
            t.setValue(macPOPPassword, ConvertPassword(a.popPassword));
        t.setValue(macSMTPServer, a.smtpServer);
        t.setValue(macSMTPPort, a.smtpPort);
        t.setValue(macSMTPType, a.smtpType);
        t.setValue(macSMTPAccount, a.smtpUser);
        if (!a.smtpPassword.isEmpty())
            t.setValue(macSMTPPassword, ConvertPassword(a.smtpPassword));
        t.Post();
    }
    t.SaveToFile();
}

struct StoredAccount {
    QString name, popPassword, smtpPassword, popUser;
    int smtpPort = 0;
    QString popServer;
    bool allowPlainLogin = false;
};

std::vector<StoredAccount> readAccounts(const QString &path)
{
    ClientDataSet t;
    t.setFileName(path);
    t.Open();
    std::vector<StoredAccount> out;
    for (t.First(); !t.Eof(); t.Next())
        out.push_back({t.Value(macAccountName).toString(), t.Value(macPOPPassword).toString(),
                       t.Value(macSMTPPassword).toString(), t.Value(macPOPAccount).toString(),
                       t.Value(macSMTPPort).toInt(), t.Value(macPOPServer).toString(),
                       t.FieldCount() > macAllowPlainLogin && t.Value(macAllowPlainLogin).toBool()});
    return out;
}

const Account kHome = {"Home", "me@home.example", "pop.home.example", "me", "home-pw", "smtp.home.example", "me",
                       "home-smtp", 995, 465};
const Account kWork = {"Work", "me@work.example", "pop3.work.example", "me.work", "work-pw", "smtp.work.example",
                       "me.work", "work-smtp", 110, 587, "None"};

class MailSetupTest : public AppFixture {
protected:
    QString table() const { return rootFile("EMailCfg.cds"); }
    TEMailSet1 &setup() { return *findWindow<TEMailSet1>(); }
    void showSetup()
    {
        Orvane1->Mail->MSetUpBtnClick();
        ASSERT_TRUE(findWindow<TEMailSet1>() && findWindow<TEMailSet1>()->isVisible());
        // The active window, so that focus moves (and leaving an edit runs
        // its handler) as when the user works in it.
        QApplication::setActiveWindow(findWindow<TEMailSet1>());
        ASSERT_TRUE(QTest::qWaitForWindowActive(findWindow<TEMailSet1>()));
    }
    QString focused() const { return findWindow<TEMailSet1>()->focusWidget() ? findWindow<TEMailSet1>()->focusWidget()->objectName() : QString(); }
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
};

TEST_F(MailSetupTest, ValidationNamesTheFirstEmptyEditOfTheVisibleTabOnly)
{
    createWindows();
    showSetup();
    struct Case {
        const char *name;
        bool smtpTab;
        QStringList filled; // object names of the edits that get a text
        QString message;
        const char *focus;
    };
    const QStringList popAll = {"AccountName", "POPServer", "POPAccount", "POPPassword", "Email"};
    const Case cases[] = {
        {"nothing", false, {}, "        You must Enter a Name for the EMail Account.", "AccountName"},
        {"name", false, {"AccountName"}, "        You must Enter Enter POP3 Server Address for the EMail Account.",
         "POPServer"},
        {"name, server", false, {"AccountName", "POPServer"},
         "        You must Enter User Account Name - usually EMail Address for the EMail Account.", "POPAccount"},
        {"blank password", false, {"AccountName", "POPServer", "POPAccount"},
         "        You must Enter a Password for the POP User Account.", "POPPassword"},
        {"no address", false, {"AccountName", "POPServer", "POPAccount", "POPPassword"},
         "        You must Enter a EMail Address for the EMail Account.", "Email"},
        {"SMTP tab, empty", true, popAll, "        You must Enter SMTP Server Address for the EMail Account.",
         "SMTPServer"},
        {"SMTP tab, server", true, popAll + QStringList{"SMTPServer"},
         "        You must Enter User Account for the EMail Account.", "SMTPAccount"},
        {"SMTP tab, no password", true, popAll + QStringList{"SMTPServer", "SMTPAccount"},
         "        You must Enter a Password for the EMail Account.", "SMTPPassword"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The address first: its change handler refills the account edits.
        setup().Email->setText(c.filled.contains("Email") ? "x" : "");
        for (QLineEdit *e : setup().findChildren<QLineEdit *>())
            if (e != setup().Email)
                e->setText(c.filled.contains(e->objectName()) ? "x" : "");
        if (QString(c.name) == "blank password")
            setup().POPPassword->setText("   "); // blanks count as empty
        else if (c.filled.contains("POPPassword"))
            setup().POPPassword->setText("pw");
        setup().TabControl1->setCurrentWidget(c.smtpTab ? setup().TabItem2 : setup().TabItem1);
        const int asked = dialogs->count("modal");
        setup().OKBtnClick();
        ASSERT_EQ(dialogs->count("modal"), asked + 1);
        EXPECT_EQ(dialogs->last("modal")->text, c.message);
        EXPECT_EQ(Orvane1->MESSAGEWIN_MSG, c.message);
        EXPECT_TRUE(setup().isVisible());
        EXPECT_EQ(focused(), c.focus);
    }
}

TEST_F(MailSetupTest, OkTakesTheEditsIntoTheSettingsInUseWithoutWritingTheTable)
{
    createWindows();
    showSetup();
    // The SMTP tab is checked alone: an empty account name passes.
    setup().TabControl1->setCurrentWidget(setup().TabItem2);
    setup().AccountName->clear();
    setup().Email->setText("me@example.com");
    setup().POPServer->setText("pop.example.com");
    setup().POPPort->setText("abc");
    setup().POPAccount->setText("me");
    setup().POPPassword->setText("pop-pw");
    setup().SMTPServer->setText("smtp.example.com");
    setup().SMTPPort->setText("abc");
    setup().SMTPAccount->setText("me-smtp");
    setup().SMTPPassword->setText("smtp-pw");
    setup().cboAuthType->setCurrentIndex(0);
    setup().OKBtnClick();
    EXPECT_EQ(dialogs->count("modal"), 0);
    EXPECT_FALSE(setup().isVisible());
    TOrvane1 &w = *Orvane1;
    EXPECT_EQ(w.Mail->POP_SERVER, "pop.example.com");
    EXPECT_EQ(w.Mail->POP_PORT, 110);
    EXPECT_EQ(w.Mail->SMTP_PORT, 25);
    EXPECT_EQ(w.Mail->POP_ACCOUNT, "me");
    EXPECT_EQ(w.Mail->POP_PASSWORD, "pop-pw");
    EXPECT_EQ(w.Mail->SMTP_SERVER, "smtp.example.com");
    EXPECT_EQ(w.Mail->SMTP_ACCOUNT, "me-smtp");
    EXPECT_EQ(w.Mail->SMTP_PASSWORD, "smtp-pw");
    EXPECT_EQ(w.Mail->FROM_EMAIL, "me@example.com");
    EXPECT_EQ(w.Mail->SMTP_AUTHTYPE, 0);
    // OK posts nothing: the table written at the first show has no account.
    EXPECT_TRUE(readAccounts(table()).empty());
}

TEST_F(MailSetupTest, SmtpServerGuessedOnLeavingThePopServer)
{
    createWindows();
    showSetup();
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"pop.mail.example.com", "", "smtp.mail.example.com"},
        {"POP.MAIL.EXAMPLE.COM", "", ""},
        {"pop.mail.example.com", "out.example.com", "out.example.com"},
    };
    for (const auto &[pop, smtpBefore, smtpAfter] : cases) {
        SCOPED_TRACE(pop);
        setup().SMTPServer->setText(smtpBefore);
        type(setup().POPServer, pop);
        setup().Email->setFocus(); // leaves the POP server edit
        EXPECT_EQ(setup().SMTPServer->text(), smtpAfter);
    }
    // The guess went into the record as a typed text would.
    EXPECT_EQ(setup().ClientDataSet4.Value(macSMTPServer).toString(), "smtp.mail.example.com");
    // Go opens the list of the providers' servers; the password buttons
    // show and hide the passwords.
    setup().GoBtn->click();
    EXPECT_EQ(shell->opened.value(0), TEMailSet1::ServerListAddress());
    EXPECT_EQ(setup().POPPassword->echoMode(), QLineEdit::Password);
    setup().PasswordBtn->click();
    EXPECT_EQ(setup().POPPassword->echoMode(), QLineEdit::Normal);
    setup().PasswordBtn->click();
    EXPECT_EQ(setup().POPPassword->echoMode(), QLineEdit::Password);
    setup().PasswordBtn2->click();
    EXPECT_EQ(setup().SMTPPassword->echoMode(), QLineEdit::Normal);
    // The POP password goes to an empty SMTP password only.
    type(setup().POPPassword, "pw1");
    setup().Email->setFocus();
    EXPECT_EQ(setup().SMTPPassword->text(), "pw1");
    type(setup().POPPassword, "pw2");
    setup().Email->setFocus();
    EXPECT_EQ(setup().SMTPPassword->text(), "pw1");
}

TEST_F(MailSetupTest, SecureConnectionSetsThePortsAndShowingAnAccountKeepsThem)
{
    Account odd = kWork;
    odd.name = "Zoo";
    odd.popPort = 143;
    writeAccounts(table(), {kWork, odd});
    createWindows();
    showSetup();
    EXPECT_EQ(setup().AccountName->text(), "Work");
    EXPECT_FALSE(setup().CHKSECURE->isChecked());
    // The account's SMTP port 587 stays when the box is set from the POP port.
    EXPECT_EQ(setup().SMTPPort->text(), "587");
    setup().CHKSECURE->click();
    EXPECT_EQ(setup().POPPort->text(), "995");
    EXPECT_EQ(setup().SMTPPort->text(), "465");
    EXPECT_EQ(setup().ClientDataSet4.Value(macPOPPort).toInt(), 995);
    setup().CHKSECURE->click();
    EXPECT_EQ(setup().POPPort->text(), "110");
    EXPECT_EQ(setup().SMTPPort->text(), "25");
    setup().CHKSECURE->click(); // checked again
    setup().NextBtnClick();     // "Zoo", POP port 143: the box stays as it was
    EXPECT_EQ(setup().AccountName->text(), "Zoo");
    EXPECT_TRUE(setup().CHKSECURE->isChecked());
    EXPECT_EQ(setup().POPPort->text(), "143");
    EXPECT_EQ(setup().SMTPPort->text(), "587");
}

TEST_F(MailSetupTest, AccountsAreAddedSavedWalkedAndDeletedWithPasswordsStoredConverted)
{
    createWindows();
    showSetup();
    // A new table starts with a new record.
    ASSERT_TRUE(QFile::exists(table()));
    EXPECT_EQ(setup().POPPort->text(), "110");
    EXPECT_EQ(setup().cboAuthType->currentText(), "Simple Login");
    auto fill = [&](const Account &a) {
        type(setup().Email, a.email);
        type(setup().AccountName, a.name);
        type(setup().POPServer, a.popServer);
        setup().POPAccount->setText(a.popUser);
        setup().POPPassword->setText(a.popPassword);
        setup().SMTPAccount->setText(a.smtpUser);
        setup().SMTPPassword->setText(a.smtpPassword);
    };
    fill(kWork);
    setup().SaveBtnClick();
    setup().AddBtnClick();
    EXPECT_TRUE(setup().AccountName->text().isEmpty());
    EXPECT_EQ(focused(), "Email");
    fill(kHome);
    setup().SaveBtnClick();

    std::vector<StoredAccount> stored = readAccounts(table());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, "Work");
    EXPECT_EQ(stored[0].popPassword, ConvertPassword("work-pw"));
    EXPECT_NE(stored[0].popPassword, "work-pw");
    EXPECT_EQ(stored[1].smtpPassword, ConvertPassword("home-smtp"));
    EXPECT_EQ(stored[1].popUser, "me");
    // The main window's list follows what was saved.
    EXPECT_EQ(items(Orvane1->Mail->CMBEMACCNT), (QStringList{"Work", "Home"}));
    // Save leaves the passwords in use equal to the saved account's.
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "home-pw");

    // In name order: Home, Work. Prior stays at the first.
    setup().PriorBtnClick();
    EXPECT_EQ(setup().AccountName->text(), "Home");
    setup().NextBtnClick();
    EXPECT_EQ(setup().AccountName->text(), "Work");
    EXPECT_EQ(setup().POPAccount->text(), "me.work");
    EXPECT_EQ(setup().POPPassword->text(), "work-pw");
    EXPECT_EQ(setup().SMTPPassword->text(), "work-smtp");
    setup().NextBtnClick();
    EXPECT_EQ(setup().AccountName->text(), "Work");

    // Delete asks; Cancel keeps the account, OK deletes it.
    setup().DeleteBtnClick();
    EXPECT_TRUE(dialogs->last("modal")->text.contains("Work"));
    EXPECT_FALSE(Orvane1->CANCEL_FLG);
    dialogs->clickInNextModal("OKBtn");
    setup().DeleteBtnClick();
    EXPECT_EQ(setup().AccountName->text(), "Home");
    dialogs->clickInNextModal("OKBtn");
    setup().DeleteBtnClick();
    setup().CancelBtnClick();
    EXPECT_TRUE(readAccounts(table()).empty());
    EXPECT_TRUE(items(Orvane1->Mail->CMBEMACCNT).isEmpty());
}

TEST_F(MailSetupTest, PortsTypedUpTo65535AreSavedWhole)
{
    createWindows();
    showSetup();
    type(setup().Email, kWork.email);
    type(setup().AccountName, kWork.name);
    type(setup().POPServer, kWork.popServer);
    setup().POPAccount->setText(kWork.popUser);
    setup().POPPassword->setText(kWork.popPassword);
    setup().SMTPAccount->setText(kWork.smtpUser);
    setup().SMTPPassword->setText(kWork.smtpPassword);
    type(setup().POPPort, "43210");
    type(setup().SMTPPort, "65535");
    setup().SaveBtnClick();
    EXPECT_EQ(setup().POPPort->text(), "43210");
    ClientDataSet t;
    t.setFileName(table());
    t.Open();
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value(macPOPPort).toInt(), 43210);
    EXPECT_EQ(t.Value(macSMTPPort).toInt(), 65535);
}

TEST_F(MailSetupTest, MovingToAnotherAccountNeverGivesItThePasswordsInUse)
{
    writeAccounts(table(), {kHome, kWork});
    createWindows();
    // The account in use is Work; the setup window shows Home first.
    Orvane1->Mail->CMBEMACCNT->setCurrentIndex(1);
    Orvane1->Mail->CMBEMACCNTChange();
    ASSERT_EQ(Orvane1->Mail->POP_PASSWORD, "work-pw");
    showSetup();
    EXPECT_EQ(setup().AccountName->text(), "Home");
    EXPECT_EQ(setup().POPPassword->text(), "home-pw");
    type(setup().POPServer, "pop2.home.example"); // an edit, posted by Next
    setup().NextBtnClick();
    setup().CancelBtnClick();
    const std::vector<StoredAccount> stored = readAccounts(table());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].popPassword, ConvertPassword("home-pw"));
    EXPECT_EQ(stored[0].smtpPassword, ConvertPassword("home-smtp"));
}

TEST_F(MailSetupTest, SaveRefusesBrowseStateAndPasswordsTheTableCannotHold)
{
    writeAccounts(table(), {kHome});
    createWindows();
    showSetup();
    setup().POPPassword->setText("has blank");
    setup().SaveBtnClick();
    EXPECT_TRUE(dialogs->last("modal")->text.contains("cannot be stored"));
    EXPECT_EQ(readAccounts(table())[0].popPassword, ConvertPassword("home-pw"));

    // Moving posts the shown record: it is in browse state afterwards.
    setup().NextBtnClick();
    setup().POPPassword->setText("newer-pw");
    setup().SaveBtnClick();
    EXPECT_EQ(dialogs->count("error"), 1);
    EXPECT_TRUE(dialogs->last("error")->text.contains("not in edit or insert mode"));
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "newer-pw");
    EXPECT_EQ(readAccounts(table())[0].popPassword, ConvertPassword("home-pw"));
    // Edit first, then Save: the new password is stored.
    setup().EditBtnClick();
    setup().SaveBtnClick();
    EXPECT_EQ(readAccounts(table())[0].popPassword, ConvertPassword("newer-pw"));
}

TEST_F(MailSetupTest, WithoutAKeyringTheFileIsTheUsersAloneAndTheWindowSaysSo)
{
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    // A file of an older copy that everyone could read.
    writeAccounts(table(), {kHome});
    ASSERT_TRUE(QFile::setPermissions(table(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    createWindows(); // no keyring in window tests
    showSetup();
    EXPECT_TRUE(setup().LabelPasswordStore->isVisible());
    EXPECT_TRUE(setup().LabelPasswordStore->text().contains("No system keyring is available"));
    EXPECT_TRUE(setup().LabelPasswordStore->text().contains("only scrambled"));
    setup().EditBtnClick();
    setup().POPPassword->setText("new-pw");
    setup().SaveBtnClick();
    EXPECT_EQ(readAccounts(table())[0].popPassword, ConvertPassword("new-pw"));
    EXPECT_EQ(QFile::permissions(table()), ownerOnly);
    // A new file too.
    QFile::remove(table());
    setup().CancelBtnClick();
    showSetup();
    EXPECT_EQ(QFile::permissions(table()), ownerOnly);
}

TEST_F(MailSetupTest, UnencryptedLoginIsOffUnlessTheAccountAllowsIt)
{
    writeAccounts(table(), {kHome, kWork});
    createWindows();
    EXPECT_FALSE(Orvane1->Mail->FAllowPlainLogin);
    showSetup();
    EXPECT_FALSE(setup().CHKPLAIN->isChecked());
    EXPECT_FALSE(setup().CHKPLAIN->accessibleName().isEmpty());
    EXPECT_FALSE(setup().CHKPLAIN->toolTip().isEmpty());
    setup().CHKPLAIN->click(); // puts the record into edit state
    setup().SaveBtnClick();
    std::vector<StoredAccount> stored = readAccounts(table());
    EXPECT_TRUE(stored[0].allowPlainLogin);
    EXPECT_FALSE(stored[1].allowPlainLogin);
    setup().NextBtnClick();
    EXPECT_FALSE(setup().CHKPLAIN->isChecked());
    setup().PriorBtnClick();
    EXPECT_TRUE(setup().CHKPLAIN->isChecked());
    setup().OKBtnClick();
    EXPECT_TRUE(Orvane1->Mail->FAllowPlainLogin);
    // Choosing an account takes its choice.
    Orvane1->Mail->CMBEMACCNT->setCurrentIndex(1);
    Orvane1->Mail->CMBEMACCNTChange();
    EXPECT_FALSE(Orvane1->Mail->FAllowPlainLogin);
    Orvane1->Mail->CMBEMACCNT->setCurrentIndex(0);
    Orvane1->Mail->CMBEMACCNTChange();
    EXPECT_TRUE(Orvane1->Mail->FAllowPlainLogin);
}

// However the box is ticked or cleared (a screen reader's toggle action,
// the space key, the mouse), the account stores what it shows; the
// window's own filling of the box for another account stores nothing.
TEST_F(MailSetupTest, UnencryptedLoginIsStoredHoweverTheBoxChanges)
{
    writeAccounts(table(), {kHome, kWork});
    createWindows();
    showSetup();
    auto action = [](QCheckBox *box, const QString &name) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        ASSERT_TRUE(a->actionInterface()->actionNames().contains(name));
        const bool before = box->isChecked();
        a->actionInterface()->doAction(name);
        EXPECT_NE(box->isChecked(), before);
    };
    const struct {
        const char *how;
        std::function<void(QCheckBox *)> change;
    } ways[] = {
        {"accessible toggle action", [&](QCheckBox *b) { action(b, QAccessibleActionInterface::toggleAction()); }},
        {"space key", [](QCheckBox *b) { QTest::keyClick(b, Qt::Key_Space); }},
        {"mouse", [](QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); }},
    };
    QCheckBox *box = setup().CHKPLAIN;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.how);
        for (const bool on : {true, false}) {
            ASSERT_NE(box->isChecked(), on);
            way.change(box);
            ASSERT_EQ(box->isChecked(), on);
            setup().SaveBtnClick();
            const std::vector<StoredAccount> stored = readAccounts(table());
            ASSERT_EQ(stored.size(), 2u);
            EXPECT_EQ(stored[0].allowPlainLogin, on);
            EXPECT_FALSE(stored[1].allowPlainLogin);
        }
    }
    // Ticked for Home; walking to Work and back shows each its own, and
    // saving Work keeps its box clear.
    action(box, QAccessibleActionInterface::toggleAction());
    setup().SaveBtnClick();
    setup().NextBtnClick();
    EXPECT_FALSE(box->isChecked());
    setup().SaveBtnClick();
    setup().PriorBtnClick();
    EXPECT_TRUE(box->isChecked());
    const std::vector<StoredAccount> stored = readAccounts(table());
    EXPECT_TRUE(stored[0].allowPlainLogin);
    EXPECT_FALSE(stored[1].allowPlainLogin);
}

TEST_F(MailSetupTest, ClosingTheProgramWhileAnEditHasTheFocusRunsNoHandler)
{
    createWindows();
    showSetup();
    // Leaving the POP server edit guesses the SMTP server into the record:
    // on a window being destroyed that record is gone already.
    setup().SMTPServer->clear();
    type(setup().POPServer, "pop.example.com");
    ASSERT_EQ(focused(), "POPServer");
    closeWindows(); // as the program ends
    EXPECT_EQ(findWindow<TEMailSet1>(), nullptr);
}

TEST_F(MailSetupTest, ARestoreIsNotUndoneByTheOpenSetupWindowAndThePanelFollowsIt)
{
    writeAccounts(table(), {kHome});
    createWindows();
    const QString folder = rootFile("Backup");
    QDir().mkpath(folder);
    auto withOptions = [&](const std::function<void(TSetOptn1 &)> &inside) {
        dialogs->modalActions.push_back([inside](QDialog &window) { inside(static_cast<TSetOptn1 &>(window)); });
        mainControl("OptionsBtn")->click();
    };
    auto okOnBackupTab = [](TSetOptn1 &o) {
        o.TabControl1->setCurrentWidget(o.TabItem4);
        o.OKBtn->click();
    };
    withOptions([&](TSetOptn1 &o) {
        o.RDBACKREST1->setChecked(true);
        dialogs->saveAnswers.push_back({true, {folder + "/Backup.d"}, 0});
        okOnBackupTab(o);
        EXPECT_EQ(o.Label10->text(), " Files Copied.");
    });
    EXPECT_EQ(QFile::permissions(folder + "/EMailCfg.CDS"),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // Renamed and moved to another server, saved, the window left open.
    showSetup();
    setup().EditBtnClick();
    type(setup().AccountName, "Family");
    type(setup().POPServer, "pop.changed.example");
    setup().SaveBtnClick();
    ASSERT_EQ(readAccounts(table())[0].name, "Family");
    ASSERT_EQ(Orvane1->Mail->CMBEMACCNT->itemText(0), "Family");

    withOptions([&](TSetOptn1 &o) {
        o.RDBACKREST2->setChecked(true);
        dialogs->openAnswers.push_back({true, {folder + "/Options.CDS"}, 0});
        dialogs->yesNoAnswers.assign(6, true);
        okOnBackupTab(o);
        EXPECT_EQ(o.Label10->text(), " Files Restored.");
    });
    EXPECT_EQ(readAccounts(table())[0].name, "Home");
    // The window shows the restored account, and closing it keeps it.
    EXPECT_TRUE(setup().isVisible());
    EXPECT_EQ(setup().AccountName->text(), "Home");
    EXPECT_EQ(setup().POPServer->text(), "pop.home.example");
    setup().CancelBtnClick();
    std::vector<StoredAccount> stored = readAccounts(table());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Home");
    EXPECT_EQ(stored[0].popServer, "pop.home.example");
    // The panel lists the restored accounts and uses the first.
    EXPECT_EQ(items(Orvane1->Mail->CMBEMACCNT), QStringList{"Home"});
    EXPECT_EQ(Orvane1->Mail->POP_SERVER, "pop.home.example");
}

TEST_F(MailSetupTest, ARestoreNamesTheMailAccountsItCouldNotRestore)
{
    // A fresh root folder: the account file is made when EMail Setup is first shown.
    createWindows();
    ASSERT_FALSE(QFile::exists(table()));
    const QString folder = rootFile("Backup");
    QDir().mkpath(folder);
    writeAccounts(folder + "/EMailCfg.CDS", {kHome});
    dialogs->modalActions.push_back([&](QDialog &window) {
        auto &o = static_cast<TSetOptn1 &>(window);
        o.RDBACKREST2->setChecked(true);
        dialogs->openAnswers.push_back({true, {folder + "/EMailCfg.CDS"}, 0});
        o.TabControl1->setCurrentWidget(o.TabItem4);
        o.OKBtn->click();
        EXPECT_EQ(o.Label10->text(), " Nothing Restored.");
    });
    mainControl("OptionsBtn")->click();
    ASSERT_NE(dialogs->last("warning"), nullptr);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("EMailCfg.CDS: there is no EMailCfg.cds here to replace"))
        << dialogs->last("warning")->text.toStdString();
    EXPECT_FALSE(QFile::exists(table()));
}

TEST_F(MailSetupTest, AccountsWrittenByAnotherProgramRefillTheListWhileItRuns)
{
    writeAccounts(table(), {kHome});
    createWindows();
    MailArea &mail = *Orvane1->Mail;
    ASSERT_EQ(items(mail.CMBEMACCNT), QStringList{"Home"});

    // Another program (or a copy from a backup) replaces the account file.
    writeAccounts(table(), {kHome, kWork});
    EXPECT_TRUE(QTest::qWaitFor([&] { return items(mail.CMBEMACCNT) == QStringList({"Home", "Work"}); }, 10000))
        << items(mail.CMBEMACCNT).join(", ").toStdString();
    // The account in use stays; the new one can be chosen.
    EXPECT_EQ(mail.POP_SERVER, "pop.home.example");
    mail.CMBEMACCNT->setCurrentIndex(1);
    mail.CMBEMACCNTChange();
    EXPECT_EQ(mail.POP_SERVER, "pop3.work.example");

    // EMail Setup edits the accounts the file holds now, and its Save keeps
    // the other program's account.
    showSetup();
    EXPECT_EQ(setup().ClientDataSet4.RecordCount(), 2);
    setup().AddBtnClick();
    type(setup().AccountName, "Third");
    type(setup().Email, "me@third.example");
    type(setup().POPServer, "pop.third.example");
    type(setup().POPAccount, "me");
    type(setup().POPPassword, "third-pw");
    setup().SaveBtnClick();
    std::vector<StoredAccount> stored = readAccounts(table());
    QStringList names;
    for (const StoredAccount &a : stored)
        names << a.name;
    EXPECT_EQ(names, QStringList({"Home", "Work", "Third"}));
    EXPECT_EQ(items(mail.CMBEMACCNT), QStringList({"Home", "Work", "Third"}));
}

TEST_F(MailSetupTest, AccountListAtStartUp)
{
    Account twin = kWork;
    twin.name = "Home";
    twin.smtpType = "None";
    writeAccounts(table(), {kHome, twin});
    createWindows();
    MailArea &mail = *Orvane1->Mail;
    EXPECT_EQ(items(mail.CMBEMACCNT), (QStringList{"Home", "Home"}));
    EXPECT_EQ(mail.CMBEMACCNT->currentIndex(), -1);
    // The first account is loaded although none is chosen.
    EXPECT_EQ(Orvane1->Mail->POP_SERVER, "pop.home.example");
    EXPECT_EQ(Orvane1->Mail->POP_PORT, 995);
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "home-pw");
    EXPECT_EQ(Orvane1->Mail->FROM_EMAIL, "me@home.example");
    EXPECT_EQ(Orvane1->Mail->SMTP_AUTHTYPE, 1);
    // Either "Home" loads the first of them.
    Orvane1->Mail->POP_SERVER.clear();
    mail.CMBEMACCNT->setCurrentIndex(1);
    mail.CMBEMACCNTChange();
    EXPECT_EQ(Orvane1->Mail->POP_SERVER, "pop.home.example");
}

TEST_F(MailSetupTest, LoginKindNoneAndMissingPasswordsWhenAnAccountIsChosen)
{
    Account work = kWork;
    work.popPassword.clear();
    writeAccounts(table(), {kHome, work});
    createWindows();
    MailArea &mail = *Orvane1->Mail;
    mail.CMBEMACCNT->setCurrentIndex(1);
    mail.CMBEMACCNTChange();
    EXPECT_EQ(Orvane1->Mail->SMTP_AUTHTYPE, 0);
    EXPECT_EQ(Orvane1->Mail->POP_SERVER, "pop3.work.example");
    // No stored POP password: the one in use stays.
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "home-pw");
    EXPECT_EQ(Orvane1->Mail->SMTP_PASSWORD, "work-smtp");
}

// The login kind shows in the user's language; the table keeps its English
// name, which the mail panel and other copies of the program read.
TEST_F(MailSetupTest, TheLoginKindIsStoredByItsNameInAnyLanguage)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&pseudo); });
    writeAccounts(table(), {kWork});
    createWindows();
    showSetup();
    QComboBox *kind = setup().cboAuthType;
    ASSERT_EQ(kind->count(), 2);
    EXPECT_EQ(kind->itemText(0), PseudoTranslate("None"));
    // The stored "None" is found although the list shows another text.
    EXPECT_EQ(kind->currentIndex(), 0);

    kind->setCurrentIndex(1);
    emit kind->activated(1);
    setup().SaveBtnClick();
    ClientDataSet t;
    t.setFileName(table());
    t.Open();
    t.First();
    EXPECT_EQ(t.Value(macSMTPType).toString(), "Simple Login");
    EXPECT_EQ(ReadMailAccount(t).smtpAuthType, 1);
}

TEST_F(MailSetupTest, AnUnreadableAccountFileIsKeptAside)
{
    QFile f(table());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<DATAPACKET broken");
    f.close();
    createWindows();
    EXPECT_EQ(Orvane1->Mail->CMBEMACCNT->count(), 0);
    ASSERT_TRUE(QFile::exists(table() + ".bad"));
    QFile aside(table() + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "<DATAPACKET broken");
    ASSERT_NE(dialogs->last("warning"), nullptr);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("could not be read"));
}

} // namespace

// Passwords in the desktop's keyring: a keyring that runs takes them when the
// user keeps passwords there, and the table's fields stay empty; a keyring
// that is missing or turned off leaves them converted in the table. Either
// way the main window and the setup window read them back. Deleting the
// account forgets them; renaming it (saved, or posted by moving on) takes
// them to the new name and leaves nothing under the old one; saving it once
// the user keeps passwords out of the keyring leaves no copy there.
class MemorySecrets : public Secrets {
public:
    explicit MemorySecrets(bool running) : m_running(running) {}
    QHash<QString, QString> values;
    Lookup read(const QString &key) override
    {
        if (!m_running)
            return {};
        if (!values.contains(key))
            return {Outcome::NotFound, {}};
        return {Outcome::Found, values.value(key)};
    }
    bool write(const QString &key, const QString &value) override
    {
        if (m_running)
            values.insert(key, value);
        return m_running;
    }
    bool remove(const QString &key) override
    {
        values.remove(key);
        return m_running;
    }

private:
    bool m_running;
};

// What happens to the saved account "Home".
enum class Change {
    Delete,              // deleted
    DeleteWhileRenaming, // deleted with a new name typed but not posted
    RenameAndSave,       // renamed "Family" and saved
    RenameAndMoveOn,     // renamed "Family" and posted by Next
    Save,                // saved again under its name
};

struct KeyringCase {
    const char *name;
    bool running;          // a keyring answers
    bool keepThere;        // the user keeps mail passwords in the keyring
    Change change = Change::Delete;
    bool keepLater = true; // and still does when the account changes
};

class MailKeyringTest : public MailSetupTest, public ::testing::WithParamInterface<KeyringCase> {};

TEST_P(MailKeyringTest, PasswordsAreKeptInTheKeyringOnlyWhenItRunsAndTheUserWantsIt)
{
    const KeyringCase c = GetParam();
    auto keyring = std::make_shared<MemorySecrets>(c.running);
    services().secrets = keyring;
    if (!c.keepThere) {
        ProgramSettings settings;
        settings.mailPasswordsInKeyring = false;
        QString error;
        ASSERT_TRUE(WriteProgramSettings(rootFile("Settings.ini"), settings, &error)) << error.toStdString();
    }
    createWindows();
    showSetup();
    type(setup().Email, kHome.email);
    type(setup().AccountName, kHome.name);
    type(setup().POPServer, kHome.popServer);
    setup().POPAccount->setText(kHome.popUser);
    setup().POPPassword->setText(kHome.popPassword);
    setup().SMTPAccount->setText(kHome.smtpUser);
    setup().SMTPPassword->setText(kHome.smtpPassword);
    setup().SaveBtnClick();

    const bool inKeyring = c.running && c.keepThere;
    const QString root = Orvane1->ROOTPATH;
    std::vector<StoredAccount> stored = readAccounts(table());
    ASSERT_EQ(stored.size(), 1u);
    if (inKeyring) {
        EXPECT_TRUE(stored[0].popPassword.isEmpty());
        EXPECT_TRUE(stored[0].smtpPassword.isEmpty());
        EXPECT_EQ(keyring->values.value(MailPasswordKey(root, "Home", false)), "home-pw");
        EXPECT_EQ(keyring->values.value(MailPasswordKey(root, "Home", true)), "home-smtp");
    } else {
        EXPECT_EQ(stored[0].popPassword, ConvertPassword("home-pw"));
        EXPECT_EQ(stored[0].smtpPassword, ConvertPassword("home-smtp"));
        EXPECT_TRUE(keyring->values.isEmpty());
    }

    // The main window reads them back when the account is chosen.
    Orvane1->Mail->POP_PASSWORD.clear();
    Orvane1->Mail->SMTP_PASSWORD.clear();
    Orvane1->Mail->CMBEMACCNT->setCurrentIndex(0);
    Orvane1->Mail->CMBEMACCNTChange();
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "home-pw");
    EXPECT_EQ(Orvane1->Mail->SMTP_PASSWORD, "home-smtp");
    // So does the setup window, with other passwords in use.
    Orvane1->Mail->POP_PASSWORD = "other";
    Orvane1->Mail->SMTP_PASSWORD = "other";
    setup().PriorBtnClick(); // shows the record again
    EXPECT_EQ(setup().POPPassword->text(), "home-pw");
    EXPECT_EQ(setup().SMTPPassword->text(), "home-smtp");

    if (!c.keepLater) {
        ProgramSettings settings;
        settings.mailPasswordsInKeyring = false;
        QString error;
        ASSERT_TRUE(WriteProgramSettings(rootFile("Settings.ini"), settings, &error)) << error.toStdString();
    }
    switch (c.change) {
    case Change::DeleteWhileRenaming:
        type(setup().AccountName, "Family");
        [[fallthrough]];
    case Change::Delete:
        dialogs->clickInNextModal("OKBtn");
        setup().DeleteBtnClick();
        setup().CancelBtnClick();
        EXPECT_TRUE(readAccounts(table()).empty());
        EXPECT_TRUE(keyring->values.isEmpty());
        return;
    case Change::RenameAndSave:
        type(setup().AccountName, "Family");
        setup().SaveBtnClick();
        break;
    case Change::RenameAndMoveOn:
        type(setup().AccountName, "Family");
        setup().NextBtnClick();
        EXPECT_EQ(setup().AccountName->text(), "Family");
        EXPECT_EQ(setup().POPPassword->text(), "home-pw");
        break;
    case Change::Save:
        setup().EditBtnClick();
        setup().SaveBtnClick();
        break;
    }
    setup().CancelBtnClick();
    const QString name = c.change == Change::Save ? "Home" : "Family";
    stored = readAccounts(table());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, name);
    for (const bool smtp : {false, true}) {
        const QString expected = smtp ? "home-smtp" : "home-pw";
        if (name != "Home") {
            EXPECT_FALSE(keyring->values.contains(MailPasswordKey(root, "Home", smtp))) << "left under the old name";
        }
        if (inKeyring && c.keepLater) {
            EXPECT_EQ(keyring->values.value(MailPasswordKey(root, name, smtp)), expected);
        } else {
            EXPECT_EQ((smtp ? stored[0].smtpPassword : stored[0].popPassword), ConvertPassword(expected));
        }
    }
    if (!c.keepLater) {
        EXPECT_TRUE(keyring->values.isEmpty());
    }

    // The account has its passwords in the main window and in the setup
    // window shown again.
    Orvane1->Mail->POP_PASSWORD.clear();
    Orvane1->Mail->SMTP_PASSWORD.clear();
    ASSERT_EQ(items(Orvane1->Mail->CMBEMACCNT), QStringList{name});
    Orvane1->Mail->CMBEMACCNT->setCurrentIndex(0);
    Orvane1->Mail->CMBEMACCNTChange();
    EXPECT_EQ(Orvane1->Mail->POP_PASSWORD, "home-pw");
    EXPECT_EQ(Orvane1->Mail->SMTP_PASSWORD, "home-smtp");
    Orvane1->Mail->POP_PASSWORD = "other";
    Orvane1->Mail->SMTP_PASSWORD = "other";
    showSetup();
    EXPECT_EQ(setup().AccountName->text(), name);
    EXPECT_EQ(setup().POPPassword->text(), "home-pw");
    EXPECT_EQ(setup().SMTPPassword->text(), "home-smtp");
}

TEST_F(MailSetupTest, AKeyringKeepsPasswordsTheTableCouldNot)
{
    auto keyring = std::make_shared<MemorySecrets>(true);
    services().secrets = keyring;
    createWindows();
    showSetup();
    EXPECT_FALSE(setup().LabelPasswordStore->isVisible());
    const QString odd = QString::fromUtf8("pass word`\\é");
    type(setup().Email, kHome.email);
    type(setup().AccountName, kHome.name);
    setup().POPPassword->setText(odd);
    setup().SMTPPassword->setText(odd);
    setup().SaveBtnClick();
    EXPECT_EQ(dialogs->count("modal"), 0) << dialogs->last("modal")->text.toStdString();
    EXPECT_EQ(keyring->values.value(MailPasswordKey(Orvane1->ROOTPATH, "Home", false)), odd);
    EXPECT_EQ(keyring->values.value(MailPasswordKey(Orvane1->ROOTPATH, "Home", true)), odd);
    EXPECT_TRUE(readAccounts(table())[0].popPassword.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Keyring, MailKeyringTest,
    ::testing::Values(KeyringCase{"Running", true, true}, KeyringCase{"Missing", false, true},
                      KeyringCase{"TurnedOff", true, false},
                      KeyringCase{"DeletedWhileRenaming", true, true, Change::DeleteWhileRenaming},
                      KeyringCase{"RenamedAndSaved", true, true, Change::RenameAndSave},
                      KeyringCase{"RenamedOnMovingOn", true, true, Change::RenameAndMoveOn},
                      KeyringCase{"MissingRenamedOnMovingOn", false, true, Change::RenameAndMoveOn},
                      KeyringCase{"TurnedOffRenamedAndSaved", true, false, Change::RenameAndSave},
                      // Kept in the keyring, then the user turns that off and saves the account.
                      KeyringCase{"TurnedOffLaterRenamedAndSaved", true, true, Change::RenameAndSave, false},
                      KeyringCase{"TurnedOffLaterSaved", true, true, Change::Save, false}),
    [](const auto &info) { return std::string(info.param.name); });
