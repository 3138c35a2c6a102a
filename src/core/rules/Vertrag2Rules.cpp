/*
 * Checks and prepares contract page 2, which covers probation, daily and weekly training hours,
 * allowances for four training years and up to five vacation rows. When the page is activated,
 * fillVacationYears reads the start and end dates from page 3 and writes calendar years into the
 * vacation rows. It also clears the rows that the dates no longer reach. checkPage gathers
 * InputErrors, each a message with the fields it points at, and adds checkAllowances and, only
 * while currentLaw() holds, checkWorkingTime. forwardHints packs page 3's dates, page 2's birth
 * date and this page's values into TrainingTerms for lawHints.
 */
#include "core/rules/Vertrag2Rules.h"

#include "core/ControlNames.h"
#include "core/TrainingLaw.h"
#include "refdata/Dates.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextUtils.h"

#include <optional>

namespace lemo {

namespace {
// The four probation options; checkPage reports 'Probezeit' missing when none is on and marks all
// four.
const QString kProbe[] = {control::numbered(control::optprobe, 1), control::numbered(control::optprobe, 2),
                          control::numbered(control::optprobe, 3), control::numbered(control::optprobe, 4)};
const QString kTaeglich = control::txttaegl;
const QString kWoechentlich = control::txtwoechentl;
// Allowance fields for training years 1 to 4, read in this order by checkAllowances and
// forwardHints.
const QString kVerguetung[] = {control::txtAJV(1), control::txtAJV(2), control::txtAJV(3),
                               control::txtAJV(4)};

// Name of row n in a numbered field family, used for the vacation rows 1 to 5 (the year and the
// two day counts).
QString row(const QString& stem, int n) {
    return control::numbered(stem, n);
}

// A year in the range a contract file's year fields hold (16-bit whole numbers); a larger
// number is no year at all.
std::optional<int> shortYear(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Non-numeric text or a value beyond −32768..32767 gives nullopt, which fillVacationYears
    // reports as Jahreszahlen.
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}
} // namespace

Vertrag2Rules::Vertrag2Rules(const RulesContext& context) : PageRules(context, 4) {}

void Vertrag2Rules::activated() {
    fillVacationYears();
}

void Vertrag2Rules::fillVacationYears() {
    const QString von = page(3).text(control::txtV1von);
    // The year part of tt.mm.jjjj, whatever the text really holds.
    const QString startText =
        von.isEmpty() ? today().toString(QStringLiteral("MM-dd-yyyy")).mid(6) : von.mid(6);
    const QString endText = page(3).text(control::txtV1bis).mid(6);
    // Row 1 gets the start text before any check, so even a text that is no year is shown there
    // when the fill then stops.
    fields().setText(row(control::txtuj, 1), startText);
    const std::optional<int> start = shortYear(startText);
    const std::optional<int> end = shortYear(endText);
    if (!start || !end) {
        showFailure(failure::Jahreszahlen);
        return;
    }
    // Rows 2 to 5 take start+1 to start+4, up to the end year. Example: start year Y and end year
    // Y+3 fill rows 2, 3 and 4, and row 5 is emptied together with its day counts.
    for (int k = 1; k <= 4; ++k) {
        const int year = *start + k;
        // Near the 16-bit limit the fill stops with the message, and the rows already written stay
        // as they are.
        if (year > 32767) {
            showFailure(failure::Jahreszahlen);
            return;
        }
        if (year <= *end) {
            fields().setText(row(control::txtuj, k + 1), QString::number(year));
        } else {
            // A year the training no longer touches (the dates were shortened): its row goes,
            // as the user cannot empty the computed year.
            for (const QString& field : {control::txtuj, control::txtuw, control::txtua})
                fields().setText(row(field, k + 1), QString());
        }
    }
}

// Counts the training years begun: the count grows while the start, moved on by that many years,
// still lies on or before the end, up to 4. A start on 1 August with an end on 31 July three years
// later gives 3, because the third anniversary falls after the end. An end before the start gives
// nullopt.
std::optional<int> Vertrag2Rules::trainingYears() {
    const std::optional<QDate> start = parseDate(page(3).text(control::txtV1von));
    const std::optional<QDate> end = parseDate(page(3).text(control::txtV1bis));
    if (!start || !end || *end < *start)
        return std::nullopt;
    int years = 1;
    while (years < 4 && start->addYears(years) <= *end)
        ++years;
    return years;
}

// True for any text in the row's year field, not only for years that fillVacationYears wrote.
bool Vertrag2Rules::vacationRowUsed(int n) {
    return !fields().isEmpty(row(control::txtuj, n));
}

InputErrors Vertrag2Rules::checkPage() {
    InputErrors errors;
    bool probation = false;
    for (const QString& option : kProbe)
        probation = probation || fields().isOn(option);
    if (!probation)
        errors.append(
            {QStringLiteral("'Probezeit' fehlt"), QStringList(std::begin(kProbe), std::end(kProbe))});
    if (fields().isEmpty(kWoechentlich))
        errors.append({QStringLiteral("'regelmäßige wöchentl. Ausbildungszeit' fehlt"), {kWoechentlich}});
    if (!isGermanNumber(fields().text(kWoechentlich)))
        errors.append(
            {QStringLiteral("'regelmäßige wöchentl. Ausbildungszeit' muss eine Zahl sein"), {kWoechentlich}});
    // A row with a year needs at least one of its two day counts; both fields are named, so the
    // user can fill either.
    for (int n = 1; n <= 5; ++n) {
        const QString year = fields().text(row(control::txtuj, n));
        if (!year.isEmpty() && fields().isEmpty(row(control::txtuw, n)) &&
            fields().isEmpty(row(control::txtua, n)))
            errors.append({QStringLiteral("'Urlaubsdauer' ") + year + QStringLiteral(" fehlt"),
                           {row(control::txtuw, n), row(control::txtua, n)}});
    }
    // These caps, 10 daily and 50 weekly, apply whatever the trainee's age; the age limits follow
    // in checkWorkingTime.
    if (germanNumber(fields().text(kTaeglich)) > 10)
        errors.append({QStringLiteral("'regelmäßige tägl. Ausbildungszeit' zu hoch!"), {kTaeglich}});
    if (germanNumber(fields().text(kWoechentlich)) > 50)
        errors.append({QStringLiteral("'regelmäßige wöchentl. Ausbildungszeit' zu hoch!"), {kWoechentlich}});
    checkAllowances(errors);
    if (currentLaw())
        checkWorkingTime(errors);
    return errors;
}

// The training time is part of every contract; its limits are those of working time.
void Vertrag2Rules::checkWorkingTime(InputErrors& errors) {
    if (fields().isEmpty(kTaeglich))
        errors.append({QStringLiteral("'regelmäßige tägl. Ausbildungszeit' fehlt"), {kTaeglich}});
    // An unknown age skips every age limit. A minor is held to both the daily and the weekly
    // limit, an adult only to the weekly one. Hours that do not read as numbers skip their limit.
    const std::optional<bool> minor = minorAtTrainingStart();
    const std::optional<double> daily = readGermanNumber(fields().text(kTaeglich));
    const std::optional<double> weekly = readGermanNumber(fields().text(kWoechentlich));
    if (minor && *minor) {
        if (daily && *daily > kMinorDailyHours)
            errors.append({QStringLiteral("'regelmäßige tägl. Ausbildungszeit' über 8,5 Stunden: für "
                                          "Jugendliche unzulässig (§ 8 JArbSchG)"),
                           {kTaeglich}});
        if (weekly && *weekly > kMinorWeeklyHours)
            errors.append({QStringLiteral("'regelmäßige wöchentl. Ausbildungszeit' über 40 Stunden: für "
                                          "Jugendliche unzulässig (§ 8 JArbSchG)"),
                           {kWoechentlich}});
    } else if (minor && weekly && *weekly > kAdultWeeklyHours) {
        errors.append({QStringLiteral("'regelmäßige wöchentl. Ausbildungszeit' über 48 Stunden: unzulässig "
                                      "(§ 3 ArbZG)"),
                       {kWoechentlich}});
    }
}

void Vertrag2Rules::checkAllowances(InputErrors& errors) {
    // A missing allowance is never reported: a contract may start in a later training year.
    if (fields().isEmpty(kVerguetung[0]) || fields().isEmpty(kVerguetung[1]))
        return;
    bool notRising = false;
    bool outOfRange = false;
    QStringList notRisingFields;
    QStringList outOfRangeFields;
    double previous = 0;
    // The first two years are always checked. From the third year on, the first empty field ends
    // the loop, so a later year after an empty one is not looked at.
    for (int year = 0; year < 4; ++year) {
        if (year >= 2 && fields().isEmpty(kVerguetung[year]))
            break;
        const double amount = germanNumber(fields().text(kVerguetung[year]));
        // Each amount must exceed the one before it; the first year only sets the base for the
        // second.
        if (year > 0 && amount <= previous) {
            notRising = true;
            notRisingFields << kVerguetung[year];
        }
        // The lower bound grows with the index: 100 for the first year and 103 for the fourth. The
        // upper bound is 3000 for every year.
        if (amount < 100 + year || amount > 3000) {
            outOfRange = true;
            outOfRangeFields << kVerguetung[year];
        }
        previous = amount;
    }
    if (notRising)
        errors.append(
            {QStringLiteral("'monatl. Ausbildungsvergütung' muss im folgenden Ausbildungsjahr höher "
                            "sein, als im vorherigen."),
             notRisingFields});
    if (outOfRange)
        errors.append({QStringLiteral(
                           "Höhe 'monatl. Ausbildungsvergütung' - gesetzliche Regelungen beachten!\n"
                           "Bei Eintritt in späteres Ausbildungsjahr entsprechende(s) Feld(er) leer lassen!"),
                       outOfRangeFields});
}

QStringList Vertrag2Rules::forwardHints() {
    // Only the dates are parsed here; allowances, hours and vacation rows are passed on as the
    // texts the user typed.
    TrainingTerms terms;
    terms.start = parseDate(page(3).text(control::txtV1von));
    terms.end = parseDate(page(3).text(control::txtV1bis));
    terms.birth = parseDate(page(2).text(control::txtAzubiGebD));
    for (int year = 0; year < 4; ++year)
        terms.allowances[year] = fields().text(kVerguetung[year]);
    terms.dailyHours = fields().text(kTaeglich);
    terms.weeklyHours = fields().text(kWoechentlich);
    for (int n = 1; n <= 5; ++n)
        terms.vacation[n - 1] = {fields().text(row(control::txtuj, n)), fields().text(row(control::txtuw, n)),
                                 fields().text(row(control::txtua, n))};
    terms.collectiveAgreement = fields().isOn(control::chkTarif);
    terms.agreementName = fields().text(control::txtTarifName);
    return lawHints(terms, MinimumAllowanceTable::shipped());
}

std::unique_ptr<PageRules> makeVertrag2Rules(const RulesContext& context) {
    return std::make_unique<Vertrag2Rules>(context);
}

} // namespace lemo
