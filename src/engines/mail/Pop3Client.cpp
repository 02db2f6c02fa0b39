/*
 * Runs one POP3 session over a MailConnection. connect opens the connection, using TLS at once
 * when the port equals the configured TLS port, and reads the greeting. On a plain connection it
 * asks CAPA, then either upgrades with STLS or refuses to log in, and then sends USER and PASS.
 * Each command goes through command(), which writes one line and parses one status line with
 * status(). The multi-line answers of CAPA, TOP, RETR and UIDL are then gathered by readMultiline
 * under a byte limit. Broken exchanges end with abort(), which closes without QUIT, while
 * disconnect() sends QUIT so the server carries out DELE marks.
 */
#include "engines/mail/Pop3Client.h"

#include "engines/mail/ServerReplies.h"
#include "engines/mail/ServerText.h"
#include <QCoreApplication>

namespace orvane::mail {

// m_tlsPort comes from options.pop3TlsPort, and connect compares each account's port with it to
// choose implicit TLS.
Pop3Client::Pop3Client(ConnectionOptions options, MailLimits limits)
    : m_connection(options, limits), m_limits(limits), m_tlsPort(options.pop3TlsPort)
{
}

// Shared with SmtpClient, which passes "no STARTTLS"; the command text fills the parenthesis after
// the server name.
QString InsecureLoginRefusal(const QString &server, const QString &command)
{
    return QCoreApplication::translate("Pop3Client", "The mail server %1 does not offer a secure connection (%2), so the user name and password "
                          "were not sent. Use the server's TLS port (995 for POP3, 465 for SMTP) or, only on a network "
                          "you trust, turn on \"Allow unencrypted login\" for the account.")
        .arg(server, command);
}

// Reads exactly one line. +OK returns the text after the status word. -ERR throws Refused and
// leaves the connection open, so callers such as the CAPA probe and the login can catch it and go
// on. Anything else means the stream is not POP3, so the connection is closed before Protocol is
// thrown.
QByteArray Pop3Client::status()
{
    const QByteArray line = m_connection.readLine();
    const Pop3Status s = ParsePop3Status(line);
    if (s.kind == Pop3Status::Kind::Ok)
        return s.text;
    if (s.kind == Pop3Status::Kind::Err)
        throw MailError(MailErrorKind::Refused, QCoreApplication::translate("Pop3Client", "The mail server %1 answered: %2")
                                                    .arg(m_connection.serverName(), serverText(s.text)));
    const QString server = m_connection.serverName();
    m_connection.close();
    throw MailError(MailErrorKind::Protocol,
                    QCoreApplication::translate("Pop3Client", "The mail server %1 does not answer as a POP3 server: %2").arg(server, serverText(line)));
}

// Only the USER and PASS lines carry text typed by the user, so the error names the password when
// sensitive and the user name otherwise. A refused line is never written.
QByteArray Pop3Client::command(const QByteArray &line, bool sensitive)
{
    if (line.contains('\r') || line.contains('\n') || line.contains('\0'))
        throw MailError(MailErrorKind::Message, sensitive ? QCoreApplication::translate("Pop3Client", "The password holds a line break.")
                                                          : QCoreApplication::translate("Pop3Client", "The user name holds a line break."));
    m_connection.writeLine(line);
    return status();
}

void Pop3Client::connect(const ServerAccount &account)
{
    // Ending any earlier session first means its DELE marks are committed by QUIT before the new
    // login.
    disconnect();
    // A port equal to m_tlsPort starts TLS at once; any other port starts in clear and may upgrade
    // below.
    const bool implicitTls = account.port == m_tlsPort;
    m_connection.open(account.host, account.port, implicitTls);
    // A greeting other than +OK throws here, before anything is sent.
    status(); // the greeting
    if (!m_connection.encrypted()) {
        // Ask what the server can do; a server that offers STLS gets the
        // user name and password only over TLS.
        bool offersTls = false;
        m_connection.writeLine("CAPA");
        bool capaOk = true;
        // A server without CAPA answers -ERR, which is taken as "no STLS"; a Protocol error still
        // ends the connect.
        try {
            status();
        } catch (const MailError &e) {
            if (e.kind() != MailErrorKind::Refused)
                throw;
            capaOk = false;
        }
        if (capaOk)
            offersTls = Pop3Offers(readMultiline(64 * 1024, 0, {}), "STLS");
        if (offersTls) {
            // After the server's +OK to STLS the TLS handshake runs on the same connection, so
            // USER and PASS go encrypted.
            command("STLS");
            m_connection.startTls();
        } else if (!account.allowPlainLogin) {
            const QString server = m_connection.serverName();
            disconnect();
            throw MailError(MailErrorKind::Insecure, InsecureLoginRefusal(server, QStringLiteral("no STLS")));
        }
    }
    // Incremented before the login, so a failed login still yields a new session number.
    ++m_session;
    try {
        command("USER " + account.user.toUtf8());
        command("PASS " + account.password.toUtf8(), true);
    } catch (const MailError &e) {
        if (e.kind() != MailErrorKind::Refused)
            throw;
        const QString server = m_connection.serverName();
        abort();
        throw MailError(MailErrorKind::Login, QCoreApplication::translate("Pop3Client", "The mail server %1 refused the user name or password (%2).")
                                                  .arg(server, e.message().section(QStringLiteral("answered: "), 1)));
    }
}

// Only the lower bound is checked; a number beyond the mailbox is left to the server, which
// answers -ERR (Refused).
void Pop3Client::checkNumber(int n) const
{
    if (n < 1)
        throw MailError(MailErrorKind::Message, QCoreApplication::translate("Pop3Client", "There is no message number %1.").arg(n));
}

// The STAT text is "count size". A count that is not a number, or that exceeds
// m_limits.maxMessageCount, gives -1, and the connection is aborted.
int Pop3Client::CheckMessages()
{
    const QByteArray answer = command("STAT");
    const int count = ParseStatCount(answer, m_limits.maxMessageCount);
    if (count < 0) {
        const QString server = m_connection.serverName();
        abort();
        throw MailError(MailErrorKind::Protocol, QCoreApplication::translate("Pop3Client", "The mail server %1 reported an unusable message count: %2")
                                                     .arg(server, serverText(answer)));
    }
    return count;
}

qint64 Pop3Client::MessageSize(int n)
{
    checkNumber(n);
    // For example, "+OK 3 1200" leaves the text "3 1200", and ParseListSize takes the second word,
    // 1200.
    const QByteArray answer = command("LIST " + QByteArray::number(n));
    const qint64 size = ParseListSize(answer);
    if (size < 0) {
        const QString server = m_connection.serverName();
        abort();
        throw MailError(MailErrorKind::Protocol,
                        QCoreApplication::translate("Pop3Client", "The mail server %1 reported an unusable message size: %2").arg(server, serverText(answer)));
    }
    return size;
}

// Strips one leading dot from dot-stuffed lines and ends at a lone ".". The lines are rejoined
// with CRLF. The limit check counts the bytes kept so far, the new line and its CRLF. Going over
// it aborts, because the unread rest of the answer would leave the stream out of step.
QByteArray Pop3Client::readMultiline(qint64 limit, qint64 expected, const TransferProgress &progress)
{
    QByteArray out;
    // For example, expected 10,000 reserves 11,024 bytes, but never more than limit.
    if (expected > 0)
        out.reserve(qMin(expected + 1024, limit));
    qint64 lastReport = 0;
    for (;;) {
        QByteArray line = m_connection.readLine();
        if (Pop3EndOfAnswer(line))
            return out;
        if (out.size() + line.size() + 2 > limit) {
            const QString server = m_connection.serverName();
            abort();
            throw MailError(MailErrorKind::TooLarge, QCoreApplication::translate("Pop3Client", "The mail server %1 sent more than %2 bytes in one "
                                                                    "answer; the connection was closed.")
                                                         .arg(server)
                                                         .arg(limit));
        }
        out += line;
        out += "\r\n";
        // Reports after each further 64 KiB gathered, passing expected as the total (0 when
        // unknown).
        if (progress && out.size() - lastReport >= 65536) {
            lastReport = out.size();
            progress(out.size(), expected);
        }
    }
}

QByteArray Pop3Client::RetrieveHeader(int n)
{
    checkNumber(n);
    command("TOP " + QByteArray::number(n) + " 0");
    // The header limit is the smaller of maxMessageBytes and 4 << 20 = 4,194,304 bytes.
    return readMultiline(qMin<qint64>(m_limits.maxMessageBytes, qint64(4) << 20), 0, {});
}

QByteArray Pop3Client::Retrieve(int n, const TransferProgress &progress)
{
    // MessageSize checks n and reads the size before RETR is sent.
    const qint64 size = MessageSize(n);
    // For example, a size of 5,500,000 bytes gives (5,500,000 + 1,048,575) >> 20 = 6 MB, rounded
    // up. No RETR is sent and the connection stays open.
    if (size > m_limits.maxMessageBytes)
        throw MailError(MailErrorKind::TooLarge, QCoreApplication::translate("Pop3Client", "Message %1 is %2 MB, more than the %3 MB this program "
                                                                "reads; it was left on the server.")
                                                     .arg(n)
                                                     .arg((size + (1 << 20) - 1) >> 20)
                                                     .arg(m_limits.maxMessageBytes >> 20));
    command("RETR " + QByteArray::number(n));
    // Servers count line ends differently: leave room over the announced size.
    const QByteArray message = readMultiline(m_limits.maxMessageBytes + 65536, size, progress);
    // A final call reports the full count, even when the last part was smaller than one 64 KiB
    // step.
    if (progress)
        progress(message.size(), size);
    return message;
}

QList<QByteArray> Pop3Client::UniqueIds()
{
    command("UIDL");
    // For example, a maxMessageCount of 1000 allows 1000 × 84 + 1024 = 85,024 bytes.
    const QByteArray answer = readMultiline(qint64(m_limits.maxMessageCount) * 84 + 1024, 0, {});
    return ParseUidlAnswer(answer, m_limits.maxMessageCount);
}

void Pop3Client::Delete(int n)
{
    checkNumber(n);
    // Only marks the message; the server removes it when disconnect() sends QUIT.
    command("DELE " + QByteArray::number(n));
}

void Pop3Client::KeepAlive() { command("NOOP"); }

// When the connection is not open, only close() runs and no QUIT is sent. A MailError from QUIT is
// swallowed, and the connection is closed in either case.
void Pop3Client::disconnect()
{
    if (!m_connection.isOpen()) {
        m_connection.close();
        return;
    }
    try {
        m_connection.writeLine("QUIT");
        status();
    } catch (const MailError &) {
        // The session ends either way.
    }
    m_connection.close();
}

} // namespace orvane::mail
