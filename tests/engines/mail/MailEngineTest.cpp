// The mail engine without a network: password substitution, the account
// table, names of received files, addresses, and MIME built and parsed.
#include "engines/mail/Attachments.h"
#include "engines/mail/MailAccounts.h"
#include "engines/mail/MailConnection.h"
#include "engines/mail/MailMessage.h"
#include "engines/mail/PasswordTables.h"
#include "engines/mail/ServerReplies.h"
#include "engines/mail/SmtpClient.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane::mail;
using orvane::table::ClientDataSet;

namespace {

// ---- passwords ----

TEST(PasswordTables, TablesPairNinetyTwoDistinctCharactersWithSlotZeroUnused)
{
    // Both tables get the same checks: slot 0 must be empty, and every slot from 1 to
    // kPasswordSlots-1 must hold exactly one character.
    for (const auto *table : {&ALPHA_ARR(), &ALPHCNV_ARR()}) {
        EXPECT_TRUE((*table)[0].isEmpty());
        QSet<QString> seen;
        for (int slot = 1; slot < kPasswordSlots; ++slot) {
            // ASSERT stops at the first slot that is not one character long, and the streamed slot
            // number names it in the failure.
            ASSERT_EQ((*table)[slot].size(), 1) << slot;
            seen.insert((*table)[slot]);
        }
        // The set keeps only distinct values, so 92 means the filled slots hold 92 different
        // characters; any duplicate in a table would shrink the count.
        EXPECT_EQ(seen.size(), 92);
    }
}

// All plain characters are joined in slot order and converted at once. The test then checks that
// the length is kept one-for-one, that no character maps to itself and that unconverting restores
// the input.
TEST(PasswordTables, EveryCharacterOfTheTablesRoundTripsAndIsNotStoredAsTyped)
{
    QString all;
    for (int slot = 1; slot < kPasswordSlots; ++slot)
        all += ALPHA_ARR()[slot];
    const QString converted = ConvertPassword(all);
    ASSERT_EQ(converted.size(), all.size());
    for (int i = 0; i < all.size(); ++i)
        EXPECT_NE(converted[i], all[i]) << "slot " << i + 1 << " is stored as typed";
    EXPECT_EQ(UnConvertPassword(converted), all);
    // Each character alone, and the reverse direction over the substitutes.
    for (int slot = 1; slot < kPasswordSlots; ++slot) {
        EXPECT_EQ(UnConvertPassword(ConvertPassword(ALPHA_ARR()[slot])), ALPHA_ARR()[slot]);
        // Starting from the substitute table shows that unconverting and then converting is also
        // the identity, so no substitute leads back to a different slot.
        EXPECT_EQ(ConvertPassword(UnConvertPassword(ALPHCNV_ARR()[slot])), ALPHCNV_ARR()[slot]);
    }
}

TEST(PasswordTables, ConversionIsFixedForStoredTables)
{
    // Tables written by earlier copies must stay readable: these values are
    // what the program has always stored.
    EXPECT_EQ(ConvertPassword("secret"), "4;v];0");
    EXPECT_EQ(UnConvertPassword("4;v];0"), "secret");
    // The expected text ends in an escaped double quote and has nine characters, the same as the
    // nine-character input.
    EXPECT_EQ(ConvertPassword("Pa55w0rd!"), "pdHH%J]L\"");
}

TEST(PasswordTables, EmptyAndUnknownCharacters)
{
    // Empty input gives empty output in both directions.
    EXPECT_EQ(ConvertPassword(""), "");
    EXPECT_EQ(UnConvertPassword(""), "");
    // A character outside the table adds nothing.
    EXPECT_EQ(UnConvertPassword(ConvertPassword("a b`c\\d\u00e9")), "abcd");
    // UnstorablePasswordCharacters lists the characters that would be dropped, in input order and
    // once each: the input has two spaces but the result has one.
    EXPECT_EQ(UnstorablePasswordCharacters("a b`c\\d\u00e9 x"), QString(" `\\\u00e9"));
    // Punctuation such as ! { } ~ is in the table, so a password made only of table characters
    // gives an empty string.
    EXPECT_EQ(UnstorablePasswordCharacters("Pa55w0rd!{}~"), "");
}

// ---- the account table ----

class AccountTableTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory, which QTemporaryDir removes when the fixture is
    // destroyed.
    QTemporaryDir dir;
    // The account table always lives under the name kMailAccountFile in that directory.
    QString path() const { return dir.filePath(kMailAccountFile); }
};

