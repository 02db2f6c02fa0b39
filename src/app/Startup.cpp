#include "app/Startup.h"

#include "app/TabAreas.h"
#include "core/TOrvane1.h"
#include "core/StartupTrace.h"
#include "core/TSetOptn1.h"
#include "edit/TCameraWin1.h"
#include "help/TMessageWin1.h"
#include "help/TQuikStart1.h"
#include "organizer/TGroup1.h"
#include "download/TGetUrl1.h"
#include "transfer/TTetherWin1.h"
#include "models/Models.h"

#include <QToolButton>

namespace orvane {

Windows::Windows() : models(std::make_shared<models::Models>()) {}

Windows::~Windows() { clear(); }

void Windows::clear()
{
    while (!all.empty())
        all.pop_back();
}

Windows &Windows::operator=(Windows &&other)
{
    if (this != &other) {
        clear();
        all = std::move(other.all);
        models = std::move(other.models);
    }
    return *this;
}

Windows CreateWindows(const QStringList &arguments)
{
    Windows w = CreateMainWindows(arguments);
    CreateOtherWindows(w);
    return w;
}

Windows CreateMainWindows(const QStringList &arguments)
{
    Windows w;
    models::Models &shared = *w.models;
    w.all.emplace_back(new TOrvane1(arguments, [&shared](TOrvane1 &window) { MakeTabAreas(window, shared); }));
    StartupMark("TOrvane1 made");
    return w;
}

void CreateOtherWindows(Windows &w)
{
    // The options window is not needed to show the main window: its first
    // show gives the lists the colour of the style's place in the list of
    // styles, which is what the options window's list selects. It comes
    // first among the others (the received-photos window listens to it) and
    // selects the style in force, as the show handler would have.
    w.all.emplace_back(new TSetOptn1);
    StartupMark("TSetOptn1 made");
    if (Orvane1->isVisible())
        SetOptn1->SelectStyle(Orvane1->STYLE_NAME);
    // The areas are passed unbuilt: a window made at start-up does not build
    // a tab the user has not shown yet. (EMail Setup is made by the mail tab
    // when it is asked for.)
    w.all.emplace_back(new TCameraWin1(*Orvane1, *w.models, Orvane1->Editor.unbuilt()));
    StartupMark("TCameraWin1 made");
    w.all.emplace_back(new TGetUrl1(*Orvane1, *w.models));
    StartupMark("TGetUrl1 made");
    w.all.emplace_back(new TGroup1(*Orvane1, *w.models, Orvane1->Organizer.unbuilt()));
    StartupMark("TGroup1 made");
    w.all.emplace_back(new TMessageWin1(*Orvane1));
    StartupMark("TMessageWin1 made");
    w.all.emplace_back(new TQuikStart1(*Orvane1));
    StartupMark("TQuikStart1 made");
    w.all.emplace_back(new TTetherWin1(*Orvane1, *w.models, SetOptn1));
    StartupMark("TTetherWin1 made");
}

} // namespace orvane
