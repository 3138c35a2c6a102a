/*
 * Implements "lemo update" and the update recovery that every start runs. runUpdate checks the
 * arguments and recovers any unfinished update. It refuses package-managed installs and those
 * without an update service, then maps isCurrentVersion's status through kStatusWords to a printed
 * word and an exit code. Only a newer version reaches install, which runs UpdateProcedure with its
 * messages and progress on standard error and then swaps the program file. finishInterruptedUpdate
 * re-executes the program on Unix after a recovery, guarded by an environment mark.
 */
#include "cli/UpdateCommand.h"

#include "cli/ConsoleOutput.h"
#include "refdata/Settings.h"
#include "update/ReplacementScript.h"
#include "update/UpdateProcedure.h"
#include "update/UpdateSwitch.h"
#include "update/VersionCheck.h"

#include <QFile>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace lemo {

namespace {

// One row per version status: the word printed for it and the exit code returned with it.
struct StatusWord {
    VersionStatus status;
    const char* word;
    UpdateExit exit;
};
constexpr StatusWord kStatusWords[] = {
    {VersionNewer, "newer", UpdateExitNewer},
    {VersionCurrent, "current", UpdateExitCurrent},
    {VersionUnusable, "unusable", UpdateExitUnusable},
    {VersionFailed, "failed", UpdateExitFailed},
};

const StatusWord& wordFor(VersionStatus status) {
    for (const StatusWord& entry : kStatusWords) {
        if (entry.status == status)
            return entry;
    }
    // A status found in no row falls back to the last row, "failed" with UpdateExitFailed.
    return kStatusWords[3];
}

void printError(const QString& text) {
    writeErr(text + u'\n');
}

int install(const UpdateConfig& config) {
    UpdateProcedure procedure(config);
    QObject::connect(&procedure, &UpdateProcedure::statusChanged,
                     [](const QString& text) { printError(text); });
    int shownPercent = -1;
    QObject::connect(&procedure, &UpdateProcedure::progressChanged, [&shownPercent](int value, int maximum) {
        // The product is taken in 64 bits so large downloads do not overflow int; 30000000 of
        // 60000000 bytes gives 50, and a maximum of 0 gives 0.
        const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 0;
        // Prints a line only when the whole percent changes, and never for the starting value 0.
        if (value == 0 || percent == shownPercent)
            return;
        shownPercent = percent;
        writeErr(u"%1 % (%2 von %3 Bytes)\n"_s.arg(percent).arg(value).arg(maximum));
    });
    // Every outcome other than Installed ends as refused; the reasons already went out through
    // statusChanged.
    if (runToEnd(procedure) != UpdateProcedure::Outcome::Installed)
        return UpdateExitRefused;
    if (!swapProgramFile(config.newProgramPath(), config.programPath())) {
        printError(QStringLiteral("Die neue Programmdatei %1 konnte nicht eingesetzt werden.")
                       .arg(config.newProgramPath()));
        return UpdateExitRefused;
    }
    printError(QStringLiteral("LEMO wurde aktualisiert."));
    // A successful swap shares exit code 0 with "--check" finding a newer version.
    return UpdateExitNewer;
}

} // namespace

void finishInterruptedUpdate(char** argv) {
    const UpdateConfig config = updateConfigFromSettings();
    if (!recoverUnfinishedUpdate(config))
        return;
#ifdef Q_OS_UNIX
    // The new program does this again and finds nothing to do; the mark stops a second exec all
    // the same should the new file not be a program that ends the loop.
    if (qEnvironmentVariableIsSet("LEMO_UPDATE_FINISHED"))
        return;
    // Set before execv so the new process inherits it and does not exec once more.
    qputenv("LEMO_UPDATE_FINISHED", "1");
    const QByteArray program = QFile::encodeName(config.programPath());
    ::execv(program.constData(), argv);
    qunsetenv("LEMO_UPDATE_FINISHED"); // not started: this program goes on
#else
    Q_UNUSED(argv);
#endif
}

int runUpdate(const QStringList& args) {
    // args.at(0) is "update", so only "update --check" selects the check; any other second word is
    // a usage error.
    const bool checkOnly = args.size() == 2 && args.at(1) == QStringLiteral("--check");
    if (args.size() > 2 || (args.size() == 2 && !checkOnly)) {
        writeErr(u"Aufruf: lemo update [--check]\n"_s);
        return UpdateExitUsage;
    }
    iniLa(settings());
    const UpdateConfig config = updateConfigFromSettings();
    // Here the result is ignored and nothing is re-executed; the command goes on in this process.
    recoverUnfinishedUpdate(config);
    // A packaged installation is the package manager's, whether or not an address is set.
    if (!checkOnly && config.updatedByPackageManager()) {
        printError(updatetext::kByPackageManager);
        return UpdateExitRefused;
    }
    if (!config.hasUpdateService()) {
        printError(updatetext::kNoUpdateService);
        return UpdateExitRefused;
    }
    const StatusWord& status = wordFor(isCurrentVersion(config));
    if (checkOnly) {
        // With --check the word goes to standard output and the table's exit code is returned,
        // without downloading anything.
        writeOut(QLatin1StringView(status.word) + u'\n');
        return status.exit;
    }
    if (status.status != VersionNewer) {
        // Without --check a non-newer status is reported on standard error with its own exit code.
        writeErr(QLatin1StringView(status.word) + u'\n');
        return status.exit;
    }
    return install(config);
}

} // namespace lemo
