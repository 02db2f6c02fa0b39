#include "transfer/PictureToSend.h"

#include "core/SaveWithMetadata.h"
#include "engines/codec/Codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>

namespace orvane::transfer {

bool IsPictureOfFile(const QString &file, const QImage &picture, std::optional<metadata::Turn> turn, bool edited)
{
    if (file.isEmpty() || picture.isNull() || !QFileInfo(file).isFile())
        return false;
    if (turn && *turn == metadata::Turn::None)
        return true;
    if (edited)
        return false;
    // The file's picture as the editor shows it: upright by its orientation
    // tag, so either way round.
    const codec::PictureInfo info = codec::readInfo(file);
    return info.ok() && (info.size == picture.size() || info.size.transposed() == picture.size());
}

QByteArray EncodeForSending(const QImage &picture, const QString &source, const QString &tempFolder, QString *error)
{
    QDir().mkpath(tempFolder);
    QTemporaryDir dir(QDir(tempFolder).filePath(QStringLiteral("sending-XXXXXX")));
    if (!dir.isValid()) {
        if (error)
            *error = dir.errorString();
        return QByteArray();
    }
    const QString target = dir.filePath(QStringLiteral("picture.png"));
    const QString from = QFileInfo(source).isFile() ? source : QString();
    try {
        // A PNG target: the save carries the metadata and never asks about
        // turning without loss.
        SaveEditedPicture(picture, from, target);
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return QByteArray();
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return QByteArray();
    }
    return file.readAll();
}

} // namespace orvane::transfer
