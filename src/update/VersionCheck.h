#pragma once
// Compares the program's version with the version file on the download server.
#include "update/HttpTransfer.h"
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

// The version file's transfer: ends within config.versionTimeoutMs whatever the server does.
TransferLimits versionFileLimits(const UpdateConfig& config);
// The status for the version file's finished transfer. An error status of the server or an
// overlong file counts as an unusable answer; no answer at all as a failed check.
VersionStatus versionStatusOf(const HttpTransfer& transfer, const ProgramVersion& own = ownVersion());
// Fetches the version file below config.baseAddress and compares it with own; returns when
// the check has ended (for the command line).
VersionStatus isCurrentVersion(const UpdateConfig& config, const ProgramVersion& own = ownVersion());

} // namespace lemo
