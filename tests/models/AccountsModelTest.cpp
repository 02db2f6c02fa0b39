// The accounts model: no file until the editor makes one, reads that never
// see the editor's unposted record, a file replaced by another writer read
// again (not while the editor works on the table), a write that never
// replaces a file it did not read, an unreadable file set aside, a restore.
#include "models/AccountsModel.h"

#include "engines/mail/PasswordTables.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::mail;
using orvane::models::AccountsModel;
using orvane::table::ClientDataSet;

namespace {

// Another program writes the file with these accounts (name, POP server).
void writeAccounts(const QString &path, const QList<QPair<QString, QString>> &accounts)
{
    // Builds its own table apart from the model, so the model sees a save it did not make; each
    // account gets port 995 and a converted password, unlike addAccount's port 110 and no
    // password.
    ClientDataSet t(mailAccountFieldDefs());
    t.setFileName(path);
    t.CreateDataSet();
    for (const auto &[name, server] : accounts) {
        t.Append();
        t.setValue(macAccountName, name);
        t.setValue(macPOPServer, server);
        t.setValue(macPOPPort, 995);
        t.setValue(macPOPPassword, ConvertPassword("secret"));
        t.Post();
    }
    // The rows are appended and posted in memory and reach the file together in this one save.
    t.SaveToFile();
}

class AccountsModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The path lies in a fresh temporary directory for each test, so every test starts with no
        // account file.
        path = dir.filePath("EMailCfg.cds");
    }
    // The editor adds an account and saves it, as the setup window does.
    void addAccount(const QString &name, const QString &server)
    {
        // Works on the model's own table and saves through model.write(), so the save is the
        // model's own; the first test counts one accountsChanged for each call.
        ClientDataSet &t = model.table();
        t.Append();
        t.setValue(macAccountName, name);
        t.setValue(macPOPServer, server);
        t.setValue(macPOPPort, 110);
        t.Post();
        model.write();
    }
    template <typename Test>
    bool eventually(Test test, int ms = 5000)
    {
        // Polls the condition while pumping events in slices of up to 50 ms, so the signals a file
        // watch queues can arrive; the final check lets a condition met at the deadline still
        // pass.
        QDeadlineTimer deadline(ms);
        while (!test() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        return test();
    }
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(100);
        }
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the model goes before the directory holding its
    // file is removed.
    QTemporaryDir dir;
    QString path;
    AccountsModel model;
};

TEST_F(AccountsModelTest, NoFileIsWrittenUntilTheEditorMakesOneAndEachSaveIsAnnounced)
{
    // Opening a missing file gives no error and no accounts, and account() with no name then
    // returns nothing.
    EXPECT_TRUE(model.open(path).error.isEmpty());
    EXPECT_TRUE(model.isEmpty());
    EXPECT_FALSE(model.account().has_value());
    model.close();
    EXPECT_FALSE(QFile::exists(path)) << "a start and a close write no account file";

    model.open(path);
    QSignalSpy changed(&model, &AccountsModel::accountsChanged);
    // beginEditing reports that it made the file, and the file exists before any account is added.
    EXPECT_TRUE(model.beginEditing().created);
    EXPECT_TRUE(QFile::exists(path));
    addAccount("Home", "pop.home.example");
    addAccount("Work", "pop.work.example");
    // One announcement per addAccount call, since each calls write once.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(model.names(), QStringList({"Home", "Work"}));
    ASSERT_TRUE(model.account("Work").has_value());
    EXPECT_EQ(model.account("Work")->values.popServer, "pop.work.example");
    EXPECT_EQ(model.account()->name, "Home") << "no name: the first account";
    EXPECT_FALSE(model.account("Nobody").has_value());
    model.endEditing();

    // A second model reading the same path shows that both saves reached the file.
    AccountsModel again;
    again.open(path);
    EXPECT_EQ(again.names(), QStringList({"Home", "Work"}));
}

TEST_F(AccountsModelTest, ReadsShowTheAccountsAsSavedNotTheRecordBeingEdited)
{
    writeAccounts(path, {{"Home", "pop.home.example"}});
    model.open(path);
    model.beginEditing();
    ClientDataSet &t = model.table();
    t.First();
    t.Edit();
    // The record stays in Edit with nothing posted, so the file still names Home at
    // pop.home.example.
    t.setValue(macAccountName, "Renamed");
    t.setValue(macPOPServer, "typed.example");
    EXPECT_EQ(model.names(), QStringList({"Home"}));
    EXPECT_EQ(model.account("Home")->values.popServer, "pop.home.example");
    // Reading the accounts neither posts nor cancels the edit.
    EXPECT_EQ(t.State(), table::DataSetState::Edit) << "reading left the editor's record alone";

    // Closing the editor drops what was never saved.
    QSignalSpy changed(&model, &AccountsModel::accountsChanged);
    // Ending the edit with an unposted record announces nothing and leaves the file with only
    // Home.
    model.endEditing();
    EXPECT_EQ(changed.count(), 0);
    AccountsModel reader;
    reader.open(path);
    EXPECT_EQ(reader.names(), QStringList({"Home"}));
}

