#pragma once
// German date texts (tt.mm.jjjj) and date arithmetic.
#include <optional>
#include <QDate>
#include <QString>

namespace lemo {

// Reads t.m.jj, t.m.jjjj, tt.mm.jjjj (blanks around allowed). Two-digit years 00..29 are
// 2000..2029, 30..99 are 1930..1999. Days that do not exist (31.02.1990) are no date.
std::optional<QDate> parseDate(const QString& text);
bool isDate(const QString& text);
// tt.mm.jjjj
QString formatDate(const QDate& date);

// Completed years from d1 to d2; 29 February counts as 28 February.
int AlterInJahren(const QDate& d1, const QDate& d2);

// The date range the program accepts for computed dates (years 100 to 9999).
bool inDateRange(const QDate& date);
// start + months calendar months (day clamped to the month's end) - 1 day; nullopt outside the range.
std::optional<QDate> endOfPeriod(const QDate& start, int months);

} // namespace lemo
