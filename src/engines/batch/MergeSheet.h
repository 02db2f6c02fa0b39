#pragma once
// The merge sheet: up to twelve pictures laid out in rows on one 860 x 800
// sheet, each drawn at a quarter, at full or at four times its size by its
// width. No widgets.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

namespace orvane::batch {

inline constexpr int kMergeSheetWidth = 860;
inline constexpr int kMergeSheetHeight = 800;
inline constexpr int kMergeSheetPictures = 12;
inline constexpr unsigned kMergeSheetColour = 0xFFF0F8FFu; // alice blue

// The size a picture is drawn at: over 300 wide a quarter, 150 to 300 as it
// is, under 150 four times (rounded, ties to even).
QSize mergeDrawnSize(QSize picture);

// Where each picture goes (an empty size gives an empty rectangle and takes no place).
std::vector<QRect> mergeLayout(const std::vector<QSize> &pictures);

// Draws the pictures (at most the first twelve) on a new sheet; a null
// picture is left out.
QImage composeMergeSheet(const std::vector<QImage> &pictures);

// Reads the first twelve pictures at the size they are drawn (on worker
// threads) and composes the sheet. *unreadable: the files left out;
// *offSheet: those whose place runs past the sheet's edge (cut, or not on it
// at all), which do not count as on the sheet.
QImage composeMergeSheetFromFiles(const QStringList &files, QStringList *unreadable = nullptr,
                                  const std::atomic<bool> *cancel = nullptr, QStringList *offSheet = nullptr);

// The extensions (lower case, with the dot) a sheet is written in.
bool mergeSheetWritable(const QString &path);

} // namespace orvane::batch
