#pragma once
// Reading a text's contrast from a rendered widget: inside a box, the
// background is the most common colour and the text the colour that stands
// out most from it (text drawn without anti-aliasing carries exactly its
// colour).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace orvane::testing {

inline double relativeLuminance(QRgb c)
{
    auto linear = [](int c8) {
        const double v = c8 / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// The WCAG 2 contrast ratio of two colours (1 to 21).
inline double contrastRatio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextReading {
    QRgb text = 0;
    QRgb background = 0;
    int textPixels = 0;
    double ratio = 0;
};

inline TextReading readText(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    const QRect r = box.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    TextReading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), reading.background = it.key();
    // The text: of the colours with enough pixels to draw letters, the one
    // that stands out most (a shaded background has many faint colours).
    const int enough = std::max(8, int(r.width() * r.height() / 400));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.key() == reading.background || it.value() < enough)
            continue;
        const double ratio = contrastRatio(it.key(), reading.background);
        if (ratio > reading.ratio)
            reading.ratio = ratio, reading.text = it.key(), reading.textPixels = it.value();
    }
    return reading;
}

} // namespace orvane::testing
