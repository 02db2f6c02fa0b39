// The batch engine: HTML album pages and counts, the merge sheet's layout,
// and the file operations with their metadata.
#include "engines/batch/BatchFiles.h"
#include "engines/batch/HtmlAlbum.h"
#include "engines/batch/MergeSheet.h"
#include "engines/codec/Codec.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <exiv2/exiv2.hpp>

using namespace orvane::batch;

namespace {

QString writePicture(const QString &path, QSize size, QColor colour = QColor(90, 120, 150))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // A corner mark shows which way up the pixels are.
    for (int y = 0; y < qMin(4, size.height()); ++y)
        for (int x = 0; x < qMin(4, size.width()); ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QString error;
    EXPECT_TRUE(orvane::codec::encodeFile(image, path, &error)) << error.toStdString();
    return path;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

Exiv2::Image::AutoPtr openExiv(const QString &path)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    return image;
}

} // namespace

// ---------------------------------------------------------------- page counts

TEST(HtmlAlbumCounts, PicturesPerRowAndColumnAtTheRangeBoundaries)
{
    struct Case {
        int size;
        std::optional<int> row, column;
    };
    const Case cases[] = {{49, {}, {}},  {50, 5, 6},   {150, 5, 6}, {151, 4, 5}, {250, 4, 5},
                          {251, 3, 4},  {350, 3, 4},  {351, 2, 3}, {450, 2, 3}, {451, 1, 2},
                          {600, 1, 2},  {601, {}, 1}, {750, {}, 1}, {751, {}, {}}, {0, {}, {}}};
    for (const Case &c : cases) {
        EXPECT_EQ(picturesPerRow(c.size), c.row) << c.size;
        EXPECT_EQ(picturesPerColumn(c.size), c.column) << c.size;
    }
    EXPECT_EQ(leadingInteger(" 100px"), 100);
    EXPECT_EQ(leadingInteger("abc"), 0);
}

TEST(HtmlAlbumCounts, PagesAndPadding)
{
    // 100 x 80 thumbnails: 5 x 6 = 30 to a page.
    EXPECT_EQ(pageCount(30, 30), 1);
    EXPECT_EQ(pageCount(31, 30), 2);
    EXPECT_EQ(pageCount(61, 30), 3);
    EXPECT_EQ(pageCount(0, 30), 1);
    EXPECT_EQ(pageCount(5, 0), 0);
    const std::pair<int, const char *> pads[] = {{1, ""},    {9, ""},      {10, "0"},     {12, "0"},   {99, "0"},
                                                 {100, "00"}, {999, "00"}, {1000, "000"}, {9999, "000"}, {10000, ""}};
    for (auto [pages, pad] : pads)
        EXPECT_EQ(pagePad(pages), QString::fromLatin1(pad)) << pages;
    // Twelve pages: the same "0" before every number, whatever its width.
    EXPECT_EQ(pageFileName("a", ".htm", "0", 1), "a.htm");
    EXPECT_EQ(pageFileName("a", ".htm", "0", 2), "a02.htm");
    EXPECT_EQ(pageFileName("a", ".htm", "0", 9), "a09.htm");
    EXPECT_EQ(pageFileName("a", ".htm", "0", 12), "a012.htm");
}

TEST(HtmlAlbumCounts, ThumbnailSizes)
{
    EXPECT_EQ(thumbnailSize({800, 600}, 100, 80, true), QSize(100, 75));
    EXPECT_EQ(thumbnailSize({600, 800}, 100, 80, true), QSize(60, 80));
    EXPECT_EQ(thumbnailSize({800, 600}, 100, 80, false), QSize(100, 80));
    EXPECT_EQ(thumbnailSize({600, 600}, 100, 80, true), QSize(100, 100)); // square: the width rules
    EXPECT_EQ(thumbnailSize({800, 500}, 100, 80, true), QSize(100, 62));  // 62.5 rounds to even
    EXPECT_EQ(thumbnailSize({4000, 10}, 100, 80, true), QSize(100, 1));   // never 0 wide or high
}

// ---------------------------------------------------------------- page text

TEST(HtmlAlbumPage, LinesOfAOnePicturePageForTheWeb)
{
    PageContent page;
    page.title = "Trip";
    page.page = 2;
    page.pages = 2;
    page.localUse = false;
    page.pictures = {{"/p/a.jpg", "a.jpg"}};
    page.previous = "t.htm";
    page.next = "t2.htm";
    const QStringList expected = {
        "<TITLE>Trip (2  of   2)</TITLE>",
        "<HTML><BODY TEXT=\"Black\" BGCOLOR=\"White\" Link=\"Black\">",
        "<P ALIGN=\"CENTER\"><center><FONT SIZE=\"5\" font face=\"Arial\">",
        "<br>Trip     -     (Page: 2  of   2)<FONT SIZE=\"-1\"><br>Click Thumbnail to View Image, Click Browser Back "
        "button to return.<p>",
        "<center><Table CELLPADDING=5>",
        "<tr ALIGN=CENTER VALIGN=BOTTOM>",
        "<td><center>",
        "<a href=\"a.jpg\"><img border=2  color= \"#0000FF\" src=\"QLRZ_ThumbNails/_a.jpg\" alt=\"a.jpg\"></a>"
        "&nbsp;&nbsp;&nbsp;&nbsp",
        "<br><font face=\"Arial\" font color=\"Black\" FONT SIZE=\"2\"><a href=\"a.jpg\">a.jpg</a></br>",
        "</center></td>",
        "</table></center>",
        "<p><table align=center border=\"1\" width=180><tr>",
        "<td width=33%><center> . </td>",
        "<td width=33%><center><a href=\"t.htm\">Previous</a></td>",
        "<td width=33%><center><a href=\"t2.htm\">Next</a></td>",
        "</tr></table>",
    };
    EXPECT_EQ(pageLines(page), expected);
}

