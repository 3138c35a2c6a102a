/*
 * Turns the typed contract terms into German hint sentences that never block. occupationHints runs
 * the listed-occupation checks and then the shortening checks, and lawHints runs the allowance,
 * hours and vacation checks in that order. Each check appends to one shared list, so the order of
 * the hints follows the order of these calls. Every sentence comes from kHintTexts through
 * hintText, with figures written in German style by figure and euros. The minimum allowance table
 * is built from "year;…" lines, kept sorted by year, and answers with the latest row not after a
 * given start year.
 */
#include "core/TrainingLaw.h"

#include "refdata/Dates.h"
#include "refdata/OccupationList.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"
#include "refdata/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <QLocale>

namespace lemo {

namespace {

// Keys into kHintTexts; any value passed to hintText needs an entry there, which hintText asserts.
enum class Hint {
    OccupationDuration,
    SpecialisationMissing,
    OccupationNotListed,
    OccupationNotListedClosest,
    ShorteningWithoutReason,
    ShorteningBelowLeast,
    MinimumAllowance,
    MinimumAllowanceAgreement,
    NoMinimumOnFile,
    DailyHours,
    WeeklyHours,
    YouthWerktage,
    YouthArbeitstage,
    AdultWerktage,
    AdultArbeitstage,
};

// One hint and its German pattern; the order of the figures a caller passes must match the
// pattern's numbering.
struct HintText {
    Hint hint;
    QString text; // %1, %2, … are the figures
};

// Every hint text in one place.
const HintText kHintTexts[] = {
    {Hint::OccupationDuration,
     QStringLiteral("Die gewählte Ausbildungsdauer von %1 Monaten weicht von der Regelausbildungsdauer "
                    "des Ausbildungsberufs „%2“ von %3 Monaten ab; eine kürzere Ausbildung wird als "
                    "Verkürzung eingetragen.")},
    {Hint::SpecialisationMissing,
     QStringLiteral("Für den Ausbildungsberuf „%1“ ist keine Fachrichtung angegeben; zur Wahl stehen: %2.")},
    {Hint::OccupationNotListed,
     QStringLiteral("Der Ausbildungsberuf „%1“ steht nicht im Verzeichnis der anerkannten "
                    "Ausbildungsberufe; die Kammer trägt nur die amtliche Bezeichnung ein.")},
    {Hint::OccupationNotListedClosest,
     QStringLiteral("Der Ausbildungsberuf „%1“ steht nicht im Verzeichnis der anerkannten "
                    "Ausbildungsberufe; die Kammer trägt nur die amtliche Bezeichnung ein. Gemeint ist "
                    "vielleicht: %2.")},
    {Hint::ShorteningWithoutReason,
     QStringLiteral("Für die Verkürzung um %1 ist kein Verkürzungsgrund angegeben; die Kammer verkürzt "
                    "nur mit Begründung (§ 8 BBiG).")},
    {Hint::ShorteningBelowLeast,
     QStringLiteral("Nach der Verkürzung um %1 dauert die Ausbildung nur noch %2; die Kammern verkürzen "
                    "eine Ausbildungsdauer von %3 Monaten in der Regel auf nicht weniger als %4 Monate.")},
    {Hint::MinimumAllowance,
     QStringLiteral("Die Ausbildungsvergütung im %1. Ausbildungsjahr von %2 € liegt unter der "
                    "Mindestvergütung nach § 17 BBiG von %3 € bei Ausbildungsbeginn im Jahr %4; nur ein "
                    "Tarifvertrag kann eine niedrigere Vergütung vorsehen.")},
    {Hint::MinimumAllowanceAgreement,
     QStringLiteral("Die Ausbildungsvergütung im %1. Ausbildungsjahr von %2 € liegt unter der "
                    "Mindestvergütung nach § 17 BBiG von %3 € bei Ausbildungsbeginn im Jahr %4; prüfen Sie, "
                    "ob der Tarifvertrag „%5“ diese Vergütung vorsieht.")},
    {Hint::NoMinimumOnFile,
     QStringLiteral("Für einen Ausbildungsbeginn im Jahr %1 ist keine Mindestvergütung nach § 17 BBiG "
                    "hinterlegt (die Tabelle reicht bis %2); prüfen Sie die Vergütung anhand der "
                    "veröffentlichten Mindestvergütung.")},
    {Hint::DailyHours, QStringLiteral("Die tägliche Ausbildungszeit von %1 Stunden überschreitet die "
                                      "Höchstgrenze von %2 Stunden für Jugendliche nach § 8 JArbSchG.")},
    {Hint::WeeklyHours, QStringLiteral("Die wöchentliche Ausbildungszeit von %1 Stunden überschreitet die "
                                       "Höchstgrenze von %2 Stunden für Jugendliche nach § 8 JArbSchG.")},
    {Hint::YouthWerktage,
     QStringLiteral("Der Urlaub im Jahr %1 von %2 Werktagen liegt unter dem Mindesturlaub nach § 19 "
                    "JArbSchG von %3 Werktagen für Jugendliche, die zu Beginn des Jahres noch nicht %4 "
                    "Jahre alt sind.")},
    {Hint::YouthArbeitstage,
     QStringLiteral("Der Urlaub im Jahr %1 von %2 Arbeitstagen liegt unter dem Mindesturlaub nach § 19 "
                    "JArbSchG von %3 Arbeitstagen (%4 Werktage bei einer Fünftagewoche) für Jugendliche, "
                    "die zu Beginn des Jahres noch nicht %5 Jahre alt sind.")},
    {Hint::AdultWerktage, QStringLiteral("Der Urlaub im Jahr %1 von %2 Werktagen liegt unter dem "
                                         "Mindesturlaub nach § 3 BUrlG von %3 Werktagen.")},
    {Hint::AdultArbeitstage,
     QStringLiteral("Der Urlaub im Jahr %1 von %2 Arbeitstagen liegt unter dem Mindesturlaub nach § 3 "
                    "BUrlG von %3 Arbeitstagen (%4 Werktage bei einer Fünftagewoche).")},
};

// Fills %1 … %9 in one pass, so that a typed figure holding "%2" stays as typed.
QString hintText(Hint hint, const QStringList& figures) {
    // A linear search over the table, which has one entry per Hint.
    const auto entry = std::find_if(std::begin(kHintTexts), std::end(kHintTexts),
                                    [hint](const HintText& h) { return h.hint == hint; });
    Q_ASSERT(entry != std::end(kHintTexts));
    const QString& pattern = entry->text;
    QString text;
    // One pass that copies the pattern and swaps each "%n" for figure n. A figure is never scanned
    // again, so figures {"%2"} for "%1 Monaten" give "%2 Monaten". Only one digit is read, so
    // "%10" would be "%1" followed by "0". A number above the figure count, or "%0", is copied as
    // it stands.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The i + 1 bound keeps a trailing "%" from reading past the end. digitValue gives -1 for
        // a non-digit, which fails the range test below.
        const int number =
            i + 1 < pattern.size() && pattern.at(i) == u'%' ? pattern.at(i + 1).digitValue() : -1;
        if (number >= 1 && number <= figures.size()) {
            text += figures.at(number - 1);
            ++i;
        } else {
            text += pattern.at(i);
        }
    }
    return text;
}

// The names of a list in German quotes: „A“, „B“.
QString quotedList(const QStringList& names) {
    // An empty list gives an empty string.
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("„") + name + QStringLiteral("“");
    return quoted.join(QStringLiteral(", "));
}

// "1 Monat", "6 Monate".
QString months(long long count) {
    // Only 1 takes the singular; 0 gives "0 Monate".
    return count == 1 ? QStringLiteral("1 Monat") : QString::number(count) + QStringLiteral(" Monate");
}

// A standard duration and the least months left after a shortening of it, both in months.
struct ShorteningRule {
    int durationMonths;
    int leastMonths;
};
// The chambers' usual least training time after a shortening, by standard duration.
constexpr ShorteningRule kShorteningRules[] = {{42, 24}, {36, 18}, {24, 12}};

// With nothing typed, or no occupation list loaded, no judgement is made. An unlisted occupation
// yields one hint and returns, so the duration and specialisation hints only ever concern a listed
// occupation.
void listedOccupationHints(const OccupationTerms& terms, const OccupationList& occupations,
                           QStringList& hints) {
    const QString typed = terms.occupation.trimmed();
    if (typed.isEmpty() || occupations.isEmpty())
        return;
    const Occupation* listed = occupations.find(typed);
    if (!listed) {
        const QStringList closest = suggestedOccupations(typed, occupations);
        hints << (closest.isEmpty()
                      ? hintText(Hint::OccupationNotListed, {typed})
                      : hintText(Hint::OccupationNotListedClosest, {typed, quotedList(closest)}));
        return;
    }
    // A durationMonths of 0 means no duration was chosen yet, so it is not compared.
    if (terms.durationMonths != 0 && terms.durationMonths != listed->months)
        hints << hintText(Hint::OccupationDuration, {QString::number(terms.durationMonths), listed->name,
                                                     QString::number(listed->months)});
    // Only occupations with specialisations need one, and a specialisation made only of spaces
    // counts as missing.
    if (!listed->specialisations.isEmpty() && terms.specialisation.trimmed().isEmpty())
        hints << hintText(Hint::SpecialisationMissing, {listed->name, quotedList(listed->specialisations)});
}

// The missing-reason hint and the below-least hint are independent, so one shortening can produce
// both.
void shorteningHints(const OccupationTerms& terms, QStringList& hints) {
    if (terms.shorteningMonths <= 0)
        return;
    const QString shortening = months(terms.shorteningMonths);
    if (!terms.shorteningReasonGiven)
        hints << hintText(Hint::ShorteningWithoutReason, {shortening});
    // Example: 36 months shortened by 20 leaves 16, below the least of 18, so the hint reads "um
    // 20 Monate … nur noch 16 Monate … 36 … 18". For a duration not in kShorteningRules, least is
    // 0 and this hint never fires.
    const int least = leastShortenedMonths(terms.durationMonths);
    const long long left = terms.durationMonths - terms.shorteningMonths;
    // No time left at all is the forward button's error, not a hint.
    if (left > 0 && left < least)
        hints << hintText(
            Hint::ShorteningBelowLeast,
            {shortening, months(left), QString::number(terms.durationMonths), QString::number(least)});
}

// Youth limits in whole hours, compared strictly: exactly 8 or 40 hours gives no hint.
constexpr int kYouthDailyHours = 8;
constexpr int kYouthWeeklyHours = 40;
// underAge 0 marks the adult rule; vacationHints uses it to choose between the youth and adult
// sentences.
struct VacationRule {
    int underAge; // 0: adults
    int werktage;
};
// § 19 JArbSchG: under this age at the start of the calendar year, at least these Werktage.
constexpr VacationRule kYouthVacation[] = {{16, 30}, {17, 27}, {kAdultAge, 25}};
// The adult minimum, used for ages 18 and over and for an unknown age.
constexpr VacationRule kAdultVacation{0, 24}; // § 3 BUrlG

// Takes the first youth row whose age bound exceeds the age, so the rows must stay in ascending
// order. For example, age 15 gives 30, age 16 gives 27, age 17 gives 25, and age 18 or no age
// gives the adult 24.
VacationRule vacationRule(std::optional<int> ageAtYearStart) {
    if (ageAtYearStart)
        for (const VacationRule& rule : kYouthVacation)
            if (*ageAtYearStart < rule.underAge)
                return rule;
    return kAdultVacation;
}
// Werktage count six days a week, Arbeitstage five.
constexpr int kWerktageWeek = 6;
// Together with kWerktageWeek this converts Werktage to Arbeitstage in the ratio 5:6.
constexpr int kArbeitstageWeek = 5;

// Built once on first use and shared by figure and euros.
const QLocale& german() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}

