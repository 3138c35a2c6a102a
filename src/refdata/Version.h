#pragma once
// The program's version as the main menu and "lemo --version" show it.
#include <QString>

namespace lemo {

// "v 2.1.19": the program's version without leading zeros.
inline QString versionText() {
    return QStringLiteral("v %1.%2.%3")
        .arg(LEMO_VERSION_MAJOR)
        .arg(LEMO_VERSION_MINOR)
        .arg(LEMO_VERSION_PATCH);
}

} // namespace lemo
