#include "core/ContractList.h"

#include "core/ContractAdditions.h"
#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "refdata/TextFile.h"

#include <algorithm>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace lemo {

namespace {
// Line indexes of what the list shows.
constexpr int kApprenticeLine = ContractRecord::kBetriebSlots; // "Name|Vorname"
constexpr int kOccupationLine =
    ContractRecord::kBetriebSlots + ContractRecord::kAzubiSlots; // first contract slot
constexpr int kStartLine = kOccupationLine + 7;
// The lines before the application data: fewer make a company template, not a contract.
constexpr int kLeastContractLines = kOccupationLine + ContractRecord::kVertragSlots;

QString dayText(const QString& isoDate) {
    const QDate day = QDate::fromString(isoDate, Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : isoDate;
}

QString key(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

QString contractStateText(const QString& status, const QString& printed, const QString& sent) {
    if (!sent.isEmpty())
        return QStringLiteral("versendet am ") + dayText(sent);
    if (!printed.isEmpty())
        return QStringLiteral("gedruckt am ") + dayText(printed);
    return status;
}

std::optional<ContractListEntry> readContractListEntry(const QString& path) {
    const FileBytes file = readFileUpTo(path, kMaxLemoFileBytes);
    if (!file.ok())
        return std::nullopt;
    const QStringList lines = splitLines(decodeText(file.bytes, PlainBytes::Utf8WhenValid));
    if (lines.size() < kLeastContractLines)
        return std::nullopt;
    for (int i = 0; i < kLeastContractLines; ++i) {
        if (!isTextLine(lines.at(i)))
            return std::nullopt;
    }
    ContractListEntry entry;
    entry.path = path;
    const QStringList name = lines.at(kApprenticeLine).split(u'|');
    entry.apprentice = QStringList{name.value(1), name.value(0)}.join(u' ').trimmed();
    entry.occupation = lines.at(kOccupationLine).trimmed();
    entry.start = lines.at(kStartLine).trimmed();
    if (lines.size() > ContractRecord::kLines) {
        const ContractAdditions additions =
            ContractAdditions::fromLines(lines.mid(ContractRecord::kLines), ContractRecord::kLines + 1).first;
        entry.state = contractStateText(additions.value(u"Status"), additions.value(u"Gedruckt"),
                                        additions.value(u"Versendet"));
    }
    entry.modified = QFileInfo(path).lastModified();
    return entry;
}

QList<ContractListEntry> listContracts(const QString& folder, const QStringList& others) {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.lemo")}, QDir::Files | QDir::Readable))
        paths.append(dir.filePath(name));
    paths.append(others);
    QList<ContractListEntry> entries;
    entries.reserve(paths.size());
    QSet<QString> seen;
    for (const QString& path : std::as_const(paths)) {
        if (seen.contains(key(path)))
            continue;
        seen.insert(key(path));
        if (std::optional<ContractListEntry> entry = readContractListEntry(path))
            entries.append(std::move(*entry));
    }
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const ContractListEntry& a, const ContractListEntry& b) { return a.modified > b.modified; });
    return entries;
}

QStringList recentContracts(const QString& listFile) {
    const FileBytes file = readFileUpTo(listFile, 64 * 1024);
    if (!file.ok())
        return {};
    QStringList paths;
    for (const QString& line : splitLines(decodeText(file.bytes, PlainBytes::Utf8WhenValid))) {
        if (!line.isEmpty() && isTextLine(line) && !paths.contains(line))
            paths.append(line);
    }
    return paths.mid(0, kRecentContracts);
}

bool rememberContract(const QString& listFile, const QString& path) {
    QStringList paths = recentContracts(listFile);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    return writeLinesAtomically(listFile, paths.mid(0, kRecentContracts), PlainBytes::Utf8WhenValid);
}

} // namespace lemo
