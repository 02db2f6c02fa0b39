// The ThumbNails tab: the thumbnail list of one folder (or album or slide
// show) and the three choice boxes above it.
//
// A folder listing (LoadThumbNails) reads the folder on the GUI thread, then
// hands the picture files to the thumbnail loader, which decodes them at
// thumbnail size on worker threads (through the desktop's thumbnail cache)
// and delivers them in listing order. Each decoded picture becomes an item as
// it arrives. A file that cannot be read, wholly or in part, keeps its
// place with a mark (ThumbMark) and says why in its tool tip and accessible
// description. Each item tells a screen reader its file name and details;
// the chosen one is drawn highlighted by its cell. A newer listing cancels
// the one in progress. The end of the listing (counter, Save button, status
// label) happens when the last thumbnail has arrived.
#include "engines/thumbs/ThumbnailLoader.h"
#include "core/PictureFiles.h"
#include "browse/ThumbsArea.h"
#include "browse/ThumbMark.h"
#include "browse/InfoPanel.h"
#include "browse/ThumbToolTips.h"
#include "edit/EditArea.h"
#include "edit/SaveWithMetadata.h"
#include "organizer/OrganizeArea.h"
#include "slideshow/SlideShowArea.h"
#include "engines/core/FileTypes.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "print/TPrntPrmpt1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kItemHeight = 102;
constexpr int kPictureSide = 85;
// The item data holding the picture of a thumbnail added as a bitmap.
constexpr int kBitmapRole = Qt::UserRole + 1;

// The text after the last "." of a listed path, trimmed and in upper case.
QString listedExtension(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).trimmed().toUpper();
}

// The caption label's property: where its name starts to differ from other
// names whose shortened captions would read the same (0: no such name).
constexpr char kDiffersAt[] = "DiffersAt";

// A name shortened to width. Shortened in the middle, so the start and the
// extension stay readable; when the part that tells it from a neighbour
// (from differsAt on) would be cut, the shown part is moved there instead:
// "…2024 Lake C… (copy).JPG".
QString captionText(const QString &name, int differsAt, const QFontMetrics &metrics, int width)
{
    const QString middle = metrics.elidedText(name, Qt::ElideMiddle, width);
    if (middle == name || differsAt <= 0 || differsAt >= name.size())
        return middle;
    const QChar dots(0x2026);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 && name.size() - dot <= 6 ? name.mid(dot) : QString();
    const QString body = name.left(name.size() - ext.size());
    const int from = qMax(0, qMin(int(differsAt), int(body.size())) - 3);
    QString best;
    for (int length = 1; from + length <= body.size(); ++length) {
        QString text = (from > 0 ? QString(dots) : QString()) + body.mid(from, length);
        if (from + length < body.size())
            text += dots;
        text += ext;
        if (metrics.horizontalAdvance(text) > width)
            break;
        best = text;
    }
    return best.isEmpty() ? middle : best;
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
    for (const QList<int> &group : std::as_const(same)) {
        if (group.size() < 2)
            continue;
        for (int i : group) {
            int longest = 0;
            for (int j : group) {
                if (i == j)
                    continue;
                int common = 0;
                while (common < names[i].size() && common < names[j].size() && names[i][common] == names[j][common])
                    ++common;
                longest = qMax(longest, common);
            }
            at[i] = longest;
        }
    }
    return at;
}

// What a screen reader tells of a thumbnail besides its name.
QString thumbDetails(const orvane::thumbs::ThumbResult &result)
{
    QStringList parts;
    const QString ext = listedExtension(result.path);
    if (!ext.isEmpty())
        parts << QStringLiteral("%1 picture").arg(ext);
    if (result.originalSize.isValid() && !result.originalSize.isEmpty())
        parts << QStringLiteral("%1 x %2 pixels").arg(result.originalSize.width()).arg(result.originalSize.height());
    const QFileInfo file(result.path);
    if (file.exists())
        parts << QLocale::c().formattedDataSize(file.size(), 1, QLocale::DataSizeTraditionalFormat);
    return parts.join(QStringLiteral(", "));
}

// A choice box offers these names, none of them chosen.
void setChoices(QComboBox *box, const QStringList &names)
{
    box->clear();
    box->addItems(names);
    box->setCurrentIndex(-1);
}

} // namespace

