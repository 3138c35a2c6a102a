#pragma once
// A month calendar that pops up beside its date field when the calendar picture is clicked and
// hides again when a day is picked or the picture is clicked once more.
#include <QCalendarWidget>
#include <QPointer>

namespace lemo {

class CalendarPicker : public QCalendarWidget {
    Q_OBJECT
public:
    // anchor: the date field the calendar appears beside; it must share the calendar's parent
    // window.
    CalendarPicker(QWidget* page, QWidget* anchor);

    void setPresetDate(const QDate& date) { setSelectedDate(date); }
    // Shows the calendar beside its field, or hides it.
    void toggle();

signals:
    // The user picked a day (click, or Enter on the keyboard).
    void picked(const QDate& date);

private:
    void placeBesideAnchor();
    QPointer<QWidget> anchor_;
};

} // namespace lemo
