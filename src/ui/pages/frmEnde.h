#pragma once
// The closing page after the contract was saved: the remaining steps, the chamber's contact
// persons from the settings, and the buttons to produce the contract or start a new one.
#include "ui/pages/WizardPage.h"

class QLabel;

namespace lemo {

class frmEnde : public WizardPage {
    Q_OBJECT
public:
    explicit frmEnde(Shell& shell);

    // "Vertrag erstellen": a fresh copy of the form-data template, then the print-out.
    void cmdVertragErst_Click();
    // "Neu": empties every input page and returns to the main menu; the record stays.
    void cmdNeuEin_Click();

    static QString designHeading();

protected:
    void back() override;
    // Fills the contact area from the settings.
    void pageActivated() override;

private:
    QLabel* Label2_;
    QLabel* names_[5];
};

} // namespace lemo