TEST(HtmlAlbumPage, CaptionsRowsEscapingAndEncodedLinks)
{
    PageContent page;
    page.title = "Tom & <Jerry> \"2\" été";
    page.perRow = 2;
    page.keepAspect = false;
    page.localUse = true;
    page.pictures = {{"/p/x y&z.jpg", "x y&z.jpg"}, {"/p/gone.jpg", ""}, {"/p/b.png", "b.png"}, {"/p/c.png", "c.png"}};
    page.previous = "al bum.htm";
    page.next = "al bum2.htm";
    const QStringList lines = pageLines(page);
    EXPECT_EQ(lines[0], "<TITLE>Tom &amp; &lt;Jerry&gt; &quot;2&quot; &#233;t&#233; (1  of   1)</TITLE>");
    // Several pictures without the aspect box: the caption without <br>.
    EXPECT_EQ(lines[7], "<a href=\"File:///p/x%20y%26z.jpg\"><img border=2  color= \"#0000FF\" "
                        "src=\"QLRZ_ThumbNails/_x%20y%26z.jpg\" alt=\"/p/x y&amp;z.jpg\"></a>&nbsp;&nbsp;&nbsp;&nbsp");
    EXPECT_EQ(lines[8],
              "<font face=\"Arial\" font color=\"Black\" FONT SIZE=\"2\"><a href=\"File:///p/x%20y%26z.jpg\">/p/x "
              "y&amp;z.jpg</a>");
    // The picture without a thumbnail has no cell; the row closes after every
    // second written cell.
    EXPECT_EQ(lines.count("<td><center>"), 3);
    EXPECT_EQ(lines[14], "</tr>");
    EXPECT_EQ(lines[15], "<tr ALIGN=CENTER VALIGN=BOTTOM>");
    EXPECT_TRUE(lines.contains("<td width=33%><center><a href=\"al%20bum.htm\">Previous</a></td>"));

    page.keepAspect = true;
    const QStringList kept = pageLines(page);
    EXPECT_TRUE(kept[8].startsWith("<br><font face=\"Arial\"")) << kept[8].toStdString();
    EXPECT_TRUE(kept[8].contains("White") && kept[8].contains("Black") && kept[8].endsWith("</a></br>"));
}

TEST(HtmlAlbumPage, ColoursAsText)
{
    EXPECT_EQ(colourText(0xFFFFFFFFu), "White");
    EXPECT_EQ(colourText(0xFF000000u), "Black");
    EXPECT_EQ(colourText(0xFF000080u), "Navy");
    EXPECT_EQ(colourText(0xFF123456u), "#123456");
    EXPECT_EQ(urlPath("C:/My Pics/a#1.jpg"), "C:/My%20Pics/a%231.jpg");
    EXPECT_EQ(urlPath("/C:/x/\u00e9.jpg"), "/C:/x/%C3%A9.jpg");
    EXPECT_EQ(urlPath("a:b?.jpg"), "a%3Ab%3F.jpg");
    // A backslash is part of the name, not a folder separator.
    EXPECT_EQ(urlPath("/p/back\\slash 100%.jpg"), "/p/back%5Cslash%20100%25.jpg");
}

// ---------------------------------------------------------------- whole albums

namespace {

int runChecker(const QStringList &args, QString *output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("python3", QStringList{QStringLiteral(ORVANE_SOURCE_DIR "/tests/engines/batch/check_album.py")} + args);
    if (!p.waitForFinished(60000))
        return -1;
    *output = QString::fromUtf8(p.readAll());
    return p.exitCode();
}

} // namespace

