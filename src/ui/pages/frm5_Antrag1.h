#pragma once
// Application page 1 ("Antragsdaten - Seite 1"): chamber, trainer, company figures, the
// apprentice's nationality, medical examination and vocational school.
#include "ui/pages/WizardPage.h"

class QGroupBox;
class QLineEdit;
class QVBoxLayout;

namespace lemo {

class CalendarPicker;
class ClickLabel;

class frm5_Antrag1 : public WizardPage {
    Q_OBJECT
public:
    explicit frm5_Antrag1(Shell& shell);

    CalendarPicker* calendar() const { return calendar_; }

private:
    // Each adds its part of the page and returns its fields in keyboard order.
    QList<QWidget*> addAddressee(QVBoxLayout* outer);
    QList<QWidget*> addTrainer(QVBoxLayout* column);
    QList<QWidget*> addCompanyFigures(QVBoxLayout* column);
    QList<QWidget*> addApprentice(QVBoxLayout* column);
    QList<QWidget*> addNationality(QGroupBox* apprentice, QVBoxLayout* layout);
    QList<QWidget*> addMedicalExamination(QGroupBox* apprentice, QVBoxLayout* layout);
    QList<QWidget*> addVocationalSchool(QGroupBox* apprentice, QVBoxLayout* layout);
    void buildCalendar();

    QLineEdit* birthDate_ = nullptr;
    ClickLabel* calendarPicture_ = nullptr;
    QGroupBox* examFrame_ = nullptr;
    ClickLabel* examHint_ = nullptr;
    CalendarPicker* calendar_ = nullptr;
};

} // namespace lemo
