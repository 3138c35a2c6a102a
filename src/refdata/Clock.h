#pragma once
// The program's notion of "today": the system clock unless the command line or a test sets a
// date. Rules do not read it; they get a clock through their context.
#include <QDate>

namespace lemo {

QDate today();
// An invalid date restores the system clock.
void setToday(const QDate& date);

} // namespace lemo
