/*
 * Builds the print-out and puts its files on disk. ausdrucken checks the targets, reads the
 * form-data template and the shipped form, and stamps the field values into the finished PDF.
 * Then, under a lock file in the data folder, it completes or discards an interrupted earlier
 * print, makes sure no target is held open, and hands the PDF, the form copy and the filled form
 * data to putPrintFilesInPlace. That function stages each file as "<target>.neu" under a journal
 * and swaps the new files in only once the journal says all are complete; finishInterruptedPrint
 * reads the same journal. Helpers choose where a contract's PDF goes and which contract file it
 * carries.
 */
#include "print/PrintOut.h"

#include "core/ContractFile.h"
#include "core/ControlNames.h"
#include "core/RecordTransfer.h"
#include "print/ContractForm.h"
#include "print/FdfReader.h"
#include "print/FdfTemplate.h"
#include "print/FormStamp.h"
#include "print/PrintTable.h"
#include "refdata/Clock.h"
#include "refdata/Dates.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"
#include "refdata/Version.h"

#include <filesystem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lemo {

namespace {

// The unfilled form data: its raw bytes, which fillFdfBytes later fills, and the fields read from
// them.
struct FormDataTemplate {
    QByteArray bytes;
    print::FdfFields fields; // field name -> the key it carries
};

// The print-out's first step: the unfilled template from the program folder.
std::optional<FormDataTemplate> initLEMOFile() {
    const std::optional<QByteArray> bytes = readWholeFile(programFile(QStringLiteral("lemo07.fdf")));
    std::optional<print::FdfFields> fields = bytes ? print::readFdfFields(*bytes) : std::nullopt;
    // A missing template file and an unreadable one both end in the same failure message.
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

// The place a path names: its folder's real path and its own name, so that another spelling or a
// link to the folder is the same place. Windows does not tell names apart by case.
QString placeOf(const QString& path) {
    const QFileInfo info(path);
    // canonicalFilePath is empty when the folder does not exist; the absolute path is used then,
    // so a path into a missing folder still compares by its spelling.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString place = (folder.isEmpty() ? info.absolutePath() : folder) + u'/' + info.fileName();
#ifdef Q_OS_WIN
    // Lower-cased on Windows, so "Out.PDF" and "out.pdf" compare as one place.
    return place.toLower();
#else
    return place;
#endif
}

// Two paths of one file: the same place, or an existing file reached twice (a link, a hard link).
bool sameFile(const QString& a, const QString& b) {
    if (placeOf(a) == placeOf(b))
        return true;
    // With the error_code overload a missing file sets the error instead of throwing, and such a
    // pair then counts as two files.
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                       std::filesystem::path(b.toStdU16String()), error) &&
           !error;
}

// The journal's heading: either staging is still under way, or every staged file was written and
// the switch may complete.
constexpr char kJournalStaging[] = "LEMO-Druck: wird geschrieben";
constexpr char kJournalComplete[] = "LEMO-Druck: komplett";

QString journalPath() {
    return datenPfad() + QStringLiteral("/Out_lemo07.journal");
}

QString stagedPath(const QString& target) {
    return target + QStringLiteral(".neu");
}

bool writeJournal(const char* heading, const QStringList& targets) {
    // The heading comes first, then one absolute target per line; finishInterruptedPrint reads
    // exactly this layout.
    return writeBytesAtomically(journalPath(),
                                (QStringList{QString::fromLatin1(heading)} + targets).join(u'\n').toUtf8());
}

bool proceed(const PrintInterruption& interruption, const QString& step) {
    // Without a callback every step goes ahead; tests return false to stop at a named step.
    return !interruption || interruption(step);
}

// The earlier files go first, so that an interruption never leaves a new file beside an old one.
bool finishMoves(const QStringList& targets, const PrintInterruption& interruption) {
    if (!proceed(interruption, QStringLiteral("remove")))
        return false;
    // A target is removed only where its ".neu" file exists. When a journal is replayed, a target
    // that was already moved in has no staged file left and is kept.
    for (const QString& target : targets) {
        if (QFileInfo(stagedPath(target)).isFile())
            QFile::remove(target);
    }
    for (const QString& target : targets) {
        if (!proceed(interruption, QStringLiteral("move ") + target))
            return false;
        // A failed rename returns before the journal is removed, so the journal still says
        // complete and the next print retries the moves.
        if (QFileInfo(stagedPath(target)).isFile() && !QFile::rename(stagedPath(target), target))
            return false;
    }
    if (!proceed(interruption, QStringLiteral("end")))
        return false;
    // The journal goes last, and whether it could be removed is the result.
    return QFile::remove(journalPath());
}

void removeStaged(const QStringList& targets) {
    for (const QString& target : targets)
        QFile::remove(stagedPath(target));
}

} // namespace

