#pragma once
// What the command words print: UTF-8 with "\n" line ends on every system, so a script (or a
// test) reads the same bytes from `lemo` on Linux and `lemo.exe` on Windows. Into a Windows
// console the text goes as text (the console's own way), so umlauts show whatever the code page.
// lemo.exe is a desktop program, which Windows starts without standard output; started from a
// console, it writes into that console, and output redirected to a file or pipe stays there.
// lemo.com, the console companion beside it, is a console program that cmd waits for.
#include <QString>

namespace lemo {

// A standard stream as the program found it at start.
enum class StreamAtStart { Missing, Present };

struct ConsolePlan {
    bool attachParentConsole = false;
    bool reopenOut = false;
    bool reopenErr = false;
};

// Which streams to take from the parent's console: only those that have nowhere to go.
ConsolePlan planConsole(StreamAtStart out, StreamAtStart err);

// Once, before the first output of a command word, --help or --version. Messages for the user
// (failures of the command words) go the same way.
void prepareConsoleOutput();

// How a start of the program is meant: a command word, --help or --version, or the desktop.
enum class StartKind { CommandWord, Information, Desktop };
StartKind startKind(int argc, char** argv);
// Runs a command word or answers --help or --version (not StartKind::Desktop); the exit code.
int runWithoutWindow(StartKind kind, int argc, char** argv);

// A Windows command line without the program's own name (its first word, quoted or not): the
// arguments to pass on unchanged.
QString argumentsAfterProgramName(const QString& commandLine);

// While it runs, the program holds a mark that the Windows setup and uninstaller look for
// before they replace or remove its files (a named mutex); nothing on other systems.
void markProgramRunning();

void writeOut(const QString& text);
void writeErr(const QString& text);

} // namespace lemo
