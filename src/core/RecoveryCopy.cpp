/*
 * Saves and restores a recovery copy: the contract record plus the wizard page the user was on and
 * the time of writing, both stored under additions keys in the usual contract-line format. Reading
 * returns the copy only when the record and its additions parse, the page is 1..6 and the time is
 * a valid ISO date; anything else gives nullopt. A copy with no additions marker is still read
 * from the two plain lines after the record. apprenticeName builds a display name from the
 * apprentice's first record slot.
 */
#include "core/RecoveryCopy.h"

#include "core/ContractFile.h"
#include "refdata/Paths.h"

namespace lemo {

QString recoveryCopyPath() {
    return datenPfad() + QStringLiteral("/Wiederherstellung.lemo");
}

namespace {
// Under ContractAdditions::kRecoveryPrefix, so a contract loaded from the copy leaves them.
const QString kPageKey = QStringLiteral("Wiederherstellung.Seite");
const QString kWrittenKey = QStringLiteral("Wiederherstellung.Zeitpunkt");
} // namespace

bool writeRecoveryCopy(const RecoveryCopy& copy, const QString& path) {
    // Works on a copy, so the caller's record does not gain the two keys.
    ContractRecord record = copy.record;
    record.additions.set(kPageKey, QString::number(copy.page));
    record.additions.set(kWrittenKey, copy.written.toString(Qt::ISODate));
    return writeContractLines(record, path);
}

std::optional<RecoveryCopy> readRecoveryCopy(const QString& path) {
    const std::optional<QStringList> lines = readLemoLines(path, ContractRecord::kLines + 2);
    if (!lines)
        return std::nullopt;
    const auto [additions, defect] =
        ContractAdditions::fromLines(lines->mid(ContractRecord::kLines), ContractRecord::kLines + 1);
    std::optional<ContractRecord> record = contractFromLines(*lines);
    if (!record || defect)
        return std::nullopt;
    QString pageText = additions.value(kPageKey);
    QString writtenText = additions.value(kWrittenKey);
    // A copy written before the additions existed holds both on the two lines after the 93.
    if (pageText.isEmpty() && lines->size() >= ContractRecord::kLines + 2 &&
        ContractAdditions::markerIndex(*lines) < 0) {
        pageText = lines->at(ContractRecord::kLines);
        writtenText = lines->at(ContractRecord::kLines + 1);
    }
    bool numeric = false;
    const int page = pageText.toInt(&numeric);
    const QDateTime written = QDateTime::fromString(writtenText, Qt::ISODate);
    // A page such as "7" or "abc", or a time that does not parse, rejects the whole copy.
    if (!numeric || page < 1 || page > 6 || !written.isValid())
        return std::nullopt;
    return RecoveryCopy{*record, page, written};
}

QString apprenticeName(const ContractRecord& record) {
    // Slot 0 holds name and first name joined with "|": "A|B" gives "B A", and "A" alone gives "A"
    // because the final trim drops the leading blank.
    const QStringList parts = record.AzubiDaten.at(0).split(u'|');
    const QString name = parts.value(0).trimmed();
    const QString first = parts.value(1).trimmed();
    return (first + u' ' + name).trimmed();
}

} // namespace lemo
