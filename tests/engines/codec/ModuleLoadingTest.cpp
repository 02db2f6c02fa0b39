// The picture libraries' modules: opened only for the formats that need
// them, and a missing or foreign module refuses its own formats with a
// clear message while every other format still reads. Each case runs the
// codec in a fresh process (codec_probe), as a module is opened once per
// process.
#include "engines/codec/Codec.h"
#include "support/ChildProgram.h"
#include "support/UnusableModules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace orvane::codec;

namespace {

// Its lines: one per file, then "modules: ...".
struct Probe : orvane::testing::ChildRun {
    // The child's last output line carries the opened modules after the "modules:" prefix; mid()
    // drops the prefix and trimmed() the space, so an empty list gives "", and a run with no
    // output at all also gives an empty string.
    QString modules() const { return lines.isEmpty() ? QString() : lines.last().mid(int(strlen("modules:"))).trimmed(); }
};

// Runs codec_probe; moduleFolder, when not empty, is where the modules are
// looked for instead of the build tree.
Probe probe(const QStringList &args, const QString &moduleFolder = {})
{
    Probe result;
    // runChild gives back a plain ChildRun; assigning it through a base-class reference fills the
    // inherited fields and keeps the result a Probe, so modules() stays callable on it.
    static_cast<orvane::testing::ChildRun &>(result) =
        orvane::testing::runChild(QStringLiteral(CODEC_PROBE_PATH), args, "ORVANE_CODEC_MODULES", moduleFolder);
    return result;
}

// One temporary folder and its pictures serve every case in the suite; each case then only reads
// or writes through separate codec_probe processes.
class ModuleLoading : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The suite's folder lives on the heap so it exists from SetUpTestSuite to
        // TearDownTestSuite; deleting it removes the pictures with it.
        s_dir = new QTemporaryDir;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(30, 160, 90));
        // The same 40x30 picture is written in every format the cases read, so each read is
        // expected to report "40x30" plus its format name; a failed encode stops the suite setup
        // and names the file.
        for (const char *name : {"small.png", "photo.jpg", "picture.webp", "picture.jp2"})
            ASSERT_TRUE(encodeFile(picture, file(name))) << name;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite, while s_dir points at a live
    // folder.
    static QString file(const char *name) { return s_dir->filePath(QString::fromLatin1(name)); }
    static QTemporaryDir *s_dir;
};
QTemporaryDir *ModuleLoading::s_dir = nullptr;

TEST_F(ModuleLoading, PngAndJpegReadWithoutAnyModule)
{
    const Probe p = probe({"read", file("small.png"), file("photo.jpg")});
    ASSERT_FALSE(p.crashed);
    // Three lines: one result per file, then the modules line.
    ASSERT_EQ(p.lines.size(), 3) << p.lines.join('\n').toStdString();
    EXPECT_EQ(p.lines[0], "ok 40x30 PNG");
    EXPECT_EQ(p.lines[1], "ok 40x30 JPEG");
    // An empty modules line means PNG and JPEG read without opening any module.
    EXPECT_EQ(p.modules(), "");
}

TEST_F(ModuleLoading, AFormatOpensOnlyItsOwnModule)
{
    const struct {
        const char *file;
        const char *decoded;
        const char *module;
    } cases[] = {
        {"picture.webp", "ok 40x30 WebP", "webp"},
        {"picture.jp2", "ok 40x30 JPEG 2000", "jp2"},
    };
    for (const auto &c : cases) {
        // Each case is a separate process, so the modules line lists only what that one file
        // needed.
        const Probe p = probe({"read", file(c.file)});
        ASSERT_FALSE(p.crashed) << c.file;
        ASSERT_EQ(p.lines.size(), 2) << p.lines.join('\n').toStdString();
        EXPECT_EQ(p.lines[0], c.decoded);
        EXPECT_EQ(p.modules(), c.module);
    }
}

TEST_F(ModuleLoading, AnUnusableModuleRefusesItsFormatsOnly)
{
    // The module suffix comes from the real JPEG 2000 module's path, so the WebP module's file
    // name uses the same platform suffix.
    const QString moduleSuffix = "." + QFileInfo(QStringLiteral(JP2_MODULE_PATH)).suffix();
    const QString webpModule = "orvane-codec-webp" + moduleSuffix;
    const auto cases = orvane::testing::unusableModules(webpModule, QStringLiteral(JP2_MODULE_PATH));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh, initially empty folder per case keeps one unusable module from leaking into the
        // next case.
        QTemporaryDir folder;
        c.lay(QDir(folder.path()));
        // WebP is read first so the later PNG and JPEG lines show that other formats still read
        // after the refusal.
        const Probe p = probe({"read", file("picture.webp"), file("small.png"), file("photo.jpg")}, folder.path());
        ASSERT_FALSE(p.crashed);
        // A refused format is reported on its own line; the process still exits with 0.
        EXPECT_EQ(p.exitCode, 0);
        ASSERT_EQ(p.lines.size(), 4) << p.lines.join('\n').toStdString();
        EXPECT_TRUE(p.lines[0].startsWith("error: cannot read or write WebP pictures: the module " + webpModule))
            << p.lines[0].toStdString();
        // Each kind of unusable module must name its own reason in the message.
        EXPECT_TRUE(p.lines[0].contains(c.reason)) << p.lines[0].toStdString();
        EXPECT_EQ(p.lines[1], "ok 40x30 PNG");
        EXPECT_EQ(p.lines[2], "ok 40x30 JPEG");
    }
}

TEST_F(ModuleLoading, WritingWithoutItsModuleWritesNothing)
{
    // An empty module folder leaves no WebP module to find.
    QTemporaryDir empty;
    const QString webp = s_dir->filePath("out.webp");
    // Hidden files are included so a leftover temporary file from the refused write would also
    // show up.
    const QStringList before = QDir(s_dir->path()).entryList(QDir::Files | QDir::Hidden);
    const Probe refused = probe({"write", webp}, empty.path());
    ASSERT_FALSE(refused.crashed);
    ASSERT_EQ(refused.lines.size(), 2) << refused.lines.join('\n').toStdString();
    EXPECT_TRUE(refused.lines[0].startsWith("error: cannot read or write WebP pictures")) << refused.lines[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(webp));
    EXPECT_EQ(QDir(s_dir->path()).entryList(QDir::Files | QDir::Hidden), before); // no temporary file left

    const QString png = s_dir->filePath("out.png");
    const Probe written = probe({"write", png}, empty.path());
    // value(0) yields an empty string when the child printed nothing, so a missing line fails the
    // comparison instead of reading out of range.
    ASSERT_EQ(written.lines.value(0), "written");
    // Writing PNG with the same empty module folder opens no module.
    EXPECT_EQ(written.modules(), "");
    EXPECT_TRUE(QFileInfo(png).isFile());
}

} // namespace
