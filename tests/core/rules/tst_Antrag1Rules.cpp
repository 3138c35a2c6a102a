// Application page 1's behaviour on plain field values: activation, nationality interlock and
// the forward checks in every mode.
#include "core/rules/Antrag1Rules.h"

#include "refdata/Dates.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

const QString kDateLines =
    s("Datumsformat ungültig!\nDas Datumsfeld muss im Format tt.mm.jjjj ausgefüllt werden.");

struct Fixture : RulesFixture<> {
    Fixture() : RulesFixture(makeAntrag1Rules) { today = QDate(2008, 8, 1); }
    PageFields& f = page();

    // A page that passes every check.
    void fillValid() {
        f.setText(s("txtAusbNam"), s("Meister, Max"));
        f.setText(s("txtAusbGeb"), s("15.04.1960"));
        f.setState(s("optM"), 1);
        f.setText(s("txtJahr"), s("2008"));
        f.setText(s("txtAnzahlB"), s("12"));
        f.setText(s("txtAnzahlFach"), s("4"));
        f.setText(s("txtAnzahlAzubi"), s("2"));
        f.setState(s("optArztJa"), 1);
        f.setState(s("chkStaatDeutsch"), 1);
    }
};

} // namespace

class Antrag1RulesTest : public QObject {
    Q_OBJECT

private slots:
    void activationFillsChamberTrainerAndYear() {
        Fixture fx;
        fx.settings.IniDaten[1] = s("Handwerkskammer Musterstadt");
        fx.pages.page(1).setText(s("txtFirmaAusb"), s("Beispiel, Berta"));
        fx.f.setText(s("txtAusbNam"), s("auf dieser Seite geändert"));
        fx.rules->activated();
        QCOMPARE(fx.f.text(s("txtHWK")), s("Handwerkskammer Musterstadt"));
        QCOMPARE(fx.f.text(s("txtAusbNam")), s("Beispiel, Berta"));
        QCOMPARE(fx.f.text(s("txtJahr")), s("2008"));

        // A chamber the user typed stays; the trainer follows the company page again.
        fx.f.setText(s("txtHWK"), s("HWK Anderswo"));
        fx.pages.page(1).setText(s("txtFirmaAusb"), s("Neu, Nora"));
        fx.today = QDate(2011, 1, 3);
        fx.rules->activated();
        QCOMPARE(fx.f.text(s("txtHWK")), s("HWK Anderswo"));
        QCOMPARE(fx.f.text(s("txtAusbNam")), s("Neu, Nora"));
        QCOMPARE(fx.f.text(s("txtJahr")), s("2011"));
    }

