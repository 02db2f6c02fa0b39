// The picture viewer: LoadPicture's fields, the Open button by tab, the
// opened-pictures history behind Previous and Next, the placement of the
// picture in its scroll box, the Batch list, a dropped file, the picture's
// clicks and menu, and pictures that do not decode.
#include "BrowseFixture.h"

#include "core/Errors.h"
#include "edit/EditPanels.h"

#include <QAction>
#include <QBuffer>
#include <QListWidget>
#include <QLabel>
#include <QTimer>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

// Drives the main window's picture viewer through a fixture whose dialogs object takes queued
// answers for the open dialog and records every dialog shown, then checks the window's shared
// fields, the editor's picture slots and its scroll box. Each test starts on the Edit tab with its
// own Photos folder, and the helpers write single-colour pictures and open them with
// TOpenBtnClick, so the colour at pixel (0,0) tells which picture is shown. Previous and Next walk
// OpenedPictures by OpenedPicturesPos without touching the current path. A parameterised suite
// opens a JPEG cut in half four ways and expects the same status-bar warning each time.
class PictureViewerTest : public BrowseFixture {
protected:
    void SetUp() override
    {
        BrowseFixture::SetUp();
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        // The Open button acts by tab, so the tests start on Edit and switch tab only where they
        // check another tab's behaviour.
        Orvane1->setActiveTab(MainTab::Edit);
        // Every file a test writes goes here through picture(), writeText or writeBytes.
        dir = folder("Photos");
    }

    // Opens files with the Open button on the active tab.
    void open(const QStringList &files, int filterIndex = 1)
    {
        // The answer must be queued before the click: with nothing queued the dialog counts as
        // cancelled, as CancelledDialogChangesNothing relies on. filterIndex is the filter the
        // dialog reports as chosen.
        dialogs->openNext(files, filterIndex);
        Orvane1->TOpenBtnClick();
    }
    QString picture(const QString &name, QRgb colour, int w = 40, int h = 30) const
    {
        // Writes a w by h picture filled with one colour and returns its path.
        return writePicture(in(dir, name), w, h, colour);
    }
    // Test pictures are a single colour, so one pixel of Image1 is enough to tell them apart.
    static QRgb shownColour() { return Orvane1->Editor->Image1->Bitmap().pixel(0, 0); }

    QString dir;
};

TEST_F(PictureViewerTest, OpeningOnTheEditTabFillsTheSlotsAndTheSharedFields)
{
    const QString a = picture("sunset.png", 0xFFAA3300, 64, 48);
    // HLDPATH2 seeds the file name the open dialog is asked with, checked against asked->fileName
    // below.
    Orvane1->HLDPATH2 = a;
    // Filter and index are read before opening because choosing index 3 overwrites
    // OpenDialog1FilterIndex, while the dialog must have been asked with the earlier values.
    const QString filter = Orvane1->OpenDialog1Filter;
    const int filterIndex = Orvane1->OpenDialog1FilterIndex;
    open({a}, 3);
    TOrvane1 &m = *Orvane1;
    const Asked *asked = dialogs->last("open");
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, "Open Pictures To View or Add To Favorites or Slide Show");
    EXPECT_EQ(asked->fileName, a);
    EXPECT_EQ(asked->filter, filter);
    EXPECT_EQ(asked->filterIndex, filterIndex);
    EXPECT_EQ(m.OpenDialog1FilterIndex, 3); // the dialog opens with the user's last choice next time
    EXPECT_EQ(m.CURRENT_PATH, a);
    // Opened from the Edit tab, SETFOLDER keeps a trailing FILE_DELIM; the ThumbNails open
    // compares it without one.
    EXPECT_EQ(m.SETFOLDER, dir + m.FILE_DELIM);
    EXPECT_EQ(m.Editor->Image1->Bitmap().size(), QSize(64, 48));
    // Image2, Image3 and Image6 all receive the same bitmap as Image1.
    EXPECT_EQ(m.Editor->Image2->Bitmap(), m.Editor->Image1->Bitmap());
    EXPECT_EQ(m.Editor->Image3->Bitmap(), m.Editor->Image1->Bitmap());
    EXPECT_EQ(m.Editor->Image6->Bitmap(), m.Editor->Image1->Bitmap());
    // The resize buttons show the picture's height and width as text, here 48 and 64.
    EXPECT_EQ(m.Editor->EditTab->RSzeHBtn->text(), "48");
    EXPECT_EQ(m.Editor->EditTab->RSzeWBtn->text(), "64");
    EXPECT_EQ(m.PICTFILENAME, "sunset.png");
    EXPECT_EQ(m.LASTPICTURE, a);
    EXPECT_EQ(m.CURRENT_PHOTOPATH, a);
    EXPECT_EQ(m.statusText(), a);
    EXPECT_TRUE(mainControl("SendPictBtn")->isEnabled());
    EXPECT_EQ(m.HLDPATH2, a);
    EXPECT_EQ(m.OpenedPictures, QStringList({a}));
    EXPECT_EQ(m.OpenedPicturesPos, 0);
}

