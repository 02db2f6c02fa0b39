#pragma once
// One service's page of the Cloud / EMail tab's service tabs (TabControl3):
// the Connect button and its sign-in, the Upload and Download buttons, and
// what the page lists. The same class serves the four services; what sets
// them apart is data (CloudServiceSpec: names, texts, which buttons and lists
// exist, how Connect and Disconnect behave) and the client behind it:
//   - every service signs in through orvane::cloud::CloudAccount;
//   - the photo services (Google Photos, flickr, Facebook) list albums and
//     photos through orvane::cloud::PhotoService;
//   - Dropbox, a file store, shows its folder tree (DropboxFiles).
// The page's controls carry the services' design names as object names
// (GConnectBtn, ListVewAlbs, CloudListView3, ...).
#include "engines/cloud/CloudAccount.h"
#include "engines/cloud/PhotoService.h"
#include "engines/core/ProgramSettings.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class CloudArea;
class DropboxFiles;
class QLabel;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace cloudtab {
enum Service { Google = 0, Flickr, Facebook, Dropbox };
}

// A button's object name (its design name), caption, accessible name and hint.
struct CloudButtonText {
    const char *name = nullptr; // null: the page has no such button
    QString caption, spoken, hint;
};

struct CloudServiceSpec {
    enum Kind { Photos, Storage };
    // Where the title of a clicked photo shows: the shared panel's label
    // (Label24), a label of the page's own (TitleLabel), or nowhere.
    enum TitleShown { SharedLabel, OwnLabel, NoTitle };

    cloudtab::Service id;
    Kind kind;
    orvane::CloudService keys;  // the keys of "Settings.ini" it uses
    QString name;               // in messages and the Authorize window: "Google Photos" (a brand: not translated)
    QString caption;            // the sub-tab: "Google"
    const char *pageName;       // "TabGoogle"
    QString tokenFile;          // "picasa.ini"
    CloudButtonText connect, upload, download, extra; // extra: Choose (Google), Feed (Facebook), Folder (Dropbox)
    QString connectedCaption;   // "Disconnect" or "DisConnect"

    // ---- Photo services: the lists ----
    const char *albumListName = nullptr, *photoListName = nullptr;
    QString albumsSpoken, photosSpoken;
    QStringList albumHeaders, photoHeaders;
    TitleShown titleShown = NoTitle;
    const char *titleLabelName = nullptr; // OwnLabel: "Label44"
    const char *feedListName = nullptr;   // the feed, where the service has one (Facebook)
    QString feedSpoken;
    QStringList feedHeaders;
    bool cyanInColouredStyles = false;    // the lists turn cyan in the four coloured styles
    bool selectsFirstAlbum = false;       // the first album's photos are listed at once (Facebook)
    // ---- Connect ----
    // The caption "DisConnect" (and the Send button) before the tokens are tested (Facebook).
    bool captionBeforeTest = false;
    bool *connectedFlag = nullptr;        // GCONNECTED_FLG, YCONNECTED_FLG, FCONNECTED_FLG
    // ---- The photo to send, downloads, whole albums ----
    bool uploadOnlyWithPhotoOnly = false; // Upload acts only while "Download Photo Only" is chosen (Google)
    bool appendsUploadedPhoto = false;    // the photo sent joins the photo list (flickr); else the albums are listed again
    QString sendWord;                     // the temporary copy's name: "SndtoGooglePls"
    QString uploadedText;                 // "%1 successfully uploaded to ...", %1 the Photo to Send's caption
    QString saveTitle;                    // the save dialog of "Download Photo Only"
    QString albumQuestion;                // the album upload's question, %1 the album: "... - %1 to Google Photos ?"
};

// The four services' data (connectedFlag: the area's flag of the service, if any).
CloudServiceSpec CloudServiceSpecFor(cloudtab::Service service, bool *connectedFlag);

