/*
 * Finds groups of copies among the catalogued pictures and lets the user keep one of each.
 * runGrouping reads every non-video record on a QtConcurrent worker and passes the candidates to a
 * grouping function: findDuplicates for findGroups, or a findSimilar search for findSimilarTo.
 * Progress is posted back to the GUI thread through a QPointer-guarded queued call, and finished()
 * stores the groups and shows the first. showGroup rebuilds one panel per member, each decoding
 * its thumbnail on its own worker, and the radio ids in m_choice are member indices that
 * keepChosen reads. The cancel flag is shared with the worker, and a new run or the destructor
 * cancels and waits for the previous one first.
 */
#include "duplicates/DuplicatesWindow.h"

#include <algorithm>

#include "engines/codec/Codec.h"
#include "models/CatalogModel.h"
#include "models/KeepOne.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <QFutureWatcher>
#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

namespace orvane::duplicates {

namespace {

// Side of the square thumbnail in pixels; the scroll area's minimum height is derived from it (220
// + 190 = 410).
constexpr int kThumb = 220;

// The slider's steps, shown in the window's language.
const char *const kStepNames[] = {
    QT_TRANSLATE_NOOP("orvane::duplicates::DuplicatesWindow", "Byte-identical files only"),
    QT_TRANSLATE_NOOP("orvane::duplicates::DuplicatesWindow", "Identical: other size or format"),
    QT_TRANSLATE_NOOP("orvane::duplicates::DuplicatesWindow", "Copies: also recompressed, cropped, brightened"),
    QT_TRANSLATE_NOOP("orvane::duplicates::DuplicatesWindow", "Similar pictures"),
};

// What metadata a picture has, in words.
QString metadataOf(const catalog::DuplicateCandidate &c, const catalog::Record *record)
{
    // Returns "no metadata" when the picture has no catalogue record or none of the checked facts
    // is set; otherwise the facts found, joined by commas.
    QStringList has;
    if (record) {
        const catalog::FileFacts &f = record->facts;
        // The rating gives two separate entries: a star count when it is above zero, and
        // "rejected" when it equals catalog::kRejected.
        if (f.marks.rating > 0)
            has << DuplicatesWindow::tr("%1 stars").arg(f.marks.rating);
        if (f.marks.rating == catalog::kRejected)
            has << DuplicatesWindow::tr("rejected");
        if (!f.marks.label.isEmpty()) // the files keep the English name ("Red")
            has << QCoreApplication::translate("ColourLabel", f.marks.label.toUtf8().constData());
        if (f.marks.picked)
            has << DuplicatesWindow::tr("pick");
        if (!f.marks.keywords.isEmpty())
            has << DuplicatesWindow::tr("%1 keywords").arg(f.marks.keywords.size());
        if (!f.marks.caption.isEmpty())
            has << DuplicatesWindow::tr("caption");
        if (!f.camera().isEmpty())
            has << DuplicatesWindow::tr("camera");
        if (f.latitude)
            has << DuplicatesWindow::tr("position");
    }
    Q_UNUSED(c);
    // Example: a record rated 3 and picked, with a camera name, gives "3 stars, pick, camera".
    return has.isEmpty() ? DuplicatesWindow::tr("no metadata") : has.join(QStringLiteral(", "));
}

// Byte counts are shown in the locale's own units and separators.
QString sizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes); }

} // namespace

