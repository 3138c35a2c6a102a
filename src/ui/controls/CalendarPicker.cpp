#include "ui/controls/CalendarPicker.h"

#include <QLocale>

namespace lemo {

CalendarPicker::CalendarPicker(QWidget* page, QWidget* anchor) : QCalendarWidget(page), anchor_(anchor) {
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setAutoFillBackground(true);
    hide();
    connect(this, &QCalendarWidget::clicked, this, &CalendarPicker::picked);
    connect(this, &QCalendarWidget::activated, this, &CalendarPicker::picked);
}

void CalendarPicker::toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    placeBesideAnchor();
    show();
    raise();
}

void CalendarPicker::placeBesideAnchor() {
    QWidget* page = parentWidget();
    if (!anchor_ || !page)
        return;
    resize(sizeHint().expandedTo(QSize(260, 180)));
    // Right of the field, or below it when there is no room, kept inside the page.
    QPoint at = anchor_->mapTo(page, QPoint(anchor_->width() + 28, 0));
    if (at.x() + width() > page->width())
        at = anchor_->mapTo(page, QPoint(0, anchor_->height() + 2));
    at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - height())));
    move(at);
}

} // namespace lemo
