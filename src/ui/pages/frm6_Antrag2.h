#pragma once
// Application page 2 ("Antragsdaten - Seite 2"): school and previous training, training year of
// entry and public funding. Its forward button saves the contract and leads to the closing page.
#include "ui/pages/WizardPage.h"

namespace lemo {

class frm6_Antrag2 : public WizardPage {
    Q_OBJECT
public:
    explicit frm6_Antrag2(Shell& shell);

protected:
    // Stores all pages in the record, asks for the file name and saves; the closing page only
    // follows a written file.
    void proceed() override;
};

} // namespace lemo
