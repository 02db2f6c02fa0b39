/*
 * Works out where everything on a printed page goes, plus a few window geometry helpers, without
 * any widgets. Positions are kept in page units and turned into device units through PageScale,
 * rounding half to even. Lists walk a RowCursor in hundredths of a unit. Each row first calls
 * beginRow(), which decides whether a header and a new page are due, then advances by the row's
 * height. albumRows and slideShowRows store these decisions per row so the print jobs only draw.
 * placePicture first keeps the preview on the paper panel, then maps its fractions of the panel
 * onto the 8 x 10 page.
 */
#include "engines/print/PrintLayout.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace orvane::print {

int roundEven(double value)
{
    // For example, 2.5 gives 2, 3.5 gives 4 and 68.75 gives 69.
    return static_cast<int>(std::nearbyint(value)); // the default rounding mode: ties to even
}

QRect keepOnPaper(const QRect &preview, QSize panel)
{
    // A panel with no area cannot hold the preview, so the preview is returned unchanged.
    if (panel.width() <= 0 || panel.height() <= 0)
        return preview;
    // The size is clamped first so that the position range below is never empty. For example, a
    // panel of 400 x 500 and a preview of 100 x 600 at (350, -10) become 100 x 500 at (300, 0).
    const QSize size(std::clamp(preview.width(), 1, panel.width()), std::clamp(preview.height(), 1, panel.height()));
    const int x = std::clamp(preview.x(), 0, panel.width() - size.width());
    const int y = std::clamp(preview.y(), 0, panel.height() - size.height());
    return QRect(QPoint(x, y), size);
}

PicturePlacement placePicture(const QRect &shownRect, QSize panel, QSize device, QPoint offsets)
{
    PicturePlacement p;
    // An empty panel gives a default placement: a null rectangle and a description at (0, 0).
    if (panel.width() <= 0 || panel.height() <= 0)
        return p;
    const QRect previewRect = keepOnPaper(shownRect, panel);
    const double fw = double(previewRect.width()) / panel.width();
    const double fh = double(previewRect.height()) / panel.height();
    const double fx = double(previewRect.x()) / panel.width();
    const double fy = double(previewRect.y()) / panel.height();
    // For example, a 200 x 250 preview at (0, 0) on a 400 x 500 panel stands for 4 x 5 units at
    // (0, 0).
    p.w = fw * kPicturePageX;
    p.h = fh * kPicturePageY;
    p.x = fx * kPicturePageX;
    p.y = fy * kPicturePageY;
    const PageScale s = PageScale::of(device, kPicturePageX, kPicturePageY);
    // Only the left edge takes the margin. On a 4800 x 6000 device the example's left edge is 0 +
    // 250 = 250 while its right edge stays at 2400, so the margin narrows the picture.
    const int left = s.x(p.x) + offsets.x();
    const int top = s.y(p.y);
    // The right and bottom edges are those of the preview on the paper: for a
    // preview in the top-left corner they are its size scaled to the page
    // (the left margin comes out of the picture's width). A preview moved
    // right or down takes its edges along.
    int right = std::min(s.x(p.x + p.w), device.width());
    int bottom = std::min(s.y(p.y + p.h), device.height());
    // A preview narrower than the left margin still prints, one unit wide,
    // and on the page: the margin never pushes it past the right edge.
    const int onPageLeft = std::min(left, std::max(device.width() - 1, 0));
    const int onPageTop = std::min(top, std::max(device.height() - 1, 0));
    if (right <= onPageLeft)
        right = onPageLeft + 1;
    if (bottom <= onPageTop)
        bottom = onPageTop + 1;
    // QRect's two-point form is inclusive, so right - 1 and bottom - 1 make right and bottom act
    // as edges. The example becomes (250, 0) to (2399, 2999).
    p.picture = QRect(QPoint(onPageLeft, onPageTop), QPoint(right - 1, bottom - 1));
    // Uses the unrounded page-unit bottom. The example's description lands at 350 + 5 x 600 =
    // 3350.
    p.description = QPoint(onPageLeft, roundEven(offsets.y() + (p.y + p.h) * s.yRes));
    return p;
}

