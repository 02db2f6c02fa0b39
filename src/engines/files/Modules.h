#pragma once
// Libraries of the program opened with QLibrary on first use (the picture
// libraries, the media stack, the camera): where they are looked for, and
// how one is opened and checked before anything in it is called. A module
// stays loaded until the process ends; its threads and pictures may outlive
// any one owner.
#include <QDir>
#include <QString>
#include <QStringList>

#include <utility>

namespace orvane::files {

struct ModulePlaces {
    const char *variable;  // names the one folder to use when set ("ORVANE_MEDIA_MODULES")
    QString besideProgram; // the installed layout, relative to the program's folder
    QString buildFolder;   // this build's folder of modules
};

// The folders, first match wins: the variable's folder alone when it is set
// (a packager's or a test's choice), else the installed layout beside the
// program, else this build's folder (programs run from the build tree).
QStringList moduleFolders(const ModulePlaces &places);

namespace detail {
// Loads `file` from the first folder holding it and resolves `symbol` (null
// when the library has none). False with *error set ("<cannot> does not
// load (...)", "<cannot> is missing (looked in ...)") when none loads.
bool loadModule(const QString &file, const ModulePlaces &places, const char *symbol, const QString &cannot,
                QFunctionPointer *function, QString *folder, QString *error);
} // namespace detail

// What the module's entry function `symbol` gives, when `accepted(entry)`
// says it belongs to this build; else null with *error set. `cannot` begins
// every message ("Video and sound files cannot be played or written: the
// module orvane-media.so").
template <typename Entry, typename Accept>
const Entry *openModule(const QString &file, const ModulePlaces &places, const char *symbol, const QString &cannot,
                        Accept &&accepted, QString *error)
{
    QFunctionPointer function = nullptr;
    QString folder;
    if (!detail::loadModule(file, places, symbol, cannot, &function, &folder, error))
        return nullptr;
    using EntryFunction = const Entry *(*)();
    const Entry *entry = function ? reinterpret_cast<EntryFunction>(function)() : nullptr;
    if (!entry || !std::forward<Accept>(accepted)(*entry)) {
        // Another build's module, or another library under this name: calling it could crash.
        *error = cannot + " in " + QDir::toNativeSeparators(folder) + " belongs to another version of the program";
        return nullptr;
    }
    return entry;
}

} // namespace orvane::files
