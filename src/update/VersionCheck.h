#pragma once
// Compares the program's version with the version file on the download server.
#include "update/UpdateConfig.h"

#include <QString>

namespace lemo {

// The 16-bit result of isCurrentVersion.
enum VersionStatus : qint16 {
    VersionNewer = 0,    // the server offers a newer version
    VersionCurrent = 1,  // equal or older on the server
    VersionUnusable = 2, // empty answer or longer than 50 characters
    VersionFailed = -1,  // no connection, malformed version text
};

struct ProgramVersion {
    qint32 major = 0;
    qint32 minor = 0;
    qint32 revision = 0;
};

// The running program's version (2.1.19 for this release).
ProgramVersion ownVersion();

// The status for the version file's text; the text's line end and everything after it do not
// count.
VersionStatus versionStatus(const QString& text, const ProgramVersion& own);

// Fetches the version file below config.baseAddress (timeout config.versionTimeoutMs) and
// compares it with own. An error status of the server counts as an unusable answer.
VersionStatus isCurrentVersion(const UpdateConfig& config, const ProgramVersion& own = ownVersion());

} // namespace lemo
