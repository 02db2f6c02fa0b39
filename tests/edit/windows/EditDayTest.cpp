// A day's work on the Edit tab, step after step as a user takes them:
// edits that build on each other and come back one at a time with Undo,
// Save As followed by closing or opening the next picture, the toolbar's
// Save and Favorite after another tab chose a file, text after a rectangle,
// a new picture after a larger one, and pictures whose format cannot be
// written.
#include "app/AppFixture.h"
#include "PictureChecks.h"

#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "engines/filters/FilterEngine.h"
#include "engines/metadata/Metadata.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"
#include "edit/EditControls.h"
#include "widgets/TrackBar.h"

#include <QRadioButton>

#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>

#include <functional>

using namespace orvane;
using namespace orvane::testing;

namespace {

constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kRed = 0xFFFF0000;

QImage rgb(const QImage &picture) { return picture.convertToFormat(QImage::Format_RGB32); }

class EditDayTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        createWindows();
        w = Orvane1;
        w->setActiveTab(MainTab::Edit);
        w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem6);
        w->Editor->Draw->TrackBar2->setValue(6);
    }

    // Opens a file with the toolbar's Open on the Edit tab.
    QString open(const QString &path)
    {
        w->setActiveTab(MainTab::Edit);
        dialogs->openNext({path});
        w->TOpenBtnClick();
        return path;
    }
    QString openNew(const QString &name, int width = 120, int height = 90, QRgb colour = kGrey)
    {
        return open(writePicture(rootFile("Pictures/" + name), width, height, colour));
    }

    QImage working() const { return w->Editor->Image1->Bitmap(); }
    // Where the pointer goes to reach a pixel of the picture as it is shown.
    QPointF at(qreal x, qreal y) const { return w->Editor->Image1->fromBitmap(QPointF(x, y)); }

    // A red line across the picture at height y, drawn with the pointer.
    void drawLine(int y)
    {
        w->Editor->Draw->ColorPanel1->setColor(QColor::fromRgba(kRed));
        w->Editor->Draw->TDLineClick();
        emit w->Editor->Image1->pressed(Qt::LeftButton, at(0, y));
        emit w->Editor->Image1->released(Qt::LeftButton, at(working().width() - 1, y));
        w->Editor->Draw->TDOnOffClick(); // drawing off again
    }
    void chooseFilter(const QString &category, const QString &filter)
    {
        FilterPanel *f = w->Editor->Filters;
        f->ListBox1->setCurrentItem(f->ListBox1->findItems("  " + category, Qt::MatchExactly).value(0));
        f->ListBox1Click();
        QListWidgetItem *item = f->ListBox2->findItems("  " + filter, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << filter.toStdString();
        f->ListBox2->setCurrentItem(item);
        f->ListBox2Click();
    }
    void resizeTo(int width, int height)
    {
        EditSubTab *e = w->Editor->EditTab;
        if (!e->RESIZEON_FLG)
            e->ResizeBtnClick();
        e->CHKASPK->setChecked(false);
        e->RSzeWBtn->setText(QString::number(width));
        e->RSzeHBtn->setText(QString::number(height));
        e->ResizeBtnClick();
    }
    void rotateTo(int angle) { w->Editor->EditTab->TrackBar1->setValue(angle); }
    void saveAs(const QString &target)
    {
        w->setActiveTab(MainTab::Edit);
        dialogs->saveAnswers.push_back({true, {target}, 5});
        w->SaveBtnClick();
    }
    void undo() { w->Editor->Undo->UndoBtnClick(); }

    TOrvane1 *w = nullptr;
};

// ---------------------------------------------------------------- every step builds on the last

struct ChainCase {
    const char *name;
    std::function<void(EditDayTest &)> first; // the first edit
    std::function<void(EditDayTest &)> second;
    QSize size;                                   // the picture's size at the end
    std::function<bool(const QImage &)> bothShow; // both edits are in the picture
};

QRgb sepiaOf(QRgb colour)
{
    auto f = filters::createFilter("Sepia");
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(colour);
    f->setBitmap("Input", one);
    return f->output().pixel(0, 0);
}

class EditChainTest : public EditDayTest, public ::testing::WithParamInterface<ChainCase> {
public:
    // Public so the table's steps can reach them.
    using EditDayTest::chooseFilter;
    using EditDayTest::drawLine;
    using EditDayTest::resizeTo;
    using EditDayTest::rotateTo;
};

