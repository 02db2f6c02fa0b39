// The MultiMedia tab's album photo show: an album's pictures, one after the
// other with the chosen transition, over the picture area while a list plays
// (the time per photo, the transition list and the Show button beside the
// media tree).
#include "organizer/MediaArea.h"

#include "core/PictureFiles.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "organizer/OrganizeArea.h"
#include "organizer/OrganizerTreeModel.h"
#include "widgets/ImageControl.h"
#include "widgets/SlideSurface.h"
#include "engines/render/TransitionInput.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QVariantAnimation>
#include <QtConcurrent/QtConcurrentRun>

using orvane::organizer::OrganizerNode;

void MediaArea::CMBTIME2Change()
{
    if (CMBTIME2->currentIndex() < 0)
        return;
    CURRTIME2 = CMBTIME2->currentData().toInt();
    Timer2->setInterval(CURRTIME2 * 1000 + 2000);
}

void MediaArea::ListBox12Click()
{
    if (QListWidgetItem *item = ListBox12->currentItem())
        CURRTRAN = item->data(Qt::UserRole).toString();
}

QStringList MediaArea::albumPicturePaths(const QString &album)
{
    orvane::FileTypes types = W.Types;
    types.SelectAllPictureTypes();
    const auto isPicture = [&types](const QString &p) {
        return types.ExtInFilter(orvane::UpperFileExt(p).trimmed()) && QFileInfo(p).isFile();
    };
    QStringList paths;
    for (const auto &p : M.albums.albumPictures(album, isPicture))
        paths << p.path;
    return paths;
}

void MediaArea::ShowAlbumBtnClick()
{
    if (CMBALBUMS->count() == 0 || !ListBox12->currentItem() || CMBTIME2->currentIndex() < 0)
        return;
    auto &dialogs = *orvane::services().dialogs;
    if (CMBALBUMS->currentIndex() < 0) {
        dialogs.warning(tr("Show"), tr("Please Select a Photo Album to View"));
        return;
    }
    const OrganizerNode *node = MediaModel->node(selectedNode());
    if (!node || !node->header) {
        dialogs.warning(tr("Show"), tr("Please Select a Music or Video Play List to View"));
        return;
    }
    if (MediaPlayer2->playing() && !MediaPlayer2->paused()) {
        dialogs.warning(tr("Show"), tr("Please Stop Video Player before starting Slide Show."));
        return;
    }
    CURR_ALBUM = CMBALBUMS->currentText();
    CURRTRAN = ListBox12->currentItem()->data(Qt::UserRole).toString();
    CURRTIME2 = CMBTIME2->currentData().toInt();
    PlayMediaList();
    const QStringList pictures = albumPicturePaths(CURR_ALBUM);
    if (AlbumPhotos.start(pictures)) {
        Timer2->setInterval(CURRTIME2 * 1000 + 2000);
        Timer2->start(); // the first step one whole interval from now
        ++m_showGeneration;
        ShowInput = QImage();
        ShowTarget = QImage();
        m_surface->widget()->show();
        // The first picture comes without a transition.
        decodeAlbumPicture(AlbumPhotos.shown(), m_showGeneration);
        PLAY_MLIST_FLG = true;
    } else {
        W.setStatus(tr("The album %1 has no pictures to show; the music plays on its own.").arg(CURR_ALBUM));
    }
    showVideoView(false);
}

void MediaArea::ShowNextAlbumPicture()
{
    if (!AlbumPhotos.running())
        return;
    const orvane::media::PhotoCycle::Step step = AlbumPhotos.next();
    decodeAlbumPicture(step.to, ++m_showGeneration);
}

void MediaArea::decodeAlbumPicture(const QString &path, quint64 generation)
{
    // At most 1920 x 1080 (or the view's size), on a worker thread; the
    // picture comes back to albumPictureReady, which drops it when a newer
    // step came first.
    const QSize box = QSize(1920, 1080).expandedTo(Image11->size());
    QPointer<MediaArea> self(this);
    (void)QtConcurrent::run([self, generation, path, box] {
        auto r = orvane::codec::decodeThumbnail(path, box);
        r.image = orvane::metadata::displayInSrgb(r.image, path);
        QMetaObject::invokeMethod(qApp, [self, generation, path, r] {
            if (self)
                self->albumPictureReady(generation, path, r.image, r.error);
        });
    });
}

void MediaArea::albumPictureReady(quint64 generation, const QString &path, const QImage &picture, const QString &error)
{
    if (generation != m_showGeneration || !AlbumPhotos.running())
        return; // a newer step or the end of the show came first
    if (picture.isNull()) {
        W.setStatus(error.isEmpty() ? tr("Cannot show %1").arg(path) : tr("Cannot show %1: %2").arg(path, error));
        return;
    }
    const QImage next = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_pictureShownPath = path;
    ++m_picturesShown;
    if (ShowTarget.isNull()) {
        ShowTarget = next;
        Image11->setBitmap(ShowTarget);
        m_surface->showPicture(ShowTarget);
        return;
    }
    // The previous picture fitted into the next one's size (aspect kept, black
    // around it), so the transition runs over one size.
    ShowInput = orvane::slideshow::transitionInput(ShowTarget, next.size(), Qt::black);
    ShowTarget = next;
    Image11->setBitmap(ShowTarget);
    m_surface->startTransition(ShowInput, ShowTarget, CURRTRAN);
    TransitionAni2->stop();
    TransitionAni2->setDuration(kAlbumTransitionMs);
    TrackBar12->setValue(0);
    TransitionAni2->start();
}

void MediaArea::TrackBar12Change() { RenderAlbumTransition(); }

void MediaArea::RenderAlbumTransition()
{
    if (ShowInput.isNull() || ShowTarget.isNull())
        return;
    m_surface->setProgress(TrackBar12->value());
}

void MediaArea::stopAlbumShow()
{
    PLAY_MLIST_FLG = false;
    AlbumPhotos.clear();
    ++m_showGeneration;
    if (TransitionAni2)
        TransitionAni2->stop();
    if (m_surface)
        m_surface->widget()->hide();
}

QWidget *MediaArea::albumShowWidget() const { return m_surface ? m_surface->widget() : nullptr; }

QImage MediaArea::albumShowFrame() const { return m_surface ? m_surface->frame() : QImage(); }
