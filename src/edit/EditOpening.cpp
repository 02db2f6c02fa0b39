// Opening pictures on the Edit tab: the start picture read on a thread of
// its own after the window is up, and the Open button's read with its
// progress in the status bar and a Cancel.
#include "edit/EditArea.h"

#include "edit/DrawingTools.h"
#include "edit/EditSubTab.h"
#include "edit/FilterPanel.h"
#include "edit/MergeSubTab.h"
#include "edit/ShapesSubTab.h"
#include "edit/TextSubTab.h"
#include "edit/UndoSteps.h"
#include "core/Errors.h"
#include "engines/codec/Codec.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/codec/PictureLimits.h"
#include "core/PictureFiles.h"
#include "core/Services.h"
#include "core/StartupTrace.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "widgets/PictureJobs.h"
#include "print/TPrntPrmpt1.h"
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QThread>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>

void EditArea::ReadStartPicture(const QString &path)
{
    ForgetStartPicture();
    if (StartReader)
        StartReader->wait();
    auto read = std::make_shared<StartRead>();
    read->path = path;
    read->workingKey = Image1->Bitmap().cacheKey();
    StartReading = read;
    // A thread of its own, not a shared pool where a folder of thumbnails
    // may be queued; off the GUI thread the codec decodes in place.
    StartReader.reset(QThread::create([read] {
        try {
            read->file = orvane::ReadPictureFile(read->path);
        } catch (const orvane::Error &e) {
            read->error = e.message();
        } catch (const std::exception &e) {
            read->error = QString::fromUtf8(e.what());
        } catch (...) {
            read->error = tr("Cannot load \"%1\".").arg(read->path);
        }
        if (read->error.isEmpty() && read->file.image.isNull())
            read->error = tr("Cannot load \"%1\": not a picture").arg(read->path);
    }));
    connect(StartReader.get(), &QThread::finished, this, [this, read] {
        if (StartReading == read)
            StartPictureRead();
    }, Qt::QueuedConnection);
    ShowStartBusy(true);
    StartReader->start();
}

void EditArea::StartPictureRead()
{
    const std::shared_ptr<StartRead> read = std::exchange(StartReading, {});
    ShowStartBusy(false);
    if (!read)
        return;
    // Another picture put into the editor, or another file chosen, since the
    // read began: that one stays.
    if (Image1->Bitmap().cacheKey() != read->workingKey || W.CURRENT_PATH != read->path)
        return;
    if (!read->error.isEmpty()) {
        // Not a picture (any more): not offered again at the next start.
        W.LASTPICTURE.clear();
        ShowStartMessage(read->error);
        return;
    }
    OpenInEditor(read->file.image, read->file.warning);
    OpenedFromFile(read->path);
    orvane::StartupMark("start picture in the editor");
}

void EditArea::ForgetStartPicture()
{
    if (!StartReading)
        return;
    StartReading.reset();
    ShowStartBusy(false);
}

bool EditArea::startPictureReading() const { return StartReading != nullptr; }

void EditArea::waitForStartPicture()
{
    if (!StartReading)
        return;
    StartReader->wait();
    // The result comes through the event loop, as it does without waiting.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (StartReading)
        StartPictureRead();
}

void EditArea::ShowStartBusy(bool on)
{
    // The status bar's reading indicator, also shown while a picture is read
    // for an open; the window stays usable meanwhile.
    W.setPictureBusy(on);
}

void EditArea::ShowStartMessage(const QString &message)
{
    // Beside the start's other problems, for as long as they are shown.
    W.addPassingStatus(message, kStartMessageMs);
}

void EditArea::open(const QStringList &files, int)
{
    const QString &file = files.first();
    ChkSaveEdits();
    const std::optional<orvane::PictureFile> picture = ReadWithProgress(file);
    if (!picture) {
        // Cancelled: the picture being edited stays, as it was.
        W.setStatus(tr("Opening \"%1\" was cancelled").arg(file));
        return;
    }
    W.CURRENT_PATH = file;
    const int delim = W.InStrRev(W.CURRENT_PATH, W.FILE_DELIM2);
    W.SETFOLDER = delim > 0 ? W.CURRENT_PATH.left(delim) : QString();
    Image3->setBitmap(picture->image);
    OpenInEditor(picture->image, picture->warning);
    OpenedFromFile(file);
}

