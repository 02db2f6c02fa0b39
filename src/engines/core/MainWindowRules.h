#pragma once
// Computations of the main window that are pure data: style names and their
// text colours, thumbnail columns by width, open-dialog filters by tab.
#include <QString>
#include <QStringList>

namespace orvane {

using AlphaColor = quint32; // alpha in the top byte, then red, green, blue

// The 36 style names in the order of the options window's style list.
const QStringList &StyleNames();
// Text colour for the style list position (-1 when nothing is selected).
AlphaColor StyleTextColor(int position);
// Position of a style file name such as "Air.Style" in StyleNames(): the name
// without its last 6 characters is compared; -1 when none is equal.
int StylePosition(const QString &styleFileName);

// The WCAG 2 contrast ratio of two colours (alpha ignored): 1 for equal
// colours, 21 for black and white.
double ContrastRatio(AlphaColor a, AlphaColor b);
// The outline of a check box or radio button indicator on background, whose
// text is ink: the colour on the way from background to ink nearest the
// background that still stands out from it by at least minimum (3:1 is the
// usual bar for the parts of a control); ink itself when nothing nearer does.
AlphaColor IndicatorOutlineColor(AlphaColor background, AlphaColor ink, double minimum = 3.0);

// Thumbnail list columns for a main window of the given width.
int ThumbnailColumns(int windowWidth);
// Width of a thumbnail cell: the list's viewport width (less the scroll bar
// the list keeps room for) shared by the columns, never narrower than
// minimum (the picture and its margin).
int ThumbnailCellWidth(int usableWidth, int columns, int minimum);

// The resize rules of the main window's panels. Sizes follow the panel they
// live in and never fall below a usable minimum, so that a small window
// still lays out.
struct EditToolSizes {
    int filterListWidth;        // ListBox1 and ListBox2, from the tool panel's width
    int filterPanelHeight;      // Layout1
    int shapeListHeight;        // ListBox8
    int memoWidth;              // Memo1
    int mergeWidth, mergeHeight; // Image8, the merge source
    int mergePreviewWidth;      // Image9
};
EditToolSizes EditToolLayout(int toolsWidth, int toolsHeight);
// The filter lists' width from the filter panel Panel10 (0: leave them as
// they are, the panel is too narrow to split).
int FilterListWidthInPanel(int panelWidth);

struct CloudListSizes {
    int tabsHeight;  // TabControl3, from the window's height
    int listWidth;   // each list, from the tab control's width
    int lowerHeight; // the lower list of a page, under the upper one
};
CloudListSizes CloudListLayout(int windowHeight, int tabsWidth, int tabsHeight, int upperHeight);

struct BatchPanelSizes {
    int adjustmentsMaxWidth; // Panel6
    int sliderMaxWidth;      // the sliders and their labels
    int previewMaxWidth, previewMaxHeight; // Image5
};
BatchPanelSizes BatchPanelLayout(int panelWidth, int panelHeight);

// The main tabs, in their order in the tab control.
enum class MainTab { ThumbNails = 0, Edit, Organize, SlideShow, Batch, MultiMedia, CloudEMail };

namespace DialogFilters {
QString Pictures();
QString Audio();
QString Video();
inline QString Joiner() { return QStringLiteral(";|"); }
} // namespace DialogFilters

struct DialogFilterIndexes {
    int HLDFILTER_INDEX = 3;
    int HLDFILTER_INDEX3 = 3;
    int HLDFILTER_INDEX4 = 12;
};

struct DialogFilterChoice {
    bool changeFilter = false; // false: the dialog keeps its filter
    QString filter;
    bool changeIndex = false;  // false: the dialog keeps its filter index
    int index = 0;
};

// Filter and index the open dialog gets on a tab. currType is the current
// album's record type code (" A", "DA", " V", "DV", " M", "DM").
DialogFilterChoice DialogFilterFor(MainTab tab, const QString &currType, const DialogFilterIndexes &indexes);

} // namespace orvane
