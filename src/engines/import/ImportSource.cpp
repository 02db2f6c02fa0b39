/*
 * Lists, streams, partly reads, thumbnails and deletes pictures and videos behind the Source
 * interface, either from a plain folder through POSIX and Qt file calls or from a camera through
 * libgphoto2. Both sources classify files by lower-cased extension, skip dot-files and system
 * folders, and stop descending 32 levels below the start. A process-wide timed mutex allows one
 * camera handle: openCamera takes it and moves it into CameraSource, which holds it until
 * destroyed, and auto-detection runs only while it is held. openSource turns a command-line spec
 * into a folder, a Directory Browse camera or an auto-detected port.
 */
#include "engines/import/ImportSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <gphoto2/gphoto2.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <QCoreApplication>

namespace orvane::import {

namespace {

const QSet<QString> &pictureExtensions()
{
    static const QSet<QString> s = {"jpg", "jpeg", "jpe", "heic", "heif", "hif", "avif", "png", "tif", "tiff",
                                    "webp", "gif", "bmp", "jxl"};
    return s;
}

const QSet<QString> &rawExtensions()
{
    static const QSet<QString> s = {"dng", "cr2", "cr3", "crw", "nef", "nrw", "arw", "srf", "sr2", "orf",
                                    "rw2", "raf", "pef", "srw", "x3f", "3fr", "erf", "kdc", "mrw", "rwl",
                                    "iiq", "mos", "dcr", "raw", "gpr"};
    return s;
}

const QSet<QString> &videoExtensions()
{
    static const QSet<QString> s = {"mp4", "mov", "m4v", "avi", "mts", "m2ts", "3gp", "mkv", "webm",
                                    "mpg", "mpeg", "wmv", "insv", "lrv"};
    return s;
}

// One camera handle in the process at a time.
std::timed_mutex &cameraLock()
{
    // A timed mutex, so that opening waits up to five seconds while detectCameras only tries once.
    static std::timed_mutex m;
    return m;
}

QString gpError(int code)
{
    // Turns a negative libgphoto2 result into its text for error messages.
    return QString::fromUtf8(gp_result_as_string(code));
}

} // namespace

MediaKind mediaKindOf(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(u'.');
    // Covers both no dot at all (-1) and a name that starts with its only dot, such as ".jpg",
    // which is no media.
    if (dot <= 0)
        return MediaKind::None;
    // The sets hold lower-case extensions without the dot; "a.tar.JPG" has its last dot at 5,
    // gives "jpg" and is a Picture.
    const QString ext = fileName.mid(dot + 1).toLower();
    if (pictureExtensions().contains(ext))
        return MediaKind::Picture;
    if (rawExtensions().contains(ext))
        return MediaKind::Raw;
    if (videoExtensions().contains(ext))
        return MediaKind::Video;
    return MediaKind::None;
}

bool isSkippedFolder(const QString &folderName)
{
    // Every hidden folder: ".thumbnails", ".trashed-*", ".Trash-1000",
    // ".Trashes", ".pending-*", ".nomedia" folders of apps and so on.
    return folderName.startsWith(u'.') || folderName.compare(QLatin1String("$RECYCLE.BIN"), Qt::CaseInsensitive) == 0
        || folderName.compare(QLatin1String("System Volume Information"), Qt::CaseInsensitive) == 0;
}

namespace {

// Fills only the listing fields; pair, alreadyImported, knownAs and hasThumbnail keep their
// defaults for the caller to set.
Item itemFor(const QString &folder, const QString &name, qint64 size, QDateTime time, MediaKind kind)
{
    Item it;
    it.folder = folder;
    it.name = name;
    it.size = size;
    it.time = std::move(time);
    it.video = kind == MediaKind::Video;
    it.raw = kind == MediaKind::Raw;
    return it;
}

// ---- A plain folder.

class FolderSource final : public Source {
public:
    explicit FolderSource(QString root) : m_root(std::move(root)) {}

    QString displayName() const override { return QDir::toNativeSeparators(m_root); }
    // m_root is the canonical path when made by openFolder, so the id does not depend on how the
    // folder was named.
    QString deviceId() const override { return QStringLiteral("folder:") + m_root; }
    bool isCamera() const override { return false; }

