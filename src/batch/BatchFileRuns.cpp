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
    const QFileInfo typedInfo(typed);
    QString folder = W.COPYMOVETO_FOLDER;
    if (!typed.isEmpty() && typedInfo.isAbsolute() &&
        (typedInfo.isDir() || (!typedInfo.exists() && typedInfo.suffix().isEmpty())))
        folder = typed;
    if (!folder.endsWith(W.FILE_DELIM))
        folder += W.FILE_DELIM;
    W.COPYMOVETO_FOLDER = folder;
    runFiles(mode, folder, QString(), mode == FileMode::Convert ? CMBCONVERT->currentData().toString() : QString());
}

void BatchArea::RenameBatchFiles()
{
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
    const QString refused = orvane::batch::checkPlan(planned);
    if (!refused.isEmpty()) {
        orvane::services().dialogs->warning("Batch", refused);
        W.setStatus("Nothing was written: " + refused);
        return;
    }
    // Files of the same name already in the target folder: the user says
    // once for the run whether they are replaced, kept beside the new ones
    // or left out.
    std::vector<orvane::batch::FileJob> jobs = planned;
    orvane::batch::ClashPlan clashes;
    const std::vector<size_t> existing = orvane::batch::existingDestinations(planned);
    if (!existing.empty()) {
        const std::optional<orvane::batch::Clash> choice = AskAboutExistingFiles(planned, existing);
        if (!choice) {
            W.setStatus("Nothing was written: files of the same name are in " + QDir::toNativeSeparators(folder));
            return;
        }
        clashes = orvane::batch::resolveClashes(planned, *choice);
        jobs = clashes.jobs;
    }
    const orvane::batch::Adjustments adjust = CheckedAdjustments();
    auto result = std::make_shared<orvane::batch::FileRunResult>();
    const QString verb = mode == FileMode::Move      ? QString("moved")
                         : mode == FileMode::Rename  ? QString("renamed")
                         : mode == FileMode::Edit    ? QString("written")
                         : mode == FileMode::Convert ? "converted to " + extension.toUpper()
                                                     : QString("copied");
    const QString target = QDir::toNativeSeparators(folder);
    startRun(
        int(jobs.size()),
        [jobs, adjust, mode, result](RunState &run) {
            *result = orvane::batch::runBatchFiles(
                mode, jobs, adjust,
                [&run](int done, int, const QString &file) {
                    run.done = done;
                    const QMutexLocker locked(&run.lock);
                    run.line = QDir::toNativeSeparators(file);
                },
                &run.cancel);
        },
        [this, result, verb, target, mode, adjust, clashes, total = int(jobs.size())] {
            const orvane::batch::FileRunResult &r = *result;
            QString text = countText(r.written, "file", "files") + " of " + QString::number(total) + " " + verb +
                           " to " + target;
            if (adjust.any())
                text += " with " + adjust.names().join(", ");
            if (!clashes.renamed.isEmpty()) {
                QStringList names;
                for (const QString &path : clashes.renamed)
                    names << QFileInfo(path).fileName();
                text += "; " + countText(int(names.size()), "file", "files") +
                        " of the same name kept, the new ones as " + names.join(", ");
            }
            if (!clashes.skipped.isEmpty()) {
                QStringList names;
                for (const QString &path : clashes.skipped)
                    names << QFileInfo(path).fileName();
                text += "; skipped (already there): " + names.join(", ");
            }
            if (r.cancelled) {
                text = "Cancelled: " + text + (mode == FileMode::Move || mode == FileMode::Rename
                                                   ? "; no source file was deleted"
                                                   : QString());
                W.setStatus(text);
                return;
            }
            if (!r.error.isEmpty()) {
                text += "; stopped at " + QDir::toNativeSeparators(r.failedFile);
                W.setStatus(text);
                orvane::services().dialogs->error(r.error);
                return;
            }
            if (!r.kept.isEmpty())
                text += "; " + countText(int(r.kept.size()), "source kept", "sources kept") + " (" +
                        QDir::toNativeSeparators(r.kept.join(", ")) + ")";
            W.setStatus(text);
            ListBox11->clear();
        });
}

std::optional<orvane::batch::Clash> BatchArea::AskAboutExistingFiles(const std::vector<orvane::batch::FileJob> &jobs,
                                                                     const std::vector<size_t> &existing)
{
    QStringList names;
    for (size_t k : existing)
        names << QFileInfo(jobs[k].destination).fileName();
    const int shown = 8;
    QString list = names.mid(0, shown).join("\n");
    if (names.size() > shown)
        list += "\n... and " + QString::number(names.size() - shown) + " more";
    const QString folder = QDir::toNativeSeparators(QFileInfo(jobs[existing.front()].destination).absolutePath());
    QDialog question(&W);
    question.setObjectName("ExistingFilesQuestion");
    question.setWindowTitle("Files Already There");
    question.setAccessibleName("Files already there");
    auto *layout = new QVBoxLayout(&question);
    auto *label = makeControl<QLabel>(&question, "Label1", "Files already there", QString());
    label->setText((names.size() == 1 ? QString("A file of the same name is already in ")
                                      : QString::number(names.size()) + " files of the same name are already in ") +
                   folder + ":\n\n" + list +
                   "\n\nReplace them, keep both (the new files get a number added to their name), "
                   "or skip these files?");
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const struct {
        const char *name, *caption, *hint;
        orvane::batch::Clash choice;
    } answers[] = {
        {"ReplaceBtn", "Replace", "Write the new files over those already there", orvane::batch::Clash::Replace},
        {"KeepBothBtn", "Keep Both", "Keep the files already there and write the new ones under a free name",
         orvane::batch::Clash::KeepBoth},
        {"SkipBtn", "Skip", "Leave these files out of the run", orvane::batch::Clash::Skip},
    };
    for (const auto &a : answers) {
        auto *button = makeControl<QPushButton>(&question, a.name, QString::fromLatin1(a.caption),
                                                QString::fromLatin1(a.hint), QString::fromLatin1(a.caption));
        buttons->addWidget(button);
        const int code = 10 + int(a.choice);
        connect(button, &QPushButton::clicked, &question, [&question, code] { question.done(code); });
        if (a.choice == orvane::batch::Clash::KeepBoth) {
            button->setDefault(true);
            button->setFocus();
        }
    }
    auto *cancel = makeControl<QPushButton>(&question, "CancelBtn", "Cancel", "Write nothing", "Cancel");
    connect(cancel, &QPushButton::clicked, &question, &QDialog::reject);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    orvane::services().dialogs->execModal(question);
    const int code = question.result() - 10;
    if (code < 0 || code > int(orvane::batch::Clash::Skip))
        return std::nullopt;
    return static_cast<orvane::batch::Clash>(code);
}
