#pragma once
// Application page 2: school-leaving qualification, pre-vocational measures, previous
// training, the training year of entry and public funding.
#include "core/rules/PageRules.h"

namespace lemo {

class Antrag2Rules : public PageRules {
public:
    explicit Antrag2Rules(const RulesContext& context);

    // The funding boxes follow the funding option; an empty training year becomes "1".
    void activated() override;
    InputErrors checkPage() override;

private:
    void noMeasures();
    void noPreviousTraining();
    void previousTraining(const QString& box, const QString& asWhat);
    void fundingChosen(bool funded);
};

std::unique_ptr<PageRules> makeAntrag2Rules(const RulesContext& context);

} // namespace lemo
