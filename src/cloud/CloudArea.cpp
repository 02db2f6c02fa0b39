// The cloud half of the Cloud / EMail tab: the four service pages, the
// shared panel, the jobs, the sign-in and the downloads into the organizer.
#include "cloud/CloudArea.h"
#include "cloud/CloudKeyring.h"

#include "cloud/CloudSignIn.h"
#include "cloud/DropboxFiles.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "engines/codec/Codec.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orvane::cloud;
using orvane::net::JobControl;

namespace {

// The name a cloud photo is saved under: the part after the last separator, trimmed.
QString cloudFileName(QString name)
{
    // Cuts at the last '/' and then at the last '\' so either separator works, e.g.
    // "albums/2023\beach.jpg " gives "beach.jpg"; a name ending in a separator gives an empty
    // string, which downloadAlbum replaces with "Photo" through SafeFileName.
    return name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1).trimmed();
}

} // namespace

// Members start in their declaration order in the header: the four clients come before the photo
// services built on them, and m_dropboxFiles comes before m_panels.
CloudArea::CloudArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::CloudEMail), M(models), GoogleClient(GooglePhotosClient::defaults()),
      FlickrClient(FlickrClient::defaults()), FacebookClient(FacebookClient::defaults()),
      DropboxClient(DropboxClient::defaults())
{
    // Which client and which flag each page has; the rest of what sets them
    // apart is in CloudServiceSpecFor.
    m_signIn = std::make_unique<CloudSignIn>(*this);
    // Made before the Dropbox panel, which keeps the raw pointer from get(); the unique_ptr keeps
    // ownership here.
    m_dropboxFiles = std::make_unique<DropboxFiles>(*this, DropboxClient);
    // Each panel gets a pointer to its connected flag in this area and its photo service.
    m_panels[Google] = std::make_unique<CloudServicePanel>(*this, CloudServiceSpecFor(Google, &GCONNECTED_FLG),
                                                           GoogleClient, &m_googlePhotos);
    m_panels[Flickr] = std::make_unique<CloudServicePanel>(*this, CloudServiceSpecFor(Flickr, &YCONNECTED_FLG),
                                                           FlickrClient, &m_flickrPhotos);
    m_panels[Facebook] = std::make_unique<CloudServicePanel>(*this, CloudServiceSpecFor(Facebook, &FCONNECTED_FLG),
                                                             FacebookClient, &m_facebookPhotos);
    // Dropbox has no flag and no photo service; the DropboxFiles view takes their place.
    m_panels[Dropbox] = std::make_unique<CloudServicePanel>(*this, CloudServiceSpecFor(Dropbox, nullptr),
                                                            DropboxClient, nullptr, m_dropboxFiles.get());
}

// m_job is a QPointer and is null once the job object has been deleted. Here the job is only asked
// to cancel, with no wait; closing() is the step that waits.
CloudArea::~CloudArea()
{
    if (m_job)
        m_job->cancel();
}

// The service indexes m_panels directly, so it must be one of the four values.
void CloudArea::doAuth(Service service) { m_signIn->start(*m_panels[service]); }

QUrl CloudArea::pendingSignIn() const { return m_signIn->pending(); }

// Only the spec's tokenFile is read, so no flag is needed; being static, it also works before any
// area exists.
QString CloudArea::TokenFileName(Service service) { return CloudServiceSpecFor(service, nullptr).tokenFile; }

// An override replaces only the defaults. serviceConfig still sets the key, secret, token file and
// keyring over it.
void CloudArea::setServiceConfig(Service service, const CloudConfig &config) { m_overrides[service] = config; }

