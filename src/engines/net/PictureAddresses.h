#pragma once
// The Internet window's addresses: which ones are pictures (downloaded and
// shown) or media (handed to the player), the file name part of an address,
// and the saved list "PictList.ini" (one address per line).
#include <QString>
#include <QStringList>
#include <QUrl>

namespace orvane::net {

enum class AddressKind { Picture, Media, Other };

// By the extension of the address's path (lower case; a query or fragment
// does not count): .jpg .jpe .jpeg .jp2 .j2k .tif .gif .tiff .bmp .icns .wmf
// are pictures; .mpg .mp3 .mp4 .flv .wmv .wma .wav are media.
AddressKind KindOfAddress(const QString &address);
// The text after the last "/" of the address's path ("photo.jpg").
QString FileNamePart(const QString &address);
// Whether list holds the address, letters compared without regard to case.
bool ListHoldsAddress(const QStringList &list, const QString &address);

// Reads the list: one address per line, blank lines dropped, surrounding
// spaces trimmed. A missing file gives an empty list.
QStringList ReadAddressList(const QString &path);
// Writes the list whole or not at all. False with the reason when it could not.
bool WriteAddressList(const QString &path, const QStringList &list, QString *error = nullptr);

} // namespace orvane::net
