#pragma once
// The slide show store: three tables in the root folder's "SlideShow" folder
// tied together by the show's name — headers ("SlideShowsHDR.cds", one per
// show, with its display settings), pictures ("SlideShows.cds", each with its
// display time and transition) and audio files ("SlideShowsAUD.cds").
// A picture or audio record is identified by the show's Name and its Path;
// tree nodes and deletions use each table's own IDs. No widget code.
#include "engines/shows/KenBurns.h"
#include "engines/table/ClientDataSet.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvane::slideshow {

namespace HeaderField {
enum : int { ID, Name, Description, IconPath, PcntScreen, BackColor, InnFrmClr, OutFrmClr, InnFrmSiz, OutFrmSiz,
             GeomDisp, StrtchPhoto, DateCreated };
}
namespace PictureField {
enum : int { ID, Name, Path, TranTime, TranEffect, Type, LastUpdated };
}
// The picture table's Ken Burns fields, added after the fields above (and
// after any others a file has) only once a picture of it is given a motion:
// tables without them read as no motion and stay as they are.
namespace MotionFieldName {
inline constexpr const char *Motion = "KBMotion"; // integer: a Motion
inline constexpr const char *Start = "KBStart";   // "x y w h", the custom start rectangle
inline constexpr const char *End = "KBEnd";       // "x y w h", the custom end rectangle
inline constexpr const char *Seed = "KBSeed";     // integer: a Random motion's seed
}
// The picture table's exact display time, added after the fields above only
// once a picture is given a time that is not a whole number of seconds
// (Fit to Music). TranTime keeps the time rounded to whole seconds, so
// readers that know only TranTime show nearly the same show; the exact time
// counts only while it rounds to TranTime, so a time changed by such a
// reader is not overruled by a stale exact one.
namespace TimeFieldName {
inline constexpr const char *Exact = "TranMsec"; // integer: the display time in milliseconds
}
namespace AudioField {
enum : int { ID, Name, Path, Type, LastUpdated };
}

QList<table::FieldDef> headerFieldDefs();
QList<table::FieldDef> pictureFieldDefs();
QList<table::FieldDef> audioFieldDefs();
// The Ken Burns fields of the picture table (and of slide show packages).
QList<table::FieldDef> motionFieldDefs();
bool hasMotionFields(const table::ClientDataSet &t);
// Adds the Ken Burns fields to an open table that lacks them, keeping every
// row, value, ID, order and filter (rows read as no motion). Throws
// table::TableError when the table cannot take them.
void addMotionFields(table::ClientDataSet &t);
// The motion of a row of the table's view (no motion without the fields or
// with values that cannot be read).
KenBurns motionOfRow(const table::ClientDataSet &t, int viewRow);
// Writes the motion into the current record (in edit or insert state) of a
// table that has the fields; a table without them is left alone.
void writeMotion(table::ClientDataSet &t, const KenBurns &kb);

// The exact-time field of the picture table (and of slide show packages).
QList<table::FieldDef> exactTimeFieldDefs();
bool hasExactTimeField(const table::ClientDataSet &t);
// Adds the exact-time field to an open table that lacks it, keeping every
// row, value, ID, order and filter. Throws table::TableError when the table
// cannot take it.
void addExactTimeField(table::ClientDataSet &t);
// The exact display time of a row in milliseconds, -1 when it has none or
// when the one it has does not round to the row's TranTime.
qint64 exactTimeOfRow(const table::ClientDataSet &t, int viewRow);
// Writes an exact time (ms; -1 or a whole number of seconds: none) into the
// current record of a table that has the field; others are left alone.
void writeExactTime(table::ClientDataSet &t, qint64 ms);

// The extension of a path (text after the last "."), lower-cased and trimmed.
QString fileType(const QString &path);
// Audio files are "wav", "mp3", "wma", "mid" and "rmi", and today's "flac", "ogg", "oga",
// "opus", "m4a" and "aac"; every other file is a picture.
bool isAudioFile(const QString &path);
// The time text of a time item: the text before " Seconds" (" 5" from
// " 5 Seconds", "" from the blank item).
QString timeText(const QString &timeItem);
// Seconds of a stored time text (" 5" gives 5; a text that is no number 0).
int timeSeconds(const QString &timeText);
// Whole seconds of a display time in milliseconds (rounded, halves up).
int wholeSeconds(qint64 ms);
// The table's time text of a display time: its whole seconds, two wide
// (" 5", "17", "177").
QString timeTextOfMs(qint64 ms);
// A display time as the editor shows it, without " Seconds": whole seconds
// as the table writes them (" 5"), other times to the hundredth (" 4.35").
QString timeLabel(qint64 ms);

