// A PDF from anywhere opened as a contract: the contract it carries, if it is one LEMO made, and
// its properties. Nothing may unpack beyond a contract file's size.
#include "FuzzSupport.h"

#include "core/ContractFile.h"
#include "print/ContractPdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    const QByteArray pdf(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<print::EmbeddedContract> carried = print::embeddedContract(pdf, kMaxLemoFileBytes);
    if (carried && carried->bytes.size() > kMaxLemoFileBytes)
        __builtin_trap();
    // The same bytes give the same contract: the reading depends on nothing but the input.
    const std::optional<print::EmbeddedContract> again = print::embeddedContract(pdf, kMaxLemoFileBytes);
    if (carried.has_value() != again.has_value() || (carried && carried->bytes != again->bytes))
        __builtin_trap();
    print::documentInfo(pdf);
    return 0;
}
