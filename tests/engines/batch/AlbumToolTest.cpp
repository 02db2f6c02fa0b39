// orvane-tool album html, run as a program: the album of a folder's pictures
// with a progress line, pages per --per-page, errors for bad arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// code keeps -1 when the tool has not finished within two minutes, so a hung run fails the
// exit-code assertions; out and err are then empty.
struct ToolRun {
    int code = -1;
    QString out, err;
};

// Puts "album" before the given arguments, so tool({"html", …}) runs "album html …"; standard
// output goes to a pipe, which the pipe half of the progress test relies on.
ToolRun tool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ORVANE_TOOL_PATH), QStringList{"album"} + args);
    ToolRun r;
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Runs the tool with its standard output on a pseudo terminal (raw, so the
// bytes arrive as written) and returns what it wrote there.
QByteArray onTerminal(const QStringList &args, int *code)
{
    int master = -1, slave = -1;
    // On failure *code is left as the caller set it, so the caller's ASSERT_EQ(code, 0) fails when
    // the caller started it at -1.
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return {};
    termios raw{};
    tcgetattr(slave, &raw);
    // Raw mode turns off output processing, so a written "\n" is not turned into "\r\n"; otherwise
    // the count of '\r' in the progress line would include one per newline.
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    QProcess p;
    // Runs in the child before the tool starts, so only standard output is the terminal; standard
    // error stays on QProcess's pipe.
    p.setChildProcessModifier([slave] { dup2(slave, STDOUT_FILENO); });
    p.start(QStringLiteral(ORVANE_TOOL_PATH), QStringList{"album"} + args);
    // The output is small: it fits the terminal's buffer while the tool runs.
    p.waitForFinished(120000);
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // With the parent's slave end closed and the master non-blocking, read returns what is
    // buffered and then a value of zero or less instead of waiting, which ends the loop below.
    close(slave);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray out;
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    close(master);
    return out;
}

QStringList pages(const QString &folder)
{
    // Only *.htm files, sorted by name, so "index.htm" comes before "index2.htm" and the expected
    // lists compare in order.
    return QDir(folder).entryList({"*.htm"}, QDir::Files, QDir::Name);
}

} // namespace

TEST(AlbumTool, AlbumOfAFolderWithProgressAndPagesPerPage)
{
    QTemporaryDir in, out;
    for (int k = 0; k < 7; ++k) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 40, 200, 200));
        ASSERT_TRUE(picture.save(in.filePath(QString("p%1.png").arg(k))));
    }
    // An empty file that is not a picture: it gets no thumbnail, so the counts stay at 7.
    QFile note(in.filePath("notes.txt")); // not a picture: left out
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    // Seven pictures at three a page fill pages of 3, 3 and 1, hence three page files.
    const ToolRun r = tool({"html", in.path(), out.path(), "--per-page", "3"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("thumbnails 7 / 7")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("7 pictures, 7 thumbnails, 3 pages (3 x 1 a page)")) << r.out.toStdString();
    EXPECT_EQ(pages(out.path()), (QStringList{"index.htm", "index2.htm", "index3.htm"}));
    // One thumbnail for each picture, none for notes.txt.
    EXPECT_EQ(QDir(out.filePath("QLRZ_ThumbNails")).entryList(QDir::Files).size(), 7);

    // The default: 30 a page.
    QTemporaryDir whole;
    // Without --per-page, seven pictures fit under the default of 30, so only index.htm is
    // written.
    const ToolRun all = tool({"html", in.path(), whole.path(), "--title", "Mine", "--zip", whole.filePath("m.zip")});
    ASSERT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_EQ(pages(whole.path()), QStringList{"index.htm"});
    EXPECT_TRUE(QFile::exists(whole.filePath("m.zip")));
}

