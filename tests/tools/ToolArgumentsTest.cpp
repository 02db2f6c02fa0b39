// orvane-tool run as a program, as scripts use it: an option no command
// knows is refused with the usage line and a non-zero status (nothing is
// written), whether the command or Qt would have taken it; a picture that
// could only be read in part is converted with a warning and its own status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int code = -1;
    QString out, err;
};

ToolRun tool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(ORVANE_TOOL_PATH), args);
    ToolRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A photo-like picture: smooth gradients, so a JPEG of it has many rows of
// blocks to cut.
QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 128));
    return image;
}

} // namespace

TEST(ToolArguments, EveryCommandRefusesAnOptionItDoesNotKnow)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath("photo.png");
    ASSERT_TRUE(gradient({64, 48}).save(photo));
    const QString folder = dir.filePath("pictures");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(photo, folder + "/a.png"));
    const QString out = dir.filePath("out");

    struct Case {
        const char *name;
        QStringList args;
        QString mustNotExist; // what the command would have written
    };
    const std::vector<Case> cases = {
        // Options Qt knows (-platform, -reverse) are not taken by Qt: the command refuses them.
        {"album html, Qt's -platform", {"album", "html", folder, out + "1", "-platform", "xcb"}, out + "1"},
        {"album html, a style it has not", {"album", "html", "--style", "fancy", folder, out + "2"}, out + "2"},
        {"album html, an unknown option", {"album", "html", folder, out + "3", "--colour", "red"}, out + "3"},
        {"album html, Qt's -reverse", {"album", "html", folder, out + "4", "-reverse"}, out + "4"},
        {"image convert", {"image", "convert", "--fast", photo, out + ".jpg"}, out + ".jpg"},
        {"image convert, option last", {"image", "convert", photo, out + "5.jpg", "--fast"}, out + "5.jpg"},
        {"image info", {"image", "info", "--all", photo}, {}},
        {"filter apply", {"filter", "apply", "Invert", photo, out + ".png", "--fast"}, out + ".png"},
        {"table dump", {"table", "dump", "--all", photo}, {}},
        {"show export", {"show", "export", "show.cds", out + ".mp4", "--fast"}, out + ".mp4"},
        {"media play", {"media", "play", "--loop", photo}, {}},
        {"mail list", {"mail", "list", "--server", "127.0.0.1", "--port", "1", "--user", "u", "--fast"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = tool(c.args);
        EXPECT_NE(r.code, 0) << r.out.toStdString();
        EXPECT_NE(r.code, -1) << "the tool ended abnormally or hung";
        EXPECT_TRUE(r.err.contains("usage") || r.err.contains("unknown option")) << r.err.toStdString();
        if (!c.mustNotExist.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.mustNotExist)) << "written despite the refusal";
        }
    }
    // The same commands with their own options still run.
    const ToolRun ok = tool({"album", "html", folder, out + "6", "--title", "Trip", "--per-page", "4"});
    EXPECT_EQ(ok.code, 0) << ok.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out + "6/index.htm"));
}

TEST(ToolArguments, ConvertingAPictureCutShortWarnsAndSaysSoInItsStatus)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.jpg");
    ASSERT_TRUE(gradient({256, 256}).save(whole, "JPEG", 90));
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = dir.filePath("cut.jpg");
    QFile half(cut);
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(bytes.left(bytes.size() / 2));
    half.close();

    // The whole picture: status 0, nothing on standard error.
    const ToolRun good = tool({"image", "convert", whole, dir.filePath("whole.png")});
    EXPECT_EQ(good.code, 0);
    EXPECT_TRUE(good.err.isEmpty()) << good.err.toStdString();

    // Cut in half: the part that was read is written (the rest grey, as the
    // windows show it), standard error says the picture is damaged, and the
    // status is 3, neither success nor a failure to write.
    const QString out = dir.filePath("cut.png");
    const ToolRun r = tool({"image", "convert", cut, out});
    EXPECT_EQ(r.code, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("damaged")) << r.err.toStdString();
    QImage written;
    ASSERT_TRUE(written.load(out));
    EXPECT_EQ(written.size(), QSize(256, 256));
    EXPECT_EQ(tool({"image", "info", cut}).code, 3);

    // Cut inside its header: nothing to write, a failure.
    const QString stub = dir.filePath("stub.jpg");
    QFile s(stub);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(bytes.left(40));
    s.close();
    const ToolRun refused = tool({"image", "convert", stub, dir.filePath("stub.png")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("stub.png")));
}
