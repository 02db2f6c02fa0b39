// The cloud half of the Cloud / EMail tab.
#include "cloud/CloudArea.h"

#include "core/PictureFiles.h"
#include "core/Services.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "engines/codec/Codec.h"
#include "organizer/OrganizeArea.h"
#include "mail/MailArea.h"
#include "slideshow/SlideShowArea.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QThread>
#include <QUrlQuery>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QElapsedTimer>
#include <QStyle>
#include <QTemporaryFile>
#include <numeric>

using namespace orvane::cloud;
using orvane::net::JobControl;

struct CloudArea::JobResult {
    bool flag = false;
    QString text;
    QUrl url;
    QImage picture;
    int done = 0, failed = 0;
    QStringList notes;
    QList<GoogleAlbum> gAlbums;
    QList<GooglePhoto> gPhotos;
    QList<FlickrSet> fSets;
    QList<FlickrPhoto> fPhotos;
    QList<FacebookAlbum> fbAlbums;
    QList<FacebookPicture> fbPictures;
    QList<FeedItem> feed;
    QList<DropboxItem> dbItems;
    // Album downloads: the file written for each photo, with its description.
    QList<QPair<QString, QString>> saved;
};

namespace {

orvane::CloudService settingsService(CloudArea::Service s)
{
    switch (s) {
    case CloudArea::Google:
        return orvane::CloudService::GooglePhotos;
    case CloudArea::Flickr:
        return orvane::CloudService::Flickr;
    case CloudArea::Facebook:
        return orvane::CloudService::Facebook;
    case CloudArea::Dropbox:
        break;
    }
    return orvane::CloudService::Dropbox;
}

QString serviceName(CloudArea::Service s)
{
    static const char *names[] = {"Google Photos", "flickr", "Facebook", "Dropbox"};
    return QString::fromLatin1(names[s]);
}

// Decodes a downloaded picture (through the program's codecs, which bound
// sizes); a null picture when it is none.
QImage decodeBytes(const QByteArray &bytes, const QString &name)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/orvane-cloud-XXXXXX.") +
                        (QFileInfo(name).suffix().isEmpty() ? QStringLiteral("jpg") : QFileInfo(name).suffix()));
    if (!file.open())
        return {};
    file.write(bytes);
    file.close();
    const orvane::codec::DecodeResult r = orvane::codec::decodeFile(file.fileName());
    return r.ok() ? r.image : QImage();
}

QTreeWidgetItem *addRow(QTreeWidget *list, const QStringList &columns, int index)
{
    auto *item = new QTreeWidgetItem(list, columns);
    item->setData(0, Qt::UserRole, index);
    return item;
}

int rowIndex(QTreeWidget *list)
{
    QTreeWidgetItem *item = list->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// The name a cloud photo is saved under: the part after the last separator,
// trimmed; ".jpg" added when it has no extension.
QString cloudFileName(QString name)
{
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
    return name;
}

} // namespace

CloudArea::CloudArea(TOrvane1 &window)
    : TabArea(window, orvane::MainTab::CloudEMail), GoogleClient(GooglePhotosClient::defaults()),
      FlickrClient(FlickrClient::defaults()), FacebookClient(FacebookClient::defaults()),
      DropboxClient(DropboxClient::defaults())
{
}

CloudArea::~CloudArea()
{
    if (m_job)
        m_job->cancel();
}

QString CloudArea::TokenFileName(Service service)
{
    static const char *files[] = {"picasa.ini", "flickr.ini", "facebook.ini", "dropbox.ini"};
    return QString::fromLatin1(files[service]);
}

void CloudArea::setServiceConfig(Service service, const CloudConfig &config) { m_overrides[service] = config; }

CloudConfig CloudArea::serviceConfig(Service service) const
{
    CloudConfig c;
    if (m_overrides[service]) {
        c = *m_overrides[service];
    } else {
        switch (service) {
        case Google:
            c = GooglePhotosClient::defaults();
            break;
        case Flickr:
            c = FlickrClient::defaults();
            break;
        case Facebook:
            c = FacebookClient::defaults();
            break;
        case Dropbox:
            c = DropboxClient::defaults();
            break;
        }
    }
    const orvane::SettingsRead read = orvane::ReadProgramSettings(W.path(QString::fromLatin1(orvane::kSettingsFileName)));
    const orvane::CloudKeys &keys = read.settings.keys(settingsService(service));
    c.key = keys.key.trimmed();
    c.secret = keys.secret.trimmed();
    c.tokenFile = W.path(TokenFileName(service));
    return c;
}

bool CloudArea::prepare(Service service, bool storageMessage)
{
    const CloudConfig c = serviceConfig(service);
    switch (service) {
    case Google:
        GoogleClient.setConfig(c);
        break;
    case Flickr:
        FlickrClient.setConfig(c);
        break;
    case Facebook:
        FacebookClient.setConfig(c);
        break;
    case Dropbox:
        DropboxClient.setConfig(c);
        break;
    }
    if (!c.key.isEmpty())
        return true;
    orvane::services().dialogs->warning(
        serviceName(service), storageMessage ? QStringLiteral("Please provide a valid application ID for the Storage component")
                                             : QStringLiteral("Please provide a valid application ID for the client component"));
    return false;
}

// ---------------------------------------------------------------- building

QToolButton *CloudArea::serviceButton(QWidget *parent, QToolButton *&slot, const char *name, const QString &caption,
                                      const QString &spoken, const QString &hint, bool enabled)
{
    slot = makeControl<QToolButton>(parent, name, spoken, hint);
    slot->setText(caption);
    slot->setEnabled(enabled);
    return slot;
}

QWidget *CloudArea::servicePage(const QString &caption, const char *name, QList<QWidget *> buttons)
{
    auto *page = new QWidget(TabControl3);
    page->setObjectName(QString::fromLatin1(name));
    page->setAccessibleName(caption);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *row = new QHBoxLayout;
    for (QWidget *b : buttons) {
        b->setParent(page);
        row->addWidget(b);
    }
    row->addStretch(1);
    layout->addLayout(row);
    TabControl3->addTab(page, caption);
    return page;
}

