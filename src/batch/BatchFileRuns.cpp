// The Batch tab's runs over files (copy, move, rename, edit, convert): the
// target folder from the location field, the plan checked before anything is
// written, the one question about files of the same name already there, and
// the status line that says what was done.
#include "batch/BatchArea.h"

#include "batch/BatchRun.h"
#include "core/Services.h"
#include "engines/batch/BatchFiles.h"
#include "widgets/Controls.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using orvane::batch::FileMode;

void BatchArea::CopyBatchFiles(FileMode mode)
{
    // The folder the location field names (typed or chosen; a new folder is
    // made), else the one last chosen in the location dialog: the field may
    // still hold a file name from another mode.
    const QString typed = Edit4->text().trimmed();
    // The typed text counts as the folder only when it is absolute and is either a folder that
    // exists or a path that does not exist and has no suffix. So a new "…/Out" is taken, while
    // "…/a.jpg", a relative name or an existing file falls back to COPYMOVETO_FOLDER.
    const QFileInfo typedInfo(typed);
    QString folder = W.COPYMOVETO_FOLDER;
    if (!typed.isEmpty() && typedInfo.isAbsolute() &&
        (typedInfo.isDir() || (!typedInfo.exists() && typedInfo.suffix().isEmpty())))
        folder = typed;
    // planFiles gets a folder that ends with the separator. The result is also stored back in
    // COPYMOVETO_FOLDER, so the next run starts from the folder used now.
    if (!folder.endsWith(W.FILE_DELIM))
        folder += W.FILE_DELIM;
    W.COPYMOVETO_FOLDER = folder;
    // Only Convert passes an extension: the item data of the chosen CMBCONVERT entry. The other
    // modes pass an empty one.
    runFiles(mode, folder, QString(), mode == FileMode::Convert ? CMBCONVERT->currentData().toString() : QString());
}

void BatchArea::RenameBatchFiles()
{
    // The location is split at its last FILE_DELIM2 into the folder and a base name, and only the
    // last dot of the name is cut. For a location ending in "my.trip.jpg", RENAME_FILE becomes
    // "my.trip"; a name without a dot is kept whole.
    const QString location = Edit4->text().trimmed();
    const int cut = location.lastIndexOf(W.FILE_DELIM2);
    W.COPYMOVETO_FOLDER = location.left(cut);
    QString base = location.mid(cut + 1);
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        base = base.left(dot);
    RENAME_FILE = base;
    QString folder = W.COPYMOVETO_FOLDER;
    if (!folder.endsWith(W.FILE_DELIM))
        folder += W.FILE_DELIM;
    runFiles(FileMode::Rename, folder, RENAME_FILE);
}

