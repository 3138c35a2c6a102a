#include "core/ContractFile.h"

#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/TextFile.h"

#include <algorithm>

namespace lemo {

namespace {
constexpr int kVersionLine = 76; // 1-based; "Schulab…" there marks the older layout
constexpr int kAntragStart = ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots +
                             ContractRecord::kVertragSlots; // 54 lines precede the application block

// Copies lines [from, from + cells.size()) into cells; false when the file ends first.
bool readInto(const QStringList& lines, int from, QStringList& cells) {
    for (int i = 0; i < cells.size(); ++i) {
        if (from + i >= lines.size())
            return false;
        cells[i] = lines.at(from + i);
    }
    return true;
}
} // namespace

std::optional<QStringList> readLemoLines(const QString& path, int used) {
    std::optional<QStringList> lines = readLines(path, PlainBytes::Utf8WhenValid);
    if (!lines)
        return lines;
    // Documents users mistake for contracts whose first lines can be plain text.
    for (const QLatin1StringView signature : {QLatin1StringView("%PDF-"), QLatin1StringView("{\\rtf")}) {
        if (!lines->isEmpty() && lines->first().startsWith(signature))
            return std::nullopt;
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(used, lines->size()); ++i) {
        if (!isTextLine(lines->at(i)))
            return std::nullopt;
    }
    return lines;
}

bool VertragSpeichern(const ContractRecord& record, const QString& path) {
    if (writeLinesAtomically(path, record.toLines(), PlainBytes::Utf8WhenValid))
        return true;
    showFailure(failure::VertragSpeichern);
    return false;
}

bool CheckVersion(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, kVersionLine);
    if (!lines || lines->size() < kVersionLine) {
        showFailure(failure::CheckVersion);
        return false;
    }
    return !lines->at(kVersionLine - 1).startsWith(QStringLiteral("Schulab"), Qt::CaseSensitive);
}

LemoFileKind lemoFileKind(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kLines);
    if (lines && lines->size() >= ContractRecord::kBetriebSlots && lines->size() < kAntragStart)
        return LemoFileKind::CompanyTemplate;
    return LemoFileKind::Contract;
}

QStringList antragDefaults() {
    QStringList cells(ContractRecord::kAntragSlots);
    for (const SlotLayout& entry : recordSlots()) {
        if (entry.table == RecordTable::Antrag &&
            (entry.encoding == SlotEncoding::CheckBox || entry.encoding == SlotEncoding::Reserved))
            cells[entry.slot] = QStringLiteral("0");
    }
    return cells;
}

void VertragLaden(const QString& path, ContractRecord& record) {
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kLines);
    if (!lines) {
        showFailure(failure::VertragLaden);
        return;
    }
    if (!readInto(*lines, 0, record.BetriebDaten) ||
        !readInto(*lines, ContractRecord::kBetriebSlots, record.AzubiDaten) ||
        !readInto(*lines, ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots, record.VertragDaten)) {
        showFailure(failure::VertragLaden);
        return;
    }
    if (!CheckVersion(path)) {
        showMessage(MsgIcon::Information, QStringLiteral("Alte Vertragsdatei!"),
                    QStringLiteral("Daten zum 'Antrag auf Eintragung' werden nicht geladen."));
        record.AntragDaten = antragDefaults();
        return;
    }
    if (!readInto(*lines, kAntragStart, record.AntragDaten))
        showFailure(failure::VertragLaden);
}

} // namespace lemo