TEST_P(EditChainTest, TheSecondEditBuildsOnTheFirstAndUndoTakesThemBackOneAtATime)
{
    const ChainCase &c = GetParam();
    const QString photo = openNew("photo.png");
    const QImage opened = working();
    c.first(*this);
    const QImage afterFirst = working();
    ASSERT_FALSE(rgb(afterFirst) == rgb(opened)) << "the first edit changed nothing";
    c.second(*this);
    EXPECT_EQ(working().size(), c.size);
    EXPECT_TRUE(c.bothShow(working()));

    // What Save writes is what the editor shows.
    const QString saved = rootFile("Pictures/saved.png");
    saveAs(saved);
    const QImage file(saved);
    EXPECT_EQ(file.size(), c.size);
    EXPECT_TRUE(c.bothShow(file));

    // Undo: the first edit alone, then the picture as opened, and no further.
    undo();
    EXPECT_EQ(rgb(working()), rgb(afterFirst));
    undo();
    EXPECT_EQ(rgb(working()), rgb(opened));
    undo();
    EXPECT_EQ(rgb(working()), rgb(opened));
    EXPECT_NE(digestOf(photo), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditChainTest,
    ::testing::Values(
        ChainCase{"ResizeThenDraw", [](EditDayTest &t) { static_cast<EditChainTest &>(t).resizeTo(80, 60); },
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).drawLine(30); }, {80, 60},
                  [](const QImage &p) { return near(p.pixel(40, 30), kRed) && near(p.pixel(40, 50), kGrey); }},
        ChainCase{"SepiaThenDraw", [](EditDayTest &t) { static_cast<EditChainTest &>(t).chooseFilter("Style", "Sepia"); },
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).drawLine(30); }, {120, 90},
                  [](const QImage &p) {
                      return near(p.pixel(60, 30), kRed) && near(p.pixel(60, 70), sepiaOf(kGrey), 3) &&
                             !near(p.pixel(60, 70), kGrey, 3);
                  }},
        ChainCase{"DrawThenInvert", [](EditDayTest &t) { static_cast<EditChainTest &>(t).drawLine(30); },
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).chooseFilter("Color", "Invert"); }, {120, 90},
                  [](const QImage &p) { return near(p.pixel(60, 30), qRgb(0, 255, 255)) && near(p.pixel(60, 70), qRgb(127, 127, 127)); }},
        ChainCase{"RotateThenDraw", [](EditDayTest &t) { static_cast<EditChainTest &>(t).rotateTo(90); },
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).drawLine(30); }, {90, 120},
                  [](const QImage &p) { return near(p.pixel(45, 30), kRed) && near(p.pixel(45, 100), kGrey); }},
        ChainCase{"SepiaThenInvert",
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).chooseFilter("Style", "Sepia"); },
                  [](EditDayTest &t) { static_cast<EditChainTest &>(t).chooseFilter("Color", "Invert"); }, {120, 90},
                  [](const QImage &p) {
                      const QRgb s = sepiaOf(kGrey);
                      return near(p.pixel(60, 70), qRgb(255 - qRed(s), 255 - qGreen(s), 255 - qBlue(s)), 3);
                  }}),
    [](const ::testing::TestParamInfo<ChainCase> &info) { return std::string(info.param.name); });

TEST_F(EditDayTest, AFilterTunedAfterItWasChosenIsTheStepUndoComesBackTo)
{
    openNew("photo.png");
    chooseFilter("Style", "Sepia");
    const QImage defaults = working();
    // A setting moved: the filter runs again from the picture before it.
    FilterPanel *f = w->Editor->Filters;
    auto *track = f->ListBox3->itemWidget(f->ListBox3->item(0))->findChild<TTrackBar *>();
    ASSERT_NE(track, nullptr);
    track->setValue(track->minimum());
    const QImage tuned = working();
    ASSERT_FALSE(rgb(tuned) == rgb(defaults));
    drawLine(30);
    undo();
    EXPECT_EQ(rgb(working()), rgb(tuned)) << "Undo of the line brings back the filter as it was tuned";
}

TEST_F(EditDayTest, MovingTheAngleAgainAfterADrawingTurnsTheDrawnPicture)
{
    openNew("photo.png");
    rotateTo(90);
    drawLine(10);
    EXPECT_EQ(w->Editor->EditTab->TrackBar1->value(), 0) << "the slider starts again from the picture as it is";
    rotateTo(90);
    EXPECT_EQ(working().size(), QSize(120, 90));
    // The line drawn across the top of the upright picture is now at its right side.
    EXPECT_TRUE(near(working().pixel(110, 45), kRed));
}

// ---------------------------------------------------------------- Save As, then close or open the next

