#pragma once
// Page geometry of the print window's three jobs, without widgets.
//
// Everything on paper is placed in page units: a notional page of 8 by 10
// units for a single picture and 8.3 by 10.8 units for the album and slide
// show lists, scaled to the printer's printable area (device units), so one
// layout fills any paper. Vertical list positions are kept in hundredths of a
// unit (integers), so a long list never drifts and the page break test is
// exact.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QList>

namespace orvane::print {

// Round half to even, as everywhere in the program.
int roundEven(double value);

constexpr double kPicturePageX = 8.0, kPicturePageY = 10.0;
constexpr double kListPageX = 8.3, kListPageY = 10.8;
// Margins of a printed picture in device units (left edge, and the space
// above the description).
constexpr int kPictureOffsetX = 250, kPictureOffsetY = 350;

// Device units per page unit.
struct PageScale {
    double xRes = 1, yRes = 1;
    static PageScale of(QSize device, double pageX, double pageY)
    {
        return {device.width() / pageX, device.height() / pageY};
    }
    int x(double units) const { return roundEven(units * xRes); }
    int y(double units) const { return roundEven(units * yRes); }
    QPoint at(double ux, double uy) const { return {x(ux), y(uy)}; }
};

// ---------------------------------------------------------------- picture

// The preview kept on the paper: no larger than the panel, and moved back
// inside it where the sliders put a part of it off the paper. The window
// shows this rectangle and the page prints it, so both agree.
QRect keepOnPaper(const QRect &preview, QSize panel);

// Where the picture and its description land on the page. previewRect is the
// preview's geometry inside the paper panel (pixels), panel the panel's size.
// A preview off the paper is first kept on it (keepOnPaper), and the picture
// never reaches past the page's right or bottom edge, also where the left
// margin pushes a narrow preview at the paper's right edge.
struct PicturePlacement {
    QRect picture;        // device units; left/top inclusive, right/bottom as edges
    QPoint description;   // top-left of the description text
    // Page-unit geometry the preview stands for (8 x 10 page).
    double x = 0, y = 0, w = 0, h = 0;
};
PicturePlacement placePicture(const QRect &previewRect, QSize panel, QSize device,
                              QPoint offsets = {kPictureOffsetX, kPictureOffsetY});

// ---------------------------------------------------------------- page header

enum class ListKind { Picture, Album, SlideShow };

// One text of a page header, in page units (top-left of the text) and canvas
// font size (before the font multiplier). A centred text has centred = true
// and its x is computed from the measured width at drawing time.
struct HeaderText {
    double x = 0, y = 0;
    int fontSize = 10;
    QString text;
    bool centred = false;
};
// The texts of one page header: date and time, the page number, the job's
// title, the column headings and the separator line of the list kind.
QList<HeaderText> pageHeader(ListKind kind, const QString &title, const QString &date, const QString &time,
                             int pageNo);
// Canvas font size of the list rows (after the header).
constexpr int kRowFontSize = 15;
// Page-unit y where the rows under a header start (hundredths).
constexpr int kRowsStart = 70;

// The font's pixel size on a device of the given resolution: a canvas font
// unit is 0.55 point, so a 65-character description at the row size fits
// between its column (2.7) and the date column (6.4) of a list.
int fontPixelSize(int canvasSize, int multiplier, double dpi);

// ---------------------------------------------------------------- lists

// Splits a description after `first` characters (65 on album lists); the
// second part is empty when the text fits. A surrogate pair is never cut.
struct SplitText {
    QString first, second;
};
SplitText splitDescription(const QString &text, int first = 65);

// The last `count` characters of a path (50 on slide show lists), or the
// whole path when it is shorter. A surrogate pair is never cut.
QString pathEnding(const QString &path, int count = 50);

// Walks down the rows of a list page by page. Every row begins with
// beginRow(): when the rows would pass the page's threshold (9.95 units) a
// header is due, on a new page unless nothing has been printed yet.
class RowCursor {
public:
    struct Begin {
        bool header = false;  // print a page header first
        bool newPage = false; // start a new page before that header
    };
    // At the start y is the page height, so the first row brings a header.
    Begin beginRow();
    void advance(int hundredths) { m_y += hundredths; }
    int y() const { return m_y; }
    double units() const { return m_y / 100.0; }
    int page() const { return m_page; } // 1-based page of the current row; 0 before any

private:
    int m_y = 1080;
    int m_page = 0;
};

// One row of an album list, all in page units.
struct AlbumRowLayout {
    int page = 1;
    bool header = false, newPage = false;
    double y = 0;                 // top of the thumbnail and the description's first line
    QRect thumbnail;              // device units: the 1.9-unit square at x 0.76
    QPoint description;           // first line
    QPoint secondLine;            // second line (used when the description is split)
    QPoint date;                  // LastUpdated, on the description's last line
};
// Lays out the album rows (descriptions decide the date's line).
QList<AlbumRowLayout> albumRows(const QStringList &descriptions, QSize device);

// One text row of a slide show list.
struct ShowRowLayout {
    int page = 1;
    bool header = false, newPage = false;
    bool audio = false;
    double y = 0;
};
// Lays out the picture rows, a gap, then the audio rows.
QList<ShowRowLayout> slideShowRows(int pictures, int audio);
// Columns of a slide show row (page units).
constexpr double kShowPathX = 0.27, kShowEffectX = 4.7, kShowTimeX = 5.9, kShowDateX = 6.5;
// Columns of an album row.
constexpr double kAlbumThumbX = 0.76, kAlbumThumbSide = 1.9, kAlbumTextX = 2.7, kAlbumDateX = 6.4;

// ---------------------------------------------------------------- window

// The preview fitted on the paper: no larger than its bitmap, centred.
QRect fitPreview(QSize preview, QSize bitmap, QSize panel);

// Slider values (0..100) to preview pixels: the whole part of extent x value / 100,
// minus 25 for the vertical slider.
int horizontalSliderPixels(int sliderWidth, int value);
int verticalSliderPixels(int sliderHeight, int value);
// After a vertical slider move: a preview left of the panel's x in the window
// or right of its width goes to x 20; one above the panel's y or below its
// height to y 44.
QPoint correctPreviewPosition(QPoint position, const QRect &panelInWindow);

// Widths the window's resize sets, from its width W.
struct WindowLayout {
    int groupBoxX = 0, panelWidth = 0, previewWidth = 0, vScrollX = 0, hScrollWidth = 0, editWidth = 0,
        tabTextWidth = 0, comboWidth = 0;
};
WindowLayout windowLayout(int windowWidth, int groupBoxWidth);

} // namespace orvane::print
