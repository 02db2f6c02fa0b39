/*
 * Parses raw messages with GMime into a MailMessage, and builds outgoing messages from one.
 * ParseMessage takes the headers, then either keeps a lone, unattached text part as the body or
 * hands the MIME tree to Walker. Walker collects text and attachment parts into out.parts within
 * the ParseLimits depth and count limits, and tallies the parts it leaves out. UUE blocks found in
 * any text are held back and appended after the walk by flushPending. BuildMessage goes the other
 * way: addresses, subject, date and message id, then one MIME part per body or MailPart, wrapped
 * in multipart/mixed when there is more than one, and written with CRLF line ends.
 */
#include "engines/mail/MailMessage.h"

#include "engines/mail/MailConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QRegularExpression>

// glib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gmime/gmime.h>
#pragma pop_macro("signals")

#include <mutex>
#include <QCoreApplication>

namespace orvane::mail {

namespace {

// Both ParseMessage and BuildMessage call this; call_once runs g_mime_init once per process, even
// when threads reach it together.
void initGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Owns one reference of a GObject.
template <typename T>
class GRef {
public:
    GRef() = default;
    explicit GRef(T *p) : m_p(p) {}
    ~GRef() { reset(); }
    GRef(const GRef &) = delete;
    GRef &operator=(const GRef &) = delete;
    T *get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    void reset(T *p = nullptr)
    {
        if (m_p)
            g_object_unref(m_p);
        m_p = p;
    }

private:
    T *m_p = nullptr;
};

// Frees strings that GMime hands over for the caller to free.
struct GFree {
    void operator()(void *p) const { g_free(p); }
};
using GChars = std::unique_ptr<char, GFree>;

QString fromUtf8(const char *text) { return text ? QString::fromUtf8(text) : QString(); }

// An absent or empty list gives an empty string. FALSE asks for the decoded, readable form of the
// addresses.
QString addressText(InternetAddressList *list)
{
    if (!list || internet_address_list_length(list) == 0)
        return {};
    GChars text(internet_address_list_to_string(list, nullptr, FALSE));
    return fromUtf8(text.get());
}

// Writing the data wrapper into a memory stream undoes the transfer encoding, such as base64 or
// quoted-printable. The result is cut to maxBytes.
QByteArray decodedContent(GMimePart *part, qint64 maxBytes)
{
    GMimeDataWrapper *content = g_mime_part_get_content(part);
    if (!content)
        return {};
    GRef<GMimeStream> stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, stream.get());
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
    if (!bytes)
        return {};
    return QByteArray(reinterpret_cast<const char *>(bytes->data), int(qMin<qint64>(bytes->len, maxBytes)));
}

// The preferred suffix of a known MIME type, such as "pdf" for "application/pdf"; "bin" when the
// type is unknown or has no suffix.
QString extensionFor(const QString &mimeType)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(mimeType);
    const QString suffix = type.isValid() ? type.preferredSuffix() : QString();
    return suffix.isEmpty() ? QStringLiteral("bin") : suffix;
}

// Fills m_out.parts in the order of the MIME tree. UUE files from texts are held in m_pending
// until flushPending, so they come after every part the walk adds.
class Walker {
public:
    Walker(MailMessage &out, const ParseLimits &limits) : m_out(out), m_limits(limits) {}

