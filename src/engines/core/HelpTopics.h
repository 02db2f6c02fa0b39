#pragma once
// The help window's topics: which topic a Help button asks for, and how the
// contents list and the Previous and Next buttons walk them.
#include "engines/core/MainWindowRules.h"

#include <QString>
#include <QStringList>

namespace orvane {

// The topics by number.
enum HelpTopic : int {
    NoHelpTopic = 0,
    HelpPhotoEdit = 1,  // editing a photo, with the welcome
    HelpSlideShow,      // slide shows
    HelpOrganize,       // favorites and the Organize tab
    HelpEMail,          // e-mail
    HelpSettings,       // options and transfers on the local network
    HelpPrinting,       // printing
    HelpThumbNails,     // thumbnails
    HelpDraw,           // drawing, shapes, text and merging
    HelpDistribute,     // batch operations
    HelpMultiMedia,     // music and video
    HelpAbout,          // about the program
    HelpCamera,         // the camera window
    HelpReceived,       // the window of photos received from another computer
    HelpCloud,          // cloud services
    HelpTopicCount = HelpCloud
};

// Where help was asked from: the windows' flags and the main window's tab.
struct HelpOrigin {
    bool cloud = false, tether = false, camera = false, print = false, options = false;
    MainTab tab = MainTab::Edit;
    bool editSubTabActive = true; // on the Edit tab: its inner "Edit" tab is the one shown
};

// The topic for a Help button: a window's flag first (cloud, received
// photos, camera, print, options), else the main window's tab.
int HelpTopicFor(const HelpOrigin &origin);

// The entries of the contents list, in order ("" is an empty entry).
const QStringList &HelpContents();
// The topic an entry shows; NoHelpTopic for the empty entry or a position
// outside the list.
int HelpTopicOfContentsEntry(int position);
// The entry that shows a topic; -1 when the contents have none for it.
int HelpContentsEntryOfTopic(int topic);

// The topic after and before a topic when walking with Next and Previous:
// every topic in number order, stopping at the first and the last.
int NextHelpTopic(int topic);
int PreviousHelpTopic(int topic);

// The resource name of a topic's text (":/help/Help01.txt" ...).
QString HelpTopicResource(int topic);

// The text of a help file (a topic's or the tour's, by its English resource
// name) in a language: the language's own file beside it when there is one
// (":/help/Help05.de.txt"; for "pt_BR" also "Help05.pt.txt"), else the
// English text. For "pseudo" every line of the English text is
// pseudo-translated. Empty when not even the English file can be read.
QString ReadHelpText(const QString &englishResource, const QString &language);

} // namespace orvane
