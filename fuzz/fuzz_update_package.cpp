// The update package lemo.upd: its layout, the names its entries are written under, and
// unpacking it into a folder.
#include "FuzzSupport.h"

#include "update/UpdatePackage.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<PackageEntry>> entries = parsePackage(bytes);
    if (!entries)
        return 0;
    // A written package reads back the same.
    if (parsePackage(buildPackage(*entries)) != entries)
        __builtin_trap();
    for (const PackageEntry& entry : *entries) {
        const std::optional<QString> name = packageFileName(entry.name);
        // Whatever is accepted stays a plain name inside the target folder.
        if (name && (name->contains(u'/') || name->contains(u'\\') || *name == QStringLiteral("..") ||
                     *name == QStringLiteral(".") || name->isEmpty()))
            __builtin_trap();
    }
    // Unpacking writes only below the target folder.
    const QString package = fuzz::writeScratch(QStringLiteral("lemo.upd"), data, size);
    const QString target = fuzz::scratchFolder() + QStringLiteral("/ziel");
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    ExtractIt(package, target);
    const QStringList outside =
        QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : outside) {
        if (entry != QStringLiteral("lemo.upd") && entry != QStringLiteral("ziel"))
            __builtin_trap();
    }
    return 0;
}
