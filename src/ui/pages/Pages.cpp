#include "ui/pages/Pages.h"

#include "ui/pages/PageRules.h"
#include "ui/shell/Shell.h"

namespace lemo {

void addWizardPages(Shell&) {}

std::unique_ptr<PageRules> makePageRules(int, RulesContext) {
    return nullptr;
}

} // namespace lemo
