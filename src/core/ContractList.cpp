#include "core/ContractList.h"

#include "core/ContractAdditions.h"
#include "core/ContractFile.h"
#include "core/ContractRecord.h"
#include "refdata/TextFile.h"

#include <algorithm>
#include <QDate>
#include <QDir>
#include <QFile>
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

} // namespace

QString contractStateText(const QString& status, const QString& printed, const QString& sent) {
    if (!sent.isEmpty())
        return QStringLiteral("versendet am ") + dayText(sent);
    if (!printed.isEmpty())
        return QStringLiteral("gedruckt am ") + dayText(printed);
    return status;
}

namespace {
// The entry of the file info describes; the info comes from the folder listing, so the file is
// asked about once.
std::optional<ContractListEntry> readEntry(const QFileInfo& info) {
    // A FIFO would wait for a writer; a folder or device is no file either.
    if (!info.isFile() || info.size() > kMaxLemoFileBytes)
        return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(kMaxLemoFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxLemoFileBytes)
        return std::nullopt;
    const QStringList lines = splitLines(decodeText(bytes, PlainBytes::Utf8WhenValid));
    if (lines.size() < kLeastContractLines)
        return std::nullopt;
    for (int i = 0; i < kLeastContractLines; ++i) {
        if (!isTextLine(lines.at(i)))
            return std::nullopt;
    }
    ContractListEntry entry;
    entry.path = info.filePath();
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
    entry.modified = info.lastModified();
    return entry;
}
} // namespace

std::optional<ContractListEntry> readContractListEntry(const QString& path) {
    return readEntry(QFileInfo(path));
}

QList<ContractListEntry> listContracts(const QString& folder, const QStringList& others) {
    const QDir dir(folder);
    QFileInfoList files = dir.entryInfoList({QStringLiteral("*.lemo")}, QDir::Files | QDir::Readable);
    // The folder's own files are named through the folder's real path; only the few others
    // need resolving one by one to be recognised as one of them.
    QSet<QString> seen;
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const QFileInfo& info : std::as_const(files))
        seen.insert(real + u'/' + info.fileName());
    for (const QString& path : others) {
        if (const QString key = QFileInfo(path).canonicalFilePath(); !key.isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            files.append(QFileInfo(path));
        }
    }
    QList<ContractListEntry> entries;
    entries.reserve(files.size());
    for (const QFileInfo& info : std::as_const(files)) {
        if (std::optional<ContractListEntry> entry = readEntry(info))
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
