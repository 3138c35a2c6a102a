/*
 * Sends the command words' text to standard output and error. On Windows it first connects a
 * desktop program to the console it was started from. planConsole decides, from how each stream
 * looked at start, which ones to reopen on the parent console. prepareConsoleOutput applies that
 * plan and makes writeErr the writer for error texts, so it must run before any output. startKind
 * chooses between a command word, --help or --version, and the desktop. write sends text to a
 * Windows console as wide characters, and anywhere else as UTF-8 bytes.
 */
#include "cli/ConsoleOutput.h"

#include "cli/CommandLine.h"
#include "cli/ProgramOptions.h"
#include "refdata/Messages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace lemo {

ConsolePlan planConsole(StreamAtStart out, StreamAtStart err) {
    ConsolePlan plan;
    // Only a missing stream is reopened, so output redirected to a file keeps going there. With
    // stdout redirected and stderr missing, for example, the program attaches to the console and
    // reopens only stderr.
    plan.reopenOut = out == StreamAtStart::Missing;
    plan.reopenErr = err == StreamAtStart::Missing;
    // Attaches only when at least one stream needs the console.
    plan.attachParentConsole = plan.reopenOut || plan.reopenErr;
    return plan;
}

#ifdef Q_OS_WIN
namespace {
StreamAtStart streamAtStart(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    // A handle that is null, invalid or of unknown type counts as missing.
    const bool present =
        handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
    return present ? StreamAtStart::Present : StreamAtStart::Missing;
}
} // namespace

void markProgramRunning() {
    // Held until the program ends; the system closes it then.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"Global\\LEMO.Programm");
    Q_UNUSED(mark);
}

void prepareConsoleOutput() {
    setErrorTextWriter(writeErr);
    const ConsolePlan plan = planConsole(streamAtStart(STD_OUTPUT_HANDLE), streamAtStart(STD_ERROR_HANDLE));
    // When the parent has no console, AttachConsole fails and the streams stay as they were.
    if (plan.attachParentConsole && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (plan.reopenOut)
            std::freopen("CONOUT$", "w", stdout);
        if (plan.reopenErr)
            std::freopen("CONOUT$", "w", stderr);
        SetConsoleOutputCP(CP_UTF8);
    }
    // Text mode would turn "\n" into "\r\n" and make the output differ from the Linux build's.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#else
void markProgramRunning() {}

void prepareConsoleOutput() {
    setErrorTextWriter(writeErr);
}
#endif

StartKind startKind(int argc, char** argv) {
    // The command word is checked before --help and --version, so "lemo check --help" is treated
    // as a command word.
    if (argc > 1 && isCommandWord(QString::fromLocal8Bit(argv[1])))
        return StartKind::CommandWord;
    if (asksForInformation(argc, argv))
        return StartKind::Information;
    return StartKind::Desktop;
}

QString argumentsAfterProgramName(const QString& commandLine) {
    qsizetype at = 0;
    if (commandLine.startsWith(u'"')) {
        // The program's name ends at the next quote; it holds no quote of its own.
        const qsizetype close = commandLine.indexOf(u'"', 1);
        // A quoted name ends after its closing quote. With no closing quote, the whole line is the
        // name and the result is empty; for example, "\"C:\\a b\\lemo.exe\" check x" gives "check
        // x".
        at = close < 0 ? commandLine.size() : close + 1;
    } else {
        // Unquoted, the name runs to the first space or tab.
        while (at < commandLine.size() && commandLine.at(at) != u' ' && commandLine.at(at) != u'\t')
            ++at;
    }
    // Blanks after the name are skipped, so the result starts at the first argument.
    while (at < commandLine.size() && (commandLine.at(at) == u' ' || commandLine.at(at) == u'\t'))
        ++at;
    return commandLine.mid(at);
}

int runWithoutWindow(StartKind kind, int argc, char** argv) {
    prepareConsoleOutput();
    return kind == StartKind::CommandWord ? runCommandLine(argc, argv) : printInformation(argc, argv);
}

namespace {
void write(std::FILE* stream, const QString& text) {
#ifdef Q_OS_WIN
    // A console shows text given as text in any code page; bytes it would read in its own.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, so files and pipes take the UTF-8 path
    // below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // Flushes what the C stream has buffered, so earlier text is not overtaken by the direct
        // console write.
        std::fflush(stream);
        const std::wstring wide = text.toStdWString();
        // The console takes a limited amount per call.
        constexpr size_t kChunk = 8192;
        // For example, 20000 wide characters go out as 8192, 8192 and 3616.
        for (size_t start = 0; start < wide.size(); start += kChunk) {
            const DWORD length = DWORD(std::min(kChunk, wide.size() - start));
            DWORD written = 0;
            // A failed write ends the loop, and the rest of the text is dropped.
            if (!WriteConsoleW(handle, wide.data() + start, length, &written, nullptr))
                break;
        }
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    // Flushing after each write keeps output and error text in the order they were written.
    std::fflush(stream);
}
} // namespace

void writeOut(const QString& text) {
    write(stdout, text);
}

void writeErr(const QString& text) {
    write(stderr, text);
}

} // namespace lemo
