// A contract file from anywhere: loading it and its layout check (the guess of a file's kind
// reads it the same way).
#include "FuzzSupport.h"

#include "core/ContractFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    const QString path = fuzz::writeScratch(QStringLiteral("v.lemo"), data, size);
    ContractRecord record;
    VertragLaden(path, record);
    // Every table keeps its size whatever the file held, so the pages can be filled from it.
    if (record.BetriebDaten.size() != ContractRecord::kBetriebSlots ||
        record.AzubiDaten.size() != ContractRecord::kAzubiSlots ||
        record.VertragDaten.size() != ContractRecord::kVertragSlots ||
        record.AntragDaten.size() != ContractRecord::kAntragSlots)
        __builtin_trap();
    return 0;
}
