#pragma once
// What the command words print: UTF-8 with "\n" line ends on every system, so a script (or a
// test) reads the same bytes from `lemo` on Linux and `lemo.exe` on Windows. lemo.exe is a
// desktop program, which Windows starts without standard output; started from a console, it
// writes into that console, and output redirected to a file or pipe stays there.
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

// Once, before the first output of a command word, --help or --version.
void prepareConsoleOutput();

void writeOut(const QString& text);
void writeErr(const QString& text);

} // namespace lemo
