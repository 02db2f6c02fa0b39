#pragma once
// The pictures of a running slide show (2D or 3D), decoded on worker threads
// ahead of their step and let go once the show has moved past them. A file
// that is missing is ready at once, one that cannot be read after decoding,
// both as an empty picture.
#include "engines/shows/SlideShowStore.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

#include <functional>

namespace orvane::slideshow {

class ShowPictures : public QObject {
    Q_OBJECT
public:
    // Decodes one file at (about) the given size; runs on a worker thread.
    using Decode = std::function<QImage(const QString &path, QSize size)>;

    explicit ShowPictures(Decode decode, QObject *parent = nullptr);
    ~ShowPictures() override;

    // Starts decoding path at size unless it was asked for already.
    void request(const QString &path, QSize size);
    // The decoded picture (empty when the file could not be read); nullptr
    // while it is decoding or when it was never asked for.
    const QImage *ready(const QString &path) const;
    // Asked for and still decoding.
    bool pending(const QString &path) const;
    // Asks for the pictures of the step after `cursor` (the next record, or
    // at the end of the records the last one, shown again, and the first)
    // and lets go of every other picture but those in keep.
    void prefetch(const QList<ShowFile> &records, int cursor, QSet<QString> keep, QSize size);
    // Waits (running the event loop) until nothing is decoding; false when
    // the time ran out first.
    bool waitUntilDecoded(int timeoutMs);
    // No further decoding starts; waits for the running ones.
    void stop();

signals:
    void decoded(const QString &path);

private:
    struct Picture {
        QImage image;
        bool ready = false;
    };
    Decode m_decode;
    QHash<QString, Picture> m_pictures;
    int m_decoding = 0;
    bool m_stopped = false;
    QThreadPool m_pool;
};

} // namespace orvane::slideshow
