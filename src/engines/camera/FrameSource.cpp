/*
 * Implements the frame sources and the helpers around them. Delivery is a one-slot mailbox: the
 * capture thread stores the newest frame under a mutex and posts at most one flush to the object's
 * thread, which takes the frame and emits it. GeneratedFrameSource draws frameAt pictures on its
 * own std::thread at the chosen setting's rate until stop wakes and joins it. NoCameraSource only
 * reports its reason when started. A process-wide factory decides which source the camera window
 * gets, and snapshotName turns a time into a file name.
 */
#include "engines/camera/FrameSource.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <QCoreApplication>

namespace orvane::camera {

// 640 by 480 at 30 gives "640 x 480 x 30". With four significant digits, 29.97 stays 29.97.
QString CaptureSetting::text() const
{
    return QString::number(resolution.width()) + " x " + QString::number(resolution.height()) + " x "
        + QString::number(frameRate, 'g', 4);
}

// ---------------------------------------------------------------- FrameSource

FrameSource::FrameSource(QObject *parent) : QObject(parent) {}
FrameSource::~FrameSource() = default;

QString FrameSource::unavailableReason() const { return {}; }

void FrameSource::deliver(QImage frame)
{
    // Null frames are dropped before they can replace a good frame still waiting.
    if (frame.isNull())
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_latest = std::move(frame);
        // If three frames arrive before the GUI thread runs, only one flush is posted and it emits
        // the third.
        if (m_queued)
            return; // the waiting delivery takes this newer frame
        m_queued = true;
    }
    QMetaObject::invokeMethod(this, &FrameSource::flush, Qt::QueuedConnection);
}

void FrameSource::flush()
{
    QImage frame;
    {
        QMutexLocker lock(&m_mutex);
        // The frame is taken and the flag cleared under the lock, so any frame delivered after
        // this point posts a new flush.
        frame = std::move(m_latest);
        m_latest = QImage();
        m_queued = false;
    }
    if (frame.isNull())
        return;
    // Counted only on the object's thread, after a non-null frame.
    ++m_delivered;
    emit frameReady(frame);
}

// ---------------------------------------------------------------- generated

struct GeneratedFrameSource::Worker {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
};

GeneratedFrameSource::GeneratedFrameSource(QList<CaptureSetting> settings, QObject *parent)
    : FrameSource(parent), m_settings(std::move(settings))
{
}

GeneratedFrameSource::~GeneratedFrameSource() { stop(); }

void GeneratedFrameSource::setCaptureSetting(int index)
{
    if (index >= 0 && index < m_settings.size())
        m_setting = index;
}

bool GeneratedFrameSource::isActive() const { return m_worker != nullptr; }

void GeneratedFrameSource::start()
{
    // Starting twice, or with no settings, does nothing.
    if (m_worker || m_settings.isEmpty())
        return;
    m_worker = std::make_unique<Worker>();
    // The setting and the position are copied at start. Later changes take effect at the next
    // start.
    const CaptureSetting setting = m_settings.at(m_setting);
    const Position position = m_position;
    Worker *w = m_worker.get();
    // At 30 frames a second this gives 33333 microseconds. A rate of 0 or less falls back to 30.
    const auto period = std::chrono::microseconds(
        static_cast<long long>(1e6 / (setting.frameRate > 0 ? setting.frameRate : 30)));
    w->thread = std::thread([this, w, setting, position, period] {
        int n = 0;
        auto next = std::chrono::steady_clock::now();
        for (;;) {
            deliver(frameAt(n++, setting.resolution, position));
            // Each deadline advances from the previous one, not from now, so drawing time does not
            // add up into drift.
            next += period;
            std::unique_lock lock(w->mutex);
            // Returns true only when stopping is set. Reaching the deadline with stopping false
            // goes on to the next frame.
            if (w->wake.wait_until(lock, next, [w] { return w->stopping; }))
                return;
        }
    });
}

