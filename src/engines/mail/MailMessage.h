#pragma once
// A mail message as the mail panel reads and composes it: header texts,
// body lines and an ordered list of parts, each a text part or a file
// attachment. Built into and parsed from MIME (RFC 2045-2049, 2047, 2231)
// with GMime; UUE blocks met inside text are taken out as attachments.
//
// Parsing is for untrusted input: it never throws for a malformed message
// (what can be read is kept), and it bounds the number of parts and their
// nesting.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace orvane::mail {

struct MailPart {
    enum class Kind { Text, Attachment };
    Kind kind = Kind::Text;
    QString contentType;   // "text/plain", "text/html", "image/jpeg", ...
    QStringList lines;     // a text part's text, by lines
    QString fileName;      // an attachment's name as the message gives it (decoded)
    QByteArray data;       // an attachment's content (decoded); empty while sourcePath holds it
    QString sourcePath;    // an attachment to send, read from this file when the message is built
    bool inlinePart = false; // shown inside the message (Content-Disposition: inline)
    QString contentId;     // for inline parts referred to from HTML ("cid:")

    static MailPart text(const QStringList &lines, const QString &type = QStringLiteral("text/plain"));
    static MailPart fileAttachment(const QString &path); // name from the path, content read when sent
    static MailPart attachment(const QString &name, const QByteArray &data, const QString &type = {});
};

struct ParseLimits;

struct MailMessage {
    QString from;       // "Name <address>" or the address
    QString replyTo;
    QString recipients; // To, as text ("a@x, Bea <b@y>")
    QString cc;
    QString subject;
    QDateTime date;     // invalid when the message has none
    QStringList body;   // the text of a message without parts
    std::vector<MailPart> parts;
    // Parts the parser left out: nested deeper than it reads, and beyond the
    // number of parts it keeps (ParseLimits).
    int partsTooDeep = 0;
    int partsOverLimit = 0;

    void clear() { *this = MailMessage(); }
    // Drops the body and every part (the headers stay).
    void clearBody()
    {
        body.clear();
        parts.clear();
    }
    int attachmentCount() const;
    // A sentence naming the parts left out, for the reader; empty when
    // nothing was.
    QString leftOutText(const ParseLimits &limits) const;
};

struct ParseLimits {
    int maxParts = 500;
    int maxDepth = 20;
    qint64 maxTextBytes = qint64(16) << 20; // text kept from one part
};

// The header fields and parts of a raw message. A header-only text (as TOP
// returns it) gives the header fields and no parts.
MailMessage ParseMessage(const QByteArray &raw, const ParseLimits &limits = {});

struct BuildOptions {
    QDateTime date;          // the Date header; now when invalid
    QString messageIdDomain = QStringLiteral("orvane.localhost");
    qint64 maxAttachmentBytes = qint64(200) << 20; // one attachment file
};

// The message in MIME form, CRLF line ends. The body lines become the first
// text/plain part; the parts follow in order (attachments base64, names
// encoded for non-ASCII). Throws MailError (kind Message) for an attachment
// file that cannot be read or is over the limit, or a header with a line break.
QByteArray BuildMessage(const MailMessage &message, const BuildOptions &options = {});

// The message's date as the mail list shows it: "05 Mar 2024 09:07:02" in
// local time; empty for an invalid date.
QString MailDateText(const QDateTime &date);

// UUE blocks ("begin 644 name" ... "end") in a text: the files, and the text
// without them.
struct UuDecoded {
    QStringList text;
    std::vector<MailPart> files;
};
UuDecoded ExtractUuBlocks(const QStringList &lines, qint64 maxBytes = qint64(64) << 20);

// Lines of a text with any line end (CRLF, LF, CR).
QStringList SplitLines(const QString &text);

} // namespace orvane::mail