// Up to two decimals, without trailing zeros: "8", "8,5", "20,83", "1.014".
QString figure(double value) {
    // Example: 8.5 is first "8,50", then "8,5"; 20 goes through "20,00" and "20," to "20"; 1014
    // gives "1.014". Zeros are chopped only while a decimal comma is present, so the zeros of
    // "1.000" stay.
    QString text = german().toString(value, 'f', 2);
    const QChar comma = german().decimalPoint().front();
    while (text.contains(comma) && text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(comma))
        text.chop(1);
    return text;
}

// Euros as written on a contract: "700", "1.014", "1.000,50".
QString euros(double value) {
    // Whole amounts show no decimals and any others show two: 700 gives "700" and 1000.5 gives
    // "1.000,50".
    return value == std::trunc(value) ? german().toString(value, 'f', 0) : german().toString(value, 'f', 2);
}

// A line is accepted only with exactly five fields, each a positive integer, and a year from 1900
// to 9999. Any failure drops the whole line.
std::optional<MinimumAllowanceRow> parseRow(const QString& line) {
    const QStringList parts = line.split(u';');
    if (parts.size() != 5)
        return std::nullopt;
    int values[5];
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok || values[i] <= 0)
            return std::nullopt;
    }
    if (values[0] < 1900 || values[0] > 9999)
        return std::nullopt;
    return MinimumAllowanceRow{values[0], {values[1], values[2], values[3], values[4]}};
}

