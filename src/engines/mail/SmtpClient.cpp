/*
 * Sends one message per call on a fresh connection. send checks the addresses and opens the
 * connection, using TLS at once on m_tlsPort, then requires a 220 greeting. It then sends EHLO,
 * upgrades with STARTTLS when offered and greets again, authenticates, checks SIZE, and sends MAIL
 * and RCPT, DATA through sendData, and QUIT. reply() gathers continuation lines, command() writes
 * and then reads, and expect() also requires a reply class. recipientAddresses is separate: it
 * splits typed recipient text into the bare addresses send expects.
 */
#include "engines/mail/SmtpClient.h"

#include "engines/mail/ServerReplies.h"
#include "engines/mail/ServerText.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace orvane::mail {

SmtpClient::SmtpClient(ConnectionOptions options, MailLimits limits)
    : m_connection(options, limits), m_limits(limits), m_tlsPort(options.smtpTlsPort)
{
}

// Each line is parsed; the code kept is the last line's, and the texts are kept in order without
// the code. For example, "250-a" then "250 b" gives code 250 and lines [a, b]. A malformed line,
// or too many lines, closes the connection, since the rest cannot be parsed.
SmtpClient::Reply SmtpClient::reply()
{
    Reply r;
    for (;;) {
        const QByteArray line = m_connection.readLine();
        const SmtpReplyLine parsed = ParseSmtpReplyLine(line);
        if (!parsed.valid) {
            const QString server = m_connection.serverName();
            m_connection.close();
            throw MailError(MailErrorKind::Protocol, QCoreApplication::translate("SmtpClient", "The mail server %1 does not answer as an SMTP "
                                                                    "server: %2")
                                                         .arg(server, serverText(line)));
        }
        // Checked before appending, so at most maxAnswerLines lines are kept.
        if (r.lines.size() >= m_limits.maxAnswerLines) {
            const QString server = m_connection.serverName();
            m_connection.close();
            throw MailError(MailErrorKind::TooLarge,
                            QCoreApplication::translate("SmtpClient", "The mail server %1 sent an answer of too many lines.").arg(server));
        }
        r.code = parsed.code;
        r.lines << parsed.text;
        if (parsed.last)
            return r;
    }
}

SmtpClient::Reply SmtpClient::command(const QByteArray &line)
{
    m_connection.writeLine(line);
    return reply();
}

// wantedClass is the first digit of the code: 2 for 250, or 3 for the 354 reply to DATA. For
// example, 550 / 100 = 5 ≠ 2, so Refused is thrown with "550" and the server's text.
SmtpClient::Reply SmtpClient::expect(const QByteArray &line, int wantedClass, const QString &what)
{
    const Reply r = command(line);
    if (r.code / 100 != wantedClass)
        throw MailError(MailErrorKind::Refused, QCoreApplication::translate("SmtpClient", "The mail server %1 refused %2: %3 %4")
                                                    .arg(m_connection.serverName(), what)
                                                    .arg(r.code)
                                                    .arg(serverText(r.lines.join(' '))));
    return r;
}

// The first EHLO line is the server's greeting, so the extensions start at index 1. A non-250
// reply falls back to HELO, which yields no extensions, so STARTTLS, AUTH and SIZE are then never
// seen. An empty name is sent as "localhost".
QList<QByteArray> SmtpClient::hello(const QString &name)
{
    const QByteArray helo = name.toUtf8().isEmpty() ? QByteArray("localhost") : name.toUtf8();
    const Reply ehlo = command("EHLO " + helo);
    if (ehlo.code == 250)
        return ehlo.lines.mid(1);
    expect("HELO " + helo, 2, QCoreApplication::translate("SmtpClient", "the greeting"));
    return {};
}

namespace {

QList<QByteArray> extension(const QList<QByteArray> &extensions, const QByteArray &keyword, bool *present = nullptr)
{
    return SmtpExtension(extensions, keyword, present);
}

void refuseLineBreaks(const QString &text, const QString &what)
{
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0)))
        throw MailError(MailErrorKind::Message, QCoreApplication::translate("SmtpClient", "The %1 holds a line break.").arg(what));
}

} // namespace

