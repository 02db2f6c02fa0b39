// Start-up with damaged files in the root folder: style sheets that cannot
// serve, a settings file that is not one, and what writes cut short by a
// crash left behind.
#include "app/AppFixture.h"
#include "core/OrvaneApplication.h"
#include "core/TOrvane1.h"
#include "engines/core/ProgramSettings.h"
#include "engines/files/BoundedFiles.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QStatusBar>

using namespace orvane;
using namespace orvane::testing;

namespace {

class StartupFilesTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        qApp->setStyleSheet(QString());
        ASSERT_TRUE(QDir(root()).mkpath("Styles"));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        qApp->setStyleSheet(QString());
    }
    void write(const QString &relative, const QByteArray &bytes, bool old = false)
    {
        ASSERT_TRUE(QDir(root()).mkpath(QFileInfo(relative).path()));
        QFile f(rootFile(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
        ASSERT_TRUE(f.flush()); // a later flush would make the file new again
        if (old) {
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
    }
    void start()
    {
        createWindows();
        showMain();
    }
    QString statusMessage() const { return mainControl<QStatusBar>("StatusBar1")->currentMessage(); }
    static QString builtInAir()
    {
        QFile f(":/styles/Air.Style");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return PrepareStyleSheet(f.readAll()).sheet;
    }
};

struct BadStyle {
    const char *name;
    QByteArray contents;
    const char *reason;
};

class BadStyleTest : public StartupFilesTest, public ::testing::WithParamInterface<BadStyle> {};

} // namespace

// A style over the bound took gigabytes and minutes before the window came
// up; garbage started unstyled without a word.
TEST_P(BadStyleTest, TheBuiltInStyleIsShownAndTheStatusBarSaysWhy)
{
    write("Styles/Air.Style", GetParam().contents);
    start();
    const QString message = statusMessage();
    EXPECT_TRUE(message.contains("Air.Style")) << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().reason)) << message.toStdString();
    EXPECT_TRUE(message.contains("built-in Air style")) << message.toStdString();
    EXPECT_EQ(qApp->styleSheet(), builtInAir());
    EXPECT_EQ(QFile(rootFile("Styles/Air.Style")).size(), GetParam().contents.size()); // the user's file stays
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadStyleTest,
    ::testing::Values(
        BadStyle{"TooLarge", QByteArray("QWidget { color: #102030; }\n").repeated(80000), "larger than 1 MB"},
        BadStyle{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(400, '\0'), "binary data"},
        BadStyle{"NoRules", "This is not a style sheet, just words.\n/* { } */", "no style rules"},
        BadStyle{"QtRejects", "QWidget { color: red; }\nQPushButton { color: ; } } } {", "not a style sheet Qt can read"},
        BadStyle{"Empty", "", "no style rules"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartupFilesTest, AnEditedStyleThatServesIsUsedWithoutAWord)
{
    const QByteArray sheet = "QWidget { color: #112233; background: #fafafa; }\nQTreeWidget::item { color: red; }\n";
    write("Styles/Air.Style", sheet);
    start();
    EXPECT_TRUE(statusMessage().isEmpty()) << statusMessage().toStdString();
    EXPECT_TRUE(qApp->styleSheet().startsWith("QWidget { color: #112233;"));
    EXPECT_TRUE(qApp->styleSheet().contains("QTreeView::item")); // model trees take the tree widgets' rules
}

TEST_F(StartupFilesTest, ASettingsFileOverTheBoundIsReportedAndLeftAlone)
{
    QByteArray big = "[LocalNetwork]\nScope=network\n" + QByteArray(3 << 20, '#');
    write("Settings.ini", big);
    start();
    EXPECT_TRUE(statusMessage().contains("Settings.ini")) << statusMessage().toStdString();
    EXPECT_TRUE(statusMessage().contains("larger than 1 MB")) << statusMessage().toStdString();
    EXPECT_EQ(QFile(rootFile("Settings.ini")).size(), big.size());
}

// kill -9 during writes left dozens of copies of the settings (secrets
// among them), lock files, pictures being saved and videos being exported,
// never removed.
TEST_F(StartupFilesTest, LeftoversOfWritesCutShortAreRemovedAtStart)
{
    write("Settings.ini", "[Print]\nFontSize=4\n");
    const QStringList stale = {"Settings.ini.a1B2c3", "Settings.ini.a1B2c3.lock", "dropbox.ini.Qw3Er4",
                               "Options.cds.x7Y8z9.tmp", "Styles/Air.Style.p0O9i8", "Pictures/big.png.Ab3dE9",
                               "SlideShow/show.mp4.q8W2e4"};
    for (const QString &name : stale)
        write(name, "[Dropbox]\nSecret=s3cr3t\n", true);
    // Files of the user's that only look like leftovers.
    const QStringList users = {"notes.doc.a1B2c3", "holiday.jpg.backup", "Trips/big.png.Ab3dE9"};
    for (const QString &name : users)
        write(name, "a user's file", true);
    // Another running copy is writing its settings right now.
    QLockFile other(rootFile("Settings.ini.Zz9Yy8.lock"));
    ASSERT_TRUE(other.tryLock(0));
    write("Settings.ini.Zz9Yy8", "[Print]\nFontSize=5\n", true);

    start();
    for (const QString &name : stale)
        EXPECT_FALSE(QFileInfo::exists(rootFile(name))) << name.toStdString();
    for (const QString &name : users + QStringList{"Settings.ini", "Settings.ini.Zz9Yy8", "Settings.ini.Zz9Yy8.lock",
                                                   "Styles/Air.Style"})
        EXPECT_TRUE(QFileInfo::exists(rootFile(name))) << name.toStdString();
    EXPECT_EQ(ReadProgramSettings(rootFile("Settings.ini")).settings.printFontSize, 4);
}
