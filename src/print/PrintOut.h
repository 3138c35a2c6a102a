#pragma once
// The print-out (ausdrucken): the finished contract "Out_lemo07.pdf", painted from the values
// onto the shipped form, and beside it the filled form data "Out_lemo07.fdf" with a copy of the
// form it refers to, all from the same values. One print at a time per data folder.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "refdata/Settings.h"

#include <QString>

namespace lemo {

struct PrintTargets {
    QString fdf; // the filled form data; the form is copied beside it as lemo07.pdf
    QString pdf; // the finished contract
};
// DatenPfad/Out_lemo07.fdf and DatenPfad/Out_lemo07.pdf.
PrintTargets defaultPrintTargets();
// pdf beside fdf, named Out_lemo07.pdf.
PrintTargets printTargetsFor(const QString& fdf);

// How long a print waits for another one in the same data folder before it gives up.
inline constexpr int kPrintLockWaitMs = 5000;

// Why the print-out must not replace path, as a message: empty when nothing is there yet or a
// regular file (also through a link). A folder, a device, a pipe or a link to one of them, or
// to nothing, is never replaced.
QString unusableTarget(const QString& path);

// Writes the finished contract, the form copy and the form data; every failure is shown with its
// message, and nothing is written after it. True when all three were written.
// lockWaitMs: how long to wait for another print in the same data folder.
bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, int lockWaitMs = kPrintLockWaitMs);

} // namespace lemo
