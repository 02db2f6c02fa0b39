/*
 * Ties the filter bar, tag tree and timeline to the catalogue and the thumbnail area. A bar change
 * runs applyFilter, which searches the catalogue synchronously, keeps only pictures directly in
 * the folder for a folder-scoped search, and lists them under a title built by describe; an empty
 * bar relists the folder instead. m_filtering, m_found and m_title record the search shown, so
 * catalogue changes and other listings can re-run it, keep it or drop it. Timeline counts are
 * computed on a one-thread pool and handed back to the GUI thread through a queued call guarded by
 * a QPointer.
 */
#include "browse/LibraryView.h"

#include "browse/TagTree.h"
#include "browse/ThumbMarksOverlay.h"
#include "browse/ThumbListModel.h"
#include "browse/ThumbsArea.h"
#include "browse/Timeline.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "widgets/EventHook.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSplitter>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane;
using namespace orvane::catalog;

namespace {

// Only the pictures directly in the folder (the catalogue's folder search
// includes the folders under it; a folder listing does not).
QStringList directlyIn(const QString &folder, const QStringList &paths)
{
    // The trailing slash stops /a/b from matching /a/bc. A path is kept only when no further slash
    // follows the prefix: for /a/b, /a/b/x.jpg stays and /a/b/c/x.jpg goes.
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    QStringList out;
    out.reserve(paths.size());
    for (const QString &p : paths)
        if (p.startsWith(prefix) && p.indexOf(QLatin1Char('/'), prefix.size()) < 0)
            out << p;
    return out;
}

// Builds the listing title from the query's set parts in a fixed order. For example, words "sea",
// at least 3 stars and no folder, with 2 found, gives: All pictures: "sea", 3+ stars (2 pictures).
QString describe(const Query &q, qsizetype count)
{
    QStringList parts;
    if (!q.words.isEmpty())
        parts << QCoreApplication::translate("LibraryView", "\"%1\"", "the words searched for, quoted").arg(q.words);
    if (q.minRating)
        parts << QCoreApplication::translate("LibraryView", "%1+ stars").arg(*q.minRating);
    if (!q.label.isEmpty())
        parts << ThumbMarksOverlay::labelName(q.label);
    if (q.pick == PickFilter::Picked)
        parts << QCoreApplication::translate("LibraryView", "picked");
    else if (q.pick == PickFilter::Rejected)
        parts << QCoreApplication::translate("LibraryView", "rejected");
    else if (q.pick == PickFilter::Unmarked)
        parts << QCoreApplication::translate("LibraryView", "unmarked");
    // Either end may be unset, and an unset end shows as an ellipsis, so a range with only a start
    // reads "start to …".
    if (q.from.isValid() || q.to.isValid())
        parts << QCoreApplication::translate("LibraryView", "%1 to %2", "from one day to another")
                     .arg(q.from.isValid() ? q.from.toString(Qt::ISODate) : QStringLiteral("…"),
                          q.to.isValid() ? q.to.toString(Qt::ISODate) : QStringLiteral("…"));
    if (!q.camera.isEmpty())
        parts << q.camera;
    if (!q.format.isEmpty())
        parts << q.format;
    if (q.position == PositionFilter::With)
        parts << QCoreApplication::translate("LibraryView", "with position");
    else if (q.position == PositionFilter::Without)
        parts << QCoreApplication::translate("LibraryView", "without position");
    if (!q.tag.isEmpty())
        parts << QCoreApplication::translate("LibraryView", "tag %1").arg(q.tag);
    const QString where = q.folder.isEmpty() ? QCoreApplication::translate("LibraryView", "All pictures")
                                             : QDir::toNativeSeparators(q.folder);
    // Only a count of exactly 1 takes the singular form; zero takes the plural.
    const QString found =
        count == 1 ? QCoreApplication::translate("LibraryView", "%1: %2 (%3 picture)", "where: what (how many found)")
                   : QCoreApplication::translate("LibraryView", "%1: %2 (%3 pictures)", "where: what (how many found)");
    return found.arg(where, parts.join(QStringLiteral(", ")), QString::number(count));
}

} // namespace

