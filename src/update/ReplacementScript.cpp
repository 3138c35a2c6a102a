/*
 * Builds and starts the script that replaces the program file once the program has ended.
 * writeAndStart picks the batch text on Windows or the shell text elsewhere, writes it beside the
 * new file for its owner only, and starts it detached and hidden. A script that fails to start is
 * deleted again. writeReplacementScript restarts the program afterwards and swapProgramFile does
 * not; outside Windows, swapProgramFile moves the file itself.
 */
#include "update/ReplacementScript.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextFile.h"
#include "update/CodePage850.h"
#include "update/UpdateSwitch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace lemo {

namespace {

// In a batch file "%" begins a variable expansion, so "50%" is written "50%%" and reaches the
// command unchanged.
QByteArray batchLiteral(QByteArray bytes) {
    return bytes.replace('%', "%%");
}

// Nothing is expanded inside single quotes. An embedded quote closes the string, adds an escaped
// quote and reopens it, so it's becomes 'it'\''s'.
QString shellQuoted(const QString& text) {
    QString quoted = text;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

bool writeScript(const QString& path, const QByteArray& text) {
    return writeBytesAtomically(path, text,
                                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool startHidden(const QString& script) {
    QProcess process;
#ifdef Q_OS_WIN
    process.setProgram(QStringLiteral("cmd.exe"));
    process.setArguments({QStringLiteral("/c"), QDir::toNativeSeparators(script)});
    // Keeps cmd.exe from opening a console window while the batch file waits.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        constexpr unsigned long kCreateNoWindow = 0x08000000;
        args->flags |= kCreateNoWindow;
    });
#else
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({script});
    // With all three streams on the null device, the detached shell stays apart from the terminal
    // the program was started from.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
#endif
    // The batch file starts "lemo.exe" by name: it runs in the program folder, beside which it
    // lies, whatever folder the program was started from (a double-clicked contract's, say).
    process.setWorkingDirectory(QFileInfo(script).absolutePath());
    return process.startDetached();
}

// With no old file, the new one gets read, write and execute for the owner and read and execute
// for everyone else, which octalMode renders as "755".
QFileDevice::Permissions programPermissions(const QString& oldFile) {
    const QFileInfo old(oldFile);
    if (old.exists())
        return old.permissions();
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
}

// The permission bits as chmod's octal digits.
QString octalMode(QFileDevice::Permissions p) {
    // Each digit adds 4, 2 and 1 for the read, write and execute bits of one class, so owner rw,
    // group r and others none give "640".
    const auto digit = [p](QFileDevice::Permission r, QFileDevice::Permission w, QFileDevice::Permission x) {
        return QString::number((p & r ? 4 : 0) + (p & w ? 2 : 0) + (p & x ? 1 : 0));
    };
    return digit(QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner) +
           digit(QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup) +
           digit(QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther);
}

#ifdef Q_OS_WIN
// A read-only program file could not be deleted by the batch file.
void makeWritable(const QString& oldFile) {
    const QFileDevice::Permissions p = QFile::permissions(oldFile);
    if (QFile::exists(oldFile) && !(p & QFileDevice::WriteOwner))
        QFile::setPermissions(oldFile, p | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}
#endif

bool writeAndStart(const QString& newFile, const QString& oldFile, bool startProgram) {
    const QString script = replacementScriptPath(newFile);
#ifdef Q_OS_WIN
    makeWritable(oldFile);
    const QByteArray text = batchText(QDir::toNativeSeparators(newFile), QDir::toNativeSeparators(oldFile),
                                      QDir::toNativeSeparators(script), startProgram);
#else
    // The script gets this process's ID and polls it, so the move waits until the program has
    // exited.
    const QByteArray text = shellScriptText(newFile, oldFile, script, QCoreApplication::applicationPid(),
                                            programPermissions(oldFile), startProgram);
#endif
    if (!writeScript(script, text))
        return false;
    if (startHidden(script))
        return true;
    // A script that was written but never started would stay beside the new file, so it is
    // removed.
    QFile::remove(script);
    return false;
}

} // namespace

QByteArray batchText(const QString& newFile, const QString& oldFile, const QString& batchFile,
                     bool startProgram) {
    const QByteArray nu = batchLiteral(toCodePage850(newFile));
    const QByteArray old = batchLiteral(toCodePage850(oldFile));
    const QByteArray bat = batchLiteral(toCodePage850(batchFile));
    // :TryDel repeats DEL until the old file is gone, which happens once the ended program has
    // released it. COPY /B copies the bytes unchanged. The batch file deletes itself last, also
    // after jumping to :NoReplace when the new file is missing.
    QList<QByteArray> lines{
        "@echo off",
        "IF NOT EXIST \"" + nu + "\" GOTO NoReplace",
        ":TryDel",
        "DEL \"" + old + "\"",
        "IF EXIST \"" + old + "\" GOTO TryDel",
        "COPY \"" + nu + "\" /B \"" + old + "\" /B",
        "DEL \"" + nu + "\"",
        "lemo.exe",
        ":NoReplace",
        "DEL \"" + bat + "\"",
    };
    // Counting "@echo off" as 0, index 7 is the "lemo.exe" line, so only the restart is dropped
    // and both labels stay.
    if (!startProgram)
        lines.removeAt(7);
    return lines.join("\r\n");
}

QByteArray shellScriptText(const QString& newFile, const QString& oldFile, const QString& scriptFile,
                           qint64 waitPid, QFileDevice::Permissions programMode, bool startProgram) {
    // chmod runs before mv, so the file already has its mode when it appears under the old name.
    QString text = QStringLiteral("#!/bin/sh\n"
                                  "# Puts the new LEMO program file in place once the program has ended.\n"
                                  "new=%1\n"
                                  "old=%2\n"
                                  "if [ -e \"$new\" ]; then\n"
                                  "  while kill -0 %3 2>/dev/null; do sleep 1; done\n"
                                  "  chmod %4 \"$new\"\n"
                                  "  if mv -f \"$new\" \"$old\"; then\n")
                       .arg(shellQuoted(newFile), shellQuoted(oldFile), QString::number(waitPid),
                            octalMode(programMode));
    // The restarted program runs in the background with its streams on the null device, so the
    // script goes on to delete itself. Without a restart, ":" does nothing but fills the branch,
    // which the shell does not allow to be empty.
    if (startProgram)
        text += QStringLiteral("    \"$old\" </dev/null >/dev/null 2>&1 &\n");
    else
        text += QStringLiteral("    :\n");
    text += QStringLiteral("  fi\n"
                           "fi\n"
                           "rm -f %1\n")
                .arg(shellQuoted(scriptFile));
    return text.toUtf8();
}

QString replacementScriptPath(const QString& newFile) {
#ifdef Q_OS_WIN
    return newFile + QStringLiteral(".bat");
#else
    return newFile + QStringLiteral(".sh");
#endif
}

bool writeReplacementScript(const QString& newFile, const QString& oldFile) {
    if (writeAndStart(newFile, oldFile, true))
        return true;
    showFailure(failure::writeReplacementScript);
    return false;
}

bool swapProgramFile(const QString& newFile, const QString& oldFile) {
    if (!QFileInfo::exists(newFile))
        return false;
#ifdef Q_OS_WIN
    return writeAndStart(newFile, oldFile, false);
#else
    return QFile::setPermissions(newFile, programPermissions(oldFile)) && moveReplacing(newFile, oldFile);
#endif
}

} // namespace lemo
