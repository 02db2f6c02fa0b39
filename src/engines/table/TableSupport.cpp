// Value conversions, the filter language and the atomic file write.
#include "TableData.h"
#include "engines/table/ClientDataSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace orvane::table {

TableError::TableError(const QString &message) : std::runtime_error(message.toStdString()) {}

TableFullError::TableFullError(std::size_t limitBytes, std::size_t rowsThatFit, std::size_t rows,
                               const QString &message)
    : TableError(!message.isEmpty()
                     ? message
                     : QCoreApplication::translate("Table", "The table is too large to be written: a table file holds at most %1 MB, and "
                                      "%2 of its %3 rows fit within that")
                           .arg(limitBytes >> 20)
                           .arg(rowsThatFit)
                           .arg(rows)),
      m_limit(limitBytes),
      m_rowsThatFit(rowsThatFit),
      m_rows(rows)
{
}

std::size_t MaxTableFileBytes() { return detail::MaxFileBytes; }

NotEditingError::NotEditingError() : TableError(QStringLiteral("Dataset not in edit or insert mode")) {}

StaleFileError::StaleFileError(const QString &fileName, const QString &keptAs)
    : TableError(keptAs.isEmpty()
                     ? QCoreApplication::translate("Table", "Table file '%1' was changed by another program since it was read; "
                                      "it was not written over, and the changes made here could not be kept beside it")
                           .arg(fileName)
                     : QCoreApplication::translate("Table", "Table file '%1' was changed by another program since it was read; "
                                      "it was not written over, and the changes made here were kept in '%2'")
                           .arg(fileName, keptAs))
    , m_fileName(fileName)
    , m_keptAs(keptAs)
{
}

FileFormatError::FileFormatError(const QString &fileName, const QString &reason)
    : TableError(QCoreApplication::translate("Table", "Cannot read table file '%1': %2").arg(fileName, reason)),
      m_fileName(fileName),
      m_reason(reason)
{
}

} // namespace orvane::table

namespace orvane::table::detail {

// ---------------------------------------------------------------- values

namespace {

bool rangeFits(FieldType type, qint64 v)
{
    switch (type) {
    case FieldType::SmallInt: return v >= INT16_MIN && v <= INT16_MAX;
    case FieldType::Integer:
    case FieldType::AutoInc: return v >= INT32_MIN && v <= INT32_MAX;
    default: return true;
    }
}

bool isNumberType(int typeId)
{
    switch (typeId) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isTextVariant(int typeId)
{
    return typeId == QMetaType::QString || typeId == QMetaType::QByteArray || typeId == QMetaType::QChar;
}

} // namespace

Cell toCell(const FieldDef &def, const QVariant &value, QString &holder)
{
    if (!value.isValid() || value.typeId() == QMetaType::Nullptr)
        return {};
    const int typeId = value.typeId();
    if (isTextType(def.type)) {
        if (typeId == QMetaType::Bool)
            holder = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        else
            holder = value.toString();
        if (std::size_t(holder.size()) > MaxFileBytes)
            throw TableError(QCoreApplication::translate("Table", "The text for field '%1' is too long (%2 characters)").arg(def.name).arg(holder.size()));
        return Cell::text(holder);
    }
    if (def.type == FieldType::Boolean) {
        if (typeId == QMetaType::Bool)
            return qint64(value.toBool());
        if (isNumberType(typeId))
            return qint64(value.toLongLong() != 0);
        const QString t = value.toString().trimmed();
        if (!t.compare(u"true", Qt::CaseInsensitive) || !t.compare(u"t", Qt::CaseInsensitive) || t == u"1")
            return qint64(1);
        if (!t.compare(u"false", Qt::CaseInsensitive) || !t.compare(u"f", Qt::CaseInsensitive) || t == u"0")
            return qint64(0);
        throw TableError(QStringLiteral("'%1' is not a valid Boolean value for field '%2'").arg(value.toString(), def.name));
    }
    // Integer types.
    qint64 v = 0;
    bool ok = false;
    if (typeId == QMetaType::Bool) {
        v = value.toBool();
        ok = true;
    } else if (typeId == QMetaType::ULongLong) {
        const qulonglong u = value.toULongLong();
        ok = u <= qulonglong(INT64_MAX);
        v = qint64(u);
    } else if (isNumberType(typeId)) {
        v = value.toLongLong(&ok);
    } else if (typeId == QMetaType::Double || typeId == QMetaType::Float) {
        const double x = value.toDouble();
        ok = std::isfinite(x) && x == std::floor(x) && x >= -9.2e18 && x <= 9.2e18;
        v = ok ? qint64(x) : 0;
    } else if (isTextVariant(typeId)) {
        v = value.toString().trimmed().toLongLong(&ok, 10);
    } else {
        v = value.toLongLong(&ok);
    }
    if (!ok)
        throw TableError(QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(value.toString(), def.name));
    if (!rangeFits(def.type, v))
        throw TableError(QStringLiteral("%1 is out of range for field '%2'").arg(v).arg(def.name));
    return v;
}

QVariant fromCell(FieldType type, const Cell &cell)
{
    switch (cell.index()) {
    case 1: {
        const qint64 v = cell.integer();
        if (type == FieldType::Boolean)
            return QVariant(v != 0);
        if (type == FieldType::LargeInt)
            return QVariant(qlonglong(v));
        return QVariant(int(v));
    }
    case 2: {
        // A copy: the characters stay with the table.
        const QStringView text = cell.text();
        return text.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(text.toString());
    }
    default:
        return {};
    }
}

// ---------------------------------------------------------------- filter

namespace {

class FilterParser {
public:
    explicit FilterParser(const QString &text) : m_text(text) {}

