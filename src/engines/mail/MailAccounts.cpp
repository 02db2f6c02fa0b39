/*
 * Manages the mail-account table kept in a ClientDataSet file. It opens or creates the file,
 * widens older layouts, moves unreadable files aside, and fills defaults and timestamps on
 * records. Row values are read into MailAccountValues, with stored passwords passed through
 * ConvertPassword and UnConvertPassword. A Secrets keyring, keyed by root path, account and
 * protocol, can supply missing passwords and can store, copy or forget them. The record functions
 * address fields by the mac indices, which follow the order of mailAccountFieldDefs.
 */
#include "engines/mail/MailAccounts.h"

#include "engines/mail/PasswordTables.h"

#include <QFile>
#include <QFileInfo>

namespace orvane::mail {

using table::ClientDataSet;
using table::FieldDef;
using table::FieldType;

// The position of each entry is its field index. The first kMailAccountBaseFields entries are
// compared against files already on disk, so reordering them would make every existing file look
// wrong.
QList<FieldDef> mailAccountFieldDefs(int passwordWidth)
{
    return {
        {"AccountName", FieldType::String, 20},   {"POPServer", FieldType::String, 50},
        {"POPPort", FieldType::Integer, 0},       {"POPAccount", FieldType::String, 50},
        {"POPPassword", FieldType::String, passwordWidth}, {"EMailAddress", FieldType::String, 50},
        {"SMTPServer", FieldType::String, 50},    {"SMTPPort", FieldType::Integer, 0},
        {"SMTPType", FieldType::String, 12},      {"SMTPAccount", FieldType::String, 50},
        {"SMTPPassword", FieldType::String, passwordWidth}, {"LastUpdated", FieldType::String, 24},
        {"AllowPlainLogin", FieldType::Boolean, 0},
    };
}

namespace {

void createAndWrite(ClientDataSet &t, const QString &path, int passwordWidth)
{
    // The owner-only flag is set before SaveToFile, so the new file is restricted from the start.
    t.setOwnerOnly(true);
    t.setFileName(path);
    t.setFieldDefs(mailAccountFieldDefs(passwordWidth));
    t.CreateDataSet();
    t.SaveToFile();
}

// Gives a table read from an older file the fields added since, empty, and
// the types of today (older files keep ports in 16-bit fields, which cannot
// hold ports above 32767). The rows are copied in a table without events
// (the window's new-record and before-post steps must not run), then taken
// over as a whole.
void addLaterFields(ClientDataSet &t, int passwordWidth)
{
    const QList<FieldDef> defs = mailAccountFieldDefs(passwordWidth);
    ClientDataSet upgraded(defs);
    upgraded.CreateDataSet();
    // Values are copied by position, up to the smaller field count. Fields missing from the old
    // file stay null, and values from 16-bit port fields land in Integer fields.
    const int have = qMin(t.FieldCount(), int(defs.size()));
    for (t.First(); !t.Eof(); t.Next()) {
        upgraded.Append();
        for (int f = 0; f < have; ++f)
            if (!t.IsNull(f))
                upgraded.setValue(f, t.Value(f));
        upgraded.Post();
    }
    // Taking over the XML replaces the rows and layout but keeps t's file name and settings.
    t.setXMLData(upgraded.XMLData());
    t.First();
}

// Others lose the right to read a file of passwords written by a copy that
// did not restrict it.
void restrictToOwner(const QString &path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QFileDevice::Permissions perms = QFile::permissions(path);
    // Permissions are written only when some group or other bit is set, and the owner's bits are
    // left as they were.
    if (perms & others)
        QFile::setPermissions(path, perms & ~others);
}

} // namespace

MailAccountOpen OpenMailAccountTable(ClientDataSet &t, const QString &path, int passwordWidth)
{
    MailAccountOpen result;
    // Closing and clearing the filter and index means the reopened table shows every row in file
    // order.
    if (t.Active())
        t.Close();
    t.setFilter(QString());
    t.setIndexFieldNames(QString());
    t.setOwnerOnly(true);
    if (!QFileInfo::exists(path)) {
        result.created = true;
        createAndWrite(t, path, passwordWidth);
        return result;
    }
    t.setFileName(path);
    // Permissions are tightened before the file is read, and also when it later proves unreadable.
    restrictToOwner(path);
    try {
        t.Open();
        const QList<FieldDef> all = mailAccountFieldDefs(passwordWidth);
        // Only the base fields are compared, so an older file that lacks the later trailing fields
        // still passes and is widened below.
        const QString wrong = table::FieldLayoutMismatch(t.FieldDefs(), all.mid(0, kMailAccountBaseFields));
        if (wrong.isEmpty()) {
            const auto typeOf = [&t](int field) { return t.FieldDefs().at(field).type; };
            const bool widePorts = typeOf(macPOPPort) == table::FieldType::Integer &&
                                   typeOf(macSMTPPort) == table::FieldType::Integer;
            // A file with the full layout and 32-bit ports is used as it is, without rewriting.
            if (table::FieldLayoutMismatch(t.FieldDefs(), all).isEmpty() && widePorts)
                return result;
            addLaterFields(t, passwordWidth);
            return result;
        }
        t.setFileName(QString()); // nothing changed: do not write it back
        t.Close();
        // The throw is caught just below, so a wrong layout and a read error share the same
        // set-aside path.
        throw table::TableError(wrong);
    } catch (const table::TableError &e) {
        // Keep the user's file: move it aside, then start empty.
        result.error = e.message();
        // An empty string here means the file could not be moved.
        result.setAsideAs = ClientDataSet::SetAsideUnreadableFile(path);
    }
    if (result.setAsideAs.isEmpty()) {
        // It could not be moved: work in memory, never over the file.
        t.setFileName(QString());
        t.setFieldDefs(mailAccountFieldDefs(passwordWidth));
        t.CreateDataSet();
        return result;
    }
    createAndWrite(t, path, passwordWidth);
    return result;
}

void NewMailAccountRecord(ClientDataSet &t)
{
    // These are the usual POP3 and SMTP ports. The SMTP type defaults to the plain variant.
    t.setValue(macPOPPort, 110);
    t.setValue(macSMTPPort, 25);
    t.setValue(macSMTPType, kSmtpTypeSimple);
}

// Seconds are added when the short time format lacks them, so "HH:mm" becomes "HH:mm:ss". A format
// without "mm" stays without seconds.
QString DateTimeText(const QDateTime &when, const QLocale &locale)
{
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    if (!timeFormat.contains(QLatin1Char('s'))) {
        const qsizetype minutes = timeFormat.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            timeFormat.insert(minutes + 2, QLatin1String(":ss"));
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(when.time(), timeFormat);
}

void BeforeMailAccountPost(ClientDataSet &t, const QString &popPassword, const QString &smtpPassword,
                           const QDateTime &now, const QLocale &locale)
{
    // A blank or whitespace-only password leaves the stored value as it is, so editing other
    // fields keeps the old password.
    if (!popPassword.trimmed().isEmpty())
        t.setValue(macPOPPassword, ConvertPassword(popPassword));
    if (!smtpPassword.trimmed().isEmpty())
        t.setValue(macSMTPPassword, ConvertPassword(smtpPassword));
    t.setValue(macLastUpdated, DateTimeText(now, locale));
}

namespace {

int portValue(const QVariant &v)
{
    bool ok = false;
    // A null, empty or non-numeric field gives port 0, which is not range-checked.
    const int port = v.toString().trimmed().toInt(&ok);
    return ok ? port : 0;
}

} // namespace

MailAccountValues ReadMailAccount(ClientDataSet &t)
{
    MailAccountValues v;
    v.popServer = t.Value(macPOPServer).toString();
    v.popPort = portValue(t.Value(macPOPPort));
    v.popAccount = t.Value(macPOPAccount).toString();
    const QString pop = t.Value(macPOPPassword).toString();
    // The flag reflects the stored converted text, before UnConvertPassword runs.
    v.hasPopPassword = !pop.isEmpty();
    v.popPassword = UnConvertPassword(pop);
    v.smtpServer = t.Value(macSMTPServer).toString();
    v.smtpPort = portValue(t.Value(macSMTPPort));
    v.smtpAccount = t.Value(macSMTPAccount).toString();
    const QString smtp = t.Value(macSMTPPassword).toString();
    v.hasSmtpPassword = !smtp.isEmpty();
    v.smtpPassword = UnConvertPassword(smtp);
    // Only the exact kSmtpTypeNone text gives 0. Anything else, empty included, gives 1.
    v.smtpAuthType = t.Value(macSMTPType).toString() == kSmtpTypeNone ? 0 : 1;
    v.emailAddress = t.Value(macEMailAddress).toString();
    // A table opened in memory with fewer fields yields false rather than reading past the end.
    v.allowPlainLogin = t.FieldCount() > macAllowPlainLogin && t.Value(macAllowPlainLogin).toBool();
    return v;
}

QString MailPasswordKey(const QString &rootPath, const QString &account, bool smtp)
{
    // For example, root "/data", account "Work" and smtp give "mail|/data|Work|SMTP".
    return QStringLiteral("mail|%1|%2|%3").arg(rootPath, account, smtp ? QStringLiteral("SMTP") : QStringLiteral("POP3"));
}

void ReadKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &account, MailAccountValues &v)
{
    if (!secrets || account.isEmpty())
        return;
    for (const bool smtp : {false, true}) {
        bool &has = smtp ? v.hasSmtpPassword : v.hasPopPassword;
        // A password already found in the table wins, and the keyring only fills the ones missing.
        if (has)
            continue;
        const Secrets::Lookup found = secrets->read(MailPasswordKey(rootPath, account, smtp));
        if (found.outcome != Secrets::Outcome::Found)
            continue;
        has = true;
        (smtp ? v.smtpPassword : v.popPassword) = found.value;
    }
}

bool StorePasswordInKeyring(Secrets *secrets, const QString &rootPath, const QString &account, bool smtp,
                            const QString &password)
{
    // Returns false without writing when there is no keyring, no account name or only a blank
    // password.
    if (!secrets || account.trimmed().isEmpty() || password.trimmed().isEmpty())
        return false;
    return secrets->write(MailPasswordKey(rootPath, account, smtp), password);
}

bool CopyKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &from, const QString &to, bool pop,
                          bool smtp)
{
    if (!secrets || from.isEmpty() || to.trimmed().isEmpty())
        return false;
    for (const bool isSmtp : {false, true}) {
        if (!(isSmtp ? smtp : pop))
            continue;
        const Secrets::Lookup found = secrets->read(MailPasswordKey(rootPath, from, isSmtp));
        // An unavailable keyring stops the copy with false. A password that is simply not found is
        // skipped and does not count as failure. If the SMTP write fails, a POP copy already
        // written stays.
        if (found.outcome == Secrets::Outcome::Unavailable)
            return false;
        if (found.outcome == Secrets::Outcome::Found && !secrets->write(MailPasswordKey(rootPath, to, isSmtp), found.value))
            return false;
    }
    return true;
}

