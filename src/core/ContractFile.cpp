#include "core/ContractFile.h"

#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextFile.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

namespace lemo {

namespace {
constexpr int kVersionLine = 76; // 1-based; "Schulab…" there marks the older layout
// The application block starts right after the company, trainee and contract tables;
// ContractRecord::kLines is the end of the whole fixed part.
constexpr int kAntragStart = ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots +
                             ContractRecord::kVertragSlots; // 54 lines precede the application block
const QString kOlderLayoutMark = QStringLiteral("Schulab");
const QString kAdditionLineExpected = QStringLiteral("eine Zeile „Schlüssel=Wert“");

// What a file's additions say of its contract: a recovery copy's own keys are left behind.
ContractAdditions contractAdditionsOnly(ContractAdditions additions) {
    // The entries are copied first because remove changes the list being walked.
    const QList<std::pair<QString, QString>> entries = additions.entries();
    for (const auto& entry : entries) {
        if (entry.first.startsWith(ContractAdditions::kRecoveryPrefix))
            additions.remove(entry.first);
    }
    return additions;
}

// Copies lines [from, from + cells.size()) into cells; false when the file ends first.
bool readInto(const QStringList& lines, int from, QStringList& cells) {
    // The size of cells, set by the caller, decides how many lines are copied; when the file ends
    // early, the cells before that point are already overwritten.
    for (int i = 0; i < cells.size(); ++i) {
        if (from + i >= lines.size())
            return false;
        cells[i] = lines.at(from + i);
    }
    return true;
}
} // namespace

std::optional<QStringList> readLemoLines(const QString& path, int used, LemoFileProblem* problem) {
    // The reason is stored only when the caller passed a pointer.
    const auto fail = [&](LemoFileProblem why) -> std::optional<QStringList> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const FileBytes file = readFileUpTo(path, kMaxLemoFileBytes);
    switch (file.failure) {
    case ReadFailure::None:
        return lemoLinesFromBytes(file.bytes, used, problem);
    case ReadFailure::NotAFile:
        return fail(LemoFileProblem::NotAFile);
    case ReadFailure::NotReadable:
        return fail(LemoFileProblem::NotReadable);
    case ReadFailure::TooLarge:
        // A file over the size limit is reported as not a LEMO file rather than as unreadable.
        return fail(LemoFileProblem::NotLemo);
    case ReadFailure::Missing:
        return fail(LemoFileProblem::Missing);
    case ReadFailure::Failed:
        return fail(LemoFileProblem::Unreadable);
    }
    // Reached only for a value outside the listed cases.
    return fail(LemoFileProblem::Unreadable);
}

std::optional<QStringList> lemoLinesFromBytes(const QByteArray& bytes, int used, LemoFileProblem* problem) {
    const auto fail = [&](LemoFileProblem why) -> std::optional<QStringList> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    // Checked again because bytes handed in directly, as VertragLaden's contents, never passed
    // readFileUpTo's limit.
    if (bytes.size() > kMaxLemoFileBytes)
        return fail(LemoFileProblem::NotLemo);
    QStringList lines = splitLines(decodeText(bytes, PlainBytes::Utf8WhenValid));
    // Documents users mistake for contracts whose first lines can be plain text.
    for (const QLatin1StringView signature : {QLatin1StringView("%PDF-"), QLatin1StringView("{\\rtf")}) {
        if (!lines.isEmpty() && lines.first().startsWith(signature))
            return fail(LemoFileProblem::NotLemo);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(used, lines.size()); ++i) {
        if (!isTextLine(lines.at(i)))
            return fail(LemoFileProblem::NotLemo);
    }
    // On success the problem is reset to None, so a reused variable holds no stale reason.
    if (problem)
        *problem = LemoFileProblem::None;
    return lines;
}

QString loadFailureText(const QString& firstLine, LemoFileProblem problem, const QString& path,
                        const QString& notLemoHint) {
    // The message shows the absolute path with the platform's separators, whatever form the caller
    // passed.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    switch (problem) {
    case LemoFileProblem::NotAFile:
        return firstLine + u'\n' + failure::kNotAFile.arg(shown);
    case LemoFileProblem::NotReadable:
        return firstLine + u'\n' + failure::kNoReadPermission.arg(shown);
    case LemoFileProblem::NotLemo:
        return firstLine + u'\n' + notLemoHint.arg(shown);
    case LemoFileProblem::Missing:
        return firstLine + u'\n' + failure::kFileMissing.arg(shown);
    case LemoFileProblem::None:
    // None and Unreadable share the general "could not be read" text.
    case LemoFileProblem::Unreadable:
        break;
    }
    return firstLine + u'\n' + failure::kNotRead.arg(shown);
}

// Unlike VertragLaden, this shows no message and does not test the older layout; any table cut
// short or any bad additions line gives nullopt.
std::optional<ContractRecord> contractFromLines(const QStringList& lines) {
    ContractRecord record;
    if (!readInto(lines, 0, record.BetriebDaten) ||
        !readInto(lines, ContractRecord::kBetriebSlots, record.AzubiDaten) ||
        !readInto(lines, ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots, record.VertragDaten) ||
        !readInto(lines, kAntragStart, record.AntragDaten))
        return std::nullopt;
    auto [additions, defect] =
        ContractAdditions::fromLines(lines.mid(ContractRecord::kLines), ContractRecord::kLines + 1);
    if (defect)
        return std::nullopt;
    record.additions = contractAdditionsOnly(std::move(additions));
    return record;
}

bool writeContractLines(const ContractRecord& record, const QString& path) {
    return writeLinesAtomically(path, record.toLines(), PlainBytes::Utf8WhenValid);
}

