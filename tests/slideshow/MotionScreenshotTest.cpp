// The Slide Show tab's Ken Burns rectangles on a photo and the Export Video
// window, as a person sees them under a real X server (kept in
// docs/screenshots by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"
#include "engines/video/VideoFixture.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"
#include "slideshow/ExportVideoDialog.h"
#include "slideshow/MotionEditor.h"
#include "slideshow/ShowVideoPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {
class MotionScreenshotTest : public AppFixture {};
} // namespace

TEST_F(MotionScreenshotTest, EditorWithTheTwoRectanglesOnAPhoto)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    SlideShowArea &ss = *Orvane1->SlideShows;
    Orvane1->setActiveTab(MainTab::SlideShow);
    // The show is created, named through Edit11 and its exit handler, described and saved before
    // any picture is added to it.
    ss.SSNewBtnClick();
    ss.Edit11->setText("Summer trip");
    ss.Edit11Exit();
    ss.Edit12->setText("Ten days by the sea");
    ss.SSSaveBtnClick();
    QDir().mkpath(rootFile("Pictures"));
    for (int i = 1; i <= 2; ++i)
        ASSERT_TRUE(writePhoto(rootFile(QString("Pictures/photo%1.jpg").arg(i)), i + 2, QSize(1600, 1067)));
    ss.open({rootFile("Pictures/photo1.jpg"), rootFile("Pictures/photo2.jpg")}, 1);
    // The first child of the tree's first top-level row, which is the first picture under the
    // show.
    const QModelIndex picture = ss.TreeModel->index(0, 0, ss.TreeModel->index(0, 0));
    ss.TreeView2->setCurrentIndex(picture);
    ss.TreeView2Click(picture);
    ShowVideoPanel &panel = *ss.VideoPanel;
    panel.CMBMOTION->setCurrentIndex(panel.CMBMOTION->findText("Custom"));
    // The change handler is called right after the index is set, so the custom motion editor is in
    // place before its rectangles are given.
    panel.CMBMOTIONChange();
    // Rectangles in fractions of the picture: the first covers 90 % with a 5 % margin; the second
    // spans x 0.45 to 0.9 and y 0.3 to 0.75.
    panel.MotionEdit->setRects(QRectF(0.05, 0.05, 0.9, 0.9), QRectF(0.45, 0.3, 0.45, 0.45));
    panel.MotionEdit->setActiveRect(1);
    // The rectangles in view in the settings' scroll area.
    if (auto *scroll = ss.Panel1->findChild<QScrollArea *>("Panel1Scroll"))
        scroll->ensureWidgetVisible(panel.MotionEdit);
    // Up to 30 rounds of 30 ms for the tree's pending icons, so that the shot shows thumbnails
    // rather than placeholders.
    for (int i = 0; i < 30 && ss.TreeModel->pendingIcons() > 0; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 30);
    const QImage shot = shootWindow(Orvane1, "slideshow-kenburns");
    // More than 20 distinct colours means the window drew its contents, not a blank area.
    EXPECT_GT(distinctColours(shot), 20);
    const QImage editor = panel.MotionEdit->grab().toImage();
    // The editor on its own is saved only when a screenshot folder is given.
    if (qEnvironmentVariableIsSet("ORVANE_SCREENSHOT_DIR"))
        editor.save(qEnvironmentVariable("ORVANE_SCREENSHOT_DIR") + "/slideshow-kenburns-rectangles.png");
    EXPECT_GT(distinctColours(editor), 20);
}

TEST_F(MotionScreenshotTest, TheExportVideoWindow)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    video::ExportShow show;
    show.name = "Summer trip";
    slideshow::ShowFile f;
    f.path = "/nowhere.jpg";
    // Three copies of one path that does not exist; the dialog only needs a timeline and a name to
    // lay itself out.
    f.time = " 5";
    show.timeline = video::showTimeline({f, f, f});
    ExportVideoDialog dialog(show, Orvane1);
    dialog.EDTFILE->setText("/home/ann/Videos/Summer trip.mp4");
    dialog.show();
    QApplication::processEvents();
    const QImage shot = shootWindow(&dialog, "slideshow-export-video");
    // The dialog has few colours, so a lower bound of 3 is enough to tell it from a blank window.
    EXPECT_GT(distinctColours(shot), 3);
}
