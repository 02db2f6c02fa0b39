#pragma once
// Pictures shown in the colours their files mean: a picture whose file
// carries a colour profile other than sRGB (Adobe RGB, Display P3, ...) is
// converted to sRGB, which is what screens show untagged pixels as. Pictures
// without a profile, or with an sRGB one, stay exactly as decoded.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace orvane::metadata {

// The decoded picture in sRGB by the given ICC profile. *converted (when
// given) tells whether any pixel was converted. Qt converts profiles made of
// primaries and curves; those made of lookup tables go through LittleCMS. A
// profile that cannot be used (damaged, or not an RGB profile) leaves the
// picture as it is.
QImage convertToSrgb(const QImage &decoded, const QByteArray &icc, bool *converted = nullptr);

// The same with the profile embedded in the picture's file.
QImage displayInSrgb(const QImage &decoded, const QString &path, bool *converted = nullptr);

} // namespace orvane::metadata
