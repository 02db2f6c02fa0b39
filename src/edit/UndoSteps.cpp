// The editor's undo history: every recorded edit writes the working picture
// as a numbered step file into the Temp folder, and Undo steps back through
// them. Step files are written on the snapshot writer's worker thread, in
// order, so drawing never waits for an encoder; Undo and the window's close
// wait for the files they need, and a write that fails is reported.
#include "core/Errors.h"
#include "core/Services.h"
#include "edit/UndoSteps.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "widgets/ImageControl.h"
#include "core/PictureFiles.h"
#include "engines/undo/SnapshotWriter.h"
#include "engines/undo/UndoHistory.h"
#include "engines/codec/Codec.h"

#include <QFile>
#include <QFileInfo>

namespace undo = orvane::undo;

namespace {

undo::UndoHistory historyOf(const TOrvane1 &w)
{
    undo::UndoHistory h;
    for (int row = 0; row < undo::kUndoRows && row < int(w.DRWIMAGE_ARR.size()); ++row)
        h.DRWIMAGE_ARR[row] = w.DRWIMAGE_ARR[row][0];
    h.IMAGE_ARRPOS = w.IMAGE_ARRPOS;
    return h;
}

void storeHistory(TOrvane1 &w, const undo::UndoHistory &h)
{
    for (int row = 0; row < undo::kUndoRows && row < int(w.DRWIMAGE_ARR.size()); ++row)
        w.DRWIMAGE_ARR[row][0] = h.DRWIMAGE_ARR[row];
    w.IMAGE_ARRPOS = h.IMAGE_ARRPOS;
}

} // namespace

undo::SnapshotWriter &UndoSteps::snapshotWriter()
{
    if (!UndoWriter) {
        // Owned by the window; its destructor finishes the queued writes.
        UndoWriter = new undo::SnapshotWriter(&W);
        // Steps after a stroke are queued as the area it changed, and the
        // working picture is painted in place: the writer keeps copies of its own.
        UndoWriter->setCopyAhead(true);
        QObject::connect(
            UndoWriter, &undo::SnapshotWriter::writeFailed, &W,
            [](const QString &path, const QString &error) {
                orvane::services().dialogs->warning(
                    QStringLiteral("Orvane"),
                    tr("The undo step \"%1\" could not be saved: %2").arg(path, error));
            },
            Qt::QueuedConnection);
    }
    return *UndoWriter;
}

void UndoSteps::showStep(const QString &path)
{
    undo::SnapshotWriter &writer = snapshotWriter();
    QString error;
    if (!writer.waitFor(path, &error))
        throw orvane::Error(tr("The undo step \"%1\" was not saved: %2").arg(path, error));
    const QImage step = orvane::LoadPictureFile(path);
    if (const auto known = StepTurns.constFind(W.IMAGE_ARRPOS); known != StepTurns.constEnd())
        A.Turns.adopt(step, *known);
    A.Image1->setBitmap(step);
    A.Image1->update();
    NewestStepKey = step.cacheKey();
    A.PictureChanged();
}

QString UndoSteps::StepBaseName(const QString &pictFileName)
{
    using orvane::codec::Format;
    const Format format = orvane::codec::formatForExtension(orvane::codec::upperExtension(pictFileName));
    switch (format) {
    case Format::Jpeg:
    case Format::Png:
    case Format::Bmp:
    case Format::Tiff:
        return pictFileName;
    default:
        break;
    }
    const qsizetype dot = pictFileName.lastIndexOf(u'.');
    return (dot > 0 ? pictFileName.left(dot) : pictFileName) + QStringLiteral(".png");
}

void UndoSteps::StartHistory()
{
    undo::SnapshotWriter &writer = snapshotWriter();
    writer.waitAll();
    for (int row = 1; row < undo::kUndoRows && row < int(W.DRWIMAGE_ARR.size()); ++row) {
        QString &name = W.DRWIMAGE_ARR[row][0];
        if (!name.trimmed().isEmpty())
            QFile::remove(W.PICTFOLDER + name);
        name.clear();
    }
    W.IMAGE_ARRPOS = 0;
    EditsPastFullHistory = false;
    NewestStepKey = 0;
    StepTurns.clear();
}

