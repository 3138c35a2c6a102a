// LEMO: the apprenticeship contract wizard. Without arguments it starts the desktop program;
// with a command word it works on the command line without any window (see cli/CommandLine.h).
#include "cli/CommandLine.h"
#include "ui/Application.h"

namespace lemo {

// Start routine of the program.
int Main(int argc, char** argv) {
    if (argc > 1)
        return runCommandLine(argc, argv);
    return runDesktopProgram(argc, argv);
}

} // namespace lemo

int main(int argc, char** argv) {
    return lemo::Main(argc, argv);
}
