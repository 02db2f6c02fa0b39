/*
 * Sets up the application object with its name, organization and its own style, and turns any
 * exception thrown while an event is delivered into an error dialog for the user, so the exception
 * does not leave the event loop.
 */
#include "core/OrvaneApplication.h"

#include "core/Errors.h"
#include "core/Services.h"
#include "widgets/OrvaneStyle.h"

OrvaneApplication::OrvaneApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName("Orvane");
    setApplicationVersion("8.0");
    setOrganizationName("Orvane");
    // The desktop's style with indicators that show on every style sheet.
    setStyle(new OrvaneStyle);
}

bool OrvaneApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const orvane::Error &e) {
        orvane::services().dialogs->error(e.message());
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        orvane::services().dialogs->error(QCoreApplication::translate("OrvaneApplication", "An unexpected error occurred."));
    }
    // After any caught exception the event is reported as not handled.
    return false;
}
