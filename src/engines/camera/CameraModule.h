#pragma once
// Qt Multimedia brings a sound stack of its own (PulseAudio, FLAC, Vorbis,
// Opus, LAME, mpg123): the computer's camera is therefore the module
// orvane-camera (.so / .dll), opened when the camera window first asks for
// the camera. What crosses into it is this table and the abstract backend it
// makes, no Qt Multimedia type. A build that compiles every source into one
// binary gets the table linked in directly (builtInCameraModule).
#include "engines/camera/FrameSource.h"

#include <functional>

namespace orvane::camera::detail {

// Raised whenever CameraModuleEntry, CameraBackend or the types passed
// through them change: a module of another build is then refused.
constexpr int kCameraModuleAbi = 1;

struct CameraCallbacks {
    std::function<void(QImage)> frame;          // on the camera's thread
    std::function<void(const QString &)> error; // on the thread that made the backend
};

// The Qt Multimedia camera: the default video input, or the one on the side
// asked for.
class CameraBackend {
public:
    virtual ~CameraBackend() = default;
    virtual bool available() const = 0;
    virtual QList<CaptureSetting> captureSettings() const = 0;
    virtual void setCaptureSetting(int index) = 0;
    virtual void setPosition(Position position) = 0;
    virtual bool start() = 0; // false when there is no camera
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

struct CameraModuleEntry {
    int abi;          // kCameraModuleAbi of the build that made the module
    const char *name; // "camera": the module's file is orvane-camera
    CameraBackend *(*create)(CameraCallbacks callbacks); // never null
};

// The module's entry, loaded on first use (thread-safe, once per process);
// null with *error set when the module is missing or unusable. Looked for in
// ORVANE_CAMERA_MODULES when that variable is set, else beside the installed
// program, else in the build tree.
const CameraModuleEntry *cameraModule(QString *error);

const CameraModuleEntry *builtInCameraModule();

} // namespace orvane::camera::detail
