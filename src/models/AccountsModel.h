#pragma once
// The mail accounts ("EMailCfg.cds") as the windows see them.
//
// One owner for the account table: it opens the file once and is the only
// writer. The EMail Setup window edits the accounts in the model's table;
// the mail panel reads the accounts as last written or read (never a record
// the setup window is still editing) and refreshes from accountsChanged.
// A file replaced by something else while the program runs (a restore by
// another route, another copy of the program, a file copied in) is read
// again, and the views follow; a write never replaces a file it did not
// read (the table refuses and keeps its rows beside the file). Passwords
// the desktop's keyring keeps stay there: the table has them empty.
#include "engines/mail/MailAccounts.h"
#include "engines/table/ClientDataSet.h"

#include <QObject>

#include <optional>

class QFileSystemWatcher;
class QTimer;

namespace orvane::models {

class AccountsModel : public QObject {
    Q_OBJECT
public:
    explicit AccountsModel(QObject *parent = nullptr);
    ~AccountsModel() override;

    // Reads the table at path. Without a file the accounts are empty and
    // nothing is written until the setup window first edits them; a file
    // that cannot be read is set aside (never deleted) and said in the result.
    mail::MailAccountOpen open(const QString &path);
    bool isOpen() const { return m_table.Active(); }
    QString fileName() const { return m_path; }
    // Writes what is pending and closes (the program's close). Throws the
    // table's error when the file cannot be written.
    void close();
    // A restore of the tables: when the file is among them, the table is
    // written and closed first, and read again afterwards (also when the
    // restore failed); the views follow. tablesReplaced says what reading
    // it found (nothing when it was not let go).
    void tablesReplacing(const QStringList &files);
    mail::MailAccountOpen tablesReplaced(const QStringList &files);

    // ---- Reads: the accounts as written or read last.
    // Account names in stored order (null names skipped).
    QStringList names() const { return m_names; }
    bool isEmpty() const { return m_accounts.isEmpty(); }
    // The account of that name (the first of that name), or the first
    // account when name is empty; nothing when there is none.
    struct Account {
        QString name;
        mail::MailAccountValues values; // passwords the table holds, plain
    };
    std::optional<Account> account(const QString &name = QString()) const;

    // ---- The editor's side (EMail Setup). While it edits, the table is
    // its own: the accounts are not read again from outside until it is
    // done (what it writes then follows the table's rule for a file it did
    // not read).
    // Starts editing: reads the file again when another writer replaced it
    // and writes an empty file when there is none (as the window shows).
    mail::MailAccountOpen beginEditing();
    // Ends editing: an unposted edit is dropped, what was posted and not yet
    // written is written, and the news told. Throws the table's error.
    void endEditing();
    bool editing() const { return m_editing; }
    // The table the editor moves through and changes (Edit, Append, Post,
    // Delete); write() puts it into the file.
    table::ClientDataSet &table() { return m_table; }
    // Writes the posted rows and announces them. Throws the table's error
    // (StaleFileError: another writer replaced the file; nothing was written
    // over it).
    void write();

    // Checks the file now (the watcher does it by itself).
    void checkForOutsideChange();

signals:
    // Accounts were added, changed, renamed or deleted (or read again).
    void accountsChanged();
    // The file was read again because another program wrote it.
    void reloadedFromOutside();

private:
    void watch();
    void reload();
    // The accounts as the table holds them now (posted rows only).
    void takeSnapshot();

    table::ClientDataSet m_table;
    QString m_path;
    bool m_editing = false;
    bool m_letGo = false;
    QList<Account> m_accounts;
    QStringList m_names;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_settle = nullptr;
};

} // namespace orvane::models
