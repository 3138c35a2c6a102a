// What the print-out writes for each placeholder: texts from the pages and the record, states of
// option buttons, the off state of unchecked boxes.
#include "print/PrintTable.h"
#include "support/TestSupport.h"

#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

// Each slot builds fresh MapWizardFields and usually an empty ContractRecord, then reads
// printValues for one key, so no state carries over between rows or slots.
class tst_PrintTable : public QObject {
    Q_OBJECT

private slots:
    // Pins the layout of printRows(): 128 rows, with fixed indexes for keys whose position
    // matters. Inserting or removing a row before one of them shifts these indexes and fails here.
    void rowsInOrder() {
        const QList<PrintRow>& rows = printRows();
        QCOMPARE(rows.size(), 128);
        QCOMPARE(rows.first().key, u"FName"_s);
        // The same key sits at two adjacent indexes, so a key may own more than one row of the
        // table.
        QCOMPARE(rows.at(31).key, u"dauer42"_s); // rows 32 and 33
        QCOMPARE(rows.at(32).key, u"dauer42"_s);
        // The trainer's divers and ohne Angabe come before the slot that holds männlich or weiblich.
        QCOMPARE(rows.at(79).key, u"Ausbild_Gen_m"_s);
        // The key at index 79 has kind State and the same key at index 87 has kind Value. Rows
        // must therefore be told apart by kind as well as by key.
        QCOMPARE(rows.at(79).kind, PrintKind::State);
        QCOMPARE(rows.at(87).key, u"Ausbild_Gen_m"_s);
        QCOMPARE(rows.at(87).kind, PrintKind::Value);
        // Indexes 118 and 124 and the last key fix the tail of the table.
        QCOMPARE(rows.at(118).key, u"oeffKeine"_s);
        QCOMPARE(rows.at(124).key, u"BSOrt"_s);
        QCOMPARE(rows.last().key, u"DualJa"_s);
    }

