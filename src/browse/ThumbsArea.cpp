// The ThumbNails tab: the thumbnail list of one folder (or album or slide
// show) and the three choice boxes above it.
//
// A folder listing (LoadThumbNails) reads the folder on the GUI thread, then
// hands the picture files to the thumbnail loader, which decodes them at
// thumbnail size on worker threads (through the desktop's thumbnail cache)
// and delivers them in listing order. Each decoded picture becomes a row of
// the list's model as it arrives (ThumbListModel: the picture goes into its
// bounded cache, from which it is made again when it has left it and
// scrolls back into view). A file that cannot be read, wholly or in part,
// keeps its place with a mark (ThumbMark) and says why in its tool tip and
// accessible description. Each row tells a screen reader its file name and
// details; the delegate draws the chosen one highlighted. A newer listing
// cancels the one in progress. The end of the listing (counter, Save button,
// status label) happens when the last thumbnail has arrived.
#include "engines/thumbs/ThumbnailLoader.h"
#include "core/PictureFiles.h"
#include "browse/ThumbsArea.h"
#include "browse/ThumbListModel.h"
#include "browse/ThumbListView.h"
#include "browse/InfoPanel.h"
#include "browse/LibraryView.h"
#include "browse/ThumbToolTips.h"
#include "browse/ThumbMarking.h"
#include "core/SaveWithMetadata.h"
#include "engines/core/FileTypes.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "print/TPrntPrmpt1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kItemHeight = 102;
constexpr int kPictureSide = ThumbDelegate::kPictureSide;

// The text after the last "." of a listed path, trimmed and in upper case.
QString listedExtension(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).trimmed().toUpper();
}

// For each name, where it starts to differ from the names whose captions
// shortened in the middle would read the same (0 where none does).
QList<int> differingParts(const QStringList &names, const QStringList &shortened)
{
    QList<int> at(names.size(), 0);
    QHash<QString, QList<int>> same;
    for (int i = 0; i < shortened.size(); ++i)
        if (shortened[i] != names[i])
            same[shortened[i]] << i;
    const auto common = [&names](int i, int j) {
        int length = 0;
        while (length < names[i].size() && length < names[j].size() && names[i][length] == names[j][length])
            ++length;
        return length;
    };
    for (QList<int> group : std::as_const(same)) {
        if (group.size() < 2)
            continue;
        // In name order, the name sharing the longest start with a name is
        // beside it: a folder of thousands of alike names stays quick.
        std::sort(group.begin(), group.end(), [&names](int i, int j) { return names[i] < names[j]; });
        for (int k = 0; k < group.size(); ++k) {
            int longest = 0;
            if (k > 0)
                longest = common(group[k], group[k - 1]);
            if (k + 1 < group.size())
                longest = qMax(longest, common(group[k], group[k + 1]));
            at[group[k]] = longest;
        }
    }
    return at;
}

// A choice box offers these names, none of them chosen.
void setChoices(QComboBox *box, const QStringList &names)
{
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(-1);
}

} // namespace

ThumbsArea::ThumbsArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::ThumbNails), M(models)
{
}

