// The form-data template the print-out reads its fields from.
#include "FuzzSupport.h"

#include "print/FdfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray fdf(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same bytes must give the same values: the parse depends on nothing but the input.
    if (lemo::print::readFdfFields(fdf) != lemo::print::readFdfFields(fdf))
        __builtin_trap();
    return 0;
}