bool VertragSpeichern(const ContractRecord& record, const QString& path) {
    if (writeContractLines(record, path))
        return true;
    // Only a failed write shows the message; writeContractLines lets callers save without any
    // message.
    showFailure(failure::VertragSpeichern);
    return false;
}

// False both for the older layout and for a file that cannot be read or is shorter than 76 lines;
// only the latter shows Fehler output.
bool CheckVersion(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, kVersionLine);
    if (!lines || lines->size() < kVersionLine) {
        showFailure(failure::CheckVersion);
        return false;
    }
    return !lines->at(kVersionLine - 1).startsWith(kOlderLayoutMark, Qt::CaseSensitive);
}

LemoFileKind lemoFileKind(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kLines);
    const qsizetype marker = lines ? ContractAdditions::markerIndex(*lines) : -1;
    // Lines after the marker do not count, so a template of 10 company lines plus additions counts
    // 10.
    const qsizetype count = lines ? (marker >= 0 ? marker : lines->size()) : 0;
    // From kBetriebSlots up to the application start the file is a template; everything else,
    // including a file that cannot be read, is treated as a contract.
    if (lines && count >= ContractRecord::kBetriebSlots && count < kAntragStart)
        return LemoFileKind::CompanyTemplate;
    return LemoFileKind::Contract;
}

QStringList antragDefaults() {
    QStringList cells(ContractRecord::kAntragSlots);
    for (const SlotLayout& entry : recordSlots()) {
        // Check boxes and reserved slots start as "0"; all other application cells stay empty.
        if (entry.table == RecordTable::Antrag &&
            (entry.encoding == SlotEncoding::CheckBox || entry.encoding == SlotEncoding::Reserved))
            cells[entry.slot] = QStringLiteral("0");
    }
    return cells;
}

bool VertragLaden(const QString& path, ContractRecord& record, const std::optional<QByteArray>& contents) {
    LemoFileProblem problem = LemoFileProblem::None;
    // With contents given, the bytes are used instead of the file, and path only names the file in
    // messages.
    std::optional<QStringList> lines = contents
                                           ? lemoLinesFromBytes(*contents, ContractRecord::kLines, &problem)
                                           : readLemoLines(path, ContractRecord::kLines, &problem);
    if (!lines) {
        showFailure(loadFailureText(failure::VertragLadenHead, problem, path, failure::kNoContractFile));
        return false;
    }
    // A template's additions follow its company lines: they are no lines of a contract.
    const qsizetype marker = ContractAdditions::markerIndex(*lines);
    const QStringList additionLines =
        marker >= ContractRecord::kLines ? lines->mid(ContractRecord::kLines) : QStringList();
    if (marker >= 0)
        lines->resize(std::min<qsizetype>(marker, ContractRecord::kLines));
    // Says how the file ends early: a company template has only the company lines.
    const auto endsEarly = [&] {
        const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        const qsizetype count = lines->size();
        // For example, 10 lines give the template message, while 40 or 60 lines give the truncated
        // message with that count.
        showFailure(count >= ContractRecord::kBetriebSlots && count < kAntragStart
                        ? failure::contractIsTemplate(shown)
                        : failure::contractTruncated(shown, count));
        return false;
    };
    // These copy straight into record, so a failure leaves it partly filled; loadContractForPages
    // works on a copy for that reason.
    if (!readInto(*lines, 0, record.BetriebDaten) ||
        !readInto(*lines, ContractRecord::kBetriebSlots, record.AzubiDaten) ||
        !readInto(*lines, ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots, record.VertragDaten))
        return endsEarly();
    // Without line 76 the layout is unknown: that file is cut short, not an older contract.
    if (lines->size() < kVersionLine) {
        // The application cells the short file does hold are still copied before the error is
        // reported.
        readInto(*lines, kAntragStart, record.AntragDaten);
        return endsEarly();
    }
    // An older-layout file loads with its first three tables, default application cells and no
    // additions, after an information message.
    if (lines->at(kVersionLine - 1).startsWith(kOlderLayoutMark, Qt::CaseSensitive)) {
        showMessage(MsgIcon::Information, QStringLiteral("Alte Vertragsdatei!"),
                    QStringLiteral("Daten zum 'Antrag auf Eintragung' werden nicht geladen."));
        record.AntragDaten = antragDefaults();
        record.additions = {};
        return true;
    }
    if (!readInto(*lines, kAntragStart, record.AntragDaten))
        return endsEarly();
    auto [additions, defect] = ContractAdditions::fromLines(additionLines, ContractRecord::kLines + 1);
    // A bad additions line rejects the whole file and names the line, what was found and the
    // "Schlüssel=Wert" expected.
    if (defect) {
        showFailure(failure::contractLineDamaged(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                                 defect->line, defect->found, kAdditionLineExpected));
        return false;
    }
    record.additions = contractAdditionsOnly(std::move(additions));
    return true;
}

bool loadContractForPages(const QString& path, ContractRecord& record,
                          const std::optional<QByteArray>& contents) {
    // Works on a copy, so record changes only when both the load and the slot check succeed.
    ContractRecord read = record;
    if (!VertragLaden(path, read, contents))
        return false;
    // The first defect firstSlotDefect reports is shown with its line, its content and what was
    // expected there.
    if (const std::optional<SlotDefect> defect = firstSlotDefect(read)) {
        showFailure(failure::contractLineDamaged(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                                                 defect->line, defect->found, defect->expected));
        return false;
    }
    record = read;
    return true;
}

} // namespace lemo