    std::vector<FilterTerm> parse()
    {
        std::vector<FilterTerm> terms;
        skipSpace();
        if (atEnd())
            return terms;
        for (;;) {
            terms.push_back(term());
            skipSpace();
            if (atEnd())
                return terms;
            if (!keyword(u"AND"))
                error(QStringLiteral("expected AND"));
        }
    }

private:
    const QString &m_text;
    qsizetype m_i = 0;

    bool atEnd() const { return m_i >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_i]; }
    void skipSpace()
    {
        while (!atEnd() && m_text[m_i].isSpace())
            ++m_i;
    }
    [[noreturn]] void error(const QString &what) const
    {
        throw TableError(QStringLiteral("Invalid filter \"%1\": %2 at position %3").arg(m_text, what).arg(m_i + 1));
    }
    bool keyword(QStringView word)
    {
        if (m_text.mid(m_i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        const qsizetype after = m_i + word.size();
        if (after < m_text.size() && (m_text[after].isLetterOrNumber() || m_text[after] == u'_'))
            return false;
        m_i = after;
        return true;
    }
    static bool nameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; }

    FilterTerm term()
    {
        FilterTerm t;
        skipSpace();
        if (peek() == u'[') {
            const qsizetype close = m_text.indexOf(u']', m_i + 1);
            if (close < 0)
                error(QStringLiteral("missing ]"));
            t.field = m_text.mid(m_i + 1, close - m_i - 1).trimmed();
            m_i = close + 1;
        } else {
            const qsizetype start = m_i;
            while (!atEnd() && nameChar(m_text[m_i]))
                ++m_i;
            t.field = m_text.mid(start, m_i - start);
        }
        if (t.field.isEmpty())
            error(QStringLiteral("expected a field name"));
        skipSpace();
        if (peek() != u'=')
            error(QStringLiteral("expected ="));
        ++m_i;
        skipSpace();
        t.value = literal();
        return t;
    }

    QVariant literal()
    {
        if (peek() == u'\'') {
            QString value;
            ++m_i;
            for (;;) {
                if (atEnd())
                    error(QStringLiteral("unterminated quoted text"));
                const QChar c = m_text[m_i++];
                if (c == u'\'') {
                    if (peek() == u'\'') {
                        value += u'\'';
                        ++m_i;
                        continue;
                    }
                    return value;
                }
                value += c;
            }
        }
        if (keyword(u"TRUE"))
            return true;
        if (keyword(u"FALSE"))
            return false;
        const qsizetype start = m_i;
        if (peek() == u'-' || peek() == u'+')
            ++m_i;
        while (!atEnd() && m_text[m_i].isDigit())
            ++m_i;
        bool ok = false;
        const qlonglong v = m_text.mid(start, m_i - start).toLongLong(&ok);
        if (!ok)
            error(QStringLiteral("expected a quoted text, a number, True or False"));
        return v;
    }
};

} // namespace

std::vector<FilterTerm> parseFilter(const QString &text) { return FilterParser(text).parse(); }

// ---------------------------------------------------------------- files

void adviseLargePages(void *data, std::size_t size)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t page = 4096;
    if (size < (8u << 20))
        return;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

namespace {

void syncToDisk(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    ::fsync(file.handle());
#elif defined(Q_OS_WIN)
    ::_commit(file.handle());
#else
    Q_UNUSED(file);
#endif
}

void syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

void writeFileAtomically(const QString &fileName, const std::function<void(const PacketSink &)> &produce,
                         const std::function<void(const QString &)> &beforeReplace, bool ownerOnly)
{
    const QFileInfo target(fileName);
    const QString folder = target.absolutePath();
    const auto failure = [&](const QString &why) {
        return TableError(QCoreApplication::translate("Table", "Cannot write table file '%1': %2").arg(fileName, why));
    };
    if (!QFileInfo(folder).isDir())
        throw failure(QCoreApplication::translate("Table", "the folder does not exist"));
    if (target.isDir())
        throw failure(QCoreApplication::translate("Table", "it is a folder"));

    QTemporaryFile temp(folder + QLatin1Char('/') + target.fileName() + QStringLiteral(".XXXXXX.tmp"));
    temp.setAutoRemove(true);
    if (!temp.open())
        throw failure(temp.errorString());
    produce([&](const char *p, std::size_t size) {
        qint64 left = qint64(size);
        while (left > 0) {
            const qint64 n = temp.write(p, left);
            if (n <= 0)
                throw failure(temp.errorString());
            p += n;
            left -= n;
        }
    });
    if (!temp.flush())
        throw failure(temp.errorString());
    syncToDisk(temp);
    // Keep the permissions of the file being replaced; a new file gets the
    // usual 0644, a table of secrets 0600 always (the temporary file is
    // 0600 from its creation, so the secrets are never readable by others).
    QFileDevice::Permissions perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                     QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (ownerOnly)
        perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    else if (target.exists())
        perms = QFile::permissions(fileName);
    temp.setPermissions(perms);
    temp.close();
    if (beforeReplace)
        beforeReplace(temp.fileName());

    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temp.fileName().toStdU16String()),
                            std::filesystem::path(target.absoluteFilePath().toStdU16String()), ec);
    if (ec)
        throw failure(QString::fromStdString(ec.message()));
    temp.setAutoRemove(false);
    syncFolder(folder);
}

} // namespace orvane::table::detail

