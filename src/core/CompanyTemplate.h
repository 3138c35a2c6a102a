#pragma once
// The company template: the ten company slots, the same lines that open a contract file, then
// the company's own data from the application pages (chamber, guild, trainer, company figures).
// A template of ten lines alone still loads; a contract file loads as a template too.
#include "core/ContractAdditions.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lemo {

// The application slots (AntragDaten) that belong to the company rather than to one contract,
// in the order a template holds them after its ten lines.
const QList<int>& companyApplicationSlots();

// The keys after the lines that belong to the company: its Betriebsnummer and chamber number, the
// trainer's sex and qualification.
const QStringList& companyAdditionKeys();

// Writes slots 0..9 of betrieb, then, when antrag (the application table) is given, its company
// slots. The earlier file stays untouched when writing fails (Fehler 06).
// The company keys of additions follow in the part that contract files use.
void BetriebVorlageSp(const QStringList& betrieb, const QString& path, const QStringList& antrag = {},
                      const ContractAdditions& additions = {});
// Reads ten lines into betrieb (Fehler 07 when the file is missing or shorter; lines read stay).
// With antrag, its company slots come from the lines after the ten, or from a contract file's
// application lines; true when the file held them (antrag is left alone otherwise).
// With additions, they receive the file's company keys (a contract file's too); an unreadable
// part gives none.
bool BetriebVorlageLa(const QString& path, QStringList& betrieb, QStringList* antrag = nullptr,
                      ContractAdditions* additions = nullptr);

} // namespace lemo
