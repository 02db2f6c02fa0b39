/*
 * Collects the video size, frame rate, format, quality and file name for exporting a slide show,
 * then runs an ExportJob and shows its progress and outcome. ExportBtnClick checks the path and
 * the encoders, creates m_job and starts it, and the job's progressed and finished signals drive
 * the bar and the two labels. While m_job exists, setRunning keeps the inputs locked, and Cancel,
 * Escape or closing the window only ask the job to stop. finished hands the job over for deletion
 * and unlocks the inputs, and the destructor cancels any job still running before freeing it.
 */
#include "slideshow/ExportVideoDialog.h"

#include "core/Services.h"
#include "widgets/Controls.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace orvane::video;

namespace {

// One row of the Format combo box: the text shown, the file extension it writes, and whether it
// uses VP9 and Opus rather than H.264 and AAC, which is what tells the two MKV rows apart.
struct FormatChoice {
    const char *label;
    const char *extension;
    bool vp9;
};
// Row order matches the combo box indexes that fileName and chosenSettings use to look up a row.
const FormatChoice kFormats[] = {
    {QT_TRANSLATE_NOOP("ExportVideoDialog", "MP4 (H.264 + AAC), plays everywhere"), "mp4", false},
    {QT_TRANSLATE_NOOP("ExportVideoDialog", "WebM (VP9 + Opus), for the web"), "webm", true},
    {QT_TRANSLATE_NOOP("ExportVideoDialog", "MKV (H.264 + AAC)"), "mkv", false},
    {QT_TRANSLATE_NOOP("ExportVideoDialog", "MKV (VP9 + Opus)"), "mkv", true},
};

// Replaces characters that file names may not hold, and control characters, with underscores, then
// trims the result; "Trip: 2/3" becomes "Trip_ 2_3", and a name that ends up blank becomes "Slide
// Show".
QString safeFileName(QString name)
{
    for (QChar &c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = QLatin1Char('_');
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Slide Show") : name;
}

} // namespace

ExportVideoDialog::ExportVideoDialog(ExportShow show, QWidget *parent) : QDialog(parent), m_show(std::move(show))
{
    setObjectName("ExportVideoDialog");
    setWindowTitle(tr("Export Video - %1").arg(m_show.name));
    setAccessibleName(tr("Export Video"));
    setAccessibleDescription(tr("Saves the slide show %1 as a video file").arg(m_show.name));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    CMBSIZE = makeControl<QComboBox>(this, "CMBSIZE", tr("Video size"), tr("Width and height of the video in pixels"));
    for (const QSize &s : offeredSizes())
        CMBSIZE->addItem(tr("%1 x %2", "width x height in pixels").arg(s.width()).arg(s.height()), s);
    // Preselects the second of the offered sizes.
    CMBSIZE->setCurrentIndex(1);
    form->addRow(tr("&Size:"), CMBSIZE);
    CMBFPS = makeControl<QComboBox>(this, "CMBFPS", tr("Frame rate"), tr("Frames per second of the video"));
    for (int fps : offeredFrameRates())
        CMBFPS->addItem(tr("%1 frames per second").arg(fps), fps);
    // Each frame rate is stored as the item's data, and chosenSettings reads it back from there.
    CMBFPS->setCurrentIndex(CMBFPS->findData(30));
    form->addRow(tr("&Frame rate:"), CMBFPS);
    CMBFORMAT = makeControl<QComboBox>(this, "CMBFORMAT", tr("Format"), tr("The video's file format and codecs"));
    for (const FormatChoice &f : kFormats)
        CMBFORMAT->addItem(tr(f.label));
    form->addRow(tr("F&ormat:"), CMBFORMAT);
    SPNQUALITY = makeControl<QSpinBox>(this, "SPNQUALITY", tr("Quality"),
                                       tr("0 to 100: higher gives a sharper picture and a larger file"));
    SPNQUALITY->setRange(0, 100);
    SPNQUALITY->setValue(70);
    form->addRow(tr("&Quality:"), SPNQUALITY);
    auto *fileRow = new QHBoxLayout;
    EDTFILE = makeControl<QLineEdit>(this, "EDTFILE", tr("File name"), tr("Where the video is saved"));
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // The default name ends in ".mp4" because the first format row is selected at start.
    EDTFILE->setText(QDir(folder).filePath(safeFileName(m_show.name) + ".mp4"));
    fileRow->addWidget(EDTFILE, 1);
    BrowseBtn = makeControl<QPushButton>(this, "BrowseBtn", tr("Browse"), tr("Choose where the video is saved"));
    BrowseBtn->setText(tr("&Browse..."));
    fileRow->addWidget(BrowseBtn);
    auto *fileLabel = new QLabel(tr("File &name:"), this);
    fileLabel->setBuddy(EDTFILE);
    form->addRow(fileLabel, fileRow);
    // Copies each input's tool tip into its accessible description.
    for (QWidget *w : std::initializer_list<QWidget *>{CMBSIZE, CMBFPS, CMBFORMAT, SPNQUALITY, EDTFILE, BrowseBtn})
        w->setAccessibleDescription(w->toolTip());

    ProgressBar1 = makeControl<QProgressBar>(this, "ProgressBar1", tr("Export progress"), QString());
    // The bar runs from 0 to 1000 so that progressed can move it in tenths of a percent.
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    layout->addWidget(ProgressBar1);
    LBLTIMELEFT = makeControl<QLabel>(this, "LBLTIMELEFT", tr("Time left"), QString());
    layout->addWidget(LBLTIMELEFT);
    LBLSTATUS = makeControl<QLabel>(this, "LBLSTATUS", tr("Export status"), QString());
    LBLSTATUS->setWordWrap(true);
    LBLSTATUS->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBLSTATUS->setText(tr("%1 pictures, %2 long.")
                           .arg(QString::number(m_show.timeline.slides.size()), lengthText(m_show.timeline.lengthMs)));
    layout->addWidget(LBLSTATUS);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ExportBtn = makeControl<QPushButton>(this, "ExportBtn", tr("Export"), tr("Write the video file"));
    ExportBtn->setText(tr("&Export"));
    ExportBtn->setDefault(true);
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel"), tr("Stop the export; no file is left behind"));
    CancelBtn->setText(tr("&Cancel"));
    CloseBtn = makeControl<QPushButton>(this, "CloseBtn", tr("Close"), tr("Close this window"));
    CloseBtn->setText(tr("C&lose"));
    for (QPushButton *b : {ExportBtn, CancelBtn, CloseBtn}) {
        b->setAccessibleDescription(b->toolTip());
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(BrowseBtn, &QPushButton::clicked, this, &ExportVideoDialog::BrowseBtnClick);
    connect(ExportBtn, &QPushButton::clicked, this, &ExportVideoDialog::ExportBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &ExportVideoDialog::CancelBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &ExportVideoDialog::reject);
    // Changing the format rewrites the extension of the typed file name to match it.
    connect(CMBFORMAT, &QComboBox::currentIndexChanged, this, [this] { EDTFILE->setText(fileName()); });
    // Locks nothing yet: Export and the inputs start enabled, Cancel disabled.
    setRunning(false);
    resize(520, sizeHint().height());
}

ExportVideoDialog::~ExportVideoDialog()
{
    // Asks the worker to stop before the reset destroys the job.
    if (m_job)
        m_job->cancel();
    m_job.reset(); // waits for the worker
}

QString ExportVideoDialog::fileName() const
{
    // The index is clamped so that -1, when nothing is selected, still picks a valid row.
    const FormatChoice &f = kFormats[qBound(0, CMBFORMAT->currentIndex(), int(std::size(kFormats)) - 1)];
    QString name = EDTFILE->text().trimmed();
    if (name.isEmpty())
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
    // Only the three known video extensions are replaced; "clip.webm" with MP4 chosen gives
    // "clip.mp4", while "clip.avi" gives "clip.avi.mp4".
    if (suffix == "mp4" || suffix == "webm" || suffix == "mkv")
        name.chop(suffix.size() + 1);
    return name + "." + f.extension;
}

ExportSettings ExportVideoDialog::chosenSettings() const
{
    ExportSettings s;
    s.size = CMBSIZE->currentData().toSize();
    s.fps = CMBFPS->currentData().toInt();
    s.quality = SPNQUALITY->value();
    const FormatChoice &f = kFormats[qBound(0, CMBFORMAT->currentIndex(), int(std::size(kFormats)) - 1)];
    // The path is a dummy built only so that formatForPath can derive the container and codec from
    // the extension, with the VP9 flag choosing between the two MKV rows.
    formatForPath(QStringLiteral("x.") + f.extension, &s.container, &s.codec, f.vp9);
    return s;
}

void ExportVideoDialog::BrowseBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = tr("Export Video");
    request.filter = tr("Video files") + " | *.mp4;*.webm;*.mkv";
    request.fileName = fileName();
    request.defaultExt = QFileInfo(fileName()).suffix();
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (chosen.accepted && !chosen.files.isEmpty()) {
        EDTFILE->setText(chosen.files.first());
        // Second pass runs the chosen name through fileName so that its extension matches the
        // selected format.
        EDTFILE->setText(fileName());
    }
}

void ExportVideoDialog::ExportBtnClick()
{
    // Ignores a second click while a job exists, so only one export runs at a time.
    if (m_job)
        return;
    auto &dialogs = *orvane::services().dialogs;
    const QString path = fileName();
    if (path.isEmpty()) {
        dialogs.warning(tr("Export Video"), tr("Enter the name of the video file to write."));
        return;
    }
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        dialogs.warning(tr("Export Video"), tr("The folder %1 does not exist. Choose another place with Browse.")
                                                .arg(QDir::toNativeSeparators(info.absolutePath())));
        return;
    }
    if (info.isDir()) {
        dialogs.warning(tr("Export Video"), tr("%1 is a folder. Enter a file name.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const ExportSettings settings = chosenSettings();
    // Audio encoders are checked only when the show has music.
    const QString missing = missingEncoders(settings.codec, !m_show.audio.isEmpty());
    if (!missing.isEmpty()) {
        dialogs.warning(tr("Export Video"),
                        tr("This computer's FFmpeg cannot write this format (it lacks %1). Choose another format.")
                            .arg(missing));
        return;
    }
    // Asks before overwriting; answering No leaves the dialog as it was.
    if (info.exists() && !dialogs.yesNo(tr("Export Video"), tr("%1 already exists. Do you want to replace it?")
                                                                .arg(QDir::toNativeSeparators(path))))
        return;
    // Shows the name actually used, with its extension normalized.
    EDTFILE->setText(path);
    m_result = ExportResult{};
    m_job = std::make_unique<ExportJob>(m_show, path, settings);
    // Both signals are connected before start so that no early progress or result is missed.
    connect(m_job.get(), &ExportJob::progressed, this, &ExportVideoDialog::progressed);
    connect(m_job.get(), &ExportJob::finished, this, &ExportVideoDialog::finished);
    ProgressBar1->setValue(0);
    LBLTIMELEFT->setText(tr("Time left: being worked out"));
    LBLSTATUS->setText(tr("Writing %1 ...").arg(QDir::toNativeSeparators(path)));
    setRunning(true);
    m_job->start();
}

void ExportVideoDialog::CancelBtnClick()
{
    if (!m_job)
        return;
    m_job->cancel();
    LBLSTATUS->setText(tr("Cancelling..."));
    CancelBtn->setEnabled(false);
}

void ExportVideoDialog::progressed(const ExportProgress &p)
{
    // The percentage is worked out here from the frames, not left to the
    // bar's own %p, so the text always agrees with its frame numbers.
    const qint64 frames = qMax<qint64>(1, p.frames);
    const qint64 done = qBound<qint64>(0, p.frame, frames);
    // For example, frame 450 of 900 sets the bar to 500 and the text to 50%; a frame count of zero
    // is raised to 1 so the division cannot fail.
    ProgressBar1->setValue(int(1000 * done / frames));
    ProgressBar1->setFormat(tr("Frame %1 of %2 (%3%)")
                                .arg(QString::number(p.frame), QString::number(p.frames), QString::number(100 * done / frames)));
    ProgressBar1->setAccessibleDescription(ProgressBar1->text());
    // A negative remaining time means no estimate is available yet.
    LBLTIMELEFT->setText(p.remainingMs >= 0 ? tr("Time left: %1").arg(lengthText(p.remainingMs))
                                            : tr("Time left: being worked out"));
}

void ExportVideoDialog::finished(const ExportResult &r)
{
    m_result = r;
    // The job's thread has ended; it is freed once this signal is handled.
    std::unique_ptr<ExportJob> job = std::move(m_job);
    // deleteLater is used because this slot runs from the job's own signal, so deleting it here
    // would destroy the sender during its emission.
    job.release()->deleteLater();
    setRunning(false);
    LBLTIMELEFT->clear();
    // Results fall into three cases: saved, cancelled, or failed with an error text.
    if (r.ok()) {
        ProgressBar1->setValue(1000);
        QString text = tr("Saved %1 (%2).").arg(QDir::toNativeSeparators(r.path), lengthText(r.lengthMs));
        if (!r.unreadable.isEmpty())
            text += " " + tr("Passed over because they cannot be read: %1.").arg(r.unreadable.join(", "));
        LBLSTATUS->setText(text);
    } else if (r.cancelled()) {
        ProgressBar1->setValue(0);
        LBLSTATUS->setText(tr("Cancelled. No video file was written."));
    } else {
        ProgressBar1->setValue(0);
        LBLSTATUS->setText(tr("The video could not be written: %1").arg(r.error));
    }
    LBLSTATUS->setAccessibleDescription(LBLSTATUS->text());
    // Emits true only when the file was saved.
    emit exportFinished(r.ok());
}

void ExportVideoDialog::setRunning(bool running)
{
    // While running, every input and Export are disabled, Cancel is the only enabled button, and
    // Close stays off until the job ends.
    for (QWidget *w :
         std::initializer_list<QWidget *>{CMBSIZE, CMBFPS, CMBFORMAT, SPNQUALITY, EDTFILE, BrowseBtn, ExportBtn})
        w->setEnabled(!running);
    CancelBtn->setEnabled(running);
    CloseBtn->setEnabled(!running);
}

void ExportVideoDialog::closeEvent(QCloseEvent *event)
{
    if (m_job) {
        // Closing while it runs cancels it; the window closes once it has stopped.
        CancelBtnClick();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ExportVideoDialog::reject()
{
    // Escape and the Close button come here; while a job runs they cancel it and keep the dialog
    // open.
    if (m_job) {
        CancelBtnClick();
        return;
    }
    QDialog::reject();
}
