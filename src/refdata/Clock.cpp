/*
 * Keeps a date override that today() prefers over the system date while it is valid.
 */
#include "refdata/Clock.h"

namespace lemo {

namespace {
QDate todayOverride;
}

QDate today() {
    return todayOverride.isValid() ? todayOverride : QDate::currentDate();
}

void setToday(const QDate& date) {
    todayOverride = date;
}

} // namespace lemo
