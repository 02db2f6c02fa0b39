#pragma once
// Where the camera window's live pictures come from. A frame source runs its
// camera (or picture generator) on a thread of its own and hands each frame
// to the thread the source object lives in (the GUI thread) as a value: a
// QImage of its own, never a buffer the camera goes on writing. When the
// GUI thread is busy, older frames waiting for it are dropped and only the
// newest is delivered, so the live picture never lags behind.
//
// The program's source is the Qt Multimedia camera (QtCameraSource.h); tests
// install a generated moving picture (GeneratedFrameSource) through
// setSourceFactory.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace orvane::camera {

// One way the camera can capture: picture size and frame rate.
struct CaptureSetting {
    QSize resolution;
    double frameRate = 0;
    // As the resolution list shows it: width + " x " + height + " x " + rate.
    QString text() const;
    bool operator==(const CaptureSetting &) const = default;
};

enum class Position { Front, Back };

class FrameSource : public QObject {
    Q_OBJECT
public:
    explicit FrameSource(QObject *parent = nullptr);
    ~FrameSource() override;

    // Whether there is a camera to start; when not, why (a text for the user).
    virtual bool available() const = 0;
    virtual QString unavailableReason() const;
    // The capture settings the camera offers, in the order it reports them.
    virtual QList<CaptureSetting> captureSettings() const = 0;
    virtual void setCaptureSetting(int index) = 0;
    virtual void setPosition(Position position) = 0;
    virtual Position position() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

signals:
    // A new frame, on the thread of this object.
    void frameReady(const QImage &frame);
    // The camera failed (it could not start, or was taken away).
    void errorOccurred(const QString &message);

protected:
    // Called on the capture thread: keeps the frame as the newest and asks the
    // object's thread to deliver it, unless a delivery is already waiting.
    void deliver(QImage frame);
    // Frames delivered so far (for tests and diagnostics).
public:
    int delivered() const { return m_delivered; }

private:
    void flush();

    QMutex m_mutex;
    QImage m_latest;
    bool m_queued = false;
    int m_delivered = 0;
};

// A moving picture made on a worker thread: a colour field with a bar that
// sweeps across and the frame's number, at the chosen setting's size and rate.
// Stands in for a camera in tests and in demonstrations.
class GeneratedFrameSource final : public FrameSource {
    Q_OBJECT
public:
    explicit GeneratedFrameSource(QList<CaptureSetting> settings = {{QSize(640, 480), 30}, {QSize(320, 240), 15}},
                                  QObject *parent = nullptr);
    ~GeneratedFrameSource() override;

    bool available() const override { return true; }
    QList<CaptureSetting> captureSettings() const override { return m_settings; }
    void setCaptureSetting(int index) override;
    int captureSetting() const { return m_setting; }
    void setPosition(Position position) override { m_position = position; }
    Position position() const override { return m_position; }
    void start() override;
    void stop() override;
    bool isActive() const override;

    // The picture of frame number n at a size (the same for the same n).
    static QImage frameAt(int n, QSize size, Position position);

private:
    struct Worker;
    QList<CaptureSetting> m_settings;
    int m_setting = 0;
    Position m_position = Position::Front;
    std::unique_ptr<Worker> m_worker;
};

// A source with no camera behind it (what a computer without a camera has).
class NoCameraSource final : public FrameSource {
    Q_OBJECT
public:
    explicit NoCameraSource(QString reason, QObject *parent = nullptr);
    bool available() const override { return false; }
    QString unavailableReason() const override { return m_reason; }
    QList<CaptureSetting> captureSettings() const override { return {}; }
    void setCaptureSetting(int) override {}
    void setPosition(Position p) override { m_position = p; }
    Position position() const override { return m_position; }
    void start() override;
    void stop() override {}
    bool isActive() const override { return false; }

private:
    QString m_reason;
    Position m_position = Position::Front;
};

// The text a computer without a camera shows.
QString noCameraMessage();

// Makes the source of the camera window from the factory installed (tests
// install a generated source); null when none is installed, and the window
// then uses the computer's camera. An empty factory removes the installed one.
using SourceFactory = std::function<std::unique_ptr<FrameSource>()>;
void setSourceFactory(SourceFactory factory);
std::unique_ptr<FrameSource> makeFrameSource();

// A snapshot's file name: "CAM" + the date and time as the locale writes them
// (short date with two-digit day and month and a four-digit year, then the
// time with seconds), without "/", ":" and blanks, and without anything else
// a file name cannot hold, + ".jpg". 12/09/2026 21:43:46 gives CAM12092026214346.jpg.
QString snapshotName(const QDateTime &when, const QLocale &locale = QLocale());

} // namespace orvane::camera
