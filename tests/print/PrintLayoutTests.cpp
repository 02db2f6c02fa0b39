// Page geometry of the print jobs, and the jobs drawn into real PDF files
// read back with poppler (pdftotext, pdfinfo, pdftoppm).
#include "QtPrinters.h"
#include "print/PdfProbe.h"
#include "engines/print/PrintJobs.h"
#include "engines/print/PrintLayout.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvane::print;
using orvane::testing::PdfProbe;

namespace {

// A printable area of 2000 x 2500 device units keeps the expected numbers readable.
const QSize kDevice(2000, 2500);
// The panel sizes are odd, unlike the 268 x 318 paper below, so tests that use kPanel check only
// bounds or get the expected place from placePicture itself.
const QSize kPanel(267, 317);

// With 268 x 318 pixels on a 2000 x 2500 page, 134 pixels give 1000 units and 159 give 1250. A
// 250-unit left margin moves only the left edge. The description goes 350 units below the
// picture's bottom edge.
TEST(PrintPicturePlacement, PreviewOnThePaperMapsToThePage)
{
    struct Case {
        const char *what;
        QRect preview;
        // The expected picture rectangle. The margin is already taken off its width, so that its
        // right edge is still the scaled preview edge.
        QRect expected; // left, top, width, height in device units
        // The expected top of the description, in device units.
        int descriptionY;
    };
    // A paper of 268 x 318 pixels halves exactly.
    const QSize panel(268, 318);
    const Case cases[] = {
        // The whole paper: from the left margin to the full width, top to bottom.
        {"whole paper", QRect(QPoint(0, 0), panel), QRect(250, 0, 2000 - 250, 2500), 350 + 2500},
        // Half the paper's width and height in the corner: up to half the page.
        {"half in the corner", QRect(0, 0, 134, 159), QRect(250, 0, 1000 - 250, 1250), 350 + 1250},
        // Moved to the middle: the picture keeps its place and follows the
        // preview (right and bottom edges are the preview's edges).
        {"moved to the middle", QRect(134, 159, 134, 159), QRect(1000 + 250, 1250, 2000 - 1250, 2500 - 1250),
         350 + 2500},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PicturePlacement p = placePicture(c.preview, panel, kDevice);
        EXPECT_EQ(p.picture.x(), c.expected.x());
        EXPECT_EQ(p.picture.y(), c.expected.y());
        // Edges are compared instead of sizes because the margin shifts only the left edge. In
        // "moved to the middle" the left edge is 1250 but the right edge is still 2000.
        EXPECT_EQ(p.picture.x() + p.picture.width(), c.expected.x() + c.expected.width()) << "right edge";
        EXPECT_EQ(p.picture.y() + p.picture.height(), c.expected.y() + c.expected.height()) << "bottom edge";
        // The description starts at the picture's left edge, which already includes the margin.
        EXPECT_EQ(p.description.x(), c.expected.x());
        EXPECT_EQ(p.description.y(), c.descriptionY);
    }
}

// keepOnPaper moves a preview back onto the paper and keeps its size where it fits. For example, x
// 300 with width 134 becomes x 268 - 134 = 134. A preview larger than the paper is cut to the
// whole paper.
TEST(PrintPicturePlacement, APreviewOffThePaperPrintsOnThePage)
{
    struct Case {
        const char *what;
        QRect preview;
        QRect onPaper;  // where the window shows it
        QRect expected; // device units
    };
    const QSize panel(268, 318);
    const QRect page(QPoint(0, 0), kDevice);
    // In "on the paper", 20·2000/268 ≈ 149 plus the 250 margin gives 399. The right edge
    // 120·2000/268 ≈ 896 gives a width of 497. In the narrow case, 266·2000/268 + 250 would be
    // past 2000, so it is held at 1999 with width 1.
    const Case cases[] = {
        {"past the right edge", QRect(300, 0, 134, 159), QRect(134, 0, 134, 159), QRect(1250, 0, 750, 1250)},
        {"past the bottom", QRect(0, 400, 134, 159), QRect(0, 159, 134, 159), QRect(250, 1250, 750, 1250)},
        {"above and left of it", QRect(-50, -30, 134, 159), QRect(0, 0, 134, 159), QRect(250, 0, 750, 1250)},
        {"larger than the paper", QRect(10, 10, 400, 500), QRect(0, 0, 268, 318), QRect(250, 0, 1750, 2500)},
        // The left margin would push it past the page's edge: it keeps one unit on the page.
        {"narrow at the right edge", QRect(266, 0, 2, 159), QRect(266, 0, 2, 159), QRect(1999, 0, 1, 1250)},
        {"on the paper: unchanged", QRect(20, 30, 100, 100), QRect(20, 30, 100, 100), QRect(399, 236, 497, 786)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepOnPaper(c.preview, panel), c.onPaper);
        const PicturePlacement p = placePicture(c.preview, panel, kDevice);
        // Whatever the preview, the placed picture stays inside the device area.
        EXPECT_TRUE(page.contains(p.picture)) << p.picture.x() << "," << p.picture.y() << " " << p.picture.width()
                                              << "x" << p.picture.height();
        // The page agrees with what the window shows.
        EXPECT_EQ(p.picture, placePicture(c.onPaper, panel, kDevice).picture);
        EXPECT_EQ(p.picture, c.expected);
    }
}

// A 10-pixel preview scales to about 75 units, which is less than the 250 margin. Its right edge
// would come before its left edge, yet the picture still keeps at least one unit each way.
TEST(PrintPicturePlacement, PreviewNarrowerThanTheMarginStillPrints)
{
    const PicturePlacement p = placePicture(QRect(0, 0, 10, 10), kPanel, kDevice);
    EXPECT_EQ(p.picture.x(), 250);
    EXPECT_GE(p.picture.width(), 1);
    EXPECT_GE(p.picture.height(), 1);
    // An empty panel (window not laid out) places nothing instead of dividing by zero.
    EXPECT_TRUE(placePicture(QRect(0, 0, 10, 10), QSize(0, 0), kDevice).picture.isEmpty());
}

// Four album rows fit on a page, starting at 1.10 and stepping 2.40. The fifth row starts page 2
// again at 1.10, with a header and the newPage flag set.
TEST(PrintAlbumLayout, FourRowsAPageWithTheirPositions)
{
    const QList<AlbumRowLayout> rows = albumRows(QStringList(5, QStringLiteral("short")), kDevice);
    ASSERT_EQ(rows.size(), 5);
    const double ys[] = {1.10, 3.50, 5.90, 8.30, 1.10};
    const int pages[] = {1, 1, 1, 1, 2};
    const bool headers[] = {true, false, false, false, true};
    const bool newPages[] = {false, false, false, false, true};
    // The expected positions use the same page-to-device mapping, for an 8.3 by 10.8 page.
    const PageScale s = PageScale::of(kDevice, 8.3, 10.8);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(rows[i].y, ys[i]);
        EXPECT_EQ(rows[i].page, pages[i]);
        EXPECT_EQ(rows[i].header, headers[i]);
        EXPECT_EQ(rows[i].newPage, newPages[i]);
        EXPECT_EQ(rows[i].thumbnail.topLeft(), s.at(0.76, ys[i]));
        // QRect::bottomRight is inclusive, one less than left + width. Adding (1, 1) compares it
        // with the scaled far corner of the 1.9-square thumbnail.
        EXPECT_EQ(rows[i].thumbnail.bottomRight() + QPoint(1, 1), s.at(0.76 + 1.9, ys[i] + 1.9));
        EXPECT_EQ(rows[i].description, s.at(2.7, ys[i]));
        EXPECT_EQ(rows[i].date, s.at(6.4, ys[i]));
    }
}