class CloudServicePanel : public QObject {
    Q_OBJECT
public:
    // Either photos (a photo service's albums) or files (Dropbox's tree).
    CloudServicePanel(CloudArea &area, CloudServiceSpec spec, orvane::cloud::CloudAccount &account,
                      orvane::cloud::PhotoService *photos, DropboxFiles *files = nullptr);
    ~CloudServicePanel() override;

    const CloudServiceSpec &spec() const { return m_spec; }
    orvane::cloud::CloudAccount &account() { return m_account; }
    bool connected() const { return m_spec.connectedFlag ? *m_spec.connectedFlag : false; }
    DropboxFiles *files() const { return m_files; }

    // Builds the page on the tab control (the Dropbox page then takes its
    // file tree from DropboxFiles).
    QWidget *build(QTabWidget *tabs);
    // The lists take the style's text colour; cyan ones in the coloured styles.
    void styleChanged(unsigned textColour);
    void shownInStyle(const QString &styleName);

    // ---- Handlers ----
    void ConnectBtnClick();
    // The sign-in brought tokens (TMSFMXCloud...ReceivedAccessToken).
    void ReceivedAccessToken();
    void UploadBtnClick();   // GUploadBtnClick, flUploadBtnClick, FBUploadBtnClick (Dropbox: DBUploadBtnClick)
    void DownloadBtnClick(); // GDownloadBtnClick, ... (Dropbox: DBDownloadBtnClick)
    void ExtraBtnClick();    // GPickBtnClick, FBFeedBtnClick (Dropbox: DBCrtFolderBtnClick)
    void ListAlbums();       // ListGoogleAlbums, ListFlickrSets, ListFacebookAlbums
    void AlbumListClick();   // ListVewAlbsClick, ListVewSetsClick, CloudListView3Click
    void ShowAlbum();        // the selected album's photos (ShowFacebookAlbum)
    void PhotoListClick();   // ListVewPhotsClick, ListVewPhots2Click, CloudListView4Click
    void LoadFeed();         // LoadFacebookFeed
    // The main toolbar's upload of the organizer's current album
    // (TUpldGoogBtnClick, TUpldflckrBtnClick, TUpldFBBtnClick): connects
    // first when needed, asks, uploads.
    void UploadAlbumClick();
    // Runs next once connected (at once when connected; else Connect first).
    void afterConnect(std::function<void()> next);

    // ---- Controls (object names are the design names tests and help refer to) ----
    QWidget *Page = nullptr;
    QToolButton *ConnectBtn = nullptr, *UploadBtn = nullptr, *DownloadBtn = nullptr, *ExtraBtn = nullptr;
    QTreeWidget *AlbumList = nullptr, *PhotoList = nullptr, *FeedList = nullptr;
    QLabel *TitleLabel = nullptr;

    // ---- State ----
    // The lists are being filled (in the background on the Facebook page):
    // their clicks do nothing meanwhile.
    bool FBSKIP_FLG = false;
    int FEEDOFFSET = 0;    // the first feed item shown

private:
    void connectedNow(); // tokens good: buttons, caption, listing
    void setConnected(bool on);
    void showPhoto(const orvane::cloud::CloudPhoto &photo, const QImage &picture);
    void fillPhotos(const QList<orvane::cloud::CloudPhoto> &photos);
    void addFeedRows(const QList<QStringList> &rows, int offset);
    void pick(); // photos chosen in the browser (Google Photos' Picker)
    void toggleFeed();
    bool isPickedAlbum(int row) const { return row >= m_albums.size(); }

    CloudArea &m_area;
    CloudServiceSpec m_spec;
    orvane::cloud::CloudAccount &m_account;
    orvane::cloud::PhotoService *m_photos;
    DropboxFiles *m_files;
    std::function<void()> m_afterConnect;

    QList<orvane::cloud::CloudAlbum> m_albums;
    QList<orvane::cloud::CloudPhoto> m_shownPhotos, m_pickedPhotos;
};
