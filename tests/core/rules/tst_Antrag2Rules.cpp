// Application page 2's behaviour on plain field values: the check-box and option interplay,
// activation and the forward checks.
#include "core/rules/Antrag2Rules.h"

#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

struct Fixture : RulesFixture<> {
    Fixture() : RulesFixture(makeAntrag2Rules) {}
    PageFields& f = page();

    void fillValid() {
        f.setState(s("optSch2"), 1);
        f.setState(s("chkBV1"), 1);
        f.setState(s("chkVorBA1"), 1);
        f.setText(s("txtAJ"), s("1"));
        f.setState(s("optOeffFoeN"), 1);
    }
};

const QString kYearRange = s("'Eintritt ins Ausbildungsjahr' kann nur 1, 2, 3 oder 4 sein.");

} // namespace

class Antrag2RulesTest : public QObject {
    Q_OBJECT

private slots:
    void emptyPageReportsEverythingInOrder() {
        Fixture fx;
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{s("'Schulabschluss' fehlt"), s("'Berufsvorbereitung' fehlt"),
                              s("'Vorangegangene Berufsausbildung' fehlt"),
                              s("'Eintritt ins Ausbildungsjahr' fehlt"), kYearRange,
                              s("'Öffentliche Förderung' fehlt")}));
    }

    void everyPreviousTrainingMessageInOrder() {
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("chkVorBA1"), 0);
        for (int i = 2; i <= 4; ++i)
            fx.f.setState(n("chkVorBA", i), 1);
        fx.f.setState(s("optOeffFoeN"), 0);
        fx.f.setState(s("optOeffFoeJ"), 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{s("'abgeschloss. betriebl. Berufsausbilddung als' fehlt"),
                              s("'abgebr. betriebl. Berufsausbilddung als' fehlt"),
                              s("'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als' fehlt"),
                              s("'Öffentliche Förderung durch' fehlt")}));
        fx.f.setText(s("txtAbgschlBAb"), s("Kaufmann 2"));
        fx.f.setText(s("txtAbgebrBAb"), s("Bäcker#"));
        fx.f.setText(s("txtAbgschlBAs"), s("Assistent_in"));
        fx.f.setState(s("chkOeffFoe2"), 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{
                     s("'abgeschloss. betriebl. Berufsausbilddung als' ungültig!"),
                     s("'abgebr. betriebl. Berufsausbilddung als' ungültig!"),
                     s("'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als' ungültig!")}));
    }

    void validPagePasses() {
        Fixture fx;
        fx.fillValid();
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    void previousTrainingText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const struct {
            const char* box;
            const char* field;
            const char* caption;
        } items[] = {
            {"chkVorBA2", "txtAbgschlBAb", "'abgeschloss. betriebl. Berufsausbilddung als'"},
            {"chkVorBA3", "txtAbgebrBAb", "'abgebr. betriebl. Berufsausbilddung als'"},
            {"chkVorBA4", "txtAbgschlBAs",
             "'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als'"},
        };
        for (const auto& item : items) {
            const QString caption = s(item.caption);
            auto row = [&](const char* tag, const char* text, const QString& expected) {
                QTest::addRow("%s %s", item.field, tag)
                    << s(item.box) << s(item.field) << s(text) << expected;
            };
            row("digit", "Kaufmann 2", caption + s(" ungültig!"));
            row("apostrophe", "Kaufmann's", caption + s(" ungültig!"));
            row("letters spaces hyphens dots commas", "Kfm. für Büro-Kommunikation, Einzelhandel", QString());
            row("empty", "", caption + s(" fehlt"));
        }
    }
    void previousTrainingText() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("chkVorBA1"), 0);
        fx.f.setState(box, 1);
        fx.f.setText(field, text);
        QCOMPARE(fx.rules->forwardChecks(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    void trainingYear_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1") << s("1") << QStringList();
        QTest::newRow("4") << s("4") << QStringList();
        QTest::newRow("5") << s("5") << QStringList{kYearRange};
        QTest::newRow("0") << s("0") << QStringList{kYearRange};
        QTest::newRow("x") << s("x") << QStringList{kYearRange};
        QTest::newRow("-1") << s("-1") << QStringList{kYearRange};
        QTest::newRow("empty") << QString()
                               << QStringList{s("'Eintritt ins Ausbildungsjahr' fehlt"), kYearRange};
    }
    void trainingYear() {
        QFETCH(QString, year);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setText(s("txtAJ"), year);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    void funding_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QString() << 0 << QStringList{s("'Öffentliche Förderung' fehlt")};
        QTest::newRow("keine") << s("optOeffFoeN") << 0 << QStringList();
        QTest::newRow("ja without a body")
            << s("optOeffFoeJ") << 0 << QStringList{s("'Öffentliche Förderung durch' fehlt")};
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("ja with body %d", i) << s("optOeffFoeJ") << i << QStringList();
    }
    void funding() {
        QFETCH(QString, option);
        QFETCH(int, body);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("optOeffFoeN"), 0);
        if (!option.isEmpty())
            fx.f.setState(option, 1);
        if (body)
            fx.f.setState(n("chkOeffFoe", body), 1);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    void eitherOptionAndBoxCounts() {
        for (int school = 1; school <= 5; ++school) {
            Fixture fx;
            fx.fillValid();
            fx.f.setState(s("optSch2"), 0);
            fx.f.setState(n("optSch", school), 1);
            QCOMPARE(fx.rules->forwardChecks(), QStringList());
        }
        for (int measure = 1; measure <= 7; ++measure) {
            Fixture fx;
            fx.fillValid();
            fx.f.setState(s("chkBV1"), 0);
            fx.f.setState(n("chkBV", measure), 1);
            QCOMPARE(fx.rules->forwardChecks(), QStringList());
        }
    }

    void noMeasuresClearsAndLocksTheOthers() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(s("chkBV3"), 1);
        f.setState(s("chkBV7"), 1);
        f.setState(s("chkBV1"), 1);
        for (int i = 2; i <= 7; ++i) {
            QCOMPARE(f.state(n("chkBV", i)), 0);
            QVERIFY(!f.isEnabled(n("chkBV", i)));
        }
        QVERIFY(f.isEnabled(s("chkBV1")));
        f.setState(s("chkBV1"), 0);
        for (int i = 2; i <= 7; ++i) {
            QCOMPARE(f.state(n("chkBV", i)), 0);
            QVERIFY(f.isEnabled(n("chkBV", i)));
        }
    }

    void noPreviousTrainingHidesTheAsBoxes() {
        Fixture fx;
        PageFields& f = fx.f;
        const QStringList boxes{s("txtAbgschlBAb"), s("txtAbgebrBAb"), s("txtAbgschlBAs")};
        for (const QString& box : boxes)
            QVERIFY2(!f.isVisible(box), qPrintable(box)); // nothing checked yet
        for (int i = 2; i <= 4; ++i)
            f.setState(n("chkVorBA", i), 1);
        for (const QString& box : boxes) {
            QVERIFY(f.isVisible(box));
            f.setText(box, s("Tischler"));
        }
        f.setState(s("chkVorBA1"), 1);
        for (int i = 2; i <= 4; ++i) {
            QCOMPARE(f.state(n("chkVorBA", i)), 0);
            QVERIFY(!f.isEnabled(n("chkVorBA", i)));
        }
        for (const QString& box : boxes) {
            QVERIFY(!f.isVisible(box));
            QCOMPARE(f.text(box), QString());
        }
        f.setState(s("chkVorBA1"), 0);
        for (int i = 2; i <= 4; ++i)
            QVERIFY(f.isEnabled(n("chkVorBA", i)));
        for (const QString& box : boxes)
            QVERIFY(!f.isVisible(box));

        // Text left in a box whose check box is off (a hand-edited file) goes too.
        f.setText(s("txtAbgebrBAb"), s("Rest"));
        f.setState(s("chkVorBA1"), 1);
        QCOMPARE(f.text(s("txtAbgebrBAb")), QString());
    }

    void previousTrainingBoxOpensItsText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::newRow("2") << s("chkVorBA2") << s("txtAbgschlBAb");
        QTest::newRow("3") << s("chkVorBA3") << s("txtAbgebrBAb");
        QTest::newRow("4") << s("chkVorBA4") << s("txtAbgschlBAs");
    }
    void previousTrainingBoxOpensItsText() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        Fixture fx;
        PageFields& f = fx.f;
        f.setText(field, s("alt"));
        f.setState(box, 1);
        QVERIFY(f.isVisible(field));
        QCOMPARE(f.text(field), QString());
        f.setText(field, s("Maler"));
        f.setState(box, 0);
        QVERIFY(!f.isVisible(field));
        QCOMPARE(f.text(field), QString());
        // The other two text boxes are not touched.
        for (const QString& other : {s("txtAbgschlBAb"), s("txtAbgebrBAb"), s("txtAbgschlBAs")}) {
            if (other != field)
                QVERIFY(!f.isVisible(other));
        }
    }

    void fundingOptionsLockTheBodies() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(s("optOeffFoeJ"), 1);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
            f.setState(n("chkOeffFoe", i), 1);
        }
        f.setState(s("optOeffFoeJ"), 0);
        f.setState(s("optOeffFoeN"), 1);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
            QVERIFY(!f.isEnabled(n("chkOeffFoe", i)));
        }
        f.setState(s("optOeffFoeN"), 0);
        f.setState(s("optOeffFoeJ"), 1);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
        }
    }

    void activation() {
        Fixture fx;
        PageFields& f = fx.f;
        // As a loaded contract may leave it: bodies checked but no "ja".
        f.setState(s("chkOeffFoe2"), 1);
        fx.rules->activated();
        QCOMPARE(f.text(s("txtAJ")), s("1"));
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
            QVERIFY(!f.isEnabled(n("chkOeffFoe", i)));
        }

        f.setText(s("txtAJ"), s("3"));
        f.setState(s("optOeffFoeJ"), 1);
        f.setEnabled(s("chkOeffFoe1"), false);
        f.setState(s("chkOeffFoe3"), 1);
        fx.rules->activated();
        QCOMPARE(f.text(s("txtAJ")), s("3"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
        QCOMPARE(f.state(s("chkOeffFoe3")), 1);
    }
};

QTEST_GUILESS_MAIN(Antrag2RulesTest)
#include "tst_Antrag2Rules.moc"
