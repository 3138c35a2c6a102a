#pragma once
// Contract page 2: probation, training hours, monthly allowance per training year, vacation per
// calendar year and other agreements. The calendar years come from contract page 1's dates.
#include "core/rules/PageRules.h"

#include <memory>
#include <optional>

namespace lemo {

class Vertrag2Rules : public PageRules {
public:
    explicit Vertrag2Rules(const RulesContext& context);

    // Fills the vacation rows' years from page 3's start and end dates.
    void activated() override;
    InputErrors checkPage() override;
    // Minimum allowance, youth protection and minimum vacation, with the start and end dates of
    // page 3 and the birth date of page 2.
    QStringList forwardHints() override;

    // The vacation years: row 1 gets the start year text as it is, rows 2..5 the following years
    // up to the end year; later rows are emptied with their day counts. (Fehler 24) when a year
    // is no number.
    void fillVacationYears();
    // The training years that page 3's start and end dates reach (1 to 4); nullopt while a date
    // is missing or invalid.
    std::optional<int> trainingYears();
    // Vacation row 1..5 has a calendar year, so its days are asked for.
    bool vacationRowUsed(int row);

private:
    void checkAllowances(InputErrors& errors);
    void checkWorkingTime(InputErrors& errors);
};

std::unique_ptr<PageRules> makeVertrag2Rules(const RulesContext& context);

} // namespace lemo
