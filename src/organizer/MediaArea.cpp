// The MultiMedia tab: the player view (or the picture of a music list's photo
// show), the transport row, and the tree of video and music lists with the
// photo show's choices beside it.
#include "organizer/MediaArea.h"

#include "print/TPrntPrmpt1.h"

#include "core/PictureFiles.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/filters/FilterEngine.h"
#include "organizer/OrganizeArea.h"
#include "organizer/OrganizerTreeModel.h"
#include "engines/media/MediaPlayer.h"
#include "widgets/MediaPlayerView.h"
#include "widgets/SlideSurface.h"
#include "widgets/TransitionView.h"
#include "engines/render/TransitionRenderer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

using orvane::media::PlayList;
using orvane::media::Speed;
using orvane::organizer::OrganizerNode;

namespace {

// setAutoDefault(false) keeps the button from turning into the default button when it takes focus,
// so Enter is not taken by it.
QPushButton *transportButton(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *b = makeControl<QPushButton>(parent, name, caption, hint, caption);
    b->setAutoDefault(false);
    return b;
}

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(int seconds)
{
    // Negative input is shown as 0:00.
    seconds = qMax(0, seconds);
    // E.g. 3725 gives h=1, m=2, sec=5 and the text "1:02:05"; 65 gives h=0 and the text "1:05".
    const int h = seconds / 3600, m = seconds / 60 % 60, sec = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

constexpr int kSeekStep = 5;    // seconds per arrow key
constexpr int kVolumeStep = 5;  // of 100 per arrow key

} // namespace

// ---------------------------------------------------------------- building

MediaArea::MediaArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::MultiMedia), M(models), Timer2(new QTimer(this))
{
    // The timer is only made here; its interval and connection are set in connectAreas() and it
    // starts in started().
    Timer2->setObjectName("Timer2");
}

// The player exists only after build(), so a MediaArea destroyed before build() finds it null.
MediaArea::~MediaArea()
{
    // The surface's widget belongs to Image11; the player's threads end here.
    if (MediaPlayer2)
        MediaPlayer2->close();
}

