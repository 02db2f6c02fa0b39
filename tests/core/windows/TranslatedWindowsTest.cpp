// Every text a person reads goes through translation. The windows are made
// in the pseudo-language, in which every translated text comes back
// accented, bracketed and longer ("[Öpéñ ·]") — here only the texts the
// translation files hold, under the context the program looks them up by;
// a walk over every window's
// controls, their accessible names and descriptions, tool tips, tab and
// column titles and menu entries then finds each text that stayed English.
// The users' own data (file names, paths, album names, numbers, the clock)
// is not translated and is told apart here.
//
// The same walk finds texts cut off: in the pseudo-language every text is
// 40 % longer, as German often is.
#include "app/AppFixture.h"

#include "core/TSetOptn1.h"
#include "engines/core/Translations.h"
#include "help/THelpWin1.h"
#include "organizer/TGroup1.h"
#include "mail/MailArea.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QFile>
#include <QLibraryInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The pseudo-language, but only for the texts the translation tool found in
// the code under the context the program asks for at run time: a text that
// does not go through translation, or that the tool files under another
// context (and so would never find its translation), stays English.
class ExtractedTextsTranslator final : public QTranslator {
public:
    ExtractedTextsTranslator()
    {
        QFile f(QStringLiteral(ORVANE_SOURCE_DIR "/translations/orvane_de.ts"));
        if (!f.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&f);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m_known.insert(context + QChar(0x1F) + xml.readElementText());
        }
    }
    bool isEmpty() const override { return m_known.isEmpty(); }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (!context || !source ||
            !m_known.contains(QString::fromUtf8(context) + QChar(0x1F) + QString::fromUtf8(source)))
            return {};
        return PseudoTranslate(QString::fromUtf8(source));
    }

private:
    QSet<QString> m_known;
};

class TranslatedWindowsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_FALSE(pseudo.isEmpty()) << "translations/orvane_de.ts cannot be read";
        QCoreApplication::installTranslator(&pseudo);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        QCoreApplication::removeTranslator(&pseudo);
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::removeTranslator(&germanQt);
    }
    // German, the program's longest language, instead of the pseudo-language.
    void speakGerman()
    {
        QCoreApplication::removeTranslator(&pseudo);
        ASSERT_TRUE(german.load(QStringLiteral(":/i18n/orvane_de.qm")));
        if (germanQt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&germanQt);
        QCoreApplication::installTranslator(&german);
    }

    // Opens the program's windows as a person does from the main window.
    void openEveryWindow()
    {
        createWindows();
        showMain();
        for (int tab = 0; tab <= int(MainTab::CloudEMail); ++tab)
            showTab(MainTab(tab));
        showTab(MainTab::Edit);
        if (SetOptn1)
            SetOptn1->show();
        Orvane1->ShowHelpWin();
        if (auto *groups = findWindow<TGroup1>())
            groups->show();
        Orvane1->Mail->MSetUpBtnClick();
        if (auto *import = Orvane1->findChild<QAction *>(QStringLiteral("ImportAction")))
            import->trigger();
        if (models().doors.duplicates)
            models().doors.duplicates->findDuplicates();
        Orvane1->setActiveTab(MainTab::Edit);
        if (QToolButton *print = mainControl("PrintBtn"))
            print->click();
        QApplication::processEvents();
        // The walk reaches the windows opened from the tabs' menus and doors too.
        for (const char *window : {"ImportWindow", "DuplicatesWindow", "PrntPrmpt1", "EMailSet1", "SetOptn1", "HelpWin1"}) {
            bool shown = false;
            for (QWidget *top : QApplication::topLevelWidgets())
                shown = shown || (top->isVisible() && top->objectName() == QLatin1String(window));
            EXPECT_TRUE(shown) << window << " is not open";
        }
    }

    ExtractedTextsTranslator pseudo;
    QTranslator german, germanQt;
};

bool translated(const QString &text) { return text.contains(QStringLiteral("\u00B7]")); }

// Controls whose shown text is not the program's words (their names and
// descriptions are).
bool usersOrLocales(const QWidget *w)
{
    static const QStringList names = {
        QStringLiteral("Label35"), // the clock, in the locale's own format
    };
    return names.contains(w->objectName());
}

