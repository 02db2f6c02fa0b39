#include "engines/core/HelpTopics.h"

#include <QtGlobal>

namespace orvane {

int HelpTopicFor(const HelpOrigin &origin)
{
    if (origin.cloud)
        return HelpCloud;
    if (origin.tether)
        return HelpReceived;
    if (origin.camera)
        return HelpCamera;
    if (origin.print)
        return HelpPrinting;
    if (origin.options)
        return HelpSettings;
    switch (origin.tab) {
    case MainTab::MultiMedia:
        return HelpMultiMedia;
    case MainTab::Batch:
        return HelpDistribute;
    case MainTab::ThumbNails:
        return HelpThumbNails;
    case MainTab::CloudEMail:
        return HelpEMail;
    case MainTab::Organize:
        return HelpOrganize;
    case MainTab::SlideShow:
        return HelpSlideShow;
    case MainTab::Edit:
        return origin.editSubTabActive ? HelpPhotoEdit : HelpDraw;
    }
    return NoHelpTopic;
}

const QStringList &HelpContents()
{
    static const QStringList entries = {"Photo Edit", "Slide Show", "Organize",   "",           "Settings",
                                        "Printing",   "Draw",       "Distribute", "MultiMedia", "About"};
    return entries;
}

int HelpTopicOfContentsEntry(int position)
{
    if (position < 0 || position >= HelpContents().size() || HelpContents().at(position).isEmpty())
        return NoHelpTopic;
    // The empty entry stands where e-mail would be, and the thumbnails topic
    // has no entry: entries from "Printing" on skip one topic number.
    return position < 6 ? position + 1 : position + 2;
}

int HelpContentsEntryOfTopic(int topic)
{
    for (int p = 0; p < HelpContents().size(); ++p)
        if (HelpTopicOfContentsEntry(p) == topic && topic != NoHelpTopic)
            return p;
    return -1;
}

int NextHelpTopic(int topic) { return topic < 1 ? 1 : qMin(topic + 1, int(HelpTopicCount)); }

int PreviousHelpTopic(int topic) { return topic <= 1 ? 1 : qMin(topic - 1, int(HelpTopicCount)); }

QString HelpTopicResource(int topic)
{
    return QStringLiteral(":/help/Help%1.txt").arg(topic, 2, 10, QLatin1Char('0'));
}

} // namespace orvane
