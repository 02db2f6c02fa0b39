// HEIC/HEIF through libheif (HEVC decoded by libde265, encoded by x265).
// The primary image is read; libheif composes grid images from their tiles
// and applies the container's rotation, mirroring and cropping.
#include "engines/codec/Backends.h"
#include "engines/codec/HeifGrid.h"

#include <libheif/heif.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace orvane::codec::detail {
namespace {

struct ContextDeleter { void operator()(heif_context *c) const { heif_context_free(c); } };
struct HandleDeleter { void operator()(heif_image_handle *h) const { heif_image_handle_release(h); } };
struct ImageDeleter { void operator()(heif_image *i) const { heif_image_release(i); } };
struct EncoderDeleter { void operator()(heif_encoder *e) const { heif_encoder_release(e); } };
struct OptionsDeleter { void operator()(heif_decoding_options *o) const { heif_decoding_options_free(o); } };
using Context = std::unique_ptr<heif_context, ContextDeleter>;
using Handle = std::unique_ptr<heif_image_handle, HandleDeleter>;
using Image = std::unique_ptr<heif_image, ImageDeleter>;

void initialise()
{
    static std::once_flag once;
    std::call_once(once, [] { heif_init(nullptr); });
}

QString message(const heif_error &e)
{
    return e.message ? QString::fromUtf8(e.message) : QStringLiteral("error %1").arg(int(e.code));
}

struct Opened {
    Context context;
    Handle primary;
    QSize size; // upright, as libheif delivers it
    DecodeOutcome outcome = DecodeOutcome::Unreadable; // why there is no primary image
    QString error;
};

// Reads the container's boxes (no image data is decoded) and finds the
// primary image and its size.
Opened open(const QByteArray &data, int maxSide = kMaxPictureSide)
{
    initialise();
    Opened o;
    o.context.reset(heif_context_alloc());
    if (!o.context) {
        o.outcome = DecodeOutcome::NoMemory;
        o.error = QCoreApplication::translate("Codec", "cannot start the HEIF decoder");
        return o;
    }
    // libheif's own guard on the sides it accepts: the caller's largest
    // side. It also holds for the coded stream, whose size may disagree with
    // the one the container declares.
    heif_context_set_maximum_image_size_limit(o.context.get(), maxSide);
    heif_context_set_max_decoding_threads(o.context.get(), qBound(1, QThread::idealThreadCount(), 4));
    heif_error e = heif_context_read_from_memory_without_copy(o.context.get(), data.constData(), size_t(data.size()),
                                                            nullptr);
    heif_image_handle *handle = nullptr;
    if (e.code == heif_error_Ok)
        e = heif_context_get_primary_image_handle(o.context.get(), &handle);
    o.primary.reset(handle);
    if (e.code != heif_error_Ok || !handle) {
        if (e.subcode == heif_suberror_Security_limit_exceeded) {
            o.outcome = DecodeOutcome::RefusedForSize;
            o.error = QCoreApplication::translate("Codec", "the picture is too large (%1)").arg(message(e).trimmed());
        } else {
            o.outcome = DecodeOutcome::Unreadable;
            o.error = QCoreApplication::translate("Codec", "not a readable HEIF picture (%1)").arg(message(e).trimmed());
        }
        o.context.reset();
        return o;
    }
    o.size = QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
    return o;
}

// Decodes one image of the file to 8-bit RGB(A).
// A null picture with *failed saying why when it cannot be had.
QImage decodeHandle(heif_image_handle *handle, DecodeResult *failed)
{
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    std::unique_ptr<heif_decoding_options, OptionsDeleter> options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = 1;
    heif_image *raw = nullptr;
    const heif_error e = heif_decode_image(handle, &raw, heif_colorspace_RGB,
                                           alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                           options.get());
    const Image image(raw);
    if (e.code != heif_error_Ok || !raw) {
        // libheif refuses a coded picture over its size limit before decoding it.
        if (e.subcode == heif_suberror_Security_limit_exceeded)
            fail(*failed, DecodeOutcome::RefusedForSize, QCoreApplication::translate("Codec", "the picture is too large (%1)").arg(message(e).trimmed()));
        else
            fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the HEIF picture is damaged (%1)").arg(message(e).trimmed()));
        return {};
    }
    int stride = 0;
    const uint8_t *pixels = heif_image_get_plane_readonly(raw, heif_channel_interleaved, &stride);
    const QSize size(heif_image_get_width(raw, heif_channel_interleaved),
                     heif_image_get_height(raw, heif_channel_interleaved));
    if (!pixels || size.isEmpty() || stride < size.width() * (alpha ? 4 : 3)) {
        fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the HEIF picture is damaged"));
        return {};
    }
    QImage out = alpha ? fromRgba8(pixels, size, stride, true) : fromRgb8(pixels, size, stride);
    if (out.isNull())
        fail(*failed, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    return out;
}

// The file's own thumbnail of the primary image, when it is at least the
// box's size and has the picture's proportions (so it shows the same
// picture, the same way up).
QImage storedThumbnail(heif_image_handle *primary, QSize full, QSize box)
{
    const int count = heif_image_handle_get_number_of_thumbnails(primary);
    if (count <= 0 || count > 16)
        return {};
    heif_item_id ids[16];
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(primary, ids, count);
    const QSize wanted = fitInside(full, box);
    for (int i = 0; i < listed; ++i) {
        heif_image_handle *raw = nullptr;
        if (heif_image_handle_get_thumbnail(primary, ids[i], &raw).code != heif_error_Ok || !raw)
            continue;
        const Handle thumb(raw);
        const QSize size(heif_image_handle_get_width(raw), heif_image_handle_get_height(raw));
        if (size.width() < wanted.width() || size.height() < wanted.height() || !pictureSizeAllowed(size))
            continue;
        const double a = double(size.width()) / size.height(), b = double(full.width()) / full.height();
        if (qAbs(a - b) > 0.02 * b)
            continue;
        DecodeResult ignored;
        QImage image = decodeHandle(raw, &ignored);
        if (!image.isNull())
            return image;
    }
    return {};
}

// The YCbCr to RGB weights of the picture's colour description: the decoded
// picture's (from the coded stream), else the container's, else what libheif
// takes without one (BT.601, full range).
struct YcbcrMatrix {
    double kr = 0.299, kb = 0.114;
    bool fullRange = true;
};

YcbcrMatrix matrixOf(const heif_image *image, const heif_image_handle *handle)
{
    YcbcrMatrix m;
    heif_color_profile_nclx *nclx = nullptr;
    if (heif_image_get_nclx_color_profile(image, &nclx).code != heif_error_Ok || !nclx) {
        nclx = nullptr;
        if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok)
            nclx = nullptr;
    }
    if (!nclx)
        return m;
    switch (int(nclx->matrix_coefficients)) {
    case 1: m.kr = 0.2126; m.kb = 0.0722; break; // BT.709
    case 9:
    case 10: m.kr = 0.2627; m.kb = 0.0593; break; // BT.2020
    case 4: m.kr = 0.30; m.kb = 0.11; break;      // FCC
    case 7: m.kr = 0.212; m.kb = 0.087; break;    // SMPTE 240M
    default: break;                               // BT.601 (5, 6) and the rest
    }
    m.fullRange = nclx->full_range_flag != 0;
    heif_nclx_color_profile_free(nclx);
    return m;
}

// The thumbnail of a large picture straight from its decoded YCbCr 4:2:0
// planes: a grid of thousands of tiles is composed by libheif at full size
// whatever is asked, but in its own 4:2:0 that takes 1.5 bytes a pixel,
// where converting it to RGB takes 3 more and a QImage 4 more (16000 x
// 16000: 384 MB instead of 1.8 GB). Each pixel of the thumbnail is the mean
// of the area it covers. Null (*failed untouched) when the picture is not 8-bit
// 4:2:0 without alpha: the caller decodes it the usual way. Null with
// *failed saying why when the picture cannot be had at all.
QImage thumbnailFromPlanes(heif_image_handle *handle, QSize box, DecodeResult *failed)
{
    if (heif_image_handle_has_alpha_channel(handle) || heif_image_handle_get_luma_bits_per_pixel(handle) != 8 ||
        heif_image_handle_get_chroma_bits_per_pixel(handle) != 8)
        return {};
    std::unique_ptr<heif_decoding_options, OptionsDeleter> options(heif_decoding_options_alloc());
    heif_image *raw = nullptr;
    const heif_error e = heif_decode_image(handle, &raw, heif_colorspace_YCbCr, heif_chroma_420, options.get());
    const Image image(raw);
    if (e.code != heif_error_Ok || !raw) {
        if (e.subcode == heif_suberror_Security_limit_exceeded)
            fail(*failed, DecodeOutcome::RefusedForSize, QCoreApplication::translate("Codec", "the picture is too large (%1)").arg(message(e).trimmed()));
        else
            fail(*failed, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "the HEIF picture is damaged (%1)").arg(message(e).trimmed()));
        return {};
    }
    int yStride = 0, cbStride = 0, crStride = 0;
    const uint8_t *lumaPlane = heif_image_get_plane_readonly(raw, heif_channel_Y, &yStride);
    const uint8_t *cbPlane = heif_image_get_plane_readonly(raw, heif_channel_Cb, &cbStride);
    const uint8_t *crPlane = heif_image_get_plane_readonly(raw, heif_channel_Cr, &crStride);
    const int w = heif_image_get_width(raw, heif_channel_Y), h = heif_image_get_height(raw, heif_channel_Y);
    const int cw = heif_image_get_width(raw, heif_channel_Cb), ch = heif_image_get_height(raw, heif_channel_Cb);
    if (!lumaPlane || !cbPlane || !crPlane || w <= 0 || h <= 0 || cw < (w + 1) / 2 || ch < (h + 1) / 2 ||
        heif_image_get_width(raw, heif_channel_Cr) < cw || heif_image_get_height(raw, heif_channel_Cr) < ch ||
        yStride < w || cbStride < cw || crStride < cw)
        return {}; // not the layout asked for: decoded the usual way
    const QSize out = fitInside(QSize(w, h), box);
    QImage thumb(out, QImage::Format_RGB32);
    if (thumb.isNull()) {
        fail(*failed, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
        return {};
    }
    const YcbcrMatrix m = matrixOf(raw, handle);
    const double kg = 1.0 - m.kr - m.kb;
    const double yScale = m.fullRange ? 1.0 : 255.0 / 219.0, cScale = m.fullRange ? 1.0 : 255.0 / 224.0;
    const double yOffset = m.fullRange ? 0.0 : 16.0;
    const size_t outWidth = static_cast<size_t>(out.width());
    std::vector<quint64> sumY(outWidth), sumCb(outWidth), sumCr(outWidth);
    std::vector<quint32> countY(outWidth), countC(outWidth);
    std::vector<int> column(static_cast<size_t>(w)); // the thumbnail column of each picture column
    for (int x = 0; x < w; ++x)
        column[size_t(x)] = int(qint64(x) * out.width() / w);
    for (int oy = 0; oy < out.height(); ++oy) {
        std::fill(sumY.begin(), sumY.end(), 0);
        std::fill(sumCb.begin(), sumCb.end(), 0);
        std::fill(sumCr.begin(), sumCr.end(), 0);
        std::fill(countY.begin(), countY.end(), 0);
        std::fill(countC.begin(), countC.end(), 0);
        const int y0 = int(qint64(oy) * h / out.height()), y1 = qMax(y0 + 1, int(qint64(oy + 1) * h / out.height()));
        for (int y = y0; y < y1; ++y) {
            const uint8_t *row = lumaPlane + qsizetype(y) * yStride;
            for (int x = 0; x < w; ++x) {
                sumY[size_t(column[size_t(x)])] += row[x];
                ++countY[size_t(column[size_t(x)])];
            }
        }
        for (int cy = y0 / 2; cy <= (y1 - 1) / 2; ++cy) {
            const uint8_t *cbRow = cbPlane + qsizetype(cy) * cbStride;
            const uint8_t *crRow = crPlane + qsizetype(cy) * crStride;
            for (int cx = 0; cx < (w + 1) / 2; ++cx) {
                const size_t o = size_t(column[size_t(qMin(2 * cx, w - 1))]);
                sumCb[o] += cbRow[cx];
                sumCr[o] += crRow[cx];
                ++countC[o];
            }
        }
        QRgb *line = reinterpret_cast<QRgb *>(thumb.scanLine(oy));
        for (int ox = 0; ox < out.width(); ++ox) {
            const size_t o = size_t(ox);
            const double luma = (double(sumY[o]) / qMax<quint32>(1, countY[o]) - yOffset) * yScale;
            const double cb = (double(sumCb[o]) / qMax<quint32>(1, countC[o]) - 128.0) * cScale;
            const double cr = (double(sumCr[o]) / qMax<quint32>(1, countC[o]) - 128.0) * cScale;
            const double r = luma + 2.0 * (1.0 - m.kr) * cr;
            const double b = luma + 2.0 * (1.0 - m.kb) * cb;
            const double g = (luma - m.kr * r - m.kb * b) / kg;
            auto channel = [](double v) { return int(qBound(0.0, v + 0.5, 255.0)); };
            line[ox] = qRgb(channel(r), channel(g), channel(b));
        }
    }
    return thumb;
}

// A grid decoded one tile at a time: each tile is read by libheif as a file
// of its own and pasted into the picture, or for a thumbnail reduced into it
// at once (each thumbnail pixel the mean of the area it covers), so a grid of
// thousands of tiles never exists at full size for a thumbnail. The caller's
// progress hook hears of every tile and its cancel hook is asked before each.
// A few threads take the tiles in turn.
DecodeResult decodeGrid(const HeifGridLayout &grid, const Limits &limits, DecodeResult result)
{
    const QSize size = grid.size();
    const bool thumbnail = limits.thumbnailBox.isValid();
    const QSize out = thumbnail ? fitInside(size, limits.thumbnailBox) : size;
    QImage picture(out, QImage::Format_RGB32);
    if (picture.isNull())
        return fail(result, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
    uchar *bits = picture.bits(); // detached here, written by the threads in places of their own
    const qsizetype stride = picture.bytesPerLine();
    // For a thumbnail: the thumbnail column of each picture column and the
    // row of each picture row, and the sums of the pixels of each.
    std::vector<int> column, row;
    std::vector<quint64> sums;
    std::vector<quint32> counts;
    if (thumbnail) {
        column.resize(size_t(size.width()));
        row.resize(size_t(size.height()));
        for (int x = 0; x < size.width(); ++x)
            column[size_t(x)] = int(qint64(x) * out.width() / size.width());
        for (int y = 0; y < size.height(); ++y)
            row[size_t(y)] = int(qint64(y) * out.height() / size.height());
        sums.assign(size_t(out.width()) * size_t(out.height()) * 3, 0);
        counts.assign(size_t(out.width()) * size_t(out.height()), 0);
    }
    const int tiles = grid.tileCount();
    const QSize cell = grid.tileSize();
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex hooks, reduce;
    bool cancelled = false;
    QString error;
    qint64 done = 0;
    const DecodeProgress *hook = limits.progress;
    if (hook && hook->progress)
        hook->progress(0, tiles);
    auto work = [&] {
        for (;;) {
            if (stop.load())
                return;
            const int index = next.fetch_add(1);
            if (index >= tiles)
                return;
            if (hook && hook->cancelled) {
                const std::lock_guard<std::mutex> lock(hooks);
                if (!stop.load() && hook->cancelled()) {
                    cancelled = true;
                    stop = true;
                    return;
                }
            }
            QString tileError;
            QImage tile;
            try {
                const QByteArray file = grid.tileFile(index);
                Opened o = file.isEmpty() ? Opened() : open(file);
                if (!o.primary)
                    tileError = QCoreApplication::translate("Codec", "the HEIF picture is damaged (a tile of its grid cannot be read)");
                else {
                    DecodeResult tileFailed;
                    tile = decodeHandle(o.primary.get(), &tileFailed);
                    tileError = tileFailed.error;
                }
                if (tile.isNull() && tileError.isEmpty())
                    tileError = QCoreApplication::translate("Codec", "the HEIF picture is damaged");
            } catch (const std::exception &) {
                tileError = QCoreApplication::translate("Codec", "not enough memory for the picture");
            }
            if (!tileError.isEmpty()) {
                const std::lock_guard<std::mutex> lock(hooks);
                if (error.isEmpty())
                    error = tileError;
                stop = true;
                return;
            }
            if (tile.format() != QImage::Format_RGB32)
                tile = tile.convertToFormat(QImage::Format_RGB32);
            const int x0 = (index % grid.columns()) * cell.width(), y0 = (index / grid.columns()) * cell.height();
            const int w = std::min({tile.width(), cell.width(), size.width() - x0});
            const int h = std::min({tile.height(), cell.height(), size.height() - y0});
            if (!thumbnail) {
                for (int y = 0; y < h; ++y)
                    std::memcpy(bits + qsizetype(y0 + y) * stride + qsizetype(x0) * 4, tile.constScanLine(y),
                                size_t(w) * 4);
            } else {
                const std::lock_guard<std::mutex> lock(reduce);
                for (int y = 0; y < h; ++y) {
                    const QRgb *line = reinterpret_cast<const QRgb *>(tile.constScanLine(y));
                    const size_t base = size_t(row[size_t(y0 + y)]) * size_t(out.width());
                    for (int x = 0; x < w; ++x) {
                        const size_t o = base + size_t(column[size_t(x0 + x)]);
                        sums[3 * o] += quint64(qRed(line[x]));
                        sums[3 * o + 1] += quint64(qGreen(line[x]));
                        sums[3 * o + 2] += quint64(qBlue(line[x]));
                        ++counts[o];
                    }
                }
            }
            if (hook && hook->progress) {
                const std::lock_guard<std::mutex> lock(hooks);
                hook->progress(++done, tiles);
            }
        }
    };
    const int helpers = qBound(0, QThread::idealThreadCount() - 1, 3);
    std::vector<std::thread> threads;
    try {
        for (int i = 0; i < helpers && i + 1 < tiles; ++i)
            threads.emplace_back(work);
    } catch (const std::exception &) {
        // No thread to spare: this one takes every tile.
    }
    work();
    for (std::thread &t : threads)
        t.join();
    if (cancelled) {
        DecodeResult stopped = cancelledResult(Format::Heif);
        stopped.originalSize = result.originalSize;
        return stopped;
    }
    if (!error.isEmpty())
        return fail(result, DecodeOutcome::Unreadable, error);
    if (thumbnail)
        for (int y = 0; y < out.height(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * stride);
            for (int x = 0; x < out.width(); ++x) {
                const size_t o = size_t(y) * size_t(out.width()) + size_t(x);
                const quint64 n = qMax<quint64>(1, counts[o]);
                line[x] = qRgb(int((sums[3 * o] + n / 2) / n), int((sums[3 * o + 1] + n / 2) / n),
                               int((sums[3 * o + 2] + n / 2) / n));
            }
        }
    result.image = picture;
    return succeed(result);
}

heif_error writeBytes(heif_context *, const void *data, size_t size, void *user)
{
    static_cast<QByteArray *>(user)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QSize heifReadSize(const QByteArray &data)
{
    const Opened o = open(data);
    return o.primary ? o.size : QSize();
}

DecodeResult heifDecode(const QByteArray &data, const Limits &limits)
{
    DecodeResult result;
    result.format = Format::Heif;
    Opened o = open(data, qMax(limits.maxWidth, limits.maxHeight));
    if (!o.primary)
        return fail(result, o.outcome, o.error);
    result.originalSize = o.size;
    if (!checkSize(result, o.size, limits))
        return result;
    if (limits.thumbnailBox.isValid()) {
        const QImage thumb = storedThumbnail(o.primary.get(), o.size, limits.thumbnailBox);
        if (!thumb.isNull()) {
            result.image = thumb;
            return succeed(result);
        }
    }
    // A plain grid is read tile by tile: with progress and a way to stop, and
    // for a thumbnail without the whole picture.
    HeifGridLayout grid;
    if (grid.read(data) && grid.size() == o.size)
        return decodeGrid(grid, limits, result);
    if (decodeCancelled(limits))
        return cancelledResult(Format::Heif);
    if (limits.thumbnailBox.isValid()) {
        // A picture of many times the box's pixels is reduced from its
        // planes, never converted to RGB at full size.
        const QSize fitted = fitInside(o.size, limits.thumbnailBox);
        if (qint64(o.size.width()) * o.size.height() >= 16 * qint64(fitted.width()) * fitted.height()) {
            const QImage reduced = thumbnailFromPlanes(o.primary.get(), limits.thumbnailBox, &result);
            if (!result.error.isEmpty()) // refused, not merely another layout
                return result;
            if (!reduced.isNull()) {
                result.image = reduced;
                return succeed(result);
            }
        }
    }
    const QImage decoded = decodeHandle(o.primary.get(), &result);
    if (decoded.isNull())
        return result;
    // The coded picture can be larger than the container's declared size
    // (a damaged or forged file): the caller's limits hold for what is given.
    if (decoded.size() != o.size) {
        result.originalSize = decoded.size();
        if (!checkSize(result, decoded.size(), limits))
            return result;
    }
    result.image = decoded;
    return succeed(result);
}

ColourDescription heifReadColours(const QByteArray &data)
{
    ColourDescription colours;
    const Opened o = open(data);
    if (!o.primary)
        return colours;
    heif_image_handle *handle = o.primary.get();
    // libheif converts to RGB without colour management: the pixels are in
    // the colours of the profile ('prof' or 'rICC'), else of the 'nclx' box.
    const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
    if (size > 0 && size <= size_t(kMaxProfileBytes)) {
        QByteArray icc(qsizetype(size), Qt::Uninitialized);
        if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code == heif_error_Ok)
            colours.icc = icc;
    }
    heif_color_profile_nclx *nclx = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code == heif_error_Ok && nclx) {
        colours.primaries = int(nclx->color_primaries);
        colours.transfer = int(nclx->transfer_characteristics);
    }
    heif_nclx_color_profile_free(nclx);
    return colours;
}

MetadataBlocks heifReadMetadata(const QByteArray &data)
{
    MetadataBlocks blocks;
    const Opened o = open(data);
    if (!o.primary)
        return blocks;
    heif_image_handle *handle = o.primary.get();
    heif_item_id ids[32];
    const int count = heif_image_handle_get_list_of_metadata_block_IDs(handle, nullptr, ids, 32);
    for (int i = 0; i < count; ++i) {
        const QByteArray type = heif_image_handle_get_metadata_type(handle, ids[i]);
        const QByteArray content = heif_image_handle_get_metadata_content_type(handle, ids[i]);
        const bool exif = type == "Exif" && blocks.exif.isEmpty();
        const bool xmp = type == "mime" && content == "application/rdf+xml" && blocks.xmp.isEmpty();
        const size_t size = heif_image_handle_get_metadata_size(handle, ids[i]);
        if ((!exif && !xmp) || size == 0 || size > size_t(kMaxEmbeddedBytes))
            continue;
        QByteArray bytes(qsizetype(size), Qt::Uninitialized);
        if (heif_image_handle_get_metadata(handle, ids[i], bytes.data()).code != heif_error_Ok)
            continue;
        if (xmp) {
            blocks.xmp = bytes;
            continue;
        }
        // An EXIF item starts with the offset of the TIFF header after it.
        if (bytes.size() < 4)
            continue;
        const quint32 offset = quint32(quint8(bytes[0])) << 24 | quint32(quint8(bytes[1])) << 16
                               | quint32(quint8(bytes[2])) << 8 | quint32(quint8(bytes[3]));
        if (offset > quint32(bytes.size() - 4))
            continue;
        const QByteArray tiff = bytes.mid(4 + qsizetype(offset));
        if (tiff.startsWith(QByteArray("II*\0", 4)) || tiff.startsWith(QByteArray("MM\0*", 4)))
            blocks.exif = tiff;
    }
    return blocks;
}

QByteArray heifEncode(const QImage &source, const EncodeOptions &options, QString *error)
{
    const int quality = options.quality;
    initialise();
    const QImage image = normalized(source);
    const bool alpha = image.hasAlphaChannel();
    const Context context(heif_context_alloc());
    heif_encoder *rawEncoder = nullptr;
    heif_error e = context ? heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &rawEncoder)
                           : heif_error{heif_error_Memory_allocation_error, heif_suberror_Unspecified, "no memory"};
    const std::unique_ptr<heif_encoder, EncoderDeleter> encoder(rawEncoder);
    if (e.code != heif_error_Ok || !encoder) {
        *error = QCoreApplication::translate("Codec", "no HEIC encoder is installed (%1)").arg(message(e));
        return {};
    }
    heif_encoder_set_lossy_quality(encoder.get(), quality);
    // x265 prints a report per picture otherwise.
    heif_encoder_set_parameter(encoder.get(), "x265:log-level", "error");
    heif_image *rawImage = nullptr;
    e = heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                          alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &rawImage);
    const Image picture(rawImage);
    if (e.code == heif_error_Ok)
        e = heif_image_add_plane(rawImage, heif_channel_interleaved, image.width(), image.height(), 8);
    if (e.code != heif_error_Ok) {
        *error = QCoreApplication::translate("Codec", "the HEIC encoder failed (%1)").arg(message(e));
        return {};
    }
    int stride = 0;
    uint8_t *plane = heif_image_get_plane(rawImage, heif_channel_interleaved, &stride);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uint8_t *out = plane + qsizetype(y) * stride;
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uint8_t(qRed(in[x]));
            *out++ = uint8_t(qGreen(in[x]));
            *out++ = uint8_t(qBlue(in[x]));
            if (alpha)
                *out++ = uint8_t(qAlpha(in[x]));
        }
    }
    // The colour profile travels with the picture; a profile libheif refuses
    // leaves the picture in its default colours rather than unwritten.
    if (!options.icc.isEmpty())
        heif_image_set_raw_color_profile(rawImage, "prof", options.icc.constData(), size_t(options.icc.size()));
    heif_image_handle *handle = nullptr;
    e = heif_context_encode_image(context.get(), rawImage, encoder.get(), nullptr, &handle);
    const Handle encoded(handle);
    if (e.code != heif_error_Ok) {
        // x265 refuses some shapes (very long thin strips) outright.
        if (message(e).contains(QLatin1String("Invalid image size")))
            *error = QCoreApplication::translate("Codec", "the HEIC encoder cannot hold a picture of %1 x %2 pixels: choose another format")
                         .arg(image.width())
                         .arg(image.height());
        else
            *error = QCoreApplication::translate("Codec", "the HEIC encoder failed (%1)").arg(message(e));
        return {};
    }
    // EXIF (libheif finds the TIFF header in the block and records its
    // offset) and XMP as metadata items of the picture; a block libheif
    // refuses is left out, never the picture.
    if (!options.exif.isEmpty())
        heif_context_add_exif_metadata(context.get(), handle, options.exif.constData(), int(options.exif.size()));
    if (!options.xmp.isEmpty())
        heif_context_add_XMP_metadata(context.get(), handle, options.xmp.constData(), int(options.xmp.size()));
    QByteArray bytes;
    heif_writer writer;
    writer.writer_api_version = 1;
    writer.write = writeBytes;
    e = heif_context_write(context.get(), &writer, &bytes);
    if (e.code != heif_error_Ok || bytes.isEmpty()) {
        *error = QCoreApplication::translate("Codec", "the HEIC encoder failed (%1)").arg(message(e));
        return {};
    }
    return bytes;
}

} // namespace orvane::codec::detail