void BatchArea::runFiles(FileMode mode, const QString &folder, const QString &renameBase, const QString &extension)
{
    const QStringList files = BatchFiles();
    const std::vector<orvane::batch::FileJob> planned =
        orvane::batch::planFiles(mode, files, folder, renameBase, extension);
    // checkPlan gives an empty text when the plan may run. Any other text is shown and also put in
    // the status line, and the run stops before a file is touched.
    const QString refused = orvane::batch::checkPlan(planned);
    if (!refused.isEmpty()) {
        orvane::services().dialogs->warning(tr("Batch"), refused);
        W.setStatus(tr("Nothing was written: %1").arg(refused));
        return;
    }
    // Files of the same name already in the target folder: the user says
    // once for the run whether they are replaced, kept beside the new ones
    // or left out.
    std::vector<orvane::batch::FileJob> jobs = planned;
    orvane::batch::ClashPlan clashes;
    // The returned numbers are indexes into planned, and AskAboutExistingFiles reads
    // planned[k].destination through them.
    const std::vector<size_t> existing = orvane::batch::existingDestinations(planned);
    if (!existing.empty()) {
        const std::optional<orvane::batch::Clash> choice = AskAboutExistingFiles(planned, existing);
        if (!choice) {
            W.setStatus(tr("Nothing was written: files of the same name are in %1").arg(QDir::toNativeSeparators(folder)));
            return;
        }
        clashes = orvane::batch::resolveClashes(planned, *choice);
        jobs = clashes.jobs;
    }
    // The checked adjustments are read here, on this thread, and copied into the worker, so moving
    // a slider during the run does not change it.
    const orvane::batch::Adjustments adjust = CheckedAdjustments();
    // The worker fills the shared result and the finished step reads it after the worker is done.
    // Both lambdas hold the pointer, so it outlives this call.
    auto result = std::make_shared<orvane::batch::FileRunResult>();
    // What the run did, as the status line says it: "%1 of %2 copied to %3".
    const QString summary = mode == FileMode::Move      ? tr("%1 of %2 moved to %3")
                         : mode == FileMode::Rename  ? tr("%1 of %2 renamed to %3")
                         : mode == FileMode::Edit    ? tr("%1 of %2 written to %3")
                         : mode == FileMode::Convert ? tr("%1 of %2 converted to %4 to %3")
                                                     : tr("%1 of %2 copied to %3");
    // The extension is upper-cased only for the status text, for example "png" becomes "PNG".
    const QString format = extension.toUpper();
    const QString target = QDir::toNativeSeparators(folder);
    startRun(
        int(jobs.size()),
        [jobs, adjust, mode, result](RunState &run) {
            *result = orvane::batch::runBatchFiles(
                mode, jobs, adjust,
                [&run](int done, int, const QString &file) {
                    // This callback runs on the worker thread. The count is set first, and the
                    // QString line is only written under run.lock.
                    run.done = done;
                    const QMutexLocker locked(&run.lock);
                    run.line = QDir::toNativeSeparators(file);
                },
                &run.cancel);
        },
        [this, result, summary, format, target, mode, adjust, clashes, total = int(jobs.size())] {
            const orvane::batch::FileRunResult &r = *result;
            const QString count = countText(r.written, QT_TR_N_NOOP("%n file"), QT_TR_N_NOOP("%n files"));
            // %4 appears only in the Convert text. For example, 3 written of 4 to "D:\Out" as PNG
            // gives "3 files of 4 converted to PNG to D:\Out"; Copy gives "3 files of 4 copied to
            // D:\Out".
            QString text = mode == FileMode::Convert
                               ? summary.arg(count, QString::number(total), target, format)
                               : summary.arg(count, QString::number(total), target);
            if (adjust.any()) {
                // The adjustments' names are those of the quick adjustments' rows.
                QStringList names;
                for (const QString &name : adjust.names())
                    names << tr(name.toUtf8().constData());
                text += " " + tr("with %1").arg(names.join(", "));
            }
            // The renamed paths come from Keep Both; only their file names go into the status
            // line.
            if (!clashes.renamed.isEmpty()) {
                QStringList names;
                for (const QString &path : clashes.renamed)
                    names << QFileInfo(path).fileName();
                text += "; " + tr("%1 of the same name kept, the new ones as %2")
                                   .arg(countText(int(names.size()), QT_TR_N_NOOP("%n file"), QT_TR_N_NOOP("%n files")),
                                        names.join(", "));
            }
            if (!clashes.skipped.isEmpty()) {
                QStringList names;
                for (const QString &path : clashes.skipped)
                    names << QFileInfo(path).fileName();
                text += "; " + tr("skipped (already there): %1").arg(names.join(", "));
            }
            // A cancel is reported before any error or kept sources, and it returns early. The
            // list keeps its files, so the run can be started again.
            if (r.cancelled) {
                text = tr("Cancelled: %1").arg(text) + (mode == FileMode::Move || mode == FileMode::Rename
                                                            ? "; " + tr("no source file was deleted")
                                                            : QString());
                W.setStatus(text);
                return;
            }
            // An error puts the failed file in the status line, shows the error text in a dialog,
            // and leaves the list as it was.
            if (!r.error.isEmpty()) {
                text += "; " + tr("stopped at %1").arg(QDir::toNativeSeparators(r.failedFile));
                W.setStatus(text);
                orvane::services().dialogs->error(r.error);
                return;
            }
            if (!r.kept.isEmpty())
                text += "; " + tr("%1 (%2)", "a count of files kept, then their names")
                                   .arg(countText(int(r.kept.size()), QT_TR_N_NOOP("%n source kept"),
                                                  QT_TR_N_NOOP("%n sources kept")),
                                        QDir::toNativeSeparators(r.kept.join(", ")));
            W.setStatus(text);
            // The list is emptied only here, after a run that was neither cancelled nor stopped by
            // an error.
            ListBox11->clear();
        });
}

