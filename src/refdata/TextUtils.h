#pragma once
// String helpers shared by every page and the file routines; comparisons are case-sensitive unless
// a mode says otherwise.
#include <optional>
#include <QString>
#include <QStringList>

namespace lemo {

enum class CompareMode { Binary = 0, Text = 1 };

// Makes a text usable as part of a file name: drops blanks, "&", ".", "/", "|" and turns "," into "_".
QString SoZeEntf(const QString& text);
// limit -1 means no limit.
QStringList Split(const QString& text, const QString& delimiter, int limit = -1,
                  CompareMode mode = CompareMode::Binary);
// Five characters, numeric, without "," or "." and greater than 0.
bool isPLZ(const QString& text);
// No digit, control character or one of the special characters of a name field.
bool isText(const QString& text);

// The value of a hexadecimal digit ("0"-"9", "a"-"f", "A"-"F"); -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The leading number of an amount, a count or a time as a German user types it: "," is the decimal
// comma, a "." followed by exactly three digits groups thousands, any other "." is a decimal point
// ("1.200" = 1200, "1.200,50" = 1200.5, "1.2" = 1.2). Blanks are ignored; nullopt when the text
// does not begin with a number. Every number the user types is read here.
std::optional<double> readGermanNumber(const QString& text);
// readGermanNumber, 0 when there is no number.
double germanNumber(const QString& text);
// The whole text is one such number (blanks only around it). An empty text is not a number.
bool isGermanNumber(const QString& text);

} // namespace lemo
