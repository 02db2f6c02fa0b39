#pragma once
// Making the system refuse a write, as a full disk does, without root or a
// small file system: a limit on the size of the files this process writes.
#include <QImage>

#include <csignal>
#include <sys/resource.h>

namespace orvane::testing {

// While it lives, writes past this size fail with EFBIG ("File too large"),
// as a full disk fails them with ENOSPC: the system refuses, and Qt is not
// told why.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// A square picture of noise: its file stays about as large as its pixels
// in any format, so a size limit catches its write.
inline QImage IncompressiblePicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
    return image;
}

} // namespace orvane::testing
