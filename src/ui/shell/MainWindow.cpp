#include "ui/shell/MainWindow.h"

#include "refdata/Paths.h"
#include "ui/shell/ShellPage.h"

#include <QCloseEvent>
#include <QIcon>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lemo {

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("LEMO V06"));
    setWindowIcon(QIcon(programFile(QStringLiteral("gfx/lemo.png"))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_);
    // Fits a screen of 800 x 600 with the title bar and a task bar.
    setMinimumSize(760, 520);
    resize(800, 570);
}

void MainWindow::addPage(ShellPage* page) {
    stack_->addWidget(page);
}

void MainWindow::setCurrent(ShellPage* page) {
    stack_->setCurrentWidget(page);
    setWindowTitle(page->windowCaption());
}

ShellPage* MainWindow::current() const {
    return qobject_cast<ShellPage*>(stack_->currentWidget());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The title bar's close button is the page's end button; the shell decides.
    event->ignore();
    emit closeRequested();
}

} // namespace lemo