    // The root has depth 0 and each multipart adds one level. The depth check comes first, so a
    // subtree that is both too deep and over the part count is counted only as too deep. Each
    // skipped subtree adds its whole count of leaves, not one.
    void walk(GMimeObject *object, int depth)
    {
        if (!object)
            return;
        if (depth > m_limits.maxDepth) {
            m_out.partsTooDeep += countParts(object);
            return;
        }
        if (int(m_out.parts.size()) >= m_limits.maxParts) {
            m_out.partsOverLimit += countParts(object);
            return;
        }
        if (GMIME_IS_MULTIPART(object)) {
            GMimeMultipart *multi = GMIME_MULTIPART(object);
            const int count = g_mime_multipart_get_count(multi);
            for (int i = 0; i < count; ++i)
                walk(g_mime_multipart_get_part(multi, i), depth + 1);
            return;
        }
        // An attached message is not walked into. It becomes a single .eml attachment holding the
        // whole inner message.
        if (GMIME_IS_MESSAGE_PART(object)) {
            addMessagePart(GMIME_MESSAGE_PART(object));
            return;
        }
        if (GMIME_IS_PART(object))
            addPart(GMIME_PART(object));
    }

private:
    // The leaf parts under object, walked without recursion (a hostile
    // message nests thousands deep).
    static int countParts(GMimeObject *object)
    {
        int count = 0;
        std::vector<GMimeObject *> stack{object};
        while (!stack.empty()) {
            GMimeObject *o = stack.back();
            stack.pop_back();
            if (!o)
                continue;
            if (!GMIME_IS_MULTIPART(o)) {
                ++count;
                continue;
            }
            GMimeMultipart *multi = GMIME_MULTIPART(o);
            const int n = g_mime_multipart_get_count(multi);
            // GMime stops nesting at its own depth: what lies deeper stays
            // unparsed text of an empty multipart, and counts as one part.
            const char *prologue = g_mime_multipart_get_prologue(multi);
            // An empty multipart with a non-empty prologue is text that GMime left unparsed below
            // its own depth limit; it counts as one part.
            if (n == 0 && prologue && *prologue)
                ++count;
            for (int i = 0; i < n; ++i)
                stack.push_back(g_mime_multipart_get_part(multi, i));
        }
        return count;
    }

    // The name comes from the inner subject, with whitespace simplified and cut to 80 characters,
    // then ".eml" appended. A subject "Re:   hello" gives "Re: hello.eml"; no inner message or no
    // subject gives "message.eml".
    void addMessagePart(GMimeMessagePart *part)
    {
        GMimeMessage *inner = g_mime_message_part_get_message(part);
        MailPart p;
        p.kind = MailPart::Kind::Attachment;
        p.contentType = QStringLiteral("message/rfc822");
        if (inner) {
            GRef<GMimeStream> stream(g_mime_stream_mem_new());
            g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, stream.get());
            GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
            if (bytes)
                p.data = QByteArray(reinterpret_cast<const char *>(bytes->data), int(bytes->len));
            p.fileName = fromUtf8(g_mime_message_get_subject(inner)).simplified();
        }
        p.fileName = (p.fileName.isEmpty() ? QStringLiteral("message") : p.fileName.left(80)) + QStringLiteral(".eml");
        m_out.parts.push_back(std::move(p));
    }

    void addPart(GMimePart *part)
    {
        GMimeContentType *type = g_mime_object_get_content_type(GMIME_OBJECT(part));
        // Media type and subtype are lower-cased so comparisons ignore case. A part without a
        // media type is taken as text/plain.
        const QString mediaType = type ? fromUtf8(g_mime_content_type_get_media_type(type)).toLower() : QString();
        const QString subType = type ? fromUtf8(g_mime_content_type_get_media_subtype(type)).toLower() : QString();
        const QString fullType = mediaType.isEmpty() ? QStringLiteral("text/plain") : mediaType + QLatin1Char('/') + subType;
        const QString fileName = fromUtf8(g_mime_part_get_filename(part));
        const char *disposition = g_mime_object_get_disposition(GMIME_OBJECT(part));
        const bool isAttachment = disposition && g_ascii_strcasecmp(disposition, "attachment") == 0;
        const bool readable = fullType == QLatin1String("text/plain") || fullType == QLatin1String("text/html");

        // Only plain or HTML text with no file name and no "attachment" disposition is shown as
        // text. Any other part, text included, becomes an attachment.
        if (readable && fileName.isEmpty() && !isAttachment && GMIME_IS_TEXT_PART(part)) {
            GChars text(g_mime_text_part_get_text(GMIME_TEXT_PART(part)));
            QByteArray bytes(text.get());
            if (bytes.size() > m_limits.maxTextBytes)
                bytes.truncate(m_limits.maxTextBytes);
            MailPart p = MailPart::text(SplitLines(QString::fromUtf8(bytes)), fullType);
            takeUuBlocks(p.lines);
            m_out.parts.push_back(std::move(p));
            return;
        }
        MailPart p;
        p.kind = MailPart::Kind::Attachment;
        p.contentType = fullType;
        p.fileName = fileName;
        // The decoded content is capped at 2^31 bytes.
        p.data = decodedContent(part, qint64(1) << 31);
        p.inlinePart = disposition && g_ascii_strcasecmp(disposition, "inline") == 0;
        p.contentId = fromUtf8(g_mime_part_get_content_id(part));
        // An unnamed part is named from its position and type: the third part, of type
        // application/pdf, becomes "part3.pdf".
        if (p.fileName.isEmpty())
            p.fileName = QStringLiteral("part%1.%2").arg(m_out.parts.size() + 1).arg(extensionFor(fullType));
        m_out.parts.push_back(std::move(p));
    }

