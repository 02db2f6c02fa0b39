// The main window's pure rules: small routines, file-type tables, style
// colours, thumbnail columns and the open dialog's filters.
#include "engines/core/FileTypes.h"
#include "engines/core/MainWindowRules.h"
#include "engines/core/OptionsLayout.h"
#include "engines/core/Routines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvane;

// One case: the text searched, the character looked for, and the expected one-based position of
// its last occurrence.
struct InStrRevCase {
    const char *text;
    char ch;
    int expected;
};

class InStrRevTest : public ::testing::TestWithParam<InStrRevCase> {};

// Positions are one-based and a missing character gives -1, not 0: in "a.b.jpg" the last '.' is
// the fourth character, so the result is 4.
TEST_P(InStrRevTest, FindsLastOccurrenceOneBased)
{
    const auto &c = GetParam();
    EXPECT_EQ(InStrRev(QString::fromUtf8(c.text), QLatin1Char(c.ch)), c.expected) << c.text;
}

// "." gives 1 because a match in the first character is position 1; the empty string and "photo"
// both give -1.
INSTANTIATE_TEST_SUITE_P(Cases, InStrRevTest,
                         ::testing::Values(InStrRevCase{"", '.', -1}, InStrRevCase{"a.b.jpg", '.', 4},
                                           InStrRevCase{"photo", '.', -1}, InStrRevCase{"/a/b/c.png", '/', 5},
                                           InStrRevCase{".", '.', 1}));

// FlopDate writes year, month, day, hour, minute and second as fixed-width, zero-padded digits,
// e.g. 9:07:02 becomes "090702".
TEST(FlopDateTest, WritesSortableTimeStamps)
{
    const struct {
        QDateTime when;
        const char *expected;
    } cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)), "20240305090702"},
        {QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), "20231231235959"},
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)), "20240101000000"},
    };
    // Because every field has a fixed width, comparing the strings orders them as the times they
    // stand for.
    for (const auto &c : cases)
        EXPECT_EQ(FlopDate(c.when), QString::fromLatin1(c.expected));
    // Text order is time order.
    EXPECT_LT(FlopDate(cases[1].when), FlopDate(cases[2].when));
}

