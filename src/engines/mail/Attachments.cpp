/*
 * Turns a sender-supplied attachment name into one plain file name and writes the data there
 * through QSaveFile. cleanOnce makes a single pass: it strips path components, characters and
 * ends, guards device names and shortens to a byte limit. SafeAttachmentName repeats that pass
 * until the result stops changing. SaveAttachment creates the folder, joins the cleaned name and
 * commits the file, throwing MailError when any step fails.
 */
#include "engines/mail/Attachments.h"

#include "engines/mail/MailConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QCoreApplication>

namespace orvane::mail {

namespace {

bool reservedDeviceName(const QString &name)
{
    static const QStringList reserved = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9",
    };
    // "CON", "con.txt" and "Con .txt" all name the device on Windows.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    // The whole stem must equal an entry, so "COM10" or "CONSOLE.txt" are not prefixed.
    return reserved.contains(stem);
}

QString cleanOnce(const QString &name)
{
    QString n = name;
    // Both separators count on every system. For example, "a/b\c.txt" keeps only "c.txt".
    const qsizetype slash = qMax(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        n = n.mid(slash + 1);
    QString clean;
    clean.reserve(n.size());
    static const QString refused = QStringLiteral("<>:\"/\\|?*");
    for (const QChar c : n) {
        // Control characters are dropped outright, while the refused characters below are replaced
        // by "_", so the name keeps its length there.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            continue;
        clean += refused.contains(c) ? QLatin1Char('_') : c;
    }
    // Removing leading dots turns ".." into an empty string, which then becomes "attachment".
    while (!clean.isEmpty() && clean.front() == QLatin1Char('.'))
        clean.remove(0, 1);
    while (!clean.isEmpty() && (clean.back() == QLatin1Char('.') || clean.back().isSpace()))
        clean.chop(1);
    clean = clean.trimmed();
    if (clean.isEmpty())
        return QStringLiteral("attachment");
    // The check comes after the empty case, so "attachment" itself is never prefixed.
    if (reservedDeviceName(clean))
        clean.prepend(QLatin1Char('_'));
    // Long names: keep the extension, shorten the stem by whole characters.
    if (clean.toUtf8().size() > 200) {
        const qsizetype dot = clean.lastIndexOf(QLatin1Char('.'));
        // An extension is kept only if it is at most 16 characters, dot included. Otherwise the
        // whole name is treated as stem and shortened from its end.
        QString ext = dot > 0 && clean.size() - dot <= 16 ? clean.mid(dot) : QString();
        QString stem = ext.isEmpty() ? clean : clean.left(dot);
        // The limit is measured in UTF-8 bytes, not characters. When a chop leaves a high
        // surrogate at the end, its low half has just been removed, so the orphan is removed too.
        while (!stem.isEmpty() && (stem + ext).toUtf8().size() > 200) {
            stem.chop(1);
            if (!stem.isEmpty() && stem.back().isHighSurrogate())
                stem.chop(1);
        }
        clean = stem + ext;
    }
    return clean;
}

} // namespace

QString SafeAttachmentName(const QString &name)
{
    // Shortening can leave an end that a second look would clean (a dot or
    // a blank): clean until nothing changes, so a safe name stays as it is.
    QString clean = cleanOnce(name);
    // At most eight further passes, so the loop ends even if passes kept changing the name.
    for (int i = 0; i < 8; ++i) {
        const QString again = cleanOnce(clean);
        if (again == clean)
            break;
        clean = again;
    }
    return clean;
}

QString SaveAttachment(const QString &folder, const QString &name, const QByteArray &data)
{
    if (!QDir().mkpath(folder))
        throw MailError(MailErrorKind::Message, QCoreApplication::translate("Attachments", "The folder %1 cannot be made.").arg(folder));
    const QString path = QDir(folder).filePath(SafeAttachmentName(name));
    QSaveFile file(path);
    // A short write or a failed commit throws. Because the file was not committed, QSaveFile
    // discards its temporary copy and leaves any existing file at path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw MailError(MailErrorKind::Message,
                        QCoreApplication::translate("Attachments", "The attachment could not be saved as %1: %2.").arg(path, file.errorString()));
    return path;
}

} // namespace orvane::mail
