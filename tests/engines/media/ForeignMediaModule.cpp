// A module with the media module's entry symbol but the table of another
// build (its ABI number one ahead): the loader must refuse it without
// calling any of its entries, each of which would end the process.
#include "engines/media/MediaModule.h"

#include <cstdlib>

namespace {

using namespace orvane;
using namespace orvane::media::detail;

const MediaModuleEntry kForeign = {
    kMediaModuleAbi + 1,
    "media",
    [](const QString &, media::MediaInfo *, const QStringList &) -> media::MediaResult { std::abort(); },
    [](SessionConfig, SessionCallbacks) -> Session * { std::abort(); },
    [](bool, const QString &, double *, QString *) -> bool { std::abort(); },
    []() -> video::detail::WriterBackend * { std::abort(); },
    [](video::VideoCodec, bool) -> QString { std::abort(); },
    [](const QString &) -> qint64 { std::abort(); },
    [](const QStringList &) -> video::detail::AudioTrackBackend * { std::abort(); },
};

} // namespace

extern "C" Q_DECL_EXPORT const MediaModuleEntry *orvane_media_module()
{
    return &kForeign;
}
