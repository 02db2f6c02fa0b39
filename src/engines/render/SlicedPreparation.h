#pragma once
// The transitions a slide show will use, set up ahead a slice at a time while
// its first picture stands: the shared bookkeeping of the flat and the 3D
// views. A view runs one slice per turn of its event loop, so that input,
// pictures arriving and the show's clock are served in between and no turn
// blocks for long; a frame drawn before the slices are through finishes the
// rest itself.
//
//   SlicedPreparation waiting;
//   waiting.set(show.transitions(), pictureSize);
//   // once per turn of the event loop, with the context current:
//   waiting.runSlice([&](const QString &name, QSize size, int budgetMs) {
//       return renderer.prepareSome(name, size, budgetMs);
//   });
#include <QSize>
#include <QString>
#include <QStringList>

namespace orvane::slideshow {

class SlicedPreparation {
public:
    // Work per slice: about this many milliseconds, or one unit that cannot
    // be split (a shader compiled, a program drawn once).
    static constexpr int kSliceMs = 8;

    // The transitions to prepare for pictures of the given size, in order;
    // names trimmed, empty ones and repeats dropped. Replaces what waited.
    void set(const QStringList &filters, const QSize &pictureSize)
    {
        m_waiting.clear();
        for (const QString &f : filters) {
            const QString name = f.trimmed();
            if (!name.isEmpty() && !m_waiting.contains(name))
                m_waiting.append(name);
        }
        m_size = pictureSize;
    }
    void clear() { m_waiting.clear(); }
    bool isEmpty() const { return m_waiting.isEmpty(); }
    int count() const { return int(m_waiting.size()); }
    QSize pictureSize() const { return m_size; }

    // One slice of the first waiting transition: work(name, pictureSize,
    // budgetMs) does up to about budgetMs of its set-up and returns true once
    // all of it is done, which takes the transition off the list. True while
    // more waits.
    template <typename Work>
    bool runSlice(Work &&work)
    {
        if (m_waiting.isEmpty())
            return false;
        if (work(m_waiting.first(), m_size, kSliceMs))
            m_waiting.removeFirst();
        return !m_waiting.isEmpty();
    }

private:
    QStringList m_waiting;
    QSize m_size;
};

} // namespace orvane::slideshow