TEST(AlbumTool, TheModernStyleWritesOnePageAndItsFolder)
{
    QTemporaryDir in, out;
    for (int k = 0; k < 4; ++k) {
        // Even k gives 640 x 800 (upright), odd k gives 640 x 480 (wide), so both shapes pass
        // through the modern style.
        QImage picture(640, k % 2 ? 480 : 800, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 60, 200, 200));
        ASSERT_TRUE(picture.save(in.filePath(QString("p%1.jpg").arg(k))));
    }
    // --style is the command's own option, not Qt's.
    const ToolRun r = tool({"html", in.path(), out.path(), "--style", "modern", "--title", "Trip", "--description",
                            "Four <days>", "--web"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("pictures 4 / 4")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("4 pictures, 4 in the album")) << r.out.toStdString();
    EXPECT_EQ(pages(out.path()), QStringList{"index.htm"});
    // Each of the three subfolders holds one file for each of the four pictures.
    for (const char *part : {"thumbs", "screen", "originals"})
        EXPECT_EQ(QDir(out.filePath(QString("index_album/") + part)).entryList(QDir::Files).size(), 4) << part;
    QFile page(out.filePath("index.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The angle brackets of the description must come out as entities in the page.
    EXPECT_TRUE(page.readAll().contains("Four &lt;days&gt;"));
    // The modern style does not make the classic thumbnails folder.
    EXPECT_FALSE(QFile::exists(out.filePath("QLRZ_ThumbNails")));
}

TEST(AlbumTool, BadArgumentsAndEmptyFolders)
{
    QTemporaryDir empty, out;
    struct Case {
        QStringList args;
        int code;
        const char *says;
    };
    // Exit code 1 for a folder without pictures or a missing folder, 2 for bad arguments and usage
    // errors; says is looked for in standard error.
    const Case cases[] = {
        {{"html", empty.path(), out.path()}, 1, "no pictures"},
        {{"html", empty.filePath("missing"), out.path()}, 1, "no folder"},
        {{"html", empty.path(), out.path(), "--per-page", "0"}, 2, "--per-page"},
        {{"html", empty.path()}, 2, "usage"},
        {{"pdf"}, 2, "usage"},
    };
    for (const Case &c : cases) {
        const ToolRun r = tool(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // No case may leave a page behind in out.
    EXPECT_TRUE(pages(out.path()).isEmpty());
}

// Progress: into a pipe one line per thumbnail; on a terminal one line that
// rewrites itself and ends before the summary.
TEST(AlbumTool, ProgressIsLinesInAPipeAndOneRewrittenLineOnATerminal)
{
    QTemporaryDir in;
    for (int k = 0; k < 4; ++k) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 60, 200, 200));
        ASSERT_TRUE(picture.save(in.filePath(QString("p%1.png").arg(k))));
    }
    QTemporaryDir piped;
    const ToolRun r = tool({"html", in.path(), piped.path()});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains('\r'));
    const QStringList lines = r.out.split('\n');
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(lines.contains(QString("thumbnails %1 / 4").arg(k))) << r.out.toStdString();
    // The summary appears on exactly one line, after the per-thumbnail lines.
    EXPECT_TRUE(lines.filter("4 pictures, 4 thumbnails, 1 pages").size() == 1) << r.out.toStdString();

    QTemporaryDir shown;
    int code = -1;
    const QString terminal = QString::fromUtf8(onTerminal({"html", in.path(), shown.path()}, &code));
    ASSERT_EQ(code, 0) << terminal.toStdString();
    const int summary = terminal.indexOf("4 pictures, 4 thumbnails");
    // Greater than zero, not just found: progress must come before the summary.
    ASSERT_GT(summary, 0) << terminal.toStdString();
    const QString progress = terminal.left(summary);
    // Four '\r', one per thumbnail rewrite; the single '\n' ends the progress line before the
    // summary.
    EXPECT_EQ(progress.count('\r'), 4) << progress.toStdString();
    EXPECT_EQ(progress.count('\n'), 1) << progress.toStdString();
    EXPECT_TRUE(progress.startsWith("\rthumbnails ")) << progress.toStdString();
    EXPECT_TRUE(progress.endsWith("\rthumbnails 4 / 4\n")) << progress.toStdString();
}
