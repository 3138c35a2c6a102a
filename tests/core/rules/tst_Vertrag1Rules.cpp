// Contract page 1's behaviour on plain values: end date, reason fields, change reactions,
// activation and the forward checks.
#include "core/rules/Vertrag1Rules.h"
#include "refdata/Dates.h"
#include "support/RulesFixture.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
const QString kBeruf = u"txtV1Ausb"_s;
const QString kVerk = u"txtV1Ausbdauer"_s;
const QString kVon = u"txtV1von"_s;
const QString kBis = u"txtV1bis"_s;
const QStringList kGruende = {u"txtV1Grund1"_s, u"txtV1Grund2"_s, u"txtV1Grund3"_s};

const QString kFehltBeruf = u"'Ausbildungsberuf' fehlt"_s;
const QString kFehltDauer = u"'Ausbildungsdauer' fehlt"_s;
const QString kFehltVon = u"'Ausbildungsdauer von' fehlt"_s;
const QString kDatumsformat =
    u"Datumsformat ungültig!\nDas Datumsfeld muss im Format tt.mm.jjjj ausgefüllt werden."_s;
const QString kJahr = u"'Ausbildungsdauer von' Jahr korrekt?"_s;
const QString kBerufUngueltig = u"'Ausbildungsberuf' ungültig!"_s;
} // namespace

class tst_Vertrag1Rules : public QObject {
    Q_OBJECT

    std::unique_ptr<RulesFixture<>> fx;

    PageFields& p() { return fx->page(); }
    void fillReasons() {
        for (const QString& name : kGruende)
            p().setText(name, u"Grund "_s + name);
    }

private slots:
    void init() {
        fx = std::make_unique<RulesFixture<>>(makeVertrag1Rules);
        fx->today = QDate(2007, 6, 15);
    }
    void cleanup() { fx.reset(); }

