// The mail panel's composing: a new message, a reply or a forward, sending
// it by SMTP, and the attachments (added, removed, saved, packages mailed).
#include "mail/MailArea.h"

#include "core/Errors.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "widgets/Controls.h"
#include "engines/mail/Attachments.h"
#include "engines/mail/MailAccounts.h"
#include "engines/mail/SmtpClient.h"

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

namespace {

// Attachments over this size bring a warning before sending: many servers
// refuse larger messages.
constexpr qint64 kLargeAttachments = qint64(25) << 20;

QDateTime clockNow()
{
    const auto &clock = orvane::services().clock;
    return clock ? clock->now() : QDateTime::currentDateTime();
}

} // namespace

// ---- composing and sending ----

void MailArea::MSendBtnClick()
{
    // EMAIL_MODE works as a three-step switch for this one button: "R" (receiving, the button
    // reads New and starts a message), "N" (composing, the button sends) and "S" (a new message
    // was sent, the button goes back to receiving). Each click handles the mode it finds and sets
    // the next one.
    if (EMAIL_MODE == QLatin1String("R")) {
        REPLYFORWRD_FLG.clear();
        MSendBtn->setText(tr("Send"));
        AttachBtn->setEnabled(true);
        DellAttBtn->setEnabled(true);
        Label25->setText(tr(" - Compose New - "));
        Edit15->setText(FROM_EMAIL);
        Edit18->clear();
        Edit16->clear();
        Edit17->clear();
        Memo4->clear();
        // The To field was just cleared, so with the flag set it is filled again by
        // FillToAddresses instead of keeping the read message's addresses.
        if (W.USETOEMAIL_FLG)
            FillToAddresses();
        // The texts of a message read last are not shown any more and must
        // not go with the new one; its listed files do.
        std::erase_if(Msg.parts, [](const MailPart &p) { return p.kind == MailPart::Kind::Text; });
        // SendMail rebuilds the body from Memo4, so the read message's body lines must not stay in
        // Msg.
        Msg.body.clear();
        EMAIL_MODE = "N";
        Edit18->setFocus();
        return;
    }
    if (EMAIL_MODE == QLatin1String("N")) {
        // A second click while a send job runs is ignored; m_sending is cleared only by that job's
        // completion handler.
        if (m_sending)
            return;
        MSendBtn->setText(tr("Send"));
        SendMail();
        return;
    }
    // "S": back to receiving.
    REPLYFORWRD_FLG.clear();
    MSendBtn->setText(tr("New", "a new EMail"));
    Label25->setText(tr(" - Receive Mode - "));
    Label24->setText(QLocale().toString(clockNow().date(), QLocale::ShortFormat));
    Label25->repaint();
    EMAIL_MODE = "R";
}

void MailArea::SendMail()
{
    // Checked before Msg is touched, so a refused send leaves the composed message as it was.
    if (FROM_EMAIL.trimmed().isEmpty()) {
        mailFailed(tr("There is no sender address: choose an EMail account, or set one up with SetUp."));
        return;
    }
    // Msg takes the edit fields only now, just before sending; its attachment parts were added
    // earlier by AttachFile.
    Msg.body = SplitLines(Memo4->toPlainText());
    Msg.from = FROM_EMAIL;
    Msg.replyTo = FROM_EMAIL;
    Msg.recipients = Edit18->text();
    Msg.subject = Edit17->text();
    Msg.cc = Edit16->text();

    // A part that names a file counts that file's size on disk (QFileInfo gives 0 for a missing
    // file); a part held in memory counts its data bytes.
    qint64 attached = 0;
    for (const MailPart &p : Msg.parts)
        attached += p.sourcePath.isEmpty() ? p.data.size() : QFileInfo(p.sourcePath).size();
    // The size is shown in MB, rounded up: adding 2^20 - 1 before shifting by 20 turns 26,214,401
    // bytes into 26. Answering No returns with nothing sent and nothing changed.
    if (attached > kLargeAttachments &&
        !orvane::services().dialogs->yesNo(
            tr("EMail"), tr("The attachments come to %1 MB. Many mail servers refuse messages over "
                            "25 MB. Send the message anyway?")
                             .arg(QLocale().toString((attached + (1 << 20) - 1) >> 20))))
        return;

    SmtpAccount account;
    account.host = SMTP_SERVER;
    // qBound keeps the stored port inside 0..65535 before the narrowing cast, so 70000 becomes
    // 65535 and -1 becomes 0, instead of wrapping.
    account.port = quint16(qBound(0, SMTP_PORT, 65535));
    account.user = SMTP_ACCOUNT;
    account.password = SMTP_PASSWORD;
    // Type 0 is the setup window's first choice, no login; any other type logs in.
    account.auth = SMTP_AUTHTYPE == 0 ? SmtpAuth::None : SmtpAuth::Login;
    account.allowPlainLogin = FAllowPlainLogin;
    // The worker gets its own copy of the message, so later changes to Msg in the panel do not
    // reach the job.
    const MailMessage message = Msg;
    m_sending = true;
    MSendBtn->setEnabled(false);
    setBusy(true);
    Worker.run<bool>(
        this,
        [account, message](MailJobContext &ctx) {
            // An open POP3 session is ended before sending; a later action on a listed row then
            // reconnects and renumbers the rows.
            if (ctx.pop().connected())
                ctx.pop().disconnect();
            // The SMTP envelope goes to the To and Cc addresses together; the Cc header is part of
            // the built message.
            const QStringList recipients = recipientAddresses(message.recipients) + recipientAddresses(message.cc);
            const QByteArray raw = BuildMessage(message, {});
            SmtpClient smtp(ctx.options(), ctx.limits());
            // The envelope sender is the first address parsed from the From text; value(0) gives
            // an empty string when none is parsed.
            smtp.send(account, recipientAddresses(message.from).value(0), recipients, raw, ctx.progress());
            return true;
        },
        [this](MailOutcome<bool> r) {
            // The sending state is released first, whether the send worked or failed.
            m_sending = false;
            MSendBtn->setEnabled(true);
            setBusy(false);
            if (!r.ok()) {
                mailFailed(r.error); // still composing: the message can be sent again
                return;
            }
            // After a new message the mode is "S", so the next click returns to receiving; after a
            // reply or forward it goes straight back to "R".
            EMAIL_MODE = "S";
            if (REPLYFORWRD_FLG == QLatin1String("R")) {
                Label25->setText(tr(" - Reply Message Sent - "));
                EMAIL_MODE = "R";
            } else if (REPLYFORWRD_FLG == QLatin1String("F")) {
                Label25->setText(tr(" - Forward Message Sent - "));
                EMAIL_MODE = "R";
            } else {
                Label25->setText(tr(" - New Message Sent - "));
            }
        });
}

