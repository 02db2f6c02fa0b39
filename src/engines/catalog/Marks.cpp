// Marks and facts of picture files, read and written with exiv2.
#include "engines/catalog/Marks.h"

#include "engines/codec/Codec.h"
#include "engines/core/FileTypes.h"
#include "engines/files/AtomicFile.h"
#include "engines/metadata/Metadata.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <exiv2/exiv2.hpp>
#include <xxhash.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <mutex>

namespace orvane::catalog {

namespace {

// The number of bytes hashed from each end of a file; hash() also sizes the head buffer with it,
// and the JPEG header scan starts from those bytes.
constexpr qint64 kHashPart = 64 * 1024;
// Sidecars larger than this, 4 MiB, are not read: readSidecar still records their modification
// time but reports them as not existing.
constexpr qint64 kMaxSidecarBytes = 4 << 20;
// A cap on how many keywords one list or the IPTC keywords may give, so a huge packet cannot flood
// the catalogue.
constexpr int kMaxKeywords = 1000;

// Sets up exiv2's XMP parser and mutes its log exactly once per process, whichever thread gets
// here first; readFacts and writeMarks call it before any other exiv2 use.
void initExiv2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    });
}

// exiv2's XMP toolkit keeps process-wide tables (the namespace registry,
// written when a packet names a namespace it does not know) that are not
// safe to read and write from several threads: every use of exiv2 here
// holds this lock; the file reads and writes around it do not.
std::recursive_mutex &exiv2Lock()
{
    // A function-local static, so every caller shares the same mutex and it is built on first use.
    static std::recursive_mutex lock;
    return lock;
}

// The path in the file system's byte encoding, as exiv2 wants it for opening by name; the length
// is passed explicitly, so no byte is cut.
std::string nativeName(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return std::string(name.constData(), size_t(name.size()));
}

// Every string taken from exiv2 passes through here, so a value of only whitespace reads as empty.
QString text(const std::string &s) { return QString::fromUtf8(s.data(), qsizetype(s.size())).trimmed(); }

// Marks as one source says them: what it leaves unsaid stays unset.
struct Found {
    // nullopt means this source is silent on the mark. An empty value means the source says it is
    // empty, and over() keeps that rather than falling back to the older source.
    std::optional<int> rating;
    std::optional<QString> label;
    std::optional<bool> picked;
    std::optional<QStringList> keywords;
    std::optional<QString> caption;

    // this source first, `older` where this one says nothing
    Found over(const Found &older) const
    {
        // Example: with a file giving rating 3 and no label, and a sidecar giving label Red and no
        // rating, sidecar.over(file) yields rating 3 and label Red.
        Found f = *this;
        if (!f.rating)
            f.rating = older.rating;
        if (!f.label)
            f.label = older.label;
        if (!f.picked)
            f.picked = older.picked;
        if (!f.keywords)
            f.keywords = older.keywords;
        if (!f.caption)
            f.caption = older.caption;
        return f;
    }
    // Marks with unset fields defaulted. A rejected picture is never also picked, even when a
    // source says both.
    Marks marks() const
    {
        Marks m;
        m.rating = rating.value_or(0);
        m.label = label.value_or(QString());
        m.picked = picked.value_or(false) && m.rating != kRejected;
        m.keywords = keywords.value_or(QStringList());
        m.caption = caption.value_or(QString());
        return m;
    }
};

// The order is digiKam's numbering: putMarks writes indexOf + 1 and readFound reads entry n - 1,
// so reordering this list would swap colours in files.
const QStringList &digiKamColours()
{
    // digiKam's ColorLabel numbers 1..9
    static const QStringList names = {QStringLiteral("Red"),  QStringLiteral("Orange"), QStringLiteral("Yellow"),
                                      QStringLiteral("Green"), QStringLiteral("Blue"),  QStringLiteral("Magenta"),
                                      QStringLiteral("Gray"), QStringLiteral("Black"),  QStringLiteral("White")};
    return names;
}

// nullopt only when the key is absent; a present but empty value gives an empty string. For a
// language alternative, x-default is taken if present, else the first entry in the map's key
// order.
std::optional<QString> xmpText(const Exiv2::XmpData &xmp, const char *key)
{
    const auto it = xmp.findKey(Exiv2::XmpKey(key));
    if (it == xmp.end())
        return std::nullopt;
    if (const auto *alt = dynamic_cast<const Exiv2::LangAltValue *>(&it->value())) {
        const auto d = alt->value_.find("x-default");
        if (d != alt->value_.end())
            return text(d->second);
        return alt->value_.empty() ? QString() : text(alt->value_.begin()->second);
    }
    return text(it->toString());
}

