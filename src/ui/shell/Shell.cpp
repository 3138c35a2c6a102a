#include "ui/shell/Shell.h"

#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "ui/controls/ActivationWatcher.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

namespace lemo {

int pageNumber(PageId id) {
    const int n = static_cast<int>(id);
    return n >= 1 && n <= 6 ? n : 0;
}

PageId inputPage(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    return static_cast<PageId>(number);
}

Shell::Shell()
    : window_(std::make_unique<MainWindow>()), errors_(std::make_unique<frmMeld1>()),
      hint_(std::make_unique<frmHinweis>()), help_(std::make_unique<frmHilfe>()),
      lawHints_(std::make_unique<frmGesetzHinweise>()) {
    // Belongs to the main window: opens over it and stays above it.
    errors_->setParent(window_.get(), errors_->windowFlags());
    new ActivationWatcher(window_.get(), [this] { runActivation(); });
    connect(window_.get(), &MainWindow::closeRequested, this, [this] {
        const int number = pageNumber(current_);
        if (number)
            endFromPage(number);
        else
            UnloadForms();
    });
}

Shell::~Shell() = default;

MainWindow& Shell::window() const {
    return *window_;
}
frmMeld1& Shell::errors() const {
    return *errors_;
}
frmHinweis& Shell::hint() const {
    return *hint_;
}
frmHilfe& Shell::help() const {
    return *help_;
}
frmGesetzHinweise& Shell::lawHints() const {
    return *lawHints_;
}

void Shell::addPage(PageId id, ShellPage* page) {
    pages_[id] = page;
    window_->addPage(page);
}

ShellPage* Shell::page(PageId id) const {
    const auto it = pages_.find(id);
    return it == pages_.end() ? nullptr : it->second.data();
}

void Shell::showPage(PageId id) {
    ShellPage* target = page(id);
    if (!target)
        return;
    const PageId from = current_;
    current_ = id;
    window_->setCurrent(target);
    if (!window_->isVisible())
        window_->show();
    target->focusFirstField();
    runActivation();
    emit pageChanged(from, id);
}

void Shell::runActivation() {
    if (ShellPage* current = page(current_))
        current->activated();
}

void Shell::clearContract() {
    leeren(fields_);
    loadedContract.clear();
}

void Shell::showHelp() {
    help_->showWindow();
}

void Shell::endFromPage(int number) {
    BeendenSeite = number;
    UnloadForms();
}

bool Shell::UnloadForms() {
    if (BeendenSeite >= 1 && BeendenSeite <= 6 &&
        showMessage(MsgIcon::None, QStringLiteral("LEMO beenden"),
                    QStringLiteral("Vertrag wurde nicht gespeichert. Trotzdem beenden?"),
                    MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    errors_->hide();
    hint_->hide();
    help_->hide();
    lawHints_->hide();
    window_->closing_ = true;
    window_->close();
    ended_ = true;
    emit programEnded();
    return true;
}

} // namespace lemo
