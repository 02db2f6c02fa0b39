/*
 * Turns two fixed character strings into 93-slot tables, built once on first use, with slot 0 left
 * empty. Passwords are converted by looking each character up, one by one, in one table and taking
 * the character at the same slot in the other. Convert and UnConvert perform the same walk with
 * the tables swapped, and the unstorable check reports characters that have no slot in the plain
 * table.
 */
#include "engines/mail/PasswordTables.h"

namespace orvane::mail {

namespace {

// The printable ASCII characters but the blank, "`" and "\", and a fixed
// shuffle of the same characters. Never change either: stored passwords
// depend on them.
constexpr char16_t kPlain[] = uR"pw(!"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_abcdefghijklmnopqrstuvwxyz{|}~)pw";
constexpr char16_t kSubstitute[] = uR"pw("SeZT>o'P_t$:C?J-1}|H=wzN/~&bDG87gVfa<#AErUM{!BpqI+^l9.(uxXjRhdYvL;m@5FinsW)2*K]406,%c[kOy3Q)pw";
// Each count includes the terminator, so 93 means 92 characters; a string of any other length
// stops the build.
static_assert(sizeof(kPlain) / sizeof(char16_t) == kPasswordSlots, "92 characters and the terminator");
static_assert(sizeof(kSubstitute) / sizeof(char16_t) == kPasswordSlots, "92 characters and the terminator");

std::array<QString, kPasswordSlots> makeTable(const char16_t *chars)
{
    std::array<QString, kPasswordSlots> table;
    // Slot s holds chars[s - 1], so slot 1 holds the first character and slot 0 stays empty.
    for (int slot = 1; slot < kPasswordSlots; ++slot)
        table[slot] = QString(QChar(chars[slot - 1]));
    return table;
}

QString substitute(const QString &text, const std::array<QString, kPasswordSlots> &from,
                   const std::array<QString, kPasswordSlots> &to)
{
    QString result;
    // A character with no slot is dropped, so the result can be shorter than the text; for a text
    // containing a blank, the blank is lost.
    for (const QChar c : text) {
        for (int slot = 1; slot < kPasswordSlots; ++slot) {
            if (from[slot] == c) {
                result += to[slot];
                break;
            }
        }
    }
    return result;
}

} // namespace

const std::array<QString, kPasswordSlots> &ALPHA_ARR()
{
    // A function-local static is initialised once, on first call, and that initialisation is
    // thread-safe.
    static const std::array<QString, kPasswordSlots> table = makeTable(kPlain);
    return table;
}

const std::array<QString, kPasswordSlots> &ALPHCNV_ARR()
{
    static const std::array<QString, kPasswordSlots> table = makeTable(kSubstitute);
    return table;
}

QString ConvertPassword(const QString &WrkPass) { return substitute(WrkPass, ALPHA_ARR(), ALPHCNV_ARR()); }

QString UnConvertPassword(const QString &WrkPass) { return substitute(WrkPass, ALPHCNV_ARR(), ALPHA_ARR()); }

QString UnstorablePasswordCharacters(const QString &password)
{
    QString refused;
    for (const QChar c : password) {
        bool found = false;
        for (int slot = 1; slot < kPasswordSlots && !found; ++slot)
            found = ALPHA_ARR()[slot] == c;
        // The contains check keeps each refused character once, in the order it first appears.
        if (!found && !refused.contains(c))
            refused += c;
    }
    return refused;
}

} // namespace orvane::mail
