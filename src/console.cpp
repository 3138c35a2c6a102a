// lemo.com, the console companion of lemo.exe on Windows. Typed as `lemo` in a console, cmd finds
// it before lemo.exe (.COM comes before .EXE); being a console program, cmd waits for it, its
// output goes into the console and %ERRORLEVEL% is its exit code. It runs the command words,
// --help and --version itself, with the same code as lemo.exe; anything else starts the desktop
// program lemo.exe beside it with the same arguments and returns at once, as lemo.exe would.
#include "cli/ConsoleOutput.h"
#include "cli/PrintCommand.h"
#include "ui/windows/ContractPrinting.h"

#include <string>
#include <windows.h>

namespace {

int startDesktopProgram() {
    std::wstring program(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, program.data(), DWORD(program.size()))) >= program.size())
        program.resize(program.size() * 2);
    program.resize(length);
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"lemo.exe";
    std::wstring commandLine =
        L"\"" + program + L"\" " +
        lemo::argumentsAfterProgramName(QString::fromWCharArray(GetCommandLineW())).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        lemo::prepareConsoleOutput();
        lemo::writeErr(QStringLiteral("lemo: Das Programm „%1“ konnte nicht gestartet werden.\n")
                           .arg(QString::fromStdWString(program)));
        return 2;
    }
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const lemo::StartKind kind = lemo::startKind(argc, argv);
    if (kind == lemo::StartKind::Desktop)
        return startDesktopProgram();
    lemo::markProgramRunning();
    lemo::setPrinterOutput(lemo::printOnPrinter);
    return lemo::runWithoutWindow(kind, argc, argv);
}
