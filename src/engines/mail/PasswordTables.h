#pragma once
// The character substitution that keeps stored mail passwords from standing
// in the account table as typed. Slots 1 to 92 of ALPHA_ARR pair a plain
// character with the substitute in the same slot of ALPHCNV_ARR; slot 0 is
// unused. The tables are fixed for every copy of the program so stored
// tables stay readable. It hides a password from a glance, nothing more.
#include <QString>

#include <array>

namespace orvane::mail {

constexpr int kPasswordSlots = 93;
// Each: slot 0 empty, slots 1 to 92 one character each.
const std::array<QString, kPasswordSlots> &ALPHA_ARR();
const std::array<QString, kPasswordSlots> &ALPHCNV_ARR();

// Each character of WrkPass found in ALPHA_ARR (first match, slots 1 to 92)
// becomes the character in the same slot of ALPHCNV_ARR; a character no slot
// holds adds nothing.
QString ConvertPassword(const QString &WrkPass);
// The same walk with the two tables exchanged.
QString UnConvertPassword(const QString &WrkPass);

// The characters of a password that the tables cannot store (each once, in
// order); empty when it can be stored as typed.
QString UnstorablePasswordCharacters(const QString &password);

} // namespace orvane::mail
