/*
 * Describes once, as a static list of SlotLayout entries, where each value of the contract record
 * sits on the six input pages and how it is encoded, and runs every copy between record and pages
 * off that list. Saving walks the list in order and encodes each slot from its controls; loading
 * walks it with joined slots first and decodes each value back, stopping at the first one it
 * cannot show. Values after the 93 lines are found by key and load after the lines, so they can
 * override what a line set. firstSlotDefect finds the values the pages cannot show, by file line,
 * without touching any page.
 */
#include "core/RecordTransfer.h"

#include "core/ControlNames.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextUtils.h"

namespace lemo {

namespace {

using E = SlotEncoding;
using T = RecordTable;

// The helpers fill SlotLayout in member order; entries built this way carry SelectOrKeep, which
// only loadOption consults, and have no default control or key.
SlotLayout text(T table, int slot, int page, const QString& control) {
    return {table, slot, E::Text, page, {control}, {}, OptionLoad::SelectOrKeep, {}, {}};
}

SlotLayout joined(T table, int slot, int page, QStringList controls) {
    return {table, slot, E::Joined, page, std::move(controls), {}, OptionLoad::SelectOrKeep, {}, {}};
}

SlotLayout check(T table, int slot, int page, const QString& control) {
    return {table, slot, E::CheckBox, page, {control}, {}, OptionLoad::SelectOrKeep, {}, {}};
}

SlotLayout option(T table, int slot, int page, QStringList controls, QStringList states,
                  OptionLoad load = OptionLoad::SelectOrKeep, QString defaultControl = {}) {
    return {
        table, slot, E::Option, page, std::move(controls), std::move(states), load, std::move(defaultControl),
        {}};
}

// A value after the 93 lines. Unlike the lines, its absence is the empty state, and a value
// outside the option's states is refused rather than passed over.
SlotLayout addition(const QString& key, SlotEncoding encoding, int page, QStringList controls,
                    QStringList optionStates = {}, OptionLoad load = OptionLoad::ClearThenSelect) {
    // Slot -1 marks that the value has no line, so only key finds it; option keys default to
    // ClearThenSelect.
    return {T::Additions, -1, encoding, page, std::move(controls), std::move(optionStates), load, {}, key};
}

SlotLayout addedText(const char* key, int page, const QString& control) {
    return addition(QString::fromUtf8(key), E::Text, page, {control});
}

SlotLayout addedCheck(const char* key, int page, const QString& control) {
    return addition(QString::fromUtf8(key), E::CheckBox, page, {control});
}

// The four answers to the sex; männlich and weiblich also stay in their old line, the others
// leave it empty, so the key wins whenever it is there.
SlotLayout addedGender(const char* key, int page) {
    using namespace control;
    return addition(QString::fromUtf8(key), E::Option, page, {optM, optW, optD, optX},
                    {QStringLiteral("männlich"), QStringLiteral("weiblich"), QStringLiteral("divers"),
                     QStringLiteral("ohne Angabe")},
                    OptionLoad::SelectWhenGiven);
}

// A value that refines a line (SelectWhenGiven) lists the line's options first.
constexpr qsizetype kOptionsOfTheLine = 2;

// Option state names as the file stores them.
QStringList states(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* name : list)
        out.append(QString::fromLatin1(name));
    return out;
}

// The list order is the order inVarSpeichern writes and, once the joined slots are done, the order
// loadOrder loads.
QList<SlotLayout> buildTable() {
    using namespace control;
    QList<SlotLayout> s;
    // Company page.
    s << text(T::Betrieb, 0, 1, txtFirmaName) << joined(T::Betrieb, 1, 1, {txtFirmaStr, txtfirmaNr})
      << text(T::Betrieb, 2, 1, txtFirmaPLZ) << text(T::Betrieb, 3, 1, txtFirmaOrt)
      << text(T::Betrieb, 4, 1, txtFirmaTelFAX) << text(T::Betrieb, 5, 1, txtFirmaEMail)
      << text(T::Betrieb, 6, 1, txtFirmaAusb) << text(T::Betrieb, 7, 1, txtAusbstStr)
      << text(T::Betrieb, 8, 1, txtAusbstPLZ) << text(T::Betrieb, 9, 1, txtAusbstOrt);
    // Apprentice page.
    s << joined(T::Azubi, 0, 2, {txtAzubiName, txtAzubiVorname})
      << joined(T::Azubi, 1, 2, {txtAzubiStr, txtAzubiNr}) << text(T::Azubi, 2, 2, txtAzubiPLZ)
      << text(T::Azubi, 3, 2, txtAzubiOrt) << text(T::Azubi, 4, 2, txtAzubiTel)
      << text(T::Azubi, 5, 2, txtAzubiGebD) << text(T::Azubi, 6, 2, txtAzubiGebO)
      << option(T::Azubi, 7, 2, {optW, optM}, states({"genus_w", "genus_m"}), OptionLoad::SelectOrDefault,
                optM)
      << text(T::Azubi, 8, 2, txtAzubiGVName) << joined(T::Azubi, 9, 2, {txtAzubiGVStr, txtAzubiGVNr})
      << joined(T::Azubi, 10, 2, {txtAzubiGVPLZ, txtAzubiGVOrt, txtAzubiGVTel});
    // Contract page 1.
    s << text(T::Vertrag, 0, 3, txtV1Ausb) << text(T::Vertrag, 1, 3, txtV1Fach)
      << option(T::Vertrag, 2, 3, {optV1Ad1, optV1Ad2, optV1Ad3}, states({"dauer42", "dauer36", "dauer24"}))
      << text(T::Vertrag, 3, 3, txtV1Ausbdauer) << text(T::Vertrag, 4, 3, txtV1Grund1)
      << text(T::Vertrag, 5, 3, txtV1Grund2) << text(T::Vertrag, 6, 3, txtV1Grund3)
      << text(T::Vertrag, 7, 3, txtV1von) << text(T::Vertrag, 8, 3, txtV1bis);
    // Contract page 2.
    s << option(T::Vertrag, 9, 4,
                {numbered(optprobe, 1), numbered(optprobe, 2), numbered(optprobe, 3), numbered(optprobe, 4)},
                states({"1monat", "2monat", "3monat", "4monat"}))
      << text(T::Vertrag, 10, 4, txtAJV(1)) << text(T::Vertrag, 11, 4, txtAJV(2))
      << text(T::Vertrag, 12, 4, txtAJV(3)) << text(T::Vertrag, 13, 4, txtAJV(4))
      << text(T::Vertrag, 14, 4, txttaegl) << text(T::Vertrag, 15, 4, txtwoechentl);
    // Three blocks of five rows: slots 16..20 take numbered(txtuw, 1..5), 21..25 numbered(txtua,
    // 1..5) and 26..30 numbered(txtuj, 1..5), leaving 31 and 32 for txtSV1 and txtSV2.
    for (int row = 1; row <= 5; ++row)
        s << text(T::Vertrag, 15 + row, 4, numbered(txtuw, row));
    for (int row = 1; row <= 5; ++row)
        s << text(T::Vertrag, 20 + row, 4, numbered(txtua, row));
    for (int row = 1; row <= 5; ++row)
        s << text(T::Vertrag, 25 + row, 4, numbered(txtuj, row));
    s << text(T::Vertrag, 31, 4, txtSV1) << text(T::Vertrag, 32, 4, txtSV2);
    // Application page 1 (slots 0..14, then 37 and 38, as the transfer runs).
    s << text(T::Antrag, 0, 5, txtHWK) << text(T::Antrag, 1, 5, txtKH) << text(T::Antrag, 2, 5, txtAusbNam)
      << text(T::Antrag, 3, 5, txtAusbGebName) << text(T::Antrag, 4, 5, txtAusbGeb)
      << option(T::Antrag, 5, 5, {optM, optW}, states({"Ausbild_Gen_m", "Ausbild_Gen_w"}),
                OptionLoad::EachEquals)
      << text(T::Antrag, 6, 5, txtJahr) << text(T::Antrag, 7, 5, txtAnzahlB)
      << text(T::Antrag, 8, 5, txtAnzahlFach) << text(T::Antrag, 9, 5, txtAnzahlAzubi)
      << check(T::Antrag, 10, 5, chkBOeffentl)
      << option(T::Antrag, 11, 5, {optArztJa, optArztNein}, states({"arztJa", "arztNein"}))
      << check(T::Antrag, 12, 5, chkStaatDeutsch) << text(T::Antrag, 13, 5, txtStaat)
      << check(T::Antrag, 14, 5, chkStaatUnbek) << text(T::Antrag, 37, 5, txtBSchuleName)
      << text(T::Antrag, 38, 5, txtBSchuleOrt);
    // Application page 2.
    s << option(T::Antrag, 15, 6,
                {numbered(optSch, 1), numbered(optSch, 2), numbered(optSch, 3), numbered(optSch, 4),
                 numbered(optSch, 5)},
                states({"Schulab1", "Schulab2", "Schulab3", "Schulab4", "Schulab5"}),
                OptionLoad::ClearThenSelect)
      << text(T::Antrag, 16, 6, txtAKlasse);
    // i from 1 to 7 puts numbered(chkBV, 1..7) on slots 17..23, between txtAKlasse on 16 and the
    // first numbered(chkVorBA) box on 24.
    for (int i = 1; i <= 7; ++i)
        s << check(T::Antrag, 16 + i, 6, numbered(chkBV, i));
    // Slot 33 below is Reserved: saving keeps whatever the record already held there and loading
    // leaves the pages untouched.
    s << check(T::Antrag, 24, 6, numbered(chkVorBA, 1)) << check(T::Antrag, 25, 6, numbered(chkVorBA, 2))
      << text(T::Antrag, 26, 6, txtAbgschlBAb) << check(T::Antrag, 27, 6, numbered(chkVorBA, 3))
      << text(T::Antrag, 28, 6, txtAbgebrBAb) << check(T::Antrag, 29, 6, numbered(chkVorBA, 4))
      << text(T::Antrag, 30, 6, txtAbgschlBAs) << text(T::Antrag, 31, 6, txtAJ)
      << option(T::Antrag, 32, 6, {optOeffFoeN, optOeffFoeJ}, states({"oeffKeine", "oeffJa"}))
      << SlotLayout{T::Antrag, 33, E::Reserved, 6, {}, {}, OptionLoad::SelectOrKeep, {}, {}}
      << check(T::Antrag, 34, 6, numbered(chkOeffFoe, 1)) << check(T::Antrag, 35, 6, numbered(chkOeffFoe, 2))
      << check(T::Antrag, 36, 6, numbered(chkOeffFoe, 3));
    // After the 93 lines, loaded after them so that they refine what the lines say.
    s << addedText("Betrieb.Betriebsnummer", 1, txtBetriebsnummer)
      << addedText("Betrieb.KammerNummer", 1, txtKammerNr);
    s << addedText("Azubi.EMail", 2, txtAzubiEMail) << addedGender("Azubi.Geschlecht", 2)
      << addedText("Vertreter1.EMail", 2, txtAzubiGVEMail) << addedText("Vertreter2.Name", 2, txtAzubiGV2Name)
      << addedText("Vertreter2.Straße", 2, txtAzubiGV2Str)
      << addedText("Vertreter2.Hausnummer", 2, txtAzubiGV2Nr)
      << addedText("Vertreter2.PLZ", 2, txtAzubiGV2PLZ) << addedText("Vertreter2.Ort", 2, txtAzubiGV2Ort)
      << addedText("Vertreter2.Telefon", 2, txtAzubiGV2Tel)
      << addedText("Vertreter2.EMail", 2, txtAzubiGV2EMail)
      << addedCheck("Vertreter2.AnschriftWieAzubi", 2, chkGV2Anschrift);
    // The two form choices have no line to refine, so they keep ClearThenSelect: an empty key
    // clears both buttons.
    s << addition(QStringLiteral("Vertrag.Form"), E::Option, 3, {optFormPapier, optFormText},
                  states({"Papier", "Textform"}))
      << addedText("Vertrag.Abschluss", 3, txtAbschluss) << addedCheck("Teilzeit.Vereinbart", 3, chkTeilzeit)
      << addedText("Teilzeit.Prozent", 3, txtTeilzeitProzent)
      << addedText("Teilzeit.Ende", 3, txtTeilzeitBis);
    s << addition(QStringLiteral("Nachweis.Form"), E::Option, 4, {optNachweisPapier, optNachweisElektr},
                  states({"schriftlich", "elektronisch"}))
      << addedCheck("Mobil.Vereinbart", 4, chkMobil) << addedText("Mobil.Umfang", 4, txtMobilUmfang)
      << addedCheck("Tarif.Gebunden", 4, chkTarif) << addedText("Tarif.Name", 4, txtTarifName);
    s << addedGender("Ausbilder.Geschlecht", 5) << addedText("Ausbilder.Qualifikation", 5, txtAusbQuali);
    s << addedText("Antrag.Studium", 6, txtStudium) << addedCheck("Antrag.Anschlussvertrag", 6, chkAnschluss)
      << addedCheck("Antrag.DualesStudium", 6, chkDualStudium);
    return s;
}

// Check-box slots hold a whole number; blanks around it are tolerated.
std::optional<int> checkBoxValue(const QString& slot) {
    bool ok = false;
    // Accepts 0, 1 and 2 (greyed): " 1 " gives 1, while "3", "x" and the empty string give
    // nullopt, because toInt fails or the range check refuses.
    const int value = slot.trimmed().toInt(&ok);
    if (!ok || value < 0 || value > 2)
        return std::nullopt;
    return value;
}

void loadOption(const SlotLayout& entry, const QString& value, PageFields& page) {
    // match is the index of value in states, -1 for unknown or empty content. Cases that break go
    // on to the loop after the switch, which turns the matched option on and all others off; the
    // other cases set the buttons themselves and return.
    const qsizetype match = entry.states.indexOf(value);
    switch (entry.load) {
    // "dauer36" gives match 1 and, through the loop below, selects optV1Ad2 and clears the other
    // two; a value outside the states returns with all three as they were.
    case OptionLoad::SelectOrKeep:
        if (match < 0)
            return;
        break;
    case OptionLoad::SelectOrDefault:
        // Any value outside the states, the empty one included, turns on only defaultControl: on
        // the apprentice page "" selects optM and clears optW.
        if (match < 0) {
            for (const QString& control : entry.controls)
                page.setState(control, control == entry.defaultControl ? 1 : 0);
            return;
        }
        break;
    case OptionLoad::EachEquals:
        // One setState per button: "Ausbild_Gen_w" gives optM 0 and optW 1, while unknown content
        // gives 0 to both.
        for (qsizetype i = 0; i < entry.controls.size(); ++i)
            page.setState(entry.controls.at(i), i == match ? 1 : 0);
        return;
    case OptionLoad::SelectWhenGiven:
        // For a gender key, "" clears only optD and optX and keeps the männlich or weiblich choice
        // the line made; "divers" clears all four and then selects optD.
        if (value.isEmpty()) {
            // The line has set its own options; those only the key can choose go.
            for (const QString& control : entry.controls.mid(kOptionsOfTheLine))
                page.setState(control, 0);
            return;
        }
        [[fallthrough]];
    case OptionLoad::ClearThenSelect:
        // Clearing first leaves no option on for unknown content; on MapPageFields a button that
        // stays selected goes from 1 to 0 to 1, so its reactions run twice.
        for (const QString& control : entry.controls)
            page.setState(control, 0);
        if (match >= 0)
            page.setState(entry.controls.at(match), 1);
        return;
    }
    for (qsizetype i = 0; i < entry.controls.size(); ++i)
        page.setState(entry.controls.at(i), i == match ? 1 : 0);
}

// Parts of a joined slot that holds a "|"; the slot then needs one part per box.
qsizetype joinedParts(const QString& value) {
    // "12345|Ort" gives 2, while "12345" gives -1, so a value without a separator counts as one
    // plain text.
    return value.contains(u'|') ? Split(value, QStringLiteral("|")).size() : -1;
}

// {"Papier", "Textform"} becomes „Papier“, „Textform“.
QString quotedList(const QStringList& states) {
    QStringList quoted;
    for (const QString& state : states)
        quoted.append(u'„' + state + u'“');
    return quoted.join(QStringLiteral(", "));
}

// What a slot must hold to be shown, for the user; empty when anything goes.
QString slotExpectation(const SlotLayout& entry, const QString& value) {
    // An empty addition always passes, as loadSlot reads it as cleared; a line's option slot never
    // gets an expectation because loadOption handles unknown content itself, but an addition
    // option outside its states does.
    if (entry.table == T::Additions) {
        if (value.isEmpty())
            return {};
        if (entry.encoding == E::Option && !entry.states.contains(value))
            return QStringLiteral("eine der Angaben %1").arg(quotedList(entry.states));
    }
    switch (entry.encoding) {
    case E::CheckBox:
        return checkBoxValue(value) ? QString() : QStringLiteral("„0“ oder „1“ (ein Kästchen zum Ankreuzen)");
    case E::Joined: {
        // Matches loadSlot: a separated value needs at least one part per box, so "12345|Ort"
        // against three boxes is refused, while extra parts pass and are ignored when loading.
        const qsizetype parts = joinedParts(value);
        if (parts < 0 || parts >= entry.controls.size())
            return {};
        return QStringLiteral("eine Angabe aus %1 durch „|“ getrennten Teilen").arg(entry.controls.size());
    }
    case E::Text:
    case E::Option:
    case E::Reserved:
        break;
    }
    return {};
}

// The slot's line in the contract file, 1-based.
int fileLine(const ContractRecord& record, const SlotLayout& entry) {
    if (entry.table == T::Additions)
        return record.additions.line(entry.key);
    int before = 0;
    for (const T earlier : {T::Betrieb, T::Azubi, T::Vertrag}) {
        if (earlier == entry.table)
            break;
        before += int(table(ContractRecord(), earlier).size());
    }
    return before + entry.slot + 1;
}

// False when the slot cannot be shown; the controls filled before that keep their text.
bool loadSlot(const SlotLayout& entry, const QString& value, PageFields& page) {
    // An empty addition check box means unticked; without this case checkBoxValue("") would fail
    // and stop the load.
    if (entry.table == T::Additions && value.isEmpty() && entry.encoding == E::CheckBox) {
        page.setState(entry.controls.first(), 0);
        return true;
    }
    switch (entry.encoding) {
    case E::Text:
        page.setText(entry.controls.first(), value);
        return true;
    case E::Joined: {
        // A value such as "abc" with no separator goes whole into the first box, and the other
        // boxes keep their text.
        if (!value.contains(u'|')) {
            page.setText(entry.controls.first(), value);
            return true;
        }
        const QStringList parts = Split(value, QStringLiteral("|"));
        // Parts beyond the boxes are dropped; with too few parts the leading boxes are filled
        // before the failure is returned.
        for (qsizetype i = 0; i < entry.controls.size(); ++i) {
            if (i >= parts.size())
                return false;
            page.setText(entry.controls.at(i), parts.at(i));
        }
        return true;
    }
    case E::Option:
        loadOption(entry, value, page);
        return true;
    case E::CheckBox: {
        const std::optional<int> state = checkBoxValue(value);
        if (!state)
            return false;
        page.setState(entry.controls.first(), *state);
        return true;
    }
    case E::Reserved:
        return true;
    }
    return true;
}

// Writes the encoded value into slot; a Reserved entry leaves slot as the caller passed it.
void storeSlot(const SlotLayout& entry, PageFields& page, QString& slot) {
    switch (entry.encoding) {
    case E::Text:
        slot = page.text(entry.controls.first());
        break;
    case E::Joined: {
        QStringList parts;
        for (const QString& control : entry.controls)
            parts.append(page.text(control));
        slot = parts.join(u'|');
        break;
    }
    case E::Option:
        // An empty group is stored empty, so no earlier contract's choice slips into this one.
        slot.clear();
        // The last button found on wins; with none on, the slot stays empty.
        for (qsizetype i = 0; i < entry.controls.size(); ++i) {
            if (page.isOn(entry.controls.at(i)))
                slot = entry.states.at(i);
        }
        break;
    case E::CheckBox:
        // The state number goes out as it is, so a greyed box is stored as "2".
        slot = QString::number(page.state(entry.controls.first()));
        break;
    case E::Reserved:
        break;
    }
}

// Joined slots first, then every other slot in table order.
QList<const SlotLayout*> loadOrder() {
    // Keeps list order within each group; the pointers point into the static list of recordSlots
    // and stay valid for the program's lifetime.
    QList<const SlotLayout*> order;
    for (const SlotLayout& entry : recordSlots()) {
        if (entry.encoding == E::Joined)
            order.append(&entry);
    }
    for (const SlotLayout& entry : recordSlots()) {
        if (entry.encoding != E::Joined)
            order.append(&entry);
    }
    return order;
}

} // namespace

