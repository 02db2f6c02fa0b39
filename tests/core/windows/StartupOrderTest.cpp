// Start-up shows the window first: the style is in force before the first
// show (every control polished once, with it), the start picture is read once
// the window is up, a close that comes first still runs the show handler
// first, and the MultiMedia tab's photo show makes its view only when it
// shows a picture.
#include "app/AppFixture.h"
#include "core/TOrvane1.h"
#include "engines/files/BoundedFiles.h"
#include "widgets/ImageControl.h"
#include "widgets/SlideSurface.h"

#include <QApplication>
#include <QFile>
#include <QImage>

using namespace orvane;
using namespace orvane::testing;

namespace {

class StartupOrderTest : public AppFixture {
protected:
    void TearDown() override
    {
        AppFixture::TearDown();
        qApp->setStyleSheet(QString());
    }
    static QString shipped(const QString &name)
    {
        QFile f(":/styles/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return PrepareStyleSheet(f.readAll()).sheet;
    }
    QString photo()
    {
        return writePicture(rootFile("start.png"), 64, 48, 0xFF20A060);
    }
};

} // namespace

TEST_F(StartupOrderTest, TheStyleIsInForceBeforeTheFirstShow)
{
    createWindows();
    EXPECT_EQ(qApp->styleSheet(), shipped("Air.Style"));
    showMain();
    EXPECT_EQ(qApp->styleSheet(), shipped("Air.Style"));
}

TEST_F(StartupOrderTest, AStyleChosenBetweenCreateAndShowIsTheOneShown)
{
    createWindows();
    Orvane1->STYLE_NAME = "Blue.Style";
    showMain();
    EXPECT_EQ(qApp->styleSheet(), shipped("Blue.Style"));
}

TEST_F(StartupOrderTest, TheWindowIsUpBeforeTheStartPictureIsRead)
{
    const QString picture = photo();
    createWindows({"orvane", picture});
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->show();
    EXPECT_TRUE(Orvane1->isVisible());
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
    QApplication::processEvents();
    Orvane1->Editor->waitForStartPicture();
    EXPECT_EQ(Orvane1->Editor->Image1->Bitmap().size(), QSize(64, 48));
    EXPECT_EQ(Orvane1->CURRENT_PATH, picture);
}

// The show handler's part that waits for the event loop ran after the close
// handler, or not at all: the start picture was never stored as the last one.
TEST_F(StartupOrderTest, ACloseBeforeTheEventLoopRanRunsTheShowHandlerFirst)
{
    const QString picture = photo();
    createWindows({"orvane", picture});
    Orvane1->QKSTRTNO_FLG = true;
    Orvane1->show();
    Orvane1->close();
    EXPECT_EQ(Orvane1->LASTPICTURE, picture);
    EXPECT_EQ(Orvane1->CURRENT_PATH, picture);
    // The part ran once, and the start picture it began to read is not put
    // into the closed window: the loop that follows finds nothing to do.
    Orvane1->Editor->waitForStartPicture();
    QApplication::processEvents();
    EXPECT_TRUE(Orvane1->Editor->Image1->isEmpty());
}

TEST_F(StartupOrderTest, ThePhotoShowMakesItsViewWhenItFirstShowsAPicture)
{
    QWidget parent;
    const std::unique_ptr<slideshow::SlideSurface> surface = slideshow::makeSlideSurfaceOnFirstUse(&parent);
    surface->setBackground(Qt::red);
    surface->setStretch(true);
    EXPECT_EQ(parent.findChild<slideshow::CpuTransitionView *>(), nullptr);
    EXPECT_TRUE(surface->frame().isNull());
    EXPECT_TRUE(surface->settle(100)); // nothing to wait for

    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    surface->showPicture(picture);
    const auto *view = parent.findChild<slideshow::CpuTransitionView *>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), surface->widget());
    EXPECT_TRUE(view->stretched()); // settings given before are carried over
    ASSERT_TRUE(surface->settle(5000));
    EXPECT_EQ(surface->frame().size(), QSize(40, 30));
    // Later settings go straight to the view.
    surface->setStretch(false);
    EXPECT_FALSE(view->stretched());
}
