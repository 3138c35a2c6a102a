#pragma once
// The print-out (ausdrucken): fills the form-data file, puts the form beside it, paints the
// finished contract "Out_lemo07.pdf" from the filled values and opens it in the desktop's PDF
// viewer.
#include "core/ContractRecord.h"
#include "core/PageFields.h"
#include "refdata/Settings.h"

#include <functional>
#include <QString>

namespace lemo {

// Opens a document with the desktop's default application; the result follows the shell's
// convention: above 32 success, 32 or less the failure (31: no application for the file type).
using DocumentOpener = std::function<int(const QString& path)>;
// QDesktopServices: 33 when it opened the file, else 31.
int openWithDesktop(const QString& path);

// The text shown for a failed opening (result 32 or less).
QString shellResultText(int result);

struct PrintTargets {
    QString fdf; // the filled form data; the form is copied beside it as lemo07.pdf
    QString pdf; // the finished contract
};
// DatenPfad/Out_lemo07.fdf and DatenPfad/Out_lemo07.pdf.
PrintTargets defaultPrintTargets();
// pdf beside fdf, named Out_lemo07.pdf.
PrintTargets printTargetsFor(const QString& fdf);

// The form-data file at targets.fdf must hold a fresh template (initLEMOFile). Every failure is
// shown with its message. True when the finished contract was written; it is then opened with
// opener unless opener is empty.
bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, const DocumentOpener& opener);

} // namespace lemo
