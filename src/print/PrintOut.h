#pragma once
// The print-out (ausdrucken): the finished contract, painted from the values onto the shipped
// form and carrying its contract file, named after the apprentice and the start beside the
// contract file; on request also the filled form data "Out_lemo07.fdf" with a copy of the form it
// refers to, all from the same values. One print at a time per data folder.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "print/ContractPdf.h"
#include "print/FormSheet.h"
#include "refdata/Settings.h"

#include <functional>
#include <QList>
#include <QString>

namespace lemo {

struct PrintTargets {
    QString fdf; // the filled form data, the form copied beside it as lemo07.pdf; empty: neither
    QString pdf; // the finished contract
};
// DatenPfad/Out_lemo07.fdf and DatenPfad/Out_lemo07.pdf.
PrintTargets defaultPrintTargets();
// pdf beside fdf, named Out_lemo07.pdf.
PrintTargets printTargetsFor(const QString& fdf);
// The form copy the form data refers to: lemo07.pdf beside the form data.
QString formCopyPath(const PrintTargets& targets);

// "Ausbildungsvertrag_<Nachname>_<Vorname>_<JJJJ-MM-TT of the start>.pdf" for the contract on the
// pages; a character no file name may hold (on Windows too) becomes "_", a missing part
// "unbekannt".
QString contractPdfName(WizardFields& pages);
// The name the finished PDF gives the contract file it carries: the file's own name (of a PDF:
// the name of the contract it carries), or for a contract that has no file the PDF's name with
// ".lemo".
QString embeddedContractName(WizardFields& pages, const QString& contractFile);
// The contract file a print carries: the bytes of contractFile (of a PDF: the contract it
// carries) while they hold what the pages show, else the pages' contract written as a contract
// file.
print::EmbeddedContract contractToEmbed(WizardFields& pages, const ContractRecord& record,
                                        const QString& contractFile);
// Where the finished contract of the pages goes: beside contractFile (without one in
// DatenPfad/vertrag) under contractPdfName. A file there that is not the PDF of this contract
// (carrying embeddedName) is never replaced: the PDF then takes the first of "<name>_2.pdf",
// "<name>_3.pdf", ... that is this contract's own PDF or free.
QString contractPdfPath(WizardFields& pages, const QString& contractFile, const QString& embeddedName);
// The finished contract beside its contract file; with the form data (DatenPfad/Out_lemo07.fdf)
// when withFormData is set.
PrintTargets contractPrintTargets(WizardFields& pages, const QString& contractFile,
                                  const QString& embeddedName, bool withFormData);

// The contract's state in its file: "Gedruckt" on the day of a print, "Versendet" on the day it
// went to the mail program.
inline const QString kPrintedKey = QStringLiteral("Gedruckt");
inline const QString kSentKey = QStringLiteral("Versendet");
// Sets key to today's date (JJJJ-MM-TT) in record's additions and, when contractFile is a contract
// file (not a PDF), in that file's additions too, leaving its other lines as they are. False
// when the file could not be read or written (the record has the date all the same).
bool recordContractState(ContractRecord& record, const QString& contractFile, const QString& key);

// What the finished contract's properties say: title "Berufsausbildungsvertrag <Vorname> <Name>",
// author the company, creator the program and its version.
print::DocumentInfo contractDocumentInfo(WizardFields& pages);
// The values each field of the form shows; nothing, after a failure message, when the form-data
// template cannot be read.
std::optional<print::FieldValues> contractFieldValues(WizardFields& pages, const ContractRecord& record);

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

// Writes the finished contract (carrying contract when given), and with targets.fdf the form copy
// and the form data; every failure is shown with its message, and nothing is written after it.
// True when all were written. lockWaitMs: how long to wait for another print in the same data
// folder. When one of the files is held open by another program, nothing is replaced: with
// otherName the user is asked to close it and try again or (for the contract) to write it under
// another name, which otherName supplies; without it that is reported as a failure.
bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, int lockWaitMs = kPrintLockWaitMs,
                const std::optional<print::EmbeddedContract>& contract = {},
                const OtherPdfName& otherName = {});

} // namespace lemo
