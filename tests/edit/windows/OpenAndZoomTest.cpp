// Opening pictures on the Edit tab: fitted to the picture area (never
// enlarged), 100 % and back one key away, the zoom in the status bar,
// drawing at any zoom, a large HEIF grid read with progress and Cancel, and
// a dropped file marked unsaved like any other change.
#include "app/AppFixture.h"
#include "PictureChecks.h"
#include "../../engines/codec/HeifGridFixture.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "edit/ColorPanel.h"
#include "widgets/ImageControl.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTabWidget>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class OpenAndZoomTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        Orvane1->setActiveTab(MainTab::Edit);
        QDir().mkpath(rootFile("Photos"));
        QApplication::processEvents();
    }

    void open(const QString &file)
    {
        dialogs->openNext({file}, 1);
        Orvane1->TOpenBtnClick();
        QApplication::processEvents();
    }
    QString picture(const QString &name, int w, int h, QRgb colour = 0xFF808080) const
    {
        return writePicture(rootFile("Photos/" + name), w, h, colour);
    }
    EditArea &editor() const { return *Orvane1->Editor; }
    QSize area() const { return editor().ScrollBox1->viewport()->size(); }
    QString zoomText() const
    {
        auto *label = mainControl<QStatusBar>("StatusBar1")->findChild<QLabel *>("ZoomLabel");
        return label ? label->text() : QString();
    }
};

} // namespace

