// Contract page 2's behaviour on plain values: the vacation years from page 3's dates and the
// forward checks.
#include "core/rules/Vertrag2Rules.h"
#include "refdata/Dates.h"
#include "refdata/FailureMessages.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// Expected forward-check texts. `forwardChecks()` is compared against whole lists of these in
// exact order, so any change of wording or order in the rules shows up here.
const QString kProbeFehlt = u"'Probezeit' fehlt"_s;
const QString kWoechFehlt = u"'regelmäßige wöchentl. Ausbildungszeit' fehlt"_s;
const QString kWoechZahl = u"'regelmäßige wöchentl. Ausbildungszeit' muss eine Zahl sein"_s;
const QString kTaeglHoch = u"'regelmäßige tägl. Ausbildungszeit' zu hoch!"_s;
const QString kWoechHoch = u"'regelmäßige wöchentl. Ausbildungszeit' zu hoch!"_s;
// Each test row expects this once per check, even when several years fall; see "every year fails,
// each message once".
const QString kSteigend =
    u"'monatl. Ausbildungsvergütung' muss im folgenden Ausbildungsjahr höher sein, als im vorherigen."_s;
// Range message for the monthly allowance; like kSteigend, it appears at most once however many
// years are out of range.
const QString kBereich = u"Höhe 'monatl. Ausbildungsvergütung' - gesetzliche Regelungen beachten!\n"
                         "Bei Eintritt in späteres Ausbildungsjahr entsprechende(s) Feld(er) leer lassen!"_s;

// Name of the year field of vacation row 1 to 5, e.g. year(3) gives "txtuj3"; the row's day counts
// live in txtuw<row> (Werktage) and txtua<row> (Arbeitstage).
QString year(int row) {
    return u"txtuj"_s + QString::number(row);
}

// Expected text when an allowance lies below the statutory minimum. typed is the amount as the
// hint prints it, which need not be the raw field text: "1.2" comes back as "1,20". The first arg
// fills %1, the two-string arg fills %2 and %3, the last fills %4.
QString minimumHint(int trainingYear, const QString& typed, const QString& minimum, int startYear) {
    return u"Die Ausbildungsvergütung im %1. Ausbildungsjahr von %2 € liegt unter der Mindestvergütung nach "
           "§ 17 BBiG von %3 € bei Ausbildungsbeginn im Jahr %4; nur ein Tarifvertrag kann eine niedrigere "
           "Vergütung vorsehen."_s.arg(trainingYear)
               .arg(typed, minimum)
               .arg(startYear);
}
} // namespace

// Each test function and each data row gets a new fixture from init(), so page contents and rules
// state never carry from one test to the next.
class tst_Vertrag2Rules : public QObject {
    Q_OBJECT

    std::unique_ptr<RulesFixture<>> fx;

    // p() is the page under test; page 3 holds the training dates (txtV1von, txtV1bis) and the
    // conclusion date txtAbschluss, page 2 the birth date txtAzubiGebD.
    PageFields& p() { return fx->page(); }
    PageFields& p3() { return fx->pages.page(3); }
    // Reads all five year rows, empty ones as null QString, so a comparison tells an emptied row
    // from one that still holds "alt".
    QStringList years() {
        QStringList result;
        for (int row = 1; row <= 5; ++row)
            result << p().text(year(row));
        return result;
    }
    // Everything filled so that the forward button passes; each test spoils one thing.
    void fillValid() {
        // Probation chosen, 8 h a day and 40 a week, rising allowances with year 4 left empty, and
        // years 2007 to 2010 written straight into rows 1 to 4 without activated(), so no page-3
        // dates are needed; row 5 stays empty and so is never asked for.
        p().setState(u"optprobe3"_s, 1);
        p().setText(u"txttaegl"_s, u"8"_s);
        p().setText(u"txtwoechentl"_s, u"40"_s);
        p().setText(u"txtAJ1V"_s, u"450"_s);
        p().setText(u"txtAJ2V"_s, u"500"_s);
        p().setText(u"txtAJ3V"_s, u"550"_s);
        for (int row = 1; row <= 4; ++row) {
            p().setText(year(row), QString::number(2006 + row));
            // 24 Werktage per row satisfies the vacation check, which only asks that some day
            // count is there.
            p().setText(u"txtuw"_s + QString::number(row), u"24"_s);
        }
    }

    // A contract without findings: three years from 01.08.2026, an apprentice of 16 at the
    // start, allowances above the minimum, 30 Werktage in every row.
    void fillLawful() {
        // Three years from 01.08.2026 touch the calendar years 2026 to 2029; born 14.03.2010, the
        // apprentice is 16 on the first day.
        p3().setText(u"txtV1von"_s, u"01.08.2026"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2029"_s);
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, u"14.03.2010"_s);
        // activated() rewrites the year rows from page 3, so it runs before the day counts of
        // those rows are filled.
        fx->rules->activated();
        // fx->set takes "name=value" entries; "1.014" is read with the point grouping thousands,
        // i.e. 1014.
        fx->set({u"optprobe3=1"_s, u"txttaegl=8"_s, u"txtwoechentl=40"_s, u"txtAJ1V=1.014"_s,
                 u"txtAJ2V=1.100"_s, u"txtAJ3V=1.200"_s});
        // Only rows 1 to 4 carry years here; 30 Werktage is the highest youth minimum in the
        // vacation data, so no row gets a vacation hint.
        for (int row = 1; row <= 4; ++row)
            p().setText(u"txtuw"_s + QString::number(row), u"30"_s);
    }
    // Hints are the advisory findings, kept apart from the errors of forwardChecks();
    // everyFindingInOrder shows they are worked out again on each call.
    QStringList hints() { return fx->rules->forwardHints(); }

private slots:
    void init() { fx = std::make_unique<RulesFixture<>>(makeVertrag2Rules); }
    void cleanup() { fx.reset(); }

