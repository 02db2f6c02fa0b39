#pragma once
// The cloud half of the Cloud / EMail tab: the services' sub-tabs (Google
// Photos, flickr, Facebook, Dropbox: one CloudServicePanel each) beside the
// mail panel, and the shared panel with the photo to send and the received
// photo. It is a second area on the mail area's page; the main window's
// upload buttons for albums belong to it too.
//
// The area keeps what the four pages share: the shared panel, the one job
// at a time (every service call runs on a worker thread, engines/net/NetJob.h,
// with a progress bar and Cancel; results come back on the GUI thread;
// failures end in the standard error display with the service's reason),
// the sign-in (the system browser, the "Authorize" window waiting for the
// service to send the browser back to a listener on 127.0.0.1), and the
// downloads into the download folder and the organizer.
#include "cloud/CloudServicePanel.h"
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "core/TabArea.h"
#include "engines/cloud/DropboxClient.h"
#include "engines/cloud/FacebookClient.h"
#include "engines/cloud/FlickrClient.h"
#include "engines/cloud/GooglePhotosClient.h"
#include "engines/cloud/PhotoService.h"
#include "engines/net/NetJob.h"

#include <QImage>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class CloudSignIn;
class QComboBox;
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

// What a job leaves for its continuation.
struct CloudJobResult {
    bool flag = false;
    QString text;
    QImage picture;
    int done = 0, failed = 0;
    QStringList notes;
    QList<orvane::cloud::CloudAlbum> albums;
    QList<orvane::cloud::CloudPhoto> photos;
    QList<QStringList> rows;
    QList<orvane::cloud::DropboxItem> dbItems;
    orvane::cloud::SignInStart signIn;
    orvane::cloud::PickSession pick;
    // Album downloads: the file written for each photo, with its description.
    QList<QPair<QString, QString>> saved;
};

class CloudArea : public TabArea {
    Q_OBJECT
public:
    using Service = cloudtab::Service;
    static constexpr Service Google = cloudtab::Google, Flickr = cloudtab::Flickr, Facebook = cloudtab::Facebook,
                             Dropbox = cloudtab::Dropbox;

    CloudArea(TOrvane1 &window, orvane::models::Models &models);
    ~CloudArea() override;

    void connectAreas() override;
    void shown() override;
    void closing() override;
    void relayout(int windowWidth) override;
    void styleChanged(orvane::AlphaColor textColour) override;

    TOrvane1 &window() const { return W; }
    orvane::models::Models &M;
    CloudServicePanel *panel(Service service) const { return m_panels[service].get(); }
    DropboxFiles *dropboxFiles() const { return m_dropboxFiles.get(); }

    // ---- Service settings: the services' own addresses unless a test (or
    // a user pointing at another server) replaces them; keys always come
    // from the options window's "Settings.ini". ----
    void setServiceConfig(Service service, const orvane::cloud::CloudConfig &config);
    orvane::cloud::CloudConfig serviceConfig(Service service) const;
    static QString TokenFileName(Service service); // "picasa.ini", "flickr.ini", "facebook.ini", "dropbox.ini"
    // Gives the client its settings; false (and the key message) without a key.
    bool prepare(Service service);

    // ---- Handlers of the shared panel and the main toolbar ----
    void CldOpenBtnClick();
    void CAddAlbBtnClick();
    void CAddSlsBtnClick();
    void CldHelpBtnClick();
    void TabControl3Change();
    void CancelClick();
    void TUpldGoogBtnClick();
    void TUpldflckrBtnClick();
    void TUpldFBBtnClick();