public:
    // UUE files inside a text become attachments after it.
    void takeUuBlocks(QStringList &lines)
    {
        UuDecoded uu = ExtractUuBlocks(lines);
        if (uu.files.empty())
            return;
        lines = uu.text;
        for (MailPart &f : uu.files)
            m_pending.push_back(std::move(f));
    }
    // Runs after the walk. Each held file still counts against maxParts, and each one that does
    // not fit adds one to partsOverLimit.
    void flushPending()
    {
        for (MailPart &f : m_pending) {
            if (int(m_out.parts.size()) < m_limits.maxParts)
                m_out.parts.push_back(std::move(f));
            else
                ++m_out.partsOverLimit;
        }
        m_pending.clear();
    }

private:
    MailMessage &m_out;
    const ParseLimits &m_limits;
    std::vector<MailPart> m_pending;
};

// Keeps the UTC offset the date header gave, so the time reads as the sender wrote it. No date
// gives an invalid QDateTime.
QDateTime fromGDateTime(GDateTime *date)
{
    if (!date)
        return {};
    const qint64 secs = g_date_time_to_unix(date);
    const int offset = int(g_date_time_get_utc_offset(date) / G_TIME_SPAN_SECOND);
    return QDateTime::fromSecsSinceEpoch(secs, Qt::OffsetFromUTC, offset);
}

} // namespace

MailPart MailPart::text(const QStringList &lines, const QString &type)
{
    MailPart p;
    p.kind = Kind::Text;
    p.contentType = type;
    p.lines = lines;
    return p;
}

MailPart MailPart::fileAttachment(const QString &path)
{
    MailPart p;
    p.kind = Kind::Attachment;
    p.sourcePath = path;
    p.fileName = QFileInfo(path).fileName();
    return p;
}

MailPart MailPart::attachment(const QString &name, const QByteArray &data, const QString &type)
{
    MailPart p;
    p.kind = Kind::Attachment;
    p.fileName = name;
    p.data = data;
    p.contentType = type;
    return p;
}

// Numbers use the C locale, so they read the same everywhere. With both counts set, the two
// phrases are joined by " and " in one sentence. With neither set, the text is empty.
QString MailMessage::leftOutText(const ParseLimits &limits) const
{
    QStringList what;
    const QLocale c = QLocale::c();
    if (partsTooDeep > 0)
        what << QCoreApplication::translate("MailMessage", "%1 part(s) nested more than %2 levels deep").arg(c.toString(partsTooDeep)).arg(limits.maxDepth);
    if (partsOverLimit > 0)
        what << QCoreApplication::translate("MailMessage", "%1 part(s) beyond the first %2").arg(c.toString(partsOverLimit)).arg(limits.maxParts);
    if (what.isEmpty())
        return {};
    return QCoreApplication::translate("MailMessage", "Not shown: %1 of this message.").arg(what.join(QCoreApplication::translate("MailMessage", " and ")));
}

// Text parts are not counted; only kind Attachment is.
int MailMessage::attachmentCount() const
{
    int n = 0;
    for (const MailPart &p : parts)
        n += p.kind == MailPart::Kind::Attachment;
    return n;
}

