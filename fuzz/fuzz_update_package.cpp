// The update package lemo.upd: its layout, the names its entries are written under, and
// unpacking it into a folder.
#include "FuzzSupport.h"

#include "update/UpdatePackage.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lemo;
    fuzz::silenceMessages();
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QList<PackageEntryView>> entries = parsePackage(bytes);
    if (!entries)
        return 0;
    // A written package reads back the same.
    QList<PackageEntry> owned;
    for (const PackageEntryView& entry : *entries)
        owned.append({entry.name.toByteArray(), entry.content.toByteArray()});
    const QByteArray rebuilt = buildPackage(owned);
    const std::optional<QList<PackageEntryView>> again = parsePackage(rebuilt);
    if (!again || again->size() != entries->size())
        __builtin_trap();
    for (qsizetype i = 0; i < again->size(); ++i) {
        if (again->at(i).name != entries->at(i).name || again->at(i).content != entries->at(i).content)
            __builtin_trap();
    }
    for (const PackageEntryView& entry : *entries) {
        const std::optional<QString> name = packageFileName(entry.name);
        // Whatever is accepted stays a plain name inside the target folder.
        if (name && (name->contains(u'/') || name->contains(u'\\') || *name == QStringLiteral("..") ||
                     *name == QStringLiteral(".") || name->isEmpty()))
            __builtin_trap();
    }
    // Unpacking writes only below the target folder.
    const QString target = fuzz::scratchFolder() + QStringLiteral("/ziel");
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    unpackPackage(bytes, target, QStringLiteral("lemo.e32"));
    const QStringList outside =
        QDir(fuzz::scratchFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : outside) {
        if (entry != QStringLiteral("ziel"))
            __builtin_trap();
    }
    return 0;
}