// Texts that are not words of the program: empty, without a letter (numbers,
// times, sizes), a path or file name, the program's name.
bool notProse(const QString &text, const QString &root)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("Orvane"))
        return true;
    bool letter = false;
    for (QChar c : t)
        letter = letter || c.isLetter();
    if (!letter)
        return true;
    if (t.contains(QDir::toNativeSeparators(root)) || t.contains(root) || t.startsWith(QLatin1Char('/')))
        return true;
    static const QRegularExpression fileName(QStringLiteral("^[^ ]+\\.[A-Za-z0-9]{2,5}$"));
    // A colour's code ("#ff8000"), a one-letter sign ("x" for "times").
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return t.size() == 1 || fileName.match(t).hasMatch() || colour.match(t).hasMatch();
}

QString describe(QWidget *w)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(w->window()->objectName(), w->objectName(), QString::fromLatin1(w->metaObject()->className()));
}

// The texts of a control a person reads, each with what it is.
QList<std::pair<QString, QString>> textsOf(QWidget *w)
{
    QList<std::pair<QString, QString>> texts;
    if (w->isWindow())
        texts.append({QStringLiteral("window title"), w->windowTitle()});
    texts.append({QStringLiteral("tool tip"), w->toolTip()});
    texts.append({QStringLiteral("status tip"), w->statusTip()});
    texts.append({QStringLiteral("accessible name"), w->accessibleName()});
    texts.append({QStringLiteral("accessible description"), w->accessibleDescription()});
    if (auto *label = qobject_cast<QLabel *>(w))
        texts.append({QStringLiteral("text"), label->text()});
    if (auto *button = qobject_cast<QAbstractButton *>(w); button && !w->parentWidget()->inherits("QTabBar"))
        texts.append({QStringLiteral("caption"), button->text()});
    if (auto *box = qobject_cast<QGroupBox *>(w))
        texts.append({QStringLiteral("title"), box->title()});
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        texts.append({QStringLiteral("placeholder"), edit->placeholderText()});
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
            texts.append({QStringLiteral("tab %1").arg(i), tabs->tabText(i)});
            texts.append({QStringLiteral("tab %1 tip").arg(i), tabs->tabToolTip(i)});
        }
    }
    if (auto *header = qobject_cast<QHeaderView *>(w); header && header->model()) {
        for (int i = 0; i < header->count(); ++i)
            texts.append({QStringLiteral("column %1").arg(i),
                          header->model()->headerData(i, header->orientation()).toString()});
    }
    for (QAction *a : w->actions()) {
        texts.append({QStringLiteral("action"), a->text()});
        texts.append({QStringLiteral("action tip"), a->toolTip() == QString(a->text()).remove('&') ? QString() : a->toolTip()});
        if (QMenu *menu = a->menu()) {
            for (QAction *m : menu->actions())
                texts.append({QStringLiteral("menu entry"), m->text()});
        }
    }
    return texts;
}

} // namespace

TEST_F(TranslatedWindowsTest, EveryTextAPersonReadsGoesThroughTranslation)
{
    openEveryWindow();
    QStringList faults;
    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMenu *>(top) || top->objectName().startsWith(QLatin1String("qt_")) || top->inherits("QTipLabel"))
            continue;
        ++windows;
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : all) {
            // Parts Qt makes itself (a tab bar's scroll arrows) speak through
            // Qt's own translations.
            if (w->objectName().startsWith(QLatin1String("qt_")) ||
                (w->parentWidget() && w->parentWidget()->inherits("QTabBar")))
                continue;
            for (const auto &[what, text] : textsOf(w)) {
                if (what == QLatin1String("text") && usersOrLocales(w))
                    continue;
                if (!notProse(text, root()) && !translated(text))
                    faults << describe(w) + " " + what + ": \"" + text.left(80) + "\"";
            }
        }
    }
    faults.removeDuplicates();
    EXPECT_GT(windows, 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts not translated:\n  "
                                  << faults.join("\n  ").toStdString();
}

