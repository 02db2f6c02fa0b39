/*
 * Gives the view one row per listed file or bitmap, each holding a small Entry. Decoded thumbnails
 * live only in a QCache keyed by row with a byte cost. Rows from append go into m_entries at once
 * but reach the view when flush runs, by timer or by call, and m_shown counts those the view
 * knows. Missing pictures are queued with requestPicture. startRequests hands them to the pool
 * newest first, up to its thread count, and pictureMade stores each result on the model's thread
 * and starts the next. m_generation lets clear discard results for an old listing, and m_alive
 * lets the destructor stop work still running.
 */
#include "browse/ThumbListModel.h"

#include "engines/codec/Codec.h"

#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {

// Rows asked for and not yet started: older ones (scrolled past) are
// forgotten and asked for again when they are drawn again.
constexpr int kMaxQueued = 256;

// The text after the last "." of a path, trimmed and in upper case.
QString upperExtension(const QString &path)
{
    // No dot gives an empty string; "photo.jpeg" gives "JPEG".
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).trimmed().toUpper();
}

} // namespace

ThumbListModel::ThumbListModel(QObject *parent) : QAbstractListModel(parent)
{
    // Only the starting limit; setCacheBudget, setVisibleCells and setThumbOptions recompute it in
    // applyBudget.
    m_pictures.setMaxCost(kDefaultCacheBytes);
    // Started by the first append of a batch and not restarted by later ones, so a row waits at
    // most kBatchMs however many follow it.
    m_batch = new QTimer(this);
    m_batch->setSingleShot(true);
    m_batch->setInterval(kBatchMs);
    connect(m_batch, &QTimer::timeout, this, &ThumbListModel::flush);
    // At least one thread, even when the ideal count is reported as 0 or less.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

ThumbListModel::~ThumbListModel()
{
    // The flag is cleared first, so tasks that have not started return at once and running ones
    // post no result. clear drops queued tasks, and waitForDone blocks until the running ones end,
    // since they hold this.
    m_alive->store(false);
    m_pool.clear();
    m_pool.waitForDone();
}

int ThumbListModel::rowCount(const QModelIndex &parent) const
{
    // Rows appended but not yet flushed are not counted.
    return parent.isValid() ? 0 : m_shown;
}

QString ThumbListModel::detailsOf(int row, const Entry &entry) const
{
    // Bitmap rows have no file, so they have no details.
    if (entry.bitmap)
        return {};
    QStringList parts;
    const QString ext = upperExtension(entry.tag);
    if (!ext.isEmpty())
        parts << tr("%1 picture", "a file format: JPG picture").arg(ext);
    if (entry.originalSize.isValid() && !entry.originalSize.isEmpty())
        parts << tr("%1 x %2 pixels").arg(entry.originalSize.width()).arg(entry.originalSize.height());
    // fileSize stays -1 when the file was missing at append. Full text might read "JPG picture,
    // 4000 x 3000 pixels, 2.3 MB".
    if (entry.fileSize >= 0)
        parts << QLocale().formattedDataSize(entry.fileSize, 1, QLocale::DataSizeTraditionalFormat);
    QString details = parts.join(QStringLiteral(", "));
    const QString marks = ThumbMarksOverlay::describe(m_pictureMarks.value(row));
    if (!marks.isEmpty())
        details = details.isEmpty() ? marks : marks + QStringLiteral("; ") + details;
    const QString marked = m_markTexts.value(row);
    if (marked.isEmpty())
        return details;
    return details.isEmpty() ? marked : marked + QLatin1Char(' ') + details;
}

QVariant ThumbListModel::data(const QModelIndex &index, int role) const
{
    // Rows past m_shown give nothing, even though their entries exist.
    if (!index.isValid() || index.row() >= m_shown)
        return {};
    const int row = index.row();
    const Entry &entry = m_entries[size_t(row)];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: // a screen reader reads the file name
        return nameOf(entry);
    case Qt::ToolTipRole: {
        const QString marked = m_markTexts.value(row);
        return marked.isEmpty() ? nameOf(entry) : nameOf(entry) + QLatin1Char('\n') + marked;
    }
    case Qt::AccessibleDescriptionRole: {
        const QString details = detailsOf(row, entry);
        return details.isEmpty() ? QVariant() : QVariant(details);
    }
    case Qt::DecorationRole: {
        // Only reads the cache; a miss shows no picture and is not asked for here.
        const QImage shown = picture(row);
        return shown.isNull() ? QVariant() : QVariant::fromValue(shown);
    }
    case TagRole:
        return entry.tag;
    case BitmapRole:
        return entry.bitmap ? QVariant::fromValue(m_bitmaps.value(row)) : QVariant();
    case MarkRole:
        // -1 means unmarked and gives no value.
        return entry.mark < 0 ? QVariant() : QVariant(int(entry.mark));
    case DiffersAtRole:
        return entry.differsAt;
    default:
        return {};
    }
}