CloudConfig CloudArea::serviceConfig(Service service) const
{
    CloudConfig c;
    // The override, if one is set, otherwise that client's defaults.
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
    // The settings file is read again on every call. Keys entered in the options window therefore
    // count at the next prepare.
    const orvane::SettingsRead read = orvane::ReadProgramSettings(W.path(QString::fromLatin1(orvane::kSettingsFileName)));
    // The panel's spec names which pair of keys in the settings belongs to this service. Both
    // values are trimmed, so a key made only of blanks counts as empty in prepare.
    const orvane::CloudKeys &keys = read.settings.keys(m_panels[service]->spec().keys);
    c.key = keys.key.trimmed();
    c.secret = keys.secret.trimmed();
    c.tokenFile = W.path(TokenFileName(service));
    c.secrets = CloudKeyring();
    return c;
}

bool CloudArea::prepare(Service service)
{
    const CloudConfig c = serviceConfig(service);
    // The account gets the config even when the key is empty. Callers must stop on false, because
    // the service cannot be used then.
    m_panels[service]->account().setConfig(c);
    if (!c.key.isEmpty())
        return true;
    const CloudServiceSpec &spec = m_panels[service]->spec();
    // The wording follows the spec's kind: Storage services are asked for the Storage component's
    // ID, and the others for the client component's.
    orvane::services().dialogs->warning(
        spec.name, spec.kind == CloudServiceSpec::Storage
                       ? tr("Please provide a valid application ID for the Storage component")
                       : tr("Please provide a valid application ID for the client component"));
    return false;
}

QImage CloudArea::decodePicture(const QByteArray &bytes, const QString &name)
{
    // Through the program's codecs, which bound sizes; a null picture when it is none.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/orvane-cloud-XXXXXX.") +
                        (QFileInfo(name).suffix().isEmpty() ? QStringLiteral("jpg") : QFileInfo(name).suffix()));
    // No temporary file means a null picture, the same result as undecodable bytes.
    if (!file.open())
        return {};
    file.write(bytes);
    file.close();
    const orvane::codec::DecodeResult r = orvane::codec::decodeFile(file.fileName());
    return r.ok() ? r.image : QImage();
}

QTreeWidgetItem *CloudArea::addRow(QTreeWidget *list, const QStringList &columns, int index)
{
    // The list becomes the item's parent and owns it. The index is stored in column 0's UserRole,
    // so it moves with the row rather than depending on the row's position.
    auto *item = new QTreeWidgetItem(list, columns);
    item->setData(0, Qt::UserRole, index);
    return item;
}

