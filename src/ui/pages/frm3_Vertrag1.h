#pragma once
// Contract page 1 ("Vertragsdaten - Seite 1"): occupation, duration, shortening with reasons,
// training period with its calendar.
#include "ui/pages/WizardPage.h"

namespace lemo {

class CalendarPicker;
class Vertrag1Rules;

class frm3_Vertrag1 : public WizardPage {
    Q_OBJECT
public:
    explicit frm3_Vertrag1(Shell& shell);

    CalendarPicker* calendar() const { return calendar_; }

private:
    void pickDate(const QDate& date);
    void leftShortening();
    void leftStartDate();
    void replaceErrors(const QString& message);

    CalendarPicker* calendar_ = nullptr;
    Vertrag1Rules* vertrag1_ = nullptr;
};

} // namespace lemo