void CloudArea::build()
{
    // The mail area made the tab control with the Google and flickr lists;
    // the cloud area gives them their buttons and adds the other services.
    MailArea &mail = *W.Mail;
    TabControl3 = mail.TabControl3;
    ListVewAlbs = mail.ListVewAlbs;
    ListVewPhots = mail.ListVewPhots;
    ListVewSets = mail.ListVewSets;
    ListVewPhots2 = mail.ListVewPhots2;
    TabControl3->setTabText(0, "Google");
    TabControl3->setTabText(1, "flickr");
    auto listColumns = [](QTreeWidget *list, const QStringList &headers) {
        list->setColumnCount(headers.size());
        list->setHeaderLabels(headers);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
    };
    listColumns(ListVewAlbs, {"Album", "Cover"});
    listColumns(ListVewPhots, {"Photo", "Description"});
    listColumns(ListVewSets, {"Set", "Description"});
    listColumns(ListVewPhots2, {"Photo", "Description", "Place", "Tags"});

    auto addButtons = [](QTreeWidget *upper, QList<QWidget *> buttons) {
        auto *page = upper->parentWidget();
        auto *row = new QHBoxLayout;
        for (QWidget *b : buttons) {
            b->setParent(page);
            row->addWidget(b);
        }
        row->addStretch(1);
        qobject_cast<QVBoxLayout *>(page->layout())->insertLayout(0, row);
    };
    QWidget *gPage = ListVewAlbs->parentWidget();
    addButtons(ListVewAlbs, {serviceButton(gPage, GConnectBtn, "GConnectBtn", "Connect", "Connect to Google Photos",
                                           "Connect to Google Photos", true),
                             serviceButton(gPage, GUploadBtn, "GUploadBtn", "Upload", "Upload to Google Photos",
                                           "Upload the Photo to Send to Google Photos"),
                             serviceButton(gPage, GDownloadBtn, "GDownloadBtn", "Download",
                                           "Download from Google Photos", "Download Photo or Album from Google Photos"),
                             serviceButton(gPage, GPickBtn, "GPickBtn", "Choose", "Choose photos in Google Photos",
                                           "Choose photos of your Google Photos library in the web browser")});
    QWidget *fPage = ListVewSets->parentWidget();
    Label44 = makeControl<QLabel>(fPage, "Label44", QString(), QString());
    addButtons(ListVewSets, {serviceButton(fPage, flickrConnectBtn, "flickrConnectBtn", "Connect", "Connect to flickr",
                                           "Connect to flickr", true),
                             serviceButton(fPage, flUploadBtn, "flUploadBtn", "Upload", "Upload to flickr",
                                           "Upload the Photo to Send to the selected set"),
                             serviceButton(fPage, flDownloadBtn, "flDownloadBtn", "Download", "Download from flickr",
                                           "Download Photo or Set from flickr"),
                             Label44});

    // Facebook: albums over their pictures, and the feed in the albums' place.
    QToolButton *b1, *b2, *b3, *b4;
    serviceButton(TabControl3, b1, "FBConnectBtn", "Connect", "Connect to Facebook", "Connect to Facebook", true);
    serviceButton(TabControl3, b2, "FBUploadBtn", "Upload", "Upload to Facebook", "Upload the Photo to Send to Facebook");
    serviceButton(TabControl3, b3, "FBDownloadBtn", "Download", "Download from Facebook",
                  "Download Photo or Album from Facebook");
    serviceButton(TabControl3, b4, "FBFeedBtn", "Load Feed", "Facebook feed or albums", "Show the Feed or the Albums");
    FBConnectBtn = b1, FBUploadBtn = b2, FBDownloadBtn = b3, FBFeedBtn = b4;
    QWidget *fbPage = servicePage("Facebook", "TabFacebook", {b1, b2, b3, b4});
    CloudListView3 = makeControl<QTreeWidget>(fbPage, "CloudListView3", "Facebook albums", QString());
    CloudListView4 = makeControl<QTreeWidget>(fbPage, "CloudListView4", "Facebook photos", QString());
    CloudListView1 = makeControl<QTreeWidget>(fbPage, "CloudListView1", "Facebook feed", QString());
    listColumns(CloudListView3, {"Album", "Updated"});
    listColumns(CloudListView4, {"Photo", "Created"});
    listColumns(CloudListView1, {"Likes", "From", "Text", "Time"});
    CloudListView1->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{CloudListView3, CloudListView1, CloudListView4})
        fbPage->layout()->addWidget(w);

    // Dropbox: the folder tree and the details of the chosen item.
    serviceButton(TabControl3, b1, "DBConnectBtn", "Connect", "Connect to Dropbox", "Connect to DropBox", true);
    serviceButton(TabControl3, b2, "DBUploadBtn", "Upload", "Upload to Dropbox", "Upload Files to the selected folder");
    serviceButton(TabControl3, b3, "DBDownloadBtn", "Download", "Download from Dropbox", "Download the selected File");
    serviceButton(TabControl3, b4, "DBCrtFolderBtn", "Folder", "New Dropbox folder", "Create a new Folder");
    DBConnectBtn = b1, DBUploadBtn = b2, DBDownloadBtn = b3, DBCrtFolderBtn = b4;
    QWidget *dbPage = servicePage("DropBox", "TabDropBox", {b1, b2, b3, b4});
    TreeView4 = makeControl<QTreeWidget>(dbPage, "TreeView4", "Dropbox files", QString());
    TreeView4->setHeaderHidden(true);
    dbPage->layout()->addWidget(TreeView4);
    Details = makeControl<QGroupBox>(dbPage, "Details", "Dropbox item details", QString());
    Details->setTitle("Details");
    auto *grid = new QGridLayout(Details);
    FileName = makeControl<QLabel>(Details, "FileName", QString(), QString());
    Created = makeControl<QLabel>(Details, "Created", QString(), QString());
    Size = makeControl<QLabel>(Details, "Size", QString(), QString());
    ProgressBar1 = makeControl<QProgressBar>(Details, "ProgressBar1", "Dropbox transfer progress", QString());
    ProgressBar1->hide();
    ProgressLabel = makeControl<QLabel>(Details, "ProgressLabel", QString(), QString());
    CloudImage1 = makeControl<TImage>(Details, "CloudImage1", "Dropbox preview", QString());
    CloudImage1->setWrapMode(TImage::WrapMode::Fit);
    CloudImage1->setFixedSize(96, 72);
    CloudImage1->hide();
    grid->addWidget(FileName, 0, 0);
    grid->addWidget(Created, 1, 0);
    grid->addWidget(Size, 2, 0);
    grid->addWidget(ProgressBar1, 3, 0);
    grid->addWidget(ProgressLabel, 4, 0);
    grid->addWidget(CloudImage1, 0, 1, 5, 1);
    grid->setColumnStretch(0, 1);
    dbPage->layout()->addWidget(Details);

    for (QTreeWidget *list : {CloudListView1, CloudListView3, CloudListView4, TreeView4})
        list->setUniformRowHeights(true);

    // The shared panel, beside the tab control.
    buildSharedPanel(page());
    auto *column = new QWidget(page());
    column->setObjectName("CloudColumn");
    auto *columnLayout = new QHBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    QLayout *outer = page()->layout();
    // The mail area's row holds the tab control; the column takes its place.
    for (int i = 0; i < outer->count(); ++i) {
        if (QLayout *row = outer->itemAt(i)->layout(); row && row->indexOf(TabControl3) >= 0) {
            delete row->replaceWidget(TabControl3, column);
            break;
        }
    }
    columnLayout->addWidget(TabControl3, 1, Qt::AlignTop);
    columnLayout->addWidget(PanelCloud, 0, Qt::AlignTop);

    // The Authorize window: the sign-in happens in the browser; this window
    // says so and can cancel.
    AuthorizeWin = new QDialog(&W);
    AuthorizeWin->setObjectName("AuthorizeWin");
    AuthorizeWin->setWindowTitle("Authorize");
    auto *auth = new QVBoxLayout(AuthorizeWin);
    AuthorizeText = makeControl<QLabel>(AuthorizeWin, "AuthorizeText", QString(), QString());
    AuthorizeText->setWordWrap(true);
    AuthorizeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *closeAuth = makeControl<QPushButton>(AuthorizeWin, "AuthorizeCloseBtn", "Close", "Stop waiting for the sign-in");
    closeAuth->setText("Close");
    auth->addWidget(AuthorizeText, 1);
    auth->addWidget(closeAuth, 0, Qt::AlignRight);
    AuthorizeWin->resize(460, 180);
    connect(closeAuth, &QPushButton::clicked, this, [this] { endSignIn(); });
    connect(AuthorizeWin, &QDialog::rejected, this, [this] { endSignIn(); });

    connect(GConnectBtn, &QToolButton::clicked, this, &CloudArea::GConnectBtnClick);
    connect(flickrConnectBtn, &QToolButton::clicked, this, &CloudArea::flickrConnectBtnClick);
    connect(FBConnectBtn, &QToolButton::clicked, this, &CloudArea::FBConnectBtnClick);
    connect(DBConnectBtn, &QToolButton::clicked, this, &CloudArea::DBConnectBtnClick);
    connect(GUploadBtn, &QToolButton::clicked, this, &CloudArea::GUploadBtnClick);
    connect(flUploadBtn, &QToolButton::clicked, this, &CloudArea::flUploadBtnClick);
    connect(FBUploadBtn, &QToolButton::clicked, this, &CloudArea::FBUploadBtnClick);
    connect(DBUploadBtn, &QToolButton::clicked, this, &CloudArea::DBUploadBtnClick);
    connect(GDownloadBtn, &QToolButton::clicked, this, &CloudArea::GDownloadBtnClick);
    connect(flDownloadBtn, &QToolButton::clicked, this, &CloudArea::flDownloadBtnClick);
    connect(FBDownloadBtn, &QToolButton::clicked, this, &CloudArea::FBDownloadBtnClick);
    connect(DBDownloadBtn, &QToolButton::clicked, this, &CloudArea::DBDownloadBtnClick);
    connect(DBCrtFolderBtn, &QToolButton::clicked, this, &CloudArea::DBCrtFolderBtnClick);
    connect(FBFeedBtn, &QToolButton::clicked, this, &CloudArea::FBFeedBtnClick);
    connect(GPickBtn, &QToolButton::clicked, this, &CloudArea::GPickBtnClick);
    connect(ListVewAlbs, &QTreeWidget::itemClicked, this, [this] { ListVewAlbsClick(); });
    connect(ListVewPhots, &QTreeWidget::itemClicked, this, [this] { ListVewPhotsClick(); });
    connect(ListVewSets, &QTreeWidget::itemClicked, this, [this] { ListVewSetsClick(); });
    connect(ListVewPhots2, &QTreeWidget::itemClicked, this, [this] { ListVewPhots2Click(); });
    connect(CloudListView3, &QTreeWidget::itemClicked, this, [this] { CloudListView3Click(); });
    connect(CloudListView4, &QTreeWidget::itemClicked, this, [this] { CloudListView4Click(); });
    connect(TreeView4, &QTreeWidget::itemClicked, this, [this] { TreeView4Click(); });
    connect(TabControl3, &QTabWidget::currentChanged, this, [this] { TabControl3Change(); });
}

