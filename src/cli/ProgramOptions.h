#pragma once
// The desktop program's own command line: "lemo [FILE.lemo]", --help and --version. The
// toolkit's options (-style, -platform, ...) are taken out by the application object before
// these are read; the command words are in CommandLine.h.
#include <QString>
#include <QStringList>

namespace lemo {

struct ProgramOptions {
    bool help = false;
    bool version = false;
    // The contract or company template to open; empty when none was given.
    QString file;
    // A German description of what was wrong with the arguments; empty when they are fine.
    QString error;
};

// Reads the arguments (the program's name first).
ProgramOptions parseProgramOptions(const QStringList& arguments);

// True when the arguments ask only for help or the version, which need no window.
bool asksForInformation(int argc, char** argv);
// Prints the help or the version in German; the exit code.
int printInformation(int argc, char** argv);

} // namespace lemo
