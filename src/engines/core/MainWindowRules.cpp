/*
 * Holds the main window's pure calculations. It covers style names and each list position's text
 * colour, thumbnail columns and cell widths, minimum-clamped panel sizes, and WCAG contrast math
 * that picks an indicator outline colour. It also holds the open dialog's filter strings and which
 * one each tab gets. The only stored state is the function-local static name list. Every other
 * result depends only on the arguments, so callers can recompute on each resize or tab change.
 */
#include "engines/core/MainWindowRules.h"
#include "engines/core/Routines.h"

#include <algorithm>
#include <cmath>

namespace orvane {

const QStringList &StyleNames()
{
    // The order is the options window's list order. StyleTextColor and StylePosition both work by
    // position in it, so inserting a name shifts every later position.
    static const QStringList names = {
        "Air", "Amakrits", "AquaGraphite", "Blend", "Dark", "BlackLarge", "BlueLarge", "GreenLarge",
        "GoldenGraphite", "Copper", "MaterialOxfordBlue", "Light", "BeigeGreen", "MaterialOxfordBlueSE",
        "Win10ModernGreen", "RubyGraphite", "GrayGraphite", "CoralCrystal", "CoralDark", "EmeraldCrystal",
        "EmeraldDark", "Diamond", "Jet", "Radiant", "Sterling", "Vapor", "Transparent", "Blue", "Gray",
        "Green", "Purple", "Modern", "Calypso", "PuertoRico", "Stellar", "WedgewoodLight"};
    return names;
}

AlphaColor StyleTextColor(int p)
{
    // Covers -1 (nothing selected) as well as positions 0..4.
    if (p < 5)
        return 0xFFFFFFFF;
    if (p <= 7)
        return 0xFF0000FF;
    switch (p) {
    case 8: return 0xFFFFA500;
    case 9: case 10: case 11: case 12: return 0xFF000000;
    case 13: case 14: return 0xFF8A2BE2;
    case 15: return 0xFFFF6347;
    case 16: return 0xFF8A2BE2;
    case 17: return 0xFFF0FBFF;
    case 18: return 0xFF000000;
    case 19: return 0xFFF0FBFF;
    case 20: return 0xFF000000;
    case 21: return 0xFFF0FBFF;
    case 22: return 0xFF0000FF;
    case 23: return 0xFF008000;
    case 24: return 0xFF808080;
    case 25: return 0xFFF0FBFF;
    // Positions 26 and above, up to the last name at 35.
    default: return 0xFF7FFFD4;
    }
}

int StylePosition(const QString &styleFileName)
{
    // Drops the last 6 characters, the length of ".Style", so "Air.Style" gives "Air", position 0.
    // Names shorter than 6 become empty and match nothing, giving -1. The comparison is
    // case-sensitive.
    const QString base = styleFileName.left(qMax(0, styleFileName.size() - 6));
    return static_cast<int>(StyleNames().indexOf(base));
}

int ThumbnailColumns(int w)
{
    // Steps of 150 pixels: 299 gives 2, 500 gives 4, and 750 or wider gives 6.
    if (w < 300)
        return 2;
    if (w < 450)
        return 3;
    if (w < 600)
        return 4;
    if (w < 750)
        return 5;
    return 6;
}

int ThumbnailCellWidth(int usableWidth, int columns, int minimum)
{
    // Divides with integer division, then applies the floor. For example, 610 shared by 4 columns
    // is 152, which a 160 minimum raises to 160. A column count of 0 is treated as 1.
    return qMax(minimum, usableWidth / qMax(1, columns));
}

namespace {
// Halves in floating point, then rounds with RoundHalfEven, so odd sizes become whole numbers by
// that routine's rule.
int half(int v) { return static_cast<int>(RoundHalfEven(v / 2.0)); }
} // namespace

EditToolSizes EditToolLayout(int tw, int th)
{
    EditToolSizes s;
    // Example: tw 300 and th 700 give filter lists 100, filter panel 350, shape list 200, memo
    // 290, merge 295 by 300, and merge preview 280. Each qMax keeps a small window from going
    // below its floor.
    s.filterListWidth = qMax(40, half(tw) - 50);
    s.filterPanelHeight = qMax(80, half(th));
    s.shapeListHeight = qMax(80, th - 500);
    s.memoWidth = qMax(40, tw - 10);
    s.mergeWidth = qMax(10, tw - 5);
    s.mergeHeight = qMax(10, half(th) - 50);
    s.mergePreviewWidth = qMax(10, tw - 20);
    return s;
}

int FilterListWidthInPanel(int panelWidth)
{
    // A 292-wide panel gives about 100. Results of 20 or less become 0, which means the lists are
    // left unchanged.
    const int w = static_cast<int>(RoundHalfEven(panelWidth / 2.92));
    return w > 20 ? w : 0;
}

CloudListSizes CloudListLayout(int windowHeight, int tabsWidth, int tabsHeight, int upperHeight)
{
    CloudListSizes s;
    s.tabsHeight = qMax(120, windowHeight - 400);
    s.listWidth = qMax(40, tabsWidth - 10);
    // The lower list gets what remains of the tab control under the upper list, less fixed gaps.
    // tabsHeight 300 and upperHeight 100 give 300 - 103 - 60 = 137.
    s.lowerHeight = qMax(40, tabsHeight - (upperHeight + 3) - 60);
    return s;
}

BatchPanelSizes BatchPanelLayout(int pw, int ph)
{
    BatchPanelSizes s;
    s.adjustmentsMaxWidth = qMax(160, pw - 200);
    // Derived from the already clamped adjustments width, so this line must follow the one above.
    // For example, pw 300 gives 160, then 90.
    s.sliderMaxWidth = qMax(60, s.adjustmentsMaxWidth - 70);
    s.previewMaxWidth = qMax(80, pw - 20);
    s.previewMaxHeight = qMax(120, ph - 400);
    return s;
}

namespace {

double relativeLuminance(AlphaColor c)
{
    // Linearises each sRGB channel per WCAG 2 before weighting. The alpha byte is never read.
    auto channel = [](unsigned v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 16) & 0xFF) + 0.7152 * channel((c >> 8) & 0xFF) + 0.0722 * channel(c & 0xFF);
}

AlphaColor mixed(AlphaColor from, AlphaColor to, double t)
{
    auto channel = [&](int shift) {
        const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        // Blends each channel linearly and rounds to the nearest integer: t 0 gives from, and t 1
        // gives to.
        return AlphaColor(std::lround(a + (b - a) * t)) << shift;
    };
    // Alpha is forced opaque, whatever the inputs carry.
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

} // namespace

double ContrastRatio(AlphaColor a, AlphaColor b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Symmetric: the brighter luminance always goes on top, so argument order does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AlphaColor IndicatorOutlineColor(AlphaColor background, AlphaColor ink, double minimum)
{
    // A little above the bar, so that the rounding of a drawn line's edge
    // does not take it below.
    const double wanted = minimum * 1.08;
    // Tries t = 0.40, 0.45 … 0.95 and returns the first step reaching wanted (3.24 for the default
    // 3.0), which is the one nearest the background. Blends less than 40% of the way to ink are
    // never tried.
    for (int step = 8; step < 20; ++step) {
        const AlphaColor c = mixed(background, ink, step / 20.0);
        if (ContrastRatio(c, background) >= wanted)
            return c;
    }
    // Returns ink made opaque when no step reaches the bar.
    return 0xFF000000u | ink;
}

namespace DialogFilters {
QString Pictures()
{
    // Rows are a label and its patterns, separated by "|". Newer rows follow "All Files", so
    // stored indexes of the older rows still pick the same row.
    return QStringLiteral("Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;|Jpeg | *.jpeg;|Png | *.png;|Gif | *.gif;|"
                          "Tif | *.tif;|Wmf | *.wmf;|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf"
                          // Today's formats: added to "All Files" and as rows after it, so
                          // the indexes of the older rows stay as they were.
                          ";*.webp;*.avif;*.heic;*.heif;*.jxl;*.dng;*.cr2;*.cr3;*.nef;*.arw;*.orf;*.raf;*.rw2;"
                          "*.pef;*.srw;|WebP, AVIF, HEIC, JPEG XL | *.webp;*.avif;*.heic;*.heif;*.jxl;|"
                          "Camera RAW | *.dng;*.cr2;*.cr3;*.nef;*.arw;*.orf;*.raf;*.rw2;*.pef;*.srw");
}
QString Audio()
{
    return QStringLiteral("MP3 | *.mp3;|WMA | *.wma;|WMV | *.wmv;|MPG | *.mpg;|WAV | *.wav;|"
                          "All Audio Files | *.wma;*.mid;*.rmi;*.wav;*.mp3"
                          ";*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac;|FLAC | *.flac;|Ogg, Opus | *.ogg;*.oga;*.opus;|"
                          "M4A, AAC | *.m4a;*.aac");
}
QString Video()
{
    return QStringLiteral("MP4 | *.mp4;|WMV | *.wmv;|MPG | *.mpg;|AVI | *.avi;|FLV | *.flv;|"
                          "All Video Files | *.avi;*.wmv;*.mpg;*.mp4;*.flv"
                          ";*.mkv;*.webm;*.3gp;|MKV, WebM | *.mkv;*.webm;|3GP | *.3gp");
}
} // namespace DialogFilters

DialogFilterChoice DialogFilterFor(MainTab tab, const QString &currType, const DialogFilterIndexes &ix)
{
    using namespace DialogFilters;
    DialogFilterChoice c;
    // Every call sets changeFilter. Cases that never call this return the defaults, which leave
    // the dialog's filter and index as they are.
    auto set = [&c](const QString &filter, bool withIndex, int index) {
        c.changeFilter = true;
        c.filter = filter;
        c.changeIndex = withIndex;
        c.index = index;
    };
    // Trimmed so that the space-led codes " A", " V" and " M" compare equal to "A", "V" and "M".
    const QString type = currType.trimmed();
    switch (tab) {
    case MainTab::Edit:
    case MainTab::ThumbNails:
    case MainTab::Batch:
        set(Pictures(), true, ix.HLDFILTER_INDEX);
        break;
    case MainTab::SlideShow:
        set(Pictures() + Joiner() + Audio(), false, 0);
        break;
    case MainTab::Organize:
        // Picture, video and music albums each get their own list. Any other record type sets
        // nothing.
        if (type == "A" || type == "DA")
            set(Pictures(), true, ix.HLDFILTER_INDEX3);
        else if (type == "V" || type == "DV")
            set(Video(), true, ix.HLDFILTER_INDEX4);
        else if (type == "M" || type == "DM")
            set(Audio(), true, ix.HLDFILTER_INDEX4);
        break;
    case MainTab::MultiMedia:
        set(Audio() + Joiner() + Video(), true, ix.HLDFILTER_INDEX4);
        break;
    case MainTab::CloudEMail:
        break;
    }
    return c;
}

} // namespace orvane
