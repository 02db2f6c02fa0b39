// The program in German and Japanese under a real X server: the main window,
// the Options window and a question, as a person reading those languages
// sees them (docs/screenshots when run by `make screenshots`). The texts are
// the translations', Qt's own buttons too, and nothing is left in English.
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "core/TSetOptn1.h"
#include "help/TMessageWin1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Runs once for each language code given by GetParam.
class LanguagesScreenshotTest : public AppFixture, public ::testing::WithParamInterface<const char *> {
protected:
    // The fixture is torn down first. Then both translators are removed and the default locale
    // reset, so later tests start untranslated.
    void TearDown() override
    {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&own);
        QCoreApplication::removeTranslator(&qt);
        QLocale::setDefault(QLocale::system());
    }
    // own holds the program's translations; qt holds Qt's for its standard button texts.
    QTranslator own, qt;
};

} // namespace

TEST_P(LanguagesScreenshotTest, MainWindowOptionsAndAQuestion)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString language = QString::fromLatin1(GetParam());
    // The program's translation must load. Qt's is installed only when found in Qt's translations
    // folder.
    ASSERT_TRUE(own.load(":/i18n/orvane_" + language + ".qm"));
    QCoreApplication::installTranslator(&own);
    if (qt.load("qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    QLocale::setDefault(QLocale(language));

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->setActiveTab(MainTab::Edit);
    const QString save = mainControl("SaveBtn")->text();
    EXPECT_NE(save, "Save");
    // Not just different from English: exactly the translation of "Save" in the TOrvane1 context.
    EXPECT_EQ(save, QCoreApplication::translate("TOrvane1", "Save"));
    const QImage main = shootWindow(Orvane1, "main-edit-" + language);
    EXPECT_GT(distinctColours(main), 8);

    ASSERT_NE(SetOptn1, nullptr);
    SetOptn1->show();
    SetOptn1->move(60, 40);
    const QImage options = shootWindow(SetOptn1, "options-" + language);
    EXPECT_GT(distinctColours(options), 8);
    EXPECT_NE(SetOptn1->windowTitle(), "Options");
    SetOptn1->close();

    // The template is translated before %1 is filled, so the file name stays as given.
    Orvane1->MESSAGEWIN_MSG = QCoreApplication::translate("EditArea", "Do you want to Save Changes to the File - %1 ?")
                                  .arg("beach.jpg");
    EXPECT_FALSE(Orvane1->MESSAGEWIN_MSG.startsWith("Do you want"));
    findWindow<TMessageWin1>()->show();
    const QImage question = shootWindow(findWindow<TMessageWin1>(), "message-window-" + language);
    EXPECT_GT(distinctColours(question), 4);
    // The question's Cancel button must be translated too.
    EXPECT_NE(findWindow<TMessageWin1>()->CancelBtn->text(), "Cancel") << "the buttons too";
    findWindow<TMessageWin1>()->close();
}

// The test runs with "de" and with "ja".
INSTANTIATE_TEST_SUITE_P(GermanAndJapanese, LanguagesScreenshotTest, ::testing::Values("de", "ja"));
