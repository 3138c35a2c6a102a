#pragma once
// The contract file (*.lemo): the 93 slots of the record, one per line, then the additions
// ("Schlüssel=Wert" lines after a marker, see ContractAdditions). Files of an older layout are
// recognised by line 76 and bring no application data.
#include "core/ContractRecord.h"

#include <optional>
#include <QByteArray>

namespace lemo {

// Writes the four tables; the earlier file stays untouched when writing fails (Fehler 08).
// True when the file was written, so callers do not go on as if an unsaved contract were saved.
bool VertragSpeichern(const ContractRecord& record, const QString& path);
// The record as VertragSpeichern writes it, without a message.
bool writeContractLines(const ContractRecord& record, const QString& path);
// Reads path into record (Fehler 09 on a missing or short file, saying which; the slots read so
// far stay). True when the contract loaded, an older layout included; false after a failure box.
// contents, when given, is the contract file's content found inside path (a PDF that carries
// it); the messages still name path.
bool VertragLaden(const QString& path, ContractRecord& record,
                  const std::optional<QByteArray>& contents = {});
// The one loader of a contract that goes onto the pages (main menu, "lemo check", "lemo print"):
// VertragLaden, and a line the pages cannot show (a check box that holds no number) fails the
// load too, naming the line and what it should hold. The record changes only when it loaded.
bool loadContractForPages(const QString& path, ContractRecord& record,
                          const std::optional<QByteArray>& contents = {});
// True for the current layout; false for an older file or when 76 lines cannot be read (Fehler 41).
bool CheckVersion(const QString& path);

// Why a file chosen as a contract or company template cannot be used.
enum class LemoFileProblem {
    None,
    Missing,
    Unreadable,  // an error while reading
    NotAFile,    // a folder, FIFO or device
    NotReadable, // no read permission
    NotLemo,     // over kMaxLemoFileBytes, binary, or a PDF or RTF document
};
// Contracts and templates are a few kilobytes; anything over this is no file of ours and is not
// read whole.
constexpr qint64 kMaxLemoFileBytes = 1024 * 1024;

// The lines of a contract or company template; nullopt when the file cannot be read or one of
// the first `used` lines is no line of text (noise), or it begins like a PDF or RTF document:
// that is no file of ours. UTF-8 without a mark, as other editors save it, is recognised.
// problem, when given, tells why there are no lines.
std::optional<QStringList> readLemoLines(const QString& path, int used, LemoFileProblem* problem = nullptr);
// The same for the bytes of such a file.
std::optional<QStringList> lemoLinesFromBytes(const QByteArray& bytes, int used,
                                              LemoFileProblem* problem = nullptr);
// A loader's failure text: its first line, then the hint that fits the problem.
QString loadFailureText(const QString& firstLine, LemoFileProblem problem, const QString& path,
                        const QString& notLemoHint);
// The record of a current-layout contract's lines; nullopt when there are fewer than 93 or a
// line of the additions is no "Schlüssel=Wert".
std::optional<ContractRecord> contractFromLines(const QStringList& lines);

// Contracts and company templates share the extension: a readable file of 10 to 53 lines can
// only be a template (a contract has at least the 54 lines before the application block).
enum class LemoFileKind { Contract, CompanyTemplate };
LemoFileKind lemoFileKind(const QString& path);

// The application slots as an older file leaves them: "0" for check boxes and slot 33.
QStringList antragDefaults();

} // namespace lemo
