/*
 * Lists the pictures on a camera, phone or folder, grouped by day, and copies the ticked ones into
 * a destination laid out by folder and name templates. ImportListModel flattens the items into
 * rows, with one heading row per day followed by that day's files, and keeps a tick per item.
 * ImportWindow runs camera detection on one single-thread pool (m_watch). Opening, listing,
 * thumbnails, import and closing all run on another single-thread pool (m_lane), so they happen
 * one after another, and m_source is only touched there or after both pools are drained. Worker
 * results return to the main thread through invokeMethod on qApp, guarded by a QPointer and by
 * m_generation, which startListing bumps so stale results are dropped. After an import the window
 * fills an album, has the catalog index the destination, and lists the device again.
 */
#include "import/ImportWindow.h"

#include "core/Services.h"
#include "engines/catalog/Catalog.h"
#include "engines/core/Routines.h"
#include "models/Models.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane::importer {

using namespace orvane::import;

namespace {

// Longest side of a thumbnail in pixels; it also sets the tile size and the list's icon size.
constexpr int kThumb = 128;

// The album an import makes: its name is kept in the albums' file, the same
// in every language.
QString albumName() { return QStringLiteral("Imported %1").arg(QDate::currentDate().toString(Qt::ISODate)); }

// SI units with one decimal in the user's locale, so 1500000 bytes reads as 1.5 MB, not MiB.
QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// Gives a widget its object name, accessible name and one hint, used both as accessible
// description and tooltip, then returns it so creation and setup fit in one assignment.
template <class W>
W *named(W *w, const char *objectName, const QString &accessible, const QString &hint)
{
    w->setObjectName(QString::fromLatin1(objectName));
    w->setAccessibleName(accessible);
    w->setAccessibleDescription(hint);
    w->setToolTip(hint);
    return w;
}

// A picture scaled for the list from its bytes (a device thumbnail, or the
// file itself when the device keeps none).
QImage thumbFrom(const QByteArray &bytes)
{
    // The bytes are already in memory, so a QBuffer lets QImageReader decode them without a file.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the picture, so portrait shots are not shown on their
    // side.
    reader.setAutoTransform(true);
    // Some formats report no size before decoding; then the image is read at full size instead of
    // being scaled while decoding. Example: 4000x3000 is read directly as 128x96.
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(kThumb, kThumb, Qt::KeepAspectRatio));
    return reader.read();
}

// Headings take a row of their own; files are tiles.
class TileDelegate : public QStyledItemDelegate {
public:
    // Keeps the view so heading rows can be sized to its viewport width.
    explicit TileDelegate(QListView *view) : QStyledItemDelegate(view), m_view(view) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A heading is as wide as the viewport minus the spacing on both sides and 8 px, but at
        // least 200. In the wrapping icon mode this forces it onto a row of its own, and the next
        // tiles start below. Example: viewport 900, spacing 4 gives 884.
        if (index.data(ImportListModel::HeadingRole).toBool())
            return QSize(std::max(200, m_view->viewport()->width() - 2 * m_view->spacing() - 8),
                         option.fontMetrics.height() + 12);
        // A tile is the thumbnail plus 40 px wide, and the thumbnail plus one text line plus 20 px
        // high, so 168 px wide.
        return QSize(kThumb + 40, kThumb + option.fontMetrics.height() + 20);
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // File rows keep the default look: check box, thumbnail and name.
        if (!index.data(ImportListModel::HeadingRole).toBool()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // Saved and restored so the bold font and pens do not leak into the painting of the next
        // rows.
        painter->save();
        QFont f = option.font;
        f.setBold(true);
        painter->setFont(f);
        painter->setPen(option.palette.color(QPalette::WindowText));
        // The day text sits bold at the bottom left, inset 4 px, with a thin line in the palette's
        // Mid colour along the row's bottom.
        painter->drawText(option.rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                          index.data(Qt::DisplayRole).toString());
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

private:
    QListView *m_view;
};

} // namespace

// ---------------------------------------------------------------- the model

