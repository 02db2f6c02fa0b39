#pragma once
// The program's shared state: the public fields that two or more subsystems
// read and set through the main window (Orvane1->CURRENT_PATH, ...) and the
// options the options store keeps, with their start values; a field one
// subsystem alone uses is a member of its area or window. The start values
// are written here and nowhere else: the window starts from them, and
// SetDefaults reads the option defaults back from a fresh OrvaneState. No
// widgets: areas and windows keep their controls.
#include "engines/core/FileTypes.h"
#include "engines/core/MainWindowRules.h"
#include "engines/filters/FilterEngine.h"
#include "engines/shapes/ShapeLibrary.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <memory>
#include <vector>

using orvane::AlphaColor;

struct OrvaneState {
    // ---- Paths and platform mode (set from the root folder at start-up) ----
    QString ROOTPATH;
    QString FILE_DELIM;
    QChar FILE_DELIM2;
    bool MAC_FLG = false;
    QString HELPPATH;
    QString STYLE_PATH;
    QString BMP_PATH;
    QString BMPFILE_EXT = ".Ico";

    // ---- Window ----
    QString HLDCAPTION;
    QString STYLE_NAME = "Air.Style";
    int WINLEFT = 50, WINTOP = 50, WINHEIGHT = 628, WINWIDTH = 969;
    int IMAGE1_HEIGHT = 230;

    // ---- Current picture ----
    QString CURRENT_PATH, HLDPATH, HLDPATH2, CURRENT_PHOTOPATH, LASTPICTURE, PICTFILENAME;

    // ---- Thumbnails ----
    QString CURRENT_THUMBS;
    int TOTLTHMBDSP = 1;

    // ---- Organizer ----
    QString CURRENT_PHOTOALBUMFILE = "Favorites.cds";
    QString CURR_PHOTOALBUM;
    QString CURR_TYPE = "DA";
    int WKALBCOUNT = 1, WKVIDCOUNT = 1, WKMUSCOUNT = 1;

    // ---- Slide shows ----
    QString CURRENT_SLIDESHOWFILE = "SlideShows.cds";
    QString CURRENT_SLIDESHOWAUDFILE = "SlideShowsAUD.cds";
    QString CURRENT_SLIDESHOWHDRFILE = "SlideShowsHDR.cds";
    QString CURRENT_SLIDESHOW = "New Slide Show";

    // ---- Start choices and options ----
    QString START_THUMBNAILS, START_SLIDESHOW, START_FAVORITES;
    bool QKSTRTNO_FLG = false;
    QString LOCAL_USER;
    QString SAVETOTRAN_FOLDER; // the root folder's Pictures folder
    bool AUTOSAVETRAN_FLG = false;
    bool HGRIDLINES_FLG = false, VGRIDLINES_FLG = false;
    bool USETOEMAIL_FLG = false;
    int NUMEMAIL_READ = 10;
    int JPG_QUAL = 100;
    QVariant MULTPLYFONT = 1;

    // ---- Window "exists" flags and help origins ----
    bool OPTIONS_FLG = false;
    bool FRMOPTIONS_FLG = false, FRMPRINT_FLG = false, FRMCAM_FLG = false, FRMTETH_FLG = false,
         FRMCLOUD_FLG = false;

    // ---- Dialog protocol ----
    bool CANCEL_FLG = false;
    QString MESSAGEWIN_MSG;
    QString FRMSAVE_FLG = "O";

    // ---- File types (EXT_PICT_ARR, FILETYPE_ARR, ... and their routines) ----
    orvane::FileTypes Types;

    // ---- Editing ----
    // (The drawing, shape, merge and resize state is the Edit tab's own: its
    // sub-tabs in edit/ keep it.)
    QString FOCUSEDCONTROL = "IMAGE1";
    // The undo history: rows 1..301 name the step files (column 0).
    static constexpr int kUndoRows = 302, kUndoColumns = 81;
    std::vector<std::array<QString, kUndoColumns>> DRWIMAGE_ARR =
        std::vector<std::array<QString, kUndoColumns>>(kUndoRows);
    int IMAGE_ARRPOS = 0;
    bool NEEDSAVE_FLG = false;
    // The filter in use, chosen on the Edit sub-tab or made by a quick
    // adjustment of the Batch tab, and its description as it was when chosen.
    std::shared_ptr<orvane::filters::Filter> Filter;
    orvane::filters::TFilterRec Rec;

    // ---- Opened-pictures history ----
    QStringList OpenedPictures;
    int OpenedPicturesPos = -1;

    // ---- Fields of the main window itself ----
    QString PARM_FILE;     // the command-line picture
    bool SKIP_FLG = true;  // set while start-up fills controls whose handlers must not run
    QString SETFOLDER;     // the folder the thumbnail view lists
    QString WKFILTER;      // the open dialog's picture filter
    int HLDFILTER_INDEX = 3, HLDFILTER_INDEX2 = 3, HLDFILTER_INDEX3 = 6, HLDFILTER_INDEX4 = 12;
    QString SELEXT = "jpg";
    QString PICTFOLDER, COPYMOVETO_FOLDER, WKDWNLD_PATH;
    // The open dialog's current filter and index (what SetDialogFilter gives it).
    QString OpenDialog1Filter;
    int OpenDialog1FilterIndex = 1;
};
