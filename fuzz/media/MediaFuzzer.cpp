// libFuzzer target for opening media files: the input is written as a file
// (its extension picked by its length among the kinds the player opens) and
// opened the way the player and probeMedia() open one, with a deadline of a
// few seconds; what opens is described as the information panel shows it.
// Run inside a network namespace with loopback only (run.sh): a playlist may
// name any address.
//
// What must hold: an input opened has a sound or picture stream, and its
// description has one entry per stream, with a duration and frame rates
// that are finite and not negative.
#include "engines/media/PlaybackSession.h"
#include "engines/net/TrustStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane::media;
using namespace orvane::media::detail;

namespace {

double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Deadline {
    double at;
    static int expired(void *self)
    {
        return RedirectedOffHttps() || now() > static_cast<Deadline *>(self)->at ? 1 : 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    av_log_set_level(AV_LOG_QUIET);
    avformat_network_init();
    // Written once per process (the system's certificates gathered into one
    // file): done here, so that the first input is not timed with it.
    (void)orvane::net::SystemCaFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    static const char *const extensions[] = {"mp4", "mkv", "mp3", "wav", "m3u8", "avi", "ogg", "flac", "mov", "ts"};
    const QString path = work.filePath(QStringLiteral("input.") + extensions[size % std::size(extensions)]);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    Deadline deadline{now() + 3.0};
    FormatContextPtr ic;
    const MediaResult opened = openInput(path, {}, AVIOInterruptCB{&Deadline::expired, &deadline}, ic);
    if (!opened) {
        if (ic)
            abort(); // a refused input is closed
        return 0;
    }
    if (!ic)
        abort();
    const MediaInfo info = describeInput(path, ic.get());
    if (info.streams.size() != qsizetype(ic->nb_streams) || !(info.duration >= 0) || !std::isfinite(info.duration))
        abort();
    bool sound = false, picture = false;
    for (const StreamInfo &s : info.streams) {
        sound |= s.kind == QLatin1String("audio");
        picture |= s.kind == QLatin1String("video");
        if (!(s.frameRate >= 0) || !std::isfinite(s.frameRate))
            abort();
    }
    if (!sound && !picture)
        abort();
    // A few packets, as the player's first read does, within the deadline.
    AVPacket *packet = av_packet_alloc();
    for (int n = 0; n < 16 && av_read_frame(ic.get(), packet) >= 0; ++n)
        av_packet_unref(packet);
    av_packet_free(&packet);
    return 0;
}