void ImportListModel::setListing(const QList<Item> &items)
{
    // Builds the flat row list. Each day group adds a heading row (item -1, holding the group's
    // count), then one row per item index from g.first on. Example: groups (day A, first 0, count
    // 2) and (day B, first 2, count 1) give rows H(A,2), 0, 1, H(B,1), 2. Thumbnails are cleared
    // because they are keyed by indices into the old items.
    beginResetModel();
    m_items = items;
    m_thumbs.clear();
    m_rows.clear();
    m_checked = QList<bool>(items.size(), false);
    for (const DayGroup &g : groupByDay(items)) {
        m_rows << Row{-1, g.day, g.count};
        for (int k = g.first; k < g.first + g.count; ++k)
            m_rows << Row{k, g.day, 0};
    }
    // Default ticks: every item when New only is off; otherwise only the items not imported
    // before.
    for (int k = 0; k < m_items.size(); ++k)
        m_checked[k] = !m_newOnly || !m_items[k].alreadyImported;
    endResetModel();
    // Lets the window refresh the preview and the Import button's count.
    emit checksChanged();
}

// Stored by item index, not row. rowOfItem finds the row to repaint; an item with no row (-1)
// keeps the image but emits nothing.
void ImportListModel::setThumbnail(int item, const QImage &image)
{
    m_thumbs.insert(item, image);
    const int row = rowOfItem(item);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

// Resets every tick to the default for the new mode, discarding the user's own ticks. All rows are
// reported changed because fading, flags and check state all depend on the mode.
void ImportListModel::setNewOnly(bool on)
{
    m_newOnly = on;
    for (int k = 0; k < m_items.size(); ++k)
        m_checked[k] = !on || !m_items[k].alreadyImported;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    emit checksChanged();
}

// Linear search over the rows, run once per thumbnail that arrives.
int ImportListModel::rowOfItem(int item) const
{
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].item == item)
            return r;
    return -1;
}

// Returns copies of the ticked items in item order. Each pair index is remapped to the partner's
// place in the result, or -1 when the partner is not ticked. Example: items 0 (pair 1), 1 (pair
// 0), 2. Ticking 0 and 1 gives pairs 1 and 0. Ticking 1 and 2 gives item 1 the pair -1.
QList<Item> ImportListModel::checkedItems() const
{
    QList<Item> out;
    QHash<int, int> at;
    for (int k = 0; k < m_items.size(); ++k)
        if (m_checked[k]) {
            at.insert(k, int(out.size()));
            out << m_items[k];
            out.last().alreadyImported = false; // chosen: copied (an identical file at its place is still found)
        }
    for (Item &it : out)
        it.pair = it.pair >= 0 && at.contains(it.pair) ? at.value(it.pair) : -1;
    return out;
}

// Counts ticks over all items, headings aside.
int ImportListModel::checkedCount() const
{
    return int(std::count(m_checked.begin(), m_checked.end(), true));
}

int ImportListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ImportListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    // Heading rows answer only HeadingRole and the display/accessible text "day (count)", e.g. "No
    // date (3)" for items without a valid day.
    if (row.item < 0) {
        if (role == HeadingRole)
            return true;
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
            const QString day = row.day.isValid() ? QLocale().toString(row.day, QLocale::LongFormat)
                                                  : tr("No date");
            return QStringLiteral("%1 (%2)").arg(day).arg(row.count);
        }
        return {};
    }
    const Item &it = m_items[row.item];
    switch (role) {
    case HeadingRole:
        return false;
    case Qt::DisplayRole:
        // A RAW file that has a partner gets a "(RAW)" suffix after its name.
        return it.pair >= 0 && it.raw ? tr("%1 (RAW)", "a file name: the RAW file of a pair").arg(it.name) : it.name;
    case Qt::AccessibleTextRole:
        // Screen readers hear "imported before", since the fading is only visual.
        return it.alreadyImported ? tr("%1, imported before").arg(it.name) : it.name;
    case Qt::DecorationRole: {
        const auto thumb = m_thumbs.constFind(row.item);
        // No thumbnail loaded yet, or a null one, means no decoration until setThumbnail arrives.
        if (thumb == m_thumbs.constEnd() || thumb->isNull())
            return {};
        // With New only on, an item imported before is shown through a copy whitened at alpha 150.
        // The copy is made on every call, and the stored thumbnail stays unfaded.
        if (it.alreadyImported && m_newOnly) {
            QImage faded = thumb->convertToFormat(QImage::Format_ARGB32);
            QPainter p(&faded);
            p.fillRect(faded.rect(), QColor(255, 255, 255, 150));
            return faded;
        }
        return *thumb;
    }
    case Qt::ToolTipRole: {
        // Tooltip: folder/name, then size and short date-time, plus the native path it was
        // imported to before, when known.
        QString tip = QStringLiteral("%1/%2\n%3, %4").arg(it.folder, it.name, sizeText(it.size),
                                                          QLocale().toString(it.time, QLocale::ShortFormat));
        if (it.alreadyImported)
            tip += u'\n' + tr("Imported before: %1").arg(QDir::toNativeSeparators(it.knownAs));
        return tip;
    }
    case Qt::CheckStateRole:
        return m_checked[row.item] ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool ImportListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only tick changes are accepted. Rows imported before under New only lack
    // ItemIsUserCheckable, so the view does not offer them a tick.
    if (role != Qt::CheckStateRole || !index.isValid())
        return false;
    const Row &row = m_rows[index.row()];
    if (row.item < 0)
        return false;
    // Anything other than fully checked, a partial state included, clears the tick.
    m_checked[row.item] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    // Tells the window to recount the ticks and redo the preview.
    emit checksChanged();
    return true;
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Row &row = m_rows[index.row()];
    // Headings are enabled but neither selectable nor checkable.
    if (row.item < 0)
        return Qt::ItemIsEnabled;
    // With "New only", what was imported before is greyed out and left out.
    if (m_newOnly && m_items[row.item].alreadyImported)
        return Qt::ItemIsSelectable;
    // An ordinary file row: enabled, selectable and checkable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

// ---------------------------------------------------------------- the window

ImportWindow::ImportWindow(orvane::models::Models &models, const QString &rootFolder, QWidget *parent)
    : QDialog(parent), M(models), m_root(rootFolder)
{
    setObjectName(QStringLiteral("ImportWindow"));
    setWindowTitle(tr("Import from Camera, Phone or Card"));
    setAccessibleName(windowTitle());
    // m_lane serialises all work on the device handle. m_watch only detects cameras, so detection
    // never queues behind a listing or import.
    m_lane = new QThreadPool(this);
    m_lane->setMaxThreadCount(1);
    m_watch = new QThreadPool(this);
    m_watch->setMaxThreadCount(1);
    m_store = std::make_shared<ImportStore>();
    QString error;
    // On failure the store is dropped, and workers are handed a null store pointer from then on.
    if (!m_store->open(ImportStore::pathFor(m_root), &error))
        m_store.reset(); // imports still work; "imported before" then knows only the library
    m_model = new ImportListModel(this);
    build();
    // Devices are polled every 3 s. The catalog timer is single-shot, so files arriving within 2 s
    // are indexed in one pass.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(3000);
    connect(m_pollTimer, &QTimer::timeout, this, &ImportWindow::pollDevices);
    m_pollTimer->start();
    m_catalogTimer = new QTimer(this);
    m_catalogTimer->setSingleShot(true);
    m_catalogTimer->setInterval(2000);
    connect(m_catalogTimer, &QTimer::timeout, this, &ImportWindow::catalogArrived);
    // The first poll runs once the event loop resumes, after construction has finished.
    QTimer::singleShot(0, this, &ImportWindow::pollDevices);
}

// Order matters. Running work is cancelled, the generation is bumped so the thumbnail loop and
// queued callbacks stop, and polling stops. Then both pools are drained, so no task still uses
// m_source when it is moved out. Pending main-thread callbacks find their QPointer null and do
// nothing.
ImportWindow::~ImportWindow()
{
    if (m_cancel)
        m_cancel->store(true);
    ++m_generation;
    m_pollTimer->stop();
    m_lane->waitForDone();
    m_watch->waitForDone();
    m_lane->start([source = std::move(m_source)]() mutable { source.reset(); }); // closed on the lane
    m_lane->waitForDone();
}

void ImportWindow::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("From:"), this));
    DeviceBox = named(new QComboBox(this), "DeviceBox", tr("Device"),
                      tr("The camera, phone or folder to import from"));
    DeviceBox->setMinimumWidth(320);
    // Placeholder without item data; devicesFound removes entries without data.
    DeviceBox->addItem(tr("No camera or phone found"));
    top->addWidget(DeviceBox, 1);
    FolderBtn = named(new QPushButton(tr("Folder..."), this), "FolderBtn",
                      tr("Import from a folder"),
                      tr("A memory card, a phone mounted as a disk or any folder with pictures"));
    top->addWidget(FolderBtn);
    NewOnlyBox = named(new QCheckBox(tr("New only"), this), "NewOnlyBox", tr("New only"),
                       tr("Leave out the pictures imported before (greyed out)"));
    NewOnlyBox->setChecked(true);
    top->addWidget(NewOnlyBox);
    layout->addLayout(top);

    FilesView = named(new QListView(this), "FilesView", tr("Pictures on the device"),
                      tr("Newest first, by day; tick the pictures to import"));
    FilesView->setViewMode(QListView::IconMode);
    FilesView->setResizeMode(QListView::Adjust);
    FilesView->setMovement(QListView::Static);
    FilesView->setWrapping(true);
    FilesView->setSpacing(4);
    FilesView->setUniformItemSizes(false);
    FilesView->setIconSize(QSize(kThumb, kThumb));
    FilesView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FilesView->setItemDelegate(new TileDelegate(FilesView));
    FilesView->setModel(m_model);
    layout->addWidget(FilesView, 1);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("To:"), this), 0, 0);
    // The destination starts as the user's Pictures folder.
    DestEdit = named(new QLineEdit(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), this), "DestEdit",
                     tr("Destination folder"), tr("The folder the pictures go into"));
    grid->addWidget(DestEdit, 0, 1);
    DestBtn = named(new QPushButton(tr("Browse..."), this), "DestBtn",
                    tr("Choose the destination folder"), tr("Choose the destination folder"));
    grid->addWidget(DestBtn, 0, 2);
    grid->addWidget(new QLabel(tr("Folders:"), this), 1, 0);
    FolderTemplateBox = named(new QComboBox(this), "FolderTemplateBox", tr("Folder template"),
                              tr("Folders under the destination: {yyyy} {MM} {dd}, {yyyy-MM-dd}, {camera}"));
    FolderTemplateBox->setEditable(true);
    FolderTemplateBox->addItems({QString::fromLatin1(kDefaultFolderTemplate), QStringLiteral("{yyyy}/{MM}"),
                                 QStringLiteral("{yyyy-MM-dd}"), QString()});
    grid->addWidget(FolderTemplateBox, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Names:"), this), 2, 0);
    NameTemplateBox = named(new QComboBox(this), "NameTemplateBox", tr("Name template"),
                            tr("File names: {name} as on the camera, {date} {time}, {camera}"));
    NameTemplateBox->setEditable(true);
    NameTemplateBox->addItems({QString::fromLatin1(kDefaultNameTemplate), QString::fromLatin1(kDatedNameTemplate)});
    grid->addWidget(NameTemplateBox, 2, 1, 1, 2);
    PreviewLabel = named(new QLabel(this), "PreviewLabel", tr("Preview"),
                         tr("Where the first picture will go"));
    PreviewLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(PreviewLabel, 3, 1, 1, 2);
    layout->addLayout(grid);

    auto *options = new QHBoxLayout;
    DeleteAfterBox = named(new QCheckBox(tr("Delete from the device after import"), this), "DeleteAfterBox",
                           tr("Delete from the device after import"),
                           tr("Only pictures whose copy was checked are deleted; you are asked first"));
    options->addWidget(DeleteAfterBox);
    AlbumBox = named(new QCheckBox(tr("Album \"%1\"").arg(albumName()), this),
                     "AlbumBox", tr("Make an album of the import"),
                     tr("List the imported pictures in an album named after today"));
    options->addWidget(AlbumBox);
    options->addStretch(1);
    layout->addLayout(options);

    auto *bottom = new QHBoxLayout;
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1", tr("Import progress"),
                         tr("Bytes copied of all"));
    // The range 0..1000 gives tenths of a percent; progressed scales bytes to it.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    bottom->addWidget(ProgressBar1, 1);
    ProgressLabel = named(new QLabel(this), "ProgressLabel", tr("Progress"),
                          tr("Files, bytes and time left"));
    bottom->addWidget(ProgressLabel, 1);
    ImportBtn = named(new QPushButton(tr("Import"), this), "ImportBtn", tr("Import"),
                      tr("Copy the ticked pictures"));
    // Enter in the dialog starts the import.
    ImportBtn->setDefault(true);
    bottom->addWidget(ImportBtn);
    CancelBtn = named(new QPushButton(tr("Cancel"), this), "CancelBtn", tr("Cancel"),
                      tr("Stop the import; the pictures copied so far stay"));
    // Cancel is enabled only while busy; setBusy toggles it.
    CancelBtn->setEnabled(false);
    bottom->addWidget(CancelBtn);
    CloseBtn = named(new QPushButton(tr("Close"), this), "CloseBtn", tr("Close"),
                     tr("Close the import window"));
    bottom->addWidget(CloseBtn);
    layout->addLayout(bottom);
    SummaryLabel = named(new QLabel(this), "SummaryLabel", tr("Summary"),
                         tr("What the device holds and what the last import did"));
    SummaryLabel->setWordWrap(true);
    layout->addWidget(SummaryLabel);
    resize(900, 680);

    connect(FolderBtn, &QPushButton::clicked, this, &ImportWindow::chooseFolder);
    connect(DestBtn, &QPushButton::clicked, this, &ImportWindow::chooseDestination);
    connect(NewOnlyBox, &QCheckBox::toggled, m_model, &ImportListModel::setNewOnly);
    // Any tick, destination or template change recomputes the preview and whether Import is
    // allowed.
    connect(m_model, &ImportListModel::checksChanged, this, &ImportWindow::updatePreview);
    connect(DestEdit, &QLineEdit::textChanged, this, &ImportWindow::updatePreview);
    connect(FolderTemplateBox, &QComboBox::currentTextChanged, this, &ImportWindow::updatePreview);
    connect(NameTemplateBox, &QComboBox::currentTextChanged, this, &ImportWindow::updatePreview);
    connect(ImportBtn, &QPushButton::clicked, this, &ImportWindow::startImport);
    // Sets the flag shared with the running listing or import; the worker itself decides when to
    // stop.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        if (m_cancel)
            m_cancel->store(true);
    });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    // Item data: 0 is the folder entry, k+1 is camera k, and -1 is a typed source. Only camera
    // entries reopen when chosen again; the minus one turns the data back into an index.
    connect(DeviceBox, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        const int camera = DeviceBox->itemData(index).toInt() - 1;
        if (camera < 0 || camera >= m_cameras.size())
            return;
        const DetectedCamera c = m_cameras[camera];
        startListing([c](QString *error) { return openCamera(c.model, c.port, error); });
    });
    // Sets the preview and the disabled Import button before any device is listed.
    updatePreview();
}