void ForgetKeyringPasswords(Secrets *secrets, const QString &rootPath, const QString &account)
{
    if (!secrets || account.isEmpty())
        return;
    for (const bool smtp : {false, true})
        secrets->remove(MailPasswordKey(rootPath, account, smtp));
}

QStringList MailAccountNames(ClientDataSet &t)
{
    QStringList names;
    for (int row = 0; row < t.RecordCount(); ++row) {
        // Rows are read by index, and invalid or null names are skipped rather than listed as
        // empty.
        const QVariant name = t.ViewValue(row, macAccountName);
        if (name.isValid() && !name.isNull())
            names << name.toString();
    }
    return names;
}

QString GuessSmtpServer(const QString &popServer)
{
    // Only the first lowercase "pop" is replaced, so "pop.mail.example" gives "smtp.mail.example",
    // while "POP.mail.example" gives an empty string.
    const qsizetype at = popServer.indexOf(QLatin1String("pop"));
    if (at < 0)
        return {};
    return popServer.left(at) + QStringLiteral("smtp") + popServer.mid(at + 3);
}

int PortFromText(const QString &text, int fallback)
{
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    // Text such as "0", "70000" or "abc" yields the fallback.
    return ok && port >= 1 && port <= 65535 ? port : fallback;
}

} // namespace orvane::mail