// Returns the mechanism used, or empty when no login took place. It runs after any STARTTLS, so
// encrypted() reflects the upgraded connection, and PLAIN is preferred over LOGIN.
QString SmtpClient::authenticate(const SmtpAccount &account, const QList<QByteArray> &extensions)
{
    if (account.auth == SmtpAuth::None)
        return {};
    bool offered = false;
    const QList<QByteArray> mechanisms = extension(extensions, "AUTH", &offered);
    if (!offered)
        return {}; // a server without AUTH takes mail without a login (or refuses the sender)
    // The check comes before the user name and password are inspected or sent.
    if (!m_connection.encrypted() && !account.allowPlainLogin)
        throw MailError(MailErrorKind::Insecure,
                        InsecureLoginRefusal(m_connection.serverName(), QStringLiteral("no STARTTLS")));
    refuseLineBreaks(account.user, QCoreApplication::translate("SmtpClient", "user name"));
    refuseLineBreaks(account.password, QStringLiteral("password"));
    const QByteArray user = account.user.toUtf8(), password = account.password.toUtf8();
    try {
        if (mechanisms.contains("PLAIN")) {
            // The token is the base64 of NUL, user, NUL, password, with an empty authorization
            // identity. For example, user "a" with password "b" gives bytes 00 61 00 62, which
            // encode as "AGEAYg==".
            const QByteArray token = (QByteArray(1, '\0') + user + QByteArray(1, '\0') + password).toBase64();
            expect("AUTH PLAIN " + token, 2, QCoreApplication::translate("SmtpClient", "the login"));
            return QStringLiteral("PLAIN");
        }
        if (mechanisms.contains("LOGIN")) {
            // Each 334 asks for the next base64 value. Any other reply stops the exchange early,
            // and its code decides: for example, 535 after the password throws Refused, which
            // becomes Login below.
            Reply r = command("AUTH LOGIN");
            if (r.code == 334)
                r = command(user.toBase64());
            if (r.code == 334)
                r = command(password.toBase64());
            if (r.code / 100 != 2)
                throw MailError(MailErrorKind::Refused, QStringLiteral("%1 %2").arg(r.code).arg(serverText(r.lines.join(' '))));
            return QStringLiteral("LOGIN");
        }
    } catch (const MailError &e) {
        if (e.kind() != MailErrorKind::Refused)
            throw;
        throw MailError(MailErrorKind::Login, QCoreApplication::translate("SmtpClient", "The mail server %1 refused the user name or password (%2).")
                                                  .arg(m_connection.serverName(), e.message()));
    }
    // Reached when AUTH is offered but lists neither PLAIN nor LOGIN.
    throw MailError(MailErrorKind::Login, QCoreApplication::translate("SmtpClient", "The mail server %1 offers no login this program knows (it offers "
                                                         "%2).")
                                              .arg(m_connection.serverName(), QString::fromLatin1(mechanisms.join(' '))));
}

// Needs a 3xx reply to DATA, and a block is written each time it reaches 64 KiB. The progress
// counts bytes written, including added CRs and dots, against the message size.
void SmtpClient::sendData(const QByteArray &message, const TransferProgress &progress)
{
    expect("DATA", 3, QCoreApplication::translate("SmtpClient", "the message"));
    // CRLF line ends, a leading dot doubled, written in blocks.
    QByteArray block;
    block.reserve(1 << 17);
    qint64 done = 0;
    qsizetype start = 0;
    const qsizetype size = message.size();
    while (start < size) {
        qsizetype end = message.indexOf('\n', start);
        // Text after the last LF becomes one final line, still given CRLF. For example, "a\nb" is
        // sent as "a\r\nb\r\n". A message ending in "\n" adds no empty line, because start then
        // reaches size.
        if (end < 0)
            end = size;
        qsizetype lineEnd = end;
        if (lineEnd > start && message[lineEnd - 1] == '\r')
            --lineEnd;
        // start < size holds inside the loop, so the index is valid. For example, ".x" is sent as
        // "..x", so the server does not read it as the end of data.
        if (message[start] == '.')
            block += '.';
        block.append(message.constData() + start, lineEnd - start);
        block += "\r\n";
        start = end + 1;
        if (block.size() >= (1 << 16)) {
            m_connection.write(block);
            done += block.size();
            block.clear();
            if (progress)
                progress(done, size);
        }
    }
    // The data always ends with CRLF before this final ".", so it stands alone on its line.
    block += ".\r\n";
    m_connection.write(block);
    if (progress)
        progress(size, size);
}

