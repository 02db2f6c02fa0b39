// The entry tables of the picture libraries. Compiled once per module with
// ORVANE_CODEC_MODULE_<NAME> defined (that library's table only, exported
// as orvane_codec_module), or without any to link every table in directly.
#include "engines/codec/CodecModule.h"

#include <QtGlobal>

#if defined(ORVANE_CODEC_MODULE_MAGICK) || defined(ORVANE_CODEC_MODULE_JP2) || defined(ORVANE_CODEC_MODULE_JXR) \
    || defined(ORVANE_CODEC_MODULE_WEBP) || defined(ORVANE_CODEC_MODULE_AVIF) || defined(ORVANE_CODEC_MODULE_HEIF) \
    || defined(ORVANE_CODEC_MODULE_JXL) || defined(ORVANE_CODEC_MODULE_RAW)
// Builds the table of functions for each picture library and hands one out by backend. Without any
// module macro every table is compiled and builtInEntry serves them all. With one,
// ORVANE_CODEC_ONE_MODULE is set, only that library's ORVANE_WITH_ flag is 1, and the exported
// orvane_codec_module returns its table. Each table starts with the module ABI number and the
// library's name, then decode and size-reading functions, then later slots that hold nullptr where
// the library offers nothing. The lambdas adapt each library's own functions to one common
// signature, dropping the parameters a library does not use.
#define ORVANE_CODEC_ONE_MODULE 1
#endif

#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_MAGICK)
// For example, compiling with ORVANE_CODEC_MODULE_WEBP sets this to 0 and ORVANE_WITH_WEBP to 1,
// so kMagick is not compiled.
#define ORVANE_WITH_MAGICK 1
#else
#define ORVANE_WITH_MAGICK 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_JP2)
#define ORVANE_WITH_JP2 1
#else
#define ORVANE_WITH_JP2 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_JXR)
#define ORVANE_WITH_JXR 1
#else
#define ORVANE_WITH_JXR 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_WEBP)
#define ORVANE_WITH_WEBP 1
#else
#define ORVANE_WITH_WEBP 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_AVIF)
#define ORVANE_WITH_AVIF 1
#else
#define ORVANE_WITH_AVIF 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_HEIF)
#define ORVANE_WITH_HEIF 1
#else
#define ORVANE_WITH_HEIF 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_JXL)
#define ORVANE_WITH_JXL 1
#else
#define ORVANE_WITH_JXL 0
#endif
#if !defined(ORVANE_CODEC_ONE_MODULE) || defined(ORVANE_CODEC_MODULE_RAW)
#define ORVANE_WITH_RAW 1
#else
#define ORVANE_WITH_RAW 0
#endif

