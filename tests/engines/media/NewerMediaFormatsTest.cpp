// Today's media containers (Matroska, WebM, FLAC, Ogg, Opus, M4A, AAC, 3GP),
// made with ffmpeg on this machine: each is listed as music or video, is read
// by the player with its length and streams, and plays.
#include "MediaFixtures.h"
#include "engines/core/FileTypes.h"
#include "engines/media/MediaPlayer.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::media;
using namespace orvane::media::test;

namespace {

struct NewerCase {
    const char *file;
    bool video; // pictures and sound; otherwise sound only (music)
    QStringList codecs; // ffmpeg's encoder arguments
};

void PrintTo(const NewerCase &c, std::ostream *os) { *os << c.file; }

const QList<NewerCase> &cases()
{
    static const QList<NewerCase> all = {
        {"clip.mkv", true, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}},
        {"clip.webm", true, {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"}},
        {"clip.3gp", true, {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-ar", "22050"}},
        {"tone.flac", false, {"-c:a", "flac"}},
        {"tone.ogg", false, {"-c:a", "libvorbis"}},
        {"tone.oga", false, {"-c:a", "flac"}},
        {"tone.opus", false, {"-c:a", "libopus"}},
        {"tone.m4a", false, {"-c:a", "aac"}},
        {"tone.aac", false, {"-c:a", "aac"}},
    };
    return all;
}

// One second of each, made once per build tree in a folder of its own (the
// older containers' set lives beside it and is left alone).
QString newerFile(const QString &name)
{
    static const QString dir = [] {
        QList<FixtureJob> jobs;
        for (const NewerCase &c : cases())
            jobs.append({0, QString::fromLatin1(c.file), (c.video ? picture(1) + tone(1) : tone(1)) + c.codecs, {}});
        return prepareFixtures(QStringLiteral(ORVANE_NEWER_MEDIA_FIXTURE_DIR), jobs);
    }();
    return dir + '/' + name;
}

class NewerMediaTest : public ::testing::TestWithParam<NewerCase> {};

TEST_P(NewerMediaTest, IsListedAsItsKind)
{
    const QString ext = UpperFileExt(QString::fromLatin1(GetParam().file));
    FileTypes types;
    types.InitFileTypes();
    EXPECT_TRUE(types.IsMediaExt(ext));
    EXPECT_FALSE(types.IsPictureExt(ext));
    // Music lists and slide show audio take sound-only files; video lists the rest.
    EXPECT_EQ(FileTypes::IsAudioExt(ext), !GetParam().video);
    EXPECT_EQ(MusicExtensions().contains(ext), !GetParam().video);
    EXPECT_EQ(VideoExtensions().contains(ext), GetParam().video);
    // The MultiMedia tab's and the organizer's dialogs: the newer lists, in lower case.
    const QStringList newer = GetParam().video ? NewerVideoExtensions() : NewerMusicExtensions();
    EXPECT_TRUE(newer.contains(ext.toLower())) << newer.join(' ').toStdString();
}

TEST_P(NewerMediaTest, IsProbedWithItsLengthAndStreams)
{
    const QString path = newerFile(QString::fromLatin1(GetParam().file));
    MediaInfo info;
    const MediaResult r = probeMedia(path, &info);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // One second of content; AAC and Opus add their encoder delay.
    EXPECT_NEAR(info.duration, 1.0, 0.1);
    bool video = false, audio = false;
    for (const StreamInfo &s : info.streams) {
        if (s.kind == "video") {
            video = true;
            EXPECT_EQ(s.width, 320);
            EXPECT_EQ(s.height, 240);
            EXPECT_FALSE(s.codec.isEmpty()) << "no decoder for the pictures";
        } else if (s.kind == "audio") {
            audio = true;
            EXPECT_FALSE(s.codec.isEmpty()) << "no decoder for the sound";
        }
    }
    EXPECT_EQ(video, GetParam().video);
    EXPECT_TRUE(audio);
}

TEST_P(NewerMediaTest, OpensAndPlaysInThePlayer)
{
    MediaPlayer player;
    const MediaResult r = player.open(newerFile(QString::fromLatin1(GetParam().file)));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_NEAR(player.duration(), 1.0, 0.1);
    EXPECT_TRUE(player.playing());
    // The clock moves: the file is decoded, not only opened.
    ASSERT_TRUE(waitFor([&] { return player.position() > 0.2; }, 5000)) << "position " << player.position();
    if (GetParam().video)
        EXPECT_TRUE(waitFor([&] { return player.framePosition() > 0.1; }, 5000)) << "no picture shown";
}

INSTANTIATE_TEST_SUITE_P(Containers, NewerMediaTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<NewerCase> &info) {
                             return QString::fromLatin1(info.param.file).replace('.', '_').toStdString();
                         });

} // namespace