    void endDate_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<QString>("end");
        const QString d42 = u"optV1Ad1"_s, d36 = u"optV1Ad2"_s, d24 = u"optV1Ad3"_s;
        QTest::newRow("3 Jahre") << u"01.08.2007"_s << d36 << u"0"_s << u"31.07.2010"_s;
        QTest::newRow("2 Jahre") << u"01.08.2007"_s << d24 << u"0"_s << u"31.07.2009"_s;
        QTest::newRow("3 1/2 Jahre minus 6") << u"01.08.2007"_s << d42 << u"6"_s << u"31.07.2010"_s;
        QTest::newRow("month end, day after months") << u"31.08.2007"_s << d42 << u"0"_s << u"27.02.2011"_s;
        QTest::newRow("leap day start") << u"29.02.2008"_s << d24 << u"0"_s << u"27.02.2010"_s;
        QTest::newRow("no duration") << u"01.08.2007"_s << QString() << u"0"_s << u"31.07.2007"_s;
        QTest::newRow("no duration, shortening 6")
            << u"01.08.2007"_s << QString() << u"6"_s << u"31.01.2007"_s;
        QTest::newRow("decimal comma uses whole months")
            << u"01.08.2007"_s << d36 << u"2,5"_s << u"31.05.2010"_s;
        QTest::newRow("decimal point uses whole months")
            << u"01.08.2007"_s << d36 << u"2.5"_s << u"31.05.2010"_s;
        QTest::newRow("huge shortening") << u"01.08.2007"_s << d36 << u"99999"_s << QString();
        QTest::newRow("beyond any integer")
            << u"01.08.2007"_s << d36 << u"999999999999999999999"_s << QString();
    }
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
        p().setState(u"optV1Ad3"_s, 0);
        p().setState(u"optV1Ad2"_s, 1);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        p().setText(kVerk, u"12"_s);
        QCOMPARE(p().text(kBis), u"31.07.2009"_s);
        p().setText(kVon, u"1.9.2007"_s);
        QCOMPARE(p().text(kBis), u"31.08.2009"_s);
        // A half-typed date leaves the last end date.
        p().setText(kVon, u"1.9."_s);
        QCOMPARE(p().text(kBis), u"31.08.2009"_s);
    }

    void hugeShorteningThenNormalAgain() {
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVerk, u"99999"_s);
        QCOMPARE(p().text(kBis), QString());
        p().setText(kVerk, u"6"_s);
        QCOMPARE(p().text(kBis), u"31.01.2010"_s);
    }

    void shorteningMonths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("months");
        QTest::newRow("whole") << u"6"_s << 6LL;
        QTest::newRow("comma") << u"2,5"_s << 2LL;
        QTest::newRow("point") << u"2.5"_s << 2LL;
        QTest::newRow("point, almost 3") << u"2.99"_s << 2LL;
        QTest::newRow("negative fraction") << u"-2.5"_s << -2LL;
        QTest::newRow("no number") << u"abc"_s << 0LL;
        QTest::newRow("empty") << u""_s << 0LL;
    }
    void shorteningMonths() {
        QFETCH(QString, text);
        QFETCH(qlonglong, months);
        QCOMPARE(Vertrag1Rules::shorteningMonths(text), months);
    }

    void reasonFields_data() {
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("6") << u"6"_s << true;
        QTest::newRow("fraction above 0") << u"0.5"_s << true;
        QTest::newRow("0") << u"0"_s << false;
        QTest::newRow("comma fraction reads 0") << u"0,5"_s << false;
        QTest::newRow("negative") << u"-3"_s << false;
        QTest::newRow("no number") << u"abc"_s << false;
    }
    void reasonFields() {
        QFETCH(QString, shortening);
        QFETCH(bool, enabled);
        fx->rules->activated();
        for (const QString& name : kGruende)
            QVERIFY2(!p().isEnabled(name), qPrintable(name));
        p().setText(kVerk, u"12"_s);
        for (const QString& name : kGruende)
            QVERIFY2(p().isEnabled(name), qPrintable(name));
        fillReasons();
        p().setText(kVerk, shortening);
        for (const QString& name : kGruende) {
            QCOMPARE(p().isEnabled(name), enabled);
            QCOMPARE(p().isEmpty(name), !enabled);
        }
    }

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

    void nonDateStartDateRecomputesNothing() {
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kBis, u"31.07.2010"_s);
        p().setText(kVon, u"abc"_s);
        p().setText(kVerk, u"6"_s);
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        // The reasons still follow the shortening.
        QVERIFY(p().isEnabled(kGruende.first()));
        QCOMPARE(Vertrag1Rules::startDateLeftMessage(p().text(kVon)),
                 u"Bitte ein Datum im Format tt.mm.jjjj eingeben!"_s);
    }

    void leftMessages_data() {
        QTest::addColumn<QString>("shortening");
        QTest::addColumn<bool>("shorteningOk");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("startOk");
        QTest::newRow("both fine") << u"6"_s << true << u"01.08.2007"_s << true;
        QTest::newRow("comma fraction, short date") << u"2,5"_s << true << u"1.8.2007"_s << true;
        QTest::newRow("both empty") << u""_s << false << u""_s << false;
        QTest::newRow("letters") << u"abc"_s << false << u"abc"_s << false;
        QTest::newRow("no such day") << u"6 Monate"_s << false << u"31.02.2007"_s << false;
    }
    void leftMessages() {
        QFETCH(QString, shortening);
        QFETCH(bool, shorteningOk);
        QFETCH(QString, start);
        QFETCH(bool, startOk);
        QCOMPARE(Vertrag1Rules::shorteningLeftMessage(shortening).isEmpty(), shorteningOk);
        QCOMPARE(Vertrag1Rules::startDateLeftMessage(start).isEmpty(), startOk);
    }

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
        QTest::newRow("no such day") << u"Tischler"_s << true << u"31.02.2007"_s
                                     << QStringList{kDatumsformat};
        QTest::newRow("digit in profession")
            << u"Tischler2"_s << true << u"01.08.2007"_s << QStringList{kBerufUngueltig};
        QTest::newRow("everything wrong")
            << u"K&S"_s << false << u"x"_s << QStringList{kFehltDauer, kDatumsformat, kBerufUngueltig};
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
        if (duration)
            p().setState(u"optV1Ad2"_s, 1);
        p().setText(kVon, start);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

    // Calendar years only: day and month of either date play no part.
    void yearCheck_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("passes");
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
        QCOMPARE(fx->rules->forwardChecks(), passes ? QStringList() : QStringList{kJahr});
    }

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
        p().setText(kBeruf, u"Maurer"_s);
        p().setText(kVon, u"01.08.2007"_s);
        p().setState(u"optV1Ad2"_s, 1);
        p().setText(kBis, u"01.01.1999"_s);
        p().setText(kVerk, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(p().text(kBis), u"31.07.2010"_s);
        QCOMPARE(p().text(kVerk), u"0"_s);
    }

    void forwardTwiceGivesSameList() {
        const QStringList first = fx->rules->forwardChecks();
        QCOMPARE(fx->rules->forwardChecks(), first);
        QCOMPARE(first.size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_Vertrag1Rules)
#include "tst_Vertrag1Rules.moc"
