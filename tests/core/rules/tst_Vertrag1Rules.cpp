// Contract page 1's behaviour on plain values: end date, reason fields, change reactions,
// activation and the forward checks.
#include "core/rules/Vertrag1Rules.h"
#include "refdata/Dates.h"
#include "refdata/OccupationList.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// kVerk holds the shortening in months; kBis is the end date, which the rules write from the start
// date, the duration option and the shortening.
const QString kBeruf = u"txtV1Ausb"_s;
const QString kVerk = u"txtV1Ausbdauer"_s;
const QString kVon = u"txtV1von"_s;
const QString kBis = u"txtV1bis"_s;
// The three reason fields, which the rules enable or disable and clear together according to the
// shortening.
const QStringList kGruende = {u"txtV1Grund1"_s, u"txtV1Grund2"_s, u"txtV1Grund3"_s};

// Expected messages are compared word for word with what forwardChecks returns, and a list of them
// follows the order in which the checks run.
const QString kFehltBeruf = u"'Ausbildungsberuf' fehlt"_s;
const QString kFehltDauer = u"'Ausbildungsdauer' fehlt"_s;
const QString kFehltVon = u"'Ausbildungsdauer von' fehlt"_s;
const QString kDatumsformat =
    u"'Ausbildungsdauer von': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden."_s;
const QString kJahr = u"'Ausbildungsdauer von' Jahr korrekt?"_s;
const QString kBerufUngueltig = u"'Ausbildungsberuf' ungültig!"_s;
// Raised when duration minus shortening leaves no month, so the computed end would not fall after
// the start.
const QString kKeineZeit = u"'Verkürzung' zu hoch: Die Ausbildung würde nicht nach ihrem Beginn enden."_s;
// In this order the options stand for 42, 36 and 24 months, as the end date rows below show.
const QStringList kDauerOptionen = {u"optV1Ad1"_s, u"optV1Ad2"_s, u"optV1Ad3"_s};

// A program folder whose list holds one occupation of each duration and one of a duration
// without an option.
struct ListedOccupations {
    ListedOccupations() {
        // Creates the berufe folder under the temporary program folder before the list file is
        // written.
        QDir().mkpath(folders.program() + u"/berufe"_s);
        // Tab-separated rows under a header give the name, the months, and the specialisations
        // joined by '|'. The last row's 30 months match none of the three options.
        writeBytes(OccupationList::shippedFile(), s("name\tmonths\tspecialisations\n"
                                                    "Bootsbauer/-in\t42\tNeu-, Aus- und Umbau|Technik\n"
                                                    "Bäcker/-in\t36\t\n"
                                                    "Änderungsschneider/-in\t24\t\n"
                                                    "Kammerberuf\t30\t\n")
                                                      .toUtf8());
    }
    TempFolders folders;
};

// Returns the duration options that are on, in option order, so a test can see that choosing an
// occupation leaves exactly one switched on.
QStringList chosenOptions(PageFields& page) {
    QStringList on;
    for (const QString& option : kDauerOptionen)
        if (page.isOn(option))
            on << option;
    return on;
}
} // namespace

// Each test gets a fresh fixture from init, so field values and the clock never carry over from
// one test to the next.
class tst_Vertrag1Rules : public QObject {
    Q_OBJECT

    std::unique_ptr<RulesFixture<>> fx;

    // Shorthand for the page that the rules under test read and write.
    PageFields& p() { return fx->page(); }
    // Puts distinct non-empty text into each reason field, so a later check can tell whether the
    // rules cleared them.
    void fillReasons() {
        for (const QString& name : kGruende)
            p().setText(name, u"Grund "_s + name);
    }

private slots:
    void init() {
        fx = std::make_unique<RulesFixture<>>(makeVertrag1Rules);
        // Fixes the clock in 2007. The year check accepts start years from three before to three
        // after today's year, so 2007 dates pass while 2011 fails.
        fx->today = QDate(2007, 6, 15);
    }
    // Drops the fixture so the next init starts from an empty page.
    void cleanup() { fx.reset(); }