void ThumbsArea::build()
{
    auto *layout = new QVBoxLayout(page());
    auto *choices = new QHBoxLayout;
    CMBFILTER = makeControl<QComboBox>(page(), "CMBFILTER", tr("Picture types"), tr("Select Picture Types to Show"));
    CMBFAVORITES = makeControl<QComboBox>(page(), "CMBFAVORITES", tr("Photo albums"), tr("Select Photo Album to Show"));
    CMBSLSTHM = makeControl<QComboBox>(page(), "CMBSLSTHM", tr("Slide shows"), tr("Select Slide Show to Show"));
    for (QComboBox *box : {CMBFILTER, CMBFAVORITES, CMBSLSTHM}) {
        box->setMinimumWidth(180);
        choices->addWidget(box, 1);
    }
    layout->addLayout(choices);
    ListBox7 = makeControl<ThumbListView>(page(), "ListBox7", tr("Thumbnails"), QString());
    ListBox7->setGridSize(QSize(150, kItemHeight));
    // The information panel beside the list follows the chosen thumbnail; the
    // splitter lets the user narrow or close it.
    auto *split = new QSplitter(Qt::Horizontal, page());
    split->setObjectName(QStringLiteral("ThumbsSplitter"));
    split->addWidget(ListBox7);
    Info = new InfoPanel(split);
    split->addWidget(Info);
    ToolTips = new ThumbToolTips(this);
    ListBox7->thumbDelegate()->setToolTips(ToolTips);
    // A caption written from the panel shows in the tool tip from then on.
    connect(Info, &InfoPanel::captionSaved, ToolTips, &ThumbToolTips::forget);
    split->setStretchFactor(0, 1);
    split->setCollapsible(0, false);
    layout->addWidget(split, 1);
    Library = new LibraryView(*this, W, M, layout, split);

    // The cells share the list's width between the columns that the window's
    // width gives (ThumbColumns); they follow the list's own size, which the
    // layout settles after the window's resize, and are never narrower than
    // the picture.
    for (QObject *watched : {static_cast<QObject *>(ListBox7->viewport()), static_cast<QObject *>(&W)})
        EventHook::install(watched, [this](QEvent *event) {
            // A new style may give the names a larger font: the cells grow.
            const bool refit = event->type() == QEvent::Resize || event->type() == QEvent::StyleChange;
            if (refit && !m_fitPending) {
                // After the window's own resize rules have run (they count the columns).
                m_fitPending = true;
                QMetaObject::invokeMethod(this, [this] { FitThumbnailCells(); }, Qt::QueuedConnection);
            }
            return false;
        });
    // Details read for a thumbnail show only while the pointer stays on it.
    EventHook::install(ListBox7->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::MouseMove) {
            const QModelIndex under = ListBox7->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            ToolTips->pointerOn(ListBox7->viewport(), under.data(ThumbListModel::TagRole).toString());
        } else if (event->type() == QEvent::Leave) {
            ToolTips->left(ListBox7->viewport());
        }
        return false;
    });

    // Marks: keys on the list, its context menu, Undo.
    Marking = new ThumbMarking(ListBox7, M.catalog, this);
    EventHook::install(ListBox7, [this](QEvent *event) {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool ours = key->matches(QKeySequence::Undo) ||
                          ThumbMarking::changeForKey(key->key(), key->modifiers() & ~Qt::KeypadModifier);
        if (event->type() == QEvent::ShortcutOverride) {
            // The list's own keys before any shortcut of the window.
            if (ours)
                event->accept();
            return false;
        }
        return ours && Marking->keyPressed(key);
    });
    ListBox7->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox7, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        Marking->menu()->popup(ListBox7->viewport()->mapToGlobal(at));
    });
    addLibraryActions(Marking->menu());
    connect(Marking, &ThumbMarking::done, this, [this](const QString &message) { W.addPassingStatus(message, 6000); });
    connect(Marking, &ThumbMarking::failed, this,
            [](const QString &message) { orvane::services().dialogs->warning(tr("Marks"), message); });
    connect(Marking, &ThumbMarking::undoChanged, this, [this](bool can) {
        if (W.activeTab() == orvane::MainTab::ThumbNails)
            W.setToolEnabled(TOrvane1::Tool::Undo, can);
    });

    connect(CMBFILTER, &QComboBox::currentIndexChanged, this, [this] { CMBFILTERChange(); });
    connect(CMBFAVORITES, &QComboBox::activated, this, [this] { CMBFAVORITESChange(); });
    connect(CMBSLSTHM, &QComboBox::activated, this, [this] { CMBSLSTHMChange(); });
    connect(ListBox7, &QAbstractItemView::clicked, this, &ThumbsArea::ListBox7Click);
    connect(ListBox7, &QAbstractItemView::doubleClicked, this, [this] { ListBox7DblClick(); });
    connect(ListBox7->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        // A thumbnail added as a bitmap has no file yet: nothing to show.
        const bool file = current.isValid() && !ListBox7->thumbs()->isBitmap(current.row());
        Info->showPicture(file ? current.data(ThumbListModel::TagRole).toString() : QString());
    });

    ThumbLoader = new orvane::thumbs::ThumbnailLoader(this);
    orvane::thumbs::ThumbOptions options;
    options.box = orvane::thumbs::boxForDisplay(kPictureSide, qApp ? qApp->devicePixelRatio() : 1.0);
    ThumbLoader->setOptions(options);
    // Pictures that left the list's cache are made again the same way.
    ListBox7->thumbs()->setThumbOptions(options);
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::thumbnailReady, this, &ThumbsArea::ThumbnailArrived);
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::progress, this, [this](int, int done, int total) {
        if (ThumbProgress) {
            ThumbProgress->setMaximum(total);
            ThumbProgress->setValue(done);
        }
    });
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::finished, this, [this] { FinishThumbNails(); });
}

