#pragma once
// Contract page 1: occupation, regular duration, shortening with its reasons and the training
// period. The end date is never typed; it follows start date, duration and shortening. The
// occupation may come from the program folder's list, which brings its standard duration.
#include "core/rules/PageRules.h"

#include <memory>

namespace lemo {

class Vertrag1Rules : public PageRules {
public:
    explicit Vertrag1Rules(const RulesContext& context);

    // Shortening empty → "0"; then the reason fields follow the shortening.
    void activated() override;
    InputErrors checkPage() override;
    // Standard duration, specialisation, unlisted occupation and the shortening's reason and size.
    QStringList forwardHints() override;

    // A name chosen from the offered occupations: selects the occupation's standard duration when
    // it is one of the three. False, changing nothing, when the list does not hold the name.
    bool chooseOccupation(const QString& name);
    // The listed names the hint on an unlisted occupation in txtV1Ausb suggests.
    QStringList suggestedOccupations();
    // One of them taken: into txtV1Ausb, with its standard duration as chooseOccupation does.
    bool takeOccupation(const QString& name);
    // The specialisations of the occupation in txtV1Ausb, as the list has them now.
    QStringList specialisations();

    // txtV1bis = txtV1von + (duration − shortening) months − 1 day. An empty shortening becomes
    // "0" first. A result outside the date range leaves the end date empty.
    void EndeBerechnen();
    // Reason fields enabled while the shortening is above 0, otherwise disabled and emptied.
    void applyReasonState();

    // 42, 36 or 24 from the selected duration option, 0 without one.
    int durationMonths();
    void checkCurrentTerms(InputErrors& errors);
    // Whole months of the shortening text: its leading number, fraction dropped.
    static long long shorteningMonths(const QString& text);

    // The single message that replaces the error list when a field is left with a bad value;
    // empty when the value is fine.
    static QString shorteningLeftMessage(const QString& text);

private:
    void shorteningChanged();
    void startDateChanged();
    void durationChanged();
};

std::unique_ptr<PageRules> makeVertrag1Rules(const RulesContext& context);

} // namespace lemo