LibraryView::LibraryView(ThumbsArea &area, TOrvane1 &window, models::Models &models, QVBoxLayout *layout,
                         QSplitter *split)
    : QObject(&area), m_area(area), W(window), M(models), m_readers(new QThreadPool(this))
{
    // A single worker thread; refreshTimeline also keeps at most one read in flight at a time.
    m_readers->setMaxThreadCount(1);
    QWidget *page = split->parentWidget();
    Bar = new FilterBar(page);
    layout->insertWidget(1, Bar);
    Tags = new TagTree(M.catalog, split);
    split->insertWidget(0, Tags);
    split->setCollapsible(0, true);
    split->setSizes({kTagTreeWidth, 600, 200});
    Dates = new Timeline(page);
    Dates->setFixedHeight(100);
    // Visibility follows the toggle from the start, because refreshTimeline does nothing while the
    // timeline is hidden.
    Dates->setVisible(Bar->TimelineToggle->isChecked());
    layout->addWidget(Dates);

    Tags->setSelection([this] { return selectedPictures(); });
    connect(Bar, &FilterBar::changed, this, [this] {
        // Emptying the bar also forgets any zoom made from the chart, taking the timeline back to
        // years.
        if (Bar->isEmpty())
            m_datesFromTimeline = false, m_period = Period::Year;
        applyFilter();
    });
    connect(Bar, &FilterBar::saveAsSmartAlbum, this, &LibraryView::saveAsSmartAlbum);
    // The tree shows only when the toggle is on and relayout found room for it.
    connect(Bar->TagsToggle, &QToolButton::toggled, this, [this](bool on) { Tags->setVisible(on && m_tagsFit); });
    connect(Bar->TimelineToggle, &QToolButton::toggled, this, [this](bool on) {
        Dates->setVisible(on);
        // Counts are read on showing, since none are read while the timeline is hidden.
        refreshTimeline();
    });
    connect(Tags, &TagTree::tagChosen, Bar, &FilterBar::setTag);
    connect(Dates, &Timeline::periodChosen, this, &LibraryView::periodChosen);
    connect(Dates, &Timeline::zoomOut, this, &LibraryView::zoomOut);
    connect(&M.catalog, &models::CatalogModel::opened, this, [this] {
        // A search requested before the catalogue opened (m_filtering was set before find failed)
        // runs now. Otherwise only the chart is recounted.
        if (m_filtering)
            applyFilter();
        else
            refreshTimeline();
    });
    connect(&M.catalog, &models::CatalogModel::catalogueChanged, this, &LibraryView::catalogueChanged);
    // Changed marks can change what a rating, label or pick filter finds, so they are treated as a
    // catalogue change.
    connect(&M.catalog, &models::CatalogModel::marksChanged, this, &LibraryView::catalogueChanged);
    connect(&M.catalog, &models::CatalogModel::marksFailed, this, [this](const QStringList &failures) {
        W.setStatus(tr("Not written: %1").arg(failures.join(QStringLiteral("; "))));
    });

    // Another listing took the thumbnails' place: a folder opened meanwhile
    // is narrowed by the search in force ("This folder"); an album, a show
    // or a smart album ends the search.
    connect(&m_area, &ThumbsArea::thumbnailsListed, this, &LibraryView::otherListing);

    // A tag dragged from the tree onto the thumbnails tags the pictures chosen there.
    ThumbListView *list = m_area.ListBox7;
    list->setAcceptDrops(true);
    // The hook sees the viewport's events before the list does. Returning true consumes an event;
    // returning false leaves drags without a tag to the list.
    EventHook::install(list->viewport(), [this, list](QEvent *event) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (TagTreeModel::draggedTag(drag->mimeData()).isEmpty())
                return false;
            // Accepting DragEnter is what lets the later DragMove and Drop events reach the
            // viewport. Copy leaves the tag in the tree.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString tag = TagTreeModel::draggedTag(drop->mimeData());
            if (tag.isEmpty())
                return false;
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            // indexAt gives row -1 when the drop lands on empty space, and tagDroppedOnThumbnails
            // then uses the selection alone.
            tagDroppedOnThumbnails(tag, list->indexAt(drop->position().toPoint()).row());
            return true;
        }
        default: return false;
        }
    });
}

Query LibraryView::currentQuery() const
{
    Query q = Bar->query();
    // The folder is given '/' separators to match the catalogue's paths, which are made native
    // only after the search.
    if (Bar->scope() == FilterBar::Scope::Folder)
        q.folder = QDir::fromNativeSeparators(W.SETFOLDER);
    return q;
}

