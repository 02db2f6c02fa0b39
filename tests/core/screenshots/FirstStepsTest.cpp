// The first steps of a newcomer, as the README shows them, under a real X
// server with real pointer events: the first start in an empty root folder
// with pictures in the home's Pictures folder (the tour on top), the
// ThumbNails tab listing them, a double click opening one in the editor, a
// rectangle dragged on it, and the window in a Large style. Each step must
// show what it is about; with ORVANE_SCREENSHOT_DIR set the pictures are kept
// (docs/screenshots when run by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "browse/ThumbsArea.h"
#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "edit/EditPanels.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"
#include "help/TQuikStart1.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

using namespace orvane;
using namespace orvane::testing;

namespace {

// A landscape: sky over hills with a sun, coloured by variant.
QImage landscape(int width, int height, int variant)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor::fromHsv((200 + variant * 29) % 360, 140, 250));
    sky.setColorAt(1, QColor::fromHsv((190 + variant * 29) % 360, 40, 255));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 110));
    p.drawEllipse(QPointF(width * (0.2 + 0.08 * variant), height * 0.25), height / 9.0, height / 9.0);
    for (int layer = 0; layer < 3; ++layer) {
        QPolygonF hill;
        hill << QPointF(0, height);
        for (int x = 0; x <= width; x += 8)
            hill << QPointF(x, height * (0.55 + 0.12 * layer) - 30 * std::sin(x / (60.0 + 20 * layer) + variant + layer));
        hill << QPointF(width, height);
        p.setBrush(QColor::fromHsv((100 + variant * 17 + layer * 12) % 360, 150, 170 - layer * 40));
        p.drawPolygon(hill);
    }
    return image;
}

void settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
}

class FirstStepsTest : public AppFixture {};

} // namespace