ThumbsArea::ThumbsArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::ThumbNails) {}

void ThumbsArea::build()
{
    auto *layout = new QVBoxLayout(page());
    auto *choices = new QHBoxLayout;
    CMBFILTER = makeControl<QComboBox>(page(), "CMBFILTER", "Picture types", "Select Picture Types to Show");
    CMBFAVORITES = makeControl<QComboBox>(page(), "CMBFAVORITES", "Photo albums", "Select Photo Album to Show");
    CMBSLSTHM = makeControl<QComboBox>(page(), "CMBSLSTHM", "Slide shows", "Select Slide Show to Show");
    for (QComboBox *box : {CMBFILTER, CMBFAVORITES, CMBSLSTHM}) {
        box->setMinimumWidth(180);
        choices->addWidget(box, 1);
    }
    layout->addLayout(choices);
    ListBox7 = makeControl<QListWidget>(page(), "ListBox7", "Thumbnails", QString());
    ListBox7->setViewMode(QListView::IconMode);
    ListBox7->setResizeMode(QListView::Adjust);
    ListBox7->setMovement(QListView::Static);
    // Thumbnails can be dragged onto an album or play list of the Organize tab.
    ListBox7->setDragEnabled(true);
    ListBox7->setDragDropMode(QAbstractItemView::DragOnly);
    ListBox7->setDefaultDropAction(Qt::CopyAction);
    ListBox7->setUniformItemSizes(true);
    ListBox7->setSpacing(0);
    ListBox7->setGridSize(QSize(150, kItemHeight));
    // The information panel beside the list follows the chosen thumbnail; the
    // splitter lets the user narrow or close it.
    auto *split = new QSplitter(Qt::Horizontal, page());
    split->setObjectName(QStringLiteral("ThumbsSplitter"));
    split->addWidget(ListBox7);
    Info = new InfoPanel(split);
    split->addWidget(Info);
    ToolTips = new ThumbToolTips(this);
    // A caption written from the panel shows in the tool tip from then on.
    connect(Info, &InfoPanel::captionSaved, ToolTips, &ThumbToolTips::forget);
    split->setStretchFactor(0, 1);
    split->setCollapsible(0, false);
    layout->addWidget(split, 1);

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

    connect(CMBFILTER, &QComboBox::currentIndexChanged, this, [this] { CMBFILTERChange(); });
    connect(CMBFAVORITES, &QComboBox::activated, this, [this] { CMBFAVORITESChange(); });
    connect(CMBSLSTHM, &QComboBox::activated, this, [this] { CMBSLSTHMChange(); });
    // The cells draw the chosen thumbnail's highlight: those chosen before
    // and now are drawn again.
    connect(ListBox7, &QListWidget::itemSelectionChanged, this, [this] {
        QList<QPointer<QWidget>> now;
        for (QListWidgetItem *item : ListBox7->selectedItems())
            if (QWidget *cell = ListBox7->itemWidget(item))
                now << cell;
        for (const QPointer<QWidget> &cell : std::as_const(m_highlighted))
            if (cell)
                cell->update();
        for (const QPointer<QWidget> &cell : std::as_const(now))
            cell->update();
        m_highlighted = now;
    });
    connect(ListBox7, &QListWidget::itemClicked, this, &ThumbsArea::ListBox7Click);
    connect(ListBox7, &QListWidget::itemDoubleClicked, this, [this] { ListBox7DblClick(); });
    connect(ListBox7, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        // A thumbnail added as a bitmap has no file yet: nothing to show.
        const bool file = item && !item->data(kBitmapRole).isValid();
        Info->showPicture(file ? item->data(Qt::UserRole).toString() : QString());
    });

    ThumbLoader = new orvane::thumbs::ThumbnailLoader(this);
    orvane::thumbs::ThumbOptions options;
    options.box = orvane::thumbs::boxForDisplay(kPictureSide, qApp ? qApp->devicePixelRatio() : 1.0);
    ThumbLoader->setOptions(options);
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::thumbnailReady, this, &ThumbsArea::ThumbnailArrived);
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::progress, this, [this](int, int done, int total) {
        if (ThumbProgress) {
            ThumbProgress->setMaximum(total);
            ThumbProgress->setValue(done);
        }
    });
    connect(ThumbLoader, &orvane::thumbs::ThumbnailLoader::finished, this, [this] { FinishThumbNails(); });
}

