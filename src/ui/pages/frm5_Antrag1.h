#pragma once
// Application page 1 ("Antragsdaten - Seite 1"): chamber, trainer, company figures, the
// apprentice's nationality, medical examination and vocational school.
#include "ui/pages/WizardPage.h"

namespace lemo {

class CalendarPicker;

class frm5_Antrag1 : public WizardPage {
    Q_OBJECT
public:
    explicit frm5_Antrag1(Shell& shell);

    CalendarPicker* calendar() const { return calAusbGeb_; }

private:
    CalendarPicker* calAusbGeb_;
};

} // namespace lemo
