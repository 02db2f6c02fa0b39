// The program in the user's language: which language a start picks, the
// pseudo-language used to find texts that miss translation, and the
// translation sources kept complete and in step with the code.
#include "engines/core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// One row of the language table: the language stored as the user's choice ("" when none), the
// process environment as NAME=value entries, and the code ResolveLanguage must return for them.
struct ResolveCase {
    const char *stored;
    QStringList environment;
    const char *expected;
};

class ResolveLanguageTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveLanguageTest, PicksTheChoiceElseTheDesktopsLanguage)
{
    const ResolveCase &c = GetParam();
    // The streamed message prints the stored choice and the environment, so a failing row can be
    // told from the others in the table.
    EXPECT_EQ(ResolveLanguage(QString::fromUtf8(c.stored), c.environment), QString::fromUtf8(c.expected))
        << "stored '" << c.stored << "', environment " << c.environment.join(' ').toStdString();
}

// Read together, the rows fix the order: ORVANE_LANGUAGE over everything, then a stored choice the
// program still has, then LC_ALL, LC_MESSAGES and LANG, with LANGUAGE's colon list tried in order
// except under the C locale, and English last. A locale's country is dropped when the program has
// the language, so de_AT gives de and pt_PT gives pt_BR, but zh_TW gives English rather than
// zh_CN. With LANGUAGE=sv:nl, sv is lacking and nl is taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveLanguageTest,
    ::testing::Values(ResolveCase{"", {}, "en"},                                      // nothing set
                      ResolveCase{"", {"LANG=C.UTF-8"}, "en"},                         // the C locale
                      ResolveCase{"", {"LANG=de_DE.UTF-8"}, "de"},                     //
                      ResolveCase{"", {"LANG=de_AT.UTF-8"}, "de"},                     // another country
                      ResolveCase{"", {"LANG=pt_PT.UTF-8"}, "pt_BR"},                  // the one country there is
                      ResolveCase{"", {"LANG=zh_CN.UTF-8"}, "zh_CN"},                  //
                      ResolveCase{"", {"LANG=zh_TW.UTF-8"}, "en"},                     // another script
                      ResolveCase{"", {"LANG=sv_SE.UTF-8"}, "en"},                     // a language it lacks
                      ResolveCase{"", {"LANGUAGE=sv:nl", "LANG=sv_SE.UTF-8"}, "nl"},   // LANGUAGE's list in order
                      ResolveCase{"", {"LANGUAGE=fr", "LANG=C"}, "en"},                // LANGUAGE not under C
                      ResolveCase{"", {"LC_ALL=ja_JP.UTF-8", "LANG=de_DE.UTF-8"}, "ja"}, // LC_ALL first
                      ResolveCase{"", {"LC_MESSAGES=pl_PL", "LANG=de_DE"}, "pl"},      // then LC_MESSAGES
                      ResolveCase{"uk", {"LANG=de_DE.UTF-8"}, "uk"},                   // the user's choice wins
                      ResolveCase{"en", {"LANG=de_DE.UTF-8"}, "en"},                   // English chosen
                      ResolveCase{"xx", {"LANG=it_IT.UTF-8"}, "it"},                   // a choice it no longer has
                      ResolveCase{"fr", {"ORVANE_LANGUAGE=pseudo"}, "pseudo"},         // forced (tests)
                      ResolveCase{"fr", {"ORVANE_LANGUAGE=es"}, "es"}));