// CRLF and a lone CR both become LF before the split. One trailing empty piece is dropped, so
// "a\r\nb\r\n" gives ["a", "b"] and an empty text gives no lines.
QStringList SplitLines(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Always returns a message and never throws for bad input; text that GMime cannot read becomes the
// body.
MailMessage ParseMessage(const QByteArray &raw, const ParseLimits &limits)
{
    initGMime();
    MailMessage out;
    GRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(raw.constData(), size_t(raw.size())));
    GRef<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    GMimeParserOptions *options = g_mime_parser_options_new();
    // Charsets tried in this order for text that does not declare a valid one. The loose modes
    // accept headers and addresses that break the RFC rules.
    const char *fallback[] = {"UTF-8", "windows-1252", nullptr};
    g_mime_parser_options_set_fallback_charsets(options, fallback);
    g_mime_parser_options_set_rfc2047_compliance_mode(options, GMIME_RFC_COMPLIANCE_LOOSE);
    g_mime_parser_options_set_address_compliance_mode(options, GMIME_RFC_COMPLIANCE_LOOSE);
    GRef<GMimeMessage> message(g_mime_parser_construct_message(parser.get(), options));
    g_mime_parser_options_free(options);
    if (!message) {
        // Not a message GMime can read: its text as the body.
        out.body = SplitLines(QString::fromUtf8(raw.left(limits.maxTextBytes)));
        Walker walker(out, limits);
        walker.takeUuBlocks(out.body);
        walker.flushPending();
        return out;
    }
    GMimeMessage *m = message.get();
    out.from = addressText(g_mime_message_get_from(m));
    out.replyTo = addressText(g_mime_message_get_reply_to(m));
    out.recipients = addressText(g_mime_message_get_to(m));
    out.cc = addressText(g_mime_message_get_cc(m));
    out.subject = fromUtf8(g_mime_message_get_subject(m));
    out.date = fromGDateTime(g_mime_message_get_date(m));

    GMimeObject *root = g_mime_message_get_mime_part(m);
    Walker walker(out, limits);
    if (root && GMIME_IS_TEXT_PART(root)) {
        // A message of one text part keeps it as its body, like a plain
        // message; only an attached text (with a name) is a part.
        GMimePart *part = GMIME_PART(root);
        const char *disposition = g_mime_object_get_disposition(root);
        const bool attached = g_mime_part_get_filename(part) ||
                              (disposition && g_ascii_strcasecmp(disposition, "attachment") == 0);
        if (!attached) {
            GChars text(g_mime_text_part_get_text(GMIME_TEXT_PART(part)));
            QByteArray bytes(text.get());
            if (bytes.size() > limits.maxTextBytes)
                bytes.truncate(limits.maxTextBytes);
            out.body = SplitLines(QString::fromUtf8(bytes));
            walker.takeUuBlocks(out.body);
            walker.flushPending();
            return out;
        }
    }
    walker.walk(root, 0);
    walker.flushPending();
    return out;
}

