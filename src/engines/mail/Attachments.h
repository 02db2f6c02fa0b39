#pragma once
// Received attachments on disk. A name comes from the sender and is
// untrusted: it is turned into a plain file name that stays inside the
// attachment folder on every system (no folders, no "..", no reserved
// device names, no characters a file system refuses), and files are written
// atomically.
#include <QByteArray>
#include <QString>

namespace orvane::mail {

// A file name safe to create inside a folder: the last path component of
// name, without control characters and characters Windows refuses
// (<>:"/\|?*), without leading dots and trailing dots or blanks, with "_"
// before a reserved device name (CON, NUL, COM1, ...), at most 200 bytes
// in UTF-8 (the extension kept). An empty result becomes "attachment".
// A name that is already safe comes back unchanged.
QString SafeAttachmentName(const QString &name);

// Writes data as folder/SafeAttachmentName(name), replacing an existing
// file atomically. Returns the path written; throws MailError (kind Message)
// when the folder cannot be written.
QString SaveAttachment(const QString &folder, const QString &name, const QByteArray &data);

} // namespace orvane::mail
