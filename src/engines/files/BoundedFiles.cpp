/*
 * Reads small user-edited files under a size bound and turns them into settings values or a style
 * sheet. ReadSmallFile is the shared first step: ReadIniFile and ReadStyleSheetFile pass on its
 * error, or hand its bytes to ParseIni or PrepareStyleSheet. ParseIni undoes QSettings' escaping
 * through unescapeKey, unescapeValue and normalizedKey. FormatIni writes entries with escapeKey
 * and escapeValue, which produce the forms those readers decode. SizeText phrases the bounds in
 * error messages.
 */
#include "engines/files/BoundedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QCoreApplication>

namespace orvane {

QString SizeText(qint64 bytes)
{
    if (bytes >= qint64(1) << 20 && bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    if (bytes >= qint64(1) << 20)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(1 << 20), 0, 'f', 1);
    if (bytes >= 1024)
        return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

SmallFileRead ReadSmallFile(const QString &path, qint64 maxBytes)
{
    SmallFileRead r;
    const QFileInfo info(path);
    // A missing path is the only case where found stays false.
    if (!info.exists()) {
        r.error = QCoreApplication::translate("BoundedFiles", "the file does not exist");
        return r;
    }
    r.found = true;
    // Only regular files: a pipe or a device would block or never end.
    if (!info.isFile()) {
        r.error = QCoreApplication::translate("BoundedFiles", "it is not a file");
        return r;
    }
    const QString tooLarge = QCoreApplication::translate("BoundedFiles", "it is larger than %1 (%2)");
    if (info.size() > maxBytes) {
        r.error = tooLarge.arg(SizeText(maxBytes), SizeText(info.size()));
        return r;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        r.error = QCoreApplication::translate("BoundedFiles", "it cannot be read: %1").arg(file.errorString());
        return r;
    }
    // One byte more than allowed tells a file that grew since its size was taken.
    r.bytes = file.read(maxBytes + 1);
    // On either failure the bytes are dropped, so a result with an error never carries partial
    // content.
    if (r.bytes.size() > maxBytes) {
        r.bytes.clear();
        // The size shown is at least maxBytes + 1, since the file grew past the size taken before
        // opening.
        r.error = tooLarge.arg(SizeText(maxBytes), SizeText(qMax(info.size(), maxBytes + 1)));
    } else if (file.error() != QFileDevice::NoError) {
        r.bytes.clear();
        r.error = QCoreApplication::translate("BoundedFiles", "it cannot be read: %1").arg(file.errorString());
    }
    return r;
}

// ---------------------------------------------------------------- INI

namespace {

// Returns a hex digit's value, or -1 for any other character; callers use that as the test for a
// digit.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A key or group as QSettings writes it: "\" stands for "/", "%XX" and
// "%UXXXX" for other characters.
QString unescapeKey(QStringView key)
{
    QString out;
    out.reserve(key.size());
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == u'\\') {
            out += u'/';
        } else if (c == u'%' && i + 2 < key.size() + 0 && key[i + 1] == u'U' && i + 5 < key.size()) {
            int v = 0;
            bool ok = true;
            for (int k = 2; k <= 5; ++k) {
                const int h = hexValue(key[i + k]);
                ok = ok && h >= 0;
                v = v * 16 + qMax(h, 0);
            }
            if (ok) {
                out += QChar(char16_t(v));
                i += 5;
            } else {
                out += c;
            }
        } else if (c == u'%' && i + 2 < key.size() && hexValue(key[i + 1]) >= 0 && hexValue(key[i + 2]) >= 0) {
            out += QChar(char16_t(hexValue(key[i + 1]) * 16 + hexValue(key[i + 2])));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// A value: blanks around it dropped, double quotes keep what they enclose,
// escapes decoded, ";" outside quotes starts a comment. Returns false for a
// value QSettings stores as a binary variant.
bool unescapeValue(QStringView v, QString *out)
{
    QString r;
    r.reserve(v.size());
    // A quote, an escape or a non-blank advances keep, so only unquoted blanks at the end are cut:
    // the value `  "a b " ; c` gives "a b ".
    qsizetype keep = 0; // characters of r that trailing blanks may not remove
    bool quoted = false;
    qsizetype i = 0;
    while (i < v.size() && (v[i] == u' ' || v[i] == u'\t'))
        ++i;
    while (i < v.size()) {
        const QChar c = v[i++];
        if (c == u'"') {
            quoted = !quoted;
            keep = r.size();
            continue;
        }
        if (c == u';' && !quoted)
            break;
        // A backslash at the very end has nothing to escape and is kept as a character.
        if (c != u'\\' || i >= v.size()) {
            r += c;
            if (quoted || (c != u' ' && c != u'\t'))
                keep = r.size();
            continue;
        }
        const QChar e = v[i++];
        switch (e.unicode()) {
        case 'a': r += u'\a'; break;
        case 'b': r += u'\b'; break;
        case 'f': r += u'\f'; break;
        case 'n': r += u'\n'; break;
        case 'r': r += u'\r'; break;
        case 't': r += u'\t'; break;
        case 'v': r += u'\v'; break;
        // Takes up to four hex digits, so "\x41" gives "A"; a "\x" with no digit keeps the "x".
        case 'x': {
            int value = 0, digits = 0;
            while (digits < 4 && i < v.size() && hexValue(v[i]) >= 0)
                value = value * 16 + hexValue(v[i++]), ++digits;
            if (digits == 0)
                r += e;
            else if (QChar::isSurrogate(char32_t(value)))
                r += QChar::ReplacementCharacter; // half a character is no text
            else
                r += QChar(char16_t(value));
            break;
        }
        default:
            // Takes up to three octal digits, so "\101" gives "A".
            if (e >= u'0' && e <= u'7') {
                int value = e.unicode() - '0', digits = 1;
                while (digits < 3 && i < v.size() && v[i] >= u'0' && v[i] <= u'7')
                    value = value * 8 + (v[i++].unicode() - '0'), ++digits;
                r += QChar(char16_t(value));
            } else {
                r += e; // \" \' \\ \? and anything else: the character itself
            }
        }
        keep = r.size();
    }
    r.truncate(keep);
    // "@@" is an escaped "@". "@String(...)" and "@ByteArray(...)" give their contents as text.
    // Any other "@" value containing "(", such as "@Variant(", makes the key skipped; a "@" value
    // without "(" stays as it is.
    if (r.startsWith(u'@')) {
        if (r.startsWith(QLatin1String("@@")))
            r.remove(0, 1);
        else if (r.startsWith(QLatin1String("@String(")) && r.endsWith(u')'))
            r = r.mid(8, r.size() - 9);
        else if (r.startsWith(QLatin1String("@ByteArray(")) && r.endsWith(u')'))
            r = r.mid(11, r.size() - 12);
        else if (r.startsWith(QLatin1String("@")) && r.contains(u'('))
            return false;
    }
    *out = r;
    return true;
}

// Levels of a key as QSettings sees them: no empty ones ("/a//b/" is "a/b").
QString normalizedKey(const QString &key)
{
    // A key without "/" is returned unchanged.
    if (!key.contains(u'/'))
        return key;
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

} // namespace

bool IniRead::boolValue(const QString &key, bool fallback) const
{
    // A missing key gives the fallback; a present value is trimmed first, and only empty, "0" and
    // "false" in any case are false, so "no" reads as true.
    const auto it = values.constFind(key);
    if (it == values.cend())
        return fallback;
    const QString v = it->trimmed();
    return !(v.isEmpty() || v == QLatin1String("0") || v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

IniRead ParseIni(QByteArrayView bytes)
{
    IniRead r;
    r.found = true;
    // Lines split on "\n" and lose a trailing "\r", so CRLF files read the same.
    const QString text = QString::fromUtf8(bytes);
    QString group;
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype end = line.indexOf(u']');
            if (end < 0)
                continue;
            group = normalizedKey(unescapeKey(line.mid(1, end - 1).trimmed()));
            // "[General]" is the top level, as if there were no group; "[%General]" is how a real
            // group named General is written.
            if (group == QLatin1String("General"))
                group.clear();
            else if (group == QLatin1String("%General"))
                group = QStringLiteral("General");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A line with no "=", or with "=" first, has no key and is skipped.
        if (eq <= 0)
            continue;
        // "\" in a key stands for "/", a level below the group.
        const QString key = normalizedKey(unescapeKey(line.left(eq).trimmed()));
        if (key.isEmpty())
            continue;
        QString value;
        if (!unescapeValue(line.mid(eq + 1), &value))
            continue;
        // Keys join the group with "/", so "[ui]" followed by "a\b=1" stores "ui/a/b". A later
        // line with the same key replaces the earlier value.
        r.values.insert(group.isEmpty() ? key : group + u'/' + key, value);
    }
    return r;
}

IniRead ReadIniFile(const QString &path, qint64 maxBytes)
{
    const SmallFileRead file = ReadSmallFile(path, maxBytes);
    // A missing file gives found false and no error, so callers can treat it as having no
    // settings.
    if (!file.found)
        return {};
    if (!file.ok()) {
        IniRead r;
        r.found = true;
        r.error = file.error;
        return r;
    }
    if (file.bytes.contains('\0')) {
        IniRead r;
        r.found = true;
        r.error = QCoreApplication::translate("BoundedFiles", "it is not a settings file");
        return r;
    }
    return ParseIni(file.bytes);
}

namespace {

// Letters, digits, "_", "-" and "." stay as they are and "/" becomes "\". Other characters below
// 256 become "%XX" and the rest "%UXXXX", the forms unescapeKey decodes, so "a b" gives "a%20b".
QByteArray escapeKey(const QString &key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
            u == '.')
            out += char(u);
        else if (u == '/')
            out += '\\';
        else if (u < 256)
            out += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            out += "%U" + QByteArray::number(u, 16).rightJustified(4, '0').toUpper();
    }
    return out;
}

QByteArray escapeValue(const QString &value)
{
    // A leading "@" is doubled so the value is not read back as a typed one.
    const QString v = value.startsWith(u'@') ? u'@' + value : value;
    // Quotes keep edge blanks, ";", "," and "=" from being trimmed, or read as a comment or
    // separator, when the file is read back.
    bool quote = !v.isEmpty() && (v.front().isSpace() || v.back().isSpace());
    QString out;
    bool hexNext = false; // a hex digit after \x.. would join the escape
    for (const QChar c : v) {
        const char16_t u = c.unicode();
        if (u == ';' || u == ',' || u == '=')
            quote = true;
        // After a \x escape, each following hex digit is escaped too; otherwise "\x1" followed by
        // "a" would read back as the single character 0x1a.
        if (hexNext && hexValue(c) >= 0) {
            out += QStringLiteral("\\x%1").arg(int(u), 0, 16);
            continue;
        }
        hexNext = false;
        switch (u) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default:
            // Other control characters become \x escapes, so 0x01 is written as "\x1".
            if (u < 0x20 || u == 0x7F) {
                out += QStringLiteral("\\x%1").arg(int(u), 0, 16);
                hexNext = true;
            } else {
                out += c;
            }
        }
    }
    return (quote ? '"' + out.toUtf8() + '"' : out.toUtf8());
}

} // namespace

// A key's part before its last "/" is its group. Keys without one go to [General], and a group
// named General is written [%General], matching ParseIni. For example, ("x","1") and ("ui/w","2")
// give "[General]\nx=1\n\n[ui]\nw=2\n".
QByteArray FormatIni(const QList<QPair<QString, QString>> &entries)
{
    QList<QString> groups;
    QHash<QString, QByteArray> lines;
    for (const auto &[key, value] : entries) {
        const qsizetype slash = key.lastIndexOf(u'/');
        QString group = slash < 0 ? QStringLiteral("General") : key.left(slash);
        if (slash >= 0 && group == QLatin1String("General"))
            group = QStringLiteral("%General");
        // groups records first appearances only, so the entries of one group are written together
        // even when they are interleaved.
        if (!lines.contains(group))
            groups << group;
        lines[group] += escapeKey(key.mid(slash + 1)) + '=' + escapeValue(value) + '\n';
    }
    QByteArray out;
    for (const QString &group : groups) {
        if (!out.isEmpty())
            out += '\n';
        out += '[' + (group == QLatin1String("%General") ? QByteArray("%General") : escapeKey(group)) + "]\n";
        out += lines.value(group);
    }
    return out;
}

// ---------------------------------------------------------------- styles

StyleSheetRead PrepareStyleSheet(QByteArrayView bytes)
{
    StyleSheetRead r;
    if (bytes.contains('\0')) {
        r.error = QCoreApplication::translate("BoundedFiles", "it is not a style sheet (it holds binary data)");
        return r;
    }
    QString sheet = QString::fromUtf8(bytes);
    // At least one rule: a selector, then a block. Comments do not count.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?(\\*/|$)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString bare = sheet;
    bare.remove(comment);
    const qsizetype open = bare.indexOf(u'{');
    // The text without comments needs a "{" with a non-blank selector before it and a "}" after
    // it; "{}" alone fails because open is 0.
    if (open <= 0 || bare.left(open).trimmed().isEmpty() || bare.indexOf(u'}', open) < 0) {
        r.error = QCoreApplication::translate("BoundedFiles", "it is not a style sheet (it holds no style rules)");
        return r;
    }
    // Matches a QTreeWidget selector at a line start or after "," or "}", with any pseudo-states
    // or sub-controls, when it is followed by "," or "{". The replacement repeats it for
    // QTreeView, so "QTreeWidget::item:hover {" becomes "QTreeWidget::item:hover,
    // QTreeView::item:hover {".
    static const QRegularExpression treeWidget(
        QStringLiteral("(^|[,}]\\s*)QTreeWidget((?:::?[\\w-]+)*)(?=\\s*[,{])"),
        QRegularExpression::MultilineOption);
    sheet.replace(treeWidget, QStringLiteral("\\1QTreeWidget\\2, QTreeView\\2"));
    // A toolbar's overflow button is a tool button only a few pixels wide:
    // the padding a sheet gives tool buttons would leave no room for its
    // chevron, and the user an empty box to find the hidden buttons behind.
    sheet += QStringLiteral("\nQToolButton#qt_toolbar_ext_button { padding: 0px; }\n");
    r.sheet = sheet;
    return r;
}

StyleSheetRead ReadStyleSheetFile(const QString &path, qint64 maxBytes)
{
    // Every read error, including a missing file, is passed on as the style's error.
    const SmallFileRead file = ReadSmallFile(path, maxBytes);
    if (!file.ok()) {
        StyleSheetRead r;
        r.error = file.error;
        return r;
    }
    return PrepareStyleSheet(file.bytes);
}

} // namespace orvane
