#pragma once
// The computer's camera through Qt Multimedia: a QCamera in a capture session
// whose video sink receives the frames on the camera's thread; each frame is
// turned into a QImage there and handed to the GUI thread as a value.
#include "engines/camera/FrameSource.h"

#include <QCameraDevice>
#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;

namespace orvane::camera {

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
    void useDevice(const QCameraDevice &device);

    Position m_position = Position::Front;
    QCameraDevice m_device;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    QVideoSink *m_sink = nullptr;
};

} // namespace orvane::camera
