#pragma once
// Page 2: the apprentice and, for a minor, the legal representative.
#include "ui/pages/WizardPage.h"

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace lemo {

class AzubiRules;
class CalendarPicker;
class CaptionedRows;
class ClickLabel;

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

    void buildApprenticeBoxes();
    void buildGenderFrame();
    void buildRepresentativeBoxes();
    void layOutGender();
    void layOutApprentice(CaptionedRows& rows);
    void layOutRepresentative(CaptionedRows& rows);
    void buildCalendar();

    QLineEdit* surname_;
    QLineEdit* firstName_;
    QLineEdit* street_;
    QLineEdit* number_;
    QLineEdit* postcode_;
    QLineEdit* town_;
    QLineEdit* birthDate_;
    QLineEdit* birthPlace_;
    QLineEdit* phone_;
    QLineEdit* email_;
    QGroupBox* gender_;
    QRadioButton* male_;
    QRadioButton* female_;
    QRadioButton* diverse_;
    QRadioButton* unstated_;
    QLineEdit* repName_;
    QLineEdit* repStreet_;
    QLineEdit* repNumber_;
    QLineEdit* repPostcode_;
    QLineEdit* repTown_;
    QLineEdit* repPhone_;
    QLineEdit* repEMail_;
    QLineEdit* rep2Name_;
    QLineEdit* rep2Street_;
    QLineEdit* rep2Number_;
    QLineEdit* rep2Postcode_;
    QLineEdit* rep2Town_;
    QLineEdit* rep2Phone_;
    QLineEdit* rep2EMail_;
    QCheckBox* rep2SameAddress_;
    ClickLabel* calendarPicture_;
    ClickLabel* hint_;
    CalendarPicker* calendar_;
};

} // namespace lemo
