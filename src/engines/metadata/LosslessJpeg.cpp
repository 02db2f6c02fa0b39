// Lossless JPEG turns through libjpeg-turbo's transformer, and the matching
// of a picture against the eight turns of another.
#include "engines/metadata/LosslessJpeg.h"
#include <QCoreApplication>

#include "engines/codec/PictureLimits.h"

#include <turbojpeg.h>

#include <array>
#include <memory>

namespace orvane::metadata {

namespace {

// Where output pixel (x, y) of a picture turned by `turn` comes from in the
// source of width w and height h.
inline void sourceOf(Turn turn, int x, int y, int w, int h, int &sx, int &sy)
{
    // Maps backwards: for each output pixel it gives the source pixel, so callers fill every
    // output pixel exactly once. Example for Rotate90 on a 3 x 2 source (output 2 x 3): output (0,
    // 0) reads sx = 0, sy = h - 1 - 0 = 1, so the bottom-left source pixel lands top-left, as a
    // clockwise quarter turn puts it.
    switch (turn) {
    case Turn::None: sx = x; sy = y; break;
    case Turn::FlipLeftRight: sx = w - 1 - x; sy = y; break;
    case Turn::FlipTopBottom: sx = x; sy = h - 1 - y; break;
    case Turn::Transpose: sx = y; sy = x; break;
    case Turn::Transverse: sx = w - 1 - y; sy = h - 1 - x; break;
    case Turn::Rotate90: sx = y; sy = h - 1 - x; break;
    case Turn::Rotate180: sx = w - 1 - x; sy = h - 1 - y; break;
    case Turn::Rotate270: sx = w - 1 - y; sy = x; break;
    }
}

// These four turns exchange width and height; applyTurn sizes its output by this and matchTurn
// uses it to skip turns whose size cannot match.
bool swapsSides(Turn turn)
{
    return turn == Turn::Transpose || turn == Turn::Transverse || turn == Turn::Rotate90 || turn == Turn::Rotate270;
}

// matchTurn tries the turns in this order, so the order decides which turn a symmetric picture
// reports; None comes first, so an unchanged picture always reports None.
constexpr std::array<Turn, 8> kTurns = {Turn::None,       Turn::FlipLeftRight, Turn::FlipTopBottom, Turn::Transpose,
                                        Turn::Transverse, Turn::Rotate90,      Turn::Rotate180,     Turn::Rotate270};

// 32-bit pixels, opaque pixels the same in every 32-bit format.
QImage as32Bit(const QImage &picture)
{
    // Both callers read pixels as quint32 words, so every picture must have 4-byte pixels; the
    // three 32-bit formats pass through without a copy.
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return picture;
    default:
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

// Maps each Turn to libjpeg-turbo's operation of the same geometry, used by turnJpeg.
int tjOperation(Turn turn)
{
    switch (turn) {
    case Turn::None: return TJXOP_NONE;
    case Turn::FlipLeftRight: return TJXOP_HFLIP;
    case Turn::FlipTopBottom: return TJXOP_VFLIP;
    case Turn::Transpose: return TJXOP_TRANSPOSE;
    case Turn::Transverse: return TJXOP_TRANSVERSE;
    case Turn::Rotate90: return TJXOP_ROT90;
    case Turn::Rotate180: return TJXOP_ROT180;
    case Turn::Rotate270: return TJXOP_ROT270;
    }
    // Reached only for a value outside the enum.
    return TJXOP_NONE;
}

// Frees the transformer handle on every return from turnJpeg; h is null when initialisation
// failed, which turnJpeg checks first.
struct TjHandle {
    tjhandle h = tjInitTransform();
    ~TjHandle()
    {
        if (h)
            tjDestroy(h);
    }
};

} // namespace

QString turnName(Turn turn)
{
    switch (turn) {
    case Turn::None: return QCoreApplication::translate("LosslessJpeg", "no turn");
    case Turn::FlipLeftRight: return QCoreApplication::translate("LosslessJpeg", "a flip from left to right");
    case Turn::FlipTopBottom: return QCoreApplication::translate("LosslessJpeg", "a flip from top to bottom");
    case Turn::Transpose: return QCoreApplication::translate("LosslessJpeg", "a flip across the diagonal");
    case Turn::Transverse: return QCoreApplication::translate("LosslessJpeg", "a flip across the other diagonal");
    case Turn::Rotate90: return QCoreApplication::translate("LosslessJpeg", "a quarter turn clockwise");
    case Turn::Rotate180: return QCoreApplication::translate("LosslessJpeg", "a half turn");
    case Turn::Rotate270: return QCoreApplication::translate("LosslessJpeg", "a quarter turn anticlockwise");
    }
    return QString();
}

// Orientation 1 and any value outside 2..8 give None. Example: 6 (stored lying on its side) needs
// Rotate90, a quarter turn clockwise.
Turn turnForOrientation(int orientation)
{
    switch (orientation) {
    case 2: return Turn::FlipLeftRight;
    case 3: return Turn::Rotate180;
    case 4: return Turn::FlipTopBottom;
    case 5: return Turn::Transpose;
    case 6: return Turn::Rotate90;
    case 7: return Turn::Transverse;
    case 8: return Turn::Rotate270;
    default: return Turn::None;
    }
}

// A null picture gives a null result, and so does a failed allocation of the output. The output
// keeps the 32-bit format of the converted source.
QImage applyTurn(const QImage &picture, Turn turn)
{
    if (picture.isNull())
        return QImage();
    const QImage src = as32Bit(picture);
    const int w = src.width(), h = src.height();
    QImage out(swapsSides(turn) ? QSize(h, w) : QSize(w, h), src.format());
    if (out.isNull())
        return QImage();
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int sx, sy;
            sourceOf(turn, x, y, w, h, sx, sy);
            row[x] = reinterpret_cast<const quint32 *>(src.constScanLine(sy))[sx];
        }
    }
    return out;
}

