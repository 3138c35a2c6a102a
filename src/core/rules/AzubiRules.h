#pragma once
// The apprentice page: the legal representative's block follows the apprentice's age, the
// birth place is asked only in the "ruva" mode, and the forward checks.
#include "core/rules/PageRules.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QStringList>

namespace lemo {

class AzubiRules : public PageRules {
public:
    explicit AzubiRules(const RulesContext& context);

    // The representative's six text boxes.
    static const QStringList& representativeFields();
    // Everything shown and hidden together: the six boxes, their labels and the hint picture.
    static const QStringList& representativeBlock();
    // E-mail of the first and everything of the second representative: asked for a minor, none
    // of it marked mandatory.
    static const QStringList& optionalRepresentativeFields();

    void activated() override;
    InputErrors checkPage() override;
    void forwardAccepted() override;

    // Shows the representative block for a minor, hides it for an adult and while the birth
    // date is empty; a date being typed (unreadable) changes nothing.
    void updateRepresentative();
    // Completed years from the birth date to today; nullopt when the text is no date.
    std::optional<int> age();
    // A postcode field lost the focus: its town field gets the directory's town, or nothing.
    void postcodeLeft(const QString& postcodeField);

    // Called with every readable birth date the representative update sees (the calendar
    // follows it).
    void setBirthDateListener(std::function<void(const QDate&)> listener) { listener_ = std::move(listener); }

private:
    static const QList<std::pair<QString, QString>>& addressPairs();
    void followApprenticeAddress();
    void checkRepresentativesReachable(InputErrors& errors);
    std::function<void(const QDate&)> listener_;
};

std::unique_ptr<PageRules> makeAzubiRules(const RulesContext& context);

} // namespace lemo