QList<HeaderText> pageHeader(ListKind kind, const QString &title, const QString &date, const QString &time,
                             int pageNo)
{
    // The x of the centred title is never used. The title is placed from its measured width at
    // drawing time.
    QList<HeaderText> t{
        {0.3, 0.2, 10, QCoreApplication::translate("PrintLayout", "Date")},
        {0.9, 0.2, 10, date},
        {0.3, 0.32, 10, QCoreApplication::translate("PrintLayout", "Time")},
        {0.9, 0.32, 10, time},
        {7.01, 0.2, 10, QCoreApplication::translate("PrintLayout", "Page No")},
        {7.8, 0.2, 10, QString::number(pageNo)},
        {0, 0.45, 16, title, true},
    };
    switch (kind) {
    case ListKind::Album:
        t << HeaderText{0.35, 0.64, 16, QCoreApplication::translate("PrintLayout", "Picture")}
          << HeaderText{2.7, 0.64, 16, QCoreApplication::translate("PrintLayout", "Picture Description")}
          << HeaderText{6.4, 0.64, 16, QCoreApplication::translate("PrintLayout", "Date Added/Updated")};
        break;
    case ListKind::SlideShow:
        t << HeaderText{0.35, 0.64, 16, QCoreApplication::translate("PrintLayout", "Picture Path")}
          << HeaderText{4.7, 0.64, 16, QCoreApplication::translate("PrintLayout", "Effect")}
          << HeaderText{5.7, 0.64, 16, QCoreApplication::translate("PrintLayout", "Time")}
          << HeaderText{6.5, 0.64, 16, QCoreApplication::translate("PrintLayout", "Date Added/Updated")};
        break;
    case ListKind::Picture:
        break;
    }
    // Only lists get the separator of 160 dashes, at the rows' starting line (0.7 units). The
    // picture page's header stops at the title.
    if (kind != ListKind::Picture)
        t << HeaderText{0.35, kRowsStart / 100.0, 16, QString(160, QLatin1Char('-'))};
    return t;
}

int fontPixelSize(int canvasSize, int multiplier, double dpi)
{
    // A multiplier below 1 counts as 1. For example, size 10 at 72 DPI is 10 x 0.55 = 5.5 px,
    // which rounds to 6.
    const int px = roundEven(canvasSize * std::max(multiplier, 1) * 0.55 / 72.0 * dpi);
    return std::max(px, 1);
}

static int cutBefore(const QString &text, int at)
{
    // Never leave half a surrogate pair on either side.
    if (at > 0 && at < text.size() && text.at(at - 1).isHighSurrogate() && text.at(at).isLowSurrogate())
        return at - 1;
    return at;
}

SplitText splitDescription(const QString &text, int first)
{
    // A text of exactly first characters stays whole, with an empty second part.
    if (text.size() <= first)
        return {text, {}};
    const int cut = cutBefore(text, first);
    return {text.left(cut), text.mid(cut)};
}

QString pathEnding(const QString &path, int count)
{
    if (path.size() <= count)
        return path;
    int start = path.size() - count;
    // A start on the low half of a pair moves one forward, which drops the whole pair and returns
    // count - 1 characters.
    if (path.at(start).isLowSurrogate())
        ++start;
    return path.mid(start);
}

RowCursor::Begin RowCursor::beginRow()
{
    Begin b;
    // Threshold: the page height less 0.85 units (9.95 on a 10.8 page).
    if (m_y > 1080 - 85) {
        b.header = true;
        // Only a page that has something on it is closed: a list whose first
        // part is empty (a show with music only) starts on the first page.
        b.newPage = m_page > 0;
        ++m_page;
        // Rows under a header start at 70 hundredths, where the header's separator line is.
        m_y = kRowsStart;
    }
    return b;
}

