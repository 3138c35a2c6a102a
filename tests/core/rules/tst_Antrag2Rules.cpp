// Application page 2's behaviour on plain field values: the check-box and option interplay,
// activation and the forward checks.
#include "core/rules/Antrag2Rules.h"

#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Unlike page 1's fixture, this one fixes no date.
struct Fixture : RulesFixture<> {
    Fixture() : RulesFixture(makeAntrag2Rules) {}
    PageFields& f = page();

    // This fills one answer per group: school-leaving option 2, measure box 1, previous-training
    // box 1, year 1 and funding "keine".
    void fillValid() {
        f.setState(u"optSch2"_s, 1);
        f.setState(u"chkBV1"_s, 1);
        f.setState(u"chkVorBA1"_s, 1);
        f.setText(u"txtAJ"_s, u"1"_s);
        f.setState(u"optOeffFoeN"_s, 1);
    }
};

// For an empty year this message is also reported, right after "fehlt".
const QString kYearRange = u"'Eintritt ins Ausbildungsjahr' kann nur 1, 2, 3 oder 4 sein."_s;

} // namespace

class tst_Antrag2Rules : public QObject {
    Q_OBJECT

private slots:
    void emptyPageReportsEverythingInOrder() {
        Fixture fx;
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{u"'Schulabschluss' fehlt"_s, u"'Berufsvorbereitung' fehlt"_s,
                              u"'Vorangegangene Berufsausbildung' fehlt"_s,
                              u"'Eintritt ins Ausbildungsjahr' fehlt"_s, kYearRange,
                              u"'Öffentliche Förderung' fehlt"_s}));
    }

    // Each previous-training box 2 to 4 requires its text, and funding "ja" requires a body. Box 1
    // is switched off first.
    void everyPreviousTrainingMessageInOrder() {
        Fixture fx;
        fx.fillValid();
        fx.f.setState(u"chkVorBA1"_s, 0);
        for (int i = 2; i <= 4; ++i)
            fx.f.setState(n("chkVorBA", i), 1);
        fx.f.setState(u"optOeffFoeN"_s, 0);
        fx.f.setState(u"optOeffFoeJ"_s, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{u"'abgeschloss. betriebl. Berufsausbilddung als' fehlt"_s,
                              u"'abgebr. betriebl. Berufsausbilddung als' fehlt"_s,
                              u"'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als' fehlt"_s,
                              u"'Öffentliche Förderung durch' fehlt"_s}));
        // A digit, "#" or "_" each make their text invalid, and checking body 2 satisfies the
        // funding.
        fx.f.setText(u"txtAbgschlBAb"_s, u"Kaufmann 2"_s);
        fx.f.setText(u"txtAbgebrBAb"_s, u"Bäcker#"_s);
        fx.f.setText(u"txtAbgschlBAs"_s, u"Assistent_in"_s);
        fx.f.setState(u"chkOeffFoe2"_s, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 (QStringList{
                     u"'abgeschloss. betriebl. Berufsausbilddung als' ungültig!"_s,
                     u"'abgebr. betriebl. Berufsausbilddung als' ungültig!"_s,
                     u"'abgeschloss. Berufsausbildung in schulicher Form mit Abschluss als' ungültig!"_s}));
    }

    void validPagePasses() {
        Fixture fx;
        fx.fillValid();
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    // Letters including umlauts, spaces, hyphens, dots and commas are allowed. A digit or an
    // apostrophe makes the text invalid, and an empty text is reported as missing.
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
        // Three boxes with four cases each make twelve rows, each tagged with its field name.
        for (const auto& item : items) {
            const QString caption = s(item.caption);
            auto row = [&](const char* tag, const char* text, const QString& expected) {
                QTest::addRow("%s %s", item.field, tag)
                    << s(item.box) << s(item.field) << s(text) << expected;
            };
            row("digit", "Kaufmann 2", caption + u" ungültig!"_s);
            row("apostrophe", "Kaufmann's", caption + u" ungültig!"_s);
            row("letters spaces hyphens dots commas", "Kfm. für Büro-Kommunikation, Einzelhandel", QString());
            row("empty", "", caption + u" fehlt"_s);
        }
    }
    void previousTrainingText() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Fixture fx;
        fx.fillValid();
        // chkVorBA1 clears and locks the other boxes, as noPreviousTrainingHidesTheAsBoxes shows,
        // so it is switched off before the box under test is set.
        fx.f.setState(u"chkVorBA1"_s, 0);
        fx.f.setState(box, 1);
        fx.f.setText(field, text);
        QCOMPARE(fx.rules->forwardChecks(), expected.isEmpty() ? QStringList() : QStringList{expected});
    }

    // Only the exact values 1 to 4 pass. "0", "5", "-1" and non-numbers get the range message.
    void trainingYear_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1") << u"1"_s << QStringList();
        QTest::newRow("4") << u"4"_s << QStringList();
        QTest::newRow("5") << u"5"_s << QStringList{kYearRange};
        QTest::newRow("0") << u"0"_s << QStringList{kYearRange};
        QTest::newRow("x") << u"x"_s << QStringList{kYearRange};
        QTest::newRow("-1") << u"-1"_s << QStringList{kYearRange};
        QTest::newRow("empty") << QString()
                               << QStringList{u"'Eintritt ins Ausbildungsjahr' fehlt"_s, kYearRange};
    }
    void trainingYear() {
        QFETCH(QString, year);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setText(u"txtAJ"_s, year);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    // "ja" needs at least one of bodies 1 to 3 checked, and "keine" needs none.
    void funding_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("body");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << QString() << 0 << QStringList{u"'Öffentliche Förderung' fehlt"_s};
        QTest::newRow("keine") << u"optOeffFoeN"_s << 0 << QStringList();
        QTest::newRow("ja without a body")
            << u"optOeffFoeJ"_s << 0 << QStringList{u"'Öffentliche Förderung durch' fehlt"_s};
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("ja with body %d", i) << u"optOeffFoeJ"_s << i << QStringList();
    }
    void funding() {
        QFETCH(QString, option);
        QFETCH(int, body);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.fillValid();
        // The "keine" that fillValid sets is cleared so that each row starts with no funding
        // option.
        fx.f.setState(u"optOeffFoeN"_s, 0);
        if (!option.isEmpty())
            fx.f.setState(option, 1);
        if (body)
            fx.f.setState(n("chkOeffFoe", body), 1);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    // Any of school options 1 to 5 and any of measure boxes 1 to 7 satisfies its group on its own.
    void eitherOptionAndBoxCounts() {
        for (int school = 1; school <= 5; ++school) {
            Fixture fx;
            fx.fillValid();
            fx.f.setState(u"optSch2"_s, 0);
            fx.f.setState(n("optSch", school), 1);
            QCOMPARE(fx.rules->forwardChecks(), QStringList());
        }
        for (int measure = 1; measure <= 7; ++measure) {
            Fixture fx;
            fx.fillValid();
            fx.f.setState(u"chkBV1"_s, 0);
            fx.f.setState(n("chkBV", measure), 1);
            QCOMPARE(fx.rules->forwardChecks(), QStringList());
        }
    }

    // Setting chkBV1 last clears the boxes checked before it and disables boxes 2 to 7. Clearing
    // chkBV1 enables them again but does not restore their earlier checks.
    void noMeasuresClearsAndLocksTheOthers() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(u"chkBV3"_s, 1);
        f.setState(u"chkBV7"_s, 1);
        f.setState(u"chkBV1"_s, 1);
        for (int i = 2; i <= 7; ++i) {
            QCOMPARE(f.state(n("chkBV", i)), 0);
            QVERIFY(!f.isEnabled(n("chkBV", i)));
        }
        QVERIFY(f.isEnabled(u"chkBV1"_s));
        f.setState(u"chkBV1"_s, 0);
        for (int i = 2; i <= 7; ++i) {
            QCOMPARE(f.state(n("chkBV", i)), 0);
            QVERIFY(f.isEnabled(n("chkBV", i)));
        }
    }

    // The three text boxes start hidden. chkVorBA1 clears and disables boxes 2 to 4 and empties
    // and hides their texts, and clearing chkVorBA1 enables the boxes but leaves the texts hidden.
    void noPreviousTrainingHidesTheAsBoxes() {
        Fixture fx;
        PageFields& f = fx.f;
        const QStringList boxes{u"txtAbgschlBAb"_s, u"txtAbgebrBAb"_s, u"txtAbgschlBAs"_s};
        for (const QString& box : boxes)
            QVERIFY2(!f.isVisible(box), qPrintable(box)); // nothing checked yet
        for (int i = 2; i <= 4; ++i)
            f.setState(n("chkVorBA", i), 1);
        for (const QString& box : boxes) {
            QVERIFY(f.isVisible(box));
            f.setText(box, u"Tischler"_s);
        }
        f.setState(u"chkVorBA1"_s, 1);
        for (int i = 2; i <= 4; ++i) {
            QCOMPARE(f.state(n("chkVorBA", i)), 0);
            QVERIFY(!f.isEnabled(n("chkVorBA", i)));
        }
        for (const QString& box : boxes) {
            QVERIFY(!f.isVisible(box));
            QCOMPARE(f.text(box), QString());
        }
        f.setState(u"chkVorBA1"_s, 0);
        for (int i = 2; i <= 4; ++i)
            QVERIFY(f.isEnabled(n("chkVorBA", i)));
        for (const QString& box : boxes)
            QVERIFY(!f.isVisible(box));

        // Text left in a box whose check box is off (a hand-edited file) goes too.
        f.setText(u"txtAbgebrBAb"_s, u"Rest"_s);
        f.setState(u"chkVorBA1"_s, 1);
        QCOMPARE(f.text(u"txtAbgebrBAb"_s), QString());
    }

    void previousTrainingBoxOpensItsText_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::newRow("2") << u"chkVorBA2"_s << u"txtAbgschlBAb"_s;
        QTest::newRow("3") << u"chkVorBA3"_s << u"txtAbgebrBAb"_s;
        QTest::newRow("4") << u"chkVorBA4"_s << u"txtAbgschlBAs"_s;
    }
    // Checking a box empties any stale text ("alt") and shows the field, and unchecking it hides
    // and empties the field again.
    void previousTrainingBoxOpensItsText() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        Fixture fx;
        PageFields& f = fx.f;
        f.setText(field, u"alt"_s);
        f.setState(box, 1);
        QVERIFY(f.isVisible(field));
        QCOMPARE(f.text(field), QString());
        f.setText(field, u"Maler"_s);
        f.setState(box, 0);
        QVERIFY(!f.isVisible(field));
        QCOMPARE(f.text(field), QString());
        // The other two text boxes are not touched.
        for (const QString& other : {u"txtAbgschlBAb"_s, u"txtAbgebrBAb"_s, u"txtAbgschlBAs"_s}) {
            if (other != field)
                QVERIFY(!f.isVisible(other));
        }
    }

    // "keine" clears and disables the three bodies, and "ja" enables them again with nothing
    // checked.
    void fundingOptionsLockTheBodies() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(u"optOeffFoeJ"_s, 1);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
            f.setState(n("chkOeffFoe", i), 1);
        }
        f.setState(u"optOeffFoeJ"_s, 0);
        f.setState(u"optOeffFoeN"_s, 1);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
            QVERIFY(!f.isEnabled(n("chkOeffFoe", i)));
        }
        f.setState(u"optOeffFoeN"_s, 0);
        f.setState(u"optOeffFoeJ"_s, 1);
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
        }
    }

    // On activation an empty year is set to "1" and a given year is kept. Without "ja" the bodies
    // are cleared and disabled. With "ja" all three are enabled, even one disabled by hand, and
    // their checks stay as they are.
    void activation() {
        Fixture fx;
        PageFields& f = fx.f;
        // As a loaded contract may leave it: bodies checked but no "ja".
        f.setState(u"chkOeffFoe2"_s, 1);
        fx.rules->activated();
        QCOMPARE(f.text(u"txtAJ"_s), u"1"_s);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(f.state(n("chkOeffFoe", i)), 0);
            QVERIFY(!f.isEnabled(n("chkOeffFoe", i)));
        }

        f.setText(u"txtAJ"_s, u"3"_s);
        f.setState(u"optOeffFoeJ"_s, 1);
        f.setEnabled(u"chkOeffFoe1"_s, false);
        f.setState(u"chkOeffFoe3"_s, 1);
        fx.rules->activated();
        QCOMPARE(f.text(u"txtAJ"_s), u"3"_s);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(f.isEnabled(n("chkOeffFoe", i)));
        QCOMPARE(f.state(u"chkOeffFoe3"_s), 1);
    }
};

QTEST_GUILESS_MAIN(tst_Antrag2Rules)
#include "tst_Antrag2Rules.moc"
