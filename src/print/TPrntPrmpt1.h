#pragma once
// Print Pictures, Favorites, and Slide Show Selections: prints the picture
// of the editor placed and sized on a small paper preview, a photo album as a
// list with thumbnails, or a slide show's pictures and music as a list.
// Created on the first Print and then only shown and hidden; owned by the
// main window. Printing runs on a worker thread with a progress bar; the
// window stays usable (Cancel stops the job).
#include "engines/print/PrintJobs.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <atomic>
#include <functional>
#include <map>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class TImage;
class TOrvane1;
namespace orvane::models {
struct Models;
}

class TPrntPrmpt1 : public QDialog {
    Q_OBJECT
public:
    TPrntPrmpt1(TOrvane1 &main, orvane::models::Models &models);
    ~TPrntPrmpt1() override;
    // The window exists (PrintBtnClick makes it once, the main window owns it).
    static inline bool PRNTPRMPT_FLG = false;

    // The window's tab the toolbar's Print shows: the Edit tab prints
    // pictures, the Organize tab favorites, the Slide Show tab slide show
    // selections; other tabs leave the window's tab as it was.
    enum class Page { AsItWas, Pictures, Favorites, SlideShows };
    // The toolbar's Print: creates the window on first use, shows it, and
    // turns it to the page asked for.
    static void PrintBtnClick(TOrvane1 &main, orvane::models::Models &models, Page page = Page::AsItWas);

    // ---- Controls ----
    QTabWidget *TabControl1 = nullptr;
    QWidget *TabItem1 = nullptr, *TabItem2 = nullptr, *TabItem3 = nullptr;
    QFrame *Panel1 = nullptr;           // the paper
    TImage *Image1 = nullptr;           // the picture on the paper
    QLabel *Label7 = nullptr, *Label9 = nullptr; // title above, description below the picture
    QScrollBar *HScrollBar = nullptr, *VScrollBar = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RDSIZE = nullptr, *RDPOS = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QComboBox *CMBALBUMS = nullptr, *CMBSLS = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *OKBtn = nullptr, *CancelBtn = nullptr, *HelpBtn = nullptr;
    QPushButton *PreviewBtn = nullptr; // the pages as they will print, before printing
    QProgressBar *PrintProgress = nullptr;
    QLabel *StatusLabel = nullptr;      // what the last job did
    // The printer of every job (a system printer or a PDF file, chosen in
    // the print dialog before each job).
    std::unique_ptr<QPrinter> Printer;

    // ---- Handlers ----
    void FormShow();
    void FormResize();
    void Edit1Change();
    void Edit2Change();
    void RDSIZEClick();
    void RDPOSClick();
    void HScrollBarChange();
    void VScrollBarChange();
    void OKBtnClick();
    void PreviewBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    void FitPreview();

    // The job running or last run.
    bool isPrinting() const { return m_running; }
    // Waits (running the event loop) until the running job has ended.
    void waitForPrint();
    const orvane::print::JobResult &lastResult() const { return m_result; }

signals:
    void printFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Job { Picture, Album, SlideShow };
    void FormCreate();
    void build();
    using PrintJob = std::function<orvane::print::JobResult(QPrinter &, const orvane::print::JobContext &)>;
    // The job of the active tab and its title; false (after telling the
    // user why) when there is nothing to print.
    bool prepareJob(QString *title, PrintJob *job);
    bool PrintPicture(QString *title, PrintJob *job);
    bool PrintAlbumList(QString *title, PrintJob *job);
    bool PrintSlideShowList(QString *title, PrintJob *job);
    orvane::print::JobContext context(const QString &title);
    // Asks for the printer, then runs the job on a worker thread.
    void start(const QString &title, const PrintJob &job);
    void finished();
    void placeLabels();
    void setBusy(bool busy);

    TOrvane1 &W;
    orvane::models::Models &M;
    // Fields of the window.
    double PageX = orvane::print::kListPageX, PageY = orvane::print::kListPageY;
    int PAGENO = 1;
    int MULTPLYFONT = 1;
    QString CURRENT_SLIDESHOW;
    int WKHEIGHT = 0, WKWIDTH = 0;
    bool RDSIZE_FLG = true, RDPOS_FLG = false, SKIP_FLG = false;

    QString m_pictureError; // why the picture could not be loaded at the last show
    std::atomic<bool> m_cancel{false};
    bool m_running = false;
    orvane::print::JobResult m_result;
    QFutureWatcher<orvane::print::JobResult> m_watcher;
    // The window's tab of each page an area asks for (AsItWas has none).
    std::map<Page, QWidget *> m_pageTabs;
};