// ---------------------------------------------------------------- items

// One thumbnail: the item (its tag, the Qt::UserRole data, is the picture's
// path or the given name), an 85 x 85 picture centred at the top and the name
// below it. A click on the picture selects its item; a double click opens it.
// Resting the pointer on a picture file's thumbnail shows its details.
static QListWidgetItem *addThumbItem(ThumbsArea *area, const QImage &picture, const QString &tag,
                                     const QString &name, int labelX, int labelWidth, bool fitCell = true,
                                     bool fromFile = true)
{
    QListWidget *list = area->ListBox7;
    auto *item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, tag);
    // What a screen reader reads for the item: its file name (the details
    // are its description).
    item->setData(Qt::AccessibleTextRole, name);
    item->setToolTip(name);
    const int height = list->gridSize().height();
    item->setSizeHint(QSize(list->gridSize().width(), height));
    auto *cell = new QWidget;
    cell->setObjectName("ThumbItem");
    cell->setFixedHeight(height);
    auto *image = new TImage(cell);
    image->setObjectName("ThumbImage");
    image->setAccessibleName(name);
    image->setFixedSize(kPictureSide, kPictureSide);
    image->setWrapMode(TImage::WrapMode::Fit);
    if (picture.height() > 0)
        image->setBitmap(picture);
    auto *label = new QLabel(cell);
    label->setObjectName("ThumbLabel");
    label->setProperty("TagString", name);
    label->setAccessibleName(name);
    label->setToolTip(name);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption stays inside its own cell: a long name is shortened in the
    // middle (the extension stays readable) instead of running under the
    // next thumbnail's caption. The whole name is the tool tip.
    const int labelHeight = qMax(25, height - kPictureSide - 2);
    const auto placeLabel = [label, name, labelX, labelWidth, labelHeight, fitCell](int cellWidth) {
        const int width = fitCell ? qMax(16, qMin(labelWidth, cellWidth - labelX - 4)) : labelWidth;
        label->setGeometry(labelX, kPictureSide + 2, width, labelHeight);
        label->setText(captionText(name, label->property(kDiffersAt).toInt(), label->fontMetrics(), width));
    };
    placeLabel(list->gridSize().width());
    // The picture stays centred in the cell as the grid's width follows the
    // window; the caption is shortened again for the new width (and when
    // the part that tells it from its neighbours was found).
    EventHook::install(cell, [cell, image, placeLabel, list, item](QEvent *event) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::User) {
            image->move(qMax(0, (cell->width() - image->width()) / 2), 0);
            placeLabel(cell->width());
        } else if (event->type() == QEvent::Paint && item->isSelected()) {
            // The chosen thumbnail: a frame and a tint in the list's
            // selection colour (the cell covers the list's own highlight).
            QPainter paint(cell);
            QColor colour = list->palette().color(QPalette::Highlight);
            paint.setPen(QPen(colour, 3));
            colour.setAlpha(70);
            paint.setBrush(colour);
            paint.drawRoundedRect(QRectF(cell->rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        }
        return false;
    });
    image->move(qMax(0, (item->sizeHint().width() - kPictureSide) / 2), 0);
    QObject::connect(image, &TImage::clicked, list, [area, list, item] {
        list->setCurrentItem(item);
        area->ListBox7Click(item);
    });
    QObject::connect(image, &TImage::doubleClicked, list, [area, list, item] {
        list->setCurrentItem(item);
        area->ListBox7DblClick();
    });
    if (fromFile) {
        for (QWidget *over : {static_cast<QWidget *>(image), static_cast<QWidget *>(label)})
            EventHook::install(over, [area, over, image, tag](QEvent *event) {
                if (event->type() == QEvent::ToolTip)
                    // A damaged file's reason (the picture's description) stays below the details.
                    return area->ToolTips->toolTipEvent(over, static_cast<QHelpEvent *>(event), tag,
                                                        image->accessibleDescription());
                if (event->type() == QEvent::Leave)
                    area->ToolTips->left(over);
                return false;
            });
    }
    list->setItemWidget(item, cell);
    return item;
}