bool UndoSteps::IsNewestStep(const QImage &picture) const
{
    return W.IMAGE_ARRPOS > 0 && picture.cacheKey() == NewestStepKey;
}

void UndoSteps::RewriteNewestStep()
{
    if (W.IMAGE_ARRPOS < 1 || A.Image1->isEmpty() || EditsPastFullHistory)
        return;
    const QString name = W.DRWIMAGE_ARR[W.IMAGE_ARRPOS][0];
    if (name.trimmed().isEmpty())
        return;
    snapshotWriter().enqueue(A.Image1->Bitmap(), W.PICTFOLDER + name);
    NewestStepKey = A.Image1->Bitmap().cacheKey();
    rememberTurn(W.IMAGE_ARRPOS);
}

void UndoSteps::rememberTurn(int step)
{
    if (const auto known = A.Turns.known(A.Image1->Bitmap()))
        StepTurns.insert(step, *known);
    else
        StepTurns.remove(step);
}

void UndoSteps::NoteNewestStepTurn()
{
    if (IsNewestStep(A.Image1->Bitmap()))
        rememberTurn(W.IMAGE_ARRPOS);
}

void UndoSteps::SaveUndoSnapshot() { SaveUndoSnapshot(0, std::nullopt); }

void UndoSteps::SaveUndoSnapshot(qint64 unchangedKey, const std::optional<QRegion> &changed)
{
    // Without a picture there is nothing to record or to go back to.
    if (A.Image1->isEmpty())
        return;
    undo::UndoHistory history = historyOf(W);
    const std::optional<undo::UndoSlot> slot = undo::recordUndoStep(history, StepBaseName(W.PICTFILENAME));
    if (!slot) {
        // The history is full: the edit is not recorded, and the newest step
        // no longer shows the working picture.
        EditsPastFullHistory = true;
        return;
    }
    storeHistory(W, history);
    NewestStepKey = A.Image1->Bitmap().cacheKey();
    rememberTurn(slot->step);
    undo::SnapshotWriter &writer = snapshotWriter();
    const QString path = W.PICTFOLDER + slot->name;
    // A stroke that changed a known area of the picture of the step before
    // is queued as that area alone: no copy of the whole picture.
    if (changed && writer.continuesNewest(unchangedKey))
        writer.enqueueChanged(A.Image1->Bitmap(), *changed, path);
    else
        writer.enqueue(A.Image1->Bitmap(), path);
}

void UndoSteps::UndoBtnClick() { UndoLastEdit(); }

void UndoSteps::UndoLastEdit()
{
    // A rotation or filter under way is a step of its own: Undo takes it back.
    A.endAdjustment();
    undo::SnapshotWriter &writer = snapshotWriter();
    if (EditsPastFullHistory && W.IMAGE_ARRPOS >= undo::kMaxUndoStep) {
        // Edits made after the history filled up were never recorded: the
        // first Undo goes back to the newest step and keeps it.
        EditsPastFullHistory = false;
        showStep(W.PICTFOLDER + W.DRWIMAGE_ARR[W.IMAGE_ARRPOS][0]);
        return;
    }
    EditsPastFullHistory = false;
    undo::UndoHistory history = historyOf(W);
    const undo::UndoAction action = undo::undoLastEdit(history, [&](const QString &name) {
        const QString path = W.PICTFOLDER + name;
        writer.waitFor(path); // a step still being written exists once its write is done
        return QFileInfo::exists(path);
    });
    storeHistory(W, history);
    if (action.nothingToUndo)
        return;
    if (!action.deleteName.isEmpty()) {
        QFile step(W.PICTFOLDER + action.deleteName);
        if (!step.remove())
            orvane::services().dialogs->warning(
                QStringLiteral("Orvane"),
                tr("The undo step \"%1\" could not be deleted: %2").arg(step.fileName(), step.errorString()));
    }
    if (action.loadName.trimmed().isEmpty())
        return;
    showStep(W.PICTFOLDER + action.loadName);
}

void UndoSteps::FinishUndoWrites()
{
    if (UndoWriter)
        UndoWriter->waitAll();
}

