#include "core/RecoveryCopy.h"

#include "core/ContractFile.h"
#include "refdata/Paths.h"

namespace lemo {

QString recoveryCopyPath() {
    return datenPfad() + QStringLiteral("/Wiederherstellung.lemo");
}

bool writeRecoveryCopy(const RecoveryCopy& copy, const QString& path) {
    return writeContractLines(copy.record, {QString::number(copy.page), copy.written.toString(Qt::ISODate)},
                              path);
}

std::optional<RecoveryCopy> readRecoveryCopy(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kLines + 2);
    if (!lines || lines->size() < ContractRecord::kLines + 2)
        return std::nullopt;
    const std::optional<ContractRecord> record = contractFromLines(*lines);
    bool numeric = false;
    const int page = lines->at(ContractRecord::kLines).toInt(&numeric);
    const QDateTime written = QDateTime::fromString(lines->at(ContractRecord::kLines + 1), Qt::ISODate);
    if (!record || !numeric || page < 1 || page > 6 || !written.isValid())
        return std::nullopt;
    return RecoveryCopy{*record, page, written};
}

QString apprenticeName(const ContractRecord& record) {
    const QStringList parts = record.AzubiDaten.at(0).split(u'|');
    const QString name = parts.value(0).trimmed();
    const QString first = parts.value(1).trimmed();
    return (first + u' ' + name).trimmed();
}

} // namespace lemo
