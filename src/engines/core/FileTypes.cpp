/*
 * Builds the tables that decide by extension alone whether a file is a picture or multimedia, and
 * the thumbnail filter's picture groups with their translated labels and wildcard patterns.
 * InitFileTypes copies the constant tables below into the FileTypes arrays and sets the LAST*
 * bounds that IsPictureExt and IsMediaExt loop up to, so it must run before those lookups.
 * SelectFileTypeGroup fills FILETYPE_ARR, the filter in force, and ExtInFilter searches it. The
 * free functions derive the music and video lists from the multimedia table and give a file name's
 * extension in upper case, which is the form every comparison here expects.
 */
#include "engines/core/FileTypes.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace orvane {

namespace {

// The older extensions first, in their table order; today's formats after
// them, so every older index keeps its extension.
const char *const kPictureExts[] = {"JPG", "JPE", "JPEG", "JP2", "J2K", "TIFF", "TIF", "BMP", "ICO",
                                    "TGA", "PSD", "PNG", "GIF", "WMF", "HDP", "JXR", "WDP", "ICNS",
                                    // web, phones and cameras
                                    "WEBP", "AVIF", "HEIC", "HEIF", "JXL",
                                    "DNG", "CR2", "CR3", "NEF", "ARW", "ORF", "RAF", "RW2", "PEF", "SRW"};
const char *const kMediaExts[] = {"WAV", "WMA", "MP3", "AVI", "WMV", "MP4", "MOV", "M4V", "MPG", "FLV",
                                  // Matroska, WebM, FLAC, Ogg, Opus, AAC and 3GPP (FFmpeg plays them)
                                  "MKV", "WEBM", "FLAC", "OGG", "OGA", "OPUS", "M4A", "AAC", "3GP"};
// Sound only; every other multimedia extension is video.
const char *const kAudioExts[] = {"WAV", "WMA", "MP3", "FLAC", "OGG", "OGA", "OPUS", "M4A", "AAC"};
// These two are lower case, unlike the tables above, and only NewerMusicExtensions and
// NewerVideoExtensions read them.
const char *const kNewerAudioExts[] = {"flac", "ogg", "oga", "opus", "m4a", "aac"};
const char *const kNewerVideoExts[] = {"mkv", "webm", "3gp"};


// One row of the filter. exts lists the extensions SelectFileTypeGroup copies into the filter. The
// "All Picture Files" row leaves exts empty and is handled by its index instead.
struct Group {
    const char *label; // English, translated where the label is set
    const char *pattern;
    std::initializer_list<const char *> exts;
};

const Group kGroupTable[] = {
    {QT_TRANSLATE_NOOP("FileTypes", "JPEG and JPEG2000 (JPG, JP2 and J2K)"), "*.JPG;*.JPE;*.JPEG;*.J2K;*.JP2", {"JPG", "JPE", "JPEG", "JP2", "J2K"}},
    {QT_TRANSLATE_NOOP("FileTypes", "TIFF Formats"), "*.TIFF;*.TIF", {"TIFF", "TIF"}},
    {QT_TRANSLATE_NOOP("FileTypes", "BMP Formats"), "*.BMP", {"BMP"}},
    {QT_TRANSLATE_NOOP("FileTypes", "Icons and Cursors"), "*.ICO;*.ICNS", {"ICO", "ICNS"}},
    {QT_TRANSLATE_NOOP("FileTypes", "Portable Network Graphics Format"), "*.PNG", {"PNG"}},
    {QT_TRANSLATE_NOOP("FileTypes", "PhotoShop Format (PSD) and TGA"), "*.PSD;*.TGA", {"TGA", "PSD"}},
    {QT_TRANSLATE_NOOP("FileTypes", "Microsoft Media Format (WMF)"), "*.WMF", {"WMF"}},
    {QT_TRANSLATE_NOOP("FileTypes", "Graphic Interchange Format (GIF)"), "*.GIF", {"GIF"}},
    {QT_TRANSLATE_NOOP("FileTypes", "All Picture Files"),
     "*.JPG;*.JPE;*.JPEG;*.J2K;*.JP2;*.TIFF;*.TIF;*.BMP;*.ICO;*.ICNS;*.PNG;*.PSD;*.WMF;*.GIF;*.TGA"
     ";*.WEBP;*.AVIF;*.HEIC;*.HEIF;*.JXL;*.DNG;*.CR2;*.CR3;*.NEF;*.ARW;*.ORF;*.RAF;*.RW2;*.PEF;*.SRW",
     {}},
    // Today's formats, after the older groups.
    {QT_TRANSLATE_NOOP("FileTypes", "WebP Format"), "*.WEBP", {"WEBP"}},
    {QT_TRANSLATE_NOOP("FileTypes", "AVIF, HEIC and JPEG XL"), "*.AVIF;*.HEIC;*.HEIF;*.JXL", {"AVIF", "HEIC", "HEIF", "JXL"}},
    {QT_TRANSLATE_NOOP("FileTypes", "Camera RAW (DNG, CR2, CR3, NEF, ARW, ORF, RAF, RW2, PEF, SRW)"),
     "*.DNG;*.CR2;*.CR3;*.NEF;*.ARW;*.ORF;*.RAF;*.RW2;*.PEF;*.SRW",
     {"DNG", "CR2", "CR3", "NEF", "ARW", "ORF", "RAF", "RW2", "PEF", "SRW"}},
};
// Keeps the table and FileTypes::kGroups in step, so adding a row without raising kGroups fails to
// compile.
static_assert(std::size(kGroupTable) == FileTypes::kGroups);
// Index of the "All Picture Files" row, the ninth in kGroupTable. It must move with that row,
// because the row's exts list is empty and SelectFileTypeGroup branches on this index.
constexpr int kAllPictures = 8;

} // namespace