std::optional<orvane::batch::Clash> BatchArea::AskAboutExistingFiles(const std::vector<orvane::batch::FileJob> &jobs,
                                                                     const std::vector<size_t> &existing)
{
    QStringList names;
    for (size_t k : existing)
        names << QFileInfo(jobs[k].destination).fileName();
    // At most eight names are listed. With 11 clashes, eight names are shown and then "... and 3
    // more".
    const int shown = 8;
    QString list = names.mid(0, shown).join("\n");
    if (names.size() > shown)
        list += "\n" + tr("... and %1 more").arg(names.size() - shown);
    // The folder named in the question is that of the first clashing destination.
    const QString folder = QDir::toNativeSeparators(QFileInfo(jobs[existing.front()].destination).absolutePath());
    QDialog question(&W);
    question.setObjectName("ExistingFilesQuestion");
    question.setWindowTitle(tr("Files Already There"));
    question.setAccessibleName(tr("Files already there"));
    auto *layout = new QVBoxLayout(&question);
    auto *label = makeControl<QLabel>(&question, "Label1", tr("Files already there"), QString());
    // One clash gets the singular text. More use tr's plural form with the count as %n.
    label->setText((names.size() == 1 ? tr("A file of the same name is already in %1:")
                                      : tr("%n files of the same name are already in %1:", nullptr, int(names.size())))
                       .arg(folder) +
                   "\n\n" + list + "\n\n" +
                   tr("Replace them, keep both (the new files get a number added to their name), "
                      "or skip these files?"));
    label->setWordWrap(true);
    // Plain text keeps file names that hold "<" or "&" from being read as markup.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char *name, *caption, *hint;
        orvane::batch::Clash choice;
    } answers[] = {
        {"ReplaceBtn", QT_TR_NOOP("Replace"), QT_TR_NOOP("Write the new files over those already there"),
         orvane::batch::Clash::Replace},
        {"KeepBothBtn", QT_TR_NOOP("Keep Both"),
         QT_TR_NOOP("Keep the files already there and write the new ones under a free name"),
         orvane::batch::Clash::KeepBoth},
        {"SkipBtn", QT_TR_NOOP("Skip"), QT_TR_NOOP("Leave these files out of the run"), orvane::batch::Clash::Skip},
    };
    for (const auto &a : answers) {
        auto *button = makeControl<QPushButton>(&question, a.name, tr(a.caption), tr(a.hint), tr(a.caption));
        buttons->addWidget(button);
        // Each answer ends the dialog with 10 plus the choice's value, so no answer can be
        // mistaken for QDialog's Rejected (0) or Accepted (1). A choice of value 1 ends it with
        // 11.
        const int code = 10 + int(a.choice);
        connect(button, &QPushButton::clicked, &question, [&question, code] { question.done(code); });
        // Keep Both is the default button and has the focus, so Enter keeps both files.
        if (a.choice == orvane::batch::Clash::KeepBoth) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    auto *cancel = makeControl<QPushButton>(&question, "CancelBtn", tr("Cancel"), tr("Write nothing"), tr("Cancel"));
    // Cancel, like closing the window, rejects with 0. That gives a code of -10 below, and so no
    // choice.
    connect(cancel, &QPushButton::clicked, &question, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    orvane::services().dialogs->execModal(question);
    const int code = question.result() - 10;
    // Only codes from 0 to Skip's value are turned back into a Clash; anything else means the user
    // cancelled.
    if (code < 0 || code > int(orvane::batch::Clash::Skip))
        return std::nullopt;
    return static_cast<orvane::batch::Clash>(code);
}
