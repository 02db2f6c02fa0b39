#pragma once
// The largest difference of any colour channel between two pictures of the
// same size (256 when their sizes differ): "within N levels" checks.
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace orvane::testing {

inline int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

} // namespace orvane::testing
