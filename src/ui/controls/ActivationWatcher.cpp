#include "ui/controls/ActivationWatcher.h"

#include "ui/controls/ModalGuard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace lemo {

ActivationWatcher::ActivationWatcher(QWidget* window, std::function<void()> onActivated)
    : QObject(window), onActivated_(std::move(onActivated)) {
    window->installEventFilter(this);
}

bool ActivationWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        // Only a switch to another window of the program counts; coming back from another
        // application or from one of our modal dialogs is no new activation.
        away_ = !ModalGuard::active() && QApplication::activeWindow() != nullptr;
    } else if (event->type() == QEvent::WindowActivate) {
        const bool returning = away_;
        away_ = false;
        if (returning && onActivated_)
            onActivated_();
    } else if (event->type() == QEvent::Hide) {
        away_ = false;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace lemo
