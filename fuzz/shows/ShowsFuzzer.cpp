// libFuzzer target for the slide show store and the Ken Burns texts. The
// input is cut at its first two NUL bytes into the picture, audio and header
// tables of a show folder (a part left out: no file). The store opens them,
// every show is read with its slides' motions and exact times, a slide is
// given an exact time and a motion, the tables are written and read again.
// Each part is also read as a stored rectangle text.
//
// What must hold: motions stay inside the picture, a slide's exact time
// agrees with its whole seconds, a time or motion set is read back as set,
// and a rectangle text read back from its own writing is the same rectangle.
#include "engines/shows/KenBurns.h"
#include "engines/shows/SlideShowStore.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane::slideshow;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

bool inside(const QRectF &r, const QRectF &box)
{
    constexpr double e = 1e-9;
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height())
           && r.left() >= box.left() - e && r.top() >= box.top() - e && r.right() <= box.right() + e
           && r.bottom() <= box.bottom() + e && r.width() > 0 && r.height() > 0;
}

void checkMotion(const KenBurns &kb)
{
    static const QImage picture = [] {
        QImage p(24, 16, QImage::Format_RGB32);
        p.fill(Qt::darkCyan);
        return p;
    }();
    const QRectF unit(0, 0, 1, 1);
    const MotionPath path = motionPath(kb);
    for (double t : {-1.0, 0.0, 0.37, 1.0, 2.0}) {
        if (!inside(motionRect(path, t), unit))
            abort();
        if (!inside(sourceRect(kb, t, QSizeF(picture.size())), QRectF(QPointF(0, 0), QSizeF(picture.size()))))
            abort();
    }
    const QImage frame = motionFrame(picture, kb, 0.5, QSize(20, 20));
    if (frame.isNull() || frame.width() > 24 || frame.height() > 20)
        abort();
}

void checkRectText(const QByteArray &part)
{
    QRectF r;
    if (!parseMotionRect(QString::fromUtf8(part.left(200)), &r))
        return;
    const QRectF clamped = clampedMotionRect(r);
    if (!inside(clamped, QRectF(0, 0, 1, 1)) || clamped.width() < kMinMotionSide - 1e-9
        || clamped.height() < kMinMotionSide - 1e-9)
        abort();
    QRectF back;
    if (!parseMotionRect(motionRectText(clamped), &back))
        abort();
    if (std::abs(back.x() - clamped.x()) > 1e-4 || std::abs(back.y() - clamped.y()) > 1e-4
        || std::abs(back.width() - clamped.width()) > 1e-4 || std::abs(back.height() - clamped.height()) > 1e-4)
        abort();
}

// The fields a set time or motion is read back from are of the types the
// store gives them (a table may declare them otherwise).
bool plainFields(const orvane::table::ClientDataSet &t)
{
    using orvane::table::FieldType;
    const auto defs = t.FieldDefs();
    const auto is = [&](int field, std::initializer_list<FieldType> types) {
        return field < 0 || std::find(types.begin(), types.end(), defs[field].type) != types.end();
    };
    const std::initializer_list<FieldType> text = {FieldType::String, FieldType::Memo};
    const std::initializer_list<FieldType> number = {FieldType::Integer, FieldType::LargeInt};
    return defs.size() > PictureField::TranTime && is(PictureField::TranTime, text)
           && is(t.FieldIndex(TimeFieldName::Exact), number) && is(t.FieldIndex(MotionFieldName::Motion), number)
           && is(t.FieldIndex(MotionFieldName::Start), text) && is(t.FieldIndex(MotionFieldName::End), text);
}

const ShowFile *byId(const QList<ShowFile> &files, int id)
{
    const ShowFile *found = nullptr;
    for (const ShowFile &f : files) {
        if (f.id != id)
            continue;
        if (found)
            return nullptr; // two rows of one ID: which one is read is not defined
        found = &f;
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir work;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> parts = bytes.split('\0');
    while (parts.size() > 3)
        parts[2] += '\0' + parts.takeAt(3);
    for (const QByteArray &part : parts)
        checkRectText(part);

    const QString folder = work.filePath("SlideShow");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const char *names[] = {"SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds"};
    for (int k = 0; k < parts.size(); ++k)
        if (!parts[k].isEmpty())
            writeFile(folder + '/' + names[k], parts[k]);

    SlideShowStore store;
    store.open(folder, names[0], names[1], names[2]);
    int slideId = -1;
    QString slideShow;
    for (const ShowTree &tree : store.trees()) {
        for (const ShowFile &f : tree.pictures) {
            checkMotion(f.motion);
            if (f.exactMs >= 0 && wholeSeconds(f.exactMs) != timeSeconds(f.time))
                abort();
            if (f.displayMs() < 0)
                abort();
        }
        if (slideId < 0 && !tree.pictures.isEmpty()) {
            slideId = tree.pictures.first().id;
            slideShow = tree.header.name;
        }
    }
    for (const QString &show : store.showNames().mid(0, 4)) {
        for (const ShowFile &f : store.picturesOf(show))
            checkMotion(f.motion);
        (void)store.audioOf(show);
    }
    if (slideId < 0)
        return 0;

    KenBurns moved;
    moved.motion = Motion::Custom;
    moved.start = QRectF(0.1, 0.2, 0.5, 0.5);
    moved.end = QRectF(0.3, 0.3, 0.6, 0.6);
    const bool timed = store.setTimesMs({{slideId, 4350}});
    const bool turned = store.setMotion(slideId, moved);
    store.write();
    const bool plain = plainFields(store.pictures());
    store.close();
    store.open(folder, names[0], names[1], names[2]);
    const QList<ShowFile> again = store.picturesOf(slideShow);
    if (const ShowFile *f = byId(again, slideId)) {
        if (timed && plain && f->displayMs() != 4350)
            abort();
        if (turned && plain && f->motion != moved)
            abort();
    }
    return 0;
}