TEST(HtmlAlbumBuild, ThirtyOnePicturesMakeTwoPagesAndAZipThatHoldsTheAlbum)
{
    QTemporaryDir pictures, out;
    QStringList files;
    for (int k = 0; k < 31; ++k)
        files << writePicture(pictures.filePath(QString("p %1&x.%2").arg(k).arg(k % 2 ? "png" : "jpg")),
                              k % 3 ? QSize(80, 60) : QSize(60, 80));
    // A file that is not a picture: no thumbnail, no cell, the others stay.
    QFile bad(pictures.filePath("broken.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    files.insert(5, bad.fileName());
    // An earlier album's thumbnail is removed.
    QDir(out.path()).mkpath("QLRZ_ThumbNails");
    QFile old(out.filePath("QLRZ_ThumbNails/_old.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("al bum.htm");
    o.title = "Summer <2026>";
    o.localUse = false;
    o.zipPath = out.filePath("Summer.Zip");
    int lastDone = 0;
    const AlbumResult r = buildAlbum(o, [&](int done, int total, const QString &) {
        EXPECT_EQ(total, 32);
        lastDone = done;
    });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(lastDone, 32);
    EXPECT_EQ(r.added, 31);
    EXPECT_EQ(r.pages, 2); // 32 list items at 30 a page
    EXPECT_EQ(r.unreadable, QStringList{bad.fileName()});
    EXPECT_EQ(r.pageFiles, (QStringList{out.filePath("al bum.htm"), out.filePath("al bum2.htm")}));
    EXPECT_FALSE(QFile::exists(old.fileName()));
    EXPECT_EQ(filesIn(out.filePath("QLRZ_ThumbNails")).size(), 31);
    const QImage thumb(out.filePath("QLRZ_ThumbNails/_p 0&x.jpg"));
    EXPECT_EQ(thumb.size(), QSize(60, 80)); // portrait: the height kept
    EXPECT_EQ(QImage(out.filePath("QLRZ_ThumbNails/_p 1&x.png")).size(), QSize(100, 75));

    // 29 cells on page 1 (30 items less the broken one), 2 on page 2.
    const QString page1 = QString::fromLatin1(bytesOf(r.pageFiles[0]));
    EXPECT_EQ(page1.count("<td><center>"), 29);
    EXPECT_TRUE(page1.contains("<TITLE>Summer &lt;2026&gt; (1  of   2)</TITLE>"));
    const QString page2 = QString::fromLatin1(bytesOf(r.pageFiles[1]));
    EXPECT_EQ(page2.count("<td><center>"), 2);
    EXPECT_TRUE(page2.contains("<a href=\"al%20bum2.htm\">Next</a>")); // the last page's Next is itself

    QString output;
    EXPECT_EQ(runChecker({out.path(), "al bum.htm", "--web", "--zip", o.zipPath}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("pages: 2")) << output.toStdString();
    // The zip: for each page its thumbnails and pictures, then the page; pictures beside the pages.
    ASSERT_FALSE(r.zipEntries.isEmpty());
    EXPECT_EQ(r.zipEntries[0], "QLRZ_ThumbNails/_p 0&x.jpg");
    EXPECT_EQ(r.zipEntries[1], "p 0&x.jpg");
    EXPECT_EQ(r.zipEntries.last(), "al bum2.htm");
    EXPECT_EQ(r.zipEntries.size(), 31 * 2 + 2);
    ASSERT_FALSE(QStandardPaths::findExecutable("unzip").isEmpty()) << "unzip is missing (scripts/install-deps.sh)";
    QProcess unzip;
    unzip.start("unzip", {"-t", o.zipPath});
    ASSERT_TRUE(unzip.waitForFinished(60000));
    EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAll().toStdString();
}

TEST(HtmlAlbumBuild, PicturesOfOneNameFromTwoFoldersKeepTheirOwnThumbnails)
{
    QTemporaryDir one, two, out;
    const QStringList files = {writePicture(one.filePath("a.jpg"), {80, 60}, Qt::red),
                               writePicture(two.filePath("a.jpg"), {80, 60}, Qt::blue),
                               writePicture(two.filePath("A_2.jpg"), {80, 60}, Qt::green)};
    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("p.htm");
    o.localUse = false;
    o.zipPath = out.filePath("p.zip");
    const AlbumResult r = buildAlbum(o);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.zipEntries, (QStringList{"QLRZ_ThumbNails/_a.jpg", "a.jpg", "QLRZ_ThumbNails/_a_2.jpg", "a_2.jpg",
                                         "QLRZ_ThumbNails/_A_2_2.jpg", "A_2_2.jpg", "p.htm"}));
    EXPECT_GT(QColor(QImage(out.filePath("QLRZ_ThumbNails/_a.jpg")).pixel(50, 30)).red(), 200);
    EXPECT_GT(QColor(QImage(out.filePath("QLRZ_ThumbNails/_a_2.jpg")).pixel(50, 30)).blue(), 200);
    QString output;
    EXPECT_EQ(runChecker({out.path(), "p.htm", "--web", "--zip", o.zipPath}, &output), 0) << output.toStdString();
}

// Pages for the web without a zip: the folder holds the whole album. An
// unrelated file of a picture's name keeps its bytes (the picture gets
// another name); a picture already in the folder is not copied again.
TEST(HtmlAlbumBuild, PagesForTheWebHoldTheirPicturesBesideThem)
{
    QTemporaryDir pictures, out;
    QFile mine(out.filePath("a.jpg"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("my own notes");
    mine.close();
    const QStringList files = {writePicture(pictures.filePath("a.jpg"), {80, 60}, Qt::red),
                               writePicture(pictures.filePath("b c.png"), {80, 60}, Qt::blue),
                               writePicture(out.filePath("here.jpg"), {80, 60}, Qt::green)};
    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("web.htm");
    o.localUse = false;
    const AlbumResult r = buildAlbum(o);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    QString output;
    EXPECT_EQ(runChecker({out.path(), "web.htm", "--web"}, &output), 0) << output.toStdString();
    EXPECT_EQ(bytesOf(out.filePath("a.jpg")), QByteArray("my own notes"));
    EXPECT_EQ(bytesOf(out.filePath("a_2.jpg")), bytesOf(files[0]));
    EXPECT_EQ(bytesOf(out.filePath("b c.png")), bytesOf(files[1]));
    EXPECT_FALSE(QFile::exists(out.filePath("here_2.jpg")));
    const QString page = QString::fromLatin1(bytesOf(r.pageFiles[0]));
    EXPECT_TRUE(page.contains("href=\"a_2.jpg\"")) << page.toStdString();
}

// Names with characters that mean something in a link or in HTML: every
// link and thumbnail resolves, for this computer (local) and for the web
// (with the zip file), and a local link names the picture's own file. One
// album per test, so each runs in a process that has started no checker yet.
static void checkNamesWithLinkCharactersResolve(bool local)
{
    QTemporaryDir pictures;
    const QStringList names = {"back\\slash.png", "hash#1.png", "what?.png", "100%.png", "tom&jerry.png",
                               "say \"hi\".png", "a b.png", "\u00e9t\u00e9 \u65e5.png", "x:y.png"};
    QStringList files;
    for (const QString &n : names)
        files << writePicture(pictures.filePath(n), {80, 60});
    {
        QTemporaryDir out;
        AlbumOptions o;
        o.pictures = files;
        o.pagePath = out.filePath("names.htm");
        o.localUse = local;
        o.zipPath = local ? QString() : out.filePath("names.zip");
        const AlbumResult r = buildAlbum(o);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(r.added, names.size());
        QString output;
        QStringList args = {out.path(), "names.htm", local ? "--local" : "--web"};
        if (!local)
            args << "--zip" << o.zipPath;
        EXPECT_EQ(runChecker(args, &output), 0) << output.toStdString();
        const QString page = QString::fromLatin1(bytesOf(r.pageFiles[0]));
        if (local) {
            // The link of the picture with a backslash names that very file.
            const int at = page.indexOf("File:///");
            ASSERT_GE(at, 0);
            const QString href = page.mid(at, page.indexOf('"', at) - at);
            EXPECT_EQ(QUrl::fromEncoded(href.toLatin1()).toLocalFile(), files[0]) << href.toStdString();
            // Captions are escaped text.
            EXPECT_TRUE(page.contains("say &quot;hi&quot;.png")) << page.toStdString();
            EXPECT_TRUE(page.contains("tom&amp;jerry.png"));
        }
    }
}

TEST(HtmlAlbumBuild, NamesWithLinkCharactersResolveOnThisComputer) { checkNamesWithLinkCharactersResolve(true); }

TEST(HtmlAlbumBuild, NamesWithLinkCharactersResolveOnTheWeb) { checkNamesWithLinkCharactersResolve(false); }

// A cancelled run leaves the earlier album of the folder whole; a finished
// one replaces its thumbnails folder (folders a user put into it stay), and
// neither leaves a working folder behind.
TEST(HtmlAlbumBuild, TheThumbnailsFolderIsReplacedOnlyByAFinishedRun)
{
    QTemporaryDir pictures, out;
    const QStringList first = {writePicture(pictures.filePath("a.png"), {80, 60}),
                               writePicture(pictures.filePath("b.png"), {80, 60})};
    AlbumOptions o;
    o.pictures = first;
    o.pagePath = out.filePath("album.htm");
    ASSERT_TRUE(buildAlbum(o).ok);
    const QString thumbs = out.filePath("QLRZ_ThumbNails");
    ASSERT_EQ(filesIn(thumbs), (QStringList{"_a.png", "_b.png"}));
    ASSERT_TRUE(QDir(thumbs).mkdir("mine"));
    const QByteArray earlierPage = bytesOf(o.pagePath);

    AlbumOptions second = o;
    second.pictures = {writePicture(pictures.filePath("c.png"), {80, 60})};
    std::atomic<bool> cancel{true};
    const AlbumResult c = buildAlbum(second, {}, &cancel);
    EXPECT_TRUE(c.cancelled);
    EXPECT_EQ(filesIn(thumbs), (QStringList{"_a.png", "_b.png"}));
    EXPECT_EQ(bytesOf(o.pagePath), earlierPage);
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"QLRZ_ThumbNails", "album.htm"}));

    const AlbumResult r = buildAlbum(second);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(filesIn(thumbs), QStringList{"_c.png"});
    EXPECT_TRUE(QFileInfo(thumbs + "/mine").isDir());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"QLRZ_ThumbNails", "album.htm"}));
}

