// The Slide Show tab with a show loaded, as a person sees it under a real X
// server (kept in docs/screenshots by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {

class SlideShowScreenshotTest : public AppFixture {};

// Writes a 640x480 JPEG filled with the sky colour, plus a ground ellipse centred at y 560 with a
// vertical radius of 240. Only its upper arc, from y 320 down, falls inside the image, as a hill.
// Returns the path.
QString paintedPhoto(const QString &path, QColor sky, QColor ground)
{
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), sky);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(320, 560), 460, 240);
    p.end();
    img.save(path, "JPG");
    return path;
}

} // namespace

TEST_F(SlideShowScreenshotTest, EditorWithAShowLoaded)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    SlideShowArea &ss = *Orvane1->SlideShows;
    Orvane1->setActiveTab(MainTab::SlideShow);
    ss.SSNewBtnClick();
    ss.Edit11->setText("Summer trip");
    ss.Edit11Exit();
    ss.Edit12->setText("Ten days by the sea");
    // Saving the named show first gives it a header, so the files opened below join "Summer trip".
    ss.SSSaveBtnClick();
    const QStringList files = {
        paintedPhoto(rootFile("Pictures/arrival.jpg"), QColor(120, 190, 250), QColor(240, 210, 150)),
        paintedPhoto(rootFile("Pictures/harbour.jpg"), QColor(90, 140, 220), QColor(40, 90, 160)),
        paintedPhoto(rootFile("Pictures/sunset.jpg"), QColor(250, 140, 90), QColor(60, 50, 90)),
    };
    QFile(rootFile("Pictures/waves.mp3")).open(QIODevice::WriteOnly);
    // Chooses FadeTransition if it is listed. When nothing matches, value(0) gives a null item,
    // and qMax keeps the row at 0 or above.
    ss.ListBox4->setCurrentRow(qMax(0, ss.ListBox4->row(ss.ListBox4->findItems("FadeTransition", Qt::MatchExactly).value(0))));
    // The MP3 is an empty file; together with the three pictures it gives the show four entries,
    // which the last check counts.
    ss.open(files + QStringList{rootFile("Pictures/waves.mp3")}, 1);
    // Selects the second entry under the first root, so the editor shows a single file's settings
    // in the shot.
    const QModelIndex picture = ss.TreeModel->index(1, 0, ss.TreeModel->index(0, 0));
    ss.TreeView2->setCurrentIndex(picture);
    ss.TreeView2Click(picture);
    // Up to 60 rounds of at most 30 ms of event handling (about 1.8 s) wait for the tree's pending
    // icons. Each repaint draws the icons that have arrived before the shot is taken.
    for (int i = 0; i < 60 && ss.TreeModel->pendingIcons() > 0; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        ss.TreeView2->viewport()->repaint();
    }
    const QImage shot = shootWindow(Orvane1, "slideshow-editor");
    EXPECT_GT(distinctColours(shot), 20);
    // Three pictures and the MP3 give four children under the show's root.
    EXPECT_EQ(ss.TreeModel->rowCount(ss.TreeModel->index(0, 0)), 4);
}
