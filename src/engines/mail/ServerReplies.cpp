/*
 * Stateless parsers for single POP3 and SMTP server lines or whole answers. Each one turns
 * arbitrary bytes into a value or a marker for "unusable": -1, false, Kind::Invalid, or valid ==
 * false. The helpers decimal and words are shared by the numeric and word-based parsers.
 */
#include "engines/mail/ServerReplies.h"

namespace orvane::mail {

// For example, "+OK 2 320" gives Ok with the text "2 320". An Invalid status keeps the whole line
// for the error text.
Pop3Status ParsePop3Status(const QByteArray &line)
{
    Pop3Status s;
    if (line.startsWith("+OK")) {
        s.kind = Pop3Status::Kind::Ok;
        s.text = line.mid(3).trimmed();
    } else if (line.startsWith("-ERR")) {
        s.kind = Pop3Status::Kind::Err;
        s.text = line.mid(4).trimmed();
    } else {
        s.text = line;
    }
    return s;
}

namespace {

// A decimal number of at most 18 digits (no sign, no blanks); -1 otherwise.
qint64 decimal(const QByteArray &word)
{
    // At most 18 digits keeps n below 10^18, under the qint64 maximum of about 9.22 × 10^18, so
    // the loop cannot overflow.
    if (word.isEmpty() || word.size() > 18)
        return -1;
    qint64 n = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

// simplified() trims and collapses runs of whitespace. Empty input yields one empty word, which
// decimal rejects.
QList<QByteArray> words(const QByteArray &text) { return text.simplified().split(' '); }

} // namespace

int ParseStatCount(const QByteArray &answer, int maxCount)
{
    // For example, "5 12000" gives 5, provided 5 ≤ maxCount.
    const qint64 count = decimal(words(answer).value(0));
    return count < 0 || count > maxCount ? -1 : int(count);
}

qint64 ParseListSize(const QByteArray &answer) { return decimal(words(answer).value(1)); }

bool ParseUidlLine(const QByteArray &line, int *number, QByteArray *uid)
{
    const QList<QByteArray> parts = words(line);
    if (parts.size() != 2)
        return false;
    const qint64 n = decimal(parts[0]);
    // The number must also fit an int for the out parameter.
    if (n < 1 || n > 0x7fffffff)
        return false;
    const QByteArray &id = parts[1];
    if (id.isEmpty() || id.size() > 70)
        return false;
    for (const char c : id)
        if (c < 0x21 || c > 0x7e)
            return false;
    *number = int(n);
    *uid = id;
    return true;
}

QList<QByteArray> ParseUidlAnswer(const QByteArray &answer, int maxCount)
{
    QList<QByteArray> ids;
    for (const QByteArray &line : answer.split('\n')) {
        int n = 0;
        QByteArray uid;
        // trimmed() drops the CR left by splitting on LF. Because numbers above maxCount are
        // skipped, resize never grows past maxCount. For example, the single line "2 abc" gives
        // ["", "abc"], and a repeated number keeps the later id.
        if (!ParseUidlLine(line.trimmed(), &n, &uid) || n > maxCount)
            continue;
        if (n > ids.size())
            ids.resize(n);
        ids[n - 1] = uid;
    }
    return ids;
}

// ".." becomes "." and is kept as data; only a lone "." ends the answer.
bool Pop3EndOfAnswer(QByteArray &line)
{
    if (line == ".")
        return true;
    if (line.startsWith('.'))
        line.remove(0, 1);
    return false;
}

// Only the first word is upper-cased, so name must be given in upper case; a line "stls" then
// matches "STLS".
bool Pop3Offers(const QByteArray &capabilities, const QByteArray &name)
{
    for (const QByteArray &cap : capabilities.split('\n'))
        if (words(cap).value(0).toUpper() == name)
            return true;
    return false;
}

SmtpReplyLine ParseSmtpReplyLine(const QByteArray &line)
{
    SmtpReplyLine r;
    if (line.size() < 3)
        return r;
    // For example, "250-SIZE 1000" is valid with last false and text "SIZE 1000".
    const qint64 code = decimal(line.left(3));
    if (code < 200 || code > 599)
        return r;
    if (line.size() > 3 && line[3] != '-' && line[3] != ' ')
        return r;
    r.valid = true;
    r.code = int(code);
    // A bare "250" counts as the last line, with empty text.
    r.last = line.size() <= 3 || line[3] == ' ';
    r.text = line.mid(4);
    return r;
}

// Returns the words after the keyword, or an empty list with present false when no line starts
// with it.
QList<QByteArray> SmtpExtension(const QList<QByteArray> &extensions, const QByteArray &keyword, bool *present)
{
    if (present)
        *present = false;
    for (const QByteArray &line : extensions) {
        QList<QByteArray> w = line.simplified().toUpper().split(' ');
        if (w.value(0) != keyword)
            continue;
        if (present)
            *present = true;
        w.removeFirst();
        return w;
    }
    return {};
}

} // namespace orvane::mail
