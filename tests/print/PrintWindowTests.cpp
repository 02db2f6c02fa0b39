// The print window driven through its real handlers, printing to PDF files
// that poppler reads back (text, pages, pixels).
#include "app/AppFixture.h"
#include "print/PdfProbe.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "edit/EditArea.h"
#include "organizer/OrganizeArea.h"
#include "print/TPrntPrmpt1.h"
#include "help/THelpWin1.h"
#include "engines/core/HelpTopics.h"
#include "slideshow/SlideShowArea.h"

#include <QApplication>
#include <QFile>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Drives the print window through its own button handlers with scripted dialogs, and checks the
// result by reading back the PDF file the printer writes: page counts, page text and rendered
// pixels. Each test builds pictures, albums or slide shows under the fixture's root folder. It
// then opens the window with the main Print button on a chosen tab and points the printer at
// out.pdf with A4 paper and 10 mm margins, so page breaks and positions are stable. printOk queues
// a Print answer before clicking OK and then waits for the job, so lastResult and the file are
// final when the test reads them.
class PrintWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; the windows are then made before any test body runs.
        AppFixture::SetUp();
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
    }
    // Dereferences whatever findWindow returns, so it is only used once the print window has been
    // made.
    TPrntPrmpt1 &win() { return *findWindow<TPrntPrmpt1>(); }
    // Every print in a test writes this one file, so each read sees only the latest job.
    QString pdf(const QString &name = "out.pdf") const { return rootFile(name); }

    // Opens a picture file in the editor as the program does.
    void openInEditor(const QString &path)
    {
        // PictureLandsWhereThePreviewPutsIt expects the print window to show this stored file, not
        // the editor's later bitmap.
        Orvane1->CURRENT_PATH = path;
        Orvane1->Editor->OpenInEditor(QImage(path));
    }
    // Print on the active tab; the window then prints to a PDF file.
    void openPrintWindow(MainTab tab)
    {
        Orvane1->setActiveTab(tab);
        mainControl("PrintBtn")->click();
        // A failed ASSERT ends only this helper; the calling test keeps running and then fails on
        // win().
        ASSERT_NE(findWindow<TPrntPrmpt1>(), nullptr);
        // Output settings are applied to the window's own printer after it opens, so every test
        // measures against the same paint rectangle.
        win().Printer->setOutputFormat(QPrinter::PdfFormat);
        win().Printer->setPageSize(QPageSize(QPageSize::A4));
        win().Printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        win().Printer->setOutputFileName(pdf());
    }
    void printOk()
    {
        // Queued before the click so the scripted print dialog has its answer when it opens.
        dialogs->yesNoAnswers.push_back(true); // the print dialog: Print
        win().OKBtnClick();
        // Blocks until the job ends, so lastResult, StatusLabel and the PDF are complete before
        // any check.
        win().waitForPrint();
    }
    void addAlbum(const QString &name, const QList<QPair<QString, QString>> &pictures)
    {
        auto &store = models().albums;
        organizer::RecordDetails header;
        header.recordType = " A";
        header.name = name;
        store.saveRecord(name, header);
        // Each stamp ends in the picture's index padded to four digits, so the third picture gets
        // "0002" and entries keep their order.
        int n = 0;
        for (const auto &[path, description] : pictures)
            store.addEntry("DA", path, name, description, "Normal", "", QString("2024030509%1").arg(n++, 4, 10, QChar('0')));
    }
};

