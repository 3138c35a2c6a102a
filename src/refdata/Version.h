#pragma once
// The program's name and version, the one place every title and text takes them from; the
// version comes from the build (the CMake project's version).
#include <QString>

namespace lemo {

// "LEMO".
inline QString productName() {
    return QStringLiteral("LEMO");
}

// "2.1.19": the program's version without leading zeros.
inline QString versionNumber() {
    return QStringLiteral("%1.%2.%3").arg(LEMO_VERSION_MAJOR).arg(LEMO_VERSION_MINOR).arg(LEMO_VERSION_PATCH);
}

// "v 2.1.19", as the main menu and "lemo --version" show it.
inline QString versionText() {
    return QStringLiteral("v ") + versionNumber();
}

// "LEMO 2.1.19": the main window's title outside the input pages.
inline QString productTitle() {
    return productName() + u' ' + versionNumber();
}

} // namespace lemo
