// Conversion of decoded pictures to sRGB by their embedded colour profile.
#include "engines/metadata/DisplayColours.h"

#include "engines/metadata/Metadata.h"

#include <QColorSpace>
#include <QColorTransform>

#include <lcms2.h>

#include <memory>

namespace orvane::metadata {

namespace {

struct ProfileCloser {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
struct TransformDeleter {
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;
using Transform = std::unique_ptr<void, TransformDeleter>;

// Profiles Qt cannot use (those built from lookup tables, as many camera,
// scanner and printer profiles are) go through LittleCMS: the picture's RGB
// to sRGB, perceptual, alpha carried over. Only RGB profiles apply: the
// decoder has already made RGB pixels of anything else.
QImage convertByLittleCms(const QImage &decoded, const QByteArray &icc, bool *converted)
{
    const Profile from(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!from || cmsGetColorSpace(from.get()) != cmsSigRgbData)
        return decoded;
    const Profile to(cmsCreate_sRGBProfile());
    if (!to)
        return decoded;
    const bool alpha = decoded.hasAlphaChannel();
    // 0xAARRGGBB words: B, G, R, A bytes in memory on little-endian machines.
    const cmsUInt32Number format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;
    const Transform transform(cmsCreateTransform(from.get(), format, to.get(), format, INTENT_PERCEPTUAL,
                                                 cmsFLAGS_COPY_ALPHA));
    if (!transform)
        return decoded;
    QImage out = decoded.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return decoded;
    const int width = out.width();
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        cmsDoTransform(transform.get(), row, row, cmsUInt32Number(width));
    }
    if (!alpha)
        out = std::move(out).convertToFormat(QImage::Format_RGB32); // the unused byte stays 0xff
    out.setColorSpace(QColorSpace(QColorSpace::SRgb));
    if (converted)
        *converted = true;
    return out;
}

QImage convertBy(const QImage &decoded, const QColorSpace &space, bool *converted)
{
    if (!space.isValid() || space == QColorSpace(QColorSpace::SRgb))
        return decoded;
    QImage tagged = decoded;
    tagged.setColorSpace(space);
    QImage out = tagged.convertedToColorSpace(QColorSpace(QColorSpace::SRgb));
    if (out.isNull())
        return decoded;
    // The pixels are sRGB now, and say so.
    if (converted)
        *converted = true;
    return out;
}

} // namespace

QImage convertToSrgb(const QImage &decoded, const QByteArray &icc, bool *converted)
{
    if (converted)
        *converted = false;
    if (decoded.isNull() || icc.isEmpty())
        return decoded;
    const QColorSpace space = QColorSpace::fromIccProfile(icc);
    if (space.isValid())
        return convertBy(decoded, space, converted);
    return convertByLittleCms(decoded, icc, converted);
}

QImage displayInSrgb(const QImage &decoded, const QString &path, bool *converted)
{
    if (converted)
        *converted = false;
    if (decoded.isNull())
        return decoded;
    // Only a profile embedded in the file counts: the colour spaces decoders
    // make up from a PNG's gamma chunk are left alone, so untagged pictures
    // keep their exact pixels.
    return convertToSrgb(decoded, iccProfile(path), converted);
}

struct ScreenTransform::Data {
    QColorTransform qt;     // valid where Qt can use the profile
    Transform lcms;         // otherwise LittleCMS's sRGB to the profile
};

ScreenTransform::ScreenTransform(const QByteArray &icc) : d(std::make_unique<Data>())
{
    if (icc.isEmpty() || icc.size() > MaxProfileBytes)
        return;
    const QColorSpace srgb(QColorSpace::SRgb);
    const QColorSpace space = QColorSpace::fromIccProfile(icc);
    if (space.isValid()) {
        if (space != srgb)
            d->qt = srgb.transformationToColorSpace(space);
        return;
    }
    const Profile to(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
    if (!to || cmsGetColorSpace(to.get()) != cmsSigRgbData
        || !cmsIsIntentSupported(to.get(), INTENT_PERCEPTUAL, LCMS_USED_AS_OUTPUT))
        return;
    const Profile from(cmsCreate_sRGBProfile());
    if (!from)
        return;
    const cmsUInt32Number format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;
    d->lcms.reset(cmsCreateTransform(from.get(), format, to.get(), format, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA));
}

ScreenTransform::~ScreenTransform() = default;

bool ScreenTransform::isValid() const
{
    return !d->qt.isIdentity() || d->lcms != nullptr;
}

QImage ScreenTransform::apply(const QImage &srgb) const
{
    if (srgb.isNull() || !isValid())
        return srgb;
    // Straight (not premultiplied) 8-bit pixels, which both converters take.
    const bool alpha = srgb.hasAlphaChannel();
    QImage out = srgb.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return srgb;
    out.setColorSpace(QColorSpace());
    if (!d->qt.isIdentity()) {
        out.applyColorTransform(d->qt);
    } else {
        const int width = out.width();
        for (int y = 0; y < out.height(); ++y) {
            uchar *row = out.scanLine(y);
            cmsDoTransform(d->lcms.get(), row, row, cmsUInt32Number(width));
        }
        if (!alpha)
            out = std::move(out).convertToFormat(QImage::Format_RGB32);
    }
    return out;
}

} // namespace orvane::metadata
