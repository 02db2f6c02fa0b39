#pragma once
// The batch's file operations: copy, move, rename with a running number and
// edit (write again with quick adjustments). No widgets.
//
// A file is copied byte for byte when no adjustment is asked for and its
// extension stays; otherwise it is decoded, adjusted and encoded for the
// destination's extension, and its EXIF, IPTC and XMP metadata are carried
// over where the destination format holds them (the orientation tag reset to
// "upright" when the decoder turned the pixels upright). Every file is written
// under a temporary name in its folder and renamed over the destination, so a
// failed or cancelled run never leaves a half-written file.
#include "engines/codec/Codec.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace orvane::batch {

// The quick adjustments, applied in this order: brightness, contrast, hue, blur.
struct Adjustments {
    bool brightness = false, contrast = false, hue = false, blur = false;
    double brightnessValue = 0, contrastValue = 1, hueValue = 0, blurValue = 1;
    bool any() const { return brightness || contrast || hue || blur; }
    QImage apply(const QImage &picture) const;
    QStringList names() const; // "Brightness", ... of those checked
};

// Convert writes each file again in another format (with the adjustments
// asked for), beside the others in the folder: photo.png -> photo.jpg.
enum class FileMode { Copy, Move, Rename, Edit, Convert };

struct FileJob {
    QString source, destination;
};

// Destinations: the file's own name in folder (Copy, Move, Edit),
// folder + base + k + "." + the source's extension (Rename, k from 1), or
// folder + the name without its extension + "." + extension (Convert; in
// lower case, "jpg").
std::vector<FileJob> planFiles(FileMode mode, const QStringList &sources, const QString &folder,
                               const QString &renameBase = QString(), const QString &extension = QString());

// The formats a Convert writes: one extension for each format this build
// writes (upper case, "JPG", "PNG", ..., as `orvane-tool image formats` lists
// them), camera RAW never.
QStringList convertExtensions();

// Whether a picture has a pixel that is not fully opaque (a picture with an
// alpha channel that is all opaque has none).
bool hasTransparency(const QImage &picture);

// Why a plan cannot run (empty when it can): two files to one name, or a file
// that would be written over another listed file before that one is read.
QString checkPlan(const std::vector<FileJob> &jobs);

// Files already in a destination's place (never the job's own source, which
// an Edit writes again in place): what the user chooses for them.
enum class Clash { Replace, KeepBoth, Skip };

// The jobs (their places in jobs) whose destination is a file already there.
std::vector<size_t> existingDestinations(const std::vector<FileJob> &jobs);

// A name in path's folder that is free: path itself when nothing is there and
// taken does not hold it, else "name-2.ext", "name-3.ext", ... (taken holds
// paths as planFiles writes them, compared without case on Windows).
QString freeName(const QString &path, const QStringList &taken = {});

struct ClashPlan {
    std::vector<FileJob> jobs; // what runs
    QStringList renamed;       // Keep both: the new destinations
    QStringList skipped;       // Skip: the sources left out
};
// Applies the choice to the jobs whose destination is already there: Replace
// keeps them, KeepBoth writes each under a free name, Skip leaves them out.
ClashPlan resolveClashes(const std::vector<FileJob> &jobs, Clash choice);

// Writes one job. Returns false with *error set; nothing is left at the
// destination then (an earlier file of that name stays as it was).
bool writeBatchFile(const FileJob &job, const Adjustments &adjust, QString *error);

struct FileRunResult {
    int written = 0;           // files written (or already in place)
    bool cancelled = false;
    QString failedFile;        // the file that stopped the run
    QString error;
    QStringList deleted;       // sources removed (Move, Rename)
    QStringList kept;          // sources not removed: they are the destination just written, or could not be deleted
    bool ok() const { return !cancelled && error.isEmpty(); }
};

using FileProgress = std::function<void(int done, int total, const QString &file)>;

// Runs the jobs on worker threads. Move and Rename delete the sources only
// after every file was written, and never a source that is a destination of
// the run.
FileRunResult runBatchFiles(FileMode mode, const std::vector<FileJob> &jobs, const Adjustments &adjust,
                            const FileProgress &progress = {}, const std::atomic<bool> *cancel = nullptr,
                            int threads = 0);

// Encodes picture as format with source's EXIF, IPTC, XMP and colour profile
// (what the format holds of them; engines/metadata). resetOrientation: the
// pixels were turned upright, so the orientation tag becomes 1; the pixel-
// dimension tags take the picture's size. Empty bytes with *error set when
// the picture cannot be encoded.
QByteArray encodeWithMetadata(const QString &source, const QImage &picture, codec::Format format,
                              bool resetOrientation, QString *error);

// The source's EXIF orientation (1..8; 1 when absent or unreadable).
int exifOrientation(const QString &path);

} // namespace orvane::batch
