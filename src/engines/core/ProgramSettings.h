#pragma once
// Settings kept beside "Options.cds", whose fields are fixed: the reach of
// transfers between computers, the cloud services' application keys, where
// mail passwords are kept, and the options window's print font size and
// number of mails read, the language and the library's folders. They live in "Settings.ini" in the root folder,
// written atomically and readable by the user only (it holds application
// secrets).
#include <QString>
#include <QStringList>
#include <array>

namespace orvane {

inline constexpr const char *kSettingsFileName = "Settings.ini";

// Where transfers look for other computers running the program.
enum class LanScope {
    Loopback,     // copies on this computer only (the default)
    LocalNetwork, // also the computers of the local network
};

enum class CloudService { GooglePhotos, Flickr, Dropbox, Facebook };
inline constexpr int kCloudServiceCount = 4;

struct CloudKeys {
    QString key;    // application key or client ID
    QString secret; // application secret
    bool operator==(const CloudKeys &) const = default;
};

struct ProgramSettings {
    LanScope lanScope = LanScope::Loopback;
    // A computer of the local network is trusted only after the user
    // confirmed its code on both sides.
    bool confirmNewComputers = true;
    // Mail passwords go to the desktop's keyring when one runs.
    bool mailPasswordsInKeyring = true;
    std::array<CloudKeys, kCloudServiceCount> cloud;
    // The options window's print font size and number of mails read per
    // receive; 0 when never chosen (the program's start values stay).
    int printFontSize = 0;
    int mailsToRead = -1;
    // The language chosen in the options window ("de", "pt_BR"); empty: the
    // desktop's.
    QString language;
    // The folders the photo library keeps; libraryFoldersChosen is false until
    // the user chose them (the desktop's Pictures folder is kept then).
    bool libraryFoldersChosen = false;
    QStringList libraryFolders;

    CloudKeys &keys(CloudService s) { return cloud[static_cast<size_t>(s)]; }
    const CloudKeys &keys(CloudService s) const { return cloud[static_cast<size_t>(s)]; }
    bool operator==(const ProgramSettings &) const = default;
};

struct SettingsRead {
    ProgramSettings settings;
    bool found = false; // the file exists
    QString error;      // it exists but cannot be read: the defaults are used
};

// Reads the file; a missing or unreadable file gives the defaults. Values
// outside their range read as their defaults.
SettingsRead ReadProgramSettings(const QString &path);

// Writes the file atomically with permissions for the user only. Returns
// false with the reason in error when it could not (the file is unchanged).
bool WriteProgramSettings(const QString &path, const ProgramSettings &settings, QString *error);

// Keeps these library folders as the user's choice: reads the file again and
// writes it with only the library's fields changed, so that nothing else in
// it is lost. False with the reason when the file cannot be read or written
// (it is unchanged then).
bool WriteLibraryFolders(const QString &path, const QStringList &folders, QString *error);

// The scope transfers use: the settings' choice, except that the
// environment variable ORVANE_LAN_SCOPE=loopback (tests, CI) always keeps
// them on this computer.
LanScope EffectiveLanScope(const ProgramSettings &settings);

// The section name of a service in the file and its name for people.
QString CloudServiceKey(CloudService s);
QString CloudServiceName(CloudService s);

} // namespace orvane
