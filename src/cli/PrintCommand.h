#pragma once
// lemo print CONTRACT.lemo [--out FILE.pdf] [--fdf FILE.fdf]: the print-out of a saved contract
// without a window. Exit 0 with the finished PDF's path on standard output, 1 after a failure
// (its message on standard error; a contract that does not load prints nothing), 2 for wrong
// arguments or a missing contract file.
#include <QStringList>

namespace lemo {

// args as after the program name ("print", CONTRACT, options). Needs a QGuiApplication.
int runPrint(const QStringList& args);
// The whole command from main's arguments: a QGuiApplication on the "offscreen" platform unless
// another one is set, then runPrint.
int runPrintProgram(int argc, char** argv);

} // namespace lemo