// The picture and the bitmap are left out, so the default data-list drag encodes no images.
QMap<int, QVariant> ThumbListModel::itemData(const QModelIndex &index) const
{
    QMap<int, QVariant> roles;
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                     int(Qt::AccessibleDescriptionRole), int(TagRole)}) {
        const QVariant value = data(index, role);
        if (value.isValid())
            roles.insert(role, value);
    }
    return roles;
}

Qt::ItemFlags ThumbListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No drop flag: rows can be dragged out but nothing drops onto them.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList ThumbListModel::mimeTypes() const
{
    return {QStringLiteral("application/x-qabstractitemmodeldatalist"), QStringLiteral("text/uri-list")};
}

QMimeData *ThumbListModel::mimeData(const QModelIndexList &indexes) const
{
    // The base class packs each index's itemData into the first mime type; with no indexes it
    // gives null, and then there is no drag.
    QMimeData *data = QAbstractListModel::mimeData(indexes);
    if (!data)
        return nullptr;
    QList<QUrl> urls;
    for (const QModelIndex &index : indexes) {
        // Bitmap rows and files no longer on disk get no URL.
        if (!index.isValid() || isBitmap(index.row()))
            continue;
        const QString path = m_entries[size_t(index.row())].tag;
        if (QFileInfo(path).isFile())
            urls << QUrl::fromLocalFile(path);
    }
    if (!urls.isEmpty())
        data->setUrls(urls);
    return data;
}

void ThumbListModel::clear()
{
    beginResetModel();
    // A new generation makes pictureMade ignore pictures still being made for the old rows.
    // m_inFlight is kept, because those tasks still report back and each reduces it.
    ++m_generation;
    m_batch->stop();
    m_shown = 0;
    m_entries.clear();
    // Gives back the memory of a large listing.
    m_entries.shrink_to_fit();
    m_markTexts.clear();
    m_pictureMarks.clear();
    m_bitmaps.clear();
    m_pictures.clear();
    m_queue.clear();
    m_asked.clear();
    endResetModel();
}

void ThumbListModel::append(const orvane::thumbs::ThumbResult &result, const QString &name)
{
    // The row is the place in m_entries, which includes rows not yet shown.
    const int row = int(m_entries.size());
    Entry entry;
    entry.tag = result.path;
    // The name is the end of the path: "/a/b/c.jpg" with name "c.jpg" gives 10 - 5 = 5, and mid(5)
    // is "c.jpg". qMax keeps it at 0 for a name longer than the path.
    entry.nameFrom = qMax(0, int(result.path.size() - name.size()));
    entry.originalSize = result.originalSize;
    const QFileInfo file(result.path);
    if (file.exists())
        entry.fileSize = file.size();
    entry.hasPicture = !result.image.isNull();
    QString marked;
    // A file that failed is marked unreadable even if it was also flagged damaged.
    if (!result.ok()) {
        entry.mark = qint8(ThumbMark::Kind::Unreadable);
        marked = ThumbMark::describe(ThumbMark::Kind::Unreadable, result.error);
    } else if (result.damaged) {
        entry.mark = qint8(ThumbMark::Kind::Damaged);
        marked = ThumbMark::describe(ThumbMark::Kind::Damaged, result.warning);
    }
    m_entries.push_back(std::move(entry));
    if (!marked.isEmpty())
        m_markTexts.insert(row, marked);
    // The loader's picture goes straight into the cache, so the first paint needs no worker.
    if (!result.image.isNull())
        keepPicture(row, result.image);
    // Left running if already active, so the deadline counts from the batch's first row.
    if (!m_batch->isActive())
        m_batch->start();
}

