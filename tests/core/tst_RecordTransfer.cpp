// The transfer between the input pages and the contract record, on plain field values.
#include "core/RecordTransfer.h"
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"

#include <QtTest>

using namespace lemo;

namespace {

// Every control of every page filled with a value that names it, every option group with its
// last option, every check box checked.
void fillAll(MapWizardFields& pages) {
    for (const SlotSpec& entry : recordSlots()) {
        PageFields& page = pages.page(entry.page);
        switch (entry.encoding) {
        case SlotEncoding::Text:
        case SlotEncoding::Joined:
            for (const QString& control : entry.controls)
                page.setText(control, control + QStringLiteral(" Wert ä"));
            break;
        case SlotEncoding::Option:
            page.setState(entry.controls.last(), 1);
            break;
        case SlotEncoding::CheckBox:
            page.setState(entry.controls.first(), 1);
            break;
        case SlotEncoding::Reserved:
            break;
        }
    }
}

} // namespace

class RecordTransferTest : public QObject {
    Q_OBJECT

private slots:
    void tableCoversEverySlotOnce() {
        QSet<QString> seen;
        for (const SlotSpec& entry : recordSlots()) {
            const QString key = QStringLiteral("%1/%2").arg(int(entry.table)).arg(entry.slot);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            seen.insert(key);
            QCOMPARE(entry.states.size(), entry.encoding == SlotEncoding::Option ? entry.controls.size() : 0);
        }
        QCOMPARE(seen.size(), ContractRecord::kLines);
    }

    void savesEncodings() {
        MapWizardFields pages;
        pages.page(1).setText(QStringLiteral("txtFirmaStr"), QStringLiteral("Hauptstr."));
        pages.page(1).setText(QStringLiteral("txtfirmaNr"), QStringLiteral("5"));
        pages.page(2).setText(QStringLiteral("txtAzubiStr"), QStringLiteral("A|B"));
        pages.page(2).setText(QStringLiteral("txtAzubiNr"), QStringLiteral("5"));
        pages.page(2).setText(QStringLiteral("txtAzubiGVPLZ"), QStringLiteral("12345"));
        pages.page(2).setText(QStringLiteral("txtAzubiGVOrt"), QStringLiteral("Ort"));
        pages.page(2).setState(QStringLiteral("optW"), 1);
        pages.page(4).setState(QStringLiteral("optprobe2"), 1);
        pages.page(6).setState(QStringLiteral("chkBV3"), 1);
        ContractRecord record;
        record.AntragDaten[33] = QStringLiteral("reserviert");
        inVarSpeichern(pages, record);
        QCOMPARE(record.BetriebDaten[1], QStringLiteral("Hauptstr.|5"));
        QCOMPARE(record.AzubiDaten[1], QStringLiteral("A|B|5"));
        QCOMPARE(record.AzubiDaten[9], QStringLiteral("|"));
        QCOMPARE(record.AzubiDaten[10], QStringLiteral("12345|Ort|"));
        QCOMPARE(record.AzubiDaten[7], QStringLiteral("genus_w"));
        QCOMPARE(record.VertragDaten[9], QStringLiteral("2monat"));
        QCOMPARE(record.AntragDaten[19], QStringLiteral("1"));
        QCOMPARE(record.AntragDaten[17], QStringLiteral("0"));
        QCOMPARE(record.AntragDaten[33], QStringLiteral("reserviert")); // never written
    }

    // A group without a selection is stored empty, not with the previous contract's choice.
    void emptyOptionGroupIsStoredEmpty() {
        MapWizardFields pages;
        ContractRecord record;
        record.VertragDaten[9] = QStringLiteral("3monat");
        record.AntragDaten[5] = QStringLiteral("Ausbild_Gen_w");
        inVarSpeichern(pages, record);
        QCOMPARE(record.VertragDaten[9], QString());
        QCOMPARE(record.AntragDaten[5], QString());
    }

    void roundTripRestoresEveryControl() {
        MapWizardFields filled;
        fillAll(filled);
        ContractRecord record;
        inVarSpeichern(filled, record);

        MapWizardFields loaded;
        test::RecordingSink sink;
        auslesen(record, loaded);
        QVERIFY(sink.messages.isEmpty());
        ContractRecord again;
        inVarSpeichern(loaded, again);
        QCOMPARE(again, record);
        QCOMPARE(loaded.page(2).text(QStringLiteral("txtAzubiGVTel")),
                 QStringLiteral("txtAzubiGVTel Wert ä"));
    }