TEST(PseudoTranslateTest, TextsComeBackLongerWithTheirPlaceholdersAcceleratorsAndTags)
{
    // Each case pairs a source text with the pieces PseudoTranslate must carry over unchanged:
    // numbered, %n and %L placeholders, an accelerator, an escaped ampersand, an entity and a line
    // break.
    const struct {
        const char *source;
        QStringList kept;
    } cases[] = {
        {"Save", {}},
        {"%1 of %2 pictures", {"%1", "%2"}},
        {"%n files, %L1 MB", {"%n", "%L1"}},
        {"&Open...", {"&O"}},
        {"Sound && Music", {"&&"}},
        {"Tom &amp; Anna", {"&amp;"}},
        {"First line\nsecond line", {"\n"}},
    };
    for (const auto &c : cases) {
        const QString source = QString::fromUtf8(c.source);
        const QString pseudo = PseudoTranslate(source);
        EXPECT_TRUE(pseudo.startsWith('[') && pseudo.endsWith(']')) << pseudo.toStdString();
        // At least 40% longer, rounded down: "Save" with 4 characters needs 5 or more, "%1 of %2
        // pictures" with 17 needs int(23.8) = 23 or more.
        EXPECT_GE(pseudo.size(), int(source.size() * 1.4)) << pseudo.toStdString();
        // mid(1, source.size()) takes as many characters as the source right after the '[', so at
        // least one letter must differ; the Open case below shows O becoming Ö.
        EXPECT_NE(pseudo.mid(1, source.size()), source) << "no letter changed: " << pseudo.toStdString();
        for (const QString &k : c.kept)
            EXPECT_TRUE(pseudo.contains(k)) << pseudo.toStdString() << " lost " << k.toStdString();
    }
    // Rich text still starts with its tag, so that labels show it as rich text.
    const QString rich = PseudoTranslate("<b>Holidays</b> in <i>Paris</i>");
    // For rich text the bracket goes inside the first tag, so the text still begins with '<', and
    // the closing tags stay at the very end.
    EXPECT_TRUE(rich.startsWith("<b>[")) << rich.toStdString();
    EXPECT_TRUE(rich.endsWith("</i>")) << rich.toStdString();
    // Blank and empty texts come back as they are, without brackets, which is why they are checked
    // apart from the table above.
    EXPECT_EQ(PseudoTranslate("  "), "  ");
    EXPECT_EQ(PseudoTranslate(""), "");
}

TEST(PseudoTranslateTest, TranslatorIsUsedByTranslateAndCountsStillFillIn)
{
    PseudoTranslator pseudo;
    // pseudo lives on this stack frame, so it is removed before the test ends and later translate
    // calls never reach it.
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    // With n = 3 the count is filled in after the pseudo translation, so the result starts "[3 "
    // rather than keeping "%n".
    const QString many = QCoreApplication::translate("Test", "%n pictures", nullptr, 3);
    const QString one = QCoreApplication::translate("Test", "Open");
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_TRUE(many.startsWith("[3 ")) << many.toStdString();
    EXPECT_TRUE(one.startsWith("[Öp")) << one.toStdString();
    // Once removed, translate gives the plain source text again.
    EXPECT_EQ(QCoreApplication::translate("Test", "Open"), "Open");
}

// The language installed is the one the help window and the tour read their
// files in: what InstallTranslations installed, English when it installed
// nothing of the program's.
TEST(InstallTranslationsTest, TheLanguageInUseIsTheOneInstalled)
{
    QCoreApplication &app = *QCoreApplication::instance();
    // Translators present before the loop are left alone; each case removes and deletes only those
    // added since, found as children of app, so every case starts from the same set.
    const QList<QTranslator *> before = app.findChildren<QTranslator *>();
    struct Case {
        const char *code;
        bool installed;
        const char *inUse;
    };
    // "pseudo" twice with "en" between checks that a later call replaces the language in use;
    // "xx", the path-like "../de" and "" install nothing, return false and leave English in use.
    const Case cases[] = {
        {"pseudo", true, "pseudo"}, {"en", true, "en"}, {"pseudo", true, "pseudo"}, {"xx", false, "en"},
        {"../de", false, "en"},     {"", false, "en"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InstallTranslations(app, QString::fromLatin1(c.code)), c.installed) << c.code;
        EXPECT_EQ(CurrentLanguage(), QString::fromLatin1(c.inUse)) << c.code;
        for (QTranslator *t : app.findChildren<QTranslator *>()) {
            if (!before.contains(t)) {
                QCoreApplication::removeTranslator(t);
                delete t;
            }
        }
    }
}

// ---------------------------------------------------------------- the .ts files