void MediaArea::build()
{
    MediaPlayer2 = new orvane::media::MediaPlayer(this);
    MediaPlayer2->setObjectName("MediaPlayer2");
    // The play list drives MediaPlayer2 and reports back through the started and failed callbacks
    // set next: fileStarted() resets the slider and views, and fileFailed() records the reason
    // shown later.
    List = std::make_unique<PlayList>(*MediaPlayer2);
    List->started = [this](const QString &path) { fileStarted(path); };
    List->failed = [this](const QString &path, const orvane::media::MediaResult &r) { fileFailed(path, r); };

    auto *layout = new QHBoxLayout(page());
    auto *viewArea = new QVBoxLayout;
    MediaPlayerControl2 = makeControl<orvane::media::MediaPlayerView>(
        page(), "MediaPlayerControl2", tr("Video"),
        tr("The playing video. Space plays or pauses, the arrow keys seek and change the volume, a double click fills the window"));
    MediaPlayerControl2->setPlayer(MediaPlayer2);
    MediaPlayerControl2->setMinimumSize(320, 200);
    MediaPlayerControl2->setFocusPolicy(Qt::StrongFocus);
    viewArea->addWidget(MediaPlayerControl2, 1);
    Image11 = makeControl<TImage>(page(), "Image11", tr("Photo show"),
                                  tr("The album's photo show or the captured picture"));
    Image11->setWrapMode(TImage::WrapMode::Fit);
    Image11->setMinimumSize(320, 200);
    Image11->setFocusPolicy(Qt::StrongFocus);
    // Image11 starts hidden; the video view holds the picture area until a photo show, a music
    // list or a capture takes it over.
    Image11->hide();
    auto *imageLayout = new QVBoxLayout(Image11);
    imageLayout->setContentsMargins(0, 0, 0, 0);
    // The photo show's picture area over Image11, black around the pictures.
    m_surface = orvane::slideshow::makeSlideSurfaceOnFirstUse(Image11);
    m_surface->setBackground(Qt::black);
    m_surface->widget()->setObjectName("AlbumShowView");
    m_surface->widget()->setAccessibleName(tr("Photo show"));
    // The surface stays hidden until a photo show uses it; a capture hides it again when no show
    // is running.
    m_surface->widget()->hide();
    imageLayout->addWidget(m_surface->widget());
    viewArea->addWidget(Image11, 1);
    buildTransport(viewArea);
    layout->addLayout(viewArea, 3);

    auto *volume = new QVBoxLayout;
    auto *volumeLabel = new QLabel(tr("Vol", "volume"), page());
    TrackBar11 = makeControl<QSlider>(page(), "TrackBar11", tr("Volume"), tr("Volume: the top is loudest"), Qt::Vertical);
    // The value is an attenuation: TrackBar11Change sets volume 1 - value/100, so value 30 gives
    // volume 0.7, 0 is full volume and 100 is silence.
    TrackBar11->setRange(0, 100);
    TrackBar11->setInvertedAppearance(true); // 0 (full volume) at the top
    // The controls are inverted as well, so Up and PageUp move toward the top, the louder end, in
    // step with the inverted look.
    TrackBar11->setInvertedControls(true);
    volumeLabel->setBuddy(TrackBar11);
    volume->addWidget(volumeLabel, 0, Qt::AlignHCenter);
    volume->addWidget(TrackBar11, 1, Qt::AlignHCenter);
    layout->addLayout(volume);

    buildSide(layout);

    // The animation runs 0 to 100 once over kAlbumTransitionMs and writes each value into
    // TrackBar12, whose valueChanged calls TrackBar12Change, so the slider both shows and drives
    // the transition.
    TransitionAni2 = new QVariantAnimation(this);
    TransitionAni2->setObjectName("TransitionAni2");
    TransitionAni2->setStartValue(0);
    TransitionAni2->setEndValue(100);
    TransitionAni2->setDuration(kAlbumTransitionMs);
    TransitionAni2->setLoopCount(1);
    connect(TransitionAni2, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { TrackBar12->setValue(v.toInt()); });

    connect(TreeView3, &QTreeView::clicked, this, &MediaArea::TreeView3Click);
    connect(TreeView3, &QTreeView::doubleClicked, this, &MediaArea::TreeView3DblClick);
    // Enter on the tree acts as a double click on the current entry, and does nothing without one.
    EventHook::onEnterKey(TreeView3, [this] {
        if (TreeView3->currentIndex().isValid())
            TreeView3DblClick(TreeView3->currentIndex());
    });
    connect(PlayBtn, &QPushButton::clicked, this, &MediaArea::PlayBtnClick);
    connect(StopBtn, &QPushButton::clicked, this, &MediaArea::StopBtnClick);
    connect(StepFrwdBtn, &QPushButton::clicked, this, &MediaArea::StepFrwdBtnClick);
    connect(SlowBtn, &QPushButton::clicked, this, &MediaArea::SlowBtnClick);
    connect(FastBtn, &QPushButton::clicked, this, &MediaArea::FastBtnClick);
    connect(CaptureBtn, &QPushButton::clicked, this, &MediaArea::CaptureBtnClick);
    connect(ShowAlbumBtn, &QPushButton::clicked, this, &MediaArea::ShowAlbumBtnClick);
    // The position slider has two handlers: TrackBar10Change seeks unless the code itself set the
    // value, and showTime redraws the time text, also when only the range changes.
    connect(TrackBar10, &QSlider::valueChanged, this, &MediaArea::TrackBar10Change);
    connect(TrackBar10, &QSlider::valueChanged, this, &MediaArea::showTime);
    connect(TrackBar10, &QSlider::rangeChanged, this, &MediaArea::showTime);
    connect(TrackBar11, &QSlider::valueChanged, this, &MediaArea::TrackBar11Change);
    connect(TrackBar12, &QSlider::valueChanged, this, &MediaArea::TrackBar12Change);
    connect(CMBTIME2, &QComboBox::currentIndexChanged, this, &MediaArea::CMBTIME2Change);
    connect(ListBox12, &QListWidget::itemClicked, this, &MediaArea::ListBox12Click);
    // Both signals call the same handler, so keyboard moves choose a transition as a click does; a
    // click on another row runs it twice.
    connect(ListBox12, &QListWidget::currentRowChanged, this, &MediaArea::ListBox12Click);
    // The end of a file steps the list at once (the list timer would find
    // it within its interval as well).
    connect(MediaPlayer2, &orvane::media::MediaPlayer::finished, this,
            [this] { QTimer::singleShot(0, this, &MediaArea::playListStep); });
    // The same hook goes on the video view, Image11 and the show surface, so double click, click
    // focus and keys act alike whichever of them holds the picture area.
    for (QWidget *view : {static_cast<QWidget *>(MediaPlayerControl2), static_cast<QWidget *>(Image11),
                          m_surface->widget()}) {
        EventHook::install(view, [this](QEvent *event) {
            if (event->type() == QEvent::MouseButtonDblClick) {
                // Returning true consumes the double click, so the view itself never sees it.
                setFullWindow(!m_fullWindow);
                return true;
            }
            if (event->type() == QEvent::MouseButtonPress)
                MediaPlayerControl2->isVisible() ? MediaPlayerControl2->setFocus() : Image11->setFocus();
            if (event->type() == QEvent::KeyPress)
                return viewKey(static_cast<QKeyEvent *>(event));
            return false;
        });
    }
}