TEST_F(PictureViewerTest, PreviousAndNextWalkTheHistoryWithoutChangingTheCurrentPicture)
{
    const QString a = picture("a.png", 0xFFFF0000), b = picture("b.png", 0xFF00FF00), c = picture("c.png", 0xFF0000FF);
    open({a});
    open({b});
    open({c});
    // Recorded so that browsing the history can be shown to add no edit snapshots.
    const int snapshots = Orvane1->IMAGE_ARRPOS;
    // Two steps back from position 2 reach position 0, the red picture a.
    Orvane1->Editor->TPrevBtnClick();
    Orvane1->Editor->TPrevBtnClick();
    EXPECT_EQ(shownColour(), 0xFFFF0000);
    EXPECT_EQ(Orvane1->statusText(), a);
    Orvane1->Editor->TPrevBtnClick(); // not below the first entry
    EXPECT_EQ(shownColour(), 0xFFFF0000);
    EXPECT_EQ(Orvane1->OpenedPicturesPos, 0);
    Orvane1->Editor->TNextBtnClick();
    EXPECT_EQ(shownColour(), 0xFF00FF00);
    EXPECT_EQ(Orvane1->statusText(), b);
    // Next shows b, yet CURRENT_PATH, LASTPICTURE and Image2 still hold c: walking the history
    // changes only the shown picture and the status bar.
    EXPECT_EQ(Orvane1->CURRENT_PATH, c);
    EXPECT_EQ(Orvane1->LASTPICTURE, c);
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap().pixel(0, 0), 0xFF0000FF);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({a, b, c}));
    EXPECT_EQ(Orvane1->IMAGE_ARRPOS, snapshots);
    // From position 1 the first Next reaches 2 and the second stops there.
    Orvane1->Editor->TNextBtnClick();
    Orvane1->Editor->TNextBtnClick(); // not beyond the last entry
    EXPECT_EQ(Orvane1->OpenedPicturesPos, 2);
    EXPECT_EQ(shownColour(), 0xFF0000FF);
}

TEST_F(PictureViewerTest, PreviousAndNextWithAnEmptyHistoryDoNothing)
{
    Orvane1->Editor->TPrevBtnClick();
    Orvane1->Editor->TNextBtnClick();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    // An empty history keeps position -1, and neither button raises an error.
    EXPECT_EQ(Orvane1->OpenedPicturesPos, -1);
    EXPECT_EQ(dialogs->count("error"), 0);
}

TEST_F(PictureViewerTest, TheSamePictureTwiceIsTwiceInTheHistory)
{
    const QString a = picture("a.png", 0xFFFF0000);
    open({a});
    open({a});
    // Opening the same path again appends it, and the position moves to the new last index.
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({a, a}));
    EXPECT_EQ(Orvane1->OpenedPicturesPos, 1);
}