void ThumbsArea::AddThumbNailBitmap(const QImage &bitmap, const QString &name)
{
    // A thumbnail without a file keeps its whole picture, for opening and saving.
    ListBox7->thumbs()->appendBitmap(bitmap, name);
    ++W.TOTLTHMBDSP;
    if (ListBox7->count() > 0)
        W.setToolEnabled(TOrvane1::Tool::Save, true);
}

// ---------------------------------------------------------------- listing

void ThumbsArea::LoadThumbNails()
{
    // 1. The count of thumbnails shown starts again; a wait cursor while the folder is read.
    W.TOTLTHMBDSP = 1;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;

    // 2. The files directly in the folder, by name (the order of a plain
    // directory listing on most file systems, and the same on every run).
    const QFileInfo folder(W.SETFOLDER);
    if (W.SETFOLDER.isEmpty() || !folder.isDir()) {
        W.SETFOLDER = W.ROOTPATH + W.FILE_DELIM + "Pictures";
        return;
    }
    const QFileInfoList files =
        QDir(W.SETFOLDER).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // 3. An empty folder keeps the thumbnails shown before.
    if (files.isEmpty())
        return;

    // 4. The list starts again; a listing still in progress is replaced.
    ThumbLoader->cancel();
    ListBox7->thumbs()->clear();
    ToolTips->clear(); // the files may have changed since they were last listed
    ListBox7->setGridSize(QSize(ListBox7->gridSize().width(), ThumbCellHeight()));
    m_thumbStatusAtStart = W.statusText();
    m_thumbTabAtStart = int(W.activeTab());
    m_thumbFolder = W.SETFOLDER;
    m_keepUnreadable = false;

    // 5.1-5.2 Pictures of the group in force, in listing order.
    QStringList pictures;
    for (const QFileInfo &file : files) {
        const QString path = QDir::toNativeSeparators(file.absoluteFilePath());
        if (W.Types.ExtInFilter(listedExtension(path)))
            pictures << path;
    }
    if (pictures.isEmpty()) {
        FinishThumbNails();
        return;
    }
    // 5.3-5.4 Decoded on worker threads; ThumbnailArrived adds the items.
    if (ThumbProgress) {
        ThumbProgress->setRange(0, int(pictures.size()));
        ThumbProgress->setValue(0);
        ThumbProgress->show();
    }
    ListBox7->viewport()->setCursor(Qt::BusyCursor);
    ThumbLoader->load(pictures);
}

void ThumbsArea::ListThumbnailFiles(const QStringList &paths, const QString &title)
{
    ThumbLoader->cancel();
    ListBox7->thumbs()->clear();
    ToolTips->clear(); // the files may have changed since they were last listed
    ListBox7->setGridSize(QSize(ListBox7->gridSize().width(), ThumbCellHeight()));
    W.TOTLTHMBDSP = 1;
    m_thumbStatusAtStart = W.statusText();
    m_thumbTabAtStart = int(W.activeTab());
    m_thumbFolder = title;
    m_keepUnreadable = true;
    if (paths.isEmpty()) {
        FinishThumbNails();
        return;
    }
    if (ThumbProgress) {
        ThumbProgress->setRange(0, int(paths.size()));
        ThumbProgress->setValue(0);
        ThumbProgress->show();
    }
    ListBox7->viewport()->setCursor(Qt::BusyCursor);
    ThumbLoader->load(paths);
}

void ThumbsArea::ThumbnailArrived(const orvane::thumbs::ThumbResult &result)
{
    // Every file listed under a picture's name keeps its place: one that
    // cannot be read (a damaged picture, or another kind of file given a
    // picture's name) shows the broken picture and says why, so no file of
    // the folder silently goes missing from the list.
    ListBox7->thumbs()->append(result, result.path.mid(result.path.lastIndexOf(W.FILE_DELIM2) + 1));
    ++W.TOTLTHMBDSP;
}

