#include "engines/core/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcessEnvironment>

#include <cmath>

namespace orvane {

const QList<LanguageEntry> &AvailableLanguages()
{
    // The languages with a translation built into the program, English (its
    // own texts) first.
    static const QList<LanguageEntry> languages = [] {
        const QList<LanguageEntry> all = {
            {QStringLiteral("en"), QStringLiteral("English")},
            {QStringLiteral("de"), QStringLiteral("Deutsch")},
            {QStringLiteral("fr"), QStringLiteral("Français")},
            {QStringLiteral("es"), QStringLiteral("Español")},
            {QStringLiteral("it"), QStringLiteral("Italiano")},
            {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
            {QStringLiteral("nl"), QStringLiteral("Nederlands")},
            {QStringLiteral("pl"), QStringLiteral("Polski")},
            {QStringLiteral("ja"), QStringLiteral("日本語")},
            {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
            {QStringLiteral("uk"), QStringLiteral("Українська")},
        };
        QList<LanguageEntry> built;
        for (const LanguageEntry &l : all) {
            if (l.code == QLatin1String("en") || QFile::exists(QStringLiteral(":/i18n/orvane_") + l.code + QStringLiteral(".qm")))
                built.append(l);
        }
        return built;
    }();
    return languages;
}

namespace {

bool known(const QString &code)
{
    for (const LanguageEntry &l : AvailableLanguages()) {
        if (l.code == code)
            return true;
    }
    return false;
}

// The program's language for one of the desktop's locale names ("de_AT.UTF-8",
// "pt", "zh_CN@variant", "C"); empty when it has none for it.
QString matchLocaleName(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    if (known(name))
        return name;
    // The same language in another country, written in the same script
    // (pt_PT reads pt_BR; zh_TW, in traditional characters, does not read
    // zh_CN).
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QLocale::Script script = QLocale(name).script();
    for (const LanguageEntry &l : AvailableLanguages()) {
        if (l.code.section(QLatin1Char('_'), 0, 0) == language && QLocale(l.code).script() == script)
            return l.code;
    }
    return {};
}

QString environmentValue(const QStringList &environment, const QString &key)
{
    const QString prefix = key + QLatin1Char('=');
    for (const QString &e : environment) {
        if (e.startsWith(prefix))
            return e.mid(prefix.size());
    }
    return {};
}

} // namespace

QString ResolveLanguage(const QString &stored, const QStringList &environment)
{
    const QString forced = environmentValue(environment, QStringLiteral("ORVANE_LANGUAGE")).trimmed();
    if (forced == QLatin1String("pseudo") || known(forced))
        return forced;
    if (known(stored))
        return stored;
    // As gettext reads them: LANGUAGE is a list and counts only when the
    // locale is not C; LC_ALL overrides LC_MESSAGES, which overrides LANG.
    QString locale = environmentValue(environment, QStringLiteral("LC_ALL"));
    if (locale.isEmpty())
        locale = environmentValue(environment, QStringLiteral("LC_MESSAGES"));
    if (locale.isEmpty())
        locale = environmentValue(environment, QStringLiteral("LANG"));
    const QString plain = locale.section(QLatin1Char('.'), 0, 0);
    if (!locale.isEmpty() && plain != QLatin1String("C") && plain != QLatin1String("POSIX")) {
        const QStringList wanted = environmentValue(environment, QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &w : wanted) {
            if (const QString code = matchLocaleName(w); !code.isEmpty())
                return code;
        }
    }
    if (const QString code = matchLocaleName(locale); !code.isEmpty())
        return code;
    return QStringLiteral("en");
}

QString ResolveLanguage(const QString &stored)
{
    return ResolveLanguage(stored, QProcessEnvironment::systemEnvironment().toStringList());
}

namespace {
QString &currentLanguage()
{
    static QString language = QStringLiteral("en");
    return language;
}
} // namespace

QString CurrentLanguage()
{
    return currentLanguage();
}

bool InstallTranslations(QCoreApplication &app, const QString &code)
{
    currentLanguage() = QStringLiteral("en");
    if (code == QLatin1String("pseudo")) {
        app.installTranslator(new PseudoTranslator(&app));
        currentLanguage() = code;
        return true;
    }
    if (!known(code))
        return false;
    // Dates, numbers and sizes: the desktop's locale when it is in that
    // language (de_AT stays de_AT), else the language's own. English, the
    // program's own texts, leaves the desktop's formats alone.
    if (code == QLatin1String("en"))
        return true;
    if (QLocale::system().language() != QLocale(code).language())
        QLocale::setDefault(QLocale(code));
    // Qt's own texts (dialog buttons, the file dialog) from the system's Qt.
    auto *qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    if (!own->load(QStringLiteral(":/i18n/orvane_") + code + QStringLiteral(".qm"))) {
        delete own;
        return false;
    }
    app.installTranslator(own);
    currentLanguage() = code;
    return true;
}

namespace {

QChar accented(QChar c)
{
    static const QString plain = QStringLiteral("aceinosuvyzACEINOSUVYZ");
    static const QString marked = QStringLiteral("åçéîñöšüṽýžÅÇÉÎÑÖŜÜṼÝŽ");
    const int at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// The length of a part kept as it is at position i (a placeholder, an
// accelerator or escaped ampersand, a tag, an entity); 0 when none starts there.
int keptLength(const QString &t, int i)
{
    const QChar c = t.at(i);
    if (c == QLatin1Char('%')) {
        int j = i + 1;
        if (j < t.size() && t.at(j) == QLatin1Char('L'))
            ++j;
        if (j < t.size() && t.at(j) == QLatin1Char('n'))
            return j + 1 - i;
        const int digits = j;
        while (j < t.size() && t.at(j).isDigit())
            ++j;
        return j > digits ? j - i : 0;
    }
    if (c == QLatin1Char('<')) {
        const int end = t.indexOf(QLatin1Char('>'), i);
        return end < 0 ? 0 : end + 1 - i;
    }
    if (c == QLatin1Char('&') && i + 1 < t.size()) {
        const int semicolon = t.indexOf(QLatin1Char(';'), i);
        if (semicolon > i + 1 && semicolon - i <= 8) {
            bool word = true;
            for (int k = i + 1; k < semicolon; ++k)
                word = word && (t.at(k).isLetterOrNumber() || t.at(k) == QLatin1Char('#'));
            if (word)
                return semicolon + 1 - i;
        }
        return 2; // "&&" or the accelerator and its letter
    }
    return 0;
}

} // namespace

QString PseudoTranslate(const QString &text)
{
    if (text.trimmed().isEmpty())
        return text;
    QString body;
    body.reserve(text.size() * 2);
    for (int i = 0; i < text.size();) {
        if (const int kept = keptLength(text, i)) {
            body += text.mid(i, kept);
            i += kept;
        } else {
            body += accented(text.at(i));
            ++i;
        }
    }
    // About 40 % longer in all: the brackets, a space and dots.
    const int dots = std::max(1, int(std::ceil(text.size() * 0.4)) - 3);
    const QString tail = QLatin1Char(' ') + QString(dots, QChar(0x00B7)) + QLatin1Char(']');
    // Rich text must still start with its tag to be read as rich text.
    if (body.startsWith(QLatin1Char('<')) && body.endsWith(QLatin1Char('>'))) {
        const int open = body.indexOf(QLatin1Char('>')) + 1;
        const int close = body.lastIndexOf(QLatin1Char('<'));
        if (close >= open)
            return body.left(open) + QLatin1Char('[') + body.mid(open, close - open) + tail + body.mid(close);
    }
    return QLatin1Char('[') + body + tail;
}

QString PseudoTranslator::translate(const char *, const char *sourceText, const char *, int) const
{
    return sourceText ? PseudoTranslate(QString::fromUtf8(sourceText)) : QString();
}

} // namespace orvane
