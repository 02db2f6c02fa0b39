#pragma once
// What the Dropbox page shows in place of a photo service's albums: the
// folder tree (TreeView4), the chosen item's details with a preview, files
// uploaded into the chosen folder, a file downloaded, and new folders.
#include "engines/cloud/DropboxClient.h"

#include <QList>
#include <QObject>

class CloudArea;
class QGroupBox;
class QLabel;
class QProgressBar;
class QWidget;
class QTreeWidget;
class TImage;

class DropboxFiles : public QObject {
    Q_OBJECT
public:
    DropboxFiles(CloudArea &area, orvane::cloud::DropboxClient &client);

    // The tree and the details under the page's button row.
    void build(QWidget *page);

    // ---- Handlers under their design names ----
    void FillTreeView();
    void TreeView4Click();     // ShowDropBoxItem
    void DBUploadBtnClick();
    void DBDownloadBtnClick();
    void DBCrtFolderBtnClick();

    QTreeWidget *TreeView4 = nullptr;
    QGroupBox *Details = nullptr;
    QLabel *FileName = nullptr, *Created = nullptr, *Size = nullptr, *ProgressLabel = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    TImage *CloudImage1 = nullptr; // the preview (the "cloud image")

private:
    int selectedItem() const; // index into m_items, -1 when none
    CloudArea &m_area;
    orvane::cloud::DropboxClient &m_client;
    QList<orvane::cloud::DropboxItem> m_items;
};