void CloudArea::buildSharedPanel(QWidget *parent)
{
    PanelCloud = makeControl<QWidget>(parent, "PanelCloud", "Photos", QString());
    PanelCloud->setFixedWidth(196);
    auto *v = new QVBoxLayout(PanelCloud);
    v->setContentsMargins(4, 0, 8, 4);
    Label43 = makeControl<QLabel>(PanelCloud, "Label43", QString(), QString());
    Label43->setText("Photo to Send");
    Image13 = makeControl<TImage>(PanelCloud, "Image13", "Photo to Send", QString());
    Image13->setWrapMode(TImage::WrapMode::Fit);
    Image13->setFixedHeight(100);
    auto *sendRow = new QHBoxLayout;
    Edit13C = makeControl<QLineEdit>(PanelCloud, "Edit13C", "Photo to Send name", "Description of the Photo to Send");
    CldOpenBtn = makeControl<QToolButton>(PanelCloud, "CldOpenBtn", "Open Photo to Send", "Open a Photo to Send");
    CldOpenBtn->setText("Open");
    sendRow->addWidget(Edit13C, 1);
    sendRow->addWidget(CldOpenBtn);
    auto *received = new QLabel("Received Photo", PanelCloud);
    Image14 = makeControl<TImage>(PanelCloud, "Image14", "Received Photo", QString());
    Image14->setWrapMode(TImage::WrapMode::Stretch);
    Image14->setFixedHeight(100);
    Edit14 = makeControl<QLineEdit>(PanelCloud, "Edit14", "Received Photo name", "Name of the Received Photo");
    RDPHOTOCLD = makeControl<QRadioButton>(PanelCloud, "RDPHOTOCLD", QString(), QString());
    RDPHOTOCLD->setText("Download Photo Only");
    RDPHOTOCLD->setChecked(true);
    RDALBUMCLD = makeControl<QRadioButton>(PanelCloud, "RDALBUMCLD", QString(), QString());
    RDALBUMCLD->setText("Download Selected Album");
    auto choice = [this](QComboBox *&box, const char *name, const QString &spoken, QToolButton *&button,
                         const char *buttonName, const QString &buttonSpoken, const QString &hint) {
        auto *row = new QHBoxLayout;
        box = makeControl<QComboBox>(PanelCloud, name, spoken, QString());
        button = makeControl<QToolButton>(PanelCloud, buttonName, buttonSpoken, hint);
        button->setText("Add");
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    Label24 = makeControl<QLabel>(PanelCloud, "CloudLabel24", QString(), QString());
    Label24->setWordWrap(true);
    CloudStatus = makeControl<QLabel>(PanelCloud, "CloudStatus", QString(), QString());
    CloudStatus->setWordWrap(true);
    CloudProgress = makeControl<QProgressBar>(PanelCloud, "CloudProgress", "Cloud transfer progress", QString());
    CloudProgress->hide();
    CloudCancelBtn = makeControl<QPushButton>(PanelCloud, "CloudCancelBtn", "Cancel cloud transfer", "Stop the transfer");
    CloudCancelBtn->setText("Cancel");
    CloudCancelBtn->hide();
    CldHelpBtn = makeControl<QToolButton>(PanelCloud, "CldHelpBtn", "Help", "Help with Cloud Services");
    CldHelpBtn->setText("Help");

    v->addWidget(Label43);
    v->addWidget(Image13);
    v->addLayout(sendRow);
    v->addWidget(received);
    v->addWidget(Image14);
    v->addWidget(Edit14);
    v->addWidget(Label24);
    v->addWidget(RDPHOTOCLD);
    v->addWidget(RDALBUMCLD);
    v->addLayout(choice(CMBALBUMS2, "CMBALBUMS2", "Photo album", CAddAlbBtn, "CAddAlbBtn", "Add to album",
                        "Add the Received Photo to the Photo Album"));
    v->addLayout(choice(CMBSLS2, "CMBSLS2", "Slide show", CAddSlsBtn, "CAddSlsBtn", "Add to slide show",
                        "Add the Received Photo to the Slide Show"));
    v->addWidget(CloudStatus);
    v->addWidget(CloudProgress);
    v->addWidget(CloudCancelBtn);
    v->addWidget(CldHelpBtn, 0, Qt::AlignLeft);
    v->addStretch(1);

    connect(CldOpenBtn, &QToolButton::clicked, this, &CloudArea::CldOpenBtnClick);
    connect(CldHelpBtn, &QToolButton::clicked, this, &CloudArea::CldHelpBtnClick);
    connect(CAddAlbBtn, &QToolButton::clicked, this, &CloudArea::CAddAlbBtnClick);
    connect(CAddSlsBtn, &QToolButton::clicked, this, &CloudArea::CAddSlsBtnClick);
    connect(CloudCancelBtn, &QPushButton::clicked, this, &CloudArea::CancelClick);
}

void CloudArea::connectAreas()
{
    connect(W.TUpldGoogBtn, &QToolButton::clicked, this, &CloudArea::TUpldGoogBtnClick);
    connect(W.TUpldflckrBtn, &QToolButton::clicked, this, &CloudArea::TUpldflckrBtnClick);
    connect(W.TUpldFBBtn, &QToolButton::clicked, this, &CloudArea::TUpldFBBtnClick);
    // The album and show choices are filled when the tab is shown.
    connect(W.TabControl1, &QTabWidget::currentChanged, this, [this] {
        if (W.activeTab() == orvane::MainTab::CloudEMail)
            fillChoices();
    });
    DWNLDPICTPATH = W.path(QStringLiteral("Temp")) + W.FILE_DELIM;
}

void CloudArea::closing()
{
    endSignIn();
    if (m_job) {
        m_job->cancel();
        m_job->waitForFinished();
    }
}

void CloudArea::styleChanged(orvane::AlphaColor textColour)
{
    for (QTreeWidget *list : {CloudListView1, CloudListView3, CloudListView4, TreeView4})
        TOrvane1::ApplyTextColor(list, textColour);
}

void CloudArea::fillChoices()
{
    const QString album = CMBALBUMS2->currentText(), show = CMBSLS2->currentText();
    CMBALBUMS2->clear();
    CMBSLS2->clear();
    try {
        if (W.Organizer && W.Organizer->Store.isOpen())
            CMBALBUMS2->addItems(W.Organizer->Store.albumNames());
        if (W.SlideShows)
            CMBSLS2->addItems(W.SlideShows->Store.showNames());
    } catch (const std::exception &) {
        // The lists stay empty; the tables' own tabs report their trouble.
    }
    CMBALBUMS2->setCurrentIndex(CMBALBUMS2->findText(album));
    CMBSLS2->setCurrentIndex(CMBSLS2->findText(show));
}

void CloudArea::TabControl3Change() { RDALBUMCLD->setEnabled(TabControl3->currentWidget()->objectName() != "TabDropBox"); }

// ---------------------------------------------------------------- jobs

void CloudArea::run(const QString &what, Work work, Then then, std::function<void(const CloudError &)> onFail)
{
    if (m_job) {
        W.setStatus(QStringLiteral("Please wait: %1").arg(CloudStatus->text()));
        return;
    }
    auto result = std::make_shared<JobResult>();
    auto error = std::make_shared<std::optional<CloudError>>();
    auto *job = new orvane::net::NetJob(
        [work, result, error](JobControl &control) {
            try {
                work(control, *result);
            } catch (const CloudError &e) {
                *error = e;
            } catch (const std::exception &e) {
                *error = CloudError(CloudErrorKind::Local, QString::fromUtf8(e.what()));
            }
        },
        this);
    m_job = job;
    CloudStatus->setText(what);
    CloudProgress->setRange(0, 0);
    CloudProgress->show();
    CloudCancelBtn->show();
    connect(job, &orvane::net::NetJob::progressed, this, [this](qint64 done, qint64 total) {
        if (total > 0) {
            CloudProgress->setRange(0, 1000);
            CloudProgress->setValue(int(done * 1000 / total));
        }
    });
    connect(job, &orvane::net::NetJob::finished, this, [this, job, result, error, then, onFail, what] {
        job->deleteLater();
        m_job = nullptr;
        CloudProgress->hide();
        CloudCancelBtn->hide();
        CloudStatus->clear();
        if (*error) {
            if ((*error)->kind() == CloudErrorKind::Cancelled) {
                CloudStatus->setText(QStringLiteral("Cancelled: %1").arg(what));
                return;
            }
            if (onFail)
                onFail(**error);
            else
                failed(**error);
            return;
        }
        then(*result);
    });
}

void CloudArea::failed(const CloudError &error)
{
    if (error.kind() == CloudErrorKind::NotSupported)
        orvane::services().dialogs->warning(QStringLiteral("Cloud"), error.text());
    else
        orvane::services().dialogs->error(error.text());
}

void CloudArea::CancelClick()
{
    if (m_job)
        m_job->cancel();
}

void CloudArea::waitForCloud()
{
    while (m_job)
        m_job->waitForFinished();
}

void CloudArea::CldHelpBtnClick()
{
    W.FRMCLOUD_FLG = true;
    W.ShowHelpWin();
}

// ---------------------------------------------------------------- connect and sign-in

void CloudArea::GConnectBtnClick()
{
    if (GConnectBtn->text() != QLatin1String("Connect")) {
        GoogleClient.clearTokens();
        GCONNECTED_FLG = false;
        GConnectBtn->setText("Connect");
        W.SendPictBtn->setEnabled(false);
        return;
    }
    if (!prepare(Google, false))
        return;
    GoogleClient.loadTokens();
    run(QStringLiteral("Connecting to Google Photos"),
        [this](JobControl &c, JobResult &r) {
            r.flag = GoogleClient.testTokens(&c.cancel) || (GoogleClient.refreshAccess(&c.cancel) && GoogleClient.testTokens(&c.cancel));
        },
        [this](JobResult &r) {
            if (!r.flag) {
                doAuth(Google);
                return;
            }
            GCONNECTED_FLG = true;
            connected(Google);
        });
}

void CloudArea::flickrConnectBtnClick()
{
    if (flickrConnectBtn->text() != QLatin1String("Connect")) {
        FlickrClient.clearTokens();
        YCONNECTED_FLG = false;
        flickrConnectBtn->setText("Connect");
        W.SendPictBtn->setEnabled(false);
        return;
    }
    if (!prepare(Flickr, false))
        return;
    FlickrClient.loadTokens();
    run(QStringLiteral("Connecting to flickr"),
        [this](JobControl &c, JobResult &r) { r.flag = FlickrClient.testTokens(&c.cancel); },
        [this](JobResult &r) {
            if (!r.flag) {
                doAuth(Flickr);
                return;
            }
            YCONNECTED_FLG = true;
            connected(Flickr);
        });
}

void CloudArea::FBConnectBtnClick()
{
    if (FBConnectBtn->text() != QLatin1String("Connect")) {
        FacebookClient.clearTokens();
        FCONNECTED_FLG = false;
        FBConnectBtn->setText("Connect");
        W.SendPictBtn->setEnabled(false);
        return;
    }
    if (!prepare(Facebook, false))
        return;
    FacebookClient.loadTokens();
    FBConnectBtn->setText("DisConnect");
    W.SendPictBtn->setEnabled(true);
    run(QStringLiteral("Connecting to Facebook"),
        [this](JobControl &c, JobResult &r) {
            r.flag = FacebookClient.testTokens(&c.cancel) ||
                     (FacebookClient.refreshAccess(&c.cancel) && FacebookClient.testTokens(&c.cancel));
        },
        [this](JobResult &r) {
            if (!r.flag) {
                doAuth(Facebook);
                return;
            }
            FCONNECTED_FLG = true;
            connected(Facebook);
        });
}

void CloudArea::DBConnectBtnClick()
{
    const bool haveKey = !serviceConfig(Dropbox).key.isEmpty();
    if (DBConnectBtn->text() != QLatin1String("Connect")) {
        // The tokens stay in their file for the next connect.
        DBConnectBtn->setText("Connect");
        for (QToolButton *b : {DBUploadBtn, DBDownloadBtn, DBCrtFolderBtn})
            b->setEnabled(false);
        return;
    }
    if (!haveKey) {
        prepare(Dropbox, true);
        return;
    }
    prepare(Dropbox, true);
    DropboxClient.loadTokens();
    run(QStringLiteral("Connecting to Dropbox"),
        [this](JobControl &c, JobResult &r) {
            r.flag = DropboxClient.testTokens(&c.cancel) ||
                     (DropboxClient.refreshAccess(&c.cancel) && DropboxClient.testTokens(&c.cancel));
        },
        [this](JobResult &r) {
            if (!r.flag) {
                doAuth(Dropbox);
                return;
            }
            connected(Dropbox);
        });
}

void CloudArea::doAuth(Service service)
{
    endSignIn();
    m_receiver = std::make_unique<LoopbackReceiver>();
    const quint16 port = serviceConfig(service).callbackPort;
    QString why;
    if (!m_receiver->listen(port, &why)) {
        m_receiver.reset();
        orvane::services().dialogs->error(why + QStringLiteral(" Another program may be using it; close it and connect again."));
        return;
    }
    connect(m_receiver.get(), &LoopbackReceiver::received, this, &CloudArea::signInReturned);
    m_signInService = service;
    auto open = [this, service](const QUrl &url) {
        m_signInUrl = url;
        AuthorizeText->setText(QStringLiteral("Sign in to %1 in your web browser and allow Orvane to use your "
                                              "photos. This window closes when %1 answers.\n\nIf no browser page "
                                              "opened, open this address:\n%2")
                                   .arg(serviceName(service), url.toString()));
        AuthorizeWin->show();
        W.ShellOpen(url.toString());
    };
    if (service == Flickr) {
        run(QStringLiteral("Starting the flickr sign-in"),
            [this](JobControl &c, JobResult &r) { r.url = FlickrClient.beginSignIn(&c.cancel); },
            [this, open](JobResult &r) {
                // flickr sends the user back with the request token it gave us.
                if (m_receiver)
                    m_receiver->expect({QStringLiteral("oauth_token")},
                                       QUrlQuery(r.url).queryItemValue(QStringLiteral("oauth_token"), QUrl::FullyDecoded));
                open(r.url);
            },
            [this](const CloudError &e) {
                endSignIn();
                failed(e);
            });
        return;
    }
    m_pkce = MakePkce();
    m_signInState = RandomState();
    m_receiver->expect({QStringLiteral("state")}, m_signInState);
    OAuth2Session &session = service == Google ? static_cast<OAuth2Session &>(GoogleClient)
                             : service == Facebook ? static_cast<OAuth2Session &>(FacebookClient)
                                                   : static_cast<OAuth2Session &>(DropboxClient);
    open(session.authorizeUrl(m_signInState, m_pkce));
}

void CloudArea::endSignIn()
{
    if (m_receiver) {
        m_receiver->stop();
        m_receiver.release()->deleteLater();
    }
    m_signInUrl.clear();
    if (AuthorizeWin && AuthorizeWin->isVisible())
        AuthorizeWin->hide();
}

void CloudArea::signInReturned(const QMap<QString, QString> &query)
{
    // The listener hands over only the answer that carries this sign-in's
    // state (or flickr's request token); anything else never gets here.
    const Service service = m_signInService;
    endSignIn();
    // The service's own words are not shown: they come through the browser,
    // where any page could have put them.
    if (query.contains(QStringLiteral("error")) || query.contains(QStringLiteral("denied"))) {
        const bool declined = query.value(QStringLiteral("error")) == QLatin1String("access_denied") ||
                              query.contains(QStringLiteral("denied"));
        orvane::services().dialogs->warning(
            serviceName(service),
            declined ? QStringLiteral("The sign-in to %1 was declined; Orvane was not allowed to use the account.")
                           .arg(serviceName(service))
                     : QStringLiteral("The sign-in to %1 was not completed; please connect again.").arg(serviceName(service)));
        return;
    }
    if (service == Flickr) {
        const QString token = query.value(QStringLiteral("oauth_token")), verifier = query.value(QStringLiteral("oauth_verifier"));
        run(QStringLiteral("Signing in to flickr"),
            [this, token, verifier](JobControl &c, JobResult &) { FlickrClient.finishSignIn(token, verifier, &c.cancel); },
            [this](JobResult &) { ReceivedAccessToken(Flickr); });
        return;
    }
    const QString code = query.value(QStringLiteral("code")), verifier = m_pkce.verifier;
    OAuth2Session *session = service == Google ? static_cast<OAuth2Session *>(&GoogleClient)
                             : service == Facebook ? static_cast<OAuth2Session *>(&FacebookClient)
                                                   : static_cast<OAuth2Session *>(&DropboxClient);
    run(QStringLiteral("Signing in to %1").arg(serviceName(service)),
        [session, code, verifier](JobControl &c, JobResult &) { session->exchangeCode(code, verifier, &c.cancel); },
        [this, service](JobResult &) { ReceivedAccessToken(service); });
}

void CloudArea::ReceivedAccessToken(Service service)
{
    switch (service) {
    case Google:
        GCONNECTED_FLG = true;
        break;
    case Flickr:
        YCONNECTED_FLG = true;
        break;
    case Facebook:
        FCONNECTED_FLG = true;
        W.SendPictBtn->setEnabled(true);
        break;
    case Dropbox:
        break;
    }
    connected(service);
}

void CloudArea::connected(Service service)
{
    switch (service) {
    case Google:
        GUploadBtn->setEnabled(true);
        GDownloadBtn->setEnabled(true);
        GPickBtn->setEnabled(true);
        GConnectBtn->setText("Disconnect");
        W.SendPictBtn->setEnabled(true);
        ListGoogleAlbums();
        break;
    case Flickr:
        flUploadBtn->setEnabled(true);
        flDownloadBtn->setEnabled(true);
        flickrConnectBtn->setText("Disconnect");
        W.SendPictBtn->setEnabled(true);
        ListFlickrSets();
        break;
    case Facebook:
        FacebookReady();
        break;
    case Dropbox:
        DBConnectBtn->setText("DisConnect");
        for (QToolButton *b : {DBUploadBtn, DBDownloadBtn, DBCrtFolderBtn})
            b->setEnabled(true);
        FillTreeView();
        break;
    }
    if (auto next = std::exchange(m_afterConnect[service], {}))
        QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
}

void CloudArea::afterConnect(Service service, std::function<void()> next)
{
    const bool isConnected = service == Google ? GCONNECTED_FLG : service == Flickr ? YCONNECTED_FLG : FCONNECTED_FLG;
    if (isConnected) {
        next();
        return;
    }
    m_afterConnect[service] = std::move(next);
    if (service == Google)
        GConnectBtnClick();
    else if (service == Flickr)
        flickrConnectBtnClick();
    else
        FBConnectBtnClick();
}

// ---------------------------------------------------------------- listing

void CloudArea::showReceived(const QImage &picture, const QString &name, const QString &description)
{
    Image14->setBitmap(picture);
    Edit14->setText(description);
    Label24->setText(name);
}

void CloudArea::ListGoogleAlbums()
{
    run(QStringLiteral("Listing the Google Photos albums"),
        [this](JobControl &c, JobResult &r) { r.gAlbums = GoogleClient.albums(&c.cancel); },
        [this](JobResult &r) {
            m_googleAlbums = r.gAlbums;
            ListVewAlbs->clear();
            for (int i = 0; i < m_googleAlbums.size(); ++i)
                addRow(ListVewAlbs, {m_googleAlbums[i].title, m_googleAlbums[i].coverUrl}, i);
        });
}

void CloudArea::ListVewAlbsClick()
{
    const int i = rowIndex(ListVewAlbs);
    if (i < 0)
        return;
    if (i >= m_googleAlbums.size()) {
        // The photos chosen in Google Photos.
        m_googlePhotos = m_pickedPhotos;
        ListVewPhots->clear();
        for (int p = 0; p < m_googlePhotos.size(); ++p)
            addRow(ListVewPhots, {m_googlePhotos[p].fileName, m_googlePhotos[p].description}, p);
        return;
    }
    const QString id = m_googleAlbums[i].id;
    run(QStringLiteral("Listing the album's photos"),
        [this, id](JobControl &c, JobResult &r) { r.gPhotos = GoogleClient.albumPhotos(id, &c.cancel); },
        [this](JobResult &r) {
            m_googlePhotos = r.gPhotos;
            ListVewPhots->clear();
            for (int p = 0; p < m_googlePhotos.size(); ++p)
                addRow(ListVewPhots, {m_googlePhotos[p].fileName, m_googlePhotos[p].description}, p);
        });
}

void CloudArea::ListVewPhotsClick()
{
    const int i = rowIndex(ListVewPhots);
    if (i < 0 || i >= m_googlePhotos.size())
        return;
    const GooglePhoto photo = m_googlePhotos[i];
    run(QStringLiteral("Loading %1").arg(photo.fileName),
        [this, photo](JobControl &c, JobResult &r) {
            r.picture = decodeBytes(GoogleClient.downloadPhoto(photo, {}, c.progress(), &c.cancel), photo.fileName);
        },
        [this, photo](JobResult &r) { showReceived(r.picture, photo.fileName, photo.description); });
}

void CloudArea::GPickBtnClick()
{
    // The user's own photos are reachable only through the Picker: a page in
    // the browser where they choose, polled until they are done.
    run(QStringLiteral("Opening Google Photos to choose photos"),
        [this](JobControl &c, JobResult &r) {
            const PickerSession s = GoogleClient.createPickerSession(&c.cancel);
            r.url = s.pickerUri;
            r.text = s.id;
            r.done = s.pollIntervalMs;
            r.failed = s.timeoutMs;
        },
        [this](JobResult &r) {
            W.ShellOpen(r.url.toString());
            const QString id = r.text;
            const int interval = qBound(100, r.done, 60000), timeout = r.failed;
            run(QStringLiteral("Waiting for the photos chosen in Google Photos (choose them in your browser)"),
                [this, id, interval, timeout](JobControl &c, JobResult &res) {
                    QElapsedTimer waited;
                    waited.start();
                    while (!GoogleClient.pollPickerSession(id, &c.cancel).itemsSet) {
                        if (waited.elapsed() > timeout)
                            throw CloudError(CloudErrorKind::Service,
                                             QStringLiteral("No photos were chosen in Google Photos in time."));
                        for (int slept = 0; slept < interval; slept += 50) {
                            if (c.cancel.cancelled())
                                throw CloudError(CloudErrorKind::Cancelled, QStringLiteral("Cancelled."));
                            QThread::msleep(50);
                        }
                    }
                    res.gPhotos = GoogleClient.pickedItems(id, &c.cancel);
                    try {
                        GoogleClient.deletePickerSession(id, &c.cancel);
                    } catch (const CloudError &) {
                        // An old session ends on its own at the service.
                    }
                },
                [this](JobResult &res) {
                    m_pickedPhotos = res.gPhotos;
                    for (GooglePhoto &p : m_pickedPhotos)
                        if (p.description.isEmpty())
                            p.description = p.fileName;
                    // The chosen photos show as an album of their own.
                    for (int i = ListVewAlbs->topLevelItemCount() - 1; i >= 0; --i)
                        if (ListVewAlbs->topLevelItem(i)->data(0, Qt::UserRole).toInt() >= m_googleAlbums.size())
                            delete ListVewAlbs->takeTopLevelItem(i);
                    QTreeWidgetItem *row = addRow(ListVewAlbs, {QStringLiteral("Chosen in Google Photos"), QString()},
                                                  int(m_googleAlbums.size()));
                    ListVewAlbs->setCurrentItem(row);
                    ListVewAlbsClick();
                });
        });
}

void CloudArea::ListFlickrSets()
{
    run(QStringLiteral("Listing the flickr sets"),
        [this](JobControl &c, JobResult &r) { r.fSets = FlickrClient.sets(&c.cancel); },
        [this](JobResult &r) {
            m_flickrSets = r.fSets;
            ListVewSets->clear();
            for (int i = 0; i < m_flickrSets.size(); ++i)
                addRow(ListVewSets, {m_flickrSets[i].title, m_flickrSets[i].description}, i);
        });
}

void CloudArea::ListVewSetsClick()
{
    ListVewPhots2->clear();
    const int i = rowIndex(ListVewSets);
    if (i < 0 || i >= m_flickrSets.size())
        return;
    const QString id = m_flickrSets[i].id;
    run(QStringLiteral("Listing the set's photos"),
        [this, id](JobControl &c, JobResult &r) { r.fPhotos = FlickrClient.setPhotos(id, &c.cancel); },
        [this](JobResult &r) {
            m_flickrPhotos = r.fPhotos;
            for (int p = 0; p < m_flickrPhotos.size(); ++p) {
                const FlickrPhoto &f = m_flickrPhotos[p];
                addRow(ListVewPhots2,
                       {f.title, f.description, QString::number(f.latitude) + " " + QString::number(f.longitude),
                        f.tags.join(QLatin1Char(';'))},
                       p);
            }
        });
}

void CloudArea::ListVewPhots2Click()
{
    const int i = rowIndex(ListVewPhots2);
    if (i < 0 || i >= m_flickrPhotos.size())
        return;
    const FlickrPhoto photo = m_flickrPhotos[i];
    run(QStringLiteral("Loading %1").arg(photo.title),
        [this, photo](JobControl &c, JobResult &r) {
            const QUrl url = FlickrClient.largestUrl(photo.id, &c.cancel);
            r.picture = decodeBytes(FlickrClient.download(url, {}, c.progress(), &c.cancel), url.fileName());
        },
        [this, photo](JobResult &r) {
            Image14->setBitmap(r.picture);
            Label44->setText(photo.title);
            Edit14->setText(photo.description);
        });
}

void CloudArea::FacebookReady()
{
    for (QToolButton *b : {FBUploadBtn, FBDownloadBtn, FBFeedBtn})
        b->setEnabled(true);
    FBConnectBtn->setText("Disconnect");
    ListFacebookAlbums();
}

void CloudArea::ListFacebookAlbums()
{
    FBSKIP_FLG = true;
    run(QStringLiteral("Listing the Facebook albums"),
        [this](JobControl &c, JobResult &r) {
            r.text = FacebookClient.userName(&c.cancel);
            try {
                r.fbAlbums = FacebookClient.albums(&c.cancel);
            } catch (const CloudError &e) {
                if (e.kind() == CloudErrorKind::Cancelled || e.kind() == CloudErrorKind::SignIn)
                    throw;
                // Without the photo permission the album list stays empty.
            }
        },
        [this](JobResult &r) {
            m_fbAlbums = r.fbAlbums;
            CloudListView3->clear();
            for (int i = 0; i < m_fbAlbums.size(); ++i)
                addRow(CloudListView3,
                       {m_fbAlbums[i].title, QLocale().toString(m_fbAlbums[i].updated.date(), QLocale::ShortFormat)}, i);
            FBSKIP_FLG = false;
            W.setStatus(QStringLiteral("Facebook: %1").arg(r.text));
            if (CloudListView3->topLevelItemCount() > 0) {
                CloudListView3->setCurrentItem(CloudListView3->topLevelItem(0));
                ShowFacebookAlbum();
            } else {
                LoadFacebookFeed();
            }
        },
        [this](const CloudError &e) {
            FBSKIP_FLG = false;
            failed(e);
        });
}

void CloudArea::CloudListView3Click()
{
    if (!FBSKIP_FLG)
        ShowFacebookAlbum();
}

void CloudArea::ShowFacebookAlbum()
{
    const int i = rowIndex(CloudListView3);
    if (i < 0 || i >= m_fbAlbums.size())
        return;
    const FacebookAlbum album = m_fbAlbums[i];
    FBSKIP_FLG = true;
    const bool feedToo = CloudListView1->topLevelItemCount() == 0;
    run(QStringLiteral("Listing the album's pictures"),
        [this, album, feedToo](JobControl &c, JobResult &r) {
            r.fbPictures = FacebookClient.pictures(album.id, &c.cancel);
            if (!album.coverPhotoId.isEmpty())
                r.picture = decodeBytes(FacebookClient.downloadPicture(FacebookClient.imageUrl(album.coverPhotoId, &c.cancel),
                                                                       {}, {}, &c.cancel),
                                        QStringLiteral("cover.jpg"));
            if (feedToo)
                r.feed = FacebookClient.feed(10, FEEDOFFSET, &c.cancel);
        },
        [this, feedToo](JobResult &r) {
            m_fbPictures = r.fbPictures;
            CloudImage1->setBitmap(r.picture);
            CloudListView4->clear();
            for (int p = 0; p < m_fbPictures.size(); ++p) {
                const FacebookPicture &f = m_fbPictures[p];
                addRow(CloudListView4,
                       {f.caption.isEmpty() ? QStringLiteral("No Description") : f.caption,
                        QLocale().toString(f.created.date(), QLocale::ShortFormat)},
                       p);
            }
            FBSKIP_FLG = false;
            if (feedToo) {
                CloudListView1->clear();
                for (int k = FEEDOFFSET; k < r.feed.size(); ++k) {
                    const FeedItem &f = r.feed[k];
                    addRow(CloudListView1,
                           {QString::number(f.likes), f.userName, f.text.isEmpty() ? f.story : f.text,
                            f.created.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))},
                           k);
                }
            }
        },
        [this](const CloudError &e) {
            FBSKIP_FLG = false;
            failed(e);
        });
}

