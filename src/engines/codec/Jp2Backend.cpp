// JPEG 2000 (JP2 file format and J2K code stream) through openjp2.
#include "engines/codec/Backends.h"

#include <QCoreApplication>
#include <QtEndian>
#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace orvane::codec::detail {
namespace {

// Working memory openjp2 may use for one picture: it keeps every sample as a
// 32-bit integer, so the budget is checked on components x pixels. Four
// components of the largest picture fit, so every picture written here
// (RGB or RGBA) can be read again.
constexpr qint64 kMaxSampleBytes = kMaxPicturePixels * 4 * 4;

// A seekable in-memory stream, for reading and for writing (the JP2 writer
// seeks back to fill in box lengths).
struct Memory {
    // The stream reads when in is set and writes when out is set. When reading, size is the
    // input's length. When writing, size is the furthest byte written so far; the buffer can be
    // longer after a seek or skip past that point, which is why the encoder trims to it.
    QByteArray *out = nullptr; // writing
    const char *in = nullptr;  // reading
    qint64 size = 0;
    qint64 pos = 0;
};

// Copies at most what is left after pos. For example, with size 100, pos 90 and 64 bytes asked, it
// copies 10. At the end of the data it returns (OPJ_SIZE_T)-1, openjp2's sign for the end of the
// stream.
OPJ_SIZE_T memRead(void *buffer, OPJ_SIZE_T bytes, void *user)
{
    auto *m = static_cast<Memory *>(user);
    const qint64 n = qMin<qint64>(qint64(bytes), m->size - m->pos);
    if (n <= 0)
        return OPJ_SIZE_T(-1);
    memcpy(buffer, m->in + m->pos, size_t(n));
    m->pos += n;
    return OPJ_SIZE_T(n);
}

// Grows the buffer when a write runs past its end. size keeps the furthest end, so the JP2 writer
// seeking back to fill in a box length does not shorten the output.
OPJ_SIZE_T memWrite(void *buffer, OPJ_SIZE_T bytes, void *user)
{
    auto *m = static_cast<Memory *>(user);
    const qint64 end = m->pos + qint64(bytes);
    if (end > m->out->size())
        m->out->resize(end);
    memcpy(m->out->data() + m->pos, buffer, bytes);
    m->pos = end;
    m->size = qMax(m->size, end);
    return bytes;
}

// Clamps the target to 0 and the input length when reading, or to the qint32 maximum when writing.
// For example, with size 100, pos 95 and a skip of 10, it moves 5 and returns 5. It returns -1
// only when a non-zero skip could not move at all.
OPJ_OFF_T memSkip(OPJ_OFF_T bytes, void *user)
{
    auto *m = static_cast<Memory *>(user);
    const qint64 limit = m->out ? std::numeric_limits<qint32>::max() : m->size;
    const qint64 target = std::clamp<qint64>(m->pos + bytes, 0, limit);
    const qint64 moved = target - m->pos;
    m->pos = target;
    if (m->out && m->pos > m->out->size())
        m->out->resize(m->pos);
    return moved == 0 && bytes != 0 ? -1 : moved;
}

// Refuses negative offsets, and offsets past the end of the input when reading. A writing seek
// past the buffer's end grows the buffer, and later writes land there.
OPJ_BOOL memSeek(OPJ_OFF_T offset, void *user)
{
    auto *m = static_cast<Memory *>(user);
    if (offset < 0 || (!m->out && offset > m->size))
        return OPJ_FALSE;
    m->pos = offset;
    if (m->out && m->pos > m->out->size())
        m->out->resize(m->pos);
    return OPJ_TRUE;
}

// Info and warning messages are dropped; only errors are kept, through collectError.
void quiet(const char *, void *) {}
// Keeps the first error openjp2 reports and ignores the ones that follow.
void collectError(const char *message, void *user)
{
    auto *text = static_cast<QString *>(user);
    if (text->isEmpty())
        *text = QString::fromLocal8Bit(message).trimmed();
}

// Owning every openjp2 object in a unique_ptr frees it on each early return below.
struct StreamDeleter { void operator()(opj_stream_t *s) const { opj_stream_destroy(s); } };
struct CodecDeleter { void operator()(opj_codec_t *c) const { opj_destroy_codec(c); } };
struct ImageDeleter { void operator()(opj_image_t *i) const { opj_image_destroy(i); } };
using Stream = std::unique_ptr<opj_stream_t, StreamDeleter>;
using Codec = std::unique_ptr<opj_codec_t, CodecDeleter>;
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

// The stream keeps a pointer to memory, so memory must outlive it. No free function is given
// because the caller owns memory. For input, the data's length is set so that openjp2 knows where
// the data ends.
Stream makeStream(Memory &memory, bool input)
{
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE));
    if (!stream)
        return stream;
    opj_stream_set_user_data(stream.get(), &memory, nullptr);
    if (input) {
        opj_stream_set_user_data_length(stream.get(), OPJ_UINT64(memory.size));
        opj_stream_set_read_function(stream.get(), memRead);
    } else {
        opj_stream_set_write_function(stream.get(), memWrite);
    }
    opj_stream_set_skip_function(stream.get(), memSkip);
    opj_stream_set_seek_function(stream.get(), memSeek);
    return stream;
}

