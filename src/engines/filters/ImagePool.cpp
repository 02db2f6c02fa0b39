// Pixel buffers for the kernels' pictures.
//
// A fresh 24-megapixel picture costs more in page faults (the system zeroes
// and maps 24 000 pages) than most filters spend computing it. Large buffers
// are therefore kept when their last QImage goes away and handed out again
// for the next picture of a similar size; they are allocated on 2 MB
// boundaries and marked for huge pages, so a new one needs few faults, and
// faulted in as a whole when made. The pool keeps at most kMaxPooledBytes of
// idle buffers.
#include "engines/filters/Internal.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(_WIN32)
#include <malloc.h>
#endif

namespace orvane::filters::detail {
namespace {

constexpr size_t kAlign = size_t(2) << 20;       // huge page size
constexpr size_t kMinPooled = size_t(1) << 20;   // smaller pictures use ordinary allocations
constexpr size_t kMaxPooledBytes = size_t(640) << 20;
constexpr size_t kMaxPooledBuffers = 8;

// Faults a new buffer in before a kernel writes it: a slice per thread, in
// one call per slice. On these machines (virtual ones above all) this costs
// less, and far less unevenly, than taking the page faults one at a time
// inside a kernel's loop. Kernels older than Linux 5.14 refuse the call and
// the pages come as the kernel writes them.
void faultIn(void *p, size_t bytes)
{
#if defined(__linux__)
#if !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23
#endif
    constexpr size_t kSlice = size_t(16) << 20;
    const int slices = int((bytes + kSlice - 1) / kSlice);
    parallelFor(slices, [&](int s0, int s1) {
        const size_t begin = size_t(s0) * kSlice, end = std::min(bytes, size_t(s1) * kSlice);
        madvise(static_cast<char *>(p) + begin, end - begin, MADV_POPULATE_WRITE);
    }, 1);
#else
    (void)p;
    (void)bytes;
#endif
}

void *allocateAligned(size_t bytes)
{
#if defined(_WIN32)
    return _aligned_malloc(bytes, kAlign);
#else
    void *p = nullptr;
    if (posix_memalign(&p, kAlign, bytes) != 0)
        return nullptr;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes, MADV_HUGEPAGE);
#endif
    faultIn(p, bytes);
    return p;
#endif
}

void freeAligned(void *p)
{
#if defined(_WIN32)
    _aligned_free(p);
#else
    std::free(p);
#endif
}

struct Block {
    void *data = nullptr;
    size_t bytes = 0;
};

class Pool {
public:
    Block acquire(size_t wanted)
    {
        const size_t bytes = (wanted + kAlign - 1) / kAlign * kAlign;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The smallest idle buffer that fits without wasting more than half.
            int best = -1;
            for (int i = 0; i < int(m_free.size()); ++i) {
                const size_t b = m_free[size_t(i)].bytes;
                if (b >= bytes && b <= bytes * 2 && (best < 0 || b < m_free[size_t(best)].bytes))
                    best = i;
            }
            if (best >= 0) {
                const Block blk = m_free[size_t(best)];
                m_free.erase(m_free.begin() + best);
                m_idleBytes -= blk.bytes;
                return blk;
            }
        }
        return Block{allocateAligned(bytes), bytes};
    }

    void release(Block blk)
    {
        std::vector<Block> drop;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_free.push_back(blk);
            m_idleBytes += blk.bytes;
            // Over the limits: give back the oldest idle buffers.
            while (!m_free.empty() && (m_idleBytes > kMaxPooledBytes || m_free.size() > kMaxPooledBuffers)) {
                drop.push_back(m_free.front());
                m_idleBytes -= m_free.front().bytes;
                m_free.erase(m_free.begin());
            }
        }
        for (const Block &b : drop)
            freeAligned(b.data);
    }

    void trim()
    {
        std::vector<Block> drop;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            drop.swap(m_free);
            m_idleBytes = 0;
        }
        for (const Block &b : drop)
            freeAligned(b.data);
    }

private:
    std::mutex m_mutex;
    std::vector<Block> m_free;
    size_t m_idleBytes = 0;
};

// Never destroyed: pictures may outlive static destruction order.
Pool &pool()
{
    static Pool *p = new Pool;
    return *p;
}

void releaseBlock(void *info)
{
    Block *blk = static_cast<Block *>(info);
    pool().release(*blk);
    delete blk;
}

} // namespace

