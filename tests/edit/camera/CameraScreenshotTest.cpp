// The camera window as a person sees it under a real X server: generated
// frames in the live picture with snapshots beside it, and the message of a
// computer without a camera (kept in docs/screenshots by `make screenshots`).
#include "app/AppFixture.h"
#include "app/Screenshots.h"

#include "core/TOrvane1.h"
#include "widgets/ImageControl.h"
#include "edit/TCameraWin1.h"
#include "engines/camera/FrameSource.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;

namespace {

class CameraScreenshotTest : public AppFixture {
protected:
    void TearDown() override
    {
        camera::setSourceFactory({});
        AppFixture::TearDown();
    }
};

void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(CameraScreenshotTest, LiveFramesWithSnapshotsAndNoCamera)
{
    if (!onXServer())
        GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    camera::setSourceFactory([] { return std::make_unique<camera::GeneratedFrameSource>(); });
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    TCameraWin1 &w = *findWindow<TCameraWin1>();
    mainControl("CameraBtn")->click();
    w.StrtStpBtnClick();
    for (int i = 0; i < 3; ++i) {
        waitMs(250);
        clock->when = clock->when.addSecs(1);
        w.AddThmbBtnClick();
    }
    waitMs(200);
    ASSERT_EQ(w.ListBox1->count(), 3);
    w.ListBox1->setCurrentRow(1);
    const QImage live = shootWindow(&w, "camera-window");
    EXPECT_GT(distinctColours(live), 20);
    w.StrtStpBtnClick();
    w.hide();

    camera::setSourceFactory([] { return std::make_unique<camera::NoCameraSource>(camera::noCameraMessage()); });
    mainControl("CameraBtn")->click();
    const QImage none = shootWindow(&w, "camera-no-camera");
    EXPECT_GT(distinctColours(none), 5);
}

} // namespace