void ImportWindow::pollDevices()
{
    // Skipped while a detection is still running or while a listing or import is busy.
    if (m_polling || m_busy)
        return;
    m_polling = true;
    QPointer<ImportWindow> self(this);
    const int generation = m_generation.load();
    m_watch->start([self, generation, this] {
        const auto cameras = detectCameras();
        // Posted to qApp so the result is handled on the main thread. The generation check drops
        // it when a listing started meanwhile or the window is gone.
        QMetaObject::invokeMethod(qApp, [self, generation, cameras, this] {
            if (!self || generation != m_generation.load())
                return;
            m_polling = false;
            // An empty result leaves the device box as it is.
            if (cameras)
                devicesFound(*cameras);
        });
    });
}

// An unchanged list returns early, so the 3 s poll does not disturb the box. Otherwise the camera
// entries are rebuilt, the previous choice is restored by its text when still present, and when
// nothing is open the first camera is chosen and listed.
void ImportWindow::devicesFound(const QList<DetectedCamera> &cameras)
{
    if (cameras == m_cameras)
        return;
    const QString current = DeviceBox->currentText();
    m_cameras = cameras;
    // The folder entry (data 0) stays; the cameras (data 1..n) are replaced.
    for (int k = DeviceBox->count() - 1; k >= 0; --k)
        if (!DeviceBox->itemData(k).isValid() || DeviceBox->itemData(k).toInt() != 0) // "No camera" has no data
            DeviceBox->removeItem(k);
    for (int k = 0; k < cameras.size(); ++k)
        DeviceBox->addItem(QStringLiteral("%1 (%2)").arg(cameras[k].model, cameras[k].port), k + 1);
    // Nothing left at all: the placeholder returns.
    if (DeviceBox->count() == 0)
        DeviceBox->addItem(tr("No camera or phone found"));
    const int again = DeviceBox->findText(current);
    if (again >= 0)
        DeviceBox->setCurrentIndex(again);
    else if (!m_haveSource && !cameras.isEmpty()) {
        // A camera plugged in while nothing is open: listed at once.
        const int index = DeviceBox->findData(1);
        DeviceBox->setCurrentIndex(index);
        const DetectedCamera c = cameras.first();
        startListing([c](QString *error) { return openCamera(c.model, c.port, error); });
    }
}