namespace {

// What the worker reading a picture for the Edit tab shares with the GUI
// thread: how far it is, and whether the user asked it to stop.
struct OpenRead {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancel{false};
    orvane::codec::DecodeResult result;
};

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Holds the user's input back from the whole program while it lives, except
// what pass lets through.
class InputGate : public QObject {
public:
    explicit InputGate(std::function<bool(QObject *, QEvent *)> pass) : m_pass(std::move(pass))
    {
        qApp->installEventFilter(this);
    }
    ~InputGate() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        return isUserInput(event->type()) && !m_pass(target, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_pass;
};

} // namespace

std::optional<orvane::PictureFile> EditArea::ReadWithProgress(const QString &path)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        throw orvane::Error(tr("Cannot open file \"%1\". The file does not exist.").arg(path));
    auto read = std::make_shared<OpenRead>();
    auto decode = [read, path] {
        orvane::codec::DecodeProgress hooks;
        hooks.progress = [read](qint64 done, qint64 total) {
            read->total = total;
            read->done = done;
        };
        hooks.cancelled = [read] { return read->cancel.load(); };
        try {
            read->result = orvane::codec::decodeFile(path, orvane::codec::PictureLimits(), hooks);
            if (read->result.ok())
                read->result.image = orvane::metadata::displayInSrgb(read->result.image, path);
        } catch (const std::exception &) {
            read->result = orvane::codec::DecodeResult();
            read->result.outcome = orvane::codec::DecodeOutcome::NoMemory;
            read->result.error = tr("not enough memory for the picture");
        }
    };
    if (!qApp || QThread::currentThread() != qApp->thread()) {
        decode();
    } else {
        // A thread of its own (not a pool where thumbnails may be queued).
        // The window goes on painting meanwhile; of the user's input only
        // the Cancel button and Escape are taken, so no other action starts
        // in the middle of this one.
        ShowOpenProgress(true);
        QEventLoop wait;
        std::unique_ptr<QThread> worker(QThread::create(decode));
        connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer tick;
        tick.setInterval(100);
        connect(&tick, &QTimer::timeout, this, [this, read] { ShowOpenStep(read->done.load(), read->total.load()); });
        QMetaObject::Connection cancelled;
        if (OpenCancel)
            cancelled = connect(OpenCancel, &QToolButton::clicked, this, [read] { read->cancel = true; });
        InputGate gate([this, read](QObject *target, QEvent *event) {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                read->cancel = true;
                return false;
            }
            auto *widget = qobject_cast<QWidget *>(target);
            return OpenCancel && widget && (widget == OpenCancel || OpenCancel->isAncestorOf(widget));
        });
        QApplication::setOverrideCursor(Qt::WaitCursor);
        worker->start();
        tick.start();
        wait.exec();
        worker->wait();
        tick.stop();
        disconnect(cancelled);
        QApplication::restoreOverrideCursor();
        ShowOpenProgress(false);
    }
    const orvane::codec::DecodeResult &decoded = read->result;
    if (decoded.cancelled)
        return std::nullopt;
    if (!decoded.ok())
        throw orvane::Error(tr("Cannot load \"%1\": %2")
                                .arg(path, decoded.error.isEmpty() ? tr("not a picture") : decoded.error));
    orvane::PictureFile file;
    file.image = decoded.image;
    if (decoded.damaged)
        file.warning = orvane::DamagedPictureWarning();
    return file;
}

void EditArea::ShowOpenProgress(bool on)
{
    // The status bar's reading indicator counts the decoder's steps (the
    // tiles of a large HEIF picture) when it tells them; Cancel beside it.
    W.setPictureBusySteps(0, 0);
    W.setPictureBusy(on);
    if (!OpenCancel) {
        OpenCancel = new QToolButton;
        OpenCancel->setObjectName("OpenCancelBtn");
        OpenCancel->setText(tr("Cancel"));
        OpenCancel->setAccessibleName(tr("Cancel opening the picture"));
        OpenCancel->setToolTip(tr("Stop reading the picture (Esc)"));
        W.addStatusWidget(OpenCancel);
    }
    if (OpenCancel)
        OpenCancel->setVisible(on);
}

void EditArea::ShowOpenStep(qint64 done, qint64 total)
{
    if (total > 0)
        W.setPictureBusySteps(done, total);
}