    std::optional<QList<Item>> list(const std::atomic<bool> *cancel, QString *error) override
    {
        QList<Item> items;
        // A card pulled after opening is reported here as an error instead of listing as empty.
        if (!QFileInfo(m_root).isDir()) {
            *error = QCoreApplication::translate("ImportSource", "The folder %1 is gone.").arg(QDir::toNativeSeparators(m_root));
            return std::nullopt;
        }
        // Items directly in the root get an empty folder, which pathOf relies on.
        walk(QString(), items, cancel, 0);
        return items;
    }

    bool read(const Item &item, const ByteSink &sink, const std::atomic<bool> *cancel, QString *error) override
    {
        const int fd = ::open(QFile::encodeName(pathOf(item)).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        static thread_local QByteArray buffer;
        // One 1 MiB buffer per thread, reused by every read; the sink gets a pointer into it that
        // the next chunk overwrites, so it must copy what it keeps.
        buffer.resize(1 << 20);
        bool ok = true;
        for (;;) {
            // Cancellation is checked before every chunk, so it takes effect within one buffer's
            // read.
            if (cancel && cancel->load()) {
                *error = QCoreApplication::translate("ImportSource", "Cancelled.");
                ok = false;
                break;
            }
            const ssize_t n = ::read(fd, buffer.data(), size_t(buffer.size()));
            // A read interrupted by a signal is retried.
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *error = QString::fromLocal8Bit(std::strerror(errno));
                ok = false;
                break;
            }
            if (n == 0)
                break;
            // A refusing sink ends the read without setting *error; the sink holds the reason.
            if (!sink(buffer.constData(), n)) {
                ok = false;
                break;
            }
        }
        ::close(fd);
        return ok;
    }

    std::optional<QByteArray> readRange(const Item &item, qint64 offset, qint64 length) override
    {
        QFile f(pathOf(item));
        // Any short read yields nullopt rather than partial bytes: a 100-byte file read at offset
        // 90 for 20 bytes gives 10 bytes and fails.
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
            return std::nullopt;
        QByteArray bytes = f.read(length);
        if (bytes.size() != length)
            return std::nullopt;
        return bytes;
    }

    // A folder has no thumbnails of its own; empty means none.
    QByteArray thumbnail(const Item &) override { return {}; }

    bool remove(const Item &item, QString *error) override
    {
        if (::unlink(QFile::encodeName(pathOf(item)).constData()) != 0) {
            *error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        return true;
    }

private:
    QString pathOf(const Item &item) const
    {
        // With root "/media/card", folder "DCIM/100CANON" and name "IMG_0001.JPG" this gives
        // "/media/card/DCIM/100CANON/IMG_0001.JPG"; with an empty folder,
        // "/media/card/IMG_0001.JPG".
        return item.folder.isEmpty() ? m_root + u'/' + item.name : m_root + u'/' + item.folder + u'/' + item.name;
    }

    void walk(const QString &relative, QList<Item> &items, const std::atomic<bool> *cancel, int depth)
    {
        // Too deep a folder or a cancel returns quietly, so list still succeeds with the items
        // gathered so far.
        if (depth > 32 || (cancel && cancel->load()))
            return;
        const QDir dir(relative.isEmpty() ? m_root : m_root + u'/' + relative);
        const QFileInfoList entries =
            dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QFileInfo &e : entries) {
            const QString name = e.fileName();
            if (e.isDir()) {
                // Symbolic links to folders are not followed, which also keeps a link loop from
                // recursing.
                if (e.isSymLink() || isSkippedFolder(name))
                    continue;
                walk(relative.isEmpty() ? name : relative + u'/' + name, items, cancel, depth + 1);
                continue;
            }
            if (name.startsWith(u'.'))
                continue; // "._IMG_0001.JPG" of macOS and other hidden files
            const MediaKind kind = mediaKindOf(name);
            // isFile drops devices, sockets and broken links that carry a media extension.
            if (kind == MediaKind::None || !e.isFile())
                continue;
            // relative is the path below the root with '/' separators, empty for the root itself.
            items << itemFor(relative, name, e.size(), e.lastModified(), kind);
        }
    }

