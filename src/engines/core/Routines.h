#pragma once
// Small routines shared by every subsystem.
#include <QDateTime>
#include <QString>

#include <functional>

namespace orvane {

// 1-based position of the last occurrence of ch in text; -1 when it does not
// occur or text is empty.
int InStrRev(const QString &text, QChar ch);

// Time stamp text: year, month, day, hour, minute, second without separators
// (5 March 2024 09:07:02 gives "20240305090702"), so text order is time order.
QString FlopDate(const QDateTime &when);

// Round to the nearest integer, ties to the even neighbour.
long long RoundHalfEven(double value);

// The leading integer of a text typed by the user ("120px" reads 120, "-5" -5);
// a text that does not start with a number reads 0.
long long LeadingInteger(const QString &text);

// Folder part of a path: everything before the last separator (the whole
// path when it has none).
QString PathBeforeLast(const QString &path, QChar separator);
// Name part: everything after the last separator (the whole path when none).
QString PathAfterLast(const QString &path, QChar separator);

// A file name made safe to use inside one folder: path separators, ':' and
// control characters become '_', leading dots are dropped ("../x" gives
// "_x"); an empty result becomes fallback.
QString SafeFileName(const QString &name, const QString &fallback);

// The first of folder + stem + ext, folder + stem + "-2" + ext, "-3"... that
// names no file yet: a new file never replaces one of the same name. With
// `reuse`, an existing file for which it answers true is taken as well (a
// file that already holds what is to be written).
QString FreeFileName(const QString &folder, const QString &stem, const QString &ext,
                     const std::function<bool(const QString &path)> &reuse = {});

} // namespace orvane