void MediaArea::buildTransport(QVBoxLayout *viewArea)
{
    m_transport = new QWidget(page());
    m_transport->setObjectName("MediaTransport");
    auto *column = new QVBoxLayout(m_transport);
    column->setContentsMargins(0, 0, 0, 0);
    TrackBar10 = makeControl<QSlider>(m_transport, "TrackBar10", tr("Position"),
                                      tr("Position in the playing file; drag to seek"), Qt::Horizontal);
    // The range stays 0..0 until a file starts, and showTime shows no text while the maximum is 0.
    TrackBar10->setRange(0, 0);
    auto *positionRow = new QHBoxLayout;
    positionRow->addWidget(TrackBar10, 1);
    // Played and whole time of the file (at its speed); live text, so its
    // text is what a screen reader reads.
    m_timeLabel = new QLabel(m_transport);
    m_timeLabel->setObjectName("MediaTime");
    // The minimum width fits the longest time text, so the row does not shift as the time grows.
    m_timeLabel->setMinimumWidth(m_timeLabel->fontMetrics().horizontalAdvance("00:00:00 / 00:00:00"));
    m_timeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    positionRow->addWidget(m_timeLabel);
    column->addLayout(positionRow);
    auto *row = new QHBoxLayout;
    PlayBtn = transportButton(m_transport, "PlayBtn", tr("Play"), tr("Play or resume the media file"));
    StopBtn = transportButton(m_transport, "StopBtn", tr("Stop"), tr("Pause the media file"));
    StepFrwdBtn = transportButton(m_transport, "StepFrwdBtn", tr("Step Next"), tr("Show the next frame"));
    SlowBtn = transportButton(m_transport, "SlowBtn", tr("Slower"), tr("Play at half speed"));
    FastBtn = transportButton(m_transport, "FastBtn", tr("Faster"), tr("Play at double speed"));
    CaptureBtn = transportButton(m_transport, "CaptureBtn", tr("Capture"), tr("Capture the picture on screen"));
    CHKLOOP = makeControl<QCheckBox>(m_transport, "CHKLOOP", tr("Loop"), tr("Show Video Again"), tr("Loop"));
    for (QWidget *w : std::initializer_list<QWidget *>{PlayBtn, StopBtn, StepFrwdBtn, SlowBtn, FastBtn, CaptureBtn, CHKLOOP})
        row->addWidget(w);
    row->addStretch(1);
    column->addLayout(row);
    viewArea->addWidget(m_transport);
}

