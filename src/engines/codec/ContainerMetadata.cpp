// The colour profiles of the formats whose libraries keep them (AVIF, HEIF,
// JPEG XL): read through the library's module, and made from the code
// points of a colour description when the file has no ICC profile. Also the
// EXIF and XMP items of HEIF files, which libheif finds where exiv2 may not.
#include "engines/codec/CodecModule.h"

#include <QColorSpace>
#include <QFile>
#include <QPointF>

namespace orvane::codec {
namespace {

using detail::Backend;
using detail::ColourDescription;

struct Chromaticities {
    QPointF white, red, green, blue;
};

// ITU-T H.273 colour primaries other than sRGB's (BT.709).
bool primariesOf(int code, Chromaticities *c)
{
    const QPointF d65(0.3127, 0.3290);
    switch (code) {
    case 4: *c = {QPointF(0.310, 0.316), QPointF(0.67, 0.33), QPointF(0.21, 0.71), QPointF(0.14, 0.08)}; return true;
    case 5: *c = {d65, QPointF(0.64, 0.33), QPointF(0.29, 0.60), QPointF(0.15, 0.06)}; return true;
    case 6:
    case 7: *c = {d65, QPointF(0.630, 0.340), QPointF(0.310, 0.595), QPointF(0.155, 0.070)}; return true;
    case 9: *c = {d65, QPointF(0.708, 0.292), QPointF(0.170, 0.797), QPointF(0.131, 0.046)}; return true;
    case 11: *c = {QPointF(0.314, 0.351), QPointF(0.680, 0.320), QPointF(0.265, 0.690), QPointF(0.150, 0.060)}; return true;
    case 12: *c = {d65, QPointF(0.680, 0.320), QPointF(0.265, 0.690), QPointF(0.150, 0.060)}; return true;
    case 22: *c = {d65, QPointF(0.630, 0.340), QPointF(0.295, 0.605), QPointF(0.155, 0.077)}; return true;
    default: return false;
    }
}

// A profile for a colour description: only wide or other primaries need one
// (sRGB's, or none given, is what untagged pixels are shown as). The video
// curves of standard range (BT.709, BT.601, BT.2020) are shown with the sRGB
// curve, as browsers show such pictures; HDR curves (PQ, HLG), whose 8-bit
// pixels need tone mapping rather than a profile, get none.
QByteArray profileFor(int primaries, int transfer)
{
    Chromaticities c;
    if (!primariesOf(primaries, &c))
        return {};
    QColorSpace::TransferFunction curve = QColorSpace::TransferFunction::SRgb;
    float gamma = 0.0f;
    switch (transfer) {
    case 1: case 2: case 6: case 13: case 14: case 15: break;
    case 4: curve = QColorSpace::TransferFunction::Gamma; gamma = 2.2f; break;
    case 5: curve = QColorSpace::TransferFunction::Gamma; gamma = 2.8f; break;
    case 8: curve = QColorSpace::TransferFunction::Linear; break;
    default: return {};
    }
    const QColorSpace space(c.white, c.red, c.green, c.blue, curve, gamma);
    return space.isValid() ? space.iccProfile() : QByteArray();
}

// The file's format, the content deciding as for decoding (an AVIF named
// .jpg is one); Unknown when it cannot be read.
Format formatOf(QFile &file, const QString &path)
{
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return Format::Unknown;
    const Format format = sniffFormat(file.peek(64));
    return format != Format::Unknown ? format : formatForExtension(upperExtension(path));
}

} // namespace

void readHeifMetadata(const QString &path, QByteArray *exif, QByteArray *xmp)
{
    exif->clear();
    xmp->clear();
    QFile file(path);
    if (formatOf(file, path) != Format::Heif)
        return;
    QString error;
    const detail::ModuleEntry *entry = detail::backend(Backend::Heif, &error);
    if (!entry || !entry->readMetadata)
        return;
    const detail::MetadataBlocks blocks = entry->readMetadata(file.readAll(), Format::Heif);
    *exif = blocks.exif;
    *xmp = blocks.xmp;
}

QByteArray readColourProfile(const QString &path)
{
    QFile file(path);
    const Format format = formatOf(file, path);
    Backend library;
    switch (format) {
    case Format::Avif: library = Backend::Avif; break;
    case Format::Heif: library = Backend::Heif; break;
    case Format::JpegXl: library = Backend::Jxl; break;
    default: return {};
    }
    QString error;
    const detail::ModuleEntry *entry = detail::backend(library, &error);
    if (!entry || !entry->readColours)
        return {};
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return {};
    const ColourDescription colours = entry->readColours(data, format);
    if (!colours.icc.isEmpty())
        return colours.icc.size() <= detail::kMaxProfileBytes ? colours.icc : QByteArray();
    return profileFor(colours.primaries, colours.transfer);
}

} // namespace orvane::codec