TEST_F(AccountsModelTest, AFileAnotherWriterReplacedIsReadAgainOnceTheEditorIsDone)
{
    writeAccounts(path, {{"Home", "pop.home.example"}});
    model.open(path);
    QSignalSpy outside(&model, &AccountsModel::reloadedFromOutside);
    QSignalSpy changed(&model, &AccountsModel::accountsChanged);

    // Its own save is not read again.
    model.beginEditing();
    addAccount("Mine", "pop.mine.example");
    model.endEditing();
    // Waits about 400 ms for the watch to report the model's own save; no reload may follow.
    settle();
    EXPECT_EQ(outside.count(), 0);

    writeAccounts(path, {{"Home", "pop.home.example"}, {"Outside", "pop.outside.example"}});
    ASSERT_TRUE(eventually([&] { return outside.count() == 1; }));
    EXPECT_EQ(model.names(), QStringList({"Home", "Outside"}));
    // At least the own save and the reload are announced; the exact count is not pinned.
    EXPECT_GE(changed.count(), 2);

    // While the editor works on the table it stays as the editor read it.
    model.beginEditing();
    // This outside write comes while the editor holds the table, so it is neither read nor
    // announced until editing ends.
    writeAccounts(path, {{"Later", "pop.later.example"}});
    settle();
    EXPECT_EQ(outside.count(), 1);
    EXPECT_EQ(model.names(), QStringList({"Home", "Outside"}));
    model.endEditing();
    // The held reload happens inside endEditing itself, with no events processed in between.
    EXPECT_EQ(outside.count(), 2);
    EXPECT_EQ(model.names(), QStringList({"Later"}));
}

TEST_F(AccountsModelTest, AWriteNeverReplacesAFileItDidNotRead)
{
    writeAccounts(path, {{"Home", "pop.home.example"}});
    model.open(path);
    model.beginEditing();
    // The file changes after beginEditing read it, so the model's next write must refuse.
    writeAccounts(path, {{"Home", "pop.home.example"}, {"Theirs", "pop.theirs.example"}});
    ClientDataSet &t = model.table();
    t.Append();
    t.setValue(macAccountName, "Mine");
    t.Post();
    // The posted Append stays in memory only; write throws instead of saving over the other
    // writer's file.
    EXPECT_THROW(model.write(), table::StaleFileError);
    AccountsModel reader;
    reader.open(path);
    EXPECT_EQ(reader.names(), QStringList({"Home", "Theirs"})) << "the other writer's file is left as it was";
}

TEST_F(AccountsModelTest, AnUnreadableFileIsSetAsideAndTheAccountsStartEmpty)
{
    {
        // Scoped so the QFile is closed and flushed before the model opens the cut-off packet.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<DATAPACKET Version=\"2.0\"><ROWDATA>");
    }
    // The result carries both the read error and the name under which the bad file was moved.
    const MailAccountOpen opened = model.open(path);
    EXPECT_FALSE(opened.error.isEmpty());
    ASSERT_FALSE(opened.setAsideAs.isEmpty());
    EXPECT_TRUE(QFile::exists(opened.setAsideAs));
    EXPECT_TRUE(model.isEmpty());
}

TEST_F(AccountsModelTest, ARestoreClosesTheTableAndReadsTheRestoredFile)
{
    writeAccounts(path, {{"Home", "pop.home.example"}});
    model.open(path);
    // A restore naming only another file leaves this table open.
    model.tablesReplacing({dir.filePath("Favorites.cds")});
    EXPECT_TRUE(model.isOpen());
    model.tablesReplacing({path});
    EXPECT_FALSE(model.isOpen());
    // The restored file is written while the table is closed; tablesReplaced then reopens it and
    // announces once.
    writeAccounts(path, {{"Restored", "pop.restored.example"}});
    QSignalSpy changed(&model, &AccountsModel::accountsChanged);
    EXPECT_TRUE(model.tablesReplaced({path}).error.isEmpty());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.names(), QStringList({"Restored"}));
}

} // namespace
