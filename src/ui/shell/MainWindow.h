#pragma once
// The top-level window that shows one page at a time.
#include <QWidget>

class QScrollArea;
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
    // Sizes the window to wanted, or smaller to fit a screen of this size; the pages scroll
    // where the window is smaller than they need.
    void fitScreen(const QSize& screen, const QSize& wanted = QSize(800, 570));

signals:
    // The user closed the window from the title bar.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QScrollArea* scroll_;
    QStackedWidget* stack_;
    bool closing_ = false;
    friend class Shell;
};

} // namespace lemo
