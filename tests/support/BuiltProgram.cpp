/*
 * Starts the built program with the test's environment changed as asked, waits up to the timeout,
 * and returns its exit code and captured output.
 */
#include "support/BuiltProgram.h"

#include <QProcess>

namespace lemo::test {

ProgramRun runBuiltProgram(const QStringList& args, const QMap<QString, QString>& environment,
                           int timeoutMs) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.begin(); it != environment.end(); ++it) {
        // An empty value removes the variable, so a test can run the program without one that the
        // test process itself has.
        if (it.value().isEmpty())
            env.remove(it.key());
        else
            env.insert(it.key(), it.value());
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(LEMO_BUILT_PROGRAM), args);
    ProgramRun run;
    // On timeout the run keeps code -1 and empty output.
    if (!process.waitForFinished(timeoutMs))
        return run;
    // A crash has no meaningful exit code, so it is reported as -2.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace lemo::test
