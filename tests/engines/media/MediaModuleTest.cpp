// The media module: FFmpeg and SDL2 are mapped only once a media file is
// probed, played or written, and a missing or foreign module refuses media
// with a clear message instead of crashing. Each case runs media_probe in a
// fresh process, as the module is opened once per process.
#include "support/ChildProgram.h"
#include "support/UnusableModules.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

namespace {

// Its lines: one per step, then "loaded: yes|no".
struct Probe : orvane::testing::ChildRun {
    QString loaded() const { return lines.isEmpty() ? QString() : lines.last(); }
    QString all() const { return lines.join('\n'); }
};

// Runs media_probe with the steps; moduleFolder, when not empty, is where the
// module is looked for instead of the build tree.
Probe probe(const QStringList &steps, const QString &moduleFolder = {})
{
    Probe result;
    static_cast<orvane::testing::ChildRun &>(result) =
        orvane::testing::runChild(QStringLiteral(MEDIA_PROBE_PATH), steps, "ORVANE_MEDIA_MODULES", moduleFolder);
    return result;
}

// Half a second of 16-bit mono silence at 8 kHz as a WAV file.
void writeWav(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 samples = 4000, dataBytes = samples * 2;
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    file.write(QByteArray(int(dataBytes), '\0'));
}

class MediaModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeWav(wav());
    }
    QString wav() const { return m_dir.filePath("tone.wav"); }
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(MediaModule, PlayersWritersAndEmptyFiltersDoNotOpenIt)
{
    const Probe p = probe({"idle"});
    ASSERT_FALSE(p.crashed);
    ASSERT_EQ(p.lines, QStringList({"idle", "loaded: no"})) << p.all().toStdString();
}

TEST_F(MediaModule, TheFirstMediaFileOpensIt)
{
    const struct {
        QStringList steps;
        QString answer;
    } cases[] = {
        {{"probe:" + wav()}, "ok WAV / WAVE (Waveform Audio)"},
        {{"play:" + wav()}, "ok 0.5"},
        {{"filter:setpts=2.0*PTS"}, "ok"},
        {{"encoders"}, "ok"},
        {{"write:" + path("out.mp4")}, "written"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps.join(' ').toStdString());
        const Probe p = probe(c.steps);
        ASSERT_FALSE(p.crashed);
        ASSERT_EQ(p.lines.size(), 2) << p.all().toStdString();
        EXPECT_EQ(p.lines[0], c.answer);
        EXPECT_EQ(p.loaded(), "loaded: yes");
    }
    EXPECT_GT(QFileInfo(path("out.mp4")).size(), 0);
}

TEST_F(MediaModule, AnUnusableModuleRefusesMediaOnly)
{
    const QString suffix = "." + QFileInfo(QStringLiteral(FOREIGN_MEDIA_MODULE_PATH)).suffix();
    const QString moduleName = "orvane-media" + suffix;
    const QString refusal = "Video and sound files cannot be played or written: the module " + moduleName;
    const QString unavailable = QStringLiteral("error 8: ") + refusal; // MediaStatus::Unavailable
    std::vector<orvane::testing::UnusableModule> cases = orvane::testing::unusableModules(moduleName, QStringLiteral(CODEC_MODULE_PATH));
    cases.push_back({"the module of another build",
                     [&](const QDir &d) {
                         ASSERT_TRUE(QFile::copy(QStringLiteral(FOREIGN_MEDIA_MODULE_PATH), d.filePath(moduleName)));
                     },
                     "belongs to another version"});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        c.lay(QDir(folder.path()));
        const QString video = path("refused.mp4");
        const Probe p = probe({"idle", "probe:" + wav(), "play:" + wav(), "filter:setpts=2.0*PTS", "write:" + video,
                               "encoders", "filter:"},
                              folder.path());
        ASSERT_FALSE(p.crashed) << p.all().toStdString();
        EXPECT_EQ(p.exitCode, 0);
        ASSERT_EQ(p.lines.size(), 8) << p.all().toStdString();
        EXPECT_EQ(p.lines[0], "idle");
        for (int i : {1, 2, 3}) {
            EXPECT_TRUE(p.lines[i].startsWith(unavailable)) << p.lines[i].toStdString();
            EXPECT_TRUE(p.lines[i].contains(c.reason)) << p.lines[i].toStdString();
        }
        EXPECT_TRUE(p.lines[4].startsWith("error: " + refusal)) << p.lines[4].toStdString();
        EXPECT_FALSE(QFileInfo::exists(video));
        EXPECT_TRUE(p.lines[5].startsWith("missing: libx264, aac (" + refusal)) << p.lines[5].toStdString();
        EXPECT_EQ(p.lines[6], "ok"); // no filter needs no module
        EXPECT_EQ(p.loaded(), "loaded: no");
    }
}

} // namespace