TEST(HtmlAlbumBuild, TwelvePagesOnePictureEachWithLocalLinks)
{
    QTemporaryDir pictures, out;
    QStringList files;
    for (int k = 1; k <= 12; ++k)
        files << writePicture(pictures.filePath(QString("pic%1.png").arg(k)), QSize(40, 30));
    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("a.htm");
    o.widthText = "600"; // one to a row
    o.heightText = "750"; // one row
    const AlbumResult r = buildAlbum(o);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.pages, 12);
    EXPECT_EQ(r.perRow, 1);
    EXPECT_EQ(r.perColumn, 1);
    QStringList names;
    for (const QString &f : r.pageFiles)
        names << QFileInfo(f).fileName();
    EXPECT_EQ(names, (QStringList{"a.htm", "a02.htm", "a03.htm", "a04.htm", "a05.htm", "a06.htm", "a07.htm",
                                  "a08.htm", "a09.htm", "a010.htm", "a011.htm", "a012.htm"}));
    const QString first = QString::fromLatin1(bytesOf(r.pageFiles[0]));
    EXPECT_TRUE(first.contains("<a href=\"a.htm\">Previous</a>"));
    EXPECT_TRUE(first.contains("<a href=\"a02.htm\">Next</a>"));
    // One picture on the page: the caption between <br> and </br>.
    EXPECT_TRUE(first.contains("FONT SIZE=\"2\"><a href=\"File://" + files[0] + "\">" + files[0] + "</a></br>"));
    EXPECT_TRUE(QString::fromLatin1(bytesOf(r.pageFiles[11])).contains("<a href=\"a012.htm\">Next</a>"));
    QString output;
    EXPECT_EQ(runChecker({out.path(), "a.htm", "--local"}, &output), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("pages: 12"));
}

TEST(HtmlAlbumBuild, MoreThanFiveHundredPicturesAndTheErrors)
{
    QTemporaryDir pictures, out;
    QStringList files;
    for (int k = 0; k < 520; ++k)
        files << writePicture(pictures.filePath(QString("s%1.bmp").arg(k)), QSize(8, 6));
    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("big.htm");
    const AlbumResult r = buildAlbum(o);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.added, 520);
    EXPECT_EQ(r.pages, 18); // 520 / 30 rounded up
    EXPECT_TRUE(QFileInfo(out.filePath("big018.htm")).isFile());

    // Thumbnail sizes outside every range and no earlier value: no pages.
    AlbumOptions none = o;
    none.widthText = "abc";
    none.heightText = "20";
    none.pagePath = out.filePath("none.htm");
    const AlbumResult n = buildAlbum(none);
    EXPECT_FALSE(n.ok);
    EXPECT_FALSE(n.error.isEmpty());
    EXPECT_FALSE(QFile::exists(none.pagePath));

    // A cancelled run writes no page.
    std::atomic<bool> cancel{true};
    AlbumOptions cancelled = o;
    cancelled.pagePath = out.filePath("c.htm");
    const AlbumResult c = buildAlbum(cancelled, {}, &cancel);
    EXPECT_TRUE(c.cancelled);
    EXPECT_FALSE(QFile::exists(cancelled.pagePath));
}