void MediaArea::buildSide(QBoxLayout *layout)
{
    m_side = new QWidget(page());
    m_side->setObjectName("MediaSidePanel");
    auto *side = new QVBoxLayout(m_side);
    side->setContentsMargins(0, 0, 0, 0);
    TreeView3 = makeControl<QTreeView>(m_side, "TreeView3", tr("Video and music play lists"),
                                       tr("Select Video, Muisc or List to Play"));
    // The model is parented to the tree view and is deleted with it.
    MediaModel = new OrganizerTreeModel(true, TreeView3);
    TreeView3->setModel(MediaModel);
    TreeView3->setHeaderHidden(true);
    TreeView3->setUniformRowHeights(true);
    TreeView3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    side->addWidget(TreeView3, 3);
    auto *albumLabel = new QLabel(tr("Photo album"), m_side);
    CMBALBUMS = makeControl<QComboBox>(m_side, "CMBALBUMS", tr("Photo album"),
                                       tr("Select Photo Album to Display with MP3 or instead of Video"));
    albumLabel->setBuddy(CMBALBUMS);
    side->addWidget(albumLabel);
    side->addWidget(CMBALBUMS);
    auto *timeLabel = new QLabel(tr("Time per photo"), m_side);
    CMBTIME2 = makeControl<QComboBox>(m_side, "CMBTIME2", tr("Time per photo"), tr("Select Time for Photo to Show"));
    // The seconds are the item's data: the shown text is in the user's language.
    for (const int seconds : {3, 4, 5, 6, 7, 8, 9, 10, 15, 30})
        CMBTIME2->addItem(tr("%1 Seconds").arg(seconds), seconds);
    // No time is selected at first; started() selects the third item, 5 seconds, when there are
    // more than two items.
    CMBTIME2->setCurrentIndex(-1);
    timeLabel->setBuddy(CMBTIME2);
    side->addWidget(timeLabel);
    side->addWidget(CMBTIME2);
    ListBox12 = makeControl<QListWidget>(m_side, "ListBox12", tr("Transition between photos"),
                                         tr("Select Transition between Photos"));
    side->addWidget(ListBox12, 2);
    auto *showRow = new QHBoxLayout;
    ShowAlbumBtn = transportButton(m_side, "ShowAlbumBtn", tr("Show"), tr("Start Show over with new Options"));
    TrackBar12 = makeControl<QSlider>(m_side, "TrackBar12", tr("Transition progress"),
                                      tr("Progress of the transition between photos"), Qt::Horizontal);
    TrackBar12->setRange(0, 100);
    showRow->addWidget(ShowAlbumBtn);
    showRow->addWidget(TrackBar12, 1);
    side->addLayout(showRow);
    layout->addWidget(m_side, 1);
}

void MediaArea::connectAreas()
{
    // Timer1Timer runs on the window's clock tick and keeps the position slider in step with
    // playback.
    connect(&W, &TOrvane1::clockTicked, this, &MediaArea::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &MediaArea::Timer2Timer);
    Timer2->setInterval(3000); // until a time per photo is chosen
}

void MediaArea::setMediaNodes(QList<OrganizerNode> roots)
{
    // Updates are off while the model is replaced and the top level expanded, so the tree is drawn
    // once.
    TreeView3->setUpdatesEnabled(false);
    MediaModel->setNodes(std::move(roots));
    TreeView3->expandToDepth(0);
    TreeView3->setUpdatesEnabled(true);
}

void MediaArea::setAlbumChoices(const QStringList &names)
{
    CMBALBUMS->clear();
    CMBALBUMS->addItems(names);
    // After a refill no album is chosen, even one of the same name as before.
    CMBALBUMS->setCurrentIndex(-1);
}

void MediaArea::created()
{
    // The transitions of the filter catalogue, the first one chosen. The
    // filter's name (what the show runs) is the item's data, whatever the
    // item shows.
    ListBox12->clear();
    // Each transition shows its display name, with the filter's own name kept under Qt::UserRole;
    // started() reads CURRTRAN from that role.
    for (const QString &name : orvane::filters::filtersInCategory("Transition")) {
        auto *item = new QListWidgetItem(orvane::filters::shownFilterName(name), ListBox12);
        item->setData(Qt::UserRole, name);
    }
    // An empty catalogue leaves no row current, and started() then leaves CURRTRAN as it was.
    if (ListBox12->count() > 0)
        ListBox12->setCurrentRow(0);
    // The media tree and the album choices follow the albums model.
    connect(&M.albums, &orvane::models::AlbumsModel::entriesChanged, this, [this] {
        // While the tree is still pending, album changes are left to ensureMediaTree, which reads
        // the trees when it finally builds them.
        if (!m_mediaTreePending)
            setMediaNodes(M.albums.trees().media);
    });
    connect(&M.albums, &orvane::models::AlbumsModel::listsChanged, this,
            [this] { setAlbumChoices(M.albums.albumNames()); });
}

void MediaArea::started()
{
    // The media tree is made once the window is on the screen (shown) or
    // the tab comes first.
    m_mediaTreePending = true;
    if (W.activeTab() == orvane::MainTab::MultiMedia)
        ensureMediaTree();
    // Index 2 is the 5 seconds item of the list filled in buildSide.
    if (CMBTIME2->count() > 2)
        CMBTIME2->setCurrentIndex(2);
    if (ListBox12->currentItem())
        CURRTRAN = ListBox12->currentItem()->data(Qt::UserRole).toString();
    // The slider is set from the player's volume: volume 0.8 gives 20.
    TrackBar11->setValue(qRound((1.0 - MediaPlayer2->volume()) * 100));
    // The timer starts with the 3000 ms interval from connectAreas until a time per photo is
    // chosen.
    Timer2->start();
}

