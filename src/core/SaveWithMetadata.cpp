// Saving the editor's picture with its file's metadata, and JPEGs that were
// only turned or flipped without re-encoding them.
//
// "Only turned" is known from the edits when the editor remembers them
// (TurnsSinceOpened: the quarter turns and flips applied since the picture
// was opened, with nothing else in between). Otherwise it is told by the
// pixels: the working picture is compared with the eight turns of the file's
// own picture as the editor shows it (a 12 MP picture takes about a third of
// a second to decode and compare). Whatever way the user got there (rotate,
// flip, flip back, undo), a match means the file's compressed blocks can
// simply be moved, together with the turn its orientation tag asked for.
#include "core/SaveWithMetadata.h"

#include "core/Errors.h"
#include "core/Services.h"
#include "engines/codec/Codec.h"
#include "engines/files/AtomicFile.h"
#include "engines/metadata/DisplayColours.h"
#include "engines/metadata/LosslessJpeg.h"
#include "engines/metadata/Metadata.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <exception>
#include <memory>
#include <optional>

namespace orvane {

namespace {

namespace md = orvane::metadata;

// Runs work on a thread of its own while the GUI thread keeps painting (user
// input waits), with the busy cursor; exceptions come back to the caller.
template <typename Work>
auto awayFromTheGuiThread(Work work) -> decltype(work())
{
    using Result = decltype(work());
    if (!qApp || QThread::currentThread() != qApp->thread())
        return work();
    std::optional<Result> result;
    std::exception_ptr failure;
    QEventLoop wait;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            result = work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    worker->start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    QApplication::restoreOverrideCursor();
    if (failure)
        std::rethrow_exception(failure);
    return *result;
}

bool isJpegName(const QString &path)
{
    const QString ext = codec::upperExtension(path);
    return codec::formatForExtension(ext) == codec::Format::Jpeg;
}

QByteArray readWhole(const QString &path)
{
    QFile f(path);
    if (f.size() > md::kMaxRewriteFileBytes || !f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// What the save found out before anything is written.
struct Plan {
    md::Snapshot metadata;
    bool coloursConverted = false; // the editor shows the file's colours converted to sRGB
    QByteArray sourceJpeg;         // set when the picture is the file's JPEG only turned
    md::Turn turn = md::Turn::None; // the turn of the stored blocks that gives the working picture
    md::TurnResult turned;         // the exact turn's result (or why it is not exact)
};

Plan planSave(const QImage &working, const QString &source, const QString &target,
              std::optional<md::Turn> knownTurn)
{
    Plan plan;
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return plan;
    plan.metadata = md::Snapshot::read(source);
    md::convertToSrgb(QImage(1, 1, QImage::Format_RGB32), plan.metadata.icc(), &plan.coloursConverted);
    if (!isJpegName(target))
        return plan;
    const QByteArray bytes = readWhole(source);
    if (codec::sniffFormat(bytes.left(64)) != codec::Format::Jpeg)
        return plan;
    // Cheap refusal first: a turned picture has the file's size or its transpose.
    const codec::PictureInfo info = codec::readInfo(source);
    if (!info.ok() || (info.size != working.size() && info.size.transposed() != working.size()))
        return plan;
    std::optional<md::Turn> userTurn = knownTurn;
    if (!userTurn) {
        const codec::DecodeResult decoded = codec::decodeFile(source);
        if (!decoded.ok() || decoded.damaged)
            return plan;
        const QImage shown = plan.coloursConverted ? md::displayInSrgb(decoded.image, source) : decoded.image;
        userTurn = md::matchTurn(shown, working);
    }
    if (!userTurn)
        return plan;
    // The stored blocks are turned by the orientation tag first (that is
    // how the editor got them upright), then by the user's turn.
    plan.turn = md::compose(md::turnForOrientation(md::exifOrientation(source)), *userTurn);
    plan.turned = md::turnJpeg(bytes, plan.turn, md::Edges::Perfect);
    if (plan.turned.ok() || plan.turned.imperfect)
        plan.sourceJpeg = bytes;
    return plan;
}

void writeOrThrow(const QString &target, const QByteArray &bytes)
{
    QString why;
    if (!WriteFileAtomically(target, bytes, FileAccess::Shared, &why))
        throw Error(QCoreApplication::translate("SaveWithMetadata", "Cannot write \"%1\": %2").arg(target, why));
}

} // namespace

namespace {

// The turn that undoes `turn`.
md::Turn inverseOf(md::Turn turn)
{
    for (const md::Turn candidate : {md::Turn::None, md::Turn::FlipLeftRight, md::Turn::FlipTopBottom,
                                     md::Turn::Transpose, md::Turn::Transverse, md::Turn::Rotate90,
                                     md::Turn::Rotate180, md::Turn::Rotate270})
        if (md::compose(turn, candidate) == md::Turn::None)
            return candidate;
    return md::Turn::None;
}

} // namespace

void TurnsSinceOpened::remember(const QString &path)
{
    const QFileInfo file(path);
    m_path = path;
    m_modified = file.lastModified();
    m_size = file.size();
}

void TurnsSinceOpened::opened(const QString &path, const QImage &shown)
{
    forget();
    if (path.isEmpty() || shown.isNull())
        return;
    remember(path);
    m_known.insert(shown.cacheKey(), md::Turn::None);
}

void TurnsSinceOpened::forget()
{
    m_path.clear();
    m_modified = QDateTime();
    m_size = -1;
    m_known.clear();
    m_fileTurn = md::Turn::None;
    ++m_origin; // turns known from an earlier origin no longer apply
}

void TurnsSinceOpened::turned(const QImage &before, md::Turn turn, const QImage &after)
{
    const auto from = m_known.constFind(before.cacheKey());
    // Each turn adds one picture; past a few hundred the save compares pixels.
    if (from == m_known.constEnd() || after.isNull() || m_known.size() > 512)
        return;
    const md::Turn sinceOpened = md::compose(*from, turn);
    m_known.insert(after.cacheKey(), sinceOpened);
}

std::optional<md::Turn> TurnsSinceOpened::of(const QString &path, const QImage &working) const
{
    if (path.isEmpty() || path != m_path || working.isNull())
        return std::nullopt;
    const auto known = m_known.constFind(working.cacheKey());
    if (known == m_known.constEnd())
        return std::nullopt;
    const QFileInfo file(path);
    if (file.lastModified() != m_modified || file.size() != m_size)
        return std::nullopt;
    // The file is the origin turned by m_fileTurn; the working picture the
    // origin turned by *known.
    return md::compose(inverseOf(m_fileTurn), *known);
}

void TurnsSinceOpened::saved(const QString &path, const QImage &working, bool lossless)
{
    const auto known = m_known.constFind(working.cacheKey());
    if (!lossless || known == m_known.constEnd()) {
        // Re-encoded (or turned by a turn found by comparing pixels): the
        // file is the working picture from now on.
        opened(path, working);
        return;
    }
    m_fileTurn = *known;
    remember(path);
}

std::optional<TurnsSinceOpened::Known> TurnsSinceOpened::known(const QImage &picture) const
{
    const auto found = m_known.constFind(picture.cacheKey());
    if (found == m_known.constEnd())
        return std::nullopt;
    return Known{m_origin, *found};
}

void TurnsSinceOpened::adopt(const QImage &picture, const Known &known)
{
    if (known.origin != m_origin || picture.isNull() || m_path.isEmpty() || m_known.size() > 512)
        return;
    m_known.insert(picture.cacheKey(), known.turn);
}

SavedPicture SaveEditedPicture(const QImage &working, const QString &source, const QString &target,
                               std::optional<md::Turn> knownTurn)
{
    if (working.isNull())
        throw Error(QCoreApplication::translate("SaveWithMetadata", "Cannot write \"%1\": there is no picture to save.").arg(target));
    if (target.trimmed().isEmpty())
        throw Error(QCoreApplication::translate("SaveWithMetadata", "Cannot write the picture: no file name was given."));
    // Everything is read before the target is written: it may be the source.
    Plan plan = awayFromTheGuiThread([&] { return planSave(working, source, target, knownTurn); });
    SavedPicture saved;

    if (!plan.sourceJpeg.isEmpty()) {
        md::TurnResult turned = plan.turned;
        bool trim = false;
        if (turned.imperfect) {
            trim = services().dialogs->yesNo(
                QCoreApplication::translate("SaveWithMetadata", "Turn without loss"),
                turned.imperfectText() +
                    QCoreApplication::translate("SaveWithMetadata", "\n\nYes: trim the edge and turn the picture without any loss.\n"
                                   "No: save it re-encoded, keeping every pixel."));
        }
        if (trim)
            turned = awayFromTheGuiThread(
                [&] { return md::turnJpeg(plan.sourceJpeg, plan.turn, md::Edges::Trim); });
        if (turned.ok()) {
            awayFromTheGuiThread([&] {
                md::CopyOptions keep;
                keep.orientationReset = true;
                keep.newSize = turned.size;
                keep.icc = md::IccPolicy::Keep; // the blocks keep the file's own colours
                md::CopyResult carried;
                writeOrThrow(target, plan.metadata.applyTo(turned.jpeg, keep, &carried));
                saved.note = carried.note();
                return true;
            });
            saved.lossless = true;
            saved.trimmed = trim;
            return saved;
        }
    }

    awayFromTheGuiThread([&] {
        const codec::Format format = codec::formatForExtension(codec::upperExtension(target));
        md::CopyOptions keep;
        // The editor shows and writes the pixels upright.
        keep.orientationReset = true;
        keep.newSize = working.size();
        keep.icc = plan.coloursConverted ? md::IccPolicy::Srgb : md::IccPolicy::Keep;
        md::CopyResult carried;
        QString error;
        const QByteArray encoded = plan.metadata.encode(working, format, {}, keep, &carried, &error);
        if (encoded.isEmpty())
            throw Error(QCoreApplication::translate("SaveWithMetadata", "Cannot write \"%1\": %2")
                            .arg(target, error.isEmpty() ? QCoreApplication::translate("SaveWithMetadata", "the format cannot be written") : error));
        writeOrThrow(target, encoded);
        saved.note = carried.note();
        return true;
    });
    return saved;
}

} // namespace orvane
