#include "ui/controls/CalendarPicker.h"

#include "refdata/Dates.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTextCharFormat>

namespace lemo {

CalendarPicker::CalendarPicker(QWidget* page, QWidget* anchor, QWidget* toggle)
    : QCalendarWidget(page), anchor_(anchor), toggle_(toggle) {
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The toolkit's pure red weekend reaches only 4:1 on white; this red reads at 6:1.
    QTextCharFormat weekend = weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QColor(0xB0, 0x3A, 0x2E));
    setWeekdayTextFormat(Qt::Saturday, weekend);
    setWeekdayTextFormat(Qt::Sunday, weekend);
    setAutoFillBackground(true);
    hide();
    connect(this, &QCalendarWidget::clicked, this, &CalendarPicker::picked);
    connect(this, &QCalendarWidget::activated, this, &CalendarPicker::picked);
    // Leaving the page (another page, the main menu) closes the calendar with it.
    page->installEventFilter(this);
}

CalendarPicker::~CalendarPicker() {
    qApp->removeEventFilter(this);
}

QDate CalendarPicker::openingDate() const {
    if (auto* field = qobject_cast<QLineEdit*>(anchor_.data())) {
        if (const std::optional<QDate> typed = parseDate(field->text()))
            return *typed;
    }
    return defaultDate_ ? defaultDate_() : selectedDate();
}

void CalendarPicker::toggle() {
    if (isVisible()) {
        hide();
        return;
    }
    const QDate date = openingDate();
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
    placeBesideAnchor();
    show();
    raise();
}

void CalendarPicker::showEvent(QShowEvent* event) {
    QCalendarWidget::showEvent(event);
    // Clicks elsewhere and Escape are seen wherever they land while the calendar is open.
    qApp->installEventFilter(this);
}

void CalendarPicker::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QCalendarWidget::hideEvent(event);
}

bool CalendarPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Hide)
            hide();
        return QCalendarWidget::eventFilter(watched, event);
    }
    if (!isVisible())
        return QCalendarWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Judged by where the click is, not by who receives it: an ignored press travels on to
        // the parents. The picture toggles by itself; a click inside is the calendar's own.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const auto covers = [at](const QWidget* w) {
            return w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(at);
        };
        if (watched->isWidgetType() && !covers(this) && !covers(toggle_))
            hide();
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            window() == QApplication::activeWindow()) {
            hide();
            return true;
        }
        break;
    default:
        break;
    }
    return QCalendarWidget::eventFilter(watched, event);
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