void ThumbListModel::setPictureMarks(int row, const ThumbMarks &marks)
{
    // A row out of range or with unchanged marks sends nothing.
    if (row < 0 || row >= int(m_entries.size()) || m_pictureMarks.value(row) == marks)
        return;
    // Empty marks are removed, so the hash holds only marked rows.
    if (marks.empty())
        m_pictureMarks.remove(row);
    else
        m_pictureMarks.insert(row, marks);
    // Rows the view does not know yet send no signal; they are read when inserted.
    if (row < m_shown) {
        const QModelIndex at = index(row);
        emit dataChanged(at, at, {Qt::AccessibleDescriptionRole});
    }
}

void ThumbListModel::flush()
{
    m_batch->stop();
    if (m_shown >= int(m_entries.size()))
        return;
    // One insertion for all pending rows: with m_shown 100 and 160 entries, rows 100 to 159.
    beginInsertRows({}, m_shown, int(m_entries.size()) - 1);
    m_shown = int(m_entries.size());
    endInsertRows();
}

void ThumbListModel::appendBitmap(const QImage &bitmap, const QString &name)
{
    // Flushed first, so m_shown equals the new row and shown rows stay contiguous.
    flush();
    const int row = int(m_entries.size());
    Entry entry;
    entry.tag = name;
    entry.bitmap = true;
    entry.hasPicture = !bitmap.isNull();
    beginInsertRows({}, row, row);
    m_entries.push_back(std::move(entry));
    m_bitmaps.insert(row, bitmap);
    m_shown = row + 1;
    endInsertRows();
}

void ThumbListModel::setDiffersAt(const QList<int> &at)
{
    int first = -1, last = -1;
    // Only rows both in at and shown are compared; rows beyond at keep their value. One signal
    // spans the first to the last changed row, including unchanged rows between.
    for (int row = 0; row < qMin(int(at.size()), m_shown); ++row) {
        if (m_entries[size_t(row)].differsAt == at[row])
            continue;
        m_entries[size_t(row)].differsAt = at[row];
        if (first < 0)
            first = row;
        last = row;
    }
    if (first >= 0)
        emit dataChanged(index(first), index(last), {DiffersAtRole});
}

bool ThumbListModel::isBitmap(int row) const
{
    return row >= 0 && row < int(m_entries.size()) && m_entries[size_t(row)].bitmap;
}

bool ThumbListModel::hasPicture(int row) const
{
    return row >= 0 && row < int(m_entries.size()) && m_entries[size_t(row)].hasPicture;
}

QImage ThumbListModel::picture(int row) const
{
    // A hit also counts as just used, so it is dropped last.
    const QImage *kept = m_pictures.object(row);
    return kept ? *kept : QImage();
}