    QString m_root;
};

// ---- A camera through libgphoto2.

GPContextFeedback cancelFunc(GPContext *, void *data)
{
    // data points at the member m_cancel, not at a flag, so list and read can swap the flag in and
    // out after the context is set up; null means never cancel.
    const auto *flag = *static_cast<const std::atomic<bool> *const *>(data);
    return flag && flag->load() ? GP_CONTEXT_FEEDBACK_CANCEL : GP_CONTEXT_FEEDBACK_OK;
}

// Shared by read and handlerWrite: the sink to feed, and whether it refused, which tells a sink
// refusal apart from a cancel or device error.
struct HandlerState {
    const ByteSink *sink;
    bool refused = false;
};

// The handler is only ever written to; size and read report nothing.
int handlerSize(void *, uint64_t *size)
{
    *size = 0;
    return GP_OK;
}

int handlerRead(void *, unsigned char *, uint64_t *len)
{
    *len = 0;
    return GP_OK;
}

int handlerWrite(void *priv, unsigned char *data, uint64_t *len)
{
    auto *state = static_cast<HandlerState *>(priv);
    // Each block the library delivers goes straight to the sink; false aborts the download with
    // GP_ERROR_CANCEL.
    if (!(*state->sink)(reinterpret_cast<const char *>(data), qint64(*len))) {
        state->refused = true;
        return GP_ERROR_CANCEL;
    }
    return GP_OK;
}

class CameraSource final : public Source {
public:
    // m_lock is the first member, so it is released last, after the destructor body has closed the
    // camera.
    CameraSource(std::unique_lock<std::timed_mutex> lock, QString model, QString port)
        : m_lock(std::move(lock)), m_model(std::move(model)), m_port(std::move(port))
    {
        m_context = gp_context_new();
        gp_context_set_cancel_func(m_context, cancelFunc, &m_cancel);
    }
    ~CameraSource() override
    {
        // m_camera is null when open gave it up after a failed init; otherwise the camera is
        // exited and released before the context it uses.
        if (m_camera) {
            gp_camera_exit(m_camera, m_context);
            gp_camera_unref(m_camera);
        }
        gp_context_unref(m_context);
    }

    // Called once after construction: camera object, abilities by model name, port by path, init,
    // then the serial; each failure fills *error.
    bool open(QString *error)
    {
        CameraAbilitiesList *abilities = nullptr;
        GPPortInfoList *ports = nullptr;
        int r = gp_camera_new(&m_camera);
        if (r >= GP_OK)
            r = gp_abilities_list_new(&abilities);
        if (r >= GP_OK)
            r = gp_abilities_list_load(abilities, m_context);
        // r is carried through, so a failed earlier step makes model negative and one check covers
        // all three calls.
        int model = r >= GP_OK ? gp_abilities_list_lookup_model(abilities, m_model.toUtf8().constData()) : r;
        if (model < GP_OK) {
            *error = QCoreApplication::translate("ImportSource", "libgphoto2 does not know the camera \"%1\".").arg(m_model);
            if (abilities)
                gp_abilities_list_free(abilities);
            return false;
        }
        CameraAbilities a;
        gp_abilities_list_get_abilities(abilities, model, &a);
        // The abilities were copied into a, so the list can be freed before they are set on the
        // camera.
        gp_abilities_list_free(abilities);
        gp_camera_set_abilities(m_camera, a);

        r = gp_port_info_list_new(&ports);
        if (r >= GP_OK)
            r = gp_port_info_list_load(ports);
        // As with the model, any earlier failure makes port negative.
        const int port = r >= GP_OK ? gp_port_info_list_lookup_path(ports, m_port.toUtf8().constData()) : r;
        if (port < GP_OK) {
            *error = QCoreApplication::translate("ImportSource", "No port %1.").arg(m_port);
            if (ports)
                gp_port_info_list_free(ports);
            return false;
        }
        GPPortInfo info;
        gp_port_info_list_get_info(ports, port, &info);
        gp_camera_set_port_info(m_camera, info);
        gp_port_info_list_free(ports);

        r = gp_camera_init(m_camera, m_context);
        if (r < GP_OK) {
            *error = QCoreApplication::translate("ImportSource", "Cannot open %1 at %2: %3").arg(m_model, m_port, gpError(r));
            // Released and nulled here, so the destructor does not call gp_camera_exit on a camera
            // that never opened.
            gp_camera_unref(m_camera);
            m_camera = nullptr;
            return false;
        }
        // Empty when the summary fails or names no serial.
        m_serial = readSerial();
        return true;
    }

