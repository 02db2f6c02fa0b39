// Opens the camera module on first use.
#include "engines/camera/CameraModule.h"

#include <QCoreApplication>

#include <mutex>

#ifdef ORVANE_CAMERA_LOADABLE
#include "engines/files/Modules.h"
#endif

namespace orvane::camera::detail {

#ifndef ORVANE_CAMERA_LOADABLE

// Without a loadable module the table is linked in and cannot fail, so error is left untouched.
const CameraModuleEntry *cameraModule(QString *)
{
    return builtInCameraModule();
}

#else

namespace {

const CameraModuleEntry *load(QString *error)
{
    // The module's file name is orvane-camera plus the suffix the build sets for this platform.
    const QString file = QStringLiteral("orvane-camera") + QStringLiteral(ORVANE_CAMERA_MODULE_SUFFIX);
    const files::ModulePlaces places{"ORVANE_CAMERA_MODULES", QStringLiteral(ORVANE_CAMERA_MODULES_RELATIVE),
                                     QStringLiteral(ORVANE_CAMERA_MODULES_BUILD_DIR)};
    // Loaded for good: Qt Multimedia's threads may outlive any one camera.
    return files::openModule<CameraModuleEntry>(
        file, places, "orvane_camera_module", QCoreApplication::translate("CameraModuleLoader", "The camera cannot be used: the module %1").arg(file),
        [](const CameraModuleEntry &entry) {
            // The test a found table must pass: this build's ABI number, the name camera and a
            // create function.
            return entry.abi == kCameraModuleAbi && qstrcmp(entry.name, "camera") == 0 && entry.create;
        },
        error);
}

} // namespace

const CameraModuleEntry *cameraModule(QString *error)
{
    static std::once_flag once;
    static const CameraModuleEntry *entry = nullptr;
    static QString failure;
    // load runs once even under concurrent first calls. Its failure text is kept, so every later
    // call reports the same error.
    std::call_once(once, [] { entry = load(&failure); });
    // error is written only on failure.
    if (!entry && error)
        *error = failure;
    return entry;
}

#endif

} // namespace orvane::camera::detail
