#pragma once
// The top-level window that shows one page at a time.
#include <QWidget>

class QStackedWidget;

namespace lemo {

class ShellPage;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    void addPage(ShellPage* page);
    void setCurrent(ShellPage* page);
    ShellPage* current() const;

signals:
    // The user closed the window from the title bar.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* stack_;
    bool closing_ = false;
    friend class Shell;
};

} // namespace lemo