    // Each row gives a wizard page number, the fields to set on that page as name=value texts, and
    // the print key with the text expected under it.
    void texts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("company") << 1 << QStringList{s("txtFirmaName=Bäckerei Krümel")} << u"FName"_s
                                 << s("Bäckerei Krümel");
        // Street and number are joined with one blank: "Weg" and "7b" give "Weg 7b".
        QTest::newRow("street and number")
            << 1 << QStringList{u"txtFirmaStr=Weg"_s, u"txtfirmaNr=7b"_s} << u"FStr"_s << u"Weg 7b"_s;
        // With both fields absent the expected text is a null QString; no lone blank may remain.
        QTest::newRow("both empty") << 1 << QStringList{} << u"FStr"_s << QString();
        // Without a number the street stands alone, with no trailing blank: "Weg 7" stays "Weg 7".
        QTest::newRow("street without number")
            << 1 << QStringList{u"txtFirmaStr=Weg 7"_s} << u"FStr"_s << u"Weg 7"_s;
        // The name is printed as surname, comma, first name: "Şahin" and "Ayse" give "Şahin,
        // Ayse".
        QTest::newRow("apprentice name")
            << 2 << QStringList{s("txtAzubiName=Şahin"), u"txtAzubiVorname=Ayse"_s} << u"AzName"_s
            << s("Şahin, Ayse");
        // Postcode, town and telephone form "PLZ Ort, Tel": 01067, Dresden and 0351 give "01067
        // Dresden, 0351".
        QTest::newRow("representative")
            << 2 << QStringList{u"txtAzubiGVPLZ=01067"_s, u"txtAzubiGVOrt=Dresden"_s, u"txtAzubiGVTel=0351"_s}
            << u"AzGVPLZ"_s << u"01067 Dresden, 0351"_s;
        // An adult's representative block stays empty; a missing part takes its separator along.
        QTest::newRow("no representative") << 2 << QStringList{} << u"AzGVPLZ"_s << QString();
        QTest::newRow("representative without town")
            << 2 << QStringList{u"txtAzubiGVPLZ=01067"_s, u"txtAzubiGVTel=0351"_s} << u"AzGVPLZ"_s
            << u"01067, 0351"_s;
        QTest::newRow("representative without telephone")
            << 2 << QStringList{u"txtAzubiGVPLZ=01067"_s, u"txtAzubiGVOrt=Dresden"_s} << u"AzGVPLZ"_s
            << u"01067 Dresden"_s;
        // With only the telephone set, neither separator is left and the result is the bare
        // "0351".
        QTest::newRow("representative telephone only")
            << 2 << QStringList{u"txtAzubiGVTel=0351"_s} << u"AzGVPLZ"_s << u"0351"_s;
        QTest::newRow("birth place") << 2 << QStringList{u"txtAzubiGebO=Gera"_s} << u"AzGebO"_s << u"Gera"_s;
        // From here each row copies one field to one key unchanged. These rows check the pairing
        // of field and key, including field names written in mixed case such as txttaegl and
        // txtAJ4V.
        QTest::newRow("shortening") << 3 << QStringList{u"txtV1Ausbdauer=6"_s} << u"AKurz"_s << u"6"_s;
        QTest::newRow("end") << 3 << QStringList{u"txtV1bis=31.07.2029"_s} << u"ABis"_s << u"31.07.2029"_s;
        QTest::newRow("daily time") << 4 << QStringList{u"txttaegl=8"_s} << u"AZeitT"_s << u"8"_s;
        QTest::newRow("pay year 4") << 4 << QStringList{u"txtAJ4V=1200"_s} << u"AVJ4"_s << u"1200"_s;
        QTest::newRow("vacation year 5") << 4 << QStringList{u"txtuj5=2030"_s} << u"UJ5"_s << u"2030"_s;
        QTest::newRow("Arbeitstage 3") << 4 << QStringList{u"txtua3=24"_s} << u"UA3"_s << u"24"_s;
        QTest::newRow("agreement 2") << 4 << QStringList{u"txtSV2=(Fahrgeld)"_s} << u"SV2"_s
                                     << u"(Fahrgeld)"_s;
    }
    // Assignments are applied to the one page in list order, after splitAssignment splits each
    // text into name and value. The record stays empty, so every checked text must come from the
    // pages.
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
        // contains() is not checked here, and QString compares null and empty as equal. An empty
        // expectation is therefore met whether the key is left out or written empty.
        QCOMPARE(printValues(pages, ContractRecord()).value(key), value);
    }

    // Pairs an index into ContractRecord::AntragDaten with the print key that reads it. The
    // indexes are sparse, so slots not listed here are not checked against any key.
    void recordSlots_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("key");
        QTest::newRow("chamber") << 0 << u"anHWK"_s;
        QTest::newRow("guild") << 1 << u"anKH"_s;
        QTest::newRow("trainer") << 2 << u"AusbilderName"_s;
        QTest::newRow("birth name") << 3 << u"AusbilderGebname"_s;
        QTest::newRow("birth date") << 4 << u"AusbilderGebu"_s;
        QTest::newRow("trainer sex") << 5 << u"Ausbild_Gen_m"_s;
        QTest::newRow("year") << 6 << u"BetriebJahr"_s;
        QTest::newRow("employees") << 7 << u"BetriebBesch"_s;
        QTest::newRow("skilled") << 8 << u"BetriebFachk"_s;
        QTest::newRow("running") << 9 << u"BetriebZahlA"_s;
        QTest::newRow("nationality") << 13 << u"Staatsang"_s;
        QTest::newRow("class") << 16 << u"AbgangsK"_s;
        QTest::newRow("completed") << 26 << u"AbgeschlBetrieb"_s;
        QTest::newRow("broken off") << 28 << u"AbgebrBetrieb"_s;
        QTest::newRow("school") << 30 << u"AbgeschlSchule"_s;
        QTest::newRow("training year") << 31 << u"Ausbildungsjahr"_s;
        QTest::newRow("vocational school") << 37 << u"BSName"_s;
        QTest::newRow("its town") << 38 << u"BSOrt"_s;
    }
    // Every slot is filled with "Slot i", so each key's text shows which slot it came from. For
    // example, slot 13 must print "Slot 13" under Staatsang.
    void recordSlots() {
        QFETCH(int, slot);
        QFETCH(QString, key);
        MapWizardFields pages;
        ContractRecord record;
        for (int i = 0; i < ContractRecord::kAntragSlots; ++i)
            record.AntragDaten[i] = u"Slot "_s + QString::number(i);
        // The pages' own copies of these values are not read.
        pages.page(5).setText(u"txtHWK"_s, u"Seite"_s);
        QCOMPARE(printValues(pages, record).value(key), u"Slot "_s + QString::number(slot));
        // A cleared slot must still leave its key in the output, with an empty text. Option states
        // and check boxes behave differently: they drop their key when nothing is to be written.
        record.AntragDaten[slot].clear();
        QVERIFY(printValues(pages, record).contains(key));
        QCOMPARE(printValues(pages, record).value(key), QString());
    }

    // Each row sets the listed options to state 1 on one page. The key named is the template's
    // default choice, such as genus_m or dauer42, and the value is the state text for the option
    // actually chosen.
    void states_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // empty: the template's state stays
        QTest::newRow("female") << 2 << QStringList{u"optW"_s} << u"genus_m"_s << u"genus_w"_s;
        // Choosing the option that matches the key's own default writes nothing. This holds for
        // optM with genus_m, optV1Ad1 with dauer42, optprobe4 with 4monat and optArztJa with
        // arztJa, and also when no option is chosen.
        QTest::newRow("male") << 2 << QStringList{u"optM"_s} << u"genus_m"_s << QString();
        QTest::newRow("no sex") << 2 << QStringList{} << u"genus_m"_s << QString();
        QTest::newRow("42 months") << 3 << QStringList{u"optV1Ad1"_s} << u"dauer42"_s << QString();
        QTest::newRow("36 months") << 3 << QStringList{u"optV1Ad2"_s} << u"dauer42"_s << u"dauer36"_s;
        QTest::newRow("24 months") << 3 << QStringList{u"optV1Ad3"_s} << u"dauer42"_s << u"dauer24"_s;
        // optV1Ad2 wins here although it is set after optV1Ad3. Precedence does not follow the
        // order of the setState calls.
        QTest::newRow("first of two wins")
            << 3 << QStringList{u"optV1Ad3"_s, u"optV1Ad2"_s} << u"dauer42"_s << u"dauer36"_s;
        QTest::newRow("no duration") << 3 << QStringList{} << u"dauer42"_s << QString();
        QTest::newRow("probation 1") << 4 << QStringList{u"optprobe1"_s} << u"4monat"_s << u"1monat"_s;
        QTest::newRow("probation 2") << 4 << QStringList{u"optprobe2"_s} << u"4monat"_s << u"2monat"_s;
        QTest::newRow("probation 3") << 4 << QStringList{u"optprobe3"_s} << u"4monat"_s << u"3monat"_s;
        QTest::newRow("probation 4") << 4 << QStringList{u"optprobe4"_s} << u"4monat"_s << QString();
        QTest::newRow("no examination") << 5 << QStringList{u"optArztNein"_s} << u"arztJa"_s << u"arztNein"_s;
        QTest::newRow("examination") << 5 << QStringList{u"optArztJa"_s} << u"arztJa"_s << QString();
        // optSch1 and optOeffFoeN do not follow that pattern. Their state text equals the key's
        // name, yet it is still written, so Schulab1 and oeffKeine appear in the output.
        QTest::newRow("school 1 by itself")
            << 6 << QStringList{u"optSch1"_s} << u"Schulab1"_s << u"Schulab1"_s;
        QTest::newRow("school 4") << 6 << QStringList{u"optSch4"_s} << u"Schulab1"_s << u"Schulab4"_s;
        QTest::newRow("school 5") << 6 << QStringList{u"optSch5"_s} << u"Schulab1"_s << u"Schulab5"_s;
        QTest::newRow("no funding") << 6 << QStringList{u"optOeffFoeN"_s} << u"oeffKeine"_s << u"oeffKeine"_s;
        QTest::newRow("funding") << 6 << QStringList{u"optOeffFoeJ"_s} << u"oeffKeine"_s << u"oeffJa"_s;
    }
    // contains() is compared as well, so a null expected value requires the key to be absent, not
    // merely present with an empty text.
    void states() {
        QFETCH(int, page);
        QFETCH(QStringList, selected);
        QFETCH(QString, key);
        QFETCH(QString, value);
        MapWizardFields pages;
        for (const QString& option : selected)
            pages.page(page).setState(option, 1);
        const FdfValues values = printValues(pages, ContractRecord());
        QCOMPARE(values.contains(key), !value.isEmpty());
        QCOMPARE(values.value(key), value);
    }

    // Each row pairs a check box on a page with the key it prints to. The three loops add seven,
    // four and three numbered rows for page 6.
    void boxes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::newRow("public service") << 5 << u"chkBOeffentl"_s << u"oeffDienst"_s;
        QTest::newRow("German") << 5 << u"chkStaatDeutsch"_s << u"staatdeutsch"_s;
        QTest::newRow("unknown") << 5 << u"chkStaatUnbek"_s << u"staatunbekannt"_s;
        for (int i = 1; i <= 7; ++i)
            QTest::addRow("preparation %d", i) << 6 << n("chkBV", i) << n("BVGB", i);
        for (int i = 1; i <= 4; ++i)
            QTest::addRow("earlier training %d", i) << 6 << n("chkVorBA", i) << n("VBA", i);
        for (int i = 1; i <= 3; ++i)
            QTest::addRow("funding %d", i) << 6 << n("chkOeffFoe", i) << n("OEFOE", i);
    }
    // On an untouched page the key carries "Off". Setting the box to state 1, or to state 2 as the
    // existing comment notes, removes the key from the output altogether.
    void boxes() {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, key);
        MapWizardFields pages;
        QCOMPARE(printValues(pages, ContractRecord()).value(key), u"Off"_s);
        pages.page(page).setState(box, 1);
        QVERIFY(!printValues(pages, ContractRecord()).contains(key));
        pages.page(page).setState(box, 2); // greyed keeps the on state too
        QVERIFY(!printValues(pages, ContractRecord()).contains(key));
    }
};

// Runs the slots under a QCoreApplication, without a GUI application object.
QTEST_GUILESS_MAIN(tst_PrintTable)
#include "tst_PrintTable.moc"
