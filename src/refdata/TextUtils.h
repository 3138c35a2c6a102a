#pragma once
// String helpers shared by every page and the file routines. Positions are 1-based where the
// routine works with positions; comparisons are case-sensitive unless a mode says otherwise.
#include <QString>
#include <QStringList>

namespace lemo {

enum class CompareMode { Binary = 0, Text = 1 };

// Every occurrence of find, left to right; inserted text is not searched again.
QString Replace(const QString& text, const QString& find, const QString& replacement);
// Makes a text usable as part of a file name: drops blanks, "&", ".", "/", "|" and turns "," into "_".
QString SoZeEntf(const QString& text);
// limit -1 means no limit.
QStringList Split(const QString& text, const QString& delimiter, int limit = -1,
                  CompareMode mode = CompareMode::Binary);
// Rightmost position of find at or before start (-1 = from the end); 0 when not found.
int InstrRev(const QString& text, const QString& find, int start = -1,
             CompareMode mode = CompareMode::Binary);
// Five characters, numeric, without "," or "." and greater than 0.
bool isPLZ(const QString& text);
// No digit, control character or one of the special characters of a name field.
bool isText(const QString& text);
// The part after the last path separator; the whole path when there is none.
QString GetFileName(const QString& path);

// The leading number of a text, "." as decimal point, blanks ignored; 0 when there is none.
double leadingNumber(const QString& text);
// A number as a German user writes it: sign, digits, "." as group and "," as decimal separator.
// An empty text is not numeric.
bool isNumericGerman(const QString& text);

} // namespace lemo
