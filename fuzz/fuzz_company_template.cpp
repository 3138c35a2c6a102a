// A company template from anywhere.
#include "FuzzSupport.h"

#include "core/CompanyTemplate.h"
#include "core/ContractRecord.h"

// Writes the input as the scratch file b.lemo and reads it as a company template into a list of
// kBetriebSlots entries. Traps if the reader changes that list's size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    const QString path = fuzz::writeScratch(QStringLiteral("b.lemo"), data, size);
    QStringList betrieb(ContractRecord::kBetriebSlots);
    BetriebVorlageLa(path, betrieb);
    if (betrieb.size() != ContractRecord::kBetriebSlots)
        __builtin_trap();
    return 0;
}
