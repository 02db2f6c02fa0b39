/*
 * Screenshot helpers for tests under a real X server. A process-wide settle function, set by the
 * window fixture, runs before each grab. grabShownWindow raises the window, lets it paint for
 * about 300 ms, and grabs the screen area under it. It falls back to rendering the widget itself
 * when the screen gives nothing usable. shootWindow combines the grab with keepShot, which saves
 * only when ORVANE_SCREENSHOT_DIR is set.
 */
#include "app/Screenshots.h"

#include <QApplication>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace orvane::testing {

namespace {
// A function-local static, created on first use and shared by setShotSettle and every grab.
std::function<void()> &settleBeforeShots()
{
    static std::function<void()> settle;
    return settle;
}
} // namespace

void setShotSettle(std::function<void()> settle) { settleBeforeShots() = std::move(settle); }

bool onXServer() { return QGuiApplication::platformName() == "xcb"; }

QImage shootWindow(QWidget *window, const QString &name)
{
    const QImage shot = grabShownWindow(window);
    keepShot(shot, name);
    return shot;
}

QImage grabShownWindow(QWidget *window)
{
    if (settleBeforeShots())
        settleBeforeShots()();
    window->raise();
    window->activateWindow();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QTest::qWait(30);
    }
    QImage shot =
        window->screen()->grabWindow(0, window->x(), window->y(), window->width(), window->height()).toImage();
    // A null screen grab, or one narrower than 10 pixels, is replaced by the widget's own
    // rendering.
    if (shot.isNull() || shot.width() < 10)
        shot = window->grab().toImage();
    return shot;
}

void keepShot(const QImage &shot, const QString &name)
{
    const QByteArray dir = qgetenv("ORVANE_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

int distinctColours(const QImage &image, QRect area)
{
    QSet<QRgb> colours;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The area is clipped to the picture, then every third pixel in each direction is sampled; a
    // 30x30 area gives 100 samples.
    area = area.isNull() ? rgb.rect() : (area & rgb.rect());
    for (int y = area.top(); y <= area.bottom(); y += 3)
        for (int x = area.left(); x <= area.right(); x += 3)
            colours.insert(rgb.pixel(x, y));
    return colours.size();
}

} // namespace orvane::testing
