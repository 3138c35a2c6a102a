#pragma once
// The contract record: four tables of text that the contract file and the company template
// store line by line. Every slot is text; option groups hold state names, check boxes "0"/"1",
// compound fields their parts joined with "|". Values that came after the 93 lines are in
// additions, by key.
#include "core/ContractAdditions.h"

#include <QString>
#include <QStringList>

namespace lemo {

struct ContractRecord {
    static constexpr int kBetriebSlots = 10;
    static constexpr int kAzubiSlots = 11;
    static constexpr int kVertragSlots = 33;
    static constexpr int kAntragSlots = 39;
    static constexpr int kLines = kBetriebSlots + kAzubiSlots + kVertragSlots + kAntragSlots; // 93

    QStringList BetriebDaten = QStringList(kBetriebSlots);
    QStringList AzubiDaten = QStringList(kAzubiSlots);
    QStringList VertragDaten = QStringList(kVertragSlots);
    QStringList AntragDaten = QStringList(kAntragSlots);
    ContractAdditions additions;

    // The four tables one after the other, then the additions, as the contract file holds them.
    QStringList toLines() const;
    bool operator==(const ContractRecord&) const = default;
};

// Additions is no table of lines: its slots are found by key.
enum class RecordTable { Betrieb, Azubi, Vertrag, Antrag, Additions };

// One of the four tables of lines (not Additions).
QStringList& table(ContractRecord& record, RecordTable which);
const QStringList& table(const ContractRecord& record, RecordTable which);

} // namespace lemo