struct Message {
    QString context;
    QString source;
    QString type; // "", "unfinished", "vanished", "obsolete"
    QStringList translations; // one, or the plural forms
    // True when the message carries numerus="yes"; its translations are then the numerusform
    // texts, one per plural form.
    bool numerus = false;
};

// Reads a .ts file with QXmlStreamReader into one Message per message element and writes the TS
// element's language attribute to *language. The context is the text of the latest name element,
// so each message takes the name of the context enclosing it. Problems are reported with EXPECT,
// since ASSERT cannot be used in a function that returns a value, so the caller still gets what
// was read.
QList<Message> readTs(const QString &path, QString *language)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&f);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            *language = xml.attributes().value("language").toString();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            // Stays inside this message until its end element; readElementText leaves the reader
            // on each child's end element, so the outer loop resumes after the message.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value("type").toString();
                    // A numerus translation holds numerusform children rather than text, so its
                    // forms are collected one by one in the branch below instead.
                    if (!m.numerus)
                        m.translations << xml.readElementText();
                } else if (xml.name() == QLatin1String("numerusform")) {
                    m.translations << xml.readElementText();
                }
            }
            messages << m;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The numbered placeholders of a text (%1, %L2 read as %1, %2), sorted.
QStringList numbered(const QString &text)
{
    // %L is folded away: "%1 of %L2, %1" gives ["%1", "%2"] after the sort and removeDuplicates
    // below, so a translation may repeat a placeholder or drop its L but must use the same
    // numbers. Sorting is by string, so %10 comes before %2, alike on both sides.
    static const QRegularExpression re(QStringLiteral("%L?([0-9]+)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << QLatin1Char('%') + it.next().captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Keyboard accelerators: "&F" counts, "&&" and entities do not.
int accelerators(const QString &text)
{
    // An '&' counts when it is not followed by another '&' or by an entity such as "&amp;", is not
    // itself preceded by '&', and is followed by a non-space: "&Open..." gives 1, while "Sound &&
    // Music", "Tom &amp; Anna" and "a & b" give 0.
    static const QRegularExpression re(QStringLiteral("&(?!&|[a-zA-Z]+;|#[0-9]+;)(?<=[^&]&|^&)\\S"));
    int n = 0;
    // The match is consumed in the loop's increment, so each pass adds one and n ends as the
    // number of matches.
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
        ++n;
    return n;
}

// Tries lupdate-qt6, then lupdate, each first in /usr/lib/qt6/bin; a tool found only on PATH is
// taken for lupdate-qt6 but never for plain lupdate. An empty result means neither was found.
QString lupdate()
{
    for (const QString &name : {QStringLiteral("lupdate-qt6"), QStringLiteral("lupdate")}) {
        const QString found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/lib/qt6/bin")});
        if (!found.isEmpty())
            return found;
        if (const QString onPath = QStandardPaths::findExecutable(name); !onPath.isEmpty() && name != "lupdate")
            return onPath;
    }
    return {};
}

// Full paths sorted by name; the in-step test relies on this order to pair each temporary copy
// with its original by index.
QStringList tsFiles()
{
    const QDir dir(QStringLiteral(ORVANE_SOURCE_DIR "/translations"));
    QStringList files;
    for (const QString &f : dir.entryList({QStringLiteral("orvane_*.ts")}, QDir::Files, QDir::Name))
        files << dir.filePath(f);
    return files;
}

} // namespace

// Every text of every translation is translated, keeps the English text's
// placeholders and accelerator, and no text is left that the code no longer
// has.
TEST(TranslationFilesTest, EveryTranslationIsCompleteAndKeepsThePlaceholders)
{
    const QStringList files = tsFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const QString &path : files) {
        QString language;
        const QList<Message> messages = readTs(path, &language);
        const QString stem = QFileInfo(path).completeBaseName();
        // The file name must be orvane_ followed by the TS element's language attribute, e.g.
        // orvane_de.ts with language="de".
        EXPECT_EQ("orvane_" + language, stem) << "the file's language attribute";
        QStringList faults;
        for (const Message &m : messages) {
            const QString where = m.context + " \"" + m.source.left(60) + "\"";
            // A message marked unfinished, vanished or obsolete is one fault on its own; its
            // translations are not checked further.
            if (!m.type.isEmpty()) {
                faults << where + ": " + m.type;
                continue;
            }
            // Only the first problem of each translation is listed, in this order: empty text,
            // different numbered placeholders, then, for messages without plural forms only, %n in
            // one text but not the other, and last a different accelerator count.
            for (const QString &t : m.translations) {
                // An empty translation passes only when the source itself is blank.
                if (t.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
                    faults << where + ": empty translation";
                else if (numbered(t) != numbered(m.source))
                    faults << where + ": placeholders " + numbered(t).join(',') + " for " + numbered(m.source).join(',');
                else if (!m.numerus && m.source.contains("%n") != t.contains("%n"))
                    faults << where + ": %n";
                else if (accelerators(t) != accelerators(m.source))
                    faults << where + ": keyboard accelerator (&)";
            }
            // A single plural form may leave the count out, but at least one of them must contain
            // %n when the source does.
            if (m.numerus && m.source.contains("%n")) {
                bool any = false;
                for (const QString &t : m.translations)
                    any = any || t.contains("%n");
                if (!any)
                    faults << where + ": no plural form shows the count";
            }
        }
        // At most 40 faults are printed per file; the count before them gives the full number.
        EXPECT_TRUE(faults.isEmpty()) << stem.toStdString() << ": " << faults.size() << " faults\n  "
                                      << faults.mid(0, 40).join("\n  ").toStdString();
    }
}

// Run over the code, the translation tool finds no text the files lack and
// none they hold in vain: a text added to or changed in the code without its
// translations fails here.
TEST(TranslationFilesTest, TheFilesAreInStepWithTheCode)
{
    const QString tool = lupdate();
    ASSERT_FALSE(tool.isEmpty()) << "lupdate (Debian package qt6-l10n-tools) is missing";
    // lupdate rewrites copies in a temporary directory, so the sources' .ts files stay as they
    // are.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QStringList copies;
    for (const QString &path : tsFiles()) {
        const QString copy = temp.filePath(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        copies << copy;
    }
    ASSERT_FALSE(copies.isEmpty());
    QProcess run;
    run.setWorkingDirectory(QStringLiteral(ORVANE_SOURCE_DIR));
    // Runs from the source directory over src and tools, reading .cpp and .h files; -no-obsolete
    // drops texts the code no longer has and -locations none keeps source references out of the
    // files.
    run.start(tool, QStringList{"-silent", "-I", "src", "-no-obsolete", "-locations", "none", "-extensions", "cpp,h",
                                "-source-language", "en", "src", "tools", "-ts"} + copies);
    // Waits up to 180 seconds; a run that takes longer fails the test.
    ASSERT_TRUE(run.waitForFinished(180000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    for (const QString &copy : copies) {
        QString language;
        QStringList missing;
        for (const Message &m : readTs(copy, &language)) {
            // After lupdate, a text new to the code appears as unfinished, so these are the texts
            // still lacking a translation.
            if (m.type == QLatin1String("unfinished"))
                missing << m.context + " \"" + m.source.left(60) + "\"";
        }
        QString before;
        // Any change in the number of messages fails here; with -no-obsolete a text the code no
        // longer has is dropped from the copy. copies and tsFiles() list the files in the same
        // order, which pairs them by index.
        EXPECT_EQ(readTs(copy, &language).size(), readTs(tsFiles().at(copies.indexOf(copy)), &before).size())
            << QFileInfo(copy).fileName().toStdString() << ": texts the code no longer has (scripts/update-translations.sh)";
        EXPECT_TRUE(missing.isEmpty()) << QFileInfo(copy).fileName().toStdString() << ": " << missing.size()
                                       << " texts of the code not translated (scripts/update-translations.sh, "
                                          "then translate them)\n  "
                                       << missing.mid(0, 40).join("\n  ").toStdString();
    }
}
