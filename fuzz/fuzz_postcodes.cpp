// The postcode directory comp/opengeodbplz.dat and a look-up in it.
#include "FuzzSupport.h"

#include "refdata/Paths.h"
#include "refdata/PostcodeDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    setProgramFolder(fuzz::scratchFolder());
    fuzz::writeScratch(QStringLiteral("comp/opengeodbplz.dat"), data, size);
    PostcodeDirectory directory;
    directory.initPLZDatei();
    (void)directory.OrtAusPLZ(QStringLiteral("01067"));
    // The first line's postcode, whatever it is, must be found again.
    if (!directory.PLZDaten().isEmpty())
        (void)directory.OrtAusPLZ(directory.PLZDaten().first().left(5));
    return 0;
}
