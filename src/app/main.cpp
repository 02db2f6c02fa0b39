// Orvane: start-up. The root folder is the current directory; the last
// command-line argument names a picture to open. A start on a root folder
// that another copy is using hands its picture to that copy and ends.
#include "app/SingleInstance.h"
#include "core/OrvaneApplication.h"
#include "core/Services.h"
#include "core/StartupTrace.h"
#include "app/Startup.h"
#include "core/TOrvane1.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Translations.h"

#include <QDir>
#include <QEvent>
#include <QWindow>

namespace {

// Marks the first time the main window's surface is exposed (drawn on).
class FirstExpose final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            orvane::StartupMark("main window exposed");
            watched->removeEventFilter(this);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    orvane::StartupMark("main");
    OrvaneApplication app(argc, argv);
    orvane::StartupMark("application made");
    // In the language chosen in the options window, else the desktop's; every
    // text made from here on is in it.
    const orvane::SettingsRead settings =
        orvane::ReadProgramSettings(QDir::current().filePath(QString::fromLatin1(orvane::kSettingsFileName)));
    orvane::InstallTranslations(app, orvane::ResolveLanguage(settings.settings.language));
    // Before any table of the folder is read: a second copy would write its
    // own view of them over the first's.
    orvane::SingleInstance instance(QDir::currentPath());
    if (!instance.claim()) {
        if (instance.handOver(app.arguments()))
            return 0;
        qCritical("Orvane is already running in the folder %s, and it did not answer.",
                  qUtf8Printable(QDir::toNativeSeparators(QDir::currentPath())));
        return 1;
    }
    orvane::installServices(orvane::Services::real());
    // The main window is shown, and drawn, before the other start-up
    // windows are made: they come at the start of what its show handler
    // leaves until the window is on the screen.
    orvane::Windows windows = orvane::CreateMainWindows(app.arguments());
    orvane::StartupMark("main windows made");
    instance.setReceiver([](const QStringList &arguments) { orvane::OpenHandedArguments(arguments); });
    Orvane1->Upcalls.makeStartWindows = [&windows] {
        orvane::CreateOtherWindows(windows);
        orvane::StartupMark("other windows made");
    };
    FirstExpose exposed;
    Orvane1->show();
    if (QWindow *surface = Orvane1->windowHandle())
        surface->installEventFilter(&exposed);
    orvane::StartupMark("main window shown");
    return app.exec();
}