// Exact halves go to the even neighbour (0.5 -> 0, 2.5 -> 2, -1.5 -> -2); values just off a half,
// like 2.4999 or 2.5001, round to the nearer integer.
TEST(RoundingTest, HalfGoesToEven)
{
    const std::pair<double, long long> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                                  {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
}

// Leading spaces and one sign are accepted, digits are read until the first non-digit ("1e3" -> 1,
// "120px" -> 120), and text with no leading digits gives 0.
TEST(LeadingIntegerTest, ReadsTheNumberAtTheStart)
{
    const std::pair<const char *, long long> cases[] = {{"120", 120}, {"120px", 120}, {" 42 ", 42}, {"-5", -5},
                                                        {"abc", 0},   {"", 0},        {"1e3", 1}, {"+7x", 7}};
    for (auto [text, expected] : cases)
        EXPECT_EQ(LeadingInteger(QString::fromLatin1(text)), expected) << text;
}

// The extension is everything after the last dot, even across a slash, so "/x.y/readme" gives
// "Y/README".
TEST(FileTypesTest, ExtensionsAreTakenAfterTheLastDotInUpperCase)
{
    EXPECT_EQ(UpperFileExt("photo.Jpg"), "JPG");
    EXPECT_EQ(UpperFileExt("photo"), "");
    EXPECT_EQ(UpperFileExt("archive.tar.gz"), "GZ");
    EXPECT_EQ(UpperFileExt("/x.y/readme"), "Y/README"); // a folder's dot: callers split the name first
}

TEST(FileTypesTest, AllPicturesGroupPassesEveryPictureExtension)
{
    FileTypes t;
    t.InitFileTypes();
    t.SelectAllPictureTypes();
    // The picture table's last index is 32: 18 older rows (0 to 17) and 15 newer ones (18 to 32);
    // the media table's last index 18 covers 9 music and 10 video extensions.
    EXPECT_EQ(t.LASTPICTRE, 32);
    EXPECT_EQ(t.LASTMEDIA, 18);
    EXPECT_EQ(t.TOTAL_FILTERS, 8); // still the group chosen at start-up
    EXPECT_EQ(t.LASTGROUP, 11);
    const QStringList older = {"JPG", "JPE", "JPEG", "JP2", "J2K", "TIFF", "TIF", "BMP", "ICO",
                               "TGA", "PSD", "PNG", "GIF", "WMF", "HDP", "JXR", "WDP", "ICNS"};
    const QStringList newer = {"WEBP", "AVIF", "HEIC", "HEIF", "JXL", "DNG", "CR2", "CR3",
                               "NEF",  "ARW",  "ORF",  "RAF",  "RW2", "PEF", "SRW"};
    for (const QString &ext : older + newer)
        EXPECT_TRUE(t.ExtInFilter(ext)) << ext.toStdString();
    // The older table keeps its order and indexes; the newer rows follow it.
    for (int i = 0; i < older.size(); ++i)
        EXPECT_EQ(t.EXT_PICT_ARR[i], older[i]);
    // WEBP sits at index 18, straight after the 18 older rows.
    EXPECT_EQ(t.EXT_PICT_ARR[18], "WEBP");
    // Index 33 is one past LASTPICTRE and holds no extension.
    EXPECT_TRUE(t.EXT_PICT_ARR[33].isEmpty());
    // ExtInFilter compares exactly: an empty, lower-case or non-picture extension is never passed.
    EXPECT_FALSE(t.ExtInFilter(""));
    EXPECT_FALSE(t.ExtInFilter("jpg")); // callers pass upper case
    EXPECT_FALSE(t.ExtInFilter("MP3"));
    EXPECT_FALSE(t.ExtInFilter("FLAC"));
    // Group 8 is the "All Picture Files" group, the one counted by TOTAL_FILTERS.
    EXPECT_EQ(t.FILELABEL_ARR[8], "All Picture Files");
    // The older pattern text is kept as it was, the newer extensions appended.
    EXPECT_TRUE(t.FILEFILTR_ARR[8].startsWith(
        "*.JPG;*.JPE;*.JPEG;*.J2K;*.JP2;*.TIFF;*.TIF;*.BMP;*.ICO;*.ICNS;*.PNG;*.PSD;*.WMF;*.GIF;*.TGA;"));
    for (const QString &ext : newer)
        EXPECT_TRUE(t.FILEFILTR_ARR[8].contains("*." + ext + ";") || t.FILEFILTR_ARR[8].endsWith("*." + ext))
            << ext.toStdString();
    EXPECT_EQ(t.FILELABEL_ARR[9], "WebP Format");
    EXPECT_EQ(t.FILELABEL_ARR[11], "Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)");
    // Index 12 is one past LASTGROUP (11) and has no label.
    EXPECT_TRUE(t.FILELABEL_ARR[12].isEmpty());
}

TEST(FileTypesTest, GroupsReplaceTheFilter)
{
    const struct {
        int group;
        QStringList passes;
        QStringList fails;
    } cases[] = {
        {1, {"TIFF", "TIF"}, {"JPG", "PNG"}},
        {0, {"JPG", "JPE", "JPEG", "JP2", "J2K"}, {"TIFF", "BMP"}},
        {2, {"BMP"}, {"JPG"}},
        {3, {"ICO", "ICNS"}, {"PNG"}},
        {5, {"TGA", "PSD"}, {"GIF"}},
        {8, {"JPG", "HDP", "WDP", "WEBP", "HEIC", "NEF"}, {"WAV", "MKV"}},
        {9, {"WEBP"}, {"JPG", "AVIF"}},
        {10, {"AVIF", "HEIC", "HEIF", "JXL"}, {"JXR", "WEBP", "PNG"}},
        {11, {"DNG", "CR2", "CR3", "NEF", "ARW", "ORF", "RAF", "RW2", "PEF", "SRW"}, {"TIFF", "JPG"}},
        {12, {}, {"JPG", "WEBP"}}, // past the last group: an empty filter
    };
    // Each case starts from a fresh FileTypes, so one group's selection cannot carry into the
    // next.
    for (const auto &c : cases) {
        FileTypes t;
        t.InitFileTypes();
        t.SelectAllPictureTypes();
        // Selecting a group replaces the all-pictures filter rather than adding to it; group 12 is
        // past the last group and leaves a filter that passes nothing.
        t.SelectFileTypeGroup(c.group);
        for (const QString &e : c.passes)
            EXPECT_TRUE(t.ExtInFilter(e)) << c.group << " " << e.toStdString();
        for (const QString &e : c.fails)
            EXPECT_FALSE(t.ExtInFilter(e)) << c.group << " " << e.toStdString();
    }
}

TEST(FileTypesTest, PictureAndMediaKinds)
{
    // Only InitFileTypes is called here: IsPictureExt and IsMediaExt answer from the tables,
    // whatever group is selected.
    FileTypes t;
    t.InitFileTypes();
    EXPECT_TRUE(t.IsPictureExt("ICNS"));
    EXPECT_FALSE(t.IsPictureExt("MP4"));
    EXPECT_TRUE(t.IsMediaExt("FLV"));
    EXPECT_FALSE(t.IsMediaExt("JPG"));
    EXPECT_FALSE(t.IsMediaExt(""));
    // Today's pictures go into photo albums, today's media into video and music lists.
    for (const char *ext : {"WEBP", "AVIF", "HEIC", "HEIF", "JXL", "DNG", "CR3", "NEF"}) {
        EXPECT_TRUE(t.IsPictureExt(ext)) << ext;
        EXPECT_FALSE(t.IsMediaExt(ext)) << ext;
    }
    for (const char *ext : {"MKV", "WEBM", "FLAC", "OGG", "OGA", "OPUS", "M4A", "AAC", "3GP"}) {
        EXPECT_TRUE(t.IsMediaExt(ext)) << ext;
        EXPECT_FALSE(t.IsPictureExt(ext)) << ext;
    }
}

TEST(FileTypesTest, MusicAndVideoSplitTheMultimediaTable)
{
    FileTypes t;
    t.InitFileTypes();
    EXPECT_EQ(MusicExtensions(), QStringList({"WAV", "WMA", "MP3", "FLAC", "OGG", "OGA", "OPUS", "M4A", "AAC"}));
    EXPECT_EQ(VideoExtensions(),
              QStringList({"AVI", "WMV", "MP4", "MOV", "M4V", "MPG", "FLV", "MKV", "WEBM", "3GP"}));
    // Together they are the multimedia table, each extension once.
    QStringList all;
    // The multimedia table runs from index 0 to LASTMEDIA inclusive.
    for (int i = 0; i <= t.LASTMEDIA; ++i)
        all << t.EXT_MULT_ARR[i];
    QStringList both = MusicExtensions() + VideoExtensions();
    // Both lists are sorted before comparing, so order does not count but a missing or repeated
    // extension still makes them differ.
    std::sort(all.begin(), all.end());
    std::sort(both.begin(), both.end());
    EXPECT_EQ(all, both);
    // IsAudioExt is static and needs no initialised tables.
    EXPECT_TRUE(FileTypes::IsAudioExt("OPUS"));
    EXPECT_FALSE(FileTypes::IsAudioExt("WEBM"));
    EXPECT_FALSE(FileTypes::IsAudioExt("opus")); // callers pass upper case
    // The newer lists are upper-cased before the lookup, so they may be written in any case.
    for (const QString &e : NewerMusicExtensions())
        EXPECT_TRUE(MusicExtensions().contains(e.toUpper())) << e.toStdString();
    for (const QString &e : NewerVideoExtensions())
        EXPECT_TRUE(VideoExtensions().contains(e.toUpper())) << e.toStdString();
}

TEST(StyleRulesTest, ColoursByListPosition)
{
    // 36 styles are listed; each name maps to a position, and the text colour is looked up by that
    // position.
    EXPECT_EQ(StyleNames().size(), 36);
    const std::pair<const char *, AlphaColor> cases[] = {
        {"Air.Style", 0xFFFFFFFF},          {"Dark.Style", 0xFFFFFFFF},       {"GreenLarge.Style", 0xFF0000FF},
        {"GoldenGraphite.Style", 0xFFFFA500}, {"BeigeGreen.Style", 0xFF000000}, {"Win10ModernGreen.Style", 0xFF8A2BE2},
        {"RubyGraphite.Style", 0xFFFF6347}, {"CoralDark.Style", 0xFF000000},  {"Radiant.Style", 0xFF008000},
        {"Sterling.Style", 0xFF808080},     {"Vapor.Style", 0xFFF0FBFF},      {"Blue.Style", 0xFF7FFFD4},
        {"WedgewoodLight.Style", 0xFF7FFFD4},
    };
    for (auto [name, colour] : cases) {
        const int position = StylePosition(name);
        ASSERT_GE(position, 0) << name;
        EXPECT_EQ(StyleTextColor(position), colour) << name;
    }
    // An unknown style name gives position -1, and position -1 gets opaque white text.
    EXPECT_EQ(StylePosition("Nothing.Style"), -1);
    EXPECT_EQ(StyleTextColor(-1), 0xFFFFFFFFu);
}

TEST(StyleRulesTest, ContrastRatioOfTwoColours)
{
    struct Case {
        AlphaColor a, b;
        double ratio;
    };
    // The ratio ignores argument order and the alpha byte: black against white gives 21 either
    // way, equal colours give 1.
    const Case cases[] = {
        {0xFF000000, 0xFFFFFFFF, 21.0}, {0xFFFFFFFF, 0xFF000000, 21.0}, {0xFF777777, 0xFF777777, 1.0},
        {0xFF767676, 0xFFFFFFFF, 4.54}, // the usual grey on white
        {0x00000000, 0x80FFFFFF, 21.0}, // alpha plays no part
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
}

// The outline stands out from the background by the bar and is no stronger
// than it needs to be; where even the text does not reach the bar, the text
// colour is all there is.
TEST(StyleRulesTest, IndicatorOutlineStandsOutFromTheBackground)
{
    struct Case {
        const char *name;
        AlphaColor background, ink;
    };
    const Case cases[] = {
        {"dark (Jet)", 0xFF0D0D0D, 0xFFD9D9D9},
        {"light", 0xFFF5F5F5, 0xFF202020},
        {"coloured", 0xFFFF7F6B, 0xFF2B0F0A},
        {"blue on white", 0xFFFFFFFF, 0xFF0000FF},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The outline must reach 3:1 against the background, stay below the ink's own contrast,
        // and have its top byte (alpha) at 0xFF.
        const AlphaColor outline = IndicatorOutlineColor(c.background, c.ink);
        EXPECT_GE(ContrastRatio(outline, c.background), 3.0);
        EXPECT_LT(ContrastRatio(outline, c.background), ContrastRatio(c.ink, c.background));
        EXPECT_EQ(outline >> 24, 0xFFu);
    }
    // Grey 0x909090 on 0x808080 falls below 3:1 even as text, so the ink itself comes back as the
    // outline.
    EXPECT_EQ(IndicatorOutlineColor(0xFF808080, 0xFF909090), 0xFF909090u);
    // The optional third argument raises the bar, here to 4.5.
    EXPECT_GE(ContrastRatio(IndicatorOutlineColor(0xFF0D0D0D, 0xFFD9D9D9, 4.5), 0xFF0D0D0D), 4.5);
}

TEST(LayoutRulesTest, ThumbnailColumnsFollowTheWidth)
{
    // The cases fit one column per 150 pixels plus one, kept between 2 and 6: 449 gives 2 + 1 = 3,
    // 450 gives 4, 2000 stops at 6.
    const std::pair<int, int> cases[] = {{100, 2}, {299, 2}, {300, 3}, {449, 3}, {450, 4},
                                         {600, 5}, {749, 5}, {750, 6}, {2000, 6}};
    for (auto [width, columns] : cases)
        EXPECT_EQ(ThumbnailColumns(width), columns) << width;
}

TEST(LayoutRulesTest, ThumbnailCellsShareTheWidthButHoldThePicture)
{
    const struct {
        // The cell width is the usable width over the columns, rounded down (599 / 5 -> 119) but
        // never below the minimum (300 / 5 = 60 -> 95); zero columns give the whole width, and a
        // negative width gives the minimum.
        int usable, columns, minimum, cell;
    } cases[] = {{600, 5, 95, 120}, {599, 5, 95, 119}, {300, 5, 95, 95}, {800, 0, 60, 800}, {-20, 3, 60, 60}};
    for (const auto &c : cases)
        EXPECT_EQ(ThumbnailCellWidth(c.usable, c.columns, c.minimum), c.cell) << c.usable << "/" << c.columns;
}

TEST(LayoutRulesTest, EditToolsFollowThePanelWithMinimums)
{
    // Halves round half to even: 401 / 2 = 200.5 -> 200, 403 / 2 = 201.5 -> 202.
    const struct {
        int width, height;
        EditToolSizes sizes;
    } cases[] = {
        {401, 900, {150, 450, 400, 391, 396, 400, 381}},
        {403, 403, {152, 202, 80, 393, 398, 152, 383}},
        {60, 50, {40, 80, 80, 50, 55, 10, 40}},
        {0, 0, {40, 80, 80, 40, 10, 10, 10}},
    };
    for (const auto &c : cases) {
        const EditToolSizes s = EditToolLayout(c.width, c.height);
        EXPECT_EQ(s.filterListWidth, c.sizes.filterListWidth) << c.width;
        EXPECT_EQ(s.filterPanelHeight, c.sizes.filterPanelHeight) << c.height;
        EXPECT_EQ(s.shapeListHeight, c.sizes.shapeListHeight) << c.height;
        EXPECT_EQ(s.memoWidth, c.sizes.memoWidth) << c.width;
        EXPECT_EQ(s.mergeWidth, c.sizes.mergeWidth) << c.width;
        EXPECT_EQ(s.mergeHeight, c.sizes.mergeHeight) << c.height;
        EXPECT_EQ(s.mergePreviewWidth, c.sizes.mergePreviewWidth) << c.width;
    }
    // The filter panel splits its width only when the lists get more than 20 pixels.
    const std::pair<int, int> panel[] = {{292, 100}, {60, 21}, {59, 0}, {0, 0}};
    // 60 is the narrowest panel that gives a list, 21 pixels; at 59 the result is 0.
    for (auto [width, list] : panel)
        EXPECT_EQ(FilterListWidthInPanel(width), list) << width;
}

TEST(LayoutRulesTest, CloudListsAndBatchPanelKeepMinimums)
{
    const CloudListSizes tall = CloudListLayout(900, 400, 500, 200);
    EXPECT_EQ(tall.tabsHeight, 500);
    EXPECT_EQ(tall.listWidth, 390);
    // The lower height takes the 200 already used plus 3, and a further 60, from the 500 of the
    // tabs.
    EXPECT_EQ(tall.lowerHeight, 237); // 500 - (200 + 3) - 60
    // On a small window each size falls back to its minimum: tabs 120, list 40, lower part 40.
    const CloudListSizes small = CloudListLayout(300, 20, 100, 90);
    EXPECT_EQ(small.tabsHeight, 120);
    EXPECT_EQ(small.listWidth, 40);
    EXPECT_EQ(small.lowerHeight, 40);

    const BatchPanelSizes wide = BatchPanelLayout(600, 900);
    EXPECT_EQ(wide.adjustmentsMaxWidth, 400);
    EXPECT_EQ(wide.sliderMaxWidth, 330);
    EXPECT_EQ(wide.previewMaxWidth, 580);
    EXPECT_EQ(wide.previewMaxHeight, 500);
    // A narrow, low panel gets the minimums 160, 90, 80 and 120.
    const BatchPanelSizes narrow = BatchPanelLayout(100, 300);
    EXPECT_EQ(narrow.adjustmentsMaxWidth, 160);
    EXPECT_EQ(narrow.sliderMaxWidth, 90);
    EXPECT_EQ(narrow.previewMaxWidth, 80);
    EXPECT_EQ(narrow.previewMaxHeight, 120);
}

TEST(DialogFilterTest, EachTabGetsItsFilterAndIndex)
{
    using namespace DialogFilters;
    // Each tab reads only its own stored index; 9, 3 and 12 differ so the test can tell which one
    // was used.
    DialogFilterIndexes ix;
    ix.HLDFILTER_INDEX = 9;
    ix.HLDFILTER_INDEX3 = 3;
    ix.HLDFILTER_INDEX4 = 12;
    const QString picturesAudio = Pictures() + ";|" + Audio();
    const QString audioVideo = Audio() + ";|" + Video();
    const struct {
        MainTab tab;
        const char *type;
        bool changes;
        QString filter;
        bool changesIndex;
        int index;
    } cases[] = {
        {MainTab::Edit, "DA", true, Pictures(), true, 9},
        {MainTab::ThumbNails, "DA", true, Pictures(), true, 9},
        {MainTab::Batch, "DA", true, Pictures(), true, 9},
        {MainTab::SlideShow, "DA", true, picturesAudio, false, 0},
        {MainTab::Organize, " A", true, Pictures(), true, 3},
        {MainTab::Organize, "DA", true, Pictures(), true, 3},
        {MainTab::Organize, " V", true, Video(), true, 12},
        {MainTab::Organize, "DV", true, Video(), true, 12},
        {MainTab::Organize, " M", true, Audio(), true, 12},
        {MainTab::Organize, "DM", true, Audio(), true, 12},
        {MainTab::Organize, "XX", false, QString(), false, 0},
        {MainTab::MultiMedia, "DA", true, audioVideo, true, 12},
        {MainTab::CloudEMail, "DA", false, QString(), false, 0},
    };
    // The type's second character picks the Organize filter (A pictures, V video, M audio) and its
    // first character has no effect; an unknown type or a tab with no filter changes neither
    // filter nor index.
    for (const auto &c : cases) {
        const DialogFilterChoice got = DialogFilterFor(c.tab, c.type, ix);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.tab)) + " " + c.type);
        EXPECT_EQ(got.changeFilter, c.changes);
        EXPECT_EQ(got.filter, c.filter);
        EXPECT_EQ(got.changeIndex, c.changesIndex);
        // When changeIndex is false the index is not compared.
        if (c.changesIndex) {
            EXPECT_EQ(got.index, c.index);
        }
    }
    // Each row of a filter string is "Label | patterns;" and rows are joined by "|".
    EXPECT_TRUE(Pictures().startsWith("Bitmap | *.bmp;|Icon | *.ico;|"));
    // The older rows keep their text and places; today's formats join the
    // "All" rows and follow them as rows of their own.
    EXPECT_TRUE(Audio().contains("|WAV | *.wav;|All Audio Files | *.wma;*.mid;*.rmi;*.wav;*.mp3;*.flac;"));
    EXPECT_TRUE(Video().contains("|FLV | *.flv;|All Video Files | *.avi;*.wmv;*.mpg;*.mp4;*.flv;*.mkv;"));
    EXPECT_TRUE(Pictures().contains("|All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf;*.webp;"));
    for (const QString &e : NewerMusicExtensions())
        EXPECT_TRUE(Audio().contains("*." + e)) << e.toStdString();
    for (const QString &e : NewerVideoExtensions())
        EXPECT_TRUE(Video().contains("*." + e)) << e.toStdString();
}