TEST_F(AccountTableTest, MissingFileIsCreatedEmptyWithTheFieldsInOrder)
{
    ClientDataSet t;
    // On a missing path, OpenMailAccountTable creates the file, sets created, and leaves the table
    // open with no records.
    const MailAccountOpen r = OpenMailAccountTable(t, path());
    EXPECT_TRUE(r.created);
    ASSERT_TRUE(QFile::exists(path()));
    EXPECT_EQ(t.RecordCount(), 0);
    // These 13 names, in this order, are what the tests reach through the mac constants
    // (macPOPPassword, macSMTPPassword, macAllowPlainLogin and the rest), so those constants must
    // match these positions.
    const QStringList want = {"AccountName", "POPServer",  "POPPort",    "POPAccount",  "POPPassword", "EMailAddress",
                              "SMTPServer",  "SMTPPort",   "SMTPType",   "SMTPAccount", "SMTPPassword", "LastUpdated",
                              "AllowPlainLogin"};
    ASSERT_EQ(t.FieldDefs().size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        EXPECT_EQ(t.FieldDefs()[i].name, want[i]);
    // The default width of the password fields is 20. mailAccountFieldDefs takes the width as an
    // argument, so passing 25 gives a 25-wide SMTPPassword field.
    EXPECT_EQ(t.FieldDefs()[macPOPPassword].size, 20);
    EXPECT_EQ(mailAccountFieldDefs(25)[macSMTPPassword].size, 25);
}

TEST_F(AccountTableTest, UnreadableOrForeignFilesAreMovedAsideNotLost)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // A well-formed table with a single String field "Name", serialised with XMLData: it parses,
    // but its fields are not the account fields.
    ClientDataSet other({{"Name", orvane::table::FieldType::String, 20}});
    other.CreateDataSet();
    const Case cases[] = {{"garbage", "not a table at all \x01\x02"}, {"other table", other.XMLData()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is cleared and made again between cases, so a file set aside in the first
        // case cannot be taken for the second case's result.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        ClientDataSet t;
        const MailAccountOpen r = OpenMailAccountTable(t, path());
        // An error is reported and the original bytes sit unchanged at setAsideAs. The table is
        // still left open with the 13 account fields and no records.
        EXPECT_FALSE(r.error.isEmpty());
        ASSERT_FALSE(r.setAsideAs.isEmpty());
        QFile aside(r.setAsideAs);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), c.content);
        EXPECT_EQ(t.RecordCount(), 0);
        EXPECT_EQ(t.FieldCount(), 13);
    }
}

TEST_F(AccountTableTest, FilesOfPasswordsAreTheUsersAloneAndOlderFilesStayReadable)
{
    // QFile::permissions reports both the owner and the user flags to the process that owns a
    // file; readable and writable by its owner only means no group or other bits.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    {
        ClientDataSet t;
        OpenMailAccountTable(t, path());
        EXPECT_EQ(QFile::permissions(path()), ownerOnly) << "a new file";
    }
    // A file of an older copy: twelve fields, readable by everyone.
    QList<orvane::table::FieldDef> old = mailAccountFieldDefs();
    // Dropping the last definition gives the 12-field layout without AllowPlainLogin.
    old.removeLast();
    ClientDataSet before(old);
    before.setFileName(path());
    before.CreateDataSet();
    before.Append();
    before.setValue(macAccountName, "Home");
    // The password is stored in converted form, as the account table keeps it.
    before.setValue(macPOPPassword, ConvertPassword("pw"));
    before.Post();
    // The file made by the first OpenMailAccountTable is removed, so SaveToFile writes a new file
    // with the 12-field layout.
    QFile::remove(path());
    before.SaveToFile();
    // Group and other read bits are added so the test can see them taken away on open.
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly | others));

    ClientDataSet t;
    const MailAccountOpen r = OpenMailAccountTable(t, path());
    // A 12-field file opens without error: the missing field is added (13 fields), the password
    // reads back unconverted, and allowPlainLogin reads false.
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(QFile::permissions(path()), ownerOnly) << "restricted when opened";
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldCount(), 13);
    MailAccountValues v = ReadMailAccount(t);
    EXPECT_EQ(v.popPassword, "pw");
    EXPECT_FALSE(v.allowPlainLogin);
    // Written again: still the user's alone, also over a file others could read.
    ASSERT_TRUE(QFile::setPermissions(path(), ownerOnly | others));
    t.Edit();
    t.setValue(macAllowPlainLogin, true);
    t.Post();
    t.SaveToFile();
    EXPECT_EQ(QFile::permissions(path()), ownerOnly) << "rewritten";
    t.Close();
    // A fresh table opened on the same file sees the flag and the password that were written.
    ClientDataSet again;
    OpenMailAccountTable(again, path());
    EXPECT_TRUE(ReadMailAccount(again).allowPlainLogin);
    EXPECT_EQ(ReadMailAccount(again).popPassword, "pw");
}