void ImportWindow::chooseFolder()
{
    // The picker starts in the home folder.
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Import from a Folder"), QDir::homePath());
    if (!folder.isEmpty())
        openSource(folder);
}

void ImportWindow::chooseDestination()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Import into"), DestEdit->text());
    if (!folder.isEmpty())
        DestEdit->setText(folder);
}

void ImportWindow::openSource(const QString &spec)
{
    // A spec without a colon, or any existing folder (so a Windows drive path also counts), is
    // treated as a folder.
    if (!spec.contains(u':') || QFileInfo(spec).isDir()) {
        // A folder: one entry for it, kept among the cameras.
        const QString text = tr("Folder %1").arg(QDir::toNativeSeparators(spec));
        int index = DeviceBox->findText(text);
        if (index < 0) {
            // Only one folder entry is kept: every data-0 entry goes before the new one is put at
            // the top. An item without data also reads as 0, so the placeholder goes too.
            for (int k = DeviceBox->count() - 1; k >= 0; --k)
                if (DeviceBox->itemData(k).toInt() == 0)
                    DeviceBox->removeItem(k);
            DeviceBox->insertItem(0, text, 0);
            index = 0;
        }
        DeviceBox->setCurrentIndex(index);
    } else {
        DeviceBox->addItem(spec, -1);
        DeviceBox->setCurrentIndex(DeviceBox->count() - 1);
    }
    // import::openSource is the library's opener, not this method.
    startListing([spec](QString *error) { return import::openSource(spec, error); });
}

