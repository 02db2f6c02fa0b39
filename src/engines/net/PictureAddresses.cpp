/*
 * Sorts the Internet window's addresses into pictures, media and others by the extension of their
 * path, takes out their file name part, and reads and writes the saved address list. pathOf feeds
 * FileNamePart, which feeds extensionOf, which feeds KindOfAddress, so all of them see the same
 * path.
 */
#include "engines/net/PictureAddresses.h"

#include <QFile>
#include <QSaveFile>

namespace orvane::net {

namespace {

QString pathOf(const QString &address)
{
    const QUrl url(address.trimmed());
    // An address without a scheme is read as a path as it stands.
    return url.isValid() && !url.scheme().isEmpty() ? url.path() : address.trimmed().section(QLatin1Char('?'), 0, 0);
}

QString extensionOf(const QString &address)
{
    const QString name = FileNamePart(address);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The extension keeps its dot and is made lower case, so "Photo.JPG" gives ".jpg". A name
    // without a dot gives an empty string, which matches neither list.
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

} // namespace

AddressKind KindOfAddress(const QString &address)
{
    static const QStringList pictures = {".jpg", ".jpe", ".jpeg", ".jp2", ".j2k", ".tif",
                                         ".gif", ".tiff", ".bmp", ".icns", ".wmf"};
    static const QStringList media = {".mpg", ".mp3", ".mp4", ".flv", ".wmv", ".wma", ".wav"};
    const QString ext = extensionOf(address);
    if (pictures.contains(ext))
        return AddressKind::Picture;
    if (media.contains(ext))
        return AddressKind::Media;
    return AddressKind::Other;
}

QString FileNamePart(const QString &address)
{
    const QString path = pathOf(address);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool ListHoldsAddress(const QStringList &list, const QString &address)
{
    // Both sides are trimmed, so " A.jpg" and "a.JPG" count as the same entry.
    const QString wanted = address.trimmed();
    for (const QString &entry : list)
        if (entry.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList ReadAddressList(const QString &path)
{
    QFile file(path);
    QStringList list;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    // A list is small; a file far larger than any list is not one.
    const QByteArray data = file.read(4 << 20);
    for (const QString &line : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
        const QString address = line.trimmed();
        if (!address.isEmpty())
            list.append(address);
    }
    return list;
}

bool WriteAddressList(const QString &path, const QStringList &list, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    for (const QString &address : list)
        file.write(address.trimmed().toUtf8() + '\n');
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace orvane::net
