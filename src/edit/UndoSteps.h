#pragma once
// The undo steps of the working picture: every recorded edit writes the
// picture as a numbered step file into the Temp folder (on the snapshot
// writer's worker thread), and Undo steps back through them.
#include "edit/EditPanel.h"

#include <QRegion>
#include <optional>

namespace orvane::undo {
class SnapshotWriter;
}

class UndoSteps : public EditPanel {
public:
    using EditPanel::EditPanel;

    void SaveUndoSnapshot();
    // The same after a stroke: unchangedKey is the picture's cacheKey before
    // the stroke, changed the area it painted (none: not known).
    void SaveUndoSnapshot(qint64 unchangedKey, const std::optional<QRegion> &changed);
    void UndoBtnClick();
    void UndoLastEdit();
    void FinishUndoWrites(); // waits for every queued step file (the window closing)
    orvane::undo::SnapshotWriter *UndoWriter = nullptr; // step files, written on a worker thread
    bool EditsPastFullHistory = false; // the working picture changed after the history was full

private:
    orvane::undo::SnapshotWriter &snapshotWriter();
    // Shows a step file as the working picture and the stroke snapshot, once
    // its write is done.
    void showStep(const QString &path);
};
