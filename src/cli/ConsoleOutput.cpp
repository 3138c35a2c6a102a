#include "cli/ConsoleOutput.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace lemo {

ConsolePlan planConsole(StreamAtStart out, StreamAtStart err) {
    ConsolePlan plan;
    plan.reopenOut = out == StreamAtStart::Missing;
    plan.reopenErr = err == StreamAtStart::Missing;
    plan.attachParentConsole = plan.reopenOut || plan.reopenErr;
    return plan;
}

#ifdef Q_OS_WIN
namespace {
StreamAtStart streamAtStart(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    const bool present =
        handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
    return present ? StreamAtStart::Present : StreamAtStart::Missing;
}
} // namespace

void prepareConsoleOutput() {
    const ConsolePlan plan = planConsole(streamAtStart(STD_OUTPUT_HANDLE), streamAtStart(STD_ERROR_HANDLE));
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
void prepareConsoleOutput() {}
#endif

namespace {
void write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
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