// *present reports the key even when no usable item remains, so the caller can tell a stated empty
// list from a missing one. Blank items are dropped, and reading stops at kMaxKeywords.
QStringList xmpList(const Exiv2::XmpData &xmp, const char *key, bool *present)
{
    QStringList out;
    const auto it = xmp.findKey(Exiv2::XmpKey(key));
    *present = it != xmp.end();
    if (!*present)
        return out;
    for (long i = 0; i < it->count() && out.size() < kMaxKeywords; ++i) {
        const QString v = text(it->toString(i));
        if (!v.isEmpty())
            out << v;
    }
    return out;
}

// Numbers are rounded and capped: "4.6" and "7" give 5, "0.4" gives 0, and any negative value such
// as "-0.5" gives kRejected. Text that is no number, or an infinite value, gives nullopt.
std::optional<int> parseRating(const QString &v)
{
    bool ok = false;
    const double r = v.toDouble(&ok);
    if (!ok || !std::isfinite(r))
        return std::nullopt;
    if (r < 0)
        return kRejected;
    return int(std::lround(std::min(r, 5.0)));
}

// The marks an XMP packet (and, for a file, its IPTC and EXIF) says.
Found readFound(const Exiv2::XmpData &xmp, const Exiv2::IptcData *iptc, const Exiv2::ExifData *exif)
{
    // Each mark is taken from XMP first, with the IPTC or EXIF value used only where XMP gave
    // nothing; sidecars pass null iptc and exif.
    Found f;
    if (const auto r = xmpText(xmp, "Xmp.xmp.Rating"))
        f.rating = parseRating(*r);
    // The EXIF rating is only a fallback and is clamped to 0..5, so it can never mark a reject.
    if (!f.rating && exif) {
        const auto it = exif->findKey(Exiv2::ExifKey("Exif.Image.Rating"));
        if (it != exif->end() && it->count() > 0)
            f.rating = std::clamp(int(it->toLong()), 0, 5);
    }
    if (const auto l = xmpText(xmp, "Xmp.xmp.Label"))
        f.label = *l;
    // An empty or missing xmp:Label is replaced by a valid digiKam colour. When xmp:Label is
    // missing and the number is out of range, the label is still set to empty, so this source
    // counts as saying "no label".
    if (!f.label || f.label->isEmpty()) {
        if (const auto c = xmpText(xmp, "Xmp.digiKam.ColorLabel")) {
            const int n = c->toInt();
            if (n >= 1 && n <= digiKamColours().size())
                f.label = digiKamColours()[n - 1];
            else if (!f.label)
                f.label = QString();
        }
    }
    // Any PickLabel sets picked (true only for 3). Rejection from PickLabel 1 is used only when no
    // rating was found above.
    if (const auto p = xmpText(xmp, "Xmp.digiKam.PickLabel")) {
        // digiKam: 1 rejected, 2 pending, 3 accepted
        const int v = p->toInt();
        f.picked = v == 3;
        if (v == 1 && !f.rating)
            f.rating = kRejected;
    }

    // Keywords: the trees of Lightroom and digiKam, and the flat words of
    // dc:subject that are not a level of one of them.
    bool hasLr = false, hasDk = false, hasSubject = false;
    QStringList paths;
    for (const QString &p : xmpList(xmp, "Xmp.lr.hierarchicalSubject", &hasLr))
        paths << tidyTagPath(p);
    for (const QString &p : xmpList(xmp, "Xmp.digiKam.TagsList", &hasDk))
        paths << tidyTagPath(p);
    // IPTC keywords are read only when XMP has no dc:subject key at all, even an empty one.
    QStringList words = xmpList(xmp, "Xmp.dc.subject", &hasSubject);
    if (!hasSubject && iptc) {
        for (const Exiv2::Iptcdatum &d : *iptc) {
            if (d.key() == "Iptc.Application2.Keywords" && words.size() < kMaxKeywords) {
                const QString k = text(d.toString());
                if (!k.isEmpty())
                    words << k;
                hasSubject = true;
            }
        }
    }
    // Levels are compared case-folded: with the path "Places/Paris", the word "paris" is dropped
    // as already present, while "Louvre" becomes its own one-level path.
    paths = tidyKeywords(paths);
    QSet<QString> levels;
    for (const QString &p : paths)
        for (const QString &level : p.split(u'/'))
            levels.insert(level.toCaseFolded());
    for (const QString &w : words) {
        // A word holding '/' or '|' reads as a path: the catalogue splits
        // levels at them.
        const QString t = tidyTagPath(w);
        if (!t.isEmpty() && !levels.contains(t.toCaseFolded()))
            paths << t;
    }
    // Set whenever any keyword source is present, even with an empty list, so a file that states
    // no keywords overrides an older source's keywords.
    if (hasLr || hasDk || hasSubject)
        f.keywords = tidyKeywords(paths);

    if (const auto d = xmpText(xmp, "Xmp.dc.description"))
        f.caption = *d;
    // The IPTC caption is used only when XMP has no dc:description key.
    if (!f.caption && iptc) {
        const auto it = iptc->findKey(Exiv2::IptcKey("Iptc.Application2.Caption"));
        if (it != iptc->end())
            f.caption = text(it->toString());
    }
    return f;
}