// The options table's binding layout: positions, names and types that files
// of earlier runs carry, and which tables qualify as options tables.
TEST(OptionsLayoutTest, FieldsKeepTheirPositionsAndForeignTablesAreRecognised)
{
    using table::FieldDef;
    using table::FieldType;
    const QList<FieldDef> defs = OptionsFieldDefs();
    // The field list has exactly one entry per OptionsField value, in that order.
    ASSERT_EQ(defs.size(), int(OptionsField::Count));
    const struct {
        int position;
        const char *name;
        FieldType type;
        // Size is the string length; non-string fields carry 0.
        int size;
    } fields[] = {
        {OptionsField::ID, "ID", FieldType::AutoInc, 0},
        {OptionsField::Style, "Style", FieldType::String, 25},
        {OptionsField::ToEMail1, "ToEMail1", FieldType::String, 50},
        {OptionsField::ToEMail10, "ToEMail10", FieldType::String, 50},
        {OptionsField::LastUpdated, "LastUpdated", FieldType::String, 22},
        {OptionsField::Left, "Left", FieldType::Integer, 0},
        {OptionsField::AlbCounter, "AlbCounter", FieldType::Integer, 0},
        {OptionsField::LocalUser, "LocalUser", FieldType::String, 25},
        {OptionsField::QuikStrtOff, "QuikStrtOff", FieldType::Boolean, 0},
    };
    for (const auto &f : fields) {
        EXPECT_EQ(defs[f.position].name, QString(f.name)) << f.position;
        EXPECT_EQ(defs[f.position].type, f.type) << f.name;
        EXPECT_EQ(defs[f.position].size, f.size) << f.name;
    }

    // Each variant starts from a copy of the layout and changes one thing to find which
    // differences still count as an options table.
    QList<FieldDef> longer = defs;
    longer.append({"Extra", FieldType::String, 10});
    QList<FieldDef> otherCase = defs;
    otherCase[1].name = "STYLE";
    QList<FieldDef> otherType = defs;
    otherType[OptionsField::Left].type = FieldType::String;
    QList<FieldDef> swapped = defs;
    swapped.swapItemsAt(OptionsField::Left, OptionsField::Top);
    const struct {
        const char *what;
        QList<FieldDef> defs;
        bool qualifies;
    } tables[] = {
        {"the layout", defs, true},
        {"with fields after it", longer, true},
        {"names in another case", otherCase, true},
        {"a field of another type", otherType, false},
        {"two fields swapped", swapped, false},
        {"one field short", defs.mid(0, defs.size() - 1), false},
        {"no fields", {}, false},
    };
    // Extra trailing fields and names in another case still qualify; another type, two swapped
    // fields, one field short or no fields do not.
    for (const auto &t : tables)
        EXPECT_EQ(HasOptionsLayout(t.defs), t.qualifies) << t.what;

    // This timestamp format uses 19 characters, within the 22 the LastUpdated field holds.
    EXPECT_EQ(OptionsTimeStamp(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))), QString("2024-03-05 09:07:02"));
}