// Tells a JP2 file, whose code stream sits inside boxes, from a raw J2K code stream by their first
// 16 bytes. Any other format gives false.
bool codecKind(const QByteArray &data, OPJ_CODEC_FORMAT *kind)
{
    const Format f = sniffFormat(data.left(16));
    if (f == Format::Jp2)
        *kind = OPJ_CODEC_JP2;
    else if (f == Format::J2k)
        *kind = OPJ_CODEC_J2K;
    else
        return false;
    return true;
}

// openjp2 allocates its per-tile state while reading the header, before the
// picture's size can be checked: a forged size marker with many small tiles
// costs hundreds of megabytes. The marker is therefore read here first.
constexpr quint64 kMaxTiles = 8192;
constexpr quint32 kMaxComponents = 16;

// True when the size marker is there and acceptable; else false with
// *failed saying why.
bool checkSizeMarker(const QByteArray &data, const Limits &limits, DecodeResult *failed, QSize *size = nullptr)
{
    // Looks for the start-of-code-stream marker followed directly by the size marker. The marker
    // needs 38 bytes after those 4, from Lsiz up to the end of Csiz.
    const qsizetype at = data.indexOf(QByteArray("\xFF\x4F\xFF\x51", 4));
    if (at < 0 || at + 4 + 38 > data.size()) {
        fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a readable JPEG 2000 picture"));
        return false;
    }
    const auto *p = reinterpret_cast<const uchar *>(data.constData() + at + 4);
    auto be32 = [p](int offset) { return qFromBigEndian<quint32>(p + offset); };
    // Lsiz(2) Rsiz(2) Xsiz Ysiz XOsiz YOsiz XTsiz YTsiz XTOsiz YTOsiz Csiz(2)
    const quint32 xsiz = be32(4), ysiz = be32(8), xo = be32(12), yo = be32(16);
    const quint32 xt = be32(20), yt = be32(24), xto = be32(28), yto = be32(32);
    const quint32 comps = qFromBigEndian<quint16>(p + 36);
    // Refuses an empty picture area, zero tile sizes, a tile origin past the picture origin, and
    // zero components.
    if (xsiz <= xo || ysiz <= yo || xt == 0 || yt == 0 || xto > xo || yto > yo || comps == 0) {
        fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a readable JPEG 2000 picture"));
        return false;
    }
    // Each side is clamped to INT_MAX so that the cast to int cannot turn negative.
    const QSize claimed(int(qMin<quint32>(xsiz - xo, INT_MAX)), int(qMin<quint32>(ysiz - yo, INT_MAX)));
    // The size is handed out before checkSize, so a picture refused as too large still reports its
    // size, which jp2ReadSize relies on.
    if (size)
        *size = claimed;
    if (!checkSize(*failed, claimed, limits))
        return false;
    // Each count is a ceiling division in 64 bits. For example, Xsiz 1000, XTOsiz 0 and XTsiz 256
    // give 4 tile columns; Ysiz 500 with YTsiz 256 gives 2 rows, so 8 tiles.
    const quint64 tiles = quint64((xsiz - xto + quint64(xt) - 1) / xt) * quint64((ysiz - yto + quint64(yt) - 1) / yt);
    if (tiles > kMaxTiles || comps > kMaxComponents) {
        fail(*failed, DecodeOutcome::Unreadable,
             QStringLiteral("unsupported JPEG 2000 layout (%1 tiles, %2 components)").arg(tiles).arg(comps));
        return false;
    }
    return true;
}