// The probe is 3 x 2, not square, so turns that swap sides change its size. Its six pixels all
// differ, so each of the eight turns yields a distinct picture and matchTurn finds the single turn
// equal to both applied in order; None is the fallback if nothing matches.
Turn compose(Turn first, Turn then)
{
    // A small picture whose pixels are all different tells the turns apart.
    QImage probe(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            probe.setPixel(x, y, qRgb(x * 40, y * 40, 7));
    const QImage both = applyTurn(applyTurn(probe, first), then);
    const std::optional<Turn> one = matchTurn(probe, both);
    return one ? *one : Turn::None;
}

// Each candidate turn is checked pixel by pixel against `to`, and the scan stops at the first
// differing pixel. A candidate whose turned size differs from `to` is never compared at all.
std::optional<Turn> matchTurn(const QImage &fromPicture, const QImage &toPicture)
{
    if (fromPicture.isNull() || toPicture.isNull())
        return std::nullopt;
    const QImage from = as32Bit(fromPicture), to = as32Bit(toPicture);
    const int w = from.width(), h = from.height();
    const bool fromAlpha = from.hasAlphaChannel(), toAlpha = to.hasAlphaChannel();
    for (const Turn turn : kTurns) {
        const QSize turned = swapsSides(turn) ? QSize(h, w) : QSize(w, h);
        if (turned != to.size())
            continue;
        bool same = true;
        for (int y = 0; y < to.height() && same; ++y) {
            const auto *row = reinterpret_cast<const quint32 *>(to.constScanLine(y));
            for (int x = 0; x < to.width(); ++x) {
                int sx, sy;
                sourceOf(turn, x, y, w, h, sx, sy);
                const quint32 a = reinterpret_cast<const quint32 *>(from.constScanLine(sy))[sx];
                const quint32 b = row[x];
                // RGB32 pixels carry 0xff in their unused top byte.
                const quint32 mask = fromAlpha && toAlpha ? 0xffffffffu : 0x00ffffffu;
                // The alpha byte counts only when both pictures have alpha. Example: an RGB32
                // pixel 0xff102030 against an ARGB32 pixel 0x80102030 matches, because only
                // 0x102030 is compared.
                if ((a & mask) != (b & mask)) {
                    same = false;
                    break;
                }
            }
        }
        if (same)
            return turn;
    }
    return std::nullopt;
}

// Lists only the edges with something to trim, in the singular or plural, and joins them with "
// and the ". Example: a 1001 x 750 picture with 16 x 16 blocks, turned 180 degrees, reads
// "Trimming the 9 pixel columns at the right edge and the 14 pixel rows at the bottom edge".
QString TurnResult::imperfectText() const
{
    QStringList edges;
    if (trimColumns > 0)
        edges << (trimColumns == 1 ? QCoreApplication::translate("LosslessJpeg", "%1 pixel column at the right edge")
                                    : QCoreApplication::translate("LosslessJpeg", "%1 pixel columns at the right edge"))
                     .arg(trimColumns);
    if (trimRows > 0)
        edges << (trimRows == 1 ? QCoreApplication::translate("LosslessJpeg", "%1 pixel row at the bottom edge")
                                 : QCoreApplication::translate("LosslessJpeg", "%1 pixel rows at the bottom edge"))
                     .arg(trimRows);
    return QCoreApplication::translate("LosslessJpeg", "The picture is %1 x %2 pixels, which is not a multiple of the JPEG block size "
                          "(%3 x %4), so it cannot be turned without re-encoding. Trimming the %5 lets it "
                          "be turned without any loss.")
        .arg(size.width())
        .arg(size.height())
        .arg(block.width())
        .arg(block.height())
        .arg(edges.join(QCoreApplication::translate("LosslessJpeg", " and the ")));
}

// Steps: start the transformer, read the header, check the size limits, find the block size,
// refuse imperfect turns under Edges::Perfect, transform, then read the result's header back.
TurnResult turnJpeg(const QByteArray &jpeg, Turn turn, Edges edges, bool copyMarkers)
{
    TurnResult r;
    TjHandle tj;
    if (!tj.h) {
        r.error = QCoreApplication::translate("LosslessJpeg", "The JPEG transformer could not be started.");
        return r;
    }
    // The size must fit the unsigned long lengths that libjpeg-turbo takes; an empty array cannot
    // be a JPEG.
    if (jpeg.isEmpty() || qint64(jpeg.size()) > (qint64(1) << 31)) {
        r.error = QCoreApplication::translate("LosslessJpeg", "Not a JPEG picture.");
        return r;
    }
    const auto *data = reinterpret_cast<const unsigned char *>(jpeg.constData());
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (tjDecompressHeader3(tj.h, data, static_cast<unsigned long>(jpeg.size()), &width, &height, &subsamp,
                            &colorspace) != 0) {
        r.error = QCoreApplication::translate("LosslessJpeg", "Not a JPEG picture: %1").arg(QString::fromLocal8Bit(tjGetErrorStr2(tj.h)));
        return r;
    }
    if (!codec::pictureSizeAllowed(width, height)) {
        r.error = QCoreApplication::translate("LosslessJpeg", "The picture is too large to turn.");
        return r;
    }
    r.size = QSize(width, height);
    // The MCU size follows the chroma subsampling (4:2:0 gives 16 x 16, 4:4:4 gives 8 x 8). An
    // unknown subsampling value falls back to 8 x 8.
    const int bw = subsamp >= 0 && subsamp < TJ_NUMSAMP ? tjMCUWidth[subsamp] : 8;
    const int bh = subsamp >= 0 && subsamp < TJ_NUMSAMP ? tjMCUHeight[subsamp] : 8;
    r.block = QSize(bw, bh);
    // Which partial edge blocks a turn would move to another edge.
    const bool rightMoves = turn == Turn::FlipLeftRight || turn == Turn::Transverse || turn == Turn::Rotate180 ||
                            turn == Turn::Rotate270;
    const bool bottomMoves = turn == Turn::FlipTopBottom || turn == Turn::Transverse || turn == Turn::Rotate180 ||
                             turn == Turn::Rotate90;
    // Example: width 1001 with 16-pixel blocks leaves 1001 % 16 = 9 columns. Turns that keep the
    // right edge in place (None, FlipTopBottom, Transpose, Rotate90) leave 0.
    r.trimColumns = rightMoves ? width % bw : 0;
    r.trimRows = bottomMoves ? height % bh : 0;
    // The refusal leaves jpeg empty, so ok() is false. The caller sees imperfect, the trim counts
    // and the text, and can retry with Edges::Trim.
    if ((r.trimColumns > 0 || r.trimRows > 0) && edges == Edges::Perfect) {
        r.imperfect = true;
        r.error = r.imperfectText();
        return r;
    }
    tjtransform transform{};
    transform.op = tjOperation(turn);
    // Under Edges::Perfect this makes tjTransform fail on an inexact turn instead of producing
    // one. Edges::Trim replaces the option rather than adding to it, so the two are never
    // combined.
    transform.options = TJXOPT_PERFECT;
    if (edges == Edges::Trim)
        transform.options = TJXOPT_TRIM;
    if (!copyMarkers)
        transform.options |= TJXOPT_COPYNONE;
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    // The library allocates the output buffer (flags 0). It may already be allocated on failure,
    // so it is freed here.
    if (tjTransform(tj.h, data, static_cast<unsigned long>(jpeg.size()), 1, &out, &outSize, &transform, 0) != 0) {
        r.error = QCoreApplication::translate("LosslessJpeg", "The picture could not be turned: %1").arg(QString::fromLocal8Bit(tjGetErrorStr2(tj.h)));
        if (out)
            tjFree(out);
        return r;
    }
    // From here on the buffer is freed on every return, including the read-back failure below.
    std::unique_ptr<unsigned char, void (*)(unsigned char *)> owned(out, tjFree);
    int ow = 0, oh = 0, os = 0, oc = 0;
    // Reading the new header back gives the true output size, which is smaller than the input when
    // partial blocks were trimmed.
    if (tjDecompressHeader3(tj.h, out, outSize, &ow, &oh, &os, &oc) != 0) {
        r.error = QCoreApplication::translate("LosslessJpeg", "The turned picture could not be read back.");
        return r;
    }
    r.jpeg = QByteArray(reinterpret_cast<const char *>(out), qsizetype(outSize));
    r.size = QSize(ow, oh);
    // After a successful turn nothing is left to trim; block keeps the input's block size.
    r.trimColumns = r.trimRows = 0;
    return r;
}

} // namespace orvane::metadata