int CloudArea::rowIndex(const QTreeWidget *list)
{
    // Returns -1 when there is no list or no current row; callers must check for it.
    const QTreeWidgetItem *item = list ? list->currentItem() : nullptr;
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

// ---------------------------------------------------------------- building

void CloudArea::build()
{
    // The tab control and the shared panel side by side in a column beside
    // the mail panel, in the row of the page the mail area laid out. Each
    // control is made on the widget it stays on: moving a built control
    // restyles all of its children again.
    auto *column = new QWidget(page());
    column->setObjectName("CloudColumn");
    // Made directly on the column, which is where it stays.
    TabControl3 = makeControl<QTabWidget>(column, "TabControl3", tr("Cloud services"), QString());
    // Each panel adds its own page, in m_panels' index order.
    for (const auto &panel : m_panels)
        panel->build(TabControl3);
    buildSharedPanel(column);
    auto *columnLayout = new QHBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(TabControl3, 1, Qt::AlignTop);
    columnLayout->addWidget(PanelCloud, 0, Qt::AlignTop);
    // Uses the first nested QHBoxLayout of the page's layout (the mail area's row). Failing that,
    // it uses the page's own box layout; a page without any layout gets a new row.
    QBoxLayout *row = nullptr;
    if (QLayout *outer = page()->layout()) {
        for (int i = 0; i < outer->count() && !row; ++i)
            row = qobject_cast<QHBoxLayout *>(outer->itemAt(i)->layout());
        if (!row)
            row = qobject_cast<QBoxLayout *>(outer);
    } else {
        row = new QHBoxLayout(page());
    }
    // A stretch of 2 gives the cloud column twice the share of a stretch-1 neighbour.
    row->addWidget(column, 2);

    // The sign-in controls are built on the main window, not on this page.
    m_signIn->build(&W);
    // Connected after every page exists, so the first change already finds the Dropbox page to
    // compare.
    connect(TabControl3, &QTabWidget::currentChanged, this, [this] { TabControl3Change(); });
}

void CloudArea::buildSharedPanel(QWidget *parent)
{
    PanelCloud = makeControl<QWidget>(parent, "PanelCloud", tr("Photos"), QString());
    // A fixed width keeps the shared panel from growing when a service page widens.
    PanelCloud->setFixedWidth(196);
    auto *v = new QVBoxLayout(PanelCloud);
    v->setContentsMargins(4, 0, 8, 4);
    Label43 = makeControl<QLabel>(PanelCloud, "Label43", QString(), QString());
    Label43->setText(tr("Photo to Send"));
    Image13 = makeControl<TImage>(PanelCloud, "Image13", tr("Photo to Send"), QString());
    // The photo to send keeps its proportions (Fit), while the received photo fills the box
    // (Stretch).
    Image13->setWrapMode(TImage::WrapMode::Fit);
    Image13->setFixedHeight(100);
    auto *sendRow = new QHBoxLayout;
    Edit13C = makeControl<QLineEdit>(PanelCloud, "Edit13C", tr("Photo to Send name"),
                                      tr("Description of the Photo to Send"));
    CldOpenBtn =
        makeControl<QToolButton>(PanelCloud, "CldOpenBtn", tr("Open Photo to Send"), tr("Open a Photo to Send"));
    CldOpenBtn->setText(tr("Open", "open a picture file"));
    sendRow->addWidget(Edit13C, 1);
    sendRow->addWidget(CldOpenBtn);
    auto *received = new QLabel(tr("Received Photo"), PanelCloud);
    Image14 = makeControl<TImage>(PanelCloud, "Image14", tr("Received Photo"), QString());
    Image14->setWrapMode(TImage::WrapMode::Stretch);
    Image14->setFixedHeight(100);
    Edit14 = makeControl<QLineEdit>(PanelCloud, "Edit14", tr("Received Photo name"), tr("Name of the Received Photo"));
    RDPHOTOCLD = makeControl<QRadioButton>(PanelCloud, "RDPHOTOCLD", QString(), QString());
    RDPHOTOCLD->setText(tr("Download Photo Only"));
    // Both radio buttons share PanelCloud as parent, so Qt makes them exclusive; checking
    // photo-only means exactly one starts checked.
    RDPHOTOCLD->setChecked(true);
    RDALBUMCLD = makeControl<QRadioButton>(PanelCloud, "RDALBUMCLD", QString(), QString());
    RDALBUMCLD->setText(tr("Download Selected Album"));
    // Builds a combo box with an "Add" button in a row. It writes the two controls through the
    // references, so the members are set by the time the row is returned.
    auto choice = [this](QComboBox *&box, const char *name, const QString &spoken, QToolButton *&button,
                         const char *buttonName, const QString &buttonSpoken, const QString &hint) {
        auto *row = new QHBoxLayout;
        box = makeControl<QComboBox>(PanelCloud, name, spoken, QString());
        button = makeControl<QToolButton>(PanelCloud, buttonName, buttonSpoken, hint);
        button->setText(tr("Add"));
        row->addWidget(box, 1);
        row->addWidget(button);
        return row;
    };
    Label24 = makeControl<QLabel>(PanelCloud, "CloudLabel24", QString(), QString());
    Label24->setWordWrap(true);
    CloudStatus = makeControl<QLabel>(PanelCloud, "CloudStatus", QString(), QString());
    CloudStatus->setWordWrap(true);
    CloudProgress = makeControl<QProgressBar>(PanelCloud, "CloudProgress", tr("Cloud transfer progress"), QString());
    // Hidden until run() shows them for a job, and hidden again when the job finishes.
    CloudProgress->hide();
    CloudCancelBtn = makeControl<QPushButton>(PanelCloud, "CloudCancelBtn", tr("Cancel cloud transfer"),
                                              tr("Stop the transfer"));
    CloudCancelBtn->setText(tr("Cancel"));
    CloudCancelBtn->hide();
    CldHelpBtn = makeControl<QToolButton>(PanelCloud, "CldHelpBtn", tr("Help"), tr("Help with Cloud Services"));
    CldHelpBtn->setText(tr("Help"));

    v->addWidget(Label43);
    v->addWidget(Image13);
    v->addLayout(sendRow);
    v->addWidget(received);
    v->addWidget(Image14);
    v->addWidget(Edit14);
    v->addWidget(Label24);
    v->addWidget(RDPHOTOCLD);
    v->addWidget(RDALBUMCLD);
    // The calls to choice() fill CMBALBUMS2/CAddAlbBtn and CMBSLS2/CAddSlsBtn; they must run
    // before the connects below use those pointers.
    v->addLayout(choice(CMBALBUMS2, "CMBALBUMS2", tr("Photo album"), CAddAlbBtn, "CAddAlbBtn", tr("Add to album"),
                        tr("Add the Received Photo to the Photo Album")));
    v->addLayout(choice(CMBSLS2, "CMBSLS2", tr("Slide show"), CAddSlsBtn, "CAddSlsBtn", tr("Add to slide show"),
                        tr("Add the Received Photo to the Slide Show")));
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

// ---------------------------------------------------------------- area hooks

void CloudArea::connectAreas()
{
    // The main toolbar's upload buttons reach the matching panel's album upload.
    W.onToolClicked(TOrvane1::Tool::UploadGoogle, this, [this] { TUpldGoogBtnClick(); });
    W.onToolClicked(TOrvane1::Tool::UploadFlickr, this, [this] { TUpldflckrBtnClick(); });
    W.onToolClicked(TOrvane1::Tool::UploadFacebook, this, [this] { TUpldFBBtnClick(); });
    // The album and show choices are filled when the tab is shown.
    connect(&W, &TOrvane1::tabChanged, this, [this] {
        if (W.activeTab() == orvane::MainTab::CloudEMail)
            fillChoices();
    });
    // Ends in the separator so that copyPhotoToSend can append a file name directly.
    DWNLDPICTPATH = W.path(QStringLiteral("Temp")) + W.FILE_DELIM;
}

void CloudArea::shown()
{
    for (const auto &panel : m_panels)
        panel->shownInStyle(W.STYLE_NAME);
}

void CloudArea::closing()
{
    // Unlike the destructor, this blocks until a running job has finished after its cancel, so no
    // worker is still running as the window closes.
    m_signIn->end();
    if (m_job) {
        m_job->cancel();
        m_job->waitForFinished();
    }
}

void CloudArea::relayout(int)
{
    // The service tabs keep the height of the window's rule; the lists on
    // each page share its room.
    if (TabControl3)
        TabControl3->setFixedHeight(orvane::CloudListLayout(W.height(), 0, 0, 0).tabsHeight);
}

void CloudArea::styleChanged(orvane::AlphaColor textColour)
{
    for (const auto &panel : m_panels)
        panel->styleChanged(textColour);
}

void CloudArea::fillChoices()
{
    // The current names are kept and chosen again after the refill. findText gives -1 when a name
    // is gone, which leaves no selection.
    const QString album = CMBALBUMS2->currentText(), show = CMBSLS2->currentText();
    CMBALBUMS2->clear();
    CMBSLS2->clear();
    // If a model throws, the lists stay cleared rather than half filled.
    try {
        CMBALBUMS2->addItems(M.albums.albumNames());
        CMBSLS2->addItems(M.shows.showNames());
    } catch (const std::exception &) {
        // The lists stay empty; the tables' own tabs report their trouble.
    }
    CMBALBUMS2->setCurrentIndex(CMBALBUMS2->findText(album));
    CMBSLS2->setCurrentIndex(CMBSLS2->findText(show));
}

void CloudArea::TabControl3Change()
{
    // Downloading a whole album is offered on every page except Dropbox.
    RDALBUMCLD->setEnabled(TabControl3->currentWidget() != m_panels[Dropbox]->Page);
}

// ---------------------------------------------------------------- jobs

void CloudArea::run(const QString &what, Work work, Then then, OnFail onFail)
{
    // One job at a time: a second call is refused, and the status names the job still running.
    if (m_job) {
        W.setStatus(tr("Please wait: %1").arg(CloudStatus->text()));
        return;
    }
    // Shared so the worker lambda and the finished lambda see the same result and error after this
    // call returns.
    auto result = std::make_shared<CloudJobResult>();
    auto error = std::make_shared<std::optional<CloudError>>();
    auto *job = new orvane::net::NetJob(
        [work, result, error](JobControl &control) {
            // A CloudError is kept as it is, and any other std::exception becomes a Local error
            // carrying its what() text.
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
    // Range 0..0 shows a busy bar until the job reports a total.
    CloudProgress->setRange(0, 0);
    CloudProgress->show();
    CloudCancelBtn->show();
    connect(job, &orvane::net::NetJob::progressed, this, [this](qint64 done, qint64 total) {
        // Shown in thousandths, e.g. 3 of 8 done gives 3*1000/8 = 375; done is a qint64, so the
        // product does not overflow int.
        if (total > 0) {
            CloudProgress->setRange(0, 1000);
            CloudProgress->setValue(int(done * 1000 / total));
        }
    });
    connect(job, &orvane::net::NetJob::finished, this, [this, job, result, error, then, onFail, what] {
        // deleteLater because this runs in the job's own signal. m_job is cleared before then(),
        // so a continuation may start another run.
        job->deleteLater();
        m_job = nullptr;
        CloudProgress->hide();
        CloudCancelBtn->hide();
        CloudStatus->clear();
        if (*error) {
            // A cancel ends quietly with a status line; neither onFail nor the error dialog runs.
            if ((*error)->kind() == CloudErrorKind::Cancelled) {
                CloudStatus->setText(tr("Cancelled: %1").arg(what));
                return;
            }
            if (onFail)
                onFail(**error);
            else
                failed(**error);
            return;
        }
        // Reached only when the work finished without an error.
        then(*result);
    });
}

void CloudArea::failed(const CloudError &error)
{
    // NotSupported is shown as a warning titled "Cloud"; every other kind goes to the error
    // display.
    if (error.kind() == CloudErrorKind::NotSupported)
        orvane::services().dialogs->warning(tr("Cloud"), error.text());
    else
        orvane::services().dialogs->error(error.text());
}

void CloudArea::CancelClick()
{
    // Only asks the job to stop; the finished handler hides the bar and the button.
    if (m_job)
        m_job->cancel();
}

void CloudArea::waitForCloud()
{
    // Repeats while a job is set, because a continuation may call run again and set a new one.
    while (m_job)
        m_job->waitForFinished();
}

void CloudArea::CldHelpBtnClick()
{
    W.FRMCLOUD_FLG = true;
    W.ShowHelpWin();
}

// ---------------------------------------------------------------- the photo to send and the received photo

void CloudArea::showReceived(const QImage &picture, const QString &description)
{
    Image14->setBitmap(picture);
    Edit14->setText(description);
}

// The preview belongs to the Dropbox file view, not to the shared panel.
void CloudArea::showCloudImage(const QImage &picture) { m_dropboxFiles->CloudImage1->setBitmap(picture); }

void CloudArea::setPhotoToSend(const QImage &picture, const QString &file)
{
    Image13->setBitmap(picture);
    // Only the file name is shown, without its folder.
    Edit13C->setText(QFileInfo(file).fileName());
}

void CloudArea::CldOpenBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Open Photo to Send");
    // Uses the picture filter when the window has none of its own.
    request.filter = W.WKFILTER.isEmpty() ? orvane::DialogFilters::Pictures() : W.WKFILTER;
    request.filterIndex = 1;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // Decoded through the program's codecs; on failure the codec's reason is shown and the photo
    // to send stays as it was.
    const orvane::codec::DecodeResult picture = orvane::codec::decodeFile(chosen.files.first());
    if (!picture.ok()) {
        orvane::services().dialogs->warning(tr("Photo to Send"), tr("\"%1\" cannot be opened as a picture: %2")
                                                                     .arg(chosen.files.first(), picture.error));
        return;
    }
    setPhotoToSend(picture.image, chosen.files.first());
}

QString CloudArea::copyPhotoToSend(const QString &word)
{
    // A JPEG copy of the photo to send in the Temp folder (emptied when the
    // program closes); the services take it from there.
    QDir().mkpath(DWNLDPICTPATH);
    // A random number below 1000 is added to the word, e.g. "goog" gives "Temp/goog417.jpg". The
    // picture saved is the one shown in Image13, not the original file.
    const QString path = DWNLDPICTPATH + word + QString::number(orvane::services().random->bounded(1000)) + ".jpg";
    orvane::SavePictureFile(Image13->Bitmap(), path);
    return path;
}

void CloudArea::CAddAlbBtnClick()
{
    // Needs an album chosen and a received photo; otherwise it does nothing.
    if (CMBALBUMS2->count() == 0 || CMBALBUMS2->currentIndex() < 0 || Image14->isEmpty())
        return;
    M.doors.albums->addReceivedPicture(Image14->Bitmap(), Edit14->text(), CMBALBUMS2->currentText());
}

void CloudArea::CAddSlsBtnClick()
{
    if (CMBSLS2->count() == 0 || CMBSLS2->currentIndex() < 0 || Image14->isEmpty())
        return;
    M.doors.shows->addReceivedPicture(Image14->Bitmap(), Edit14->text(), CMBSLS2->currentText());
}

// ---------------------------------------------------------------- downloading

void CloudArea::downloadPhotoOnly(const QString &title)
{
    // Nothing to save without a received photo.
    if (Image14->isEmpty())
        return;
    orvane::FileDialogRequest request;
    request.title = title;
    request.filter = W.WKFILTER;
    request.filterIndex = 3;
    // Suggests the last download folder plus the received photo's name with ".jpg".
    request.fileName = W.WKDWNLD_PATH + Edit14->text() + ".jpg";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    QString name = chosen.files.first().trimmed();
    // Adds ".jpg" only when the file name has no dot: "beach" becomes "beach.jpg", while
    // "beach.png" is kept.
    if (!QFileInfo(name).fileName().contains(QLatin1Char('.')))
        name += ".jpg";
    // Takes the later of either separator, e.g. "/home/u/pics/beach.jpg" gives cut 12 and the
    // folder "/home/u/pics/". With no separator, cut is -1 and the folder becomes empty.
    const int cut = qMax(name.lastIndexOf(W.FILE_DELIM), name.lastIndexOf(QLatin1Char('/')));
    W.WKDWNLD_PATH = name.left(cut + 1);
    orvane::SavePictureFile(Image14->Bitmap(), name);
    Label24->setText(name);
}

void CloudArea::downloadAlbum(PhotoService &service, const QString &albumTitle, const QString &headerText,
                              const QList<CloudPhoto> &photos)
{
    // The folder is read on the GUI thread before the job starts; the worker uses only this copy.
    const QString folder = W.WKDWNLD_PATH;
    QDir().mkpath(folder);
    run(
        tr("Downloading the album %1").arg(albumTitle),
        [&service, photos, folder](JobControl &c, CloudJobResult &r) {
            int n = 0;
            for (const CloudPhoto &photo : photos) {
                // Progress before each photo: with 8 photos, the third one shows done 2 of 8.
                c.done = n++;
                c.total = photos.size();
                QString name = orvane::SafeFileName(cloudFileName(photo.name), QStringLiteral("Photo"));
                const bool hasExtension = name.contains(QLatin1Char('.'));
                if (!hasExtension)
                    name += ".jpg";
                const QString path = folder + name;
                try {
                    const QByteArray bytes = service.picture(photo, {}, &c.cancel).bytes;
                    // A name without an extension is decoded as "x.jpg", so the temporary file
                    // gets a JPEG suffix.
                    const QImage picture = decodePicture(bytes, hasExtension ? name : QStringLiteral("x.jpg"));
                    if (picture.isNull())
                        throw CloudError(CloudErrorKind::Service, tr("\"%1\" is not a picture.").arg(name));
                    // A file with its own extension is written byte for byte through QSaveFile,
                    // which replaces the target only on commit. A name without one is saved from
                    // the decoded picture to the ".jpg" path.
                    if (hasExtension) {
                        QSaveFile out(path); // the service's own file, as it came
                        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
                            throw CloudError(CloudErrorKind::Local, tr("\"%1\" cannot be written.").arg(path));
                    } else {
                        orvane::SavePictureFile(picture, path);
                    }
                    // Only the last decoded picture is kept, for the shared panel.
                    r.picture = picture;
                    r.saved.append({path, photo.description});
                    r.notes.append(name);
                } catch (const CloudError &e) {
                    // Errors that stop the run end the whole job; any other error counts one
                    // failure, and r.text keeps the text of the last one.
                    if (StopsTheRun(e))
                        throw;
                    ++r.failed;
                    r.text = e.text();
                }
            }
        },
        [this, albumTitle, headerText, photos](CloudJobResult &r) {
            // The shared panel shows the last saved photo and the label its file name.
            if (!r.saved.isEmpty()) {
                showReceived(r.picture, r.saved.last().second);
                Label24->setText(r.notes.last());
            }
            {
                // The album's pictures and header, announced to the views once.
                const orvane::models::AlbumsModel::Batch batch(M.albums);
                for (const auto &[path, description] : r.saved) {
                    // The window's current album, path and type are set before each addCurrentFile
                    // call, which is passed only the type and the description.
                    W.CURR_PHOTOALBUM = albumTitle;
                    W.CURRENT_PATH = path;
                    W.CURR_TYPE = "DA";
                    M.doors.albums->addCurrentFile("DA", description);
                }
                // The type is switched to " A" before the album's header is saved.
                W.CURR_TYPE = " A";
                M.doors.albums->saveDownloadedAlbum(albumTitle, W.CURR_PHOTOALBUM, headerText);
            }
            // Refilled so the downloaded album can be chosen at once.
            fillChoices();
            const QString saved = QString::number(r.saved.size()), all = QString::number(photos.size());
            // With 8 photos and one failure, for example: "7 of 8 photos ... 1 could not be
            // downloaded", followed by the last error's text.
            const QString said =
                r.failed ? tr("%1 of %2 photos of \"%3\" downloaded into %4; %5 could not be downloaded (%6)")
                               .arg(saved, all, albumTitle, W.WKDWNLD_PATH, QString::number(r.failed), r.text)
                         : tr("%1 of %2 photos of \"%3\" downloaded into %4")
                               .arg(saved, all, albumTitle, W.WKDWNLD_PATH);
            W.setStatus(said);
            CloudStatus->setText(said);
        });
}

// ---------------------------------------------------------------- whole albums from the toolbar

QList<PictureToUpload> CloudArea::currentAlbumPictures() const
{
    QList<PictureToUpload> out;
    // Paths are trimmed before the check, so an entry with blanks still finds its file.
    const auto isFile = [](const QString &path) { return QFileInfo(path.trimmed()).isFile(); };
    for (const auto &p : M.albums.albumPictures(W.CURR_PHOTOALBUM, isFile))
        out.append({p.path, p.description, p.searchWord});
    return out;
}

// The toolbar buttons act as the matching page's album upload.
void CloudArea::TUpldGoogBtnClick() { m_panels[Google]->UploadAlbumClick(); }

void CloudArea::TUpldflckrBtnClick() { m_panels[Flickr]->UploadAlbumClick(); }

void CloudArea::TUpldFBBtnClick() { m_panels[Facebook]->UploadAlbumClick(); }
