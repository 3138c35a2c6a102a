#include "print/PrintOut.h"

#include "core/FdfTemplate.h"
#include "core/PrintTable.h"
#include "print/ContractForm.h"
#include "print/FdfReader.h"
#include "print/FormStamp.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace lemo {

namespace {

constexpr int kOpened = 33;
constexpr int kNoAssociation = 31;
constexpr int kFileNotFound = 2;

bool writeFinishedPdf(const QString& path, const QString& form, const print::FieldValues& values) {
    const std::optional<QByteArray> formBytes = readWholeFile(form);
    if (!formBytes)
        return false;
    print::loadFormFonts(programFile(QStringLiteral("fonts")));
    const std::optional<QByteArray> finished = print::stampForm(*formBytes, values);
    return finished && writeBytesAtomically(path, *finished);
}

} // namespace

int openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? kOpened : kNoAssociation;
}

QString shellResultText(int result) {
    switch (result) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 5:
        return QStringLiteral("Access denied");
    case 8:
        return QStringLiteral("Out of memory");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("FDF-Format nicht registriert. Bitte installieren Sie "
                              "das Programm mit Administrator-Rechten und prüfen Sie "
                              "ob Acrobat Reader 5 oder höher installiert ist!");
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral("Unknown error");
    }
}

PrintTargets printTargetsFor(const QString& fdf) {
    return {fdf, QFileInfo(fdf).absolutePath() + QStringLiteral("/Out_lemo07.pdf")};
}

PrintTargets defaultPrintTargets() {
    return printTargetsFor(outputFdfPath());
}

bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, const DocumentOpener& opener) {
    fillFDF(targets.fdf, printValues(pages, record));

    const print::FormVariant variant = print::formVariantForMode(settings.mode());
    const QString formCopy = QFileInfo(targets.fdf).absolutePath() + QStringLiteral("/lemo07.pdf");
    if (!copyReplacing(programFile(print::formFileName(variant)), formCopy)) {
        showFailure(failure::ausdrucken);
        return false;
    }

    QFile fdf(targets.fdf);
    if (!fdf.open(QIODevice::ReadOnly)) {
        showFailure(shellResultText(kFileNotFound));
        return false;
    }
    const std::optional<print::FieldValues> values = print::readFdfValues(fdf.readAll());
    if (!values) {
        showFailure(failure::ChangeFDF);
        return false;
    }
    // A viewer holding the earlier copy open keeps it from being replaced.
    if (!writeFinishedPdf(targets.pdf, programFile(print::formFileName(variant)), *values)) {
        showFailure(failure::ausdrucken);
        return false;
    }
    if (opener) {
        const int result = opener(targets.pdf);
        if (result <= 32)
            showFailure(shellResultText(result));
    }
    return true;
}

} // namespace lemo
