// Saving: the offer to save unsaved edits over the picture's file before it
// is replaced, and the toolbar's Save button on the Edit tab. Pictures are
// written through the codec layer by the chosen file's extension, atomically,
// so a failed save keeps the old file. Once saved, the picture being edited
// is the file it was saved to: the save offer names that file, and asks
// nothing until the picture changes again.
#include "core/PictureFiles.h"
#include "core/SaveWithMetadata.h"
#include "widgets/ImageControl.h"
#include "edit/EditArea.h"
#include "core/Services.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Filter entries of the picture filter, by extension: the older formats'
// rows, then (after "All Files") the row of today's writable formats.
int filterIndexForExtension(const QString &ext)
{
    static const QStringList order = {"bmp", "ico", "jpg", "jpeg", "png", "gif", "tif", "wmf"};
    static const QStringList today = {"webp", "avif", "heic", "heif", "jxl"};
    const qsizetype i = order.indexOf(ext.toLower());
    if (i >= 0)
        return int(i) + 1;
    return today.contains(ext.toLower()) ? int(order.size()) + 2 : 0;
}

// The upper-case extension of a path, without its dot ("" without one).
QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype separator = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    if (dot < 0 || dot < separator)
        return QString();
    return path.mid(dot + 1).toUpper();
}

} // namespace

void EditArea::ChkSaveEdits()
{
    if (W.NEEDSAVE_FLG && Image1->Bitmap().width() != 0) {
        if (UnnamedPicture) {
            // A captured picture has no file yet: the save dialog names one.
            W.MESSAGEWIN_MSG = tr("Do you want to Save Changes to the %1 ?").arg(W.PICTFILENAME);
            W.ShowMessageWin();
            if (!W.CANCEL_FLG)
                save();
        } else {
            W.MESSAGEWIN_MSG = tr("Do you want to Save Changes to the File - %1 ?").arg(W.PICTFILENAME);
            W.ShowMessageWin();
            // A failed write raises before the unsaved mark is cleared, so the
            // edits stay in the editor.
            if (!W.CANCEL_FLG) {
                waitForFilter();
                const QString file = W.CURRENT_PHOTOPATH;
                SavedAs(file, orvane::SaveEditedPicture(Image1->Bitmap(), file, file,
                                                        Turns.of(file, Image1->Bitmap())));
            }
        }
    }
    W.NEEDSAVE_FLG = false;
    M.picture.setChanged(false);
}

void EditArea::save()
{
    W.SaveDialog1.filter = W.WKFILTER;
    W.SaveDialog1.title = tr("Save Picture or Create New Picture");
    if (UnnamedPicture) {
        // A new picture: a PNG named after what it is, in the folder of the
        // last chosen file; never the file of the clip it came from.
        const QFileInfo last(W.HLDPATH2);
        const QString folder = W.HLDPATH2.isEmpty() ? W.WKDWNLD_PATH
                               : last.isDir()       ? W.HLDPATH2
                                                    : last.absolutePath();
        W.SaveDialog1.filterIndex = filterIndexForExtension("png");
        W.SaveDialog1.defaultExt = "PNG";
        W.SaveDialog1.fileName = QDir(folder).filePath(W.PICTFILENAME + ".png");
    } else {
        // The picture on this tab, whatever file another tab chose last.
        const QString current = W.CURRENT_PHOTOPATH.isEmpty() ? W.CURRENT_PATH : W.CURRENT_PHOTOPATH;
        const QString ext = extensionOf(current);
        if (const int index = filterIndexForExtension(ext))
            W.SaveDialog1.filterIndex = index;
        W.SaveDialog1.defaultExt = ext;
        // The file name carries the folder; without one the dialog opens in HLDPATH2.
        W.SaveDialog1.fileName = current.isEmpty() ? W.HLDPATH2 : current;
    }
    // A rotation or filter under way is finished first: Undo after the save
    // steps back from the picture saved.
    endAdjustment();
    const orvane::FileDialogResult chosen = W.runSaveDialog();
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString file = chosen.files.first();
    // The picture's file keeps lending its metadata (a captured picture has none).
    const QString source = UnnamedPicture ? QString() : W.CURRENT_PHOTOPATH;
    SavedAs(file, orvane::SaveEditedPicture(Image1->Bitmap(), source, file, Turns.of(source, Image1->Bitmap())));
    W.CURRENT_PATH = file; // on this tab the current file is the picture being edited
}

void EditArea::SavedAs(const QString &file, const orvane::SavedPicture &saved)
{
    // The picture being edited is that file from now on: the save offer and
    // the next Save name it, and nothing is unsaved until it changes again.
    UnnamedPicture = false;
    PictureWarning.clear();
    // The current file is left alone: the save offer runs while another
    // file is being chosen for opening.
    W.CURRENT_PHOTOPATH = W.LASTPICTURE = file;
    const int delim = W.InStrRev(file, W.FILE_DELIM2);
    W.PICTFILENAME = delim > 0 ? file.mid(delim) : file;
    W.NEEDSAVE_FLG = false;
    M.picture.setSaved(file);
    if (saved.trimmed)
        Turns.forget(); // the file lost its edge: it is not the picture shown
    else
        Turns.saved(file, Image1->Bitmap(), saved.lossless);
    // What the chosen format could not keep of the picture's details is said.
    if (!saved.note.isEmpty())
        orvane::services().dialogs->warning(tr("Save"),
                                            tr("\"%1\" was saved. %2").arg(file, saved.note));
    if (W.activeTab() == orvane::MainTab::Edit) {
        W.setStatus(PictureStatus(file, saved.note));
        W.setCaption(file);
    }
}