TEST(PrintAlbumLayout, LongDescriptionSplitsAndMovesTheDateDown)
{
    struct Case {
        int length;
        int firstLine, secondLine;
        bool dateOnSecond;
    };
    // Each case gives the text length, the expected length of each line, and whether the date
    // drops to the second line.
    const Case cases[] = {{10, 10, 0, false}, {65, 65, 0, false}, {66, 65, 1, true}, {70, 65, 5, true}};
    const PageScale s = PageScale::of(kDevice, 8.3, 10.8);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        QString text;
        for (int i = 0; i < c.length; ++i)
            text += QChar('a' + i % 26);
        const SplitText split = splitDescription(text);
        EXPECT_EQ(split.first.size(), c.firstLine);
        EXPECT_EQ(split.second.size(), c.secondLine);
        // No character is lost or repeated at the split.
        EXPECT_EQ(split.first + split.second, text);
        const AlbumRowLayout row = albumRows({text}, kDevice).at(0);
        // The second line's position is the same whether or not any text lands on it.
        EXPECT_EQ(row.secondLine, s.at(2.7, 1.30));
        EXPECT_EQ(row.date, c.dateOnSecond ? s.at(6.4, 1.30) : s.at(6.4, 1.10));
    }
}

// The 64 x's fill UTF-16 units 0 to 63, and the emoji takes units 64 and 65. A cut after 65 units
// would split the emoji, so the first line keeps only 64.
TEST(PrintText, SplittingNeverCutsACharacterInTwo)
{
    // 64 letters, then a character outside the basic plane (two UTF-16 units).
    const QString text = QString(64, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x93\xB7") + "tail";
    const SplitText split = splitDescription(text);
    EXPECT_EQ(split.first.size(), 64);
    EXPECT_TRUE(split.second.startsWith(QString::fromUtf8("\xF0\x9F\x93\xB7")));
    // The emoji plus 49 p's make 51 units. Keeping the last 50 would start inside the emoji, so
    // the whole character is dropped and 49 p's remain.
    const QString path = QString::fromUtf8("\xF0\x9F\x93\xB7") + QString(49, QLatin1Char('p'));
    EXPECT_EQ(pathEnding(path), QString(49, QLatin1Char('p')));
}

// pathEnding keeps the last 50 characters of a longer path and returns shorter paths unchanged.
TEST(PrintText, PathEndings)
{
    const QString sixty = "/home/user/Pictures/Holidays/2024/Summer/Beach/IMG_0001.jpeg"; // 60 characters
    ASSERT_EQ(sixty.size(), 60);
    EXPECT_EQ(pathEnding(sixty), sixty.right(50));
    EXPECT_EQ(pathEnding(sixty).size(), 50);
    EXPECT_EQ(pathEnding(sixty.right(50)), sixty.right(50));
    EXPECT_EQ(pathEnding("/a.jpg"), "/a.jpg");
}

// 50 pictures and 2 music files give 52 rows.
TEST(PrintSlideShowLayout, RowsPagesAndTheGapBeforeTheMusic)
{
    const QList<ShowRowLayout> rows = slideShowRows(50, 2);
    ASSERT_EQ(rows.size(), 52);
    EXPECT_TRUE(rows[0].header);
    EXPECT_FALSE(rows[0].newPage);
    EXPECT_DOUBLE_EQ(rows[0].y, 0.90);
    // 47 rows a page: 0.90 to 10.10; the 48th begins page 2.
    EXPECT_DOUBLE_EQ(rows[46].y, 10.10);
    EXPECT_EQ(rows[46].page, 1);
    EXPECT_TRUE(rows[47].header);
    EXPECT_TRUE(rows[47].newPage);
    EXPECT_DOUBLE_EQ(rows[47].y, 0.90);
    // Pictures 48..50 at 0.90, 1.10, 1.30; a gap; music at 1.70 and 1.90.
    EXPECT_DOUBLE_EQ(rows[49].y, 1.30);
    EXPECT_TRUE(rows[50].audio);
    // One empty row step lies between the last picture at 1.30 and the first music row.
    EXPECT_DOUBLE_EQ(rows[50].y, 1.70);
    EXPECT_DOUBLE_EQ(rows[51].y, 1.90);
}

// With no pictures, the music rows still open page 1 with its header.
TEST(PrintSlideShowLayout, ShowWithMusicOnlyStartsOnTheFirstPage)
{
    const QList<ShowRowLayout> rows = slideShowRows(0, 3);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].header);
    EXPECT_FALSE(rows[0].newPage) << "no blank page before the list";
    EXPECT_EQ(rows[0].page, 1);
    EXPECT_DOUBLE_EQ(rows[0].y, 0.90);
}

