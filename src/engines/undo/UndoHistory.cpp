/*
 * Keeps the undo name table in step with the step files. recordUndoStep and undoLastEdit only move
 * the position and fill or empty rows. UndoStore turns their results into file work: it queues
 * each new picture on the SnapshotWriter and waits on it before a file is checked, deleted or
 * handed back. The table and the position live in the store's UndoHistory, which saveSnapshot,
 * undo and clear share.
 */
#include "engines/undo/UndoHistory.h"

#include "engines/undo/SnapshotWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace orvane::undo {

QString snapshotName(const QString &pictFileName, int step)
{
    const qsizetype dot = pictFileName.lastIndexOf(u'.');
    // The separator is the later of the last slash and the last backslash. A dot inside a folder
    // name therefore counts as no extension: "a.b/scan" has its dot at 1 and its separator at 3,
    // so the result is "a.b/scan@2".
    const qsizetype separator = std::max(pictFileName.lastIndexOf(u'/'), pictFileName.lastIndexOf(u'\\'));
    const QString number = u'@' + QString::number(step);
    if (dot < 0 || dot < separator)
        return pictFileName + number;
    return pictFileName.left(dot) + number + pictFileName.mid(dot);
}

void UndoHistory::clear()
{
    for (QString &row : DRWIMAGE_ARR)
        row.clear();
    IMAGE_ARRPOS = 0;
}

std::optional<UndoSlot> recordUndoStep(UndoHistory &history, const QString &pictFileName)
{
    if (history.IMAGE_ARRPOS >= kMaxUndoStep)
        return std::nullopt;
    // A negative position is raised to 0 before the step, so it restarts at step 1. From position
    // 4 the new step is 5, and its name goes into row 5.
    history.IMAGE_ARRPOS = std::max(history.IMAGE_ARRPOS, 0) + 1;
    const int p = history.IMAGE_ARRPOS;
    UndoSlot slot{p, snapshotName(pictFileName, p)};
    history.DRWIMAGE_ARR[p] = slot.name;
    return slot;
}

UndoAction undoLastEdit(UndoHistory &history, const std::function<bool(const QString &name)> &stepFileExists)
{
    UndoAction action;
    // With no step recorded the position stays 0, so the next step is still
    // step 1 (moving it to 1 here would make the first recorded step 2, and
    // a later Undo would delete it and show a blank row).
    if (history.IMAGE_ARRPOS < 1 && history.DRWIMAGE_ARR[1].trimmed().isEmpty()) {
        action.nothingToUndo = true;
        return action;
    }
    history.IMAGE_ARRPOS = std::clamp(history.IMAGE_ARRPOS, 1, kMaxUndoStep);
    const QString name = history.DRWIMAGE_ARR[history.IMAGE_ARRPOS];
    if (name.trimmed().isEmpty()) {
        action.nothingToUndo = true;
        return action;
    }
    // Step 1 is kept on disk. At position 1 nothing is deleted, the position stays 1 and step 1's
    // name comes back as the one to load again.
    if (history.IMAGE_ARRPOS > 1 && stepFileExists && stepFileExists(name)) {
        action.deleteName = name;
        history.DRWIMAGE_ARR[history.IMAGE_ARRPOS].clear();
    }
    history.IMAGE_ARRPOS = std::max(history.IMAGE_ARRPOS - 1, 1);
    action.loadName = history.DRWIMAGE_ARR[history.IMAGE_ARRPOS];
    return action;
}

UndoStore::UndoStore(QString stepFolder, SnapshotWriter &writer)
    : m_folder(std::move(stepFolder))
    , m_writer(writer)
{
}

QString UndoStore::stepPath(const QString &name) const
{
    return QDir(m_folder).filePath(name);
}

QString UndoStore::saveSnapshot(const QImage &picture, const QString &pictFileName)
{
    const std::optional<UndoSlot> slot = recordUndoStep(m_history, pictFileName);
    if (!slot)
        return QString();
    const QString path = stepPath(slot->name);
    m_writer.enqueue(picture, path);
    return path;
}

QString UndoStore::undo(QString *error)
{
    const UndoAction action = undoLastEdit(m_history, [this](const QString &name) {
        // A step still being written exists as soon as its write is done.
        const QString path = stepPath(name);
        m_writer.waitFor(path);
        return QFile::exists(path);
    });
    if (action.nothingToUndo)
        return QString();
    if (!action.deleteName.isEmpty()) {
        QFile file(stepPath(action.deleteName));
        // A failed removal is only reported. undoLastEdit has already emptied the row and moved
        // the position back, so the undo still returns the previous step.
        if (!file.remove() && error)
            *error = QCoreApplication::translate("UndoHistory", "cannot delete %1: %2").arg(action.deleteName, file.errorString());
    }
    if (action.loadName.trimmed().isEmpty())
        return QString();
    const QString path = stepPath(action.loadName);
    QString writeError;
    // The step to show may itself still be queued. Its path is returned even when its write
    // failed, with the write's error in *error.
    if (!m_writer.waitFor(path, &writeError) && error)
        *error = writeError;
    return path;
}

void UndoStore::clear()
{
    // Waiting first keeps a queued write from creating a step file after that file has been
    // removed below.
    m_writer.waitAll();
    // recordUndoStep fills only rows 1 and up, so row 0 is not scanned.
    for (int p = 1; p < kUndoRows; ++p) {
        const QString &name = m_history.DRWIMAGE_ARR[p];
        if (!name.trimmed().isEmpty())
            QFile::remove(stepPath(name));
    }
    m_history.clear();
}

} // namespace orvane::undo
