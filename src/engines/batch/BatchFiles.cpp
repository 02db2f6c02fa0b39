// The batch's file operations.
#include "engines/batch/BatchFiles.h"

#include "engines/batch/WorkerPool.h"
#include "engines/codec/Codec.h"
#include "engines/filters/FilterEngine.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <mutex>
#include <unordered_map>
#include <QCoreApplication>

namespace orvane::batch {

namespace {

// Builds the named filter, sets its float inputs and runs it. An unknown filter name or a null
// output returns the input unchanged, so that adjustment is then silently a no-op.
QImage runFilter(const char *name, std::initializer_list<std::pair<const char *, double>> values, const QImage &in)
{
    std::unique_ptr<filters::Filter> f = filters::createFilter(QString::fromLatin1(name));
    if (!f)
        return in;
    for (const auto &[key, value] : values)
        f->setFloat(QString::fromLatin1(key), value);
    f->setBitmap(QStringLiteral("Input"), in);
    const QImage out = f->output();
    return out.isNull() ? in : out;
}

// A path as compared within one run: absolute, cleaned, and on Windows without case.
QString key(const QString &path)
{
    const QFileInfo fi(path);
    // An existing file is compared by its canonical path, so links and ".." resolve to one key. A
    // path not yet on disk, such as a planned destination, is only made absolute and cleaned.
    QString p = fi.exists() ? fi.canonicalFilePath() : QDir::cleanPath(fi.absoluteFilePath());
    if (p.isEmpty())
        p = QDir::cleanPath(fi.absoluteFilePath());
#ifdef Q_OS_WIN
    // On Windows "A.JPG" and "a.jpg" give one key.
    p = p.toLower();
#endif
    return p;
}

bool sameExtension(const QString &a, const QString &b)
{
    // The suffix is compared without case, so "x.JPG" to "y.jpg" counts as the same extension and
    // takes the byte-copy path.
    return QFileInfo(a).suffix().compare(QFileInfo(b).suffix(), Qt::CaseInsensitive) == 0;
}

bool copyBytes(const QString &source, const QString &destination, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QDir::toNativeSeparators(source) + ": " + in.errorString();
        return false;
    }
    // QSaveFile writes to a temporary file that commit renames over the destination. Returning
    // before commit leaves the destination as it was.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = QDir::toNativeSeparators(destination) + ": " + out.errorString();
        return false;
    }
    QByteArray chunk;
    for (;;) {
        // The file is read in 1 MiB chunks. An empty chunk ends the loop both at end of file and
        // on a read error, which the check after the loop tells apart.
        chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (out.write(chunk) != chunk.size()) {
            *error = QDir::toNativeSeparators(destination) + ": " + out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *error = QDir::toNativeSeparators(source) + ": " + in.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = QDir::toNativeSeparators(destination) + ": " + out.errorString();
        return false;
    }
    // A copy keeps the picture's date, as a file manager's copy would.
    QFile written(destination);
    // The modification time is set after the commit. When the file cannot be reopened, the date is
    // simply not carried over and the copy still counts as done.
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return true;
}

} // namespace

QImage Adjustments::apply(const QImage &picture) const
{
    QImage p = picture;
    // Each step takes the previous step's result. Brightness runs the Contrast filter with
    // Contrast held at 1.0, and contrast runs it with Brightness at 0.0.
    if (brightness)
        p = runFilter("Contrast", {{"Contrast", 1.0}, {"Brightness", brightnessValue}}, p);
    if (contrast)
        p = runFilter("Contrast", {{"Brightness", 0.0}, {"Contrast", contrastValue}}, p);
    if (hue)
        p = runFilter("HueAdjust", {{"Hue", hueValue}}, p);
    if (blur)
        p = runFilter("BoxBlur", {{"BlurAmount", blurValue}}, p);
    return p;
}