    // ---- What the pages share ----
    using Work = std::function<void(orvane::net::JobControl &, CloudJobResult &)>;
    using Then = std::function<void(CloudJobResult &)>;
    using OnFail = std::function<void(const orvane::cloud::CloudError &)>;
    // Runs work on a worker thread, then on the GUI thread when it
    // succeeded; a CloudError ends in a message (or in onFail). One job at
    // a time: while one runs, another is refused with a word in the status.
    void run(const QString &what, Work work, Then then, OnFail onFail = {});
    void failed(const orvane::cloud::CloudError &error);
    orvane::net::NetJob *job() const { return m_job; }
    // Opens the browser at the service's sign-in and waits in the Authorize window.
    void doAuth(Service service);
    // The received photo and its description in the shared panel.
    void showReceived(const QImage &picture, const QString &description);
    // The photo to send, taken from file.
    void setPhotoToSend(const QImage &picture, const QString &file);
    // The cloud image: the Dropbox details' preview.
    void showCloudImage(const QImage &picture);
    // A JPEG copy of the photo to send, for a service to take.
    QString copyPhotoToSend(const QString &word);
    // "Download Photo Only": the received photo saved where the user chooses.
    void downloadPhotoOnly(const QString &title);
    // "Download Selected Album": every photo into the download folder and
    // the organizer album of that name.
    void downloadAlbum(orvane::cloud::PhotoService &service, const QString &albumTitle, const QString &headerText,
                       const QList<orvane::cloud::CloudPhoto> &photos);
    // The pictures of the organizer's current album that are files.
    QList<orvane::cloud::PictureToUpload> currentAlbumPictures() const;
    static QImage decodePicture(const QByteArray &bytes, const QString &name);
    // A row of a list that keeps the index of its item; the current row's index (-1: none).
    static QTreeWidgetItem *addRow(QTreeWidget *list, const QStringList &columns, int index);
    static int rowIndex(const QTreeWidget *list);

    // Work in progress, and waiting for it (tests).
    bool busy() const { return m_job != nullptr; }
    void waitForCloud();
    // The sign-in under way: the address opened in the browser and whether
    // the Authorize window waits.
    QUrl pendingSignIn() const;
    CloudSignIn *signIn() const { return m_signIn.get(); }

    // ---- State ----
    bool GCONNECTED_FLG = false, YCONNECTED_FLG = false, FCONNECTED_FLG = false;
    QString DWNLDPICTPATH; // where copies of the photo to send are made (the Temp folder)

    // ---- Controls of the shared panel ----
    QWidget *PanelCloud = nullptr;
    QTabWidget *TabControl3 = nullptr;
    QLabel *Label43 = nullptr, *Label24 = nullptr, *CloudStatus = nullptr;
    TImage *Image13 = nullptr, *Image14 = nullptr;
    QLineEdit *Edit13C = nullptr, *Edit14 = nullptr;
    QToolButton *CldOpenBtn = nullptr, *CldHelpBtn = nullptr;
    QRadioButton *RDPHOTOCLD = nullptr, *RDALBUMCLD = nullptr;
    QComboBox *CMBALBUMS2 = nullptr, *CMBSLS2 = nullptr;
    QToolButton *CAddAlbBtn = nullptr, *CAddSlsBtn = nullptr;
    QProgressBar *CloudProgress = nullptr;
    QPushButton *CloudCancelBtn = nullptr;

    orvane::cloud::GooglePhotosClient GoogleClient;
    orvane::cloud::FlickrClient FlickrClient;
    orvane::cloud::FacebookClient FacebookClient;
    orvane::cloud::DropboxClient DropboxClient;

protected:
    void build() override;

private:
    void buildSharedPanel(QWidget *parent);
    void fillChoices();

    orvane::cloud::GooglePhotoService m_googlePhotos{GoogleClient};
    orvane::cloud::FlickrPhotoService m_flickrPhotos{FlickrClient};
    orvane::cloud::FacebookPhotoService m_facebookPhotos{FacebookClient};
    std::unique_ptr<DropboxFiles> m_dropboxFiles;
    std::array<std::unique_ptr<CloudServicePanel>, 4> m_panels;

    std::array<std::optional<orvane::cloud::CloudConfig>, 4> m_overrides;
    QPointer<orvane::net::NetJob> m_job;
    std::unique_ptr<CloudSignIn> m_signIn;
};
