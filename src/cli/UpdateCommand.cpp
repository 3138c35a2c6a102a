#include "cli/UpdateCommand.h"

#include "refdata/Settings.h"
#include "update/ReplacementScript.h"
#include "update/UpdateProcedure.h"
#include "update/UpdateSwitch.h"
#include "update/VersionCheck.h"

#include <cstdio>

namespace lemo {

namespace {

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
    return kStatusWords[3];
}

void printError(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int install(const UpdateConfig& config) {
    UpdateProcedure procedure(config);
    QObject::connect(&procedure, &UpdateProcedure::statusChanged,
                     [](const QString& text) { printError(text); });
    int shownPercent = -1;
    QObject::connect(&procedure, &UpdateProcedure::progressChanged, [&shownPercent](int value, int maximum) {
        const int percent = maximum > 0 ? int(qint64(value) * 100 / maximum) : 0;
        if (value == 0 || percent == shownPercent)
            return;
        shownPercent = percent;
        std::fprintf(stderr, "%d %% (%d von %d Bytes)\n", percent, value, maximum);
    });
    if (runToEnd(procedure) != UpdateProcedure::Outcome::Installed)
        return UpdateExitRefused;
    if (!swapProgramFile(config.newProgramPath(), config.programPath())) {
        printError(QStringLiteral("Die neue Programmdatei %1 konnte nicht eingesetzt werden.")
                       .arg(config.newProgramPath()));
        return UpdateExitRefused;
    }
    printError(QStringLiteral("LEMO wurde aktualisiert."));
    return UpdateExitNewer;
}

} // namespace

int runUpdate(const QStringList& args) {
    const bool checkOnly = args.size() == 2 && args.at(1) == QStringLiteral("--check");
    if (args.size() > 2 || (args.size() == 2 && !checkOnly)) {
        std::fprintf(stderr, "usage: lemo update [--check]\n");
        return UpdateExitUsage;
    }
    iniLa(settings());
    const UpdateConfig config = updateConfigFromSettings();
    recoverUnfinishedUpdate(config);
    if (!config.hasUpdateService()) {
        printError(updatetext::kNoUpdateService);
        return UpdateExitRefused;
    }
    if (!checkOnly && config.updatedByPackageManager()) {
        printError(updatetext::kByPackageManager);
        return UpdateExitRefused;
    }
    const StatusWord& status = wordFor(isCurrentVersion(config));
    if (checkOnly) {
        std::printf("%s\n", status.word);
        return status.exit;
    }
    if (status.status != VersionNewer) {
        std::fprintf(stderr, "%s\n", status.word);
        return status.exit;
    }
    return install(config);
}

} // namespace lemo