TEST_F(OpenAndZoomTest, LargePictureOpensFittedAndOneKeyShowsItAtFullSize)
{
    TImage *image = editor().Image1;
    QScrollArea *box = editor().ScrollBox1;
    open(picture("large.png", 1800, 1200));
    ASSERT_EQ(image->Bitmap().size(), QSize(1800, 1200));
    // Fitted: the whole picture in the area, no scroll bars.
    const double fitted = qMin(double(area().width()) / 1800, double(area().height()) / 1200);
    ASSERT_LT(fitted, 0.95) << "the picture area is as large as the picture";
    EXPECT_NEAR(image->shownZoom(), fitted, 0.01);
    EXPECT_LE(image->width(), area().width());
    EXPECT_LE(image->height(), area().height());
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(zoomText().contains(QString::number(qRound(fitted * 100)) + " %")) << zoomText().toStdString();

    // 100 %: the picture's own pixels, scrolled from the top left corner.
    ASSERT_NE(editor().ActualSizeAction, nullptr);
    EXPECT_EQ(editor().ActualSizeAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(editor().FitAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    editor().ActualSizeAction->trigger();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(image->shownZoom(), 1.0);
    EXPECT_EQ(image->size(), QSize(1800, 1200));
    EXPECT_EQ(image->mapTo(box->widget(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(zoomText().contains("100 %")) << zoomText().toStdString();

    // And back to fitted.
    editor().FitAction->trigger();
    QApplication::processEvents();
    EXPECT_NEAR(image->shownZoom(), fitted, 0.01);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);

    // Zoom In goes on from the zoom shown.
    editor().MenuItem19->trigger();
    QApplication::processEvents();
    EXPECT_NEAR(image->shownZoom(), fitted + 0.05, 0.01);

    // The next picture opens fitted again.
    editor().ActualSizeAction->trigger();
    open(picture("next.png", 1500, 1500));
    EXPECT_NEAR(image->shownZoom(), qMin(double(area().width()) / 1500, double(area().height()) / 1500), 0.01);
}

TEST_F(OpenAndZoomTest, SmallPictureIsNeverEnlarged)
{
    open(picture("small.png", 40, 30));
    TImage *image = editor().Image1;
    EXPECT_DOUBLE_EQ(image->shownZoom(), 1.0);
    // Centred in the area.
    const QPointF centre = image->mapTo(editor().ScrollBox1->viewport(), image->fromBitmap({20, 15}).toPoint());
    EXPECT_NEAR(centre.x(), area().width() / 2.0, 2);
    EXPECT_NEAR(centre.y(), area().height() / 2.0, 2);
    EXPECT_TRUE(zoomText().contains("100 %")) << zoomText().toStdString();
}

// The drawing tools take the pointer where the picture shows under it,
// fitted or zoomed.
TEST_F(OpenAndZoomTest, DrawingLandsWhereThePointerIsAtAnyZoom)
{
    struct Case {
        const char *name;
        std::function<void()> zoom;
    };
    const Case cases[] = {
        {"fitted", [] {}},
        {"100 %", [this] { editor().ActualSizeAction->trigger(); }},
        {"zoomed out from fitted", [this] { editor().MenuItem20->trigger(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(picture(QStringLiteral("wide.png"), 1400, 1000, 0xFF808080));
        c.zoom();
        QApplication::processEvents();
        TImage *image = editor().Image1;
        editor().TabControl2->setCurrentWidget(editor().TabItem7);
        editor().Draw->TrackBar2->setValue(9);
        editor().Draw->ColorPanel1->setColor(QColor(Qt::red));
        editor().Draw->TDLineClick();
        emit image->pressed(Qt::LeftButton, image->fromBitmap({300, 500}));
        emit image->released(Qt::LeftButton, image->fromBitmap({1200, 500}));
        const QImage drawn = image->Bitmap();
        EXPECT_TRUE(near(drawn.pixel(800, 500), 0xFFFF0000));
        EXPECT_TRUE(near(drawn.pixel(310, 500), 0xFFFF0000));
        EXPECT_TRUE(near(drawn.pixel(200, 500), 0xFF808080));
        EXPECT_TRUE(near(drawn.pixel(800, 400), 0xFF808080));
        editor().Draw->ResetDrawModes();
        dialogs->clickInNextModal("CancelBtn");
        editor().ChkSaveEdits();
    }
}

// Dropping a file on the picture is a change like any other: marked unsaved
// (closing or opening another picture asks), and an undo step of its own.
TEST_F(OpenAndZoomTest, DroppedFileIsMarkedUnsavedAndCanBeUndone)
{
    const QString opened = picture("opened.png", 60, 40, 0xFFFF0000);
    open(opened);
    ASSERT_FALSE(Orvane1->NEEDSAVE_FLG);
    const int steps = Orvane1->IMAGE_ARRPOS;
    emit editor().Image1->fileDropped(picture("dropped.png", 50, 50, 0xFF00FF00));
    EXPECT_EQ(editor().Image1->Bitmap().pixel(0, 0), 0xFF00FF00);
    EXPECT_TRUE(Orvane1->NEEDSAVE_FLG);
    EXPECT_EQ(Orvane1->IMAGE_ARRPOS, steps + 1);
    EXPECT_EQ(editor().EditTab->RSzeWBtn->text(), "50");
    // Opening another picture asks about the dropped one.
    dialogs->clickInNextModal("CancelBtn");
    open(picture("other.png", 30, 30, 0xFF0000FF));
    const Asked *asked = dialogs->last("modal");
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->text.contains("opened.png")) << asked->text.toStdString();

    // Undo brings back the picture from before the drop.
    open(opened);
    emit editor().Image1->fileDropped(picture("dropped.png", 50, 50, 0xFF00FF00));
    editor().Undo->UndoBtnClick();
    EXPECT_EQ(editor().Image1->Bitmap().size(), QSize(60, 40));
    EXPECT_TRUE(near(editor().Image1->Bitmap().pixel(0, 0), 0xFFFF0000));

    // A file that does not load changes nothing, not even the mark.
    Orvane1->NEEDSAVE_FLG = false;
    QFile bad(rootFile("Photos/bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    emit editor().Image1->fileDropped(bad.fileName());
    EXPECT_FALSE(Orvane1->NEEDSAVE_FLG);
    EXPECT_EQ(dialogs->count("error"), 0);
}

// A HEIF grid of thousands of tiles is read with the status bar counting
// its tiles and a Cancel button; cancelled, the picture being edited stays.
TEST_F(OpenAndZoomTest, LargeHeifGridShowsProgressAndCanBeCancelled)
{
    using namespace orvane::testing::heifgrid;
    std::vector<Coded> tiles;
    for (int i = 0; i < 4; ++i)
        tiles.push_back(encodeTile(numberedTile({64, 64}, i)));
    ASSERT_TRUE(tiles.front().ok());
    const QString big = rootFile("Photos/grid.heic");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gridFile(tiles, 100, 100)); // 6400 x 6400 in 10,000 tiles
    }
    const QString before = picture("before.png", 60, 40, 0xFFFF0000);
    open(before);
    const qint64 shown = editor().Image1->Bitmap().cacheKey();

    auto *busy = mainControl<QStatusBar>("StatusBar1")->findChild<QProgressBar *>("PictureBusy");
    ASSERT_NE(busy, nullptr);
    int counted = 0, ticks = 0;
    bool cancelShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        auto *cancel = mainControl<QStatusBar>("StatusBar1")->findChild<QToolButton *>("OpenCancelBtn");
        cancelShown = cancelShown || (cancel && cancel->isVisible());
        if (busy->isVisible() && busy->maximum() > 0 && busy->value() > 0)
            ++counted;
        if (counted >= 2 && cancel)
            cancel->click();
    });
    watch.start(20);
    open(big);
    watch.stop();
    EXPECT_GT(ticks, 0) << "the GUI thread was blocked while the picture was read";
    EXPECT_TRUE(cancelShown);
    EXPECT_GE(counted, 2) << "no progress shown";
    EXPECT_EQ(editor().Image1->Bitmap().cacheKey(), shown) << "the cancelled picture replaced the one being edited";
    EXPECT_EQ(Orvane1->CURRENT_PATH, before);
    EXPECT_EQ(dialogs->count("error"), 0);
    EXPECT_TRUE(Orvane1->statusText().contains("cancelled")) << Orvane1->statusText().toStdString();
    EXPECT_FALSE(busy->isVisible());
    EXPECT_FALSE(mainControl<QStatusBar>("StatusBar1")->findChild<QToolButton *>("OpenCancelBtn")->isVisible());

    // Read to its end, a smaller grid opens, fitted.
    const QString small = rootFile("Photos/small-grid.heic");
    {
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gridFile(tiles, 24, 16));
    }
    open(small);
    EXPECT_EQ(editor().Image1->Bitmap().size(), QSize(24 * 64, 16 * 64));
    EXPECT_EQ(Orvane1->CURRENT_PATH, small);
    EXPECT_LT(editor().Image1->shownZoom(), 1.0);
}