void MediaArea::closing()
{
    stopAlbumShow();
    // Pause and close happen only while playing, and any exception from them is swallowed so
    // closing goes on.
    try {
        if (MediaPlayer2->playing()) {
            MediaPlayer2->pause();
            MediaPlayer2->close();
        }
    } catch (...) {
    }
}

void MediaArea::deactivated()
{
    // Full window is turned off first, so the side panel, volume slider and window bars are back
    // on the other tabs.
    setFullWindow(false);
    MediaPlayerControl2->hide();
}

void MediaArea::shown()
{
    // Once the window is drawn: the albums are read meanwhile.
    setAlbumChoices(M.albums.albumNames());
    ensureMediaTree();
}

void MediaArea::ensureMediaTree()
{
    // Only the first call builds the tree; later ones return at once.
    if (!m_mediaTreePending)
        return;
    m_mediaTreePending = false;
    setMediaNodes(M.albums.trees().media);
}

void MediaArea::activated()
{
    ensureMediaTree();
    if (!m_librariesRequested) {
        // The first file played needs the media libraries: they load now, on
        // a worker, while the user picks a file.
        m_librariesRequested = true;
        // The load is queued on the global thread pool once per MediaArea, guarded by
        // m_librariesRequested.
        QThreadPool::globalInstance()->start([] { orvane::media::loadMediaLibraries(); });
    }
    // While the photo show runs, Image11 keeps the picture area and the video view is left as
    // deactivated() left it; otherwise the video view shows.
    if (PLAY_MLIST_FLG) {
        Image11->show();
    } else {
        Image11->hide();
        MediaPlayerControl2->show();
    }
    W.setToolHint(TOrvane1::Tool::Save, tr("Save current Multimedia File to Media Organizer"));
}

void MediaArea::styleChanged(orvane::AlphaColor textColour) { TOrvane1::ApplyTextColor(TreeView3, textColour); }

// ---------------------------------------------------------------- playing

void MediaArea::PlayMediaFile(const QString &path, const QStringList &options)
{
    W.setActiveTab(orvane::MainTab::MultiMedia);
    // An entry of the list playing: the list goes on from it.
    const int inList = List->isList() ? List->entries().indexOf(path) : -1;
    if (inList >= 0) {
        List->playEntry(inList);
        return;
    }
    // A single file starts a new run: the skip count is cleared and it is not treated as part of a
    // music list.
    m_passedCount = 0;
    m_musicList = false;
    List->playFile(path, options);
}

void MediaArea::fileStarted(const QString &path)
{
    W.CURRENT_PATH = path;
    W.setCaption(path);
    QString status = path;
    // m_passedCount counts the files skipped since the last start. One skip gives "(passed over:
    // reason)" and three give "passed over 3 files, the last: reason"; the count is cleared next.
    if (m_passedCount == 1)
        status += QStringLiteral("   ") + tr("(passed over: %1)").arg(m_lastFailure);
    else if (m_passedCount > 1)
        status += QStringLiteral("   ") + tr("(passed over %n files, the last: %1)", nullptr, m_passedCount).arg(m_lastFailure);
    m_passedCount = 0;
    W.setStatus(status);
    // m_clockSets marks these slider changes as the code's own, so TrackBar10Change does not seek.
    m_clockSets = true;
    TrackBar10->setRange(0, List->sliderMaximum());
    TrackBar10->setValue(0);
    m_clockSets = false;
    // m_volumeSets keeps TrackBar11Change from writing the value it just read back to the player.
    m_volumeSets = true;
    TrackBar11->setValue(qRound((1.0 - MediaPlayer2->volume()) * 100));
    m_volumeSets = false;
    // A video shows in the video view unless the photo show or a music list
    // has the picture area.
    if (!PLAY_MLIST_FLG && !m_musicList) {
        bool video = false;
        // Any stream of kind "video" counts; an audio-only file leaves the views as they are.
        for (const auto &stream : MediaPlayer2->info().streams)
            video = video || stream.kind == QLatin1String("video");
        if (video)
            showVideoView(true);
    }
}

void MediaArea::fileFailed(const QString &path, const orvane::media::MediaResult &result)
{
    // The player's message is the reason, or the file name when the message is empty; the reason
    // is kept for fileStarted and PlayMediaList.
    const QString reason = result.message.isEmpty() ? QFileInfo(path).fileName() : result.message;
    ++m_passedCount;
    m_lastFailure = reason;
    // The status line wording depends on whether a list is playing and will go on with the next
    // entry.
    W.setStatus(List->isList() ? tr("Cannot play %1 - going on with the next entry").arg(reason)
                               : tr("Cannot play %1").arg(reason));
}

