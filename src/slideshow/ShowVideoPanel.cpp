/*
 * Shows the length of the chosen slide show and handles three things: fitting picture times to the
 * show's music, starting a video export, and choosing the selected picture's Ken Burns motion.
 * setShow and setPicture follow the current selection; each reloads its controls from the
 * ShowsModel through refreshLength and loadPictureMotion. Edits go back to the store while a
 * ShowsModel::Origin built with this panel is alive. m_loading is set while the controls are
 * filled from the store, so CMBMOTIONChange and customChanged ignore that time. Audio lengths are
 * cached per file together with the file's modification time, so each file is measured only once
 * until it changes.
 */
#include "slideshow/ShowVideoPanel.h"

#include "core/Services.h"
#include "slideshow/ExportVideoDialog.h"
#include "slideshow/MotionEditor.h"
#include "widgets/Controls.h"
#include "engines/video/AudioTrack.h"
#include "engines/video/ShowExport.h"
#include "engines/video/ShowTimeline.h"

#include <QComboBox>

#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane::slideshow;

namespace {
// The motions' names as motionName() gives them, for the translations of the
// motion list (which shows them through tr()).
[[maybe_unused]] constexpr const char *kMotionNames[] = {
    QT_TRANSLATE_NOOP("ShowVideoPanel", "None"), QT_TRANSLATE_NOOP("ShowVideoPanel", "Gentle zoom in"),
    QT_TRANSLATE_NOOP("ShowVideoPanel", "Random"), QT_TRANSLATE_NOOP("ShowVideoPanel", "Custom")};
} // namespace