// exists is true only when the packet parsed; mtimeMs is set for any regular sidecar file, even
// one too large or unparsable.
struct SidecarRead {
    bool exists = false;
    qint64 mtimeMs = 0;
    Exiv2::XmpData xmp;
};

SidecarRead readSidecar(const QString &path)
{
    SidecarRead s;
    QFile file(sidecarPath(path));
    struct stat st{};
    // A missing sidecar, or one that is not a regular file, leaves everything at its default:
    // exists false and mtime 0.
    if (::stat(QFile::encodeName(file.fileName()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.mtimeMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    // The size is checked before opening, so an oversized sidecar is never read into memory.
    if (st.st_size > kMaxSidecarBytes || !file.open(QIODevice::ReadOnly))
        return s;
    const QByteArray bytes = file.readAll();
    try {
        // A nonzero result from decode means failure. The partly filled data is cleared so that
        // none of it is used.
        if (Exiv2::XmpParser::decode(s.xmp, bytes.toStdString()) == 0)
            s.exists = true;
        else
            s.xmp.clear();
    } catch (const std::exception &) {
        s.xmp.clear();
    }
    return s;
}

// Whole milliseconds from the stat time, e.g. 12 s and 345678901 ns give 12345.
qint64 mtimeMsOf(const struct stat &st) { return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000; }

QDateTime parseTime(const QString &v)
{
    // (each attempt asks the C library for the time zone, which looks at
    // /etc/localtime again: nothing to parse costs nothing)
    if (v.size() < 10 || !v[0].isDigit())
        return {};
    // Formats are tried in order: EXIF's colon form, ISO with seconds, ISO without seconds, then a
    // date alone at midnight. Cutting the text with left() drops fractions and zone suffixes.
    QDateTime t = QDateTime::fromString(v.left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(v.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(v.left(16), QStringLiteral("yyyy-MM-ddTHH:mm"));
    if (!t.isValid())
        t = QDateTime(QDate::fromString(v.left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return t;
}

// Sums degrees, minutes / 60 and seconds / 3600: 48/1, 51/1, 30/1 gives 48.8583. The value is
// negated when the reference starts with the negative letter ('S' or 'W'). A zero denominator or
// fewer than three parts gives nullopt.
std::optional<double> gpsDegrees(const Exiv2::ExifData &exif, const char *key, const char *refKey, char negative)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() < 3)
        return std::nullopt;
    double v = 0, scale = 1;
    for (long i = 0; i < 3; ++i) {
        const Exiv2::Rational r = it->toRational(i);
        if (r.second == 0)
            return std::nullopt;
        v += double(r.first) / double(r.second) / scale;
        scale *= 60;
    }
    const auto ref = exif.findKey(Exiv2::ExifKey(refKey));
    if (ref != exif.end() && !ref->toString().empty() && ref->toString()[0] == negative)
        v = -v;
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// Empty both when the key is absent and when it holds no components.
QString exifString(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() == 0)
        return {};
    return text(it->toString());
}

// Our marks put into an XMP packet, replacing what it said of them.
void putMarks(Exiv2::XmpData &xmp, const Marks &m)
{
    // Every datum of each key is removed, searching again after each erase since the iterator is
    // gone. Keys that may not be rewritten below are also cleared (ColorLabel for a non-digiKam
    // label, PickLabel for an unpicked, unrejected picture), so none keep a stale value.
    for (const char *key : {"Xmp.xmp.Rating", "Xmp.xmp.Label", "Xmp.digiKam.PickLabel",
                            "Xmp.digiKam.ColorLabel", "Xmp.dc.subject", "Xmp.lr.hierarchicalSubject",
                            "Xmp.digiKam.TagsList", "Xmp.dc.description"}) {
        auto it = xmp.findKey(Exiv2::XmpKey(key));
        while (it != xmp.end()) {
            xmp.erase(it);
            it = xmp.findKey(Exiv2::XmpKey(key));
        }
    }
    // The rating is always written, even 0, and kept within -1..5.
    xmp["Xmp.xmp.Rating"] = std::to_string(std::clamp(m.rating, -1, 5));
    if (!m.label.isEmpty()) {
        xmp["Xmp.xmp.Label"] = m.label.toStdString();
        // A label outside digiKam's nine names, such as Purple, gets only xmp:Label.
        const int n = int(digiKamColours().indexOf(m.label));
        if (n >= 0)
            xmp["Xmp.digiKam.ColorLabel"] = std::to_string(n + 1);
    }
    // A pick as digiKam keeps it (3 accepted, 1 rejected); a reject is also
    // xmp:Rating -1, as Lightroom and Bridge write it.
    if (m.picked || m.rating == kRejected)
        xmp["Xmp.digiKam.PickLabel"] = m.picked ? "3" : "1";
    // Example: "Places/France/Paris" goes to dc:subject as its leaf "Paris", to the Lightroom list
    // as "Places|France|Paris", and to digiKam's list unchanged. Read back, readFound turns '|'
    // into '/' and drops "Paris" as an existing level, so the keyword round-trips.
    if (!m.keywords.isEmpty()) {
        Exiv2::XmpArrayValue subject(Exiv2::xmpBag), lr(Exiv2::xmpBag), dk(Exiv2::xmpSeq);
        QStringList leaves;
        for (const QString &k : m.keywords) {
            const QString leaf = k.section(u'/', -1);
            if (!leaves.contains(leaf))
                leaves << leaf;
            lr.read(QString(k).replace(u'/', u'|').toStdString());
            dk.read(k.toStdString());
        }
        for (const QString &leaf : leaves)
            subject.read(leaf.toStdString());
        xmp.add(Exiv2::XmpKey("Xmp.dc.subject"), &subject);
        xmp.add(Exiv2::XmpKey("Xmp.lr.hierarchicalSubject"), &lr);
        xmp.add(Exiv2::XmpKey("Xmp.digiKam.TagsList"), &dk);
    }
    // The caption is stored only as the x-default language.
    if (!m.caption.isEmpty()) {
        Exiv2::LangAltValue value;
        value.value_["x-default"] = m.caption.toStdString();
        xmp.add(Exiv2::XmpKey("Xmp.dc.description"), &value);
    }
}

// True only when exiv2 can write this kind of metadata into this image type. An exception, as for
// an unknown type, counts as false.
bool holds(int type, Exiv2::MetadataId what)
{
    try {
        const Exiv2::AccessMode mode = Exiv2::ImageFactory::checkMode(type, what);
        return mode == Exiv2::amWrite || mode == Exiv2::amReadWrite;
    } catch (const Exiv2::AnyError &) {
        return false;
    }
}

// Copies the whole image I/O into a byte array. A short read gives an empty array, which
// writeIntoFile treats as a failed write.
QByteArray bytesOf(Exiv2::Image &image)
{
    Exiv2::BasicIo &io = image.io();
    io.open();
    const long n = long(io.size());
    QByteArray out(n, Qt::Uninitialized);
    io.seek(0, Exiv2::BasicIo::beg);
    const long got = io.read(reinterpret_cast<Exiv2::byte *>(out.data()), n);
    io.close();
    return got == n ? out : QByteArray();
}

// The marks into the file itself. IPTC keywords and caption and the EXIF
// description and rating, where the file has them already, are kept in step
// so that no reader finds the old ones there.
bool writeIntoFile(const QString &path, const Marks &m, QString *why)
{
    // The size is checked before the whole file is read into memory.
    QFile file(path);
    if (file.size() > metadata::kMaxRewriteFileBytes) {
        *why = QStringLiteral("The file is too large to rewrite.");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // The lock is taken only after the file is read, so disk I/O does not hold other threads out
    // of exiv2.
    std::unique_lock lock(exiv2Lock());
    // Opened from the bytes in memory, so writeMetadata changes only that memory copy; the file on
    // disk changes only through WriteFileAtomically below.
    Exiv2::Image::AutoPtr image =
        Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(bytes.constData()), long(bytes.size()));
    if (!image.get()) {
        *why = QStringLiteral("The file is not a picture exiv2 can write.");
        return false;
    }
    image->readMetadata();
    const int type = image->imageType();
    if (!holds(type, Exiv2::mdXmp)) {
        *why = QStringLiteral("Pictures of this type cannot hold XMP.");
        return false;
    }
    Exiv2::XmpData xmp = image->xmpData();
    putMarks(xmp, m);
    image->setXmpData(xmp);
    // IPTC is rewritten only when the file already has some; no IPTC block is added to a file
    // without one.
    if (holds(type, Exiv2::mdIptc) && !image->iptcData().empty()) {
        Exiv2::IptcData iptc = image->iptcData();
        for (const char *key : {"Iptc.Application2.Caption", "Iptc.Application2.Keywords"}) {
            auto it = iptc.findKey(Exiv2::IptcKey(key));
            while (it != iptc.end()) {
                iptc.erase(it);
                it = iptc.findKey(Exiv2::IptcKey(key));
            }
        }
        const QByteArray caption = m.caption.toUtf8();
        // A caption over 2000 UTF-8 bytes is left out of IPTC (it stays in XMP); keywords over 64
        // bytes are skipped the same way below.
        if (!caption.isEmpty() && caption.size() <= 2000)
            iptc["Iptc.Application2.Caption"] = caption.toStdString();
        QStringList leaves;
        for (const QString &k : m.keywords)
            if (!leaves.contains(k.section(u'/', -1)))
                leaves << k.section(u'/', -1);
        for (const QString &w : leaves) {
            const QByteArray k = w.toUtf8();
            if (k.size() <= 64) {
                Exiv2::StringValue value(k.toStdString());
                iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &value);
            }
        }
        // Declares the IPTC text as UTF-8, since the values above are written as UTF-8.
        iptc["Iptc.Envelope.CharacterSet"] = "\x1b%G"; // UTF-8
        image->setIptcData(iptc);
    }
    if (holds(type, Exiv2::mdExif)) {
        Exiv2::ExifData exif = image->exifData();
        bool changed = false;
        // The EXIF description and rating are replaced only if the file already has them. A reject
        // (-1) becomes rating 0 there, and RatingPercent is dropped rather than left disagreeing.
        auto description = exif.findKey(Exiv2::ExifKey("Exif.Image.ImageDescription"));
        if (description != exif.end()) {
            exif.erase(description);
            if (!m.caption.isEmpty())
                exif["Exif.Image.ImageDescription"] = m.caption.toStdString();
            changed = true;
        }
        auto rating = exif.findKey(Exiv2::ExifKey("Exif.Image.Rating"));
        if (rating != exif.end()) {
            exif.erase(rating);
            exif["Exif.Image.Rating"] = uint16_t(std::max(0, m.rating));
            auto percent = exif.findKey(Exiv2::ExifKey("Exif.Image.RatingPercent"));
            if (percent != exif.end())
                exif.erase(percent);
            changed = true;
        }
        if (changed)
            image->setExifData(exif);
    }
    image->writeMetadata();
    const QByteArray out = bytesOf(*image);
    // The exiv2 image is destroyed before unlocking, so its teardown also runs under the lock.
    image.reset();
    lock.unlock();
    if (out.isEmpty()) {
        *why = QStringLiteral("exiv2 could not write the file.");
        return false;
    }
    // The atomic replacement of the file runs outside the exiv2 lock.
    return WriteFileAtomically(path, out, FileAccess::Shared, why);
}

bool writeSidecar(const QString &path, const Marks &m, QString *why)
{
    // Held across reading, changing and encoding the packet; readSidecar takes no lock of its own.
    std::unique_lock lock(exiv2Lock());
    SidecarRead s = readSidecar(path);
    // A sidecar with bytes that did not parse (or is too large to read) is refused. An empty one
    // is rewritten.
    if (!s.exists && QFileInfo::exists(sidecarPath(path)) && QFileInfo(sidecarPath(path)).size() > 0) {
        // A sidecar we cannot parse is someone's data: not written over.
        *why = QStringLiteral("The sidecar %1 cannot be read; it was left as it is.").arg(sidecarPath(path));
        return false;
    }
    // The marks are put into the existing packet, so other XMP in the sidecar survives.
    putMarks(s.xmp, m);
    std::string packet;
    if (Exiv2::XmpParser::encode(packet, s.xmp) != 0) {
        *why = QStringLiteral("The XMP packet could not be made.");
        return false;
    }
    // Cleared while still locked, so the exiv2 data is freed under the lock.
    s.xmp.clear();
    lock.unlock();
    return WriteFileAtomically(sidecarPath(path), QByteArray::fromStdString(packet), FileAccess::Shared, why);
}

} // namespace

// True when the change sets, adds, removes and unmarks nothing.
bool MarksChange::empty() const
{
    return !rating && !label && !picked && !keywords && addKeywords.isEmpty() && removeKeywords.isEmpty() && !caption &&
           !unmark;
}

// Order matters. A change with rating -1 and picked true first rejects and unpicks, then the pick
// clears the reject to 0, so the pick wins. Keywords are replaced first, then added, then removed.
Marks MarksChange::applyTo(Marks m) const
{
    if (rating) {
        m.rating = std::clamp(*rating, -1, 5);
        if (m.rating == kRejected)
            m.picked = false;
    }
    if (unmark) {
        m.picked = false;
        if (m.rating == kRejected)
            m.rating = 0;
    }
    if (picked) {
        m.picked = *picked;
        if (*picked && m.rating == kRejected)
            m.rating = 0;
    }
    if (label)
        m.label = *label;
    if (keywords)
        m.keywords = tidyKeywords(*keywords);
    // Each added keyword is tidied, and an empty one or one already present (compared
    // case-sensitively) is skipped.
    for (const QString &k : addKeywords) {
        const QString t = tidyTagPath(k);
        if (!t.isEmpty() && !m.keywords.contains(t))
            m.keywords << t;
    }
    for (const QString &k : removeKeywords) {
        const QString t = tidyTagPath(k);
        // Removing a path also removes everything below it: "Places" removes "Places/France/Paris"
        // but not "Placesx".
        m.keywords.removeIf([&](const QString &have) { return have == t || have.startsWith(t + u'/'); });
    }
    if (caption)
        m.caption = caption->trimmed();
    return m;
}

// canonicalLabel checks these names before digiKam's nine, so names in both lists resolve to this
// spelling.
QStringList colourLabels()
{
    return {QStringLiteral("Red"), QStringLiteral("Yellow"), QStringLiteral("Green"), QStringLiteral("Blue"),
            QStringLiteral("Purple")};
}

// An empty string means "no label" (blank or "none", any case); nullopt means an unknown name.
// Matching ignores case: "purple" gives "Purple".
std::optional<QString> canonicalLabel(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n.compare(QStringLiteral("none"), Qt::CaseInsensitive) == 0)
        return QString();
    for (const QString &l : colourLabels() + digiKamColours())
        if (l.compare(n, Qt::CaseInsensitive) == 0)
            return l;
    return std::nullopt;
}

// '|' counts as a separator, each level is simplified and empty levels are dropped: " A | b  c//"
// gives "A/b c".
QString tidyTagPath(const QString &path)
{
    QStringList levels;
    for (const QString &level : QString(path).replace(u'|', u'/').split(u'/')) {
        const QString t = level.simplified();
        if (!t.isEmpty())
            levels << t;
    }
    return levels.join(u'/');
}

// Keeps the first occurrence of each tidied path, in order; duplicates are compared
// case-sensitively.
QStringList tidyKeywords(const QStringList &keywords)
{
    QStringList out;
    for (const QString &k : keywords) {
        const QString t = tidyTagPath(k);
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out;
}

// The whole file name gets the suffix: "a.jpg" gives "a.jpg.xmp".
QString sidecarPath(const QString &path) { return path + QStringLiteral(".xmp"); }

bool writesIntoFile(const QString &path)
{
    const QFileInfo info(path);
    if (!metadata::canWriteMetadata(info.suffix().toUpper()))
        return false;
    // A file its owner made read-only stays as it is (also for root, whom
    // access() lets write anything); the new file is renamed over the old
    // one, so the folder must be writable too.
    struct stat st{};
    // The owner's write bit is checked directly because access() grants root write even when that
    // bit is clear.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || (st.st_mode & S_IWUSR) == 0)
        return false;
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0 &&
           ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK) == 0;
}

// With make "Vendor Ltd" and model "Vendor Z9", the model already starts with the make's first
// word and is returned alone; with make "Vendor" and model "Z9" the result is "Vendor Z9".
QString FileFacts::camera() const
{
    if (model.isEmpty())
        return make;
    if (make.isEmpty() || model.startsWith(make.section(u' ', 0, 0), Qt::CaseInsensitive))
        return model;
    return make + u' ' + model;
}

namespace {

// One open file read for its hash and, for a JPEG, its header: the bytes up
// to the start of the picture data, where every metadata block is, so that
// exiv2 parses them from memory without opening the file again.
struct OpenedFile {
    // The descriptor is closed by the destructor; the stat result is filled by open().
    int fd = -1;
    struct stat st{};
    // The first bytes (up to kHashPart, more for a long JPEG header): one
    // buffer per thread, reused from file to file.
    QByteArray &head = headBuffer();
    // One buffer per thread, shared by reference. Two OpenedFile objects alive in one thread would
    // overwrite each other's head.
    static QByteArray &headBuffer()
    {
        static thread_local QByteArray buffer;
        return buffer;
    }
    ~OpenedFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // True only for a regular file that opened and stat'ed; a descriptor opened for anything else
    // is still closed by the destructor.
    bool open(const QString &path)
    {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        return fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    }
    // pread may return fewer bytes, so it loops. End of file (0) or an error (negative) before
    // length bytes makes it fail.
    bool readAt(qint64 offset, char *into, qint64 length) const
    {
        qint64 done = 0;
        while (done < length) {
            const ssize_t n = ::pread(fd, into + done, size_t(length - done), off_t(offset + done));
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    // XXH3 of the size, the first and the last kHashPart bytes; 0 on a read error.
    quint64 hash()
    {
        // Example: for a 100 KB file the head is bytes 0..64 KB and the tail starts at max(64 KB,
        // 36 KB) = 64 KB, so no byte is hashed twice. Files over 128 KB have an unhashed middle.
        // The size is hashed too, so equal ends of different lengths differ.
        const qint64 size = st.st_size;
        head.resize(std::min(size, kHashPart));
        if (!readAt(0, head.data(), head.size()))
            return 0;
        XXH3_state_t *state = XXH3_createState();
        XXH3_64bits_reset(state);
        XXH3_64bits_update(state, &size, sizeof size);
        XXH3_64bits_update(state, head.constData(), size_t(head.size()));
        bool ok = true;
        if (size > kHashPart) {
            static thread_local QByteArray tail;
            const qint64 from = std::max(kHashPart, size - kHashPart);
            tail.resize(size - from);
            ok = readAt(from, tail.data(), tail.size());
            if (ok)
                XXH3_64bits_update(state, tail.constData(), size_t(tail.size()));
        }
        const quint64 h = XXH3_64bits_digest(state);
        XXH3_freeState(state);
        // A real digest of 0 is mapped to 1, so 0 means only a read error.
        return ok ? (h ? h : 1) : 0;
    }
    // The length of a JPEG's bytes up to and including its first SOS
    // segment header, read into head (0 when it is no JPEG or the markers do
    // not add up: exiv2 then reads the file). exiv2 stops at the SOS marker.
    qint64 jpegHeaderLength()
    {
        // The header bytes read into memory are capped at 32 MiB.
        constexpr qint64 kMaxHeader = 32 << 20;
        QByteArray &buf = head;
        const qint64 size = st.st_size;
        auto byte = [&](qint64 at) { return quint8(buf[at]); };
        // Grows head to at least upTo, doubling where the file allows, and reads only the new
        // part. It builds on the bytes hash() already left in head, so hash() must run first.
        auto ensure = [&](qint64 upTo) {
            if (upTo <= buf.size())
                return true;
            if (upTo > size || upTo > kMaxHeader)
                return false;
            const qint64 old = buf.size();
            const qint64 want = std::min(size, std::max(upTo, old * 2));
            buf.resize(want);
            return readAt(old, buf.data() + old, want - old);
        };
        // A JPEG starts with the SOI marker FF D8.
        if (!ensure(4) || byte(0) != 0xFF || byte(1) != 0xD8)
            return 0;
        qint64 pos = 2;
        for (;;) {
            if (!ensure(pos + 2) || byte(pos) != 0xFF)
                return 0;
            // Repeated FF bytes before a marker code are padding and are skipped.
            while (byte(pos + 1) == 0xFF) { // fill bytes
                ++pos;
                if (!ensure(pos + 2))
                    return 0;
            }
            const quint8 marker = byte(pos + 1);
            // SOI, TEM and RST0..7 carry no length field, so only their two marker bytes are
            // passed over.
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                pos += 2;
                continue;
            }
            // Reaching EOI before any SOS means there is no picture data to stop at, so 0 makes
            // exiv2 read the file instead.
            if (marker == 0xD9 || !ensure(pos + 4))
                return 0;
            // The big-endian length counts its own two bytes: 0x00 0x10 gives 16, so the next
            // marker is at pos + 18.
            const qint64 length = (qint64(byte(pos + 2)) << 8) | byte(pos + 3);
            if (length < 2)
                return 0;
            if (marker == 0xDA)
                return ensure(pos + 2 + length) ? pos + 2 + length : 0;
            pos += 2 + length;
        }
    }
};

} // namespace

// 0 when the file cannot be opened, is not a regular file or cannot be read.
quint64 contentHash(const QString &path)
{
    OpenedFile file;
    return file.open(path) ? file.hash() : 0;
}

FileFacts readFacts(const QString &path, bool video, bool mayHaveSidecar)
{
    initExiv2();
    FileFacts f;
    f.path = path;
    f.video = video;
    OpenedFile file;
    if (!file.open(path)) {
        f.error = QStringLiteral("The file does not exist.");
        return f;
    }
    f.size = file.st.st_size;
    f.mtimeMs = mtimeMsOf(file.st);
    f.hash = file.hash();
    const QString ext = QFileInfo(path).suffix().toUpper();
    const codec::Format format = codec::formatForExtension(ext);
    // Unknown and raw formats are named by their upper-case extension; others by the codec's
    // format name.
    f.format = format == codec::Format::Unknown || format == codec::Format::Raw ? ext : codec::formatName(format);

    // The header is scanned only for a non-video JPEG whose hash succeeded, since only then does
    // head hold the file's start.
    const qint64 header = !video && format == codec::Format::Jpeg && f.hash ? file.jpegHeaderLength() : 0;
    // Locked after the file reads; the sidecar parse below also runs under this lock.
    std::lock_guard lock(exiv2Lock());
    Found fromFile;
    if (!video) {
        try {
            // With a header length, exiv2 parses the metadata from memory up to the SOS segment;
            // otherwise it opens the file by name.
            Exiv2::Image::AutoPtr image =
                header == 0 ? Exiv2::ImageFactory::open(nativeName(path))
                            : Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte *>(file.head.constData()),
                                                        long(header));
            if (image.get()) {
                image->readMetadata();
                const Exiv2::ExifData &exif = image->exifData();
                const Exiv2::XmpData &xmp = image->xmpData();
                f.dimensions = QSize(image->pixelWidth(), image->pixelHeight());
                // EXIF orientations 5..8 turn the picture a quarter turn, so the stored width and
                // height are swapped.
                const auto o = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
                if (o != exif.end() && o->count() > 0 && o->toLong() >= 5 && o->toLong() <= 8)
                    f.dimensions.transpose();
                // The taken date comes from the first valid of: EXIF original, EXIF digitized,
                // three XMP dates, then EXIF's file date.
                for (const char *key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"}) {
                    f.taken = parseTime(exifString(exif, key));
                    if (f.taken.isValid())
                        break;
                }
                if (!f.taken.isValid()) {
                    for (const char *key :
                         {"Xmp.exif.DateTimeOriginal", "Xmp.photoshop.DateCreated", "Xmp.xmp.CreateDate"}) {
                        if (const auto v = xmpText(xmp, key))
                            f.taken = parseTime(*v);
                        if (f.taken.isValid())
                            break;
                    }
                }
                if (!f.taken.isValid())
                    f.taken = parseTime(exifString(exif, "Exif.Image.DateTime"));
                f.make = exifString(exif, "Exif.Image.Make");
                f.model = exifString(exif, "Exif.Image.Model");
                f.lens = exifString(exif, "Exif.Photo.LensModel");
                if (f.lens.isEmpty())
                    f.lens = xmpText(xmp, "Xmp.aux.Lens").value_or(QString());
                f.latitude = gpsDegrees(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S');
                f.longitude = gpsDegrees(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W');
                // A position is kept only with both coordinates present and in range; otherwise
                // both are dropped.
                if (!f.latitude || !f.longitude || std::fabs(*f.latitude) > 90 || std::fabs(*f.longitude) > 180) {
                    f.latitude.reset();
                    f.longitude.reset();
                }
                fromFile = readFound(xmp, &image->iptcData(), &exif);
            } else {
                f.error = QStringLiteral("Not a picture exiv2 reads.");
            }
        } catch (const std::exception &e) {
            f.error = QString::fromUtf8(e.what());
        }
    }
    // The sidecar is stat'ed and read only when the caller allows it; otherwise its mtime stays 0.
    const SidecarRead side = mayHaveSidecar ? readSidecar(path) : SidecarRead{};
    f.sidecarMtimeMs = side.mtimeMs;
    if (side.exists) {
        const Found fromSidecar = readFound(side.xmp, nullptr, nullptr);
        // The newer source wins field by field: a sidecar modified after the file leads, and on a
        // tie or an older sidecar the file leads.
        f.marks = (side.mtimeMs > f.mtimeMs ? fromSidecar.over(fromFile) : fromFile.over(fromSidecar)).marks();
    } else {
        f.marks = fromFile.marks();
    }
    return f;
}

// Runs the whole fact reading, including the hash, just for the marks.
Marks readMarks(const QString &path) { return readFacts(path, isVideoFile(path)).marks; }

bool isVideoFile(const QString &path)
{
    // Built once on first call, upper-cased so the extension test ignores case.
    static const QSet<QString> video = [] {
        QSet<QString> s;
        for (const QString &e : VideoExtensions() + NewerVideoExtensions())
            s.insert(e.toUpper());
        return s;
    }();
    return video.contains(QFileInfo(path).suffix().toUpper());
}

bool writeMarks(const QString &path, const Marks &marks, QString *where, QString *error)
{
    initExiv2();
    QString local;
    // Errors go to the caller's string when given, else to a local one.
    QString &why = error ? *error : local;
    if (!QFileInfo(path).isFile()) {
        why = QStringLiteral("The file does not exist.");
        return false;
    }
    // Keywords and caption are tidied here, so both the file and the sidecar get the same marks.
    Marks m = marks;
    m.keywords = tidyKeywords(m.keywords);
    m.caption = m.caption.trimmed();
    try {
        // Any failure inside writing into the file, thrown or returned, falls through to the
        // sidecar; its message is not passed on.
        if (writesIntoFile(path)) {
            QString fileWhy;
            bool written = false;
            try {
                written = writeIntoFile(path, m, &fileWhy);
            } catch (const std::exception &e) {
                fileWhy = QString::fromUtf8(e.what());
            }
            if (written) {
                if (where)
                    *where = path;
                // A sidecar beside it says the same, so that neither is stale.
                if (QFileInfo::exists(sidecarPath(path)))
                    writeSidecar(path, m, &fileWhy);
                return true;
            }
            // A file exiv2 cannot rewrite (damaged, an odd variant) keeps
            // its marks in a sidecar.
        }
        // Used when the file may not or could not be written into; a sidecar is created if none
        // exists.
        if (!writeSidecar(path, m, &why))
            return false;
        if (where)
            *where = sidecarPath(path);
        return true;
    } catch (const std::exception &e) {
        why = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace orvane::catalog
