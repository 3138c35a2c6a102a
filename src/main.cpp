// LEMO: the apprenticeship contract wizard. A command word (see cli/CommandLine.h) works on the
// command line without any window; --help and --version answer without one too; everything else
// starts the desktop program, which opens a contract or company template named as argument.
#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/PrintCommand.h"
#include "cli/ProgramOptions.h"
#include "ui/Application.h"
#include "ui/windows/ContractPrinting.h"

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv) {
    if (argc > 1 && isCommandWord(QString::fromLocal8Bit(argv[1]))) {
        prepareConsoleOutput();
        setPrinterOutput(printOnPrinter);
        return runCommandLine(argc, argv);
    }
    if (asksForInformation(argc, argv)) {
        prepareConsoleOutput();
        return printInformation(argc, argv);
    }
    return runDesktopProgram(argc, argv);
}

} // namespace lemo

int main(int argc, char** argv) {
    return lemo::Main(argc, argv);
}
