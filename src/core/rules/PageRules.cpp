/*
 * Shared pieces of the page rules: the date-format error text, the law and age questions that read
 * pages 2 and 3 whichever page asks, the sex-option check, and the factory that maps page numbers
 * 1..6 to their rules.
 */
#include "core/rules/PageRules.h"

#include "core/ControlNames.h"
#include "core/rules/Antrag1Rules.h"
#include "core/rules/Antrag2Rules.h"
#include "core/rules/AzubiRules.h"
#include "core/rules/BetriebRules.h"
#include "core/rules/Vertrag1Rules.h"
#include "core/rules/Vertrag2Rules.h"
#include "core/TrainingLaw.h"
#include "refdata/Dates.h"

namespace lemo {

QString dateFormatError(const QString& caption) {
    // E.g. the caption "Geburtsdatum" gives "'Geburtsdatum': Datumsformat ungültig!" followed by
    // the format line.
    return u'\'' + caption +
           QStringLiteral("': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden.");
}

bool PageRules::currentLaw() {
    // Both dates come from page 3; an unreadable text is passed on as nullopt for
    // currentLawApplies to fall back on the next date.
    return currentLawApplies(parseDate(page(3).text(control::txtAbschluss)),
                             parseDate(page(3).text(control::txtV1von)), today());
}

std::optional<bool> PageRules::minorAtTrainingStart() {
    const std::optional<QDate> birth = parseDate(page(2).text(control::txtAzubiGebD));
    if (!birth)
        return std::nullopt;
    const std::optional<QDate> start = parseDate(page(3).text(control::txtV1von));
    // An unreadable or empty start date falls back to today.
    return AlterInJahren(*birth, start ? *start : today()) < kAdultAge;
}

bool isGenderChosen(const PageFields& page) {
    using namespace control;
    return page.isOn(optM) || page.isOn(optW) || page.isOn(optD) || page.isOn(optX);
}

QStringList PageRules::forwardChecks() {
    QStringList texts;
    // Runs the full checkPage, so its field rewrites happen here too; the field lists are dropped.
    for (const InputError& error : checkPage())
        texts << error.text;
    return texts;
}

std::unique_ptr<PageRules> makePageRules(int pageNumber, const RulesContext& context) {
    switch (pageNumber) {
    case 1:
        return makeBetriebRules(context);
    case 2:
        return makeAzubiRules(context);
    case 3:
        return makeVertrag1Rules(context);
    case 4:
        return makeVertrag2Rules(context);
    case 5:
        return makeAntrag1Rules(context);
    case 6:
        return makeAntrag2Rules(context);
    default:
        // Any number outside 1..6 gives no rules.
        return nullptr;
    }
}

} // namespace lemo
