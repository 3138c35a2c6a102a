#pragma once
// The behaviour of one input page, written against PageFields so that the desktop pages and
// the command line share it: what happens when the page becomes active, how its controls react
// to changes, and the checks of its forward button.
#include "core/PageFields.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QStringList>

namespace lemo {

// Everything the rules read besides the pages: given by whoever runs them, so that the desktop
// program, the command line and the tests each decide on settings, postcodes and the date.
// One entry of the error list and the controls it is about; the first of them gets the focus
// when the list is closed. An entry about the page as a whole names no control.
struct InputError {
    QString text;
    QStringList fields;
};
using InputErrors = QList<InputError>;

// The entry for a date field whose text is no date; caption: the field's caption.
QString dateFormatError(const QString& caption);

// One of the sex options (männlich, weiblich, divers, ohne Angabe) of the page is chosen.
bool isGenderChosen(const PageFields& page);

struct RulesContext {
    WizardFields& pages;
    const Settings& settings;
    const PostcodeDirectory& postcodes;
    std::function<QDate()> today;
};

class PageRules {
public:
    PageRules(const RulesContext& context, int pageNumber) : context_(context), number_(pageNumber) {}
    virtual ~PageRules() = default;
    PageRules(const PageRules&) = delete;
    PageRules& operator=(const PageRules&) = delete;

    int pageNumber() const { return number_; }

    // The page becomes the active window (shown, or its window reactivated).
    virtual void activated() {}
    // The forward button's checks, all of them, in order: one entry per error-list entry (an
    // entry may hold several lines joined by "\n"). May rewrite fields (dates to tt.mm.jjjj).
    virtual InputErrors checkPage() = 0;
    // checkPage()'s texts alone, as the error window and `lemo check` list them.
    QStringList forwardChecks();
    // What the law says and the page does not: one German sentence each. Never blocks; the
    // wizard asks for them only once checkPage() found no errors.
    virtual QStringList forwardHints() { return {}; }
    // The forward press found no errors; runs before the next page is shown.
    virtual void forwardAccepted() {}

protected:
    PageFields& fields() { return context_.pages.page(number_); }
    PageFields& page(int number) { return context_.pages.page(number); }
    WizardFields& pages() { return context_.pages; }
    const Settings& settings() const { return context_.settings; }
    const PostcodeDirectory& postcodes() const { return context_.postcodes; }
    QDate today() const { return context_.today(); }
    // The contract is concluded under the law in force since August 2024 (by its conclusion
    // date, else its start, else today).
    bool currentLaw();
    // Whether the apprentice is under 18 at the start (today without a start); nullopt without
    // a readable birth date.
    std::optional<bool> minorAtTrainingStart();

private:
    RulesContext context_;
    int number_;
};

// The rules of input page 1..6, with their change reactions connected to context.pages.
std::unique_ptr<PageRules> makePageRules(int pageNumber, const RulesContext& context);

} // namespace lemo
