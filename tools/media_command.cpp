// orvane-tool media: describe or play a music/video file or stream.
#include "ToolCommands.h"
#include "engines/media/MediaPlayer.h"

#include <QEventLoop>
#include <QSaveFile>
#include <QTimer>

using namespace orvane::media;
using orvane::tool::err;
using orvane::tool::out;
using orvane::tool::Text;

namespace {

// Needs exactly one argument; prints what probeMedia found, with the bit rate only when it is
// positive, divided by 1000 so 128000 prints as 128.
int info(const QStringList &args)
{
    if (args.size() != 1) {
        err(Text::tr("usage: orvane-tool media info FILE"));
        return 2;
    }
    MediaInfo mi;
    const MediaResult r = probeMedia(args.first(), &mi);
    // A MediaResult that tests false carries the message shown to the user; the status is then 1.
    if (!r) {
        err(r.message);
        return 1;
    }
    out(Text::tr("file: %1").arg(mi.url));
    out(Text::tr("format: %1").arg(mi.format));
    out(Text::tr("duration: %1 s").arg(mi.duration, 0, 'f', 3));
    if (mi.bitRate > 0)
        out(Text::tr("bit rate: %1 kbit/s").arg(mi.bitRate / 1000));
    for (const StreamInfo &s : mi.streams) {
        // A stream whose codec is empty is shown as having no decoder; only video and audio
        // streams get their picture size or sound details appended.
        QString line = Text::tr("stream %1: %2 %3").arg(QString::number(s.index), s.kind, s.codec.isEmpty() ? Text::tr("(no decoder)") : s.codec);
        if (s.kind == QLatin1String("video"))
            line += QStringLiteral(" %1x%2 %3 fps").arg(s.width).arg(s.height).arg(s.frameRate, 0, 'f', 3);
        else if (s.kind == QLatin1String("audio"))
            line += Text::tr(" %1 Hz %2 channels").arg(s.sampleRate).arg(s.channels);
        if (!s.language.isEmpty())
            line += QStringLiteral(" [%1]").arg(s.language);
        out(line);
    }
    return 0;
}

// QSaveFile leaves any existing file at path untouched unless the whole PNG was written;
// cancelWriting drops the partial copy, and commit's result says whether the rename succeeded.
bool writePng(const QImage &image, const QString &path)
{
    QSaveFile file(path); // written beside the target, then renamed over it
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Takes the list by value because the loop consumes it with takeFirst. An option that ends the
// line without its value falls to the last branch and is reported as unknown; only the first plain
// word is the file, a second one is unexpected.
int play(QStringList args)
{
    QString file, grab, speed = QStringLiteral("normal");
    double seconds = 5;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--seconds") && !args.isEmpty()) {
            bool ok = false;
            seconds = args.takeFirst().toDouble(&ok);
            // Zero is allowed and stops playback as soon as the event loop runs; negative or
            // non-numeric values give status 2.
            if (!ok || seconds < 0) {
                err(Text::tr("media play: --seconds needs a number of seconds"));
                return 2;
            }
        } else if (a == QLatin1String("--speed") && !args.isEmpty()) {
            speed = args.takeFirst();
        } else if (a == QLatin1String("--grab") && !args.isEmpty()) {
            grab = args.takeFirst();
        } else if (file.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            file = a;
        } else {
            err(a.startsWith(QLatin1String("-")) ? Text::tr("media play: unknown option %1").arg(a)
                                                 : Text::tr("media play: unexpected argument %1").arg(a));
            err(Text::tr("usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]"));
            return 2;
        }
    }
    if (file.isEmpty()) {
        err(Text::tr("usage: orvane-tool media play FILE --seconds N [--speed half|double] [--grab OUT.png]"));
        return 2;
    }
    // FFmpeg filter strings: setpts scales the picture timestamps and atempo the sound tempo, so
    // half speed doubles the timestamps and halves the tempo, and double speed does the reverse.
    QString vf = QStringLiteral("setpts=1.0*PTS"), af = QStringLiteral("atempo=1.0");
    if (speed == QLatin1String("half")) {
        vf = QStringLiteral("setpts=2.0*PTS");
        af = QStringLiteral("atempo=0.5");
    } else if (speed == QLatin1String("double")) {
        vf = QStringLiteral("setpts=0.5*PTS");
        af = QStringLiteral("atempo=2.0");
    } else if (speed != QLatin1String("normal")) {
        err(Text::tr("media play: --speed is half, double or normal"));
        return 2;
    }

    // The filters are set before open.
    MediaPlayer player;
    player.setVideoFilters(vf);
    player.setAudioFilters(af);
    const MediaResult r = player.open(file);
    if (!r) {
        err(r.message);
        return 1;
    }
    out(Text::tr("playing %1 (%2 s) at %3 speed").arg(file, QString::number(player.duration(), 'f', 3), speed));
    // The loop ends on whichever comes first, the end of the media or the --seconds timer;
    // meanwhile tick prints the position every second. Both timers stop when they are destroyed at
    // return.
    QEventLoop loop;
    QObject::connect(&player, &MediaPlayer::finished, &loop, &QEventLoop::quit);
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Converted to milliseconds and truncated, so --seconds 2.5 gives 2500.
    stop.start(int(seconds * 1000));
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { out(Text::tr("position %1 s").arg(player.position(), 0, 'f', 3)); });
    tick.start(1000);
    loop.exec();

    // Statistics are read after the loop has stopped; maxDrift is multiplied by 1000 to print
    // milliseconds.
    const PlaybackStatistics st = player.statistics();
    out(Text::tr("position %1 s, %2 pictures shown, %3 dropped, largest audio/video drift %4 ms%5")
            .arg(player.position(), 0, 'f', 3).arg(st.framesShown).arg(st.framesDropped)
            .arg(st.maxDrift * 1000, 0, 'f', 1)
            .arg(st.audioOutput.isEmpty() ? QString() : Text::tr(", sound to %1").arg(st.audioOutput)));
    // The grabbed picture is the one current when playback stopped; a null image, as when nothing
    // was decoded, gives status 1.
    if (!grab.isEmpty()) {
        const QImage frame = player.currentFrame();
        if (frame.isNull()) {
            err(Text::tr("media play: no picture to grab"));
            return 1;
        }
        if (!writePng(frame, grab)) {
            err(Text::tr("media play: cannot write %1").arg(grab));
            return 1;
        }
        out(Text::tr("picture %1x%2 written to %3").arg(frame.width()).arg(frame.height()).arg(grab));
    }
    return 0;
}

// Hands the arguments after info or play to that sub-command; no sub-command or an unknown one
// gives status 2.
int run(const QStringList &args)
{
    if (args.isEmpty()) {
        err(Text::tr("usage: orvane-tool media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]"));
        return 2;
    }
    const QString sub = args.first();
    if (sub == QLatin1String("info"))
        return info(args.mid(1));
    if (sub == QLatin1String("play"))
        return play(args.mid(1));
    err(Text::tr("media: unknown sub-command %1").arg(sub));
    return 2;
}

// Registered during static initialization; the usage text is marked for translation but stored
// untranslated.
const bool registered = orvane::tool::registerCommand(
    {QStringLiteral("media"),
     QT_TRANSLATE_NOOP("OrvaneTool", "media info FILE | media play FILE --seconds N [--speed half|double] [--grab OUT.png]"),
     &run});

} // namespace
