#pragma once
// What the law and the chambers expect of an apprenticeship contract, as hints that never block:
// the occupation as officially listed with its standard duration and specialisation, a shortening
// with a reason and within the usual least duration (§ 8 BBiG), the statutory minimum allowance
// (§ 17 BBiG) from a table in the program folder, the youth protection limits (JArbSchG) and the
// minimum vacation (§ 19 JArbSchG, § 3 BUrlG).
#include <array>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

class OccupationList;

// From this age on the youth protection law no longer applies.
inline constexpr int kAdultAge = 18;

// Contracts concluded from this day on need the contact data, the form of the contract and the
// training time that the register and the contract text ask for since then.
inline const QDate kCurrentLawSince{2024, 8, 1};
// The conclusion date decides; without one the start, without that today (a contract being made).
bool currentLawApplies(std::optional<QDate> concluded, std::optional<QDate> start, QDate today);

// Working time limits: a minor (JArbSchG § 8) and an adult (ArbZG § 3), in hours.
inline constexpr double kMinorWeeklyHours = 40;
inline constexpr double kMinorDailyHours = 8.5;
inline constexpr double kAdultWeeklyHours = 48;
// A part-time training (§ 7a BBiG) shortens the time by at most this share and lasts at most
// this multiple of the standard duration.
inline constexpr int kPartTimeMaxPercent = 50;
inline constexpr double kPartTimeMaxStretch = 1.5;

// Monthly minimum allowance in euros per training year, by the year the training starts.
struct MinimumAllowanceRow {
    int startYear = 0;
    std::array<int, 4> euros{};
};

class MinimumAllowanceTable {
public:
    // Lines "year;1st;2nd;3rd;4th" in whole euros; blank lines and lines starting with "#" are
    // skipped, as are malformed lines. A later line for the same year replaces an earlier one.
    static MinimumAllowanceTable fromLines(const QStringList& lines);
    // An empty table when the file cannot be read.
    static MinimumAllowanceTable load(const QString& path);
    // The program folder's table.
    static MinimumAllowanceTable shipped();

    // The latest row not after startYear; nullopt before the first row.
    std::optional<MinimumAllowanceRow> rowFor(int startYear) const;
    // The latest start year with a row; nullopt for an empty table.
    std::optional<int> latestYear() const;
    bool isEmpty() const { return rows_.isEmpty(); }

private:
    QList<MinimumAllowanceRow> rows_; // ascending by year
};

// The contract terms the hints look at, as typed on the pages.
struct TrainingTerms {
    std::optional<QDate> start;
    std::optional<QDate> end;
    std::optional<QDate> birth;
    std::array<QString, 4> allowances; // training years 1 to 4
    QString dailyHours;
    QString weeklyHours;
    struct VacationRow {
        QString year;
        QString werktage;
        QString arbeitstage;
    };
    std::array<VacationRow, 5> vacation;
    // A company bound by a collective agreement owes that agreement's allowance.
    bool collectiveAgreement = false;
    QString agreementName;
};

// The minimum vacation in Werktage for a calendar year, by the age at its start; an unknown age
// gets the minimum everyone is owed.
int minimumVacationWerktage(std::optional<int> ageAtYearStart);

// One German sentence per finding, in the order allowance, hours, vacation.
QStringList lawHints(const TrainingTerms& terms, const MinimumAllowanceTable& minimums);

// The occupation and duration as typed on the contract's first page.
struct OccupationTerms {
    QString occupation;
    QString specialisation;
    int durationMonths = 0; // the chosen duration; 0 without a choice
    long long shorteningMonths = 0;
    bool shorteningReasonGiven = false;
};

// The least training time the chambers usually leave after a shortening of a standard duration
// of 42, 36 or 24 months; 0 for any other duration.
int leastShortenedMonths(int durationMonths);

// One German sentence per finding, in the order duration, specialisation, unlisted occupation,
// shortening without reason, shortening below the least duration. An empty list says nothing
// about the occupation.
QStringList occupationHints(const OccupationTerms& terms, const OccupationList& occupations);
// The listed names the hint on an unlisted occupation suggests for typed; empty when typed is
// empty or listed.
QStringList suggestedOccupations(const QString& typed, const OccupationList& occupations);

} // namespace lemo