// The show's display settings (the editor's controls).
struct ShowSettings {
    QString description;
    int pcntScreen = 0;     // 0..3: 25, 50, 75, 100 % of the screen
    quint32 backColor = 0xFF000000;
    quint32 innerColor = 0xFF8A2BE2;
    quint32 outerColor = 0xFF2E8B57;
    int innerSize = 0;
    int outerSize = 0;
    int geometry = 0;       // 0 2D, 1 cube, 2 sphere, 3 cone, 4 cylinder
    bool stretch = false;
    QString dateCreated;
};

struct ShowHeader {
    int id = 0;
    QString name;
    ShowSettings settings;
};

// One picture or audio file of a show.
struct ShowFile {
    int id = 0;
    QString show;
    QString path;
    QString time;       // pictures: the time text (" 5")
    QString effect;     // pictures: the transition's filter name
    QString type;
    QString lastUpdated;
    bool lastUpdatedNull = true;
    KenBurns motion;    // pictures: the Ken Burns motion (none in older tables)
    qint64 exactMs = -1; // pictures: the exact display time (-1: the whole seconds of time)

    // The picture's display time in milliseconds.
    qint64 displayMs() const { return exactMs >= 0 ? exactMs : qint64(timeSeconds(time)) * 1000; }
    // The display time as the editor shows it (" 5", " 4.35").
    QString timeShown() const { return exactMs >= 0 ? timeLabel(exactMs) : time; }
};

struct ShowTree {
    ShowHeader header;
    QList<ShowFile> pictures; // in the picture table's order (by default "Name;Path")
    QList<ShowFile> audio;    // by path
};

class SlideShowStore {
public:
    SlideShowStore();

    table::ClientDataSet &headers() { return m_headers; }
    table::ClientDataSet &pictures() { return m_pictures; }
    table::ClientDataSet &audio() { return m_audio; }

    struct OpenResult {
        QStringList setAside; // unreadable files moved aside (never deleted)
        QStringList errors;
    };
    // Opens (or creates) the three tables in folder. A file that cannot be
    // read is moved aside and an empty table takes its place.
    OpenResult open(const QString &folder, const QString &pictureFile, const QString &audioFile,
                    const QString &headerFile);
    void close();

    // The header table's narrowing to one show (empty: every show).
    void narrowHeaders(const QString &show);
    QString narrowedTo() const { return m_narrowedTo; }

    // The shows the header table shows, in name order, with their files.
    QList<ShowTree> trees();
    // Names of every show, in name order (the narrowing left as it is).
    QStringList showNames();
    bool findHeader(const QString &show, ShowHeader *header);

    // Writes the settings into the show's header (appended when new).
    void saveHeader(const QString &show, const ShowSettings &settings);
    // Adds a file to the show, or rewrites its record when it is there.
    // time and effect apply to pictures; exactMs, when not -1, is the
    // picture's exact display time (time is then its whole seconds' text).
    // Both file tables are written.
    void addFile(const QString &show, const QString &path, const QString &time, const QString &effect,
                 const QString &now, qint64 exactMs = -1);

    // A show's pictures and audio files in path order (the players' order).
    QList<ShowFile> picturesOf(const QString &show);
    QList<ShowFile> audioOf(const QString &show);

    // Writes the picture's transition or time into the picture table and its
    // file at once, so a backup or another copy of the program sees it.
    bool setEffect(int pictureId, const QString &effect);
    bool setTime(int pictureId, const QString &time);
    // Sets the pictures' Ken Burns motions and writes the table once. The
    // motion fields are added to the table only when a motion is set; a
    // table without them given only "none" is not touched. False when an ID
    // is not found (the others are set) or the table cannot take the fields.
    bool setMotions(const QList<QPair<int, KenBurns>> &motions);
    bool setMotion(int pictureId, const KenBurns &kb) { return setMotions({{pictureId, kb}}); }
    // Sets several pictures' times at once and writes the table once.
    bool setTimes(const QList<QPair<int, QString>> &times);
    // Sets several pictures' display times in milliseconds and writes the
    // table once: TranTime takes the whole seconds, the exact-time field
    // (added only when a time is not whole seconds) the milliseconds.
    bool setTimesMs(const QList<QPair<int, qint64>> &times);

    // Deletes the show's pictures, audio files and header; all three written.
    void deleteShow(const QString &show);
    // Deletes one picture or audio record by ID; its table's file is written.
    bool deleteFile(int id, bool audio);
    // Deletes every picture and audio record and every header the header
    // table shows (only the narrowed show's header while narrowed).
    void deleteAll();
    // Reorders the picture table ("Name", "Path", "ID", "Type").
    void sortPictures(const QString &indexFieldNames);
    // Writes the three tables.
    void write();

private:
    static ShowFile pictureOf(table::ClientDataSet &t, int row);
    static ShowFile audioOf(table::ClientDataSet &t, int row);

    table::ClientDataSet m_headers, m_pictures, m_audio;
    QString m_narrowedTo;
    QString m_pictureOrder = QStringLiteral("Name;Path");
};

} // namespace orvane::slideshow
