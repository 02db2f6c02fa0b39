// The EMail Setup window and the mail panel with a message open, under a
// real X server, in the start style and a dark one. With
// ORVANE_SCREENSHOT_DIR set the pictures are kept (make screenshots).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "MailServers.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "mail/TEMailSet1.h"
#include "engines/mail/MailMessage.h"
#include "mail/MailArea.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>

using namespace orvane;
using namespace orvane::testing;
using namespace orvane::mail;
using namespace orvane::mail::test;

namespace {
class MailScreenshotTest : public AppFixture {};

// Each entry pairs a style file's base name with a suffix for the picture's name: "Light" gives
// "mail-setup-window" and "Dark" gives "mail-setup-window-dark".
const struct {
    const char *style;
    const char *suffix;
} kStyles[] = {{"Light", ""}, {"Dark", "-dark"}};

TEST_F(MailScreenshotTest, SetupWindow)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->Mail->MSetUpBtnClick();
    findWindow<TEMailSet1>()->move(60, 60);
    findWindow<TEMailSet1>()->Email->setText("ana@example.com");
    findWindow<TEMailSet1>()->AccountName->setText("Home");
    findWindow<TEMailSet1>()->POPServer->setText("pop.example.com");
    findWindow<TEMailSet1>()->POPAccount->setText("ana@example.com");
    findWindow<TEMailSet1>()->POPPassword->setText("secret");
    for (const auto &s : kStyles) {
        // The style file path is STYLE_PATH followed by "Light.Style" or "Dark.Style"; a style
        // that cannot be applied stops the test before any picture is taken.
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        const QImage shot = shootWindow(findWindow<TEMailSet1>(), QString("mail-setup-window") + s.suffix);
        ASSERT_FALSE(shot.isNull());
        // More than eight distinct colours shows the window was actually painted, not left blank
        // or in a single flat colour.
        EXPECT_GT(distinctColours(shot), 8);
        EXPECT_TRUE(findWindow<TEMailSet1>()->POPServer->isVisible());
        EXPECT_TRUE(findWindow<TEMailSet1>()->OKBtn->isVisible());
    }
    // Clears the application-wide style sheet, so the dark style does not carry over into later
    // tests in the same process.
    qApp->setStyleSheet(QString());
}

TEST_F(MailScreenshotTest, MailPanelWithAMessageOpen)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    // The client trusts the local POP3 server only through this test CA, whose certificates are
    // added to the connection options below.
    ASSERT_TRUE(testCa().ok);
    DovecotServer pop(true);
    ASSERT_TRUE(pop.running()) << pop.error().toStdString();
    std::vector<QByteArray> box;
    // Four numbered messages come first, so the built message is the fifth and sits in grid row 4.
    for (int i = 1; i <= 4; ++i)
        box.push_back(numberedMessage(i));
    MailMessage m;
    m.from = "Ana Sender <ana@example.com>";
    m.recipients = "user@example.com";
    m.subject = "Photos from the lake";
    m.body = {"Hello!", "", "Here are the photos from Sunday.", "", "Ana"};
    m.parts.push_back(MailPart::attachment("lake.jpg", "JPEG"));
    m.parts.push_back(MailPart::attachment("boat.jpg", "JPEG"));
    BuildOptions o;
    // A fixed date keeps the message, and so the picture, the same on every run.
    o.date = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2));
    box.push_back(BuildMessage(m, o));
    pop.setMailbox(box);

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    MailArea &mail = *Orvane1->Mail;
    ConnectionOptions c;
    c.extraCaCertificates = testCa().caCertificates();
    c.pop3TlsPort = pop.tlsPort();
    mail.setConnectionOptions(c);
    Orvane1->Mail->POP_SERVER = "127.0.0.1";
    Orvane1->Mail->POP_PORT = pop.tlsPort();
    Orvane1->Mail->POP_ACCOUNT = pop.user();
    Orvane1->Mail->POP_PASSWORD = pop.password();
    // Switches to the Cloud / EMail tab so the mail panel is the one in the shot.
    Orvane1->setActiveTab(MainTab::CloudEMail);
    mail.MRecvBtnClick();
    // Receiving runs in the background; this waits up to 20000 ms for it to finish.
    ASSERT_TRUE(waitUntil([&] { return !mail.mailBusy(); }, 20000));
    mail.StringGrid4->setCurrentCell(4, 0);
    // Choosing the row loads that message, so the panel is busy again until it is shown.
    ASSERT_TRUE(waitUntil([&] { return !mail.mailBusy(); }, 20000));
    ASSERT_EQ(mail.Edit17->text(), "Photos from the lake");
    for (const auto &s : kStyles) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + s.style + ".Style"));
        const QImage shot = shootWindow(Orvane1, QString("mail-panel") + s.suffix);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(distinctColours(shot), 8);
        EXPECT_TRUE(mail.StringGrid4->isVisible());
        EXPECT_TRUE(mail.Memo4->isVisible());
        // The message's two attachments, lake.jpg and boat.jpg, give two list entries.
        EXPECT_EQ(mail.ListBox6->count(), 2);
    }
    qApp->setStyleSheet(QString());
}

} // namespace