QStringList Adjustments::names() const
{
    // The names come in the same order in which apply runs the adjustments.
    QStringList n;
    if (brightness)
        n << QCoreApplication::translate("BatchFiles", "Brightness");
    if (contrast)
        n << QCoreApplication::translate("BatchFiles", "Contrast");
    if (hue)
        n << QCoreApplication::translate("BatchFiles", "Hue");
    if (blur)
        n << QCoreApplication::translate("BatchFiles", "Blur");
    return n;
}

QStringList convertExtensions()
{
    QStringList extensions;
    QList<codec::Format> formats;
    // The first extension listed for each format wins, and later extensions of that format are
    // skipped. Raw and Unknown formats are never offered.
    for (const QString &ext : codec::writableExtensions()) {
        const codec::Format format = codec::formatForExtension(ext);
        if (format == codec::Format::Raw || format == codec::Format::Unknown || formats.contains(format))
            continue;
        formats << format;
        extensions << ext.toUpper();
    }
    return extensions;
}

bool hasTransparency(const QImage &picture)
{
    // A format without an alpha channel answers false without scanning any pixels.
    if (!picture.hasAlphaChannel())
        return false;
    // Other formats are converted to ARGB32 so each pixel can be read as a QRgb. The scan stops at
    // the first pixel whose alpha is below 255.
    const QImage argb = picture.format() == QImage::Format_ARGB32 || picture.format() == QImage::Format_ARGB32_Premultiplied
                            ? picture
                            : picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return true;
    }
    return false;
}

std::vector<FileJob> planFiles(FileMode mode, const QStringList &sources, const QString &folder,
                               const QString &renameBase, const QString &extension)
{
    std::vector<FileJob> jobs;
    QString dir = folder;
    // A separator is added only to a non-empty folder. With an empty folder the destination is the
    // bare cleaned name, relative to the working directory.
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QDir::separator()))
        dir += QLatin1Char('/');
    int k = 0;
    for (const QString &source : sources) {
        ++k;
        QString name;
        // k counts every source from 1. With renameBase "trip" and a third source "IMG.JPG", the
        // destination is "trip3.JPG", keeping the source's own extension case.
        if (mode == FileMode::Rename) {
            const QString base = QFileInfo(source).fileName();
            const int dot = base.lastIndexOf(QLatin1Char('.'));
            const QString ext = dot >= 0 ? base.mid(dot + 1) : QString();
            name = renameBase + QString::number(k) + "." + ext;
        } else if (mode == FileMode::Convert) {
            const QString base = QFileInfo(source).fileName();
            const int dot = base.lastIndexOf(QLatin1Char('.'));
            // The test dot > 0 keeps a name starting with a dot whole. "photo.png" with extension
            // "JPG" gives "photo.jpg".
            name = (dot > 0 ? base.left(dot) : base) + "." + extension.toLower();
        } else {
            name = QFileInfo(source).fileName();
        }
        jobs.push_back({source, QDir::cleanPath(dir + name)});
    }
    return jobs;
}

QString checkPlan(const std::vector<FileJob> &jobs)
{
    // Both maps are keyed by key(). emplace keeps the first index, so a source listed twice maps
    // to its first job.
    std::unordered_map<QString, size_t> destinations, sources;
    for (size_t k = 0; k < jobs.size(); ++k) {
        sources.emplace(key(jobs[k].source), k);
        const auto [at, fresh] = destinations.emplace(key(jobs[k].destination), k);
        // A repeated destination is reported with the sources of the first job and of this job
        // that target it.
        if (!fresh)
            return QCoreApplication::translate("BatchFiles",
                                               "Two files of the batch would be written to the same file: %1 (from %2 and %3).")
                .arg(QDir::toNativeSeparators(jobs[k].destination), QDir::toNativeSeparators(jobs[at->second].source),
                     QDir::toNativeSeparators(jobs[k].source));
    }
    for (size_t k = 0; k < jobs.size(); ++k) {
        const auto s = sources.find(key(jobs[k].destination));
        // A destination that is another job's source could be written before that source is read,
        // since jobs run in parallel. A destination equal to the job's own source, as in an
        // in-place Edit, passes.
        if (s != sources.end() && s->second != k)
            return QDir::toNativeSeparators(jobs[k].destination) +
                   " is in the batch list and would be written over by " + QDir::toNativeSeparators(jobs[k].source) +
                   ". Choose another name or folder.";
    }
    return QString();
}