TEST_F(AccountTableTest, NewRecordDefaultsPostedPasswordsAndReadBack)
{
    ClientDataSet t;
    OpenMailAccountTable(t, path());
    // OnNewRecord fills the defaults at Append. BeforePost converts the passwords and stamps
    // LastUpdated with a fixed time and a UK locale, so the stored text is predictable.
    t.OnNewRecord = [](ClientDataSet &d) { NewMailAccountRecord(d); };
    // Both passwords are captured by reference, so BeforeMailAccountPost sees their values at Post
    // time; two spaces count as a blank password.
    QString popPassword = "pop-secret", smtpPassword = "  ";
    t.BeforePost = [&](ClientDataSet &d) {
        BeforeMailAccountPost(d, popPassword, smtpPassword, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)),
                              QLocale(QLocale::English, QLocale::UnitedKingdom));
    };
    t.Append();
    // These defaults come from NewMailAccountRecord: POP port 110, SMTP port 25, SMTP type "Simple
    // Login".
    EXPECT_EQ(t.Value(macPOPPort).toInt(), 110);
    EXPECT_EQ(t.Value(macSMTPPort).toInt(), 25);
    EXPECT_EQ(t.Value(macSMTPType).toString(), "Simple Login");
    t.setValue(macAccountName, "Home");
    t.setValue(macSMTPPassword, "kept");
    // SMTP type "None" reads back later as smtpAuthType 0.
    t.setValue(macSMTPType, "None");
    t.Post();
    // A blank current password leaves the stored one alone.
    EXPECT_EQ(t.Value(macSMTPPassword).toString(), "kept");
    EXPECT_EQ(t.Value(macPOPPassword).toString(), ConvertPassword("pop-secret"));
    // With the UK English locale, LastUpdated is written day first, then month, then year,
    // followed by 24-hour time.
    EXPECT_EQ(t.Value(macLastUpdated).toString(), "05/03/2024 09:07:02");
    t.SaveToFile();
    t.Close();

    ClientDataSet again;
    // The file was saved with 20-wide password fields and is reopened asking for width 25; the
    // record must still be read.
    OpenMailAccountTable(again, path(), 25);
    ASSERT_EQ(again.RecordCount(), 1);
    const MailAccountValues v = ReadMailAccount(again);
    EXPECT_EQ(v.popPassword, "pop-secret");
    // hasPopPassword is true because a non-empty POP password was stored.
    EXPECT_TRUE(v.hasPopPassword);
    EXPECT_EQ(v.popPort, 110);
    EXPECT_EQ(v.smtpAuthType, 0);
    // MailAccountNames lists the AccountName of each record.
    EXPECT_EQ(MailAccountNames(again), QStringList{"Home"});
}

TEST_F(AccountTableTest, PortsAboveSixteenBitsAreKeptAndOlderNarrowFilesUpgraded)
{
    // A file of an older version: its ports are 16-bit fields.
    {
        // The first kMailAccountBaseFields definitions (the layout without AllowPlainLogin) are
        // taken at width 20, and both port fields are turned into SmallInt.
        QList<orvane::table::FieldDef> narrow = mailAccountFieldDefs(20).mid(0, kMailAccountBaseFields);
        narrow[macPOPPort].type = narrow[macSMTPPort].type = orvane::table::FieldType::SmallInt;
        ClientDataSet old(narrow);
        old.setFileName(path());
        old.CreateDataSet();
        old.Append();
        old.setValue(macAccountName, "Old");
        old.setValue(macPOPPort, 995);
        // 32767 is the largest signed 16-bit value, so it still fits a SmallInt field.
        old.setValue(macSMTPPort, 32767);
        old.Post();
        // 41110 is above 32767, so the SmallInt field refuses it with TableError.
        EXPECT_THROW(old.setValue(macPOPPort, 41110), orvane::table::TableError); // what the fault was
        old.Close();
    }
    {
        ClientDataSet t;
        // Opening the narrow file is not an error, and the stored account name and ports survive
        // the change of field type.
        const MailAccountOpen r = OpenMailAccountTable(t, path());
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        ASSERT_EQ(t.RecordCount(), 1);
        EXPECT_EQ(t.Value(macAccountName).toString(), "Old");
        EXPECT_EQ(t.Value(macPOPPort).toInt(), 995);
        EXPECT_EQ(t.Value(macSMTPPort).toInt(), 32767);
        t.Edit();
        // After opening, 41110 and 65535, the largest port number, are accepted.
        t.setValue(macPOPPort, 41110);
        t.setValue(macSMTPPort, 65535);
        t.Post();
        // No SaveToFile comes before Close; the test expects the posted ports to be in the file
        // when it is reopened below.
        t.Close();
    }
    ClientDataSet again;
    OpenMailAccountTable(again, path());
    const MailAccountValues v = ReadMailAccount(again);
    EXPECT_EQ(v.popPort, 41110);
    EXPECT_EQ(v.smtpPort, 65535);
    // The port field is now Integer, so it can hold values above 32767.
    EXPECT_EQ(again.FieldDefs()[macPOPPort].type, orvane::table::FieldType::Integer);
}

TEST(MailAccountRules, SmtpServerGuessedFromTheLowerCasePop)
{
    // Only the lower-case "pop" is replaced, and only its first occurrence, anywhere in the name:
    // "pop3" becomes "smtp3", and in "mail.pop.example.pop" only the first "pop" changes. Names
    // with "POP" or "Pop", or with no "pop" at all, give an empty guess.
    const std::pair<const char *, const char *> cases[] = {
        {"pop.mail.example.com", "smtp.mail.example.com"},
        {"pop3.example.com", "smtp3.example.com"},
        {"mail.pop.example.pop", "mail.smtp.example.pop"},
        {"inbound-pop.example.com", "inbound-smtp.example.com"},
        {"POP.example.com", ""},
        {"Pop.example.com", ""},
        {"mail.example.com", ""},
        {"", ""},
    };
    for (const auto &[pop, smtp] : cases)
        EXPECT_EQ(GuessSmtpServer(pop), smtp) << pop;
}

TEST(MailAccountRules, PortsTypedByTheUser)
{
    // Each row is (typed text, fallback, result). Blanks around the number are trimmed. Letters,
    // digits mixed with letters, 0, anything above 65535 and negative numbers all give the
    // fallback.
    const std::tuple<const char *, int, int> cases[] = {
        {"110", 25, 110}, {" 995 ", 110, 995}, {"abc", 110, 110}, {"", 25, 25},
        {"99x", 110, 110}, {"0", 110, 110},     {"70000", 25, 25}, {"-5", 25, 25},
    };
    for (const auto &[text, fallback, want] : cases)
        EXPECT_EQ(PortFromText(text, fallback), want) << text;
}