TEST(PrintPageHeader, TextsAndPositionsByListKind)
{
    const QList<HeaderText> album = pageHeader(ListKind::Album, "Summer", "05/03/2024", "09:07", 2);
    // Returns a pointer into the list passed in. It stays valid only while that list lives.
    auto find = [](const QList<HeaderText> &texts, const QString &text) -> const HeaderText * {
        for (const HeaderText &t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    struct Expect {
        const char *text;
        double x, y;
        int size;
    };
    const Expect albumTexts[] = {{"Date", 0.3, 0.2, 10},     {"05/03/2024", 0.9, 0.2, 10},
                                 {"Time", 0.3, 0.32, 10},    {"09:07", 0.9, 0.32, 10},
                                 {"Page No", 7.01, 0.2, 10}, {"2", 7.8, 0.2, 10},
                                 {"Picture", 0.35, 0.64, 16}, {"Picture Description", 2.7, 0.64, 16},
                                 {"Date Added/Updated", 6.4, 0.64, 16}};
    for (const Expect &e : albumTexts) {
        SCOPED_TRACE(e.text);
        const HeaderText *t = find(album, e.text);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->x, e.x);
        EXPECT_DOUBLE_EQ(t->y, e.y);
        EXPECT_EQ(t->fontSize, e.size);
    }
    const HeaderText *title = find(album, "Summer");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->centred);
    EXPECT_DOUBLE_EQ(title->y, 0.45);
    // The separator under the column headings is 160 dashes at 0.70.
    const HeaderText *line = find(album, QString(160, '-'));
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->y, 0.70);

    const QList<HeaderText> show = pageHeader(ListKind::SlideShow, "Show", "d", "t", 1);
    const Expect showTexts[] = {
        {"Picture Path", 0.35, 0.64, 16}, {"Effect", 4.7, 0.64, 16}, {"Date Added/Updated", 6.5, 0.64, 16}};
    for (const Expect &e : showTexts) {
        const HeaderText *t = find(show, e.text);
        ASSERT_NE(t, nullptr) << e.text;
        EXPECT_DOUBLE_EQ(t->x, e.x);
    }
    // The second "Time" is the column heading at 5.7.
    int times = 0;
    for (const HeaderText &t : show)
        if (t.text == "Time" && t.x == 5.7 && t.y == 0.64)
            ++times;
    EXPECT_EQ(times, 1);

    // A picture page has neither column headings nor a separator, and only seven texts.
    const QList<HeaderText> picture = pageHeader(ListKind::Picture, "Picture of x", "d", "t", 1);
    EXPECT_EQ(find(picture, QString(160, '-')), nullptr) << "no separator over a picture";
    EXPECT_EQ(find(picture, "Picture"), nullptr);
    EXPECT_EQ(picture.size(), 7);
}

