#pragma once
// The command words "plz" and "check": the program's work without a window, on the core alone.
#include <optional>
#include <QStringList>

namespace lemo {

// Runs the command line's arguments under a QCoreApplication; the exit code.
int runCommandLine(int argc, char** argv);

// The error lines the wizard would show for a saved contract, page by page: "Seite N" and that
// page's error-list entries, each line ended by a line feed. Empty when every page passes.
QStringList checkContract(const QString& path);

// Runs a command-line word; returns the exit code, or -1 when args name no command.
int runCommand(const QStringList& args);

} // namespace lemo
