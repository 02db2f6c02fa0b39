#pragma once
// Screenshots for the tests under a real X server (xvfb-run).
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace orvane::testing {

// True when the tests run on an X server; screenshot tests skip otherwise.
bool onXServer();

// Raises the window, lets it paint, and grabs what the screen shows of it, as
// a person sees it. With ORVANE_SCREENSHOT_DIR set the picture is also saved
// there as name + ".png".
QImage shootWindow(QWidget *window, const QString &name);

// The two halves of shootWindow, for a shot of something that goes on (a run
// with its progress): grab it, stop it, then keep the picture.
QImage grabShownWindow(QWidget *window);

// Work that must end before any shot, so that the same test makes the same
// picture every time (the picture library indexing a folder, with its
// progress in the status bar); set by the window fixture, empty to clear.
void setShotSettle(std::function<void()> settle);
void keepShot(const QImage &shot, const QString &name);

// Number of distinct colours on a 3-pixel grid of the area (the whole picture
// when area is null): a styled window with controls has many, a blank one few.
int distinctColours(const QImage &image, QRect area = {});

} // namespace orvane::testing