void ThumbListModel::keepPicture(int row, const QImage &image) const
{
    // A picture larger than the whole budget is not kept (QCache drops it).
    m_pictures.insert(row, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}

void ThumbListModel::setCacheBudget(qint64 bytes)
{
    // At least 1, never zero or negative.
    m_budget = qMax<qint64>(1, bytes);
    applyBudget();
}

void ThumbListModel::setVisibleCells(int cells)
{
    m_visibleCells = qMax(0, cells);
    applyBudget();
}

void ThumbListModel::applyBudget()
{
    // A thumbnail is at most box x box pixels of 4 bytes.
    const qint64 box = qMax(1, m_options.box);
    // With box 256 and 40 cells the floor is 40 * 256 * 256 * 4 = 10,485,760 bytes, so the default
    // 32 MiB budget wins; with 200 cells the floor, 52,428,800, wins.
    m_pictures.setMaxCost(qMax(m_budget, qint64(m_visibleCells) * box * box * 4));
}

void ThumbListModel::requestPicture(int row) const
{
    // Skips rows with nothing to show, rows already cached, and rows already queued or being made.
    if (!hasPicture(row) || m_pictures.contains(row) || m_asked.contains(row))
        return;
    m_asked.insert(row);
    m_queue << row;
    // The oldest rows leave both the queue and m_asked, so they can be asked for again.
    while (m_queue.size() > kMaxQueued)
        m_asked.remove(m_queue.takeFirst());
    // One zero-time call per pass of the event loop, whatever the number of rows asked during a
    // paint.
    if (!m_startScheduled) {
        m_startScheduled = true;
        // Starts after the paint that asks, so the whole screen's requests
        // are queued and the newest go first.
        QTimer::singleShot(0, const_cast<ThumbListModel *>(this), [this] {
            // requestPicture is const for the view's const calls, so the model's own state is
            // changed through const_cast.
            auto *self = const_cast<ThumbListModel *>(this);
            self->m_startScheduled = false;
            self->startRequests();
        });
    }
}

void ThumbListModel::startRequests()
{
    // At most maxThreadCount tasks run at once; takeLast serves the newest request first.
    while (m_inFlight < m_pool.maxThreadCount() && !m_queue.isEmpty()) {
        const int row = m_queue.takeLast();
        // Since it was queued, the row may have been cached or found to have no picture.
        if (!hasPicture(row) || m_pictures.contains(row)) {
            m_asked.remove(row);
            continue;
        }
        const bool bitmap = isBitmap(row);
        // The worker gets copies of all it needs; the bitmap is an implicitly shared QImage, so
        // its copy costs little.
        const QImage whole = bitmap ? m_bitmaps.value(row) : QImage();
        const QString path = m_entries[size_t(row)].tag;
        const orvane::thumbs::ThumbOptions options = m_options;
        const int generation = m_generation;
        const std::shared_ptr<std::atomic<bool>> alive = m_alive;
        ++m_inFlight;
        m_pool.start([this, row, bitmap, whole, path, options, generation, alive] {
            // The model is being destroyed: no work.
            if (!alive->load())
                return;
            QImage made;
            if (bitmap) {
                const QSize fitted = orvane::codec::fitInside(whole.size(), {options.box, options.box});
                // A bitmap already inside the box is used as it is; a larger one is scaled
                // smoothly to the fitted size.
                made = fitted == whole.size() ? whole
                                              : whole.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            } else {
                made = orvane::thumbs::makeThumbnail(path, options).image;
            }
            // The result goes back as a queued call, so pictureMade runs on the model's thread.
            if (alive->load())
                QMetaObject::invokeMethod(
                    this, [this, generation, row, made] { pictureMade(generation, row, made); },
                    Qt::QueuedConnection);
        });
    }
    // Sent from any call that finds nothing running and nothing queued, including those from
    // pictureMade.
    if (m_inFlight == 0 && m_queue.isEmpty())
        emit picturesIdle();
}

void ThumbListModel::pictureMade(int generation, int row, const QImage &image)
{
    // Each finished task reduces the count, even one from an older generation.
    --m_inFlight;
    // A result for an older listing is dropped; clear already emptied m_asked.
    if (generation == m_generation) {
        m_asked.remove(row);
        if (row < int(m_entries.size())) {
            if (image.isNull()) {
                // The file changed since it was listed and gives no picture
                // any more: the cell stays empty instead of asking again at
                // every paint.
                m_entries[size_t(row)].hasPicture = false;
            } else {
                keepPicture(row, image);
            }
            // Rows not yet shown send no signal.
            if (row < m_shown)
                emit dataChanged(index(row), index(row), {Qt::DecorationRole});
        }
    }
    // A thread is free again, so the next queued row can start.
    startRequests();
}