// All input checks run before any connection. A '<' or '>' in a recipient is refused because each
// address is wrapped in angle brackets in RCPT TO.
SmtpReport SmtpClient::send(const SmtpAccount &account, const QString &from, const QStringList &recipients,
                            const QByteArray &message, const TransferProgress &progress)
{
    refuseLineBreaks(from, QCoreApplication::translate("SmtpClient", "sender address"));
    for (const QString &to : recipients) {
        refuseLineBreaks(to, QCoreApplication::translate("SmtpClient", "recipient address"));
        if (to.contains(QLatin1Char('<')) || to.contains(QLatin1Char('>')))
            throw MailError(MailErrorKind::Message, QStringLiteral("'%1' is not an e-mail address.").arg(to));
    }
    if (recipients.isEmpty())
        throw MailError(MailErrorKind::Message, QCoreApplication::translate("SmtpClient", "The message has no recipient: enter an address in To."));
    SmtpReport report;
    try {
        // From here on, any exception reaches the catch (...) below, which closes the connection
        // before rethrowing.
        m_connection.open(account.host, account.port, account.port == m_tlsPort);
        const Reply greeting = reply();
        if (greeting.code != 220)
            throw MailError(MailErrorKind::Refused, QCoreApplication::translate("SmtpClient", "The mail server %1 does not take mail now: %2 %3")
                                                        .arg(m_connection.serverName())
                                                        .arg(greeting.code)
                                                        .arg(serverText(greeting.lines.join(' '))));
        QList<QByteArray> extensions = hello(account.heloName);
        bool offersTls = false;
        // Only the presence of STARTTLS matters; its arguments are ignored.
        extension(extensions, "STARTTLS", &offersTls);
        if (!m_connection.encrypted() && offersTls) {
            expect("STARTTLS", 2, QCoreApplication::translate("SmtpClient", "a secure connection"));
            m_connection.startTls();
            // The EHLO list asked over TLS replaces the one from the clear connection, so AUTH and
            // SIZE come from the encrypted greeting.
            extensions = hello(account.heloName);
        }
        report.encrypted = m_connection.encrypted();
        report.authMechanism = authenticate(account, extensions);

        bool sizeOffered = false;
        // A missing or non-numeric SIZE value gives 0, and then no limit is applied. For example,
        // "SIZE 10240000" with a 12,000,000-byte message is refused as 10000 KB against 11718 KB.
        const qint64 maxSize = extension(extensions, "SIZE", &sizeOffered).value(0).toLongLong();
        if (sizeOffered && maxSize > 0 && message.size() > maxSize)
            throw MailError(MailErrorKind::TooLarge, QCoreApplication::translate("SmtpClient", "The mail server %1 takes messages up to %2 KB; this "
                                                                    "one is %3 KB.")
                                                         .arg(m_connection.serverName())
                                                         .arg(maxSize / 1024)
                                                         .arg(message.size() / 1024));
        QByteArray mailFrom = "MAIL FROM:<" + from.trimmed().toUtf8() + ">";
        // The SIZE= parameter is sent only to a server that offered SIZE.
        if (sizeOffered)
            mailFrom += " SIZE=" + QByteArray::number(message.size());
        expect(mailFrom, 2, QCoreApplication::translate("SmtpClient", "the sender %1").arg(from));
        for (const QString &to : recipients)
            expect("RCPT TO:<" + to.trimmed().toUtf8() + ">", 2, QCoreApplication::translate("SmtpClient", "the recipient %1").arg(to));
        sendData(message, progress);
        // This is the server's reply to the closing ".", which decides whether the message was
        // taken.
        const Reply accepted = reply();
        if (accepted.code / 100 != 2)
            throw MailError(MailErrorKind::Refused, QCoreApplication::translate("SmtpClient", "The mail server %1 refused the message: %2 %3")
                                                        .arg(m_connection.serverName())
                                                        .arg(accepted.code)
                                                        .arg(serverText(accepted.lines.join(' '))));
        report.finalAnswer = serverText(accepted.lines.join(' '));
        try {
            command("QUIT");
        } catch (const MailError &) {
            // The message is accepted; how the server ends the session does not matter.
        }
    } catch (...) {
        m_connection.close();
        throw;
    }
    m_connection.close();
    return report;
}

// A quote toggles quoted mode, and '<' raises a depth that '>' lowers. Separators inside quotes or
// brackets stay part of the entry. For example, "\"Doe, J\" <j@x>; k@y" gives the entries "\"Doe,
// J\" <j@x>" and " k@y".
QStringList recipientAddresses(const QString &text)
{
    // Entries separated by "," or ";" outside quotes and angle brackets.
    QStringList entries;
    QString current;
    bool quoted = false;
    int angle = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('<'))
            ++angle;
        else if (!quoted && c == QLatin1Char('>') && angle > 0)
            --angle;
        if (!quoted && angle == 0 && (c == QLatin1Char(',') || c == QLatin1Char(';'))) {
            entries << current;
            current.clear();
            continue;
        }
        current += c;
    }
    entries << current;

    // An address needs exactly one '@', with no whitespace, angle brackets, commas, semicolons or
    // quotes on either side. Empty entries, such as after a trailing ";", are skipped.
    static const QRegularExpression address(QStringLiteral("^[^\\s<>@,;\"]+@[^\\s<>@,;\"]+$"));
    QStringList out;
    for (QString entry : entries) {
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        QString candidate = entry;
        // The last '<' and the last '>' are used. For example, "Bea <b@y>" gives the candidate
        // "b@y"; an entry without a bracket pair is checked as it stands.
        const int open = entry.lastIndexOf(QLatin1Char('<'));
        const int close = entry.lastIndexOf(QLatin1Char('>'));
        if (open >= 0 && close > open)
            candidate = entry.mid(open + 1, close - open - 1).trimmed();
        if (!address.match(candidate).hasMatch())
            throw MailError(MailErrorKind::Message, QStringLiteral("'%1' is not an e-mail address.").arg(entry));
        out << candidate;
    }
    return out;
}

} // namespace orvane::mail