QStringList LibraryView::applyFilter()
{
    if (Bar->isEmpty()) {
        // The folder again, as it was before the search.
        Bar->setProblem({});
        // Relisting happens only when a search was shown. An empty bar while the folder is already
        // listed just recounts the chart.
        const bool wasFiltering = std::exchange(m_filtering, false);
        m_found.clear();
        if (wasFiltering) {
            // When there is no folder, or it holds no files, an empty listing titled with the
            // folder is made instead of loading thumbnails.
            const bool hasFiles =
                !W.SETFOLDER.isEmpty() && !QDir(W.SETFOLDER).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
            if (hasFiles)
                m_area.LoadThumbNails();
            else
                m_area.ListThumbnailFiles({}, W.SETFOLDER);
        }
        refreshTimeline();
        emit filterApplied();
        return {};
    }
    const Query q = currentQuery();
    // Set before find, so a NotOpen failure still leaves the search pending for the opened
    // handler.
    m_filtering = true; // asked again when the catalogue opens
    const SearchResult found = M.catalog.find(q);
    if (!found.ok()) {
        // Not "nothing found": the pictures listed stay, and the bar says why.
        const QString why = found.outcome == SearchOutcome::NotOpen
                                ? tr("The picture library is still being opened; the search runs once it is.")
                                : tr("The search could not be run: %1").arg(found.message);
        Bar->setProblem(why);
        W.setStatus(why);
        emit filterApplied();
        return {};
    }
    Bar->setProblem({});
    QStringList paths = found.paths;
    if (!q.folder.isEmpty())
        paths = directlyIn(q.folder, paths);
    for (QString &p : paths)
        p = QDir::toNativeSeparators(p);
    m_found = paths;
    // The title also identifies this listing: otherListing compares the window's current listing
    // with it.
    m_title = describe(q, paths.size());
    m_area.ListThumbnailFiles(paths, m_title);
    // An empty folder-scoped result for a folder outside every kept folder reports that cause in
    // the status line instead of the title.
    if (paths.isEmpty() && !q.folder.isEmpty() && !folderCatalogued(q.folder))
        W.setStatus(tr("%1 is not in the picture library: search \"All pictures\", or add the folder "
                       "to the library in Options")
                        .arg(QDir::toNativeSeparators(q.folder)));
    else
        W.setStatus(m_title);
    refreshTimeline();
    emit filterApplied();
    return paths;
}

void LibraryView::otherListing()
{
    if (!m_filtering) {
        refreshTimeline(); // the folder listed may be another
        return;
    }
    // The listing just made is this search's own, so nothing changes.
    if (W.CURRENT_THUMBS == m_title)
        return;
    if (W.CURRENT_THUMBS == W.SETFOLDER && Bar->scope() == FilterBar::Scope::Folder) {
        applyFilter();
        return;
    }
    m_filtering = false;
    m_found.clear();
    m_title.clear();
    m_period = Period::Year;
    m_datesFromTimeline = false;
    // Signals are blocked while clearing, so nothing the bar emits reaches the changed handler and
    // applyFilter.
    Bar->blockSignals(true);
    Bar->clear();
    Bar->blockSignals(false);
    refreshTimeline();
}

bool LibraryView::folderCatalogued(const QString &folder)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    for (const QString &kept : M.catalog.keptFolders()) {
        const QString k = QDir::cleanPath(kept);
        // A kept folder counts for itself and every folder under it. A '/' is appended only when
        // it is missing (cleanPath keeps it only for the root), so kept "/" covers every path and
        // kept /a/b does not cover /a/bc.
        if (clean == k || clean.startsWith(k.endsWith(QLatin1Char('/')) ? k : k + QLatin1Char('/')))
            return true;
    }
    return false;
}

void LibraryView::catalogueChanged()
{
    if (m_filtering) {
        const Query q = currentQuery();
        const SearchResult found = M.catalog.find(q);
        // A failed search, or a problem the bar still shows, goes through applyFilter so the bar's
        // message is renewed or cleared.
        if (!found.ok() || !Bar->problem().isEmpty()) {
            applyFilter(); // says why, or lists it now that it can be read
            return;
        }
        QStringList paths = found.paths;
        if (!q.folder.isEmpty())
            paths = directlyIn(q.folder, paths);
        for (QString &p : paths)
            p = QDir::toNativeSeparators(p);
        // The result is shaped exactly as applyFilter shapes it, so comparing with m_found is like
        // for like. An unchanged result only recounts the chart and leaves the listing and its
        // thumbnails alone.
        if (paths != m_found)
            applyFilter();
        else
            refreshTimeline();
        return;
    }
    refreshTimeline();
}

void LibraryView::refreshTimeline()
{
    if (Dates->isHidden())
        return;
    // Counted on a worker: a filter change never waits for the chart.
    if (m_timelineReads > 0) {
        m_timelineAgain = true;
        return;
    }
    ++m_timelineReads;
    // Query and period are copied now, so the worker counts this request's state and not later
    // changes.
    const Query q = currentQuery();
    const Period period = m_period;
    // The QPointer lets the queued result notice that the view was destroyed meanwhile; the read
    // itself runs on the view's own pool.
    QPointer<LibraryView> self(this);
    models::CatalogModel *catalog = &M.catalog;
    m_readers->start([self, catalog, q, period] {
        const QList<PeriodCount> counts =
            catalog->isOpen() ? catalog->catalogue().timeline(period, q) : QList<PeriodCount>();
        // Posted to qApp, which lives on the GUI thread, so the counter, the flag and Dates are
        // touched only there.
        QMetaObject::invokeMethod(
            qApp,
            [self, counts, period] {
                if (!self)
                    return;
                --self->m_timelineReads;
                if (std::exchange(self->m_timelineAgain, false)) {
                    self->refreshTimeline();
                    return;
                }
                self->Dates->setCounts(period, counts);
                emit self->timelineRead();
            },
            Qt::QueuedConnection);
    });
}

