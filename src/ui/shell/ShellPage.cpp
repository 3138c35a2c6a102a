/*
 * Finds and focuses a page's first reachable tab stop, and titles every page with the product
 * title by default.
 */
#include "ui/shell/ShellPage.h"

#include "refdata/Version.h"

namespace lemo {

QWidget* ShellPage::firstTabStop(QWidget* container) {
    // The focus chain is circular: the walk ends on coming back to container and skips controls
    // outside it.
    for (QWidget* w = container->nextInFocusChain(); w && w != container; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(container))
            return w;
    }
    return nullptr;
}

QString ShellPage::windowCaption() const {
    return productTitle();
}

void ShellPage::focusFirstField() {
    if (QWidget* first = firstTabStop(this))
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace lemo
