// LEMO: the apprenticeship contract wizard. A command word (see cli/CommandLine.h) works on the
// command line without any window; --help and --version answer without one too; everything else
// starts the desktop program, which opens a contract or company template named as argument.
#include "cli/ConsoleOutput.h"
#include "cli/PrintCommand.h"
#include "ui/Application.h"
#include "ui/windows/ContractPrinting.h"

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv) {
    markProgramRunning();
    const StartKind kind = startKind(argc, argv);
    if (kind != StartKind::Desktop) {
        // `lemo print --printer` reaches the printer through the desktop layer's print support.
        setPrinterOutput(printOnPrinter);
        return runWithoutWindow(kind, argc, argv);
    }
    return runDesktopProgram(argc, argv);
}

} // namespace lemo

int main(int argc, char** argv) {
    return lemo::Main(argc, argv);
}
