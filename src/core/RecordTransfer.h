#pragma once
// Copies between the input pages and the contract record: inVarSpeichern (pages to record,
// before saving), auslesen (record to pages, after loading) and leeren (empty the pages).
#include "core/ContractRecord.h"
#include "core/PageFields.h"

#include <functional>
#include <optional>
#include <QList>
#include <QStringList>

namespace lemo {

enum class SlotEncoding {
    Text,     // the text box's text
    Joined,   // two or three text boxes joined with "|"
    Option,   // state name of the selected option button; empty when none is selected
    CheckBox, // "0" / "1"
    Reserved, // carried through the file, shown nowhere
};

// How an option slot comes back onto its page.
enum class OptionLoad {
    SelectOrKeep,    // a known state selects its option and clears the others; else nothing changes
    SelectOrDefault, // a known state selects its option; anything else selects the default (first listed)
    EachEquals,      // every option is set to (slot == its state): unknown content clears all
    ClearThenSelect, // all cleared first, then a known state selects its option
    SelectWhenGiven, // refines a line whose two options come first: empty clears only the other
                     // options; else as ClearThenSelect
};

struct SlotLayout {
    RecordTable table;
    int slot;
    SlotEncoding encoding;
    int page;             // 1..6
    QStringList controls; // one, or the parts of a joined slot, or the option buttons
    QStringList states;   // option state names, parallel to controls
    OptionLoad load = OptionLoad::SelectOrKeep;
    QString defaultControl; // for SelectOrDefault
    QString key;            // the slot's key when table is Additions
};

// The slot's value in the record, by line or by key.
QString slotValue(const ContractRecord& record, const SlotLayout& entry);
void setSlotValue(ContractRecord& record, const SlotLayout& entry, const QString& value);

// Every slot in the order inVarSpeichern writes them.
const QList<SlotLayout>& recordSlots();

void inVarSpeichern(WizardFields& pages, ContractRecord& record);
// Stops at the first slot that cannot be shown (a check box slot that is no whole number, a
// representative slot with one "|" only) with (Systemfehler 104).
void auslesen(const ContractRecord& record, WizardFields& pages);
// The same for the slots of the pages onPage accepts (by page number 1..6); the others stay.
void auslesen(const ContractRecord& record, WizardFields& pages, const std::function<bool(int page)>& onPage);
void leeren(WizardFields& pages);

// A slot the pages cannot show: its line in the contract file (1-based), what it holds and what
// it should hold, as the user is told.
struct SlotDefect {
    int line = 0;
    QString found;
    QString expected;
};
// The first such slot in file order; nullopt when auslesen can show the whole record.
std::optional<SlotDefect> firstSlotDefect(const ContractRecord& record);

// One table's slots from the pages and back, as the company template moves BetriebDaten. Loading
// fills what it can: a missing slot reads as empty, a compound slot fills its boxes in order.
QStringList tableFromFields(RecordTable which, WizardFields& pages);
// The values after the 93 lines under keys, from the pages and back (a company template's part).
ContractAdditions additionsFromFields(const QStringList& keys, WizardFields& pages);
void fieldsFromAdditions(const ContractAdditions& additions, const QStringList& keys, WizardFields& pages);
// With only given, just those slots are loaded.
void fieldsFromTable(RecordTable which, const QStringList& cells, WizardFields& pages,
                     const QList<int>& only = {});

} // namespace lemo
