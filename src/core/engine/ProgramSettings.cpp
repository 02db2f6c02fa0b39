/*
 * Reads and writes the program's settings as an INI file, and gives each cloud service the group
 * name it is stored under. ReadProgramSettings starts from a default ProgramSettings. The numbers
 * and flags fall back to their defaults when a key is absent or out of range, while the scope and
 * the service keys are always taken from the file. WriteProgramSettings writes every value into an
 * owner-only temporary file beside the target and renames it over the target only after the
 * settings have synced without error. EffectiveLanScope lets an environment variable force
 * loopback over the stored scope.
 */
#include "core/engine/ProgramSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace orvane {

namespace {

// Both the reading and the writing loop go through this list, so a service left out here is
// neither loaded nor saved.
constexpr CloudService kServices[kCloudServiceCount] = {CloudService::GooglePhotos, CloudService::Flickr,
                                                        CloudService::Dropbox, CloudService::Facebook};

// Gives fallback unless the value converts to an int within [low, high]; for example MailsToRead
// of 1500, or of "abc", gives the default.
int intIn(const QSettings &s, const char *key, int low, int high, int fallback)
{
    bool ok = false;
    const int v = s.value(QLatin1String(key)).toInt(&ok);
    return ok && v >= low && v <= high ? v : fallback;
}

// Only an absent key gives fallback; any stored value goes through QVariant::toBool.
bool boolOf(const QSettings &s, const char *key, bool fallback)
{
    const QVariant v = s.value(QLatin1String(key));
    return v.isValid() ? v.toBool() : fallback;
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
    // Reached only for a value outside the four enumerators, giving an empty group name.
    return {};
}

QString CloudServiceName(CloudService s)
{
    // Google Photos is the only service whose shown name differs from its key.
    return s == CloudService::GooglePhotos ? QStringLiteral("Google Photos") : CloudServiceKey(s);
}

SettingsRead ReadProgramSettings(const QString &path)
{
    SettingsRead r;
    const QFileInfo info(path);
    // A missing file is not an error: found stays false and the settings keep their defaults.
    if (!info.exists())
        return r;
    r.found = true;
    if (!info.isFile() || !info.isReadable()) {
        r.error = QStringLiteral("the file cannot be read");
        return r;
    }
    const QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        r.error = QStringLiteral("the file is not a settings file");
        return r;
    }
    const ProgramSettings defaults;
    ProgramSettings &p = r.settings;
    const QString scope = s.value(QStringLiteral("LocalNetwork/Scope")).toString();
    // Anything but "network", including an absent key, means loopback, so the default is not used
    // for this field.
    p.lanScope = scope == QLatin1String("network") ? LanScope::LocalNetwork : LanScope::Loopback;
    p.confirmNewComputers = boolOf(s, "LocalNetwork/ConfirmNewComputers", defaults.confirmNewComputers);
    p.mailPasswordsInKeyring = boolOf(s, "EMail/PasswordsInKeyring", defaults.mailPasswordsInKeyring);
    p.mailsToRead = intIn(s, "EMail/MailsToRead", 0, 1000, defaults.mailsToRead);
    p.printFontSize = intIn(s, "Print/FontSize", 2, 7, defaults.printFontSize);
    for (CloudService service : kServices) {
        const QString group = CloudServiceKey(service);
        // Keys and secrets are trimmed, and an absent one becomes an empty string.
        p.keys(service).key = s.value(group + QStringLiteral("/Key")).toString().trimmed();
        p.keys(service).secret = s.value(group + QStringLiteral("/Secret")).toString().trimmed();
    }
    return r;
}

bool WriteProgramSettings(const QString &path, const ProgramSettings &p, QString *error)
{
    QString ignored;
    // why refers to the caller's error or to a local, so error may be null.
    QString &why = error ? *error : ignored;
    // The new file is made beside the old one, readable by the user only
    // from its creation, and renamed over it when complete.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        why = QStringLiteral("\"%1\" cannot be written: %2").arg(path, temp.errorString());
        return false;
    }
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closed so QSettings can open it by name; temp still owns the file and removes it on any
    // early return.
    temp.close();
    {
        QSettings s(temp.fileName(), QSettings::IniFormat);
        s.setValue(QStringLiteral("LocalNetwork/Scope"),
                   p.lanScope == LanScope::LocalNetwork ? QStringLiteral("network") : QStringLiteral("loopback"));
        s.setValue(QStringLiteral("LocalNetwork/ConfirmNewComputers"), p.confirmNewComputers);
        s.setValue(QStringLiteral("EMail/PasswordsInKeyring"), p.mailPasswordsInKeyring);
        // A negative count or a non-positive font size is left out, so the next read falls back to
        // the default.
        if (p.mailsToRead >= 0)
            s.setValue(QStringLiteral("EMail/MailsToRead"), p.mailsToRead);
        if (p.printFontSize > 0)
            s.setValue(QStringLiteral("Print/FontSize"), p.printFontSize);
        for (CloudService service : kServices) {
            const QString group = CloudServiceKey(service);
            s.setValue(group + QStringLiteral("/Key"), p.keys(service).key.trimmed());
            s.setValue(group + QStringLiteral("/Secret"), p.keys(service).secret.trimmed());
        }
        // sync writes the file before status is checked, so write errors show up in the status.
        s.sync();
        if (s.status() != QSettings::NoError) {
            why = QStringLiteral("\"%1\" cannot be written").arg(path);
            return false;
        }
    }
    // Set again after QSettings has written the file, so the renamed file is owner-only.
    QFile::setPermissions(temp.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    std::error_code ec;
    // The rename replaces an existing target, and UTF-16 paths keep non-ASCII names intact.
    std::filesystem::rename(std::filesystem::path(temp.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), ec);
    if (ec) {
        why = QStringLiteral("\"%1\" cannot be written: %2").arg(path, QString::fromStdString(ec.message()));
        return false;
    }
    // Without this, temp's destructor would delete the file that now sits at path.
    temp.setAutoRemove(false); // it is the settings file now
    return true;
}

LanScope EffectiveLanScope(const ProgramSettings &settings)
{
    // Only narrows the scope: "loopback" forces loopback, and any other value or none keeps the
    // stored scope.
    if (qgetenv("ORVANE_LAN_SCOPE") == "loopback")
        return LanScope::Loopback;
    return settings.lanScope;
}

} // namespace orvane
