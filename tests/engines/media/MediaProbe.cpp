// A small program over the media engines alone, run by the module tests in a
// fresh process each time (the module is opened once per process). Each
// argument is one step, answered by one line:
//   idle          makes a player, its play list, a video writer and a sound
//                 track of no files, and sets empty filters: "idle"
//   probe:FILE    "ok FORMAT" or "error STATUS: TEXT"
//   play:FILE     opens, reads the duration and closes: "ok SECONDS" or "error STATUS: TEXT"
//   filter:TEXT   sets it as the video filter: "ok" or "error STATUS: TEXT"
//   write:FILE    writes a one-frame video: "written" or "error: TEXT"
//   encoders      "ok" when H.264 and AAC are there, else "missing: TEXT"
// then "loaded: yes" or "loaded: no": whether FFmpeg is mapped in the process.
#include "engines/media/MediaPlayer.h"
#include "engines/media/PlayList.h"
#include "engines/video/AudioTrack.h"
#include "engines/video/VideoWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace orvane;

namespace {

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString failure(const media::MediaResult &r)
{
    return QStringLiteral("error %1: %2").arg(int(r.status)).arg(r.message);
}

bool ffmpegMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libavformat");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList steps = app.arguments().mid(1);
    for (const QString &step : steps) {
        const QString arg = step.section(QLatin1Char(':'), 1);
        if (step == QLatin1String("idle")) {
            media::MediaPlayer player;
            media::PlayList list(player);
            player.setVideoFilters(QString());
            player.setAudioFilters(QStringLiteral("  "));
            video::VideoWriter writer;
            video::AudioTrack track({});
            print(QStringLiteral("idle"));
        } else if (step.startsWith(QLatin1String("probe:"))) {
            media::MediaInfo info;
            const media::MediaResult r = media::probeMedia(arg, &info);
            print(r ? QStringLiteral("ok ") + info.format : failure(r));
        } else if (step.startsWith(QLatin1String("play:"))) {
            media::MediaPlayer player;
            const media::MediaResult r = player.open(arg);
            print(r ? QStringLiteral("ok %1").arg(player.duration(), 0, 'f', 1) : failure(r));
            player.close();
        } else if (step.startsWith(QLatin1String("filter:"))) {
            media::MediaPlayer player;
            const media::MediaResult r = player.setVideoFilters(arg);
            print(r ? QStringLiteral("ok") : failure(r));
        } else if (step.startsWith(QLatin1String("write:"))) {
            video::VideoWriter writer;
            video::WriterSettings settings;
            settings.size = QSize(64, 48);
            settings.audio = false;
            QImage frame(64, 48, QImage::Format_RGB32);
            frame.fill(Qt::darkCyan);
            const bool ok = writer.open(arg, settings) && writer.writeFrame(frame) && writer.finish();
            print(ok ? QStringLiteral("written") : QStringLiteral("error: ") + writer.errorString());
        } else if (step == QLatin1String("encoders")) {
            const QString missing = video::missingEncoders(video::VideoCodec::H264, true);
            print(missing.isEmpty() ? QStringLiteral("ok") : QStringLiteral("missing: ") + missing);
        } else {
            print(QStringLiteral("unknown step ") + step);
            return 2;
        }
    }
    print(ffmpegMapped() ? QStringLiteral("loaded: yes") : QStringLiteral("loaded: no"));
    return 0;
}