    // Each row gives page 3's dates and the five year rows expected after activation; failure rows
    // also expect one critical "Fehler" message with failure::Jahreszahlen.
    void vacationYears_data() {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<bool>("failure");
        const QString old = u"alt"_s;
        // 01.08.2007 to 31.07.2010 touches four calendar years, so row 5 is emptied.
        QTest::newRow("three years from August")
            << u"01.08.2007"_s << u"31.07.2010"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, QString()} << false;
        QTest::newRow("five calendar years")
            << u"01.01.2007"_s << u"31.12.2011"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, u"2011"_s} << false;
        // A training that touches more calendar years than there are rows fills rows 1 to 5 and
        // drops the rest, without any message.
        QTest::newRow("six calendar years fill five rows")
            << u"01.08.2007"_s << u"31.01.2013"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, u"2011"_s} << false;
        QTest::newRow("one calendar year")
            << u"01.01.2007"_s << u"31.12.2007"_s
            << QStringList{u"2007"_s, QString(), QString(), QString(), QString()} << false;
        // On failure row 1 already holds the start year as typed, and rows 2 to 5 keep "alt":
        // activation writes nothing further.
        QTest::newRow("end date empty")
            << u"01.08.2007"_s << QString() << QStringList{u"2007"_s, old, old, old, old} << true;
        QTest::newRow("end date not a date")
            << u"01.08.2007"_s << u"bald"_s << QStringList{u"2007"_s, old, old, old, old} << true;
        QTest::newRow("start year not a number")
            << u"01.08.zwei"_s << u"31.07.2010"_s << QStringList{u"zwei"_s, old, old, old, old} << true;
        // 40000 lies above 32767, the largest signed 16-bit value; the next row shows that 32767
        // itself fails because the following year would pass it.
        QTest::newRow("beyond 16 bits")
            << u"01.01.40000"_s << u"31.12.40001"_s << QStringList{u"40000"_s, old, old, old, old} << true;
        QTest::newRow("next year overflows")
            << u"01.01.32767"_s << u"31.12.32767"_s << QStringList{u"32767"_s, old, old, old, old} << true;
        // The year is taken from the 7th character on: "1.8.2007" gives "07" in row 1 as typed,
        // then 8, 9, 10 and 11 as numbers; the end year 2010 lies beyond row 5, so all five rows
        // fill.
        QTest::newRow("start not in form: text from the 7th character")
            << u"1.8.2007"_s << u"31.07.2010"_s << QStringList{u"07"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s}
            << false;
    }
    // All rows are preset to "alt" so that the comparison shows which rows activation rewrote,
    // which it emptied and which it left alone.
    void vacationYears() {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, years);
        QFETCH(bool, failure);
        for (int row = 1; row <= 5; ++row)
            p().setText(year(row), u"alt"_s);
        p3().setText(u"txtV1von"_s, von);
        p3().setText(u"txtV1bis"_s, bis);
        // The sink exists before activated() so that it records the messages shown during that
        // call.
        RecordingSink sink;
        fx->rules->activated();
        QCOMPARE(this->years(), years);
        QCOMPARE(sink.texts(), failure ? QStringList{failure::Jahreszahlen} : QStringList());
        if (failure) {
            QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
            QCOMPARE(sink.messages.first().title, u"Fehler"_s);
        }
    }

    void emptyStartDateUsesCurrentYear() {
        // fx->today fixes the date the rules take as today; with no start date the start year
        // comes from it, so 2008 and 2009 fill two rows and nothing is reported.
        fx->today = QDate(2008, 3, 15);
        p3().setText(u"txtV1bis"_s, u"31.07.2009"_s);
        RecordingSink sink;
        fx->rules->activated();
        QCOMPARE(years(), (QStringList{u"2008"_s, u"2009"_s, QString(), QString(), QString()}));
        QCOMPARE(sink.texts(), QStringList());
    }

    // Each activation reads page 3 again; a row whose year the training no longer touches is
    // emptied with its day counts, so it is neither asked for nor printed.
    void shorterContractEmptiesTheRowsAfterTheEnd() {
        p3().setText(u"txtV1von"_s, u"01.08.2007"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2010"_s);
        fx->rules->activated();
        // fillValid() writes the same years 2007 to 2010 that the first activation produced, plus
        // a day count in each of rows 1 to 4.
        fillValid();
        QCOMPARE(p().text(u"txtuw4"_s), u"24"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2009"_s);
        fx->rules->activated();
        QCOMPARE(years(), (QStringList{u"2007"_s, u"2008"_s, u"2009"_s, QString(), QString()}));
        // Row 4's year went with the shorter end date, and its Werktage went with it, while row 3
        // keeps its 24; forwardChecks() then passes because row 4 is no longer asked for.
        QCOMPARE(p().text(u"txtuw4"_s), QString());
        QCOMPARE(p().text(u"txtuw3"_s), u"24"_s);
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
    }

    void emptyPageWithYears() {
        p3().setText(u"txtV1von"_s, u"01.08.2007"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2010"_s);
        fx->rules->activated();
        // Only the years are set: probation first, then the weekly time both as absent and as not
        // a number, then one vacation line per year; an empty daily time adds nothing under these
        // older rules.
        QCOMPARE(fx->rules->forwardChecks(),
                 (QStringList{kProbeFehlt, kWoechFehlt, kWoechZahl, u"'Urlaubsdauer' 2007 fehlt"_s,
                              u"'Urlaubsdauer' 2008 fehlt"_s, u"'Urlaubsdauer' 2009 fehlt"_s,
                              u"'Urlaubsdauer' 2010 fehlt"_s}));
    }

    void validPagePasses() {
        fillValid();
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
    }

    // Limits under the rules before August 2024: the daily time errs above 10 and the weekly above
    // 50, with point or comma as the decimal sign. A daily time that is not a number is not
    // reported.
    void hours_data() {
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("daily 10") << u"10"_s << u"40"_s << QStringList();
        QTest::newRow("daily 10.5") << u"10.5"_s << u"40"_s << QStringList{kTaeglHoch};
        QTest::newRow("daily 10,5") << u"10,5"_s << u"40"_s << QStringList{kTaeglHoch};
        QTest::newRow("daily 10,0") << u"10,0"_s << u"40"_s << QStringList();
        QTest::newRow("daily empty") << QString() << u"40"_s << QStringList();
        QTest::newRow("daily text") << u"acht"_s << u"40"_s << QStringList();
        QTest::newRow("weekly 50") << u"8"_s << u"50"_s << QStringList();
        QTest::newRow("weekly 51") << u"8"_s << u"51"_s << QStringList{kWoechHoch};
        QTest::newRow("weekly 38,5") << u"8"_s << u"38,5"_s << QStringList();
        QTest::newRow("weekly 50,5") << u"8"_s << u"50,5"_s << QStringList{kWoechHoch};
        QTest::newRow("weekly text") << u"8"_s << u"vierzig"_s << QStringList{kWoechZahl};
        // "60 Std" is not a number, yet the height check still finds 60 in it, so both messages
        // come, in this order.
        QTest::newRow("weekly 60 Std") << u"8"_s << u"60 Std"_s << QStringList{kWoechZahl, kWoechHoch};
        // An empty weekly time counts as absent and as not a number, but it is never too high.
        QTest::newRow("weekly empty") << u"8"_s << QString() << QStringList{kWoechFehlt, kWoechZahl};
        QTest::newRow("both too high") << u"11"_s << u"51"_s << QStringList{kTaeglHoch, kWoechHoch};
    }
    void hours() {
        QFETCH(QString, daily);
        QFETCH(QString, weekly);
        QFETCH(QStringList, errors);
        fillValid();
        // Set after fillValid(), this start date selects the older limits, since no conclusion
        // date is entered.
        p3().setText(u"txtV1von"_s, u"01.08.2023"_s); // concluded before August 2024
        p().setText(u"txttaegl"_s, daily);
        p().setText(u"txtwoechentl"_s, weekly);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // Since August 2024 the training time is an error beyond the working-time limits: a minor's
    // (under 18 at the start) and an adult's; the conclusion date decides, else the start.
    void hoursUnderCurrentLaw_data() {
        // Minors: above 8,5 h a day or 40 h a week is an error. Adults: above 48 h a week, with no
        // daily limit seen up to 9,8 h. An empty daily time is now reported as absent.
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("concluded");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QStringList>("errors");
        const QString minorDaily =
            u"'regelmäßige tägl. Ausbildungszeit' über 8,5 Stunden: für Jugendliche unzulässig (§ 8 JArbSchG)"_s;
        const QString minorWeekly =
            u"'regelmäßige wöchentl. Ausbildungszeit' über 40 Stunden: für Jugendliche "
            u"unzulässig (§ 8 JArbSchG)"_s;
        const QString adultWeekly =
            u"'regelmäßige wöchentl. Ausbildungszeit' über 48 Stunden: unzulässig (§ 3 ArbZG)"_s;
        const QString dailyMissing = u"'regelmäßige tägl. Ausbildungszeit' fehlt"_s;
        const QString sixteen = u"14.03.2010"_s;
        const QString adult = u"14.03.1990"_s;
        QTest::newRow("16, 40 h") << sixteen << ""
                                  << "01.08.2026"
                                  << "8"
                                  << "40" << QStringList();
        QTest::newRow("16, 42 h") << sixteen << ""
                                  << "01.08.2026"
                                  << "8"
                                  << "42" << QStringList{minorWeekly};
        QTest::newRow("16, 40,5 h") << sixteen << ""
                                    << "01.08.2026"
                                    << "8"
                                    << "40,5" << QStringList{minorWeekly};
        QTest::newRow("16, 8,5 h a day") << sixteen << ""
                                         << "01.08.2026"
                                         << "8,5"
                                         << "40" << QStringList();
        QTest::newRow("16, 9 h a day") << sixteen << ""
                                       << "01.08.2026"
                                       << "9"
                                       << "40" << QStringList{minorDaily};
        // Born 01.09.2008, the apprentice is 17 on 01.08.2026, so the youth limit applies: age at
        // the start decides, not age today.
        QTest::newRow("17 at the start, 18 today") << u"01.09.2008"_s << ""
                                                   << "01.08.2026"
                                                   << "8"
                                                   << "42" << QStringList{minorWeekly};
        QTest::newRow("adult, 45 h") << adult << ""
                                     << "01.08.2026"
                                     << "9"
                                     << "45" << QStringList();
        QTest::newRow("adult, 48 h") << adult << ""
                                     << "01.08.2026"
                                     << "9,6"
                                     << "48" << QStringList();
        QTest::newRow("adult, 49 h") << adult << ""
                                     << "01.08.2026"
                                     << "9,8"
                                     << "49" << QStringList{adultWeekly};
        QTest::newRow("no daily time") << adult << ""
                                       << "01.08.2026"
                                       << ""
                                       << "40" << QStringList{dailyMissing};
        QTest::newRow("started 2023: earlier rules") << sixteen << ""
                                                     << "01.08.2023"
                                                     << ""
                                                     << "42" << QStringList();
        // A conclusion in July 2024 keeps the older rules, although training starts in September
        // 2024; from a conclusion on 1 August 2024 on, the current limits apply.
        QTest::newRow("concluded July 2024, started September") << sixteen << "15.07.2024"
                                                                << "01.09.2024"
                                                                << "8"
                                                                << "42" << QStringList();
        QTest::newRow("concluded 1 August 2024") << sixteen << "01.08.2024"
                                                 << "01.09.2024"
                                                 << "8"
                                                 << "42" << QStringList{minorWeekly};
    }
    void hoursUnderCurrentLaw() {
        QFETCH(QString, birth);
        QFETCH(QString, concluded);
        QFETCH(QString, start);
        QFETCH(QString, daily);
        QFETCH(QString, weekly);
        QFETCH(QStringList, errors);
        // fillValid() supplies the rest of the page; each row then sets birth, conclusion and
        // start dates, where an empty conclusion leaves the start to decide.
        fillValid();
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, birth);
        p3().setText(u"txtAbschluss"_s, concluded);
        p3().setText(u"txtV1von"_s, start);
        p().setText(u"txttaegl"_s, daily);
        p().setText(u"txtwoechentl"_s, weekly);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // A start year after the table's last row gets no older year's minimum, but says so.
    void startYearWithoutMinimumOnFile() {
        fillLawful();
        p3().setText(u"txtV1von"_s, u"01.08.2027"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2030"_s);
        // 700 lies below the 2026 minimum, yet no below-minimum hint may appear, because a 2027
        // start has no row of its own and does not take an older one.
        p().setText(u"txtAJ1V"_s, u"700"_s); // below 2026's 724 €
        const QStringList found = hints();
        QVERIFY2(
            found.contains(u"Für einen Ausbildungsbeginn im Jahr 2027 ist keine Mindestvergütung nach § 17 "
                           u"BBiG hinterlegt (die Tabelle reicht bis 2026); prüfen Sie die Vergütung anhand "
                           u"der veröffentlichten Mindestvergütung."_s),
            qPrintable(found.join(u'\n')));
        for (const QString& hint : found)
            QVERIFY2(!hint.contains(u"liegt unter der Mindestvergütung"_s), qPrintable(hint));
    }

    // Bound by a collective agreement, the hint points to it instead of the statutory table.
    void collectiveAgreementNamedInMinimumHint() {
        fillLawful();
        p().setText(u"txtAJ1V"_s, u"700"_s);
        // With the box ticked and a name given, the hint names the collective agreement; once the
        // box is cleared, the statutory wording returns even though the name field still holds
        // text.
        p().setState(u"chkTarif"_s, 1);
        p().setText(u"txtTarifName"_s, u"TV Elektrohandwerk"_s);
        QCOMPARE(
            hints().filter(u"Ausbildungsjahr"_s),
            QStringList{u"Die Ausbildungsvergütung im 1. Ausbildungsjahr von 700 € liegt unter der "
                        u"Mindestvergütung nach § 17 BBiG von 724 € bei Ausbildungsbeginn im Jahr 2026; "
                        u"prüfen Sie, ob der Tarifvertrag „TV Elektrohandwerk“ diese Vergütung vorsieht."_s});
        p().setState(u"chkTarif"_s, 0);
        QCOMPARE(hints().filter(u"Ausbildungsjahr"_s), QStringList{minimumHint(1, u"700"_s, u"724"_s, 2026)});
    }

    // Allowance checks under fillValid(): year n must lie between 99 + n and 3000, and each year
    // must exceed the one before. The checks run only when years 1 and 2 both hold text, and they
    // stop at the first empty year after that.
    void allowance_data() {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("minimum of each year")
            << QStringList{u"100"_s, u"101"_s, u"102"_s, u"103"_s} << QStringList();
        QTest::newRow("equal") << QStringList{u"200"_s, u"200"_s, QString(), QString()}
                               << QStringList{kSteigend};
        QTest::newRow("equal at the minimum")
            << QStringList{u"100"_s, u"100"_s, QString(), QString()} << QStringList{kSteigend, kBereich};
        QTest::newRow("year 1 too low")
            << QStringList{u"99"_s, u"150"_s, QString(), QString()} << QStringList{kBereich};
        QTest::newRow("year 2 too high")
            << QStringList{u"500"_s, u"3001"_s, QString(), QString()} << QStringList{kBereich};
        QTest::newRow("3000 is allowed")
            << QStringList{u"2800"_s, u"2900"_s, u"3000"_s, QString()} << QStringList();
        QTest::newRow("year 2 empty: no check")
            << QStringList{u"5"_s, QString(), u"1"_s, u"1"_s} << QStringList();
        QTest::newRow("year 1 empty: no check")
            << QStringList{QString(), u"5"_s, u"1"_s, u"1"_s} << QStringList();
        // Year 3 empty ends the checks, so year 4 is neither compared nor range-checked.
        QTest::newRow("year 3 empty: year 4 ignored")
            << QStringList{u"500"_s, u"600"_s, QString(), u"700"_s} << QStringList();
        QTest::newRow("year 3 empty: even a bad year 4")
            << QStringList{u"500"_s, u"600"_s, QString(), u"1"_s} << QStringList();
        QTest::newRow("year 4 falls")
            << QStringList{u"500"_s, u"600"_s, u"700"_s, u"650"_s} << QStringList{kSteigend};
        QTest::newRow("year 4 below 103")
            << QStringList{u"100"_s, u"101"_s, u"102"_s, u"102.5"_s} << QStringList{kBereich};
        QTest::newRow("year 3 below 102")
            << QStringList{u"100"_s, u"101"_s, u"101.5"_s, QString()} << QStringList{kBereich};
        QTest::newRow("every year fails, each message once")
            << QStringList{u"5000"_s, u"50"_s, u"40"_s, u"30"_s} << QStringList{kSteigend, kBereich};
        // A point followed by three digits groups thousands: "1.200" reads 1200, so the next row's
        // 999 falls. A point before two digits is a decimal point, and a comma is always one.
        QTest::newRow("point groups thousands")
            << QStringList{u"1.200"_s, u"1300"_s, QString(), QString()} << QStringList();
        QTest::newRow("German amounts")
            << QStringList{u"1.014"_s, u"1.100"_s, u"1.200,50"_s, u"1.250"_s} << QStringList();
        QTest::newRow("thousands compared, not their first digits")
            << QStringList{u"1.200"_s, u"999"_s, QString(), QString()} << QStringList{kSteigend};
        QTest::newRow("above 3.000") << QStringList{u"2.900"_s, u"3.000,50"_s, QString(), QString()}
                                     << QStringList{kBereich};
        QTest::newRow("decimal comma")
            << QStringList{u"450,50"_s, u"450"_s, QString(), QString()} << QStringList{kSteigend};
        QTest::newRow("cents count") << QStringList{u"450"_s, u"450,01"_s, QString(), QString()}
                                     << QStringList();
        QTest::newRow("point before two digits is a decimal point")
            << QStringList{u"150.50"_s, u"150.75"_s, QString(), QString()} << QStringList();
        // Text that is no number reads as 0 here and so falls below year 1's range; the
        // minimum-allowance hint, by contrast, skips it.
        QTest::newRow("text reads 0")
            << QStringList{u"viel"_s, u"500"_s, QString(), QString()} << QStringList{kBereich};
    }
    void allowance() {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, errors);
        fillValid();
        // Fills txtAJ1V to txtAJ4V from the row's four entries, with empty entries clearing the
        // field.
        for (int n = 1; n <= 4; ++n)
            p().setText(u"txtAJ%1V"_s.arg(n), amounts.at(n - 1));
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // A vacation row with a year needs any text in Werktage or Arbeitstage; a row without a year
    // is not asked for; the message names the year as typed.
    void vacationRows_data() {
        QTest::addColumn<QString>("yearText");
        QTest::addColumn<QString>("werktage");
        QTest::addColumn<QString>("arbeitstage");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("Werktage alone") << u"2008"_s << u"24"_s << QString() << QStringList();
        QTest::newRow("Arbeitstage alone") << u"2008"_s << QString() << u"20"_s << QStringList();
        QTest::newRow("any text counts") << u"2008"_s << u"x"_s << QString() << QStringList();
        QTest::newRow("empty year, no days") << QString() << QString() << QString() << QStringList();
        QTest::newRow("no days") << u"2008"_s << QString() << QString()
                                 << QStringList{u"'Urlaubsdauer' 2008 fehlt"_s};
        QTest::newRow("year as typed")
            << u"08"_s << QString() << QString() << QStringList{u"'Urlaubsdauer' 08 fehlt"_s};
    }
    void vacationRows() {
        QFETCH(QString, yearText);
        QFETCH(QString, werktage);
        QFETCH(QString, arbeitstage);
        QFETCH(QStringList, errors);
        fillValid();
        p().setText(year(2), yearText);
        p().setText(u"txtuw2"_s, werktage);
        p().setText(u"txtua2"_s, arbeitstage);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    void vacationAfterWeeklyHoursInOrder() {
        fillValid();
        // Probation is unset, row 1 loses its Werktage, row 5 gets the year 2011 with no days, and
        // the daily time is too high. The expected order puts probation first, the vacation rows
        // in row order next, and the height message last.
        p().setState(u"optprobe3"_s, 0);
        p().setText(u"txtuw5"_s, QString());
        p().setText(year(5), u"2011"_s);
        p().setText(u"txtuw1"_s, QString());
        p().setText(u"txttaegl"_s, u"12"_s);
        QCOMPARE(fx->rules->forwardChecks(), (QStringList{kProbeFehlt, u"'Urlaubsdauer' 2007 fehlt"_s,
                                                          u"'Urlaubsdauer' 2011 fehlt"_s, kTaeglHoch}));
    }

    void lawfulContractPassesWithoutHints() {
        fillLawful();
        // The four calendar years 2026 to 2029 fill rows 1 to 4, and a lawful page gives neither
        // errors nor hints.
        QCOMPARE(years(), (QStringList{u"2026"_s, u"2027"_s, u"2028"_s, u"2029"_s, QString()}));
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(hints(), QStringList());
    }

    void lowFirstYearGetsOneHint() {
        fillLawful();
        // Only year 1 (700) lies below its 2026 minimum of 724; 900 and 1.000 meet theirs, and
        // year 4 stays empty and so has none.
        fx->set({u"txtAJ1V=700"_s, u"txtAJ2V=900"_s, u"txtAJ3V=1.000"_s});
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(hints(), QStringList{minimumHint(1, u"700"_s, u"724"_s, 2026)});
    }

    // The row of the start year; none before the first, and none for a year after the last.
    void minimumAllowance_data() {
        // The table row is chosen by the year of the start date. A 2019 start precedes the table
        // and gets nothing, while a year after 2026 gets the "no minimum on file" hint instead.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("expected");
        const QStringList lowFirst{u"700"_s, u"900"_s, u"1.000"_s, u"1.100"_s};
        QTest::newRow("31.12.2025: 2025 row") << u"31.12.2025"_s << lowFirst << QStringList();
        QTest::newRow("01.01.2026: 2026 row")
            << u"01.01.2026"_s << lowFirst << QStringList{minimumHint(1, u"700"_s, u"724"_s, 2026)};
        QTest::newRow("2031: no minimum on file")
            << u"01.08.2031"_s << lowFirst
            << QStringList{
                   u"Für einen Ausbildungsbeginn im Jahr 2031 ist keine Mindestvergütung nach § 17 BBiG "
                   u"hinterlegt (die Tabelle reicht bis 2026); prüfen Sie die Vergütung anhand der "
                   u"veröffentlichten Mindestvergütung."_s};
        QTest::newRow("31.12.2019: no table")
            << u"31.12.2019"_s << QStringList{u"200"_s, u"300"_s, u"400"_s, u"500"_s} << QStringList();
        // For a 2020 start, years 2 and 4 fall short by under a euro (607,99 against 608, 720
        // against 721), each giving its own hint in year order.
        QTest::newRow("01.01.2020: first row")
            << u"01.01.2020"_s << QStringList{u"515"_s, u"607,99"_s, u"695"_s, u"720"_s}
            << QStringList{minimumHint(2, u"607,99"_s, u"608"_s, 2020),
                           minimumHint(4, u"720"_s, u"721"_s, 2020)};
        QTest::newRow("exactly the minimum")
            << u"01.08.2026"_s << QStringList{u"724"_s, u"854"_s, u"977"_s, u"1.014"_s} << QStringList();
        QTest::newRow("a cent below in year 4")
            << u"01.08.2026"_s << QStringList{u"724"_s, u"854"_s, u"977"_s, u"1.013,99"_s}
            << QStringList{minimumHint(4, u"1.013,99"_s, u"1.014"_s, 2026)};
        // "1.2" has one digit after the point, so it reads 1,20 rather than 1200, and the hint
        // prints it as "1,20".
        QTest::newRow("1.2 read as a decimal")
            << u"01.08.2026"_s << QStringList{u"1.2"_s, u"854"_s, QString(), QString()}
            << QStringList{minimumHint(1, u"1,20"_s, u"724"_s, 2026)};
        // Years 1 and 2 left empty give no hint; year 3's 977 meets its minimum and year 4's 1.000
        // lies below 1.014.
        QTest::newRow("later entry: empty years have no minimum")
            << u"01.08.2026"_s << QStringList{QString(), QString(), u"977"_s, u"1.000"_s}
            << QStringList{minimumHint(4, u"1.000"_s, u"1.014"_s, 2026)};
        QTest::newRow("text is no amount")
            << u"01.08.2026"_s << QStringList{u"viel"_s, u"900"_s, QString(), QString()} << QStringList();
        QTest::newRow("no start date") << QString() << lowFirst << QStringList();
    }
    void minimumAllowance() {
        QFETCH(QString, start);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, expected);
        // Only the start date changes after fillLawful(); activated() is not called again, so the
        // year rows stay 2026 to 2029.
        fillLawful();
        p3().setText(u"txtV1von"_s, start);
        for (int n = 1; n <= 4; ++n)
            p().setText(u"txtAJ%1V"_s.arg(n), amounts.at(n - 1));
        QCOMPARE(hints(), expected);
    }

    // Under 18 at the start of training: at most 8 hours a day and 40 a week.
    void youthHours_data() {
        // The hints flag more than 8 h a day, while forwardChecks() only errs above 8,5, so 8,5
        // passes the check yet still gets a hint (see everyFindingInOrder).
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QStringList>("expected");
        const QString daily9 = u"Die tägliche Ausbildungszeit von 9 Stunden überschreitet die Höchstgrenze "
                               "von 8 Stunden für Jugendliche nach § 8 JArbSchG."_s;
        const QString weekly405 = u"Die wöchentliche Ausbildungszeit von 40,5 Stunden überschreitet die "
                                  "Höchstgrenze von 40 Stunden für Jugendliche nach § 8 JArbSchG."_s;
        // Born 02.08.2008, the apprentice is still 17 on 01.08.2026; born 01.08.2008, the 18th
        // birthday falls on the first day, so the hours are no longer checked.
        QTest::newRow("17 at the start")
            << u"02.08.2008"_s << u"9"_s << u"40,5"_s << QStringList{daily9, weekly405};
        QTest::newRow("18 on the first day") << u"01.08.2008"_s << u"9"_s << u"40,5"_s << QStringList();
        QTest::newRow("at the limits") << u"02.08.2008"_s << u"8"_s << u"40"_s << QStringList();
        QTest::newRow("daily empty") << u"02.08.2008"_s << QString() << u"40"_s << QStringList();
        QTest::newRow("no birth date") << QString() << u"9"_s << u"45"_s << QStringList();
    }
    void youthHours() {
        QFETCH(QString, birth);
        QFETCH(QString, daily);
        QFETCH(QString, weekly);
        QFETCH(QStringList, expected);
        fillLawful();
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, birth);
        p().setText(u"txttaegl"_s, daily);
        p().setText(u"txtwoechentl"_s, weekly);
        QCOMPARE(hints(), expected);
    }

    // Each calendar year wholly inside the training, by the age on its 1 January: under 16
    // 30 Werktage, under 17 27, under 18 25, adults 24; Arbeitstage against 5/6 of that.
    void vacation_data() {
        // Row 2 is 2027, a whole calendar year inside the training. The Arbeitstage minimum is 5/6
        // of the Werktage: 27 gives 22,5, 25 gives 20,83, 30 gives 25 and 24 gives 20. The last
        // placeholder of the youth texts is the age not yet reached at the start of the year.
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("werktage");
        QTest::addColumn<QString>("arbeitstage");
        QTest::addColumn<QString>("expected");
        const QString youthWerk = u"Der Urlaub im Jahr 2027 von %1 Werktagen liegt unter dem Mindesturlaub "
                                  "nach § 19 JArbSchG von %2 Werktagen für Jugendliche, die zu Beginn des "
                                  "Jahres noch nicht %3 Jahre alt sind."_s;
        const QString youthArbeit =
            u"Der Urlaub im Jahr 2027 von %1 Arbeitstagen liegt unter dem Mindesturlaub nach § 19 JArbSchG "
            "von %2 Arbeitstagen (%3 Werktage bei einer Fünftagewoche) für Jugendliche, die zu Beginn des "
            "Jahres noch nicht %4 Jahre alt sind."_s;
        const QString adultWerk = u"Der Urlaub im Jahr 2027 von %1 Werktagen liegt unter dem Mindesturlaub "
                                  "nach § 3 BUrlG von %2 Werktagen."_s;
        const QString adultArbeit = u"Der Urlaub im Jahr 2027 von %1 Arbeitstagen liegt unter dem "
                                    "Mindesturlaub nach § 3 BUrlG von %2 Arbeitstagen (%3 Werktage bei "
                                    "einer Fünftagewoche)."_s;
        // 16th birthday on 1 January 2027: 16 at the start of 2027.
        QTest::newRow("16 on 1 January: 27 suffice") << u"01.01.2011"_s << u"27"_s << QString() << QString();
        QTest::newRow("16 on 1 January: 26 too few")
            << u"01.01.2011"_s << u"26"_s << QString() << youthWerk.arg(u"26"_s, u"27"_s, u"17"_s);
        // Born 02.01.2011, the apprentice is still 15 on 1 January 2027, so 30 Werktage are due
        // and the text reads "noch nicht 16".
        QTest::newRow("16 on 2 January: still 15, 30 due")
            << u"02.01.2011"_s << u"29"_s << QString() << youthWerk.arg(u"29"_s, u"30"_s, u"16"_s);
        QTest::newRow("16 on 2 January: 30 suffice") << u"02.01.2011"_s << u"30"_s << QString() << QString();
        QTest::newRow("17 on 1 January: 25 suffice") << u"01.01.2010"_s << u"25"_s << QString() << QString();
        QTest::newRow("17 on 2 January: 27 due")
            << u"02.01.2010"_s << u"25"_s << QString() << youthWerk.arg(u"25"_s, u"27"_s, u"17"_s);
        QTest::newRow("18 on 1 January: adult")
            << u"01.01.2009"_s << u"23"_s << QString() << adultWerk.arg(u"23"_s, u"24"_s);
        QTest::newRow("18 on 2 January: 25 due")
            << u"02.01.2009"_s << u"24"_s << QString() << youthWerk.arg(u"24"_s, u"25"_s, u"18"_s);
        QTest::newRow("adult 24 Werktage") << u"01.01.1990"_s << u"24"_s << QString() << QString();
        QTest::newRow("adult 20 Arbeitstage") << u"01.01.1990"_s << QString() << u"20"_s << QString();
        QTest::newRow("adult 19,5 Arbeitstage")
            << u"01.01.1990"_s << QString() << u"19,5"_s << adultArbeit.arg(u"19,5"_s, u"20"_s, u"24"_s);
        QTest::newRow("under 17: 22,5 Arbeitstage suffice")
            << u"02.01.2010"_s << QString() << u"22,5"_s << QString();
        QTest::newRow("under 17: 22 Arbeitstage") << u"01.01.2011"_s << QString() << u"22"_s
                                                  << youthArbeit.arg(u"22"_s, u"22,5"_s, u"27"_s, u"17"_s);
        QTest::newRow("under 18: 20 Arbeitstage") << u"01.01.2010"_s << QString() << u"20"_s
                                                  << youthArbeit.arg(u"20"_s, u"20,83"_s, u"25"_s, u"18"_s);
        QTest::newRow("under 18: 21 Arbeitstage suffice")
            << u"01.01.2010"_s << QString() << u"21"_s << QString();
        // Without a birth date the adult minimum of 24 Werktage applies; a day count given as text
        // gives no hint.
        QTest::newRow("no birth date: the adult minimum")
            << QString() << u"20"_s << QString() << adultWerk.arg(u"20"_s, u"24"_s);
        QTest::newRow("days as text") << u"01.01.1990"_s << u"zwanzig"_s << QString() << QString();
    }
    void vacation() {
        QFETCH(QString, birth);
        QFETCH(QString, werktage);
        QFETCH(QString, arbeitstage);
        QFETCH(QString, expected);
        fillLawful();
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, birth);
        // Only row 2's counts change; row 2 gets the Werktage, the Arbeitstage or both from the
        // data, and the other rows keep the 30 Werktage from fillLawful().
        p().setText(u"txtuw2"_s, werktage);
        p().setText(u"txtua2"_s, arbeitstage);
        QCOMPARE(hints(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // Only calendar years from 1 January to 31 December inside the training have a minimum.
    void partialYearsHaveNoVacationHint_data() {
        // Only calendar years from 1 January to 31 December inside the training count: 02.01.2027
        // to 01.01.2029 leaves only 2028, and a training inside one year leaves none.
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("hintYears");
        QTest::newRow("August to July")
            << u"01.08.2026"_s << u"31.07.2029"_s << QStringList{u"2027"_s, u"2028"_s};
        QTest::newRow("from 1 January")
            << u"01.01.2027"_s << u"31.12.2028"_s << QStringList{u"2027"_s, u"2028"_s};
        QTest::newRow("from 2 January") << u"02.01.2027"_s << u"01.01.2029"_s << QStringList{u"2028"_s};
        QTest::newRow("to 30 December") << u"01.01.2027"_s << u"30.12.2028"_s << QStringList{u"2027"_s};
        QTest::newRow("within one year") << u"01.02.2027"_s << u"30.11.2027"_s << QStringList();
    }
    void partialYearsHaveNoVacationHint() {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, hintYears);
        fillLawful();
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, u"01.01.1990"_s);
        p3().setText(u"txtV1von"_s, von);
        p3().setText(u"txtV1bis"_s, bis);
        // The rows are emptied first, so that activation alone decides which years exist for these
        // dates.
        for (int row = 1; row <= 5; ++row)
            p().setText(year(row), QString());
        fx->rules->activated();
        for (int row = 1; row <= 5; ++row)
            p().setText(u"txtuw"_s + QString::number(row), p().isEmpty(year(row)) ? QString() : u"10"_s);
        QStringList found;
        // A 2027 start also hears that no minimum allowance is on file; only vacation counts here.
        for (const QString& hint : hints().filter(QRegularExpression(u"^Der Urlaub im Jahr "_s)))
            found << hint.mid(u"Der Urlaub im Jahr "_s.size(), 4);
        QCOMPARE(found, hintYears);
    }

    void everyFindingInOrder() {
        fillLawful();
        // Born 02.01.2011: 15 on 1 January 2027, so 30 Werktage or 25 Arbeitstage are due; 16 on 1
        // January 2028, so 27 Werktage. With txtuw2 emptied, row 2 is judged by its 24
        // Arbeitstage.
        fx->pages.page(2).setText(u"txtAzubiGebD"_s, u"02.01.2011"_s);
        fx->set({u"txtAJ1V=700"_s, u"txtAJ3V=900"_s, u"txttaegl=8,5"_s, u"txtwoechentl=42"_s, u"txtuw2="_s,
                 u"txtua2=24"_s, u"txtuw3=26"_s});
        const QStringList found = hints();
        // The order is allowance by training year, then daily and weekly time, then vacation by
        // calendar year; year 2's 1.100 from fillLawful() gives no hint.
        QCOMPARE(found.size(), 6);
        QVERIFY(found[0].contains(u"im 1. Ausbildungsjahr von 700 €"_s));
        QVERIFY(found[1].contains(u"im 3. Ausbildungsjahr von 900 €"_s));
        QVERIFY(found[2].contains(u"tägliche Ausbildungszeit von 8,5 Stunden"_s));
        QVERIFY(found[3].contains(u"wöchentliche Ausbildungszeit von 42 Stunden"_s));
        QVERIFY(found[4].contains(u"im Jahr 2027 von 24 Arbeitstagen"_s));
        QVERIFY(found[4].contains(u"von 25 Arbeitstagen (30 Werktage"_s));
        QVERIFY(found[5].contains(u"im Jahr 2028 von 26 Werktagen"_s));
        QVERIFY(found[5].contains(u"von 27 Werktagen"_s));
        // Nothing is remembered: asking again gives the same.
        QCOMPARE(hints(), found);
    }
};

// Runs the test class without a GUI application; the moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_Vertrag2Rules)
#include "tst_Vertrag2Rules.moc"
