#pragma once
// The undo steps of the working picture: every recorded edit writes the
// picture as a numbered step file into the Temp folder (on the snapshot
// writer's worker thread), and Undo steps back through them.
#include "edit/EditPanel.h"

#include "core/SaveWithMetadata.h"

#include <QHash>
#include <QRegion>
#include <optional>

namespace orvane::undo {
class SnapshotWriter;
}

class UndoSteps : public EditPanel {
    Q_DECLARE_TR_FUNCTIONS(UndoSteps)
public:
    using EditPanel::EditPanel;

    void SaveUndoSnapshot();
    // The same after a stroke: unchangedKey is the picture's cacheKey before
    // the stroke, changed the area it painted (none: not known).
    void SaveUndoSnapshot(qint64 unchangedKey, const std::optional<QRegion> &changed);
    // A picture was opened: its history starts empty (the step files of the
    // one before are removed), so Undo never crosses to another picture.
    void StartHistory();
    // The picture is what the newest step holds (nothing to record).
    bool IsNewestStep(const QImage &picture) const;
    // The newest step is written again with the working picture (an
    // adjustment's settings changed after its step was recorded).
    void RewriteNewestStep();
    // The working picture's turn from its file became known after its step
    // was recorded (the picture just opened): the step keeps it.
    void NoteNewestStepTurn();
    // The name the steps of a picture file are made from: the picture's own
    // name where its format keeps every pixel and writes quickly, else a PNG
    // of the same stem (camera RAW cannot be written at all; GIF and ICO would
    // lose colours or size; the newer formats take seconds to encode).
    static QString StepBaseName(const QString &pictFileName);
    void UndoBtnClick();
    void UndoLastEdit();
    void FinishUndoWrites(); // waits for every queued step file (the window closing)
    orvane::undo::SnapshotWriter *UndoWriter = nullptr; // step files, written on a worker thread
    bool EditsPastFullHistory = false; // the working picture changed after the history was full

private:
    orvane::undo::SnapshotWriter &snapshotWriter();
    void rememberTurn(int step);
    qint64 NewestStepKey = 0; // the working picture's identity when the newest step was recorded
    // How each step's picture came from the picture's file by turns alone,
    // where that is known: a step brought back by Undo is still a lossless
    // turn of the file.
    QHash<int, orvane::TurnsSinceOpened::Known> StepTurns;
    // Shows a step file as the working picture and the stroke snapshot, once
    // its write is done.
    void showStep(const QString &path);
};
