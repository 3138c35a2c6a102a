#pragma once
// Starting a program of the desktop (a viewer, the mail program) and learning whether it answered:
// the desktop's helpers (xdg-open, xdg-email) end with 0 once the program is on its way and with
// another code when none could be found.
#include <QString>
#include <QStringList>

namespace lemo {

// How long a helper may take before its still running counts as the program having started:
// some helpers run the program itself and return only when it ends.
inline constexpr int kDesktopCommandWaitMs = 5000;

// Runs program with arguments. True when it ended with exit code 0, or was still running after
// waitMs (it is left running); false when it could not be started or ended with another code.
bool runDesktopCommand(const QString& program, const QStringList& arguments,
                       int waitMs = kDesktopCommandWaitMs);

} // namespace lemo
