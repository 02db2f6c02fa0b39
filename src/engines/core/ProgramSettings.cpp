/*
 * Maps ProgramSettings to and from an INI file of "Group/Key" entries, one group per concern and
 * one per cloud service. Reading falls back to a default-constructed ProgramSettings for each
 * value that is absent or out of range. Writing builds the whole entry list and hands it to
 * WriteFileAtomically with private access. WriteLibraryFolders chains the two, so the other
 * entries survive a change of the library's folders.
 */
#include "engines/core/ProgramSettings.h"

#include "engines/files/AtomicFile.h"
#include "engines/files/BoundedFiles.h"

namespace orvane {

namespace {

// Every CloudService in declaration order; both the reader and the writer walk this list, so a
// service is read and written only when it has an entry here.
constexpr CloudService kServices[kCloudServiceCount] = {CloudService::GooglePhotos, CloudService::Flickr,
                                                        CloudService::Dropbox, CloudService::Facebook};

// Keeps a trimmed integer only inside low..high inclusive; text that is not a number or lies
// outside gives fallback, so "FontSize=9" with range 2 to 7 reads the default 0.
int intIn(const IniRead &s, const char *key, int low, int high, int fallback)
{
    bool ok = false;
    const int v = s.value(QLatin1String(key)).trimmed().toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

} // namespace

QString CloudServiceKey(CloudService s)
{
    switch (s) {
    case CloudService::GooglePhotos:
        return QStringLiteral("GooglePhotos");
    case CloudService::Flickr:
        return QStringLiteral("Flickr");
    case CloudService::Dropbox:
        return QStringLiteral("Dropbox");
    case CloudService::Facebook:
        return QStringLiteral("Facebook");
    }
    return {};
}

QString CloudServiceName(CloudService s)
{
    return s == CloudService::GooglePhotos ? QStringLiteral("Google Photos") : CloudServiceKey(s);
}

SettingsRead ReadProgramSettings(const QString &path)
{
    SettingsRead r;
    // Read whole only up to a bound: the file is the user's and may be anything.
    const IniRead s = ReadIniFile(path);
    if (!s.found)
        return r;
    r.found = true;
    // An unreadable file reports its error and yields only defaults, none of its values.
    if (!s.error.isEmpty()) {
        r.error = s.error;
        return r;
    }
    const ProgramSettings defaults;
    ProgramSettings &p = r.settings;
    const QString scope = s.value(QStringLiteral("LocalNetwork/Scope")).trimmed();
    // Any scope text other than "network", blank included, reads as loopback.
    p.lanScope = scope == QLatin1String("network") ? LanScope::LocalNetwork : LanScope::Loopback;
    p.confirmNewComputers = s.boolValue(QStringLiteral("LocalNetwork/ConfirmNewComputers"), defaults.confirmNewComputers);
    p.mailPasswordsInKeyring = s.boolValue(QStringLiteral("EMail/PasswordsInKeyring"), defaults.mailPasswordsInKeyring);
    p.mailsToRead = intIn(s, "EMail/MailsToRead", 0, 1000, defaults.mailsToRead);
    p.printFontSize = intIn(s, "Print/FontSize", 2, 7, defaults.printFontSize);
    p.language = s.value(QStringLiteral("Interface/Language")).trimmed();
    p.libraryFoldersChosen = s.boolValue(QStringLiteral("Library/Chosen"), false);
    // Folders are read only when Library/Chosen is true, else the list stays empty whatever Folder
    // entries exist. The count is capped at 10000 and blank FolderN entries are dropped, so
    // Count=3 with Folder2 blank gives two folders.
    if (p.libraryFoldersChosen) {
        const int count = intIn(s, "Library/Count", 0, 10000, 0);
        for (int i = 1; i <= count; ++i) {
            const QString folder = s.value(QStringLiteral("Library/Folder%1").arg(i)).trimmed();
            if (!folder.isEmpty())
                p.libraryFolders.append(folder);
        }
    }
    for (CloudService service : kServices) {
        const QString group = CloudServiceKey(service);
        // A missing entry gives an empty text; keys and secrets are trimmed here as on writing.
        p.keys(service).key = s.value(group + QStringLiteral("/Key")).trimmed();
        p.keys(service).secret = s.value(group + QStringLiteral("/Secret")).trimmed();
    }
    return r;
}

bool WriteProgramSettings(const QString &path, const ProgramSettings &p, QString *error)
{
    QList<QPair<QString, QString>> e;
    const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    e.append({QStringLiteral("LocalNetwork/Scope"),
              p.lanScope == LanScope::LocalNetwork ? QStringLiteral("network") : QStringLiteral("loopback")});
    e.append({QStringLiteral("LocalNetwork/ConfirmNewComputers"), flag(p.confirmNewComputers)});
    e.append({QStringLiteral("EMail/PasswordsInKeyring"), flag(p.mailPasswordsInKeyring)});
    // The -1 and 0 start values are left out of the file, so a later read takes the default again.
    if (p.mailsToRead >= 0)
        e.append({QStringLiteral("EMail/MailsToRead"), QString::number(p.mailsToRead)});
    if (p.printFontSize > 0)
        e.append({QStringLiteral("Print/FontSize"), QString::number(p.printFontSize)});
    if (!p.language.isEmpty())
        e.append({QStringLiteral("Interface/Language"), p.language});
    if (p.libraryFoldersChosen) {
        e.append({QStringLiteral("Library/Chosen"), flag(true)});
        e.append({QStringLiteral("Library/Count"), QString::number(p.libraryFolders.size())});
        // Numbered from 1 to match the reader's Folder1..FolderCount loop.
        for (int i = 0; i < p.libraryFolders.size(); ++i)
            e.append({QStringLiteral("Library/Folder%1").arg(i + 1), p.libraryFolders.at(i)});
    }
    for (CloudService service : kServices) {
        const QString group = CloudServiceKey(service);
        e.append({group + QStringLiteral("/Key"), p.keys(service).key.trimmed()});
        e.append({group + QStringLiteral("/Secret"), p.keys(service).secret.trimmed()});
    }
    // It holds application secrets: readable by the user only, from the
    // temporary file's first byte.
    QString why;
    if (WriteFileAtomically(path, FormatIni(e), FileAccess::Private, &why))
        return true;
    if (error)
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(path, why);
    return false;
}

bool WriteLibraryFolders(const QString &path, const QStringList &folders, QString *error)
{
    // Reads the current file first so every other entry is written back unchanged; a missing file
    // has no error and gives the defaults plus the new folders.
    SettingsRead read = ReadProgramSettings(path);
    // On a read error nothing is written, so the unreadable file is not replaced by defaults.
    if (!read.error.isEmpty()) {
        if (error)
            *error = read.error;
        return false;
    }
    read.settings.libraryFoldersChosen = true;
    read.settings.libraryFolders = folders;
    return WriteProgramSettings(path, read.settings, error);
}

LanScope EffectiveLanScope(const ProgramSettings &settings)
{
    // Only the exact value "loopback" counts, and only toward the narrower scope: the variable
    // never widens it to the local network.
    if (qgetenv("ORVANE_LAN_SCOPE") == "loopback")
        return LanScope::Loopback;
    return settings.lanScope;
}

} // namespace orvane
