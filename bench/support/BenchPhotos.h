// The benchmarks' shared photos: 200 JPEG photos of 12 megapixels (10
// distinct pictures, hard-linked under 200 names to keep the disk use small),
// generated once into a folder of the build tree.
#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace orvane::bench {

constexpr int kPhotoFiles = 200;
constexpr int kDistinctPhotos = 10;
constexpr QSize kPhotoSize(4000, 3000);

// A photo-like picture: soft coloured light, shapes, and sensor-like noise,
// so the JPEG has the size and entropy of a real photo.
QImage photo(int seed, QSize size = kPhotoSize);

// The paths of the photos in `folder` (photo000.jpg ... photo199.jpg), made
// when any is missing; empty when one cannot be written.
QStringList photos(const QString &folder);

} // namespace orvane::bench