    void loadsJoinedSlots_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("number");
        QTest::newRow("joined") << "Hauptstr.|5"
                                << "Hauptstr."
                                << "5";
        QTest::newRow("no bar keeps the number box") << "Hauptstr. 5"
                                                     << "Hauptstr. 5"
                                                     << "alt";
        QTest::newRow("extra parts ignored") << "A|B|5"
                                             << "A"
                                             << "B";
        QTest::newRow("both empty") << "|"
                                    << ""
                                    << "";
    }
    void loadsJoinedSlots() {
        QFETCH(QString, slot);
        QFETCH(QString, street);
        QFETCH(QString, number);
        MapWizardFields pages;
        pages.page(1).setText(QStringLiteral("txtfirmaNr"), QStringLiteral("alt"));
        ContractRecord record = validRecord();
        record.BetriebDaten[1] = slot;
        auslesen(record, pages);
        QCOMPARE(pages.page(1).text(QStringLiteral("txtFirmaStr")), street);
        QCOMPARE(pages.page(1).text(QStringLiteral("txtfirmaNr")), number);
    }

    void loadsOptionGroups_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tableIndex");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("before"); // options selected before loading
        QTest::addColumn<QStringList>("after");  // options selected after loading
        const QStringList none;
        QTest::newRow("apprentice female")
            << 2 << 1 << 7 << "genus_w" << QStringList{"optM"} << QStringList{"optW"};
        QTest::newRow("apprentice empty is male")
            << 2 << 1 << 7 << "" << QStringList{"optW"} << QStringList{"optM"};
        QTest::newRow("apprentice unknown is male") << 2 << 1 << 7 << "x" << none << QStringList{"optM"};
        QTest::newRow("trainer male")
            << 5 << 3 << 5 << "Ausbild_Gen_m" << QStringList{"optW"} << QStringList{"optM"};
        QTest::newRow("trainer empty clears both") << 5 << 3 << 5 << "" << QStringList{"optW"} << none;
        QTest::newRow("duration 36") << 3 << 2 << 2 << "dauer36" << QStringList{"optV1Ad1"}
                                     << QStringList{"optV1Ad2"};
        QTest::newRow("duration unknown keeps")
            << 3 << 2 << 2 << "" << QStringList{"optV1Ad3"} << QStringList{"optV1Ad3"};
        QTest::newRow("probation unknown keeps")
            << 4 << 2 << 9 << "5monat" << QStringList{"optprobe1"} << QStringList{"optprobe1"};
        QTest::newRow("medical no") << 5 << 3 << 11 << "arztNein" << QStringList{"optArztJa"}
                                    << QStringList{"optArztNein"};
        QTest::newRow("school 3") << 6 << 3 << 15 << "Schulab3" << QStringList{"optSch1"}
                                  << QStringList{"optSch3"};
        QTest::newRow("school unknown clears") << 6 << 3 << 15 << "" << QStringList{"optSch2"} << none;
        QTest::newRow("funding yes") << 6 << 3 << 32 << "oeffJa" << QStringList{"optOeffFoeN"}
                                     << QStringList{"optOeffFoeJ"};
        QTest::newRow("funding unknown keeps")
            << 6 << 3 << 32 << "" << QStringList{"optOeffFoeN"} << QStringList{"optOeffFoeN"};
    }
    void loadsOptionGroups() {
        QFETCH(int, page);
        QFETCH(int, tableIndex);
        QFETCH(int, slot);
        QFETCH(QString, value);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        MapWizardFields pages;
        for (const QString& option : before)
            pages.page(page).setState(option, 1);
        ContractRecord record = validRecord();
        table(record, RecordTable(tableIndex))[slot] = value;
        auslesen(record, pages);
        const SlotSpec* entry = nullptr;
        for (const SlotSpec& s : recordSlots()) {
            if (int(s.table) == tableIndex && s.slot == slot)
                entry = &s;
        }
        QVERIFY(entry);
        for (const QString& option : entry->controls)
            QCOMPARE(pages.page(page).isOn(option), after.contains(option));
    }

    void checkBoxSlots() {
        MapWizardFields pages;
        ContractRecord record = validRecord();
        record.AntragDaten[17] = QStringLiteral("1");
        record.AntragDaten[18] = QStringLiteral("0");
        pages.page(6).setState(QStringLiteral("chkBV2"), 1);
        auslesen(record, pages);
        QCOMPARE(pages.page(6).state(QStringLiteral("chkBV1")), 1);
        QCOMPARE(pages.page(6).state(QStringLiteral("chkBV2")), 0);
    }

    // A hand-edited file: the transfer stops at the bad slot with its message; what was
    // transferred before stays, the rest keeps its old content.
    void badSlotsStopLoading_data() {
        QTest::addColumn<int>("tableIndex");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("value");
        QTest::newRow("empty check box") << 3 << 10 << "";
        QTest::newRow("text in check box") << 3 << 17 << "ja";
        QTest::newRow("representative with one bar") << 1 << 10 << "12345|Ort";
    }
    void badSlotsStopLoading() {
        QFETCH(int, tableIndex);
        QFETCH(int, slot);
        QFETCH(QString, value);
        MapWizardFields pages;
        pages.page(6).setText(QStringLiteral("txtAJ"), QStringLiteral("alt"));
        ContractRecord record = validRecord();
        record.BetriebDaten[0] = QStringLiteral("Firma");
        record.AntragDaten[31] = QStringLiteral("3");
        table(record, RecordTable(tableIndex))[slot] = value;
        test::RecordingSink sink;
        auslesen(record, pages);
        QCOMPARE(sink.texts(), QStringList{failure::auslesen});
        QCOMPARE(sink.messages.first().title, QStringLiteral("Fehler"));
        QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
        QCOMPARE(pages.page(6).text(QStringLiteral("txtAJ")), QStringLiteral("alt"));
        if (tableIndex == 1) { // joined slots come first: the company name is not yet shown
            QCOMPARE(pages.page(2).text(QStringLiteral("txtAzubiGVPLZ")), QStringLiteral("12345"));
            QCOMPARE(pages.page(2).text(QStringLiteral("txtAzubiGVOrt")), QStringLiteral("Ort"));
            QCOMPARE(pages.page(1).text(QStringLiteral("txtFirmaName")), QString());
        } else {
            QCOMPARE(pages.page(1).text(QStringLiteral("txtFirmaName")), QStringLiteral("Firma"));
        }
    }

    // The joined slots are shown before all others, so their change reactions see them first.
    void loadOrderPutsJoinedSlotsFirst() {
        MapWizardFields pages;
        QStringList order;
        for (const SlotSpec& entry : recordSlots()) {
            for (const QString& control : entry.controls)
                pages.page(entry.page).onChange(control, [&order, control] { order.append(control); });
        }
        MapWizardFields filled;
        fillAll(filled);
        ContractRecord record;
        inVarSpeichern(filled, record);
        auslesen(record, pages);
        const QStringList expectedStart{"txtFirmaStr",   "txtfirmaNr",    "txtAzubiName",  "txtAzubiVorname",
                                        "txtAzubiStr",   "txtAzubiNr",    "txtAzubiGVStr", "txtAzubiGVNr",
                                        "txtAzubiGVPLZ", "txtAzubiGVOrt", "txtAzubiGVTel", "txtFirmaName"};
        QCOMPARE(order.mid(0, expectedStart.size()), expectedStart);
    }

    void leerenEmptiesPagesButNotRecord() {
        MapWizardFields pages;
        fillAll(pages);
        ContractRecord record;
        inVarSpeichern(pages, record);
        const ContractRecord kept = record;
        leeren(pages);
        for (const SlotSpec& entry : recordSlots()) {
            for (const QString& control : entry.controls) {
                QCOMPARE(pages.page(entry.page).text(control), QString());
                QCOMPARE(pages.page(entry.page).state(control), 0);
            }
        }
        QCOMPARE(record, kept);
    }

private:
    // A record that loads without complaint: check-box slots hold "0".
    static ContractRecord validRecord() {
        ContractRecord record;
        for (const SlotSpec& entry : recordSlots()) {
            if (entry.encoding == SlotEncoding::CheckBox)
                table(record, entry.table)[entry.slot] = QStringLiteral("0");
        }
        return record;
    }
};

QTEST_GUILESS_MAIN(RecordTransferTest)
#include "tst_RecordTransfer.moc"
