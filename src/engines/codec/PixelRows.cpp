// Small pixel helpers shared by the library backends: orientation and
// copying a library's 8-bit RGB(A) rows into the codec layer's picture formats.
#include "engines/codec/Backends.h"

#include <QTransform>

namespace orvane::codec::detail {

// Orientation values 2 to 8 mirror or turn the picture to stand upright; 1 and any other value
// return it unchanged, and 5 and 7 mirror first, then turn by 90 degrees.
QImage orientedUpright(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

// Each source pixel is four bytes in R, G, B, A order; when alpha is false the fourth byte is
// skipped and the pixel is made opaque.
QImage fromRgba8(const uchar *pixels, QSize size, qsizetype stride, bool alpha)
{
    QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // An empty or unallocatable size gives a null image, returned before any source byte is read.
    if (image.isNull())
        return image;
    // A stride of zero or less means tightly packed rows: width 100 gives 400 bytes per row.
    if (stride <= 0)
        stride = qsizetype(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y) {
        // The row offset is computed in qsizetype so tall pictures with wide strides do not
        // overflow int.
        const uchar *in = pixels + qsizetype(y) * stride;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, in += 4)
            out[x] = qRgba(in[0], in[1], in[2], alpha ? in[3] : 255);
    }
    return image;
}

QImage fromRgb8(const uchar *pixels, QSize size, qsizetype stride)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Packed rows here are three bytes a pixel: width 100 gives 300 bytes per row.
    if (stride <= 0)
        stride = qsizetype(size.width()) * 3;
    for (int y = 0; y < size.height(); ++y) {
        const uchar *in = pixels + qsizetype(y) * stride;
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x, in += 3)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    return image;
}

} // namespace orvane::codec::detail