// Marks a thumbnail whose file cannot be read (wholly or in part): the mark
// over its picture, and the reason in the item's tool tip and the picture's
// accessible description.
static void markThumbItem(QListWidget *list, QListWidgetItem *item, ThumbMark::Kind kind, const QString &reason)
{
    QWidget *cell = list->itemWidget(item);
    auto *image = cell ? cell->findChild<TImage *>("ThumbImage") : nullptr;
    if (!image)
        return;
    new ThumbMark(kind, image);
    const QString text = ThumbMark::describe(kind, reason);
    item->setToolTip(item->toolTip() + QLatin1Char('\n') + text);
    const QString details = item->data(Qt::AccessibleDescriptionRole).toString();
    item->setData(Qt::AccessibleDescriptionRole, details.isEmpty() ? text : text + QLatin1Char(' ') + details);
    image->setToolTip(item->toolTip());
    image->setAccessibleDescription(text);
}

void ThumbsArea::AddThumbNailBitmap(const QImage &bitmap, const QString &name)
{
    // A thumbnail without a file keeps its whole picture, for opening and saving.
    addThumbItem(this, bitmap, name, name, 42, 160, false, false)->setData(kBitmapRole, bitmap);
    ++W.TOTLTHMBDSP;
    if (ListBox7->count() > 0)
        W.SaveBtn->setEnabled(true);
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
    ListBox7->clear();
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
    ListBox7->clear();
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
    const QString name = result.path.mid(result.path.lastIndexOf(W.FILE_DELIM2) + 1);
    QListWidgetItem *item = addThumbItem(this, result.image, result.path, name, 0, 250);
    item->setData(Qt::AccessibleDescriptionRole, thumbDetails(result));
    if (!result.ok())
        markThumbItem(ListBox7, item, ThumbMark::Kind::Unreadable, result.error);
    else if (result.damaged)
        markThumbItem(ListBox7, item, ThumbMark::Kind::Damaged, result.warning);
    ++W.TOTLTHMBDSP;
}

void ThumbsArea::DistinguishCaptions()
{
    QStringList names, shortened;
    QList<QLabel *> labels;
    for (int i = 0; i < ListBox7->count(); ++i) {
        QWidget *cell = ListBox7->itemWidget(ListBox7->item(i));
        auto *label = cell ? cell->findChild<QLabel *>("ThumbLabel") : nullptr;
        if (!label)
            continue;
        const QString name = label->property("TagString").toString();
        labels << label;
        names << name;
        shortened << label->fontMetrics().elidedText(name, Qt::ElideMiddle, label->width());
    }
    const QList<int> at = differingParts(names, shortened);
    for (int i = 0; i < labels.size(); ++i) {
        if (labels[i]->property(kDiffersAt).toInt() == at[i])
            continue;
        labels[i]->setProperty(kDiffersAt, at[i]);
        QEvent again(QEvent::User);
        QCoreApplication::sendEvent(labels[i]->parentWidget(), &again);
    }
}

void ThumbsArea::FinishThumbNails()
{
    DistinguishCaptions();
    // 6. A list with thumbnails can be saved.
    if (ListBox7->count() > 0)
        W.SaveBtn->setEnabled(true);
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
    for (int i = 0; i < ListBox7->count(); ++i) {
        QListWidgetItem *item = ListBox7->item(i);
        if (item->sizeHint() == size)
            continue;
        item->setSizeHint(size);
        if (QWidget *widget = ListBox7->itemWidget(item)) {
            widget->setFixedHeight(size.height());
            if (auto *label = widget->findChild<QLabel *>("ThumbLabel"))
                label->resize(label->width(), qMax(25, size.height() - kPictureSide - 2));
        }
    }
}

int ThumbsArea::ThumbCellHeight()
{
    // A label like the names', polished by the style in force.
    QLabel probe(ListBox7->viewport());
    probe.setObjectName("ThumbLabel");
    probe.ensurePolished();
    return qMax(kItemHeight, kPictureSide + 2 + probe.fontMetrics().height() + 1);
}

void ThumbsArea::CMBFAVORITESChange()
{
    if (CMBFAVORITES->count() == 0 || CMBFAVORITES->currentIndex() < 0)
        return;
    W.Organizer->ShowAlbumThumbnails(CMBFAVORITES->currentText());
}