// Without a start date there is nothing to look up. With an empty table, latestYear and rowFor
// both give nullopt, so no hint appears.
void allowanceHints(const TrainingTerms& terms, const MinimumAllowanceTable& minimums, QStringList& hints) {
    if (!terms.start)
        return;
    // A later year than the table knows has no minimum yet: an older year's would be wrong.
    const std::optional<int> latest = minimums.latestYear();
    // A start year before the first row gets no hint at all, because rowFor returns nullopt below.
    if (latest && terms.start->year() > *latest) {
        hints << hintText(Hint::NoMinimumOnFile,
                          {QString::number(terms.start->year()), QString::number(*latest)});
        return;
    }
    const std::optional<MinimumAllowanceRow> row = minimums.rowFor(terms.start->year());
    if (!row)
        return;
    // Index 0..3 is training year 1..4 in both terms.allowances and row->euros. An allowance that
    // readGermanNumber yields no number for is skipped.
    for (int year = 0; year < 4; ++year) {
        const std::optional<double> amount = readGermanNumber(terms.allowances[year]);
        if (!amount || *amount >= row->euros[year])
            continue;
        QStringList figures{QString::number(year + 1), euros(*amount), euros(row->euros[year]),
                            QString::number(terms.start->year())};
        // The agreement name is appended as the fifth figure; a blank name becomes "ohne Namen".
        if (terms.collectiveAgreement)
            hints << hintText(Hint::MinimumAllowanceAgreement,
                              figures << (terms.agreementName.trimmed().isEmpty()
                                              ? QStringLiteral("ohne Namen")
                                              : terms.agreementName.trimmed()));
        else
            hints << hintText(Hint::MinimumAllowance, figures);
    }
}

