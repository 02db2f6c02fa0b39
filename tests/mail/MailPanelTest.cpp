// The mail panel of the Cloud / EMail tab against real servers on
// 127.0.0.1: dovecot (POP3 over implicit TLS, with the run's test CA) and
// aiosmtpd (SMTP with STARTTLS). Listing and row numbers, showing a message
// with its parts, deleting, composing, replying, forwarding, attachments
// sent and saved, and the failures a user meets.
#include "app/AppFixture.h"

#include "MailServers.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "engines/mail/MailMessage.h"
#include "mail/MailArea.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::mail;
using namespace orvane::mail::test;

namespace {

// The POP3 server is a function-local static, so it starts on first use and every test in this
// file shares it. Each test therefore sets the mailbox it needs instead of relying on what an
// earlier test left. The true argument gives the TLS server: the test that builds one with false
// gets a server without a secure connection.
DovecotServer &pop3()
{
    static DovecotServer server(true);
    return server;
}

// The SMTP server is also shared by every test. Messages it received in earlier tests stay
// counted, so SetUp records that count in sentBefore and sent() skips past it.
SmtpServer &smtp()
{
    static SmtpServer server(SmtpServer::Mode::StartTls);
    return server;
}

// Builds the raw bytes of one message with a fixed sender, To, Cc and date, so the tests can
// compare the panel's edits and date label against known values. With html, a text/html part
// follows the plain body. Each entry of files then becomes an attachment part, in order. For
// example, messageWith("Party", {{"invite.pdf", data}}) yields a message with exactly one
// attachment.
QByteArray messageWith(const QString &subject, const std::vector<std::pair<QString, QByteArray>> &files,
                       const QStringList &html = {})
{
    MailMessage m;
    m.from = "Ana <ana@example.com>";
    m.recipients = "user@example.com";
    m.cc = "carl@example.com";
    m.subject = subject;
    // The plain body is the first text part. When html is given, the HTML comes later, which is
    // why the Holiday test sees the HTML in Memo4.
    m.body = {"Plain text of " + subject};
    if (!html.isEmpty())
        m.parts.push_back(MailPart::text(html, "text/html"));
    for (const auto &[name, data] : files)
        m.parts.push_back(MailPart::attachment(name, data));
    BuildOptions o;
    // This fixed time is what the Holiday test expects back through MailDateText in Label24.
    o.date = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    return BuildMessage(m, o);
}

class MailPanelTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The CA and both servers are checked before any window opens, so a server that failed to
        // start stops the test here, with dovecot's own error text.
        AppFixture::SetUp();
        ASSERT_TRUE(testCa().ok);
        ASSERT_TRUE(pop3().running()) << pop3().error().toStdString();
        ASSERT_TRUE(smtp().running());
        openWindows();
        // Counts what the shared SMTP server already holds from earlier tests, asking for none and
        // waiting zero, so sent() returns only this test's messages.
        sentBefore = int(smtp().waitForMessages(0, 0).size());
    }

    // Opens the program set up for the two servers.
    void openWindows()
    {
        createWindows();
        // mail is taken afresh from each new set of windows; replaceMailbox depends on this after
        // closeWindows.
        mail = Orvane1->Mail;
        // Short timeouts keep failures quick. Only the run's test CA is trusted, with the system
        // store off, so the servers' certificates are checked against that CA alone.
        ConnectionOptions o;
        o.connectTimeoutMs = 3000;
        o.readTimeoutMs = 3000;
        o.extraCaCertificates = testCa().caCertificates();
        o.useSystemCaCertificates = false;
        o.pop3TlsPort = pop3().tlsPort();
        mail->setConnectionOptions(o);
        // Both protocols point at the local servers, using the POP3 server's own account and its
        // TLS port.
        TOrvane1 &w = *Orvane1;
        w.Mail->POP_SERVER = "127.0.0.1";
        w.Mail->POP_PORT = pop3().tlsPort();
        w.Mail->POP_ACCOUNT = pop3().user();
        w.Mail->POP_PASSWORD = pop3().password();
        w.Mail->SMTP_SERVER = "127.0.0.1";
        w.Mail->SMTP_PORT = smtp().port();
        w.Mail->SMTP_ACCOUNT = "user";
        w.Mail->SMTP_PASSWORD = "secret";
        w.Mail->SMTP_AUTHTYPE = 1;
        w.Mail->FROM_EMAIL = "user@example.com";
        Orvane1->setActiveTab(MainTab::CloudEMail);
    }
    // Replaces the server's mailbox. The program is closed first: closing
    // ends its session with QUIT, and a session still open on the old
    // mailbox would write its view of it (messages read, index) into the
    // new one.
    void replaceMailbox(int count)
    {
        // openWindows sets the connection options and account again on the new windows and
        // refreshes the mail pointer, which would otherwise refer to the closed ones.
        closeWindows();
        pop3().setMailbox(count);
        openWindows();
    }

    // Waits until the mail work asked for so far is applied.
    void settle() { ASSERT_TRUE(waitUntil([this] { return !mail->mailBusy(); }, 20000)); }
    void receive()
    {
        // The click only starts the work; settle() waits until the panel reports it is no longer
        // busy, so the grid is filled when receive() returns.
        mail->MRecvBtnClick();
        settle();
    }
    // Selects a row as the user does (again when it is selected already).
    void showRow(int row)
    {
        // Clearing the current cell first makes the next call a real change even when the row is
        // already current, so the panel loads that message again.
        mail->StringGrid4->setCurrentCell(-1, -1);
        mail->StringGrid4->setCurrentCell(row, 0);
        settle();
    }
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = mail->StringGrid4->item(row, column);
        // A missing item reads as an empty string, as in the empty row the grid keeps after the
        // last message.
        return item ? item->text() : QString();
    }
    QStringList attachmentLines() const
    {
        QStringList lines;
        for (int i = 0; i < mail->ListBox6->count(); ++i)
            lines << mail->ListBox6->item(i)->text();
        return lines;
    }
    // The messages the SMTP server got during this test.
    std::vector<SmtpServer::Received> sent(int count)
    {
        // Asks for sentBefore + count messages in all and returns those after the first
        // sentBefore. For example, with sentBefore 3 and count 1, four received messages give back
        // the fourth. qMin keeps the start inside the vector if fewer arrived than before.
        auto all = smtp().waitForMessages(sentBefore + count);
        return {all.begin() + qMin<int>(sentBefore, int(all.size())), all.end()};
    }
    QString writeFile(const QString &name, const QByteArray &data)
    {
        // The file goes under the test root. The returned path uses native separators, and tests
        // compare the attachment list against exactly this string.
        QFile f(rootFile(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return QDir::toNativeSeparators(f.fileName());
    }

    MailArea *mail = nullptr;
    // Set once per test in SetUp and used by sent() to skip other tests' messages.
    int sentBefore = 0;
};

TEST_F(MailPanelTest, TheNewestMessagesAreListedOldestFirstWithTheirNumbers)
{
    struct Case {
        int box;
        int rows;
        int firstNumber;
    };
    // A mailbox larger than the window of 10 shows count - 10 to count; a
    // smaller one shows all its messages.
    for (const Case c : {Case{25, 11, 15}, Case{3, 3, 1}, Case{11, 11, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.box);
        replaceMailbox(c.box);
        receive();
        EXPECT_EQ(dialogs->count("error"), 0) << (dialogs->last("error") ? dialogs->last("error")->text.toStdString() : "");
        EXPECT_EQ(mail->FMsgCount, c.box);
        // The grid always ends with one empty row after the messages, and that row's message
        // number is 0.
        ASSERT_EQ(mail->StringGrid4->rowCount(), c.rows + 1); // and one empty row
        EXPECT_TRUE(cell(c.rows, 2).isEmpty());
        for (int row = 0; row < c.rows; ++row) {
            EXPECT_EQ(cell(row, 2), QString("Message %1").arg(c.firstNumber + row));
            EXPECT_EQ(mail->MessageNumberOfRow(row), c.firstNumber + row);
        }
        EXPECT_EQ(mail->MessageNumberOfRow(c.rows), 0);
        if (c.rows > 0) {
            EXPECT_EQ(cell(0, 1), QString("Sender %1 <sender%1@example.com>").arg(c.firstNumber));
            // Message n of the generated mailbox is dated 09:n minutes UTC, taken modulo 60.
            // Message 15, for example, is dated 09:15.
            EXPECT_EQ(cell(0, 0), MailDateText(QDateTime(QDate(2024, 3, 5), QTime(9, c.firstNumber % 60), Qt::UTC)));
            showRow(0);
            EXPECT_EQ(mail->Memo4->toPlainText(), QString("Body of message %1").arg(c.firstNumber));
            EXPECT_EQ(mail->Edit17->text(), QString("Message %1").arg(c.firstNumber));
            EXPECT_FALSE(mail->Label24->isHidden());
        }
    }
    // After every receive has finished, the busy animation is no longer shown.
    EXPECT_FALSE(mail->AniIndicator1->isVisible());
}

TEST_F(MailPanelTest, AShownMessageFillsTheEditsAndItsLastTextPartWins)
{
    pop3().setMailbox({messageWith("Holiday", {{"beach.jpg", "JPEGDATA"}, {"../../evil.txt", "gotcha"}},
                                   {"<p>HTML of Holiday</p>"})});
    receive();
    showRow(0);
    EXPECT_EQ(mail->Edit15->text(), "Ana <ana@example.com>");
    EXPECT_EQ(mail->Edit18->text(), "user@example.com");
    EXPECT_EQ(mail->Edit16->text(), "carl@example.com");
    EXPECT_EQ(mail->Edit17->text(), "Holiday");
    // The memo holds the HTML part, not the plain body, because the later text part replaces the
    // earlier one.
    EXPECT_EQ(mail->Memo4->toPlainText(), "<p>HTML of Holiday</p>");
    EXPECT_EQ(mail->Label24->text(), MailDateText(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))));
    // A hostile name is listed and saved as a plain name in EMailAttm.
    EXPECT_EQ(attachmentLines(), (QStringList{"beach.jpg", "evil.txt"}));
    EXPECT_TRUE(mail->SaveAttBtn->isEnabled());
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    // Each attachment is saved in turn by selecting its row, as a user would.
    for (int row : {0, 1}) {
        mail->ListBox6->setCurrentRow(row);
        mail->SaveAttBtnClick();
    }
    QFile saved(rootFile("EMailAttm/evil.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "gotcha");
    // Nothing lands one folder above the root, where the name's leading ../ parts would have
    // pointed.
    EXPECT_FALSE(QFile::exists(QDir(root()).absoluteFilePath("../evil.txt")));
    EXPECT_TRUE(QFile::exists(rootFile("EMailAttm/beach.jpg")));
}

TEST_F(MailPanelTest, OnlyALoneTransferZipBringsThePackageQuestion)
{
    struct Case {
        const char *name;
        std::vector<std::pair<QString, QByteArray>> files;
        bool asked;
    };
    // The three messages differ only in their attachments: the exact name alone, the same name
    // with a second file, and the name in other letter case.
    const Case cases[] = {
        {"alone", {{"Transfer.Zip", "PK-data"}}, true},
        {"with another file", {{"Transfer.Zip", "PK-data"}, {"a.jpg", "x"}}, false},
        {"other case", {{"transfer.zip", "PK-data"}}, false},
    };
    std::vector<QByteArray> box;
    for (const Case &c : cases)
        box.push_back(messageWith(c.name, c.files));
    pop3().setMailbox(box);
    receive();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(cases[row].name);
        const int before = dialogs->count("yesNo");
        // The Yes is queued before the row is shown, because the question comes while the message
        // loads. Clearing the answers afterwards keeps an unused Yes from reaching the next row.
        dialogs->yesNoAnswers.push_back(true);
        showRow(row);
        EXPECT_EQ(dialogs->count("yesNo"), before + (cases[row].asked ? 1 : 0));
        if (cases[row].asked) {
            EXPECT_EQ(dialogs->last("yesNo")->text, "Do You want to Add this Photo Album just Sent to your Favorites?");
            // Yes saves the package into the attachment folder.
            EXPECT_TRUE(QFile::exists(rootFile("EMailAttm/Transfer.Zip")));
        }
        dialogs->yesNoAnswers.clear();
    }
}

TEST_F(MailPanelTest, ADeletedMessageStaysListedUntilTheNextReceive)
{
    pop3().setMailbox(3);
    receive();
    mail->StringGrid4->setCurrentCell(1, 0);
    settle();
    QTest::keyClick(mail->StringGrid4, Qt::Key_Delete); // as the Delete buttons do
    settle();
    EXPECT_EQ(dialogs->count("error"), 0);
    // The deleted message's row is still there: three messages plus the empty row. The server
    // still holds all three, because the message is only removed at the next receive.
    EXPECT_EQ(mail->StringGrid4->rowCount(), 4);
    EXPECT_EQ(pop3().messageCount(), 3);
    receive();
    EXPECT_EQ(pop3().messageCount(), 2);
    ASSERT_EQ(mail->StringGrid4->rowCount(), 3);
    EXPECT_EQ(cell(0, 2), "Message 1");
    // Message 2 was the row deleted, so messages 1 and 3 remain.
    EXPECT_EQ(cell(1, 2), "Message 3");
}

TEST_F(MailPanelTest, TheEditTabsSendAttachesThePictureBeingEditedAndNothingForOneWithoutAFile)
{
    const QString edited = writePicture(rootFile("edited.png"));
    const QString other = writePicture(rootFile("other.png"));
    Orvane1->Editor->open({edited}, 0);
    // CURRENT_PATH now names another picture, but Send still attaches the one open in the editor.
    Orvane1->CURRENT_PATH = other; // chosen on another tab since
    Orvane1->Editor->EditTab->SendBtn->click();
    EXPECT_EQ(attachmentLines(), QStringList{edited});
    // A captured frame has no file yet: nothing is attached, and the user hears why.
    Orvane1->Editor->OpenCapturedPicture(QImage(20, 20, QImage::Format_RGB32));
    Orvane1->Editor->EditTab->SendBtn->click();
    // The list is unchanged from before, so the captured frame added nothing.
    EXPECT_EQ(attachmentLines(), QStringList{edited});
    ASSERT_NE(dialogs->last("warning"), nullptr);
    EXPECT_EQ(dialogs->last("warning")->text, "Open or save a picture before sending it.");
}

TEST_F(MailPanelTest, NewMessagesWithAttachmentsArriveIntactAndTheModesFollow)
{
    // A 200000-byte binary body with trailing NUL bytes, compared byte for byte after the round
    // trip.
    const QByteArray photo = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(200000, '\x5a') + QByteArray(256, '\0');
    // A non-ASCII text with CRLF, and file names with a space and non-ASCII letters, check that
    // names and contents survive encoding.
    const QByteArray notes = "Notizen über Köln\r\n";
    const QString photoPath = writeFile("Sommer Foto.jpg", photo);
    const QString notesPath = writeFile("Grüße.txt", notes);
    const QString droppedPath = writeFile("dropped.png", "not to be sent");

    // Files attached before New go with the new message.
    // The picture being edited (as the Edit tab says when it opens one).
    models().picture.setOpened(photoPath);
    Orvane1->Editor->EditTab->SendBtn->click(); // the Edit tab's Send
    EXPECT_EQ(Orvane1->activeTab(), MainTab::CloudEMail);
    // The Edit tab's Send lands in receive mode "R". The first press of MSendBtn turns that into
    // composing, "N".
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "R");
    mail->MSendBtnClick();
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "N");
    EXPECT_EQ(mail->MSendBtn->text(), "Send");
    EXPECT_EQ(mail->Label25->text(), " - Compose New - ");
    EXPECT_EQ(mail->Edit15->text(), "user@example.com");
    EXPECT_TRUE(mail->AttachBtn->isEnabled());
    dialogs->openNext({notesPath});
    mail->AttachBtnClick();
    // Added directly, the way a dropped file arrives.
    Orvane1->Mail->AttachFile(droppedPath);
    // Taking a file off the list keeps it from being sent.
    mail->ListBox6->setCurrentRow(2);
    mail->DellAttBtnClick();
    EXPECT_EQ(attachmentLines(), (QStringList{photoPath, notesPath}));
    mail->Edit18->setText("friend@example.org; Other <other@example.org>");
    mail->Edit16->setText("cc@example.org");
    mail->Edit17->setText("Zwei Dateien");
    // A line holding a single dot would end the SMTP data if sent unescaped. The body arrives with
    // its three lines intact.
    mail->Memo4->setPlainText("Hallo!\n.\nTschüss");
    mail->MSendBtnClick();
    settle();
    ASSERT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "S");
    EXPECT_EQ(mail->Label25->text(), " - New Message Sent - ");
    EXPECT_EQ(mail->MSendBtn->text(), "Send");

    const auto got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].tls);
    EXPECT_EQ(got[0].from, "user@example.com");
    // To is split at ";", the display name is dropped from the address, and the Cc address follows
    // the To addresses.
    EXPECT_EQ(got[0].recipients, (QStringList{"friend@example.org", "other@example.org", "cc@example.org"}));
    const MailMessage m = ParseMessage(got[0].data);
    EXPECT_EQ(m.subject, "Zwei Dateien");
    // Reply-To is set to the account's FROM_EMAIL.
    EXPECT_EQ(m.replyTo, "user@example.com");
    ASSERT_EQ(m.attachmentCount(), 2);
    EXPECT_EQ(m.parts[0].lines, (QStringList{"Hallo!", ".", "Tschüss"}));
    EXPECT_EQ(m.parts[1].fileName, "Sommer Foto.jpg");
    EXPECT_EQ(m.parts[1].data, photo);
    EXPECT_EQ(m.parts[2].fileName, "Grüße.txt");
    EXPECT_EQ(m.parts[2].data, notes);

    // Once a message is sent, the next press returns to receive mode.
    mail->MSendBtnClick(); // back to receiving
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "R");
    EXPECT_EQ(mail->MSendBtn->text(), "New");
    EXPECT_EQ(mail->Label25->text(), " - Receive Mode - ");
}

