// The computer's camera: forwards to the Qt Multimedia camera of the camera
// module, opened when the first source is made.
#include "engines/camera/QtCameraSource.h"

#include "engines/camera/CameraModule.h"

#include <QPointer>

namespace orvane::camera {

QtCameraSource::QtCameraSource(QObject *parent) : FrameSource(parent)
{
    // If the module cannot be opened, m_unavailable holds why and m_backend stays null; every
    // method below checks m_backend first.
    const detail::CameraModuleEntry *module = detail::cameraModule(&m_unavailable);
    if (!module)
        return;
    QPointer<QtCameraSource> self(this);
    // The frame callback runs on the camera's thread and only hands the frame to deliver's mutex.
    // The error callback goes through a QPointer, so an error after this source is gone is
    // dropped.
    detail::CameraCallbacks callbacks{
        [this](QImage frame) { deliver(std::move(frame)); },
        [self](const QString &text) {
            if (self)
                emit self->errorOccurred(text);
        },
    };
    m_backend.reset(module->create(std::move(callbacks)));
}

// The backend stops the camera and its frames before this source goes.
QtCameraSource::~QtCameraSource() = default;

void QtCameraSource::install()
{
    setSourceFactory([] { return std::make_unique<QtCameraSource>(); });
}

bool QtCameraSource::available() const { return m_backend && m_backend->available(); }

QString QtCameraSource::unavailableReason() const
{
    if (!m_backend)
        return m_unavailable;
    // With a backend, a missing device always gives the no-camera text.
    return available() ? QString() : noCameraMessage();
}

QList<CaptureSetting> QtCameraSource::captureSettings() const
{
    return m_backend ? m_backend->captureSettings() : QList<CaptureSetting>();
}

void QtCameraSource::setCaptureSetting(int index)
{
    if (m_backend)
        m_backend->setCaptureSetting(index);
}

void QtCameraSource::setPosition(Position position)
{
    // Kept even without a backend.
    m_position = position;
    if (m_backend)
        m_backend->setPosition(position);
}

void QtCameraSource::start()
{
    // A missing module or camera is reported through errorOccurred with the same text as
    // unavailableReason.
    if (!m_backend || !m_backend->start())
        emit errorOccurred(unavailableReason());
}

void QtCameraSource::stop()
{
    if (m_backend)
        m_backend->stop();
}

bool QtCameraSource::isActive() const { return m_backend && m_backend->isActive(); }

} // namespace orvane::camera
