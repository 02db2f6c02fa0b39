#pragma once
// The style sheets and tool images the program ships, and applying a style.
#include <QString>

namespace orvane {

// Writes every shipped style sheet into stylePath and every tool image into
// bmpPath when a file of that name is missing there (users may edit their copies).
void WriteMissingResources(const QString &stylePath, const QString &bmpPath);

// Loads a style file as the application's style sheet. A missing file
// leaves the style in force. A file that cannot serve as a style
// (unreadable, over the size bound of style files, not a style sheet, or one
// Qt cannot parse) is not applied: the program's built-in copy of the style
// of that name is, or the plain look when there is none. Returns false in
// both cases, with a message for the status bar in *why.
bool ApplyStyleFile(const QString &path, QString *why = nullptr);

// Why Qt refuses a style sheet's text; empty when it parses.
QString StyleSheetParseError(const QString &sheet);

} // namespace orvane