void ImportWindow::startListing(std::function<std::unique_ptr<Source>(QString *)> open)
{
    if (m_busy)
        return;
    // The new generation invalidates pending thumbnails, polls and earlier listings.
    const int generation = ++m_generation;
    setBusy(true);
    SummaryLabel->setText(tr("Reading the device..."));
    m_model->setListing({});
    // Import stays impossible until this listing reports a device.
    m_haveSource = false;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    // The store is captured by shared pointer, so the worker keeps it alive.
    auto store = m_store;
    QPointer<ImportWindow> self(this);
    // The library lookup is offered only when the catalog is open at the time of the call.
    catalog::Catalog *library = M.catalog.isOpen() ? &M.catalog.catalogue() : nullptr;
    m_lane->start([this, self, generation, open, cancel, store, library] {
        // m_source is only written on the lane thread; the destructor touches it only after the
        // pools are drained.
        m_source.reset(); // the previous device is closed first: one camera handle at a time
        QString error;
        // Held shared so later lane tasks can keep a local copy while m_source is replaced.
        std::shared_ptr<Source> source(open(&error).release());
        Listing listing;
        QString name;
        if (source) {
            ContentLookup known;
            if (library)
                known = [library](quint64 hash, qint64 size) {
                    const QStringList paths = library->pathsWithContent(hash, size);
                    return paths.isEmpty() ? QString() : paths.first();
                };
            listing = listSource(*source, store.get(), known, cancel.get());
            name = source->displayName();
            // A listing error replaces any opening error.
            error = listing.error;
        }
        // Set even when opening failed, so a failed device leaves no source behind.
        m_source = source;
        QMetaObject::invokeMethod(qApp, [self, generation, listing, name, error] {
            if (self && generation == self->m_generation.load())
                self->listingDone(listing, name, error);
        });
    });
}

void ImportWindow::listingDone(const Listing &listing, const QString &deviceName, const QString &error)
{
    // A failed open yields no name, which keeps Import disabled.
    m_haveSource = !deviceName.isEmpty();
    setBusy(false);
    m_deviceName = deviceName;
    m_model->setListing(listing.items);
    int fresh = 0;
    for (const Item &it : listing.items)
        fresh += it.alreadyImported ? 0 : 1;
    if (!error.isEmpty())
        SummaryLabel->setText(error);
    else
        SummaryLabel->setText(tr("%1: %2 files, %3 new")
                                  .arg(deviceName, QString::number(listing.items.size()), QString::number(fresh)));
    updatePreview();
    emit listed();
    // Thumbnails start only after the list is shown, behind this listing on the lane.
    loadThumbnails();
}

void ImportWindow::loadThumbnails()
{
    // A snapshot of the items, so thumbnail indices match the model's items while the generation
    // is unchanged.
    const QList<Item> items = m_model->items();
    const int generation = m_generation.load();
    QPointer<ImportWindow> self(this);
    // Cleared here; startImport sets it so the loop ends after the current item, and the import
    // waiting on the lane can start.
    m_stopThumbs = false;
    m_lane->start([this, self, items, generation] {
        const std::shared_ptr<Source> source = m_source;
        if (!source)
            return;
        for (int k = 0; k < items.size(); ++k) {
            // An import asked for goes first; the thumbnails come again after it.
            if (generation != m_generation.load() || m_stopThumbs.load())
                return;
            const Item &it = items[k];
            QByteArray bytes = source->thumbnail(it);
            // The whole file is read only for still, non-RAW pictures between 1 byte and 40 MiB
            // (41,943,040 bytes).
            if (bytes.isEmpty() && !it.video && !it.raw && it.size > 0 && it.size < (40 << 20)) {
                // No thumbnail of its own: the picture itself, scaled.
                bytes.reserve(it.size);
                QString error;
                // The sink appends each chunk and returns true to keep reading.
                source->read(it, [&bytes](const char *data, qint64 size) { bytes.append(data, size); return true; },
                             nullptr, &error);
            }
            const QImage image = bytes.isEmpty() ? QImage() : thumbFrom(bytes);
            if (image.isNull())
                continue;
            // Posted one by one, so tiles fill in as they are decoded.
            QMetaObject::invokeMethod(qApp, [self, generation, k, image] {
                if (self && generation == self->m_generation.load())
                    self->m_model->setThumbnail(k, image);
            });
        }
    });
}

