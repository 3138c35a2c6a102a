// The contract a PDF carries, read as the contract file it is. Apart from ContractPdf.cpp, which
// includes qpdf and so compiles as C++17: the contract record needs C++20.
#include "core/ContractFile.h"
#include "print/ContractPdf.h"
#include "refdata/TextFile.h"

namespace lemo::print {

namespace {
// A PDF this program made is a few hundred kilobytes; a file far beyond that is not read whole.
constexpr qint64 kMaxPdfBytes = 64 * 1024 * 1024;
} // namespace

std::optional<EmbeddedContract> embeddedContractIn(const QString& path) {
    const FileBytes file = readFileUpTo(path, kMaxPdfBytes);
    if (!file.ok())
        return std::nullopt;
    return embeddedContract(file.bytes, kMaxLemoFileBytes);
}

bool loadContractFile(const QString& path, ContractRecord& record) {
    std::optional<QByteArray> carried;
    if (const std::optional<EmbeddedContract> embedded = embeddedContractIn(path))
        carried = embedded->bytes;
    return loadContractForPages(path, record, carried);
}

} // namespace lemo::print
