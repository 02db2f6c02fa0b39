#pragma once
// The Batch tab: the list of files to work through (ListBox11), the location
// field, the mode buttons and the OK button that runs the chosen operation
// (copy, move, rename, send, edit, HTML album, merge sheet), the HTML options
// and the quick adjustments with their preview (QuickAdjustments.cpp).
// Runs go to worker threads (engines/batch engines) with a progress bar and a
// Cancel button in the status bar; the runs over files are in
// BatchFileRuns.cpp, the HTML album in BatchHtml.cpp.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "models/Models.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QThread;
class QTimer;
class TImage;
class TTrackBar;
class PictureJobs;
namespace orvane::batch {
struct Adjustments;
struct FileJob;
enum class FileMode;
enum class Clash;
}

class BatchArea : public TabArea {
    Q_OBJECT
public:
    BatchArea(TOrvane1 &window, orvane::models::Models &models);
    orvane::models::Models &M;
    ~BatchArea() override;

    void shown() override;
    void activated() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // the print window, its tab as it was
    void deleteItem() override { MenuItem21Click(); }
    void closing() override;
    QMenu *menu() override { return PopupMenu5; }
    void relayout(int windowWidth) override;

    // The Batch list: adding a file, single and double click.
    void AddBatchFile(const QString &path);
    void ListBox11Click();
    void ListBox11DblClick();
    void LayoutBatchPanel();
    QStringList BatchFiles() const; // the listed paths, in list order

    // Modes (each sets DSTMODE) and the location field.
    void RDBTCOPYClick();
    void RDBTMOVEClick();
    void RDBTRENAMEClick();
    void RDBTSENDClick();
    void RDBTEDITClick();
    void RDBTHTMLClick(); // also RDUSE1 and RDUSE2
    void RDBMERGClick();
    void RDBTCONVERTClick();
    void Edit4DblClick();
    // "Use Album..." (BatchFromAlbum.cpp): the list becomes a photo album's
    // pictures, for whichever mode runs next (the HTML album too).
    void UseAlbumBtnClick();

    // The run and its steps.
    void BTOKBtnClick();
    bool CheckBatch();
    void CopyBatchFiles(orvane::batch::FileMode mode); // Copy, Move, Edit, Convert
    void RenameBatchFiles();
    void SendPictures();
    void ComposeMergeSheet();
    // Whether the sheet may be written to location: never over a listed
    // picture or a folder, over another file only when the user says so.
    bool MergeSheetMayReplace(const QString &location);
    void WriteHtmlAlbum();
    bool CheckHtmlLocation();
    void BuildHtmlAlbum();
    // The run in progress: whether there is one, its cancel, and waiting for its end.
    bool Running() const { return m_thread != nullptr; }
    void CancelRun();
    void WaitForRun();

    // The pop-up menu of the list.
    void MenuItem21Click(); // Delete
    void MenuItem22Click(); // Delete All

    // Quick adjustments.
    void TrackBar6Change();
    void TrackBar7Change();
    void TrackBar8Change();
    void TrackBar9Change();
    void CHKBRIGHTChange();
    void CHKCONTRASTChange();
    void CHKHUEChange();
    void CHKBLURChange();
    void ApplyQuickAdjustments();
    void ResetQuickAdjustments();
    orvane::batch::Adjustments CheckedAdjustments() const;
    // Runs that replace the Batch preview while a slider is dragged.
    std::unique_ptr<PictureJobs> PreviewJobs;
    // Runs the event loop's part of the background preview runs until none
    // is left: afterwards the Batch preview is final.
    void waitForPreviews();

