/*
 * Parses and formats day.month.year texts and does age and period arithmetic on QDate. Parsing and
 * endOfPeriod both reject dates outside the years 100 to 9999 through inDateRange.
 */
#include "refdata/Dates.h"

#include <QRegularExpression>

namespace lemo {

namespace {

// Moves 29 February to 28 February so that the anniversary built in AlterInJahren exists in any
// year. For example, born 29.02.2000 and checked on 28.02.2001: a becomes 28.02.2000, the
// anniversary 28.02.2001 is not after b, and the result is 1.
QDate leapDayAsEve(const QDate& d) {
    return (d.month() == 2 && d.day() == 29) ? QDate(d.year(), 2, 28) : d;
}
} // namespace

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})\s*$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 30 ? 2000 : 1900;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid() || !inDateRange(date))
        return std::nullopt;
    return date;
}

bool isDate(const QString& text) {
    return parseDate(text).has_value();
}

QString formatDate(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

int AlterInJahren(const QDate& d1, const QDate& d2) {
    const QDate a = leapDayAsEve(d1);
    const QDate b = leapDayAsEve(d2);
    int years = b.year() - a.year();
    // If the birthday in b's year has not yet been reached, one year is not yet complete.
    const QDate anniversary(b.year(), a.month(), a.day());
    if (anniversary > b)
        --years;
    return years;
}

bool inDateRange(const QDate& date) {
    return date.isValid() && date.year() >= 100 && date.year() <= 9999;
}

std::optional<QDate> endOfPeriod(const QDate& start, int months) {
    // Far beyond the range QDate itself stays valid, so check the year before and after.
    const long long targetYear = start.year() + (static_cast<long long>(start.month()) - 1 + months) / 12;
    if (targetYear < 99 || targetYear > 10000)
        return std::nullopt;
    const QDate end = start.addMonths(months).addDays(-1);
    if (!inDateRange(end))
        return std::nullopt;
    return end;
}

} // namespace lemo
