// The Organize tab with albums, play lists and an album's pictures, as a
// person sees it under a real X server, in a light and a dark style (kept in
// docs/screenshots by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "core/Resources.h"
#include "organizer/OrganizerTreeModel.h"
#include "organizer/AlbumChooser.h"
#include "batch/BatchArea.h"
#include "slideshow/SlideShowArea.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>
#include <QTreeView>

using namespace orvane;
using namespace orvane::testing;

namespace {

// The fixture adds nothing, so each test gets AppFixture's temporary root folder and dialog hooks
// as they are.
class OrganizeScreenshotTest : public AppFixture {};

// Draws a 640×480 scene (a sky fill, a ground hill and a yellow sun) so the screenshots show real
// pictures with many colours, saves it under the given path and returns that path so calls can sit
// straight inside a list.
QString paintedPhoto(const QString &path, QColor sky, QColor ground)
{
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), sky);
    p.setBrush(ground);
    p.setPen(Qt::NoPen);
    // The hill's centre lies at y 520, below the 480-pixel image; with its vertical radius of 220
    // only its top shows, from y 300 down.
    p.drawEllipse(QPoint(200, 520), 420, 220);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPoint(500, 110), 50, 50);
    // The painter is ended before the image is saved, so every stroke is in the saved file.
    p.end();
    img.save(path);
    return path;
}

} // namespace

TEST_F(OrganizeScreenshotTest, AlbumsPlayListsAndPictures)
{
    // shootWindow grabs the real window, so without an X server the test is skipped rather than
    // failed.
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    OrganizeArea &org = *Orvane1->Organizer;
    Orvane1->setActiveTab(MainTab::Organize);
    const QStringList photos = {
        paintedPhoto(rootFile("Pictures/beach.png"), QColor(120, 190, 250), QColor(240, 210, 150)),
        paintedPhoto(rootFile("Pictures/meadow.png"), QColor(150, 200, 255), QColor(70, 160, 60)),
        paintedPhoto(rootFile("Pictures/dusk.png"), QColor(250, 140, 90), QColor(60, 50, 90)),
    };
    // Empty .mp4 and .mp3 files exist so the video and music lists have files to hold.
    for (const QString &f : {rootFile("Pictures/walk.mp4"), rootFile("Pictures/song.mp3")})
        QFile(f).open(QIODevice::WriteOnly);
    // Makes one list of the kind's radio button, finds its root row by name and kind, and clicks
    // it so addFilesForTest puts the files in that list.
    auto list = [&](QRadioButton *kind, const QString &name, const QString &icon, const QStringList &files) {
        kind->click();
        org.OrgNewBtnClick();
        org.Edit8->setText(name);
        // The icon path goes in Edit10; the video and music lists get an empty one.
        org.Edit10->setText(icon);
        org.OrgSavBtnClick();
        for (int r = 0; r < org.TreeModel->rowCount(); ++r) {
            const QModelIndex i = org.TreeModel->index(r, 0);
            if (i.data(OrganizerTreeModel::KeyRole) == name &&
                i.data(OrganizerTreeModel::KindRole) == (kind == org.RDALBUM ? 0 : kind == org.RDVIDEO ? 1 : 2)) {
                org.TreeView1->setCurrentIndex(i);
                org.TreeView1Click(i);
            }
        }
        org.addFilesForTest(files);
    };
    // Summer 2026 takes all three photos and the first as its icon.
    list(org.RDALBUM, "Summer 2026", photos[0], photos);
    list(org.RDALBUM, "Garden", photos[1], {photos[1]});
    list(org.RDVIDEO, "Walks", QString(), {rootFile("Pictures/walk.mp4")});
    list(org.RDMUSIC, "Evening music", QString(), {rootFile("Pictures/song.mp3")});
    // The check of three pictures below holds only if row 0 is the album holding all three photos.
    const QModelIndex summer = org.TreeModel->index(0, 0);
    org.TreeView1->setCurrentIndex(summer);
    org.TreeView1Click(summer);
    // Let the pictures of the list and the tree's icons arrive.
    for (int i = 0; i < 100 && (org.TreeModel->pendingIcons() > 0 || org.ListBox5->item(0)->icon().isNull()); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        // Repainting the viewport lets the tree draw each icon as it arrives.
        org.TreeView1->viewport()->repaint();
    }
    ASSERT_EQ(org.ListBox5->count(), 3);
    const QImage light = shootWindow(Orvane1, "organize-albums");
    // More than 20 distinct colours means the window was painted, not grabbed blank.
    EXPECT_GT(distinctColours(light), 20);
    EXPECT_EQ(org.TreeModel->pendingIcons(), 0);

    // The dark style is set by name first, because ApplyStyleFile's path is STYLE_PATH joined
    // directly to STYLE_NAME.
    Orvane1->STYLE_NAME = "Jet.Style";
    Orvane1->SetColorOptions();
    orvane::ApplyStyleFile(Orvane1->STYLE_PATH + Orvane1->STYLE_NAME);
    const QImage dark = shootWindow(Orvane1, "organize-albums-dark");
    EXPECT_GT(distinctColours(dark), 20);
}