namespace {

// A blank text adds nothing. Splitting respects double quotes and angle brackets, so a comma
// inside a quoted display name does not split an entry. Each entry must yield at least one
// address, or the whole build fails with a Message error naming the header.
void appendAddresses(InternetAddressList *to, const QString &text, const QString &what)
{
    if (text.trimmed().isEmpty())
        return;
    // Entries separated by "," or ";" (as the To edit fills them); each
    // parsed on its own.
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
    for (const QString &entry : entries) {
        const QString e = entry.simplified();
        if (e.isEmpty())
            continue;
        InternetAddressList *parsed = internet_address_list_parse(nullptr, e.toUtf8().constData());
        if (!parsed || internet_address_list_length(parsed) == 0) {
            if (parsed)
                g_object_unref(parsed);
            throw MailError(MailErrorKind::Message, QStringLiteral("'%1' in %2 is not an e-mail address.").arg(e, what));
        }
        // The parsed list is released once its addresses have been added to the header's list.
        internet_address_list_append(to, parsed);
        g_object_unref(parsed);
    }
}

// Line breaks become spaces, so a value cannot run on into a further header line.
QString oneLine(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// The subtype comes after the "/" of type and defaults to "plain". Lines are joined with CRLF and
// end with one more CRLF. The encoding is the one GMime picks to keep the part within 7-bit.
GMimeObject *newTextPart(const QStringList &lines, const QString &type)
{
    const QString subtype = type.section(QLatin1Char('/'), 1).isEmpty() ? QStringLiteral("plain")
                                                                         : type.section(QLatin1Char('/'), 1);
    GMimeTextPart *part = g_mime_text_part_new_with_subtype(subtype.toUtf8().constData());
    const QByteArray text = (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
    g_mime_text_part_set_text(part, text.constData());
    g_mime_part_set_content_encoding(GMIME_PART(part),
                                     g_mime_part_get_best_content_encoding(GMIME_PART(part), GMIME_ENCODING_CONSTRAINT_7BIT));
    return GMIME_OBJECT(part);
}

// A part with sourcePath is read from disk at build time. Its size is checked against
// maxAttachmentBytes before reading, and the message gives that limit in whole MB. Without a name,
// the file name of the path is used.
GMimeObject *newAttachmentPart(const MailPart &p, const BuildOptions &options)
{
    QByteArray data = p.data;
    QString name = p.fileName;
    if (!p.sourcePath.isEmpty()) {
        QFile file(p.sourcePath);
        if (!file.open(QIODevice::ReadOnly))
            throw MailError(MailErrorKind::Message,
                            QCoreApplication::translate("MailMessage", "The attachment %1 cannot be read: %2.").arg(p.sourcePath, file.errorString()));
        if (file.size() > options.maxAttachmentBytes)
            throw MailError(MailErrorKind::Message, QCoreApplication::translate("MailMessage", "The attachment %1 is larger than %2 MB.")
                                                        .arg(p.sourcePath)
                                                        .arg(options.maxAttachmentBytes >> 20));
        data = file.readAll();
        if (name.isEmpty())
            name = QFileInfo(p.sourcePath).fileName();
    }
    QString type = p.contentType;
    // A type that is missing or has no "/" is guessed from the name and the first 4096 bytes.
    if (type.isEmpty() || !type.contains(QLatin1Char('/'))) {
        static const QMimeDatabase db;
        type = db.mimeTypeForFileNameAndData(name, data.left(4096)).name();
    }
    GMimePart *part = g_mime_part_new_with_type(type.section(QLatin1Char('/'), 0, 0).toUtf8().constData(),
                                                type.section(QLatin1Char('/'), 1).toUtf8().constData());
    GRef<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(data.constData(), size_t(data.size())));
    GRef<GMimeDataWrapper> wrapper(g_mime_data_wrapper_new_with_stream(stream.get(), GMIME_CONTENT_ENCODING_DEFAULT));
    g_mime_part_set_content(part, wrapper.get());
    // Attachments are always sent as base64, whatever their content.
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    g_mime_object_set_disposition(GMIME_OBJECT(part), p.inlinePart ? "inline" : "attachment");
    if (!name.isEmpty())
        g_mime_part_set_filename(part, oneLine(name).toUtf8().constData());
    if (!p.contentId.isEmpty())
        g_mime_part_set_content_id(part, oneLine(p.contentId).toUtf8().constData());
    return GMIME_OBJECT(part);
}

} // namespace

// Throws MailError for a bad address or an unreadable or too large attachment; otherwise returns
// the whole message text. Without a valid options.date, the current time is used.
QByteArray BuildMessage(const MailMessage &message, const BuildOptions &options)
{
    initGMime();
    GRef<GMimeMessage> m(g_mime_message_new(TRUE));
    appendAddresses(g_mime_message_get_from(m.get()), message.from, QStringLiteral("From"));
    appendAddresses(g_mime_message_get_reply_to(m.get()), message.replyTo, QStringLiteral("Reply-To"));
    appendAddresses(g_mime_message_get_to(m.get()), message.recipients, QStringLiteral("To"));
    appendAddresses(g_mime_message_get_cc(m.get()), message.cc, QStringLiteral("Cc"));
    g_mime_message_set_subject(m.get(), oneLine(message.subject).toUtf8().constData(), "utf-8");
    const QDateTime when = options.date.isValid() ? options.date : QDateTime::currentDateTime();
    GDateTime *date = g_date_time_new_from_unix_local(when.toSecsSinceEpoch());
    g_mime_message_set_date(m.get(), date);
    g_date_time_unref(date);
    GChars id(g_mime_utils_generate_message_id(options.messageIdDomain.toUtf8().constData()));
    g_mime_message_set_message_id(m.get(), id.get());

    std::vector<GMimeObject *> leaves;
    auto release = [&leaves] {
        for (GMimeObject *o : leaves)
            g_object_unref(o);
        leaves.clear();
    };
    try {
        // A text part for the body is made when the body has lines or when there are no parts, so
        // a message always has at least one part.
        if (!message.body.isEmpty() || message.parts.empty())
            leaves.push_back(newTextPart(message.body, QStringLiteral("text/plain")));
        for (const MailPart &p : message.parts)
            leaves.push_back(p.kind == MailPart::Kind::Text ? newTextPart(p.lines, p.contentType)
                                                            : newAttachmentPart(p, options));
    } catch (...) {
        // A part that fails to build leaves the earlier ones unreferenced before the error goes
        // on.
        release();
        throw;
    }
    if (leaves.size() == 1) {
        g_mime_message_set_mime_part(m.get(), leaves.front());
    } else {
        GRef<GMimeMultipart> mixed(g_mime_multipart_new_with_subtype("mixed"));
        for (GMimeObject *o : leaves)
            g_mime_multipart_add(mixed.get(), o);
        g_mime_message_set_mime_part(m.get(), GMIME_OBJECT(mixed.get()));
    }
    // The references taken when the leaves were made are dropped here; the message, or the
    // multipart inside it, keeps the leaves.
    release();

    GMimeFormatOptions *format = g_mime_format_options_new();
    // CRLF line ends, as mail servers expect.
    g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
    GRef<GMimeStream> out(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(m.get()), format, out.get());
    g_mime_format_options_free(format);
    GByteArray *bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return bytes ? QByteArray(reinterpret_cast<const char *>(bytes->data), int(bytes->len)) : QByteArray();
}

// Uses the C locale, so month names are English; the time is converted to local time first. An
// invalid date gives an empty text.
QString MailDateText(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    return QLocale::c().toString(date.toLocalTime(), QStringLiteral("dd MMM yyyy hh:mm:ss"));
}

namespace {

// One line of UUE data, appended to out; false when the line is not UUE.
bool uuDecodeLine(const QString &line, QByteArray &out)
{
    // The first character gives the byte count: the code minus 32, where "`" means 0. An "M" gives
    // 77 − 32 = 45 bytes. A count of 0 marks an empty line of the block.
    if (line.isEmpty())
        return false;
    const int n = (line[0].unicode() - 32) & 63;
    if (n == 0)
        return true;
    QByteArray bytes;
    bytes.reserve(n);
    int i = 1;
    while (bytes.size() < n) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            // Each group of four characters gives three bytes, so 45 bytes take 15 groups.
            // Characters missing at the end of the line read as "`", which is 0. A character
            // outside 32–96 makes the line not UUE.
            const ushort c = i + k < line.size() ? line[i + k].unicode() : ushort('`');
            if (c < 32 || c > 96)
                return false;
            v[k] = (c - 32) & 63;
        }
        i += 4;
        const char b[3] = {char((v[0] << 2) | (v[1] >> 4)), char(((v[1] & 15) << 4) | (v[2] >> 2)),
                           char(((v[2] & 3) << 6) | v[3])};
        for (int k = 0; k < 3 && bytes.size() < n; ++k)
            bytes += b[k];
    }
    out += bytes;
    return true;
}

} // namespace

