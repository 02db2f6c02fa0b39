#pragma once
// Camera Capture Window: shows the live picture of a camera, takes snapshots
// as thumbnails (here and in the main thumbnail list), saves them as picture
// files and hands the live picture to the editor. Created at start-up and
// only shown and hidden afterwards. The frames come from a frame source
// (engines/camera/FrameSource.h) that runs the camera on its own thread; a
// computer without a camera gets a message in the live picture's place.
#include "core/Services.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class TOrvane1;
namespace orvane::models {
struct Models;
}
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class EditArea;
class TImage;
namespace orvane::camera {
class FrameSource;
}

class TCameraWin1 : public QDialog {
    Q_OBJECT
public:
    // editor: the Edit tab, whose working picture the window shows when it opens.
    TCameraWin1(TOrvane1 &window, orvane::models::Models &models, EditArea *editor, QWidget *parent = nullptr);
    ~TCameraWin1() override;

    // The main window's Camera button (connected here): shows the window (not modal).
    void CameraBtnClick();

    // ---- Controls ----
    QToolBar *ToolBar1 = nullptr;
    QPushButton *StrtStpBtn = nullptr, *AddThmbBtn = nullptr, *SaveBtn = nullptr, *SaveAllBtn = nullptr,
                *SelctBtn = nullptr, *HelpBtn = nullptr;
    QComboBox *CMBRES = nullptr;
    QGroupBox *GRPBKFRNT = nullptr;
    QRadioButton *RDFRNT = nullptr, *RDBACK = nullptr;
    QSplitter *Splitter1 = nullptr;
    QStackedWidget *LiveArea = nullptr; // the live picture, or the message of a computer without a camera
    TImage *Image1 = nullptr;
    QLabel *NoCameraLabel = nullptr;
    QListWidget *ListBox1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *Label1 = nullptr;
    QProgressBar *SaveProgress = nullptr;
    orvane::FileDialogRequest SaveDialog1;

    // ---- Handlers ----
    void FormShow();
    void StrtStpBtnClick();
    void CMBRESChange();
    void RDFRNTChange();
    void RDBACKChange();
    void AddThmbBtnClick();
    void SaveBtnClick();
    void SaveAllBtnClick();
    void SelctBtnClick();
    void HelpBtnClick();
    // A frame from the camera (GUI thread): it becomes the live picture.
    void CameraFrame(const QImage &frame);

    orvane::camera::FrameSource *source() const { return m_source.get(); }
    // The picture and name of a snapshot item.
    static QImage snapshotPicture(const QListWidgetItem *item);
    static QString snapshotName(const QListWidgetItem *item);
    // Waits (running the event loop) until pictures being written are written.
    void waitForSaving();
    bool isSaving() const { return m_saving; }
    // Snap shots not yet written to a file from this window.
    int unsavedSnapshots() const;
    // The program is closing: snap shots not saved are offered for saving
    // (into a folder the save dialog names), and written before it goes on.
    void offerToSaveSnapshots();

signals:
    void savingFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    TOrvane1 &W;
    orvane::models::Models &M;
    EditArea *m_editor = nullptr;
    bool m_offersStop = false; // the start/stop button says "Stop Camera"
    void FormCreate();
    void build();
    void setCameraCaption(bool running);
    void switchPosition(bool back);
    void showNoCamera(const QString &reason);
    // What to do when there is no snap shot to save or select.
    enum class NoSnapshots { ToSave, Yet };
    QString noSnapshotsText(NoSnapshots when) const;
    void addSnapshotItem(const QImage &picture, const QString &name);
    int cellWidth() const;
    void relayoutSnapshots(); // two columns whatever the list's width
    struct Written {
        QStringList written;
        QStringList failed; // "path: reason"
        QList<int> writtenAt; // the places in the pictures given of those written
    };
    // Writes the pictures (picture, path); names: the snap shots they are, in
    // the same order, marked saved when written.
    void startSaving(QList<QPair<QImage, QString>> pictures, const QStringList &names);
    // Save All's writing: the snap shots given into the folder of the file
    // the save dialog returns. False when the dialog was cancelled.
    bool saveSnapshotsInto(const QList<QListWidgetItem *> &items, const QString &title);
    void savingDone();

    QString WKTHMBNAME;
    QString WKFILTER;
    std::unique_ptr<orvane::camera::FrameSource> m_source;
    bool m_saving = false;
    QStringList m_savingNames; // the snap shots being written
    QFutureWatcher<Written> m_writer;
};
