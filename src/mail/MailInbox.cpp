// The mail panel's inbox: receiving the list of messages from the POP3
// server, showing one, and deleting messages on the server.
#include "mail/MailArea.h"

#include "core/Errors.h"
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

// ---- receiving ----

void MailArea::MRecvBtnClick()
{
    // With the reply/forward flag cleared, a send after receiving counts as a new message.
    REPLYFORWRD_FLG.clear();
    ReceiveMail();
}

void MailArea::resetGrid()
{
    // m_filling marks that the grid is being changed by code, not by the user, for the length of
    // these calls.
    m_filling = true;
    StringGrid4->clearContents();
    // One empty row is kept at the end; addGridRow inserts each message above it.
    StringGrid4->setRowCount(1);
    // A current cell of (-1, -1) leaves no row selected.
    StringGrid4->setCurrentCell(-1, -1);
    m_filling = false;
}

void MailArea::addGridRow(const MailMessage &header)
{
    m_filling = true;
    // With only the empty row, rowCount is 1 and the first header goes to row 0, the next to row
    // 1, and so on, in the order they arrive.
    const int row = StringGrid4->rowCount() - 1; // above the empty last row
    StringGrid4->insertRow(row);
    StringGrid4->setItem(row, 0, new QTableWidgetItem(MailDateText(header.date)));
    StringGrid4->setItem(row, 1, new QTableWidgetItem(header.from));
    StringGrid4->setItem(row, 2, new QTableWidgetItem(header.subject));
    m_filling = false;
}

void MailArea::ReceiveMail()
{
    // The attachment buttons stay off while listing; showMessage enables Save again for a message
    // with attachments.
    for (QToolButton *b : {AttachBtn, DellAttBtn, SaveAttBtn})
        b->setEnabled(false);
    FMsgCount = 0;
    FFirstListed = 1;
    m_rowNumbers.clear();
    m_rowIds.clear();
    // Session -1 matches no POP3 session until the job delivers the real one, so rows cannot be
    // used before that.
    m_listSession = -1;
    LabelLeftOut->hide();
    resetGrid();
    setBusy(true);
    const ServerAccount account = popAccount();
    // A negative setting counts as 0, which lists only the newest message.
    const int window = qMax(0, W.NUMEMAIL_READ);
    Worker.run<int>(
        this,
        [this, account, window](MailJobContext &ctx) {
            Pop3Client &pop = ctx.pop();
            // Ending the previous session makes the server remove deleted messages.
            pop.disconnect();
            pop.connect(account);
            const int count = pop.CheckMessages();
            pop.KeepAlive();
            // The newest messages, oldest first: count - window to count, or
            // all of them in a smaller mailbox.
            const int first = qMax(1, count - window);
            // Unique ids find a row's message again after a reconnect; a
            // server without UIDL gives none.
            QList<QByteArray> ids;
            if (count > 0) {
                try {
                    // A server that refuses UIDL leaves ids empty; its rows then get empty ids and
                    // cannot be found again after a reconnect.
                    ids = pop.UniqueIds();
                } catch (const MailError &e) {
                    if (e.kind() != MailErrorKind::Refused)
                        throw;
                }
            }
            // The panel's members change only inside ctx.deliver closures, never directly from the
            // job. The progress range counts the listed messages: count 50 and first 30 give 21
            // steps.
            ctx.deliver([this, count, first, session = pop.session()] {
                FMsgCount = count;
                FFirstListed = first;
                m_listSession = session;
                if (count > 0) {
                    AniIndicator1->setRange(0, count - first + 1);
                    AniIndicator1->setValue(0);
                }
            });
            // With count 50 and window 20, first is 30 and messages 30 to 50 are listed; with
            // count 10, first is 1 and all 10 are listed; with count 0 the loop does not run.
            for (int n = first; n <= count; ++n) {
                MailMessage header = ParseMessage(pop.RetrieveHeader(n));
                // Message numbers start at 1 and the id list at 0, hence n - 1; value gives an
                // empty id when the list is shorter. Row r's number and id sit at index r of
                // m_rowNumbers and m_rowIds, which are filled together.
                ctx.deliver([this, header, n, uid = ids.value(n - 1), done = n - first + 1] {
                    m_rowNumbers.push_back(n);
                    m_rowIds << uid;
                    // Msg takes each header in turn, so the last listed header stays in Msg.
                    Msg = header;
                    addGridRow(header);
                    AniIndicator1->setValue(done);
                });
            }
            return count;
        },
        [this](MailOutcome<int> r) {
            setBusy(false);
            // Dates are read whole, however narrow the column was set.
            StringGrid4->resizeColumnToContents(0);
            // After fitting the date column to its contents, a column under 100 pixels is widened
            // to 100.
            if (StringGrid4->columnWidth(0) < 100)
                StringGrid4->setColumnWidth(0, 100);
            if (!r.ok())
                mailFailed(r.error);
        });
}

