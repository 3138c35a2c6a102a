#pragma once
// The contract file (*.lemo): the 93 slots of the record, one per line. Files of an older
// layout are recognised by line 76 and bring no application data.
#include "core/ContractRecord.h"

#include <optional>

namespace lemo {

// Writes the four tables; the earlier file stays untouched when writing fails (Fehler 08).
// True when the file was written, so callers do not go on as if an unsaved contract were saved.
bool VertragSpeichern(const ContractRecord& record, const QString& path);
// Reads path into record (Fehler 09 on a missing or short file; the slots read so far stay).
void VertragLaden(const QString& path, ContractRecord& record);
// True for the current layout; false for an older file or when 76 lines cannot be read (Fehler 41).
bool CheckVersion(const QString& path);

// The lines of a contract or company template; nullopt when the file cannot be read or one of
// the first `used` lines is no line of text (noise), or it begins like a PDF or RTF document:
// that is no file of ours. UTF-8
// without a mark, as other editors save it, is recognised.
std::optional<QStringList> readLemoLines(const QString& path, int used);

// Contracts and company templates share the extension: a readable file of 10 to 53 lines can
// only be a template (a contract has at least the 54 lines before the application block).
enum class LemoFileKind { Contract, CompanyTemplate };
LemoFileKind lemoFileKind(const QString& path);

// The application slots as an older file leaves them: "0" for check boxes and slot 33.
QStringList antragDefaults();

} // namespace lemo
