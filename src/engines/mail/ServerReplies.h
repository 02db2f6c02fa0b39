#pragma once
// The pieces of POP3 (RFC 1939, 2449) and SMTP (RFC 5321) answers the
// clients read, as plain functions over one line or one answer. The servers
// are untrusted: every function accepts any bytes and says "unusable" rather
// than guess.
#include <QByteArray>
#include <QList>

namespace orvane::mail {

// A POP3 status line: "+OK text", "-ERR text", or anything else.
struct Pop3Status {
    enum class Kind { Ok, Err, Invalid };
    Kind kind = Kind::Invalid;
    QByteArray text; // after the status word, trimmed
};
Pop3Status ParsePop3Status(const QByteArray &line);

// The message count of a STAT answer ("count size"); -1 when it is no number
// from 0 to maxCount.
int ParseStatCount(const QByteArray &answer, int maxCount);
// The size of a LIST n answer ("n size"); -1 when it is no number.
qint64 ParseListSize(const QByteArray &answer);

// One line of a UIDL answer: "n unique-id" (the id 1 to 70 characters from
// 0x21 to 0x7E). False for anything else.
bool ParseUidlLine(const QByteArray &line, int *number, QByteArray *uid);

// A whole UIDL answer (lines joined by line ends): the id of every message
// by number (index 0 is message 1), an empty id for a number not listed.
// Lines that are no "n id", and numbers over maxCount, are passed over.
QList<QByteArray> ParseUidlAnswer(const QByteArray &answer, int maxCount);

// A line of a POP3 multi-line answer: true when it is the final ".";
// otherwise line loses a leading dot of dot-stuffing.
bool Pop3EndOfAnswer(QByteArray &line);

// True when the CAPA lines (joined by line ends) name the capability.
bool Pop3Offers(const QByteArray &capabilities, const QByteArray &name);

// One line of an SMTP reply: "250-text" (more lines follow) or "250 text"
// (the last), or a bare "250".
struct SmtpReplyLine {
    bool valid = false;
    int code = 0;
    bool last = true;
    QByteArray text;
};
SmtpReplyLine ParseSmtpReplyLine(const QByteArray &line);

// The words after the keyword of the EHLO line that starts with it
// ("AUTH PLAIN LOGIN" gives PLAIN, LOGIN), upper case; present says whether
// there is such a line.
QList<QByteArray> SmtpExtension(const QList<QByteArray> &extensions, const QByteArray &keyword, bool *present = nullptr);

} // namespace orvane::mail