TEST_F(PictureViewerTest, SmallPictureIsCentredAndLargeOneScrollsFromTheTopLeft)
{
    TImage *image = Orvane1->Editor->Image1;
    QScrollArea *box = Orvane1->Editor->ScrollBox1;
    // Events are processed first so the scroll box has its laid-out viewport size before the
    // picture is placed.
    QApplication::processEvents();
    open({picture("small.png", 0xFF808080, 40, 30)});
    QApplication::processEvents();
    // Shown at its own size (never enlarged), centred.
    EXPECT_DOUBLE_EQ(image->shownZoom(), 1.0);
    // fromBitmap maps the bitmap's centre (20,15) of the 40 by 30 picture into widget coordinates;
    // within 2 pixels of the viewport centre allows for rounding.
    const QPoint centre = image->mapTo(box->viewport(), image->fromBitmap({20, 15}).toPoint());
    EXPECT_NEAR(centre.x(), box->viewport()->rect().center().x(), 2);
    EXPECT_NEAR(centre.y(), box->viewport()->rect().center().y(), 2);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);

    // A large picture opens fitted to the area; at 100 % it is shown at full
    // size from the top left corner and the box scrolls.
    open({picture("large.png", 0xFF808080, 3000, 2000)});
    QApplication::processEvents();
    // Fitted below 100 % with no horizontal scroll range; ActualSizeAction then switches to full
    // size.
    EXPECT_LT(image->shownZoom(), 1.0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0);
    Orvane1->Editor->ActualSizeAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(image->size(), QSize(3000, 2000));
    // At full size the image sits at the content widget's origin, the top left, not centred.
    EXPECT_EQ(image->mapTo(box->widget(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
}

// Opened from the ThumbNails tab (the Edit tab hidden meanwhile), a large
// picture is fitted to the area once the Edit tab shows, and at 100 % gets
// its scroll bars.
TEST_F(PictureViewerTest, LargePictureOpenedFromTheThumbnailsScrolls)
{
    picture("large.png", 0xFF808080, 3000, 2000);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    // large.png is the only picture in the folder, so row 0 is it.
    list(dir);
    Orvane1->Thumbs->ListBox7->setCurrentRow(0);
    Orvane1->Thumbs->ListBox7DblClick();
    ASSERT_EQ(Orvane1->activeTab(), MainTab::Edit);
    QApplication::processEvents();
    QScrollArea *box = Orvane1->Editor->ScrollBox1;
    TImage *image = Orvane1->Editor->Image1;
    // The fit zoom is the smaller of the two ratios: a 600 by 500 viewport gives min(0.2, 0.25) =
    // 0.2, the width limiting.
    EXPECT_NEAR(image->shownZoom(),
                qMin(box->viewport()->width() / 3000.0, box->viewport()->height() / 2000.0), 0.01);
    Orvane1->Editor->ActualSizeAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(image->size(), QSize(3000, 2000));
    // The scroll box's content widget grows to the picture's size, which is what gives both bars
    // their range.
    EXPECT_EQ(box->widget()->size(), QSize(3000, 2000));
    EXPECT_GT(box->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible());
}

TEST_F(PictureViewerTest, EachPictureOpenedStartsItsHistoryAtStepOne)
{
    const QString a = picture("a.png", 0xFFFF0000);
    // A high step count stands for a long edit history of an earlier picture.
    Orvane1->IMAGE_ARRPOS = 300; // a long history of the picture before
    open({a});
    EXPECT_EQ(Orvane1->IMAGE_ARRPOS, 1);
    // The first snapshot's name is the file's base name with @1 before the extension.
    EXPECT_EQ(Orvane1->DRWIMAGE_ARR[1][0], "a@1.png");
    open({a}); // opened again: a history of its own again
    EXPECT_EQ(Orvane1->IMAGE_ARRPOS, 1);
    EXPECT_EQ(Orvane1->OpenedPictures.size(), 2);
}

TEST_F(PictureViewerTest, ThumbNailsTabOpenListsTheChosenFilesFolder)
{
    const QString a = picture("a.png", 0xFFFF0000);
    // b is written but never opened; listing the folder must still show it.
    picture("b.png", 0xFF00FF00);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    open({a});
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    EXPECT_EQ(Orvane1->SETFOLDER, dir);
    // The window title is HLDCAPTION, a dash and the listed folder.
    EXPECT_EQ(Orvane1->windowTitle(), Orvane1->HLDCAPTION + " - " + dir);
    EXPECT_EQ(listedNames(), QStringList({"a.png", "b.png"}));
    EXPECT_EQ(Orvane1->HLDPATH2, Orvane1->CURRENT_PATH); // no picture open: empty
}

TEST_F(PictureViewerTest, CancelledDialogChangesNothing)
{
    // The same check on three tabs, since Open takes a different path on each.
    for (MainTab tab : {MainTab::MultiMedia, MainTab::Batch, MainTab::Edit}) {
        Orvane1->setActiveTab(tab);
        Orvane1->HLDPATH2 = "remembered";
        Orvane1->TOpenBtnClick(); // no answer queued: cancelled
        EXPECT_EQ(Orvane1->HLDPATH2, "remembered");
        // A cancel must add nothing to the Batch list or the history.
        EXPECT_EQ(Orvane1->Batch->ListBox11->count(), 0);
        EXPECT_TRUE(Orvane1->OpenedPictures.isEmpty());
    }
}

TEST_F(PictureViewerTest, BatchOpenListsTheFilesAndDoubleClickOpensWithoutAPreviousPicture)
{
    // a is 80 by 60 so its preview and opened size can be checked; broken is a text file named
    // .jpg.
    const QString a = picture("a.png", 0xFFFF0000, 80, 60), b = picture("b.png", 0xFF00FF00);
    const QString broken = writeText(in(dir, "broken.jpg"));
    Orvane1->setActiveTab(MainTab::Batch);
    // On the Batch tab the chosen filter index is kept in HLDFILTER_INDEX.
    open({a, broken, b}, 4);
    QListWidget *batch = Orvane1->Batch->ListBox11;
    // All three files are listed, the undecodable one included.
    ASSERT_EQ(batch->count(), 3);
    EXPECT_EQ(batch->currentRow(), 0);
    EXPECT_EQ(Orvane1->HLDFILTER_INDEX, 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(batch->item(i)->sizeHint().height(), 60);
    EXPECT_EQ(batch->item(1)->data(Qt::UserRole).toString(), broken);
    // The broken file's row keeps its path in UserRole data but gets no item widget.
    EXPECT_EQ(batch->itemWidget(batch->item(1)), nullptr); // kept, without picture and label
    QWidget *first = batch->itemWidget(batch->item(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->findChild<TImage *>("BatchImage")->x(), 15);
    auto *label = first->findChild<QLabel *>("BatchLabel");
    EXPECT_EQ(label->text(), a);
    EXPECT_EQ(label->pos(), QPoint(85, 5));
    EXPECT_TRUE(label->wordWrap());
    // The first file is in the batch previews, when the Batch tab has them.
    if (auto *preview = Orvane1->findChild<TImage *>("Image5")) {
        EXPECT_EQ(preview->Bitmap().size(), QSize(80, 60));
    }

    // Double-click opens the current row, a; HLDPATH and Image3 stay empty because nothing was
    // open before.
    Orvane1->Batch->ListBox11DblClick();
    EXPECT_EQ(Orvane1->CURRENT_PATH, a);
    EXPECT_TRUE(Orvane1->HLDPATH.isEmpty());
    EXPECT_TRUE(Orvane1->Editor->Image3->isEmpty());
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(80, 60));
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap(), Orvane1->Editor->Image1->Bitmap());
    EXPECT_EQ(Orvane1->activeTab(), MainTab::Edit);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({a}));

    // A second one: the first becomes the previous picture.
    Orvane1->Batch->ListBox11->setCurrentRow(2);
    // The second open moves a into HLDPATH and Image3, the previous-picture slots.
    Orvane1->Batch->ListBox11DblClick();
    EXPECT_EQ(Orvane1->HLDPATH, a);
    EXPECT_EQ(Orvane1->Editor->Image3->Bitmap().size(), QSize(80, 60));
}

TEST_F(PictureViewerTest, UndecodableFileReachesTheErrorDisplayAndKeepsWhatWasSet)
{
    const QString good = picture("good.png", 0xFFFF0000);
    open({good});
    const QString text = writeText(in(dir, "photo.jpg"));
    dialogs->openNext({text});
    // Through the event loop, as a click of the user: the error is shown.
    QTest::mouseClick(mainControl("TOpenBtn"), Qt::LeftButton);
    ASSERT_EQ(dialogs->count("error"), 1);
    EXPECT_TRUE(dialogs->last("error")->text.contains("photo.jpg"));
    EXPECT_EQ(Orvane1->CURRENT_PATH, good);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({good}));
    EXPECT_EQ(shownColour(), 0xFFFF0000);
    EXPECT_EQ(Orvane1->HLDPATH2, good); // the handler ended before its last step

    // From the Batch list the path is set before the load, and stays.
    Orvane1->setActiveTab(MainTab::Batch);
    // The text file is added straight to the Batch list, bypassing the open dialog.
    Orvane1->Batch->AddBatchFile(text);
    Orvane1->Batch->ListBox11->setCurrentRow(0);
    // Called directly, the double-click handler lets orvane::Error through, after CURRENT_PATH was
    // already set.
    EXPECT_THROW(Orvane1->Batch->ListBox11DblClick(), orvane::Error);
    EXPECT_EQ(Orvane1->CURRENT_PATH, text);
    EXPECT_EQ(Orvane1->HLDPATH, good);
}

