// PNG files that Qt's reader refuses are read again through libpng row by
// row: a file cut short or damaged in its picture data gives the rows before
// the damage, marked as damaged, instead of nothing.
#include "engines/codec/Backends.h"
#include <QCoreApplication>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

#include <png.h>

namespace orvane::codec::detail {
namespace {

struct Reader {
    const QByteArray *data = nullptr;
    qsizetype pos = 0;
};

void readBytes(png_structp png, png_bytep out, size_t length)
{
    auto *r = static_cast<Reader *>(png_get_io_ptr(png));
    if (qsizetype(length) > r->data->size() - r->pos)
        png_error(png, "the file ends early");
    memcpy(out, r->data->constData() + r->pos, length);
    r->pos += qsizetype(length);
}

void quiet(png_structp, png_const_charp) {}
[[noreturn]] void stop(png_structp png, png_const_charp)
{
    png_longjmp(png, 1); // without the default handler's message on stderr
}

// Everything libpng's longjmp may skip over lives here, made before setjmp.
struct State {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Reader reader;
    QImage image;
    QSize size;
    int rowsRead = 0;
    bool interlaced = false;
    ~State() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Returns false when libpng stopped with an error; s.rowsRead rows are whole.
// A picture refused before its rows (size, memory) leaves *refused failed.
bool run(State &s, const Limits &limits, DecodeResult *refused)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, quiet);
    if (!s.png)
        return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info)
        return false;
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_read_fn(s.png, &s.reader, readBytes);
    png_read_info(s.png, s.info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(s.png, s.info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
    s.size = QSize(int(qMin<png_uint_32>(width, INT_MAX)), int(qMin<png_uint_32>(height, INT_MAX)));
    if (!checkSize(*refused, s.size, limits))
        return true;
    s.interlaced = interlace != PNG_INTERLACE_NONE;

    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(s.png, s.info, PNG_INFO_tRNS);
    png_set_expand(s.png);
    png_set_scale_16(s.png);
    png_set_gray_to_rgb(s.png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(s.png); // QImage's 32-bit pixels are B, G, R, A in memory
    if (!alpha)
        png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
#else
    if (!alpha)
        png_set_filler(s.png, 0xFF, PNG_FILLER_BEFORE);
    else
        png_set_swap_alpha(s.png);
#endif
    const int passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != size_t(s.size.width()) * 4)
        return false;
    s.image = QImage(s.size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (s.image.isNull()) {
        fail(*refused, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
        return true;
    }
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < s.size.height(); ++y) {
            png_read_row(s.png, s.image.scanLine(y), nullptr);
            if (pass == passes - 1)
                s.rowsRead = y + 1;
        }
    }
    return true; // the chunks after the picture data are not needed
}

} // namespace

DecodeResult pngSalvage(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    auto state = std::make_unique<State>();
    state->reader.data = &data;
    DecodeResult refused;
    const bool finished = run(*state, limits, &refused);
    if (state->size.isValid())
        result.originalSize = state->size;
    if (!refused.error.isEmpty())
        return fail(result, refused.outcome, refused.error);
    if (state->image.isNull())
        return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a readable PNG picture"));
    // An interlaced picture is only whole after its last pass; its earlier
    // passes leave a scatter of pixels, which is not shown.
    if (state->rowsRead == 0)
        return failNothingRead(result);
    QImage image = std::move(state->image);
    if (!finished || state->rowsRead < image.height()) {
        for (int y = state->rowsRead; y < image.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill(line, line + image.width(), qRgb(0x80, 0x80, 0x80));
        }
        markDamaged(result);
    }
    result.image = std::move(image);
    result.format = Format::Png;
    return succeed(result);
}

} // namespace orvane::codec::detail