std::vector<size_t> existingDestinations(const std::vector<FileJob> &jobs)
{
    std::vector<size_t> found;
    for (size_t k = 0; k < jobs.size(); ++k)
        if (QFileInfo::exists(jobs[k].destination) && key(jobs[k].source) != key(jobs[k].destination))
            found.push_back(k);
    return found;
}

QString freeName(const QString &path, const QStringList &taken)
{
    std::unordered_map<QString, int> used;
    // The taken paths are keyed like everything else, so on Windows they match without case.
    for (const QString &t : taken)
        used.emplace(key(t), 1);
    const auto isFree = [&](const QString &candidate) {
        return !QFileInfo::exists(candidate) && !used.count(key(candidate));
    };
    if (isFree(path))
        return path;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // "photo.tar.jpg" becomes "photo.tar-2.jpg": the number goes before the
    // last extension, which is what names the type.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "photo.jpg" tries "photo-2.jpg", then "photo-3.jpg", and so on. A name with no dot, or one
    // starting with a dot like ".profile", gets the number at its end: ".profile-2".
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // This is the path with the file name cut off, so it keeps its trailing separator.
    const QString folder = path.left(path.size() - name.size());
    // Numbers are tried without limit until a candidate is neither on disk nor taken.
    for (int n = 2;; ++n) {
        const QString candidate = folder + base + QLatin1Char('-') + QString::number(n) + ext;
        if (isFree(candidate))
            return candidate;
    }
}

ClashPlan resolveClashes(const std::vector<FileJob> &jobs, Clash choice)
{
    ClashPlan plan;
    const std::vector<size_t> clashes = existingDestinations(jobs);
    // With Replace, or with no clashes, the jobs run unchanged, and renamed and skipped stay
    // empty.
    if (choice == Clash::Replace || clashes.empty()) {
        plan.jobs = jobs;
        return plan;
    }
    std::unordered_map<size_t, int> clashing;
    for (size_t k : clashes)
        clashing.emplace(k, 1);
    // Every destination of the run is taken, so a free name never meets a
    // file the run writes later.
    QStringList taken;
    for (const FileJob &job : jobs)
        taken << job.destination;
    for (size_t k = 0; k < jobs.size(); ++k) {
        if (!clashing.count(k)) {
            plan.jobs.push_back(jobs[k]);
            continue;
        }
        if (choice == Clash::Skip) {
            plan.skipped << jobs[k].source;
            continue;
        }
        // Each new name is added to taken, so two clashing jobs never get the same free name.
        const QString destination = freeName(jobs[k].destination, taken);
        taken << destination;
        plan.renamed << destination;
        plan.jobs.push_back({jobs[k].source, destination});
    }
    return plan;
}

