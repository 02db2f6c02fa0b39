#pragma once
// Where pictures are imported from: a camera or phone through libgphoto2
// (USB PTP, MTP, the older camera drivers, or the "Directory Browse" driver
// over a folder laid out as a camera) or a plain folder (a memory card in a
// reader, a phone mounted as a disk, any folder with a DCIM tree).
//
// A Source is used from one thread at a time, never the GUI thread: every
// libgphoto2 call may block for seconds on a slow device. Only one camera
// is open in the process at a time (libgphoto2 and the USB devices do not
// like two handles); opening a second waits for the first to close, at most
// a few seconds, then fails with a message.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::import {

// A picture or video on the source.
struct Item {
    QString folder;     // on the device ("/DCIM/100CANON"), or relative to a folder source ("DCIM/100CANON")
    QString name;       // "IMG_0001.JPG"
    qint64 size = -1;   // bytes, -1 when the device does not say
    QDateTime time;     // when it was taken (the device's file time), local
    bool video = false;
    bool raw = false;
    bool hasThumbnail = false; // the device keeps a thumbnail of its own
    // Set by listing (Importer.h):
    int pair = -1;               // index of the other half of a RAW+JPEG pair in the list, or -1
    bool alreadyImported = false;
    QString knownAs;             // where an earlier import or the library has it, when known

    QString key() const { return folder + u'/' + name; }
};

// Whether a file name is a picture, a camera RAW or a video the importer takes.
enum class MediaKind { None, Picture, Raw, Video };
MediaKind mediaKindOf(const QString &fileName);

// A folder a phone or the desktop fills with thumbnails, caches or deleted
// files (".thumbnails", ".trashed-1700000000-IMG.jpg", ".Trash-1000"), and
// any other hidden folder: never listed.
bool isSkippedFolder(const QString &folderName);

// Receives the bytes of a file in order; returns false to stop the read.
using ByteSink = std::function<bool(const char *data, qint64 size)>;

class Source {
public:
    virtual ~Source() = default;
    // What the user knows it by ("Canon EOS 5D", "/media/card").
    virtual QString displayName() const = 0;
    // Stays the same for the same device from one day to the next
    // ("camera:Canon EOS 5D:0123456789", "folder:/media/card").
    virtual QString deviceId() const = 0;
    virtual bool isCamera() const = 0;

    // Every picture and video, in no particular order; nullopt with *error
    // when the device cannot be read (gone, locked by another program).
    virtual std::optional<QList<Item>> list(const std::atomic<bool> *cancel, QString *error) = 0;
    // Streams the file's bytes, as they are on the device, into sink.
    virtual bool read(const Item &item, const ByteSink &sink, const std::atomic<bool> *cancel, QString *error) = 0;
    // Part of a file (for a content hash before copying); nullopt when the
    // device cannot read parts of files.
    virtual std::optional<QByteArray> readRange(const Item &item, qint64 offset, qint64 length) = 0;
    // The device's own thumbnail (usually a small JPEG); empty when none.
    virtual QByteArray thumbnail(const Item &item) = 0;
    virtual bool remove(const Item &item, QString *error) = 0;
};

// A camera found by libgphoto2's auto-detection.
struct DetectedCamera {
    QString model; // "Canon EOS 5D Mark III"
    QString port;  // "usb:001,004"
    bool operator==(const DetectedCamera &o) const { return model == o.model && port == o.port; }
};

// The cameras and phones plugged in now; nullopt when a camera is open
// (the poll is skipped rather than disturbing a running import).
std::optional<QList<DetectedCamera>> detectCameras();

// Opens a source named on a command line:
//   a folder path;  "usb:" (the first camera found);  "usb:001,004";
//   "disk:FOLDER" (libgphoto2's Directory Browse camera over FOLDER);
//   any other libgphoto2 port that auto-detection lists.
std::unique_ptr<Source> openSource(const QString &spec, QString *error);
std::unique_ptr<Source> openFolder(const QString &folder, QString *error);
std::unique_ptr<Source> openCamera(const QString &model, const QString &port, QString *error);

} // namespace orvane::import
