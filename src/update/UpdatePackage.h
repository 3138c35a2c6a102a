#pragma once
// The update package lemo.upd: entries of a file name and its content, each field preceded by
// its length (32-bit little-endian), and as trailer the highest entry index (signed 32-bit
// little-endian). Names are Windows-1252 text; only the part after the last "\" counts.
#include "update/UpdateSwitch.h"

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
// An entry inside the package's bytes (nothing copied).
struct PackageEntryView {
    QByteArrayView name;
    QByteArrayView content;
};

QByteArray buildPackage(const QList<PackageEntry>& entries);
// nullopt when the trailer or any length does not fit the data, or bytes are left over.
std::optional<QList<PackageEntryView>> parsePackage(QByteArrayView data);

// False unless name can only mean a file of the folder it is written into: no "/" or "\",
// not "." or "..", not empty, no device name, no character a file name cannot have.
bool isPlainFileName(const QString& name);
// The name an entry is written under: the part after its last "\"; nullopt when that is no
// plain file name.
std::optional<QString> packageFileName(QByteArrayView rawName);

// The files of a package, checked as a whole: its layout, every name, no name twice (in any
// case), and the program file programEntry among them. nullopt when anything is wrong.
std::optional<QList<NewFile>> checkedPackageFiles(QByteArrayView package, const QString& programEntry);

// Unpacks a downloaded package into targetFolder all or nothing: nothing changes unless the
// whole package passes checkedPackageFiles() and every file has been written completely. On
// failure shows "(Fehler 47) ..." and returns false.
bool unpackPackage(QByteArrayView package, const QString& targetFolder, const QString& programEntry,
                   const SwitchInterruption& interruption = {});

} // namespace lemo
