#pragma once
// The small text files the program reads beside its tables: "Settings.ini"
// and the other INI files, and the style sheets in "Styles". They are edited
// by users and may be anything, so each is read whole only up to a bound and
// parsed by code that cannot be led into large allocations.
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace orvane {

// A settings or style file holds a few kilobytes; anything over this is not one.
inline constexpr qint64 kMaxSmallFileBytes = qint64(1) << 20;

struct SmallFileRead {
    QByteArray bytes;
    bool found = false; // something exists at the path
    QString error;      // empty when bytes holds the whole file
    bool ok() const { return error.isEmpty(); }
};

// Reads a regular file of at most maxBytes. A missing file gives found ==
// false and an error; a folder, device, pipe, unreadable or larger file an
// error that says which (no more than maxBytes + 1 bytes are ever read).
SmallFileRead ReadSmallFile(const QString &path, qint64 maxBytes = kMaxSmallFileBytes);

// "1 MB", "300 KB": a size for messages.
QString SizeText(qint64 bytes);

// ---- INI files in the layout QSettings writes: "[Group]" lines and
// "Key=value" lines, values optionally in double quotes with C-like escapes
// (\n, \t, \", \\, \xHHHH), ";" comments, "@@" for a leading "@". Keys are
// "Group/Key"; keys before any group (or in "[General]") have no group.
// Values QSettings stores as binary variants ("@Variant(...)") are not read:
// their decoding could be told to allocate gigabytes.
struct IniRead {
    QHash<QString, QString> values;
    bool found = false;
    QString error; // the file exists but was not read: the values are empty
    bool contains(const QString &key) const { return values.contains(key); }
    QString value(const QString &key, const QString &fallback = {}) const { return values.value(key, fallback); }
    // "true"/"false" as QSettings reads them: empty, "0" and "false" are false.
    bool boolValue(const QString &key, bool fallback) const;
};

IniRead ParseIni(QByteArrayView text);
IniRead ReadIniFile(const QString &path, qint64 maxBytes = kMaxSmallFileBytes);

// The file's text for the entries in their order ("Group/Key", value), the
// groups in the order they first appear; QSettings reads it back unchanged.
QByteArray FormatIni(const QList<QPair<QString, QString>> &entries);

// ---- Style sheets ("Styles/*.Style"): Qt style sheet text.
struct StyleSheetRead {
    QString sheet; // ready for QApplication::setStyleSheet
    QString error; // why the file cannot be used as a style
    bool ok() const { return error.isEmpty(); }
};

// Checks and prepares a style sheet's text: UTF-8 text with at least one
// rule ("selector { ... }"). Trees that are views over a model take the
// rules the sheet gives tree widgets (sheets written by earlier versions name
// only QTreeWidget).
StyleSheetRead PrepareStyleSheet(QByteArrayView bytes);
StyleSheetRead ReadStyleSheetFile(const QString &path, qint64 maxBytes = kMaxSmallFileBytes);

} // namespace orvane