TEST(SafeFileNameTest, NamesFromOutsideStayInsideTheirFolder)
{
    // Slashes, backslashes, colons and tabs become '_' and leading dots are then dropped:
    // "../../etc/passwd" becomes ".._.._etc_passwd", then "_.._etc_passwd"; a name left empty or
    // blank takes the fallback.
    const struct {
        const char *name, *safe;
    } cases[] = {
        {"holiday", "holiday"}, {"../../etc/passwd", "_.._etc_passwd"}, {"/abs/path", "_abs_path"},
        {"C:\\x", "C__x"},      {"..", "fallback"},                      {"  ", "fallback"},
        {"a\tb", "a_b"},        {".hidden", "hidden"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.name), "fallback"), QString::fromUtf8(c.safe)) << c.name;
}

// A received or new file takes the first name that is still free.
TEST(FreeFileNameTest, TheFirstFreeNameIsTaken)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // In an empty folder the plain name is free.
    EXPECT_EQ(FreeFileName(folder, "beach", ".jpg"), folder + "beach.jpg");
    for (const char *taken : {"beach.jpg", "beach-2.jpg"}) {
        QFile f(folder + taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // With "beach.jpg" and "beach-2.jpg" taken, numbering goes on from the highest taken, to "-3".
    EXPECT_EQ(FreeFileName(folder, "beach", ".jpg"), folder + "beach-3.jpg");
    // Taken names are checked with their own extension, so "beach.png" is still free.
    EXPECT_EQ(FreeFileName(folder, "beach", ".png"), folder + "beach.png");
}
