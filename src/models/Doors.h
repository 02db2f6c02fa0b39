#pragma once
// The actions one tab offers the others: open a picture in the editor, list
// pictures as thumbnails, send to another computer, attach to a mail, play
// a media file, add to an album, read a slide show. Each is a small
// interface declared here, below the tab areas; the area that owns the
// action implements it, and the composition root (app/) binds it. An area
// calls another only through these doors and the models, so the areas form
// no loop and each can be built on its own, when its tab is first shown.
#include "engines/metadata/LosslessJpeg.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvane::doors {

// The Edit tab.
class EditorDoor {
public:
    virtual ~EditorDoor() = default;
    // The question whether to save the picture being edited, asked before
    // another picture takes its place.
    virtual void offerToSaveEdits() = 0;
    // The picture becomes the one being edited (its history starts anew);
    // a warning, when given, is said once it shows.
    virtual void openPicture(const QImage &picture, const QString &warning = QString()) = 0;
    // The picture just opened is this file's (Save names it).
    virtual void openedFromFile(const QString &path) = 0;
    // The picture Previous goes back to, given as a picture or as its file.
    virtual void setPreviousPicture(const QImage &picture) = 0;
    virtual void setPreviousPictureFile(const QString &path) = 0;
    // A frame taken from a video: a picture without a file, unsaved.
    virtual void openCapturedPicture(const QImage &frame) = 0;
};

// The Thumbnails tab.
class ThumbnailsDoor {
public:
    virtual ~ThumbnailsDoor() = default;
    // These files, as thumbnails under a title (an album, a slide show).
    virtual void listFiles(const QStringList &paths, const QString &title) = 0;
    // A picture without a file yet (a camera shot, a received picture).
    virtual void addPicture(const QImage &picture, const QString &name) = 0;
};

// A picture on its way to another computer: its file as it is when the
// picture is that file (turned or not), else the picture itself.
struct PictureToSend {
    QImage picture;
    QString file;                         // empty: a picture without a file
    std::optional<metadata::Turn> turn;   // the turn since the file was read
    bool edited = false;                  // changed since opened or saved
    QString name;                         // the name it travels under
};

// Transfers between computers.
class PeersDoor {
public:
    virtual ~PeersDoor() = default;
    // Looks for other copies again (the list of computers is rebuilt).
    virtual void findPeers() = 0;
    virtual void sendPicture(const PictureToSend &picture) = 0;
    virtual void sendAlbum() = 0;      // the current album
    virtual void sendShow() = 0;       // the current slide show
    // The packages the hidden EMail button mails: false when the user said
    // No; done runs once the archive is written.
    virtual bool buildAlbumPackage(const std::function<void(bool ok)> &done) = 0;
    virtual bool buildShowPackage(const std::function<void(bool ok)> &done) = 0;
    // A package that came another way (a mail's attachment): checked,
    // unpacked and its album or show taken in, as one received from a peer.
    virtual void importPackage(const QString &zipPath) = 0;
};

// The mail being composed.
class MailDoor {
public:
    virtual ~MailDoor() = default;
    virtual void attachFile(const QString &path) = 0;
    // The picture being edited, by its file, into a new mail (the tab shown).
    virtual void mailCurrentPicture() = 0;
};

// The MultiMedia tab's player.
class MediaDoor {
public:
    virtual ~MediaDoor() = default;
    virtual void playMediaFile(const QString &path, const QStringList &options = {}) = 0;
};

// What the Organize tab does with its detail panel's settings (priority,
// group, the list chosen).
class AlbumsDoor {
public:
    virtual ~AlbumsDoor() = default;
    // The current file (CURRENT_PATH) joins the current list as an entry of
    // this code ("DA", "DV", "DM"), with the panel's priority and group.
    virtual void addCurrentFile(const QString &recordType, const QString &description = QString()) = 0;
    // A picture received from a cloud service joins the album (saved first
    // as a file of its own; a clashing name gets a free one).
    virtual void addReceivedPicture(const QImage &picture, const QString &name, const QString &album) = 0;
    // An album downloaded from a cloud service: its header written with the
    // tab's priority and group.
    virtual void saveDownloadedAlbum(const QString &title, const QString &linkName,
                                     const QString &descriptionAndComments) = 0;
    // The kind of list the tab's radio buttons choose (organizer::Kind).
    virtual int chosenKind() const = 0;
};

// What the Slide Show tab does with a show (the shows themselves are read
// and written through the shows model).
class ShowsDoor {
public:
    virtual ~ShowsDoor() = default;
    // The show's pictures on the Thumbnails tab.
    virtual void showThumbnails(const QString &show) = 0;
    // A picture received from a cloud service joins the show.
    virtual void addReceivedPicture(const QImage &picture, const QString &name, const QString &show) = 0;
};

// The review of copies (a window of its own): every group of copies in the
// library, or the pictures that look like one.
class DuplicatesDoor {
public:
    virtual ~DuplicatesDoor() = default;
    virtual void findDuplicates() = 0;
    virtual void findSimilar(const QString &path) = 0;
};

struct Doors {
    EditorDoor *editor = nullptr;
    ThumbnailsDoor *thumbnails = nullptr;
    PeersDoor *peers = nullptr;
    MailDoor *mail = nullptr;
    MediaDoor *media = nullptr;
    AlbumsDoor *albums = nullptr;
    ShowsDoor *shows = nullptr;
    DuplicatesDoor *duplicates = nullptr;
};

} // namespace orvane::doors
