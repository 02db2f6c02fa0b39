#pragma once
// Pictures shown in the colours their files mean: a picture whose file
// carries a colour profile other than sRGB (Adobe RGB, Display P3, ...) is
// converted to sRGB, which is what screens show untagged pixels as. Pictures
// without a profile, or with an sRGB one, stay exactly as decoded.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace orvane::metadata {

// The decoded picture in sRGB by the given ICC profile. *converted (when
// given) tells whether any pixel was converted. Qt converts profiles made of
// primaries and curves; those made of lookup tables go through LittleCMS. A
// profile that cannot be used (damaged, or not an RGB profile) leaves the
// picture as it is.
QImage convertToSrgb(const QImage &decoded, const QByteArray &icc, bool *converted = nullptr);

// The same with the profile embedded in the picture's file.
QImage displayInSrgb(const QImage &decoded, const QString &path, bool *converted = nullptr);

// sRGB pictures converted to a screen's colour profile for painting, the
// transform made once and kept. A profile that cannot be used (damaged,
// larger than 4 MB, not an RGB profile) or that is sRGB itself makes an
// invalid transform: the caller then paints the sRGB pixels as they are.
// Qt converts profiles made of primaries and curves; lookup-table profiles go
// through LittleCMS.
class ScreenTransform {
public:
    static constexpr qsizetype MaxProfileBytes = 4 * 1024 * 1024;

    explicit ScreenTransform(const QByteArray &icc);
    ~ScreenTransform();
    ScreenTransform(const ScreenTransform &) = delete;
    ScreenTransform &operator=(const ScreenTransform &) = delete;

    bool isValid() const;
    // The sRGB picture in the screen's colours (alpha kept); the picture as
    // it is when the transform is invalid.
    QImage apply(const QImage &srgb) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace orvane::metadata
