// One service's page of the Cloud / EMail tab: connect, list, upload, download.
#include "cloud/CloudServicePanel.h"

#include "cloud/CloudArea.h"
#include "cloud/DropboxFiles.h"
#include "core/Services.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace orvane::cloud;
using orvane::net::JobControl;

// Only stores its arguments; no widgets exist until build. The area and account are references, so
// both must outlive the panel. Whether photos or files is non-null decides which lists the page
// gets and what the Extra button does.
CloudServicePanel::CloudServicePanel(CloudArea &area, CloudServiceSpec spec, CloudAccount &account,
                                     PhotoService *photos, DropboxFiles *files)
    : m_area(area), m_spec(std::move(spec)), m_account(account), m_photos(photos), m_files(files)
{
}

CloudServicePanel::~CloudServicePanel() = default;

// ---------------------------------------------------------------- building

QWidget *CloudServicePanel::build(QTabWidget *tabs)
{
    // On its tab before it has children: moving a built page into the tab
    // control would restyle every control on it once more.
    Page = new QWidget;
    Page->setObjectName(QString::fromLatin1(m_spec.pageName));
    Page->setAccessibleName(m_spec.caption);
    tabs->addTab(Page, m_spec.caption);
    auto *layout = new QVBoxLayout(Page);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *row = new QHBoxLayout;
    // With no object name in the spec, no button is made and null is returned. Only Connect starts
    // enabled; connectedNow enables the others.
    auto button = [this, row](const CloudButtonText &text, bool enabled) -> QToolButton * {
        if (!text.name)
            return nullptr;
        auto *b = makeControl<QToolButton>(Page, text.name, text.spoken, text.hint);
        b->setText(text.caption);
        b->setEnabled(enabled);
        row->addWidget(b);
        return b;
    };
    ConnectBtn = button(m_spec.connect, true);
    UploadBtn = button(m_spec.upload, false);
    DownloadBtn = button(m_spec.download, false);
    ExtraBtn = button(m_spec.extra, false);
    // With OwnLabel the title label sits in the button row, and showPhoto writes a clicked photo's
    // title into it.
    if (m_spec.titleShown == CloudServiceSpec::OwnLabel) {
        TitleLabel = makeControl<QLabel>(Page, m_spec.titleLabelName, QString(), QString());
        row->addWidget(TitleLabel);
    }
    row->addStretch(1);
    layout->addLayout(row);

    // Each list gets stretch 1, so the visible lists share the page's height equally. Rows are
    // flat, so no root decoration is drawn.
    auto list = [this, layout](const char *name, const QString &spoken, const QStringList &headers) {
        auto *view = makeControl<QTreeWidget>(Page, name, spoken, QString());
        view->setColumnCount(int(headers.size()));
        view->setHeaderLabels(headers);
        view->setRootIsDecorated(false);
        view->setUniformRowHeights(true);
        layout->addWidget(view, 1);
        return view;
    };
    // Photo services get album and photo lists. The feed list is created hidden and shown only by
    // toggleFeed. Dropbox's controls are built by DropboxFiles.
    if (m_photos) {
        AlbumList = list(m_spec.albumListName, m_spec.albumsSpoken, m_spec.albumHeaders);
        if (m_spec.feedListName) {
            FeedList = list(m_spec.feedListName, m_spec.feedSpoken, m_spec.feedHeaders);
            FeedList->hide();
        }
        PhotoList = list(m_spec.photoListName, m_spec.photosSpoken, m_spec.photoHeaders);
        // Clicks go through the handlers that check FBSKIP_FLG, so they do nothing while a listing
        // runs.
        connect(AlbumList, &QTreeWidget::itemClicked, this, [this] { AlbumListClick(); });
        connect(PhotoList, &QTreeWidget::itemClicked, this, [this] { PhotoListClick(); });
    } else if (m_files) {
        m_files->build(Page);
    }

    connect(ConnectBtn, &QToolButton::clicked, this, &CloudServicePanel::ConnectBtnClick);
    connect(UploadBtn, &QToolButton::clicked, this, &CloudServicePanel::UploadBtnClick);
    connect(DownloadBtn, &QToolButton::clicked, this, &CloudServicePanel::DownloadBtnClick);
    if (ExtraBtn)
        connect(ExtraBtn, &QToolButton::clicked, this, &CloudServicePanel::ExtraBtnClick);
    return Page;
}

