#pragma once
// The closing page after the contract was saved: the remaining steps, the chamber's contact
// persons from the settings, and the buttons to produce the contract or start a new one.
#include "ui/pages/WizardPage.h"

class QHBoxLayout;
class QLabel;

namespace lemo {

class HoverButton;

class frmEnde : public WizardPage {
    Q_OBJECT
public:
    explicit frmEnde(Shell& shell);

    // "Vertrag erstellen": the print-out; the focus stays on the button.
    void cmdVertragErst_Click();
    // "Neu": empties every input page and returns to the main menu; the record stays.
    void cmdNeuEin_Click();

    static QString designHeading();

protected:
    void back() override;
    // Fills the contact area from the settings.
    void pageActivated() override;

private:
    QHBoxLayout* buildActions();
    QWidget* buildContacts();

    HoverButton* cmdVertragErst_;
    QLabel* Label2_;
    QLabel* names_[5];
};

} // namespace lemo
