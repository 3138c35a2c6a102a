#include "core/ContractRecord.h"

namespace lemo {

QStringList ContractRecord::toLines() const {
    return BetriebDaten + AzubiDaten + VertragDaten + AntragDaten;
}

QStringList& table(ContractRecord& record, RecordTable which) {
    switch (which) {
    case RecordTable::Betrieb:
        return record.BetriebDaten;
    case RecordTable::Azubi:
        return record.AzubiDaten;
    case RecordTable::Vertrag:
        return record.VertragDaten;
    case RecordTable::Antrag:
        break;
    }
    return record.AntragDaten;
}

const QStringList& table(const ContractRecord& record, RecordTable which) {
    return table(const_cast<ContractRecord&>(record), which);
}

ContractRecord& contractRecord() {
    static ContractRecord instance;
    return instance;
}

} // namespace lemo
