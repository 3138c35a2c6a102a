#pragma once
// The print-out (ausdrucken): the finished contract "Out_lemo07.pdf", painted from the values
// onto the shipped form, and beside it the filled form data "Out_lemo07.fdf" with a copy of the
// form it refers to, all from the same values. One print at a time per data folder.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "refdata/Settings.h"

#include <functional>
#include <QList>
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
// The form copy the form data refers to: lemo07.pdf beside the form data.
QString formCopyPath(const PrintTargets& targets);

// How long a print waits for another one in the same data folder before it gives up.
inline constexpr int kPrintLockWaitMs = 5000;

// Why the print-out must not replace path, as a message: empty when nothing is there yet or a
// regular file (also through a link, which the print-out then replaces, never writing into the
// file it points to). A folder, a device, a pipe or a link to one of them, or to nothing, is
// never replaced.
QString unusableTarget(const QString& path);

// Why the print-out's files cannot go where targets say: two of them (or one of them and the
// contract printed from, when given) are the same file, also through a link or another
// spelling. A message, empty when every file has a place of its own.
QString targetClash(const PrintTargets& targets, const QString& contract = {});

// One file of a print-out and its content.
struct PrintFile {
    QString path;
    QByteArray bytes;
};
// Asked before each step of putting the files in place ("stage <path>", "journal", "remove",
// "move <path>", "end"); false stops right there, as a kill would (tests).
using PrintInterruption = std::function<bool(const QString& step)>;
// The files of one print-out appear together. Each is written completely beside its target
// ("<target>.neu") while a journal in the data folder says so; once all are there the journal
// says they are complete, the earlier files go and the new ones take their places, so the
// files of two print-outs never stand side by side. A target that is a link is replaced by the
// file; the file it pointed to stays as it was. False when a file could not be written
// (the earlier ones stay) or the switch was interrupted.
bool putPrintFilesInPlace(const QList<PrintFile>& files, const PrintInterruption& interruption = {});
// Finishes a switch the journal says was complete, or removes the files of one that was not.
// Runs before each print-out.
void finishInterruptedPrint();

// Whether another program holds path open so that it cannot be replaced: on Windows a PDF
// viewer's lock. Other systems let a file be replaced while it is open.
bool heldOpenElsewhere(const QString& path);
// Puts probe in place of the system's answer (tests model a file that cannot be replaced; empty:
// the system's again) and returns the one before.
using HeldOpenProbe = std::function<bool(const QString& path)>;
HeldOpenProbe setHeldOpenProbe(HeldOpenProbe probe);

// Asked for another name of the finished contract when its file is held open by another program
// (with its present path); the new path, or empty when the user gave none.
using OtherPdfName = std::function<QString(const QString& heldPdf)>;

// Writes the finished contract, the form copy and the form data; every failure is shown with its
// message, and nothing is written after it. True when all three were written.
// lockWaitMs: how long to wait for another print in the same data folder.
// When one of the files is held open by another program, nothing is replaced: with otherName the
// user is asked to close it and try again or (for the contract) to write it under another name,
// which otherName supplies; without it that is reported as a failure.
bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, int lockWaitMs = kPrintLockWaitMs,
                const OtherPdfName& otherName = {});

} // namespace lemo
