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
const QString kBeruf = QStringLiteral("txtV1Ausb");
const QString kVerk = QStringLiteral("txtV1Ausbdauer");
const QString kVon = QStringLiteral("txtV1von");
const QString kBis = QStringLiteral("txtV1bis");
const QStringList kGruende = {QStringLiteral("txtV1Grund1"), QStringLiteral("txtV1Grund2"),
                              QStringLiteral("txtV1Grund3")};

const QString kFehltBeruf = QStringLiteral("'Ausbildungsberuf' fehlt");
const QString kFehltDauer = QStringLiteral("'Ausbildungsdauer' fehlt");
const QString kFehltVon = QStringLiteral("'Ausbildungsdauer von' fehlt");
const QString kDatumsformat =
    QStringLiteral("Datumsformat ungültig!\nDas Datumsfeld muss im Format tt.mm.jjjj ausgefüllt werden.");
const QString kJahr = QStringLiteral("'Ausbildungsdauer von' Jahr korrekt?");
const QString kBerufUngueltig = QStringLiteral("'Ausbildungsberuf' ungültig!");
} // namespace

class tst_Vertrag1Rules : public QObject {
    Q_OBJECT

    std::unique_ptr<RulesFixture<>> fx;

    PageFields& p() { return fx->page(); }
    void fillReasons() {
        for (const QString& name : kGruende)
            p().setText(name, QStringLiteral("Grund ") + name);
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
        const QString d42 = QStringLiteral("optV1Ad1"), d36 = QStringLiteral("optV1Ad2"),
                      d24 = QStringLiteral("optV1Ad3");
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
        p().setState(QStringLiteral("optV1Ad3"), 1);
        QVERIFY(p().isEmpty(kBis)); // no start date yet
        p().setText(kVon, QStringLiteral("01.08.2007"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2009"));
        // The computation puts a 0 into an empty shortening.
        QCOMPARE(p().text(kVerk), QStringLiteral("0"));
        p().setState(QStringLiteral("optV1Ad3"), 0);
        p().setState(QStringLiteral("optV1Ad2"), 1);
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        p().setText(kVerk, QStringLiteral("12"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2009"));
        p().setText(kVon, QStringLiteral("1.9.2007"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.08.2009"));
        // A half-typed date leaves the last end date.
        p().setText(kVon, QStringLiteral("1.9."));
        QCOMPARE(p().text(kBis), QStringLiteral("31.08.2009"));
    }

    void hugeShorteningThenNormalAgain() {
        p().setText(kVon, QStringLiteral("01.08.2007"));
        p().setState(QStringLiteral("optV1Ad2"), 1);
        p().setText(kVerk, QStringLiteral("99999"));
        QCOMPARE(p().text(kBis), QString());
        p().setText(kVerk, QStringLiteral("6"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.01.2010"));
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
        p().setText(kVerk, QStringLiteral("12"));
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
        p().setText(kVon, QStringLiteral("01.08.2007"));
        p().setState(QStringLiteral("optV1Ad1"), 1);
        p().setText(kVerk, QStringLiteral("6"));
        fillReasons();
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        p().setText(kVerk, QString());
        QCOMPARE(p().text(kVerk), QString());
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        for (const QString& name : kGruende) {
            QVERIFY(p().isEnabled(name));
            QVERIFY(!p().isEmpty(name));
        }
        QCOMPARE(Vertrag1Rules::shorteningLeftMessage(p().text(kVerk)),
                 QStringLiteral("Monate Verkürzung muss ein ganzzahliger Wert sein!"));
    }

    void nonDateStartDateRecomputesNothing() {
        p().setState(QStringLiteral("optV1Ad2"), 1);
        p().setText(kBis, QStringLiteral("31.07.2010"));
        p().setText(kVon, QStringLiteral("abc"));
        p().setText(kVerk, QStringLiteral("6"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        // The reasons still follow the shortening.
        QVERIFY(p().isEnabled(kGruende.first()));
        QCOMPARE(Vertrag1Rules::startDateLeftMessage(p().text(kVon)),
                 QStringLiteral("Bitte ein Datum im Format tt.mm.jjjj eingeben!"));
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
        p().setText(kVon, QStringLiteral("01.08.2007"));
        p().setState(QStringLiteral("optV1Ad2"), 1);
        p().setText(kVerk, QString());
        p().setText(kBis, QString());
        fx->rules->activated();
        QCOMPARE(p().text(kVerk), QStringLiteral("0"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        QVERIFY(!p().isEnabled(kGruende.first()));
    }

    void activationKeepsShortening() {
        p().setText(kVerk, QStringLiteral("6"));
        fillReasons();
        fx->rules->activated();
        QCOMPARE(p().text(kVerk), QStringLiteral("6"));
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
            p().setState(QStringLiteral("optV1Ad2"), 1);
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
        p().setText(kBeruf, QStringLiteral("Maurer"));
        p().setState(QStringLiteral("optV1Ad2"), 1);
        p().setText(kVon, QStringLiteral("1.8.2007"));
        p().setText(kBis, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(p().text(kVon), QStringLiteral("01.08.2007"));
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
    }

    // No change reaction runs when the text already has the form; the end date still follows.
    void forwardRecomputesEndDateOfFormedStartDate() {
        p().setText(kBeruf, QStringLiteral("Maurer"));
        p().setText(kVon, QStringLiteral("01.08.2007"));
        p().setState(QStringLiteral("optV1Ad2"), 1);
        p().setText(kBis, QStringLiteral("01.01.1999"));
        p().setText(kVerk, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
        QCOMPARE(p().text(kBis), QStringLiteral("31.07.2010"));
        QCOMPARE(p().text(kVerk), QStringLiteral("0"));
    }

    void forwardTwiceGivesSameList() {
        const QStringList first = fx->rules->forwardChecks();
        QCOMPARE(fx->rules->forwardChecks(), first);
        QCOMPARE(first.size(), 3);
    }
};

QTEST_GUILESS_MAIN(tst_Vertrag1Rules)
#include "tst_Vertrag1Rules.moc"
