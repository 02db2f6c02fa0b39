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

// Real photographs: the photographs of Debian's plasma-workspace-wallpapers
// package, cut to 4:3, scaled to 12 megapixels with a camera sensor's grain
// and written as JPEG files of 3-5 MB, as a camera writes them; one file per
// photograph, hard-linked under kPhotoFiles names (photo000.jpg ...) in
// `folder`. Empty when the package is missing or a file cannot be written.
QStringList realPhotos(const QString &folder);

} // namespace orvane::bench