void LibraryView::periodChosen(const QString &period)
{
    // A period the timeline cannot turn into days is ignored.
    const auto [from, to] = Timeline::daysOf(period);
    if (!from.isValid())
        return;
    // Each choice zooms one step, from years to months to days; at Day it stays at Day.
    if (m_period == Period::Year)
        m_period = Period::Month;
    else if (m_period == Period::Month)
        m_period = Period::Day;
    // Marks the bar's dates as set by the chart, so zoomOut may clear them again.
    m_datesFromTimeline = true;
    Bar->setDates(from, to);
}

void LibraryView::zoomOut()
{
    const QDate from = Bar->query().from;
    // From days, it goes back to months over the whole year of the range's start, January 1 to
    // December 31 of that year. Otherwise it returns to years, clearing the dates only when the
    // chart set them; dates typed into the bar stay, and only the chart is recounted.
    if (m_period == Period::Day && from.isValid()) {
        m_period = Period::Month;
        Bar->setDates(QDate(from.year(), 1, 1), QDate(from.year(), 12, 31));
    } else {
        m_period = Period::Year;
        if (m_datesFromTimeline)
            Bar->setDates({}, {});
        else
            refreshTimeline();
        m_datesFromTimeline = false;
    }
}

void LibraryView::relayout(int widthLeft, int listWanted)
{
    // The splitter's handle and the page's margins take some 60 pixels more.
    m_tagsFit = widthLeft - kTagTreeWidth - 60 >= listWanted;
    Tags->setVisible(Bar->TagsToggle->isChecked() && m_tagsFit);
}

QStringList LibraryView::selectedPictures() const
{
    ThumbListView *list = m_area.ListBox7;
    QStringList out;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        if (!list->thumbs()->isBitmap(index.row())) {
            const QString path = index.data(ThumbListModel::TagRole).toString();
            if (QFileInfo(path).isFile())
                out << path;
        }
    return out;
}

void LibraryView::tagDroppedOnThumbnails(const QString &tag, int rowUnderPointer)
{
    ThumbListView *list = m_area.ListBox7;
    QStringList pictures = selectedPictures();
    // Dropping on an unselected row tags only that row's picture and ignores the selection.
    // Dropping on a selected row, or on empty space (row -1), tags the whole selection.
    if (rowUnderPointer >= 0 && !list->selectionModel()->isSelected(list->rowIndex(rowUnderPointer))) {
        const QString path = list->tag(rowUnderPointer);
        // An unselected row that is a bitmap, or not a file, leaves nothing to tag.
        pictures = QFileInfo(path).isFile() && !list->thumbs()->isBitmap(rowUnderPointer) ? QStringList{path}
                                                                                          : QStringList();
    }
    if (pictures.isEmpty())
        return;
    Tags->tagFiles(pictures, tag);
    W.setStatus((pictures.size() == 1 ? tr("Tagging %1 picture with %2") : tr("Tagging %1 pictures with %2"))
                    .arg(QString::number(pictures.size()), tag));
}

void LibraryView::saveAsSmartAlbum()
{
    // An empty bar is refused with a warning before any name is asked.
    if (Bar->isEmpty()) {
        services().dialogs->warning(tr("Smart Album"),
                                    tr("Choose what the smart album should find first: words, marks, "
                                                   "dates, a camera or a tag."));
        return;
    }
    // The smart-album store under the root path is opened before contains and save are used.
    M.smartAlbums.open(models::SmartAlbumsModel::pathFor(W.ROOTPATH));
    // The words searched for are offered as the default name.
    const auto name = services().dialogs->inputBox(tr("Save as Smart Album"),
                                                   tr("Name of the smart album:"), Bar->query().words);
    // Cancelling, or a blank name, saves nothing.
    if (!name || name->trimmed().isEmpty())
        return;
    // An existing name is replaced only after a Yes.
    if (M.smartAlbums.contains(*name) &&
        !services().dialogs->yesNo(tr("Save as Smart Album"),
                                   tr("There is a smart album \"%1\" already. Replace its search?")
                                       .arg(name->trimmed())))
        return;
    // currentQuery is saved rather than the bar's query, so a folder-scoped search keeps its
    // folder.
    if (!M.smartAlbums.save(*name, currentQuery())) {
        services().dialogs->warning(tr("Save as Smart Album"),
                                    tr("The smart album was not saved: %1").arg(M.smartAlbums.problem()));
        return;
    }
    W.setStatus(tr("Smart album \"%1\" saved").arg(name->trimmed()));
}