TEST_F(EditDayTest, AfterSaveAsTheEditorHoldsTheSavedFileAndNeverWritesOverTheOriginal)
{
    const QString photo = openNew("photo.png");
    const QByteArray original = digestOf(photo);
    drawLine(30);
    const QString edited = rootFile("Pictures/photo_edit.png");
    saveAs(edited);
    EXPECT_FALSE(w->NEEDSAVE_FLG);
    EXPECT_EQ(w->CURRENT_PHOTOPATH, edited);
    EXPECT_TRUE(w->windowTitle().endsWith(edited));

    // Closing (the save offer) asks nothing: everything is saved.
    w->Editor->ChkSaveEdits();
    EXPECT_EQ(dialogs->count("modal"), 0);

    // A further change is offered to the saved file, by its name.
    drawLine(60);
    dialogs->clickInNextModal("OKBtn");
    openNew("next.png");
    ASSERT_EQ(dialogs->count("modal"), 1);
    EXPECT_EQ(dialogs->last("modal")->text, "Do you want to Save Changes to the File - photo_edit.png ?");
    EXPECT_EQ(digestOf(photo), original);
    const QImage kept(edited);
    EXPECT_TRUE(near(kept.pixel(60, 30), kRed));
    EXPECT_TRUE(near(kept.pixel(60, 60), kRed));

    // Save proposes the picture being edited now.
    dialogs->saveAnswers.push_back({false, {}, 0});
    w->SaveBtnClick();
    EXPECT_EQ(dialogs->last("save")->fileName, rootFile("Pictures/next.png"));
}

TEST_F(EditDayTest, ACapturedFrameIsOfferedForSavingWhenTheWindowCloses)
{
    showMain();
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(qRgb(10, 200, 30));
    w->Editor->OpenCapturedPicture(frame);
    const QString named = rootFile("Pictures/frame.png");
    dialogs->clickInNextModal("OKBtn");
    dialogs->saveAnswers.push_back({true, {named}, 5});
    closeWindows();
    ASSERT_GE(dialogs->count("modal"), 1);
    EXPECT_EQ(dialogs->last("modal")->text, "Do you want to Save Changes to the Captured Picture ?");
    EXPECT_EQ(QImage(named).pixel(5, 5), qRgb(10, 200, 30));
}

TEST_F(EditDayTest, ASaveIntoAFormatThatCannotHoldThePicturesDetailsSaysWhatWasLeftOut)
{
    const QString photo = writePicture(rootFile("Pictures/tagged.jpg"), 120, 90, kGrey);
    ASSERT_TRUE(metadata::writeCaptionAndKeywords(photo, "At the river", {"holiday"}));
    open(photo);
    drawLine(30);
    saveAs(rootFile("Pictures/tagged.bmp"));
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_TRUE(dialogs->last("warning")->text.contains("cannot hold")) << dialogs->last("warning")->text.toStdString();
    EXPECT_TRUE(w->statusText().contains("cannot hold"));
    // A format that holds everything says nothing.
    saveAs(rootFile("Pictures/tagged-copy.jpg"));
    EXPECT_EQ(dialogs->count("warning"), 1);
}

// ---------------------------------------------------------------- the Edit tab acts on its own picture

TEST_F(EditDayTest, SaveAndFavoriteActOnTheEditedPictureAfterAnotherTabChoseAFile)
{
    const QString photo = openNew("photo.jpg");
    // On the Organize tab: a new album Alpha, and Add Media puts b.png in it.
    OrganizeArea &org = *w->Organizer;
    w->setActiveTab(MainTab::Organize);
    org.RDALBUM->click();
    org.OrgNewBtnClick();
    org.Edit8->setText("Alpha");
    org.OrgSavBtnClick();
    ASSERT_EQ(w->CURR_PHOTOALBUM, "Alpha");
    const QString other = writePicture(rootFile("Pictures/b.png"));
    org.open({other}, 0);
    ASSERT_EQ(w->CURRENT_PATH, other);
    w->setActiveTab(MainTab::Edit);

    dialogs->saveAnswers.push_back({false, {}, 0});
    w->SaveBtnClick();
    EXPECT_EQ(dialogs->last("save")->fileName, photo);

    w->Editor->favorite();
    EXPECT_EQ(w->statusText(), photo + " added to Alpha");
    QStringList inAlpha;
    for (const organizer::AlbumPicture &p : models().albums.albumPictures("Alpha"))
        inAlpha << p.path;
    EXPECT_TRUE(inAlpha.contains(photo)) << inAlpha.join(", ").toStdString();
}

// ---------------------------------------------------------------- text after a rectangle