void CloudServicePanel::styleChanged(unsigned textColour)
{
    // Which lists exist depends on the spec, so null entries are skipped.
    for (QTreeWidget *view : {AlbumList, PhotoList, FeedList})
        if (view)
            TOrvane1::ApplyTextColor(view, textColour);
    if (m_files)
        TOrvane1::ApplyTextColor(m_files->TreeView4, textColour);
}

void CloudServicePanel::shownInStyle(const QString &styleName)
{
    static const QStringList cyanStyles = {"Blue.Style", "Green.Style", "Purple.Style", "Gray.Style"};
    // The cyan colour applies only when the spec asks for it and the style is one of the four
    // listed; in every other style the colour set by styleChanged stays.
    if (!m_spec.cyanInColouredStyles || !cyanStyles.contains(styleName))
        return;
    for (QTreeWidget *view : {AlbumList, PhotoList})
        TOrvane1::ApplyTextColor(view, 0xFF00FFFF);
}

// ---------------------------------------------------------------- connect

void CloudServicePanel::setConnected(bool on)
{
    // With no flag in the spec this does nothing, and connected() then always reports false.
    if (m_spec.connectedFlag)
        *m_spec.connectedFlag = on;
}

void CloudServicePanel::ConnectBtnClick()
{
    TOrvane1 &W = m_area.window();
    // The caption says the state: Connect while not connected.
    if (ConnectBtn->text() != m_spec.connect.caption) {
        ConnectBtn->setText(m_spec.connect.caption);
        // Storage returns here without touching the tokens or the connected flag.
        if (m_spec.kind == CloudServiceSpec::Storage) {
            // The tokens stay in their file for the next connect.
            for (QToolButton *b : {UploadBtn, DownloadBtn, ExtraBtn})
                if (b)
                    b->setEnabled(false);
            return;
        }
        // Photo services forget their tokens, clear the flag and turn off the SendPicture tool.
        m_account.clearTokens();
        setConnected(false);
        W.setToolEnabled(TOrvane1::Tool::SendPicture, false);
        return;
    }
    // If the area refuses to prepare, nothing changes and the caption stays as it is.
    if (!m_area.prepare(m_spec.id))
        return;
    m_account.loadTokens();
    // With captionBeforeTest, the button and the SendPicture tool read as connected while the test
    // is still running.
    if (m_spec.captionBeforeTest) {
        ConnectBtn->setText(tr("DisConnect"));
        W.setToolEnabled(TOrvane1::Tool::SendPicture, true);
    }
    // The first lambda does the network work using the job's cancel flag; the second handles the
    // result.
    m_area.run(
        tr("Connecting to %1").arg(m_spec.name),
        [this](JobControl &c, CloudJobResult &r) {
            // The short-circuit refreshes only when the first test fails. For example, with an
            // expired access token the first test returns false, the refresh returns true and the
            // second test returns true, so the flag ends up true.
            r.flag = m_account.testTokens(&c.cancel) ||
                     (m_account.refreshAccess(&c.cancel) && m_account.testTokens(&c.cancel));
        },
        [this](CloudJobResult &r) {
            // When the tokens can't be tested or refreshed, the panel falls back to a full sign-in
            // through the area.
            if (!r.flag) {
                m_area.doAuth(m_spec.id);
                return;
            }
            setConnected(true);
            connectedNow();
        });
}

void CloudServicePanel::ReceivedAccessToken()
{
    setConnected(true);
    connectedNow();
}

void CloudServicePanel::connectedNow()
{
    for (QToolButton *b : {UploadBtn, DownloadBtn, ExtraBtn})
        if (b)
            b->setEnabled(true);
    ConnectBtn->setText(m_spec.connectedCaption);
    if (m_photos) {
        m_area.window().setToolEnabled(TOrvane1::Tool::SendPicture, true);
        ListAlbums();
    } else if (m_files) {
        m_files->FillTreeView();
    }
    // std::exchange empties m_afterConnect before the action runs, so a stored action runs only
    // once. Queuing delays it until the current handler has returned.
    if (auto next = std::exchange(m_afterConnect, {}))
        QMetaObject::invokeMethod(this, next, Qt::QueuedConnection);
}

void CloudServicePanel::afterConnect(std::function<void()> next)
{
    // Only one action is stored: a second call made before the connection completes replaces the
    // first.
    if (connected()) {
        next();
        return;
    }
    m_afterConnect = std::move(next);
    ConnectBtnClick();
}

// ---------------------------------------------------------------- listing