// ---------------------------------------------------------------- merge sheet

TEST(MergeSheet, FourteenPicturesOf800By600)
{
    const std::vector<QSize> sizes(14, QSize(800, 600));
    const std::vector<QRect> places = mergeLayout(sizes);
    ASSERT_EQ(places.size(), 12u);
    const int xs[] = {10, 220, 430, 640}, ys[] = {10, 180, 350};
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(places[size_t(k)], QRect(xs[k % 4], ys[k / 4], 200, 150)) << k;
}

TEST(MergeSheet, DrawnSizesAndRows)
{
    struct Case {
        QSize picture, drawn;
    };
    const Case cases[] = {{{100, 80}, {400, 320}}, {{149, 10}, {596, 40}}, {{150, 10}, {150, 10}},
                          {{300, 99}, {300, 99}},  {{302, 10}, {76, 2}},   {{306, 10}, {76, 2}}, {{0, 5}, {}}};
    for (const Case &c : cases)
        EXPECT_EQ(mergeDrawnSize(c.picture), c.drawn) << c.picture.width();
    // 100 wide: drawn 400 wide, two to a row.
    const std::vector<QRect> narrow = mergeLayout(std::vector<QSize>(3, QSize(100, 50)));
    EXPECT_EQ(narrow[0], QRect(10, 10, 400, 200));
    EXPECT_EQ(narrow[1], QRect(420, 10, 400, 200));
    EXPECT_EQ(narrow[2], QRect(10, 230, 400, 200));
    // At most six to a row, even when a seventh would fit.
    const std::vector<QRect> small = mergeLayout(std::vector<QSize>(7, QSize(400, 300)));
    EXPECT_EQ(small[5].topLeft(), QPoint(560, 10));
    EXPECT_EQ(small[6].topLeft(), QPoint(10, 10 + 75 + 20));
    // A picture that cannot be drawn takes no place.
    const std::vector<QRect> gap = mergeLayout({QSize(800, 600), QSize(), QSize(800, 600)});
    EXPECT_TRUE(gap[1].isEmpty());
    EXPECT_EQ(gap[2].topLeft(), QPoint(220, 10));
}

TEST(MergeSheet, SheetFromFiles)
{
    QTemporaryDir dir;
    const QStringList files = {writePicture(dir.filePath("a.png"), {800, 600}, Qt::blue),
                               dir.filePath("missing.png"),
                               writePicture(dir.filePath("b.jpg"), {100, 50}, Qt::green)};
    QStringList unreadable;
    const QImage sheet = composeMergeSheetFromFiles(files, &unreadable);
    EXPECT_EQ(sheet.size(), QSize(860, 800));
    EXPECT_EQ(unreadable, QStringList{files[1]});
    EXPECT_EQ(sheet.pixel(0, 0), 0xFFF0F8FFu);
    EXPECT_EQ(QColor(sheet.pixel(110, 85)), QColor(Qt::blue));   // inside (10,10) 200 x 150
    const QColor green(sheet.pixel(220 + 200, 10 + 100));         // inside (220,10) 400 x 200
    EXPECT_GT(green.green(), 200);
    EXPECT_LT(green.red(), 40);
    EXPECT_EQ(sheet.pixel(700, 400), 0xFFF0F8FFu);
    EXPECT_TRUE(mergeSheetWritable("/x/s.JPG"));
    EXPECT_TRUE(mergeSheetWritable("/x/s.j2k"));
    for (const char *today : {"/x/s.webp", "/x/s.AVIF", "/x/s.heic", "/x/s.jxl"})
        EXPECT_TRUE(mergeSheetWritable(today)) << today;
    EXPECT_FALSE(mergeSheetWritable("/x/s.dng")); // camera RAW is read only
    EXPECT_FALSE(mergeSheetWritable("/x/s.wmf"));
    EXPECT_FALSE(mergeSheetWritable("/x/s"));
}

// ---------------------------------------------------------------- file operations

TEST(BatchFiles, RenameWritesNumberedNamesAndDeletesTheSources)
{
    QTemporaryDir src, dst;
    const QStringList files = {writePicture(src.filePath("a.png"), {20, 10}),
                               writePicture(src.filePath("b.jpg"), {20, 10}),
                               writePicture(src.filePath("c.gif"), {20, 10})};
    QList<QByteArray> before;
    for (const QString &f : files)
        before << bytesOf(f);
    const auto jobs = planFiles(FileMode::Rename, files, dst.path(), "Holiday");
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].destination, dst.filePath("Holiday1.png"));
    EXPECT_EQ(jobs[1].destination, dst.filePath("Holiday2.jpg"));
    EXPECT_EQ(jobs[2].destination, dst.filePath("Holiday3.gif"));
    const FileRunResult r = runBatchFiles(FileMode::Rename, jobs, {});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.written, 3);
    EXPECT_EQ(r.deleted, files);
    EXPECT_TRUE(filesIn(src.path()).isEmpty());
    // No adjustment, same extension: the bytes are copied as they are.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(bytesOf(jobs[size_t(k)].destination), before[k]);
    EXPECT_EQ(filesIn(dst.path()), (QStringList{"Holiday1.png", "Holiday2.jpg", "Holiday3.gif"}));
}

