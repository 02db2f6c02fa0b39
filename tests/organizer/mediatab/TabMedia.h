#pragma once
// Media files of the MultiMedia tab's tests, made once per build tree with
// Debian's ffmpeg (see tests/engines/media/MediaFixtures.h): three short
// pieces of music, a short video, a 60-second video for the speeds, a file
// that is not media at all, and a long sound for the benchmark-like checks.
#include "../../engines/media/MediaFixtures.h"

namespace orvane::media::test {

// The folder of the tab's files and one file in it.
QString tabMediaDir();
QString tabMedia(const QString &name);
// A copy of the 4-second WAV whose data stops after `keepBytes` bytes while
// its header still tells 4 seconds: a file that stops decoding midway.
QString truncatedWav(const QString &folder, qint64 keepBytes);

} // namespace orvane::media::test
