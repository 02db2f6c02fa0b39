// Opens the picture libraries' modules on first use.
#include "engines/codec/CodecModule.h"

#include <QCoreApplication>

#include <mutex>

#ifdef ORVANE_CODEC_LOADABLE
#include "engines/files/Modules.h"
#endif

namespace orvane::codec::detail {

// Hands out a library's function table by backend. In a build without ORVANE_CODEC_LOADABLE the
// table comes straight from builtInEntry. Otherwise each backend has a slot that loads its module
// file once, guarded by a once_flag, and keeps either the table or the error, so a failed load is
// not retried and every caller gets the same message. backendName gives the name used both in the
// module file name and in the table check, and backendFormats names the formats for messages.
const char *backendName(Backend backend)
{
    switch (backend) {
    case Backend::Magick: return "magick";
    case Backend::Jp2: return "jp2";
    case Backend::Jxr: return "jxr";
    case Backend::Webp: return "webp";
    case Backend::Avif: return "avif";
    case Backend::Heif: return "heif";
    case Backend::Jxl: return "jxl";
    case Backend::Raw: return "raw";
    }
    return "";
}

QString backendFormats(Backend backend)
{
    switch (backend) {
    case Backend::Magick: return QStringLiteral("PSD, WMF, GIF and TGA");
    case Backend::Jp2: return formatName(Format::Jp2);
    case Backend::Jxr: return formatName(Format::Jxr);
    case Backend::Webp: return formatName(Format::Webp);
    case Backend::Avif: return formatName(Format::Avif);
    case Backend::Heif: return formatName(Format::Heif);
    case Backend::Jxl: return formatName(Format::JpegXl);
    case Backend::Raw: return formatName(Format::Raw);
    }
    return {};
}

#ifndef ORVANE_CODEC_LOADABLE

const ModuleEntry *backend(Backend which, QString *error)
{
    const ModuleEntry *entry = builtInEntry(which);
    // error may be null; it is written only when the table is missing.
    if (!entry && error)
        *error = QCoreApplication::translate("Codec", "this build cannot read or write %1 pictures").arg(backendFormats(which));
    return entry;
}

#else

namespace {

struct Slot {
    std::once_flag once;
    const ModuleEntry *entry = nullptr;
    QString error;
};

const ModuleEntry *load(Backend which, QString *error)
{
    // For the webp backend this is orvane-codec-webp followed by the build's module suffix.
    const QString file = QStringLiteral("orvane-codec-") + QLatin1String(backendName(which))
        + QStringLiteral(ORVANE_CODEC_MODULE_SUFFIX);
    const files::ModulePlaces places{"ORVANE_CODEC_MODULES", QStringLiteral(ORVANE_CODEC_MODULES_RELATIVE),
                                     QStringLiteral(ORVANE_CODEC_MODULES_BUILD_DIR)};
    // Loaded for good: pictures and threads of the library may outlive any owner.
    return files::openModule<ModuleEntry>(
        file, places, "orvane_codec_module",
        QCoreApplication::translate("Codec", "cannot read or write %1 pictures: the module %2").arg(backendFormats(which), file),
        [which](const ModuleEntry &entry) {
            // A module is accepted only with the same ABI number, the expected name and non-null
            // decode and readSize; encode may be null, as for raw.
            return entry.abi == kModuleAbi && qstrcmp(entry.name, backendName(which)) == 0 && entry.decode
                && entry.readSize;
        },
        error);
}

} // namespace

const ModuleEntry *backend(Backend which, QString *error)
{
    // Each library is opened once; the others stay free meanwhile.
    static Slot loaded[kBackendCount];
    // which must be below kBackendCount, or this indexes past the array.
    Slot &slot = loaded[int(which)];
    std::call_once(slot.once, [&] { slot.entry = load(which, &slot.error); });
    if (!slot.entry && error)
        *error = slot.error;
    return slot.entry;
}

#endif

} // namespace orvane::codec::detail
