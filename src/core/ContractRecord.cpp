/*
 * Flattens a record into the contract file's line order and hands out one of its four line tables
 * by RecordTable, for changeable and const records alike.
 */
#include "core/ContractRecord.h"

namespace lemo {

QStringList ContractRecord::toLines() const {
    // Slots 0–9 are Betrieb, 10–20 Azubi, 21–53 Vertrag and 54–92 Antrag, followed by the
    // additions' own lines.
    return BetriebDaten + AzubiDaten + VertragDaten + AntragDaten + additions.toLines();
}

namespace {
// One switch for both constness variants.
template <typename Record> auto& tableOf(Record& record, RecordTable which) {
    Q_ASSERT(which != RecordTable::Additions);
    switch (which) {
    case RecordTable::Betrieb:
        return record.BetriebDaten;
    case RecordTable::Azubi:
        return record.AzubiDaten;
    case RecordTable::Vertrag:
        return record.VertragDaten;
    case RecordTable::Antrag:
    case RecordTable::Additions:
        break;
    }
    // Antrag reaches its table here, after leaving the switch.
    return record.AntragDaten;
}
} // namespace

QStringList& table(ContractRecord& record, RecordTable which) {
    return tableOf(record, which);
}

const QStringList& table(const ContractRecord& record, RecordTable which) {
    return tableOf(record, which);
}

} // namespace lemo
