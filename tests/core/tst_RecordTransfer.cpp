// The transfer between the input pages and the contract record, on plain field values.
#include "core/RecordTransfer.h"
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"

#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

// Every control of every page filled with a value that names it, every option group with its
// last option, every check box checked.
void fillAll(MapWizardFields& pages) {
    // Walks the slot table and fills controls by encoding. Text and joined controls get "<control>
    // Wert ä", so each value names its control and holds a non-ASCII letter. Reserved slots stay
    // untouched.
    for (const SlotLayout& entry : recordSlots()) {
        PageFields& page = pages.page(entry.page);
        switch (entry.encoding) {
        case SlotEncoding::Text:
        case SlotEncoding::Joined:
            for (const QString& control : entry.controls)
                page.setText(control, control + u" Wert ä"_s);
            break;
        case SlotEncoding::Option:
            // One choice per group, as the real option buttons allow.
            for (const QString& control : entry.controls)
                page.setState(control, 0);
            // All options of the group were set to 0 first, so the last one is the only one on.
            page.setState(entry.controls.last(), 1);
            break;
        case SlotEncoding::CheckBox:
            // Only the first control of a check-box entry is set.
            page.setState(entry.controls.first(), 1);
            break;
        case SlotEncoding::Reserved:
            break;
        }
    }
}

} // namespace

// Slots as table index and slot.
using Cells = QList<std::pair<int, int>>;

// Covers inVarSpeichern (pages to record), auslesen (record to pages), leeren and firstSlotDefect.
// recordSlots is the table linking controls to record slots in all of them.
class tst_RecordTransfer : public QObject {
    Q_OBJECT

private slots:
    // Line slots are keyed "table/slot" and additions by their own key. A duplicate fails, and
    // each addition key must pass isAdditionKey. Only option entries carry states, one per
    // control.
    void tableCoversEverySlotOnce() {
        QSet<QString> seen;
        int lines = 0;
        for (const SlotLayout& entry : recordSlots()) {
            const bool added = entry.table == RecordTable::Additions;
            const QString key = added ? entry.key : u"%1/%2"_s.arg(int(entry.table)).arg(entry.slot);
            QVERIFY2(!seen.contains(key), qPrintable(key));
            QVERIFY2(!added || isAdditionKey(key), qPrintable(key));
            seen.insert(key);
            // Additions live after the lines and do not count toward them.
            lines += added ? 0 : 1;
            QCOMPARE(entry.states.size(), entry.encoding == SlotEncoding::Option ? entry.controls.size() : 0);
        }
        // The line entries must cover exactly ContractRecord::kLines slots.
        QCOMPARE(lines, ContractRecord::kLines);
    }

    // Joined slots store their parts split by "|", without escaping one inside a part: "A|B" and
    // "5" become "A|B|5". Both parts empty give "|". An empty telephone leaves "12345|Ort|".
    void savesEncodings() {
        MapWizardFields pages;
        pages.page(1).setText(u"txtFirmaStr"_s, u"Hauptstr."_s);
        pages.page(1).setText(u"txtfirmaNr"_s, u"5"_s);
        pages.page(2).setText(u"txtAzubiStr"_s, u"A|B"_s);
        pages.page(2).setText(u"txtAzubiNr"_s, u"5"_s);
        pages.page(2).setText(u"txtAzubiGVPLZ"_s, u"12345"_s);
        pages.page(2).setText(u"txtAzubiGVOrt"_s, u"Ort"_s);
        pages.page(2).setState(u"optW"_s, 1);
        pages.page(4).setState(u"optprobe2"_s, 1);
        pages.page(6).setState(u"chkBV3"_s, 1);
        ContractRecord record;
        record.AntragDaten[33] = u"reserviert"_s;
        inVarSpeichern(pages, record);
        QCOMPARE(record.BetriebDaten[1], u"Hauptstr.|5"_s);
        QCOMPARE(record.AzubiDaten[1], u"A|B|5"_s);
        QCOMPARE(record.AzubiDaten[9], u"|"_s);
        QCOMPARE(record.AzubiDaten[10], u"12345|Ort|"_s);
        // An option group stores the chosen option's state name: optW becomes "genus_w".
        QCOMPARE(record.AzubiDaten[7], u"genus_w"_s);
        QCOMPARE(record.VertragDaten[9], u"2monat"_s);
        // chkBV3 maps to slot 19 and stores "1". chkBV1, never set, stores "0" in slot 17.
        QCOMPARE(record.AntragDaten[19], u"1"_s);
        QCOMPARE(record.AntragDaten[17], u"0"_s);
        QCOMPARE(record.AntragDaten[33], u"reserviert"_s); // never written
    }

