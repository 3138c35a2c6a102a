#pragma once
// The replacement script that swaps the program file once the program has ended: a batch file
// on Windows, a POSIX shell script elsewhere, written beside the new program file and started
// detached.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace lemo {

// The Windows batch text for the paths as given (Windows form). cmd.exe reads a batch file in the
// console's code page, so every path is written in it, the batch file's own included (else a
// batch file in a folder named with an umlaut never deletes itself); "%" is doubled so that the
// paths stay literal. Without startProgram the line that starts "lemo.exe" is left out.
QByteArray batchText(const QString& newFile, const QString& oldFile, const QString& batchFile,
                     bool startProgram = true);

// The shell script: waits until process waitPid has ended, moves the new file over the old one
// with the old one's permissions (programMode), starts it when startProgram, deletes itself.
// When the new file is missing it only deletes itself.
QByteArray shellScriptText(const QString& newFile, const QString& oldFile, const QString& scriptFile,
                           qint64 waitPid, QFileDevice::Permissions programMode, bool startProgram = true);

// Beside the new file: new file & ".bat" on Windows, & ".sh" elsewhere.
QString replacementScriptPath(const QString& newFile);

// Writes the script for this platform and starts it detached (waiting for this process to
// end). On failure shows "(Fehler 46) ..." and returns false.
bool writeReplacementScript(const QString& newFile, const QString& oldFile);

// For the command line: puts the new file in place of the old one without starting it. On
// Windows, where the running program cannot be replaced, this is left to a batch file started
// detached that finishes once the program has ended. False when the new file is missing or
// the swap failed.
bool swapProgramFile(const QString& newFile, const QString& oldFile);

} // namespace lemo