    // The end date is the day before start plus duration minus shortening. For example, 01.08.2007
    // plus 36 months gives 01.08.2010, and one day earlier is 31.07.2010.
    void endDate_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<QString>("end");
        const QString d42 = u"optV1Ad1"_s, d36 = u"optV1Ad2"_s, d24 = u"optV1Ad3"_s;
        QTest::newRow("3 Jahre") << u"01.08.2007"_s << d36 << u"0"_s << u"31.07.2010"_s;
        QTest::newRow("2 Jahre") << u"01.08.2007"_s << d24 << u"0"_s << u"31.07.2009"_s;
        QTest::newRow("3 1/2 Jahre minus 6") << u"01.08.2007"_s << d42 << u"6"_s << u"31.07.2010"_s;
        // 31.08.2007 plus 42 months lands in February 2011, which has no 31st. The 28th is used,
        // and the end is the day before, 27.02.2011.
        QTest::newRow("month end, day after months") << u"31.08.2007"_s << d42 << u"0"_s << u"27.02.2011"_s;
        // The leap day works the same way: 29.02.2008 plus 24 months gives 28.02.2010, so the end
        // is 27.02.2010.
        QTest::newRow("leap day start") << u"29.02.2008"_s << d24 << u"0"_s << u"27.02.2010"_s;
        // With no option the duration counts as 0 months, so the end is the day before the start.
        // A shortening of 6 then goes back: 01.02.2007 less a day is 31.01.2007.
        QTest::newRow("no duration") << u"01.08.2007"_s << QString() << u"0"_s << u"31.07.2007"_s;
        QTest::newRow("no duration, shortening 6")
            << u"01.08.2007"_s << QString() << u"6"_s << u"31.01.2007"_s;
        // Only the whole part counts: 36 minus 2 is 34 months, giving 01.06.2010 and an end of
        // 31.05.2010.
        QTest::newRow("decimal comma uses whole months")
            << u"01.08.2007"_s << d36 << u"2,5"_s << u"31.05.2010"_s;
        QTest::newRow("decimal point uses whole months")
            << u"01.08.2007"_s << d36 << u"2.5"_s << u"31.05.2010"_s;
        // A shortening too large for a date, or for any integer, leaves the end date empty rather
        // than producing one.
        QTest::newRow("huge shortening") << u"01.08.2007"_s << d36 << u"99999"_s << QString();
        QTest::newRow("beyond any integer")
            << u"01.08.2007"_s << d36 << u"999999999999999999999"_s << QString();
    }
    // The shortening is set last, so the end date read is the one computed once start, option and
    // shortening are all present.
    void endDate() {
        QFETCH(QString, start);
        QFETCH(QString, option);
        QFETCH(QString, shortening);
        QFETCH(QString, end);
        p().setText(kVon, start);
        if (!option.isEmpty())
            p().setState(option, 1);
        p().setText(kVerk, shortening);
        QCOMPARE(p().text(kBis), end);
    }

    // Whichever field is set last, the end date follows.
    void endDateFollowsStartDateAndOptions() {
        p().setState(u"optV1Ad3"_s, 1);
        QVERIFY(p().isEmpty(kBis)); // no start date yet
        p().setText(kVon, u"01.08.2007"_s);
        QCOMPARE(p().text(kBis), u"31.07.2009"_s);
        // The computation puts a 0 into an empty shortening.
        QCOMPARE(p().text(kVerk), u"0"_s);
        // The 24-month option goes off and the 36-month one on. The end follows the option now on:
        // 31.07.2010.
        p().setState(u"optV1Ad3"_s, 0);
        p().setState(u"optV1Ad2"_s, 1);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        // 36 minus 12 is 24 months, which brings the end back to 31.07.2009.
        p().setText(kVerk, u"12"_s);
        QCOMPARE(p().text(kBis), u"31.07.2009"_s);
        // An unpadded start date is still read: 1.9.2007 plus 24 months gives 31.08.2009.
        p().setText(kVon, u"1.9.2007"_s);
        QCOMPARE(p().text(kBis), u"31.08.2009"_s);
        // A half-typed date leaves the last end date.
        p().setText(kVon, u"1.9."_s);
        QCOMPARE(p().text(kBis), u"31.08.2009"_s);
    }

    // An overflowing shortening empties the end date, and a normal value then brings it back. 36
    // minus 6 is 30 months from 01.08.2007, giving 31.01.2010.
    void hugeShorteningThenNormalAgain() {
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVerk, u"99999"_s);
        QCOMPARE(p().text(kBis), QString());
        p().setText(kVerk, u"6"_s);
        QCOMPARE(p().text(kBis), u"31.01.2010"_s);
    }

    // Whole months from the shortening text: any fraction after a comma or point is dropped, and
    // text that is no number gives 0.
    void shorteningMonths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("months");
        QTest::newRow("whole") << u"6"_s << 6LL;
        QTest::newRow("comma") << u"2,5"_s << 2LL;
        QTest::newRow("point") << u"2.5"_s << 2LL;
        QTest::newRow("point, almost 3") << u"2.99"_s << 2LL;
        // The cut goes toward zero, so -2.5 becomes -2, not -3.
        QTest::newRow("negative fraction") << u"-2.5"_s << -2LL;
        QTest::newRow("no number") << u"abc"_s << 0LL;
        QTest::newRow("empty") << u""_s << 0LL;
    }
    void shorteningMonths() {
        QFETCH(QString, text);
        QFETCH(qlonglong, months);
        QCOMPARE(Vertrag1Rules::shorteningMonths(text), months);
    }

    // The reasons are enabled only for a shortening above 0. A fraction like 0.5 counts, although
    // cutting to whole months as above would turn it into 0.
    void reasonFields_data() {
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("6") << u"6"_s << true;
        QTest::newRow("fraction above 0") << u"0.5"_s << true;
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("comma fraction above 0") << u"0,5"_s << true;
        QTest::newRow("negative") << u"-3"_s << false;
        QTest::newRow("no number") << u"abc"_s << false;
    }
    void reasonFields() {
        QFETCH(QString, shortening);
        QFETCH(bool, enabled);
        // After activation with no shortening typed, every reason starts disabled.
        fx->rules->activated();
        for (const QString& name : kGruende)
            QVERIFY2(!p().isEnabled(name), qPrintable(name));
        // A shortening of 12 enables the reasons first, so each row's value is tested as a change
        // from an enabled, filled state.
        p().setText(kVerk, u"12"_s);
        for (const QString& name : kGruende)
            QVERIFY2(p().isEnabled(name), qPrintable(name));
        fillReasons();
        p().setText(kVerk, shortening);
        for (const QString& name : kGruende) {
            // Disabling a reason also empties it, while enabled ones keep their text.
            QCOMPARE(p().isEnabled(name), enabled);
            QCOMPARE(p().isEmpty(name), !enabled);
        }
    }

    // Emptying the shortening does not count as a new value. End date and reasons stay as they
    // were, and only the left message objects to the empty text.
    void emptyingShorteningWithStartDateChangesNothing() {
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad1"_s, 1);
        p().setText(kVerk, u"6"_s);
        fillReasons();
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        p().setText(kVerk, QString());
        QCOMPARE(p().text(kVerk), QString());
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        for (const QString& name : kGruende) {
            QVERIFY(p().isEnabled(name));
            QVERIFY(!p().isEmpty(name));
        }
        QCOMPARE(Vertrag1Rules::shorteningLeftMessage(p().text(kVerk)),
                 u"Monate Verkürzung muss ein ganzzahliger Wert sein!"_s);
    }

    // With a start date that is no date, the end date is not recomputed. The end date written by
    // hand therefore survives the shortening change.
    void nonDateStartDateRecomputesNothing() {
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kBis, u"31.07.2010"_s);
        p().setText(kVon, u"abc"_s);
        p().setText(kVerk, u"6"_s);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        // The reasons still follow the shortening.
        QVERIFY(p().isEnabled(kGruende.first()));
        // Said on the forward press, naming the field.
        QVERIFY(fx->rules->forwardChecks().contains(kDatumsformat));
    }

    // shorteningLeftMessage returns empty text for an acceptable entry. A whole number or a comma
    // fraction passes, while empty text, letters or trailing words are rejected.
    void leftMessages_data() {
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<bool>("shorteningOk");
        QTest::newRow("whole") << u"6"_s << true;
        QTest::newRow("comma fraction") << u"2,5"_s << true;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("letters") << u"abc"_s << false;
        QTest::newRow("number and word") << u"6 Monate"_s << false;
    }
    void leftMessages() {
        QFETCH(QString, shortening);
        QFETCH(bool, shorteningOk);
        QCOMPARE(Vertrag1Rules::shorteningLeftMessage(shortening).isEmpty(), shorteningOk);
    }

    // Activation puts 0 into an empty shortening and recomputes through it. 36 months from
    // 01.08.2007 gives 31.07.2010, and the reasons are disabled for 0.
    void activationSetsZeroAndRecomputesThroughIt() {
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVerk, QString());
        p().setText(kBis, QString());
        fx->rules->activated();
        QCOMPARE(p().text(kVerk), u"0"_s);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        QVERIFY(!p().isEnabled(kGruende.first()));
    }

    // A shortening already above 0 survives activation, and the reasons stay enabled and filled.
    void activationKeepsShortening() {
        p().setText(kVerk, u"6"_s);
        fillReasons();
        fx->rules->activated();
        QCOMPARE(p().text(kVerk), u"6"_s);
        for (const QString& name : kGruende) {
            QVERIFY(p().isEnabled(name));
            QVERIFY(!p().isEmpty(name));
        }
    }

    // Errors come in a fixed order: missing profession, missing duration and missing start first,
    // then date format or year, then an invalid profession. "everything wrong" shows the missing
    // duration ahead of the format and the profession.
    void forward_data() {
        QTest::addColumn<QString>("beruf");
        QTest::addColumn<bool>("duration");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("clean") << u"Tischler"_s << true << u"01.08.2007"_s << QStringList();
        QTest::newRow("all empty") << u""_s << false << u""_s
                                   << QStringList{kFehltBeruf, kFehltDauer, kFehltVon};
        QTest::newRow("no duration") << u"Tischler"_s << false << u"01.08.2007"_s << QStringList{kFehltDauer};
        QTest::newRow("not a date") << u"Tischler"_s << true << u"1.8.07x"_s << QStringList{kDatumsformat};
        // The form fits but February has no 31st, which the format check also rejects.
        QTest::newRow("no such day") << u"Tischler"_s << true << u"31.02.2007"_s
                                     << QStringList{kDatumsformat};
        // A digit makes the profession invalid, as '&' does below, while umlauts and a hyphen are
        // accepted.
        QTest::newRow("digit in profession")
            << u"Tischler2"_s << true << u"01.08.2007"_s << QStringList{kBerufUngueltig};
        QTest::newRow("everything wrong")
            << u"K&S"_s << false << u"x"_s << QStringList{kFehltDauer, kDatumsformat, kBerufUngueltig};
        // 2011 lies four years after today's 2007, so the year question is raised after the
        // missing profession.
        QTest::newRow("wrong year, empty profession")
            << u""_s << true << u"01.08.2011"_s << QStringList{kFehltBeruf, kJahr};
        QTest::newRow("umlaut and hyphen")
            << u"Bäcker-Konditor"_s << true << u"01.08.2007"_s << QStringList();
    }
    void forward() {
        QFETCH(QString, beruf);
        QFETCH(bool, duration);
        QFETCH(QString, start);
        QFETCH(QStringList, errors);
        p().setText(kBeruf, beruf);
        // Only the 36-month option is used; when the row says false, no option is on.
        if (duration)
            p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVon, start);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // How and when the contract was made, and a part-time training's limits (a 36-month
    // training from 01.08.2026 may last 54 months part-time, up to 31.01.2031).
    void contractTerms_data() {
        // Every row starts from Tischler, the 36-month option and a start on 01.08.2026. It then
        // applies its name=value assignments and expects exactly the listed errors.
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<bool>("partTime");
        QTest::addColumn<QString>("apprenticeMail");
        QTest::addColumn<QStringList>("errors");
        const QString after = u"'Vertragsabschluss' liegt nach dem Ausbildungsbeginn"_s;
        const QString noMail = u"Vertrag in Textform: 'E-Mail' des Auszubildenden fehlt (Seite 2)"_s;
        const QString percent = u"Teilzeit: Verkürzung der Ausbildungszeit um 1 bis 50 Prozent angeben"_s;
        const QString stretch =
            u"Teilzeit: Die Ausbildung darf höchstens das 1,5-fache der Regelausbildungsdauer dauern (54 Monate)."_s;
        // A conclusion date up to and including the start day passes.
        QTest::newRow("paper, concluded before the start")
            << QStringList{u"optFormPapier=1"_s, u"txtAbschluss=15.06.2026"_s} << false << ""
            << QStringList();
        QTest::newRow("concluded on the start day")
            << QStringList{u"txtAbschluss=01.08.2026"_s} << false << "" << QStringList();
        QTest::newRow("concluded after the start")
            << QStringList{u"txtAbschluss=02.08.2026"_s} << false << "" << QStringList{after};
        // A conclusion date that is not a full date gives the shared format error naming that
        // field.
        QTest::newRow("conclusion no date") << QStringList{u"txtAbschluss=15.6."_s} << false << ""
                                            << QStringList{dateFormatError(u"Vertragsabschluss am"_s)};
        // The text form needs the apprentice's e-mail from page 2; the paper form does not.
        QTest::newRow("text form without the apprentice's e-mail")
            << QStringList{u"optFormText=1"_s} << false << "" << QStringList{noMail};
        QTest::newRow("text form with e-mail")
            << QStringList{u"optFormText=1"_s} << false << "max@example.de" << QStringList();
        QTest::newRow("part-time 50 %, longest end")
            << QStringList{u"txtTeilzeitProzent=50"_s, u"txtTeilzeitBis=31.01.2031"_s} << true << ""
            << QStringList();
        // The percent must lie from 1 to 50. Both 51 and a missing percent give the same message.
        QTest::newRow("part-time 51 %")
            << QStringList{u"txtTeilzeitProzent=51"_s, u"txtTeilzeitBis=31.01.2030"_s} << true << ""
            << QStringList{percent};
        QTest::newRow("part-time without percent")
            << QStringList{u"txtTeilzeitBis=31.01.2030"_s} << true << "" << QStringList{percent};
        // 36 times 1.5 is 54 months. 01.08.2026 plus 54 months is 01.02.2031, one day past the
        // allowed end, so the stretch error is given.
        QTest::newRow("part-time a day too long")
            << QStringList{u"txtTeilzeitProzent=25"_s, u"txtTeilzeitBis=01.02.2031"_s} << true << ""
            << QStringList{stretch};
        QTest::newRow("part-time without end") << QStringList{u"txtTeilzeitProzent=25"_s} << true << ""
                                               << QStringList{dateFormatError(u"Teilzeit: endet am"_s)};
        // Part-time values are checked only while the part-time box is on.
        QTest::newRow("values without the part-time box are not checked")
            << QStringList{u"txtTeilzeitProzent=90"_s} << false << "" << QStringList();
    }
    void contractTerms() {
        QFETCH(QStringList, assignments);
        QFETCH(bool, partTime);
        QFETCH(QString, apprenticeMail);
        QFETCH(QStringList, errors);
        // Moves the clock to 2026 so that the 2026 start date passes the year check.
        fx->today = QDate(2026, 6, 15);
        p().setText(kBeruf, u"Tischler"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVon, u"01.08.2026"_s);
        fx->set(assignments);
        // Each row sets the part-time box explicitly, on or off.
        p().setState(u"chkTeilzeit"_s, partTime ? 1 : 0);
        // The apprentice's e-mail lives on page 2, reached through the fixture's other pages.
        fx->pages.page(2).setText(u"txtAzubiEMail"_s, apprenticeMail);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // Calendar years only: day and month of either date play no part.
    void yearCheck_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("passes");
        // With today anywhere in 2007, starts from 2004 to 2010 pass and starts in 2003 or 2011
        // fail. That is three calendar years on either side.
        const QDate endOf2007(2007, 12, 31), startOf2007(2007, 1, 1);
        QTest::newRow("first day of 2004") << endOf2007 << u"01.01.2004"_s << true;
        QTest::newRow("2004") << endOf2007 << u"01.08.2004"_s << true;
        QTest::newRow("2007") << endOf2007 << u"31.12.2007"_s << true;
        QTest::newRow("last day of 2010") << endOf2007 << u"31.12.2010"_s << true;
        QTest::newRow("last day of 2003") << endOf2007 << u"31.12.2003"_s << false;
        QTest::newRow("first day of 2011") << endOf2007 << u"01.01.2011"_s << false;
        QTest::newRow("2003, one day before") << startOf2007 << u"31.12.2003"_s << false;
        QTest::newRow("2010, from new year's day") << startOf2007 << u"31.12.2010"_s << true;
    }
    void yearCheck() {
        QFETCH(QDate, today);
        QFETCH(QString, start);
        QFETCH(bool, passes);
        fx->today = today;
        p().setText(kBeruf, u"Maurer"_s);
        p().setState(u"optV1Ad3"_s, 1);
        p().setText(kVon, start);
        // Profession and the 24-month option are valid, so the year question is the only error
        // that can appear.
        QCOMPARE(fx->rules->forwardChecks(), passes ? QStringList() : QStringList{kJahr});
    }

    // The checks also rewrite an unpadded start date into the tt.mm.jjjj form and fill the empty
    // end date: 36 months gives 31.07.2010.
    void forwardRewritesStartDate() {
        p().setText(kBeruf, u"Maurer"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVon, u"1.8.2007"_s);
        p().setText(kBis, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(p().text(kVon), u"01.08.2007"_s);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
    }

    // No change reaction runs when the text already has the form; the end date still follows.
    void forwardRecomputesEndDateOfFormedStartDate() {
        // During the checks, the end date 01.01.1999 written by hand is replaced and the empty
        // shortening becomes 0.
        p().setText(kBeruf, u"Maurer"_s);
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kBis, u"01.01.1999"_s);
        p().setText(kVerk, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        QCOMPARE(p().text(kVerk), u"0"_s);
    }

    // The end date must lie after the start date: a shortening as long as the duration leaves
    // nothing, one month less leaves a month.
    void shorteningLeavesNoTime_data() {
        // 36 less 36 leaves 0 months, so the end is 31.07.2007, not after 01.08.2007. 36 less 35
        // leaves one month, so the end is 31.08.2007.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("42 less 42") << u"optV1Ad1"_s << u"42"_s << QStringList{kKeineZeit};
        QTest::newRow("42 less 41") << u"optV1Ad1"_s << u"41"_s << QStringList();
        QTest::newRow("36 less 36") << u"optV1Ad2"_s << u"36"_s << QStringList{kKeineZeit};
        QTest::newRow("36 less 35") << u"optV1Ad2"_s << u"35"_s << QStringList();
        QTest::newRow("24 less 24") << u"optV1Ad3"_s << u"24"_s << QStringList{kKeineZeit};
        QTest::newRow("24 less 23") << u"optV1Ad3"_s << u"23"_s << QStringList();
        // A shortening past the duration or past any date gives the same error. Text that is no
        // number counts as 0, and a negative value lengthens the training.
        QTest::newRow("36 less 40") << u"optV1Ad2"_s << u"40"_s << QStringList{kKeineZeit};
        QTest::newRow("beyond any date") << u"optV1Ad2"_s << u"99999"_s << QStringList{kKeineZeit};
        QTest::newRow("no number counts 0") << u"optV1Ad2"_s << u"abc"_s << QStringList();
        QTest::newRow("lengthened") << u"optV1Ad2"_s << u"-6"_s << QStringList();
        // Without a duration the missing duration is the error, not the shortening.
        QTest::newRow("no duration") << QString() << u"0"_s << QStringList{kFehltDauer};
    }
    void shorteningLeavesNoTime() {
        QFETCH(QString, option);
        QFETCH(QString, shortening);
        QFETCH(QStringList, errors);
        p().setText(kBeruf, u"Maurer"_s);
        if (!option.isEmpty())
            p().setState(option, 1);
        p().setText(kVon, u"01.08.2007"_s);
        p().setText(kVerk, shortening);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // After the checks that were there before it.
    void shorteningErrorComesLast() {
        // "Maurer 2" holds a digit, and 24 less 30 leaves -6 months, so both errors appear in the
        // order shown.
        p().setText(kBeruf, u"Maurer 2"_s);
        p().setState(u"optV1Ad3"_s, 1);
        p().setText(kVon, u"01.08.2007"_s);
        p().setText(kVerk, u"30"_s);
        QCOMPARE(fx->rules->forwardChecks(), (QStringList{kBerufUngueltig, kKeineZeit}));
    }

    // Choosing a listed occupation selects its standard duration, replacing an earlier choice,
    // and the end date follows.
    void chooseOccupation_data() {
        // chooseOccupation returns whether the name is listed. A listed occupation with a matching
        // month count switches that option on and the others off.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("end");
        QTest::newRow("42") << s("Bootsbauer/-in") << u"optV1Ad3"_s << true << QStringList{u"optV1Ad1"_s}
                            << u"31.01.2011"_s;
        QTest::newRow("36") << s("Bäcker/-in") << u"optV1Ad1"_s << true << QStringList{u"optV1Ad2"_s}
                            << u"31.07.2010"_s;
        QTest::newRow("24") << s("Änderungsschneider/-in") << QString() << true << QStringList{u"optV1Ad3"_s}
                            << u"31.07.2009"_s;
        // Kammerberuf is listed with 30 months and no option fits. True is returned and the
        // earlier 36-month choice stays, with an end of 31.07.2010.
        QTest::newRow("listed, no such option")
            << u"Kammerberuf"_s << u"optV1Ad2"_s << true << QStringList{u"optV1Ad2"_s} << u"31.07.2010"_s;
        // An unlisted name returns false and leaves the 42-month choice: 01.08.2007 plus 42 months
        // gives 31.01.2011.
        QTest::newRow("not listed") << u"Tischlerin"_s << u"optV1Ad1"_s << false << QStringList{u"optV1Ad1"_s}
                                    << u"31.01.2011"_s;
    }
    void chooseOccupation() {
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(bool, listed);
        QFETCH(QStringList, after);
        QFETCH(QString, end);
        // The list is written before this test's own fixture is built, and the test works on that
        // fixture rather than fx.
        ListedOccupations list;
        RulesFixture<Vertrag1Rules> page(makeVertrag1Rules);
        // A shortening of 0 makes the end date depend on the option alone.
        page.set({u"txtV1von=01.08.2007"_s, u"txtV1Ausbdauer=0"_s});
        if (!before.isEmpty())
            page.page().setState(before, 1);
        page.page().setText(kBeruf, name);
        QCOMPARE(page.rules->chooseOccupation(name), listed);
        QCOMPARE(chosenOptions(page.page()), after);
        QCOMPARE(page.page().text(kBis), end);
    }

    // Specialisations come from the profession text after trimming blanks. The name must match a
    // listed one exactly, so "Bootsbauer" without the suffix gets none.
    void specialisationsOfTheTypedOccupation_data() {
        QTest::addColumn<QString>("occupation");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("with specialisations")
            << s("Bootsbauer/-in") << QStringList{s("Neu-, Aus- und Umbau"), u"Technik"_s};
        QTest::newRow("blanks around")
            << s(" Bootsbauer/-in ") << QStringList{s("Neu-, Aus- und Umbau"), u"Technik"_s};
        QTest::newRow("without") << s("Bäcker/-in") << QStringList();
        QTest::newRow("not listed") << s("Bootsbauer") << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }
    void specialisationsOfTheTypedOccupation() {
        QFETCH(QString, occupation);
        QFETCH(QStringList, offered);
        ListedOccupations list;
        RulesFixture<Vertrag1Rules> page(makeVertrag1Rules);
        page.page().setText(kBeruf, occupation);
        QCOMPARE(page.rules->specialisations(), offered);
    }

    // The hints read the page: duration option, specialisation, shortening and any of the three
    // reasons.
    void hintsReadThePage() {
        ListedOccupations list;
        RulesFixture<Vertrag1Rules> page(makeVertrag1Rules);
        // Bootsbauer with the 36-month option and a shortening of 6, but no specialisation and no
        // reason, gives three hints in this order.
        page.set({s("txtV1Ausb=Bootsbauer/-in"), u"optV1Ad2=1"_s, u"txtV1von=01.08.2007"_s,
                  u"txtV1Ausbdauer=6"_s});
        QStringList hints = page.rules->forwardHints();
        QCOMPARE(hints.size(), 3);
        QVERIFY2(hints.at(0).contains(u"Regelausbildungsdauer"_s) && hints.at(0).contains(u"36 Monaten"_s),
                 qPrintable(hints.at(0)));
        QVERIFY2(hints.at(1).contains(u"Fachrichtung"_s), qPrintable(hints.at(1)));
        QVERIFY2(hints.at(2).contains(u"Verkürzungsgrund"_s), qPrintable(hints.at(2)));
        for (const QString& reason : kGruende) {
            // Each pass switches to the 42-month option, names a specialisation and fills only one
            // reason. Any single reason is enough to silence all hints.
            page.set({u"optV1Ad1=1"_s, u"optV1Ad2=0"_s, u"txtV1Fach=Technik"_s});
            for (const QString& other : kGruende)
                page.page().setText(other, QString());
            page.page().setText(reason, u"Abitur"_s);
            QCOMPARE(page.rules->forwardHints(), QStringList());
        }
    }

    // The shipped list: a baker's three and a half years get the duration hint.
    void shippedListHint() {
        // Without ListedOccupations the rules read the list the program finds by itself. That list
        // gives the baker 36 months against the chosen 42.
        RulesFixture<Vertrag1Rules> page(makeVertrag1Rules);
        page.set({s("txtV1Ausb=Bäcker/-in"), u"optV1Ad1=1"_s, u"txtV1von=01.08.2007"_s});
        const QStringList hints = page.rules->forwardHints();
        QCOMPARE(hints.size(), 1);
        QVERIFY2(hints.first().contains(s("„Bäcker/-in“ von 36 Monaten")), qPrintable(hints.first()));
    }

    // On the untouched page the three missing-field errors come back. Running the checks a second
    // time yields the same list.
    void forwardTwiceGivesSameList() {
        const QStringList first = fx->rules->forwardChecks();
        QCOMPARE(fx->rules->forwardChecks(), first);
        QCOMPARE(first.size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_Vertrag1Rules)
#include "tst_Vertrag1Rules.moc"