// The members are destroyed in reverse order: the image, then the codec, then the stream, and
// memory last, since the stream points into it. A Header must stay in place once its stream
// exists.
struct Header {
    Memory memory;
    Stream stream;
    Codec codec;
    Image image;
    DecodeOutcome outcome = DecodeOutcome::Unreadable; // why the header was refused
    QString error; // the refusal's message, or the first message of openjp2
    QSize size;
};

// The cheap checks (format, then size marker) run before openjp2 allocates anything. outcome stays
// Unreadable unless a step sets it otherwise.
bool openHeader(const QByteArray &data, Header &h, const Limits &limits)
{
    OPJ_CODEC_FORMAT kind;
    if (!codecKind(data, &kind)) {
        h.error = QCoreApplication::translate("Codec", "not a JPEG 2000 picture");
        return false;
    }
    DecodeResult marker;
    if (!checkSizeMarker(data, limits, &marker)) {
        h.outcome = marker.outcome;
        h.error = marker.error;
        return false;
    }
    h.memory.in = data.constData();
    h.memory.size = data.size();
    h.stream = makeStream(h.memory, true);
    h.codec.reset(opj_create_decompress(kind));
    if (!h.stream || !h.codec) {
        h.outcome = DecodeOutcome::NoMemory;
        h.error = QCoreApplication::translate("Codec", "cannot start the JPEG 2000 decoder");
        return false;
    }
    opj_set_info_handler(h.codec.get(), quiet, nullptr);
    opj_set_warning_handler(h.codec.get(), quiet, nullptr);
    // The handler writes into h.error, so h must outlive the codec, which the member order of
    // Header ensures.
    opj_set_error_handler(h.codec.get(), collectError, &h.error);
    opj_dparameters_t params;
    opj_set_default_decoder_parameters(&params);
    if (!opj_setup_decoder(h.codec.get(), &params)) {
        h.outcome = DecodeOutcome::NoMemory;
        h.error = QCoreApplication::translate("Codec", "cannot start the JPEG 2000 decoder");
        return false;
    }
    opj_image_t *raw = nullptr;
    const bool ok = opj_read_header(h.stream.get(), h.codec.get(), &raw);
    // The image is taken into ownership even when reading the header failed, so a partly made
    // image is still freed.
    h.image.reset(raw);
    if (!ok || !raw || raw->numcomps == 0 || raw->x1 <= raw->x0 || raw->y1 <= raw->y0) {
        if (h.error.isEmpty())
            h.error = QCoreApplication::translate("Codec", "not a readable JPEG 2000 picture");
        return false;
    }
    h.size = QSize(int(qMin<OPJ_UINT32>(raw->x1 - raw->x0, INT_MAX)), int(qMin<OPJ_UINT32>(raw->y1 - raw->y0, INT_MAX)));
    return true;
}

// Brings a sample of any precision to 0..255. A signed sample is first shifted up by half its
// range, so -128 at 8 bits becomes 0. For more than 8 bits the low bits are dropped: 4095 at 12
// bits gives 255. For fewer than 8 bits the sample is widened with its own bits, so 15 at 4 bits
// gives 240 | 15 = 255.
int to8(OPJ_INT32 v, const opj_image_comp_t &c)
{
    if (c.sgnd)
        v += 1 << (c.prec - 1);
    if (c.prec > 8)
        v >>= (c.prec - 8);
    else if (c.prec < 8)
        v = (v << (8 - c.prec)) | (v >> qMax(0, 2 * int(c.prec) - 8));
    return std::clamp(v, 0, 255);
}

} // namespace

QSize jp2ReadSize(const QByteArray &data)
{
    // The size marker alone answers; openjp2 is not needed for it.
    QSize size;
    if (sniffFormat(data.left(16)) == Format::Unknown)
        return {};
    DecodeResult failed;
    const bool allowed = checkSizeMarker(data, Limits(), &failed, &size);
    // A picture refused only for its size still gives its size; an unreadable one gives an empty
    // size.
    return allowed || failed.refusedForSize() ? size : QSize();
}