void CloudArea::CloudListView4Click()
{
    const int i = rowIndex(CloudListView4);
    if (FBSKIP_FLG || i < 0 || i >= m_fbPictures.size())
        return;
    const FacebookPicture picture = m_fbPictures[i];
    run(QStringLiteral("Loading the picture"),
        [this, picture](JobControl &c, JobResult &r) {
            r.picture = decodeBytes(FacebookClient.downloadPicture(QUrl(picture.imageUrl), {}, c.progress(), &c.cancel),
                                    QStringLiteral("picture.jpg"));
        },
        [this, picture](JobResult &r) {
            Image14->setBitmap(r.picture);
            Edit14->setText(picture.caption);
        });
}

void CloudArea::LoadFacebookFeed()
{
    if (FEEDOFFSET == 0)
        CloudListView1->clear();
    const int offset = FEEDOFFSET;
    run(QStringLiteral("Loading the Facebook feed"),
        [this, offset](JobControl &c, JobResult &r) { r.feed = FacebookClient.feed(10, offset, &c.cancel); },
        [this, offset](JobResult &r) {
            for (int k = offset; k < r.feed.size(); ++k) {
                const FeedItem &f = r.feed[k];
                addRow(CloudListView1,
                       {QString::number(f.likes), f.userName, f.text.isEmpty() ? f.story : f.text,
                        f.created.toLocalTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"))},
                       k);
            }
        });
}

void CloudArea::FBFeedBtnClick()
{
    if (CloudListView3->isVisible() || !CloudListView1->isVisibleTo(CloudListView1->parentWidget())) {
        if (CloudListView1->topLevelItemCount() == 0)
            LoadFacebookFeed();
        CloudListView1->show();
        CloudListView3->hide();
        FBFeedBtn->setText("Albums");
    } else {
        CloudListView3->show();
        CloudListView1->hide();
        FBFeedBtn->setText("Load Feed");
    }
}

void CloudArea::FillTreeView()
{
    run(QStringLiteral("Listing the Dropbox files"),
        [this](JobControl &c, JobResult &r) {
            const DropboxSpace space = DropboxClient.driveInfo(&c.cancel);
            r.text = QStringLiteral("Dropbox of %1: %2 MB of %3 MB used")
                         .arg(space.accountName)
                         .arg(space.used >> 20)
                         .arg(space.allocated >> 20);
            r.dbItems = DropboxClient.listFolder(QString(), true, 20000, &c.cancel);
        },
        [this](JobResult &r) {
            m_dbItems = r.dbItems;
            // Folders first, then by path, so parents come before their children.
            QList<int> order(m_dbItems.size());
            std::iota(order.begin(), order.end(), 0);
            std::sort(order.begin(), order.end(), [this](int a, int b) {
                return m_dbItems[a].path.compare(m_dbItems[b].path, Qt::CaseInsensitive) < 0;
            });
            TreeView4->clear();
            QHash<QString, QTreeWidgetItem *> folders;
            for (int i : order) {
                const DropboxItem &item = m_dbItems[i];
                QTreeWidgetItem *parent = folders.value(item.parentPath().toLower());
                auto *node = parent ? new QTreeWidgetItem(parent, {item.name}) : new QTreeWidgetItem(TreeView4, {item.name});
                node->setData(0, Qt::UserRole, i);
                node->setIcon(0, TreeView4->style()->standardIcon(item.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
                if (item.folder)
                    folders.insert(item.path.toLower(), node);
            }
            W.setStatus(r.text);
        });
}

void CloudArea::TreeView4Click()
{
    const int i = rowIndex(TreeView4);
    if (i < 0 || i >= m_dbItems.size())
        return;
    const DropboxItem item = m_dbItems[i];
    FileName->setText(item.name);
    const QLocale locale;
    Created->setText(item.modified.isValid() ? locale.toString(item.modified.toLocalTime().date(), QLocale::ShortFormat) +
                                                   " " + locale.toString(item.modified.toLocalTime().time(), QLocale::ShortFormat)
                                             : QString());
    Size->setText(item.folder ? QString() : QString::number(item.size));
    CloudImage1->hide();
    CloudImage1->clearBitmap();
    const QString ext = QFileInfo(item.name).suffix().toUpper();
    if (item.folder || !(ext == "PNG" || ext == "JPG" || ext == "JPEG"))
        return;
    run(QStringLiteral("Loading %1").arg(item.name),
        [this, item](JobControl &c, JobResult &r) {
            const QUrl link = DropboxClient.temporaryLink(item.path, &c.cancel);
            const orvane::net::Response answer = orvane::net::HttpClient(DropboxClient.config().http).get(link, c.progress(), &c.cancel);
            if (!answer.ok())
                ThrowFor(answer, QStringLiteral("Dropbox"));
            r.picture = decodeBytes(answer.body, item.name);
        },
        [this, item](JobResult &r) {
            CloudImage1->setBitmap(r.picture);
            CloudImage1->setVisible(!r.picture.isNull());
            Image14->setBitmap(r.picture);
            Edit14->setText(item.name);
        });
}

// ---------------------------------------------------------------- the photo to send

void CloudArea::CldOpenBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = QStringLiteral("Open Photo to Send");
    request.filter = W.WKFILTER.isEmpty() ? orvane::DialogFilters::Pictures() : W.WKFILTER;
    request.filterIndex = 1;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const orvane::codec::DecodeResult picture = orvane::codec::decodeFile(chosen.files.first());
    if (!picture.ok()) {
        orvane::services().dialogs->warning(QStringLiteral("Photo to Send"),
                                            QStringLiteral("\"%1\" cannot be opened as a picture: %2")
                                                .arg(chosen.files.first(), picture.error));
        return;
    }
    m_photoToSend = chosen.files.first();
    Image13->setBitmap(picture.image);
    Edit13C->setText(QFileInfo(m_photoToSend).fileName());
}

QString CloudArea::copyPhotoToSend(const QString &word)
{
    // A JPEG copy of the photo to send in the Temp folder (emptied when the
    // program closes); the services take it from there.
    QDir().mkpath(DWNLDPICTPATH);
    const QString path = DWNLDPICTPATH + word + QString::number(orvane::services().random->bounded(1000)) + ".jpg";
    orvane::SavePictureFile(Image13->Bitmap(), path);
    return path;
}

void CloudArea::GUploadBtnClick()
{
    if (!RDPHOTOCLD->isChecked() || rowIndex(ListVewAlbs) < 0 || Image13->isEmpty())
        return;
    const QString file = copyPhotoToSend("SndtoGooglePls");
    const QString description = Edit13C->text();
    run(QStringLiteral("Uploading to Google Photos"),
        [this, file, description](JobControl &c, JobResult &) {
            QString albumId;
            for (const GoogleAlbum &a : GoogleClient.albums(&c.cancel))
                if (a.title == QLatin1String("Orvane Album")) {
                    albumId = a.id;
                    break;
                }
            if (albumId.isEmpty())
                albumId = GoogleClient.createAlbum(QStringLiteral("Orvane Album"), &c.cancel).id;
            GoogleClient.uploadPhoto(albumId, file, description, c.progress(), &c.cancel);
            QFile::remove(file);
        },
        [this](JobResult &) {
            orvane::services().dialogs->warning(QStringLiteral("Google Photos"),
                                                Label43->text() + " successfully uploaded to Google Plus Photos.");
            ListGoogleAlbums();
        });
}

void CloudArea::flUploadBtnClick()
{
    const int i = rowIndex(ListVewSets);
    if (i < 0 || i >= m_flickrSets.size() || Image13->isEmpty())
        return;
    const QString setId = m_flickrSets[i].id;
    const QString file = copyPhotoToSend("Sndtoflickr");
    const QString title = Label43->text(), description = Edit13C->text();
    run(QStringLiteral("Uploading to flickr"),
        [this, file, setId, title, description](JobControl &c, JobResult &r) {
            const QString id = FlickrClient.uploadPhoto(file, title, description, QString(), c.progress(), &c.cancel);
            FlickrClient.addPhotoToSet(setId, id, &c.cancel);
            FlickrPhoto p;
            p.id = id;
            p.title = title;
            p.description = description;
            r.fPhotos = {p};
            QFile::remove(file);
        },
        [this, title](JobResult &r) {
            orvane::services().dialogs->warning(QStringLiteral("flickr"), title + " successfully uploaded to flickr.");
            m_flickrPhotos.append(r.fPhotos);
            const FlickrPhoto &f = r.fPhotos.first();
            addRow(ListVewPhots2, {f.title, f.description, "0 0", QString()}, int(m_flickrPhotos.size() - 1));
        });
}

void CloudArea::FBUploadBtnClick()
{
    // Facebook took this permission away from programs in 2018.
    orvane::services().dialogs->warning(QStringLiteral("Facebook"), FacebookClient::UploadRefusal());
}

void CloudArea::DBUploadBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = QStringLiteral("Upload to DropBox");
    request.filter = W.OpenDialog1Filter;
    request.filterIndex = W.OpenDialog1FilterIndex;
    request.multiple = true;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // The folder selected for the first file takes them all.
    QString folder;
    if (const int i = rowIndex(TreeView4); i >= 0 && i < m_dbItems.size())
        folder = m_dbItems[i].folder ? m_dbItems[i].path : m_dbItems[i].parentPath();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const QStringList files = chosen.files;
    run(QStringLiteral("Uploading to Dropbox"),
        [this, files, folder](JobControl &c, JobResult &r) {
            for (const QString &file : files) {
                QString name = QFileInfo(file).fileName();
                if (!file.contains(QLatin1Char('.')))
                    name += ".jpg";
                r.dbItems.append(DropboxClient.upload(file, folder + "/" + name, c.progress(), &c.cancel));
                r.notes.append(name);
            }
        },
        [this, files](JobResult &r) {
            ProgressBar1->hide();
            ProgressLabel->setText("Uploading File - " + r.notes.join(", "));
            // The last picture sent shows as the photo to send; other files are sent without a picture.
            for (const QString &file : files) {
                const orvane::codec::DecodeResult picture = orvane::codec::decodeFile(file);
                if (picture.ok()) {
                    Image13->setBitmap(picture.image);
                    Edit13C->setText(QFileInfo(file).fileName());
                }
            }
            FillTreeView();
        },
        [this](const CloudError &e) {
            ProgressBar1->hide();
            failed(e);
            FillTreeView();
        });
    // The Dropbox details show the transfer too.
    connect(m_job, &orvane::net::NetJob::progressed, ProgressBar1, [this](qint64 done, qint64 total) {
        if (total <= 0)
            return;
        ProgressBar1->setRange(0, 1000);
        ProgressBar1->setValue(int(done * 1000 / total));
        ProgressLabel->setText(QStringLiteral("%1 of %2 uploaded").arg(done).arg(total));
    });
}

// ---------------------------------------------------------------- downloading

void CloudArea::downloadPhotoOnly(const QString &title)
{
    if (Image14->isEmpty())
        return;
    orvane::FileDialogRequest request;
    request.title = title;
    request.filter = W.WKFILTER;
    request.filterIndex = 3;
    request.fileName = W.WKDWNLD_PATH + Edit14->text() + ".jpg";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    QString name = chosen.files.first().trimmed();
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += ".jpg";
    const int cut = qMax(name.lastIndexOf(W.FILE_DELIM), name.lastIndexOf(QLatin1Char('/')));
    W.WKDWNLD_PATH = name.left(cut + 1);
    orvane::SavePictureFile(Image14->Bitmap(), name);
    Label24->setText(name);
}

void CloudArea::GDownloadBtnClick()
{
    if (RDPHOTOCLD->isChecked()) {
        downloadPhotoOnly(QStringLiteral("Save Photo from Google Photos"));
        return;
    }
    const int a = rowIndex(ListVewAlbs);
    if (a < 0)
        return;
    QList<AlbumPhoto> photos;
    for (const GooglePhoto &p : m_googlePhotos)
        photos.append({p.fileName, p.description, {}, p, {}});
    const bool picked = a >= m_googleAlbums.size();
    const QString title = picked ? QStringLiteral("Chosen in Google Photos") : m_googleAlbums[a].title;
    downloadAlbum(Google, title, picked ? QString() : m_googleAlbums[a].coverUrl, photos);
}

void CloudArea::flDownloadBtnClick()
{
    if (RDPHOTOCLD->isChecked()) {
        downloadPhotoOnly(QStringLiteral("Save Photo from Social Network"));
        return;
    }
    const int s = rowIndex(ListVewSets);
    if (s < 0 || s >= m_flickrSets.size())
        return;
    QList<AlbumPhoto> photos;
    for (const FlickrPhoto &p : m_flickrPhotos)
        photos.append({p.title.isEmpty() ? p.id : p.title, p.description, {}, {}, p.id});
    downloadAlbum(Flickr, m_flickrSets[s].title, m_flickrSets[s].description, photos);
}

void CloudArea::FBDownloadBtnClick()
{
    if (RDPHOTOCLD->isChecked()) {
        downloadPhotoOnly(QStringLiteral("Save Photo from Social Network"));
        return;
    }
    const int a = rowIndex(CloudListView3);
    if (a < 0 || a >= m_fbAlbums.size())
        return;
    QList<AlbumPhoto> photos;
    for (const FacebookPicture &p : m_fbPictures) {
        // A picture without caption is named by its ID, so that two of them
        // do not end in one file.
        photos.append({p.caption.isEmpty() ? QStringLiteral("Facebook ") + p.id : p.caption, p.caption,
                       QUrl(p.imageUrl), {}, {}});
    }
    downloadAlbum(Facebook, m_fbAlbums[a].title, m_fbAlbums[a].title + " Description", photos);
}

void CloudArea::downloadAlbum(Service service, const QString &albumTitle, const QString &headerText,
                              const QList<AlbumPhoto> &photos)
{
    const QString folder = W.WKDWNLD_PATH;
    QDir().mkpath(folder);
    run(QStringLiteral("Downloading the album %1").arg(albumTitle),
        [this, service, photos, folder](JobControl &c, JobResult &r) {
            int n = 0;
            for (const AlbumPhoto &photo : photos) {
                c.done = n++;
                c.total = photos.size();
                QString name = orvane::SafeFileName(cloudFileName(photo.name), QStringLiteral("Photo"));
                const bool hasExtension = name.contains(QLatin1Char('.'));
                if (!hasExtension)
                    name += ".jpg";
                const QString path = folder + name;
                try {
                    QByteArray bytes;
                    if (service == Google)
                        bytes = GoogleClient.downloadPhoto(photo.google, {}, {}, &c.cancel);
                    else if (service == Flickr)
                        bytes = FlickrClient.download(FlickrClient.largestUrl(photo.flickrId, &c.cancel), {}, {}, &c.cancel);
                    else
                        bytes = FacebookClient.downloadPicture(photo.url, {}, {}, &c.cancel);
                    const QImage picture = decodeBytes(bytes, hasExtension ? name : QStringLiteral("x.jpg"));
                    if (picture.isNull())
                        throw CloudError(CloudErrorKind::Service, QStringLiteral("\"%1\" is not a picture.").arg(name));
                    if (hasExtension) {
                        QSaveFile out(path); // the service's own file, as it came
                        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
                            throw CloudError(CloudErrorKind::Local, QStringLiteral("\"%1\" cannot be written.").arg(path));
                    } else {
                        orvane::SavePictureFile(picture, path);
                    }
                    r.picture = picture;
                    r.saved.append({path, photo.description});
                    r.notes.append(name);
                } catch (const CloudError &e) {
                    if (e.kind() == CloudErrorKind::Cancelled || e.kind() == CloudErrorKind::SignIn)
                        throw;
                    ++r.failed;
                    r.text = e.text();
                }
            }
        },
        [this, albumTitle, headerText, photos](JobResult &r) {
            if (!r.saved.isEmpty())
                showReceived(r.picture, r.notes.last(), r.saved.last().second);
            for (const auto &[path, description] : r.saved) {
                W.CURR_PHOTOALBUM = albumTitle;
                W.CURRENT_PATH = path;
                W.CURR_TYPE = "DA";
                W.AddOrganizerEntry("DA", description);
            }
            UpdateCloudAlbumHeader(albumTitle, headerText);
            try {
                W.Organizer->Store.write();
            } catch (const std::exception &e) {
                orvane::services().dialogs->error(QString::fromUtf8(e.what()));
            }
            W.Organizer->FillAlbumPictureList();
            W.RebuildOrganizerTrees();
            W.FillAlbumChoices();
            fillChoices();
            QString said = QStringLiteral("%1 of %2 photos of \"%3\" downloaded into %4")
                               .arg(r.saved.size())
                               .arg(photos.size())
                               .arg(albumTitle, W.WKDWNLD_PATH);
            if (r.failed)
                said += QStringLiteral("; %1 could not be downloaded (%2)").arg(r.failed).arg(r.text);
            W.setStatus(said);
            CloudStatus->setText(said);
        });
}

void CloudArea::UpdateCloudAlbumHeader(const QString &title, const QString &descriptionAndComments)
{
    OrganizeArea &o = *W.Organizer;
    if (o.CMBPRIORITY->currentIndex() < 0 && o.CMBPRIORITY->count() > 5)
        o.CMBPRIORITY->setCurrentIndex(5);
    if (o.CMBGROUP->currentIndex() < 0 && o.CMBGROUP->count() > 5)
        o.CMBGROUP->setCurrentIndex(5);
    W.CURR_TYPE = " A";
    orvane::organizer::RecordDetails d;
    d.recordType = " A";
    d.name = title;
    d.linkName = W.CURR_PHOTOALBUM;
    d.description = descriptionAndComments;
    d.comments = descriptionAndComments;
    d.priority = o.CMBPRIORITY->currentText();
    d.group = o.CMBGROUP->currentText();
    d.searchWord = title;
    d.lastUpdated = orvane::FlopDate(orvane::services().clock->now());
    try {
        o.Store.saveRecord(title, d);
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
}

void CloudArea::DBDownloadBtnClick()
{
    const int i = rowIndex(TreeView4);
    if (i < 0 || i >= m_dbItems.size() || m_dbItems[i].folder)
        return;
    const DropboxItem item = m_dbItems[i];
    W.WKFILTER = "Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;|Jpeg | *.jpeg;|Png | *.png;|Gif | *.gif;|Tif | *.tif;|Wmf | "
                 "*.wmf;|Txt | *.txt;|Htm | *.htm;*html;|All Files | *.*";
    orvane::FileDialogRequest request;
    request.title = QStringLiteral("Save File from DropBox");
    request.filter = W.WKFILTER;
    request.filterIndex = 2;
    request.defaultExt = "jpg";
    request.fileName = W.WKDWNLD_PATH + item.name;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString target = chosen.files.first();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    run(QStringLiteral("Downloading %1").arg(item.name),
        [this, item, target](JobControl &c, JobResult &) { DropboxClient.download(item.path, target, c.progress(), &c.cancel); },
        [this, target](JobResult &) {
            ProgressBar1->hide();
            ProgressLabel->clear();
            orvane::services().dialogs->warning(QStringLiteral("DropBox"),
                                                "File " + QFileInfo(target).fileName() + " downloaded");
        },
        [this](const CloudError &e) {
            ProgressBar1->hide();
            ProgressLabel->clear();
            failed(e);
        });
}

void CloudArea::DBCrtFolderBtnClick()
{
    const std::optional<QString> answer = orvane::services().dialogs->inputBox("Name", "Name for new folder", Edit14->text());
    if (!answer || answer->trimmed().isEmpty())
        return;
    QString parent;
    if (const int i = rowIndex(TreeView4); i >= 0 && i < m_dbItems.size() && m_dbItems[i].folder)
        parent = m_dbItems[i].path;
    const QString name = orvane::SafeFileName(answer->trimmed(), QStringLiteral("New Folder"));
    run(QStringLiteral("Making the folder %1").arg(name),
        [this, parent, name](JobControl &c, JobResult &) { DropboxClient.createFolder(parent + "/" + name, &c.cancel); },
        [this](JobResult &) { FillTreeView(); });
}

// ---------------------------------------------------------------- whole albums from the toolbar

QList<orvane::organizer::AlbumPicture> CloudArea::currentAlbumPictures() const
{
    return W.Organizer->Store.albumPictures(W.CURR_PHOTOALBUM, [](const QString &path) {
        return QFileInfo(path.trimmed()).isFile();
    });
}

void CloudArea::TUpldGoogBtnClick()
{
    afterConnect(Google, [this] {
        const QString album = W.CURR_PHOTOALBUM;
        if (!orvane::services().dialogs->yesNo("Google Photos", "Do you want to Upload this Photo Album - " + album +
                                                                    " to Google Photos ?"))
            return;
        const QList<orvane::organizer::AlbumPicture> pictures = currentAlbumPictures();
        run(QStringLiteral("Uploading the album %1 to Google Photos").arg(album),
            [this, album, pictures](JobControl &c, JobResult &r) {
                QString id;
                for (const GoogleAlbum &a : GoogleClient.albums(&c.cancel))
                    if (a.title == album) {
                        id = a.id;
                        break;
                    }
                if (id.isEmpty())
                    id = GoogleClient.createAlbum(album, &c.cancel).id;
                for (const auto &p : pictures) {
                    c.done = r.done + r.failed;
                    c.total = pictures.size();
                    try {
                        GoogleClient.uploadPhoto(id, p.path.trimmed(), p.description, {}, &c.cancel);
                        ++r.done;
                    } catch (const CloudError &e) {
                        if (e.kind() == CloudErrorKind::Cancelled || e.kind() == CloudErrorKind::SignIn)
                            throw;
                        ++r.failed;
                    }
                }
            },
            [this, album](JobResult &r) {
                W.setStatus(QStringLiteral("%1 photos of \"%2\" uploaded to Google Photos%3")
                                .arg(r.done)
                                .arg(album, r.failed ? QStringLiteral("; %1 failed").arg(r.failed) : QString()));
                ListGoogleAlbums();
            });
    });
}

void CloudArea::TUpldflckrBtnClick()
{
    afterConnect(Flickr, [this] {
        const QString album = W.CURR_PHOTOALBUM;
        if (!orvane::services().dialogs->yesNo("flickr", "Do you want to Upload this Photo Album - " + album +
                                                              " to flickr Photos ?"))
            return;
        const QList<orvane::organizer::AlbumPicture> pictures = currentAlbumPictures();
        run(QStringLiteral("Uploading the album %1 to flickr").arg(album),
            [this, album, pictures](JobControl &c, JobResult &r) {
                // One set for the album, made with its first photo; the others join it.
                QString setId;
                for (const auto &p : pictures) {
                    c.done = r.done + r.failed;
                    c.total = pictures.size();
                    try {
                        const QString word = p.searchWord.trimmed();
                        const QString id = FlickrClient.uploadPhoto(p.path.trimmed(), word, p.description, word, {}, &c.cancel);
                        FlickrClient.setMeta(id, word, p.description, &c.cancel);
                        FlickrClient.setTags(id, word, &c.cancel);
                        if (setId.isEmpty())
                            setId = FlickrClient.createSet(album, album + " Description", id, &c.cancel).id;
                        else
                            FlickrClient.addPhotoToSet(setId, id, &c.cancel);
                        ++r.done;
                    } catch (const CloudError &e) {
                        if (e.kind() == CloudErrorKind::Cancelled || e.kind() == CloudErrorKind::SignIn)
                            throw;
                        ++r.failed;
                    }
                }
            },
            [this, album](JobResult &r) {
                W.setStatus(QStringLiteral("%1 photos of \"%2\" uploaded to flickr%3")
                                .arg(r.done)
                                .arg(album, r.failed ? QStringLiteral("; %1 failed").arg(r.failed) : QString()));
                ListFlickrSets();
            });
    });
}

void CloudArea::TUpldFBBtnClick() { FBUploadBtnClick(); }

// ---------------------------------------------------------------- into an album or a show

void CloudArea::CAddAlbBtnClick()
{
    if (CMBALBUMS2->count() == 0 || CMBALBUMS2->currentIndex() < 0 || Image14->isEmpty())
        return;
    W.Organizer->AddReceivedPicture(Image14->Bitmap(), Edit14->text(), CMBALBUMS2->currentText());
}

void CloudArea::CAddSlsBtnClick()
{
    if (CMBSLS2->count() == 0 || CMBSLS2->currentIndex() < 0 || Image14->isEmpty())
        return;
    W.SlideShows->AddReceivedPicture(Image14->Bitmap(), Edit14->text(), CMBSLS2->currentText());
}