void CloudServicePanel::ListAlbums()
{
    if (!m_photos)
        return;
    // Both the done and the error handler clear the flag; if either path left it set, clicks on
    // the lists would stay dead.
    FBSKIP_FLG = true;
    m_area.run(
        tr("Listing the %1 albums").arg(m_spec.name),
        [this](JobControl &c, CloudJobResult &r) {
            r.text = m_photos->accountName(&c.cancel);
            r.albums = m_photos->albums(&c.cancel);
        },
        [this](CloudJobResult &r) {
            m_albums = r.albums;
            AlbumList->clear();
            for (int i = 0; i < m_albums.size(); ++i)
                CloudArea::addRow(AlbumList, m_albums[i].columns, i);
            FBSKIP_FLG = false;
            if (!r.text.isEmpty())
                m_area.window().setStatus(
                    tr("%1: %2", "a cloud service: the account signed in").arg(m_spec.name, r.text));
            // When there are no albums, a feed list that exists is loaded instead.
            if (!m_spec.selectsFirstAlbum)
                return;
            if (AlbumList->topLevelItemCount() > 0) {
                AlbumList->setCurrentItem(AlbumList->topLevelItem(0));
                ShowAlbum();
            } else if (FeedList) {
                LoadFeed();
            }
        },
        [this](const CloudError &e) {
            FBSKIP_FLG = false;
            m_area.failed(e);
        });
}

void CloudServicePanel::AlbumListClick()
{
    if (!FBSKIP_FLG)
        ShowAlbum();
}

void CloudServicePanel::fillPhotos(const QList<CloudPhoto> &photos)
{
    // Keeps row p of PhotoList and m_shownPhotos[p] in step; PhotoListClick and downloads rely on
    // that.
    m_shownPhotos = photos;
    PhotoList->clear();
    for (int p = 0; p < m_shownPhotos.size(); ++p)
        CloudArea::addRow(PhotoList, m_shownPhotos[p].columns, p);
}

void CloudServicePanel::ShowAlbum()
{
    const int i = CloudArea::rowIndex(AlbumList);
    if (i < 0 || !m_photos)
        return;
    // An index at or past the end of m_albums is the row pick appended. With 3 albums, that row
    // carries index 3.
    if (isPickedAlbum(i)) {
        // The photos chosen in the browser.
        if (m_photos->canPick())
            fillPhotos(m_pickedPhotos);
        return;
    }
    // The album is copied into the lambdas because a new listing may replace m_albums while this
    // job runs.
    const CloudAlbum album = m_albums[i];
    // The previous album's photos go at once: a failed listing must not leave
    // them under this album, where a download would file them.
    fillPhotos({});
    FBSKIP_FLG = true;
    // The feed is fetched alongside only when it exists and is still empty. The offset is captured
    // now, so its rows are numbered from the FEEDOFFSET in force when the job started.
    const bool feedToo = FeedList && FeedList->topLevelItemCount() == 0;
    const int offset = FEEDOFFSET;
    m_area.run(
        tr("Listing the photos of %1").arg(album.title),
        [this, album, feedToo, offset](JobControl &c, CloudJobResult &r) {
            r.photos = m_photos->photos(album, &c.cancel);
            const QByteArray cover = m_photos->albumCover(album, &c.cancel);
            if (!cover.isEmpty())
                r.picture = CloudArea::decodePicture(cover, QStringLiteral("cover.jpg"));
            if (feedToo)
                r.rows = m_photos->feed(10, offset, &c.cancel);
        },
        [this, album, feedToo, offset](CloudJobResult &r) {
            // The cover is shown only for albums with a cover id; otherwise the image view is left
            // alone.
            if (!album.coverId.isEmpty())
                m_area.showCloudImage(r.picture);
            fillPhotos(r.photos);
            FBSKIP_FLG = false;
            if (feedToo) {
                FeedList->clear();
                addFeedRows(r.rows, offset);
            }
        },
        [this](const CloudError &e) {
            FBSKIP_FLG = false;
            m_area.failed(e);
        });
}

void CloudServicePanel::PhotoListClick()
{
    const int i = CloudArea::rowIndex(PhotoList);
    // Clicks during a listing, or on a row past the shown photos, are ignored.
    if (FBSKIP_FLG || i < 0 || i >= m_shownPhotos.size())
        return;
    const CloudPhoto photo = m_shownPhotos[i];
    m_area.run(
        photo.title.isEmpty() ? tr("Loading the picture") : tr("Loading %1").arg(photo.title),
        [this, photo](JobControl &c, CloudJobResult &r) {
            // Download progress is reported through the job's progress callback.
            const CloudPicture picture = m_photos->picture(photo, c.progress(), &c.cancel);
            r.picture = CloudArea::decodePicture(picture.bytes, picture.fileName);
        },
        [this, photo](CloudJobResult &r) { showPhoto(photo, r.picture); });
}

