// Application page 1's behaviour on plain field values: activation, nationality interlock and
// the forward checks in every mode.
#include "core/rules/Antrag1Rules.h"

#include "refdata/Dates.h"
#include "support/RulesFixture.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// This two-line message is produced for a birth date that is not a real date, whether it is free
// text ("im Sommer") or a day that does not exist ("31.02.1960").
const QString kDateLines =
    u"'Ausbilder: geb. am': Datumsformat ungültig!\nDas Feld muss im Format tt.mm.jjjj ausgefüllt werden."_s;

// Today is fixed at 01.08.2008 so that the year filled in on activation and the age limits give
// the same results on every run.
struct Fixture : RulesFixture<> {
    Fixture() : RulesFixture(makeAntrag1Rules) { today = QDate(2008, 8, 1); }
    // This member is initialised after the RulesFixture base, so page() already exists when it is
    // bound.
    PageFields& f = page();

    // A page that passes every check.
    void fillValid() {
        f.setText(u"txtAusbNam"_s, u"Meister, Max"_s);
        f.setText(u"txtAusbGeb"_s, u"15.04.1960"_s);
        f.setState(u"optM"_s, 1);
        f.setText(u"txtJahr"_s, u"2008"_s);
        f.setText(u"txtAnzahlB"_s, u"12"_s);
        f.setText(u"txtAnzahlFach"_s, u"4"_s);
        f.setText(u"txtAnzahlAzubi"_s, u"2"_s);
        f.setState(u"optArztJa"_s, 1);
        f.setState(u"chkStaatDeutsch"_s, 1);
    }
};

} // namespace

class tst_Antrag1Rules : public QObject {
    Q_OBJECT

private slots:
    // On activation, the chamber comes from the settings and the trainer name is copied from page
    // 1's txtFirmaAusb, overwriting what was typed here. The year comes from today's date.
    void activationFillsChamberTrainerAndYear() {
        Fixture fx;
        fx.settings.chamber = u"Handwerkskammer Musterstadt"_s;
        fx.pages.page(1).setText(u"txtFirmaAusb"_s, u"Beispiel, Berta"_s);
        fx.f.setText(u"txtAusbNam"_s, u"auf dieser Seite geändert"_s);
        fx.rules->activated();
        QCOMPARE(fx.f.text(u"txtHWK"_s), u"Handwerkskammer Musterstadt"_s);
        QCOMPARE(fx.f.text(u"txtAusbNam"_s), u"Beispiel, Berta"_s);
        QCOMPARE(fx.f.text(u"txtJahr"_s), u"2008"_s);

        // A chamber the user typed stays; the trainer follows the company page again.
        fx.f.setText(u"txtHWK"_s, u"HWK Anderswo"_s);
        fx.pages.page(1).setText(u"txtFirmaAusb"_s, u"Neu, Nora"_s);
        // Moving today to 2011 shows that the year is written again on every activation and not
        // only when it is empty.
        fx.today = QDate(2011, 1, 3);
        fx.rules->activated();
        QCOMPARE(fx.f.text(u"txtHWK"_s), u"HWK Anderswo"_s);
        QCOMPARE(fx.f.text(u"txtAusbNam"_s), u"Neu, Nora"_s);
        QCOMPARE(fx.f.text(u"txtJahr"_s), u"2011"_s);
    }

