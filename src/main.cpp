// LEMO: the apprenticeship contract wizard. Without arguments it starts the desktop program;
// with a command word it works on the command line (see ui/shell/CommandLine.h).
#include "ui/shell/CommandLine.h"

int main(int argc, char** argv) {
    return lemo::Main(argc, argv);
}