void MailArea::MReplyBtnClick()
{
    Edit15->setText(Msg.recipients);
    Edit18->setText(Msg.from);
    if (EMAIL_MODE != QLatin1String("R"))
        return;
    // Reply switches to composing only from receive mode; the sender of the read message becomes
    // the recipient.
    MSendBtn->setText(tr("Send"));
    EMAIL_MODE = "N";
    Label25->setText(tr(" - Compose Reply - "));
    REPLYFORWRD_FLG = "R";
    Msg.clearBody();
    Memo4->setFocus();
}

void MailArea::MFrwdBtnClick()
{
    // Forwarding keeps Msg's parts, so what the read message carried goes along; only its body
    // lines are cleared below.
    if (EMAIL_MODE != QLatin1String("R"))
        return;
    Edit18->setText(Msg.from);
    MSendBtn->setText(tr("Send"));
    EMAIL_MODE = "N";
    Label25->setText(tr(" - Forward Message - "));
    REPLYFORWRD_FLG = "F";
    Edit18->setFocus();
    Msg.body.clear();
}

// ---- attachments ----

void MailArea::AttachFile(const QString &path)
{
    // The list shows the full path, which DellAttBtnClick and ListBox6DblClick use to find the
    // part again.
    ListBox6->addItem(path);
    Msg.parts.push_back(MailPart::fileAttachment(path));
}


void MailArea::AttachBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Add Attachment");
    // The filter is given as "description|pattern" to the dialogs service.
    request.filter = tr("All Files") + QStringLiteral("|*.*");
    // Only the first chosen file is attached; a cancelled dialog attaches nothing.
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (chosen.accepted && !chosen.files.isEmpty())
        AttachFile(chosen.files.first());
}

void MailArea::DellAttBtnClick()
{
    QListWidgetItem *item = ListBox6->currentItem();
    if (!item)
        return;
    const QString line = item->text();
    // takeItem hands ownership of the item to the caller, so it is deleted here.
    delete ListBox6->takeItem(ListBox6->row(item));
    // A file taken off the list is not sent either.
    for (auto it = Msg.parts.begin(); it != Msg.parts.end(); ++it) {
        if (it->kind != MailPart::Kind::Attachment)
            continue;
        // A received part has no source path and is listed by its safe name; a file added here is
        // listed by its path. The match follows the same rule.
        const bool same = it->sourcePath.isEmpty() ? SafeAttachmentName(it->fileName) == line : it->sourcePath == line;
        if (same) {
            // Only the first match is removed, and the loop stops at once because erase
            // invalidates the iterator; a second part with the same listed text stays.
            Msg.parts.erase(it);
            break;
        }
    }
}