// ---- received names ----

TEST(AttachmentNames, HostileNamesBecomePlainNamesInsideTheFolder)
{
    const std::pair<QString, QString> cases[] = {
        {"photo.jpg", "photo.jpg"},
        {"Grüße an Zoë.png", "Grüße an Zoë.png"},
        {"../x", "x"},
        {"../../etc/passwd", "passwd"},
        {"/etc/passwd", "passwd"},
        {"..\\..\\Windows\\evil.exe", "evil.exe"},
        {"C:\\temp\\a.txt", "a.txt"},
        {"..", "attachment"},
        {".", "attachment"},
        {"", "attachment"},
        {"...hidden", "hidden"},
        {"name. . ", "name"},
        {"CON", "_CON"},
        {"con.txt", "_con.txt"},
        {"LPT9.doc", "_LPT9.doc"},
        {"CONSOLE.txt", "CONSOLE.txt"},
        {"a<b>c:d\"e|f?g*h.jpg", "a_b_c_d_e_f_g_h.jpg"},
        {QString("line\nbreak\r\x01.txt"), "linebreak.txt"},
        {"Transfer.Zip", "Transfer.Zip"},
    };
    for (const auto &[name, want] : cases)
        EXPECT_EQ(SafeAttachmentName(name), want) << name.toStdString();

    // 300 é take 600 UTF-8 bytes; the name is cut to at most 200 bytes and still keeps its ".jpg"
    // extension.
    const QString longName = QString(300, QChar(0x00E9)) + ".jpg";
    const QString safe = SafeAttachmentName(longName);
    EXPECT_LE(safe.toUtf8().size(), 200);
    EXPECT_TRUE(safe.endsWith(".jpg"));
    // Shortened where a blank or a dot ends up last (found by the fuzzer):
    // the end is cleaned too, and a safe name stays as it is.
    for (const QString &name : {QString(199, 'a') + " b c d e f g h i j k l m n o p q r s t u v",
                                QString(199, 'a') + ".......................x"}) {
        // In both names the 200th character is a blank or a dot, so a plain cut at 200 bytes would
        // leave it as the last character.
        const QString shortened = SafeAttachmentName(name);
        EXPECT_LE(shortened.toUtf8().size(), 200);
        EXPECT_FALSE(shortened.endsWith(' ') || shortened.endsWith('.')) << shortened.toStdString();
        EXPECT_EQ(SafeAttachmentName(shortened), shortened);
    }
}

TEST(AttachmentNames, SavingStaysInsideTheFolderAndReplacesAtomically)
{
    QTemporaryDir root;
    const QString folder = root.filePath("EMailAttm");
    // "../../outside.txt" is reduced to "outside.txt" and written in the folder, which does not
    // exist yet in the fresh root, so SaveAttachment creates it.
    const QString written = SaveAttachment(folder, "../../outside.txt", "first");
    EXPECT_EQ(QFileInfo(written).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(root.filePath("outside.txt")));
    // Saving the same name again replaces the content instead of adding a second file. The folder
    // then holds exactly one file, so nothing temporary is left next to it.
    SaveAttachment(folder, "outside.txt", "second");
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "second");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"outside.txt"});
}

// ---- addresses ----

TEST(Addresses, RecipientTextsAsUsersTypeThem)
{
    // Both ";" and "," separate recipients, and a trailing separator is ignored. Display names,
    // even quoted ones that contain a comma, are dropped in favour of the address in angle
    // brackets. A text made only of separators gives an empty list.
    const std::pair<const char *, QStringList> cases[] = {
        {"a@x.org", {"a@x.org"}},
        {"a@x.org;c@y.org;", {"a@x.org", "c@y.org"}},
        {"Bea <b@y.org>, \"Last, First\" <f@z.org>", {"b@y.org", "f@z.org"}},
        {" ; , ", {}},
    };
    for (const auto &[text, want] : cases)
        EXPECT_EQ(recipientAddresses(text), want) << text;
    // One piece that is not an address makes the whole text throw MailError, even next to good
    // addresses; two @ signs also count as bad.
    for (const char *bad : {"not an address", "a@x.org; nobody", "x@y@z"})
        EXPECT_THROW(recipientAddresses(bad), MailError) << bad;
}

// ---- MIME ----

QByteArray allBytes(int repeat)
{
    // The result holds repeat copies of the bytes 0 to 255, 256*repeat bytes in all: allBytes(40)
    // is 10240 bytes.
    QByteArray b;
    for (int r = 0; r < repeat; ++r)
        for (int i = 0; i < 256; ++i)
            b += char(i);
    return b;
}