TEST_F(MailPanelTest, ReplyDropsTheFilesAndForwardSendsThemAlong)
{
    pop3().setMailbox({messageWith("Party", {{"invite.pdf", "%PDF-1.4 party"}})});
    receive();
    showRow(0);
    ASSERT_EQ(attachmentLines(), QStringList{"invite.pdf"});

    mail->MReplyBtnClick();
    EXPECT_EQ(mail->Edit18->text(), "Ana <ana@example.com>");
    EXPECT_EQ(mail->Edit15->text(), "user@example.com");
    EXPECT_EQ(mail->Edit17->text(), "Party");
    EXPECT_EQ(mail->Label25->text(), " - Compose Reply - ");
    EXPECT_EQ(Orvane1->Mail->REPLYFORWRD_FLG, "R");
    // The shown message's file is still listed, yet the sent reply carries no attachment.
    EXPECT_EQ(attachmentLines(), QStringList{"invite.pdf"}); // still listed
    mail->Memo4->setPlainText("Count me in");
    mail->MSendBtnClick();
    settle();
    ASSERT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
    EXPECT_EQ(mail->Label25->text(), " - Reply Message Sent - ");
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "R");
    // After a reply the mode goes back to "R", but the button still reads Send.
    EXPECT_EQ(mail->MSendBtn->text(), "Send");
    auto got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    // The Cc edit still holds the shown message's copies: they get the reply too.
    EXPECT_EQ(got[0].recipients, (QStringList{"ana@example.com", "carl@example.com"}));
    MailMessage m = ParseMessage(got[0].data);
    EXPECT_EQ(m.attachmentCount(), 0);
    EXPECT_EQ(m.body, QStringList{"Count me in"});

    // The next press of the button starts a new message.
    mail->MSendBtnClick();
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "N");
    EXPECT_EQ(mail->Label25->text(), " - Compose New - ");
    mail->MSendBtnClick(); // sends the empty new message (To is empty): refused with a reason
    settle();
    EXPECT_EQ(dialogs->count("error"), 1);
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "N");

    // Forward from receive mode: the shown message's file goes along.
    Orvane1->Mail->EMAIL_MODE = "R";
    showRow(0);
    mail->MFrwdBtnClick();
    EXPECT_EQ(mail->Label25->text(), " - Forward Message - ");
    EXPECT_EQ(mail->Edit18->text(), "Ana <ana@example.com>");
    EXPECT_EQ(Orvane1->Mail->REPLYFORWRD_FLG, "F");
    mail->MSendBtnClick();
    settle();
    EXPECT_EQ(mail->Label25->text(), " - Forward Message Sent - ");
    got = sent(2);
    ASSERT_EQ(got.size(), 2u);
    m = ParseMessage(got[1].data);
    ASSERT_EQ(m.attachmentCount(), 1);
    EXPECT_EQ(m.parts.back().fileName, "invite.pdf");
    EXPECT_EQ(m.parts.back().data, "%PDF-1.4 party");
    EXPECT_EQ(m.subject, "Party");
}