// A JPEG of noise, as the file's bytes.
QByteArray noiseJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A fixed seed gives the same bytes on every run, so the cut falls at the same place.
    quint32 seed = 12345;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Linear congruential step; each pixel takes the next value.
            seed = seed * 1664525u + 1013904223u;
            // The seed's top 24 bits become RGB and the alpha byte is forced opaque.
            image.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Noise compresses poorly, so most of the file lies after its header and a cut at half falls
    // within the picture data.
    image.save(&buffer, "JPG");
    return bytes;
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    // Writes the bytes as given and returns the path so calls can be nested.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// A JPEG cut short (a transfer broken off) opens with what could be read and
// a warning after its path in the status bar, however it is opened; the
// warning stays with the picture while it is edited and goes with the next
// whole picture.
struct DamagedOpenCase {
    // Used as the test-name suffix by the instantiation's name generator.
    const char *name;
    // Opens the damaged file at path; good is a whole picture opened before.
    void (*open)(PictureViewerTest &test, const QString &path, const QString &good);
};

// The using declarations make the protected open and list public, so the plain-function lambdas
// can call them after a static_cast.
class DamagedPictureTest : public PictureViewerTest, public ::testing::WithParamInterface<DamagedOpenCase> {
public:
    using PictureViewerTest::open;
    using PictureViewerTest::list;
    // dir is protected; the ThumbnailDoubleClick lambda lists this folder through it.
    QString folderPath() const { return dir; }
};

