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

#include <utility>

namespace lemo {

int pageNumber(PageId id) {
    const int n = static_cast<int>(id);
    return n >= 1 && n <= 6 ? n : 0;
}

PageId inputPage(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    return static_cast<PageId>(number);
}

Shell::Shell() : window_(std::make_unique<MainWindow>()) {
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
    if (!errors_) {
        errors_ = std::make_unique<frmMeld1>();
        // Belongs to the main window: opens over it and stays above it.
        errors_->setParent(window_.get(), errors_->windowFlags());
    }
    return *errors_;
}
frmHinweis& Shell::hint() const {
    if (!hint_)
        hint_ = std::make_unique<frmHinweis>();
    return *hint_;
}
frmHilfe& Shell::help() const {
    if (!help_)
        help_ = std::make_unique<frmHilfe>();
    return *help_;
}
frmGesetzHinweise& Shell::lawHints() const {
    if (!lawHints_)
        lawHints_ = std::make_unique<frmGesetzHinweise>();
    return *lawHints_;
}

WidgetWizardFields& Shell::fields() {
    buildPages();
    return fields_;
}

void Shell::addPage(PageId id, ShellPage* page) {
    pages_[id] = page;
    window_->addPage(page);
}

void Shell::setPageBuilder(std::function<void()> build) {
    pageBuilder_ = std::move(build);
}

void Shell::buildPages() {
    // Taken out first: the pages ask for the fields while they are built.
    if (const std::function<void()> build = std::exchange(pageBuilder_, nullptr))
        build();
}

ShellPage* Shell::page(PageId id) {
    auto it = pages_.find(id);
    if (it == pages_.end() && pageBuilder_) {
        buildPages();
        it = pages_.find(id);
    }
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
    // The additions of a contract loaded before (its state, keys of a later version) are not
    // this new contract's; its lines are written afresh from the emptied pages anyway.
    contract_.additions = {};
    loadedContract.clear();
}

void Shell::showHelp() {
    help().showWindow();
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
    const auto hideMade = [](auto& window) {
        if (window)
            window->hide();
    };
    hideMade(errors_);
    hideMade(hint_);
    hideMade(help_);
    hideMade(lawHints_);
    window_->closing_ = true;
    window_->close();
    ended_ = true;
    emit programEnded();
    return true;
}

} // namespace lemo