TEST_F(FirstStepsTest, FromTheFirstStartToADrawnRectangle)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    const QString pictures = QDir(home()).filePath("Pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const char *names[] = {"beach.jpg", "dunes.jpg", "forest.jpg", "harbour.jpg",
                           "meadow.jpg", "mountains.jpg", "river.jpg", "valley.jpg"};
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(landscape(1200, 800, i).save(QDir(pictures).filePath(names[i]), "JPG", 90));

    // 1. The first start: the Edit tab and the tour on top of the window.
    createWindows();
    showMain();
    Orvane1->move(0, 0);
    ASSERT_TRUE(findWindow<TQuikStart1>()->isVisible());
    findWindow<TQuikStart1>()->move(Orvane1->width() / 3, 90);
    // The main window as the screen shows it, the tour on top.
    Orvane1->raise();
    Orvane1->activateWindow();
    settle();
    findWindow<TQuikStart1>()->raise();
    findWindow<TQuikStart1>()->activateWindow();
    settle();
    const QImage start = Orvane1->screen()->grabWindow(0, 0, 0, Orvane1->width(), Orvane1->height()).toImage();
    if (const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty())
        start.save(QString::fromLocal8Bit(dir) + "/first-steps-1-start.png");
    // The tour's page text shows where the tour lies.
    const QPoint tour = findWindow<TQuikStart1>()->Memo1->mapTo(findWindow<TQuikStart1>(), QPoint(5, 5)) + findWindow<TQuikStart1>()->pos();
    EXPECT_EQ(start.pixel(tour), findWindow<TQuikStart1>()->grab().toImage().pixel(findWindow<TQuikStart1>()->Memo1->mapTo(findWindow<TQuikStart1>(), QPoint(5, 5))))
        << "the tour is not on top";
    EXPECT_GT(distinctColours(start), 8);

    // 2. The ThumbNails tab lists the home's Pictures folder.
    findWindow<TQuikStart1>()->CloseBtn->click();
    QTest::mouseClick(mainControl<QTabWidget>("TabControl1")->tabBar(), Qt::LeftButton, {},
                      mainControl<QTabWidget>("TabControl1")->tabBar()->tabRect(int(MainTab::ThumbNails)).center());
    ASSERT_EQ(Orvane1->activeTab(), MainTab::ThumbNails);
    ASSERT_TRUE(Orvane1->Thumbs->waitForThumbnails());
    settle();
    ThumbListView *thumbs = Orvane1->Thumbs->ListBox7;
    ASSERT_EQ(thumbs->count(), 8);
    EXPECT_EQ(Orvane1->statusText(), QDir::toNativeSeparators(pictures));
    const QImage listed = shootWindow(Orvane1, "first-steps-2-thumbnails");
    EXPECT_GT(distinctColours(listed), 60) << "the thumbnails show";

    // 3. A double click on a thumbnail opens the picture in the editor.
    const QRect picture = thumbs->pictureRect(5);
    ASSERT_TRUE(thumbs->viewport()->rect().contains(picture));
    // A double click as the mouse gives it: a press and release, then the double click.
    QTest::mouseClick(thumbs->viewport(), Qt::LeftButton, {}, picture.center());
    QTest::mouseDClick(thumbs->viewport(), Qt::LeftButton, {}, picture.center());
    settle();
    ASSERT_EQ(Orvane1->activeTab(), MainTab::Edit);
    EXPECT_EQ(Orvane1->CURRENT_PATH, QDir::toNativeSeparators(QDir(pictures).filePath("mountains.jpg")));
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(1200, 800));
    // The picture opens fitted to the area, whole (Ctrl+1 shows it at 100 %).
    EXPECT_FALSE(Orvane1->Editor->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Orvane1->Editor->ScrollBox1->verticalScrollBar()->isVisible());
    const QImage opened = shootWindow(Orvane1, "first-steps-3-edit");
    EXPECT_GT(distinctColours(opened), 60);

    // 4. On the Draw sub-tab a red rectangle is dragged on the picture.
    Orvane1->Editor->TabControl2->setCurrentWidget(Orvane1->Editor->TabItem7);
    Orvane1->Editor->Draw->TrackBar2->setValue(6);
    Orvane1->Editor->Draw->ColorPanel1->setColor(QColor(230, 20, 20));
    QTest::mouseClick(Orvane1->Editor->Draw->TDRect, Qt::LeftButton);
    settle();
    TImage *image = Orvane1->Editor->Image1;
    const QPoint from(60, 50), to(260, 170);
    QTest::mousePress(image, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(image, from + (to - from) * step / 4);
    QTest::mouseRelease(image, Qt::LeftButton, {}, to);
    settle();
    // The outline runs under the pointer's path, in the picture's pixels.
    const QPointF corner = image->toBitmap(QPointF(to));
    const QRgb edge = image->Bitmap().pixel(int(corner.x()) - 1, int((image->toBitmap(QPointF(from)).y() + corner.y()) / 2));
    EXPECT_GT(qRed(edge), 180);
    EXPECT_LT(qGreen(edge), 80);
    EXPECT_TRUE(Orvane1->NEEDSAVE_FLG);
    const QImage drawn = shootWindow(Orvane1, "first-steps-4-draw");
    EXPECT_GT(distinctColours(drawn), 60);

    // 5. A Large style: the bigger text still fits the toolbar.
    ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + "BlueLarge.Style"));
    Orvane1->setActiveTab(MainTab::ThumbNails);
    settle();
    const QImage large = shootWindow(Orvane1, "first-steps-5-large-style");
    EXPECT_GT(distinctColours(large), 60);
    // The names under the thumbnails keep their whole line in the larger font.
    ASSERT_GT(thumbs->count(), 0);
    for (int row = 0; row < thumbs->count(); ++row)
        EXPECT_GE(thumbs->captionRect(row).height(), thumbs->fontMetrics().height()) << thumbs->tag(row).toStdString();
    QToolBar *bar = mainControl<QToolBar>("ToolBar1");
    for (QAction *action : bar->actions()) {
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)); button && action->isVisible()) {
            EXPECT_TRUE(bar->rect().contains(button->geometry())) << button->text().toStdString();
        }
    }
    qApp->setStyleSheet(QString());
    Orvane1->NEEDSAVE_FLG = false; // closing asks nothing
}