TEST(Mime, BuiltMessageParsesBackWithEveryPartIntact)
{
    MailMessage m;
    m.from = "Ana Sender <ana@example.com>";
    m.replyTo = "ana@example.com";
    m.recipients = "Bea <bea@example.org>; carl@example.org;";
    m.cc = "Zoë Müller <zoe@example.net>";
    m.subject = "Grüße — photos 😀";
    // The body includes a line that starts with a dot, which SMTP would need to escape, text
    // outside ASCII and an empty line, all of which must come back unchanged.
    m.body = {"Hello,", ".a line starting with a dot", "Ünïcödé text", "", "Bye"};
    m.parts.push_back(MailPart::text({"<p>Hello <b>there</b></p>"}, "text/html"));
    m.parts.push_back(MailPart::attachment("Straße am Meer.jpg", allBytes(40), "image/jpeg"));
    // No content type is given here, and the data starts with three zero bytes followed by all 256
    // byte values.
    m.parts.push_back(MailPart::attachment("data.bin", QByteArray(3, '\0') + allBytes(1)));
    const QDateTime when(QDate(2024, 3, 5), QTime(9, 7, 2));
    // A fixed date in BuildOptions makes the Date header predictable for the comparison below.
    BuildOptions options;
    options.date = when;
    const QByteArray raw = BuildMessage(m, options);

    // Plain 7-bit on the wire: non-ASCII only through encodings.
    for (char c : raw)
        ASSERT_LT(uchar(c), 128);
    // Lines on the wire end in CR LF.
    EXPECT_TRUE(raw.contains("\r\n"));

    const MailMessage p = ParseMessage(raw);
    EXPECT_EQ(p.from, "Ana Sender <ana@example.com>");
    EXPECT_EQ(p.subject, m.subject);
    EXPECT_TRUE(p.recipients.contains("bea@example.org"));
    EXPECT_TRUE(p.recipients.contains("carl@example.org"));
    EXPECT_TRUE(p.cc.contains("Zoë Müller"));
    // Seconds are compared because a mail Date header carries no milliseconds.
    EXPECT_EQ(p.date.toSecsSinceEpoch(), when.toSecsSinceEpoch());
    // Four parts come back: the body as part 0 of kind Text, then the HTML text and the two
    // attachments. attachmentCount counts only the last two.
    ASSERT_EQ(p.parts.size(), 4u);
    EXPECT_EQ(p.parts[0].kind, MailPart::Kind::Text);
    EXPECT_EQ(p.parts[0].lines, m.body);
    EXPECT_EQ(p.parts[1].contentType, "text/html");
    EXPECT_EQ(p.parts[1].lines, QStringList{"<p>Hello <b>there</b></p>"});
    EXPECT_EQ(p.parts[2].fileName, "Straße am Meer.jpg");
    EXPECT_EQ(p.parts[2].data, allBytes(40));
    EXPECT_EQ(p.parts[3].fileName, "data.bin");
    EXPECT_EQ(p.parts[3].data, QByteArray(3, '\0') + allBytes(1));
    EXPECT_EQ(p.attachmentCount(), 2);
}

TEST(Mime, AttachmentFilesAreReadWhenBuiltAndMissingOnesAreReported)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("picture.png"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(allBytes(3));
    f.close();
    MailMessage m;
    m.from = "a@example.com";
    m.recipients = "b@example.com";
    // fileAttachment holds only a path. The file is read while BuildMessage runs, and the part is
    // named after the file's name without its folder.
    m.parts.push_back(MailPart::fileAttachment(f.fileName()));
    const MailMessage p = ParseMessage(BuildMessage(m));
    ASSERT_EQ(p.parts.size(), 1u);
    EXPECT_EQ(p.parts[0].fileName, "picture.png");
    EXPECT_EQ(p.parts[0].data, allBytes(3));

    // Adding a file that does not exist makes the whole build throw a MailError of kind Message
    // naming that file.
    m.parts.push_back(MailPart::fileAttachment(dir.filePath("gone.jpg")));
    try {
        BuildMessage(m);
        FAIL() << "a missing attachment must not be sent as nothing";
    } catch (const MailError &e) {
        EXPECT_EQ(e.kind(), MailErrorKind::Message);
        EXPECT_TRUE(e.message().contains("gone.jpg"));
    }
}

TEST(Mime, HeaderLineBreaksCannotAddHeaders)
{
    MailMessage m;
    m.from = "a@example.com";
    m.recipients = "b@example.com";
    // The CR LF in the subject would start a new header line if it were copied onto the wire as it
    // is.
    m.subject = "Hi\r\nBcc: victim@example.com";
    const QByteArray raw = BuildMessage(m);
    EXPECT_FALSE(raw.contains("\r\nBcc:"));
    // CR and LF each become a space, so "Hi\r\nBcc" comes back as "Hi", two spaces, "Bcc" on one
    // subject line.
    EXPECT_EQ(ParseMessage(raw).subject, "Hi  Bcc: victim@example.com");
}