void FileTypes::InitFileTypes()
{
    // Clearing first means a second call leaves nothing from earlier contents past the ends of the
    // new tables.
    EXT_PICT_ARR.fill(QString());
    EXT_MULT_ARR.fill(QString());
    FILELABEL_ARR.fill(QString());
    FILEFILTR_ARR.fill(QString());
    int i = 0;
    for (const char *e : kPictureExts)
        EXT_PICT_ARR[i++] = QString::fromLatin1(e);
    i = 0;
    for (const char *e : kMediaExts)
        EXT_MULT_ARR[i++] = QString::fromLatin1(e);
    i = 0;
    for (const Group &g : kGroupTable) {
        // QT_TRANSLATE_NOOP only marked the label. The lookup happens here, in the same
        // "FileTypes" context, so labels follow the language in force when this runs.
        FILELABEL_ARR[i] = QCoreApplication::translate("FileTypes", g.label);
        FILEFILTR_ARR[i] = QString::fromLatin1(g.pattern);
        ++i;
    }
    // With 33 picture and 19 multimedia extensions these are 32 and 18. They are inclusive last
    // indexes, which is why the lookups use <=.
    LASTPICTRE = int(std::size(kPictureExts)) - 1;
    LASTMEDIA = int(std::size(kMediaExts)) - 1;
    // TOTAL_FILTERS is the "All Picture Files" index, 8. With LASTGROUP at 11, groups 9 to 11 are
    // the newer formats.
    TOTAL_FILTERS = kAllPictures;
    LASTGROUP = FileTypes::kGroups - 1;
    IMAGEFILE_FLG = MEDIAFILE_FLG = TEXTFILE_FLG = ARCHIVE_FLG = false;
}

void FileTypes::SelectAllPictureTypes()
{
    // Writes slots 0..LASTPICTRE only, including the HDP, JXR and WDP entries. SelectFileTypeGroup
    // clears the array before calling this.
    for (int i = 0; i <= LASTPICTRE && i < kFilterSlots; ++i)
        FILETYPE_ARR[i] = EXT_PICT_ARR[i];
}

void FileTypes::SelectFileTypeGroup(int group)
{
    // Cleared first, so an out-of-range index or a group with fewer extensions keeps nothing from
    // the previous choice. For example, group 1 writes "TIFF" and "TIF" to slots 0 and 1 and
    // leaves the rest empty.
    FILETYPE_ARR.fill(QString());
    if (group < 0 || group >= kGroups)
        return;
    if (group == kAllPictures) {
        SelectAllPictureTypes();
        return;
    }
    int slot = 0;
    for (const char *e : kGroupTable[group].exts)
        FILETYPE_ARR[slot++] = QString::fromLatin1(e);
}

bool FileTypes::ExtInFilter(const QString &ext) const
{
    // Without this test an empty ext would equal every cleared slot.
    if (ext.isEmpty())
        return false;
    return std::any_of(FILETYPE_ARR.begin(), FILETYPE_ARR.end(),
                       [&](const QString &s) { return !s.isEmpty() && s == ext; });
}

bool FileTypes::IsPictureExt(const QString &ext) const
{
    // Only entries up to LASTPICTRE are searched. Before InitFileTypes, LASTPICTRE is 0 and slot 0
    // is empty, so nothing matches.
    for (int i = 0; i <= LASTPICTRE; ++i)
        if (!ext.isEmpty() && EXT_PICT_ARR[i] == ext)
            return true;
    return false;
}

bool FileTypes::IsMediaExt(const QString &ext) const
{
    for (int i = 0; i <= LASTMEDIA; ++i)
        if (!ext.isEmpty() && EXT_MULT_ARR[i] == ext)
            return true;
    return false;
}

bool FileTypes::IsAudioExt(const QString &ext)
{
    // The match against kAudioExts is exact and case-sensitive: "FLAC" is audio, "flac" is not.
    // Any extension outside that list counts as not audio.
    return !ext.isEmpty() && std::any_of(std::begin(kAudioExts), std::end(kAudioExts),
                                         [&](const char *e) { return ext == QLatin1String(e); });
}

namespace {
QStringList listOf(const char *const *begin, const char *const *end)
{
    QStringList list;
    for (auto e = begin; e != end; ++e)
        list << QString::fromLatin1(*e);
    return list;
}
} // namespace

// Keeps kMediaExts order: WAV, WMA, MP3, FLAC, OGG, OGA, OPUS, M4A, AAC.
QStringList MusicExtensions()
{
    QStringList list;
    for (const char *e : kMediaExts)
        if (FileTypes::IsAudioExt(QLatin1String(e)))
            list << QString::fromLatin1(e);
    return list;
}

// The complement within kMediaExts: AVI, WMV, MP4, MOV, M4V, MPG, FLV, MKV, WEBM, 3GP.
QStringList VideoExtensions()
{
    QStringList list;
    for (const char *e : kMediaExts)
        if (!FileTypes::IsAudioExt(QLatin1String(e)))
            list << QString::fromLatin1(e);
    return list;
}

QStringList NewerMusicExtensions()
{
    return listOf(std::begin(kNewerAudioExts), std::end(kNewerAudioExts));
}

QStringList NewerVideoExtensions()
{
    return listOf(std::begin(kNewerVideoExts), std::end(kNewerVideoExts));
}

QString UpperFileExt(const QString &fileName)
{
    // Only the last dot counts: "archive.tar.gz" gives "GZ" and "photo.jpg" gives "JPG". "name."
    // gives an empty string, just as "name" does.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    return fileName.mid(dot + 1).toUpper();
}

} // namespace orvane
