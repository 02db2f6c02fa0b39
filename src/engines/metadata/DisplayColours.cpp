// Conversion of decoded pictures to sRGB by their embedded colour profile.
#include "engines/metadata/DisplayColours.h"

#include "engines/metadata/Metadata.h"

#include <QColorSpace>

namespace orvane::metadata {

namespace {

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
    return convertBy(decoded, QColorSpace::fromIccProfile(icc), converted);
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

} // namespace orvane::metadata
