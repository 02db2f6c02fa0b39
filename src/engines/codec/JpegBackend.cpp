// JPEG reading through libjpeg-turbo. Unlike a plain decode, it knows when a
// file ends early or its data is corrupt: such pictures come back marked as
// damaged (with the part that could be read), and a file of which no row
// could be read is refused. Header sizes are checked before libjpeg allocates
// anything for the picture; thumbnails use libjpeg's DCT scaling.
#include "engines/codec/Backends.h"

#include <QColorSpace>
#include <QTransform>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace orvane::codec::detail {
namespace {

enum class Phase { Header, Decoding };

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    Phase phase = Phase::Header;
    bool endOfFile = false; // the data ran out (perhaps only its end marker)
    bool dataLost = false;  // some of the picture's data was missing or corrupt
    bool cutShort = false;  // a scan needed data after the end of the file
    bool endAtStart = false; // ... already inside the first rows of the first scan
};

// Warnings that mean a scan lacked data: it met a marker (the end of the
// file included) or corrupt codes. Other warnings (padding before a marker,
// odd progression scripts) leave the picture whole.
bool losesData(int code)
{
    return code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC;
}

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
    cinfo->err->num_warnings++;
    const int code = cinfo->err->msg_code;
    const bool decoding = err->phase == Phase::Decoding;
    if (code == JWRN_JPEG_EOF) {
        // The end of the data was read, maybe only ahead of need (a file
        // missing just its end marker is whole). In a picture of several
        // scans, the scans after this point are missing.
        err->endOfFile = true;
        if (decoding && jpeg_has_multiple_scans(d))
            err->dataLost = true;
        return;
    }
    if (!losesData(code))
        return;
    err->dataLost = true;
    if (!err->endOfFile || err->cutShort)
        return;
    err->cutShort = true;
    err->endAtStart = d->input_scan_number <= 1 && d->input_iMCU_row == 0;
    // A single-scan picture cut short gives only grey from here on: stop
    // decoding instead of spending time (and, for a forged size, seconds)
    // on rows that have no data. Pictures of several scans go on: their
    // earlier scans already cover the whole picture.
    if (decoding && !jpeg_has_multiple_scans(d))
        std::longjmp(err->jump, 1);
}

