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
const QString kProbeFehlt = u"'Probezeit' fehlt"_s;
const QString kWoechFehlt = u"'regelmäßige wöchentl. Ausbildungszeit' fehlt"_s;
const QString kWoechZahl = u"'regelmäßige wöchentl. Ausbildungszeit' muss eine Zahl sein"_s;
const QString kTaeglHoch = u"'regelmäßige tägl. Ausbildungszeit' zu hoch!"_s;
const QString kWoechHoch = u"'regelmäßige wöchentl. Ausbildungszeit' zu hoch!"_s;
const QString kSteigend =
    u"'monatl. Ausbildungsvergütung' muss im folgenden Ausbildungsjahr höher sein, als im vorherigen."_s;
const QString kBereich = u"Höhe 'monatl. Ausbildungsvergütung' - gesetzliche Regelungen beachten!\n"
                         "Bei Eintritt in späteres Ausbildungsjahr entsprechende(s) Feld(er) leer lassen!"_s;

QString year(int row) {
    return u"txtuj"_s + QString::number(row);
}
} // namespace

class tst_Vertrag2Rules : public QObject {
    Q_OBJECT

    std::unique_ptr<RulesFixture<>> fx;

    PageFields& p() { return fx->page(); }
    PageFields& p3() { return fx->pages.page(3); }
    QStringList years() {
        QStringList result;
        for (int row = 1; row <= 5; ++row)
            result << p().text(year(row));
        return result;
    }
    // Everything filled so that the forward button passes; each test spoils one thing.
    void fillValid() {
        p().setState(u"optprobe3"_s, 1);
        p().setText(u"txttaegl"_s, u"8"_s);
        p().setText(u"txtwoechentl"_s, u"40"_s);
        p().setText(u"txtAJ1V"_s, u"450"_s);
        p().setText(u"txtAJ2V"_s, u"500"_s);
        p().setText(u"txtAJ3V"_s, u"550"_s);
        for (int row = 1; row <= 4; ++row) {
            p().setText(year(row), QString::number(2006 + row));
            p().setText(u"txtuw"_s + QString::number(row), u"24"_s);
        }
    }

private slots:
    void init() { fx = std::make_unique<RulesFixture<>>(makeVertrag2Rules); }
    void cleanup() { fx.reset(); }

