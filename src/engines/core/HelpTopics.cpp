/*
 * Maps where help was asked from to a topic number, and maps between topic numbers and
 * contents-list positions, which do not line up one to one. Next and Previous clamp to
 * 1..HelpTopicCount. HelpTopicResource turns a topic number into the resource name that
 * ReadHelpText loads, and ReadHelpText prefers a translated file beside the English one.
 */
#include "engines/core/HelpTopics.h"

#include "engines/core/Translations.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

namespace orvane {

int HelpTopicFor(const HelpOrigin &origin)
{
    // Window flags are checked before the tab, in this fixed order, so a request with both cloud
    // and print set gets the cloud topic.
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
        // On the Edit tab, the inner tab chooses between the photo editing topic and the drawing
        // topic.
        return origin.editSubTabActive ? HelpPhotoEdit : HelpDraw;
    }
    // Reached only for a tab value outside the enumerators.
    return NoHelpTopic;
}

const QStringList &HelpContents()
{
    // The English entries; the help window shows them translated (context
    // "HelpTopics").
    static const QStringList entries = {
        QT_TRANSLATE_NOOP("HelpTopics", "Photo Edit"), QT_TRANSLATE_NOOP("HelpTopics", "Slide Show"),
        QT_TRANSLATE_NOOP("HelpTopics", "Organize"),   QString(),
        QT_TRANSLATE_NOOP("HelpTopics", "Settings"),   QT_TRANSLATE_NOOP("HelpTopics", "Printing"),
        QT_TRANSLATE_NOOP("HelpTopics", "Draw"),       QT_TRANSLATE_NOOP("HelpTopics", "Distribute"),
        QT_TRANSLATE_NOOP("HelpTopics", "MultiMedia"), QT_TRANSLATE_NOOP("HelpTopics", "About")};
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

// Examples: 0 gives 1, 5 gives 6, and 14 (HelpTopicCount) stays 14.
int NextHelpTopic(int topic) { return topic < 1 ? 1 : qMin(topic + 1, int(HelpTopicCount)); }

// Examples: 1 and anything lower give 1, 6 gives 5, and an out-of-range 20 is clamped to 14.
int PreviousHelpTopic(int topic) { return topic <= 1 ? 1 : qMin(topic - 1, int(HelpTopicCount)); }

QString HelpTopicResource(int topic)
{
    // The number is two digits, zero-padded: topic 5 gives ":/help/Help05.txt".
    return QStringLiteral(":/help/Help%1.txt").arg(topic, 2, 10, QLatin1Char('0'));
}

namespace {

bool readText(const QString &path, QString &text)
{
    QFile file(path);
    // Text mode turns CRLF line ends into "\n" on reading, so the "\n" split for "pseudo" sees no
    // "\r".
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace

QString ReadHelpText(const QString &englishResource, const QString &language)
{
    QString text;
    // "Help05.txt" -> "Help05" + "." + language + ".txt"; a country's
    // language ("pt_BR") falls back to the language's file ("pt").
    const QFileInfo info(englishResource);
    // Strips the suffix and its dot, so ":/help/Help05.txt" gives ":/help/Help05". Each candidate
    // language and the suffix are then appended to it.
    const QString stem = englishResource.left(englishResource.size() - info.suffix().size() - 1);
    QStringList candidates;
    // "en", "pseudo" and an empty language get no candidates and go straight to the English file.
    // "pt_BR" gives "pt_BR" then "pt"; "de" gives only "de".
    if (!language.isEmpty() && language != QLatin1String("en") && language != QLatin1String("pseudo")) {
        candidates << language;
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (base != language)
            candidates << base;
    }
    for (const QString &c : std::as_const(candidates)) {
        if (readText(stem + QLatin1Char('.') + c + QLatin1Char('.') + info.suffix(), text))
            return text;
    }
    // Falls back to English when no translated file opens. If this read fails too, the result is
    // empty, even for "pseudo".
    if (!readText(englishResource, text))
        return {};
    if (language == QLatin1String("pseudo")) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = PseudoTranslate(line);
        text = lines.join(QLatin1Char('\n'));
    }
    return text;
}

} // namespace orvane