bool writeBatchFile(const FileJob &job, const Adjustments &adjust, QString *error)
{
    const bool inPlace = key(job.source) == key(job.destination);
    // A job with no adjustments and an unchanged extension is a byte copy. Written in place, it
    // returns success without touching the file.
    if (!adjust.any() && sameExtension(job.source, job.destination)) {
        if (inPlace)
            return true; // already there, as it is
        return copyBytes(job.source, job.destination, error);
    }
    const codec::DecodeResult decoded = codec::decodeFile(job.source);
    if (!decoded.ok()) {
        *error = QDir::toNativeSeparators(job.source) + ": " + decoded.error;
        return false;
    }
    // The adjustments run on the decoded pixels, and the result equals the decoded image when none
    // is checked.
    QImage picture = adjust.apply(decoded.image);
    // The filters work on pictures with an alpha channel: a picture that had
    // no transparent pixel stays opaque (no alpha plane in the file).
    if (picture.hasAlphaChannel() && !hasTransparency(decoded.image))
        picture = picture.convertToFormat(picture.depth() > 32 ? QImage::Format_RGBX64 : QImage::Format_RGB32);
    // The output format follows the destination's extension, not the source's.
    const codec::Format format = codec::formatForExtension(codec::upperExtension(job.destination));
    // The pixels of the formats the decoder turns upright (by an orientation
    // tag, camera RAW's own orientation, a HEIF/AVIF/JPEG XL rotation) are
    // written as they are shown: the copy must not be turned again by an
    // orientation carried from the source. Only a tag the source had is set
    // to 1; pictures decoded as stored keep theirs.
    const bool turned = codec::decodesUpright(decoded.format);
    QString why;
    // Metadata is read from the source file while encoding. Empty bytes mean failure, with the
    // encoder's reason or a generic message when it gives none.
    const QByteArray bytes = encodeWithMetadata(job.source, picture, format, turned, &why);
    if (bytes.isEmpty()) {
        *error = QDir::toNativeSeparators(job.destination) + ": " +
                 (why.isEmpty() ? QCoreApplication::translate("BatchFiles", "cannot be written") : why);
        return false;
    }
    // The source is already decoded and its metadata read, so an in-place Edit writes over a file
    // that has been fully read. An incomplete write is never committed.
    QSaveFile out(job.destination);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QDir::toNativeSeparators(job.destination) + ": " + out.errorString();
        return false;
    }
    return true;
}

FileRunResult runBatchFiles(FileMode mode, const std::vector<FileJob> &jobs, const Adjustments &adjust,
                            const FileProgress &progress, const std::atomic<bool> *cancel, int threads)
{
    FileRunResult r;
    // Plan errors stop the run before any folder is made or file is written.
    r.error = checkPlan(jobs);
    if (!r.error.isEmpty())
        return r;
    // Destination folders (Copy into a folder that is not there yet).
    for (const FileJob &job : jobs) {
        const QString folder = QFileInfo(job.destination).absolutePath();
        // Every destination folder is created before any file is written. The first folder that
        // cannot be made stops the run.
        if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
            r.error = QCoreApplication::translate("BatchFiles", "Cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
            return r;
        }
    }
    std::mutex lock;
    int done = 0;
    const int total = int(jobs.size());
    // writeBatchFile runs outside the lock, so files are written in parallel. Only the counters,
    // the error and the progress call are guarded.
    const bool all = runOnPool(total, threads, cancel, [&](int k) {
        QString error;
        const bool ok = writeBatchFile(jobs[size_t(k)], adjust, &error);
        const std::lock_guard<std::mutex> guard(lock);
        if (!ok) {
            // Only the first failure is kept, together with its source file.
            if (r.error.isEmpty()) {
                r.error = error;
                r.failedFile = jobs[size_t(k)].source;
            }
            return false;
        }
        ++r.written;
        ++done;
        // Progress is called under the lock, so its calls never overlap and done rises by one each
        // time.
        if (progress)
            progress(done, total, jobs[size_t(k)].source);
        return true;
    });
    // A run that did not finish without any job failing is reported as cancelled.
    if (!all && r.error.isEmpty())
        r.cancelled = true;
    // Copy, Edit and Convert return here. Move and Rename delete sources only when every job
    // succeeded and nothing was cancelled.
    if (!r.ok() || (mode != FileMode::Move && mode != FileMode::Rename))
        return r;
    // Every file is written: the sources go, except a source that is itself
    // a file just written (a Move into its own folder).
    std::unordered_map<QString, int> written;
    for (const FileJob &job : jobs)
        written.emplace(key(job.destination), 1);
    for (const FileJob &job : jobs) {
        // A source that is also a destination of the run is kept. For example, a Move into its own
        // folder has just written that very file. A source that cannot be removed is kept too.
        if (written.count(key(job.source)) || !QFile::remove(job.source))
            r.kept << job.source;
        else
            r.deleted << job.source;
    }
    return r;
}

} // namespace orvane::batch
