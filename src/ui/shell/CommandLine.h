#pragma once
// The program's entry: the command words "plz" and "check", or the desktop program.
#include <optional>
#include <QStringList>

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv);

// The error lines the wizard would show for a saved contract, page by page: "Seite N" and that
// page's error-list entries, each line ended by a line feed. Empty when every page passes.
QStringList checkContract(const QString& path);

// Runs a command-line word; returns the exit code, or -1 when args name no command.
int runCommand(const QStringList& args);

} // namespace lemo