// This message combines a Q-encoded ISO-8859-1 name, a B-encoded subject, a multipart/alternative
// nested in multipart/mixed, quoted-printable Latin-1 text, raw UTF-8 HTML, an inline image with a
// Content-ID, a filename* parameter in RFC 2231 form, an encoded word inside a name parameter, and
// an embedded message/rfc822.
const char kForeignMessage[] =
    "From: =?iso-8859-1?Q?J=F6rg?= <joerg@example.de>\r\n"
    "To: you@example.com\r\n"
    "Subject: =?UTF-8?B?R3LDvMOfZSBhdXMgS8O2bG4=?=\r\n"
    "Date: Tue, 05 Mar 2024 09:07:02 +0100\r\n"
    "MIME-Version: 1.0\r\n"
    "Content-Type: multipart/mixed; boundary=\"outer\"\r\n"
    "\r\n"
    "preamble\r\n"
    "--outer\r\n"
    "Content-Type: multipart/alternative; boundary=\"alt\"\r\n"
    "\r\n"
    "--alt\r\n"
    "Content-Type: text/plain; charset=iso-8859-1\r\n"
    "Content-Transfer-Encoding: quoted-printable\r\n"
    "\r\n"
    "Gr=FC=DFe\r\n"
    "--alt\r\n"
    "Content-Type: text/html; charset=utf-8\r\n"
    "\r\n"
    "<p>Gr\xc3\xbc\xc3\x9f" "e</p><img src=\"cid:pic1\">\r\n"
    "--alt--\r\n"
    "--outer\r\n"
    "Content-Type: image/png\r\n"
    "Content-Disposition: inline\r\n"
    "Content-ID: <pic1>\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "AAECAw==\r\n"
    "--outer\r\n"
    "Content-Type: application/octet-stream\r\n"
    "Content-Disposition: attachment; filename*=UTF-8''K%C3%B6ln%20Dom.jpg\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "/9j/4A==\r\n"
    "--outer\r\n"
    "Content-Type: application/pdf; name=\"=?UTF-8?Q?R=C3=A9sum=C3=A9.pdf?=\"\r\n"
    "Content-Disposition: attachment\r\n"
    "Content-Transfer-Encoding: base64\r\n"
    "\r\n"
    "JVBERg==\r\n"
    "--outer\r\n"
    "Content-Type: message/rfc822\r\n"
    "\r\n"
    "Subject: Inner\r\n"
    "\r\n"
    "inner body\r\n"
    "--outer--\r\n";

TEST(Mime, MessagesFromOtherProgramsShowTheirTextsAndFiles)
{
    const MailMessage p = ParseMessage(kForeignMessage);
    EXPECT_EQ(p.from, "Jörg <joerg@example.de>");
    EXPECT_EQ(p.subject, "Grüße aus Köln");
    // The header gives +0100, so the same moment is one hour earlier in UTC: 09:07:02 +0100 equals
    // 08:07:02 UTC.
    EXPECT_EQ(MailDateText(p.date), MailDateText(QDateTime(QDate(2024, 3, 5), QTime(8, 7, 2), Qt::UTC)));
    // Six parts come out: the two texts of the alternative part, flattened, then the inline image,
    // the two attachments and the embedded message. The preamble does not become a part.
    ASSERT_EQ(p.parts.size(), 6u);
    EXPECT_EQ(p.parts[0].lines, QStringList{"Grüße"});
    EXPECT_EQ(p.parts[1].contentType, "text/html");
    EXPECT_EQ(p.parts[2].kind, MailPart::Kind::Attachment);
    EXPECT_TRUE(p.parts[2].inlinePart);
    EXPECT_EQ(p.parts[2].contentId, "pic1");
    EXPECT_EQ(p.parts[2].data, QByteArray("\x00\x01\x02\x03", 4));
    // The inline image has no file name in its headers, so the parser makes one that ends in
    // ".png", matching image/png.
    EXPECT_TRUE(p.parts[2].fileName.endsWith(".png")) << p.parts[2].fileName.toStdString();
    EXPECT_EQ(p.parts[3].fileName, "Köln Dom.jpg");
    EXPECT_EQ(p.parts[3].data, QByteArray("\xff\xd8\xff\xe0", 4));
    EXPECT_EQ(p.parts[4].fileName, "Résumé.pdf");
    // The embedded message becomes a file named after its Subject, with ".eml" added.
    EXPECT_EQ(p.parts[5].fileName, "Inner.eml");
    EXPECT_TRUE(p.parts[5].data.contains("inner body"));
}

TEST(Mime, PlainMessagesKeepTheirTextAsBodyAndUueBlocksBecomeFiles)
{
    const QByteArray raw = "From: old@example.com\r\nSubject: uue\r\n\r\nSee the file:\r\n"
                           "begin 644 cat.txt\r\n"
                           "#0V%T\r\n"
                           "`\r\n"
                           "end\r\n"
                           "Bye\r\n";
    const MailMessage p = ParseMessage(raw);
    // The uuencoded block is taken out of the body; the text before and after it stays.
    EXPECT_EQ(p.body, (QStringList{"See the file:", "Bye"}));
    ASSERT_EQ(p.parts.size(), 1u);
    EXPECT_EQ(p.parts[0].fileName, "cat.txt");
    // A line of a single backquote is the zero-length uuencode line that ends the data before
    // "end".
    EXPECT_EQ(p.parts[0].data, "Cat");

    // "begin" without a proper block stays text.
    const QStringList notUue = {"begin 644 x.txt", "this is no uue ~~~~", "end"};
    // When the lines after "begin" are not valid uuencode, ExtractUuBlocks returns no files and
    // the lines unchanged.
    const UuDecoded d = ExtractUuBlocks(notUue);
    EXPECT_TRUE(d.files.empty());
    EXPECT_EQ(d.text, notUue);
}

