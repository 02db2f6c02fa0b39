#include "core/PictureFiles.h"

#include "core/Errors.h"
#include "engines/codec/Codec.h"
#include "engines/core/MainWindowRules.h"
#include "engines/metadata/DisplayColours.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

namespace orvane {

namespace {

std::function<void(bool)> &busyIndicator()
{
    static std::function<void(bool)> indicator;
    return indicator;
}

// Decodes the file and converts a picture with a colour profile of its own
// (Adobe RGB, ...) to the sRGB colours the screen shows.
codec::DecodeResult decodeForDisplay(const QString &path)
{
    codec::DecodeResult result = codec::decodeFile(path);
    if (result.ok())
        result.image = metadata::displayInSrgb(result.image, path);
    return result;
}

// Decodes the file; on the GUI thread on a worker thread of its own (not a
// shared pool, where a folder of thumbnails may be queued), while a local
// event loop keeps painting and timers going and holds user input back until
// the picture is there, so no second action starts in the middle of this one.
codec::DecodeResult decodeAwayFromTheGuiThread(const QString &path)
{
    if (!qApp || QThread::currentThread() != qApp->thread())
        return decodeForDisplay(path);
    codec::DecodeResult result;
    QEventLoop wait;
    std::unique_ptr<QThread> worker(QThread::create([&result, path] { result = decodeForDisplay(path); }));
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (busyIndicator())
        busyIndicator()(true);
    worker->start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (busyIndicator())
        busyIndicator()(false);
    QApplication::restoreOverrideCursor();
    return result;
}

// The extensions of the older "All Files" row, the last ones of every older
// picture filter; today's formats follow them. A function, not a global:
// filters of other files are made while the program's globals are set up.
QLatin1String olderAllFiles()
{
    return QLatin1String("*.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf");
}

} // namespace

QString PictureDialogFilter() { return DialogFilters::Pictures(); }

QString WithNewerPictureRows(const QString &olderFilter)
{
    const QLatin1String older = olderAllFiles();
    const QString shared = PictureDialogFilter();
    const qsizetype end = shared.indexOf(older);
    if (end < 0 || !olderFilter.endsWith(older))
        return olderFilter;
    return olderFilter + shared.mid(end + older.size());
}

QString DamagedPictureWarning()
{
    return QCoreApplication::translate("PictureFiles", "Warning: the file is damaged; only part of the picture could be read (the rest is grey)");
}

void SetPictureBusyIndicator(std::function<void(bool)> indicator) { busyIndicator() = std::move(indicator); }

PictureFile ReadPictureFile(const QString &path)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        throw Error(QCoreApplication::translate("PictureFiles", "Cannot open file \"%1\". The file does not exist.").arg(path));
    const codec::DecodeResult decoded = decodeAwayFromTheGuiThread(path);
    if (!decoded.ok())
        throw Error(QCoreApplication::translate("PictureFiles", "Cannot load \"%1\": %2")
                        .arg(path, decoded.error.isEmpty() ? QCoreApplication::translate("PictureFiles", "not a picture") : decoded.error));
    PictureFile file;
    file.image = decoded.image;
    if (decoded.damaged)
        file.warning = DamagedPictureWarning();
    return file;
}

QImage LoadPictureFile(const QString &path) { return ReadPictureFile(path).image; }

void SavePictureFile(const QImage &image, const QString &path)
{
    if (image.isNull())
        throw Error(QCoreApplication::translate("PictureFiles", "Cannot write \"%1\": there is no picture to save.").arg(path));
    if (path.trimmed().isEmpty())
        throw Error(QCoreApplication::translate("PictureFiles", "Cannot write the picture: no file name was given."));
    QString error;
    if (!codec::encodeFile(image, path, &error))
        throw Error(QCoreApplication::translate("PictureFiles", "Cannot write \"%1\": %2").arg(path, error));
}

} // namespace orvane
