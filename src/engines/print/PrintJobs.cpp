/*
 * Draws the three print jobs (one picture, an album list, a slide show list) on a paged paint
 * device and reports how each ended. Each job first checks that it has something to print, then
 * opens a PageWriter, which starts painting and scales a notional page to the device's size. The
 * list jobs take their row layout from PrintLayout and draw it row by row. Before each row they
 * check for cancel, start a new page and header where the layout says, draw, then report progress.
 * One JobResult travels through the job and collects the page count, unreadable pictures and the
 * first failure. finish() closes the document and keeps any outcome already set.
 */
#include "engines/print/PrintJobs.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QCoreApplication>

namespace orvane::print {

namespace {

// One job on one device: the painter, the page scale and the fonts.
class PageWriter {
public:
    // The scale comes from the device's own width and height. For example, a 4800 x 6000 device on
    // the 8 x 10 picture page gives 600 device units per page unit both ways. A device that
    // reports no vertical DPI counts as 72, so fontPixelSize never gets 0.
    PageWriter(QPagedPaintDevice &device, const JobContext &context, double pageX, double pageY)
        : m_device(device), m_context(context)
    {
        m_size = QSize(device.width(), device.height());
        m_scale = PageScale::of(m_size, pageX, pageY);
        m_dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 72;
    }

    // Fails on an empty device size as well as on a painter that will not start. In both cases
    // nothing is drawn and the document is never opened. On success the first page already exists,
    // so pages starts at 1 and newPage() counts each later page.
    bool begin(JobResult &result)
    {
        if (m_size.isEmpty() || !m_painter.begin(&m_device)) {
            result.outcome = JobOutcome::PrinterNotStarted;
            result.error = QCoreApplication::translate("PrintJobs", "The printer could not be started. Check that a printer is chosen and "
                                          "ready, or print to a PDF file.");
            return false;
        }
        m_painter.setRenderHint(QPainter::TextAntialiasing);
        result.pages = 1;
        return true;
    }

    // Returns QPainter::end()'s result, which finish() uses to choose between Printed and
    // PrinterError.
    bool end() { return m_painter.end(); }

    QPainter &painter() { return m_painter; }
    const PageScale &scale() const { return m_scale; }
    QSize size() const { return m_size; }

    // Sets the pixel size from the canvas size, the context's multiplier and the device DPI. For
    // example, the row size 15 at multiplier 1 on a 600 DPI device is 15 x 0.55 / 72 x 600 =
    // 68.75, which rounds to 69 px.
    void setFontSize(int canvasSize)
    {
        QFont f = m_painter.font();
        f.setPixelSize(fontPixelSize(canvasSize, m_context.fontMultiplier, m_dpi));
        m_painter.setFont(f);
    }

    // One line of text with its top-left corner at a device position: no
    // wrap, never clipped to its measured box.
    void textAt(QPoint at, const QString &text)
    {
        // The box is exactly the measured text, so top-left alignment puts the text's corner on
        // the given point.
        const QFontMetrics fm = m_painter.fontMetrics();
        const QRect box(at, QSize(fm.horizontalAdvance(text), fm.height()));
        m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text);
    }
    void textAtUnits(double x, double y, const QString &text) { textAt(m_scale.at(x, y), text); }

    // A refused page leaves result.pages unchanged and sets PageRefused. The caller then stops and
    // closes through finish(), which keeps that outcome.
    bool newPage(JobResult &result)
    {
        if (!m_device.newPage()) {
            result.outcome = JobOutcome::PageRefused;
            result.error = QCoreApplication::translate("PrintJobs", "The printer did not take a new page.");
            return false;
        }
        ++result.pages;
        return true;
    }

    // Each header text gets its own font size. A centred text ignores its x: it is placed half of
    // the leftover device width in from the left. Afterwards the font goes back to the row size,
    // so rows drawn after a header use it without setting it themselves.
    void header(ListKind kind, int pageNo)
    {
        m_painter.setPen(Qt::black);
        for (const HeaderText &t : pageHeader(kind, m_context.title, m_context.date, m_context.time, pageNo)) {
            setFontSize(t.fontSize);
            if (t.centred) {
                const int width = m_painter.fontMetrics().horizontalAdvance(t.text);
                textAt(QPoint((m_size.width() - width) / 2, m_scale.y(t.y)), t.text);
            } else {
                textAtUnits(t.x, t.y, t.text);
            }
        }
        setFontSize(kRowFontSize);
    }