QString slotValue(const ContractRecord& record, const SlotLayout& entry) {
    if (entry.table == T::Additions)
        return record.additions.value(entry.key);
    // A line slot must lie inside its table, as at() requires.
    return table(record, entry.table).at(entry.slot);
}

void setSlotValue(ContractRecord& record, const SlotLayout& entry, const QString& value) {
    if (entry.table == T::Additions)
        record.additions.set(entry.key, value);
    else
        table(record, entry.table)[entry.slot] = value;
}

const QList<SlotLayout>& recordSlots() {
    // Built on the first call only; every later call returns the same list.
    static const QList<SlotLayout> table = buildTable();
    return table;
}

void inVarSpeichern(WizardFields& pages, ContractRecord& record) {
    for (const SlotLayout& entry : recordSlots()) {
        QString value = slotValue(record, entry); // a reserved slot keeps what it holds
        storeSlot(entry, pages.page(entry.page), value);
        // An unticked box after the 93 lines is left out, as an absent key reads as unticked.
        if (entry.table == T::Additions && entry.encoding == E::CheckBox && value == u"0")
            value.clear();
        setSlotValue(record, entry, value);
    }
}

void auslesen(const ContractRecord& record, WizardFields& pages) {
    auslesen(record, pages, [](int) { return true; });
}

