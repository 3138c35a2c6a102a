#pragma once
// Page 2: the apprentice and, for a minor, the legal representative.
#include "ui/pages/WizardPage.h"

#include <functional>
#include <memory>

class QLineEdit;

namespace lemo {

class AzubiRules;
class CalendarPicker;

class frm2_Azubi : public WizardPage {
    Q_OBJECT
public:
    explicit frm2_Azubi(Shell& shell);
    ~frm2_Azubi() override;

    CalendarPicker* calendar() const { return calendar_; }

private:
    // Focus losses still arrive while the base classes tear the fields down; by then this page
    // and its rules are gone and the reaction must not run.
    AzubiRules& azubiRules() const;

    QLineEdit* birthDate_;
    CalendarPicker* calendar_;
};

} // namespace lemo
