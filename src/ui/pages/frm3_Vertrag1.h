#pragma once
// Contract page 1 ("Vertragsdaten - Seite 1"): occupation, duration, shortening with reasons,
// training period with its calendar.
#include "ui/pages/WizardPage.h"

class QGridLayout;
class QLineEdit;

namespace lemo {

class CalendarPicker;
class ClickLabel;
class Vertrag1Rules;
struct TextBoxDesign;

class frm3_Vertrag1 : public WizardPage {
    Q_OBJECT
public:
    explicit frm3_Vertrag1(Shell& shell);

    CalendarPicker* calendar() const { return calendar_; }

protected:
    // The names suggested for an occupation that is not listed, to take with a click.
    void hintsShown() override;

private:
    QLineEdit* addCaptionedBox(QGridLayout* grid, int row, const TextBoxDesign& design,
                               const QString& captionName);
    // Each returns its fields in keyboard order.
    QList<QWidget*> buildOccupationRows(QGridLayout* grid);
    QList<QWidget*> buildDurationRow(QGridLayout* grid);
    QList<QWidget*> buildShorteningRows(QGridLayout* grid);
    QList<QWidget*> buildPeriodRow(QGridLayout* grid);
    void buildCalendar();
    void connectFields();
    void pickDate(const QDate& date);
    void leftShortening();
    void replaceErrors(const QString& message);

    QLineEdit* occupation_ = nullptr;
    QLineEdit* specialisation_ = nullptr;
    QLineEdit* shortening_ = nullptr;
    QLineEdit* reasons_[3] = {};
    QLineEdit* start_ = nullptr;
    QList<QWidget*> buildFormRows(QGridLayout* grid);
    ClickLabel* shorteningHint_ = nullptr;
    ClickLabel* calendarPicture_ = nullptr;
    CalendarPicker* calendar_ = nullptr;
    Vertrag1Rules* vertrag1_ = nullptr;
};

} // namespace lemo