TEST_P(DamagedPictureTest, OpensWithAWarningInTheStatusBar)
{
    // Only PreviousInTheHistory opens good; it is written for every case so the folder is the
    // same.
    const QString good = picture("good.png", 0xFF00AA00, 64, 48);
    const QByteArray whole = noiseJpeg(256, 256);
    // The first half of a 256 by 256 noise JPEG.
    const QString damaged = writeBytes(in(dir, "cut.jpg"), whole.left(whole.size() / 2));
    GetParam().open(*this, damaged, good);
    // A damaged-but-readable file must not raise an error; the message is streamed if one appears.
    ASSERT_EQ(dialogs->count("error"), 0) << dialogs->last("error")->text.toStdString();
    TOrvane1 &m = *Orvane1;
    // The picture keeps its full 256 by 256 size though only part decoded.
    EXPECT_EQ(m.Editor->Image1->Bitmap().size(), QSize(256, 256)) << "the part that could be read shows";
    const QString status = m.statusText();
    // The warning follows the path, so the status starts with it.
    EXPECT_TRUE(status.startsWith(damaged)) << status.toStdString();
    EXPECT_TRUE(status.contains("damaged", Qt::CaseInsensitive)) << status.toStdString();
    EXPECT_TRUE(status.contains("only part of the picture could be read")) << status.toStdString();
}