void ThumbsArea::CMBSLSTHMChange()
{
    if (CMBSLSTHM->count() == 0 || CMBSLSTHM->currentIndex() < 0)
        return;
    W.SlideShows->ShowSlideShowThumbnails(CMBSLSTHM->currentText());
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

void ThumbsArea::ListBox7Click(QListWidgetItem *item)
{
    if (item && ListBox7->selectedItems().isEmpty())
        ListBox7->setCurrentItem(item);
}

void ThumbsArea::ListBox7DblClick()
{
    QListWidgetItem *item = ListBox7->currentItem();
    if (ListBox7->count() == 0 || !item || !item->isSelected())
        return;
    // 1. Edits not saved yet are offered for saving before another picture opens.
    W.ChkSaveEdits();
    // 2.-3. A folder thumbnail opens its file; a bitmap thumbnail (a camera
    // or received picture not saved yet) opens its own picture, to be saved
    // in the folder for received files.
    const QString tag = item->data(Qt::UserRole).toString();
    orvane::PictureFile picture;
    if (!tag.trimmed().isEmpty() && QFileInfo(tag).isFile()) {
        W.CURRENT_PATH = tag;
        picture = orvane::ReadPictureFile(tag);
    } else {
        W.CURRENT_PATH = W.SAVETOTRAN_FOLDER + tag;
        picture.image = item->data(kBitmapRole).value<QImage>();
    }
    // 4. The picture opened before becomes the previous picture.
    if (!W.HLDPATH.isEmpty() && QFileInfo(W.HLDPATH).isFile())
        W.Editor->setPreviousPictureFile(W.HLDPATH);
    W.HLDPATH = W.CURRENT_PATH;
    // 5. The opened picture is what rotation and filters start from, for both
    // kinds; a damaged file's warning shows in the status bar.
    W.Editor->OpenInEditor(picture.image, picture.warning);
    if (!item->data(kBitmapRole).isValid())
        W.Editor->OpenedFromFile(W.CURRENT_PATH);
    W.setActiveTab(orvane::MainTab::Edit);
}

// ---------------------------------------------------------------- the main window's steps

void ThumbsArea::connectAreas()
{
    // Progress of a folder listing, at the right of the status bar.
    ThumbProgress = new QProgressBar(W.StatusBar1);
    ThumbProgress->setObjectName("ThumbProgress");
    ThumbProgress->setAccessibleName("Thumbnails");
    ThumbProgress->setToolTip("Loading Thumbnails");
    ThumbProgress->setFixedWidth(160);
    ThumbProgress->setTextVisible(false);
    W.StatusBar1->addPermanentWidget(ThumbProgress);
    ThumbProgress->hide();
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
    try {
        LoadThumbNails();
    } catch (...) {
    }
}

void ThumbsArea::activated()
{
    if (ListBox7->count() == 0)
        W.SaveBtn->setEnabled(false);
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
    QListWidgetItem *item = ListBox7->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString source = item->data(Qt::UserRole).toString();
    const QVariant bitmap = item->data(kBitmapRole);
    W.SaveDialog1.filter = W.WKFILTER;
    W.SaveDialog1.title = "Save Photo in ThumbNail to Folder";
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
        W.setStatus("Saved " + where);
        return;
    }
    W.setStatus("Saved " + where + ". " + saved.note);
    orvane::services().dialogs->warning("Save Photo in ThumbNail", "Saved " + where + ".\n\n" + saved.note);
}

void ThumbsArea::relayout(int windowWidth)
{
    // The information panel stays only where the columns this width gives
    // still fit beside it.
    if (Info)
        Info->setVisible(windowWidth - InfoPanel::kWidthWanted >=
                         orvane::ThumbnailColumns(windowWidth) * (kPictureSide + 10) + 40);
    const int columns = orvane::ThumbnailColumns(windowWidth);
    if (columns == ThumbColumns)
        return;
    ThumbColumns = columns;
    const int cell = orvane::ThumbnailCellWidth(ListBox7->viewport()->width() - 4, columns, 60);
    ListBox7->setGridSize(QSize(cell, ThumbCellHeight()));
}

void TOrvane1::LoadThumbNails() { Thumbs->LoadThumbNails(); }
void TOrvane1::AddThumbNailBitmap(const QImage &bitmap, const QString &name) { Thumbs->AddThumbNailBitmap(bitmap, name); }

void ThumbsArea::print() { TPrntPrmpt1::PrintBtnClick(W); }
