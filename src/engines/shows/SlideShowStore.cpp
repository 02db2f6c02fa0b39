/*
 * Stores slide shows in three tables opened from one folder: show headers keyed by name, and
 * picture and audio files that carry their show's name. Each change is written back to disk. Rows
 * are read as view rows, which follow the current filter and index order. Methods therefore set
 * the order they need and then restore the picture order (m_pictureOrder) and the header narrowing
 * (m_narrowedTo). Optional picture columns, the Ken Burns fields and an exact millisecond time,
 * are added to an existing table by rewriting its XML packet. Free functions convert between
 * whole-second text, labels and milliseconds.
 */
#include "engines/shows/SlideShowStore.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QCoreApplication>

namespace orvane::slideshow {

using table::ClientDataSet;
using table::FieldDef;
using table::FieldType;

// The fields a header table is opened with; for String fields the number is the width.
QList<FieldDef> headerFieldDefs()
{
    return {
        {"ID", FieldType::AutoInc, 0},       {"Name", FieldType::String, 50},
        {"Description", FieldType::String, 150}, {"IconPath", FieldType::String, 150},
        {"PcntScreen", FieldType::Integer, 0},  {"BackColor", FieldType::LargeInt, 0},
        {"InnFrmClr", FieldType::LargeInt, 0},  {"OutFrmClr", FieldType::LargeInt, 0},
        {"InnFrmSiz", FieldType::Integer, 0},   {"OutFrmSiz", FieldType::Integer, 0},
        {"GeomDisp", FieldType::Integer, 0},    {"StrtchPhoto", FieldType::Boolean, 0},
        {"DateCreated", FieldType::String, 26},
    };
}

// TranTime holds the display time as text in whole seconds; the motion and exact-time fields are
// not listed here and are added later by addFields.
QList<FieldDef> pictureFieldDefs()
{
    return {
        {"ID", FieldType::AutoInc, 0},      {"Name", FieldType::String, 50},
        {"Path", FieldType::String, 200},   {"TranTime", FieldType::String, 20},
        {"TranEffect", FieldType::String, 25}, {"Type", FieldType::String, 10},
        {"LastUpdated", FieldType::String, 25},
    };
}

QList<FieldDef> audioFieldDefs()
{
    return {
        {"ID", FieldType::AutoInc, 0}, {"Name", FieldType::String, 50}, {"Path", FieldType::String, 200},
        {"Type", FieldType::String, 10}, {"LastUpdated", FieldType::String, 25},
    };
}

// Start and End hold rectangles as text (see parseMotionRect and motionRectText), and Seed is a
// LargeInt.
QList<FieldDef> motionFieldDefs()
{
    return {
        {MotionFieldName::Motion, FieldType::Integer, 0}, {MotionFieldName::Start, FieldType::String, 40},
        {MotionFieldName::End, FieldType::String, 40},    {MotionFieldName::Seed, FieldType::LargeInt, 0},
    };
}

// All four fields must exist; a table with only some counts as lacking them, and addFields then
// adds just the missing ones.
bool hasMotionFields(const ClientDataSet &t)
{
    for (const FieldDef &def : motionFieldDefs())
        if (t.FieldIndex(def.name) < 0)
            return false;
    return true;
}

namespace {
// Only Integer and LargeInt get numeric packet types; every other type is written as a string
// field.
const char *packetType(FieldType type)
{
    switch (type) {
    case FieldType::Integer: return "fieldtype=\"i4\"";
    case FieldType::LargeInt: return "fieldtype=\"i8\"";
    default: return "fieldtype=\"string\"";
    }
}
} // namespace

namespace {
// Adds the fields of defs a table lacks at the end of its field list,
// keeping every row, value, ID, order and filter: the table's own packet
// with the definitions added, where rows without the attributes read as null.
void addFields(ClientDataSet &t, const QList<FieldDef> &defs, const QString &what)
{
    // A pending edit is posted first so the packet read below includes it.
    if (t.State() != table::DataSetState::Browse)
        t.Post();
    const QString order = t.IndexFieldNames();
    const QString filter = t.Filter();
    const int recNo = t.RecNo();
    QByteArray packet = t.XMLData();
    const int at = packet.indexOf("</FIELDS>");
    // Without the closing tag nothing has been changed yet when the error is thrown.
    if (at < 0)
        throw table::TableError(QCoreApplication::translate("SlideShowStore", "The slide table cannot take the %1.").arg(what));
    QByteArray fields;
    for (const FieldDef &def : defs) {
        // Fields already present are skipped, so a partly extended table gets only the rest.
        if (t.FieldIndex(def.name) >= 0)
            continue;
        fields += "<FIELD attrname=\"" + def.name.toUtf8() + "\" " + packetType(def.type);
        if (def.type == FieldType::String)
            fields += " WIDTH=\"" + QByteArray::number(def.size) + "\"";
        fields += "/>\n";
    }
    // Inserting before the closing tag puts the new fields after the existing ones.
    packet.insert(at, fields);
    // Reloading the packet resets the index order, filter and position, so all three are restored
    // after it.
    t.setXMLData(packet);
    t.setIndexFieldNames(order);
    t.setFilter(filter);
    // RecNo is 1-based (other code uses RecNo() - 1 as a view row), so only a positive value names
    // a row to return to.
    if (recNo > 0)
        t.setRecNo(recNo);
}
} // namespace

void addMotionFields(ClientDataSet &t)
{
    // This does nothing when all the fields exist; addFields may throw TableError.
    if (!hasMotionFields(t))
        addFields(t, motionFieldDefs(), QCoreApplication::translate("SlideShowStore", "Ken Burns fields"));
}

QList<FieldDef> exactTimeFieldDefs() { return {{TimeFieldName::Exact, FieldType::Integer, 0}}; }

bool hasExactTimeField(const ClientDataSet &t) { return t.FieldIndex(TimeFieldName::Exact) >= 0; }

void addExactTimeField(ClientDataSet &t)
{
    if (!hasExactTimeField(t))
        addFields(t, exactTimeFieldDefs(), QCoreApplication::translate("SlideShowStore", "exact display times"));
}

// Returns -1 for no exact time: no field, a null or non-numeric value, or a value outside 0 to one
// day.
qint64 exactTimeOfRow(const ClientDataSet &t, int viewRow)
{
    const int field = t.FieldIndex(TimeFieldName::Exact);
    if (field < 0)
        return -1;
    const QVariant value = t.ViewValue(viewRow, field);
    bool ok = false;
    const qint64 ms = value.isValid() ? value.toLongLong(&ok) : -1;
    // 24 × 3600 × 1000 = 86 400 000 ms, one day.
    if (!ok || ms < 0 || ms > 24LL * 3600 * 1000)
        return -1;
    // Counted only while it agrees with the whole seconds every reader sees.
    bool whole = false;
    const int seconds = t.ViewValue(viewRow, PictureField::TranTime).toString().trimmed().toInt(&whole);
    // Example: exact 4350 with TranTime " 4" gives 4350. If TranTime was changed to " 6" without
    // the exact value, the result is -1 and the whole seconds stand.
    return whole && seconds == wholeSeconds(ms) ? ms : -1;
}

void writeExactTime(ClientDataSet &t, qint64 ms)
{
    if (!hasExactTimeField(t))
        return;
    // Whole seconds and negative values are stored as null, since TranTime already holds them.
    // Example: 5000 gives null, 4350 gives 4350.
    const bool exact = ms >= 0 && ms % 1000 != 0;
    t.setValue(t.FieldIndex(TimeFieldName::Exact), exact ? QVariant::fromValue<int>(int(ms)) : QVariant());
}

KenBurns motionOfRow(const ClientDataSet &t, int viewRow)
{
    // A default KenBurns is returned when the row has no motion fields or its code lies outside
    // None..Custom.
    KenBurns kb;
    const int motion = t.FieldIndex(MotionFieldName::Motion);
    if (motion < 0)
        return kb;
    const int value = t.ViewValue(viewRow, motion).toInt();
    // This relies on None and Custom being the lowest and highest Motion codes.
    if (value < int(Motion::None) || value > int(Motion::Custom))
        return kb;
    kb.motion = Motion(value);
    const int start = t.FieldIndex(MotionFieldName::Start), end = t.FieldIndex(MotionFieldName::End);
    const int seed = t.FieldIndex(MotionFieldName::Seed);
    QRectF r;
    // A rectangle that does not parse leaves the default start or end.
    if (start >= 0 && parseMotionRect(t.ViewValue(viewRow, start).toString(), &r))
        kb.start = clampedMotionRect(r);
    if (end >= 0 && parseMotionRect(t.ViewValue(viewRow, end).toString(), &r))
        kb.end = clampedMotionRect(r);
    if (seed >= 0)
        kb.seed = quint32(t.ViewValue(viewRow, seed).toLongLong());
    return kb;
}

void writeMotion(ClientDataSet &t, const KenBurns &kb)
{
    // A table without the fields is left as it is; otherwise the current row must already be in
    // Edit or Append.
    if (!hasMotionFields(t))
        return;
    const bool custom = kb.motion == Motion::Custom;
    const bool random = kb.motion == Motion::Random;
    t.setValue(t.FieldIndex(MotionFieldName::Motion), int(kb.motion));
    // Rectangles are kept only for Custom and the seed only for Random. Other motions store null,
    // so no earlier value remains.
    t.setValue(t.FieldIndex(MotionFieldName::Start), custom ? QVariant(motionRectText(kb.start)) : QVariant());
    t.setValue(t.FieldIndex(MotionFieldName::End), custom ? QVariant(motionRectText(kb.end)) : QVariant());
    t.setValue(t.FieldIndex(MotionFieldName::Seed),
               random ? QVariant::fromValue<qlonglong>(kb.seed) : QVariant());
}

QString fileType(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The text after the last dot, lower-cased: "Photo.JPG" gives "jpg", and a name with no dot
    // gives empty.
    return dot < 0 ? QString() : path.mid(dot + 1).toLower().trimmed();
}

bool isAudioFile(const QString &path)
{
    // The older kinds, then today's (FLAC, Ogg, Opus, M4A, AAC).
    static const QStringList audio = {"wav", "mp3", "wma", "mid", "rmi", "flac", "ogg", "oga", "opus", "m4a", "aac"};
    // addFile sends every path whose type is not in this list to the picture table.
    return audio.contains(fileType(path));
}

QString timeText(const QString &timeItem)
{
    // The first n characters, n being the position of the first "S" less 2.
    const int s = timeItem.indexOf(QLatin1Char('S'));
    if (s < 0)
        return QString();
    // Example: "12 Seconds" has its S at index 3, so 2 characters, "12", are kept. A leading S or
    // no S at all gives empty.
    return timeItem.left(qMax(0, s - 1));
}

int timeSeconds(const QString &text)
{
    bool ok = false;
    const int seconds = text.trimmed().toInt(&ok);
    // Text that is not a number, or is negative, gives 0.
    return ok ? qMax(0, seconds) : 0;
}

// Rounds half up and treats negative values as 0: 4499 gives 4, 4500 gives 5.
int wholeSeconds(qint64 ms) { return int((qMax<qint64>(0, ms) + 500) / 1000); }

// Right-aligned to width 2: 5000 gives " 5", 12000 gives "12", the TranTime form exactTimeOfRow
// compares after trimming.
QString timeTextOfMs(qint64 ms) { return QStringLiteral("%1").arg(wholeSeconds(ms), 2); }

QString timeLabel(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    if (ms % 1000 == 0)
        return timeTextOfMs(ms);
    // Hundredths, without a trailing zero (" 4.35", "12.5").
    const qint64 cs = (ms + 5) / 10;
    QString text = QStringLiteral("%1.%2").arg(cs / 100, 2).arg(cs % 100, 2, 10, QLatin1Char('0'));
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

SlideShowStore::SlideShowStore() = default;

namespace {

void openTable(ClientDataSet &t, const QString &path, const QList<FieldDef> &defs,
               SlideShowStore::OpenResult &result)
{
    // A failed open is recorded as "file name: error", and any name the file was set aside under
    // is collected in setAside.
    const table::OpenOutcome opened = table::OpenOrSetAside(t, path, defs);
    if (!opened.error.isEmpty())
        result.errors << QFileInfo(path).fileName() + ": " + opened.error;
    if (!opened.setAsideAs.isEmpty())
        result.setAside << opened.setAsideAs;
}

void writeTable(ClientDataSet &t)
{
    // An inactive table (for example one that failed to open) or one without a file name is
    // skipped.
    if (!t.Active() || t.FileName().isEmpty())
        return;
    // A pending edit is posted so SaveToFile includes it.
    if (t.State() != table::DataSetState::Browse)
        t.Post();
    t.SaveToFile();
}

} // namespace

SlideShowStore::OpenResult SlideShowStore::open(const QString &folder, const QString &pictureFile,
                                                const QString &audioFile, const QString &headerFile)
{
    OpenResult result;
    const QDir dir(folder);
    openTable(m_pictures, dir.filePath(pictureFile), pictureFieldDefs(), result);
    // The picture order comes from m_pictureOrder, so an order chosen with sortPictures survives a
    // reopen.
    m_pictures.setIndexFieldNames(m_pictureOrder);
    openTable(m_audio, dir.filePath(audioFile), audioFieldDefs(), result);
    m_audio.setIndexFieldNames("Name;Path");
    openTable(m_headers, dir.filePath(headerFile), headerFieldDefs(), result);
    m_headers.setIndexFieldNames("Name");
    // Any earlier narrowing is forgotten.
    m_narrowedTo.clear();
    return result;
}

void SlideShowStore::close()
{
    for (ClientDataSet *t : {&m_pictures, &m_audio, &m_headers}) {
        // The filter is cleared on every table, including one that is not active.
        t->setFilter(QString());
        if (t->Active())
            t->Close();
    }
}

void SlideShowStore::write()
{
    writeTable(m_pictures);
    writeTable(m_audio);
    writeTable(m_headers);
}

void SlideShowStore::narrowHeaders(const QString &show)
{
    m_narrowedTo = show;
    // QuotedStr keeps a show name containing quotes as one literal; an empty name lifts the
    // narrowing.
    m_headers.setFilter(show.isEmpty() ? QString() : "[Name] = " + ClientDataSet::QuotedStr(show));
}

ShowFile SlideShowStore::pictureOf(ClientDataSet &t, int row)
{
    namespace F = PictureField;
    // row is a view row under the table's current filter and order.
    ShowFile f;
    f.id = t.ViewValue(row, F::ID).toInt();
    f.show = t.ViewValue(row, F::Name).toString();
    f.path = t.ViewValue(row, F::Path).toString();
    f.time = t.ViewValue(row, F::TranTime).toString();
    f.effect = t.ViewValue(row, F::TranEffect).toString();
    f.type = t.ViewValue(row, F::Type).toString();
    const QVariant updated = t.ViewValue(row, F::LastUpdated);
    // lastUpdatedNull tells a null value from empty text, since toString gives empty for both.
    f.lastUpdatedNull = !updated.isValid();
    f.lastUpdated = updated.toString();
    // Motion and exact time are read only when their fields exist; otherwise they keep their
    // defaults (no motion, -1).
    f.motion = motionOfRow(t, row);
    f.exactMs = exactTimeOfRow(t, row);
    return f;
}

ShowFile SlideShowStore::audioOf(ClientDataSet &t, int row)
{
    namespace F = AudioField;
    ShowFile f;
    f.id = t.ViewValue(row, F::ID).toInt();
    f.show = t.ViewValue(row, F::Name).toString();
    f.path = t.ViewValue(row, F::Path).toString();
    f.type = t.ViewValue(row, F::Type).toString();
    const QVariant updated = t.ViewValue(row, F::LastUpdated);
    f.lastUpdatedNull = !updated.isValid();
    f.lastUpdated = updated.toString();
    return f;
}

namespace {

ShowHeader headerOf(ClientDataSet &t, int row)
{
    namespace F = HeaderField;
    ShowHeader h;
    h.id = t.ViewValue(row, F::ID).toInt();
    h.name = t.ViewValue(row, F::Name).toString();
    ShowSettings &s = h.settings;
    s.description = t.ViewValue(row, F::Description).toString();
    s.pcntScreen = t.ViewValue(row, F::PcntScreen).toInt();
    // Colours are kept as unsigned 32-bit numbers; the low 32 bits count.
    s.backColor = quint32(t.ViewValue(row, F::BackColor).toLongLong());
    s.innerColor = quint32(t.ViewValue(row, F::InnFrmClr).toLongLong());
    s.outerColor = quint32(t.ViewValue(row, F::OutFrmClr).toLongLong());
    s.innerSize = t.ViewValue(row, F::InnFrmSiz).toInt();
    s.outerSize = t.ViewValue(row, F::OutFrmSiz).toInt();
    s.geometry = t.ViewValue(row, F::GeomDisp).toInt();
    s.stretch = t.ViewValue(row, F::StrtchPhoto).toBool();
    s.dateCreated = t.ViewValue(row, F::DateCreated).toString();
    return h;
}

} // namespace

QList<ShowTree> SlideShowStore::trees()
{
    QList<ShowTree> out;
    // Without an open header table no trees are returned.
    if (!m_headers.Active())
        return out;
    // The header filter is kept, so while narrowed only that show's tree is returned; trees come
    // in name order.
    m_headers.setIndexFieldNames("Name");
    // One pass over each file table, grouped by show name.
    QHash<QString, QList<ShowFile>> pictures, audio;
    // The picture and audio filters are cleared and left cleared; the picture order is kept, so
    // each show's pictures come in that order.
    m_pictures.setFilter(QString());
    for (int row = 0, n = m_pictures.RecordCount(); row < n; ++row) {
        ShowFile f = pictureOf(m_pictures, row);
        pictures[f.show].append(std::move(f));
    }
    m_audio.setFilter(QString());
    for (int row = 0, n = m_audio.RecordCount(); row < n; ++row) {
        ShowFile f = audioOf(m_audio, row);
        audio[f.show].append(std::move(f));
    }
    for (int row = 0, n = m_headers.RecordCount(); row < n; ++row) {
        ShowTree t;
        t.header = headerOf(m_headers, row);
        // A show without files gets empty lists; files whose show name has no header appear in no
        // tree.
        t.pictures = pictures.value(t.header.name);
        t.audio = audio.value(t.header.name);
        out.append(std::move(t));
    }
    return out;
}

QStringList SlideShowStore::showNames()
{
    QStringList names;
    // The narrowing is lifted while reading and then restored, so every name is returned, in name
    // order.
    const QString narrowed = m_narrowedTo;
    m_headers.setFilter(QString());
    m_headers.setIndexFieldNames("Name");
    for (int row = 0, n = m_headers.RecordCount(); row < n; ++row)
        names << m_headers.ViewValue(row, HeaderField::Name).toString();
    narrowHeaders(narrowed);
    return names;
}

bool SlideShowStore::findHeader(const QString &show, ShowHeader *header)
{
    const QString narrowed = m_narrowedTo;
    m_headers.setFilter(QString());
    m_headers.setIndexFieldNames("Name");
    const bool found = m_headers.Locate("Name", {show});
    // RecNo is 1-based, so the found row's view row is RecNo() - 1.
    if (found && header)
        *header = headerOf(m_headers, m_headers.RecNo() - 1);
    narrowHeaders(narrowed);
    return found;
}

void SlideShowStore::saveHeader(const QString &show, const ShowSettings &s)
{
    namespace F = HeaderField;
    ClientDataSet &t = m_headers;
    const QString narrowed = m_narrowedTo;
    t.setFilter(QString());
    t.setIndexFieldNames("Name");
    // An existing header is edited in place; a new one gets its name only when appended.
    if (t.Locate("Name", {show})) {
        t.Edit();
    } else {
        t.Append();
        t.setValue(F::Name, show);
    }
    t.setValue(F::Description, s.description);
    // IconPath is always stored empty.
    t.setValue(F::IconPath, QString());
    t.setValue(F::PcntScreen, s.pcntScreen);
    t.setValue(F::BackColor, QVariant::fromValue<qlonglong>(s.backColor));
    t.setValue(F::InnFrmClr, QVariant::fromValue<qlonglong>(s.innerColor));
    t.setValue(F::OutFrmClr, QVariant::fromValue<qlonglong>(s.outerColor));
    t.setValue(F::InnFrmSiz, s.innerSize);
    t.setValue(F::OutFrmSiz, s.outerSize);
    t.setValue(F::GeomDisp, s.geometry);
    t.setValue(F::StrtchPhoto, s.stretch);
    t.setValue(F::DateCreated, s.dateCreated);
    t.Post();
    // The table is saved at once, and the narrowing is restored last because the filter was lifted
    // for Locate.
    writeTable(t);
    narrowHeaders(narrowed);
}

void SlideShowStore::addFile(const QString &show, const QString &path, const QString &time, const QString &effect,
                             const QString &now, qint64 exactMs)
{
    // Only a picture with a fractional time needs the exact-time field; otherwise writeExactTime
    // stores null or does nothing.
    if (exactMs >= 0 && exactMs % 1000 != 0 && !isAudioFile(path))
        addExactTimeField(m_pictures);
    const QString type = fileType(path);
    if (isAudioFile(path)) {
        namespace F = AudioField;
        ClientDataSet &t = m_audio;
        t.setFilter(QString());
        t.setIndexFieldNames("Name;Path");
        // One audio row per show and path: adding the same file again updates its row. time,
        // effect and exactMs are not stored for audio.
        if (t.Locate("Name;Path", {show, path}))
            t.Edit();
        else
            t.Append();
        t.setValue(F::Name, show);
        t.setValue(F::Path, path);
        t.setValue(F::Type, type);
        t.setValue(F::LastUpdated, now);
        t.Post();
    } else {
        namespace F = PictureField;
        ClientDataSet &t = m_pictures;
        t.setFilter(QString());
        // The picture order is saved and restored after the lookup; the audio table's Name;Path is
        // already its order from open.
        const QString order = t.IndexFieldNames();
        t.setIndexFieldNames("Name;Path");
        if (t.Locate("Name;Path", {show, path})) {
            t.Edit();
        } else {
            t.Append();
            // Name is set only on a new row, since a found row already has it.
            t.setValue(F::Name, show);
        }
        t.setValue(F::Path, path);
        t.setValue(F::TranTime, time);
        // Written after TranTime so the pair agrees; the value is null unless the time is
        // fractional.
        writeExactTime(t, exactMs);
        t.setValue(F::TranEffect, effect);
        t.setValue(F::Type, type);
        t.setValue(F::LastUpdated, now);
        t.Post();
        t.setIndexFieldNames(order);
    }
    // Both file tables are saved whichever one changed.
    writeTable(m_pictures);
    writeTable(m_audio);
}

QList<ShowFile> SlideShowStore::picturesOf(const QString &show)
{
    QList<ShowFile> out;
    ClientDataSet &t = m_pictures;
    const QString order = t.IndexFieldNames();
    t.setIndexFieldNames("Name;Path");
    // Rows come in Name;Path order, by path within the show; afterwards the filter is removed, not
    // restored, and the order is restored.
    t.setFilter("[Name] = " + ClientDataSet::QuotedStr(show));
    for (int row = 0, n = t.RecordCount(); row < n; ++row)
        out << pictureOf(t, row);
    t.setFilter(QString());
    t.setIndexFieldNames(order);
    return out;
}

QList<ShowFile> SlideShowStore::audioOf(const QString &show)
{
    QList<ShowFile> out;
    ClientDataSet &t = m_audio;
    // The filter is removed afterwards; the order stays Name;Path.
    t.setIndexFieldNames("Name;Path");
    t.setFilter("[Name] = " + ClientDataSet::QuotedStr(show));
    for (int row = 0, n = t.RecordCount(); row < n; ++row)
        out << audioOf(t, row);
    t.setFilter(QString());
    return out;
}

namespace {

bool locateId(ClientDataSet &t, int id)
{
    // The filter is always cleared. On success the index stays on ID with the found row current,
    // so callers edit or delete it and then restore their own order; on failure the order is
    // restored here.
    t.setFilter(QString());
    const QString order = t.IndexFieldNames();
    t.setIndexFieldNames("ID");
    const bool found = t.Locate("ID", {id});
    if (!found)
        t.setIndexFieldNames(order);
    return found;
}

} // namespace

bool SlideShowStore::setEffect(int pictureId, const QString &effect)
{
    if (!locateId(m_pictures, pictureId))
        return false;
    // locateId left the found row current.
    m_pictures.Edit();
    m_pictures.setValue(PictureField::TranEffect, effect);
    m_pictures.Post();
    // This puts back the order locateId left on ID.
    m_pictures.setIndexFieldNames(m_pictureOrder);
    writeTable(m_pictures);
    return true;
}

bool SlideShowStore::setTime(int pictureId, const QString &time)
{
    if (!locateId(m_pictures, pictureId))
        return false;
    m_pictures.Edit();
    m_pictures.setValue(PictureField::TranTime, time);
    writeExactTime(m_pictures, -1); // a time from the list is whole seconds
    m_pictures.Post();
    m_pictures.setIndexFieldNames(m_pictureOrder);
    writeTable(m_pictures);
    return true;
}

bool SlideShowStore::setMotions(const QList<QPair<int, KenBurns>> &motions)
{
    if (!m_pictures.Active())
        return false;
    // anyMotion decides whether a table without the fields needs them at all.
    bool anyMotion = false;
    for (const auto &m : motions)
        anyMotion |= !m.second.isNone();
    bool changed = false;
    if (!hasMotionFields(m_pictures)) {
        if (!anyMotion) // "none" is what a table without the fields says already
            return true;
        try {
            // If the fields cannot be added, false is returned and no row is touched.
            addMotionFields(m_pictures);
        } catch (const table::TableError &) {
            return false;
        }
        // Adding the fields changed the table, so it is saved even if no row differs.
        changed = true;
    }
    bool all = true;
    for (const auto &m : motions) {
        if (!locateId(m_pictures, m.first)) {
            all = false;
            continue;
        }
        // Rows that already hold this motion are not edited; this relies on KenBurns equality.
        if (motionOfRow(m_pictures, m_pictures.RecNo() - 1) == m.second) {
            m_pictures.setIndexFieldNames(m_pictureOrder);
            continue;
        }
        m_pictures.Edit();
        writeMotion(m_pictures, m.second);
        m_pictures.Post();
        m_pictures.setIndexFieldNames(m_pictureOrder);
        changed = true;
    }
    m_pictures.setIndexFieldNames(m_pictureOrder);
    if (changed)
        writeTable(m_pictures);
    // True only when every id was found; the rows that were found are updated either way.
    return all;
}

bool SlideShowStore::setTimes(const QList<QPair<int, QString>> &times)
{
    if (!m_pictures.Active())
        return false;
    bool all = true;
    for (const auto &t : times) {
        if (!locateId(m_pictures, t.first)) {
            all = false;
            continue;
        }
        m_pictures.Edit();
        m_pictures.setValue(PictureField::TranTime, t.second);
        // Clearing the exact value leaves TranTime's whole seconds as the only time.
        writeExactTime(m_pictures, -1);
        m_pictures.Post();
    }
    m_pictures.setIndexFieldNames(m_pictureOrder);
    // The table is saved even when no id was found.
    writeTable(m_pictures);
    return all;
}

bool SlideShowStore::setTimesMs(const QList<QPair<int, qint64>> &times)
{
    if (!m_pictures.Active())
        return false;
    bool exact = false;
    for (const auto &t : times)
        exact |= t.second % 1000 != 0;
    // The field is added only when some time is fractional; if it cannot be added, nothing is
    // changed.
    if (exact && !hasExactTimeField(m_pictures)) {
        try {
            addExactTimeField(m_pictures);
        } catch (const table::TableError &) {
            return false;
        }
    }
    bool all = true;
    for (const auto &t : times) {
        // A negative time counts as a failure, and its row is left unchanged.
        if (t.second < 0 || !locateId(m_pictures, t.first)) {
            all = false;
            continue;
        }
        m_pictures.Edit();
        // Example: 4350 stores TranTime " 4" and exact 4350; 5000 stores " 5" and a null exact
        // value.
        m_pictures.setValue(PictureField::TranTime, timeTextOfMs(t.second));
        writeExactTime(m_pictures, t.second);
        m_pictures.Post();
    }
    m_pictures.setIndexFieldNames(m_pictureOrder);
    writeTable(m_pictures);
    return all;
}

void SlideShowStore::deleteShow(const QString &show)
{
    for (ClientDataSet *t : {&m_pictures, &m_audio}) {
        const QString order = t->IndexFieldNames();
        t->setIndexFieldNames("Name");
        t->setFilter("[Name] = " + ClientDataSet::QuotedStr(show));
        // Each Delete shrinks the filtered view, so deleting its first row until it is empty
        // removes every row of the show.
        while (!t->IsEmpty()) {
            t->First();
            t->Delete();
        }
        t->setFilter(QString());
        t->setIndexFieldNames(order);
    }
    const QString narrowed = m_narrowedTo;
    m_headers.setFilter(QString());
    m_headers.setIndexFieldNames("Name");
    // Every header with the name is deleted, duplicates included, until Locate fails.
    while (m_headers.Locate("Name", {show}))
        m_headers.Delete();
    // A narrowing to the deleted show is dropped; any other narrowing is restored.
    narrowHeaders(narrowed == show ? QString() : narrowed);
    // All three tables are saved.
    write();
}

bool SlideShowStore::deleteFile(int id, bool audio)
{
    ClientDataSet &t = audio ? m_audio : m_pictures;
    if (!locateId(t, id))
        return false;
    t.Delete();
    // Each table gets back its usual order: Name;Path for audio, m_pictureOrder for pictures.
    t.setIndexFieldNames(audio ? QStringLiteral("Name;Path") : m_pictureOrder);
    writeTable(t);
    return true;
}

void SlideShowStore::deleteAll()
{
    for (ClientDataSet *t : {&m_pictures, &m_audio}) {
        // The filter is cleared first so every file row is emptied, not only the visible ones.
        t->setFilter(QString());
        t->EmptyDataSet();
    }
    // Headers: those the table shows (only the narrowed show's while narrowed).
    while (!m_headers.IsEmpty()) {
        m_headers.First();
        m_headers.Delete();
    }
    // All three tables are saved.
    write();
}

void SlideShowStore::sortPictures(const QString &indexFieldNames)
{
    // The order is stored so open and the methods that switch to ID or Name;Path put it back.
    m_pictureOrder = indexFieldNames;
    m_pictures.setFilter(QString());
    m_pictures.setIndexFieldNames(indexFieldNames);
}

} // namespace orvane::slideshow
