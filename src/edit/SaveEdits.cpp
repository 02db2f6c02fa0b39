// Saving: the offer to save unsaved edits over the picture's file before it
// is replaced, and the toolbar's Save button on the Edit tab. Pictures are written through the codec layer by the chosen
// file's extension, atomically, so a failed save keeps the old file.
#include "core/PictureFiles.h"
#include "edit/SaveWithMetadata.h"
#include "widgets/ImageControl.h"
#include "edit/EditArea.h"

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
            W.MESSAGEWIN_MSG = "Do you want to Save Changes to the " + W.PICTFILENAME + " ?";
            W.ShowMessageWin();
            if (!W.CANCEL_FLG)
                save();
        } else {
            W.MESSAGEWIN_MSG = "Do you want to Save Changes to the File - " + W.PICTFILENAME + " ?";
            W.ShowMessageWin();
            // A failed write raises before the unsaved mark is cleared, so the
            // edits stay in the editor.
            if (!W.CANCEL_FLG) {
                orvane::SaveEditedPicture(Image1->Bitmap(), W.CURRENT_PHOTOPATH, W.CURRENT_PHOTOPATH,
                                          Turns.of(W.CURRENT_PHOTOPATH, Image1->Bitmap()));
                Turns.forget(); // the file is the turned picture now
            }
        }
    }
    W.NEEDSAVE_FLG = false;
}

void EditArea::save()
{
    W.SaveDialog1.filter = W.WKFILTER;
    W.SaveDialog1.title = "Save Picture or Create New Picture";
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
        const QString ext = extensionOf(W.CURRENT_PATH);
        if (const int index = filterIndexForExtension(ext))
            W.SaveDialog1.filterIndex = index;
        W.SaveDialog1.defaultExt = ext;
        // The file name carries the folder; without one the dialog opens in HLDPATH2.
        W.SaveDialog1.fileName = W.CURRENT_PATH.isEmpty() ? W.HLDPATH2 : W.CURRENT_PATH;
    }
    const orvane::FileDialogResult chosen = W.runSaveDialog();
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString file = chosen.files.first();
    // The picture's file keeps lending its metadata (a captured picture has none).
    const QString source = UnnamedPicture ? QString() : W.CURRENT_PHOTOPATH;
    orvane::SaveEditedPicture(Image1->Bitmap(), source, file, Turns.of(source, Image1->Bitmap()));
    if (file == source)
        Turns.forget(); // the file is the turned picture now
    if (UnnamedPicture) {
        // Saved, the new picture is that file from now on.
        UnnamedPicture = false;
        W.CURRENT_PATH = W.CURRENT_PHOTOPATH = W.LASTPICTURE = file;
        const int delim = W.InStrRev(file, W.FILE_DELIM2);
        W.PICTFILENAME = delim > 0 ? file.mid(delim) : file;
        W.NEEDSAVE_FLG = false;
        if (W.activeTab() == orvane::MainTab::Edit) {
            W.setStatus(file);
            W.setCaption(file);
        }
    }
}

void TOrvane1::ChkSaveEdits() { Editor->ChkSaveEdits(); }