// Each value names a way of opening and a function that opens the damaged file that way.
INSTANTIATE_TEST_SUITE_P(
    Ways, DamagedPictureTest,
    ::testing::Values(
        DamagedOpenCase{"OpenButton", [](PictureViewerTest &t, const QString &path, const QString &) {
                            // The cast reaches open, which DamagedPictureTest makes public.
                            static_cast<DamagedPictureTest &>(t).open({path});
                        }},
        DamagedOpenCase{"ThumbnailDoubleClick",
                        [](PictureViewerTest &t, const QString &path, const QString &) {
                            auto &test = static_cast<DamagedPictureTest &>(t);
                            Orvane1->setActiveTab(MainTab::ThumbNails);
                            test.list(test.folderPath());
                            ThumbListView *box = Orvane1->Thumbs->ListBox7;
                            // The folder also holds good.png, so the damaged file's row is found
                            // by tag and made current.
                            for (int i = 0; i < box->count(); ++i)
                                if (box->tag(i) == path)
                                    box->setCurrentRow(i);
                            // Asserted so the double-click below cannot open the wrong row.
                            ASSERT_EQ(box->tag(box->currentRow()), path);
                            Orvane1->Thumbs->ListBox7DblClick();
                        }},
        DamagedOpenCase{"PreviousInTheHistory",
                        [](PictureViewerTest &t, const QString &path, const QString &good) {
                            auto &test = static_cast<DamagedPictureTest &>(t);
                            // Damaged first, then good, so Previous goes back to the damaged file
                            // through the history.
                            test.open({path});
                            test.open({good});
                            // The real button is clicked so the history's own handler runs.
                            mainControl("TPrevBtn")->click();
                        }},
        DamagedOpenCase{"BackOnTheEditTab",
                        [](PictureViewerTest &t, const QString &path, const QString &) {
                            static_cast<DamagedPictureTest &>(t).open({path});
                            // Leaving and coming back re-shows the picture; the warning must
                            // survive it.
                            Orvane1->setActiveTab(MainTab::ThumbNails);
                            Orvane1->setActiveTab(MainTab::Edit);
                        }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PictureViewerTest, TheNextWholePictureShowsNoWarning)
{
    const QByteArray whole = noiseJpeg(256, 256);
    open({writeBytes(in(dir, "cut.jpg"), whole.left(whole.size() / 2))});
    // The cut file leaves a warning, which the whole picture must then clear.
    ASSERT_TRUE(Orvane1->statusText().contains("damaged"));
    const QString good = picture("good.png", 0xFF00AA00);
    open({good});
    EXPECT_EQ(Orvane1->statusText(), good);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    // Returning to Edit must not bring the earlier warning back.
    Orvane1->setActiveTab(MainTab::Edit);
    EXPECT_EQ(Orvane1->statusText(), good);
}

// A file damaged before any of its pixels is refused with a message that
// says so; the picture being edited stays.
TEST_F(PictureViewerTest, APictureOfWhichNothingCanBeReadIsRefused)
{
    const QString good = picture("good.png", 0xFFFF0000);
    open({good});
    const QByteArray whole = noiseJpeg(256, 256);
    // Locates the marker searched for; it must lie after the start for the cut to keep a header.
    const qsizetype scan = whole.indexOf("\xFF\xDA");
    ASSERT_GT(scan, 0);
    // Keeps only 30 bytes past the marker, damaged before any pixel, as the comment above says.
    const QString cut = writeBytes(in(dir, "header-only.jpg"), whole.left(scan + 30));
    dialogs->openNext({cut});
    // Clicked through the event loop so the refusal reaches the error display.
    QTest::mouseClick(mainControl("TOpenBtn"), Qt::LeftButton);
    ASSERT_EQ(dialogs->count("error"), 1);
    EXPECT_TRUE(dialogs->last("error")->text.contains("header-only.jpg"));
    EXPECT_TRUE(dialogs->last("error")->text.contains("damaged")) << dialogs->last("error")->text.toStdString();
    EXPECT_EQ(Orvane1->CURRENT_PATH, good);
    EXPECT_EQ(shownColour(), 0xFFFF0000);
}

// Opening a large picture leaves the GUI thread free while the file is read:
// a timer of the GUI thread keeps running, and meanwhile the busy cursor and
// the status bar's busy indicator show; both are gone once the picture is in.
TEST_F(PictureViewerTest, APictureIsReadOffTheGuiThreadWithABusyIndicator)
{
    // A 3000 by 2000 noise JPEG takes long enough to read for the timer to tick meanwhile.
    const QString big = writeBytes(in(dir, "big.jpg"), noiseJpeg(3000, 2000));
    auto *busy = Orvane1->findChild<QWidget *>("PictureBusy");
    ASSERT_NE(busy, nullptr);
    EXPECT_FALSE(busy->isVisible());
    int ticks = 0, busyTicks = 0;
    QTimer watch;
    // Every tick counts; a tick counts as busy only if the indicator shows and the override cursor
    // is the wait cursor.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        ++ticks;
        const QCursor *cursor = QApplication::overrideCursor();
        if (busy->isVisible() && cursor && cursor->shape() == Qt::WaitCursor)
            ++busyTicks;
    });
    // A zero interval fires whenever the GUI event loop runs, so ticks happen only if open()
    // returns to it during the read.
    watch.start(0);
    open({big});
    watch.stop();
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(3000, 2000));
    EXPECT_GT(ticks, 0) << "the GUI thread was blocked while the picture was read";
    // Every tick during the read must have seen both indicators.
    EXPECT_EQ(busyTicks, ticks) << "no busy indicator while the picture was read";
    EXPECT_FALSE(busy->isVisible());
    // After the read the override cursor is gone entirely, not just changed back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PictureViewerTest, DroppedFileFillsThePictureSlotsOnly)
{
    const QString a = picture("a.png", 0xFFFF0000);
    open({a});
    const QString dropped = picture("dropped.png", 0xFF00FF00, 50, 50);
    // The signal is emitted directly, as a drop on the picture would.
    emit Orvane1->Editor->Image1->fileDropped(dropped);
    EXPECT_EQ(shownColour(), 0xFF00FF00);
    EXPECT_EQ(Orvane1->Editor->Image2->Bitmap(), Orvane1->Editor->Image1->Bitmap());
    EXPECT_EQ(Orvane1->Editor->Image3->Bitmap(), Orvane1->Editor->Image1->Bitmap());
    // A drop changes only the picture slots: path, history and status stay those of a.
    EXPECT_EQ(Orvane1->CURRENT_PATH, a);
    EXPECT_EQ(Orvane1->OpenedPictures, QStringList({a}));
    EXPECT_EQ(Orvane1->statusText(), a);
    // A file that does not load is ignored without a message.
    emit Orvane1->Editor->Image1->fileDropped(writeText(in(dir, "bad.png")));
    emit Orvane1->Editor->Image1->fileDropped(in(dir, "missing.png"));
    EXPECT_EQ(shownColour(), 0xFF00FF00);
    EXPECT_EQ(dialogs->count("error"), 0);
}

