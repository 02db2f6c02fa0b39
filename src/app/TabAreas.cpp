#include "app/TabAreas.h"

#include "core/StartupTrace.h"
#include "core/TOrvane1.h"
#include "browse/ThumbsArea.h"
#include "edit/EditArea.h"
#include "organizer/MediaArea.h"
#include "organizer/OrganizeArea.h"
#include "batch/BatchArea.h"
#include "cloud/CloudArea.h"
#include "mail/MailArea.h"
#include "slideshow/SlideShowArea.h"

#include <QImage>

namespace orvane {

namespace {

template <typename Area>
Area *add(TOrvane1 &window)
{
    auto area = std::make_unique<Area>(window);
    Area *added = area.get();
    window.addArea(std::move(area));
    StartupMark(added->metaObject()->className());
    return added;
}

} // namespace

void MakeTabAreas(TOrvane1 &window)
{
    // Areas reach each other only after all are built (TabArea::connectAreas).
    window.Thumbs = add<ThumbsArea>(window);
    window.Editor = add<EditArea>(window);
    window.Organizer = add<OrganizeArea>(window);
    window.SlideShows = add<SlideShowArea>(window);
    window.Batch = add<BatchArea>(window);
    window.Media = add<MediaArea>(window);
    window.Mail = add<MailArea>(window);
    // The cloud services share the Cloud / EMail tab with the mail.
    window.Cloud = add<CloudArea>(window);

    // What the shell starts in the subsystems above it.
    TOrvane1 *w = &window;
    window.Upcalls.offerToSaveEdits = [w] { w->ChkSaveEdits(); };
    window.Upcalls.openInEditor = [w](const QImage &picture) { w->OpenInEditor(picture); };
    window.Upcalls.showHelp = [w] { w->ShowHelpWin(); };
    window.Upcalls.showTour = [w] { w->ShowQuikStart(); };
    window.Upcalls.findPeers = [w] { w->FindList(); };
    window.Upcalls.editSubTabShown = [w] { return w->Editor && w->Editor->editSubTabShown(); };
}

} // namespace orvane