DecodeResult jp2Decode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    Header h;
    if (!openHeader(data, h, limits))
        return fail(result, h.outcome, h.error);
    result.originalSize = h.size;
    // This checks the size openjp2 itself derived from the header against the limits.
    if (!checkSize(result, h.size, limits))
        return result;
    opj_image_t *img = h.image.get();
    // At most four components are turned into pixels, but the memory check counts all of them,
    // since openjp2 keeps every one.
    const OPJ_UINT32 comps = qMin<OPJ_UINT32>(img->numcomps, 4);
    if (qint64(h.size.width()) * h.size.height() * img->numcomps * 4 > kMaxSampleBytes) {
        return fail(result, DecodeOutcome::RefusedForSize,
                    QCoreApplication::translate("Codec", "the picture is too large (%1 x %2 in %3 components)")
                        .arg(h.size.width())
                        .arg(h.size.height())
                        .arg(img->numcomps));
    }
    for (OPJ_UINT32 c = 0; c < comps; ++c) {
        // Precisions of 1 to 31 keep the shifts in to8 within an int, and zero sub-sampling
        // factors are refused.
        if (img->comps[c].prec < 1 || img->comps[c].prec > 31 || img->comps[c].dx == 0 || img->comps[c].dy == 0) {
            return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "unsupported JPEG 2000 component layout"));
        }
    }

    // Each reduction factor halves both sides. The largest factor is kept whose output still
    // covers the fitted size and which stays below the number of resolution levels. For example,
    // 4000 x 3000 fitted to 400 x 300 with 6 levels stops at factor 3 (500 x 375), since factor 4
    // gives 250 wide.
    if (limits.thumbnailBox.isValid()) {
        // Decode only the resolution levels the thumbnail needs.
        opj_codestream_info_v2_t *info = opj_get_cstr_info(h.codec.get());
        int levels = 1;
        // The level count is read from the first component of the default tile. Without that
        // information it stays 1, so the picture is decoded at full size.
        if (info && info->m_default_tile_info.tccp_info)
            levels = int(info->m_default_tile_info.tccp_info[0].numresolutions);
        opj_destroy_cstr_info(&info);
        const QSize fitted = fitInside(h.size, limits.thumbnailBox);
        int factor = 0;
        while (factor + 1 < levels && (h.size.width() >> (factor + 1)) >= fitted.width()
               && (h.size.height() >> (factor + 1)) >= fitted.height())
            ++factor;
        if (factor > 0)
            opj_set_decoded_resolution_factor(h.codec.get(), OPJ_UINT32(factor));
    }

    if (!opj_decode(h.codec.get(), h.stream.get(), img) || !opj_end_decompress(h.codec.get(), h.stream.get())) {
        return fail(result, DecodeOutcome::Unreadable,
                    h.error.isEmpty() ? QCoreApplication::translate("Codec", "the JPEG 2000 data is damaged") : h.error);
    }
    // After a reduction, the output size is that of component 0 as decoded, not h.size.
    const opj_image_comp_t &base = img->comps[0];
    const int w = int(base.w), h2 = int(base.h);
    if (w <= 0 || h2 <= 0)
        return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the JPEG 2000 data is damaged"));
    for (OPJ_UINT32 c = 0; c < comps; ++c) {
        if (!img->comps[c].data || img->comps[c].w == 0 || img->comps[c].h == 0)
            return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the JPEG 2000 data is damaged"));
    }
    // 1 component is grey, 2 are grey and alpha, 3 are colour, and 4 are colour and alpha.
    const bool hasAlpha = comps == 2 || comps == 4;
    const bool gray = comps <= 2;
    const bool ycc = img->color_space == OPJ_CLRSPC_SYCC && !gray;
    QImage out(w, h2, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (out.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    auto sample = [&](OPJ_UINT32 c, int x, int y) {
        const opj_image_comp_t &comp = img->comps[c];
        // Sub-sampled components (chroma of YCC pictures) cover the same area.
        const int cx = qMin(int(qint64(x) * comp.w / w), int(comp.w) - 1);
        const int cy = qMin(int(qint64(y) * comp.h / h2), int(comp.h) - 1);
        return to8(comp.data[qint64(cy) * comp.w + cx], comp);
    };
    for (int y = 0; y < h2; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r, g, b, a = 255;
            if (gray) {
                r = g = b = sample(0, x, y);
                if (hasAlpha)
                    a = sample(1, x, y);
            } else {
                r = sample(0, x, y);
                g = sample(1, x, y);
                b = sample(2, x, y);
                if (hasAlpha)
                    a = sample(3, x, y);
                if (ycc) {
                    // These are the full-range YCbCr to RGB equations, with Cb and Cr centred on
                    // 128.
                    const int cb = g - 128, cr = b - 128, yy = r;
                    r = std::clamp(int(yy + 1.402 * cr), 0, 255);
                    g = std::clamp(int(yy - 0.344136 * cb - 0.714136 * cr), 0, 255);
                    b = std::clamp(int(yy + 1.772 * cb), 0, 255);
                }
            }
            line[x] = qRgba(r, g, b, a);
        }
    }
    result.image = std::move(out);
    result.format = sniffFormat(data.left(16));
    return succeed(result);
}