void auslesen(const ContractRecord& record, WizardFields& pages,
              const std::function<bool(int page)>& onPage) {
    // A failing slot stops the walk: slots already loaded keep their values, later ones are not
    // loaded, and the failure message is shown once.
    for (const SlotLayout* entry : loadOrder()) {
        if (!onPage(entry->page))
            continue;
        if (!loadSlot(*entry, slotValue(record, *entry), pages.page(entry->page))) {
            showFailure(failure::auslesen);
            return;
        }
    }
}

std::optional<SlotDefect> firstSlotDefect(const ContractRecord& record) {
    std::optional<SlotDefect> first;
    // The list puts Antrag slots 37 and 38 before slot 15 and the additions last, so the lowest
    // line is kept rather than the first one found; on equal lines the earlier entry stays.
    for (const SlotLayout& entry : recordSlots()) {
        const QString value = slotValue(record, entry);
        const QString expected = slotExpectation(entry, value);
        if (expected.isEmpty())
            continue;
        const int line = fileLine(record, entry);
        if (!first || line < first->line)
            first = SlotDefect{line, value, expected};
    }
    return first;
}

QStringList tableFromFields(RecordTable which, WizardFields& pages) {
    QStringList cells = table(ContractRecord(), which); // empty slots, the table's size
    // Additions have no slots, and their slot -1 would index cells out of range.
    Q_ASSERT(which != T::Additions);
    for (const SlotLayout& entry : recordSlots()) {
        if (entry.table == which)
            storeSlot(entry, pages.page(entry.page), cells[entry.slot]);
    }
    return cells;
}

