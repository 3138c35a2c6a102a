#pragma once
// The program's entry: the command words "plz" and "check", or the desktop program.
#include <QStringList>

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv);

// Runs a command-line word; returns the exit code, or -1 when args name no command.
int runCommand(const QStringList& args);

} // namespace lemo
