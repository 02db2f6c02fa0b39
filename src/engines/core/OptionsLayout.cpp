/*
 * Defines the options table's 33 fields in order and checks a table's fields against that list by
 * position. It also provides two small helpers: a time stamp string, and a folder path made to end
 * with a delimiter.
 */
#include "engines/core/OptionsLayout.h"

using orvane::table::FieldDef;
using orvane::table::FieldType;

namespace orvane {

QList<FieldDef> OptionsFieldDefs()
{
    QList<FieldDef> defs = {
        {"ID", FieldType::AutoInc, 0},          {"Style", FieldType::String, 25},
        {"SlideShow", FieldType::String, 150},  {"PhotoAlbum", FieldType::String, 150},
        {"UseHGrid", FieldType::Boolean, 0},    {"UseVGrid", FieldType::Boolean, 0},
        {"FromEMail", FieldType::String, 50},
    };
    // ToEMail1..ToEMail10 sit between FromEMail and LastUpdated. Position matters, because
    // HasOptionsLayout compares field by field.
    for (int i = 1; i <= 10; ++i)
        defs.append({QStringLiteral("ToEMail%1").arg(i), FieldType::String, 50});
    defs.append({
        {"LastUpdated", FieldType::String, 22},  {"UseToEMail", FieldType::Boolean, 0},
        {"Left", FieldType::Integer, 0},         {"Top", FieldType::Integer, 0},
        {"Height", FieldType::Integer, 0},       {"Width", FieldType::Integer, 0},
        {"ThumbPath", FieldType::String, 150},   {"ImageHeight", FieldType::Integer, 0},
        {"LastPicture", FieldType::String, 150}, {"SaveToFolder", FieldType::String, 150},
        {"AutoSaveTrans", FieldType::Boolean, 0}, {"AlbCounter", FieldType::Integer, 0},
        {"VidCounter", FieldType::Integer, 0},   {"MusCounter", FieldType::Integer, 0},
        {"LocalUser", FieldType::String, 25},    {"QuikStrtOff", FieldType::Boolean, 0},
    });
    return defs;
}

bool HasOptionsLayout(const QList<FieldDef> &defs)
{
    // Extra fields after the expected ones are accepted. Only type and name are compared, with
    // names ignoring case; sizes are not checked.
    static const QList<FieldDef> expected = OptionsFieldDefs();
    if (defs.size() < expected.size())
        return false;
    for (int i = 0; i < expected.size(); ++i) {
        if (defs[i].type != expected[i].type || defs[i].name.compare(expected[i].name, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// "hh" without an AP marker gives a zero-padded 24-hour clock, so every stamp is 19 characters
// long.
QString OptionsTimeStamp(const QDateTime &when) { return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

QString ReceivedFilesFolder(const QString &typed, const QString &delim, const QString &defaultFolder)
{
    // Blank or whitespace-only input returns the default unchanged. Other input is kept untrimmed
    // and gets delim added once: "/in" with "/" gives "/in/", and "/in/" stays as it is.
    if (typed.trimmed().isEmpty())
        return defaultFolder;
    return typed.endsWith(delim) ? typed : typed + delim;
}

} // namespace orvane