// The expected values fit verticalSliderPixels as the whole part of height·value/100 less 25:
// 317·90/100 = 285.3 gives 260. horizontalSliderPixels drops the 25: 282·96/100 = 270.72 gives
// 270.
TEST(PrintWindowGeometry, SlidersFittingAndResize)
{
    // The vertical slider at 0 in place mode gives -25, corrected to 44.
    EXPECT_EQ(verticalSliderPixels(317, 0), -25);
    const QRect panel(12, 4, 267, 317);
    // Each coordinate is checked alone against the panel 12..279 by 4..321. x values outside it
    // become 20, and y values outside it become 44. Points on the panel's top-left corner stay
    // where they are.
    EXPECT_EQ(correctPreviewPosition(QPoint(30, -25), panel), QPoint(30, 44));
    EXPECT_EQ(correctPreviewPosition(QPoint(5, 100), panel), QPoint(20, 100));
    EXPECT_EQ(correctPreviewPosition(QPoint(300, 400), panel), QPoint(20, 44));
    EXPECT_EQ(correctPreviewPosition(QPoint(12, 4), panel), QPoint(12, 4));
    EXPECT_EQ(verticalSliderPixels(317, 90), 260);   // whole part of 285.3, less 25
    EXPECT_EQ(horizontalSliderPixels(282, 96), 270); // whole part of 270.72
    EXPECT_EQ(horizontalSliderPixels(282, 100), 282);

    // A small picture: the preview takes its size, centred; a large one keeps
    // the preview's size (stretched, proportions not kept).
    EXPECT_EQ(fitPreview(QSize(249, 265), QSize(100, 50), QSize(267, 317)), QRect(83, 133, 100, 50));
    // A larger picture takes the preview's full size, centred: (267-249)/2 = 9 and (317-265)/2 =
    // 26.
    EXPECT_EQ(fitPreview(QSize(249, 265), QSize(4000, 3000), QSize(267, 317)), QRect(9, 26, 249, 265));

    // In the expected numbers, the preview is 20 narrower than the panel and the scroll bars start
    // 15 past it. The text edit, tab text and combo box are 80, 10 and 120 narrower.
    const WindowLayout l = windowLayout(387, 100);
    EXPECT_EQ(l.groupBoxX, 267);
    EXPECT_EQ(l.panelWidth, 267);
    EXPECT_EQ(l.previewWidth, 247);
    EXPECT_EQ(l.vScrollX, 282);
    EXPECT_EQ(l.hScrollWidth, 282);
    EXPECT_EQ(l.editWidth, 187);
    EXPECT_EQ(l.tabTextWidth, 257);
    EXPECT_EQ(l.comboWidth, 147);
}