bool putPrintFilesInPlace(const QList<PrintFile>& files, const PrintInterruption& interruption) {
    QStringList targets;
    for (const PrintFile& file : files)
        targets.append(QFileInfo(file.path).absoluteFilePath());
    // The journal is written before any staged file, so a kill during staging leaves files that
    // finishInterruptedPrint can still clean up.
    if (!writeJournal(kJournalStaging, targets)) {
        showFailure(failure::printLock);
        return false;
    }
    // undo removes only the staged files and the journal; the targets are untouched because
    // nothing has been moved yet.
    const auto undo = [&targets] {
        removeStaged(targets);
        QFile::remove(journalPath());
        return false;
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        // An interruption returns without undo and leaves the staged files and the journal as a
        // kill would.
        if (!proceed(interruption, QStringLiteral("stage ") + targets.at(i)))
            return false;
        // A leftover of an earlier print, or a link, is removed rather than written through.
        QFile::remove(stagedPath(targets.at(i)));
        if (!writeBytesAtomically(stagedPath(targets.at(i)), files.at(i).bytes)) {
            undo();
            // The message names form data for a target ending in ".fdf" in any case, and the print
            // otherwise.
            showFailure(targets.at(i).endsWith(QStringLiteral(".fdf"), Qt::CaseInsensitive)
                            ? failure::formDataNotWritten(QDir::toNativeSeparators(targets.at(i)))
                            : failure::printNotWritten(QDir::toNativeSeparators(targets.at(i))));
            return false;
        }
    }
    if (!proceed(interruption, QStringLiteral("journal")))
        return false;
    // From here on the journal says complete, so a later finishInterruptedPrint finishes the
    // switch instead of discarding it.
    if (!writeJournal(kJournalComplete, targets)) {
        undo();
        showFailure(failure::printLock);
        return false;
    }
    if (finishMoves(targets, interruption))
        return true;
    // A test interruption stays silent. A real failure names the first target, which in ausdrucken
    // is the contract's PDF.
    if (!interruption)
        showFailure(failure::printNotWritten(QDir::toNativeSeparators(targets.first())));
    return false;
}

void finishInterruptedPrint() {
    const std::optional<QByteArray> bytes = readWholeFile(journalPath());
    // No journal means no print was interrupted.
    if (!bytes)
        return;
    QStringList lines = QString::fromUtf8(*bytes).split(u'\n', Qt::SkipEmptyParts);
    const QString heading = lines.isEmpty() ? QString() : lines.takeFirst();
    // Empty lines are skipped and relative paths dropped, so a damaged journal cannot send
    // removals or renames into the working folder.
    lines.removeIf([](const QString& target) { return !QDir::isAbsolutePath(target); });
    // Any other heading, including an empty or garbled one, counts as unfinished staging: only the
    // ".neu" files go, and the targets keep the earlier print.
    if (heading == QLatin1StringView(kJournalComplete)) {
        // The result is ignored; if a move fails the journal stays, and the next print tries
        // again.
        finishMoves(lines, {});
        return;
    }
    removeStaged(lines);
    QFile::remove(journalPath());
}

PrintTargets printTargetsFor(const QString& fdf) {
    return {fdf, QFileInfo(fdf).absolutePath() + QStringLiteral("/Out_lemo07.pdf")};
}