// Lines outside a valid block are kept in order. A block ends at a line that reads "end" once
// trimmed. The decoded bytes of all blocks together stay within maxBytes.
UuDecoded ExtractUuBlocks(const QStringList &lines, qint64 maxBytes)
{
    static const QRegularExpression begin(QStringLiteral("^begin [0-7]{3,4} (.+)$"));
    UuDecoded out;
    qint64 total = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = begin.match(lines[i]);
        if (!m.hasMatch()) {
            out.text << lines[i];
            continue;
        }
        // A block counts only when every line decodes and "end" closes it.
        QByteArray data;
        int j = i + 1;
        bool ok = false;
        for (; j < lines.size(); ++j) {
            if (lines[j].trimmed() == QLatin1String("end")) {
                ok = true;
                break;
            }
            // A line that does not decode, or that would push the total over maxBytes, rejects the
            // whole block.
            if (!uuDecodeLine(lines[j], data) || total + data.size() > maxBytes)
                break;
        }
        if (!ok) {
            // A rejected block keeps only its begin line here. The lines after it are checked
            // again on the next rounds, as text or as the start of another block.
            out.text << lines[i];
            continue;
        }
        total += data.size();
        out.files.push_back(MailPart::attachment(m.captured(1).trimmed(), data));
        // The loop goes on after the "end" line, which is not kept as text.
        i = j;
    }
    return out;
}

} // namespace orvane::mail
