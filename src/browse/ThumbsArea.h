#pragma once
// The ThumbNails tab: the thumbnail list ListBox7 of one folder (or album or
// slide show) and the three choice boxes above it; the folder listing runs on
// the threaded thumbnail loader and shows its progress in the status bar.
// ListBox7 is a list view over a model of the thumbnails (ThumbListView).
#include "core/TabArea.h"
#include "core/TOrvane1.h"
#include "browse/ThumbListView.h"
#include "models/Models.h"

#include <QPointer>

class QComboBox;
class QModelIndex;
class QProgressBar;
class InfoPanel;
class LibraryView;
class ThumbToolTips;
class ThumbMarking;
namespace orvane::thumbs {
class ThumbnailLoader;
struct ThumbResult;
}

class ThumbsArea : public TabArea, public orvane::doors::ThumbnailsDoor {
    Q_OBJECT
public:
    ThumbsArea(TOrvane1 &window, orvane::models::Models &models);

    // The thumbnails door: files listed, a picture added, the shows offered.
    void listFiles(const QStringList &paths, const QString &title) override { ListThumbnailFiles(paths, title); }
    void addPicture(const QImage &picture, const QString &name) override { AddThumbNailBitmap(picture, name); }
    orvane::models::Models &M;

    void connectAreas() override;
    void created() override;
    void started() override;
    void shown() override;
    void activated() override;
    // The window closes: a caption or keywords typed into the information
    // panel and not saved are offered for saving.
    void closing() override;
    void open(const QStringList &files, int filterIndex) override;
    void save() override;
    void print() override; // opens the print window
    void relayout(int windowWidth) override;
    // The status bar's menu button: the marks of the chosen pictures.
    QMenu *menu() override;

    void LoadThumbNails();
    // Lists the given pictures (an album) the way a folder is listed; a
    // picture that cannot be read (or is missing) keeps a marked thumbnail. The title
    // becomes CURRENT_THUMBS and the status text when the listing ends.
    void ListThumbnailFiles(const QStringList &paths, const QString &title);
    void AddThumbNailBitmap(const QImage &bitmap, const QString &name);
    void CMBFILTERChange();
    // The album and slide show views: the chosen album's pictures (from the
    // albums model) or the chosen show's (listed by the Slide Show tab).
    void CMBFAVORITESChange();
    void CMBSLSTHMChange();
    // The names the album and slide show choices offer (none chosen).
    void setAlbumChoices(const QStringList &names);
    void setSlideShowChoices(const QStringList &names);
    void ListBox7Click(const QModelIndex &index);
    void ListBox7DblClick();
    // Stops a folder listing in progress (code that fills ListBox7 with an
    // album or a slide show calls it first).
    void CancelThumbNails();
    bool thumbnailsRunning() const;
    // Runs the event loop until the folder listing in progress has ended.
    bool waitForThumbnails(int timeoutMs = 30000);

    ThumbListView *ListBox7 = nullptr;
    QComboBox *CMBFILTER = nullptr, *CMBFAVORITES = nullptr, *CMBSLSTHM = nullptr;
    int ThumbColumns = 0;
    QProgressBar *ThumbProgress = nullptr; // in the status bar while a folder is listed
    InfoPanel *Info = nullptr; // the chosen picture's details, beside the list
    ThumbToolTips *ToolTips = nullptr; // the details in the thumbnails' tool tips
    // Stars, pick, reject and colour labels on the thumbnails: shown, set by
    // key or the list's context menu, undone.
    ThumbMarking *Marking = nullptr;
    LibraryView *Library = nullptr; // the filter bar, tag tree and timeline
    orvane::thumbs::ThumbnailLoader *ThumbLoader = nullptr;

signals:
    // A folder listing has ended (all its thumbnails are in ListBox7).
    void thumbnailsListed();

protected:
    void build() override;

private:
    // The context menu's entries that look for copies: of the picture
    // chosen, or among all the library's pictures.
    void addLibraryActions(QMenu *menu);
    void ThumbnailArrived(const orvane::thumbs::ThumbResult &result);
    void FinishThumbNails();
    // Captions that would read the same once shortened show the part of
    // their names that differs instead.
    void DistinguishCaptions();
    // The cells share the list's width between the columns that the window's
    // width gives (ThumbColumns), never narrower than the picture.
    void FitThumbnailCells();
    // The cells' height: the picture, a gap and one line of the name in the
    // font the style gives the names (larger in the Large styles).
    int ThumbCellHeight();
    bool m_fitPending = false;
    QString m_thumbStatusAtStart; // the status label when the running listing began
    int m_thumbTabAtStart = -1;   // and the active tab then
    QString m_thumbFolder;        // the folder being listed
    bool m_keepUnreadable = false; // an album listing: unreadable pictures stay as empty thumbnails
};
