#pragma once
// The cloud half of the Cloud / EMail tab: the services' sub-tabs (Google
// Photos, flickr, Facebook, Dropbox) in the tab control beside the mail
// panel, and the shared panel with the photo to send and the received photo.
// It is a second area on the mail area's page; the main window's upload
// buttons for albums belong to it too.
//
// Every service call runs on a worker thread (engines/net/NetJob.h), one at a
// time, with a progress bar and Cancel; results come back to the handlers
// on the GUI thread. Failures end in the standard error display with the
// service's reason; sign-in opens the system browser and waits in the
// "Authorize" window for the service to send the browser back to a
// listener on 127.0.0.1.
#include "core/TOrvane1.h"
#include "core/TabArea.h"
#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"
#include "engines/albums/OrganizerStore.h"
#include "engines/net/NetJob.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;

class CloudArea : public TabArea {
    Q_OBJECT
public:
    enum Service { Google = 0, Flickr, Facebook, Dropbox };

    explicit CloudArea(TOrvane1 &window);
    ~CloudArea() override;

    void connectAreas() override;
    void closing() override;
    void styleChanged(orvane::AlphaColor textColour) override;

    // ---- Service settings: the services' own addresses unless a test (or
    // a user pointing at another server) replaces them; keys always come
    // from the options window's "Settings.ini". ----
    void setServiceConfig(Service service, const orvane::cloud::CloudConfig &config);
    orvane::cloud::CloudConfig serviceConfig(Service service) const;
    static QString TokenFileName(Service service); // "picasa.ini", "flickr.ini", "facebook.ini", "dropbox.ini"

    // ---- Handlers under their design names ----
    void GConnectBtnClick();
    void flickrConnectBtnClick();
    void FBConnectBtnClick();
    void DBConnectBtnClick();
    void ReceivedAccessToken(Service service);
    void ListGoogleAlbums();
    void ListVewAlbsClick();
    void ListVewPhotsClick();
    void GPickBtnClick(); // photos chosen in Google Photos (the Picker)
    void ListFlickrSets();
    void ListVewSetsClick();
    void ListVewPhots2Click();
    void FacebookReady();
    void ListFacebookAlbums();
    void CloudListView3Click();
    void ShowFacebookAlbum();
    void CloudListView4Click();
    void LoadFacebookFeed();
    void FBFeedBtnClick();
    void FillTreeView();
    void TreeView4Click();
    void CldOpenBtnClick();
    void GUploadBtnClick();
    void flUploadBtnClick();
    void FBUploadBtnClick();
    void DBUploadBtnClick();
    void GDownloadBtnClick();
    void flDownloadBtnClick();
    void FBDownloadBtnClick();
    void DBDownloadBtnClick();
    void DBCrtFolderBtnClick();
    void TUpldGoogBtnClick();
    void TUpldflckrBtnClick();
    void TUpldFBBtnClick();
    void CAddAlbBtnClick();
    void CAddSlsBtnClick();
    void CldHelpBtnClick();
    void TabControl3Change();
    void CancelClick();

    // Work in progress, and waiting for it (tests).
    bool busy() const { return m_job != nullptr; }
    void waitForCloud();
    // The sign-in under way: the address opened in the browser and whether
    // the Authorize window waits.
    QUrl pendingSignIn() const { return m_signInUrl; }

    // ---- State ----
    bool GCONNECTED_FLG = false, YCONNECTED_FLG = false, FCONNECTED_FLG = false;
    bool FBSKIP_FLG = false;
    int FEEDOFFSET = 0;
    QString DWNLDPICTPATH; // where copies of the photo to send are made (the Temp folder)