QString formCopyPath(const PrintTargets& targets) {
    return QFileInfo(targets.fdf).absolutePath() + QStringLiteral("/lemo07.pdf");
}

QString targetClash(const PrintTargets& targets, const QString& contract) {
    struct Named {
        QString path;
        QString what;
    };
    // The contract file, when given, is put first, so in a message it is always the earlier of the
    // two files. Each pair is compared once, so with form data and a contract that is six pairs.
    QList<Named> files{{targets.pdf, QStringLiteral("der fertige Vertrag (PDF)")}};
    if (!targets.fdf.isEmpty())
        files += {{targets.fdf, QStringLiteral("die Formulardaten (FDF)")},
                  {formCopyPath(targets), QStringLiteral("die Kopie des Formulars")}};
    if (!contract.isEmpty())
        files.prepend({contract, QStringLiteral("die Vertragsdatei, aus der gedruckt wird")});
    for (qsizetype i = 0; i < files.size(); ++i) {
        for (qsizetype j = i + 1; j < files.size(); ++j) {
            if (sameFile(files.at(i).path, files.at(j).path))
                return failure::printTargetsCoincide(
                    QDir::toNativeSeparators(QFileInfo(files.at(j).path).absoluteFilePath()),
                    files.at(i).what, files.at(j).what);
        }
    }
    return {};
}

PrintTargets defaultPrintTargets() {
    return printTargetsFor(outputFdfPath());
}

QString unusableTarget(const QString& path) {
    const QFileInfo info(path);
    QString what;
    // A dangling link is tested first because exists() follows the link and reports false for it.
    if (info.isSymLink() && !info.exists())
        what = QStringLiteral("eine Verknüpfung ohne Ziel");
    else if (info.isDir())
        what = QStringLiteral("ein Ordner");
    else if (info.exists() && !info.isFile())
        what = QStringLiteral("ein Gerät oder eine andere besondere Datei");
    return what.isEmpty() ? QString() : failure::printTargetUnusable(QDir::toNativeSeparators(path), what);
}

std::optional<print::FieldValues> contractFieldValues(WizardFields& pages, const ContractRecord& record) {
    // initLEMOFile has already shown its failure, so nothing more is reported here.
    const std::optional<FormDataTemplate> formData = initLEMOFile();
    if (!formData)
        return std::nullopt;
    return fieldValues(formData->fields, printValues(pages, record));
}

namespace {
QString nameOrUnknown(const QString& text) {
    // A name long enough for any real one; the whole file name stays far below every limit.
    const QString part = safeFileName(text.simplified(), QStringLiteral("_")).left(60).trimmed();
    return part.isEmpty() ? QStringLiteral("unbekannt") : part;
}

// "Ausbildungsvertrag_Muster_Max_2026-08-01" and the n-th alternative "..._n".
QString pdfBaseName(WizardFields& pages, int n) {
    // An empty or unparsable start date gives "unbekannt" in place of the date.
    const std::optional<QDate> start = parseDate(pages.page(3).text(control::txtV1von).trimmed());
    QString base = QStringLiteral("Ausbildungsvertrag_") +
                   nameOrUnknown(pages.page(2).text(control::txtAzubiName)) + u'_' +
                   nameOrUnknown(pages.page(2).text(control::txtAzubiVorname)) + u'_' +
                   (start ? start->toString(Qt::ISODate) : QStringLiteral("unbekannt"));
    // The first name has no suffix; the second is "_2", the third "_3".
    if (n > 1)
        base += u'_' + QString::number(n);
    return base;
}
} // namespace

QString contractPdfName(WizardFields& pages) {
    return pdfBaseName(pages, 1) + QStringLiteral(".pdf");
}

QString embeddedContractName(WizardFields& pages, const QString& contractFile) {
    if (contractFile.isEmpty())
        return pdfBaseName(pages, 1) + QStringLiteral(".lemo");
    // A PDF that carries a contract passes on that contract's name. Printing again from the PDF
    // therefore gives the same embedded name, and contractPdfPath finds the same PDF again.
    if (const std::optional<print::EmbeddedContract> carried = print::embeddedContractIn(contractFile))
        return carried->fileName;
    return QFileInfo(contractFile).fileName();
}

