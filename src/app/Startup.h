#pragma once
// Creating the program's windows in their start-up order.
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

namespace orvane {

namespace models {
struct Models;
}

// The windows created at start-up, main window first. Destroying it destroys
// them in reverse order.
// The models and doors the windows share live as long as the windows.
struct Windows {
    std::vector<std::unique_ptr<QWidget>> all;
    std::shared_ptr<models::Models> models;
    Windows();
    Windows(Windows &&) = default;
    Windows &operator=(Windows &&other);
    ~Windows();
    // Destroys the windows, the main window last.
    void clear();
};

// Creates the main window (running its create handler), then the options,
// camera, Internet download, group, message, getting-started
// and received-photos windows, in this order. The current directory
// is the root folder; arguments are the program's command line.
Windows CreateWindows(const QStringList &arguments);

// The same in two steps, so that the program can show its main window
// between them: the main window, then the options window and the others.
// The show handler's part that needs them runs from the event loop, after
// both steps.
Windows CreateMainWindows(const QStringList &arguments);
void CreateOtherWindows(Windows &windows);

} // namespace orvane
