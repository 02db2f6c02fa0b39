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

struct FormatChoice {
    const char *label;
    const char *extension;
    bool vp9;
};
const FormatChoice kFormats[] = {
    {"MP4 (H.264 + AAC), plays everywhere", "mp4", false},
    {"WebM (VP9 + Opus), for the web", "webm", true},
    {"MKV (H.264 + AAC)", "mkv", false},
    {"MKV (VP9 + Opus)", "mkv", true},
};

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
    setWindowTitle("Export Video - " + m_show.name);
    setAccessibleName("Export Video");
    setAccessibleDescription("Saves the slide show " + m_show.name + " as a video file");
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);

    CMBSIZE = makeControl<QComboBox>(this, "CMBSIZE", "Video size", "Width and height of the video in pixels");
    for (const QSize &s : offeredSizes())
        CMBSIZE->addItem(QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()), s);
    CMBSIZE->setCurrentIndex(1);
    form->addRow("&Size:", CMBSIZE);
    CMBFPS = makeControl<QComboBox>(this, "CMBFPS", "Frame rate", "Frames per second of the video");
    for (int fps : offeredFrameRates())
        CMBFPS->addItem(QStringLiteral("%1 frames per second").arg(fps), fps);
    CMBFPS->setCurrentIndex(CMBFPS->findData(30));
    form->addRow("&Frame rate:", CMBFPS);
    CMBFORMAT = makeControl<QComboBox>(this, "CMBFORMAT", "Format", "The video's file format and codecs");
    for (const FormatChoice &f : kFormats)
        CMBFORMAT->addItem(QString::fromLatin1(f.label));
    form->addRow("F&ormat:", CMBFORMAT);
    SPNQUALITY = makeControl<QSpinBox>(this, "SPNQUALITY", "Quality",
                                       "0 to 100: higher gives a sharper picture and a larger file");
    SPNQUALITY->setRange(0, 100);
    SPNQUALITY->setValue(70);
    form->addRow("&Quality:", SPNQUALITY);
    auto *fileRow = new QHBoxLayout;
    EDTFILE = makeControl<QLineEdit>(this, "EDTFILE", "File name", "Where the video is saved");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    EDTFILE->setText(QDir(folder).filePath(safeFileName(m_show.name) + ".mp4"));
    fileRow->addWidget(EDTFILE, 1);
    BrowseBtn = makeControl<QPushButton>(this, "BrowseBtn", "Browse", "Choose where the video is saved");
    BrowseBtn->setText("&Browse...");
    fileRow->addWidget(BrowseBtn);
    auto *fileLabel = new QLabel("File &name:", this);
    fileLabel->setBuddy(EDTFILE);
    form->addRow(fileLabel, fileRow);
    for (QWidget *w : std::initializer_list<QWidget *>{CMBSIZE, CMBFPS, CMBFORMAT, SPNQUALITY, EDTFILE, BrowseBtn})
        w->setAccessibleDescription(w->toolTip());

    ProgressBar1 = makeControl<QProgressBar>(this, "ProgressBar1", "Export progress", QString());
    ProgressBar1->setRange(0, 1000);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    layout->addWidget(ProgressBar1);
    LBLTIMELEFT = makeControl<QLabel>(this, "LBLTIMELEFT", "Time left", QString());
    layout->addWidget(LBLTIMELEFT);
    LBLSTATUS = makeControl<QLabel>(this, "LBLSTATUS", "Export status", QString());
    LBLSTATUS->setWordWrap(true);
    LBLSTATUS->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LBLSTATUS->setText(QStringLiteral("%1 pictures, %2 long.")
                           .arg(m_show.timeline.slides.size())
                           .arg(lengthText(m_show.timeline.lengthMs)));
    layout->addWidget(LBLSTATUS);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    ExportBtn = makeControl<QPushButton>(this, "ExportBtn", "Export", "Write the video file");
    ExportBtn->setText("&Export");
    ExportBtn->setDefault(true);
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", "Cancel", "Stop the export; no file is left behind");
    CancelBtn->setText("&Cancel");
    CloseBtn = makeControl<QPushButton>(this, "CloseBtn", "Close", "Close this window");
    CloseBtn->setText("C&lose");
    for (QPushButton *b : {ExportBtn, CancelBtn, CloseBtn}) {
        b->setAccessibleDescription(b->toolTip());
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    connect(BrowseBtn, &QPushButton::clicked, this, &ExportVideoDialog::BrowseBtnClick);
    connect(ExportBtn, &QPushButton::clicked, this, &ExportVideoDialog::ExportBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &ExportVideoDialog::CancelBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &ExportVideoDialog::reject);
    connect(CMBFORMAT, &QComboBox::currentIndexChanged, this, [this] { EDTFILE->setText(fileName()); });
    setRunning(false);
    resize(520, sizeHint().height());
}

ExportVideoDialog::~ExportVideoDialog()
{
    if (m_job)
        m_job->cancel();
    m_job.reset(); // waits for the worker
}