void ThumbsArea::DistinguishCaptions()
{
    const ThumbListModel *model = ListBox7->thumbs();
    const QFontMetrics metrics = ListBox7->fontMetrics();
    QStringList names, shortened;
    names.reserve(model->rowCount());
    shortened.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString name = model->index(row).data(Qt::DisplayRole).toString();
        names << name;
        shortened << metrics.elidedText(name, Qt::ElideMiddle, ListBox7->captionRect(row).width());
    }
    ListBox7->thumbs()->setDiffersAt(differingParts(names, shortened));
}

void ThumbsArea::FinishThumbNails()
{
    ListBox7->thumbs()->flush();
    DistinguishCaptions();
    // 6. A list with thumbnails can be saved.
    if (ListBox7->count() > 0)
        W.setToolEnabled(TOrvane1::Tool::Save, true);
    // 7. The status label names the folder, unless the label was given to
    // something else while the thumbnails arrived (a picture opened, another
    // tab chosen): those came later and keep the label.
    W.CURRENT_THUMBS = m_thumbFolder; // SETFOLDER may have moved on (a picture opened meanwhile)
    if (W.statusText() == m_thumbStatusAtStart && int(W.activeTab()) == m_thumbTabAtStart)
        W.setStatus(W.CURRENT_THUMBS);
    // 8. The progress bar and the busy cursor go.
    if (ThumbProgress)
        ThumbProgress->hide();
    ListBox7->viewport()->unsetCursor();
    emit thumbnailsListed();
}

void ThumbsArea::CancelThumbNails()
{
    if (!ThumbLoader->isRunning())
        return;
    ThumbLoader->cancel();
    if (ThumbProgress)
        ThumbProgress->hide();
    ListBox7->viewport()->unsetCursor();
}

bool ThumbsArea::thumbnailsRunning() const { return ThumbLoader && ThumbLoader->isRunning(); }

bool ThumbsArea::waitForThumbnails(int timeoutMs) { return ThumbLoader->waitForFinished(timeoutMs); }

// ---------------------------------------------------------------- handlers

void ThumbsArea::FitThumbnailCells()
{
    m_fitPending = false;
    const int columns = qMax(1, ThumbColumns);
    // The list lays items out in its width less a scroll bar's, so that a
    // scroll bar appearing does not rewrap the rows.
    const int usable =
        ListBox7->viewport()->width() - 4 - ListBox7->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int cell = orvane::ThumbnailCellWidth(usable, columns, kPictureSide + 10);
    const QSize size(cell, ThumbCellHeight());
    if (ListBox7->gridSize() != size)
        ListBox7->setGridSize(size);
}

int ThumbsArea::ThumbCellHeight()
{
    // One line of the names in the list's font under the style in force.
    ListBox7->ensurePolished();
    return qMax(kItemHeight, kPictureSide + 2 + ListBox7->fontMetrics().height() + 1);
}

void ThumbsArea::CMBFAVORITESChange()
{
    if (CMBFAVORITES->count() == 0 || CMBFAVORITES->currentIndex() < 0)
        return;
    const QString album = CMBFAVORITES->currentText();
    W.CURRENT_THUMBS = album;
    QStringList paths;
    try {
        for (const orvane::organizer::AlbumPicture &p : M.albums.albumPictures(album))
            paths << p.path;
    } catch (const std::exception &) {
        return; // the view stays as it was
    }
    ListThumbnailFiles(paths, album);
    W.setStatus(album);
}

void ThumbsArea::CMBSLSTHMChange()
{
    if (CMBSLSTHM->count() == 0 || CMBSLSTHM->currentIndex() < 0)
        return;
    M.doors.shows->showThumbnails(CMBSLSTHM->currentText());
}

void ThumbsArea::setAlbumChoices(const QStringList &names) { setChoices(CMBFAVORITES, names); }

void ThumbsArea::setSlideShowChoices(const QStringList &names) { setChoices(CMBSLSTHM, names); }