void fieldsFromTable(RecordTable which, const QStringList& cells, WizardFields& pages,
                     const QList<int>& only) {
    for (const SlotLayout* entry : loadOrder()) {
        // cells.value gives an empty string for a slot beyond the list, and loadSlot's result is
        // not reported here, so a short joined value fills what it can.
        if (entry->table == which && (only.isEmpty() || only.contains(entry->slot)))
            loadSlot(*entry, cells.value(entry->slot), pages.page(entry->page));
    }
}

ContractAdditions additionsFromFields(const QStringList& keys, WizardFields& pages) {
    ContractAdditions additions;
    for (const SlotLayout& entry : recordSlots()) {
        // Entries whose key is not asked for are skipped, and requested keys with no entry never
        // reach the result.
        if (entry.table != T::Additions || !keys.contains(entry.key))
            continue;
        QString value;
        storeSlot(entry, pages.page(entry.page), value);
        // An unticked box is stored empty, as inVarSpeichern does.
        additions.set(entry.key, entry.encoding == E::CheckBox && value == u"0" ? QString() : value);
    }
    return additions;
}

void fieldsFromAdditions(const ContractAdditions& additions, const QStringList& keys, WizardFields& pages) {
    for (const SlotLayout* entry : loadOrder()) {
        if (entry->table == T::Additions && keys.contains(entry->key))
            loadSlot(*entry, additions.value(entry->key), pages.page(entry->page));
    }
}

void leeren(WizardFields& pages) {
    // Blanks every control the list names; enabled and visible flags stay as they are, and every
    // option button goes to 0, so no group keeps a default choice.
    for (const SlotLayout& entry : recordSlots()) {
        PageFields& page = pages.page(entry.page);
        switch (entry.encoding) {
        case E::Text:
        case E::Joined:
            for (const QString& control : entry.controls)
                page.setText(control, QString());
            break;
        case E::Option:
        case E::CheckBox:
            for (const QString& control : entry.controls)
                page.setState(control, 0);
            break;
        case E::Reserved:
            break;
        }
    }
}

} // namespace lemo