QImage newImage(int w, int h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    const qint64 bpl = qint64(w) * 4;
    const qint64 total = bpl * h;
    // Out of memory (or a size no machine holds) is an exception, so that a
    // kernel never writes into a missing picture; Filter::output() turns it
    // into an empty result.
    if (w > (1 << 20) || h > (1 << 20) || total > (qint64(1) << 31))
        throw std::bad_alloc();
    if (size_t(total) < kMinPooled) {
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        if (img.isNull())
            throw std::bad_alloc();
        return img;
    }
    const Block blk = pool().acquire(size_t(total));
    if (!blk.data)
        throw std::bad_alloc();
    auto *info = new Block(blk);
    QImage img(static_cast<uchar *>(blk.data), w, h, qsizetype(bpl), QImage::Format_ARGB32_Premultiplied,
               &releaseBlock, info);
    if (img.isNull()) {
        releaseBlock(info);
        throw std::bad_alloc();
    }
    return img;
}

QImage copyImage(const QImage &src)
{
    if (src.isNull())
        return QImage();
    QImage out = newImage(src.width(), src.height());
    if (out.isNull())
        return out;
    const size_t rowBytes = size_t(src.width()) * 4;
    parallelFor(src.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            std::memcpy(out.scanLine(y), src.constScanLine(y), rowBytes);
    }, 64);
    return out;
}

QImage copyRegion(const QImage &src, int x, int y, int w, int h)
{
    const QRect r = QRect(x, y, w, h) & src.rect();
    if (r.isEmpty())
        return QImage();
    QImage out = newImage(r.width(), r.height());
    if (out.isNull())
        return out;
    const size_t rowBytes = size_t(r.width()) * 4;
    for (int j = 0; j < r.height(); ++j)
        std::memcpy(out.scanLine(j), src.constScanLine(r.y() + j) + size_t(r.x()) * 4, rowBytes);
    return out;
}

namespace {

// True when the top byte of every pixel is 0xff: the picture's pixels are
// already valid premultiplied ARGB32, whatever its format says.
ORVANE_HOT bool rowOpaque(const u32 *__restrict in, int n)
{
    u32 acc = 0xffffffffu;
    for (int x = 0; x < n; ++x)
        acc &= in[x];
    return (acc >> 24) == 0xffu;
}

bool allOpaque(const QImage &image)
{
    std::atomic<bool> opaque{true};
    const int w = image.width();
    parallelFor(image.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1 && opaque.load(std::memory_order_relaxed); ++y) {
            if (!rowOpaque(rowOf(image, y), w))
                opaque.store(false, std::memory_order_relaxed);
        }
    }, 64);
    return opaque.load();
}

void releaseKept(void *kept) { delete static_cast<QImage *>(kept); }

// The picture's own pixels seen as premultiplied ARGB32, read-only: it keeps
// the picture alive, and writing to it (or to the picture) detaches a copy.
QImage premultipliedView(const QImage &image)
{
    auto *kept = new QImage(image);
    QImage view(kept->constBits(), kept->width(), kept->height(), kept->bytesPerLine(),
                QImage::Format_ARGB32_Premultiplied, &releaseKept, kept);
    if (view.isNull()) {
        delete kept;
        throw std::bad_alloc();
    }
    return view;
}

} // namespace

QImage premultipliedCopy(const QImage &image)
{
    if (image.isNull())
        return QImage();
    const QImage::Format f = image.format();
    if (f == QImage::Format_ARGB32_Premultiplied)
        return image;
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32) {
        QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (converted.isNull())
            throw std::bad_alloc();
        return converted;
    }
    // An opaque picture (a photo is) has these bytes already: reading it
    // through costs far less than writing a copy into fresh memory.
    if (allOpaque(image))
        return premultipliedView(image);
    QImage out = newImage(image.width(), image.height());
    if (out.isNull())
        return out;
    const int w = image.width();
    const bool opaque = f == QImage::Format_RGB32;
    parallelFor(image.height(), [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            const u32 *in = reinterpret_cast<const u32 *>(image.constScanLine(y));
            u32 *o = rowOf(out, y);
            if (opaque) {
                for (int x = 0; x < w; ++x)
                    o[x] = in[x] | 0xff000000u;
            } else {
                for (int x = 0; x < w; ++x)
                    o[x] = qPremultiply(in[x]);
            }
        }
    }, 32);
    return out;
}

} // namespace orvane::filters::detail

namespace orvane::filters {
void releaseIdleMemory() { detail::pool().trim(); }

void reservePictures(QSize size, int count)
{
    if (size.isEmpty() || count <= 0)
        return;
    const qint64 total = qint64(size.width()) * size.height() * 4;
    if (total < qint64(detail::kMinPooled) || total > (qint64(1) << 31))
        return;
    // Taking the buffers out together makes the pool hand out (or make) as
    // many different ones; giving them back leaves them idle for the frames.
    std::vector<detail::Block> taken;
    for (int i = 0; i < std::min(count, int(detail::kMaxPooledBuffers)); ++i) {
        const detail::Block blk = detail::pool().acquire(size_t(total));
        if (!blk.data)
            break;
        taken.push_back(blk);
    }
    for (const detail::Block &blk : taken)
        detail::pool().release(blk);
}
} // namespace orvane::filters
