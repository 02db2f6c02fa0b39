// orvane-tool album html, run as a program: the album of a folder's pictures
// with a progress line, pages per --per-page, errors for bad arguments.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs the album command of the command-line tool as a separate process and checks its exit code,
// its output streams and the pages it writes. tool() starts the executable at ORVANE_TOOL_PATH
// with "album" ahead of the given arguments and gathers both streams into a ToolRun. pages() lists
// the .htm files a run left in a folder, sorted by name. One test builds seven pictures and a text
// file and checks paging, with --per-page and by default. The other checks exit codes and messages
// for bad arguments and for empty or missing folders.
struct ToolRun {
    int code = -1;
    QString out, err;
};

ToolRun tool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ORVANE_TOOL_PATH), QStringList{"album"} + args);
    ToolRun r;
    // Waits up to 120000 ms, two minutes; on timeout the result keeps code -1 and empty output.
    if (!p.waitForFinished(120000))
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QStringList pages(const QString &folder)
{
    // Sorted by name, so the three pages compare in the order index.htm, index2.htm, index3.htm.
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
    QFile note(in.filePath("notes.txt")); // not a picture: left out
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    // Seven pictures at 3 a page need 3 pages, holding 3, 3 and 1.
    const ToolRun r = tool({"html", in.path(), out.path(), "--per-page", "3"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("thumbnails 7 / 7")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("7 pictures, 7 thumbnails, 3 pages (3 x 1 a page)")) << r.out.toStdString();
    EXPECT_EQ(pages(out.path()), (QStringList{"index.htm", "index2.htm", "index3.htm"}));
    // One thumbnail per picture; the text file gets none.
    EXPECT_EQ(QDir(out.filePath("QLRZ_ThumbNails")).entryList(QDir::Files).size(), 7);

    // The default: 30 a page.
    QTemporaryDir whole;
    // Without --per-page all seven fit on one page, since the default is 30.
    const ToolRun all = tool({"html", in.path(), whole.path(), "--title", "Mine", "--zip", whole.filePath("m.zip")});
    ASSERT_EQ(all.code, 0) << all.err.toStdString();
    EXPECT_EQ(pages(whole.path()), QStringList{"index.htm"});
    EXPECT_TRUE(QFile::exists(whole.filePath("m.zip")));
}

TEST(AlbumTool, BadArgumentsAndEmptyFolders)
{
    QTemporaryDir empty, out;
    struct Case {
        QStringList args;
        int code;
        const char *says;
    };
    // Exit 1 for folders with nothing to work on and 2 for argument errors, each with a message on
    // stderr naming the cause.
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
    // None of the failing runs may leave a page in the output folder.
    EXPECT_TRUE(pages(out.path()).isEmpty());
}