    // Without a cancel flag a job never counts as cancelled.
    bool cancelled() const { return m_context.cancel && m_context.cancel->load(); }

private:
    QPagedPaintDevice &m_device;
    const JobContext &m_context;
    QPainter m_painter;
    QSize m_size;
    PageScale m_scale;
    double m_dpi = 72;
};

// Does nothing when no progress callback is set.
void report(const JobContext &context, int done, int total, const QImage &picture = {})
{
    if (context.progress)
        context.progress(done, total, picture);
}

// Ends a job: closes the document. A cancelled job draws nothing more and
// tells the device to drop what it was given; a job without an earlier
// failure has printed unless closing the document fails.
JobResult finish(PageWriter &writer, JobResult result, bool cancelled, const JobContext &context)
{
    // The device is told to drop the job before the painter is closed, as the abort callback's
    // contract asks.
    if (cancelled) {
        result.outcome = JobOutcome::Cancelled;
        if (context.abort)
            context.abort();
    }
    // The painter is closed on every path through finish(), including cancel and a refused page.
    const bool closed = writer.end();
    // An outcome set earlier (Cancelled, PageRefused) is kept even when closing succeeds. Only a
    // job that ran to its end becomes Printed or PrinterError.
    if (result.outcome == JobOutcome::NotRun) {
        result.outcome = closed ? JobOutcome::Printed : JobOutcome::PrinterError;
        if (!closed)
            result.error = QCoreApplication::translate("PrintJobs", "The printer reported an error; the printout may be incomplete.");
    }
    return result;
}

// Used before any device is opened, so the result keeps 0 pages and no painting has begun.
JobResult nothingToPrint(const QString &why)
{
    JobResult result;
    result.outcome = JobOutcome::NothingToPrint;
    result.error = why;
    return result;
}

} // namespace

// A null picture returns NothingToPrint without touching the device. This job never checks the
// cancel flag.
JobResult printPicture(QPagedPaintDevice &device, const PictureJob &job, const JobContext &context)
{
    if (job.picture.isNull())
        return nothingToPrint(QCoreApplication::translate("PrintJobs", "There is no picture to print."));
    JobResult result;
    PageWriter writer(device, context, kPicturePageX, kPicturePageY);
    if (!writer.begin(result))
        return result;
    // Both the picture rectangle and the description's position come from the preview's place on
    // the paper panel. This keeps the page in line with what the window showed.
    const PicturePlacement place = placePicture(job.previewRect, job.panel, writer.size());
    writer.header(ListKind::Picture, 1);
    writer.textAt(place.description, job.description);
    // The whole picture stretched into the rectangle, scaled the fast way.
    writer.painter().setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The whole source image is drawn into the placed rectangle, with no aspect correction beyond
    // the preview's own.
    writer.painter().drawImage(place.picture, job.picture, job.picture.rect());
    report(context, 1, 1);
    return finish(writer, result, false, context);
}

