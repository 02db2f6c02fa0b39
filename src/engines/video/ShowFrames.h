#pragma once
// The frames of a slide show as the 2D player draws them, for the video
// export: each picture decoded at the size it is shown (fitted into the
// frame), its transition from the picture on screen before it (the filter
// catalogue's CPU kernel, or the OpenGL renderer where a context could be
// made), the show's frames over a transition and the picture it ends on, the
// Ken Burns motion while a picture is held, all on the background colour,
// fitted or stretched into the frame.
#include "engines/video/ShowTimeline.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>

#include <functional>
#include <memory>

namespace orvane::video {

// A picture decoded for a show of the given frame size: fitted into box with
// its proportions kept (reduced decoding for large JPEG files, enlarged when
// smaller), premultiplied ARGB32; null when the file cannot be read. The 2D
// player decodes its pictures the same way.
QImage decodeShowPicture(const QString &path, QSize box);
// The box a picture is decoded into for a video of frame size box: box
// itself for a still picture; for a Ken Burns motion, box enlarged so that
// its closest view is cut from as many pixels as it is shown at (at most the
// picture's own size, and at most 64 megapixels), so zooms stay sharp.
QSize decodeBoxFor(const QString &path, const slideshow::KenBurns &motion, QSize box);

// How a transition frame is drawn: from, to and the filter's progress 0..100
// to the output (at from's size, to scaled to it).
class TransitionKernel {
public:
    virtual ~TransitionKernel() = default;
    virtual QImage render(const QImage &from, const QImage &to, const QString &filter, int progress) = 0;
    virtual QString name() const = 0;
};
// The filter engine's CPU kernels.
std::unique_ptr<TransitionKernel> cpuTransitionKernel();

struct FrameStyle {
    QSize size{1280, 720};
    QColor background = Qt::black;
    bool stretch = false;
    QColor inner, outer;
    int innerSize = 0, outerSize = 0;
};

class ShowFrames {
public:
    using Decoder = std::function<QImage(const QString &path, QSize box)>;
    ShowFrames(ShowTimeline timeline, FrameStyle style, TransitionKernel *kernel, Decoder decoder = {});

    // The frame on screen at ms; *unchanged (when given) tells whether it is
    // the same picture as the frame asked for before (a still picture held).
    QImage frameAt(double ms, bool *unchanged = nullptr);
    // The picture on screen before fitting into the frame (the player's
    // surface frame), of the last frameAt.
    QImage content() const { return m_content; }
    const ShowTimeline &timeline() const { return m_timeline; }
    // Pictures that could not be read (passed over as the player does).
    QStringList unreadable() const { return m_unreadable; }

private:
    struct Key {
        int slide = -1, progress = -1;
        double motion = -1;
        bool operator==(const Key &o) const
        {
            return slide == o.slide && progress == o.progress && motion == o.motion;
        }
    };
    const QImage &picture(int slide);
    // The content on screen at the end of slide's span (the next one's input).
    QImage endContent(int slide);
    // The picture's own image at a motion progress.
    QImage moved(int slide, double t);
    QImage composeContent(const TimelinePoint &p);
    QImage place(const QImage &content) const;

    ShowTimeline m_timeline;
    FrameStyle m_style;
    TransitionKernel *m_kernel;
    Decoder m_decode;
    QHash<int, QImage> m_pictures; // decoded pictures, only those near the one shown
    QStringList m_unreadable;
    int m_transitionOf = -1; // the slide whose transition pictures are kept
    QImage m_transitionFrom, m_transitionTo;
    Key m_last;
    QImage m_frame, m_content;
};

} // namespace orvane::video
