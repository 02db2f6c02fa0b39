// Installation into a temporary prefix, as `cmake --install BUILD --prefix P`
// does it: the files in their standard places, the launcher entry and the
// metainfo accepted by the freedesktop validators, a MIME association for
// every extension the program opens, the launcher starting the real program in
// ~/Orvane with the picture as its last argument, and the uninstall script
// removing what the manifest lists.
#include "engines/core/FileTypes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kAppId = QStringLiteral("org.orvane.Orvane");
const int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

struct ProcessResult {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

ProcessResult run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(), int timeoutMs = 300000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    ProcessResult r;
    if (!p.waitForStarted(20000)) {
        r.output = program + ": " + p.errorString();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.output = program + ": did not finish";
        return r;
    }
    r.output = QString::fromLocal8Bit(p.readAll());
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// Installs this build into prefix (without touching the build's own
// install_manifest.txt, which `make uninstall` reads: the component install
// writes install_manifest_Unspecified.txt). Returns that manifest's path.
QString install(const QString &prefix, QString *log)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DESTDIR");
    const ProcessResult r = run(ORVANE_CMAKE, {"--install", ORVANE_BUILD_DIR, "--prefix", prefix, "--component", "Unspecified"}, env);
    *log = r.output;
    return r.exitCode == 0 ? QDir(ORVANE_BUILD_DIR).filePath("install_manifest_Unspecified.txt") : QString();
}

QStringList manifestPaths(const QString &manifest)
{
    QFile f(manifest);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList paths = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return paths;
}

// The [Desktop Entry] group of a launcher file, key by key.
QMap<QString, QString> desktopEntry(const QString &path)
{
    QMap<QString, QString> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return keys;
    bool inEntry = false;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (inEntry && eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        s_home = new QTemporaryDir;
        s_log = new QString;
        s_manifest = new QString(install(s_prefix->path(), s_log));
        // The MIME database as a desktop sees it after the install: the
        // prefix's share folder before the system's, and no user additions.
        // Set before the first QMimeDatabase use in this process.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(s_prefix->filePath("share")) + ":/usr/local/share:/usr/share");
        qputenv("XDG_DATA_HOME", QFile::encodeName(s_home->filePath("data")));
    }
    static void TearDownTestSuite()
    {
        delete s_prefix;
        delete s_home;
        delete s_log;
        delete s_manifest;
    }
    void SetUp() override { ASSERT_FALSE(s_manifest->isEmpty()) << "install failed:\n" << s_log->toStdString(); }

    static QString installed(const QString &relative) { return s_prefix->filePath(relative); }
    static QString desktopFile() { return installed("share/applications/" + kAppId + ".desktop"); }

    static QTemporaryDir *s_prefix;
    static QTemporaryDir *s_home;
    static QString *s_log;
    static QString *s_manifest;
};
QTemporaryDir *InstallTest::s_prefix = nullptr;
QTemporaryDir *InstallTest::s_home = nullptr;
QString *InstallTest::s_log = nullptr;
QString *InstallTest::s_manifest = nullptr;

TEST_F(InstallTest, PutsEveryFileInItsStandardPlace)
{
    const struct {
        QString path;
        bool executable;
    } files[] = {
        {"bin/orvane", true},
        {"bin/orvane-tool", true},
        {"bin/orvane-launch", true},
        {"share/applications/" + kAppId + ".desktop", false},
        {"share/metainfo/" + kAppId + ".metainfo.xml", false},
        {"share/mime/packages/" + kAppId + ".xml", false},
        {"share/icons/hicolor/scalable/apps/" + kAppId + ".svg", false},
    };
    const QStringList manifest = manifestPaths(*s_manifest);
    for (const auto &f : files) {
        const QFileInfo info(installed(f.path));
        EXPECT_TRUE(info.isFile()) << f.path.toStdString();
        EXPECT_EQ(info.isExecutable(), f.executable) << f.path.toStdString();
        EXPECT_TRUE(manifest.contains(info.absoluteFilePath())) << f.path.toStdString() << " is not in the manifest";
    }
    // Every manifest entry lies inside the prefix: nothing went elsewhere.
    for (const QString &path : manifest)
        EXPECT_TRUE(path.startsWith(s_prefix->path() + "/")) << path.toStdString();

    // The installed orvane-tool runs (the engines are linked in, nothing
    // is looked up in the build folder).
    const ProcessResult tool = run(installed("bin/orvane-tool"), {"--help"});
    EXPECT_EQ(tool.exitCode, 0) << tool.output.toStdString();
}

