#include "ui/controls/ActivationWatcher.h"

#include "ui/controls/ModalGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lemo {

ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> onActivated)
    : QObject(window), window_(window), onActivated_(std::move(onActivated)) {
    // Every window's activation is seen: another window of the program that became active
    // after the user came back from another application still makes this one "away".
    qApp->installEventFilter(this);
}

ActivationWatcher::~ActivationWatcher() {
    qApp->removeEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::WindowDeactivate && type != QEvent::Hide)
        return QObject::eventFilter(watched, event);
    if (watched != window_) {
        // Another window of the program became active; our own modal dialogs do not count.
        if (type == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && window_->isVisible() && !ModalGuard::active())
            away_ = true;
    } else if (type == QEvent::WindowDeactivate) {
        // Only a switch to another window of the program counts; coming back from another
        // application or from one of our modal dialogs is no new activation.
        away_ = !ModalGuard::active() && QApplication::activeWindow() != nullptr;
    } else if (type == QEvent::WindowActivate) {
        const bool returning = away_;
        away_ = false;
        if (returning && onActivated_)
            onActivated_();
    } else {
        away_ = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lemo
