#pragma once
// A month calendar that pops up beside its date field when the calendar picture is clicked. It
// opens at the date in the field, else at the page's default date; it closes when a day is
// picked, when the picture is clicked once more, on Escape, on a click anywhere else and when
// its page is hidden.
#include <QCalendarWidget>
#include <QPointer>

#include <functional>

namespace lemo {

class CalendarPicker : public QCalendarWidget {
    Q_OBJECT
public:
    // anchor: the date field the calendar appears beside; toggle: the picture that opens and
    // closes it. Both must share the calendar's parent window.
    CalendarPicker(QWidget* page, QWidget* anchor, QWidget* toggle);
    ~CalendarPicker() override;

    void setPresetDate(const QDate& date) { setSelectedDate(date); }
    // The date the calendar opens at while the field holds no date (evaluated at each opening).
    void setDefaultDate(std::function<QDate()> date) { defaultDate_ = std::move(date); }
    // Shows the calendar beside its field, or hides it.
    void toggle();

signals:
    // The user picked a day (click, or Enter on the keyboard).
    void picked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void placeBesideAnchor();
    QDate openingDate() const;
    QPointer<QWidget> anchor_;
    QPointer<QWidget> toggle_;
    std::function<QDate()> defaultDate_;
};

} // namespace lemo
