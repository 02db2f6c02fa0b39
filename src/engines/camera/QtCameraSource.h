#pragma once
// The computer's camera through Qt Multimedia, which lives in the camera
// module (CameraModule.h), opened when the first such source is made: the
// module's camera hands each frame, a QImage of its own made on the camera's
// thread, to this source, which delivers it to the GUI thread as a value.
// Without the module the source has no camera and says why.
#include "engines/camera/FrameSource.h"

#include <memory>

namespace orvane::camera {

namespace detail {
class CameraBackend;
}

class QtCameraSource final : public FrameSource {
    Q_OBJECT
public:
    explicit QtCameraSource(QObject *parent = nullptr);
    ~QtCameraSource() override;

    bool available() const override;
    QString unavailableReason() const override;
    QList<CaptureSetting> captureSettings() const override;
    void setCaptureSetting(int index) override;
    void setPosition(Position position) override;
    Position position() const override { return m_position; }
    void start() override;
    void stop() override;
    bool isActive() const override;

    // Installs this source as the program's camera (makeFrameSource).
    static void install();

private:
    Position m_position = Position::Front;
    std::unique_ptr<detail::CameraBackend> m_backend; // null without the module
    QString m_unavailable;                            // why there is no backend
};

} // namespace orvane::camera