    void vacationYears_data() {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QStringList>("years");
        QTest::addColumn<bool>("failure");
        const QString old = u"alt"_s;
        QTest::newRow("three years from August")
            << u"01.08.2007"_s << u"31.07.2010"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, old} << false;
        QTest::newRow("five calendar years")
            << u"01.01.2007"_s << u"31.12.2011"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, u"2011"_s} << false;
        QTest::newRow("six calendar years fill five rows")
            << u"01.08.2007"_s << u"31.01.2013"_s
            << QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, u"2011"_s} << false;
        QTest::newRow("one calendar year")
            << u"01.01.2007"_s << u"31.12.2007"_s << QStringList{u"2007"_s, old, old, old, old} << false;
        QTest::newRow("end date empty")
            << u"01.08.2007"_s << QString() << QStringList{u"2007"_s, old, old, old, old} << true;
        QTest::newRow("end date not a date")
            << u"01.08.2007"_s << u"bald"_s << QStringList{u"2007"_s, old, old, old, old} << true;
        QTest::newRow("start year not a number")
            << u"01.08.zwei"_s << u"31.07.2010"_s << QStringList{u"zwei"_s, old, old, old, old} << true;
        QTest::newRow("beyond 16 bits")
            << u"01.01.40000"_s << u"31.12.40001"_s << QStringList{u"40000"_s, old, old, old, old} << true;
        QTest::newRow("next year overflows")
            << u"01.01.32767"_s << u"31.12.32767"_s << QStringList{u"32767"_s, old, old, old, old} << true;
        QTest::newRow("start not in form: text from the 7th character")
            << u"1.8.2007"_s << u"31.07.2010"_s << QStringList{u"07"_s, u"8"_s, u"9"_s, u"10"_s, u"11"_s}
            << false;
    }
    void vacationYears() {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QStringList, years);
        QFETCH(bool, failure);
        for (int row = 1; row <= 5; ++row)
            p().setText(year(row), u"alt"_s);
        p3().setText(u"txtV1von"_s, von);
        p3().setText(u"txtV1bis"_s, bis);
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
        fx->today = QDate(2008, 3, 15);
        p3().setText(u"txtV1bis"_s, u"31.07.2009"_s);
        RecordingSink sink;
        fx->rules->activated();
        QCOMPARE(years(), (QStringList{u"2008"_s, u"2009"_s, QString(), QString(), QString()}));
        QCOMPARE(sink.texts(), QStringList());
    }

    // Each activation reads page 3 again; rows after the new end year keep their old year.
    void shorterContractKeepsOldLastYear() {
        p3().setText(u"txtV1von"_s, u"01.08.2007"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2010"_s);
        fx->rules->activated();
        p().setText(year(1), u"1999"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2009"_s);
        fx->rules->activated();
        QCOMPARE(years(), (QStringList{u"2007"_s, u"2008"_s, u"2009"_s, u"2010"_s, QString()}));
        fillValid();
        p().setText(year(4), u"2010"_s);
        p().setText(u"txtuw4"_s, QString());
        QCOMPARE(fx->rules->forwardChecks(), QStringList{u"'Urlaubsdauer' 2010 fehlt"_s});
    }

    void emptyPageWithYears() {
        p3().setText(u"txtV1von"_s, u"01.08.2007"_s);
        p3().setText(u"txtV1bis"_s, u"31.07.2010"_s);
        fx->rules->activated();
        QCOMPARE(fx->rules->forwardChecks(),
                 (QStringList{kProbeFehlt, kWoechFehlt, kWoechZahl, u"'Urlaubsdauer' 2007 fehlt"_s,
                              u"'Urlaubsdauer' 2008 fehlt"_s, u"'Urlaubsdauer' 2009 fehlt"_s,
                              u"'Urlaubsdauer' 2010 fehlt"_s}));
    }

    void validPagePasses() {
        fillValid();
        QCOMPARE(fx->rules->forwardChecks(), QStringList());
    }

    void hours_data() {
        QTest::addColumn<QString>("daily");
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("daily 10") << u"10"_s << u"40"_s << QStringList();
        QTest::newRow("daily 10.5") << u"10.5"_s << u"40"_s << QStringList{kTaeglHoch};
        QTest::newRow("daily 10,5 reads 10") << u"10,5"_s << u"40"_s << QStringList();
        QTest::newRow("daily empty") << QString() << u"40"_s << QStringList();
        QTest::newRow("daily text") << u"acht"_s << u"40"_s << QStringList();
        QTest::newRow("weekly 50") << u"8"_s << u"50"_s << QStringList();
        QTest::newRow("weekly 51") << u"8"_s << u"51"_s << QStringList{kWoechHoch};
        QTest::newRow("weekly 38,5") << u"8"_s << u"38,5"_s << QStringList();
        QTest::newRow("weekly text") << u"8"_s << u"vierzig"_s << QStringList{kWoechZahl};
        QTest::newRow("weekly 60 Std") << u"8"_s << u"60 Std"_s << QStringList{kWoechZahl, kWoechHoch};
        QTest::newRow("weekly empty") << u"8"_s << QString() << QStringList{kWoechFehlt, kWoechZahl};
        QTest::newRow("both too high") << u"11"_s << u"51"_s << QStringList{kTaeglHoch, kWoechHoch};
    }
    void hours() {
        QFETCH(QString, daily);
        QFETCH(QString, weekly);
        QFETCH(QStringList, errors);
        fillValid();
        p().setText(u"txttaegl"_s, daily);
        p().setText(u"txtwoechentl"_s, weekly);
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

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
        QTest::newRow("point is the decimal point")
            << QStringList{u"1.200"_s, u"1300"_s, QString(), QString()} << QStringList{kBereich};
        QTest::newRow("comma ends the number")
            << QStringList{u"450,50"_s, u"450"_s, QString(), QString()} << QStringList{kSteigend};
        QTest::newRow("text reads 0")
            << QStringList{u"viel"_s, u"500"_s, QString(), QString()} << QStringList{kBereich};
    }
    void allowance() {
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, errors);
        fillValid();
        for (int n = 1; n <= 4; ++n)
            p().setText(u"txtAJ%1V"_s.arg(n), amounts.at(n - 1));
        QCOMPARE(fx->rules->forwardChecks(), errors);
    }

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
        p().setState(u"optprobe3"_s, 0);
        p().setText(u"txtuw5"_s, QString());
        p().setText(year(5), u"2011"_s);
        p().setText(u"txtuw1"_s, QString());
        p().setText(u"txttaegl"_s, u"12"_s);
        QCOMPARE(fx->rules->forwardChecks(), (QStringList{kProbeFehlt, u"'Urlaubsdauer' 2007 fehlt"_s,
                                                          u"'Urlaubsdauer' 2011 fehlt"_s, kTaeglHoch}));
    }
};

QTEST_GUILESS_MAIN(tst_Vertrag2Rules)
#include "tst_Vertrag2Rules.moc"
