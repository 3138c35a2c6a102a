#include "print/PrintOut.h"

#include "print/ContractForm.h"
#include "print/FdfReader.h"
#include "print/FdfTemplate.h"
#include "print/FormStamp.h"
#include "print/PrintTable.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace lemo {

namespace {

struct FormDataTemplate {
    QByteArray bytes;
    print::FdfFields fields; // field name -> the key it carries
};

// The print-out's first step: the unfilled template from the program folder.
std::optional<FormDataTemplate> initLEMOFile() {
    const std::optional<QByteArray> bytes = readWholeFile(programFile(QStringLiteral("lemo07.fdf")));
    std::optional<print::FdfFields> fields = bytes ? print::readFdfFields(*bytes) : std::nullopt;
    if (!fields) {
        showFailure(failure::initLEMOFile);
        return std::nullopt;
    }
    return FormDataTemplate{*bytes, std::move(*fields)};
}

// What each field of the form shows: its key filled exactly as the form data fills it.
print::FieldValues fieldValues(const print::FdfFields& fields, const FdfValues& values) {
    print::FieldValues shown;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        shown.insert(it.key(), it->state ? filledState(it->value, values) : filledText(it->value, values));
    return shown;
}

bool write(const QString& path, const QByteArray& bytes, const QString& failureText) {
    if (writeBytesAtomically(path, bytes))
        return true;
    showFailure(failureText);
    return false;
}

} // namespace

PrintTargets printTargetsFor(const QString& fdf) {
    return {fdf, QFileInfo(fdf).absolutePath() + QStringLiteral("/Out_lemo07.pdf")};
}

PrintTargets defaultPrintTargets() {
    return printTargetsFor(outputFdfPath());
}

QString unusableTarget(const QString& path) {
    const QFileInfo info(path);
    QString what;
    if (info.isSymLink() && !info.exists())
        what = QStringLiteral("eine Verknüpfung ohne Ziel");
    else if (info.isDir())
        what = QStringLiteral("ein Ordner");
    else if (info.exists() && !info.isFile())
        what = QStringLiteral("ein Gerät oder eine andere besondere Datei");
    return what.isEmpty() ? QString() : failure::printTargetUnusable(QDir::toNativeSeparators(path), what);
}

bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& targets, int lockWaitMs) {
    const QString formCopy = QFileInfo(targets.fdf).absolutePath() + QStringLiteral("/lemo07.pdf");
    for (const QString& target : {targets.pdf, formCopy, targets.fdf}) {
        const QString problem = unusableTarget(target);
        if (!problem.isEmpty()) {
            showFailure(problem);
            return false;
        }
    }
    const std::optional<FormDataTemplate> formData = initLEMOFile();
    if (!formData)
        return false;
    const std::optional<QByteArray> form =
        readWholeFile(programFile(print::formFileName(print::formVariantForMode(settings.mode))));
    const FdfValues values = printValues(pages, record);
    print::loadFormFonts(programFile(QStringLiteral("fonts")));
    const std::optional<QByteArray> finished =
        form ? print::stampForm(*form, fieldValues(formData->fields, values)) : std::nullopt;
    if (!finished) {
        showFailure(failure::ausdrucken);
        return false;
    }

    // Another print into the same folder would mix its files with these: one writes at a time.
    QLockFile lock(datenPfad() + QStringLiteral("/Out_lemo07.lock"));
    if (!lock.tryLock(lockWaitMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            showMessage(MsgIcon::Exclamation, QStringLiteral("Vertrag erstellen"), failure::printBusy);
        else
            showFailure(failure::printLock);
        return false;
    }
    // The contract first: on a full disk the largest file fails before the others change.
    return write(targets.pdf, *finished, failure::printNotWritten(QDir::toNativeSeparators(targets.pdf))) &&
           write(formCopy, *form, failure::printNotWritten(QDir::toNativeSeparators(formCopy))) &&
           write(targets.fdf, fillFdfBytes(formData->bytes, values), failure::ChangeFDF);
}

} // namespace lemo