TEST_F(EditDayTest, TextAfterARectangleGoesWhereItIsClickedAtTheChosenSize)
{
    openNew("photo.png", 400, 300);
    DrawingTools *d = w->Editor->Draw;
    d->TDRectClick();
    emit w->Editor->Image1->pressed(Qt::LeftButton, at(10, 10));
    emit w->Editor->Image1->moved(Qt::LeftButton, at(60, 50));
    emit w->Editor->Image1->released(Qt::LeftButton, at(60, 50));

    TextSubTab *t = w->Editor->Text;
    w->Editor->TabControl2->setCurrentWidget(w->Editor->TabItem9);
    t->Memo1->setPlainText("HELLO");
    t->ListBox10->setCurrentItem(t->ListBox10->findItems("48", Qt::MatchExactly).value(0));
    t->CHKFONTBOLD->setChecked(true);
    t->TDrwOnOffBtn2Click();
    emit w->Editor->Image1->pressed(Qt::LeftButton, at(200, 200));
    EXPECT_EQ(t->Image1Font.pixelSize(), 48);
    EXPECT_TRUE(t->Image1Font.bold());
    EXPECT_GE(d->WKRECT.normalized().left(), 150) << "the text box starts at the click, not in the rectangle";
    emit w->Editor->Image1->released(Qt::LeftButton, at(200, 200));
    // Nothing of the text is inside the rectangle drawn before.
    const QImage p = working();
    for (int y = 16; y < 45; y += 4)
        for (int x = 16; x < 55; x += 4)
            ASSERT_TRUE(near(p.pixel(x, y), kGrey, 2)) << x << "," << y;
}

// ---------------------------------------------------------------- each picture its own history

TEST_F(EditDayTest, UndoNeverBringsBackThePictureOpenedBefore)
{
    openNew("first.png", 120, 90, kGrey);
    drawLine(30);
    drawLine(60);
    const QString second = openNew("second.png", 100, 80, 0xFF2040A0);
    const QImage opened = working();
    for (int i = 0; i < 4; ++i)
        undo();
    EXPECT_EQ(rgb(working()), rgb(opened));
    EXPECT_EQ(w->CURRENT_PHOTOPATH, second);
    EXPECT_TRUE(w->windowTitle().endsWith(second));
    w->Editor->Undo->FinishUndoWrites();
    EXPECT_EQ(QDir(rootFile("Temp")).entryList(QDir::Files), QStringList{"second@1.png"});
}

// ---------------------------------------------------------------- the canvas follows the picture

TEST_F(EditDayTest, APictureAfterALargerOneIsPlacedAtItsOwnSizeAndATurnCanBeScrolledThrough)
{
    w->resize(1000, 700);
    w->show();
    openNew("large.png", 2400, 2400);
    openNew("small.png", 200, 150);
    const QSize visible = w->Editor->ScrollBox1->viewport()->size();
    EXPECT_LE(w->Editor->Image1->width(), std::max(200, visible.width()));
    EXPECT_LE(w->Editor->Image1->height(), std::max(150, visible.height()));

    // A wide picture larger than the area, turned: fitted, all of the turned
    // picture shows; at 100 % the control takes the turned size, so all of it
    // can be scrolled to.
    openNew("wide.png", 1600, 400);
    rotateTo(90);
    const QSize area = w->Editor->ScrollBox1->viewport()->size();
    EXPECT_NEAR(w->Editor->Image1->shownZoom(), std::min(area.width() / 400.0, area.height() / 1600.0), 0.01);
    w->Editor->ActualSizeAction->trigger();
    EXPECT_EQ(w->Editor->Image1->size(), QSize(400, 1600));
}

// ---------------------------------------------------------------- pictures that cannot be written

TEST_F(EditDayTest, AReadOnlyFormatKeepsItsStepsAsPngAndUndoWorks)
{
    const QString source = QStringLiteral(ORVANE_SOURCE_DIR "/tests/data/codec/halves.wmf");
    const QString wmf = rootFile("Pictures/halves.wmf");
    ASSERT_TRUE(QFile::copy(source, wmf));
    open(wmf);
    if (working().isNull())
        GTEST_SKIP() << "no WMF reader here";
    const QImage opened = working();
    drawLine(working().height() / 2);
    undo();
    EXPECT_EQ(rgb(working()), rgb(opened));
    w->Editor->Undo->FinishUndoWrites();
    QCoreApplication::processEvents(); // a failed step write would be reported through the event loop
    EXPECT_EQ(dialogs->count("warning"), 0) << (dialogs->last("warning") ? dialogs->last("warning")->text.toStdString() : "");
    EXPECT_EQ(QDir(rootFile("Temp")).entryList(QDir::Files), QStringList{"halves@1.png"});
}

} // namespace