TEST(PrintFonts, CanvasSizesScaleWithTheMultiplierAndResolution)
{
    // The sizes fit a size of 0.55 points per unit: 10 gives 5.5 points, which is 5.5 pixels at 72
    // dpi and rounds to 6. 15 gives 8.25 points, and 8.25·1200/72 = 137.5 rounds to 138.
    EXPECT_EQ(fontPixelSize(10, 1, 72), 6);      // 5.5 points at 72 dpi
    EXPECT_EQ(fontPixelSize(15, 1, 1200), 138);  // 8.25 points at 1200 dpi
    EXPECT_EQ(fontPixelSize(15, 2, 1200), 275);
    EXPECT_EQ(fontPixelSize(10, 0, 72), 6) << "a multiplier below 1 counts as 1";
}

// ---------------------------------------------------------------- jobs on PDF

class PrintJobPdf : public ::testing::Test {
protected:
    // Each test gets a fresh folder for its PDF and pictures.
    QTemporaryDir dir;
    QString pdf() const { return dir.filePath("out.pdf"); }
    // A4 paper at 300 dpi with 10 mm margins, so one device unit is one pixel when the page is
    // rendered at 300 dpi. Tests keep the writer in an inner block so it is destroyed before
    // PdfProbe reads the file.
    std::unique_ptr<QPdfWriter> writer()
    {
        auto w = std::make_unique<QPdfWriter>(pdf());
        w->setPageSize(QPageSize(QPageSize::A4));
        w->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        w->setResolution(300);
        return w;
    }
    JobContext context(const QString &title)
    {
        JobContext c;
        c.title = title;
        c.date = "05/03/2024";
        c.time = "09:07";
        // An unreadable path gives a null image. The album test relies on this for its missing
        // picture.
        c.loadPicture = [](const QString &path, QSize box) {
            QImage image(path);
            return image.isNull() ? image : image.scaled(box, Qt::KeepAspectRatio);
        };
        return c;
    }
};