void GeneratedFrameSource::stop()
{
    if (!m_worker)
        return;
    {
        // stopping is set under the mutex, so the thread cannot miss it between its check and its
        // wait.
        std::lock_guard lock(m_worker->mutex);
        m_worker->stopping = true;
    }
    m_worker->wake.notify_all();
    // Joined before reset, so the Worker is never freed while the thread uses it; the destructor's
    // stop keeps frames from arriving after the source is gone.
    m_worker->thread.join();
    m_worker.reset();
}

QImage GeneratedFrameSource::frameAt(int n, QSize size, Position position)
{
    // A zero or tiny setting still gives a 16 by 16 picture.
    QImage image(size.expandedTo(QSize(16, 16)), QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // A field whose hue turns slowly, a bar that sweeps across once a second
    // at 30 frames a second, and the frame's number.
    image.fill(QColor::fromHsv((n * 3) % 360, 90, position == Position::Front ? 200 : 120));
    QPainter p(&image);
    const int barWidth = std::max(4, w / 12);
    // With w 640 the bar is 53 wide and the span is 693. At n 15, 15 times 693 over 30 gives 346,
    // so x is 293. At n 0 the bar starts just off the left edge, and the cycle repeats every 30
    // frames.
    const int x = (n * (w + barWidth) / 30) % (w + barWidth) - barWidth;
    p.fillRect(QRect(x, 0, barWidth, h), QColor(255, 255, 255));
    p.setPen(Qt::black);
    QFont f = p.font();
    // The text is a tenth of the picture's height, at least 8 pixels.
    f.setPixelSize(std::max(8, h / 10));
    p.setFont(f);
    p.drawText(QRect(0, 0, w, h), Qt::AlignCenter,
               QStringLiteral("%1 %2").arg(position == Position::Front ? "Front" : "Back").arg(n));
    return image;
}

// ---------------------------------------------------------------- no camera

QString noCameraMessage()
{
    return QCoreApplication::translate("FrameSource", "No camera was found on this computer. Connect a camera (or allow this program to use "
                          "it) and open the Camera window again.");
}

NoCameraSource::NoCameraSource(QString reason, QObject *parent) : FrameSource(parent), m_reason(std::move(reason)) {}

void NoCameraSource::start()
{
    // Queued, so the error arrives from the event loop after start has returned, not inside it.
    QMetaObject::invokeMethod(this, [this] { emit errorOccurred(m_reason); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- factory

namespace {
SourceFactory &factory()
{
    // Empty until setSourceFactory is called.
    static SourceFactory f;
    return f;
}
} // namespace

void setSourceFactory(SourceFactory f) { factory() = std::move(f); }

std::unique_ptr<FrameSource> makeFrameSource()
{
    // An empty factory gives null.
    return factory() ? factory()() : nullptr;
}

// ---------------------------------------------------------------- names

QString snapshotName(const QDateTime &when, const QLocale &locale)
{
    // The locale's short date, with two-digit day and month and a four-digit year.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // The lookarounds match only a lone letter: "M/d/yy" becomes "MM/dd/yyyy", while "dd" and
    // "yyyy" stay as they are.
    static const QRegularExpression day(QStringLiteral("(?<![d])d(?![d])"));
    static const QRegularExpression month(QStringLiteral("(?<![M])M(?![M])"));
    static const QRegularExpression year(QStringLiteral("(?<![y])yy(?![y])"));
    format.replace(day, QStringLiteral("dd"));
    format.replace(month, QStringLiteral("MM"));
    format.replace(year, QStringLiteral("yyyy"));
    // The time is always 24-hour with seconds, whatever the locale.
    const QString text = locale.toString(when.date(), format) + QLatin1Char(' ')
        + locale.toString(when.time(), QStringLiteral("HH:mm:ss"));
    QString name;
    for (const QChar c : text) {
        if (c == QLatin1Char('/') || c == QLatin1Char(':') || c.isSpace())
            continue;
        // Whatever else a locale writes, only what every file system takes.
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
            name += c;
    }
    // Two snapshots in the same second get the same name.
    return QStringLiteral("CAM") + name + QStringLiteral(".jpg");
}

} // namespace orvane::camera