// The album entry's menu with Move and Copy to Album, the album chooser it
// opens, and "Use Album..." on the Slide Show and Batch tabs.
TEST_F(OrganizeScreenshotTest, MoveToAlbumMenuChooserAndUseAlbumButtons)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    OrganizeArea &org = *Orvane1->Organizer;
    Orvane1->setActiveTab(MainTab::Organize);
    const QString beach =
        paintedPhoto(rootFile("Pictures/beach.png"), QColor(120, 190, 250), QColor(240, 210, 150));
    // Three empty albums give the menu and the chooser other albums to name.
    for (const QString &name : {QString("Summer 2026"), QString("Garden"), QString("Family")}) {
        org.RDALBUM->click();
        org.OrgNewBtnClick();
        org.Edit8->setText(name);
        org.OrgSavBtnClick();
    }
    // Stays invalid if no root has the key Summer 2026; the picture check below then fails.
    QModelIndex summer;
    for (int r = 0; r < org.TreeModel->rowCount(); ++r)
        if (org.TreeModel->index(r, 0).data(OrganizerTreeModel::KeyRole) == "Summer 2026")
            summer = org.TreeModel->index(r, 0);
    org.TreeView1->setCurrentIndex(summer);
    org.TreeView1Click(summer);
    org.addFilesForTest({beach});
    // Summer's first child, the beach picture just added.
    const QModelIndex picture = org.TreeModel->index(0, 0, summer);
    ASSERT_TRUE(picture.isValid());
    org.TreeView1->setCurrentIndex(picture);
    org.TreeView1Click(picture);

    // The menu as the right mouse button opens it on the picture.
    org.PopupMenu1->popup(org.TreeView1->viewport()->mapToGlobal(org.TreeView1->visualRect(picture).center()));
    // Events run so the popup is shown and laid out before its state is checked and shot.
    QApplication::processEvents();
    ASSERT_TRUE(org.mnuMoveTo->isEnabled());
    const QImage menu = shootWindow(org.PopupMenu1, "organize-move-to-album-menu");
    EXPECT_GT(distinctColours(menu), 3);
    // Hidden so the menu does not lie over the later shots.
    org.PopupMenu1->hide();

    // Built directly with a title, a prompt and the two other albums as choices, shown as the
    // menu's Move would show it.
    AlbumChooser chooser("Move to Album", "Move beach.png from Summer 2026 to the album:",
                         {"Garden", "Family"}, QString(), Orvane1);
    chooser.show();
    const QImage chosen = shootWindow(&chooser, "organize-album-chooser");
    EXPECT_GT(distinctColours(chosen), 5);
    chooser.close();

    // The Slide Show and Batch tabs are shot only after their Use Album buttons prove visible.
    Orvane1->setActiveTab(MainTab::SlideShow);
    ASSERT_TRUE(Orvane1->SlideShows->SSAlbumBtn->isVisible());
    EXPECT_GT(distinctColours(shootWindow(Orvane1, "slideshow-use-album")), 20);
    Orvane1->setActiveTab(MainTab::Batch);
    ASSERT_TRUE(Orvane1->Batch->UseAlbumBtn->isVisible());
    EXPECT_GT(distinctColours(shootWindow(Orvane1, "batch-use-album")), 20);
}