int MailArea::MessageNumberOfRow(int row) const
{
    // 0 means no message: a row past the listed ones (the empty last row), -1 when nothing is
    // selected, or a message renumbered away.
    if (row < 0 || row >= int(m_rowNumbers.size()))
        return 0;
    return m_rowNumbers[size_t(row)];
}

bool MailArea::rowGone(int row)
{
    // Only a listed row whose number became 0 through renumbering counts as gone; rows out of
    // range do not.
    if (row < 0 || row >= int(m_rowNumbers.size()) || m_rowNumbers[size_t(row)] != 0)
        return false;
    W.setStatus(tr("This message is no longer on the server: press Receive to list the messages again."));
    return true;
}

namespace {

// The numbers the listed messages have in the session of the moment (0 for
// one that is gone), found by their unique ids.
std::vector<int> renumbered(Pop3Client &pop, const QList<QByteArray> &rowIds)
{
    // Position i of the server's list is message i + 1. Empty ids are left out so they never
    // match; for a repeated id the later number wins.
    const QList<QByteArray> ids = pop.UniqueIds();
    QHash<QByteArray, int> numberOf;
    for (int i = 0; i < ids.size(); ++i)
        if (!ids[i].isEmpty())
            numberOf.insert(ids[i], i + 1);
    std::vector<int> numbers;
    for (const QByteArray &uid : rowIds)
        numbers.push_back(numberOf.value(uid, 0));
    return numbers;
}

// How the status line names a listed message: by what its row shows. The
// server's number for it changes when a reconnect removed deleted messages,
// and the list shows no numbers.
QString rowLabel(const QTableWidget *grid, int row)
{
    auto text = [grid, row](int column) {
        const QTableWidgetItem *item = grid->item(row, column);
        QString t = item ? item->text().simplified() : QString();
        // Longer texts are cut to 59 characters plus an ellipsis, 60 in all.
        if (t.size() > 60)
            t = t.left(59) + QChar(0x2026);
        return t;
    };
    // The subject names the message first, then the sender, and the 1-based row number when both
    // are empty.
    if (const QString subject = text(2); !subject.isEmpty())
        return QCoreApplication::translate("MailArea", "The message \"%1\"").arg(subject);
    if (const QString from = text(1); !from.isEmpty())
        return QCoreApplication::translate("MailArea", "The message from %1").arg(from);
    return QCoreApplication::translate("MailArea", "The message in row %1").arg(row + 1);
}

} // namespace

template <typename R>
void MailArea::runOnRow(int row, std::function<R(Pop3Client &, int, MailJobContext &)> work, std::function<void(MailOutcome<R>)> done)
{
    // Account, number, session and ids are copied now, so the job works with the listing as it was
    // when the user chose the row.
    const ServerAccount account = popAccount();
    const int listed = MessageNumberOfRow(row);
    const int listSession = m_listSession;
    const QList<QByteArray> rowIds = m_rowIds;
    setBusy(true);
    Worker.run<R>(
        this,
        [this, account, row, listed, listSession, rowIds, work](MailJobContext &ctx) {
            Pop3Client &pop = ctx.pop();
            try {
                // A session the server ended (it was idle too long, or a Send
                // ended it) is opened again.
                if (!pop.connected())
                    pop.connect(account);
                int n = listed;
                // A session other than the one that read the list means the server may have
                // removed deleted messages, so the stored number may name another message.
                if (pop.session() != listSession) {
                    // The server has removed deleted messages since the list
                    // was read: the numbers may have moved.
                    if (rowIds.value(row).isEmpty())
                        throw MailError(MailErrorKind::Closed,
                                        tr("The message list is out of date (the connection to the mail "
                                           "server was renewed): press Receive, then choose the message "
                                           "again."));
                    // Reaching here, row is inside rowIds, because a row past it gave an empty id
                    // and was stopped above; so numbers[row] below is in range.
                    const std::vector<int> numbers = renumbered(pop, rowIds);
                    // The new numbers replace the rows' only when the row count still matches, and
                    // the session is recorded so the next action on the same session skips
                    // renumbering.
                    ctx.deliver([this, numbers, session = pop.session()] {
                        if (numbers.size() != m_rowNumbers.size())
                            return; // a newer listing replaced the rows
                        m_rowNumbers = numbers;
                        m_listSession = session;
                    });
                    n = numbers[size_t(row)];
                    if (n == 0)
                        throw MailError(MailErrorKind::Refused,
                                        tr("This message is no longer on the server: press Receive to list "
                                           "the messages again."));
                }
                return work(pop, n, ctx);
            } catch (const MailError &e) {
                // A Refused error is the server's answer and leaves the session open; any other
                // failure aborts the session before the error is passed on.
                if (e.kind() != MailErrorKind::Refused)
                    pop.abort();
                throw;
            } catch (...) {
                pop.abort();
                throw;
            }
        },
        std::move(done));
}

