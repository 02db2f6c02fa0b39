// The merge sheet's layout and drawing.
#include "engines/batch/MergeSheet.h"

#include "engines/batch/WorkerPool.h"
#include "engines/codec/Codec.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>

namespace orvane::batch {

// Sizes map by width alone. 1200 x 800 is drawn at 300 x 200 and 100 x 60 at 400 x 240, while 200
// x 100 stays as it is. A zero or negative side gives an invalid size, which the layout treats as
// a picture that takes no place.
QSize mergeDrawnSize(QSize p)
{
    const int w = p.width(), h = p.height();
    if (w <= 0 || h <= 0)
        return QSize();
    // Exactly 300 wide is not over 300, so it falls through to the next test and is kept at full
    // size.
    if (w > 300)
        return QSize(int(std::nearbyint(w / 4.0)), int(std::nearbyint(h / 4.0)));
    if (w >= 150)
        return p;
    return QSize(4 * w, 4 * h);
}

std::vector<QRect> mergeLayout(const std::vector<QSize> &pictures)
{
    std::vector<QRect> places;
    // x is the row's running left edge before the 10-pixel margin. The first row starts 10 down,
    // and each later row starts the tallest height of the row above plus 20 below it.
    int x = 0, y = 10, inRow = 0, rowHeight = 0;
    const size_t count = std::min<size_t>(pictures.size(), kMergeSheetPictures);
    for (size_t k = 0; k < count; ++k) {
        const QSize drawn = mergeDrawnSize(pictures[k]);
        if (drawn.isEmpty()) {
            places.emplace_back();
            continue;
        }
        // inRow > 0 keeps a picture wider than the sheet from opening an empty row. Take three
        // pictures drawn at 300 x 200: they go to x = 10 and 320, and then 620 > 860 - 300 starts
        // a new row, so two fit per row.
        if (inRow > 0 && (inRow >= 6 || x > kMergeSheetWidth - drawn.width())) {
            y += rowHeight + 20;
            x = 0;
            inRow = 0;
            rowHeight = 0;
        }
        // The 10 is the left margin, and the gap to the next picture is another 10 added to x
        // below.
        places.emplace_back(QPoint(x + 10, y), drawn);
        x += drawn.width() + 10;
        rowHeight = std::max(rowHeight, drawn.height());
        ++inRow;
    }
    // Each picture considered has one entry, empty ones included, so places[k] belongs to
    // pictures[k] and the callers can index both by the same k.
    return places;
}

QImage composeMergeSheet(const std::vector<QImage> &pictures)
{
    QImage sheet(kMergeSheetWidth, kMergeSheetHeight, QImage::Format_ARGB32);
    sheet.fill(QColor::fromRgba(kMergeSheetColour));
    std::vector<QSize> sizes;
    for (const QImage &p : pictures)
        sizes.push_back(p.isNull() ? QSize() : p.size());
    const std::vector<QRect> places = mergeLayout(sizes);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // places holds at most twelve entries, so any pictures past the twelfth are never drawn.
    for (size_t k = 0; k < places.size(); ++k)
        if (!places[k].isEmpty())
            painter.drawImage(places[k], pictures[k]);
    painter.end();
    return sheet;
}

QImage composeMergeSheetFromFiles(const QStringList &files, QStringList *unreadable, const std::atomic<bool> *cancel,
                                  QStringList *offSheet)
{
    const int count = int(std::min<qsizetype>(files.size(), kMergeSheetPictures));
    // Each picture keeps its full size (the layout needs it) and is read no
    // larger than it is drawn.
    struct Read {
        QImage image;
        QSize full;
    };
    // Each task writes only its own slot k, so the workers share this vector without a lock.
    std::vector<Read> read(static_cast<size_t>(count));
    // The task returns true even when a file cannot be read. Such a file is caught later by its
    // null image.
    runOnPool(count, 0, cancel, [&](int k) {
        const codec::PictureInfo info = codec::readInfo(files[k]);
        codec::DecodeResult d;
        if (info.ok()) {
            const QSize drawn = mergeDrawnSize(info.size);
            // The thumbnail decode is asked for a square whose side is the drawn size's longer
            // side. An empty drawn size falls back to a full decode.
            const int side = std::max(drawn.width(), drawn.height());
            d = side > 0 ? codec::decodeThumbnail(files[k], QSize(side, side)) : codec::decodeFile(files[k]);
        } else {
            d = codec::decodeFile(files[k]);
        }
        if (d.ok()) {
            read[size_t(k)].image = d.image;
            // full is the picture's original size, not the possibly reduced decoded size.
            // mergeLayout picks the drawn scale from the full size.
            read[size_t(k)].full = d.originalSize.isValid() ? d.originalSize : d.image.size();
        }
        return true;
    });
    QImage sheet(kMergeSheetWidth, kMergeSheetHeight, QImage::Format_ARGB32);
    sheet.fill(QColor::fromRgba(kMergeSheetColour));
    std::vector<QSize> sizes;
    for (int k = 0; k < count; ++k) {
        // An unread file gets an empty size, so it takes no place, and it is listed as unreadable.
        sizes.push_back(read[size_t(k)].image.isNull() ? QSize() : read[size_t(k)].full);
        if (read[size_t(k)].image.isNull() && unreadable)
            *unreadable << files[k];
    }
    const std::vector<QRect> places = mergeLayout(sizes);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t k = 0; k < places.size(); ++k) {
        if (places[k].isEmpty())
            continue;
        painter.drawImage(places[k], read[k].image);
        // A place that is not wholly inside the sheet's rectangle is still drawn but is reported
        // in offSheet.
        if (offSheet && !sheet.rect().contains(places[k]))
            *offSheet << files[int(k)];
    }
    painter.end();
    return sheet;
}

bool mergeSheetWritable(const QString &path)
{
    static const char *const kinds[] = {"jpg", "bmp", "ico", "tif", "gif", "png", "psd", "jpeg", "j2k",
                                        "webp", "avif", "heic", "heif", "jxl"};
    // The suffix is the text after the last dot, lower-cased, and it is matched against the list
    // as it stands.
    const QString ext = QFileInfo(path).suffix().toLower();
    for (const char *k : kinds)
        if (ext == QLatin1String(k))
            return true;
    return false;
}

} // namespace orvane::batch
