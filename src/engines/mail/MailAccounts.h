#pragma once
// The mail account table "EMailCfg.cds": one record per account, with its
// POP3 (receive) and SMTP (send) servers. Passwords are stored converted
// (PasswordTables.h). The setup window edits the table; the main window
// reads its own copy to list and load accounts. No widgets.
#include "engines/secrets/Secrets.h"
#include "engines/table/ClientDataSet.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace orvane::mail {

// Field positions, in the stored order.
enum MailAccountColumn {
    macAccountName = 0,
    macPOPServer,
    macPOPPort,
    macPOPAccount,
    macPOPPassword,
    macEMailAddress,
    macSMTPServer,
    macSMTPPort,
    macSMTPType,
    macSMTPAccount,
    macSMTPPassword,
    macLastUpdated,
    // Added after the first twelve: log in also to servers that offer no TLS.
    // Files of older copies lack it and read as false.
    macAllowPlainLogin,
};

// The fields every account file has; later ones are added at the end.
constexpr int kMailAccountBaseFields = 12;

inline const QString kMailAccountFile = QStringLiteral("EMailCfg.cds");
inline const QString kSmtpTypeNone = QStringLiteral("None");
inline const QString kSmtpTypeSimple = QStringLiteral("Simple Login");

// The fields of the table. The main window's copy declares the password
// fields 25 wide, the setup window's 20. The table holds passwords, so its
// files are readable by the user only.
QList<table::FieldDef> mailAccountFieldDefs(int passwordWidth = 20);

struct MailAccountOpen {
    bool created = false;  // there was no file: an empty table was made and written
    QString error;         // why an existing file could not be read
    QString setAsideAs;    // the unreadable file was moved to this name
};
// Opens the table at path, or creates it empty and writes it when there is
// no file. A file that cannot be read as this table is moved aside
// (name.bad) and an empty table takes its place. A file of an older copy
// (without the later fields) is read with them empty; it gets them when it
// is next written. An existing file that others can read is made readable
// by the user only. Throws TableError only when the new file cannot be
// written.
MailAccountOpen OpenMailAccountTable(table::ClientDataSet &t, const QString &path, int passwordWidth = 20);

// New-record defaults: ports 110 and 25, login "Simple Login".
void NewMailAccountRecord(table::ClientDataSet &t);

// Before a post: a current password that is not blank (after trimming) is
// stored converted; an empty one leaves the field as it is. LastUpdated
// takes the time as the locale's date-time text.
void BeforeMailAccountPost(table::ClientDataSet &t, const QString &popPassword, const QString &smtpPassword,
                           const QDateTime &now, const QLocale &locale = QLocale());

// The values an account puts into the current mail settings.
struct MailAccountValues {
    QString popServer, popAccount, smtpServer, smtpAccount, emailAddress;
    int popPort = 0, smtpPort = 0;
    bool hasPopPassword = false, hasSmtpPassword = false; // the field holds a password
    QString popPassword, smtpPassword;                    // plain (unconverted)
    int smtpAuthType = 1;                                  // 0 "None", 1 anything else
    bool allowPlainLogin = false;                          // log in without TLS too
};
MailAccountValues ReadMailAccount(table::ClientDataSet &t);

// Passwords in the desktop's keyring. An account whose passwords are kept
// there has empty password fields in the table; copies of the program without
// a keyring read converted passwords from the table as before. Keys name the
// root folder, so two root folders keep two sets.
QString MailPasswordKey(const QString &rootPath, const QString &account, bool smtp);
// Gives v the passwords its table fields do not hold, from the keyring.
void ReadKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &account, MailAccountValues &v);
// Puts a typed password (not blank after trimming) into the keyring. True
// when the keyring holds it now: the table's field is then emptied by the
// caller; false leaves the table to store it converted.
bool StorePasswordInKeyring(Secrets *secrets, const QString &rootPath, const QString &account, bool smtp,
                            const QString &password);
// Copies a renamed account's passwords from its old name to its new one in
// the keyring: the POP3 one when pop, the SMTP one when smtp (the callers
// name those the account keeps there). A password the old name does not hold
// is not copied. True when every named password the old name holds is now
// under the new name too, so the old name's entries can be forgotten; false
// without a keyring, when it fails, or for a blank new name.
bool CopyKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &from, const QString &to, bool pop,
                          bool smtp);
// Removes the account's passwords from the keyring (when it is deleted or renamed).
void ForgetKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &account);

// The account names in stored order, skipping null names.
QStringList MailAccountNames(table::ClientDataSet &t);

// The SMTP server guessed from a POP server text: the part before the first
// lower-case "pop", "smtp", the rest. Empty when the text holds no "pop".
QString GuessSmtpServer(const QString &popServer);

// A port typed by the user: the whole text (blanks trimmed) as a number from
// 1 to 65535, else fallback.
int PortFromText(const QString &text, int fallback);

// "05/03/2024 09:07:02" in a British locale: the locale's short date and the
// time with seconds.
QString DateTimeText(const QDateTime &when, const QLocale &locale = QLocale());

} // namespace orvane::mail
