// The form-data file a PDF program fills in and hands back for the print-out.
#include "FuzzSupport.h"

#include "print/FdfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray fdf(reinterpret_cast<const char*>(data), qsizetype(size));
    // The same bytes must give the same values: the parse depends on nothing but the input.
    if (lemo::print::readFdfValues(fdf) != lemo::print::readFdfValues(fdf))
        __builtin_trap();
    return 0;
}
