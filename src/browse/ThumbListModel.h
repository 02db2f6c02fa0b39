#pragma once
// The thumbnails of the ThumbNails tab's list as a model: one row per listed
// file (or per picture added as a bitmap), with what the cell shows and
// tells (the path, the name, the mark of an unreadable or damaged file, the
// details a screen reader reads).
//
// A row keeps a few dozen bytes; the decoded thumbnails are kept only in a
// cache with a byte budget (least recently drawn go first). The list's
// delegate takes a row's picture from the cache and, when it is not there,
// asks for it: it is made again on worker threads of the model's own from
// the desktop's thumbnail cache (or the file, for pictures too small or too
// damaged to be cached; a bitmap row's picture from its bitmap), newest
// requests first, so the rows scrolled to fill before those scrolled past.
#include "browse/ThumbMark.h"
#include "browse/ThumbMarksOverlay.h"
#include "engines/thumbs/ThumbnailLoader.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

class ThumbListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // The picture's path, or the name of a thumbnail added as a bitmap.
        TagRole = Qt::UserRole,
        // The whole picture of a thumbnail added as a bitmap (none for files).
        BitmapRole = Qt::UserRole + 1,
        // ThumbMark::Kind of a marked thumbnail as an int; none when unmarked.
        MarkRole,
        // Where the name starts to differ from other names whose shortened
        // captions would read the same (0: no such name).
        DiffersAtRole,
    };

    // The byte budget of decoded thumbnails kept in memory: about 700
    // thumbnails of 128 x 96, several screens full.
    static constexpr qint64 kDefaultCacheBytes = 32ll << 20;
    static constexpr int kBatchMs = 60;

    explicit ThumbListModel(QObject *parent = nullptr);
    ~ThumbListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Every role the cell tells, the path among them (what a drop onto an
    // album reads); never the picture.
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    // The rows' data, and the files' addresses for a file manager.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

    // Empties the list; pictures being made for it are dropped.
    void clear();
    // A thumbnail from the loader, with the file name shown; its picture
    // goes into the cache. Rows from the loader reach the view in batches
    // (a view lays all its items out again for every insertion), at the
    // latest kBatchMs after they came, or at flush().
    void append(const orvane::thumbs::ThumbResult &result, const QString &name);
    void flush();
    // A picture without a file (a camera or received picture): the row
    // keeps the whole picture, for opening and saving. Shown at once.
    void appendBitmap(const QImage &bitmap, const QString &name);
    // The caption hints of every row (DiffersAtRole), in row order.
    void setDiffersAt(const QList<int> &at);

    bool isBitmap(int row) const;
    // What a marked row's mark tells (empty for an unmarked row).
    QString markText(int row) const { return m_markTexts.value(row); }
    // The stars, pick or reject and colour label a row's picture carries,
    // as its thumbnail shows them (from the photo catalogue).
    ThumbMarks pictureMarks(int row) const { return m_pictureMarks.value(row); }
    void setPictureMarks(int row, const ThumbMarks &marks);
    // Whether the row has a picture to show (an unreadable file has none).
    bool hasPicture(int row) const;
    // The row's thumbnail when it is in memory (it then counts as just
    // drawn), else a null image.
    QImage picture(int row) const;
    // Has the row's picture made again, on a worker thread.
    void requestPicture(int row) const;
    // True while pictures are being made again (tests, tools).
    bool fetching() const { return m_inFlight > 0 || !m_queue.isEmpty(); }

    // Options for pictures made again (the loader's box and cache).
    void setThumbOptions(const orvane::thumbs::ThumbOptions &options)
    {
        m_options = options;
        applyBudget();
    }
    // The budget asked for; the cache keeps at least the pictures of
    // `cells` cells (the view's screen full and a little more), so rows on
    // screen never push each other out and are made again over and over.
    void setCacheBudget(qint64 bytes);
    void setVisibleCells(int cells);
    qint64 cacheBudget() const { return m_pictures.maxCost(); }
    qint64 cachedBytes() const { return m_pictures.totalCost(); }
    int cachedPictures() const { return int(m_pictures.size()); }

signals:
    // No picture is being made again any more.
    void picturesIdle();

private:
    struct Entry {
        QString tag;
        QSize originalSize;
        qint64 fileSize = -1;
        int nameFrom = 0; // where the file name starts in tag
        int differsAt = 0;
        qint8 mark = -1;  // ThumbMark::Kind, -1: none
        bool bitmap = false;
        bool hasPicture = false;
    };
    QString nameOf(const Entry &entry) const { return entry.tag.mid(entry.nameFrom); }
    QString detailsOf(int row, const Entry &entry) const;
    void keepPicture(int row, const QImage &image) const;
    void startRequests();
    void pictureMade(int generation, int row, const QImage &image);
    void applyBudget();

    std::vector<Entry> m_entries;
    int m_shown = 0; // rows the view has been told of (the others wait for flush())
    QTimer *m_batch = nullptr;
    QHash<int, QString> m_markTexts; // the few marked rows: what the mark tells
    QHash<int, QImage> m_bitmaps;    // rows added as bitmaps: their whole pictures
    QHash<int, ThumbMarks> m_pictureMarks; // rows whose pictures carry marks
    mutable QCache<int, QImage> m_pictures;
    qint64 m_budget = kDefaultCacheBytes;
    int m_visibleCells = 0;
    orvane::thumbs::ThumbOptions m_options;

    QThreadPool m_pool;
    int m_generation = 0; // a new listing drops pictures made for the one before
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
    mutable QList<int> m_queue;   // rows asked for, oldest first
    mutable QSet<int> m_asked;    // rows queued or being made
    mutable bool m_startScheduled = false;
    int m_inFlight = 0;
};