TEST(BatchFiles, SourcesThatAreDestinationsAreNeverLost)
{
    QTemporaryDir dir, other;
    const QString a = writePicture(dir.filePath("a.png"), {20, 10});
    const QString b = writePicture(dir.filePath("b.png"), {30, 10});
    const QByteArray aBytes = bytesOf(a);

    // A Move into the files' own folder: nothing to do, nothing deleted.
    const FileRunResult move = runBatchFiles(FileMode::Move, planFiles(FileMode::Move, {a}, dir.path()), {});
    ASSERT_TRUE(move.ok()) << move.error.toStdString();
    EXPECT_EQ(move.kept, QStringList{a});
    EXPECT_EQ(bytesOf(a), aBytes);

    // A Rename onto a listed name would write over a file before it is read: refused.
    const QString listed = writePicture(dir.filePath("x1.png"), {40, 10});
    const QByteArray listedBytes = bytesOf(listed);
    const auto onto = planFiles(FileMode::Rename, {a, listed}, dir.path(), "x");
    EXPECT_FALSE(checkPlan(onto).isEmpty());
    const FileRunResult refused = runBatchFiles(FileMode::Rename, onto, {});
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.written, 0);
    EXPECT_EQ(bytesOf(listed), listedBytes);
    EXPECT_EQ(bytesOf(a), aBytes);

    // Two files of one name into one folder: refused, both sources stay.
    const QString twin = writePicture(other.filePath("a.png"), {50, 10});
    QTemporaryDir to;
    const FileRunResult twins = runBatchFiles(FileMode::Move, planFiles(FileMode::Move, {a, twin}, to.path()), {});
    EXPECT_FALSE(twins.ok());
    EXPECT_TRUE(twins.error.contains("same file")) << twins.error.toStdString();
    EXPECT_TRUE(QFile::exists(a) && QFile::exists(twin) && QFile::exists(b));
    EXPECT_TRUE(filesIn(to.path()).isEmpty());
}

TEST(BatchFiles, AFailureStopsTheRunLeavesNoPartialFileAndKeepsTheSources)
{
    QTemporaryDir src, dst;
    const QString good = writePicture(src.filePath("a.jpg"), {40, 30});
    QFile bad(src.filePath("b.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(2000, 'x'));
    bad.close();
    Adjustments brighter;
    brighter.brightness = true;
    brighter.brightnessValue = 0.2;
    const FileRunResult r = runBatchFiles(FileMode::Move, planFiles(FileMode::Move, {good, bad.fileName()}, dst.path()),
                                          brighter, {}, nullptr, 1);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failedFile, bad.fileName());
    EXPECT_TRUE(r.error.contains("b.jpg")) << r.error.toStdString();
    EXPECT_EQ(filesIn(dst.path()), QStringList{"a.jpg"}); // the file before stays; no temporary file
    EXPECT_TRUE(r.deleted.isEmpty());
    EXPECT_TRUE(QFile::exists(good) && QFile::exists(bad.fileName()));

    // Cancelled before the first file: nothing written, nothing deleted.
    QTemporaryDir none;
    std::atomic<bool> cancel{true};
    const FileRunResult c = runBatchFiles(FileMode::Move, planFiles(FileMode::Move, {good}, none.path()), {}, {}, &cancel);
    EXPECT_TRUE(c.cancelled);
    EXPECT_TRUE(filesIn(none.path()).isEmpty());
    EXPECT_TRUE(QFile::exists(good));
}

TEST(BatchFiles, AnAdjustedCopyKeepsExifGpsAndIptcAndIsTurnedUpright)
{
    QTemporaryDir src, dst;
    const QString path = writePicture(src.filePath("photo.jpg"), {64, 32}, QColor(100, 100, 100));
    {
        auto image = openExiv(path);
        Exiv2::ExifData exif;
        exif["Exif.Photo.DateTimeOriginal"] = "2026:07:14 10:30:00";
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "N";
        exif["Exif.GPSInfo.GPSLatitude"] = "48/1 51/1 2400/100";
        exif["Exif.Image.Orientation"] = uint16_t(6); // turn 90 degrees clockwise to view
        Exiv2::IptcData iptc;
        iptc["Iptc.Application2.Caption"] = "Seine at dawn";
        Exiv2::XmpData xmp;
        xmp["Xmp.dc.creator"] = "Ana";
        image->setExifData(exif);
        image->setIptcData(iptc);
        image->setXmpData(xmp);
        image->writeMetadata();
    }
    Adjustments brighter;
    brighter.brightness = true;
    brighter.brightnessValue = 0.3;
    const FileRunResult r = runBatchFiles(FileMode::Copy, planFiles(FileMode::Copy, {path}, dst.path()), brighter);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const QString copy = dst.filePath("photo.jpg");
    const QImage pixels(copy);
    EXPECT_EQ(pixels.size(), QSize(32, 64)); // written upright
    EXPECT_GT(qGray(pixels.pixel(16, 40)), 130);  // brighter than 100
    auto read = openExiv(copy);
    EXPECT_EQ(read->exifData()["Exif.Photo.DateTimeOriginal"].toString(), "2026:07:14 10:30:00");
    EXPECT_EQ(read->exifData()["Exif.GPSInfo.GPSLatitude"].toString(), "48/1 51/1 2400/100");
    EXPECT_EQ(read->exifData()["Exif.Image.Orientation"].toLong(), 1);
    EXPECT_EQ(read->iptcData()["Iptc.Application2.Caption"].toString(), "Seine at dawn");
    EXPECT_EQ(read->xmpData()["Xmp.dc.creator"].toString(), "Ana");
    EXPECT_EQ(exifOrientation(path), 6);
    EXPECT_EQ(exifOrientation(copy), 1);
}

// A converted copy is shown the way its source is: where the decoder turned
// the pixels upright (orientation tags of JPEG and TIFF, camera RAW, the
// rotation of AVIF, HEIF and JPEG XL) the copy's carried Orientation says 1;
// PNG and WebP pictures are decoded as stored, so their tag still describes
// the copy's pixels and stays. Every source says Orientation 6.
TEST(BatchFiles, ConvertedCopiesOfTurnedPicturesSayOrientationOne)
{
    struct Case {
        const char *source;   // written here, or a fixture in data/
        bool fixture;
        int copyOrientation;  // the copy's Orientation
    };
    const Case cases[] = {
        {"o6.jpg", false, 1},  {"o6.tif", false, 1},  {"o6.avif", true, 1}, {"o6.heic", true, 1},
        {"o6.jxl", true, 1},   {"o6.dng", true, 1},   {"o6.png", false, 6}, {"o6.webp", false, 6},
    };
    Adjustments brighter; // so that a JPEG is written again too
    brighter.brightness = true;
    brighter.brightnessValue = 0.1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        QTemporaryDir src, dst;
        const QString path = src.filePath(c.source);
        if (c.fixture) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(ORVANE_BATCH_FIXTURES "/") + c.source, path));
        } else {
            writePicture(path, {24, 12});
            auto image = openExiv(path);
            Exiv2::ExifData exif;
            exif["Exif.Image.Orientation"] = uint16_t(6);
            exif["Exif.Photo.DateTimeOriginal"] = "2026:07:14 10:30:00";
            image->setExifData(exif);
            image->writeMetadata();
        }
        ASSERT_EQ(exifOrientation(path), 6);
        const orvane::codec::DecodeResult shown = orvane::codec::decodeFile(path);
        ASSERT_TRUE(shown.ok()) << shown.error.toStdString();

        const auto jobs = planFiles(FileMode::Convert, {path}, dst.path(), QString(), "jpg");
        const FileRunResult r = runBatchFiles(FileMode::Convert, jobs, brighter);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const QString copy = jobs[0].destination;
        EXPECT_EQ(exifOrientation(copy), c.copyOrientation);
        const orvane::codec::DecodeResult back = orvane::codec::decodeFile(copy);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        if (c.copyOrientation == 1) {
            // Shown as the source is.
            EXPECT_EQ(back.image.size(), shown.image.size());
        } else {
            // The source's stored pixels with the source's tag: whoever
            // turns one by its tag turns the other alike.
            QImageReader stored(copy);
            stored.setAutoTransform(false);
            EXPECT_EQ(stored.read().size(), shown.image.size());
            EXPECT_EQ(back.image.size(), shown.image.size().transposed());
        }
    }
}