    // ---- Controls ----
    QWidget *PanelCloud = nullptr; // the shared panel
    QTabWidget *TabControl3 = nullptr;
    QToolButton *GConnectBtn = nullptr, *GUploadBtn = nullptr, *GDownloadBtn = nullptr, *GPickBtn = nullptr;
    QToolButton *flickrConnectBtn = nullptr, *flUploadBtn = nullptr, *flDownloadBtn = nullptr;
    QToolButton *FBConnectBtn = nullptr, *FBUploadBtn = nullptr, *FBDownloadBtn = nullptr, *FBFeedBtn = nullptr;
    QToolButton *DBConnectBtn = nullptr, *DBUploadBtn = nullptr, *DBDownloadBtn = nullptr, *DBCrtFolderBtn = nullptr;
    QTreeWidget *ListVewAlbs = nullptr, *ListVewPhots = nullptr, *ListVewSets = nullptr, *ListVewPhots2 = nullptr;
    QTreeWidget *CloudListView1 = nullptr, *CloudListView3 = nullptr, *CloudListView4 = nullptr;
    QTreeWidget *TreeView4 = nullptr;
    QGroupBox *Details = nullptr;
    QLabel *FileName = nullptr, *Created = nullptr, *Size = nullptr, *ProgressLabel = nullptr, *Label44 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    TImage *CloudImage1 = nullptr;
    QLabel *Label43 = nullptr, *Label24 = nullptr, *CloudStatus = nullptr;
    TImage *Image13 = nullptr, *Image14 = nullptr;
    QLineEdit *Edit13C = nullptr, *Edit14 = nullptr;
    QToolButton *CldOpenBtn = nullptr, *CldHelpBtn = nullptr;
    QRadioButton *RDPHOTOCLD = nullptr, *RDALBUMCLD = nullptr;
    QComboBox *CMBALBUMS2 = nullptr, *CMBSLS2 = nullptr;
    QToolButton *CAddAlbBtn = nullptr, *CAddSlsBtn = nullptr;
    QProgressBar *CloudProgress = nullptr;
    QPushButton *CloudCancelBtn = nullptr;
    QDialog *AuthorizeWin = nullptr;
    QLabel *AuthorizeText = nullptr;

    orvane::cloud::GooglePhotosClient GoogleClient;
    orvane::cloud::FlickrClient FlickrClient;
    orvane::cloud::FacebookClient FacebookClient;
    orvane::cloud::DropboxClient DropboxClient;

protected:
    void build() override;

private:
    struct JobResult; // what a job leaves for its continuation
    using Work = std::function<void(orvane::net::JobControl &, JobResult &)>;
    using Then = std::function<void(JobResult &)>;
    // Runs work on a worker thread; then runs on the GUI thread when it
    // succeeded; a CloudError ends in a message (or in onFail).
    void run(const QString &what, Work work, Then then, std::function<void(const orvane::cloud::CloudError &)> onFail = {});
    void failed(const orvane::cloud::CloudError &error);
    bool prepare(Service service, bool storageMessage); // keys, token file, addresses; false: no key
    void doAuth(Service service);
    void signInReturned(const QMap<QString, QString> &query);
    void endSignIn();
    void connected(Service service);
    void buildSharedPanel(QWidget *parent);
    QWidget *servicePage(const QString &caption, const char *name, QList<QWidget *> buttons);
    QToolButton *serviceButton(QWidget *parent, QToolButton *&slot, const char *name, const QString &caption,
                               const QString &spoken, const QString &hint, bool enabled = false);
    void showReceived(const QImage &picture, const QString &name, const QString &description);
    void downloadPhotoOnly(const QString &title);
    struct AlbumPhoto {
        QString name, description;
        QUrl url;                 // flickr, Facebook
        orvane::cloud::GooglePhoto google; // Google
        QString flickrId;
    };
    void downloadAlbum(Service service, const QString &albumTitle, const QString &headerText,
                       const QList<AlbumPhoto> &photos);
    void UpdateCloudAlbumHeader(const QString &title, const QString &descriptionAndComments);
    void fillChoices();
    QString copyPhotoToSend(const QString &word);
    void afterConnect(Service service, std::function<void()> next);
    QList<orvane::organizer::AlbumPicture> currentAlbumPictures() const;

    std::array<std::optional<orvane::cloud::CloudConfig>, 4> m_overrides;
    QPointer<orvane::net::NetJob> m_job;
    std::unique_ptr<orvane::cloud::LoopbackReceiver> m_receiver;
    Service m_signInService = Google;
    QString m_signInState;
    orvane::cloud::PkcePair m_pkce;
    QUrl m_signInUrl;
    std::array<std::function<void()>, 4> m_afterConnect;
    QString m_photoToSend; // the file Image13 was loaded from

    QList<orvane::cloud::GoogleAlbum> m_googleAlbums;
    QList<orvane::cloud::GooglePhoto> m_googlePhotos, m_pickedPhotos;
    QList<orvane::cloud::FlickrSet> m_flickrSets;
    QList<orvane::cloud::FlickrPhoto> m_flickrPhotos;
    QList<orvane::cloud::FacebookAlbum> m_fbAlbums;
    QList<orvane::cloud::FacebookPicture> m_fbPictures;
    QList<orvane::cloud::DropboxItem> m_dbItems;
};
