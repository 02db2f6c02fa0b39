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

// A camera whose frames the test chooses, so every run shows the same ones:
// frame n is the generated camera's frame n.
class ChosenFrames final : public camera::FrameSource {
public:
    bool available() const override { return true; }
    QList<camera::CaptureSetting> captureSettings() const override { return {{QSize(640, 480), 30}}; }
    void setCaptureSetting(int) override {}
    void setPosition(camera::Position position) override { m_position = position; }
    camera::Position position() const override { return m_position; }
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    void show(int n)
    {
        if (m_active)
            deliver(camera::GeneratedFrameSource::frameAt(n, QSize(640, 480), m_position));
    }

private:
    camera::Position m_position = camera::Position::Front;
    bool m_active = false;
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
    ChosenFrames *frames = nullptr;
    camera::setSourceFactory([&frames] {
        auto source = std::make_unique<ChosenFrames>();
        frames = source.get();
        return source;
    });
    createWindows();
    Orvane1->QKSTRTNO_FLG = true;
    showMain();
    TCameraWin1 &w = *findWindow<TCameraWin1>();
    mainControl("CameraBtn")->click();
    w.StrtStpBtnClick();
    ASSERT_NE(frames, nullptr);
    for (int n : {7, 15, 22}) {
        frames->show(n);
        waitMs(100);
        clock->when = clock->when.addSecs(1);
        w.AddThmbBtnClick();
    }
    frames->show(38);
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