namespace {

// Where a shown control's text needs more room than it has.
QString cutOff(QWidget *w)
{
    constexpr int slack = 1;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty() || label->pixmap().isNull() == false)
            return {};
        if (label->sizeHint().width() > label->width() + slack)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text().left(60)).arg(label->sizeHint().width()).arg(label->width());
        return {};
    }
    if (auto *tool = qobject_cast<QToolButton *>(w)) {
        if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            tool->objectName() == QLatin1String("qt_toolbar_ext_button"))
            return {};
        // Without a menu arrow the button's own hint says what its text needs.
        if (!tool->menu() && tool->popupMode() != QToolButton::MenuButtonPopup) {
            if (tool->sizeHint().width() > tool->width() + slack)
                return QStringLiteral("\"%1\" needs %2 px, has %3").arg(tool->text().left(60)).arg(tool->sizeHint().width()).arg(tool->width());
            return {};
        }
        const int icon = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull()
                             ? tool->iconSize().width() + 4
                             : 0;
        const int need = tool->fontMetrics().horizontalAdvance(QString(tool->text()).remove(QLatin1Char('&'))) + icon + 6;
        if (need > tool->width() + slack)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(tool->text().left(60)).arg(need).arg(tool->width());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty() || w->parentWidget()->inherits("QTabBar"))
            return {};
        if (button->sizeHint().width() > button->width() + slack)
            return QStringLiteral("\"%1\" needs %2 px, has %3").arg(button->text().left(60)).arg(button->sizeHint().width()).arg(button->width());
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        const int need = box->fontMetrics().horizontalAdvance(box->title()) + 16;
        if (!box->title().isEmpty() && need > box->width() + slack)
            return QStringLiteral("title \"%1\" needs %2 px, has %3").arg(box->title().left(60)).arg(need).arg(box->width());
        return {};
    }
    if (auto *bar = qobject_cast<QTabBar *>(w)) {
        // Tabs that do not all fit scroll behind arrows: some cannot be seen.
        if (bar->sizeHint().width() > bar->width() + slack && bar->shape() <= QTabBar::RoundedSouth)
            return QStringLiteral("the tabs need %1 px, have %2 (they scroll)").arg(bar->sizeHint().width()).arg(bar->width());
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabVisible(i) && bar->tabRect(i).isValid() &&
                bar->fontMetrics().horizontalAdvance(bar->tabText(i)) > bar->tabRect(i).width())
                return QStringLiteral("tab \"%1\" is cut").arg(bar->tabText(i).left(60));
        }
        return {};
    }
    if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
        // A pane that scrolls only up and down cuts what is wider than it.
        if (scroll->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && scroll->widget() &&
            scroll->widget()->minimumSizeHint().width() > scroll->viewport()->width() + slack)
            return QStringLiteral("its content needs %1 px, has %2").arg(scroll->widget()->minimumSizeHint().width()).arg(scroll->viewport()->width());
        return {};
    }
    if (auto *toolBar = qobject_cast<QToolBar *>(w)) {
        // The window grows for its toolbar as far as the screen allows; on a
        // screen too narrow for every button the rest are behind the » button.
        const bool roomOnScreen = toolBar->sizeHint().width() + 8 <= toolBar->screen()->availableGeometry().width();
        for (QToolButton *more : toolBar->findChildren<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
            if (more->isVisible() && roomOnScreen)
                return QStringLiteral("buttons do not fit; some are hidden behind \u00BB");
        return {};
    }
    if (auto *header = qobject_cast<QHeaderView *>(w); header && header->orientation() == Qt::Horizontal) {
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i) || !header->model())
                continue;
            const QString title = header->model()->headerData(i, Qt::Horizontal).toString();
            const int need = header->fontMetrics().horizontalAdvance(title) + 8;
            if (!title.isEmpty() && need > header->sectionSize(i) + slack)
                return QStringLiteral("column \"%1\" needs %2 px, has %3").arg(title.left(60)).arg(need).arg(header->sectionSize(i));
        }
    }
    return {};
}

} // namespace

namespace {

QStringList textsCutOff()
{
    QStringList faults;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || qobject_cast<QMenu *>(top))
            continue;
        for (QWidget *w : top->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (const QString why = cutOff(w); !why.isEmpty())
                faults << describe(w) + ": " + why;
        }
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

// In a language with longer words every label, button, tab and column title
// still shows whole in the windows as they open: in the pseudo-language
// (every text 40 % longer) and in German.
TEST_F(TranslatedWindowsTest, NoTextIsCutOffInALongerLanguage)
{
    openEveryWindow();
    const QStringList faults = textsCutOff();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts cut off:\n  " << faults.join("\n  ").toStdString();
}

TEST_F(TranslatedWindowsTest, NoTextIsCutOffInGerman)
{
    speakGerman();
    openEveryWindow();
    EXPECT_EQ(Orvane1->findChild<QToolButton *>(QStringLiteral("SaveBtn"))->text(), QStringLiteral("Speichern"));
    const QStringList faults = textsCutOff();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts cut off:\n  " << faults.join("\n  ").toStdString();
}