TEST_F(PictureViewerTest, ClicksOnThePictureSetTheFocusAndSwitchTheWrapMode)
{
    open({picture("a.png", 0xFFFF0000)});
    TImage *image = Orvane1->Editor->Image1;
    // Set to another control first so the click's change to IMAGE1 is visible.
    Orvane1->FOCUSEDCONTROL = "STRINGGRID2";
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(Orvane1->FOCUSEDCONTROL, "IMAGE1");
    Orvane1->FOCUSEDCONTROL = "STRINGGRID2";
    // Starting from Fit, double-clicks go Fit to Stretch, Stretch to Original, Original back to
    // Stretch.
    image->setWrapMode(TImage::WrapMode::Fit);
    QTest::mouseDClick(image, Qt::LeftButton);
    EXPECT_EQ(image->wrapMode(), TImage::WrapMode::Stretch);
    EXPECT_EQ(Orvane1->FOCUSEDCONTROL, "IMAGE1");
    QTest::mouseDClick(image, Qt::LeftButton);
    EXPECT_EQ(image->wrapMode(), TImage::WrapMode::Original);
    QTest::mouseDClick(image, Qt::LeftButton);
    EXPECT_EQ(image->wrapMode(), TImage::WrapMode::Stretch);
}

TEST_F(PictureViewerTest, PictureMenuItemsChangeSizeZoomAndWrapMode)
{
    open({picture("a.png", 0xFFFF0000)});
    TImage *image = Orvane1->Editor->Image1;
    QStringList captions;
    // The menu's captions in order, checked against the expected list.
    for (QAction *a : Orvane1->Editor->PopupMenu4->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"Increase Picture Size", "Decrease Picture Size", "Zoom In", "Zoom Out",
                                     "Normal", "Stretch"}));
    const int height = image->height();
    // MenuItem17 adds 10 pixels of height; two MenuItem18 decreases from +10 end at -10.
    Orvane1->Editor->MenuItem17->trigger();
    EXPECT_EQ(image->height(), height + 10);
    Orvane1->Editor->MenuItem18->trigger();
    Orvane1->Editor->MenuItem18->trigger();
    EXPECT_EQ(image->height(), height - 10);
    const QPointF scale = image->scale();
    // MenuItem19 and MenuItem20 change both scale axes by 0.05, compared within 1e-9 for floating
    // error.
    Orvane1->Editor->MenuItem19->trigger();
    EXPECT_NEAR(image->scale().x(), scale.x() + 0.05, 1e-9);
    EXPECT_NEAR(image->scale().y(), scale.y() + 0.05, 1e-9);
    Orvane1->Editor->MenuItem20->trigger();
    Orvane1->Editor->MenuItem20->trigger();
    EXPECT_NEAR(image->scale().x(), scale.x() - 0.05, 1e-9);
    // MenuItem24 sets Stretch and MenuItem23 Original.
    Orvane1->Editor->MenuItem24->trigger();
    EXPECT_EQ(image->wrapMode(), TImage::WrapMode::Stretch);
    Orvane1->Editor->MenuItem23->trigger();
    EXPECT_EQ(image->wrapMode(), TImage::WrapMode::Original);
}

TEST_F(PictureViewerTest, RightClickOnThePictureOpensThePictureMenu)
{
    open({picture("a.png", 0xFFFF0000)});
    // The timer has the menu as context object, so it is dropped with the menu; it hides the menu
    // after 100 ms.
    QTimer::singleShot(100, Orvane1->Editor->PopupMenu4, [] { Orvane1->Editor->PopupMenu4->hide(); });
    emit Orvane1->Editor->Image1->customContextMenuRequested(QPoint(5, 5));
    // Visible right after the emit, so the menu opens without blocking.
    EXPECT_TRUE(Orvane1->Editor->PopupMenu4->isVisible());
    // 150 ms outlasts the 100 ms timer, so the menu must be hidden by then.
    QTest::qWait(150);
    EXPECT_FALSE(Orvane1->Editor->PopupMenu4->isVisible());
}

} // namespace