    QString displayName() const override { return m_model; }
    QString deviceId() const override
    {
        // A serial number names the device wherever it is plugged in; without
        // one the port is part of the name (Directory Browse: its folder).
        if (!m_serial.isEmpty())
            return QStringLiteral("camera:%1:%2").arg(m_model, m_serial);
        // Without a serial, USB ids drop the port: "Canon EOS 5D" on "usb:001,004" gives
        // "camera:Canon EOS 5D", while Directory Browse on "disk:/media/card" gives
        // "camera:Directory Browse@disk:/media/card".
        if (m_port.startsWith(QLatin1String("usb:")))
            return QStringLiteral("camera:%1").arg(m_model);
        return QStringLiteral("camera:%1@%2").arg(m_model, m_port);
    }
    bool isCamera() const override { return true; }

    std::optional<QList<Item>> list(const std::atomic<bool> *cancel, QString *error) override
    {
        // The flag is visible to cancelFunc only for the duration of the walk.
        m_cancel = cancel;
        QList<Item> items;
        const int r = walk(QStringLiteral("/"), items, 0);
        m_cancel = nullptr;
        // A cancelled walk returns GP_ERROR_CANCEL and fails with no items, unlike the folder
        // source.
        if (r < GP_OK) {
            *error = QCoreApplication::translate("ImportSource", "Cannot read %1: %2").arg(m_model, gpError(r));
            return std::nullopt;
        }
        return items;
    }

    bool read(const Item &item, const ByteSink &sink, const std::atomic<bool> *cancel, QString *error) override
    {
        HandlerState state{&sink};
        CameraFileHandler handler{handlerSize, handlerRead, handlerWrite};
        CameraFile *file = nullptr;
        if (gp_file_new_from_handler(&file, &handler, &state) < GP_OK) {
            *error = QCoreApplication::translate("ImportSource", "Out of memory.");
            return false;
        }
        m_cancel = cancel;
        const int r = gp_camera_file_get(m_camera, item.folder.toUtf8().constData(), item.name.toUtf8().constData(),
                                         GP_FILE_TYPE_NORMAL, file, m_context);
        m_cancel = nullptr;
        gp_file_unref(file);
        // A sink refusal leaves *error untouched, as in the folder source; other failures get
        // "Cancelled." or the library's text.
        if (r < GP_OK && !state.refused)
            *error = r == GP_ERROR_CANCEL ? QCoreApplication::translate("ImportSource", "Cancelled.") : gpError(r);
        // Succeeds only when the library succeeded and the sink took every block.
        return r >= GP_OK && !state.refused;
    }

    std::optional<QByteArray> readRange(const Item &item, qint64 offset, qint64 length) override
    {
        // After the first GP_ERROR_NOT_SUPPORTED, later calls fail at once without asking the
        // device.
        if (m_noPartialReads)
            return std::nullopt;
        QByteArray bytes(length, Qt::Uninitialized);
        // got is in and out: the bytes asked for, then the bytes read; a short count is a failure.
        uint64_t got = uint64_t(length);
        const int r = gp_camera_file_read(m_camera, item.folder.toUtf8().constData(), item.name.toUtf8().constData(),
                                          GP_FILE_TYPE_NORMAL, uint64_t(offset),
                                          reinterpret_cast<char *>(bytes.data()), &got, m_context);
        if (r == GP_ERROR_NOT_SUPPORTED)
            m_noPartialReads = true;
        if (r < GP_OK || got != uint64_t(length))
            return std::nullopt;
        return bytes;
    }

    QByteArray thumbnail(const Item &item) override
    {
        // Set from the file info while listing; without it the device is not asked.
        if (!item.hasThumbnail)
            return {};
        CameraFile *file = nullptr;
        if (gp_file_new(&file) < GP_OK)
            return {};
        QByteArray bytes;
        if (gp_camera_file_get(m_camera, item.folder.toUtf8().constData(), item.name.toUtf8().constData(),
                               GP_FILE_TYPE_PREVIEW, file, m_context) >= GP_OK) {
            const char *data = nullptr;
            unsigned long size = 0;
            // Previews of 8 MiB or more are dropped.
            if (gp_file_get_data_and_size(file, &data, &size) >= GP_OK && data && size < (8u << 20))
                bytes = QByteArray(data, qsizetype(size));
        }
        // file owns the data, so bytes copies it before the unref.
        gp_file_unref(file);
        return bytes;
    }

