// LEMO: the apprenticeship contract wizard. A command word (see cli/CommandLine.h) works on the
// command line without any window; --help and --version answer without one too; everything else
// starts the desktop program, which opens a contract or company template named as argument.
#include "cli/ConsoleOutput.h"
#include "ui/Application.h"

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv) {
    markProgramRunning();
    const StartKind kind = startKind(argc, argv);
    if (kind != StartKind::Desktop)
        return runWithoutWindow(kind, argc, argv);
    return runDesktopProgram(argc, argv);
}

} // namespace lemo

int main(int argc, char** argv) {
    return lemo::Main(argc, argv);
}