    // expected lists the messages in the order forwardChecks returns them. The ordinary mode
    // (empty) and "ruva" check all six fields, while "intern" and "ruvaintern" check only the
    // examination and the nationality.
    void emptyPage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QStringList>("expected");
        const QStringList strict{u"'Name, Vorname' fehlt"_s,
                                 u"'Ausbilder: geb. am' fehlt"_s,
                                 u"'Geschlecht' fehlt"_s,
                                 u"'Betriebsdaten' fehlen oder nicht vollständig"_s,
                                 u"'Ärztliche Untersuchung beigefügt' fehlt"_s,
                                 u"'Staatsangehörigkeit' fehlt"_s};
        const QStringList always{u"'Ärztliche Untersuchung beigefügt' fehlt"_s,
                                 u"'Staatsangehörigkeit' fehlt"_s};
        QTest::newRow("ordinary") << QString() << QString() << strict;
        QTest::newRow("ruva") << u"ruva"_s << QString() << strict;
        QTest::newRow("intern") << u"intern"_s << QString() << always;
        QTest::newRow("ruvaintern") << u"ruvaintern"_s << QString() << always;
        // The mode is compared exactly, so "ruva" with a trailing blank is not recognised as ruva
        // and gets only the short list.
        QTest::newRow("ruva with a blank is no ordinary mode") << u"ruva "_s << QString() << always;
        // A birth date that is not a date is reported even in intern mode, ahead of the two
        // remaining messages.
        QTest::newRow("intern, birth date no date")
            << u"intern"_s << u"im Sommer"_s << (QStringList{kDateLines} + always);
        // In the ordinary mode the date message takes the place of the "fehlt" message for the
        // birth date, in the same position.
        QTest::newRow("ordinary, birth date no date")
            << QString() << u"31.02.1960"_s
            << QStringList{u"'Name, Vorname' fehlt"_s,
                           kDateLines,
                           u"'Geschlecht' fehlt"_s,
                           u"'Betriebsdaten' fehlen oder nicht vollständig"_s,
                           u"'Ärztliche Untersuchung beigefügt' fehlt"_s,
                           u"'Staatsangehörigkeit' fehlt"_s};
    }
    void emptyPage() {
        QFETCH(QString, mode);
        QFETCH(QString, birth);
        QFETCH(QStringList, expected);
        Fixture fx;
        fx.settings.mode = mode;
        fx.f.setText(u"txtAusbGeb"_s, birth);
        QCOMPARE(fx.rules->forwardChecks(), expected);
    }

    void validPagePasses() {
        Fixture fx;
        fx.fillValid();
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    // The year only has to be non-empty. Staff, skilled and trainees are each read from their
    // leading digits, with a dot taken as a thousands separator, and a field without digits counts
    // as 0.
    void companyFigures_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("skilled");
        QTest::addColumn<QString>("trainees");
        QTest::addColumn<QString>("expected");
        const QString missing = u"'Betriebsdaten' fehlen oder nicht vollständig"_s;
        const QString inconsistent = u"'Betriebsdaten' unstimmig!"_s;
        // Skilled and trainees are each compared with staff on their own, not as a sum. "5 5 5"
        // passes even though 5 + 5 exceeds 5, while "5 6 0" and "5 0 6" each exceed staff.
        QTest::newRow("5 5 0") << u"2008"_s << u"5"_s << u"5"_s << u"0"_s << QString();
        QTest::newRow("5 6 0") << u"2008"_s << u"5"_s << u"6"_s << u"0"_s << inconsistent;
        QTest::newRow("5 0 6") << u"2008"_s << u"5"_s << u"0"_s << u"6"_s << inconsistent;
        QTest::newRow("5 5 5") << u"2008"_s << u"5"_s << u"5"_s << u"5"_s << QString();
        QTest::newRow("leading numbers 10 Leute, 9")
            << u"2008"_s << u"10 Leute"_s << u"9"_s << u"9"_s << QString();
        QTest::newRow("thousands group: 1.200 staff, 50 skilled")
            << u"2008"_s << u"1.200"_s << u"50"_s << u"12"_s << QString();
        // "1.200" is read as 1200, so 1201 skilled exceeds it.
        QTest::newRow("thousands group: 1.200 staff, 1.201 skilled")
            << u"2008"_s << u"1.200"_s << u"1.201"_s << u"0"_s << inconsistent;
        // "viele" counts as 0 staff, so 1 skilled is already too many.
        QTest::newRow("no number counts 0") << u"2008"_s << u"viele"_s << u"1"_s << u"0"_s << inconsistent;
        QTest::newRow("year is only present") << u"x"_s << u"5"_s << u"5"_s << u"0"_s << QString();
        QTest::newRow("year empty") << QString() << u"5"_s << u"5"_s << u"0"_s << missing;
        QTest::newRow("staff empty") << u"2008"_s << QString() << u"5"_s << u"0"_s << missing;
        QTest::newRow("skilled empty") << u"2008"_s << u"5"_s << QString() << u"0"_s << missing;
        // An empty field gives only the "missing" message, even though 9 skilled against 1 staff
        // would also be inconsistent.
        QTest::newRow("trainees empty, figures too high")
            << u"2008"_s << u"1"_s << u"9"_s << QString() << missing;
    }
    void companyFigures() {
        QFETCH(QString, year);
        QFETCH(QString, staff);
        QFETCH(QString, skilled);
        QFETCH(QString, trainees);
        QFETCH(QString, expected);
        Fixture fx;
        fx.fillValid();
        fx.f.setText(u"txtJahr"_s, year);
        fx.f.setText(u"txtAnzahlB"_s, staff);
        fx.f.setText(u"txtAnzahlFach"_s, skilled);
        fx.f.setText(u"txtAnzahlAzubi"_s, trainees);
        QCOMPARE(fx.rules->forwardChecks(), expected.isEmpty() ? QStringList() : QStringList{expected});

        // The service version does not look at the figures at all.
        fx.settings.mode = u"intern"_s;
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    // The trainer must be between 13 and 110 years old on 01.08.2008. 02.08.1995 is one day short
    // of 13, and 01.08.1897 is exactly 111. The limit also holds in the service mode.
    void trainerAge_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<bool>("fails");
        // Today is 01.08.2008.
        QTest::newRow("12") << QString() << u"02.08.1995"_s << u"02.08.1995"_s << true;
        QTest::newRow("13") << QString() << u"01.08.1995"_s << u"01.08.1995"_s << false;
        QTest::newRow("110") << QString() << u"02.08.1897"_s << u"02.08.1897"_s << false;
        QTest::newRow("111") << QString() << u"01.08.1897"_s << u"01.08.1897"_s << true;
        QTest::newRow("12 in the service version")
            << u"intern"_s << u"02.08.1995"_s << u"02.08.1995"_s << true;
        // A short date such as "1.2.1970" is accepted and written back with zero padding as
        // "01.02.1970".
        QTest::newRow("short form") << QString() << u"1.2.1970"_s << u"01.02.1970"_s << false;
        QTest::newRow("short form, too young") << u"intern"_s << u"2.8.1995"_s << u"02.08.1995"_s << true;
    }
    void trainerAge() {
        QFETCH(QString, mode);
        QFETCH(QString, birth);
        QFETCH(QString, rewritten);
        QFETCH(bool, fails);
        Fixture fx;
        fx.settings.mode = mode;
        fx.fillValid();
        fx.f.setText(u"txtAusbGeb"_s, birth);
        const QStringList errors = fx.rules->forwardChecks();
        // forwardChecks itself rewrites the field, so the check runs before the comparison.
        QCOMPARE(fx.f.text(u"txtAusbGeb"_s), rewritten);
        QCOMPARE(errors, fails ? QStringList{u"'Ausbilder: geb. am' Jahr korrekt?"_s} : QStringList());
    }

    void nationalityAnswers_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("fails");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("deutsch") << u"chkStaatDeutsch"_s << false;
        QTest::newRow("unbekannt") << u"chkStaatUnbek"_s << false;
        QTest::newRow("andere") << u"txtStaat"_s << false;
    }
    void nationalityAnswers() {
        QFETCH(QString, control);
        QFETCH(bool, fails);
        Fixture fx;
        fx.fillValid();
        // fillValid checks "deutsch", so it is cleared before a single answer is tried.
        fx.f.setState(u"chkStaatDeutsch"_s, 0);
        if (control == u"txtStaat"_s)
            fx.f.setText(control, u"österreichisch"_s);
        else if (!control.isEmpty())
            fx.f.setState(control, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 fails ? QStringList{u"'Staatsangehörigkeit' fehlt"_s} : QStringList());
    }

    void medicalExamination_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fails");
        QTest::newRow("none") << QString() << true;
        QTest::newRow("ja") << u"optArztJa"_s << false;
        QTest::newRow("nein") << u"optArztNein"_s << false;
    }
    void medicalExamination() {
        QFETCH(QString, option);
        QFETCH(bool, fails);
        Fixture fx;
        fx.fillValid();
        // The "ja" that fillValid sets is cleared so that each row has exactly the option it
        // names.
        fx.f.setState(u"optArztJa"_s, 0);
        if (!option.isEmpty())
            fx.f.setState(option, 1);
        QCOMPARE(fx.rules->forwardChecks(),
                 fails ? QStringList{u"'Ärztliche Untersuchung beigefügt' fehlt"_s} : QStringList());
    }

    // "nein" says the apprentice is of age at the start of training; the birth date (page 2)
    // and the start date (page 3) decide, on the day: 18 on the start date is of age.
    void medicalExaminationOfMinor_data() {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("fails");
        const QString nein = u"optArztNein"_s, ja = u"optArztJa"_s;
        // 02.08.1990 turns 18 only on 02.08.2008, one day after the start, so "nein" is wrong.
        // 01.08.1990 turns 18 on the start day itself and passes.
        QTest::newRow("17 on the start date, nein") << u"02.08.1990"_s << u"01.08.2008"_s << nein << true;
        QTest::newRow("18 on the start date, nein") << u"01.08.1990"_s << u"01.08.2008"_s << nein << false;
        QTest::newRow("17 on the start date, ja") << u"02.08.1990"_s << u"01.08.2008"_s << ja << false;
        QTest::newRow("18 only after the start, nein") << u"01.09.1990"_s << u"01.08.2008"_s << nein << true;
        // Born 01.01.1991, the apprentice is 17 on the fixed today but 18 on a start of
        // 01.08.2009, and only the start date counts.
        QTest::newRow("minor today, adult at a later start")
            << u"01.01.1991"_s << u"01.08.2009"_s << nein << false;
        // When either date is missing or unreadable, this check stays silent.
        QTest::newRow("no birth date") << QString() << u"01.08.2008"_s << nein << false;
        QTest::newRow("no start date") << u"02.08.1990"_s << QString() << nein << false;
        QTest::newRow("birth date no date") << u"kein Datum"_s << u"01.08.2008"_s << nein << false;
    }
    void medicalExaminationOfMinor() {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(QString, option);
        QFETCH(bool, fails);
        Fixture fx;
        fx.fillValid();
        fx.f.setState(u"optArztJa"_s, 0);
        // The option is set in every row, including the "ja" rows, which must pass whatever the
        // age.
        fx.f.setState(option, 1);
        fx.pages.page(2).setText(u"txtAzubiGebD"_s, birth);
        fx.pages.page(3).setText(u"txtV1von"_s, start);
        const QStringList errors = fx.rules->forwardChecks();
        // Only the beginning of the message and the mention of "18 Jahre" are checked, so the
        // exact wording stays free.
        QCOMPARE(errors.size(), fails ? 1 : 0);
        if (fails)
            QVERIFY2(errors.first().startsWith(u"'Ärztliche Untersuchung beigefügt' muss \"ja\" sein"_s) &&
                         errors.first().contains(u"18 Jahre"_s),
                     qPrintable(errors.first()));
    }

    // After the examination's own check, before the nationality's.
    void medicalExaminationOfMinorInOrder() {
        Fixture fx;
        fx.fillValid();
        fx.f.setState(u"optArztJa"_s, 0);
        fx.f.setState(u"optArztNein"_s, 1);
        fx.f.setState(u"chkStaatDeutsch"_s, 0);
        // Clearing the staff field adds the figures message, which must come first of the three.
        fx.f.setText(u"txtAnzahlB"_s, QString());
        fx.pages.page(2).setText(u"txtAzubiGebD"_s, u"01.01.2000"_s);
        fx.pages.page(3).setText(u"txtV1von"_s, u"01.08.2008"_s);
        const QStringList errors = fx.rules->forwardChecks();
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors.at(0), u"'Betriebsdaten' fehlen oder nicht vollständig"_s);
        QVERIFY(errors.at(1).startsWith(u"'Ärztliche Untersuchung beigefügt' muss"_s));
        QCOMPARE(errors.at(2), u"'Staatsangehörigkeit' fehlt"_s);
    }

    // Either sex option answers the question: optM is cleared and then optW is set.
    void sexEitherOption() {
        Fixture fx;
        fx.fillValid();
        fx.f.setState(u"optM"_s, 0);
        QCOMPARE(fx.rules->forwardChecks(), QStringList{u"'Geschlecht' fehlt"_s});
        fx.f.setState(u"optW"_s, 1);
        QCOMPARE(fx.rules->forwardChecks(), QStringList());
    }

    // Each of the three nationality answers disables the other two while it is set, and clearing
    // it enables them again.
    void nationalityInterlock() {
        Fixture fx;
        PageFields& f = fx.f;
        f.setState(u"chkStaatDeutsch"_s, 1);
        QVERIFY(!f.isEnabled(u"chkStaatUnbek"_s));
        QVERIFY(!f.isEnabled(u"txtStaat"_s));
        QVERIFY(f.isEnabled(u"chkStaatDeutsch"_s));
        f.setState(u"chkStaatDeutsch"_s, 0);
        QVERIFY(f.isEnabled(u"chkStaatUnbek"_s));
        QVERIFY(f.isEnabled(u"txtStaat"_s));

        f.setState(u"chkStaatUnbek"_s, 1);
        QVERIFY(!f.isEnabled(u"chkStaatDeutsch"_s));
        QVERIFY(!f.isEnabled(u"txtStaat"_s));
        f.setState(u"chkStaatUnbek"_s, 0);
        QVERIFY(f.isEnabled(u"chkStaatDeutsch"_s));
        QVERIFY(f.isEnabled(u"txtStaat"_s));

        f.setText(u"txtStaat"_s, u"polnisch"_s);
        QVERIFY(!f.isEnabled(u"chkStaatDeutsch"_s));
        QVERIFY(!f.isEnabled(u"chkStaatUnbek"_s));
        f.setText(u"txtStaat"_s, QString());
        QVERIFY(f.isEnabled(u"chkStaatDeutsch"_s));
        QVERIFY(f.isEnabled(u"chkStaatUnbek"_s));

        // The interlock only enables and disables: no value is touched.
        f.setText(u"txtStaat"_s, u"polnisch"_s);
        f.setState(u"chkStaatDeutsch"_s, 1);
        QCOMPARE(f.text(u"txtStaat"_s), u"polnisch"_s);
        QCOMPARE(f.state(u"chkStaatUnbek"_s), 0);
    }
};

QTEST_GUILESS_MAIN(tst_Antrag1Rules)
#include "tst_Antrag1Rules.moc"