Destination ImportWindow::destination() const
{
    Destination d;
    // A relative path is resolved against the process's working directory.
    d.folder = QFileInfo(DestEdit->text().trimmed()).absoluteFilePath();
    d.folderTemplate = FolderTemplateBox->currentText().trimmed();
    d.nameTemplate = NameTemplateBox->currentText().trimmed();
    return d;
}

void ImportWindow::updatePreview()
{
    const Destination d = destination();
    // The folder template is checked first, and its problem wins. An empty destination overrides
    // both, checked on the raw text because the absolute path is never empty.
    QString problem = checkTemplate(d.folderTemplate, true);
    if (problem.isEmpty())
        problem = checkTemplate(d.nameTemplate, false);
    if (DestEdit->text().trimmed().isEmpty())
        problem = tr("no destination folder");
    if (!problem.isEmpty()) {
        // Shown in red and escaped, since the label renders rich text.
        PreviewLabel->setText(QStringLiteral("<span style='color:#b00020'>%1</span>").arg(problem.toHtmlEscaped()));
        ImportBtn->setEnabled(false);
        return;
    }
    const QList<Item> checked = m_model->checkedItems();
    // Without ticks, the preview uses a made-up camera file taken now.
    Item sample;
    if (!checked.isEmpty()) {
        sample = checked.first();
    } else {
        sample.name = QStringLiteral("IMG_0001.JPG");
        sample.folder = QStringLiteral("/DCIM/100CANON");
        sample.time = QDateTime::currentDateTime();
    }
    PreviewLabel->setText(tr("e.g. %1").arg(
        QDir::toNativeSeparators(plannedPath(sample, d, m_deviceName.isEmpty() ? tr("Camera") : m_deviceName))
            .toHtmlEscaped()));
    // Import needs an idle window, at least one tick and an open device. The label carries the
    // count, e.g. "Import 12".
    ImportBtn->setEnabled(!m_busy && !checked.isEmpty() && m_haveSource);
    ImportBtn->setText(checked.isEmpty() ? tr("Import") : tr("Import %1", "a button: import this many pictures").arg(checked.size()));
}

void ImportWindow::setBusy(bool busy)
{
    m_busy = busy;
    CancelBtn->setEnabled(busy);
    // The file list and Close stay usable while busy.
    for (QWidget *w : std::initializer_list<QWidget *>{DeviceBox, FolderBtn, NewOnlyBox, DestEdit, DestBtn,
                                                       FolderTemplateBox, NameTemplateBox, DeleteAfterBox, AlbumBox})
        w->setEnabled(!busy);
    updatePreview();
}

void ImportWindow::startImport()
{
    if (m_busy || !m_haveSource)
        return;
    const QList<Item> items = m_model->checkedItems();
    if (items.isEmpty())
        return;
    const bool deleteAfter = DeleteAfterBox->isChecked();
    // When deleting after import, the user must confirm first; a "no" cancels the whole import.
    if (deleteAfter
        && !services().dialogs->yesNo(windowTitle(),
                                      tr("Delete the %1 pictures from %2 once each copy is checked?")
                                          .arg(items.size())
                                          .arg(m_deviceName)))
        return;
    m_stopThumbs = true;
    setBusy(true);
    // m_arrived collects this import's paths for the album.
    m_arrived.clear();
    ProgressBar1->setValue(0);
    SummaryLabel->setText(tr("Importing..."));
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    ImportOptions options;
    options.destination = destination();
    options.all = true; // the user chose these
    options.deleteAfter = deleteAfter;
    QPointer<ImportWindow> self(this);
    // Called on the worker thread; each update is posted to the main thread and dropped if the
    // window is gone.
    options.progress = [self](const ImportProgress &p) {
        QMetaObject::invokeMethod(qApp, [self, p] {
            if (self)
                self->progressed(p);
        });
    };
    options.imported = [self](const QString &path, const Item &) {
        QMetaObject::invokeMethod(qApp, [self, path] {
            if (self)
                self->arrived({path});
        });
    };
    auto store = m_store;
    // The lane runs one task at a time, and startListing refuses while busy, so m_source cannot
    // change under the import.
    m_lane->start([this, self, items, options, cancel, store]() mutable {
        options.cancel = cancel.get();
        const std::shared_ptr<Source> source = m_source;
        const ImportResult result = importItems(*source, items, store.get(), options);
        QMetaObject::invokeMethod(qApp, [self, result] {
            if (self)
                self->importDone(result);
        });
    });
}

