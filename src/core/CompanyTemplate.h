#pragma once
// The company template: the ten company slots alone, the same lines that open a contract file.
#include <QString>
#include <QStringList>

namespace lemo {

// Writes slots 0..9 of betrieb; the earlier file stays untouched when writing fails (Fehler 06).
void BetriebVorlageSp(const QStringList& betrieb, const QString& path);
// Reads ten lines into betrieb (Fehler 07 when the file is missing or shorter; lines read stay).
void BetriebVorlageLa(const QString& path, QStringList& betrieb);

} // namespace lemo
