#pragma once
// The update package lemo.upd: entries of a file name and its content, each field preceded by
// its length (32-bit little-endian), and as trailer the highest entry index (signed 32-bit
// little-endian). Names are Windows-1252 text; only the part after the last "\" counts.
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace lemo {

struct PackageEntry {
    QByteArray name;
    QByteArray content;
    bool operator==(const PackageEntry&) const = default;
};

QByteArray buildPackage(const QList<PackageEntry>& entries);
// nullopt when the trailer or any length does not fit the data, or bytes are left over.
std::optional<QList<PackageEntry>> parsePackage(QByteArrayView data);

// The name an entry is written under: the part after its last "\". nullopt when that is no
// plain file name of the target folder (holds "/" or "\", is "." or "..", empty, a device name,
// or has characters a file name cannot have).
std::optional<QString> packageFileName(QByteArrayView rawName);

// Unpacks the package into targetFolder. A damaged package writes nothing; each file is
// replaced in one step. On failure shows "(Fehler 47) ..." and returns false.
bool ExtractIt(const QString& package, const QString& targetFolder);

} // namespace lemo
