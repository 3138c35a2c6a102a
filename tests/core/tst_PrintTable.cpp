// What the print-out writes for each placeholder: texts from the pages and the record, states of
// option buttons, the off state of unchecked boxes.
#include "core/PrintTable.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;

// Builds page fields in a MapWizardFields and a ContractRecord, runs printValues and checks the
// text or state written under each print key.
class TstPrintTable : public QObject {
    Q_OBJECT

private slots:
    // printRows is a fixed table of 100 rows. The key "dauer42" fills two neighbouring rows, so
    // keys repeat and only the index fixes a row's place.
    void hundredRowsInOrder() {
        const QList<PrintRow>& rows = printRows();
        QCOMPARE(rows.size(), 100);
        QCOMPARE(rows.first().key, u"FName"_qs);
        QCOMPARE(rows.at(23).key, u"dauer42"_qs); // rows 24 and 25
        QCOMPARE(rows.at(24).key, u"dauer42"_qs);
        QCOMPARE(rows.at(62).key, u"Ausbild_Gen_m"_qs);
        QCOMPARE(rows.at(93).key, u"oeffKeine"_qs);
        QCOMPARE(rows.last().key, u"BSOrt"_qs);
    }

    // Each row sets "control=value" texts on one page and expects the value under one print key.
    // Composite keys join several controls: street and number with a blank, names with ", ", and
    // postcode, town and telephone as "PLZ Ort, Tel".
    void texts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("company") << 1 << QStringList{s("txtFirmaName=Bäckerei Krümel")} << u"FName"_qs
                                 << s("Bäckerei Krümel");
        QTest::newRow("street and number")
            << 1 << QStringList{u"txtFirmaStr=Weg"_qs, u"txtfirmaNr=7b"_qs} << u"FStr"_qs << u"Weg 7b"_qs;
        // The blank between street and number is written even when both are empty, giving " ".
        QTest::newRow("both empty") << 1 << QStringList{} << u"FStr"_qs << u" "_qs;
        QTest::newRow("apprentice name")
            << 2 << QStringList{s("txtAzubiName=Şahin"), u"txtAzubiVorname=Ayse"_qs} << u"AzName"_qs
            << s("Şahin, Ayse");
        QTest::newRow("representative")
            << 2
            << QStringList{u"txtAzubiGVPLZ=01067"_qs, u"txtAzubiGVOrt=Dresden"_qs, u"txtAzubiGVTel=0351"_qs}
            << u"AzGVPLZ"_qs << u"01067 Dresden, 0351"_qs;
        QTest::newRow("birth place") << 2 << QStringList{u"txtAzubiGebO=Gera"_qs} << u"AzGebO"_qs
                                     << u"Gera"_qs;
        QTest::newRow("shortening") << 3 << QStringList{u"txtV1Ausbdauer=6"_qs} << u"AKurz"_qs << u"6"_qs;
        QTest::newRow("end") << 3 << QStringList{u"txtV1bis=31.07.2029"_qs} << u"ABis"_qs << u"31.07.2029"_qs;
        QTest::newRow("daily time") << 4 << QStringList{u"txttaegl=8"_qs} << u"AZeitT"_qs << u"8"_qs;
        QTest::newRow("pay year 4") << 4 << QStringList{u"txtAJ4V=1200"_qs} << u"AVJ4"_qs << u"1200"_qs;
        QTest::newRow("vacation year 5") << 4 << QStringList{u"txtuj5=2030"_qs} << u"UJ5"_qs << u"2030"_qs;
        QTest::newRow("Arbeitstage 3") << 4 << QStringList{u"txtua3=24"_qs} << u"UA3"_qs << u"24"_qs;
        QTest::newRow("agreement 2") << 4 << QStringList{u"txtSV2=(Fahrgeld)"_qs} << u"SV2"_qs
                                     << u"(Fahrgeld)"_qs;
    }
    // Each assignment is split into control name and value and set on the row's page. The record
    // stays empty, so only page texts feed the checked value.
    void texts() {
        QFETCH(int, page);
        QFETCH(QStringList, assignments);
        QFETCH(QString, key);
        QFETCH(QString, value);
        MapWizardFields pages;
        for (const QString& assignment : assignments) {
            const Assignment a = splitAssignment(assignment);
            pages.page(page).setText(a.name, a.value);
        }
        QCOMPARE(printValues(pages, ContractRecord()).value(key), value);
    }

    // These keys take their value from a slot of AntragDaten, given here by index.
    void recordSlots_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("key");
        QTest::newRow("chamber") << 0 << u"anHWK"_qs;
        QTest::newRow("guild") << 1 << u"anKH"_qs;
        QTest::newRow("trainer") << 2 << u"AusbilderName"_qs;
        QTest::newRow("birth name") << 3 << u"AusbilderGebname"_qs;
        QTest::newRow("birth date") << 4 << u"AusbilderGebu"_qs;
        QTest::newRow("trainer sex") << 5 << u"Ausbild_Gen_m"_qs;
        QTest::newRow("year") << 6 << u"BetriebJahr"_qs;
        QTest::newRow("employees") << 7 << u"BetriebBesch"_qs;
        QTest::newRow("skilled") << 8 << u"BetriebFachk"_qs;
        QTest::newRow("running") << 9 << u"BetriebZahlA"_qs;
        QTest::newRow("nationality") << 13 << u"Staatsang"_qs;
        QTest::newRow("class") << 16 << u"AbgangsK"_qs;
        QTest::newRow("completed") << 26 << u"AbgeschlBetrieb"_qs;
        QTest::newRow("broken off") << 28 << u"AbgebrBetrieb"_qs;
        QTest::newRow("school") << 30 << u"AbgeschlSchule"_qs;
        QTest::newRow("training year") << 31 << u"Ausbildungsjahr"_qs;
        QTest::newRow("vocational school") << 37 << u"BSName"_qs;
        QTest::newRow("its town") << 38 << u"BSOrt"_qs;
    }
    // Every AntragDaten slot holds "Slot i", so a key mapped to the wrong slot shows a wrong
    // number. Slot 13, for example, must appear as "Slot 13" under "Staatsang".
    void recordSlots() {
        QFETCH(int, slot);
        QFETCH(QString, key);
        MapWizardFields pages;
        ContractRecord record;
        for (int i = 0; i < ContractRecord::kAntragSlots; ++i)
            record.AntragDaten[i] = u"Slot "_qs + QString::number(i);
        // The pages' own copies of these values are not read.
        pages.page(5).setText(u"txtHWK"_qs, u"Seite"_qs);
        QCOMPARE(printValues(pages, record).value(key), u"Slot "_qs + QString::number(slot));
        // A cleared slot still writes its key, with an empty value. This differs from option
        // groups, where a missing key keeps the template's state.
        record.AntragDaten[slot].clear();
        QVERIFY(printValues(pages, record).contains(key));
        QCOMPARE(printValues(pages, record).value(key), QString());
    }

    // An empty expected value means the key must be absent, so the template's own state stays.
    // Male, 42 months, four months' probation and an examination need nothing written. Any other
    // choice writes the chosen state under the group's key, for example "dauer36" under "dauer42".
    void states_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // empty: the template's state stays
        QTest::newRow("female") << 2 << QStringList{u"optW"_qs} << u"genus_m"_qs << u"genus_w"_qs;
        QTest::newRow("male") << 2 << QStringList{u"optM"_qs} << u"genus_m"_qs << QString();
        QTest::newRow("no sex") << 2 << QStringList{} << u"genus_m"_qs << QString();
        QTest::newRow("42 months") << 3 << QStringList{u"optV1Ad1"_qs} << u"dauer42"_qs << QString();
        QTest::newRow("36 months") << 3 << QStringList{u"optV1Ad2"_qs} << u"dauer42"_qs << u"dauer36"_qs;
        QTest::newRow("24 months") << 3 << QStringList{u"optV1Ad3"_qs} << u"dauer42"_qs << u"dauer24"_qs;
        // Ad3 is switched on before Ad2, yet 36 months wins, so "first" means the first option of
        // the group, not the first one set.
        QTest::newRow("first of two wins")
            << 3 << QStringList{u"optV1Ad3"_qs, u"optV1Ad2"_qs} << u"dauer42"_qs << u"dauer36"_qs;
        QTest::newRow("no duration") << 3 << QStringList{} << u"dauer42"_qs << QString();
        QTest::newRow("probation 1") << 4 << QStringList{u"optprobe1"_qs} << u"4monat"_qs << u"1monat"_qs;
        QTest::newRow("probation 2") << 4 << QStringList{u"optprobe2"_qs} << u"4monat"_qs << u"2monat"_qs;
        QTest::newRow("probation 3") << 4 << QStringList{u"optprobe3"_qs} << u"4monat"_qs << u"3monat"_qs;
        QTest::newRow("probation 4") << 4 << QStringList{u"optprobe4"_qs} << u"4monat"_qs << QString();
        QTest::newRow("no examination")
            << 5 << QStringList{u"optArztNein"_qs} << u"arztJa"_qs << u"arztNein"_qs;
        QTest::newRow("examination") << 5 << QStringList{u"optArztJa"_qs} << u"arztJa"_qs << QString();
        // School option 1 is written out as "Schulab1" under its own key, unlike the male or
        // 42-month defaults that are left out. The same holds for "oeffKeine".
        QTest::newRow("school 1 by itself")
            << 6 << QStringList{u"optSch1"_qs} << u"Schulab1"_qs << u"Schulab1"_qs;
        QTest::newRow("school 4") << 6 << QStringList{u"optSch4"_qs} << u"Schulab1"_qs << u"Schulab4"_qs;
        QTest::newRow("school 5") << 6 << QStringList{u"optSch5"_qs} << u"Schulab1"_qs << u"Schulab5"_qs;
        QTest::newRow("no funding") << 6 << QStringList{u"optOeffFoeN"_qs} << u"oeffKeine"_qs
                                    << u"oeffKeine"_qs;
        QTest::newRow("funding") << 6 << QStringList{u"optOeffFoeJ"_qs} << u"oeffKeine"_qs << u"oeffJa"_qs;
    }
    void states() {
        QFETCH(int, page);
        QFETCH(QStringList, selected);
        QFETCH(QString, key);
        QFETCH(QString, value);
        MapWizardFields pages;
        for (const QString& option : selected)
            pages.page(page).setState(option, 1);
        const FdfValues values = printValues(pages, ContractRecord());
        // Presence of the key and a non-empty expected value must agree.
        QCOMPARE(values.contains(key), !value.isEmpty());
        QCOMPARE(values.value(key), value);
    }

    // Pairs each check box with its print key: three on page 5, then seven preparation, four
    // earlier-training and three funding boxes on page 6.
    void boxes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("public service") << 5 << u"chkBOeffentl"_qs << u"oeffDienst"_qs;
        QTest::newRow("German") << 5 << u"chkStaatDeutsch"_qs << u"staatdeutsch"_qs;
        QTest::newRow("unknown") << 5 << u"chkStaatUnbek"_qs << u"staatunbekannt"_qs;
        for (int i = 1; i <= 7; ++i)
            QTest::addRow("preparation %d", i) << 6 << n("chkBV", i) << n("BVGB", i);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("earlier training %d", i) << 6 << n("chkVorBA", i) << n("VBA", i);
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("funding %d", i) << 6 << n("chkOeffFoe", i) << n("OEFOE", i);
    }
    // An unchecked box writes "Off". A checked box (state 1) or a greyed one (state 2) writes
    // nothing, so the template's on state stays.
    void boxes() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, key);
        MapWizardFields pages;
        QCOMPARE(printValues(pages, ContractRecord()).value(key), u"Off"_qs);
        pages.page(page).setState(box, 1);
        QVERIFY(!printValues(pages, ContractRecord()).contains(key));
        pages.page(page).setState(box, 2); // greyed keeps the on state too
        QVERIFY(!printValues(pages, ContractRecord()).contains(key));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TstPrintTable)
#include "tst_PrintTable.moc"
