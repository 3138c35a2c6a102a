// The version file lemo07.version as the update server sends it.
#include "FuzzSupport.h"

#include "update/VersionCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const VersionStatus status = versionStatus(text, ownVersion());
    if (status != VersionNewer && status != VersionCurrent && status != VersionUnusable &&
        status != VersionFailed)
        __builtin_trap();
    return 0;
}
