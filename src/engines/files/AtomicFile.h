#pragma once
// Writing a file whole or not at all, with the system's reason when it fails.
//
// The bytes go to a temporary file beside the target, named target +
// ".XXXXXX" (six letters or digits), which is flushed to the disk and renamed
// over the target: a crash leaves the old file or the new one, never a torn
// one, and at worst the temporary (removed at the next start, see
// StaleTemporaries.h). Every failure names the step and the system's reason
// ("No space left on device"), which QFile and QSaveFile often lose.
#include <QByteArray>
#include <QString>

#include <functional>

namespace orvane {

enum class FileAccess {
    Shared,  // 0644, or the permissions of the file being replaced
    Private, // 0600 from the temporary file's creation (secrets)
};

// Returns false with the step and the system's reason in *error ("cannot
// write the file: No space left on device"; the caller names the file); the
// target is then unchanged and no temporary is left.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, FileAccess access, QString *error);

// Streams the file's contents through write(data, size) (which returns false
// to give up; the reason is then the producer's). Same rules as above.
using ByteSink = std::function<bool(const char *data, qint64 size)>;
bool WriteFileAtomically(const QString &path, const std::function<bool(const ByteSink &)> &produce,
                         FileAccess access, QString *error);

// The system's text for an errno value ("No space left on device").
QString SystemErrorText(int errnoValue);

} // namespace orvane