// Runs only when both dates are known and the apprentice is under 18 at the start; the age at the
// start decides for the whole training.
void hoursHints(const TrainingTerms& terms, QStringList& hints) {
    if (!terms.start || !terms.birth || AlterInJahren(*terms.birth, *terms.start) >= kAdultAge)
        return;
    const std::optional<double> daily = readGermanNumber(terms.dailyHours);
    if (daily && *daily > kYouthDailyHours)
        hints << hintText(Hint::DailyHours, {figure(*daily), QString::number(kYouthDailyHours)});
    const std::optional<double> weekly = readGermanNumber(terms.weeklyHours);
    if (weekly && *weekly > kYouthWeeklyHours)
        hints << hintText(Hint::WeeklyHours, {figure(*weekly), QString::number(kYouthWeeklyHours)});
}

// A calendar year of the training period from its first to its last day.
std::optional<int> wholeYearInside(const TrainingTerms& terms, const QString& yearText) {
    bool ok = false;
    const int year = yearText.trimmed().toInt(&ok);
    // Returns nullopt for an unreadable year, a year outside 100..9999, or missing start and end
    // dates.
    if (!ok || !terms.start || !terms.end || year < 100 || year > 9999)
        return std::nullopt;
    // Only a full calendar year counts. For a training from 2024-08-01 to 2027-07-31, only 2025
    // and 2026 are checked.
    if (*terms.start <= QDate(year, 1, 1) && QDate(year, 12, 31) <= *terms.end)
        return year;
    return std::nullopt;
}

