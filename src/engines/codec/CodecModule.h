#pragma once
// The heavy picture libraries (ImageMagick, openjp2, jxrlib, libwebp,
// libavif, libheif, libjxl, LibRaw) sit behind one small table of entry
// points per library. In the program's build each table lives in a module
// of its own (orvane-codec-<name>.so / .dll) that is opened on the first
// picture needing it, so reading a PNG or a JPEG never maps them. A build
// that compiles every source into one binary (the fuzzers) gets the same
// tables linked in directly.
#include "engines/codec/Backends.h"

namespace orvane::codec::detail {

// Raised whenever ModuleEntry or the types passed through it change: a
// module of another build is then refused instead of called.
constexpr int kModuleAbi = 6;

enum class Backend { Magick, Jp2, Jxr, Webp, Avif, Heif, Jxl, Raw };
constexpr int kBackendCount = 8;

struct ModuleEntry {
    int abi;          // kModuleAbi of the build that made the module
    const char *name; // "webp": the module's file is orvane-codec-webp
    DecodeResult (*decode)(const QByteArray &data, Format format, const Limits &limits);
    QSize (*readSize)(const QByteArray &data, Format format);
    // Null for a library that only reads. options.quality is already
    // resolved (1..100); the metadata blocks are within kMaxEmbeddedBytes.
    QByteArray (*encode)(const QImage &image, Format format, const EncodeOptions &options, QString *error);
    // ImageMagick only: its policy's size limit (else null).
    QString (*sizeError)(QSize size);
    // The colour profile or description of the decoded pixels, read from the
    // headers alone; null for the libraries whose formats exiv2 reads.
    ColourDescription (*readColours)(const QByteArray &data, Format format);
    // libheif only: the EXIF and XMP items, which exiv2 does not always find.
    MetadataBlocks (*readMetadata)(const QByteArray &data, Format format);
};

// The library's module name ("magick", "jp2", ...).
const char *backendName(Backend backend);
// The picture formats a library serves, for messages ("WebP", "JPEG 2000").
QString backendFormats(Backend backend);

// The entry points of a library, loaded on first use (thread-safe, once per
// process); null with *error set when its module is missing or unusable.
// The modules are looked for in ORVANE_CODEC_MODULES when that variable is
// set, else beside the installed program, else in the build tree.
const ModuleEntry *backend(Backend backend, QString *error);

// The entries as compiled into this binary (single-binary builds and the
// modules themselves).
const ModuleEntry *builtInEntry(Backend backend);

} // namespace orvane::codec::detail
