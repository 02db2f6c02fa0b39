// The computer's camera through Qt Multimedia (built into the camera
// module): a QCamera in a capture session whose video sink receives the
// frames on the camera's thread, where each becomes a QImage of its own.
#include "engines/camera/CameraModule.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>
#include <QCoreApplication>

namespace orvane::camera::detail {
namespace {

class QtCameraBackend final : public CameraBackend {
public:
    explicit QtCameraBackend(CameraCallbacks callbacks) : m_callbacks(std::move(callbacks))
    {
        // The sink may call this on the camera's thread: the frame becomes an
        // image of its own there, and only that value crosses to the GUI thread.
        QObject::connect(
            &m_sink, &QVideoSink::videoFrameChanged, &m_sink,
            [this](const QVideoFrame &frame) {
                if (m_callbacks.frame)
                    m_callbacks.frame(frame.toImage());
            },
            Qt::DirectConnection);
        m_session.setVideoSink(&m_sink);
        useDevice(QMediaDevices::defaultVideoInput());
    }

    ~QtCameraBackend() override
    {
        if (m_camera)
            m_camera->stop();
        m_session.setCamera(nullptr);
        m_session.setVideoSink(nullptr);
    }

    bool available() const override { return !m_device.isNull(); }

    QList<CaptureSetting> captureSettings() const override
    {
        QList<CaptureSetting> settings;
        if (!m_device.isNull())
            for (const QCameraFormat &f : m_device.videoFormats())
                settings << CaptureSetting{f.resolution(), f.maxFrameRate()};
        return settings;
    }

    void setCaptureSetting(int index) override
    {
        const QList<QCameraFormat> formats = m_device.isNull() ? QList<QCameraFormat>() : m_device.videoFormats();
        if (m_camera && index >= 0 && index < formats.size())
            m_camera->setCameraFormat(formats.at(index));
    }

    void setPosition(Position position) override
    {
        const QCameraDevice::Position wanted =
            position == Position::Front ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
        for (const QCameraDevice &d : QMediaDevices::videoInputs())
            if (d.position() == wanted) {
                if (d != m_device)
                    useDevice(d);
                return;
            }
        // A camera without a known side (most computer cameras) serves both.
    }

    bool start() override
    {
        if (!m_camera)
            return false;
        m_camera->start();
        return true;
    }

    void stop() override
    {
        if (m_camera)
            m_camera->stop();
    }

    bool isActive() const override { return m_camera && m_camera->isActive(); }

private:
    void useDevice(const QCameraDevice &device)
    {
        m_device = device;
        m_session.setCamera(nullptr);
        m_camera.reset();
        if (device.isNull())
            return;
        m_camera = std::make_unique<QCamera>(device);
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(),
                         [this](QCamera::Error, const QString &text) {
                             if (m_callbacks.error)
                                 m_callbacks.error(text.isEmpty() ? QCoreApplication::translate("QtCameraBackend", "The camera stopped with an error.")
                                                                  : text);
                         });
        m_session.setCamera(m_camera.get());
    }

    CameraCallbacks m_callbacks;
    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    QCameraDevice m_device;
    std::unique_ptr<QCamera> m_camera;
};

const CameraModuleEntry kEntry = {
    kCameraModuleAbi,
    "camera",
    [](CameraCallbacks callbacks) -> CameraBackend * { return new QtCameraBackend(std::move(callbacks)); },
};

} // namespace

const CameraModuleEntry *builtInCameraModule()
{
    return &kEntry;
}

} // namespace orvane::camera::detail

#ifdef ORVANE_CAMERA_MODULE
// The one symbol the module shows: its table.
extern "C" Q_DECL_EXPORT const orvane::camera::detail::CameraModuleEntry *orvane_camera_module()
{
    return orvane::camera::detail::builtInCameraModule();
}
#endif