    bool remove(const Item &item, QString *error) override
    {
        const int r = gp_camera_file_delete(m_camera, item.folder.toUtf8().constData(),
                                            item.name.toUtf8().constData(), m_context);
        if (r < GP_OK)
            *error = gpError(r);
        return r >= GP_OK;
    }

private:
    QString readSerial()
    {
        CameraText summary;
        if (gp_camera_get_summary(m_camera, &summary, m_context) < GP_OK)
            return {};
        // "Serial Number: 0123456789" in the summary gives "0123456789".
        static const QRegularExpression serial(QStringLiteral("Serial Number:\\s*(\\S+)"));
        const auto m = serial.match(QString::fromUtf8(summary.text));
        return m.hasMatch() ? m.captured(1) : QString();
    }

    int walk(const QString &folder, QList<Item> &items, int depth)
    {
        // Too deep a folder is skipped without error; a cancel ends the whole walk with
        // GP_ERROR_CANCEL.
        if (depth > 32)
            return GP_OK;
        if (m_cancel && m_cancel->load())
            return GP_ERROR_CANCEL;
        const QByteArray f = folder.toUtf8();
        CameraList *list = nullptr;
        gp_list_new(&list);
        int r = gp_camera_folder_list_files(m_camera, f.constData(), list, m_context);
        QStringList names;
        // Names are copied into QStrings before the list is reset and reused for the subfolders.
        for (int k = 0; r >= GP_OK && k < gp_list_count(list); ++k) {
            const char *name = nullptr;
            gp_list_get_name(list, k, &name);
            names << QString::fromUtf8(name);
        }
        for (const QString &name : names) {
            const MediaKind kind = mediaKindOf(name);
            if (kind == MediaKind::None || name.startsWith(u'.'))
                continue;
            CameraFileInfo info;
            // Zeroed so that no field is read uninitialised when the call fails.
            std::memset(&info, 0, sizeof info);
            const int ri = gp_camera_file_get_info(m_camera, f.constData(), name.toUtf8().constData(), &info,
                                                   m_context);
            // Only a cancel from the info call stops the walk; any other failure still lists the
            // file with size -1, no time and no thumbnail.
            if (ri == GP_ERROR_CANCEL)
                r = ri;
            if (r < GP_OK)
                break;
            const bool hasSize = ri >= GP_OK && (info.file.fields & GP_FILE_INFO_SIZE);
            // A time of 0 is taken as unknown.
            const bool hasTime = ri >= GP_OK && (info.file.fields & GP_FILE_INFO_MTIME) && info.file.mtime > 0;
            Item it = itemFor(folder, name, hasSize ? qint64(info.file.size) : -1,
                              hasTime ? QDateTime::fromSecsSinceEpoch(info.file.mtime) : QDateTime(), kind);
            it.hasThumbnail = ri >= GP_OK && info.preview.fields != GP_FILE_INFO_NONE;
            items << it;
        }
        QStringList folders;
        // Subfolders are listed only when listing the files succeeded.
        if (r >= GP_OK) {
            gp_list_reset(list);
            r = gp_camera_folder_list_folders(m_camera, f.constData(), list, m_context);
            for (int k = 0; r >= GP_OK && k < gp_list_count(list); ++k) {
                const char *name = nullptr;
                gp_list_get_name(list, k, &name);
                folders << QString::fromUtf8(name);
            }
        }
        gp_list_free(list);
        for (const QString &sub : folders) {
            // The first error from a subfolder stops the loop and is returned up the recursion.
            if (r < GP_OK)
                break;
            if (isSkippedFolder(sub))
                continue;
            // Joining avoids a double slash: "/" and "DCIM" give "/DCIM", then "/DCIM" and
            // "100CANON" give "/DCIM/100CANON".
            r = walk(folder.endsWith(u'/') ? folder + sub : folder + u'/' + sub, items, depth + 1);
        }
        return r;
    }

