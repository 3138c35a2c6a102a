#include "ui/shell/MainWindow.h"

#include "refdata/Paths.h"
#include "refdata/Version.h"
#include "ui/shell/ShellPage.h"

#include <QCloseEvent>

#include <algorithm>
#include <QIcon>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lemo {

namespace {
// Fits a screen of 800 x 600 with the title bar and a task bar.
constexpr QSize kPageSize(760, 520);
} // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(productTitle());
    setWindowIcon(QIcon(programFile(QStringLiteral("gfx/lemo.png"))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrPages"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setFocusPolicy(Qt::NoFocus);
    stack_ = new QStackedWidget;
    // What a page needs without scrolling; a smaller window scrolls the whole page.
    stack_->setMinimumSize(kPageSize);
    scroll_->setWidget(stack_);
    layout->addWidget(scroll_);
    setMinimumSize(320, 240);
    resize(800, 570);
}

void MainWindow::fitScreen(const QSize& screen, const QSize& wanted) {
    // Room for the title bar and a task bar.
    resize(std::min(wanted.width(), screen.width()), std::min(wanted.height(), screen.height() - 40));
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