void CloudServicePanel::showPhoto(const CloudPhoto &photo, const QImage &picture)
{
    m_area.showReceived(picture, photo.description);
    // With NoTitle and no own label, the title is shown nowhere.
    if (m_spec.titleShown == CloudServiceSpec::SharedLabel)
        m_area.Label24->setText(photo.title);
    else if (TitleLabel)
        TitleLabel->setText(photo.title);
}

void CloudServicePanel::addFeedRows(const QList<QStringList> &rows, int offset)
{
    // Row k gets index offset + k, so pages keep counting. For example, offset 10 with 3 rows
    // gives 10, 11 and 12.
    for (int k = 0; k < rows.size(); ++k)
        CloudArea::addRow(FeedList, rows[k], offset + k);
}

void CloudServicePanel::LoadFeed()
{
    if (!FeedList)
        return;
    // An offset of 0 means the first page, so the list starts empty; later pages are appended.
    if (FEEDOFFSET == 0)
        FeedList->clear();
    const int offset = FEEDOFFSET;
    m_area.run(
        tr("Loading the %1 feed").arg(m_spec.name),
        [this, offset](JobControl &c, CloudJobResult &r) { r.rows = m_photos->feed(10, offset, &c.cancel); },
        [this, offset](CloudJobResult &r) { addFeedRows(r.rows, offset); });
}

void CloudServicePanel::toggleFeed()
{
    // isVisibleTo the parent tests the feed's own hidden state, even while the page itself is not
    // on screen. The feed is loaded only the first time it is shown empty.
    if (AlbumList->isVisible() || !FeedList->isVisibleTo(FeedList->parentWidget())) {
        if (FeedList->topLevelItemCount() == 0)
            LoadFeed();
        FeedList->show();
        AlbumList->hide();
        ExtraBtn->setText(tr("Albums"));
    } else {
        AlbumList->show();
        FeedList->hide();
        ExtraBtn->setText(m_spec.extra.caption);
    }
}

void CloudServicePanel::pick()
{
    // The user's own photos are reachable only through the Picker: a page in
    // the browser where they choose, polled until they are done.
    m_area.run(
        tr("Opening %1 to choose photos").arg(m_spec.name),
        [this](JobControl &c, CloudJobResult &r) { r.pick = m_photos->startPicking(&c.cancel); },
        [this](CloudJobResult &r) {
            // Two chained jobs: the first opens the session and its page in the browser, the
            // second waits for the choices.
            m_area.window().ShellOpen(r.pick.url.toString());
            const PickSession session = r.pick;
            m_area.run(
                tr("Waiting for the photos chosen in %1 (choose them in your browser)").arg(m_spec.name),
                [this, session](JobControl &c, CloudJobResult &res) {
                    res.photos = m_photos->waitForPicked(session, &c.cancel);
                },
                [this](CloudJobResult &res) {
                    m_pickedPhotos = res.photos;
                    // The chosen photos show as an album of their own.
                    for (int i = AlbumList->topLevelItemCount() - 1; i >= 0; --i)
                        if (isPickedAlbum(AlbumList->topLevelItem(i)->data(0, Qt::UserRole).toInt()))
                            delete AlbumList->takeTopLevelItem(i);
                    // The new row's index is m_albums.size(), which is the mark isPickedAlbum
                    // looks for.
                    QTreeWidgetItem *row = CloudArea::addRow(
                        AlbumList, {tr("Chosen in %1").arg(m_spec.name), QString()}, int(m_albums.size()));
                    AlbumList->setCurrentItem(row);
                    // The photos are shown through AlbumListClick, so nothing is shown while
                    // FBSKIP_FLG is set.
                    AlbumListClick();
                });
        });
}

void CloudServicePanel::ExtraBtnClick()
{
    // Files come first, then the feed, then the Picker; a page with none of these ignores the
    // button.
    if (m_files)
        m_files->DBCrtFolderBtnClick();
    else if (FeedList)
        toggleFeed();
    else if (m_photos && m_photos->canPick())
        pick();
}

// ---------------------------------------------------------------- the photo to send, downloads

