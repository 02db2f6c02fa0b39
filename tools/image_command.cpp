// orvane-tool image: picture information and format conversion through the
// codec layer.
#include "ToolCommands.h"

#include "engines/codec/Codec.h"
#include "engines/files/AtomicFile.h"
#include "engines/metadata/Metadata.h"

using namespace orvane;

namespace {

// Exit status of a picture read only in part (cut short or corrupt): what
// could be read was shown or written, and standard error says so.
constexpr int kDamagedExit = 3;

int info(const QString &path)
{
    const codec::PictureInfo header = codec::readInfo(path);
    if (!header.ok()) {
        tool::err(tool::Text::tr("orvane-tool image info: %1: %2").arg(path, header.error));
        return 1;
    }
    const codec::DecodeResult decoded = codec::decodeFile(path);
    tool::out(tool::Text::tr("file: %1").arg(path));
    tool::out(tool::Text::tr("format: %1").arg(codec::formatName(header.format)));
    tool::out(tool::Text::tr("size: %1 x %2").arg(header.size.width()).arg(header.size.height()));
    if (decoded.ok()) {
        // The decoded size differs from the header when an orientation tag turns the picture.
        tool::out(tool::Text::tr("decoded: %1 x %2%3%4")
                      .arg(QString::number(decoded.image.width()), QString::number(decoded.image.height()),
                           decoded.image.hasAlphaChannel() ? tool::Text::tr(", with alpha") : QString(),
                           decoded.damaged ? ", " + decoded.warning : QString()));
        return decoded.damaged ? kDamagedExit : 0;
    }
    tool::out(tool::Text::tr("decoded: no (%1)").arg(decoded.error));
    return 1;
}

int convert(const QString &in, const QString &out, const codec::EncodeOptions &options)
{
    const codec::DecodeResult decoded = codec::decodeFile(in);
    if (!decoded.ok()) {
        tool::err(tool::Text::tr("orvane-tool image convert: %1: %2").arg(in, decoded.error));
        return 1;
    }
    // The source's EXIF, IPTC, XMP and colour profile go along (AVIF and
    // HEIC get theirs from their encoders); where the decoder turned the
    // pixels upright (JPEG, TIFF, camera RAW...), the orientation becomes 1.
    metadata::CopyOptions keep;
    keep.orientationReset = codec::decodesUpright(decoded.format);
    keep.newSize = decoded.image.size();
    const QString ext = codec::upperExtension(out);
    const codec::Format format = codec::formatForExtension(ext);
    QString error = ext.isEmpty() ? tool::Text::tr("the file name has no extension")
                                  : tool::Text::tr("no codec writes the extension %1").arg(ext);
    metadata::CopyResult carried;
    const QByteArray bytes = format == codec::Format::Unknown
        ? QByteArray()
        : metadata::encodeWithMetadata(in, decoded.image, format, options, keep, &carried, &error);
    if (bytes.isEmpty() || !WriteFileAtomically(out, bytes, FileAccess::Shared, &error)) {
        tool::err(tool::Text::tr("orvane-tool image convert: %1: %2").arg(out, error));
        return 1;
    }
    if (!carried.note().isEmpty())
        tool::err(tool::Text::tr("orvane-tool image convert: %1: %2").arg(out, carried.note()));
    tool::out(QStringLiteral("%1 (%2 x %3) -> %4")
                  .arg(in)
                  .arg(decoded.image.width())
                  .arg(decoded.image.height())
                  .arg(out));
    if (decoded.damaged) {
        // The part that could be read is written (the rest grey, as the
        // windows show it); the status tells scripts it is not the whole picture.
        tool::err(tool::Text::tr("orvane-tool image convert: %1: %2; %3 holds the part that was read")
                      .arg(in, decoded.warning, out));
        return kDamagedExit;
    }
    return 0;
}

int run(const QStringList &args)
{
    if (args.size() == 2 && args[0] == "info")
        return info(args[1]);
    if (args.size() == 3 && args[0] == "convert")
        return convert(args[1], args[2], {});
    if (args.size() == 5 && args[0] == "convert" && args[1] == "--quality") {
        bool number = false;
        const int quality = args[2].toInt(&number);
        if (!number || quality < 1 || quality > 100) {
            tool::err(tool::Text::tr("orvane-tool image convert: the quality is a number from 1 to 100"));
            return 2;
        }
        return convert(args[3], args[4], codec::EncodeOptions{quality});
    }
    if (args.size() == 1 && args[0] == "formats") {
        tool::out(tool::Text::tr("reads: %1").arg(codec::readableExtensions().join(' ')));
        tool::out(tool::Text::tr("writes: %1").arg(codec::writableExtensions().join(' ')));
        QStringList qualities;
        for (const QString &ext : codec::writableExtensions()) {
            const codec::Format f = codec::formatForExtension(ext);
            if (codec::hasQuality(f))
                qualities << QStringLiteral("%1 %2").arg(ext).arg(codec::defaultQuality(f));
        }
        tool::out(tool::Text::tr("default quality: %1").arg(qualities.join(", ")));
        return 0;
    }
    tool::err(tool::Text::tr("usage: orvane-tool image info FILE | convert [--quality 1..100] IN OUT | formats"));
    return 2;
}

const bool registered = tool::registerCommand(
    {"image",
     QT_TRANSLATE_NOOP("OrvaneTool",
     "image info FILE        format and size of a picture\n"
     "  image convert [--quality Q] IN OUT\n"
     "                         write IN in the format of OUT's extension (Q 1..100 for\n"
     "                         WebP, AVIF, HEIC, JPEG XL; their default otherwise)\n"
     "  image formats          extensions read and written\n"
     "                         exit status 3: the picture is damaged and only a part of it was read"),
     &run, false});

} // namespace
