#pragma once
// The print window's three jobs, drawn on any paged paint device (a QPrinter
// for a system printer or a PDF file, a QPdfWriter in tests). No widgets: a
// job takes plain values and may run on a worker thread (QPainter may paint
// on a printer from one thread at a time).
#include "engines/print/PrintLayout.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QPagedPaintDevice;

namespace orvane::print {

// What every job needs besides its rows.
struct JobContext {
    QString title;        // the job's title (printed centred in each header)
    QString date, time;   // printed in each header (the locale's short forms)
    int fontMultiplier = 1;
    // Reads a listed picture scaled to fit the box (device units); a null
    // picture when it cannot be read. Called on the job's thread.
    std::function<QImage(const QString &path, QSize box)> loadPicture;
    // Called after each row (done of total) with the row's picture, if any.
    std::function<void(int done, int total, const QImage &picture)> progress;
    const std::atomic<bool> *cancel = nullptr;
    // Called when a job stops on cancel, before the document is closed, so a
    // printer can drop what it was given (QPrinter::abort).
    std::function<void()> abort;
};

// How a job ended, chosen where it stopped.
enum class JobOutcome {
    NotRun,            // no job has run (or it is still drawing)
    Printed,           // every page was given to the device
    NothingToPrint,    // no picture, or a list without rows
    PrinterNotStarted, // the device could not be opened for painting
    PageRefused,       // the device did not take a new page
    PrinterError,      // the device reported an error when the document was closed
    Cancelled,         // stopped on cancel; the device was told to drop the job
};

struct JobResult {
    JobOutcome outcome = JobOutcome::NotRun;
    QString error;            // why nothing (or not everything) was printed
    int pages = 0;
    QStringList missing;      // listed pictures that could not be read

    bool ok() const { return outcome == JobOutcome::Printed; }
    bool cancelled() const { return outcome == JobOutcome::Cancelled; }
};

// A picture placed as the preview shows it on the paper.
struct PictureJob {
    QImage picture;
    QString description;
    QRect previewRect;        // the preview inside the paper panel (pixels)
    QSize panel;              // the paper panel's size (pixels)
};

struct AlbumRow {
    QString path;
    QString description;
    QString lastUpdated;
};

struct ShowRow {
    QString path;
    QString effect;
    QString time;
    QString type;
    QString lastUpdated;
};

JobResult printPicture(QPagedPaintDevice &device, const PictureJob &job, const JobContext &context);
JobResult printAlbumList(QPagedPaintDevice &device, const QList<AlbumRow> &rows, const JobContext &context);
JobResult printSlideShowList(QPagedPaintDevice &device, const QList<ShowRow> &pictures,
                             const QList<ShowRow> &audio, const JobContext &context);

} // namespace orvane::print