void MediaArea::showVideoView(bool video)
{
    MediaPlayerControl2->setVisible(video);
    Image11->setVisible(!video);
}

QStringList MediaArea::listEntries(const OrganizerNode &list)
{
    // The list's own entries only: a photo album of the same name keeps its pictures.
    return M.albums.listEntries(list.kind, list.key);
}

QModelIndex MediaArea::selectedNode() const
{
    const QModelIndex current = TreeView3->currentIndex();
    // Only a current index that is also selected counts; a current but unselected row gives an
    // invalid index.
    if (!current.isValid() || !TreeView3->selectionModel()->isSelected(current))
        return {};
    return current;
}

void MediaArea::PlayMediaList()
{
    const QModelIndex index = selectedNode();
    const OrganizerNode *node = MediaModel->node(index);
    // Only a header node, a list itself, plays; an entry or no selection does nothing.
    if (!node || !node->header)
        return;
    // The photo show is stopped before the list starts.
    stopAlbumShow();
    m_passedCount = 0;
    m_musicList = node->kind == orvane::organizer::kMusicList;
    const QStringList paths = listEntries(*node);
    W.setActiveTab(orvane::MainTab::MultiMedia);
    // An empty list stops whatever the play list was playing and only reports it.
    if (paths.isEmpty()) {
        List->stop();
        W.setStatus(tr("The list %1 has no files to play.").arg(node->key));
        return;
    }
    // playList returns false when no entry could be played; m_lastFailure then holds the last
    // reason fileFailed recorded.
    if (!List->playList(paths))
        W.setStatus(tr("No file of the list %1 could be played; the last: %2").arg(node->key, m_lastFailure));
}

void MediaArea::playListStep()
{
    // The finished signal and Timer2 both come here, passing the Loop check box's state to the
    // list's step.
    List->step(CHKLOOP->isChecked());
}

void MediaArea::Timer2Timer()
{
    // This runs on each Timer2 tick.
    playListStep();
    // The photo show steps with every tick, beside a list or a single file.
    if (PLAY_MLIST_FLG)
        ShowNextAlbumPicture();
}

void MediaArea::Timer1Timer()
{
    // Nothing is updated while another tab is active or the user drags the slider, so a drag is
    // not overwritten.
    if (W.activeTab() != orvane::MainTab::MultiMedia || TrackBar10->isSliderDown())
        return;
    m_clockSets = true;
    try {
        // The maximum changes with the file or the speed, so it is set only when it differs.
        if (TrackBar10->maximum() != List->sliderMaximum())
            TrackBar10->setMaximum(List->sliderMaximum());
        TrackBar10->setValue(List->sliderValue());
    } catch (...) {
    }
    // m_clockSets is cleared even when the list throws, since the exception is swallowed above.
    m_clockSets = false;
}

void MediaArea::showTime()
{
    // The slider units are read as seconds: value 65 of maximum 3725 shows "1:05 / 1:02:05", and a
    // maximum of 0 empties the label.
    m_timeLabel->setText(TrackBar10->maximum() > 0
                             ? clockText(TrackBar10->value()) + " / " + clockText(TrackBar10->maximum())
                             : QString());
}

void MediaArea::TrackBar10Change()
{
    // Values set by the code itself (m_clockSets) do not seek.
    if (m_clockSets)
        return;
    List->seekSlider(TrackBar10->value());
}

void MediaArea::TrackBar11Change()
{
    if (m_volumeSets)
        return;
    // E.g. slider value 25 sets volume 0.75.
    MediaPlayer2->setVolume(1.0 - TrackBar11->value() / 100.0);
}

void MediaArea::PlayBtnClick()
{
    MediaPlayer2->play();
    // Back to the video after a capture covered it.
    if (!PLAY_MLIST_FLG && Image11->isVisible() && !MediaPlayerControl2->isVisible()) {
        for (const auto &stream : MediaPlayer2->info().streams)
            if (stream.kind == QLatin1String("video")) {
                showVideoView(true);
                break;
            }
    }
}

void MediaArea::StopBtnClick() { MediaPlayer2->pause(); }

void MediaArea::StepFrwdBtnClick() { MediaPlayer2->stepForward(); }

