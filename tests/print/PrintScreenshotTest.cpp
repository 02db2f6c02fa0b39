// The print window as a person sees it under a real X server: the picture on
// the paper, and the page preview of an album list (kept in docs/screenshots
// by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "organizer/OrganizeArea.h"
#include "print/TPrntPrmpt1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTabWidget>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Captures the print window for screenshots under a real X server, in two states. The first has
// one painted picture opened in the editor and placed at a fixed spot on the paper. The second has
// a five-picture album on the Organize tab, with its print preview captured from inside the modal
// dialog. The same print window object `w` serves both captures. Each capture must hold more than
// a handful of distinct colours, and the preview must show two pages.
class PrintScreenshotTest : public AppFixture {};

// Paints a 640x480 scene and saves it to path: a sky fill, a ground ellipse centred at y 520
// (below the bottom edge, so only its top shows) and a yellow disc of radius 50 near the upper
// right. The shapes keep the captures from being one flat colour.
QString paintedPhoto(const QString &path, QColor sky, QColor ground)
{
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), sky);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(200, 520), 420, 220);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPoint(500, 110), 50, 50);
    p.end();
    img.save(path);
    return path;
}

TEST_F(PrintScreenshotTest, PictureOnThePaperAndAnAlbumListPreview)
{
    // Without a display the capture cannot work, so the test is skipped rather than failed.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    const QString beach = paintedPhoto(rootFile("Pictures/beach.png"), QColor(120, 190, 250), QColor(240, 210, 150));
    Orvane1->CURRENT_PATH = beach;
    Orvane1->Editor->OpenInEditor(QImage(beach));
    Orvane1->setActiveTab(MainTab::Edit);
    mainControl("PrintBtn")->click();
    TPrntPrmpt1 &w = *findWindow<TPrntPrmpt1>();
    w.Edit1->setText("Beach in June");
    w.Edit2->setText("The bay at noon, from the dunes");
    // A fixed geometry puts the picture in the same place on every run.
    w.Image1->setGeometry(30, 40, 200, 150);
    const QImage paper = shootWindow(&w, "print-picture");
    // More than 20 colours shows that the window painted the picture and its text, not a blank
    // frame.
    EXPECT_GT(distinctColours(paper), 20);

    // An album of five pictures, previewed as the pages that will print.
    auto &store = models().albums;
    organizer::RecordDetails header;
    header.recordType = " A";
    header.name = "Summer 2026";
    store.saveRecord(header.name, header);
    const QColor colours[][2] = {{QColor(120, 190, 250), QColor(240, 210, 150)},
                                 {QColor(150, 200, 255), QColor(70, 160, 60)},
                                 {QColor(250, 140, 90), QColor(60, 50, 90)},
                                 {QColor(200, 220, 240), QColor(90, 90, 100)},
                                 {QColor(255, 200, 210), QColor(120, 180, 90)}};
    const char *descriptions[] = {"The beach at noon", "A meadow in the hills", "Dusk over the lake",
                                  "The harbour wall", "Garden with roses and a long path between the old apple trees"};
    // Each stamp ends in i*7 padded to four digits, so i = 3 gives "0021" and the five entries get
    // increasing stamps.
    for (int i = 0; i < 5; ++i)
        store.addEntry("DA", paintedPhoto(rootFile(QString("Pictures/p%1.png").arg(i)), colours[i][0], colours[i][1]),
                       header.name, descriptions[i], "Normal", "", QString("2026061209%1").arg(i * 7, 4, 10, QChar('0')));
    Orvane1->setActiveTab(MainTab::Organize);
    mainControl("PrintBtn")->click();
    // A fixed A4 page keeps the capture and the page count independent of the default printer.
    w.Printer->setPageSize(QPageSize(QPageSize::A4));
    const QImage favorites = shootWindow(&w, "print-favorites");
    EXPECT_GT(distinctColours(favorites), 10);
    int pages = 0;
    // Runs when the preview opens as a modal dialog; `pages` is captured by reference and read
    // after PreviewBtnClick returns.
    dialogs->modalActions.push_back([&](QDialog &preview) {
        auto *view = preview.findChild<QPrintPreviewWidget *>();
        ASSERT_NE(view, nullptr);
        view->updatePreview();
        view->fitInView();
        pages = view->pageCount();
        const QImage shot = shootWindow(&preview, "print-album-preview");
        EXPECT_GT(distinctColours(shot), 20);
    });
    w.PreviewBtnClick();
    EXPECT_EQ(pages, 2);
}

} // namespace
