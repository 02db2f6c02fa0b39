#pragma once
// The previous picture as a transition's input: placed, with its proportions
// kept, in the middle of a picture of the next one's size filled with the
// background colour (the background alone when there is no previous picture).
// The 2D player and the video export start every transition from it.
#include <QColor>
#include <QImage>
#include <QSize>

namespace orvane::slideshow {

QImage transitionInput(const QImage &previous, QSize nextSize, const QColor &background);

} // namespace orvane::slideshow