void MediaArea::SlowBtnClick()
{
    // setSpeed returns the new slider range. The maximum and value are reset under m_clockSets, so
    // no seek follows.
    const int range = List->setSpeed(Speed::Slower);
    m_clockSets = true;
    TrackBar10->setMaximum(range);
    TrackBar10->setValue(List->sliderValue());
    m_clockSets = false;
}

void MediaArea::FastBtnClick()
{
    const int range = List->setSpeed(Speed::Faster);
    m_clockSets = true;
    TrackBar10->setMaximum(range);
    TrackBar10->setValue(List->sliderValue());
    m_clockSets = false;
}

bool MediaArea::viewKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Space pauses only a file that plays and is not paused; in every other case it plays.
        if (MediaPlayer2->playing() && !MediaPlayer2->paused())
            StopBtnClick();
        else
            PlayBtnClick();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // The arrow keys are consumed even when no file is open.
        if (!MediaPlayer2->isOpen())
            return true;
        const double step = event->key() == Qt::Key_Left ? -kSeekStep : kSeekStep;
        // The new position is bounded to 0..duration: at 3 s, Left gives -2, which becomes 0.
        MediaPlayer2->setPosition(qBound(0.0, MediaPlayer2->position() + step, MediaPlayer2->duration()));
        // Timer1Timer moves the slider at once rather than waiting for the next clock tick.
        Timer1Timer();
        return true;
    }
    case Qt::Key_Up:
        // Up lowers the attenuation, which makes the sound louder; QSlider clamps the value to
        // 0..100.
        TrackBar11->setValue(TrackBar11->value() - kVolumeStep);
        return true;
    case Qt::Key_Down:
        TrackBar11->setValue(TrackBar11->value() + kVolumeStep);
        return true;
    case Qt::Key_Escape:
        // Outside full window, Escape passes on to the view.
        if (!m_fullWindow)
            return false;
        setFullWindow(false);
        return true;
    case Qt::Key_F:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setFullWindow(!m_fullWindow);
        return true;
    default:
        return false;
    }
}

void MediaArea::setFullWindow(bool on)
{
    if (on == m_fullWindow)
        return;
    m_fullWindow = on;
    // Full window hides the side panel, the volume slider and the window's bars; the transport row
    // stays.
    m_side->setVisible(!on);
    TrackBar11->setVisible(!on);
    W.setWindowBarsShown(!on);
}

// ---------------------------------------------------------------- the media tree

void MediaArea::TreeView3Click(const QModelIndex &index)
{
    const OrganizerNode *node = MediaModel->node(index);
    if (!node)
        return;
    // A list header gives its key and an entry its link as the window's current album.
    W.CURR_PHOTOALBUM = node->header ? node->key : node->link;
    W.CURR_TYPE = orvane::organizer::entryCodeForKind(node->kind);
}

void MediaArea::TreeView3DblClick(const QModelIndex &index)
{
    const OrganizerNode *node = MediaModel->node(index);
    if (!node)
        return;
    TreeView3Click(index);
    if (node->header) {
        TreeView3->setCurrentIndex(index);
        W.setActiveTab(orvane::MainTab::MultiMedia);
        // A video list shows the video view; a music list gives the picture area to Image11.
        showVideoView(node->kind == orvane::organizer::kVideoList);
        PlayMediaList();
        return;
    }
    W.CURR_TYPE = orvane::organizer::entryCodeForKind(node->kind);
    // The trimmed key is used to look up the record; the record's path then replaces it.
    W.CURRENT_PATH = node->key.trimmed();
    orvane::organizer::RecordView record;
    // An entry with no record in the albums model does nothing.
    if (!M.albums.findByPath(W.CURR_TYPE, W.CURRENT_PATH, &record))
        return;
    W.CURRENT_PATH = record.path;
    // A record whose file is gone is reported, not played.
    if (!QFileInfo(W.CURRENT_PATH).isFile()) {
        W.setStatus(tr("Cannot play %1: the file is not there.").arg(W.CURRENT_PATH));
        return;
    }
    PlayMediaFile(W.CURRENT_PATH);
}

// ---------------------------------------------------------------- toolbar

void MediaArea::open(const QStringList &files, int filterIndex)
{
    Q_UNUSED(filterIndex);
    if (files.isEmpty())
        return;
    // A single file goes through PlayMediaFile, which can continue a running list; several files
    // start a new list.
    if (files.size() == 1) {
        PlayMediaFile(files.first());
        return;
    }
    // Several files stop the photo show and clear the skip count and the music-list flag before
    // the new list starts.
    stopAlbumShow();
    m_passedCount = 0;
    m_musicList = false;
    W.CURRENT_PATH = files.first();
    List->playList(files);
}

