// The modern web album: its sizes and text, the whole build (copies, names,
// metadata, the earlier album kept until the new one is whole) and the page
// in headless Chromium (web_album_browser.py).
#include "engines/batch/HtmlAlbum.h"
#include "engines/batch/WebAlbum.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/Metadata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <exiv2/exiv2.hpp>

using namespace orvane::batch;

namespace {

// A picture with a gradient (so its JPEG is not trivial) and a red corner
// mark at its top left, which shows which way up a copy is.
QString writePicture(const QString &path, QSize size, bool transparent = false)
{
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba(40 + x * 150 / size.width(), 60 + y * 150 / size.height(), 140,
                                       transparent && x > size.width() / 2 ? 60 : 255));
    for (int y = 0; y < size.height() / 8; ++y)
        for (int x = 0; x < size.width() / 8; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QString error;
    EXPECT_TRUE(orvane::codec::encodeFile(image, path, &error)) << error.toStdString();
    return path;
}

void setExif(const QString &path, const std::vector<std::pair<const char *, const char *>> &values)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    Exiv2::ExifData &exif = image->exifData();
    for (const auto &[key, value] : values)
        exif[key] = value;
    image->writeMetadata();
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below folder, relative to it, with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] = bytesOf(path);
    }
    return files;
}

// The attribute values of a name in the page's text, in order.
QStringList attributes(const QString &page, const QString &name)
{
    QStringList values;
    const QRegularExpression re(" " + name + "=\"([^\"]*)\"");
    for (auto it = re.globalMatch(page); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

QString python3()
{
    // Debian's Python, which has html5lib, before whatever else is on the PATH.
    return QFileInfo::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

constexpr char kCaption[] = "Sunset <script>alert(1)</script> & \"friends\"";

// The fixture: photos of several shapes and formats with names that need
// escaping, one with a caption and camera details, one stored on its side,
// one that shows through and one that is no picture.
QStringList fixturePictures(const QString &folder)
{
    QDir().mkpath(folder);
    QStringList pictures;
    pictures << writePicture(folder + "/Beach & \"sun\" <b>.jpg", {1600, 1200});
    EXPECT_TRUE(orvane::metadata::writeCaptionAndKeywords(pictures.last(), QString::fromUtf8(kCaption), {}));
    setExif(pictures.last(), {{"Exif.Image.Make", "Canon"},
                              {"Exif.Image.Model", "Canon EOS 5D"},
                              {"Exif.Photo.DateTimeOriginal", "2024:05:01 10:20:30"},
                              {"Exif.Photo.ExposureTime", "1/250"},
                              {"Exif.Photo.FNumber", "28/10"},
                              {"Exif.Photo.ISOSpeedRatings", "200"}});
    // Stored 1200 x 800, shown a quarter turn clockwise: 800 x 1200.
    pictures << writePicture(folder + QString::fromUtf8("/\u00e9t\u00e9 #2 100%.jpg"), {1200, 800});
    setExif(pictures.last(), {{"Exif.Image.Orientation", "6"}});
    pictures << writePicture(folder + "/panorama?.jpg", {4000, 500});
    pictures << writePicture(folder + "/small.jpg", {300, 200});
    pictures << writePicture(folder + "/logo.png", {600, 600}, true);
    QFile broken(folder + "/broken.jpg");
    EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture at all");
    broken.close();
    pictures << broken.fileName();
    for (int k = 0; k < 8; ++k)
        pictures << writePicture(folder + QStringLiteral("/photo%1.jpg").arg(k), k % 3 ? QSize(1024, 768) : QSize(768, 1024));
    return pictures;
}

} // namespace

TEST(WebAlbumSizes, CopiesFitTheirBoxesAndAreNeverEnlarged)
{
    struct Case {
        QSize picture, screen, thumbnail;
    };
    const Case cases[] = {
        {{4000, 3000}, {1920, 1440}, {587, 440}},  // a 12 MP photo
        {{3000, 4000}, {1440, 1920}, {330, 440}},  // the same upright
        {{8000, 1000}, {1920, 240}, {1320, 165}},  // a panorama: at most three times as wide as high
        {{1024, 768}, {1024, 768}, {587, 440}},
        {{300, 200}, {300, 200}, {300, 200}},      // smaller than a thumbnail: as it is
        {{1, 5000}, {1, 1920}, {1, 440}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(webScreenSize(c.picture), c.screen) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(webThumbnailSize(c.picture), c.thumbnail) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(WebAlbumText, EscapesMarkupAndDropsWhatNoPageMayHold)
{
    struct Case {
        QString in, out;
    };
    const Case cases[] = {
        {"a & b <i>\"c\"</i>", "a &amp; b &lt;i&gt;&quot;c&quot;&lt;/i&gt;"},
        {QString::fromUtf8("\u00e9t\u00e9 \U0001F600"), QString::fromUtf8("\u00e9t\u00e9 \U0001F600")}, // UTF-8 as it is
        {QString("tab\tline\ncr\rbell") + QChar(7) + QChar(0x85), "tab\tline\ncr bell  "},
        {QString("x") + QChar(0xFFFE) + QChar(0xFDD0) + "y", QString("x") + QChar(0xFFFD) + QChar(0xFFFD) + "y"},
        {QString("lone ") + QChar(0xD800) + "!", QString("lone ") + QChar(0xFFFD) + "!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(webText(c.in), c.out) << c.in.toStdString();
}

TEST(WebAlbumBuild, AlbumOfPicturesWithNamesMetadataAndFormatsInHeadlessChromium)
{
    QTemporaryDir dir;
    const QStringList pictures = fixturePictures(dir.filePath("pictures"));
    AlbumOptions o;
    o.style = AlbumStyle::Modern;
    o.pictures = pictures;
    o.pagePath = dir.filePath("out/index.htm");
    o.title = "Summer <2024> & more";
    o.description = "By the sea\nand in the hills";
    o.localUse = false;
    o.zipPath = dir.filePath("album.zip");
    int calls = 0, last = 0;
    const AlbumResult r = buildAlbum(o, [&](int done, int total, const QString &) {
        ++calls;
        last = done;
        EXPECT_EQ(total, pictures.size());
    });
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.added, pictures.size() - 1);
    EXPECT_EQ(r.unreadable, QStringList{pictures[5]});
    EXPECT_EQ(calls, pictures.size());
    EXPECT_EQ(last, pictures.size());
    EXPECT_EQ(r.pageFiles, QStringList{o.pagePath});

    const QString page = QString::fromUtf8(bytesOf(o.pagePath));
    const QString album = dir.filePath("out/index_album");
    // Copies under the pictures' names, a PNG where the picture shows through.
    for (const char *name : {"thumbs/Beach & \"sun\" <b>.jpg", "screen/panorama?.jpg", "thumbs/logo.png",
                             "screen/logo.png", "originals/logo.png", "originals/Beach & \"sun\" <b>.jpg",
                             "album.css", "album.js"})
        EXPECT_TRUE(QFileInfo::exists(album + "/" + QString::fromUtf8(name))) << name;
    EXPECT_EQ(bytesOf(album + "/originals/small.jpg"), bytesOf(pictures[3])) << "the original, byte for byte";
    EXPECT_TRUE(QImage(album + "/screen/logo.png").hasAlphaChannel());
    EXPECT_FALSE(QFileInfo::exists(album + "/thumbs/broken.jpg"));
    // Names escaped and links encoded.
    EXPECT_TRUE(page.contains("<title>Summer &lt;2024&gt; &amp; more</title>"));
    EXPECT_TRUE(page.contains("href=\"index_album/screen/Beach%20%26%20%22sun%22%20%3Cb%3E.jpg\""));
    EXPECT_TRUE(page.contains("src=\"index_album/thumbs/%C3%A9t%C3%A9%20%232%20100%25.jpg\""));
    EXPECT_TRUE(page.contains("index_album/screen/panorama%3F.jpg"));
    EXPECT_TRUE(page.contains("alt=\"Sunset &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;friends&quot;\""));
    EXPECT_TRUE(page.contains("alt=\"panorama?\"")) << "without a caption the file's name";
    EXPECT_FALSE(page.contains("<script>alert"));
    EXPECT_TRUE(page.contains("2024-05-01 10:20"));
    EXPECT_TRUE(page.contains("Canon EOS 5D"));
    EXPECT_TRUE(page.contains("1/250 s"));

    // The size in the page is the size of the file, for every thumbnail; the
    // picture stored on its side is upright.
    const QStringList srcs = attributes(page, "src").filter("/thumbs/");
    const QStringList widths = attributes(page, "width"), heights = attributes(page, "height");
    ASSERT_EQ(srcs.size(), r.added);
    ASSERT_EQ(widths.size(), r.added);
    for (int i = 0; i < srcs.size(); ++i) {
        const QSize onDisk =
            QImageReader(dir.filePath("out/" + QUrl::fromPercentEncoding(srcs[i].toLatin1()))).size();
        EXPECT_EQ(onDisk, QSize(widths[i].toInt(), heights[i].toInt())) << srcs[i].toStdString();
    }
    const QImage turned(album + QString::fromUtf8("/screen/\u00e9t\u00e9 #2 100%.jpg"));
    EXPECT_EQ(turned.size(), QSize(800, 1200));
    EXPECT_GT(qRed(turned.pixel(turned.width() - 20, 20)), 200) << "the red corner is at the top right once turned";
    EXPECT_EQ(QImage(album + "/screen/panorama?.jpg").size(), QSize(1920, 240));
    EXPECT_EQ(QImage(album + "/thumbs/panorama?.jpg").size(), QSize(1320, 165));
    // A small picture's screen copy offers nothing more than its thumbnail.
    EXPECT_FALSE(page.contains("small.jpg 300w"));

    // The zip file holds the page and the folder.
    QProcess unzip;
    unzip.start("unzip", {"-Z1", o.zipPath});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(entries.contains("index.htm"));
    EXPECT_TRUE(entries.contains("index_album/album.js"));
    EXPECT_TRUE(entries.contains("index_album/originals/small.jpg"));

    // In the browser.
    // With ORVANE_SCREENSHOT_DIR set the browser's pictures of the page are kept there.
    const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    QStringList args{QStringLiteral(ORVANE_SOURCE_DIR "/tests/engines/batch/web_album_browser.py"), o.pagePath,
                     "--caption", QString::fromUtf8(kCaption)};
    if (!shots.isEmpty())
        args << "--screenshots" << shots;
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    browser.start(python3(), args);
    ASSERT_TRUE(browser.waitForFinished(240000)) << "the browser checks did not finish";
    const QString output = QString::fromUtf8(browser.readAll());
    if (browser.exitCode() == 77)
        GTEST_SKIP() << output.toStdString();
    EXPECT_EQ(browser.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(browser.exitCode(), 0) << output.toStdString();
    std::printf("%s", output.toUtf8().constData());
}

TEST(WebAlbumBuild, TheEarlierAlbumStaysUntilTheNewOneIsWhole)
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath("pictures");
    QDir().mkpath(pictures);
    QStringList first, second;
    for (int k = 0; k < 6; ++k)
        first << writePicture(pictures + QStringLiteral("/a%1.jpg").arg(k), {800, 600});
    for (int k = 0; k < 6; ++k)
        second << writePicture(pictures + QStringLiteral("/b%1.jpg").arg(k), {600, 800});
    AlbumOptions o;
    o.style = AlbumStyle::Modern;
    o.pictures = first;
    o.pagePath = dir.filePath("out/album.html");
    o.threads = 1;
    ASSERT_TRUE(buildAlbum(o).ok());
    const QString out = dir.filePath("out");
    const QMap<QString, QByteArray> before = tree(out);
    ASSERT_TRUE(before.contains("album_album/thumbs/a0.jpg"));
    ASSERT_TRUE(before.contains("album.html"));

    // Cancelled after the second picture: the earlier album as it was, and
    // nothing of the new one left behind.
    o.pictures = second;
    std::atomic<bool> cancel{false};
    const AlbumResult cancelled = buildAlbum(o, [&](int done, int, const QString &) {
        if (done == 2)
            cancel = true;
    }, &cancel);
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_EQ(tree(out), before);
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"album.html", "album_album"}));

    // The album's folder cannot be made (a file has its name): refused,
    // nothing written.
    QTemporaryDir other;
    QFile blocker(other.filePath("album_album"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    AlbumOptions blocked = o;
    blocked.pagePath = other.filePath("album.html");
    const AlbumResult refused = buildAlbum(blocked);
    EXPECT_EQ(refused.outcome, AlbumOutcome::FolderUnusable);
    EXPECT_FALSE(QFileInfo::exists(blocked.pagePath));

    // Finished: the new album replaces the earlier one whole.
    const AlbumResult done = buildAlbum(o);
    ASSERT_TRUE(done.ok()) << done.error.toStdString();
    const QMap<QString, QByteArray> after = tree(out);
    EXPECT_FALSE(after.contains("album_album/thumbs/a0.jpg"));
    EXPECT_TRUE(after.contains("album_album/thumbs/b5.jpg"));
    EXPECT_TRUE(QString::fromUtf8(after["album.html"]).contains("album_album/thumbs/b0.jpg"));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"album.html", "album_album"}));
}

TEST(WebAlbumBuild, TheClassicPagesStayTheDefault)
{
    // Options made without a style give the classic pages, as every album
    // made before the modern style.
    QTemporaryDir dir;
    AlbumOptions o;
    o.pictures = {writePicture(dir.filePath("a.jpg"), {400, 300})};
    o.pagePath = dir.filePath("out/index.htm");
    ASSERT_TRUE(buildAlbum(o).ok());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out/QLRZ_ThumbNails/_a.jpg")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out/index_album")));
    EXPECT_TRUE(bytesOf(o.pagePath).startsWith("<TITLE>"));
}

