#pragma once
// The print-out in a sandbox: a copy of the built program folder, a data folder, every message
// recorded; print() runs it into the data folder with the settings' mode word.
#include "support/TestSupport.h"

#include "print/PrintOut.h"

namespace lemo::test {

struct Printing : ProgramSandbox {
    bool print(WizardFields& pages, const ContractRecord& record, const QString& mode = QString()) {
        Settings settings;
        settings.mode = mode;
        return ausdrucken(pages, record, settings, defaultPrintTargets(), lockWaitMs);
    }
    // How long a print waits for another one; a test of the busy case needs no real five seconds.
    int lockWaitMs = kPrintLockWaitMs;
    QString pdf() const { return folders.data() + QStringLiteral("/Out_lemo07.pdf"); }
    QString fdf() const { return folders.data() + QStringLiteral("/Out_lemo07.fdf"); }
    QString formCopy() const { return folders.data() + QStringLiteral("/lemo07.pdf"); }
};

} // namespace lemo::test
