// lemo.ini in the program folder, and what the program derives from it.
#include "FuzzSupport.h"

#include "refdata/Paths.h"
#include "refdata/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    setProgramFolder(fuzz::scratchFolder());
    fuzz::writeScratch(QStringLiteral("lemo.ini"), data, size);
    Settings s;
    iniLa(s);
    (void)s.strictChecks();
    (void)s.serviceVersion();
    return 0;
}