    QListWidget *ListBox11 = nullptr;
    QWidget *Panel4 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QPushButton *LocateBtn = nullptr; // the location dialog, as the double click opens it
    QPushButton *UseAlbumBtn = nullptr; // Use Album...
    QGroupBox *RDBTMODE = nullptr;
    QRadioButton *RDBTCOPY = nullptr, *RDBTMOVE = nullptr, *RDBTRENAME = nullptr, *RDBTSEND = nullptr,
                 *RDBTEDIT = nullptr, *RDBTHTML = nullptr, *RDBMERG = nullptr, *RDBTCONVERT = nullptr;
    QComboBox *CMBCONVERT = nullptr; // the format Convert writes
    QPushButton *BTOKBtn = nullptr;
    QWidget *Panel7 = nullptr;
    QLineEdit *Edit7 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    QCheckBox *CHKASPECTRATIO = nullptr, *CHKZIP = nullptr;
    QGroupBox *RDUSE = nullptr;
    QRadioButton *RDUSE1 = nullptr, *RDUSE2 = nullptr;
    QComboBox *CMBCLRB = nullptr, *CMBCLRT = nullptr;
    QComboBox *CMBSTYLE = nullptr;          // classic pages or the modern web page
    QLineEdit *EditDescription = nullptr;   // the modern page's text under its title
    QMenu *PopupMenu5 = nullptr;
    QAction *MenuItem21 = nullptr, *MenuItem22 = nullptr;
    QProgressBar *BatchProgress = nullptr; // in the status bar while a run goes on
    QPushButton *BatchCancelBtn = nullptr;
    QWidget *Panel6 = nullptr;
    std::vector<QWidget *> QuickAdjustmentRows; // the sliders and their labels, as wide as Panel6 allows
    TImage *Image5 = nullptr, *Image10 = nullptr;
    TTrackBar *TrackBar6 = nullptr, *TrackBar7 = nullptr, *TrackBar8 = nullptr, *TrackBar9 = nullptr;
    QCheckBox *CHKBRIGHT = nullptr, *CHKCONTRAST = nullptr, *CHKHUE = nullptr, *CHKBLUR = nullptr;

    // The HTML album's picture size and the mode chosen ("C" copy, "M" move,
    // "R" rename, "S" send, "E" edit, "H" HTML album, "V" merge, "F" convert).
    QString HPWIDTH = "100", HPHEIGHT = "80", DSTMODE = "C";

    // Fields of the runs.
    QString RENAME_FILE, HTML_PATH, HBACKCOLOR, HTEXTCOLOR, TOPATH, PAGE_TITLE;
    int TOTAL_PICS = 0, PICSPERROW = 0, PICSPERCOL = 0, LAST_PAGE = 0;

protected:
    void build() override;

private:
    struct RunState; // BatchRun.h
    // "1 file", "3 files": a count with the word that goes with it; one and
    // many are texts marked with QT_TR_N_NOOP, "%n" standing for the count.
    static QString countText(int n, const char *one, const char *many);
    void BuildQuickAdjustments(QWidget *modeGroup); // under the mode group
    // The quick adjustments' preview (QuickAdjustments.cpp): k is the
    // adjustment's place (brightness, contrast, hue, blur).
    void useAdjustment(int k, double value);
    void previewAdjustment(TTrackBar *track, int k);
    void keepPreview();
    void BuildHtmlOptions(QWidget *parent); // BatchHtml.cpp
    void HtmlStyleChanged();                // the settings that apply to the chosen style
    void setMode(const QString &mode);
    void failCheck(const QString &text, QWidget *focus);
    // Runs work on a worker thread with the progress bar; finished runs on
    // this thread afterwards.
    void startRun(int total, std::function<void(RunState &)> work, std::function<void()> finished);
    void showProgress();
    void runFiles(orvane::batch::FileMode mode, const QString &folder, const QString &renameBase,
                  const QString &extension = QString());
    // Asks once for the run what becomes of the files already in the target
    // folder under a destination's name (Replace, Keep Both, Skip); nothing
    // when the user cancels.
    std::optional<orvane::batch::Clash> AskAboutExistingFiles(const std::vector<orvane::batch::FileJob> &jobs,
                                                              const std::vector<size_t> &existing);

    std::shared_ptr<RunState> m_run;
    QThread *m_thread = nullptr;
    QTimer *m_progressTimer = nullptr;
};