// ---------------------------------------------------------------- files already there

// Files of a destination's name already in the folder: Replace keeps the
// plan, Keep Both gives each new file the next free name (never one another
// file of the run takes), Skip leaves them out; a file written again in its
// own place (an Edit) is no clash.
TEST(BatchFiles, FilesAlreadyThereAreReplacedKeptBesideOrSkipped)
{
    QTemporaryDir src, dst;
    const QStringList files = {writePicture(src.filePath("a.png"), {20, 10}),
                               writePicture(src.filePath("b.png"), {20, 10}),
                               writePicture(src.filePath("a-2.png"), {20, 10})};
    writePicture(dst.filePath("a.png"), {5, 5}, Qt::red);
    writePicture(dst.filePath("a-3.png"), {5, 5}, Qt::red);
    const auto jobs = planFiles(FileMode::Copy, files, dst.path());
    EXPECT_EQ(existingDestinations(jobs), std::vector<size_t>{0});

    const struct {
        Clash choice;
        QStringList destinations, renamed, skipped;
    } cases[] = {
        {Clash::Replace, {"a.png", "b.png", "a-2.png"}, {}, {}},
        // a-2.png is another file's destination and a-3.png is there: a-4.png.
        {Clash::KeepBoth, {"a-4.png", "b.png", "a-2.png"}, {"a-4.png"}, {}},
        {Clash::Skip, {"b.png", "a-2.png"}, {}, {"a.png"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.choice));
        const ClashPlan plan = resolveClashes(jobs, c.choice);
        QStringList destinations, renamed, skipped;
        for (const FileJob &job : plan.jobs)
            destinations << QFileInfo(job.destination).fileName();
        for (const QString &path : plan.renamed)
            renamed << QFileInfo(path).fileName();
        for (const QString &path : plan.skipped)
            skipped << QFileInfo(path).fileName();
        EXPECT_EQ(destinations, c.destinations);
        EXPECT_EQ(renamed, c.renamed);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_TRUE(checkPlan(plan.jobs).isEmpty());
    }
    // Names without an extension, or with two dots, get the number before the last one.
    writePicture(dst.filePath("x.tar.png"), {5, 5});
    EXPECT_EQ(QFileInfo(freeName(dst.filePath("x.tar.png"))).fileName(), "x.tar-2.png");
    QFile plain(dst.filePath("notes"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(QFileInfo(freeName(dst.filePath("notes"))).fileName(), "notes-2");
    EXPECT_EQ(freeName(dst.filePath("free.png")), dst.filePath("free.png"));

    // An Edit writes a file again in its own place: nothing to ask.
    EXPECT_TRUE(existingDestinations(planFiles(FileMode::Edit, {files[0]}, src.path())).empty());
}

// ---------------------------------------------------------------- convert and alpha

namespace {

// The PNG's colour type (IHDR): 2 RGB, 6 RGBA, 0 grey, 4 grey with alpha.
int pngColourType(const QString &path)
{
    const QByteArray bytes = bytesOf(path);
    return bytes.size() > 25 ? int(uchar(bytes[25])) : -1;
}

} // namespace

// Convert writes every format the program writes, named after the source;
// adjusted or converted, an opaque picture stays opaque and a transparent one
// keeps its transparency.
TEST(BatchFiles, ConvertWritesEachFormatAndKeepsOpaquePicturesOpaque)
{
    const QStringList formats = convertExtensions();
    for (const char *wanted : {"JPG", "PNG", "TIFF", "WEBP", "BMP"})
        EXPECT_TRUE(formats.contains(wanted)) << wanted << " in " << formats.join(' ').toStdString();
    EXPECT_FALSE(formats.contains("DNG"));
    EXPECT_EQ(formats.count("JPG") + formats.count("JPEG") + formats.count("JPE"), 1) << "one extension a format";

    QTemporaryDir src, dst;
    const QString opaque = writePicture(src.filePath("opaque.png"), {40, 30});
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 40; ++x)
            clear.setPixel(x, y, qRgba(200, 40, 40, 255));
    const QString seeThrough = src.filePath("clear.png");
    ASSERT_TRUE(orvane::codec::encodeFile(clear, seeThrough));
    ASSERT_EQ(pngColourType(opaque), 2) << "the source is written without alpha";

    Adjustments brighter;
    brighter.brightness = true;
    brighter.brightnessValue = 0.2;
    for (const Adjustments &adjust : {Adjustments(), brighter}) {
        for (const QString &ext : formats) {
            SCOPED_TRACE((ext + (adjust.any() ? " adjusted" : "")).toStdString());
            QDir(dst.path()).removeRecursively();
            QDir().mkpath(dst.path());
            const auto jobs = planFiles(FileMode::Convert, {opaque, seeThrough}, dst.path(), QString(), ext);
            ASSERT_EQ(jobs.size(), 2u);
            EXPECT_EQ(jobs[0].destination, dst.filePath("opaque." + ext.toLower()));
            const FileRunResult r = runBatchFiles(FileMode::Convert, jobs, adjust);
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            const orvane::codec::Format format = orvane::codec::formatForExtension(ext);
            if (format == orvane::codec::Format::Icns)
                continue; // an icon file holds square icons: the picture is padded to one
            for (size_t k = 0; k < 2; ++k) {
                const orvane::codec::DecodeResult back = orvane::codec::decodeFile(jobs[k].destination);
                ASSERT_TRUE(back.ok()) << back.error.toStdString();
                EXPECT_EQ(back.image.size(), QSize(40, 30));
                if (k == 0)
                    EXPECT_FALSE(hasTransparency(back.image));
            }
            if (format == orvane::codec::Format::Png) {
                EXPECT_EQ(pngColourType(jobs[0].destination), 2) << "an opaque picture gets no alpha channel";
                EXPECT_EQ(pngColourType(jobs[1].destination), 6) << "a transparent one keeps it";
            }
            // The formats that hold transparency: the opaque picture is
            // written without an alpha plane, the transparent one with.
            if (format == orvane::codec::Format::Png || format == orvane::codec::Format::Webp ||
                format == orvane::codec::Format::Heif || format == orvane::codec::Format::JpegXl ||
                format == orvane::codec::Format::Avif) {
                EXPECT_FALSE(orvane::codec::decodeFile(jobs[0].destination).image.hasAlphaChannel());
                EXPECT_TRUE(hasTransparency(orvane::codec::decodeFile(jobs[1].destination).image));
            }
        }
    }
}

// Album thumbnails show in every browser: a picture in a format browsers do
// not show gets a JPEG thumbnail (a PNG where it shows through) that the page
// links; JPEG and PNG pictures keep theirs.
TEST(HtmlAlbumBuild, ThumbnailsAreJpegOrPngWhateverThePicturesFormat)
{
    QTemporaryDir pictures, out;
    QStringList files = {writePicture(pictures.filePath("a.jpg"), {80, 60}),
                         writePicture(pictures.filePath("b.png"), {80, 60}),
                         writePicture(pictures.filePath("c.tif"), {80, 60}),
                         writePicture(pictures.filePath("d.bmp"), {80, 60})};
    QImage clear(80, 60, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ASSERT_TRUE(orvane::codec::encodeFile(clear, pictures.filePath("e.webp")));
    files << pictures.filePath("e.webp");
    const bool heif = orvane::codec::canWrite(orvane::codec::Format::Heif);
    if (heif)
        files << writePicture(pictures.filePath("f.heic"), {80, 60});
    AlbumOptions o;
    o.pictures = files;
    o.pagePath = out.filePath("album.htm");
    o.localUse = false;
    const AlbumResult r = buildAlbum(o);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    QStringList expected = {"_a.jpg", "_b.png", "_c.tif.jpg", "_d.bmp.jpg", "_e.webp.png"};
    if (heif)
        expected << "_f.heic.jpg";
    const QString page = QString::fromLatin1(bytesOf(r.pageFiles[0]));
    for (const QString &name : expected) {
        SCOPED_TRACE(name.toStdString());
        const orvane::codec::DecodeResult thumb = orvane::codec::decodeFile(out.filePath("QLRZ_ThumbNails/" + name));
        ASSERT_TRUE(thumb.ok()) << thumb.error.toStdString();
        EXPECT_EQ(thumb.format, name.endsWith(".png") ? orvane::codec::Format::Png : orvane::codec::Format::Jpeg);
        EXPECT_TRUE(page.contains("src=\"QLRZ_ThumbNails/" + name + "\"")) << name.toStdString();
    }
    EXPECT_EQ(filesIn(out.filePath("QLRZ_ThumbNails")).size(), expected.size());
    QString output;
    EXPECT_EQ(runChecker({out.path(), "album.htm", "--web"}, &output), 0) << output.toStdString();
}

// The pictures that run past the sheet's edge are told apart from those on it.
TEST(MergeSheet, PicturesTooLargeForTheRoomLeftAreNotCountedOnTheSheet)
{
    QTemporaryDir dir;
    QStringList files;
    for (int k = 0; k < 8; ++k)
        files << writePicture(dir.filePath(QString("big%1.jpg").arg(k)), {1600, 1200});
    QStringList unreadable, offSheet;
    composeMergeSheetFromFiles(files, &unreadable, nullptr, &offSheet);
    // Drawn 400 x 300: two a row, two rows and a half fit in 800.
    EXPECT_TRUE(unreadable.isEmpty());
    EXPECT_EQ(offSheet, files.mid(4));
}
