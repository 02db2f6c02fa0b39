#pragma once
// The import window: pictures and videos from a camera, a phone or a memory
// card into dated folders (engines/import).
//
// The device is chosen among the cameras libgphoto2 finds (polled every few
// seconds on a worker while the window is open, so a camera plugged in shows
// up) or a folder. Its files show as thumbnails, newest first, under a
// heading per day; "New only" (the default) greys out and leaves out what
// was imported before. Destination and templates are previewed. Every call
// into the device runs on one worker lane, one at a time; the window stays
// responsive and Cancel stops the import between two blocks of a file.
// Imported pictures are catalogued as they arrive and, when asked, listed in
// an album "Imported YYYY-MM-DD".
#include "engines/import/Importer.h"

#include <QAbstractListModel>
#include <QDialog>
#include <QImage>
#include <QPointer>

#include <atomic>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QThreadPool;
class QTimer;

namespace orvane::models {
struct Models;
}

namespace orvane::importer {

// The listing as rows: a heading per day, then its files.
class ImportListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { HeadingRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    void setListing(const QList<import::Item> &items);
    void setThumbnail(int item, const QImage &image);
    void setNewOnly(bool on);
    const QList<import::Item> &items() const { return m_items; }
    // The files checked, as a list importItems takes (pairs' indices kept right).
    QList<import::Item> checkedItems() const;
    int checkedCount() const;
    int rowOfItem(int item) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void checksChanged();

private:
    struct Row {
        int item = -1; // -1: a day heading
        QDate day;
        int count = 0;
    };
    QList<import::Item> m_items;
    QList<Row> m_rows;
    QList<bool> m_checked;
    QHash<int, QImage> m_thumbs;
    bool m_newOnly = true;
};

class ImportWindow : public QDialog {
    Q_OBJECT
public:
    // rootFolder: the program's root (ROOT/Import keeps what was imported).
    ImportWindow(orvane::models::Models &models, const QString &rootFolder, QWidget *parent = nullptr);
    ~ImportWindow() override;

    // Opens a source as orvane-tool import names one (a folder, "usb:",
    // "disk:FOLDER", a port) and lists it.
    void openSource(const QString &spec);
    // The controls, by their design names, for tests and the shell.
    QComboBox *DeviceBox = nullptr;
    QPushButton *FolderBtn = nullptr;
    QListView *FilesView = nullptr;
    QCheckBox *NewOnlyBox = nullptr;
    QLineEdit *DestEdit = nullptr;
    QPushButton *DestBtn = nullptr;
    QComboBox *FolderTemplateBox = nullptr;
    QComboBox *NameTemplateBox = nullptr;
    QLabel *PreviewLabel = nullptr;
    QCheckBox *DeleteAfterBox = nullptr;
    QCheckBox *AlbumBox = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *ProgressLabel = nullptr;
    QLabel *SummaryLabel = nullptr;
    QPushButton *ImportBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    ImportListModel &listModel() { return *m_model; }
    bool busy() const { return m_busy; }
    const import::ImportResult &lastResult() const { return m_lastResult; }

signals:
    void listed();
    void importFinished();

private:
    void build();
    void pollDevices();
    void devicesFound(const QList<import::DetectedCamera> &cameras);
    void chooseFolder();
    void chooseDestination();
    void startListing(std::function<std::unique_ptr<import::Source>(QString *)> open);
    void listingDone(const import::Listing &listing, const QString &deviceName, const QString &error);
    void loadThumbnails();
    void updatePreview();
    void startImport();
    void progressed(const import::ImportProgress &p);
    void arrived(const QStringList &paths);
    void catalogArrived();
    void importDone(const import::ImportResult &result);
    void setBusy(bool busy);
    import::Destination destination() const;

    orvane::models::Models &M;
    QString m_root;
    ImportListModel *m_model = nullptr;
    QThreadPool *m_lane = nullptr;  // every call into the device, one at a time
    QThreadPool *m_watch = nullptr; // the device poll
    QTimer *m_pollTimer = nullptr;
    QTimer *m_catalogTimer = nullptr;
    std::shared_ptr<import::Source> m_source; // used on the lane only
    bool m_haveSource = false;               // a listing came from it
    std::shared_ptr<import::ImportStore> m_store;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::atomic<int> m_generation{0};
    std::atomic<bool> m_stopThumbs{false};
    QString m_deviceName;
    QList<import::DetectedCamera> m_cameras;
    QStringList m_arrived, m_toCatalog;
    import::ImportResult m_lastResult;
    bool m_busy = false;
    bool m_polling = false;
};

} // namespace orvane::importer
