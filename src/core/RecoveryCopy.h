#pragma once
// The contract being typed, kept beside the user's data so that a crash, a power loss or the end
// of the session loses nothing. The copy is a contract file (it loads as one) whose additions
// also say on which input page the user was and when it was written.
#include "core/ContractRecord.h"

#include <optional>
#include <QDateTime>

namespace lemo {

struct RecoveryCopy {
    ContractRecord record;
    int page = 1; // the input page 1..6 the user was on
    QDateTime written;
};

// DatenPfad/Wiederherstellung.lemo: outside vertrag/, so it never stands in for a saved contract.
QString recoveryCopyPath();
// Replaces the copy only once the new one is complete; no message, the typing goes on either way.
bool writeRecoveryCopy(const RecoveryCopy& copy, const QString& path);
// nullopt when there is no copy or it is no complete one.
std::optional<RecoveryCopy> readRecoveryCopy(const QString& path);
// "Vorname Name" of the apprentice as the offer to restore names them; empty before any was typed.
QString apprenticeName(const ContractRecord& record);

} // namespace lemo