TEST(Mime, TextThatIsNoMessageStaysTextAndItsUueFilesAreFound)
{
    // Found by the fuzzer: a first line that is no header field. The text
    // read as the body must give the same file as the message built from it.
    const QByteArray raw = QByteArray::fromBase64("Rv7/////////LVZlcnOZkJHF387RzwpTdWJqZWN0OiB1dWUNCg0KYmVnaW4gNjQ0IGNh"
                                                  "dC50eHQNCiMwViVUDQpgDQplbmQNCg==");
    const MailMessage m = ParseMessage(raw);
    ASSERT_EQ(m.attachmentCount(), 1);
    EXPECT_EQ(m.parts[0].fileName, "cat.txt");
    EXPECT_EQ(m.parts[0].data, "Cat");
    // Building from the parsed message and parsing the result again must still give one
    // attachment, so the file is neither lost nor doubled on the way back.
    EXPECT_EQ(ParseMessage(BuildMessage(m)).attachmentCount(), 1);
}

TEST(Mime, HeaderOnlyTextsGiveTheListFields)
{
    const MailMessage p = ParseMessage("From: Sender 7 <s7@example.com>\r\nSubject: Message 7\r\n"
                                       "Date: Tue, 05 Mar 2024 09:07:00 +0000\r\n\r\n");
    EXPECT_EQ(p.from, "Sender 7 <s7@example.com>");
    EXPECT_EQ(p.subject, "Message 7");
    EXPECT_TRUE(p.date.isValid());
    // A message with headers and no body gives no parts at all, not even an empty text part.
    EXPECT_TRUE(p.parts.empty());
    // MailDateText gives an empty string for an invalid date; otherwise a two-digit day, the
    // English short month, a four-digit year and 24-hour time.
    EXPECT_EQ(MailDateText(QDateTime()), "");
    EXPECT_EQ(MailDateText(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))), "05 Mar 2024 09:07:02");
}