// Everything the decode touches lives here, on the heap and allocated before
// setjmp, so a longjmp from libjpeg leaves no C++ object half-made.
struct State {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;
    QImage image;
    std::vector<JSAMPLE> cmykRow;
    QByteArray icc;
    QByteArray exif;
    QSize storedSize;
    ~State()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

constexpr int kGrey = 0x80;

// EXIF orientation (1..8) applied to the stored pixels gives the upright picture.
QImage upright(const QImage &image, int orientation)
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

bool turnsSideways(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The smallest M/8 scale whose output still covers the box, so the final
// smooth scaling by the caller always reduces.
int scaleFor(QSize stored, QSize box)
{
    const QSize fitted = fitInside(stored, box);
    for (int m = 1; m < 8; ++m) {
        const qint64 w = (qint64(stored.width()) * m + 7) / 8;
        const qint64 h = (qint64(stored.height()) * m + 7) / 8;
        if (w >= fitted.width() && h >= fitted.height())
            return m;
    }
    return 8;
}

// Reads the header and, when the size is acceptable, the pixels. Returns
// false when libjpeg gave up (err.message says why). Only plain values and
// objects owned by s are touched between setjmp and the end.
bool run(State &s, const QByteArray &data, const Limits &limits, QString *sizeError, int *orientation)
{
    jpeg_decompress_struct &cinfo = s.cinfo;
    cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = errorExit;
    s.err.pub.emit_message = emitMessage;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF); // EXIF
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF); // ICC profile
    jpeg_read_header(&cinfo, TRUE);
    s.err.phase = Phase::Decoding;

    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1 && m->data_length > 6 && memcmp(m->data, "Exif\0\0", 6) == 0) {
            s.exif = QByteArray(reinterpret_cast<const char *>(m->data) + 6, qsizetype(m->data_length) - 6);
            break;
        }
    }
    *orientation = exifOrientation(s.exif);
    s.storedSize = QSize(int(cinfo.image_width), int(cinfo.image_height));
    const QSize uprightSize = turnsSideways(*orientation) ? s.storedSize.transposed() : s.storedSize;
    *sizeError = checkSize(uprightSize, limits);
    if (!sizeError->isEmpty())
        return true;

    JOCTET *iccData = nullptr;
    unsigned int iccLength = 0;
    if (jpeg_read_icc_profile(&cinfo, &iccData, &iccLength) && iccData) {
        s.icc = QByteArray(reinterpret_cast<const char *>(iccData), qsizetype(iccLength));
        free(iccData);
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
#else
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_XRGB;
#endif
    if (limits.thumbnailBox.isValid()) {
        const QSize box = turnsSideways(*orientation) ? limits.thumbnailBox.transposed() : limits.thumbnailBox;
        cinfo.scale_num = unsigned(scaleFor(s.storedSize, box));
        cinfo.scale_denom = 8;
        cinfo.dct_method = JDCT_IFAST; // fine for thumbnails, and faster
        cinfo.do_fancy_upsampling = FALSE;
    }
    jpeg_calc_output_dimensions(&cinfo);
    const int w = int(cinfo.output_width), h = int(cinfo.output_height);
    s.image = QImage(w, h, QImage::Format_RGB32);
    if (s.image.isNull()) {
        *sizeError = QStringLiteral("not enough memory for the picture");
        return true;
    }
    if (cmyk)
        s.cmykRow.resize(size_t(w) * 4);

    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        JSAMPROW row = cmyk ? s.cmykRow.data() : reinterpret_cast<JSAMPROW>(s.image.scanLine(y));
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            break; // no progress: the rows left are filled in by the caller
        if (cmyk) {
            // Adobe writes CMYK inverted (0 = full ink), as nearly all CMYK JPEGs are.
            QRgb *out = reinterpret_cast<QRgb *>(s.image.scanLine(y));
            const JSAMPLE *in = s.cmykRow.data();
            for (int x = 0; x < w; ++x, in += 4) {
                const int k = in[3];
                out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
            }
        }
    }
    // jpeg_finish_decompress is left out on purpose: it only reads up to the
    // end marker, and a file missing nothing but that marker is whole.
    return true;
}

} // namespace

DecodeResult jpegDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    auto state = std::make_unique<State>();
    QString sizeError;
    int orientation = 1;
    const bool finished = run(*state, data, limits, &sizeError, &orientation);
    const ErrorManager &err = state->err;
    if (state->storedSize.isValid())
        result.originalSize = turnsSideways(orientation) ? state->storedSize.transposed() : state->storedSize;
    if (!sizeError.isEmpty()) {
        result.error = sizeError;
        return result;
    }
    const bool decoding = err.phase == Phase::Decoding && !state->image.isNull();
    const int rowsRead = decoding ? int(state->cinfo.output_scanline) : 0;
    if ((err.dataLost && (rowsRead == 0 || err.endAtStart)) || (!finished && err.phase == Phase::Header && err.endOfFile)) {
        // Cut short or corrupt before its first rows: there is nothing to show.
        result.error = nothingReadError();
        return result;
    }
    if (rowsRead == 0) {
        result.error = "not a readable JPEG picture: " + QString::fromLocal8Bit(err.message);
        return result;
    }
    QImage image = std::move(state->image);
    for (int y = rowsRead; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(line, line + image.width(), qRgb(kGrey, kGrey, kGrey));
    }
    if (!finished || err.dataLost || rowsRead < image.height())
        markDamaged(result);
    if (!state->icc.isEmpty()) {
        const QColorSpace space = QColorSpace::fromIccProfile(state->icc);
        if (space.isValid())
            image.setColorSpace(space);
    }
    result.image = upright(image, orientation);
    result.format = Format::Jpeg;
    return result;
}

} // namespace orvane::codec::detail