void CloudServicePanel::UploadBtnClick()
{
    if (m_files) {
        m_files->DBUploadBtnClick();
        return;
    }
    // A non-empty refusal blocks the upload and is shown as a warning.
    if (const QString refusal = m_photos->uploadRefusal(); !refusal.isEmpty()) {
        orvane::services().dialogs->warning(m_spec.name, refusal);
        return;
    }
    if (m_spec.uploadOnlyWithPhotoOnly && !m_area.RDPHOTOCLD->isChecked())
        return;
    const int i = CloudArea::rowIndex(AlbumList);
    // Uploading needs a selected album row and a photo to send.
    if (i < 0 || m_area.Image13->isEmpty())
        return;
    // The picked row has no entry in m_albums, so it uploads with a default CloudAlbum.
    const CloudAlbum album = i < m_albums.size() ? m_albums[i] : CloudAlbum{};
    // The temporary copy, named with sendWord, is removed once uploadPhoto returns.
    const QString file = m_area.copyPhotoToSend(m_spec.sendWord);
    // The service gets the title in English whatever language the label
    // shows; the message names the photo by the label.
    const QString title = QStringLiteral("Photo to Send"), shown = m_area.Label43->text();
    const QString description = m_area.Edit13C->text();
    m_area.run(
        tr("Uploading to %1").arg(m_spec.name),
        [this, album, file, title, description](JobControl &c, CloudJobResult &r) {
            r.photos = {m_photos->uploadPhoto(album, file, title, description, c.progress(), &c.cancel)};
            QFile::remove(file);
        },
        [this, shown](CloudJobResult &r) {
            orvane::services().dialogs->warning(m_spec.name, m_spec.uploadedText.arg(shown));
            // Otherwise the returned photo is appended with index size - 1, keeping row and list
            // in step.
            if (!m_spec.appendsUploadedPhoto) {
                ListAlbums();
                return;
            }
            m_shownPhotos.append(r.photos.first());
            CloudArea::addRow(PhotoList, r.photos.first().columns, int(m_shownPhotos.size() - 1));
        });
}

void CloudServicePanel::DownloadBtnClick()
{
    if (m_files) {
        m_files->DBDownloadBtnClick();
        return;
    }
    // With "Download Photo Only" chosen, only the shown photo is saved, whatever album is
    // selected.
    if (m_area.RDPHOTOCLD->isChecked()) {
        m_area.downloadPhotoOnly(m_spec.saveTitle);
        return;
    }
    const int a = CloudArea::rowIndex(AlbumList);
    if (a < 0)
        return;
    if (isPickedAlbum(a)) {
        if (m_photos->canPick())
            // The album is stored under this name: not translated.
            m_area.downloadAlbum(*m_photos, QStringLiteral("Chosen in %1").arg(m_spec.name), QString(), m_shownPhotos);
        return;
    }
    // The photos downloaded are the ones currently listed, filed under the album's title and
    // header text.
    m_area.downloadAlbum(*m_photos, m_albums[a].title, m_albums[a].headerText, m_shownPhotos);
}

void CloudServicePanel::UploadAlbumClick()
{
    if (!m_photos)
        return;
    if (const QString refusal = m_photos->uploadRefusal(); !refusal.isEmpty()) {
        orvane::services().dialogs->warning(m_spec.name, refusal);
        return;
    }
    afterConnect([this] {
        // The album name is read only after connecting, so it is the organizer's album at that
        // moment.
        const QString album = m_area.window().CURR_PHOTOALBUM;
        if (!orvane::services().dialogs->yesNo(m_spec.name, m_spec.albumQuestion.arg(album)))
            return;
        const QList<PictureToUpload> pictures = m_area.currentAlbumPictures();
        m_area.run(
            tr("Uploading the album %1 to %2").arg(album, m_spec.name),
            [this, album, pictures](JobControl &c, CloudJobResult &r) {
                const UploadCount count = m_photos->uploadAlbum(
                    album, pictures,
                    [&c](qint64 done, qint64 total) {
                        // Progress from the upload goes into the job's done and total counters.
                        c.done = done;
                        c.total = total;
                    },
                    &c.cancel);
                r.done = count.done;
                r.failed = count.failed;
            },
            [this, album](CloudJobResult &r) {
                // The failed count is mentioned only when it is non-zero; the albums are then
                // listed again.
                const QString done = QString::number(r.done);
                m_area.window().setStatus(
                    r.failed ? tr("%1 photos of \"%2\" uploaded to %3; %4 failed")
                                   .arg(done, album, m_spec.name, QString::number(r.failed))
                             : tr("%1 photos of \"%2\" uploaded to %3").arg(done, album, m_spec.name));
                ListAlbums();
            });
    });
}
