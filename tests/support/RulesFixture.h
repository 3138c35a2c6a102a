#pragma once
// Page-rules tests: every page's fields as plain values, settings of the test's own (the mode
// word) and one page's rules wired on them.
#include "core/PageFields.h"
#include "core/rules/PageRules.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"

#include <memory>
#include <QStringList>

namespace lemo::test {

// Sets each "name=value" on the page: an option button ("opt…") takes 0 or 1 as its state,
// any other control the value as its text.
void assign(PageFields& page, const QStringList& assignments);

// Rules is the page's rules class, for tests that call more than the PageRules interface.
template <class Rules = PageRules> class RulesFixture {
public:
    using Factory = std::unique_ptr<PageRules> (*)(const RulesContext&);

    // mode: the mode word the rules see ("intern", "ruva", …).
    explicit RulesFixture(Factory make, const QString& mode = {}) {
        settings.mode = mode;
        owned_ = make(RulesContext{pages, settings, postcodes(), [this] { return today; }});
        rules = dynamic_cast<Rules*>(owned_.get());
    }
    RulesFixture(const RulesFixture&) = delete;
    RulesFixture& operator=(const RulesFixture&) = delete;

    // The rules' own page.
    PageFields& page() { return pages.page(owned_->pageNumber()); }
    void set(const QStringList& assignments) { assign(page(), assignments); }

    MapWizardFields pages;
    Settings settings;
    // The rules' clock.
    QDate today = QDate::currentDate();
    Rules* rules = nullptr;

private:
    std::unique_ptr<PageRules> owned_;
};

} // namespace lemo::test
