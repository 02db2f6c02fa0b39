#pragma once
// The one set of picture size limits of the program. Every path that makes a
// picture checks them before allocating pixels: decoding (whole and scaled),
// encoding, resizing and filters. A picture the editor may make can always be
// written and opened again, and a file whose header claims more is refused
// from its header.
//
// 32767 a side: WMF stores sides as signed 16-bit numbers, and Qt's raster
// painter works on 16-bit coordinates. 2^28 pixels: 1 GiB as 32-bit pixels,
// room for 256-megapixel panoramas while a forged header cannot ask for more.
//
// Header-only, so window code and other engines can use it without linking
// the codec layer.
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace orvane::codec {

constexpr int kMaxPictureSide = 32767;
constexpr qint64 kMaxPicturePixels = qint64(1) << 28;

struct PictureLimits {
    // Declared, so a braced pair such as {300, 300} means a QSize, never these fields.
    constexpr PictureLimits() = default;

    int maxWidth = kMaxPictureSide;
    int maxHeight = kMaxPictureSide;
    qint64 maxPixels = kMaxPicturePixels;

    // The program's limits lowered to at most box (a side of box <= 0 leaves
    // that side alone). Never raised above the program's limits.
    static constexpr PictureLimits within(QSize box, qint64 pixels = kMaxPicturePixels)
    {
        PictureLimits l;
        if (box.width() > 0)
            l.maxWidth = qMin(l.maxWidth, box.width());
        if (box.height() > 0)
            l.maxHeight = qMin(l.maxHeight, box.height());
        if (pixels > 0)
            l.maxPixels = qMin(l.maxPixels, pixels);
        return l;
    }

    // Sides are checked before they are multiplied, so any 64-bit values
    // (typed numbers, header fields) are safe to pass.
    constexpr bool allows(qint64 width, qint64 height) const
    {
        return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight
               && width * height <= maxPixels;
    }
    constexpr bool allows(QSize size) const { return allows(size.width(), size.height()); }
};

// True when a picture of width x height may be made, written and read.
constexpr bool pictureSizeAllowed(qint64 width, qint64 height)
{
    return PictureLimits().allows(width, height);
}
constexpr bool pictureSizeAllowed(QSize size)
{
    return pictureSizeAllowed(size.width(), size.height());
}

// Why a size is refused, for messages; empty when it is allowed. Starts with
// "the picture is too large" for sizes over the limits.
inline QString pictureSizeError(qint64 width, qint64 height, const PictureLimits &limits = {})
{
    if (width <= 0 || height <= 0)
        return QCoreApplication::translate("Codec", "the picture has no size");
    if (limits.allows(width, height))
        return {};
    return QCoreApplication::translate("Codec", "the picture is too large (%1 x %2; at most %3 x %4 and %5 megapixels)")
        .arg(width)
        .arg(height)
        .arg(limits.maxWidth)
        .arg(limits.maxHeight)
        .arg(limits.maxPixels / 1'000'000);
}

// The largest height allowed beside width (0 when width itself is refused):
// lets a size field clamp the other side of a proportional resize.
constexpr qint64 maxPictureHeightFor(qint64 width, const PictureLimits &limits = {})
{
    if (width <= 0 || width > limits.maxWidth)
        return 0;
    return qMin<qint64>(limits.maxHeight, limits.maxPixels / width);
}

} // namespace orvane::codec