// The classic album's page in headless Chromium: every thumbnail it links to
// shows, names with spaces and marks that need escaping among them.
TEST(WebAlbumBuild, TheClassicPageShowsEveryThumbnailInTheBrowser)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("pictures"));
    AlbumOptions o;
    for (int k = 1; k <= 8; ++k)
        o.pictures << writePicture(dir.filePath(QStringLiteral("pictures/beach %1.jpg").arg(k)), {640, 480});
    o.pictures << writePicture(dir.filePath("pictures/tall & narrow.jpg"), {300, 600});
    o.pagePath = dir.filePath("album/index.htm");
    o.title = "Holiday <2026>";
    o.localUse = false; // for the web: the pictures beside the pages, captions their names
    ASSERT_TRUE(buildAlbum(o).ok());

    QStringList args{QStringLiteral(ORVANE_SOURCE_DIR "/tests/engines/batch/web_album_browser.py"), o.pagePath,
                     "--classic"};
    if (const QString shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR"); !shots.isEmpty())
        args << "--screenshots" << shots;
    QProcess browser;
    browser.setProcessChannelMode(QProcess::MergedChannels);
    browser.start(python3(), args);
    ASSERT_TRUE(browser.waitForFinished(240000)) << "the browser checks did not finish";
    const QString output = QString::fromUtf8(browser.readAll());
    if (browser.exitCode() == 77)
        GTEST_SKIP() << output.toStdString();
    EXPECT_EQ(browser.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(browser.exitCode(), 0) << output.toStdString();
}