print::EmbeddedContract contractToEmbed(WizardFields& pages, const ContractRecord& record,
                                        const QString& contractFile) {
    // What the pages show is what is printed, and so what the PDF carries.
    ContractRecord shown = record;
    // The copy takes the pages' current entries; the caller's record stays as it was passed.
    inVarSpeichern(pages, shown);
    const QString name = embeddedContractName(pages, contractFile);
    if (!contractFile.isEmpty()) {
        std::optional<QByteArray> saved;
        if (std::optional<print::EmbeddedContract> carried = print::embeddedContractIn(contractFile))
            saved = carried->bytes;
        else if (const FileBytes file = readFileUpTo(contractFile, kMaxLemoFileBytes); file.ok())
            saved = file.bytes;
        // The file as saved, with all it holds beyond the record, while it is what the pages show.
        const std::optional<QStringList> lines =
            saved ? lemoLinesFromBytes(*saved, ContractRecord::kLines) : std::nullopt;
        const std::optional<ContractRecord> inFile = lines ? contractFromLines(*lines) : std::nullopt;
        // Only when the saved record's lines equal the pages' lines are the saved bytes embedded,
        // together with whatever the file holds beyond the record.
        if (inFile && inFile->toLines() == shown.toLines())
            return {name, *saved};
    }
    // Otherwise the pages' record is encoded anew as a contract file.
    return {name, encodeLines(shown.toLines(), PlainBytes::Utf8WhenValid)};
}