TEST_F(InstallTest, IconHasEveryHicolorSizeDrawnFromTheScalableIcon)
{
    for (int size : kIconSizes) {
        const QString path =
            installed(QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
        const QImage icon(path);
        ASSERT_FALSE(icon.isNull()) << path.toStdString();
        EXPECT_EQ(icon.size(), QSize(size, size)) << path.toStdString();
        EXPECT_TRUE(icon.hasAlphaChannel()) << path.toStdString();
        // Corners are transparent (a rounded tile), the centre is opaque and
        // drawn in several colours, not an empty or single-colour square.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (qAlpha(icon.pixel(x, y)) == 255)
                    colours.insert(icon.pixel(x, y) & 0xF0F0F0);
        EXPECT_GE(colours.size(), 5) << size;
    }
}

TEST_F(InstallTest, LauncherAndMetainfoPassTheFreedesktopValidators)
{
    const ProcessResult desktop = run("desktop-file-validate", {desktopFile()});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    EXPECT_FALSE(desktop.output.contains("error:")) << desktop.output.toStdString();
    EXPECT_FALSE(desktop.output.contains("warning:")) << desktop.output.toStdString();

    // --no-net: the validator would otherwise try to reach the addresses it
    // finds; these machines talk to loopback only.
    const ProcessResult metainfo =
        run("appstreamcli", {"validate", "--no-net", "--pedantic", installed("share/metainfo/" + kAppId + ".metainfo.xml")});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output.toStdString();
    EXPECT_FALSE(metainfo.output.contains("E:")) << metainfo.output.toStdString();
    EXPECT_FALSE(metainfo.output.contains("W:")) << metainfo.output.toStdString();

    // The installed tree as a whole: metainfo, the launcher it names and the
    // icon found together.
    const ProcessResult tree = run("appstreamcli", {"validate-tree", "--no-net", s_prefix->path()});
    EXPECT_EQ(tree.exitCode, 0) << tree.output.toStdString();
    EXPECT_FALSE(tree.output.contains("E:")) << tree.output.toStdString();
    EXPECT_FALSE(tree.output.contains("W:")) << tree.output.toStdString();
}

TEST_F(InstallTest, LauncherNamesTheInstalledProgramAndIcon)
{
    const QMap<QString, QString> entry = desktopEntry(desktopFile());
    const QString launcher = installed("bin/orvane-launch");
    EXPECT_EQ(entry.value("Exec"), launcher + " %f");
    EXPECT_EQ(entry.value("TryExec"), launcher);
    EXPECT_EQ(entry.value("Icon"), kAppId);
    EXPECT_EQ(entry.value("Type"), "Application");
    EXPECT_TRUE(QFileInfo(installed("share/icons/hicolor/48x48/apps/" + kAppId + ".png")).isFile());
}

// Every extension of the program's picture and multimedia tables: the shared
// MIME database (the system's plus what the install added) gives a file of
// that name a type, and the launcher declares exactly that type, so "Open
// with Orvane" is offered for it. And the launcher declares no type the
// program does not open.
TEST_F(InstallTest, EveryExtensionTheProgramOpensHasAMimeAssociation)
{
    const QStringList declared = desktopEntry(desktopFile()).value("MimeType").split(';', Qt::SkipEmptyParts);
    ASSERT_FALSE(declared.isEmpty());

    orvane::FileTypes types;
    types.InitFileTypes();
    QStringList extensions;
    for (int i = 0; i <= types.LASTPICTRE; ++i)
        extensions << types.EXT_PICT_ARR[i];
    for (int i = 0; i <= types.LASTMEDIA; ++i)
        extensions << types.EXT_MULT_ARR[i];
    ASSERT_EQ(extensions.size(), 52); // 18 + 15 picture, 10 + 9 multimedia extensions

    QMimeDatabase db;
    QSet<QString> used;
    for (const QString &ext : extensions) {
        for (const QString &name : {"photo." + ext.toLower(), "PHOTO." + ext}) {
            const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
            ASSERT_FALSE(type.isDefault()) << name.toStdString() << ": no MIME type knows this extension";
            QStringList names = type.aliases();
            names.prepend(type.name());
            const auto hit = std::find_if(names.begin(), names.end(),
                                          [&](const QString &n) { return declared.contains(n); });
            EXPECT_NE(hit, names.end()) << name.toStdString() << " is " << type.name().toStdString()
                                        << ", which the launcher does not declare";
            if (hit != names.end())
                used.insert(*hit);
        }
    }
    for (const QString &type : declared)
        EXPECT_TRUE(used.contains(type)) << type.toStdString() << " is declared but no extension of the program has it";
}

// The launcher script and the launcher entry start the real program in the
// user's root folder ~/Orvane (made when missing) with the picture as the
// last argument, the way a file manager's "Open with" runs it.
TEST_F(InstallTest, LauncherStartsTheProgramInTheRootFolderWithThePicture)
{
    QTemporaryDir home, work;
    ASSERT_TRUE(home.isValid() && work.isValid());
    const QString picture = work.filePath("beach photo.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    const QMap<QString, QString> entry = desktopEntry(desktopFile());
    QStringList exec = QProcess::splitCommand(entry.value("Exec"));
    ASSERT_EQ(exec.size(), 2);
    ASSERT_EQ(exec.last(), "%f");

    const struct {
        const char *name;
        QStringList arguments; // after the launcher
        QString expectedLast;  // the program's last argument; empty: none
        bool rootExists;
    } cases[] = {
        {"open with, from the entry's Exec", {picture}, picture, false},
        {"relative name from a shell", {"beach photo.png"}, QFileInfo(picture).canonicalFilePath(), true},
        {"no picture", {}, QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = home.filePath("Orvane");
        QDir(root).removeRecursively();
        if (c.rootExists) {
            ASSERT_TRUE(QDir().mkpath(root));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SDL_AUDIODRIVER", "dummy");
        env.insert("ORVANE_LAN_SCOPE", "loopback");
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(work.path());
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(exec.first(), c.arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
        const QString proc = QString("/proc/%1/").arg(program.processId());

        // The launcher replaces itself with the program: wait until the
        // process runs orvane and has made its working folders.
        QElapsedTimer timer;
        timer.start();
        QStringList argv;
        while (timer.elapsed() < 60000 && program.state() == QProcess::Running) {
            QFile cmdline(proc + "cmdline");
            if (cmdline.open(QIODevice::ReadOnly)) {
                argv.clear();
                for (const QByteArray &a : cmdline.readAll().split('\0'))
                    argv << QFile::decodeName(a);
                if (!argv.isEmpty() && argv.last().isEmpty())
                    argv.removeLast();
            }
            if (!argv.isEmpty() && argv.first().endsWith("/orvane") && QFileInfo(root + "/Styles").isDir())
                break;
            QTest::qWait(100);
        }
        ASSERT_EQ(program.state(), QProcess::Running) << "the program ended: " << program.exitCode();
        const QString cwd = QFileInfo(proc + "cwd").symLinkTarget();
        program.kill();
        program.waitForFinished(10000);

        ASSERT_FALSE(argv.isEmpty());
        EXPECT_EQ(QFileInfo(argv.first()).canonicalFilePath(), QFileInfo(installed("bin/orvane")).canonicalFilePath());
        EXPECT_EQ(cwd, QFileInfo(root).canonicalFilePath());
        EXPECT_TRUE(QFileInfo(root + "/Pictures").isDir());
        if (c.expectedLast.isEmpty()) {
            EXPECT_EQ(argv.size(), 1) << argv.join(' ').toStdString();
        } else {
            EXPECT_EQ(argv.last(), c.expectedLast);
        }
    }
}

// The uninstall script removes every file the manifest lists, and the icon
// size folders it left empty; a second run finds nothing to do. Its own
// prefix, so the other cases keep their installed files.
TEST(UninstallTest, RemovesWhatTheManifestListsAndNothingElse)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    // Someone else's file in a shared folder of the prefix.
    ASSERT_TRUE(QDir().mkpath(prefix.filePath("share/applications")));
    QFile other(prefix.filePath("share/applications/other.desktop"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    other.close();

    QString log;
    const QString manifest = install(prefix.path(), &log);
    ASSERT_FALSE(manifest.isEmpty()) << log.toStdString();
    const QStringList paths = manifestPaths(manifest);
    ASSERT_GE(paths.size(), 15);

    const QString script = QString(ORVANE_SOURCE_DIR) + "/scripts/uninstall.sh";
    const ProcessResult first = run("bash", {script, manifest});
    ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();
    for (const QString &path : paths)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prefix.filePath("share/icons/hicolor/22x22")));
    EXPECT_TRUE(QFileInfo::exists(prefix.filePath("share/applications/other.desktop")));
    EXPECT_TRUE(QFileInfo(prefix.filePath("bin")).isDir());

    const ProcessResult second = run("bash", {script, manifest});
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    EXPECT_TRUE(second.output.contains("removed 0 file")) << second.output.toStdString();

    const ProcessResult missing = run("bash", {script, prefix.filePath("no-such-manifest.txt")});
    EXPECT_NE(missing.exitCode, 0);
}

} // namespace