void ThumbsArea::CMBFILTERChange()
{
    if (W.SKIP_FLG || CMBFILTER->currentIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    W.Types.SelectFileTypeGroup(CMBFILTER->currentIndex());
    LoadThumbNails();
}

void ThumbsArea::ListBox7Click(const QModelIndex &index)
{
    if (index.isValid() && !ListBox7->selectionModel()->hasSelection())
        ListBox7->setCurrentRow(index.row());
}

void ThumbsArea::ListBox7DblClick()
{
    const QModelIndex item = ListBox7->currentIndex();
    if (ListBox7->count() == 0 || !item.isValid() || !ListBox7->selectionModel()->isSelected(item))
        return;
    // 1. Edits not saved yet are offered for saving before another picture opens.
    M.doors.editor->offerToSaveEdits();
    // 2.-3. A folder thumbnail opens its file; a bitmap thumbnail (a camera
    // or received picture not saved yet) opens its own picture, to be saved
    // in the folder for received files.
    const QString tag = item.data(ThumbListModel::TagRole).toString();
    const bool bitmap = ListBox7->thumbs()->isBitmap(item.row());
    orvane::PictureFile picture;
    if (!tag.trimmed().isEmpty() && QFileInfo(tag).isFile()) {
        W.CURRENT_PATH = tag;
        picture = orvane::ReadPictureFile(tag);
    } else {
        W.CURRENT_PATH = W.SAVETOTRAN_FOLDER + tag;
        picture.image = item.data(ThumbListModel::BitmapRole).value<QImage>();
    }
    // 4. The picture opened before becomes the previous picture.
    if (!W.HLDPATH.isEmpty() && QFileInfo(W.HLDPATH).isFile())
        M.doors.editor->setPreviousPictureFile(W.HLDPATH);
    W.HLDPATH = W.CURRENT_PATH;
    // 5. The opened picture is what rotation and filters start from, for both
    // kinds; a damaged file's warning shows in the status bar.
    M.doors.editor->openPicture(picture.image, picture.warning);
    if (!bitmap)
        M.doors.editor->openedFromFile(W.CURRENT_PATH);
    W.setActiveTab(orvane::MainTab::Edit);
}

// ---------------------------------------------------------------- the main window's steps

void ThumbsArea::connectAreas()
{
    // Progress of a folder listing, at the right of the status bar.
    ThumbProgress = new QProgressBar;
    ThumbProgress->setObjectName("ThumbProgress");
    ThumbProgress->setAccessibleName(tr("Thumbnails"));
    ThumbProgress->setToolTip(tr("Loading Thumbnails"));
    ThumbProgress->setFixedWidth(160);
    ThumbProgress->setTextVisible(false);
    W.addStatusWidget(ThumbProgress);
    ThumbProgress->hide();
    // Undo on this tab takes back the last change of marks.
    W.onToolClicked(TOrvane1::Tool::Undo, this, [this] {
        if (W.activeTab() == orvane::MainTab::ThumbNails)
            Marking->undo();
    });
}

void ThumbsArea::created()
{
    CMBFILTER->clear();
    // Every group: the older ones up to "All Picture Files", then today's formats.
    for (int i = 0; i <= W.Types.LASTGROUP; ++i)
        CMBFILTER->addItem(W.Types.FILELABEL_ARR[i]);
    CMBFILTER->setCurrentIndex(W.Types.TOTAL_FILTERS);
}

void ThumbsArea::started()
{
    // The albums the album view offers follow the albums model.
    connect(&M.albums, &orvane::models::AlbumsModel::listsChanged, this,
            [this] { setAlbumChoices(M.albums.albumNames()); });
    // And the slide shows its show view offers follow the shows model.
    setSlideShowChoices(M.shows.showNames());
    connect(&M.shows, &orvane::models::ShowsModel::showsChanged, this,
            [this] { setSlideShowChoices(M.shows.showNames()); });
    try {
        LoadThumbNails();
    } catch (...) {
    }
}

void ThumbsArea::shown()
{
    // Once the window is drawn: the albums are read meanwhile.
    setAlbumChoices(M.albums.albumNames());
}

void ThumbsArea::activated()
{
    if (ListBox7->count() == 0)
        W.setToolEnabled(TOrvane1::Tool::Save, false);
    W.setToolEnabled(TOrvane1::Tool::Undo, Marking->canUndo());
    W.setStatus(W.CURRENT_THUMBS);
    W.setCaption(W.CURRENT_THUMBS);
}

void ThumbsArea::closing()
{
    if (Info)
        Info->offerToSaveChanges();
}

void ThumbsArea::open(const QStringList &files, int)
{
    const QString &file = files.first();
    const int delim = W.InStrRev(file, W.FILE_DELIM2);
    W.SETFOLDER = delim > 0 ? file.left(delim - 1) : file;
    if (W.SETFOLDER.isEmpty())
        W.SETFOLDER = W.FILE_DELIM; // a file directly in the file system's root
    W.setCaption(W.SETFOLDER);
    LoadThumbNails();
}

void ThumbsArea::save()
{
    const QModelIndex item = ListBox7->currentIndex();
    if (!item.isValid() || !ListBox7->selectionModel()->isSelected(item))
        return;
    const QString source = item.data(ThumbListModel::TagRole).toString();
    const QVariant bitmap = item.data(ThumbListModel::BitmapRole);
    W.SaveDialog1.filter = W.WKFILTER;
    W.SaveDialog1.title = tr("Save Photo in ThumbNail to Folder");
    W.SaveDialog1.filterIndex = 3;
    // A thumbnail added as a bitmap has only a name: the dialog proposes it
    // in the folder for received pictures, where opening it would save it too.
    W.SaveDialog1.fileName = bitmap.isValid() ? W.SAVETOTRAN_FOLDER + source : source;
    const orvane::FileDialogResult chosen = W.runSaveDialog();
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // The whole picture of the thumbnail's file, not the small thumbnail; a
    // thumbnail added as a bitmap writes its own picture.
    const QImage picture = bitmap.isValid() ? bitmap.value<QImage>() : orvane::LoadPictureFile(source);
    // The file's metadata goes along (a JPEG saved as JPEG is copied without
    // re-encoding); what the chosen format cannot hold of it is told.
    const QString target = chosen.files.first();
    const orvane::SavedPicture saved =
        orvane::SaveEditedPicture(picture, bitmap.isValid() ? QString() : source, target);
    const QString where = QDir::toNativeSeparators(target);
    if (saved.note.isEmpty()) {
        W.setStatus(tr("Saved %1").arg(where));
        return;
    }
    W.setStatus(tr("Saved %1. %2").arg(where, saved.note));
    orvane::services().dialogs->warning(tr("Save Photo in ThumbNail"), tr("Saved %1.\n\n%2").arg(where, saved.note));
}

void ThumbsArea::relayout(int windowWidth)
{
    // The information panel stays only where the columns this width gives
    // still fit beside it.
    if (Info)
        Info->setVisible(windowWidth - InfoPanel::kWidthWanted >=
                         orvane::ThumbnailColumns(windowWidth) * (kPictureSide + 10) + 40);
    if (Library)
        Library->relayout(windowWidth - (Info && !Info->isHidden() ? InfoPanel::kWidthWanted : 0),
                          orvane::ThumbnailColumns(windowWidth) * (kPictureSide + 10) + 40);
    const int columns = orvane::ThumbnailColumns(windowWidth);
    if (columns == ThumbColumns)
        return;
    ThumbColumns = columns;
    const int cell = orvane::ThumbnailCellWidth(ListBox7->viewport()->width() - 4, columns, 60);
    ListBox7->setGridSize(QSize(cell, ThumbCellHeight()));
}


QMenu *ThumbsArea::menu() { return Marking->menu(); }

void ThumbsArea::print() { TPrntPrmpt1::PrintBtnClick(W, M); }

void ThumbsArea::addLibraryActions(QMenu *menu)
{
    menu->addSeparator();
    QAction *similar = menu->addAction(tr("Find similar pictures"));
    similar->setObjectName(QStringLiteral("FindSimilar"));
    similar->setToolTip(tr("The pictures of the library that look like the chosen one, nearest first"));
    QAction *copies = menu->addAction(tr("Find duplicates..."));
    copies->setObjectName(QStringLiteral("FindDuplicates"));
    copies->setToolTip(tr("Groups of copies among the library's pictures, to keep one of each"));
    connect(similar, &QAction::triggered, this, [this] {
        const QStringList chosen = Marking->chosenFiles();
        if (chosen.size() == 1 && M.doors.duplicates)
            M.doors.duplicates->findSimilar(chosen.front());
    });
    connect(copies, &QAction::triggered, this, [this] {
        if (M.doors.duplicates)
            M.doors.duplicates->findDuplicates();
    });
    connect(menu, &QMenu::aboutToShow, this, [this, similar, copies] {
        const bool library = M.catalog.isOpen() && M.doors.duplicates;
        similar->setEnabled(library && Marking->chosenFiles().size() == 1);
        copies->setEnabled(library);
    });
}
