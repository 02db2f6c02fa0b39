#pragma once
// File-type tables: which files are pictures or multimedia, decided by
// extension alone (upper case, without the dot), and the picture groups of
// the thumbnail filter.
#include <QString>
#include <QStringList>
#include <array>

namespace orvane {

struct FileTypes {
    static constexpr int kSlots = 71;
    // Groups 0..8 are the older ones ("All Picture Files" is 8 and stays the
    // group chosen at start-up); the newer formats' groups follow it.
    static constexpr int kGroups = 12;
    // Room for every picture extension (the "All Picture Files" filter).
    static constexpr int kFilterSlots = kSlots;

    std::array<QString, kSlots> EXT_PICT_ARR;
    std::array<QString, kSlots> EXT_MULT_ARR;
    std::array<QString, kSlots> FILELABEL_ARR;
    std::array<QString, kSlots> FILEFILTR_ARR;
    std::array<QString, kFilterSlots> FILETYPE_ARR;
    int LASTPICTRE = 0;
    int LASTMEDIA = 0;
    int TOTAL_FILTERS = 0;
    // The last group the filter offers (groups TOTAL_FILTERS + 1 .. LASTGROUP
    // are the newer formats', listed after "All Picture Files").
    int LASTGROUP = 0;
    bool IMAGEFILE_FLG = false;
    bool MEDIAFILE_FLG = false;
    bool TEXTFILE_FLG = false;
    bool ARCHIVE_FLG = false;

    // Fills the extension and group tables and clears the kind flags.
    void InitFileTypes();
    // The filter in force becomes every picture extension.
    void SelectAllPictureTypes();
    // The filter in force becomes the extensions of group 0..LASTGROUP; other
    // indexes leave the filter empty.
    void SelectFileTypeGroup(int group);
    // True when ext is not empty and equals a non-empty slot of the filter
    // (exact comparison: callers pass it trimmed and in upper case).
    bool ExtInFilter(const QString &ext) const;
    bool IsPictureExt(const QString &ext) const;
    bool IsMediaExt(const QString &ext) const;
    // The multimedia extensions that hold sound only (music lists, slide
    // show audio); the others of EXT_MULT_ARR are video.
    static bool IsAudioExt(const QString &ext);
};

// Upper-case multimedia extensions of sound (music) and of video, in the
// order of the multimedia table, for file dialogs and the player's lists.
QStringList MusicExtensions();
QStringList VideoExtensions();
// Lower-case extensions added to the older music and video lists (FLAC,
// OGG, ... and MKV, WEBM, 3GP), for lists that keep their older entries.
QStringList NewerMusicExtensions();
QStringList NewerVideoExtensions();

// The text after the last "." of a file name, in upper case; empty when the
// name has no ".".
QString UpperFileExt(const QString &fileName);

} // namespace orvane