ShowVideoPanel::ShowVideoPanel(orvane::models::ShowsModel &shows, QWidget *parent) : QWidget(parent), m_store(shows)
{
    setObjectName("ShowVideoPanel");
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    // makeControl is given the label's caption and an empty hint.
    SSLengthLbl = makeControl<QLabel>(this, "SSLengthLbl", tr("Show length"), QString());
    SSLengthLbl->setWordWrap(true);
    SSLengthLbl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(SSLengthLbl);
    auto *buttons = new QHBoxLayout;
    // Each tool button shows its caption as text, and its hint doubles as the accessible
    // description. The button is added to the row before the stretch.
    auto button = [this, buttons](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(this, name, caption, hint);
        slot->setText(caption);
        slot->setAccessibleDescription(hint);
        buttons->addWidget(slot);
    };
    button(SSFitBtn, "SSFitBtn", tr("Fit to Music"),
           tr("Give the pictures times that make the show end with its music"));
    button(SSExportBtn, "SSExportBtn", tr("Export Video..."), tr("Save the slide show as a video file (MP4, WebM or MKV)"));
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *box = makeControl<QGroupBox>(this, "MotionBox", tr("Ken Burns Motion"),
                                       tr("The selected picture's motion while it is shown"), tr("Ken Burns Motion"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(4, 2, 4, 4);
    auto *row = new QHBoxLayout;
    CMBMOTION = makeControl<QComboBox>(box, "CMBMOTION", tr("Ken Burns motion of the picture"),
                                       tr("How the view moves over the selected picture while it is shown"));
    // Each item's data is the Motion as an int; loadPictureMotion finds the picture's motion with
    // findData, and chosenMotion reads it back with currentData.
    for (Motion m : {Motion::None, Motion::GentleZoomIn, Motion::Random, Motion::Custom})
        CMBMOTION->addItem(tr(motionName(m).toUtf8().constData()), int(m));
    CMBMOTION->setAccessibleDescription(CMBMOTION->toolTip());
    row->addWidget(CMBMOTION, 1);
    SSMotionAllBtn = makeControl<QToolButton>(box, "SSMotionAllBtn", tr("For Every Picture"),
                                              tr("Give every picture of the show this motion (Random: each its own)"));
    SSMotionAllBtn->setText(tr("For Every Picture"));
    SSMotionAllBtn->setAccessibleDescription(SSMotionAllBtn->toolTip());
    row->addWidget(SSMotionAllBtn);
    boxLayout->addLayout(row);
    MotionEdit = new MotionEditor(box);
    MotionEdit->setObjectName("MotionEdit");
    MotionEdit->setFixedHeight(180);
    MotionEdit->hide();
    boxLayout->addWidget(MotionEdit);
    layout->addWidget(box);

    connect(SSFitBtn, &QToolButton::clicked, this, &ShowVideoPanel::SSFitBtnClick);
    connect(SSExportBtn, &QToolButton::clicked, this, &ShowVideoPanel::SSExportBtnClick);
    // QComboBox::activated is emitted only for a choice made by the user, not for setCurrentIndex,
    // so loading a picture's motion writes nothing back.
    connect(CMBMOTION, &QComboBox::activated, this, [this] { CMBMOTIONChange(); });
    connect(SSMotionAllBtn, &QToolButton::clicked, this, &ShowVideoPanel::SSMotionAllBtnClick);
    connect(MotionEdit, &MotionEditor::changed, this, [this] { customChanged(); });
    // An empty show leaves the buttons disabled until a show is chosen.
    setShow(QString());
}

void ShowVideoPanel::setShow(const QString &show)
{
    // A change of show drops the selected picture: with id 0, loadPictureMotion finds nothing and
    // shows the default motion.
    if (show != m_show)
        setPicture(0, QString());
    m_show = show;
    refreshLength();
    const bool any = !show.isEmpty();
    SSFitBtn->setEnabled(any);
    SSExportBtn->setEnabled(any);
    SSMotionAllBtn->setEnabled(any);
}

void ShowVideoPanel::setPicture(int id, const QString &path)
{
    m_pictureId = id;
    m_picturePath = path;
    loadPictureMotion();
}

qint64 ShowVideoPanel::audioMs(const QStringList &paths)
{
    // Lengths are read once per file (and again when the file changes).
    qint64 total = 0;
    for (const QString &p : paths) {
        const qint64 modified = QFileInfo(p).lastModified().toMSecsSinceEpoch();
        auto it = m_audioLengths.find(p);
        // An entry is measured again when the file's modification time differs from the cached
        // one.
        if (it == m_audioLengths.end() || it->first != modified)
            it = m_audioLengths.insert(p, {modified, orvane::video::audioFileLengthMs(p)});
        total += it->second;
    }
    return total;
}

void ShowVideoPanel::refreshLength()
{
    if (m_show.isEmpty()) {
        SSLengthLbl->setText(tr("Show length: select a slide show"));
        SSLengthLbl->setAccessibleDescription(SSLengthLbl->text());
        return;
    }
    QStringList audio;
    for (const ShowFile &f : m_store.audioOf(m_show))
        audio << f.path.trimmed();
    // The pictures' length comes from the show's timeline and the music's length from its files;
    // showLengthLine puts the two in one line.
    const qint64 pictures = orvane::video::showTimeline(m_store.picturesOf(m_show)).lengthMs;
    SSLengthLbl->setText(tr("Show length: %1").arg(orvane::video::showLengthLine(pictures, audioMs(audio))));
    SSLengthLbl->setAccessibleDescription(SSLengthLbl->text());
}

void ShowVideoPanel::SSFitBtnClick()
{
    auto &dialogs = *orvane::services().dialogs;
    const QList<ShowFile> pictures = m_store.picturesOf(m_show);
    QStringList audio;
    for (const ShowFile &f : m_store.audioOf(m_show))
        audio << f.path.trimmed();
    const qint64 music = audioMs(audio);
    // Fitting needs at least one picture and music with a positive length; otherwise the user is
    // told which of the two is missing.
    if (pictures.isEmpty() || music <= 0) {
        dialogs.warning(tr("Fit to Music"), (pictures.isEmpty()
                                                 ? tr("The slide show \"%1\" has no pictures to fit to its music.")
                                                 : tr("The slide show \"%1\" has no music that can be read. Add a "
                                                      "sound file to it with the Open button first."))
                                                .arg(m_show));
        return;
    }
    using orvane::video::MusicFit;
    using orvane::video::lengthText;
    const MusicFit fit = orvane::video::fitToMusic(int(pictures.size()), music);
    const QString count = QString::number(pictures.size());
    if (fit.status == MusicFit::Status::TooManyPictures) {
        dialogs.warning(
            tr("Fit to Music"),
            tr("The music of \"%1\" lasts %2, but its %3 pictures need at least %4: 3 seconds each, "
               "the shortest time a picture can have, and the %5 seconds of the transitions. %6 "
               "No times were changed.")
                .arg(m_show, lengthText(music), count, lengthText(fit.shortestMs),
                     QString::number((fit.shortestMs - 3000 * pictures.size()) / 1000),
                     fit.mostPictures > 0
                         ? tr("At most %1 pictures fit this music; remove pictures or add music.").arg(fit.mostPictures)
                         : tr("The music is too short for even one picture; add music.")));
        return;
    }
    // Times longer than the 30 seconds of the time list are set only after a Yes; the question
    // names the longest time.
    if (fit.status == MusicFit::Status::AboveMaximum) {
        const qint64 longest = *std::max_element(fit.timesMs.begin(), fit.timesMs.end());
        if (!dialogs.yesNo(tr("Fit to Music"),
                           tr("To end with the music (%1), each of the %2 pictures of \"%3\" would be "
                              "shown for %4 seconds, longer than the 30 seconds the time list offers. "
                              "Give the pictures these times anyway?")
                               .arg(lengthText(music), count, m_show, timeLabel(longest).trimmed())))
            return;
    }
    // Each picture's id is paired with the fitted time at the same index, in the order picturesOf
    // returns them.
    QList<QPair<int, qint64>> times;
    for (int i = 0; i < pictures.size(); ++i)
        times.append({pictures[i].id, fit.timesMs[i]});
    // The Origin lives until the method returns, so it spans the setTimesMs call; nothing changes
    // and the length stays as it was if that call fails.
    const orvane::models::ShowsModel::Origin own(m_store, this);
    if (!m_store.setTimesMs(times)) {
        dialogs.warning(tr("Fit to Music"), tr("The pictures' times could not all be set."));
        return;
    }
    refreshLength();
    emit timesChanged();
}

void ShowVideoPanel::SSExportBtnClick()
{
    orvane::video::ExportShow show;
    bool loaded = false;
    // The export show is loaded inside m_store.read, with the store passed to the callback.
    m_store.read([&](SlideShowStore &store) { loaded = orvane::video::loadExportShow(store, m_show, &show); });
    // An empty show name, a failed load and a show with no slides all end here; only the empty
    // name gets its own message.
    if (m_show.isEmpty() || !loaded || show.timeline.slides.isEmpty()) {
        orvane::services().dialogs->warning(
            tr("Export Video"), m_show.isEmpty() ? tr("Choose the slide show to export first.")
                                                 : tr("The slide show \"%1\" has no pictures to export.").arg(m_show));
        return;
    }
    if (!orvane::video::anyPictureReadable(show.timeline)) {
        orvane::services().dialogs->warning(
            tr("Export Video"), tr("None of the pictures of the slide show \"%1\" can be read (they are missing or "
                                   "damaged), so it has no pictures to show. Add pictures that can be opened, then "
                                   "export it.")
                                    .arg(m_show));
        return;
    }
    // The dialog lives on the stack and is shown modally through the dialog service, so it is gone
    // when this method returns.
    ExportVideoDialog dialog(show, window());
    orvane::services().dialogs->execModal(dialog);
}

KenBurns ShowVideoPanel::chosenMotion() const
{
    KenBurns kb;
    kb.motion = Motion(CMBMOTION->currentData().toInt());
    // A Random motion gets a fresh seed on every call, so two calls never need to share one.
    if (kb.motion == Motion::Random)
        kb.seed = newMotionSeed();
    // Only Custom carries rectangles, taken from the editor as the user left them.
    if (kb.motion == Motion::Custom) {
        kb.start = MotionEdit->startRect();
        kb.end = MotionEdit->endRect();
    }
    return kb;
}

void ShowVideoPanel::loadPictureMotion()
{
    m_loading = true;
    KenBurns kb;
    bool found = false;
    // An id of 0 or below means no picture is selected, and the default KenBurns is shown.
    if (m_pictureId > 0) {
        for (const ShowFile &f : m_store.picturesOf(m_show)) {
            if (f.id == m_pictureId) {
                kb = f.motion;
                found = true;
            }
        }
    }
    CMBMOTION->setCurrentIndex(CMBMOTION->findData(int(kb.motion)));
    // For a motion other than Custom, the editor is given the rectangles motionPath computes for
    // it. This keeps the editor in step with the chosen motion even while it is hidden.
    const MotionPath path = motionPath(kb);
    MotionEdit->setRects(kb.motion == Motion::Custom ? kb.start : path.start,
                         kb.motion == Motion::Custom ? kb.end : path.end);
    if (found) {
        // A small copy of the picture is enough to place the rectangles on.
        MotionEdit->setPicture(orvane::video::decodeShowPicture(m_picturePath, QSize(640, 400)));
    } else {
        MotionEdit->setPicture(QImage());
    }
    // The editor is shown only for a picture found in the show whose motion is Custom.
    MotionEdit->setVisible(found && kb.motion == Motion::Custom);
    CMBMOTION->setEnabled(found || !m_show.isEmpty());
    m_loading = false;
}

void ShowVideoPanel::CMBMOTIONChange()
{
    if (m_loading)
        return;
    const Motion m = Motion(CMBMOTION->currentData().toInt());
    // With no picture selected, nothing is stored.
    if (m_pictureId <= 0) {
        MotionEdit->hide();
        return; // the choice waits for "For Every Picture" or a picture
    }
    if (m == Motion::Custom) {
        // Custom starts from the rectangles of the picture's motion so far
        // (those of the gentle zoom when it had none), ready to be dragged.
        KenBurns current;
        for (const ShowFile &f : m_store.picturesOf(m_show))
            if (f.id == m_pictureId)
                current = f.motion;
        // A picture that already had a Custom motion keeps the rectangles loadPictureMotion put in
        // the editor.
        if (current.motion != Motion::Custom) {
            if (current.isNone())
                current.motion = Motion::GentleZoomIn;
            const MotionPath path = motionPath(current);
            MotionEdit->setRects(path.start, path.end);
        }
        MotionEdit->show();
    } else {
        MotionEdit->hide();
    }
    const orvane::models::ShowsModel::Origin own(m_store, this);
    // The motion is built from the combo box and, for Custom, the editor's rectangles.
    m_store.setMotion(m_pictureId, chosenMotion());
}

void ShowVideoPanel::customChanged()
{
    // An edit of the rectangles is stored only while a picture is selected and Custom is the
    // chosen motion.
    if (m_loading || m_pictureId <= 0 || Motion(CMBMOTION->currentData().toInt()) != Motion::Custom)
        return;
    const orvane::models::ShowsModel::Origin own(m_store, this);
    m_store.setMotion(m_pictureId, chosenMotion());
}

void ShowVideoPanel::SSMotionAllBtnClick()
{
    if (m_show.isEmpty())
        return;
    QList<QPair<int, KenBurns>> motions;
    for (const ShowFile &f : m_store.picturesOf(m_show))
        motions.append({f.id, chosenMotion()}); // Random: a seed of its own each
    const orvane::models::ShowsModel::Origin own(m_store, this);
    // A failed setMotions is reported to the user with a warning.
    if (!m_store.setMotions(motions))
        orvane::services().dialogs->warning(tr("Ken Burns Motion"), tr("The motion could not be given to every picture."));
}