bool MediaArea::addPlayingFile(bool ask)
{
    auto &dialogs = *orvane::services().dialogs;
    if (!MediaPlayer2->isOpen()) {
        W.setStatus(tr("Play a media file first, then add it to a play list."));
        return false;
    }
    const int kind = orvane::organizer::kindOfRecordType(W.CURR_TYPE);
    if (kind != orvane::organizer::kVideoList && kind != orvane::organizer::kMusicList) {
        dialogs.warning(tr("Add Media"), tr("Please Select a Music or Video Play List to View"));
        return false;
    }
    if (W.CURR_PHOTOALBUM.trimmed().isEmpty()) {
        dialogs.warning(tr("Add Media"), tr("Please Select a Music or Video Play List to View"));
        return false;
    }
    const QString file = MediaPlayer2->url();
    // The question names the file and the list it goes to.
    const QString fileName = file.mid(TOrvane1::InStrRev(file, W.FILE_DELIM2));
    // With ask false, as from save(), the question is skipped.
    if (ask && !dialogs.yesNo(tr("Add Media"), tr("Do you want to Add this Media File - %1 to - %2 ?")
                                                   .arg(fileName, W.CURR_PHOTOALBUM)))
        return false;
    W.CURRENT_PATH = file;
    // CURRENT_PATH is set to the playing url just before the add.
    M.doors.albums->addCurrentFile(W.CURR_TYPE); // the trees follow the albums model
    return true;
}

void MediaArea::favorite() { addPlayingFile(true); }

void MediaArea::save()
{
    // save() adds the file only while it plays, and without asking.
    if (MediaPlayer2->playing())
        addPlayingFile(false);
}

void MediaArea::deleteItem()
{
    const QModelIndex index = selectedNode();
    // An empty tree or no selected row does nothing, so the node read next is always valid.
    if (MediaModel->rowCount() == 0 || !index.isValid())
        return;
    // The node is copied by value, so it stays valid whatever the trees do after deleteRecord.
    const OrganizerNode node = *MediaModel->node(index);
    // List headers are not deleted here, only entries.
    if (node.header)
        return;
    const QString name = node.key.mid(TOrvane1::InStrRev(node.key, W.FILE_DELIM2));
    auto &dialogs = *orvane::services().dialogs;
    if (!dialogs.yesNo(tr("Delete"),
                       tr("Do you want to Delete this Video - %1 from Video List - %2 ?").arg(name, node.link)))
        return;
    try {
        M.albums.deleteRecord(node.id); // the trees follow the albums model
    } catch (const std::exception &e) {
        dialogs.error(QString::fromUtf8(e.what()));
        return;
    }
}

// ---------------------------------------------------------------- capture

void MediaArea::CaptureBtnClick()
{
    QImage picture;
    // The capture takes the video frame when the video view is visible, otherwise Image11's
    // bitmap.
    if (MediaPlayerControl2->isVisible())
        picture = MediaPlayerControl2->currentFrame();
    else if (Image11->isVisible())
        picture = Image11->Bitmap();
    if (picture.isNull()) {
        W.setStatus(tr("There is no picture on screen to capture."));
        return;
    }
    // Every capture writes the same a.bmp under ROOTPATH, over the one before.
    const QString path = W.ROOTPATH + W.FILE_DELIM + "a.bmp";
    QImage captured;
    // The picture is saved and then loaded back, so what is shown is the file as written; any
    // exception shows a warning and ends the capture.
    try {
        orvane::SavePictureFile(picture, path);
        captured = orvane::LoadPictureFile(path);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(tr("Capture"), QString::fromUtf8(e.what()));
        return;
    }
    // Without the photo show the surface is hidden so that Image11's own bitmap shows; during the
    // show it stays visible.
    if (!PLAY_MLIST_FLG)
        m_surface->widget()->hide();
    Image11->setBitmap(captured);
    showVideoView(false);
    Image11->update();
    W.setStatus(tr("Captured to %1").arg(path));
    // Without unsaved edits the frame becomes the editor's picture: a new
    // picture without a file, so no later save offer writes it over the
    // picture that was open before.
    if (!M.picture.isChanged())
        M.doors.editor->openCapturedPicture(captured);
}

// Printing goes through the print prompt with the window and models.
void MediaArea::print() { TPrntPrmpt1::PrintBtnClick(W, M); }