TEST_F(PrintJobPdf, PictureLandsAtItsPositionAndSize)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The preview in the lower right quarter of the paper.
    const PictureJob job{red, "Description", QRect(133, 158, 100, 120), kPanel};
    QSize device;
    {
        auto w = writer();
        device = QSize(w->width(), w->height());
        const JobResult r = printPicture(*w, job, context("Picture of red"));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    const PicturePlacement place = placePicture(job.previewRect, kPanel, device);
    // Render at 300 dpi: one pixel per device unit, offset by the 10 mm margin.
    const QImage page = PdfProbe::render(pdf(), 1, 300);
    ASSERT_FALSE(page.isNull());
    // 10 mm at 300 dpi is 118.11 pixels, rounded to 118.
    const int margin = qRound(10 / 25.4 * 300);
    const QRect r = place.picture.translated(margin, margin);
    auto isRed = [&](QPoint p) {
        const QColor c = page.pixelColor(p);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    // Red pixels 3 inside both corners show the picture fills the whole placed rectangle and is
    // not kept at 4:3. Non-red pixels 4 outside show where it stops, leaving room for smoothed
    // edges.
    EXPECT_TRUE(isRed(r.center()));
    EXPECT_TRUE(isRed(r.topLeft() + QPoint(3, 3)));
    EXPECT_TRUE(isRed(r.bottomRight() - QPoint(3, 3)));
    EXPECT_FALSE(isRed(r.topLeft() - QPoint(4, 4)));
    EXPECT_FALSE(isRed(r.bottomRight() + QPoint(4, 4)));
    EXPECT_FALSE(isRed(QPoint(r.left() - 4, r.center().y())));
    const QString text = PdfProbe::text(pdf());
    EXPECT_TRUE(text.contains("Picture of red"));
    EXPECT_TRUE(text.contains("Description"));
}

// A row whose picture file does not exist is still printed, with the text "Picture not found". Its
// path goes into missing, and the job still counts as ok.
TEST_F(PrintJobPdf, AlbumRowWithAMissingPictureIsPrintedAndReported)
{
    QImage blue(30, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString good = dir.filePath("good.png");
    ASSERT_TRUE(blue.save(good));
    const QList<AlbumRow> rows{{good, "There", "03/05/2024  09:07:02"},
                               {dir.filePath("gone.png"), "Gone", "03/05/2024  09:07:03"}};
    {
        auto w = writer();
        const JobResult r = printAlbumList(*w, rows, context("Summer"));
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.missing, QStringList{dir.filePath("gone.png")});
        EXPECT_EQ(r.pages, 1);
    }
    const QString text = PdfProbe::text(pdf());
    EXPECT_TRUE(text.contains("Gone"));
    EXPECT_TRUE(text.contains("Picture not found"));
}

TEST_F(PrintJobPdf, EmptyListsAndCancelledJobs)
{
    auto w = writer();
    JobContext c = context("Empty");
    // An album without rows, a slide show without pictures or music, and a picture job with no
    // image each give NothingToPrint and an error text.
    for (const JobResult &empty : {printAlbumList(*w, {}, c), printSlideShowList(*w, {}, {}, c),
                                   printPicture(*w, PictureJob{}, c)}) {
        EXPECT_EQ(empty.outcome, JobOutcome::NothingToPrint);
        EXPECT_FALSE(empty.ok());
        EXPECT_FALSE(empty.error.isEmpty());
    }

    // The cancel flag is set before the job starts. The job returns Cancelled and calls the abort
    // callback.
    std::atomic<bool> cancel{true};
    c.cancel = &cancel;
    bool aborted = false;
    c.abort = [&] { aborted = true; };
    const JobResult r = printSlideShowList(*w, {{"/a.jpg", "Fade", " 5", "", "x"}}, {}, c);
    EXPECT_EQ(r.outcome, JobOutcome::Cancelled);
    EXPECT_TRUE(r.cancelled());
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(aborted);
}

// The painter cannot begin, so the job reports PrinterNotStarted with no pages and an error
// message, and it does not count as cancelled.
TEST_F(PrintJobPdf, ADeviceThatCannotBeOpenedIsNotAPrintout)
{
    // A PDF file in a folder that does not exist: the painter cannot begin.
    QPdfWriter w(dir.filePath("missing/out.pdf"));
    w.setPageSize(QPageSize(QPageSize::A4));
    const JobResult r = printAlbumList(w, {{"/a.jpg", "A", "x"}}, context("Nowhere"));
    EXPECT_EQ(r.outcome, JobOutcome::PrinterNotStarted);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.cancelled());
    EXPECT_EQ(r.pages, 0);
    EXPECT_TRUE(r.error.contains("could not be started")) << r.error.toStdString();
}

TEST_F(PrintJobPdf, SlideShowListColumns)
{
    const QString longPath = "/home/user/Pictures/Holidays/2024/Summer/Beach/IMG_0001.jpeg";
    {
        auto w = writer();
        const JobResult r = printSlideShowList(*w, {{longPath, "Dissolve", " 5", "", "20240305"}},
                                               {{"/music/song.mp3", "", "", "MP3", "20240306"}}, context("Trip"));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
    }
    const QString text = PdfProbe::text(pdf());
    // The 60-character picture path is printed as its last 50 characters, so its leading
    // "/home/user" part is absent.
    EXPECT_TRUE(text.contains(longPath.right(50)));
    EXPECT_FALSE(text.contains(longPath.left(10)));
    EXPECT_TRUE(text.contains("Dissolve"));
    EXPECT_TRUE(text.contains("/music/song.mp3"));
    EXPECT_TRUE(text.contains("Picture Path")) << text.toStdString();
    EXPECT_TRUE(text.contains("Effect"));
    EXPECT_EQ(PdfProbe::pages(pdf()), 1);
}

} // namespace
