#include "app/TabAreas.h"

#include "core/Services.h"
#include "core/StartupTrace.h"
#include "core/TOrvane1.h"
#include "engines/core/FileTypes.h"
#include "engines/core/ProgramSettings.h"
#include "engines/core/Routines.h"
#include "browse/LibraryStatus.h"
#include "browse/ThumbsArea.h"
#include "core/TSetOptn1.h"
#include "edit/EditArea.h"
#include "duplicates/DuplicatesWindow.h"
#include "import/ImportWindow.h"
#include "organizer/MediaArea.h"
#include "organizer/OrganizeArea.h"
#include "batch/BatchArea.h"
#include "cloud/CloudArea.h"
#include "mail/MailArea.h"
#include "models/Models.h"
#include "slideshow/SlideShowArea.h"
#include "transfer/PeerTransfers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QImage>
#include <QPointer>

#include <exception>
#include <functional>

namespace orvane {

namespace {

// An area, made but not built: its tab builds it when first shown.
template <typename Area>
AreaRef<Area> add(TOrvane1 &window, models::Models &models)
{
    auto area = std::make_unique<Area>(window, models);
    Area *added = area.get();
    window.addArea(std::move(area));
    return AreaRef<Area>(added, added);
}

// The doors between the areas lead to the area owning the action; an area
// whose tab was never shown is built first, so a door works at any time.
class EditorDoorOfArea : public doors::EditorDoor {
public:
    explicit EditorDoorOfArea(AreaRef<EditArea> area) : m_area(area) {}
    void offerToSaveEdits() override
    {
        // An editor never built holds no edits.
        if (m_area.unbuilt()->built())
            door().offerToSaveEdits();
    }
    void openPicture(const QImage &picture, const QString &warning) override { door().openPicture(picture, warning); }
    void openedFromFile(const QString &path) override { door().openedFromFile(path); }
    void setPreviousPicture(const QImage &picture) override { door().setPreviousPicture(picture); }
    void setPreviousPictureFile(const QString &path) override { door().setPreviousPictureFile(path); }
    void openCapturedPicture(const QImage &frame) override { door().openCapturedPicture(frame); }

private:
    doors::EditorDoor &door() const { return *m_area.get(); }
    AreaRef<EditArea> m_area;
};

class ThumbnailsDoorOfArea : public doors::ThumbnailsDoor {
public:
    explicit ThumbnailsDoorOfArea(AreaRef<ThumbsArea> area) : m_area(area) {}
    void listFiles(const QStringList &paths, const QString &title) override { door().listFiles(paths, title); }
    void addPicture(const QImage &picture, const QString &name) override { door().addPicture(picture, name); }

private:
    doors::ThumbnailsDoor &door() const { return *m_area.get(); }
    AreaRef<ThumbsArea> m_area;
};

class MailDoorOfArea : public doors::MailDoor {
public:
    explicit MailDoorOfArea(AreaRef<MailArea> area) : m_area(area) {}
    void attachFile(const QString &path) override { door().attachFile(path); }
    void mailCurrentPicture() override { door().mailCurrentPicture(); }

private:
    doors::MailDoor &door() const { return *m_area.get(); }
    AreaRef<MailArea> m_area;
};

class MediaDoorOfArea : public doors::MediaDoor {
public:
    explicit MediaDoorOfArea(AreaRef<MediaArea> area) : m_area(area) {}
    void playMediaFile(const QString &path, const QStringList &options) override
    {
        door().playMediaFile(path, options);
    }

private:
    doors::MediaDoor &door() const { return *m_area.get(); }
    AreaRef<MediaArea> m_area;
};

class AlbumsDoorOfArea : public doors::AlbumsDoor {
public:
    explicit AlbumsDoorOfArea(AreaRef<OrganizeArea> area) : m_area(area) {}
    void addCurrentFile(const QString &recordType, const QString &description) override
    {
        door().addCurrentFile(recordType, description);
    }
    void addReceivedPicture(const QImage &picture, const QString &name, const QString &album) override
    {
        door().addReceivedPicture(picture, name, album);
    }
    void saveDownloadedAlbum(const QString &title, const QString &linkName,
                             const QString &descriptionAndComments) override
    {
        door().saveDownloadedAlbum(title, linkName, descriptionAndComments);
    }
    int chosenKind() const override { return door().chosenKind(); }

private:
    doors::AlbumsDoor &door() const { return *m_area.get(); }
    AreaRef<OrganizeArea> m_area;
};

class ShowsDoorOfArea : public doors::ShowsDoor {
public:
    explicit ShowsDoorOfArea(AreaRef<SlideShowArea> area) : m_area(area) {}
    void showThumbnails(const QString &show) override { door().showThumbnails(show); }
    void addReceivedPicture(const QImage &picture, const QString &name, const QString &show) override
    {
        door().addReceivedPicture(picture, name, show);
    }

private:
    doors::ShowsDoor &door() const { return *m_area.get(); }
    AreaRef<SlideShowArea> m_area;
};

// The transfers between computers are made with the received-photos window,
// after the main window: until then (and in a window without them) a send
// does nothing, as a send with no other computer found.
class PeersDoorOfWindow : public doors::PeersDoor {
public:
    explicit PeersDoorOfWindow(TOrvane1 &window) : m_window(window) {}
    void findPeers() override
    {
        if (m_window.Transfers)
            m_window.Transfers->FindList();
    }
    void sendPicture(const doors::PictureToSend &picture) override
    {
        if (m_window.Transfers)
            m_window.Transfers->SendPictureToPeer(picture);
    }
    void sendAlbum() override
    {
        if (m_window.Transfers)
            m_window.Transfers->SendAlbumToPeer();
    }
    void sendShow() override
    {
        if (m_window.Transfers)
            m_window.Transfers->SendSlideShowToPeer();
    }
    bool buildAlbumPackage(const std::function<void(bool)> &done) override
    {
        return m_window.Transfers && m_window.Transfers->BuildAlbumPackage(done);
    }
    bool buildShowPackage(const std::function<void(bool)> &done) override
    {
        return m_window.Transfers && m_window.Transfers->BuildSlideShowPackage(done);
    }
    void importPackage(const QString &zipPath) override
    {
        if (m_window.Transfers)
            m_window.Transfers->ImportReceivedPackage(zipPath);
    }

private:
    TOrvane1 &m_window;
};

// The review of copies: one window, made when first asked for, kept while
// it is open.
class DuplicatesDoorOfWindow : public doors::DuplicatesDoor {
public:
    DuplicatesDoorOfWindow(TOrvane1 &window, models::Models &models) : m_window(window), m_models(models) {}
    void findDuplicates() override { shown()->findGroups(); }
    void findSimilar(const QString &path) override { shown()->findSimilarTo(path); }

private:
    duplicates::DuplicatesWindow *shown()
    {
        if (!m_review) {
            m_review = new duplicates::DuplicatesWindow(m_models.catalog, &m_models.albums, &m_models.shows, &m_window);
            m_review->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_review->show();
        m_review->raise();
        m_review->activateWindow();
        return m_review;
    }
    TOrvane1 &m_window;
    models::Models &m_models;
    QPointer<duplicates::DuplicatesWindow> m_review;
};

QString albumsPath(const TOrvane1 &w)
{
    return w.ROOTPATH + w.FILE_DELIM + "Favorites" + w.FILE_DELIM + w.CURRENT_PHOTOALBUMFILE;
}

// What opening the albums found wrong, said once.
void tellOpenProblem(const QString &path, const organizer::OrganizerStore::OpenResult &opened)
{
    if (opened.error.isEmpty())
        return;
    const QString kept = opened.setAsideAs.isEmpty()
        ? QCoreApplication::translate("TabAreas", "It could not be moved aside and is left as it is; changes made now are not saved.")
        : QCoreApplication::translate("TabAreas", "It was kept as \"%1\".").arg(QFileInfo(opened.setAsideAs).fileName());
    services().dialogs->warning(
        QCoreApplication::translate("TabAreas", "Organizer"), QCoreApplication::translate("TabAreas", "The organizer file \"%1\" could not be read (%2). %3 A new, empty organizer was started.")
                         .arg(QFileInfo(path).fileName(), opened.error, kept));
}

void tellShowsProblem(const models::ShowsModel::OpenResult &opened)
{
    if (opened.errors.isEmpty())
        return;
    QStringList kept;
    for (const QString &aside : opened.setAside)
        kept << QFileInfo(aside).fileName();
    services().dialogs->warning(
        QCoreApplication::translate("TabAreas", "Slide Shows"), QCoreApplication::translate("TabAreas", "These slide show files could not be read: %1. %2 New, empty tables were started.")
                           .arg(opened.errors.join("; "),
                                kept.isEmpty() ? QCoreApplication::translate("TabAreas", "They are left as they are and not written over.")
                                               : QCoreApplication::translate("TabAreas", "They were kept as %1.").arg(kept.join(", "))));
}

// The slide show tables, opened once for every tab; what opening them found
// wrong, said once.
void openShows(const TOrvane1 &w, models::ShowsModel &shows)
{
    const OrvaneState &s = w;
    const models::ShowsModel::OpenResult opened =
        shows.open(s.ROOTPATH + s.FILE_DELIM + "SlideShow", s.CURRENT_SLIDESHOWFILE, s.CURRENT_SLIDESHOWAUDFILE,
                   s.CURRENT_SLIDESHOWHDRFILE);
    tellShowsProblem(opened);
}

// The mail accounts, read once for every tab; what reading them found wrong,
// said once.
void tellAccountsProblem(const QString &path, const mail::MailAccountOpen &opened)
{
    if (opened.error.isEmpty())
        return;
    const QString kept = opened.setAsideAs.isEmpty()
        ? QCoreApplication::translate("TabAreas", "It could not be moved aside and is left as it is.")
        : QCoreApplication::translate("TabAreas", "It was kept as \"%1\".").arg(QFileInfo(opened.setAsideAs).fileName());
    services().dialogs->warning(
        QCoreApplication::translate("TabAreas", "EMail"), QCoreApplication::translate("TabAreas", "The mail account file \"%1\" could not be read (%2). %3 The accounts "
                                                "start empty.")
                                     .arg(QFileInfo(path).fileName(), opened.error, kept));
}

void openAccounts(const TOrvane1 &w, models::AccountsModel &accounts)
{
    const QString path = w.path(mail::kMailAccountFile);
    try {
        tellAccountsProblem(path, accounts.open(path));
    } catch (const table::TableError &e) {
        services().dialogs->warning(QCoreApplication::translate("TabAreas", "EMail"),
                                    QCoreApplication::translate("TabAreas", "The mail accounts cannot be read: %1").arg(e.message()));
    }
}

// The photo library: opened on a worker; a damaged catalogue set aside is
// said once. A first start keeps the desktop's Pictures folder; later starts
// read again only what changed since, and follow changes while the program
// runs (and a rescan when it comes to the front, for what watches miss).
// The files albums and shows name go into the catalogue with the names of
// their lists (searched by album name), read again a moment after the lists
// change (a drop of many pictures is one change).
void keepReferences(models::Models &m)
{
    auto *settle = new QTimer(&m.catalog);
    settle->setSingleShot(true);
    settle->setInterval(800);
    QObject::connect(settle, &QTimer::timeout, &m.catalog, [&m] {
        QHash<QString, QStringList> lists;
        try {
            for (const QString &album : m.albums.albumNames())
                for (const organizer::AlbumPicture &p : m.albums.albumPictures(album))
                    if (!p.path.isEmpty() && !lists[p.path].contains(album))
                        lists[p.path] << album;
            for (const QString &show : m.shows.showNames())
                for (const slideshow::ShowFile &f : m.shows.picturesOf(show))
                    if (!f.path.isEmpty() && !lists[f.path].contains(show))
                        lists[f.path] << show;
        } catch (const std::exception &) {
            return; // a list that cannot be read now: the next change reads them again
        }
        m.catalog.setReferences(lists);
    });
    const auto later = [settle] { settle->start(); };
    QObject::connect(&m.albums, &models::AlbumsModel::listsChanged, settle, later);
    QObject::connect(&m.albums, &models::AlbumsModel::entriesChanged, settle, later);
    QObject::connect(&m.shows, &models::ShowsModel::showsChanged, settle, later);
    QObject::connect(&m.shows, &models::ShowsModel::showChanged, settle, later);
    settle->start();
}

// The Options window's list of library folders follows the catalogue, and
// its Add and Remove change it.
void bindLibraryFolders(models::CatalogModel &catalog)
{
    if (!SetOptn1)
        return;
    const auto show = [&catalog] {
        if (SetOptn1 && catalog.isOpen())
            SetOptn1->setLibraryFolders(catalog.chosenFolders());
    };
    // The choice is kept in Settings.ini; one that cannot be written is said
    // and the list shows what is kept.
    const auto failed = [show](const QString &why) {
        services().dialogs->warning(
            QCoreApplication::translate("TabAreas", "Library"),
            QCoreApplication::translate("TabAreas", "The library's folders cannot be saved: %1").arg(why));
        show();
    };
    QObject::connect(SetOptn1, &TSetOptn1::libraryFolderAdded, &catalog, [&catalog, failed](const QString &folder) {
        QString why;
        if (!catalog.addKeptFolder(folder, &why))
            failed(why);
    });
    QObject::connect(SetOptn1, &TSetOptn1::libraryFolderRemoved, &catalog, [&catalog, failed](const QString &folder) {
        QString why;
        if (!catalog.removeKeptFolder(folder, &why))
            failed(why);
    });
    QObject::connect(&catalog, &models::CatalogModel::indexFinished, SetOptn1, show);
    QObject::connect(&catalog, &models::CatalogModel::opened, SetOptn1, show);
}

void openLibrary(TOrvane1 &w, models::Models &m)
{
    models::CatalogModel &catalog = m.catalog;
    w.addStatusWidget(new LibraryStatus(catalog));
    bindLibraryFolders(catalog);
    keepReferences(m);
    QObject::connect(
        &catalog, &models::CatalogModel::opened, &w,
        [&catalog](const catalog::OpenResult &opened) {
            if (!opened.message.isEmpty())
                services().dialogs->warning(QCoreApplication::translate("TabAreas", "Library"), opened.message);
            if (!opened.ok) {
                if (!opened.error.isEmpty())
                    services().dialogs->warning(
                        QCoreApplication::translate("TabAreas", "Library"),
                        QCoreApplication::translate("TabAreas", "The picture library cannot be opened: %1. Marks and tags are still read from "
                                       "and written into the pictures.")
                            .arg(opened.error));
                return;
            }
            catalog.keepChosenFolders();
            catalog.setWatching(true);
        },
        Qt::SingleShotConnection);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &catalog, [&catalog](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive && catalog.isOpen())
            catalog.rescanOnFocus();
    });
    // The folders chosen in the options window (the desktop's Pictures until then).
    catalog.setSettingsFile(QDir(w.ROOTPATH).filePath(QString::fromLatin1(kSettingsFileName)),
                            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    catalog.open(catalog::Catalog::pathFor(w.ROOTPATH));
}

} // namespace

void MakeTabAreas(TOrvane1 &window, models::Models &models)
{
    window.Thumbs = add<ThumbsArea>(window, models);
    window.Editor = add<EditArea>(window, models);
    window.Organizer = add<OrganizeArea>(window, models);
    window.SlideShows = add<SlideShowArea>(window, models);
    window.Batch = add<BatchArea>(window, models);
    window.Media = add<MediaArea>(window, models);
    window.Mail = add<MailArea>(window, models);
    // The cloud services share the Cloud / EMail tab with the mail.
    window.Cloud = add<CloudArea>(window, models);

    // The doors between the areas: each bound to the area owning the action.
    struct DoorsOfWindow {
        EditorDoorOfArea editor;
        ThumbnailsDoorOfArea thumbnails;
        AlbumsDoorOfArea albums;
        ShowsDoorOfArea shows;
        MediaDoorOfArea media;
        MailDoorOfArea mail;
        PeersDoorOfWindow peers;
        DuplicatesDoorOfWindow duplicates;
    };
    auto *bound = new DoorsOfWindow{EditorDoorOfArea(window.Editor),    ThumbnailsDoorOfArea(window.Thumbs),
                                    AlbumsDoorOfArea(window.Organizer), ShowsDoorOfArea(window.SlideShows),
                                    MediaDoorOfArea(window.Media),      MailDoorOfArea(window.Mail),
                                    PeersDoorOfWindow(window),          DuplicatesDoorOfWindow(window, models)};
    doors::Doors &d = models.doors;
    d.editor = &bound->editor;
    d.thumbnails = &bound->thumbnails;
    d.albums = &bound->albums;
    d.shows = &bound->shows;
    d.media = &bound->media;
    d.mail = &bound->mail;
    d.peers = &bound->peers;
    d.duplicates = &bound->duplicates;
    QObject::connect(&window, &QObject::destroyed, [bound, &models] {
        if (models.doors.peers == &bound->peers)
            models.doors = {};
        delete bound;
    });

    // What the shell starts in the subsystems above it.
    TOrvane1 *w = &window;
    models::Models *m = &models;
    window.Upcalls.offerToSaveEdits = [m] { m->doors.editor->offerToSaveEdits(); };
    window.Upcalls.openInEditor = [m](const QImage &picture) { m->doors.editor->openPicture(picture); };
    window.Upcalls.showHelp = [w] { w->ShowHelpWin(); };
    window.Upcalls.showTour = [w] { w->ShowQuikStart(); };
    window.Upcalls.findPeers = [m] { m->doors.peers->findPeers(); };
    window.Upcalls.showImport = [w, m, importWindow = std::make_shared<QPointer<orvane::importer::ImportWindow>>()] {
        if (!*importWindow) {
            *importWindow = new orvane::importer::ImportWindow(*m, w->ROOTPATH, w);
            (*importWindow)->setAttribute(Qt::WA_DeleteOnClose);
        }
        (*importWindow)->show();
        (*importWindow)->raise();
        (*importWindow)->activateWindow();
    };
    window.Upcalls.editSubTabShown = [w] {
        const EditArea *editor = w->Editor.unbuilt();
        return editor && editor->built() && editor->editSubTabShown();
    };
    window.Upcalls.slideShowNames = [m] { return m->shows.showNames(); };
    window.Upcalls.albumNames = [m] { return m->albums.albumNames(); };
    window.Upcalls.openStores = [w, m] {
        // A list's icon is a picture by its extension; the loader finds out
        // whether the file is still there when it decodes it.
        FileTypes types = w->Types;
        types.SelectAllPictureTypes();
        m->albums.setIconTest([types](const QString &path) { return types.ExtInFilter(UpperFileExt(path).trimmed()); });
        // Read on a worker once the window is drawn (a large table read
        // meanwhile slows the window's making, on the cores and in memory);
        // a use of the albums before then reads them at once, a use while
        // the worker reads waits for it.
        const QString path = albumsPath(*w);
        m->albums.openLater(path, [path](const organizer::OrganizerStore::OpenResult &opened) {
            tellOpenProblem(path, opened);
        });
        openShows(*w, m->shows);
        openAccounts(*w, m->accounts);
    };
    window.Upcalls.firstDrawn = [m] { m->albums.startReading(); };
    window.Upcalls.openLibrary = [w, m] { openLibrary(*w, *m); };
    window.Upcalls.closeStores = [m] {
        // Each store is closed even when another could not be written; the
        // first trouble is said.
        std::exception_ptr trouble;
        for (const std::function<void()> &close : {std::function<void()>([m] { m->shows.close(); }),
                                                   std::function<void()>([m] { m->accounts.close(); }),
                                                   std::function<void()>([m] { m->albums.close(); }),
                                                   std::function<void()>([m] { m->catalog.close(); })}) {
            try {
                close();
            } catch (...) {
                if (!trouble)
                    trouble = std::current_exception();
            }
        }
        if (trouble)
            std::rethrow_exception(trouble);
    };
    window.Upcalls.tablesReplacing = [m](const QStringList &files) {
        m->albums.tablesReplacing(files);
        m->shows.tablesReplacing(files);
        m->accounts.tablesReplacing(files);
    };
    window.Upcalls.tablesReplaced = [w, m](const QStringList &files) {
        tellOpenProblem(albumsPath(*w), m->albums.tablesReplaced(files));
        tellShowsProblem(m->shows.tablesReplaced(files));
        tellAccountsProblem(w->path(mail::kMailAccountFile), m->accounts.tablesReplaced(files));
    };
}

} // namespace orvane
