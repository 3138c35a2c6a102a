#pragma once
// Application page 1: the addressed chamber, the responsible trainer, the company's staff
// figures, the apprentice's nationality, the medical examination and the vocational school.
#include "core/rules/PageRules.h"

namespace lemo {

class Antrag1Rules : public PageRules {
public:
    explicit Antrag1Rules(const RulesContext& context);

    // Chamber from the settings when empty, trainer from the company page, the current year.
    void activated() override;
    InputErrors checkPage() override;

private:
    void nationalityInterlock(const QString& changed);
    // The apprentice's birth date (page 2) and the start of training (page 3) show a minor.
    bool minorAtStart();
};

std::unique_ptr<PageRules> makeAntrag1Rules(const RulesContext& context);

} // namespace lemo