    // A group without a selection is stored empty, not with the previous contract's choice.
    void emptyOptionGroupIsStoredEmpty() {
        // The old values are overwritten with empty strings because no option of these groups is
        // on.
        MapWizardFields pages;
        ContractRecord record;
        record.VertragDaten[9] = u"3monat"_s;
        record.AntragDaten[5] = u"Ausbild_Gen_w"_s;
        inVarSpeichern(pages, record);
        QCOMPARE(record.VertragDaten[9], QString());
        QCOMPARE(record.AntragDaten[5], QString());
    }

    // Fills every control, saves, loads into fresh pages and saves again. An equal record means
    // each control survived, and no message may appear.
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
        // The telephone, the third part of a joined slot, reaches its own control.
        QCOMPARE(loaded.page(2).text(u"txtAzubiGVTel"_s), u"txtAzubiGVTel Wert ä"_s);
    }

    // The sex: male and female stay in the old line, which the pages read first; the key after
    // the 93 lines wins whenever it is there.
    void loadsGender_data() {
        // The old line holds the state names for male and female only. Divers and "ohne Angabe"
        // come from the key in the additions, which overrides the line when present.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("earlier file, female") << 2 << "genus_w"
                                              << ""
                                              << "optW";
        // On the apprentice page, an empty old line with no key selects male.
        QTest::newRow("earlier file, empty line is male") << 2 << ""
                                                          << ""
                                                          << "optM";
        QTest::newRow("divers") << 2 << ""
                                << "divers"
                                << "optD";
        QTest::newRow("ohne Angabe") << 2 << ""
                                     << "ohne Angabe"
                                     << "optX";
        QTest::newRow("key wins over line") << 2 << "genus_m"
                                            << "weiblich"
                                            << "optW";
        // The trainer's sex uses AntragDaten slot 5 with "Ausbild_Gen_*" names instead of
        // "genus_*".
        QTest::newRow("trainer, earlier file") << 5 << "Ausbild_Gen_w"
                                               << ""
                                               << "optW";
        QTest::newRow("trainer divers") << 5 << ""
                                        << "divers"
                                        << "optD";
        QTest::newRow("trainer ohne Angabe") << 5 << ""
                                             << "ohne Angabe"
                                             << "optX";
    }
    // optD is on beforehand, so each row also proves that loading clears a previous contract's
    // choice.
    void loadsGender() {
        QFETCH(int, page);
        QFETCH(QString, line);
        QFETCH(QString, added);
        QFETCH(QString, chosen);
        ContractRecord record = validRecord();
        if (page == 2)
            record.AzubiDaten[7] = line;
        else
            record.AntragDaten[5] = line;
        // Rows with an empty key value store that empty value under the key.
        record.additions.set(page == 2 ? u"Azubi.Geschlecht"_s : u"Ausbilder.Geschlecht"_s, added);
        MapWizardFields pages;
        pages.page(page).setState(u"optD"_s, 1); // a previous contract's choice
        auslesen(record, pages);
        // Exactly the chosen option may be on among the four.
        for (const QString option : {u"optM"_s, u"optW"_s, u"optD"_s, u"optX"_s})
            QCOMPARE(pages.page(page).isOn(option), option == chosen);
    }

    // Male and female write both the old line and the key. Divers and "ohne Angabe" write only the
    // key. No selection writes neither.
    void savesGender_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("added");
        QTest::newRow("female") << 2 << "optW"
                                << "genus_w"
                                << "weiblich";
        QTest::newRow("male") << 2 << "optM"
                              << "genus_m"
                              << "männlich";
        QTest::newRow("divers leaves the line empty") << 2 << "optD"
                                                      << ""
                                                      << "divers";
        QTest::newRow("ohne Angabe leaves the line empty") << 2 << "optX"
                                                           << ""
                                                           << "ohne Angabe";
        QTest::newRow("trainer male") << 5 << "optM"
                                      << "Ausbild_Gen_m"
                                      << "männlich";
        QTest::newRow("trainer divers") << 5 << "optD"
                                        << ""
                                        << "divers";
        QTest::newRow("trainer none") << 5 << ""
                                      << ""
                                      << "";
    }
    void savesGender() {
        QFETCH(int, page);
        QFETCH(QString, option);
        QFETCH(QString, line);
        QFETCH(QString, added);
        MapWizardFields pages;
        if (!option.isEmpty())
            pages.page(page).setState(option, 1);
        ContractRecord record = validRecord();
        inVarSpeichern(pages, record);
        QCOMPARE(page == 2 ? record.AzubiDaten[7] : record.AntragDaten[5], line);
        const QString key = page == 2 ? u"Azubi.Geschlecht"_s : u"Ausbilder.Geschlecht"_s;
        QCOMPARE(record.additions.value(key), added);
        // The key exists only when it holds a value, so "trainer none" leaves it out.
        QCOMPARE(record.additions.contains(key), !added.isEmpty());
    }

    // The new values live after the 93 lines under their keys; unticked boxes leave theirs out.
    void savesNewValuesUnderKeys() {
        // New fields are stored in the additions under dotted keys. An option saves a word, for
        // example optFormText gives "Textform", and a ticked box saves "1".
        MapWizardFields pages;
        pages.page(2).setText(u"txtAzubiEMail"_s, u"azubi@example.de"_s);
        pages.page(2).setText(u"txtAzubiGV2Name"_s, u"Muster, Erika"_s);
        pages.page(3).setState(u"optFormText"_s, 1);
        pages.page(3).setText(u"txtAbschluss"_s, u"15.06.2026"_s);
        pages.page(4).setState(u"chkTarif"_s, 1);
        pages.page(1).setText(u"txtBetriebsnummer"_s, u"12345678"_s);
        ContractRecord record = validRecord();
        inVarSpeichern(pages, record);
        QCOMPARE(record.additions.value(u"Azubi.EMail"_s), u"azubi@example.de"_s);
        QCOMPARE(record.additions.value(u"Vertreter2.Name"_s), u"Muster, Erika"_s);
        QCOMPARE(record.additions.value(u"Vertrag.Form"_s), u"Textform"_s);
        QCOMPARE(record.additions.value(u"Vertrag.Abschluss"_s), u"15.06.2026"_s);
        QCOMPARE(record.additions.value(u"Tarif.Gebunden"_s), u"1"_s);
        QCOMPARE(record.additions.value(u"Betrieb.Betriebsnummer"_s), u"12345678"_s);
        // Boxes left unticked leave their keys out entirely.
        QVERIFY(!record.additions.contains(u"Mobil.Vereinbart"_s));
        QVERIFY(!record.additions.contains(u"Nachweis.Form"_s));
        // The apprentice's e-mail is not squeezed into the old telephone line.
        QCOMPARE(record.AzubiDaten[4], QString());
    }

    // The slot is split at "|" into street and number.
    void loadsJoinedSlots_data() {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("number");
        QTest::newRow("joined") << "Hauptstr.|5"
                                << "Hauptstr."
                                << "5";
        // Without a bar the whole text goes to the street, and the number box keeps its old "alt".
        QTest::newRow("no bar keeps the number box") << "Hauptstr. 5"
                                                     << "Hauptstr. 5"
                                                     << "alt";
        // Only the first two parts are used: "A|B|5" gives "A" and "B".
        QTest::newRow("extra parts ignored") << "A|B|5"
                                             << "A"
                                             << "B";
        QTest::newRow("both empty") << "|"
                                    << ""
                                    << "";
    }
    // The number box starts as "alt" to show whether loading overwrites it.
    void loadsJoinedSlots() {
        QFETCH(QString, slot);
        QFETCH(QString, street);
        QFETCH(QString, number);
        MapWizardFields pages;
        pages.page(1).setText(u"txtfirmaNr"_s, u"alt"_s);
        ContractRecord record = validRecord();
        record.BetriebDaten[1] = slot;
        auslesen(record, pages);
        QCOMPARE(pages.page(1).text(u"txtFirmaStr"_s), street);
        QCOMPARE(pages.page(1).text(u"txtfirmaNr"_s), number);
    }

    // The table index is passed as an int and cast to RecordTable. An unmatched value behaves in
    // one of three ways by group: the apprentice's sex falls back to male, the trainer's sex and
    // the school are cleared, and duration, probation and funding keep their old choice.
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
    // Finds the layout entry for the tested table and slot, then checks every option of that group
    // against the expected selection.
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
        const SlotLayout* entry = nullptr;
        for (const SlotLayout& s : recordSlots()) {
            if (int(s.table) == tableIndex && s.slot == slot)
                entry = &s;
        }
        QVERIFY(entry);
        for (const QString& option : entry->controls)
            QCOMPARE(pages.page(page).isOn(option), after.contains(option));
    }

    // "1" gives state 1. "0" clears chkBV2, which was on before. " 2 " is trimmed and gives the
    // greyed state 2. None of them raises a message.
    void checkBoxSlots() {
        MapWizardFields pages;
        ContractRecord record = validRecord();
        record.AntragDaten[17] = u"1"_s;
        record.AntragDaten[18] = u"0"_s;
        record.AntragDaten[19] = u" 2 "_s; // greyed, blanks around
        pages.page(6).setState(u"chkBV2"_s, 1);
        test::RecordingSink sink;
        auslesen(record, pages);
        QCOMPARE(sink.texts(), QStringList());
        QCOMPARE(pages.page(6).state(u"chkBV1"_s), 1);
        QCOMPARE(pages.page(6).state(u"chkBV2"_s), 0);
        QCOMPARE(pages.page(6).state(u"chkBV3"_s), 2);
    }

    // The loader finds what auslesen would stop at before anything is shown, and names it by
    // the contract file's line: the first such line when there are several.
    void slotDefectNamesTheLine_data() {
        QTest::addColumn<Cells>("cells"); // table index, slot
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("line"); // 0: none
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("expected");
        const QString checkBox = u"„0“ oder „1“ (ein Kästchen zum Ankreuzen)"_s;
        QTest::newRow("valid") << Cells{} << QStringList{} << 0 << QString() << QString();
        // An empty check-box slot is a defect, with nothing to show as found.
        QTest::newRow("empty check box")
            << Cells{{3, 10}} << QStringList{QString()} << 65 << QString() << checkBox;
        QTest::newRow("text in check box")
            << Cells{{3, 35}} << QStringList{u"x"_s} << 90 << u"x"_s << checkBox;
        QTest::newRow("check box beyond 2")
            << Cells{{3, 17}} << QStringList{u"3"_s} << 72 << u"3"_s << checkBox;
        // Blanks around a check-box value are accepted.
        QTest::newRow("blanks around a check box")
            << Cells{{3, 17}} << QStringList{u" 1 "_s} << 0 << QString() << QString();
        QTest::newRow("representative with one bar")
            << Cells{{1, 10}} << QStringList{u"12345|Ort"_s} << 21 << u"12345|Ort"_s
            << u"eine Angabe aus 3 durch „|“ getrennten Teilen"_s;
        // A representative slot without any bar is accepted. One bar, giving two parts, is not.
        QTest::newRow("representative without a bar")
            << Cells{{1, 10}} << QStringList{u"12345"_s} << 0 << QString() << QString();
        QTest::newRow("the first of two") << Cells{{3, 35}, {1, 10}} << QStringList{u"x"_s, u"a|b"_s} << 21
                                          << u"a|b"_s << u"eine Angabe aus 3 durch „|“ getrennten Teilen"_s;
    }
    // firstSlotDefect and auslesen must agree: a message appears exactly when a defect is found.
    void slotDefectNamesTheLine() {
        QFETCH(Cells, cells);
        QFETCH(QStringList, values);
        QFETCH(int, line);
        QFETCH(QString, found);
        QFETCH(QString, expected);
        ContractRecord record = validRecord();
        for (qsizetype i = 0; i < cells.size(); ++i)
            table(record, RecordTable(cells[i].first))[cells[i].second] = values[i];
        const std::optional<SlotDefect> defect = firstSlotDefect(record);
        MapWizardFields pages;
        test::RecordingSink sink;
        auslesen(record, pages);
        // What the loader refuses is exactly what the transfer cannot show.
        QCOMPARE(sink.messages.isEmpty(), !defect.has_value());
        if (line == 0) {
            QVERIFY(!defect);
            return;
        }
        QVERIFY(defect);
        QCOMPARE(defect->line, line);
        QCOMPARE(defect->found, found);
        QCOMPARE(defect->expected, expected);
    }

    // A hand-edited file: the transfer stops at the bad slot with its message; what was
    // transferred before stays, the rest keeps its old content.
    void badSlotsStopLoading_data() {
        QTest::addColumn<int>("tableIndex");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("value");
        QTest::newRow("empty check box") << 3 << 10 << "";
        QTest::newRow("text in check box") << 3 << 17 << "ja";
        QTest::newRow("check box 3") << 3 << 17 << "3";
        // A negative check-box value is rejected as well.
        QTest::newRow("check box -1") << 3 << 24 << "-1";
        QTest::newRow("representative with one bar") << 1 << 10 << "12345|Ort";
    }
    // txtAJ on page 6 starts as "alt", and AntragDaten slot 31 holds "3". A stop before that slot
    // leaves "alt" on the page.
    void badSlotsStopLoading() {
        QFETCH(int, tableIndex);
        QFETCH(int, slot);
        QFETCH(QString, value);
        MapWizardFields pages;
        pages.page(6).setText(u"txtAJ"_s, u"alt"_s);
        ContractRecord record = validRecord();
        record.BetriebDaten[0] = u"Firma"_s;
        record.AntragDaten[31] = u"3"_s;
        table(record, RecordTable(tableIndex))[slot] = value;
        test::RecordingSink sink;
        auslesen(record, pages);
        // Exactly one message: the auslesen failure text with the title "Fehler" and a critical
        // icon.
        QCOMPARE(sink.texts(), QStringList{failure::auslesen});
        QCOMPARE(sink.messages.first().title, u"Fehler"_s);
        QCOMPARE(sink.messages.first().icon, MsgIcon::Critical);
        QCOMPARE(pages.page(6).text(u"txtAJ"_s), u"alt"_s);
        if (tableIndex == 1) { // joined slots come first: the company name is not yet shown
            QCOMPARE(pages.page(2).text(u"txtAzubiGVPLZ"_s), u"12345"_s);
            QCOMPARE(pages.page(2).text(u"txtAzubiGVOrt"_s), u"Ort"_s);
            QCOMPARE(pages.page(1).text(u"txtFirmaName"_s), QString());
        } else {
            // Other bad slots come after the company name, which is shown by then.
            QCOMPARE(pages.page(1).text(u"txtFirmaName"_s), u"Firma"_s);
        }
    }

    // The joined slots are shown before all others, so their change reactions see them first.
    void loadOrderPutsJoinedSlotsFirst() {
        // Records each control's change callback in firing order. Loading must first fill the
        // twelve joined controls and only then the company name.
        MapWizardFields pages;
        QStringList order;
        for (const SlotLayout& entry : recordSlots()) {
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

    // leeren empties text and state of each mapped control on the pages and does not touch the
    // record.
    void leerenEmptiesPagesButNotRecord() {
        MapWizardFields pages;
        fillAll(pages);
        ContractRecord record;
        inVarSpeichern(pages, record);
        const ContractRecord kept = record;
        leeren(pages);
        for (const SlotLayout& entry : recordSlots()) {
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
        // The table helper indexes only the line tables, so additions are skipped. Empty check-box
        // slots are defects, hence "0" in each of them. All other slots may stay empty.
        ContractRecord record;
        for (const SlotLayout& entry : recordSlots()) {
            if (entry.encoding == SlotEncoding::CheckBox && entry.table != RecordTable::Additions)
                table(record, entry.table)[entry.slot] = u"0"_s;
        }
        return record;
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(tst_RecordTransfer)
#include "tst_RecordTransfer.moc"