    void emptyPage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QStringList>("expected");
        const QStringList strict{s("'Name, Vorname' fehlt"),
                                 s("'Geburtsdatum' fehlt"),
                                 s("'Geschlecht' fehlt"),
                                 s("'Betriebsdaten' fehlen oder nicht vollständig"),
                                 s("'Ärztliche Untersuchung beigefügt' fehlt"),
                                 s("'Staatsangehörigkeit' fehlt")};
        const QStringList always{s("'Ärztliche Untersuchung beigefügt' fehlt"),
                                 s("'Staatsangehörigkeit' fehlt")};
        QTest::newRow("ordinary") << QString() << QString() << strict;
        QTest::newRow("ruva") << s("ruva") << QString() << strict;
        QTest::newRow("intern") << s("intern") << QString() << always;
        QTest::newRow("ruvaintern") << s("ruvaintern") << QString() << always;
        QTest::newRow("ruva with a blank is no ordinary mode") << s("ruva ") << QString() << always;
        QTest::newRow("intern, birth date no date")
            << s("intern") << s("im Sommer") << (QStringList{kDateLines} + always);
        QTest::newRow("ordinary, birth date no date")
            << QString() << s("31.02.1960")
            << QStringList{s("'Name, Vorname' fehlt"),
                           kDateLines,
                           s("'Geschlecht' fehlt"),
                           s("'Betriebsdaten' fehlen oder nicht vollständig"),
                           s("'Ärztliche Untersuchung beigefügt' fehlt"),
                           s("'Staatsangehörigkeit' fehlt")};
    }
    void emptyPage() {
        QFETCH(QString, mode);
        QFETCH(QString, birth);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.settings.IniDaten[13] = mode;
        fx.f.setText(s("txtAusbGeb"), birth);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    void validPagePasses() {
        Fixture fx;
        fx.fillValid();
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    void companyFigures_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("skilled");
        QTest::addColumn<QString>("trainees");
        QTest::addColumn<QString>("expected");
        const QString missing = s("'Betriebsdaten' fehlen oder nicht vollständig");
        const QString inconsistent = s("'Betriebsdaten' unstimmig!");
        QTest::newRow("5 5 0") << s("2008") << s("5") << s("5") << s("0") << QString();
        QTest::newRow("5 6 0") << s("2008") << s("5") << s("6") << s("0") << inconsistent;
        QTest::newRow("5 0 6") << s("2008") << s("5") << s("0") << s("6") << inconsistent;
        QTest::newRow("5 5 5") << s("2008") << s("5") << s("5") << s("5") << QString();
        QTest::newRow("leading numbers 10 Leute, 9")
            << s("2008") << s("10 Leute") << s("9") << s("9") << QString();
        QTest::newRow("no number counts 0") << s("2008") << s("viele") << s("1") << s("0") << inconsistent;
        QTest::newRow("year is only present") << s("x") << s("5") << s("5") << s("0") << QString();
        QTest::newRow("year empty") << QString() << s("5") << s("5") << s("0") << missing;
        QTest::newRow("staff empty") << s("2008") << QString() << s("5") << s("0") << missing;
        QTest::newRow("skilled empty") << s("2008") << s("5") << QString() << s("0") << missing;
        QTest::newRow("trainees empty, figures too high")
            << s("2008") << s("1") << s("9") << QString() << missing;
    }
    void companyFigures() {
        QFETCH(QString, year);
        QFETCH(QString, staff);
        QFETCH(QString, skilled);
        QFETCH(QString, trainees);
        QFETCH(QString, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setText(s("txtJahr"), year);
        fx.f.setText(s("txtAnzahlB"), staff);
        fx.f.setText(s("txtAnzahlFach"), skilled);
        fx.f.setText(s("txtAnzahlAzubi"), trainees);
        QCOMPARE(fx.rules->forwardChecks(), expected.isEmpty() ? QStringList() : QStringList{expected});

        // The service version does not look at the figures at all.
        fx.settings.IniDaten[13] = s("intern");
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    void trainerAge_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<bool>("fails");
        // Today is 01.08.2008.
        QTest::newRow("12") << QString() << s("02.08.1995") << s("02.08.1995") << true;
        QTest::newRow("13") << QString() << s("01.08.1995") << s("01.08.1995") << false;
        QTest::newRow("110") << QString() << s("02.08.1897") << s("02.08.1897") << false;
        QTest::newRow("111") << QString() << s("01.08.1897") << s("01.08.1897") << true;
        QTest::newRow("12 in the service version")
            << s("intern") << s("02.08.1995") << s("02.08.1995") << true;
        QTest::newRow("short form") << QString() << s("1.2.1970") << s("01.02.1970") << false;
        QTest::newRow("short form, too young") << s("intern") << s("2.8.1995") << s("02.08.1995") << true;
    }
    void trainerAge() {
        QFETCH(QString, mode);
        QFETCH(QString, birth);
        QFETCH(QString, rewritten);
        QFETCH(bool, fails);
        Fixture fx;
        fx.settings.IniDaten[13] = mode;
        fx.fillValid();
        fx.f.setText(s("txtAusbGeb"), birth);
        const QStringList errors = fx.rules->forwardChecks();
        QCOMPARE(fx.f.text(s("txtAusbGeb")), rewritten);
        QCOMPARE(errors, fails ? QStringList{s("'Geburtsdatum' Jahr korrekt?")} : QStringList());
    }

    void nationalityAnswers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("fails");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("deutsch") << s("chkStaatDeutsch") << false;
        QTest::newRow("unbekannt") << s("chkStaatUnbek") << false;
        QTest::newRow("andere") << s("txtStaat") << false;
    }
    void nationalityAnswers() {
        QFETCH(QString, control);
        QFETCH(bool, fails);
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("chkStaatDeutsch"), 0);
        if (control == s("txtStaat"))
            fx.f.setText(control, s("österreichisch"));
        else if (!control.isEmpty())
            fx.f.setState(control, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 fails ? QStringList{s("'Staatsangehörigkeit' fehlt")} : QStringList());
    }

    void medicalExamination_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fails");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("ja") << s("optArztJa") << false;
        QTest::newRow("nein") << s("optArztNein") << false;
    }
    void medicalExamination() {
        QFETCH(QString, option);
        QFETCH(bool, fails);
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("optArztJa"), 0);
        if (!option.isEmpty())
            fx.f.setState(option, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 fails ? QStringList{s("'Ärztliche Untersuchung beigefügt' fehlt")} : QStringList());
    }

    void sexEitherOption() {
        Fixture fx;
        fx.fillValid();
        fx.f.setState(s("optM"), 0);
        QCOMPARE(fx.rules->forwardChecks(), QStringList{s("'Geschlecht' fehlt")});
        fx.f.setState(s("optW"), 1);
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    void nationalityInterlock() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(s("chkStaatDeutsch"), 1);
        QVERIFY(!f.isEnabled(s("chkStaatUnbek")));
        QVERIFY(!f.isEnabled(s("txtStaat")));
        QVERIFY(f.isEnabled(s("chkStaatDeutsch")));
        f.setState(s("chkStaatDeutsch"), 0);
        QVERIFY(f.isEnabled(s("chkStaatUnbek")));
        QVERIFY(f.isEnabled(s("txtStaat")));

        f.setState(s("chkStaatUnbek"), 1);
        QVERIFY(!f.isEnabled(s("chkStaatDeutsch")));
        QVERIFY(!f.isEnabled(s("txtStaat")));
        f.setState(s("chkStaatUnbek"), 0);
        QVERIFY(f.isEnabled(s("chkStaatDeutsch")));
        QVERIFY(f.isEnabled(s("txtStaat")));

        f.setText(s("txtStaat"), s("polnisch"));
        QVERIFY(!f.isEnabled(s("chkStaatDeutsch")));
        QVERIFY(!f.isEnabled(s("chkStaatUnbek")));
        f.setText(s("txtStaat"), QString());
        QVERIFY(f.isEnabled(s("chkStaatDeutsch")));
        QVERIFY(f.isEnabled(s("chkStaatUnbek")));

        // The interlock only enables and disables: no value is touched.
        f.setText(s("txtStaat"), s("polnisch"));
        f.setState(s("chkStaatDeutsch"), 1);
        QCOMPARE(f.text(s("txtStaat")), s("polnisch"));
        QCOMPARE(f.state(s("chkStaatUnbek")), 0);
    }
};

QTEST_GUILESS_MAIN(Antrag1RulesTest)
#include "tst_Antrag1Rules.moc"