void MailArea::StringGrid4SelChanged()
{
    const int row = StringGrid4->currentRow();
    if (rowGone(row))
        return;
    const int n = MessageNumberOfRow(row);
    if (n == 0)
        return;
    MRecvBtn->setCursor(Qt::BusyCursor);
    W.setCursor(Qt::BusyCursor);
    Msg.clear();
    SaveAttBtn->setEnabled(false);
    // Each selection takes a new request number; only the latest one restores the cursors and
    // shows its message.
    const int request = ++m_showRequest;
    const QString label = rowLabel(StringGrid4, row);
    runOnRow<MailMessage>(
        row,
        [](Pop3Client &pop, int number, MailJobContext &ctx) { return ParseMessage(pop.Retrieve(number, ctx.progress())); },
        [this, request, label](MailOutcome<MailMessage> r) {
            setBusy(false);
            if (request == m_showRequest) {
                MRecvBtn->unsetCursor();
                W.unsetCursor();
            }
            if (!r.ok()) {
                // The list stays; the reason goes to the status line.
                W.setStatus(tr("%1 could not be read: %2").arg(label, r.error));
                return;
            }
            if (request != m_showRequest)
                return; // the user went on to another message meanwhile
            showMessage(*r.value);
        });
}

void MailArea::showMessage(const MailMessage &message)
{
    Msg = message;
    // The body is shown first; each Text part then replaces it, so the last one is what stays.
    Memo4->setPlainText(Msg.body.join(QLatin1Char('\n')));
    Edit16->setText(Msg.cc);
    ListBox6->clear();
    for (const MailPart &part : Msg.parts) {
        if (part.kind == MailPart::Kind::Text) {
            Memo4->setPlainText(part.lines.join(QLatin1Char('\n')));
            continue;
        }
        // Other parts are listed by their safe name, the same text SaveAttBtnClick and
        // DellAttBtnClick compare against.
        ListBox6->addItem(SafeAttachmentName(part.fileName));
        SaveAttBtn->setEnabled(true);
    }
    Edit15->setText(Msg.from);
    Edit18->setText(Msg.recipients);
    Edit17->setText(Msg.subject);
    Label24->setText(MailDateText(Msg.date));
    Label24->show();
    // What parsing left out under the default limits is shown in its own label, hidden when there
    // is nothing.
    const QString leftOut = Msg.leftOutText(ParseLimits());
    LabelLeftOut->setText(leftOut);
    LabelLeftOut->setVisible(!leftOut.isEmpty());
    // When no text came from the parts or the body join, the body lines are appended one by one.
    if (Memo4->toPlainText().isEmpty())
        for (const QString &line : Msg.body)
            Memo4->appendPlainText(line);
    // A message whose only attachment is Transfer.Zip offers to add it; saving it through
    // SaveAttBtnClick puts the package in the attachment folder, where that method imports it.
    if (ListBox6->count() == 1 && ListBox6->item(0)->text() == QLatin1String("Transfer.Zip") &&
        orvane::services().dialogs->yesNo(tr("EMail"),
                                          tr("Do You want to Add this Photo Album just Sent to your Favorites?"))) {
        ListBox6->setCurrentRow(0);
        SaveAttBtnClick();
    }
}

// ---- deleting on the server ----

void MailArea::DellMsgBtnClick() { DeleteMailMessage(); }

void MailArea::MDeleteBtnClick() { DeleteMailMessage(); }

void MailArea::DeleteMailMessage()
{
    const int row = StringGrid4->currentRow();
    if (rowGone(row))
        return;
    if (MessageNumberOfRow(row) == 0)
        return;
    const QString label = rowLabel(StringGrid4, row);
    runOnRow<int>(
        row,
        [](Pop3Client &pop, int number, MailJobContext &) {
            // The number returned is the one used, possibly after renumbering.
            pop.Delete(number);
            return number;
        },
        [this, label](MailOutcome<int> r) {
            setBusy(false);
            if (!r.ok()) {
                mailFailed(r.error);
                return;
            }
            // The deletion takes effect when the session ends, which the next Receive or Send
            // does.
            W.setStatus(tr("%1 is deleted on the server at the next Receive or Send.").arg(label));
        });
}