TEST(Mime, DamagedMessagesNeverThrowAndPartsAreBounded)
{
    const QByteArray full = kForeignMessage;
    // Every 7th prefix of the foreign message is parsed, so cuts fall inside headers, boundaries
    // and base64 lines.
    for (int cut = 0; cut < full.size(); cut += 7)
        EXPECT_NO_THROW(ParseMessage(full.left(cut)));
    EXPECT_NO_THROW(ParseMessage(QByteArray(5000, '\0')));
    // Boundary lines with no part headers and no closing boundary.
    EXPECT_NO_THROW(ParseMessage("Content-Type: multipart/mixed; boundary=x\r\n\r\n--x\r\n--x\r\n--x"));

    // Deep nesting and many parts stop at the limits.
    QByteArray deep = "Content-Type: multipart/mixed; boundary=b0\r\n\r\n";
    // Each level's only part opens the next level with boundary bN, giving 200 nested multiparts
    // and no content.
    for (int i = 1; i < 200; ++i)
        deep += "--b" + QByteArray::number(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b" + QByteArray::number(i) +
                "\r\n\r\n";
    EXPECT_NO_THROW(ParseMessage(deep));
    QByteArray many = "Content-Type: multipart/mixed; boundary=b\r\n\r\n";
    for (int i = 0; i < 2000; ++i)
        many += "--b\r\nContent-Type: application/octet-stream\r\n\r\nx\r\n";
    many += "--b--\r\n";
    ParseLimits limits;
    limits.maxParts = 50;
    // With maxParts set to 50, exactly 50 of the 2000 parts are kept.
    EXPECT_EQ(ParseMessage(many, limits).parts.size(), 50u);
}

TEST(Mime, PartsLeftOutAreCountedAndNamed)
{
    // 5,000 multiparts deep with a text at the bottom, and 1,200 parts side by side.
    QByteArray deep = "Content-Type: multipart/mixed; boundary=b0\r\n\r\n";
    // The same chain as above, 5000 levels deep, ending in a text part that lies far below the
    // depth limit.
    for (int i = 1; i < 5000; ++i)
        deep += "--b" + QByteArray::number(i - 1) + "\r\nContent-Type: multipart/mixed; boundary=b" + QByteArray::number(i) +
                "\r\n\r\n";
    deep += "--b4999\r\nContent-Type: text/plain\r\n\r\nat the bottom\r\n";
    QByteArray many = "Content-Type: multipart/mixed; boundary=b\r\n\r\n";
    for (int i = 0; i < 1200; ++i)
        many += "--b\r\nContent-Type: application/octet-stream\r\n\r\nx\r\n";
    many += "--b--\r\n";
    QByteArray fine = "Content-Type: multipart/mixed; boundary=b\r\n\r\n--b\r\nContent-Type: text/plain\r\n\r\nhi\r\n--b--\r\n";
    struct Case {
        const char *name;
        QByteArray raw;
        int tooDeep, overLimit;
        const char *text;
    };
    // Under the default ParseLimits (20 levels, 500 parts), the deep case counts everything cut
    // off below level 20 as one part, and the many case loses 1200 - 500 = 700 parts.
    const Case cases[] = {
        {"deep", deep, 1, 0, "Not shown: 1 part(s) nested more than 20 levels deep of this message."},
        {"many", many, 0, 700, "Not shown: 700 part(s) beyond the first 500 of this message."},
        {"fine", fine, 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MailMessage m = ParseMessage(c.raw);
        EXPECT_EQ(m.partsTooDeep, c.tooDeep);
        EXPECT_EQ(m.partsOverLimit, c.overLimit);
        // leftOutText uses the limits it is given to word the note, and returns an empty string
        // when nothing was left out.
        EXPECT_EQ(m.leftOutText(ParseLimits()), QString(c.text));
    }
}

// ---- server answers ----

TEST(ServerReplies, Pop3AnswersAreReadStrictly)
{
    EXPECT_EQ(ParsePop3Status("+OK 3 120").kind, Pop3Status::Kind::Ok);
    // The text is what follows "+OK" and its space. "* OK", the IMAP greeting, is neither Ok nor
    // Err.
    EXPECT_EQ(ParsePop3Status("+OK 3 120").text, "3 120");
    EXPECT_EQ(ParsePop3Status("-ERR no such message").kind, Pop3Status::Kind::Err);
    EXPECT_EQ(ParsePop3Status("* OK IMAP").kind, Pop3Status::Kind::Invalid);
    // ParseStatCount with a ceiling of 1000000 gives -1 for a negative count, a count above the
    // ceiling, a number too large for an int, empty text and text that is not a number; "0 0", an
    // empty mailbox, gives 0.
    const std::pair<QByteArray, int> counts[] = {
        {"3 120", 3}, {"0 0", 0}, {"-1 0", -1}, {"1000001 5", -1}, {"99999999999999999999 1", -1}, {"", -1}, {"x", -1}};
    for (const auto &[answer, count] : counts)
        EXPECT_EQ(ParseStatCount(answer, 1000000), count) << answer.constData();
    // ParseListSize needs a second field, and that field must not be negative.
    EXPECT_EQ(ParseListSize("2 4096"), 4096);
    EXPECT_EQ(ParseListSize("2"), -1);
    EXPECT_EQ(ParseListSize("2 -5"), -1);
    struct Uidl {
        QByteArray line;
        bool ok;
        int n;
        QByteArray uid;
    };
    // Refused lines: message number 0, a missing id, an extra field, an id of 71 characters (RFC
    // 1939 allows at most 70), bytes outside ASCII, and a message number too large for an int.
    const Uidl uidl[] = {{"1 whqtswO00WBw418f9t5JxYwZ", true, 1, "whqtswO00WBw418f9t5JxYwZ"},
                         {"0 abc", false, 0, {}},
                         {"2", false, 0, {}},
                         {"2 a b", false, 0, {}},
                         {"3 " + QByteArray(71, 'u'), false, 0, {}},
                         {"4 caf\xc3\xa9", false, 0, {}},
                         {"99999999999 abc", false, 0, {}}};
    for (const Uidl &u : uidl) {
        int n = 0;
        QByteArray id;
        EXPECT_EQ(ParseUidlLine(u.line, &n, &id), u.ok) << u.line.constData();
        if (u.ok) {
            EXPECT_EQ(n, u.n);
            EXPECT_EQ(id, u.uid);
        }
    }
    QByteArray line = "..stuffed";
    // Pop3EndOfAnswer takes one leading dot off a dot-stuffed line in place, and only a line of a
    // lone "." ends the answer.
    EXPECT_FALSE(Pop3EndOfAnswer(line));
    EXPECT_EQ(line, ".stuffed");
    line = ".";
    EXPECT_TRUE(Pop3EndOfAnswer(line));
    // Capabilities are matched against whole lines, ignoring case: "stls" counts, "XSTLS" does
    // not.
    EXPECT_TRUE(Pop3Offers("TOP\r\nstls\r\nUIDL", "STLS"));
    EXPECT_FALSE(Pop3Offers("TOP\r\nXSTLS\r\n", "STLS"));
}

TEST(ServerReplies, SmtpReplyLines)
{
    struct Case {
        QByteArray line;
        bool valid;
        int code;
        bool last;
        QByteArray text;
    };
    // A "-" after the code means more lines follow (last is false). A bare code is a last line
    // with empty text. 199 and 600 are both out of range, and the code must be three digits at the
    // very start of the line, followed by a blank, a dash or the end.
    const Case cases[] = {{"250-mail.example.com", true, 250, false, "mail.example.com"},
                          {"250 OK", true, 250, true, "OK"},
                          {"354", true, 354, true, ""},
                          {"199 low", false, 0, true, {}},
                          {"600 high", false, 0, true, {}},
                          {"25", false, 0, true, {}},
                          {"250x", false, 0, true, {}},
                          {" 250 OK", false, 0, true, {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.constData());
        const SmtpReplyLine r = ParseSmtpReplyLine(c.line);
        EXPECT_EQ(r.valid, c.valid);
        if (!c.valid)
            continue;
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.last, c.last);
        EXPECT_EQ(r.text, c.text);
    }
    bool present = false;
    // The keyword line is found regardless of case, and its parameters come back in upper case.
    // present is set to false when the keyword is missing, even if it was true before the call.
    EXPECT_EQ(SmtpExtension({"SIZE 1000", "auth plain login"}, "AUTH", &present), (QList<QByteArray>{"PLAIN", "LOGIN"}));
    EXPECT_TRUE(present);
    EXPECT_TRUE(SmtpExtension({"SIZE 1000"}, "STARTTLS", &present).isEmpty());
    EXPECT_FALSE(present);
}

} // namespace