// Rows are drawn in the given order. Each row's layout comes from the list computed up front,
// index for index.
JobResult printAlbumList(QPagedPaintDevice &device, const QList<AlbumRow> &rows, const JobContext &context)
{
    if (rows.isEmpty())
        return nothingToPrint(QCoreApplication::translate("PrintJobs", "The album has no pictures to print."));
    JobResult result;
    PageWriter writer(device, context, kListPageX, kListPageY);
    if (!writer.begin(result))
        return result;
    QStringList descriptions;
    for (const AlbumRow &row : rows)
        descriptions << row.description;
    // Only the descriptions matter to the layout: a split description moves the date to its second
    // line.
    const QList<AlbumRowLayout> layout = albumRows(descriptions, writer.size());
    QPainter &p = writer.painter();
    for (int i = 0; i < rows.size(); ++i) {
        // Checked before each row, so rows already drawn stay drawn and the device is then told to
        // abort.
        if (writer.cancelled())
            return finish(writer, result, true, context);
        const AlbumRowLayout &r = layout.at(i);
        // When the layout asks for a new page and the device refuses, the job ends with
        // PageRefused instead of drawing over the old page.
        if (r.newPage && !writer.newPage(result))
            return finish(writer, result, false, context);
        if (r.header)
            writer.header(ListKind::Album, r.page);
        const AlbumRow &row = rows.at(i);
        // Without a loader every picture counts as unreadable, so every row's path lands in
        // missing.
        const QImage picture = context.loadPicture ? context.loadPicture(row.path, r.thumbnail.size()) : QImage();
        // An unreadable picture gets a grey outline of its square, with the notice inset by one
        // twentieth of the square's side.
        if (picture.isNull()) {
            result.missing << row.path;
            p.setPen(QPen(Qt::gray, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.thumbnail);
            p.setPen(Qt::black);
            writer.textAt(r.thumbnail.topLeft() + QPoint(r.thumbnail.width() / 20, r.thumbnail.height() / 20),
                          QCoreApplication::translate("PrintJobs", "Picture not found"));
        } else {
            // Kept in its proportions, at the top of the square (level with
            // the description), centred across it.
            QSize size = picture.size().scaled(r.thumbnail.size(), Qt::KeepAspectRatio);
            // A very thin picture can scale to a zero side, for example a 4000 x 10 image into a
            // 300 x 300 square gives 300 x 0, so each side is kept at least 1.
            size = size.expandedTo(QSize(1, 1));
            const QRect target(r.thumbnail.x() + (r.thumbnail.width() - size.width()) / 2, r.thumbnail.y(),
                               size.width(), size.height());
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.drawImage(target, picture, picture.rect());
        }
        const SplitText text = splitDescription(row.description);
        writer.textAt(r.description, text.first);
        if (!text.second.isEmpty())
            writer.textAt(r.secondLine, text.second);
        // albumRows already put the date on the description's last line.
        writer.textAt(r.date, row.lastUpdated);
        // The progress callback gets the row's picture, which is a null image for a missing one.
        report(context, i + 1, rows.size(), picture);
    }
    return finish(writer, result, false, context);
}

JobResult printSlideShowList(QPagedPaintDevice &device, const QList<ShowRow> &pictures, const QList<ShowRow> &audio,
                             const JobContext &context)
{
    if (pictures.isEmpty() && audio.isEmpty())
        return nothingToPrint(QCoreApplication::translate("PrintJobs", "The slide show has no pictures or music to print."));
    JobResult result;
    PageWriter writer(device, context, kListPageX, kListPageY);
    if (!writer.begin(result))
        return result;
    // One layout covers both lists: the picture rows come first, then the audio rows after a gap.
    const QList<ShowRowLayout> layout = slideShowRows(pictures.size(), audio.size());
    const int total = int(layout.size());
    for (int i = 0; i < total; ++i) {
        if (writer.cancelled())
            return finish(writer, result, true, context);
        const ShowRowLayout &r = layout.at(i);
        if (r.newPage && !writer.newPage(result))
            return finish(writer, result, false, context);
        if (r.header)
            writer.header(ListKind::SlideShow, r.page);
        // slideShowRows marks exactly the first pictures.size() rows as non-audio. That makes i a
        // valid index into pictures here and i - pictures.size() a valid index into audio below.
        if (!r.audio) {
            const ShowRow &row = pictures.at(i);
            // Picture paths are cut to their last 50 characters. Audio paths below are printed
            // whole.
            writer.textAtUnits(kShowPathX, r.y, pathEnding(row.path));
            writer.textAtUnits(kShowEffectX, r.y, row.effect);
            writer.textAtUnits(kShowTimeX, r.y, row.time);
            writer.textAtUnits(kShowDateX, r.y, row.lastUpdated);
        } else {
            const ShowRow &row = audio.at(i - pictures.size());
            writer.textAtUnits(kShowPathX, r.y, row.path);
            // An audio row has no effect. Its type goes in the time column.
            writer.textAtUnits(kShowTimeX, r.y, row.type);
            writer.textAtUnits(kShowDateX, r.y, row.lastUpdated);
        }
        report(context, i + 1, total);
    }
    return finish(writer, result, false, context);
}

} // namespace orvane::print
