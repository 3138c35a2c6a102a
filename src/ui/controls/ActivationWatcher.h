#pragma once
// Tells when a top-level window becomes active again after the user switched to another window
// of the program, also when another application came in between. Showing a window is not
// reported (the one who shows it runs what is due), nor is the return from a modal dialog of the
// program's own or straight back from another application.
#include <functional>
#include <QObject>

class QWidget;

namespace lemo {

class ActivationWatcher : public QObject {
    Q_OBJECT
public:
    ActivationWatcher(QWidget* window, std::function<void()> onActivated);
    ~ActivationWatcher() override;
    ActivationWatcher(const ActivationWatcher&) = delete;
    ActivationWatcher& operator=(const ActivationWatcher&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void()> onActivated_;
    bool away_ = false;
};

} // namespace lemo
