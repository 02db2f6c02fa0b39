#pragma once
// Export Video: a slide show written as a video file. The size, frame rate,
// format, quality and file name are chosen here; the export runs on a worker
// thread with its progress, the time left and Cancel, and a cancelled or
// failed export leaves no file behind.
#include "engines/video/ShowExport.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

class ExportVideoDialog : public QDialog {
    Q_OBJECT
public:
    ExportVideoDialog(orvane::video::ExportShow show, QWidget *parent = nullptr);
    ~ExportVideoDialog() override;

    QComboBox *CMBSIZE = nullptr, *CMBFPS = nullptr, *CMBFORMAT = nullptr;
    QSpinBox *SPNQUALITY = nullptr;
    QLineEdit *EDTFILE = nullptr;
    QPushButton *BrowseBtn = nullptr, *ExportBtn = nullptr, *CancelBtn = nullptr, *CloseBtn = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *LBLTIMELEFT = nullptr, *LBLSTATUS = nullptr;

    void BrowseBtnClick();
    void ExportBtnClick();
    void CancelBtnClick();
    bool running() const { return m_job != nullptr; }
    // The result of the last export (tests).
    const orvane::video::ExportResult &lastResult() const { return m_result; }
    // The file name with the chosen format's extension.
    QString fileName() const;
    orvane::video::ExportSettings chosenSettings() const;
    // A progress report of the running export (also for tests).
    void progressed(const orvane::video::ExportProgress &p);

signals:
    void exportFinished(bool ok);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void setRunning(bool running);
    void finished(const orvane::video::ExportResult &r);

    orvane::video::ExportShow m_show;
    std::unique_ptr<orvane::video::ExportJob> m_job;
    orvane::video::ExportResult m_result;
};
