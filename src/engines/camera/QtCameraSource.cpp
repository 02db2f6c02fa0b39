#include "engines/camera/QtCameraSource.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace orvane::camera {

QtCameraSource::QtCameraSource(QObject *parent) : FrameSource(parent)
{
    m_session = std::make_unique<QMediaCaptureSession>();
    m_sink = new QVideoSink(this);
    // The sink may call this on the camera's thread: the frame becomes an
    // image of its own there, and only that value crosses to the GUI thread.
    connect(
        m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &frame) { deliver(frame.toImage()); },
        Qt::DirectConnection);
    m_session->setVideoSink(m_sink);
    useDevice(QMediaDevices::defaultVideoInput());
}

QtCameraSource::~QtCameraSource()
{
    if (m_camera)
        m_camera->stop();
    m_session->setCamera(nullptr);
}

void QtCameraSource::install()
{
    setSourceFactory([] { return std::make_unique<QtCameraSource>(); });
}

void QtCameraSource::useDevice(const QCameraDevice &device)
{
    m_device = device;
    m_session->setCamera(nullptr);
    m_camera.reset();
    if (device.isNull())
        return;
    m_camera = std::make_unique<QCamera>(device);
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &text) {
        emit errorOccurred(text.isEmpty() ? QStringLiteral("The camera stopped with an error.") : text);
    });
    m_session->setCamera(m_camera.get());
}

bool QtCameraSource::available() const { return !m_device.isNull(); }

QString QtCameraSource::unavailableReason() const { return available() ? QString() : noCameraMessage(); }

QList<CaptureSetting> QtCameraSource::captureSettings() const
{
    QList<CaptureSetting> settings;
    if (!m_device.isNull())
        for (const QCameraFormat &f : m_device.videoFormats())
            settings << CaptureSetting{f.resolution(), f.maxFrameRate()};
    return settings;
}

void QtCameraSource::setCaptureSetting(int index)
{
    const QList<QCameraFormat> formats = m_device.isNull() ? QList<QCameraFormat>() : m_device.videoFormats();
    if (m_camera && index >= 0 && index < formats.size())
        m_camera->setCameraFormat(formats.at(index));
}

void QtCameraSource::setPosition(Position position)
{
    m_position = position;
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

void QtCameraSource::start()
{
    if (!m_camera) {
        emit errorOccurred(noCameraMessage());
        return;
    }
    m_camera->start();
}

void QtCameraSource::stop()
{
    if (m_camera)
        m_camera->stop();
}

bool QtCameraSource::isActive() const { return m_camera && m_camera->isActive(); }

} // namespace orvane::camera