QString contractPdfPath(WizardFields& pages, const QString& contractFile, const QString& embeddedName) {
    // Without a contract file the PDF goes to the "vertrag" folder in the data folder.
    const QString folder = contractFile.isEmpty() ? datenPfad() + QStringLiteral("/vertrag")
                                                  : QFileInfo(contractFile).absolutePath();
    const auto candidate = [&](int n) {
        return folder + u'/' + pdfBaseName(pages, n) + QStringLiteral(".pdf");
    };
    const auto taken = [](const QString& path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    // The contract's own PDF is looked for among this many namesakes; beyond them only a free name
    // is taken.
    constexpr int kNamesakes = 99;
    QString firstFree;
    // All 99 names are scanned even after a free one turns up, so this contract's PDF at "_3" is
    // reused although "_2" is free. When none of them is the contract's own PDF, the first free
    // name wins.
    for (int n = 1; n <= kNamesakes; ++n) {
        const QString path = candidate(n);
        if (!taken(path)) {
            if (firstFree.isEmpty())
                firstFree = path;
            continue;
        }
        const std::optional<print::EmbeddedContract> carried = print::embeddedContractIn(path);
        // A file that carries another contract, or none, is skipped and so never replaced.
        if (carried && carried->fileName == embeddedName)
            return path;
    }
    // Past 99 only free names are looked for; existing files are no longer opened to check what
    // they carry.
    for (int n = kNamesakes + 1; firstFree.isEmpty(); ++n) {
        if (!taken(candidate(n)))
            firstFree = candidate(n);
    }
    return firstFree;
}

PrintTargets contractPrintTargets(WizardFields& pages, const QString& contractFile,
                                  const QString& embeddedName, bool withFormData) {
    return {withFormData ? outputFdfPath() : QString(), contractPdfPath(pages, contractFile, embeddedName)};
}

bool recordContractState(ContractRecord& record, const QString& contractFile, const QString& key) {
    const QString date = today().toString(Qt::ISODate);
    record.additions.set(key, date);
    // The record has the date in any case. A PDF carrying the contract is not rewritten, and
    // without a file there is nothing more to write.
    if (contractFile.isEmpty() || print::embeddedContractIn(contractFile))
        return true;
    // The file keeps what it holds; only the state is added, whatever the pages show meanwhile.
    const std::optional<QStringList> lines = readLemoLines(contractFile, ContractRecord::kLines);
    // An unreadable or unparsable file returns false, and the file is left as it was.
    std::optional<ContractRecord> saved = lines ? contractFromLines(*lines) : std::nullopt;
    if (!saved)
        return false;
    saved->additions.set(key, date);
    return writeContractLines(*saved, contractFile);
}

print::DocumentInfo contractDocumentInfo(WizardFields& pages) {
    // First name and surname joined by one blank; when both are empty the trim leaves an empty
    // name after the title's word.
    const QString apprentice = (pages.page(2).text(control::txtAzubiVorname).simplified() + u' ' +
                                pages.page(2).text(control::txtAzubiName).simplified())
                                   .trimmed();
    return {QStringLiteral("Berufsausbildungsvertrag ") + apprentice,
            pages.page(1).text(control::txtFirmaName).simplified(), productTitle()};
}

namespace {
HeldOpenProbe& heldOpenProbe() {
    // Created on first use. An empty probe means the system is asked.
    static HeldOpenProbe probe;
    return probe;
}

bool systemSaysHeldOpen([[maybe_unused]] const QString& path) {
#ifdef Q_OS_WIN
    // Asking for the right to delete fails while a program that did not share it holds the file.
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    // Asks only for the right to delete, while sharing everything. The open then fails with a
    // sharing or lock violation only when another handle was opened without delete sharing, which
    // is what would block replacing the file.
    const HANDLE handle =
        CreateFileW(native.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Any other failure, such as missing rights, does not count as held open.
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    }
    CloseHandle(handle);
#endif
    // On other systems, and whenever the open succeeds, the file counts as free.
    return false;
}

bool targetsUsable(const PrintTargets& targets) {
    const QString formCopy = targets.fdf.isEmpty() ? QString() : formCopyPath(targets);
    // The form copy exists only with form data; an empty path is skipped.
    for (const QString& target : {targets.pdf, formCopy, targets.fdf}) {
        if (target.isEmpty())
            continue;
        const QString problem = unusableTarget(target);
        if (!problem.isEmpty()) {
            showFailure(problem);
            return false;
        }
    }
    if (const QString clash = targetClash(targets); !clash.isEmpty()) {
        showFailure(clash);
        return false;
    }
    return true;
}

QString heldOpenText(const QString& path) {
    return QStringLiteral("Die Datei „%1“ ist noch in einem anderen Programm geöffnet, zum Beispiel in einem "
                          "Programm zum Anzeigen von PDF-Dateien, und kann deshalb nicht ersetzt werden.\n"
                          "Bitte schließen Sie die Datei dort.")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

enum class HeldOpenAnswer { TryAgain, OtherName, Stop };

HeldOpenAnswer askAboutHeldFile(const QString& path, bool offerOtherName) {
    QStringList answers{QStringLiteral("Erneut versuchen")};
    if (offerOtherName)
        answers.append(QStringLiteral("Unter anderem Namen speichern"));
    answers.append(QStringLiteral("Abbrechen"));
    // The index of "Abbrechen", which is 1 when no other name is offered and 2 when it is.
    const int stop = int(answers.size()) - 1;
    const int answer =
        askChoice({QStringLiteral("Vertrag erstellen"),
                   heldOpenText(path) + (offerOtherName
                                             ? QStringLiteral(" Danach „Erneut versuchen“ – oder den Vertrag "
                                                              "unter einem anderen Namen speichern.")
                                             : QStringLiteral(" Danach „Erneut versuchen“.")),
                   answers, 0, stop});
    if (answer == 0)
        return HeldOpenAnswer::TryAgain;
    // Answer 1 means another name only when it was offered; otherwise it is "Abbrechen".
    if (offerOtherName && answer == 1)
        return HeldOpenAnswer::OtherName;
    return HeldOpenAnswer::Stop;
}
} // namespace

bool heldOpenElsewhere(const QString& path) {
    // Only an existing regular file can be held open here; a missing target can simply be written.
    if (!QFileInfo(path).isFile())
        return false;
    return heldOpenProbe() ? heldOpenProbe()(path) : systemSaysHeldOpen(path);
}

HeldOpenProbe setHeldOpenProbe(HeldOpenProbe probe) {
    // Returns the previous probe so a test can put it back.
    return std::exchange(heldOpenProbe(), std::move(probe));
}

bool ausdrucken(WizardFields& pages, const ContractRecord& record, const Settings& settings,
                const PrintTargets& requested, int lockWaitMs,
                const std::optional<print::EmbeddedContract>& contract, const OtherPdfName& otherName) {
    PrintTargets targets = requested;
    // The targets are checked before anything is read or stamped, so a bad target fails at once.
    if (!targetsUsable(targets))
        return false;
    const bool withFormData = !targets.fdf.isEmpty();
    const std::optional<FormDataTemplate> formData = initLEMOFile();
    if (!formData)
        return false;
    const std::optional<QByteArray> form =
        readWholeFile(programFile(print::formFileName(print::formVariantForMode(settings.mode))));
    const FdfValues values = printValues(pages, record);
    print::loadFormFonts(programFile(QStringLiteral("fonts")));
    // The same values fill the PDF and, further down, the form data, so both show the same
    // contract.
    const std::optional<QByteArray> finished =
        form ? print::stampForm(*form, fieldValues(formData->fields, values), contractDocumentInfo(pages),
                                contract)
             : std::nullopt;
    // A missing form file and a failed stamp end in the same message.
    if (!finished) {
        showFailure(failure::ausdrucken);
        return false;
    }

    // Each pass takes the lock again; the user's answer below can change targets.pdf and send the
    // loop round again.
    while (true) {
        const QString formCopy = withFormData ? formCopyPath(targets) : QString();
        // Another print into the same folder would mix its files with these: one writes at a time.
        QLockFile lock(datenPfad() + QStringLiteral("/Out_lemo07.lock"));
        // LockFailedError means another print still holds the lock after lockWaitMs; any other
        // error is reported as a lock failure.
        if (!lock.tryLock(lockWaitMs)) {
            if (lock.error() == QLockFile::LockFailedError)
                showMessage(MsgIcon::Exclamation, QStringLiteral("Vertrag erstellen"), failure::printBusy);
            else
                showFailure(failure::printLock);
            return false;
        }
        // Run under the lock, so no other print is writing its journal meanwhile.
        finishInterruptedPrint();
        // A file a viewer holds open would stop the switch half-way: found before anything is
        // replaced, the earlier files stay as they are.
        QString held;
        for (const QString& target : {targets.pdf, formCopy, targets.fdf}) {
            if (!target.isEmpty() && heldOpenElsewhere(target)) {
                held = target;
                break;
            }
        }
        if (held.isEmpty()) {
            // The contract first: on a full disk the largest file fails before the others are written.
            QList<PrintFile> files{{targets.pdf, *finished}};
            if (withFormData)
                files += {{formCopy, *form}, {targets.fdf, fillFdfBytes(formData->bytes, values)}};
            // The lock is released when it goes out of scope on return, after the files are in
            // place.
            return putPrintFilesInPlace(files);
        }
        // Nobody waits for the lock while the user decides.
        lock.unlock();
        if (!otherName) {
            showFailure(heldOpenText(held));
            return false;
        }
        // Another name is offered only when the held file is the contract's PDF; the form data and
        // its copy keep fixed names.
        switch (askAboutHeldFile(held, held == targets.pdf)) {
        case HeldOpenAnswer::TryAgain:
            continue;
        case HeldOpenAnswer::OtherName: {
            const QString other = otherName(targets.pdf);
            if (other.isEmpty())
                return false;
            // The new path is made absolute and checked again, since it could be a folder or clash
            // with the form data or its copy.
            targets.pdf = QFileInfo(other).absoluteFilePath();
            if (!targetsUsable(targets))
                return false;
            continue;
        }
        case HeldOpenAnswer::Stop:
            return false;
        }
    }
}

} // namespace lemo