// Each album row is 240 hundredths: 40 before the thumbnail's top, then 200. Rows begin at 70,
// 310, 550 and 790, after which the cursor reaches 1030 and passes 995. So each page holds four
// rows.
QList<AlbumRowLayout> albumRows(const QStringList &descriptions, QSize device)
{
    const PageScale s = PageScale::of(device, kListPageX, kListPageY);
    QList<AlbumRowLayout> rows;
    RowCursor cursor;
    for (const QString &description : descriptions) {
        AlbumRowLayout r;
        const RowCursor::Begin b = cursor.beginRow();
        r.header = b.header;
        r.newPage = b.newPage;
        r.page = cursor.page();
        cursor.advance(40);
        r.y = cursor.units();
        const QPoint topLeft = s.at(kAlbumThumbX, r.y);
        const QPoint bottomRight = s.at(kAlbumThumbX + kAlbumThumbSide, r.y + kAlbumThumbSide);
        // The square's far corner lies on the scaled edge, and QRect's inclusive corner needs one
        // subtracted.
        r.thumbnail = QRect(topLeft, bottomRight - QPoint(1, 1));
        r.description = s.at(kAlbumTextX, r.y);
        r.secondLine = s.at(kAlbumTextX, (cursor.y() + 20) / 100.0);
        const bool split = !splitDescription(description).second.isEmpty();
        // The split is tested with the same 65-character rule the job uses to print, so the date
        // shares the last line with the description.
        r.date = s.at(kAlbumDateX, (cursor.y() + (split ? 20 : 0)) / 100.0);
        cursor.advance(200);
        rows << r;
    }
    return rows;
}

// Each row is 20 hundredths. A header's rows begin at 70, 90 and so on up to 990, so each page
// holds 47 rows.
QList<ShowRowLayout> slideShowRows(int pictures, int audio)
{
    QList<ShowRowLayout> rows;
    RowCursor cursor;
    auto add = [&](bool isAudio) {
        ShowRowLayout r;
        const RowCursor::Begin b = cursor.beginRow();
        r.header = b.header;
        r.newPage = b.newPage;
        r.page = cursor.page();
        r.audio = isAudio;
        cursor.advance(20);
        r.y = cursor.units();
        rows << r;
    };
    for (int i = 0; i < pictures; ++i)
        add(false);
    // With no pictures this gap still applies. The cursor is already past the threshold, so the
    // first audio row brings a header, and no new page because none is open yet.
    cursor.advance(20); // a gap between the pictures and the music
    for (int i = 0; i < audio; ++i)
        add(true);
    return rows;
}

QRect fitPreview(QSize preview, QSize bitmap, QSize panel)
{
    QSize size = preview;
    // An empty bitmap leaves the preview's size alone. If the preview is larger than the panel,
    // its offset comes out negative.
    if (!bitmap.isEmpty()) {
        if (size.height() > bitmap.height())
            size.setHeight(bitmap.height());
        if (size.width() > bitmap.width())
            size.setWidth(bitmap.width());
    }
    return QRect(QPoint((panel.width() - size.width()) / 2, (panel.height() - size.height()) / 2), size);
}

int horizontalSliderPixels(int sliderWidth, int value)
{
    // Truncates toward zero. For example, a width of 250 at value 33 gives 82.5, so 82.
    return static_cast<int>(std::trunc(double(sliderWidth) * value / 100.0));
}

int verticalSliderPixels(int sliderHeight, int value)
{
    // For example, a height of 300 at value 50 gives 150 - 25 = 125.
    return static_cast<int>(std::trunc(double(sliderHeight) * value / 100.0)) - 25;
}

QPoint correctPreviewPosition(QPoint position, const QRect &panelInWindow)
{
    QPoint p = position;
    if (p.x() > panelInWindow.width() || p.x() < panelInWindow.x())
        p.setX(20);
    if (p.y() > panelInWindow.height() || p.y() < panelInWindow.y())
        p.setY(44);
    return p;
}

WindowLayout windowLayout(int W, int groupBoxWidth)
{
    WindowLayout l;
    // For example, W = 800 gives a panel of 680, a preview of 660 and a vertical scroll bar at x
    // 695.
    l.groupBoxX = W - groupBoxWidth - 20;
    l.panelWidth = W - 120;
    l.previewWidth = l.panelWidth - 20;
    l.vScrollX = l.panelWidth + 15;
    l.hScrollWidth = l.panelWidth + 15;
    l.editWidth = W - 200;
    l.tabTextWidth = W - 130;
    l.comboWidth = W - 240;
    return l;
}

} // namespace orvane::print
