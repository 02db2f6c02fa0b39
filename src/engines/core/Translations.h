#pragma once
// The program in the user's language: which language to use (the Options
// window's choice, else the desktop's), and the translations that make it so
// (the program's own texts, Qt's texts such as the file dialog's buttons, and
// the locale that formats dates, numbers and sizes).
//
// "pseudo" is a made-up language for tests and layout checks: every text
// comes back 40 % longer, with accents and brackets ("[Ŝåṽé ···]"), so a text
// that does not go through translation, or a control too small for a longer
// text, shows at a glance.
#include <QString>
#include <QStringList>
#include <QTranslator>

class QCoreApplication;

namespace orvane {

struct LanguageEntry {
    QString code; // "de", "pt_BR"; the names of the translation files
    QString name; // in its own language: "Deutsch", "日本語"
};

// The languages the program speaks, English first.
const QList<LanguageEntry> &AvailableLanguages();

// The language to use: ORVANE_LANGUAGE when set (tests; "pseudo" too), else
// the stored choice when it names a language the program has, else the first
// of the desktop's languages (LANGUAGE's list, then LC_ALL, LC_MESSAGES,
// LANG) that the program has ("pt" finds "pt_BR", "zh" "zh_CN"), else
// English. `environment` stands for the process environment in tests.
QString ResolveLanguage(const QString &stored, const QStringList &environment);
QString ResolveLanguage(const QString &stored);

// Installs the translations of a language on the application and makes its
// locale the default one unless the desktop's is in that language already.
// English installs nothing and keeps the desktop's locale. Returns
// false when the program's translation could not be loaded (the texts stay
// English).
bool InstallTranslations(QCoreApplication &app, const QString &code);

// The language InstallTranslations last installed ("en" before any, and when
// a language's translation could not be loaded); "pseudo" too.
QString CurrentLanguage();

// The pseudo-translation of a text: placeholders (%1, %n, %L1), accelerator
// marks (&&, &F), tags (<b>, &amp;) and line breaks are kept as they are.
QString PseudoTranslate(const QString &text);

// A translator that pseudo-translates every text.
class PseudoTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace orvane