TEST_F(MailPanelTest, NewAfterReadingKeepsListedFilesButNotTheHiddenTexts)
{
    pop3().setMailbox({messageWith("Read me", {{"keep.jpg", "KEEP"}}, {"<p>secret html</p>"})});
    receive();
    showRow(0);
    mail->MSendBtnClick();
    // New clears the memo even though the shown message had text. The attachment list keeps
    // keep.jpg.
    EXPECT_TRUE(mail->Memo4->toPlainText().isEmpty());
    EXPECT_EQ(attachmentLines(), QStringList{"keep.jpg"});
    mail->Edit18->setText("friend@example.org");
    mail->Memo4->setPlainText("New text");
    mail->MSendBtnClick();
    settle();
    const auto got = sent(1);
    ASSERT_EQ(got.size(), 1u);
    // The raw bytes are searched, so the HTML part of the message that was read is not sent in any
    // encoded form either.
    EXPECT_FALSE(got[0].data.contains("secret html"));
    const MailMessage m = ParseMessage(got[0].data);
    EXPECT_EQ(m.attachmentCount(), 1);
    EXPECT_EQ(m.parts[0].lines, QStringList{"New text"});
}

TEST_F(MailPanelTest, LargeAttachmentsAskFirst)
{
    QFile big(rootFile("big.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(26) << 20)); // sparse: no time spent writing
    big.close();
    mail->MSendBtnClick();
    mail->AttachFile(big.fileName());
    mail->Edit18->setText("friend@example.org");
    mail->MSendBtnClick(); // the question is answered No
    settle();
    ASSERT_EQ(dialogs->count("yesNo"), 1);
    // 26 << 20 bytes is 26 MiB, which the question reports as "26 MB". The mode stays on composing
    // and nothing reaches the server.
    EXPECT_TRUE(dialogs->last("yesNo")->text.contains("26 MB"));
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "N");
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(MailPanelTest, UntrustedAndDeadServersAreReportedClearly)
{
    // This server's certificate comes from a CA the options below do not trust.
    DovecotServer stranger(true, unknownCa());
    ASSERT_TRUE(stranger.running());
    SilentServer silent;
    struct Case {
        const char *name;
        quint16 port;
        int timeoutMs;
        const char *text;
    };
    const Case cases[] = {
        {"unknown CA", stranger.plainPort(), 3000, "could not prove its identity"},
        {"silent server", silent.port(), 600, "did not answer within 1 seconds"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ConnectionOptions o;
        o.connectTimeoutMs = c.timeoutMs;
        o.readTimeoutMs = c.timeoutMs;
        o.extraCaCertificates = testCa().caCertificates();
        o.useSystemCaCertificates = false;
        mail->setConnectionOptions(o);
        Orvane1->Mail->POP_PORT = c.port;
        const int before = dialogs->count("error");
        receive();
        ASSERT_EQ(dialogs->count("error"), before + 1);
        EXPECT_TRUE(dialogs->last("error")->text.contains(c.text)) << dialogs->last("error")->text.toStdString();
        // A failed receive leaves only the grid's empty row.
        EXPECT_EQ(mail->StringGrid4->rowCount(), 1);
        EXPECT_FALSE(mail->AniIndicator1->isVisible());
    }
}

TEST_F(MailPanelTest, AfterAReconnectARowStillMeansItsOwnMessage)
{
    pop3().setMailbox(8); // rows 0 to 7: messages 1 to 8
    receive();
    ASSERT_EQ(mail->StringGrid4->rowCount(), 9);
    mail->StringGrid4->setCurrentCell(4, 0); // message 5
    settle();
    mail->DellMsgBtnClick();
    settle();
    // New, Send: sending ends the POP3 session, and the server removes
    // message 5; message 6 is number 5 now.
    mail->MSendBtnClick();
    mail->Edit18->setText("friend@example.org");
    mail->MSendBtnClick();
    settle();
    ASSERT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
    EXPECT_EQ(pop3().messageCount(), 7);
    Orvane1->Mail->EMAIL_MODE = "R";

    // Row 5 still shows Message 6, though the server now numbers it 5.
    showRow(5); // listed as message 6
    EXPECT_EQ(mail->Edit17->text(), "Message 6");
    EXPECT_EQ(mail->MessageNumberOfRow(5), 5);
    // The row of the deleted message means nothing now.
    showRow(4);
    EXPECT_TRUE(Orvane1->statusText().contains("no longer on the server")) << Orvane1->statusText().toStdString();
    EXPECT_EQ(mail->Edit17->text(), "Message 6");
    // Deleting through row 5 must act on that row's own message, under the server's new number.
    mail->StringGrid4->setCurrentCell(5, 0);
    settle();
    mail->DellMsgBtnClick();
    settle();
    EXPECT_EQ(dialogs->count("error"), 0);
    // The status names the row acted on, not the server's new number for it.
    EXPECT_TRUE(Orvane1->statusText().contains("\"Message 6\" is deleted")) << Orvane1->statusText().toStdString();
    receive(); // the server removes it now
    QStringList subjects;
    for (int row = 0; row + 1 < mail->StringGrid4->rowCount(); ++row)
        subjects << cell(row, 2);
    // Messages 5 and 6 are gone, and the rows below keep their own subjects.
    EXPECT_EQ(subjects, (QStringList{"Message 1", "Message 2", "Message 3", "Message 4", "Message 7", "Message 8"}));
}

TEST_F(MailPanelTest, CancelFreesThePanelFromASilentServer)
{
    SilentServer silent;
    ConnectionOptions o;
    o.connectTimeoutMs = 60000;
    o.readTimeoutMs = 60000; // longer than any wait below
    o.extraCaCertificates = testCa().caCertificates();
    o.useSystemCaCertificates = false;
    mail->setConnectionOptions(o);
    // Cancel is only enabled while mail work is running.
    EXPECT_FALSE(mail->MCancelBtn->isEnabled());
    EXPECT_EQ(mail->MCancelBtn->accessibleName(), "Cancel mail work");
    EXPECT_FALSE(mail->MCancelBtn->toolTip().isEmpty());

    // Receive.
    Orvane1->Mail->POP_PORT = silent.port();
    mail->MRecvBtnClick();
    ASSERT_TRUE(mail->MCancelBtn->isEnabled());
    EXPECT_FALSE(mail->AniIndicator1->isHidden());
    mail->MCancelBtn->click();
    EXPECT_EQ(Orvane1->statusText(), "Cancelled");
    EXPECT_TRUE(mail->AniIndicator1->isHidden());
    EXPECT_FALSE(mail->MCancelBtn->isEnabled());
    settle(); // the mail thread lets go of the server at its next look
    EXPECT_EQ(dialogs->count("error"), 0);

    // Send: still composing afterwards, the message can be sent again.
    Orvane1->Mail->SMTP_PORT = silent.port();
    mail->MSendBtnClick();
    mail->Edit18->setText("friend@example.org");
    mail->Edit17->setText("Patience");
    mail->MSendBtnClick();
    // The Send button stays disabled while a send is in progress. After Cancel it is enabled
    // again, and the mode is still composing.
    ASSERT_FALSE(mail->MSendBtn->isEnabled());
    mail->MCancelBtn->click();
    EXPECT_EQ(Orvane1->statusText(), "Cancelled");
    EXPECT_TRUE(mail->MSendBtn->isEnabled());
    EXPECT_EQ(Orvane1->Mail->EMAIL_MODE, "N");
    settle();
    EXPECT_EQ(dialogs->count("error"), 0);

    // The same panel then works with the real servers.
    ConnectionOptions real = o;
    real.connectTimeoutMs = 3000;
    real.readTimeoutMs = 3000;
    real.pop3TlsPort = pop3().tlsPort();
    mail->setConnectionOptions(real);
    Orvane1->Mail->POP_PORT = pop3().tlsPort();
    Orvane1->Mail->SMTP_PORT = smtp().port();
    // Still composing, with To and the subject kept from the cancelled send, so one press sends
    // "Patience".
    mail->MSendBtnClick();
    settle();
    ASSERT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
    ASSERT_EQ(sent(1).size(), 1u);
    EXPECT_EQ(ParseMessage(sent(1)[0].data).subject, "Patience");
    pop3().setMailbox(2);
    receive();
    EXPECT_EQ(mail->FMsgCount, 2);
}

TEST_F(MailPanelTest, PartsLeftOutOfAMessageAreNamed)
{
    QByteArray many = "From: ana@example.com\r\nSubject: Many\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n";
    // 600 parts, each with a one-byte body, produce far more parts than the list shows.
    for (int i = 0; i < 600; ++i)
        many += "--b\r\nContent-Type: application/octet-stream\r\n\r\nx\r\n";
    many += "--b--\r\n";
    pop3().setMailbox({many, messageWith("Plain", {})});
    receive();
    showRow(0);
    // The list stops at 500 entries, and the label names the 100 left out.
    EXPECT_EQ(mail->ListBox6->count(), 500);
    EXPECT_FALSE(mail->LabelLeftOut->isHidden());
    EXPECT_EQ(mail->LabelLeftOut->text(), "Not shown: 100 part(s) beyond the first 500 of this message.");
    showRow(1);
    // The label is hidden again for a message with nothing left out.
    EXPECT_TRUE(mail->LabelLeftOut->isHidden());
}

TEST_F(MailPanelTest, AServerWithoutTlsGetsNoPasswordUnlessTheAccountAllowsIt)
{
    DovecotServer plain(false);
    ASSERT_TRUE(plain.running()) << plain.error().toStdString();
    plain.setMailbox(2);
    Orvane1->Mail->POP_PORT = plain.plainPort();
    receive();
    // Without TLS, the password is withheld and nothing is listed.
    ASSERT_EQ(dialogs->count("error"), 1);
    EXPECT_TRUE(dialogs->last("error")->text.contains("does not offer a secure connection"))
        << dialogs->last("error")->text.toStdString();
    EXPECT_EQ(mail->FMsgCount, 0);
    mail->FAllowPlainLogin = true; // the account's "Allow unencrypted login"
    receive();
    // Once the account allows plain login, the same server lists its two messages with no new
    // error.
    EXPECT_EQ(dialogs->count("error"), 1);
    EXPECT_EQ(mail->FMsgCount, 2);
}

TEST_F(MailPanelTest, DoubleClickingAReceivedPictureOpensItInTheEditor)
{
    const QString made = writePicture(rootFile("made.png"), 24, 16, 0xFF20A040);
    QFile png(made);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    pop3().setMailbox({messageWith("A picture", {{"garden.png", png.readAll()}})});
    receive();
    showRow(0);
    ASSERT_EQ(attachmentLines(), QStringList{"garden.png"});
    mail->ListBox6->setCurrentRow(0);
    const QString before = Orvane1->CURRENT_PATH;
    // Double-clicking saves the file into EMailAttm and opens it on the Edit tab. Its 24x16 size
    // confirms the right picture, and CURRENT_PATH stays as it was.
    mail->ListBox6DblClick();
    EXPECT_TRUE(QFile::exists(rootFile("EMailAttm/garden.png")));
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(24, 16));
    EXPECT_EQ(Orvane1->CURRENT_PATH, before);
    EXPECT_EQ(dialogs->count("error"), 0);
}

TEST_F(MailPanelTest, ViewWritesTheTextAndOpensIt)
{
    mail->Memo4->setPlainText("<p>one</p>\n<p>two</p>");
    mail->ViewBtnClick();
    QFile a(rootFile("a.htm"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    // The memo is written to a.htm with CRLF line ends, including one after the last line. The
    // shell is then asked to open that file.
    EXPECT_EQ(a.readAll(), "<p>one</p>\r\n<p>two</p>\r\n");
    ASSERT_FALSE(shell->opened.isEmpty());
    EXPECT_TRUE(shell->opened.last().endsWith("a.htm"));
}

} // namespace