QString ExportVideoDialog::fileName() const
{
    const FormatChoice &f = kFormats[qBound(0, CMBFORMAT->currentIndex(), int(std::size(kFormats)) - 1)];
    QString name = EDTFILE->text().trimmed();
    if (name.isEmpty())
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().toLower();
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
    formatForPath(QStringLiteral("x.") + f.extension, &s.container, &s.codec, f.vp9);
    return s;
}

void ExportVideoDialog::BrowseBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = "Export Video";
    request.filter = "Video files | *.mp4;*.webm;*.mkv";
    request.fileName = fileName();
    request.defaultExt = QFileInfo(fileName()).suffix();
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(request);
    if (chosen.accepted && !chosen.files.isEmpty()) {
        EDTFILE->setText(chosen.files.first());
        EDTFILE->setText(fileName());
    }
}

void ExportVideoDialog::ExportBtnClick()
{
    if (m_job)
        return;
    auto &dialogs = *orvane::services().dialogs;
    const QString path = fileName();
    if (path.isEmpty()) {
        dialogs.warning("Export Video", "Enter the name of the video file to write.");
        return;
    }
    const QFileInfo info(path);
    if (!info.absoluteDir().exists()) {
        dialogs.warning("Export Video", "The folder " + QDir::toNativeSeparators(info.absolutePath()) +
                                            " does not exist. Choose another place with Browse.");
        return;
    }
    if (info.isDir()) {
        dialogs.warning("Export Video", QDir::toNativeSeparators(path) + " is a folder. Enter a file name.");
        return;
    }
    const ExportSettings settings = chosenSettings();
    const QString missing = missingEncoders(settings.codec, !m_show.audio.isEmpty());
    if (!missing.isEmpty()) {
        dialogs.warning("Export Video", "This computer's FFmpeg cannot write this format (it lacks " + missing +
                                            "). Choose another format.");
        return;
    }
    if (info.exists() && !dialogs.yesNo("Export Video", QDir::toNativeSeparators(path) +
                                                            " already exists. Do you want to replace it?"))
        return;
    EDTFILE->setText(path);
    m_result = ExportResult{};
    m_job = std::make_unique<ExportJob>(m_show, path, settings);
    connect(m_job.get(), &ExportJob::progressed, this, &ExportVideoDialog::progressed);
    connect(m_job.get(), &ExportJob::finished, this, &ExportVideoDialog::finished);
    ProgressBar1->setValue(0);
    LBLTIMELEFT->setText("Time left: being worked out");
    LBLSTATUS->setText("Writing " + QDir::toNativeSeparators(path) + " ...");
    setRunning(true);
    m_job->start();
}

void ExportVideoDialog::CancelBtnClick()
{
    if (!m_job)
        return;
    m_job->cancel();
    LBLSTATUS->setText("Cancelling...");
    CancelBtn->setEnabled(false);
}

void ExportVideoDialog::progressed(const ExportProgress &p)
{
    // The percentage is worked out here from the frames, not left to the
    // bar's own %p, so the text always agrees with its frame numbers.
    const qint64 frames = qMax<qint64>(1, p.frames);
    const qint64 done = qBound<qint64>(0, p.frame, frames);
    ProgressBar1->setValue(int(1000 * done / frames));
    ProgressBar1->setFormat(QStringLiteral("Frame %1 of %2 (%3%)").arg(p.frame).arg(p.frames).arg(100 * done / frames));
    ProgressBar1->setAccessibleDescription(ProgressBar1->text());
    LBLTIMELEFT->setText(p.remainingMs >= 0 ? "Time left: " + lengthText(p.remainingMs)
                                            : QStringLiteral("Time left: being worked out"));
}

void ExportVideoDialog::finished(const ExportResult &r)
{
    m_result = r;
    // The job's thread has ended; it is freed once this signal is handled.
    std::unique_ptr<ExportJob> job = std::move(m_job);
    job.release()->deleteLater();
    setRunning(false);
    LBLTIMELEFT->clear();
    if (r.ok()) {
        ProgressBar1->setValue(1000);
        QString text = "Saved " + QDir::toNativeSeparators(r.path) + " (" + lengthText(r.lengthMs) + ").";
        if (!r.unreadable.isEmpty())
            text += " Passed over because they cannot be read: " + r.unreadable.join(", ") + ".";
        LBLSTATUS->setText(text);
    } else if (r.cancelled()) {
        ProgressBar1->setValue(0);
        LBLSTATUS->setText("Cancelled. No video file was written.");
    } else {
        ProgressBar1->setValue(0);
        LBLSTATUS->setText("The video could not be written: " + r.error);
    }
    LBLSTATUS->setAccessibleDescription(LBLSTATUS->text());
    emit exportFinished(r.ok());
}

void ExportVideoDialog::setRunning(bool running)
{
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
    if (m_job) {
        CancelBtnClick();
        return;
    }
    QDialog::reject();
}
