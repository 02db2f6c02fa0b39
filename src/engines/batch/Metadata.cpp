// EXIF, IPTC and XMP carried from a picture to its re-encoded copy (exiv2).
#include "engines/batch/BatchFiles.h"

#include <QFile>
#include <QSize>

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace orvane::batch {

namespace {

// exiv2's XMP toolkit must be set up once, before threads use it.
void initExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    });
}

Exiv2::Image::AutoPtr openSource(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(name.constData(), size_t(name.size())));
    if (image.get())
        image->readMetadata();
    return image;
}

bool holds(int type, Exiv2::MetadataId what)
{
    try {
        const Exiv2::AccessMode mode = Exiv2::ImageFactory::checkMode(type, what);
        return mode == Exiv2::amWrite || mode == Exiv2::amReadWrite;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

} // namespace

int exifOrientation(const QString &path)
{
    initExiv2();
    try {
        Exiv2::Image::AutoPtr image = openSource(path);
        if (!image.get())
            return 1;
        Exiv2::ExifData &exif = image->exifData();
        const auto it = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
        if (it == exif.end() || it->count() == 0)
            return 1;
        const long value = it->toLong();
        return value >= 1 && value <= 8 ? int(value) : 1;
    } catch (const Exiv2::AnyError &) {
        return 1;
    } catch (const std::exception &) {
        return 1;
    }
}

QByteArray carryMetadata(const QString &source, const QByteArray &encoded, bool resetOrientation, QSize size)
{
    initExiv2();
    try {
        Exiv2::Image::AutoPtr from = openSource(source);
        if (!from.get())
            return encoded;
        const bool hasExif = !from->exifData().empty(), hasIptc = !from->iptcData().empty(),
                   hasXmp = !from->xmpData().empty();
        if (!hasExif && !hasIptc && !hasXmp)
            return encoded;
        Exiv2::Image::AutoPtr to = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte *>(encoded.constData()), long(encoded.size()));
        if (!to.get())
            return encoded;
        to->readMetadata();
        const int type = to->imageType();
        bool changed = false;
        if (hasExif && holds(type, Exiv2::mdExif)) {
            Exiv2::ExifData exif = from->exifData();
            if (resetOrientation) {
                exif["Exif.Image.Orientation"] = uint16_t(1);
            }
            // The pixel-size tags follow the new picture; the old embedded
            // thumbnail shows the old pixels and goes.
            if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelXDimension")) != exif.end())
                exif["Exif.Photo.PixelXDimension"] = uint32_t(size.width());
            if (exif.findKey(Exiv2::ExifKey("Exif.Photo.PixelYDimension")) != exif.end())
                exif["Exif.Photo.PixelYDimension"] = uint32_t(size.height());
            Exiv2::ExifThumb(exif).erase();
            to->setExifData(exif);
            changed = true;
        }
        if (hasIptc && holds(type, Exiv2::mdIptc)) {
            to->setIptcData(from->iptcData());
            changed = true;
        }
        if (hasXmp && holds(type, Exiv2::mdXmp)) {
            Exiv2::XmpData xmp = from->xmpData();
            if (resetOrientation && xmp.findKey(Exiv2::XmpKey("Xmp.tiff.Orientation")) != xmp.end())
                xmp["Xmp.tiff.Orientation"] = "1";
            to->setXmpData(xmp);
            changed = true;
        }
        if (!changed)
            return encoded;
        to->writeMetadata();
        Exiv2::BasicIo &io = to->io();
        io.open();
        const long n = long(io.size());
        QByteArray out(n, Qt::Uninitialized);
        io.seek(0, Exiv2::BasicIo::beg);
        const long got = io.read(reinterpret_cast<Exiv2::byte *>(out.data()), n);
        io.close();
        return got == n && n > 0 ? out : encoded;
    } catch (const Exiv2::AnyError &) {
        return encoded; // metadata that cannot be carried never stops the picture
    } catch (const std::exception &) {
        return encoded;
    }
}

} // namespace orvane::batch