void ImportWindow::progressed(const ImportProgress &p)
{
    // Example: 300 MB of 1.2 GB gives 250 on the 0..1000 bar; no total gives 0.
    ProgressBar1->setValue(p.bytesTotal > 0 ? int(p.bytesDone * 1000 / p.bytesTotal) : 0);
    QString text = tr("%1 of %2 files, %3 of %4")
                       .arg(p.filesDone)
                       .arg(p.filesTotal)
                       .arg(sizeText(p.bytesDone), sizeText(p.bytesTotal));
    // A negative estimate means none, and the time is left out.
    if (p.secondsLeft >= 0)
        text = tr("%1, about %2 s left", "files and bytes copied, then the time left")
                   .arg(text, QString::number(qRound(p.secondsLeft)));
    ProgressLabel->setText(text);
}

void ImportWindow::catalogArrived()
{
    // The library reads what arrived (the destination becomes one of its
    // folders; files it holds already are not read again).
    if (m_toCatalog.isEmpty() || !M.catalog.isOpen())
        return;
    m_toCatalog.clear();
    // The whole destination folder is indexed, not each path.
    M.catalog.index({destination().folder});
}

void ImportWindow::arrived(const QStringList &paths)
{
    m_arrived << paths;
    m_toCatalog << paths;
    // The timer starts on the first arrival and is not restarted by later ones, so indexing runs
    // at most every 2 s during an import.
    if (M.catalog.isOpen() && !m_catalogTimer->isActive())
        m_catalogTimer->start();
}

void ImportWindow::importDone(const ImportResult &result)
{
    m_lastResult = result;
    setBusy(false);
    // A cancelled import leaves the bar where it stopped.
    ProgressBar1->setValue(result.cancelled ? ProgressBar1->value() : 1000);
    QString text = summaryText(result);
    if (!result.fatal.isEmpty())
        text += QStringLiteral("\n") + result.fatal;
    // At most five failed files are named.
    for (const QString &f : result.failed.mid(0, 5))
        text += u'\n' + tr("Failed: %1", "a file that was not imported").arg(f);
    SummaryLabel->setText(text);
    if (AlbumBox->isChecked() && !m_arrived.isEmpty()) {
        const QString album = albumName();
        const QString stamp = FlopDate(QDateTime::currentDateTime());
        orvane::models::AlbumsModel::Batch batch(M.albums);
        // The album's header record is created only once, with type " A". Each arrived file then
        // adds a "DA" entry with its native path, file name and today's stamp.
        if (!M.albums.recordExists(QStringLiteral(" A"), album)) {
            organizer::RecordDetails header;
            header.recordType = QStringLiteral(" A");
            header.name = album;
            header.lastUpdated = stamp;
            M.albums.saveRecord(album, header);
        }
        for (const QString &path : std::as_const(m_arrived))
            M.albums.addEntry(QStringLiteral("DA"), QDir::toNativeSeparators(path), album, QFileInfo(path).fileName(),
                              QString(), QString(), stamp);
    }
    // Indexes the remaining arrivals now instead of waiting for the timer.
    m_catalogTimer->stop();
    catalogArrived();
    // The listing again, so what came is now "imported before".
    const int generation = m_generation.load();
    QPointer<ImportWindow> self(this);
    auto store = m_store;
    // Lists the device again, with no library lookup and no cancel flag. The summary is kept
    // across listingDone, which would overwrite it. importFinished is emitted only when this
    // listing is shown, so a new listing started meanwhile suppresses it.
    m_lane->start([this, self, generation, store] {
        const std::shared_ptr<Source> source = m_source;
        if (!source)
            return;
        const Listing listing = listSource(*source, store.get(), {});
        const QString name = source->displayName();
        QMetaObject::invokeMethod(qApp, [self, generation, listing, name] {
            if (!self || generation != self->m_generation.load())
                return;
            const QString summary = self->SummaryLabel->text();
            self->listingDone(listing, name, listing.error);
            self->SummaryLabel->setText(summary);
            emit self->importFinished();
        });
    });
}

} // namespace orvane::importer
