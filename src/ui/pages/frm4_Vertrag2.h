#pragma once
// Contract page 2 ("Vertragsdaten - Seite 2"): probation, training hours, allowance, vacation
// and other agreements.
#include "ui/pages/WizardPage.h"

#include <QList>

namespace lemo {

class frm4_Vertrag2 : public WizardPage {
    Q_OBJECT
public:
    explicit frm4_Vertrag2(Shell& shell);

protected:
    // Only the training years and the vacation rows the contract's dates reach are asked for.
    void pageActivated() override;

private:
    QList<QWidget*> allowances_;   // training years 1 to 4
    QList<QWidget*> vacationDays_; // per row: Werktage, Arbeitstage
};

} // namespace lemo
