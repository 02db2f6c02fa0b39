// Opens the camera module on first use.
#include "engines/camera/CameraModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <mutex>

#ifdef ORVANE_CAMERA_LOADABLE
#include <QLibrary>
#endif

namespace orvane::camera::detail {

#ifndef ORVANE_CAMERA_LOADABLE

const CameraModuleEntry *cameraModule(QString *)
{
    return builtInCameraModule();
}

#else

namespace {

// The folder of the running program, also without an application object.
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#ifdef Q_OS_LINUX
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
#else
    return {};
#endif
}

// Where the module is looked for, first match wins: the folder named by
// ORVANE_CAMERA_MODULES alone when it is set (a packager's or a test's
// choice), else the installed layout beside the program, else this build's
// folder of modules (programs run from the build tree).
QStringList moduleFolders()
{
    const QString chosen = qEnvironmentVariable("ORVANE_CAMERA_MODULES");
    if (!chosen.isEmpty())
        return {chosen};
    QStringList folders;
    const QString program = programFolder();
    if (!program.isEmpty())
        folders << QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(ORVANE_CAMERA_MODULES_RELATIVE));
    folders << QStringLiteral(ORVANE_CAMERA_MODULES_BUILD_DIR);
    return folders;
}

const CameraModuleEntry *load(QString *error)
{
    const QString file = QStringLiteral("orvane-camera") + QStringLiteral(ORVANE_CAMERA_MODULE_SUFFIX);
    const QString cannot = QStringLiteral("The camera cannot be used: the module ") + file;
    const QStringList folders = moduleFolders();
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + file;
        if (!QFileInfo(path).isFile())
            continue;
        // The module stays loaded until the process ends (never unloaded):
        // Qt Multimedia's threads may outlive any one camera. The handle is
        // kept for that whole time.
        static QLibrary library;
        library.setFileName(path);
        if (!library.load()) {
            *error = cannot + " does not load (" + library.errorString() + ")";
            return nullptr;
        }
        using EntryFunction = const CameraModuleEntry *(*)();
        const auto function = reinterpret_cast<EntryFunction>(library.resolve("orvane_camera_module"));
        const CameraModuleEntry *entry = function ? function() : nullptr;
        if (!entry || entry->abi != kCameraModuleAbi || qstrcmp(entry->name, "camera") != 0
            || !entry->create) {
            // Another build's module, or another library under this name: calling it could crash.
            *error = cannot + " in " + QDir::toNativeSeparators(folder) + " belongs to another version of the program";
            return nullptr;
        }
        return entry;
    }
    *error = cannot + " is missing (looked in " + QDir::toNativeSeparators(folders.join(QStringLiteral(", "))) + ")";
    return nullptr;
}

} // namespace

const CameraModuleEntry *cameraModule(QString *error)
{
    static std::once_flag once;
    static const CameraModuleEntry *entry = nullptr;
    static QString failure;
    std::call_once(once, [] { entry = load(&failure); });
    if (!entry && error)
        *error = failure;
    return entry;
}

#endif

} // namespace orvane::camera::detail
