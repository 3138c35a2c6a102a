/*
 * Writes and reads the lemo.upd layout and turns a downloaded package into files on disk.
 * parsePackage only slices views into the package bytes. checkedPackageFiles checks every name and
 * turns the views into named files. unpackPackage hands the files to switchInFiles; when that
 * fails, it works out whether the disk was too full, so that the two failures get different
 * messages.
 */
#include "update/UpdatePackage.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Windows1252.h"

#include <algorithm>
#include <QStorageInfo>
#include <QtEndian>

namespace lemo {

namespace {

constexpr qsizetype kFieldLength = 4;

void appendField(QByteArray& out, const QByteArray& field) {
    char length[kFieldLength];
    // Each length is four bytes little-endian, whatever the host's byte order.
    qToLittleEndian<quint32>(static_cast<quint32>(field.size()), length);
    out.append(length, kFieldLength);
    out.append(field);
}

// Reads one length-prefixed field that must end at or before limit.
std::optional<QByteArrayView> readField(QByteArrayView data, qsizetype& pos, qsizetype limit) {
    // Both checks keep reads within limit. With limit 10 and pos 0, a length of 7 leaves pos at 4,
    // and 7 > 6 refuses it. The comparison is done in unsigned 64 bits, so no length can wrap.
    if (limit - pos < kFieldLength)
        return std::nullopt;
    const quint32 length = qFromLittleEndian<quint32>(data.data() + pos);
    pos += kFieldLength;
    if (length > quint64(limit - pos))
        return std::nullopt;
    const QByteArrayView field = data.sliced(pos, length);
    pos += length;
    return field;
}

bool isDeviceName(const QString& name) {
    // Windows opens a device for these, whatever the extension.
    const QString stem = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QStringList fixed{QStringLiteral("CON"),    QStringLiteral("PRN"),
                                   QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                   QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (fixed.contains(stem))
        return true;
    return stem.size() == 4 &&
           (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT"))) &&
           stem.at(3).isDigit();
}

bool hasForbiddenCharacter(const QString& name) {
    for (const QChar c : name) {
        // Control characters and the characters Windows reserves in file names make a name
        // unusable.
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            return true;
    }
    return false;
}

} // namespace

QByteArray buildPackage(const QList<PackageEntry>& entries) {
    QByteArray out;
    for (const PackageEntry& entry : entries) {
        appendField(out, entry.name);
        appendField(out, entry.content);
    }
    char trailer[kFieldLength];
    // An empty list gives trailer -1, which parsePackage refuses, so only packages with at least
    // one entry read back.
    qToLittleEndian<qint32>(static_cast<qint32>(entries.size() - 1), trailer);
    out.append(trailer, kFieldLength);
    return out;
}

std::optional<QList<PackageEntryView>> parsePackage(QByteArrayView data) {
    if (data.size() < kFieldLength)
        return std::nullopt;
    const qsizetype bodyEnd = data.size() - kFieldLength;
    const qint32 highest = qFromLittleEndian<qint32>(data.data() + bodyEnd);
    if (highest < 0)
        return std::nullopt;
    // Every entry takes at least its two length fields.
    const qint64 count = qint64(highest) + 1;
    // count is bounded before reserve, so a large trailer cannot request a huge list. A 20-byte
    // package leaves a 16-byte body, which holds at most two entries.
    if (count > bodyEnd / (2 * kFieldLength))
        return std::nullopt;
    QList<PackageEntryView> entries;
    entries.reserve(count);
    qsizetype pos = 0;
    for (qint64 i = 0; i < count; ++i) {
        const std::optional<QByteArrayView> name = readField(data, pos, bodyEnd);
        const std::optional<QByteArrayView> content = name ? readField(data, pos, bodyEnd) : std::nullopt;
        if (!content)
            return std::nullopt;
        entries.append({*name, *content});
    }
    // Bytes between the last entry and the trailer make the package invalid.
    if (pos != bodyEnd)
        return std::nullopt;
    return entries;
}

bool isPlainFileName(const QString& name) {
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") &&
           !hasForbiddenCharacter(name) && !isDeviceName(name) && !name.endsWith(u'.') &&
           !name.endsWith(u' ');
}

std::optional<QString> packageFileName(QByteArrayView rawName) {
    const QString whole = fromWindows1252(rawName);
    // lastIndexOf gives -1 when there is no backslash, so the whole name is kept. "bin\lemo.e32"
    // becomes "lemo.e32", while a "/" stays in the name and fails the check.
    const QString name = whole.mid(whole.lastIndexOf(u'\\') + 1);
    if (!isPlainFileName(name))
        return std::nullopt;
    return name;
}

std::optional<QList<NewFile>> checkedPackageFiles(QByteArrayView package, const QString& programEntry) {
    const std::optional<QList<PackageEntryView>> entries = parsePackage(package);
    if (!entries)
        return std::nullopt;
    QList<NewFile> files;
    QStringList seen;
    for (const PackageEntryView& entry : *entries) {
        const std::optional<QString> name = packageFileName(entry.name);
        // Windows does not tell names apart by case: two entries would land in one file.
        if (!name || seen.contains(*name, Qt::CaseInsensitive))
            return std::nullopt;
        seen.append(*name);
        files.append({*name, entry.content});
    }
    // The program file must be among the entries, compared without regard to case.
    if (!seen.contains(programEntry, Qt::CaseInsensitive))
        return std::nullopt;
    return files;
}

bool unpackPackage(QByteArrayView package, const QString& targetFolder, const QString& programEntry,
                   const SwitchInterruption& interruption) {
    const std::optional<QList<NewFile>> files = checkedPackageFiles(package, programEntry);
    if (!files) {
        showFailure(failure::unpackPackage);
        return false;
    }
    if (switchInFiles(targetFolder, *files, interruption))
        return true;
    // The staged files are gone again, so the free space is what the update had to work with.
    // Each file takes whole blocks, and the staging folder and the journal one each.
    const QStorageInfo disk(targetFolder);
    // The block size is held at 1 or more so the rounding never divides by zero. With 4096-byte
    // blocks, files of 5000 and 100 bytes need 8192 + 4096 bytes; with the two extra blocks, that
    // makes 20480.
    const qint64 block = std::max(disk.blockSize(), 1);
    qint64 needed = 2 * block;
    for (const NewFile& file : *files)
        needed += (file.content.size() + block - 1) / block * block;
    constexpr double kMb = 1024.0 * 1024.0;
    // The disk-full message, in MiB, is shown only when the volume is readable and has less free
    // space than needed. Otherwise the general write failure is shown.
    if (disk.isValid() && disk.bytesAvailable() < needed)
        showFailure(failure::updateDiskFull(double(needed) / kMb, double(disk.bytesAvailable()) / kMb));
    else
        showFailure(failure::updateNotWritten);
    return false;
}

} // namespace lemo