void MailArea::SaveAttBtnClick()
{
    QListWidgetItem *item = ListBox6->currentItem();
    if (ListBox6->count() == 0 || !item)
        return;
    // The folder is set on each save; ListBox6DblClick reads it afterwards to open the saved file.
    FAttachPath = W.path(QStringLiteral("EMailAttm"));
    const QString line = item->text();
    // Only received parts held in memory whose safe name equals the selected line are saved;
    // several parts with that name are each saved in turn.
    for (const MailPart &p : Msg.parts) {
        if (p.kind != MailPart::Kind::Attachment || !p.sourcePath.isEmpty() || SafeAttachmentName(p.fileName) != line)
            continue;
        try {
            // A failed save stops the remaining saves and the package import below.
            SaveAttachment(FAttachPath, p.fileName, p.data);
        } catch (const MailError &e) {
            orvane::services().dialogs->warning(tr("EMail"), e.message());
            return;
        }
    }
    // A package in the attachment folder is checked, unpacked into Pictures
    // and merged (off the GUI thread; the tables found in it are imported).
    const QString package = FAttachPath + W.FILE_DELIM + QStringLiteral("Transfer.Zip");
    // The check looks only for the file in the folder, so a package saved earlier is imported too,
    // whichever attachment was chosen.
    if (QFileInfo::exists(package) && M.doors.peers)
        M.doors.peers->importPackage(package);
}

void MailArea::OrgEMBtnClick()
{
    // The tab shown says what it offers: its album or its slide show.
    const TabArea::Package package = W.currentArea().package();
    // A tab that offers no package makes the button do nothing.
    if (package == TabArea::Package::None)
        return;
    const bool album = package == TabArea::Package::Album;
    // The peers service calls this when the package is built; ok false means nothing is mailed.
    const auto mail = [this, album](bool ok) {
        if (!ok)
            return;
        // From receive mode this clears the fields and starts a new message that the subject, text
        // and attachment then fill.
        MSendBtnClick();
        const QString name = album ? W.CURR_PHOTOALBUM : W.CURRENT_SLIDESHOW;
        // The subject and text go to the mail server and the receiver as
        // they are: not in this user's language.
        Edit17->setText((album ? QStringLiteral("Send Photo Album - ") : QStringLiteral("Send Slide Show - ")) + name);
        Memo4->appendPlainText((album ? QStringLiteral("Send Photo Album - ") : QStringLiteral("end Slide Show - ")) + name);
        // An album's package is attached from the root folder; a slide show's package is copied
        // into Temp under the same name.
        QString path = W.ROOTPATH + W.FILE_DELIM + QStringLiteral("Transfer.Zip");
        if (!album) {
            // The slide show's package travels under the name the receiving
            // side unpacks ("Transfer.Zip"); it imports the show from the
            // "Transfer2.cds" inside.
            const QString folder = W.path(QStringLiteral("Temp"));
            QDir().mkpath(folder);
            path = folder + W.FILE_DELIM + QStringLiteral("Transfer.Zip");
            // QFile::copy does not overwrite an existing file, so the old copy is removed first.
            QFile::remove(path);
            if (!QFile::copy(W.ROOTPATH + W.FILE_DELIM + QStringLiteral("Transfer2.Zip"), path)) {
                orvane::services().dialogs->warning(tr("EMail"), tr("The Slide Show package could not be attached."));
                return;
            }
        }
        AttachFile(path);
        W.setActiveTab(orvane::MainTab::CloudEMail);
    };
    if (album)
        M.doors.peers->buildAlbumPackage(mail);
    else
        M.doors.peers->buildShowPackage(mail);
}

void MailArea::ListBox6DblClick()
{
    QListWidgetItem *item = ListBox6->currentItem();
    if (!item)
        return;
    // Saving first writes a received attachment into the attachment folder, so the path built
    // below points to a file that exists.
    SaveAttBtnClick();
    const QString line = item->text();
    const QString folder = FAttachPath.isEmpty() ? W.path(QStringLiteral("EMailAttm")) : FAttachPath;
    // A line containing W.FILE_DELIM2 is a full path from a file attached here; any other line is
    // a name in the attachment folder.
    const QString path = line.contains(W.FILE_DELIM2) ? line : folder + W.FILE_DELIM + line;
    try {
        // A picture that cannot be loaded is reported, and the Edit tab is not opened.
        M.doors.editor->openPicture(orvane::LoadPictureFile(path));
    } catch (const orvane::Error &e) {
        mailFailed(e.message());
        return;
    }
    W.setActiveTab(orvane::MainTab::Edit);
}

void MailArea::ViewBtnClick()
{
    const QString path = W.path(QStringLiteral("a.htm"));
    // QSaveFile writes to a temporary file and replaces a.htm only on commit; if open fails, the
    // file already there is opened unchanged.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QStringList lines = SplitLines(Memo4->toPlainText());
        for (const QString &line : lines)
            file.write(line.toUtf8() + "\r\n");
        file.commit();
    }
    W.ShellOpen(path);
}

void MailArea::SendBtnClick()
{
    // The picture being edited, by its file: a picture without one (a
    // captured frame not saved yet) has nothing to attach, whatever file
    // another tab chose last.
    const QString file = M.picture.path();
    // An empty or blank path, or one that is not a regular file, is refused with a message instead
    // of attaching nothing.
    if (file.trimmed().isEmpty() || !QFileInfo(file).isFile()) {
        orvane::services().dialogs->warning(tr("EMail"), tr("Open or save a picture before sending it."));
        return;
    }
    AttachFile(file);
    W.setActiveTab(orvane::MainTab::CloudEMail);
}
