#pragma once
// The MultiMedia tab: music and video files and the organizer's play lists
// played on the media player, with pause and play, the position and volume
// sliders, slower and faster speeds, a single-frame step, looping, a frame
// capture, and an album shown as a timed photo show beside a play list.
//
// The stepping of the list, the 99.5 % end rule and the speeds live in the
// play list engine (engines/media/PlayList.h); this area turns its events
// into the tab's captions, sliders and status texts.
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "widgets/MediaPlayerView.h"
#include "engines/media/PlayList.h"
#include "engines/albums/OrganizerStore.h"
#include "models/Models.h"

#include <QImage>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QModelIndex;
class QPushButton;
class QSlider;
class QTimer;
class QTreeView;
class QVariantAnimation;
class OrganizerTreeModel;
class TImage;
namespace orvane::slideshow {
class SlideSurface;
}

class MediaArea : public TabArea, public orvane::doors::MediaDoor {
    Q_OBJECT
public:
    MediaArea(TOrvane1 &window, orvane::models::Models &models);
    ~MediaArea() override;

    void connectAreas() override;
    void created() override;
    void started() override;
    void shown() override;
    void closing() override;
    void deactivated() override;
    void activated() override;
    void print() override; // the print window, its tab as it was
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void favorite() override;
    void deleteItem() override;
    void styleChanged(orvane::AlphaColor textColour) override;

    // The media tree: the video and music lists of the albums model.
    void setMediaNodes(QList<orvane::organizer::OrganizerNode> roots);
    // The albums the album show offers (none chosen), from the albums model.
    void setAlbumChoices(const QStringList &names);
    // The media door: a file played on this tab.
    void playMediaFile(const QString &path, const QStringList &options = {}) override { PlayMediaFile(path, options); }
    orvane::models::Models &M;

    // ---- Operations (also used by the Organize and Slide Show tabs) ----
    // Plays one file at normal speed on this tab (made active); a list that
    // was playing ends, unless the file is one of its entries, from which
    // the list then goes on. A file that cannot be played says so in the
    // status bar.
    // options: the player's option lines for this file ("icy=1" for a
    // radio stream); none for files.
    void PlayMediaFile(const QString &path, const QStringList &options = {});
    // Plays the list of the selected media tree node (its entries by name).
    void PlayMediaList();
    void ShowNextAlbumPicture();
    void RenderAlbumTransition();

    // ---- Handlers under their design names ----
    void TreeView3Click(const QModelIndex &index);
    void TreeView3DblClick(const QModelIndex &index);
    void PlayBtnClick();
    void StopBtnClick();
    void TrackBar10Change();
    void TrackBar11Change();
    void StepFrwdBtnClick();
    void SlowBtnClick();
    void FastBtnClick();
    void CaptureBtnClick();
    void CMBTIME2Change();
    void ListBox12Click();
    void ShowAlbumBtnClick();
    void TrackBar12Change();
    void Timer1Timer();
    void Timer2Timer();

    // The video fills the main window (the lists, toolbar and tab bar hidden).
    void setFullWindow(bool on);
    bool fullWindow() const { return m_fullWindow; }

    // ---- Controls ----
    orvane::media::MediaPlayer *MediaPlayer2 = nullptr;
    orvane::media::MediaPlayerView *MediaPlayerControl2 = nullptr;
    TImage *Image11 = nullptr;
    QTreeView *TreeView3 = nullptr;
    OrganizerTreeModel *MediaModel = nullptr;
    QPushButton *PlayBtn = nullptr, *StopBtn = nullptr, *StepFrwdBtn = nullptr, *SlowBtn = nullptr,
                *FastBtn = nullptr, *CaptureBtn = nullptr, *ShowAlbumBtn = nullptr;
    QSlider *TrackBar10 = nullptr; // position (seconds of playing time)
    QSlider *TrackBar11 = nullptr; // volume, 0 at the top is full volume
    QSlider *TrackBar12 = nullptr; // transition progress 0..100
    QTimer *Timer2 = nullptr;      // the album show's steps
    QCheckBox *CHKLOOP = nullptr;
    QComboBox *CMBALBUMS = nullptr;
    QComboBox *CMBTIME2 = nullptr;
    QListWidget *ListBox12 = nullptr;
    QVariantAnimation *TransitionAni2 = nullptr;

    // ---- State of the tab ----
    std::unique_ptr<orvane::media::PlayList> List; // the play list (MEDIA_ARR, MEDIA_CTN, MPLAY_CTN)
    bool PLAY_MLIST_FLG = false; // the album photo show runs
    QString CURR_ALBUM;          // album of the photo show
    QString CURRTRAN;            // its transition
    int CURRTIME2 = 5;           // its seconds per photo
    orvane::media::PhotoCycle AlbumPhotos;
    // The photo show's input and target pictures of the running transition.
    QImage ShowInput, ShowTarget;
    // Pictures of the photo show put on screen so far (tests wait on it).
    int albumPicturesShown() const { return m_picturesShown; }
    QString albumPictureShown() const { return m_pictureShownPath; }
    // The photo show's picture area (OpenGL where possible, else the CPU).
    QWidget *albumShowWidget() const;
    // The transition frame on screen (CPU view only; null with OpenGL).
    QImage albumShowFrame() const;

protected:
    void build() override;

private:
    void ensureMediaTree();
    bool m_mediaTreePending = false;
    void buildTransport(class QVBoxLayout *viewArea);
    void buildSide(class QBoxLayout *layout);
    void fileStarted(const QString &path);
    void fileFailed(const QString &path, const orvane::media::MediaResult &result);
    void showVideoView(bool video);
    void stopAlbumShow();
    void playListStep();
    void showTime();
    bool viewKey(class QKeyEvent *event);
    QModelIndex selectedNode() const;
    // The entries of a list by file name, of the list's own kind.
    QStringList listEntries(const orvane::organizer::OrganizerNode &list);
    QStringList albumPicturePaths(const QString &album);
    // Decodes an album picture for the photo show's step `generation`.
    void decodeAlbumPicture(const QString &path, quint64 generation);
    void albumPictureReady(quint64 generation, const QString &path, const QImage &picture, const QString &error);

    static constexpr int kAlbumTransitionMs = 5000; // one transition of the photo show
    bool addPlayingFile(bool ask);

    QWidget *m_side = nullptr;
    QWidget *m_transport = nullptr;
    class QLabel *m_timeLabel = nullptr;
    std::unique_ptr<orvane::slideshow::SlideSurface> m_surface;
    bool m_clockSets = false; // TrackBar10 is moved by the clock, not the user
    bool m_volumeSets = false;
    bool m_fullWindow = false;
    bool m_librariesRequested = false; // the media module is loaded ahead once
    int m_passedCount = 0;    // files passed over since the last one that started
    QString m_lastFailure;    // why the last of them could not be played
    bool m_musicList = false; // a music list plays: the picture area stays
    quint64 m_showGeneration = 0;
    int m_picturesShown = 0;
    QString m_pictureShownPath;
};