// Saves a picture of one flat colour, 60x40 unless a size is given, and returns the path so it can
// be used inline.
QString paintedPicture(const QString &path, QColor colour, QSize size = QSize(60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

TEST_F(PrintWindowTest, PrintButtonChoosesTheTabByTheActiveTab)
{
    struct Case {
        MainTab tab;
        const char *page;
    };
    // Order matters: tabs without a page of their own keep the page left by the case before, which
    // is TabItem3 after the SlideShow case.
    const Case cases[] = {{MainTab::Edit, "TabItem1"},
                          {MainTab::Organize, "TabItem2"},
                          {MainTab::SlideShow, "TabItem3"},
                          // other tabs leave it as it was
                          {MainTab::ThumbNails, "TabItem3"},
                          {MainTab::Batch, "TabItem3"},
                          {MainTab::MultiMedia, "TabItem3"},
                          {MainTab::CloudEMail, "TabItem3"}};
    for (const Case &c : cases) {
        // On the first pass there is no window yet, so there is nothing to hide.
        if (findWindow<TPrntPrmpt1>())
            win().CancelBtnClick(); // hidden: Print on every tab shows it again
        openPrintWindow(c.tab);
        EXPECT_TRUE(win().isVisible()) << int(c.tab);
        EXPECT_EQ(win().TabControl1->currentWidget()->objectName(), c.page);
    }
    EXPECT_TRUE(TPrntPrmpt1::PRNTPRMPT_FLG);
    EXPECT_EQ(win().windowTitle(), "Print Pictures, Favorites, and Slide Show Selections");
    // Cancel hides it; it stays made.
    TPrntPrmpt1 *made = findWindow<TPrntPrmpt1>();
    win().CancelBtnClick();
    EXPECT_FALSE(made->isVisible());
    openPrintWindow(MainTab::Edit);
    EXPECT_EQ(findWindow<TPrntPrmpt1>(), made);
}

TEST_F(PrintWindowTest, AlbumOfFivePicturesPrintsTwoPagesWithHeaders)
{
    QList<QPair<QString, QString>> pictures;
    // 70 characters: "0123456789" seven times, the last ten as letters.
    const QString longDescription = QString("0123456789").repeated(6) + "abcdefghij";
    // Hues 60 to 300 in steps of 60 give each of the five pictures its own colour.
    for (int i = 1; i <= 5; ++i)
        pictures.append({paintedPicture(rootFile(QString("Pictures/p%1.png").arg(i)), QColor::fromHsv(i * 60, 200, 200)),
                         i == 5 ? longDescription : QString("Picture number %1").arg(i)});
    addAlbum("Summer 2024", pictures);
    openPrintWindow(MainTab::Organize);
    // The single album made here must be the only entry and the one selected.
    ASSERT_EQ(win().CMBALBUMS->count(), 1);
    EXPECT_EQ(win().CMBALBUMS->currentText(), "Summer 2024");
    printOk();
    ASSERT_TRUE(win().lastResult().ok()) << win().lastResult().error.toStdString();
    EXPECT_EQ(win().lastResult().pages, 2);

    EXPECT_EQ(PdfProbe::pages(pdf()), 2);
    const QString one = PdfProbe::pageText(pdf(), 1), two = PdfProbe::pageText(pdf(), 2);
    // Page one must carry the whole header and the column headings, and below them rows 1 to 4.
    for (const char *header : {"Date", "Time", "Page No 1", "Summer 2024", "Picture", "Picture Description",
                               "Date Added/Updated", "----------"})
        EXPECT_TRUE(one.contains(header)) << header << "\n" << one.toStdString();
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(one.contains(QString("Picture number %1").arg(i)));
    // The fifth row's digits must be absent from page one, so five rows split 4 and 1 across the
    // pages.
    EXPECT_FALSE(one.contains("0123456789"));
    // The second page: its header with page number 2 and the one row left.
    EXPECT_TRUE(two.contains("Page No 2")) << two.toStdString();
    EXPECT_TRUE(two.contains("Summer 2024"));
    EXPECT_TRUE(two.contains("Picture Description"));
    EXPECT_FALSE(two.contains("Picture number"));
    // 70 characters: 65 on the first line, the rest with the date on the next.
    const QString whole = longDescription;
    ASSERT_EQ(whole.size(), 70);
    EXPECT_TRUE(two.contains(whole.left(65))) << two.toStdString();
    EXPECT_FALSE(two.contains(whole));
    EXPECT_TRUE(two.contains(whole.left(65) + " fghij 03/05/2024")) << "the rest and the date on the next line";
    // Header date and time from the clock, in the locale's short forms.
    EXPECT_TRUE(one.contains(QLocale().toString(clock->when.date(), QLocale::ShortFormat)));
    EXPECT_TRUE(win().StatusLabel->text().startsWith("Printed 2 pages"));

    // The preview shows the same two pages before printing.
    int previewPages = 0;
    // Counts the preview's pages from inside the modal dialog, after forcing a layout with
    // updatePreview.
    dialogs->modalActions.push_back([&](QDialog &d) {
        if (auto *pages = d.findChild<QPrintPreviewWidget *>()) {
            pages->updatePreview();
            previewPages = pages->pageCount();
        }
    });
    win().PreviewBtnClick();
    // The preview's title ends with the album's name.
    EXPECT_EQ(dialogs->last("modal")->title, "Print Preview - Summer 2024");
    EXPECT_EQ(previewPages, 2);
}

TEST_F(PrintWindowTest, PictureLandsWhereThePreviewPutsIt)
{
    const QString red = paintedPicture(rootFile("Pictures/red.png"), Qt::red, QSize(400, 300));
    openInEditor(red);
    // Unsaved edits in the editor are not printed: the file as stored is.
    QImage edited(400, 300, QImage::Format_RGB32);
    edited.fill(Qt::blue);
    Orvane1->Editor->Image1->setBitmap(edited);
    openPrintWindow(MainTab::Edit);
    EXPECT_EQ(win().Image1->Bitmap().pixelColor(5, 5), QColor(Qt::red));
    // Title and description default from the status text, and Label7 and Label9 mirror Edit1 and
    // Edit2 on the paper preview.
    EXPECT_EQ(win().Edit1->text(), "Picture of " + Orvane1->statusText());
    EXPECT_EQ(win().Label7->text(), win().Edit1->text());
    EXPECT_EQ(win().Edit2->text(), Orvane1->statusText() + " Description");
    win().Edit2->setText("Red square");
    EXPECT_EQ(win().Label9->text(), "Red square");

    // The preview: half the paper's size, in its lower right quarter.
    const QSize panel = win().Panel1->size();
    // For a 400x300 panel this gives the rectangle at (200, 150) sized 200x150.
    const QRect preview(panel.width() / 2, panel.height() / 2, panel.width() / 2, panel.height() / 2);
    win().Image1->setGeometry(preview);
    printOk();
    ASSERT_TRUE(win().lastResult().ok()) << win().lastResult().error.toStdString();

    const QPrinter &printer = *win().Printer;
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    // placePicture maps the preview rectangle on the panel into the paint rectangle in printer
    // pixels; the test takes it as the expected position.
    const print::PicturePlacement place = print::placePicture(preview, panel, paint.size());
    const int dpi = 100;
    // Scales printer pixels to the 100 dpi rendering: at a resolution of 1200, k is 1/12 and 600
    // printer pixels become 50.
    const double k = double(dpi) / printer.resolution();
    // Adding the paint rectangle's top-left brings in the margin, so the target is in whole-page
    // coordinates like the rendering.
    const QRect target((paint.topLeft() + place.picture.topLeft()) * k, place.picture.size() * k);
    const QImage page = PdfProbe::render(pdf(), 1, dpi);
    ASSERT_FALSE(page.isNull());
    auto colourAt = [&](QPoint p) { return page.pixelColor(p); };
    auto isRed = [&](QPoint p) {
        const QColor c = colourAt(p);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_TRUE(isRed(target.center()));
    // Probes sit 2 pixels inside the corners and 3 outside the edges, leaving room for rounding at
    // scaled borders.
    EXPECT_TRUE(isRed(target.topLeft() + QPoint(2, 2)));
    EXPECT_TRUE(isRed(target.bottomRight() - QPoint(2, 2)));
    EXPECT_FALSE(isRed(target.topLeft() - QPoint(3, 3)));
    EXPECT_FALSE(isRed(QPoint(target.left() - 3, target.center().y())));
    EXPECT_FALSE(isRed(QPoint(target.center().x(), target.top() - 3)));
    // Nothing of the unsaved blue edit anywhere on the page.
    for (int y = 0; y < page.height(); y += 7)
        for (int x = 0; x < page.width(); x += 7) {
            const QColor c = page.pixelColor(x, y);
            // Samples every 7th pixel each way; ASSERT stops at the first blue hit instead of
            // reporting thousands.
            ASSERT_FALSE(c.blue() > 200 && c.red() < 60) << x << "," << y;
        }
    const QString text = PdfProbe::text(pdf());
    EXPECT_TRUE(text.contains("Red square"));
    EXPECT_TRUE(text.contains("Picture of"));
    EXPECT_FALSE(text.contains("Picture Description")) << "no column headings over a picture";
}

TEST_F(PrintWindowTest, SlidersSizeAndPlaceThePreview)
{
    openInEditor(paintedPicture(rootFile("Pictures/big.png"), Qt::red, QSize(2000, 1500)));
    openPrintWindow(MainTab::Edit);
    // A large picture keeps the preview's size, centred on the paper.
    const QRect fitted = win().Image1->geometry();
    // Centring uses integer halving: a panel 300 wide and a preview 201 wide give x = 49.
    EXPECT_EQ(fitted.x(), (win().Panel1->width() - fitted.width()) / 2);
    EXPECT_EQ(fitted.y(), (win().Panel1->height() - fitted.height()) / 2);

    // Size mode: the horizontal slider sets the width.
    win().HScrollBar->setValue(50);
    // In size mode a slider's value is a percentage of its own length; 50 gives half the
    // horizontal bar's width.
    EXPECT_EQ(win().Image1->width(), win().HScrollBar->width() / 2);
    win().VScrollBar->setValue(50);
    // The vertical size is pinned exactly, so any change in the slider mapping shows up here.
    EXPECT_EQ(win().Image1->height(), win().VScrollBar->height() / 2 - 25);
    // Place mode: the vertical slider at 0 puts the picture at -25, moved to 44.
    win().RDPOS->click();
    win().HScrollBar->setValue(40);
    // In place mode the horizontal slider sets x as a percentage of the bar's width: 40 gives 40%
    // of it.
    EXPECT_EQ(win().Image1->x(), win().HScrollBar->width() * 40 / 100);
    win().VScrollBar->setValue(0);
    EXPECT_EQ(win().Image1->y(), 44);
    // Showing again sets size mode again.
    win().hide();
    openPrintWindow(MainTab::Edit);
    EXPECT_TRUE(win().RDSIZE->isChecked());
}

TEST_F(PrintWindowTest, PlaceModeKeepsThePictureOnThePaperAndThePage)
{
    openInEditor(paintedPicture(rootFile("Pictures/red.png"), Qt::red, QSize(400, 300)));
    openPrintWindow(MainTab::Edit);
    const QRect paper(QPoint(0, 0), win().Panel1->size());
    // A smaller picture first, then moved right and down as far as the sliders go.
    win().HScrollBar->setValue(30);
    win().VScrollBar->setValue(40);
    win().RDPOS->click();
    win().HScrollBar->setValue(100);
    EXPECT_TRUE(paper.contains(win().Image1->geometry())) << "the preview stays on the paper";
    // QRect::right() is x + width - 1, so equality means the preview touches the paper's right
    // edge without crossing it.
    EXPECT_EQ(win().Image1->geometry().right(), paper.right()) << "at the paper's right edge";
    win().VScrollBar->setValue(100);
    EXPECT_TRUE(paper.contains(win().Image1->geometry()));
    // Size mode past the paper: no larger than the paper.
    win().RDSIZE->click();
    // A size of 100 after the move must still be held within the paper.
    win().HScrollBar->setValue(100);
    EXPECT_TRUE(paper.contains(win().Image1->geometry()));
    win().RDPOS->click();
    win().HScrollBar->setValue(100);
    const QRect shown = win().Image1->geometry();
    ASSERT_TRUE(paper.contains(shown));

    printOk();
    ASSERT_TRUE(win().lastResult().ok()) << win().lastResult().error.toStdString();
    EXPECT_TRUE(win().StatusLabel->text().startsWith("Printed 1 page"));
    // The picture is on the printed page where the preview shows it.
    const QPrinter &printer = *win().Printer;
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    // The preview as shown must, once mapped, still fit inside the paint rectangle.
    const print::PicturePlacement place = print::placePicture(shown, paper.size(), paint.size());
    EXPECT_TRUE(QRect(QPoint(0, 0), paint.size()).contains(place.picture));
    const int dpi = 100;
    const double k = double(dpi) / printer.resolution();
    const QRect target((paint.topLeft() + place.picture.topLeft()) * k, place.picture.size() * k);
    const QImage page = PdfProbe::render(pdf(), 1, dpi);
    ASSERT_FALSE(page.isNull());
    auto isRed = [&](QPoint p) {
        const QColor c = page.pixelColor(p);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    };
    EXPECT_TRUE(isRed(target.center()));
    EXPECT_TRUE(isRed(target.topLeft() + QPoint(2, 2)));
    EXPECT_TRUE(isRed(target.bottomRight() - QPoint(2, 2)));
}

TEST_F(PrintWindowTest, SlideShowListPrintsPathEndingsAndMusic)
{
    auto &store = Orvane1->SlideShows->M.shows;
    const QString longPath = rootFile("Pictures/Holidays/2024/Summer/Beach/walk/IMG_0001.png");
    // The nested folders must exist before the picture can be saved there.
    QDir().mkpath(QFileInfo(longPath).path());
    paintedPicture(longPath, Qt::yellow);
    // The path is longer than 50 characters, so printing only its end is a real cut.
    ASSERT_GT(longPath.size(), 50);
    store.saveHeader("Trip", slideshow::ShowSettings{});
    store.addFile("Trip", longPath, " 5", "Dissolve", "20240305090702");
    store.addFile("Trip", rootFile("Music/song.mp3"), " 0", "", "20240305090703");
    // A show with music only starts on the first page, with no blank page first.
    store.saveHeader("Music only", slideshow::ShowSettings{});
    store.addFile("Music only", rootFile("Music/tune.mp3"), " 0", "", "20240305090704");
    openPrintWindow(MainTab::SlideShow);
    ASSERT_GE(win().CMBSLS->count(), 2);
    win().CMBSLS->setCurrentText("Trip");
    printOk();
    ASSERT_TRUE(win().lastResult().ok()) << win().lastResult().error.toStdString();
    QString text = PdfProbe::text(pdf());
    EXPECT_TRUE(text.contains(longPath.right(50))) << text.toStdString();
    // Exactly the last 50 characters print; 51 would take in one more character of the path.
    EXPECT_FALSE(text.contains(longPath.right(51)));
    EXPECT_TRUE(text.contains("Dissolve"));
    EXPECT_TRUE(text.contains(rootFile("Music/song.mp3")));
    EXPECT_TRUE(text.contains("Picture Path"));
    EXPECT_TRUE(text.contains("03/05/2024 09:07:02")) << "stored stamps print in their readable form";

    // The same window prints again, overwriting out.pdf.
    win().CMBSLS->setCurrentText("Music only");
    printOk();
    ASSERT_TRUE(win().lastResult().ok());
    EXPECT_EQ(PdfProbe::pages(pdf()), 1);
    EXPECT_TRUE(PdfProbe::pageText(pdf(), 1).contains("tune.mp3"));
}

TEST_F(PrintWindowTest, UserCausedFailuresGetClearMessages)
{
    // No picture in the editor.
    openPrintWindow(MainTab::Edit);
    // The warning is expected before any print dialog, so no print dialog is counted.
    win().OKBtnClick();
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("no picture to print"));
    EXPECT_EQ(dialogs->count("print"), 0);
    // No album at all.
    openPrintWindow(MainTab::Organize);
    win().OKBtnClick();
    EXPECT_TRUE(dialogs->last("warning")->text.contains("no photo album"));
    // An album without pictures, and one whose picture is gone.
    addAlbum("Empty", {});
    addAlbum("Gone", {{rootFile("Pictures/missing.png"), "Missing one"}});
    openPrintWindow(MainTab::Organize);
    win().CMBALBUMS->setCurrentText("Empty");
    win().OKBtnClick();
    EXPECT_TRUE(dialogs->last("warning")->text.contains("has no pictures"));
    win().CMBALBUMS->setCurrentText("Gone");
    printOk();
    // A missing picture does not fail the job: it warns with the path and prints placeholder text.
    EXPECT_TRUE(win().lastResult().ok());
    EXPECT_TRUE(dialogs->last("warning")->text.contains(rootFile("Pictures/missing.png")));
    EXPECT_TRUE(PdfProbe::text(pdf()).contains("Picture not found"));
    // The print dialog declined: nothing printed.
    QFile::remove(pdf());
    // No answer is queued here, unlike in printOk.
    win().OKBtnClick(); // the scripted print dialog answers Cancel
    EXPECT_FALSE(win().isPrinting());
    EXPECT_FALSE(QFileInfo::exists(pdf()));
    // A PDF file that cannot be written: the printer cannot start.
    win().Printer->setOutputFileName(rootFile("no/such/folder/out.pdf"));
    // Counting first checks that exactly one more warning is raised.
    const int warnings = dialogs->count("warning");
    printOk();
    EXPECT_FALSE(win().lastResult().ok());
    EXPECT_EQ(dialogs->count("warning"), warnings + 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("printer could not be started"));
}

TEST_F(PrintWindowTest, CancelStopsARunningJobAndTheWindowStays)
{
    const QString photo = paintedPicture(rootFile("Pictures/p.png"), Qt::darkGreen, QSize(800, 600));
    QList<QPair<QString, QString>> pictures;
    // 120 copies of an 800x600 picture make the job long enough to still be running when Cancel is
    // clicked.
    for (int i = 0; i < 120; ++i) {
        const QString copy = rootFile(QString("Pictures/p%1.png").arg(i, 3, 10, QChar('0')));
        QFile::copy(photo, copy);
        pictures.append({copy, QString("Row %1").arg(i)});
    }
    addAlbum("Long", pictures);
    openPrintWindow(MainTab::Organize);
    dialogs->yesNoAnswers.push_back(true);
    win().OKBtnClick();
    // Straight after OKBtnClick the job must still be running, so the handler does not block until
    // printing ends.
    ASSERT_TRUE(win().isPrinting());
    EXPECT_FALSE(win().OKBtn->isEnabled());
    EXPECT_TRUE(win().PrintProgress->isVisible());
    EXPECT_EQ(win().CancelBtn->toolTip(), "Stop printing");
    win().CancelBtnClick(); // stops the job, not the window
    // Lets the cancelled job wind down before its result is read.
    win().waitForPrint();
    EXPECT_TRUE(win().isVisible());
    EXPECT_TRUE(win().lastResult().cancelled());
    EXPECT_FALSE(win().lastResult().ok());
    EXPECT_EQ(win().StatusLabel->text(), "Printing was cancelled.");
    EXPECT_TRUE(win().OKBtn->isEnabled());
    EXPECT_FALSE(win().PrintProgress->isVisible());
    EXPECT_EQ(dialogs->count("warning"), 0) << "a cancel is no failure";
    // Cancel again closes the window.
    win().CancelBtnClick();
    EXPECT_FALSE(win().isVisible());
}

TEST_F(PrintWindowTest, AccessibleNamesAndHints)
{
    openPrintWindow(MainTab::Edit);
    for (QWidget *w : std::initializer_list<QWidget *>{win().Panel1, win().Image1, win().HScrollBar, win().VScrollBar,
                                                       win().RDSIZE, win().RDPOS, win().Edit1, win().Edit2,
                                                       win().CMBALBUMS, win().CMBSLS, win().OKBtn, win().CancelBtn,
                                                       win().HelpBtn, win().PrintProgress}) {
        // Each control needs an accessible name that is more than its object name.
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->accessibleName(), w->objectName());
    }
    // Tooltips are compared word for word, so any change to their text must be made here too.
    EXPECT_EQ(win().Image1->toolTip(), "Photo Postion on Paper");
    EXPECT_EQ(win().OKBtn->toolTip(), "Print Photo");
    EXPECT_EQ(win().CancelBtn->toolTip(), "Close Photo Print Window");
    EXPECT_EQ(win().HelpBtn->toolTip(), "Help with Printing Photos");
    EXPECT_EQ(win().CMBALBUMS->accessibleName(), "Select Photo Album");

    // Help opens the help window on printing.
    win().HelpBtnClick();
    ASSERT_NE(findWindow<THelpWin1>(), nullptr);
    EXPECT_TRUE(findWindow<THelpWin1>()->isVisible());
    // Help must open on the printing topic.
    EXPECT_EQ(findWindow<THelpWin1>()->CurrentTopic, int(orvane::HelpPrinting));
    EXPECT_FALSE(Orvane1->FRMPRINT_FLG) << "cleared once the topic is chosen";
}

} // namespace