DuplicatesWindow::DuplicatesWindow(models::CatalogModel &catalog, models::AlbumsModel *albums,
                                   models::ShowsModel *shows, QWidget *parent)
    : QDialog(parent), m_catalog(catalog), m_albums(albums), m_shows(shows)
{
    setObjectName(QStringLiteral("DuplicatesWindow"));
    setWindowTitle(tr("Find Duplicates"));
    setAccessibleName(tr("Find duplicates"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Identical"), this));
    m_slider = new QSlider(Qt::Horizontal, this);
    // The four steps here match the four kStepNames entries and the four distances in
    // distanceOfStep; adding a step means changing all three.
    m_slider->setRange(0, 3);
    // Starts on step 2, the catalogue's default distance.
    m_slider->setValue(2);
    m_slider->setPageStep(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_slider->setAccessibleName(tr("How alike the pictures must be"));
    top->addWidget(m_slider, 1);
    top->addWidget(new QLabel(tr("Similar"), this));
    m_find = new QPushButton(tr("&Find"), this);
    m_find->setAccessibleName(tr("Find the groups"));
    top->addWidget(m_find);
    layout->addLayout(top);
    m_sliderLabel = new QLabel(this);
    layout->addWidget(m_sliderLabel);

    auto *progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(tr("Grouping progress"));
    m_progress->setVisible(false);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setAccessibleName(tr("Cancel the grouping"));
    m_cancel->setVisible(false);
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_cancel);
    layout->addLayout(progressRow);

    m_groupLabel = new QLabel(tr("No groups yet."), this);
    m_groupLabel->setObjectName(QStringLiteral("GroupLabel"));
    m_groupLabel->setAccessibleName(tr("Group"));
    m_groupLabel->setWordWrap(true);
    layout->addWidget(m_groupLabel);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_panels = new QWidget(scroll);
    m_panelLayout = new QHBoxLayout(m_panels);
    m_panelLayout->addStretch(1);
    scroll->setWidget(m_panels);
    scroll->setMinimumHeight(kThumb + 190);
    layout->addWidget(scroll, 1);
    m_choice = new QButtonGroup(this);

    auto *buttons = new QHBoxLayout;
    m_previous = new QPushButton(tr("&Previous group"), this);
    m_next = new QPushButton(tr("&Next group"), this);
    m_keep = new QPushButton(tr("&Keep this one"), this);
    m_keep->setAccessibleName(tr("Keep the chosen picture and move the others to the trash"));
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addStretch(1);
    buttons->addWidget(m_keep);
    layout->addLayout(buttons);
    m_summary = new QLabel(this);
    m_summary->setAccessibleName(tr("Summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    // The label is indexed straight by the step, so it relies on the slider's range staying inside
    // kStepNames.
    connect(m_slider, &QSlider::valueChanged, this, [this](int step) {
        m_sliderLabel->setText(tr(kStepNames[step]));
    });
    // The initial text is set by hand because setValue(2) ran before this connection existed.
    m_sliderLabel->setText(tr(kStepNames[m_slider->value()]));
    connect(m_find, &QPushButton::clicked, this, &DuplicatesWindow::findGroups);
    connect(m_cancel, &QPushButton::clicked, this, &DuplicatesWindow::cancel);
    connect(m_previous, &QPushButton::clicked, this, [this] { showGroup(m_current - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showGroup(m_current + 1); });
    connect(m_keep, &QPushButton::clicked, this, &DuplicatesWindow::keepChosen);
    connect(&m_watcher, &QFutureWatcher<catalog::GroupResult>::finished, this, &DuplicatesWindow::finished);
    // With no groups this sets m_current to -1 and disables navigation and Keep; m_searched is
    // still false, so "No groups yet." stays.
    showGroup(-1);
    resize(980, 640);
}

DuplicatesWindow::~DuplicatesWindow()
{
    // Cancels, then blocks until the worker ends, so the worker never runs on with the raw
    // catalogue pointer it captured after the window is gone.
    cancel();
    m_watcher.waitForFinished();
}

int DuplicatesWindow::distanceOfStep(int step)
{
    using S = catalog::Similarity;
    static const int distances[] = {S::kExact, S::kIdentical, S::kDefault, S::kSimilar};
    // Out-of-range steps are clamped: step 7 gives kSimilar and step -1 gives kExact.
    return distances[std::clamp(step, 0, 3)];
}

// Clamped the same way; setValue emits valueChanged, which updates the step label when the value
// changes.
void DuplicatesWindow::setStep(int step) { m_slider->setValue(std::clamp(step, 0, 3)); }

void DuplicatesWindow::findGroups()
{
    runGrouping(tr("Looking for copies..."),
                [](const QList<catalog::DuplicateCandidate> &candidates, int distance, catalog::GroupOptions o) {
                    // The options are taken by value so maxDistance can be set while the cancel
                    // flag and progress callback from runGrouping pass through unchanged.
                    o.maxDistance = distance;
                    return catalog::findDuplicates(candidates, o);
                });
}

void DuplicatesWindow::findSimilarTo(const QString &path)
{
    // The path is made absolute and cleaned, so it only matches candidates whose paths are stored
    // in that same form.
    const QString wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    runGrouping(tr("Looking for pictures like %1...").arg(QFileInfo(path).fileName()),
                [wanted](const QList<catalog::DuplicateCandidate> &candidates, int distance,
                         const catalog::GroupOptions &) {
                    catalog::GroupResult r;
                    const auto self = std::find_if(candidates.begin(), candidates.end(),
                                                   [&](const catalog::DuplicateCandidate &c) { return c.path == wanted; });
                    // A picture not in the catalogue, or a video (videos are never candidates),
                    // gives an empty result, shown as "No copies found."
                    if (self == candidates.end())
                        return r;
                    catalog::DuplicateGroup group;
                    group.members << *self;
                    // A slider distance below kSimilar is raised to kSimilar for this search.
                    const int within = std::max(distance, int(catalog::Similarity::kSimilar));
                    for (const catalog::SimilarPicture &s : catalog::findSimilar(candidates, wanted, within)) {
                        group.members << s.candidate;
                        // The group's maxDistance ends as the largest distance among the pictures
                        // found.
                        group.maxDistance = std::max(group.maxDistance, s.distance);
                    }
                    // If only the picture itself was found, no group is returned.
                    if (group.members.size() > 1)
                        r.groups << group;
                    return r;
                });
}

void DuplicatesWindow::runGrouping(const QString &looking, Grouping grouping)
{
    cancel();
    // Waiting here ensures the previous worker has ended before its flag is replaced and the
    // watcher is given a new future.
    m_watcher.waitForFinished();
    // Each run gets its own flag; a worker still holding the old one through its shared_ptr copy
    // keeps it alive until that worker ends.
    m_cancelFlag = std::make_shared<std::atomic<bool>>(false);
    const auto flag = m_cancelFlag;
    const int distance = distanceOfStep(m_slider->value());
    // A 0..0 range shows a busy bar until the first progress report sets a real range.
    m_progress->setRange(0, 0);
    m_progress->setVisible(true);
    m_cancel->setVisible(true);
    m_find->setEnabled(false);
    m_groupLabel->setText(looking);
    catalog::Catalog *engine = &m_catalog.catalogue();
    // Progress calls queued from the worker check this pointer, so none reaches a destroyed
    // window.
    QPointer<DuplicatesWindow> self(this);
    m_watcher.setFuture(QtConcurrent::run([engine, flag, distance, self, grouping] {
        QList<catalog::DuplicateCandidate> candidates;
        QString error;
        // Videos are skipped; a read error is returned through the error string instead of a
        // partial list.
        for (const catalog::Record &r : engine->searchRecords({}, &error))
            if (!r.facts.video)
                candidates << catalog::DuplicateCandidate::fromRecord(r);
        // On a read error no grouping runs, and finished() reports that the library could not be
        // read.
        if (!error.isEmpty()) {
            catalog::GroupResult failed;
            failed.error = error;
            return failed;
        }
        catalog::GroupOptions o;
        o.cancel = flag.get();
        // Runs on the worker thread, so it only queues the update onto the window's thread.
        o.progress = [self](qint64 done, qint64 total) {
            QMetaObject::invokeMethod(
                self.data(),
                [self, done, total] {
                    if (self)
                        self->progressed(done, total);
                },
                Qt::QueuedConnection);
        };
        catalog::GroupResult r = grouping(candidates, distance, o);
        // The run also counts as cancelled when the flag was set but the grouping function did not
        // report it; the findSimilarTo lambda never sets cancelled itself.
        r.cancelled = r.cancelled || flag->load();
        return r;
    }));
}

void DuplicatesWindow::cancel()
{
    // Does nothing before the first run, and only sets the flag without waiting; the worker stops
    // when it next checks the flag.
    if (m_cancelFlag)
        *m_cancelFlag = true;
}

void DuplicatesWindow::progressed(qint64 done, qint64 total)
{
    // Reports that arrive after the worker has ended are ignored.
    if (!m_watcher.isRunning())
        return;
    // The maximum is capped at 2^30 so it fits the bar's int range.
    m_progress->setRange(0, int(std::min<qint64>(total, 1 << 30)));
    m_progress->setValue(int(std::min(done, total)));
}

void DuplicatesWindow::finished()
{
    const catalog::GroupResult r = m_watcher.result();
    m_progress->setVisible(false);
    m_cancel->setVisible(false);
    m_find->setEnabled(true);
    // A cancelled or failed run leaves m_groups and m_current as they were and emits
    // groupingFinished(true).
    if (r.cancelled) {
        m_groupLabel->setText(tr("Cancelled."));
        emit groupingFinished(true);
        return;
    }
    if (!r.error.isEmpty()) {
        // Not "no copies": the pictures could not be looked at.
        m_groupLabel->setText(tr("The picture library could not be read: %1").arg(r.error));
        emit groupingFinished(true);
        return;
    }
    m_groups = r.groups;
    m_searched = true;
    // m_searched is set first, so an empty result shows "No copies found." rather than "No groups
    // yet."
    showGroup(m_groups.isEmpty() ? -1 : 0);
    emit groupingFinished(false);
}

QWidget *DuplicatesWindow::panelFor(const catalog::DuplicateGroup &group, int member)
{
    const catalog::DuplicateCandidate &c = group.members[member];
    const catalog::DuplicateCandidate &keeper = group.members.front();
    // Either record may be missing; then the format shows empty and the metadata shows "no
    // metadata".
    const std::optional<catalog::Record> record = m_catalog.record(c.path);
    const std::optional<catalog::Record> keeperRecord = m_catalog.record(keeper.path);
    auto *panel = new QWidget(m_panels);
    panel->setAccessibleName(QFileInfo(c.path).fileName());
    auto *v = new QVBoxLayout(panel);
    auto *picture = new QLabel(panel);
    picture->setFixedSize(kThumb, kThumb);
    picture->setAlignment(Qt::AlignCenter);
    // Decoded on a worker: a group of large photographs would otherwise
    // hold the window for as long as they take.
    picture->setText(tr("Reading..."));
    // The watcher is parented to the label, and the label is the connection's context, so a panel
    // deleted by showGroup takes its watcher with it and its slot never runs.
    auto *decoding = new QFutureWatcher<QImage>(picture);
    connect(decoding, &QFutureWatcher<QImage>::finished, picture, [this, picture, decoding] {
        const QImage image = decoding->result();
        if (image.isNull()) {
            picture->setText(tr("(cannot be shown)"));
        } else {
            picture->setText(QString());
            picture->setPixmap(QPixmap::fromImage(image));
        }
        // Counts down the thumbnails still being read; the last one of the group emits
        // picturesShown.
        if (--m_picturesComing == 0)
            emit picturesShown();
    });
    // Incremented before setFuture; the finished signal is delivered on this thread's event loop,
    // so it cannot arrive before this line.
    ++m_picturesComing;
    decoding->setFuture(QtConcurrent::run([path = c.path] {
        const codec::DecodeResult thumb = codec::decodeThumbnail(path, QSize(kThumb, kThumb));
        // A failed decode returns a null image, which the slot shows as "(cannot be shown)".
        return thumb.ok() ? thumb.image : QImage();
    }));
    picture->setAccessibleName(tr("Picture %1").arg(QFileInfo(c.path).fileName()));
    v->addWidget(picture);
    auto *keep = new QRadioButton(member == 0 ? tr("Keep (suggested)") : tr("Keep"), panel);
    keep->setAccessibleName(tr("Keep %1").arg(QFileInfo(c.path).fileName()));
    // The button id is the member index, which chosenKeeper returns and keepChosen uses to index
    // the group's members.
    m_choice->addButton(keep, member);
    // Member 0, the suggested keeper, starts checked.
    keep->setChecked(member == 0);
    v->addWidget(keep);
    // Each fact, in bold where it differs from the suggested keeper's.
    const QString format = record ? record->facts.format : QString();
    const QString keeperFormat = keeperRecord ? keeperRecord->facts.format : QString();
    const QString taken = c.taken.isValid() ? QLocale().toString(c.taken, QLocale::ShortFormat) : tr("date unknown");
    const QString keeperTaken =
        keeper.taken.isValid() ? QLocale().toString(keeper.taken, QLocale::ShortFormat) : tr("date unknown");
    struct Fact {
        QString text, keeperText;
    } facts[] = {
        {QStringLiteral("%1 × %2").arg(c.dimensions.width()).arg(c.dimensions.height()),
         QStringLiteral("%1 × %2").arg(keeper.dimensions.width()).arg(keeper.dimensions.height())},
        {sizeText(c.size), sizeText(keeper.size)},
        {format, keeperFormat},
        {taken, keeperTaken},
        {metadataOf(c, record ? &*record : nullptr), metadataOf(keeper, keeperRecord ? &*keeperRecord : nullptr)},
    };
    for (const Fact &f : facts) {
        // The keeper's own panel is never bold. Example: keeper 4000 × 3000 and copy 2000 × 1500,
        // so the copy shows "≠ 2000 × 1500" in bold.
        const bool differs = member != 0 && f.text != f.keeperText;
        // The text is HTML-escaped because the bold case makes the label render rich text.
        auto *label = new QLabel(differs ? QStringLiteral("<b>≠ %1</b>").arg(f.text.toHtmlEscaped()) : f.text.toHtmlEscaped(),
                                 panel);
        label->setAccessibleName(differs ? tr("%1 (differs)").arg(f.text) : f.text);
        v->addWidget(label);
    }
    QString where = QFileInfo(c.path).fileName();
    // The bit distance is shown only when both pictures have fingerprints and the member is not
    // the keeper.
    if (c.fingerprint && keeper.fingerprint && member != 0)
        where = tr("%1 · %2 bits apart", "a file name · how far its picture is from the suggested one")
                    .arg(where, QString::number(catalog::hammingDistance(*c.fingerprint, *keeper.fingerprint)));
    auto *path = new QLabel(where, panel);
    path->setToolTip(c.path);
    v->addWidget(path);
    v->addStretch(1);
    return panel;
}

void DuplicatesWindow::showGroup(int index)
{
    // Buttons are removed from the group first so it holds none of the buttons deleted below.
    for (QAbstractButton *b : m_choice->buttons())
        m_choice->removeButton(b);
    while (QLayoutItem *item = m_panelLayout->takeAt(0)) {
        // Stretch items have no widget, so deleting item->widget() deletes a null pointer for
        // them.
        delete item->widget();
        delete item;
    }
    m_picturesComing = 0; // those of the panels just removed never come
    // The index is clamped: after keeping group 3 of 3 (index 2), two groups remain and it shows
    // index 1; -1 shows group 0 whenever groups exist.
    m_current = m_groups.isEmpty() ? -1 : std::clamp(index, 0, int(m_groups.size()) - 1);
    if (m_current >= 0) {
        const catalog::DuplicateGroup &g = m_groups[m_current];
        m_groupLabel->setText((g.exact ? tr("Group %1 of %2: %3 pictures, byte-identical")
                                       : tr("Group %1 of %2: %3 pictures"))
                                  .arg(QString::number(m_current + 1), QString::number(m_groups.size()),
                                       QString::number(g.members.size())));
        for (int i = 0; i < g.members.size(); ++i)
            m_panelLayout->addWidget(panelFor(g, i));
    } else if (m_searched) {
        m_groupLabel->setText(tr("No copies found."));
    }
    // The stretch is added back after the panels so they stay packed at the start of the row.
    m_panelLayout->addStretch(1);
    m_previous->setEnabled(m_current > 0);
    m_next->setEnabled(m_current >= 0 && m_current + 1 < m_groups.size());
    m_keep->setEnabled(m_current >= 0);
}

// Returns -1 when no button is checked, for example when no group is shown.
int DuplicatesWindow::chosenKeeper() const { return m_choice->checkedId(); }

void DuplicatesWindow::chooseKeeper(int member)
{
    // A member with no button is ignored.
    if (QAbstractButton *b = m_choice->button(member))
        b->setChecked(true);
}

void DuplicatesWindow::keepChosen()
{
    if (m_current < 0 || chosenKeeper() < 0)
        return;
    // A copy, because the group is removed from m_groups below.
    const catalog::DuplicateGroup g = m_groups[m_current];
    const QString keeper = g.members[chosenKeeper()].path;
    QStringList others;
    // Others are chosen by path, so an entry with the keeper's path is never trashed.
    for (const catalog::DuplicateCandidate &c : g.members)
        if (c.path != keeper)
            others << c.path;
    const models::KeepOneResult r = models::keepOne(keeper, others, &m_catalog, m_albums, m_shows);
    // When the marks could not be written, nothing is moved: the group stays shown and the totals
    // are unchanged.
    if (!r.marksWritten) {
        m_summary->setText(tr("Nothing was moved: the marks of the copies could not be given to %1 (%2).")
                               .arg(QFileInfo(keeper).fileName(), r.marksError));
        return;
    }
    // The totals add up over every keep since the window was made, across groupings.
    m_freed += r.bytesFreed;
    m_trashedCount += int(r.trashed.size());
    m_notTrashed += r.notTrashed;
    m_groups.removeAt(m_current);
    // Shows the group that moved into this index, or the previous one if the last group was kept.
    showGroup(m_current);
    m_summary->setText(summary());
    emit kept(r.trashed);
}

QString DuplicatesWindow::summary() const
{
    // Example: 3 files and 12 MB freed give "3 files moved to the trash, 12 MB freed."; exactly 1
    // uses the singular.
    QString text = (m_trashedCount == 1 ? tr("%1 file moved to the trash, %2 freed.")
                                        : tr("%1 files moved to the trash, %2 freed."))
                       .arg(QString::number(m_trashedCount), sizeText(m_freed));
    // Files that could not be trashed are appended after the totals, separated by semicolons.
    if (!m_notTrashed.isEmpty())
        text = tr("%1 Not moved: %2", "the summary, then the files not moved")
                   .arg(text, m_notTrashed.join(QStringLiteral("; ")));
    return text;
}

} // namespace orvane::duplicates