    std::unique_lock<std::timed_mutex> m_lock;
    QString m_model, m_port, m_serial;
    GPContext *m_context = nullptr;
    Camera *m_camera = nullptr;
    const std::atomic<bool> *m_cancel = nullptr;
    bool m_noPartialReads = false;
};

QList<DetectedCamera> autodetect()
{
    QList<DetectedCamera> found;
    // Uses a context of its own; callers hold cameraLock around it, and a failed detection gives
    // an empty list.
    GPContext *context = gp_context_new();
    CameraList *list = nullptr;
    gp_list_new(&list);
    if (gp_camera_autodetect(list, context) >= GP_OK) {
        for (int k = 0; k < gp_list_count(list); ++k) {
            const char *name = nullptr, *value = nullptr;
            gp_list_get_name(list, k, &name);
            gp_list_get_value(list, k, &value);
            // Each entry's name is the model and its value the port.
            found << DetectedCamera{QString::fromUtf8(name), QString::fromUtf8(value)};
        }
    }
    gp_list_free(list);
    gp_context_unref(context);
    return found;
}

} // namespace

std::optional<QList<DetectedCamera>> detectCameras()
{
    // Never waits: nullopt while a camera is open or another detection holds the lock.
    std::unique_lock lock(cameraLock(), std::try_to_lock);
    if (!lock.owns_lock())
        return std::nullopt;
    return autodetect();
}

std::unique_ptr<Source> openFolder(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        *error = QCoreApplication::translate("ImportSource", "%1 is not a folder.").arg(QDir::toNativeSeparators(folder));
        return nullptr;
    }
    // The canonical path resolves symbolic links and "..", which keeps deviceId the same for the
    // same folder.
    return std::make_unique<FolderSource>(info.canonicalFilePath());
}

std::unique_ptr<Source> openCamera(const QString &model, const QString &port, QString *error)
{
    std::unique_lock lock(cameraLock(), std::defer_lock);
    if (!lock.try_lock_for(std::chrono::seconds(5))) {
        *error = QCoreApplication::translate("ImportSource", "Another camera is open; close it first.");
        return nullptr;
    }
    // The lock moves into the source; when open fails, the source is destroyed on return and the
    // lock released.
    auto source = std::make_unique<CameraSource>(std::move(lock), model, port);
    if (!source->open(error))
        return nullptr;
    return source;
}

std::unique_ptr<Source> openSource(const QString &spec, QString *error)
{
    static const QRegularExpression portLike(QStringLiteral("^[a-z]+:"));
    // A spec without a lower-case "name:" prefix, or one naming an existing folder even with such
    // a prefix, is a folder: "/media/card" is a folder, "usb:001,004" a port.
    if (!portLike.match(spec).hasMatch() || QFileInfo(spec).isDir())
        return openFolder(spec, error);
    if (spec.startsWith(QLatin1String("disk:"))) {
        // Strips "disk:".
        const QString folder = spec.mid(5);
        if (!QFileInfo(folder).isDir()) {
            *error = QCoreApplication::translate("ImportSource", "%1 is not a folder.").arg(QDir::toNativeSeparators(folder));
            return nullptr;
        }
        return openCamera(QStringLiteral("Directory Browse"),
                          QStringLiteral("disk:") + QFileInfo(folder).canonicalFilePath(), error);
    }
    QList<DetectedCamera> cameras;
    {
        // Held only around auto-detection and released at the end of the block, so openCamera
        // below can take it again; another thread may take it in between, and openCamera then
        // waits.
        std::unique_lock lock(cameraLock(), std::defer_lock);
        if (!lock.try_lock_for(std::chrono::seconds(5))) {
            *error = QCoreApplication::translate("ImportSource", "Another camera is open; close it first.");
            return nullptr;
        }
        cameras = autodetect();
    }
    for (const DetectedCamera &c : cameras) {
        // "usb:" picks the first detected camera on any USB port; any other spec must equal a
        // detected port exactly.
        if (spec == QLatin1String("usb:") ? c.port.startsWith(QLatin1String("usb:")) : c.port == spec)
            return openCamera(c.model, c.port, error);
    }
    *error = spec == QLatin1String("usb:") ? QCoreApplication::translate("ImportSource", "No camera or phone found on USB.")
                                          : QCoreApplication::translate("ImportSource", "No camera or phone found at %1.").arg(spec);
    return nullptr;
}

} // namespace orvane::import