namespace orvane::table {

QString FieldLayoutMismatch(const QList<FieldDef> &have, const QList<FieldDef> &want)
{
    if (have.size() < want.size())
        return QCoreApplication::translate("Table", "it has %1 fields instead of %2").arg(have.size()).arg(want.size());
    for (qsizetype i = 0; i < want.size(); ++i)
        if (have[i].name.compare(want[i].name, Qt::CaseInsensitive) != 0)
            return QCoreApplication::translate("Table", "field %1 is '%2' instead of '%3'").arg(i).arg(have[i].name, want[i].name);
    return {};
}

OpenOutcome OpenOrSetAside(ClientDataSet &t, const QString &path, const QList<FieldDef> &defs)
{
    OpenOutcome outcome;
    if (t.Active())
        t.Close();
    t.setFilter(QString());
    t.setFileName(path);
    t.setFieldDefs(defs);
    if (QFileInfo::exists(path)) {
        try {
            t.Open();
            // A file of another table (too few or other fields) is as
            // unreadable as a damaged one: reading its rows would fail later.
            const QString wrong = FieldLayoutMismatch(t.FieldDefs(), defs);
            if (wrong.isEmpty())
                return outcome;
            t.setFileName(QString()); // closing must not write the file back
            t.Close();
            t.setFileName(path);
            throw TableError(QCoreApplication::translate("Table", "Cannot read table file '%1': %2").arg(path, wrong));
        } catch (const TableError &e) {
            outcome.error = e.message();
            outcome.setAsideAs = ClientDataSet::SetAsideUnreadableFile(path);
            if (outcome.setAsideAs.isEmpty())
                t.setFileName(QString());
            t.setFieldDefs(defs);
        }
    }
    t.CreateDataSet();
    outcome.created = true;
    return outcome;
}

} // namespace orvane::table
