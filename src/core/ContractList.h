#pragma once
// What the main menu's contract list shows of each contract file, read from the few lines it
// needs (apprentice, occupation, start and the additions), and the short list of contracts
// opened or saved outside the contract folder.
#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

struct ContractListEntry {
    QString path;
    QString apprentice; // "Vorname Name"
    QString occupation;
    QString start;
    QString state; // "Entwurf", "vollständig", "gedruckt am 30.06.2026", "versendet am …"; empty: unknown
    QDateTime modified;
};

// The list's view of a contract file; nullopt for a file that is no contract.
std::optional<ContractListEntry> readContractListEntry(const QString& path);
// The state as the list says it: sent before printed before the saved state.
QString contractStateText(const QString& status, const QString& printed, const QString& sent);
// Every *.lemo of folder and the other files, each once, newest (last changed) first; files that
// are gone or no contracts are left out.
QList<ContractListEntry> listContracts(const QString& folder, const QStringList& others);

// The contracts opened or saved outside the contract folder, most recent first.
QStringList recentContracts(const QString& listFile);
// Puts path first in the list file (it keeps the most recent ones); false when it cannot be
// written, which costs only the list entry.
bool rememberContract(const QString& listFile, const QString& path);
// How many recent contracts the list file keeps.
constexpr int kRecentContracts = 20;

} // namespace lemo
