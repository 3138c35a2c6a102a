#pragma once
// Contract page 2 ("Vertragsdaten - Seite 2"): probation, training hours, allowance, vacation
// and other agreements.
#include "ui/pages/WizardPage.h"

namespace lemo {

class frm4_Vertrag2 : public WizardPage {
    Q_OBJECT
public:
    explicit frm4_Vertrag2(Shell& shell);
};

} // namespace lemo