// Always writes 8-bit unsigned RGB, with alpha as a fourth component when the image has one, in
// the sRGB colour space.
QByteArray jp2Encode(const QImage &image, Format format, QString *error)
{
    const bool alpha = image.hasAlphaChannel();
    const OPJ_UINT32 comps = alpha ? 4 : 3;
    const int w = image.width(), h = image.height();
    opj_image_cmptparm_t parms[4];
    // Zeroing the parameters leaves the offsets and other unset fields at 0 for every component.
    memset(parms, 0, sizeof(parms));
    for (OPJ_UINT32 c = 0; c < comps; ++c) {
        parms[c].dx = parms[c].dy = 1;
        parms[c].w = OPJ_UINT32(w);
        parms[c].h = OPJ_UINT32(h);
        parms[c].prec = 8;
        parms[c].sgnd = 0;
    }
    Image img(opj_image_create(comps, parms, OPJ_CLRSPC_SRGB));
    if (!img) {
        *error = QCoreApplication::translate("Codec", "not enough memory for the JPEG 2000 picture");
        return {};
    }
    img->x0 = img->y0 = 0;
    img->x1 = OPJ_UINT32(w);
    img->y1 = OPJ_UINT32(h);
    if (alpha)
        img->comps[3].alpha = 1;
    // Converting to ARGB32 lets each row be read as QRgb words whatever the source format.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        const qint64 row = qint64(y) * w;
        for (int x = 0; x < w; ++x) {
            img->comps[0].data[row + x] = qRed(line[x]);
            img->comps[1].data[row + x] = qGreen(line[x]);
            img->comps[2].data[row + x] = qBlue(line[x]);
            if (alpha)
                img->comps[3].data[row + x] = qAlpha(line[x]);
        }
    }

    // Default settings: one lossless layer, the reversible 5-3 wavelet.
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.tcp_numlayers = 1;
    // A rate of 0 asks openjp2 for a lossless layer. tcp_mct applies the multi-component transform
    // to the first three components.
    params.tcp_rates[0] = 0;
    params.cp_disto_alloc = 1;
    params.tcp_mct = 1;
    // Caps the resolution levels so the shorter side can still be halved that many times. For
    // example, a 20-pixel side stops at 5 levels, when the default allows that many; a 1-pixel
    // side keeps 1.
    int levels = 1;
    while (levels < params.numresolution && (qMin(w, h) >> levels) >= 1)
        ++levels;
    params.numresolution = levels;

    Codec codec(opj_create_compress(format == Format::J2k ? OPJ_CODEC_J2K : OPJ_CODEC_JP2));
    QString message;
    opj_set_info_handler(codec.get(), quiet, nullptr);
    opj_set_warning_handler(codec.get(), quiet, nullptr);
    opj_set_error_handler(codec.get(), collectError, &message);
    QByteArray bytes;
    Memory memory;
    memory.out = &bytes;
    Stream stream = makeStream(memory, false);
    // The steps run in order, and each runs only if all the earlier ones succeeded.
    const bool ok = codec && stream && opj_setup_encoder(codec.get(), &params, img.get())
                    && opj_start_compress(codec.get(), img.get(), stream.get())
                    && opj_encode(codec.get(), stream.get()) && opj_end_compress(codec.get(), stream.get());
    stream.reset(); // flushes the last chunk into bytes
    if (!ok || bytes.isEmpty()) {
        *error = message.isEmpty() ? QCoreApplication::translate("Codec", "cannot write JPEG 2000") : QCoreApplication::translate("Codec", "cannot write JPEG 2000: %1").arg(message);
        return {};
    }
    // Trims bytes that a seek or skip past the furthest write added to the buffer.
    bytes.resize(memory.size);
    return bytes;
}

} // namespace orvane::codec::detail
