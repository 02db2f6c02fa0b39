// Opens the media module on first use.
#include "engines/media/MediaModule.h"

#include <QCoreApplication>

#include <mutex>

#ifdef ORVANE_MEDIA_LOADABLE
#include "engines/files/Modules.h"
#endif

namespace orvane::media::detail {

#ifndef ORVANE_MEDIA_LOADABLE

// Without ORVANE_MEDIA_LOADABLE the table is linked into this binary, so nothing is loaded and the
// error argument is never written.
const MediaModuleEntry *mediaModule(QString *)
{
    return builtInMediaModule();
}

#else

namespace {

const MediaModuleEntry *load(QString *error)
{
    // The module's name is fixed; only the platform suffix comes from the build.
    const QString file = QStringLiteral("orvane-media") + QStringLiteral(ORVANE_MEDIA_MODULE_SUFFIX);
    const files::ModulePlaces places{"ORVANE_MEDIA_MODULES", QStringLiteral(ORVANE_MEDIA_MODULES_RELATIVE),
                                     QStringLiteral(ORVANE_MEDIA_MODULES_BUILD_DIR)};
    // Loaded for good: its threads and FFmpeg's may outlive any one player.
    return files::openModule<MediaModuleEntry>(
        file, places, "orvane_media_module",
        QCoreApplication::translate("MediaModuleLoader", "Video and sound files cannot be played or written: the module %1").arg(file),
        [](const MediaModuleEntry &entry) {
            // A table from another build, or one with any null entry point, is refused, so callers
            // may call every entry without checking it for null.
            return entry.abi == kMediaModuleAbi && qstrcmp(entry.name, "media") == 0 && entry.probe
                && entry.createSession && entry.measureFilterScale && entry.createWriter && entry.missingEncoders
                && entry.audioFileLengthMs && entry.createAudioTrack;
        },
        error);
}

} // namespace

const MediaModuleEntry *mediaModule(QString *error)
{
    static std::once_flag once;
    static const MediaModuleEntry *entry = nullptr;
    static QString failure;
    // call_once runs load at most once per process, even when a worker thread and the GUI thread
    // ask together; success or failure is cached, so a missing module is not searched for again.
    std::call_once(once, [] { entry = load(&failure); });
    // Every later caller of a failed load gets the same cached message.
    if (!entry && error)
        *error = failure;
    return entry;
}

#endif

} // namespace orvane::media::detail
