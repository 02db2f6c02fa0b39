// Screenshots under a real X server: marks over thumbnails (stars, pick,
// reject, colour labels, on light and dark photos) and the marks menu, in a
// light and a dark style. With ORVANE_SCREENSHOT_DIR set the pictures are
// kept there (docs/screenshots when run by hand).
#include "BrowseFixture.h"
#include "app/Screenshots.h"

#include "browse/ThumbMarking.h"
#include "browse/ThumbMarksOverlay.h"
#include "core/Resources.h"
#include "models/CatalogModel.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QTest>

using namespace orvane;
using namespace orvane::testing;

namespace {

class MarksScreenshotTest : public BrowseFixture {};

TEST_F(MarksScreenshotTest, MarksOnThumbnailsAndTheMarksMenu)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString dir = folder("Marked");
    // Light and dark pictures among ordinary photos.
    for (int i = 0; i < 6; ++i)
        photoLike(800, 600, i).save(in(dir, QString("photo%1.jpg").arg(i + 1)), "JPEG", 90);
    QImage white(800, 600, QImage::Format_RGB32), black(600, 800, QImage::Format_RGB32);
    white.fill(QColor(250, 250, 248));
    black.fill(QColor(12, 12, 16));
    white.save(in(dir, "snow.jpg"), "JPEG", 90);
    black.save(in(dir, "night.jpg"), "JPEG", 90);

    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    Orvane1->resize(969, 560);
    Orvane1->move(0, 0);
    Orvane1->setActiveTab(MainTab::ThumbNails);
    Orvane1->SETFOLDER = dir;
    Orvane1->Thumbs->LoadThumbNails();
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    ThumbListView *box = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(box->count(), 8);
    // Marked as a person would, through the catalogue, into the files.
    ASSERT_TRUE(models().catalog.waitUntilOpen());
    const ThumbMarks wanted[] = {{0, false, {}}, {5, true, "Red"}, {3, false, "Yellow"}, {-1, false, {}},
                                 {0, true, {}},  {1, false, "Green"}, {0, false, {}}, {4, false, "Blue"}};
    for (int row = 0; row < 8; ++row) {
        catalog::MarksChange change;
        change.rating = wanted[row].rating;
        change.picked = wanted[row].picked;
        change.label = wanted[row].label;
        models().catalog.setMarks({box->tag(row)}, change);
    }
    const auto allShown = [&] {
        for (int row = 0; row < 8; ++row)
            if (!(box->thumbs()->pictureMarks(row) == wanted[row]))
                return false;
        return true;
    };
    for (int i = 0; i < 600 && !allShown(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(allShown());
    box->selectionModel()->select(box->rowIndex(1), QItemSelectionModel::Select);
    box->selectionModel()->select(box->rowIndex(4), QItemSelectionModel::Select);
    for (const auto &[style, suffix] : {std::pair{"Light", ""}, std::pair{"Dark", "-dark"}}) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style"));
        const QImage shot = shootWindow(Orvane1, QStringLiteral("thumbnails-marks") + suffix);
        EXPECT_TRUE(allShown()) << style;
        ASSERT_FALSE(shot.isNull());
        const QRect listArea(box->mapTo(Orvane1, QPoint(0, 0)), box->size());
        EXPECT_GT(distinctColours(shot, listArea), 100) << style;

        // The menu as a right click opens it, its Rating entry open.
        QMenu *menu = Orvane1->Thumbs->Marking->menu();
        const QPoint at = box->viewport()->mapToGlobal(box->visualRect(box->rowIndex(4)).center());
        menu->popup(at);
        QApplication::processEvents();
        QMenu *rating = menu->findChild<QMenu *>("ThumbRatingMenu");
        ASSERT_TRUE(rating);
        menu->setActiveAction(rating->menuAction());
        rating->popup(menu->mapToGlobal(menu->actionGeometry(rating->menuAction()).topRight()));
        QApplication::processEvents();
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QTest::qWait(30);
        }
        // The screen as it is (raising the window would close the menu).
        const QImage screen =
            Orvane1->screen()->grabWindow(0, Orvane1->x(), Orvane1->y(), Orvane1->width(), Orvane1->height()).toImage();
        const QByteArray shots = qgetenv("ORVANE_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            screen.save(QString::fromLocal8Bit(shots) + "/thumbnails-marks-menu" + suffix + ".png");
        EXPECT_TRUE(rating->isVisible());
        EXPECT_FALSE(screen.isNull());
        rating->hide();
        menu->hide();
    }
    qApp->setStyleSheet(QString());
}

} // namespace
