#pragma once
// The finished contract as a document that carries its contract: the contract file embedded as an
// attachment, and the document's title, author and creator. Any program that opens the PDF can
// save the attachment; this program reads it back as a contract.
#include <optional>
#include <QByteArray>
#include <QString>

class QPDF;

namespace lemo {
struct ContractRecord;
}

namespace lemo::print {

// The media type the embedded contract file carries; only attachments of this type are read back.
inline constexpr char kContractMediaType[] = "application/x-lemo-vertrag";

struct DocumentInfo {
    QString title;
    QString author;
    QString creator;
};

struct EmbeddedContract {
    QString fileName; // the attachment's name, the contract file's own
    QByteArray bytes; // the contract file as saved
};

// Sets the document information and, when given, attaches the contract (replacing one of the same
// name). Throws what qpdf throws.
void describeDocument(QPDF& pdf, const DocumentInfo& info, const std::optional<EmbeddedContract>& contract);

// The contract a PDF this program made carries; nothing for any other PDF, for a contract
// attachment larger than maxBytes, or for bytes that are no readable PDF.
std::optional<EmbeddedContract> embeddedContract(const QByteArray& pdf, qint64 maxBytes);
// The same for a file, up to the size of a contract file; nothing as well when it cannot be read
// or does not begin like a PDF. (This and loadContractFile in ContractLoad.cpp.)
std::optional<EmbeddedContract> embeddedContractIn(const QString& path);
// Loads the contract at path as loadContractForPages does; a PDF this program made gives the
// contract it carries, any other file is read as a contract file (so another PDF is refused as
// no contract file).
bool loadContractFile(const QString& path, ContractRecord& record);
// The document information of a PDF (empty texts for what it lacks); nothing for no readable PDF.
std::optional<DocumentInfo> documentInfo(const QByteArray& pdf);

} // namespace lemo::print
