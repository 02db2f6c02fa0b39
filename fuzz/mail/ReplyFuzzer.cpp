// libFuzzer target: what a POP3 or SMTP server answers, through the readers
// the mail clients use (status lines, counts, sizes, capabilities, UIDL
// lists, multi-line answers, SMTP reply lines and their extensions). The
// input is a server's side of a session, line by line. Nothing may crash,
// and what the readers give back must keep their promises.
#include "engines/mail/ServerReplies.h"

#include <cstdint>
#include <cstdlib>

using namespace orvane::mail;

namespace {

constexpr int kMaxCount = 1000;
constexpr int kMaxAnswerLines = 1000;

void pop3(const QList<QByteArray> &lines)
{
    QByteArray answer;
    for (QByteArray line : lines) {
        const Pop3Status s = ParsePop3Status(line);
        if (s.kind == Pop3Status::Kind::Ok) {
            const int count = ParseStatCount(s.text, kMaxCount);
            if (count < -1 || count > kMaxCount)
                abort();
            if (ParseListSize(s.text) < -1)
                abort();
        }
        int n = 0;
        QByteArray uid;
        if (ParseUidlLine(line, &n, &uid)) {
            if (n < 1 || uid.isEmpty() || uid.size() > 70)
                abort();
            for (const char c : uid)
                if (c < 0x21 || c > 0x7e)
                    abort();
        }
        const QByteArray before = line;
        const bool end = Pop3EndOfAnswer(line);
        if (end != (before == "."))
            abort();
        if (end)
            break;
        answer += line + "\r\n";
    }
    const QList<QByteArray> ids = ParseUidlAnswer(answer, kMaxCount);
    if (ids.size() > kMaxCount)
        abort();
    Pop3Offers(answer, "STLS");
}

void smtp(const QList<QByteArray> &lines)
{
    // As the client reads a reply: lines up to the last one, bounded.
    QList<QByteArray> texts;
    for (const QByteArray &line : lines) {
        const SmtpReplyLine r = ParseSmtpReplyLine(line);
        if (!r.valid)
            break;
        if (r.code < 200 || r.code > 599)
            abort();
        if (texts.size() >= kMaxAnswerLines)
            break;
        texts << r.text;
        if (r.last)
            break;
    }
    bool present = false;
    for (const QByteArray keyword : {QByteArray("AUTH"), QByteArray("SIZE"), QByteArray("STARTTLS")}) {
        const QList<QByteArray> words = SmtpExtension(texts, keyword, &present);
        if (!present && !words.isEmpty())
            abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    QList<QByteArray> lines = raw.split('\n');
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    pop3(lines);
    smtp(lines);
    return 0;
}