// Checks each of the vacation rows; a row whose year is not fully inside the training is skipped.
void vacationHints(const TrainingTerms& terms, QStringList& hints) {
    for (const TrainingTerms::VacationRow& row : terms.vacation) {
        const std::optional<int> year = wholeYearInside(terms, row.year);
        if (!year)
            continue;
        std::optional<int> age;
        // Without a birth date the age stays empty and vacationRule gives the adult minimum.
        if (terms.birth)
            age = AlterInJahren(*terms.birth, QDate(*year, 1, 1));
        const VacationRule rule = vacationRule(age);
        const bool youth = rule.underAge != 0;
        const int minimum = rule.werktage;
        const QString yearFigure = QString::number(*year);
        const std::optional<double> werktage = readGermanNumber(row.werktage);
        if (werktage && *werktage < minimum) {
            QStringList figures{yearFigure, figure(*werktage), QString::number(minimum)};
            if (youth)
                figures << QString::number(rule.underAge);
            hints << hintText(youth ? Hint::YouthWerktage : Hint::AdultWerktage, figures);
        }
        const std::optional<double> arbeitstage = readGermanNumber(row.arbeitstage);
        // The rows are cross-multiplied so no division rounds. For an adult, 19 Arbeitstage gives
        // 19·6 = 114, which is below 24·5 = 120, so the hint shows 20 Arbeitstage and 24 Werktage.
        // A youth minimum of 27 shows as "22,5".
        if (arbeitstage && *arbeitstage * kWerktageWeek < minimum * kArbeitstageWeek) {
            QStringList figures{yearFigure, figure(*arbeitstage),
                                figure(double(minimum) * kArbeitstageWeek / kWerktageWeek),
                                QString::number(minimum)};
            if (youth)
                figures << QString::number(rule.underAge);
            hints << hintText(youth ? Hint::YouthArbeitstage : Hint::AdultArbeitstage, figures);
        }
    }
}

} // namespace

MinimumAllowanceTable MinimumAllowanceTable::fromLines(const QStringList& lines) {
    MinimumAllowanceTable table;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        const std::optional<MinimumAllowanceRow> row = parseRow(trimmed);
        if (!row)
            continue;
        const auto at =
            std::lower_bound(table.rows_.begin(), table.rows_.end(), row->startYear,
                             [](const MinimumAllowanceRow& r, int year) { return r.startYear < year; });
        if (at != table.rows_.end() && at->startYear == row->startYear)
            *at = *row;
        else
            table.rows_.insert(at, *row);
    }
    return table;
}

MinimumAllowanceTable MinimumAllowanceTable::load(const QString& path) {
    const std::optional<QStringList> lines = readLines(path);
    // An unreadable file gives an empty table, which makes lawHints skip every allowance check.
    return lines ? fromLines(*lines) : MinimumAllowanceTable();
}

MinimumAllowanceTable MinimumAllowanceTable::shipped() {
    return load(programFile(QStringLiteral("mindestverguetung.txt")));
}

// rows_ is sorted, so the last row holds the latest year.
std::optional<int> MinimumAllowanceTable::latestYear() const {
    if (rows_.isEmpty())
        return std::nullopt;
    return rows_.constLast().startYear;
}

// The conclusion date wins even when a start date is also known. For example, a contract concluded
// on 2024-07-31 that starts on 2024-09-01 does not fall under the current law.
bool currentLawApplies(std::optional<QDate> concluded, std::optional<QDate> start, QDate today) {
    const QDate decisive = concluded ? *concluded : start ? *start : today;
    return decisive >= kCurrentLawSince;
}

// Scans the rows in ascending order and keeps the last one not after startYear. With rows 2020,
// 2021 and 2024, a start in 2023 gets the 2021 row, and a start in 2019 gets nullopt.
std::optional<MinimumAllowanceRow> MinimumAllowanceTable::rowFor(int startYear) const {
    std::optional<MinimumAllowanceRow> found;
    for (const MinimumAllowanceRow& row : rows_)
        if (row.startYear <= startYear)
            found = row;
    return found;
}

int minimumVacationWerktage(std::optional<int> ageAtYearStart) {
    return vacationRule(ageAtYearStart).werktage;
}

// Only an exact standard duration matches, so 30 months gives 0.
int leastShortenedMonths(int durationMonths) {
    for (const ShorteningRule& rule : kShorteningRules)
        if (rule.durationMonths == durationMonths)
            return rule.leastMonths;
    return 0;
}

QStringList suggestedOccupations(const QString& typed, const OccupationList& occupations) {
    const QString name = typed.trimmed();
    // A listed name, or a name left empty after trimming, needs no suggestion.
    if (name.isEmpty() || occupations.find(name))
        return {};
    return occupations.suggestions(name);
}

QStringList occupationHints(const OccupationTerms& terms, const OccupationList& occupations) {
    QStringList hints;
    // Listed-occupation hints come before shortening hints in the returned list.
    listedOccupationHints(terms, occupations, hints);
    shorteningHints(terms, hints);
    return hints;
}

QStringList lawHints(const TrainingTerms& terms, const MinimumAllowanceTable& minimums) {
    QStringList hints;
    // The order of these calls is the order the hints appear in.
    allowanceHints(terms, minimums, hints);
    hoursHints(terms, hints);
    vacationHints(terms, hints);
    return hints;
}

} // namespace lemo