namespace orvane::codec::detail {
namespace {

#if ORVANE_WITH_MAGICK
// ImageMagick serves several formats, so this is the only table whose decoder and size reader pass
// the format on. Its encoder takes no options, so EncodeOptions is dropped. It alone fills the
// fifth slot, with magickSizeError.
const ModuleEntry kMagick = {
    kModuleAbi, "magick",
    [](const QByteArray &data, Format format, const Limits &limits) { return magickDecode(data, format, limits); },
    [](const QByteArray &data, Format format) { return magickReadSize(data, format); },
    [](const QImage &image, Format format, const EncodeOptions &, QString *error) { return magickEncode(image, format, error); },
    [](QSize size) { return magickSizeError(size); },
    nullptr,
    nullptr,
};
#endif

#if ORVANE_WITH_JP2
// The jp2 encoder is the only other one given the format; decoding and size reading ignore it.
const ModuleEntry kJp2 = {
    kModuleAbi, "jp2",
    [](const QByteArray &data, Format, const Limits &limits) { return jp2Decode(data, limits); },
    [](const QByteArray &data, Format) { return jp2ReadSize(data); },
    [](const QImage &image, Format format, const EncodeOptions &, QString *error) { return jp2Encode(image, format, error); },
    nullptr,
    nullptr,
    nullptr,
};
#endif

#if ORVANE_WITH_JXR
const ModuleEntry kJxr = {
    kModuleAbi, "jxr",
    [](const QByteArray &data, Format, const Limits &limits) { return jxrDecode(data, limits); },
    [](const QByteArray &data, Format) { return jxrReadSize(data); },
    [](const QImage &image, Format, const EncodeOptions &, QString *error) { return jxrEncode(image, error); },
    nullptr,
    nullptr,
    nullptr,
};
#endif

#if ORVANE_WITH_WEBP
// Only the quality is taken from the options here; avif, heif and jxl get the whole EncodeOptions.
const ModuleEntry kWebp = {
    kModuleAbi, "webp",
    [](const QByteArray &data, Format, const Limits &limits) { return webpDecode(data, limits); },
    [](const QByteArray &data, Format) { return webpReadSize(data); },
    [](const QImage &image, Format, const EncodeOptions &options, QString *error) { return webpEncode(image, options.quality, error); },
    nullptr,
    nullptr,
    nullptr,
};
#endif

#if ORVANE_WITH_AVIF
// avif, heif and jxl are the only tables with a sixth slot, each pointing to its library's
// ReadColours function.
const ModuleEntry kAvif = {
    kModuleAbi, "avif",
    [](const QByteArray &data, Format, const Limits &limits) { return avifDecode(data, limits); },
    [](const QByteArray &data, Format) { return avifReadSize(data); },
    [](const QImage &image, Format, const EncodeOptions &options, QString *error) { return avifEncode(image, options, error); },
    nullptr,
    [](const QByteArray &data, Format) { return avifReadColours(data); },
    nullptr,
};
#endif

#if ORVANE_WITH_HEIF
// heif is the only table with a seventh slot, heifReadMetadata.
const ModuleEntry kHeif = {
    kModuleAbi, "heif",
    [](const QByteArray &data, Format, const Limits &limits) { return heifDecode(data, limits); },
    [](const QByteArray &data, Format) { return heifReadSize(data); },
    [](const QImage &image, Format, const EncodeOptions &options, QString *error) { return heifEncode(image, options, error); },
    nullptr,
    [](const QByteArray &data, Format) { return heifReadColours(data); },
    [](const QByteArray &data, Format) { return heifReadMetadata(data); },
};
#endif

#if ORVANE_WITH_JXL
const ModuleEntry kJxl = {
    kModuleAbi, "jxl",
    [](const QByteArray &data, Format, const Limits &limits) { return jxlDecode(data, limits); },
    [](const QByteArray &data, Format) { return jxlReadSize(data); },
    [](const QImage &image, Format, const EncodeOptions &options, QString *error) { return jxlEncode(image, options, error); },
    nullptr,
    [](const QByteArray &data, Format) { return jxlReadColours(data); },
    nullptr,
};
#endif

#if ORVANE_WITH_RAW
// With a null encoder slot, raw pictures can be read here but not written.
const ModuleEntry kRaw = {
    kModuleAbi, "raw",
    [](const QByteArray &data, Format, const Limits &limits) { return rawDecode(data, limits); },
    [](const QByteArray &data, Format) { return rawReadSize(data); },
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};
#endif

} // namespace

// Returns nullptr for a backend whose table was not compiled in; in a one-module build every other
// backend falls through to default.
const ModuleEntry *builtInEntry(Backend backend)
{
    switch (backend) {
#if ORVANE_WITH_MAGICK
    case Backend::Magick: return &kMagick;
#endif
#if ORVANE_WITH_JP2
    case Backend::Jp2: return &kJp2;
#endif
#if ORVANE_WITH_JXR
    case Backend::Jxr: return &kJxr;
#endif
#if ORVANE_WITH_WEBP
    case Backend::Webp: return &kWebp;
#endif
#if ORVANE_WITH_AVIF
    case Backend::Avif: return &kAvif;
#endif
#if ORVANE_WITH_HEIF
    case Backend::Heif: return &kHeif;
#endif
#if ORVANE_WITH_JXL
    case Backend::Jxl: return &kJxl;
#endif
#if ORVANE_WITH_RAW
    case Backend::Raw: return &kRaw;
#endif
    default: break;
    }
    return nullptr;
}

} // namespace orvane::codec::detail

#ifdef ORVANE_CODEC_ONE_MODULE
// The one symbol a module shows: its library's table.
extern "C" Q_DECL_EXPORT const orvane::codec::detail::ModuleEntry *orvane_codec_module()
{
    using orvane::codec::detail::Backend;
#if defined(ORVANE_CODEC_MODULE_MAGICK)
    // extern "C" keeps the name unmangled so the loader can find the symbol by the plain string
    // orvane_codec_module. If more than one module macro is set, the first branch in this chain
    // wins.
    return orvane::codec::detail::builtInEntry(Backend::Magick);
#elif defined(ORVANE_CODEC_MODULE_JP2)
    return orvane::codec::detail::builtInEntry(Backend::Jp2);
#elif defined(ORVANE_CODEC_MODULE_JXR)
    return orvane::codec::detail::builtInEntry(Backend::Jxr);
#elif defined(ORVANE_CODEC_MODULE_WEBP)
    return orvane::codec::detail::builtInEntry(Backend::Webp);
#elif defined(ORVANE_CODEC_MODULE_AVIF)
    return orvane::codec::detail::builtInEntry(Backend::Avif);
#elif defined(ORVANE_CODEC_MODULE_HEIF)
    return orvane::codec::detail::builtInEntry(Backend::Heif);
#elif defined(ORVANE_CODEC_MODULE_JXL)
    return orvane::codec::detail::builtInEntry(Backend::Jxl);
#else
    // Reached only with ORVANE_CODEC_MODULE_RAW, because ORVANE_CODEC_ONE_MODULE, checked above,
    // is defined only when one of the eight module macros is.
    return orvane::codec::detail::builtInEntry(Backend::Raw);
#endif
}
#endif
