#include "support/UpdateFixture.h"

#include "support/TestSupport.h"

#include <QFile>

namespace lemo::test {

const QByteArray UpdateFixture::kOldProgram = "#!/bin/sh\necho old\n";

UpdateFixture::UpdateFixture() : keys(generateSigningKeys()) {
    config.baseAddress = server.baseUrl();
    config.variant = QStringLiteral("hwk");
    config.programFolder = program.path();
    config.programFileName = QStringLiteral("lemo");
    config.versionTimeoutMs = 5000;
    writeKeyFile(config.keyPath(), keys.publicKey, false);
    writeBytes(config.programPath(), kOldProgram);
    QFile::setPermissions(config.programPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther);
    server.answer(QStringLiteral("/lemo07.version"), QByteArray("3.0.0\r\n"));
}

void UpdateFixture::publish(const QList<PackageEntry>& entries, const QByteArray& secretKey) {
    const QByteArray package = buildPackage(entries);
    publishBytes(package, signDetached(package, secretKey.isEmpty() ? keys.secretKey : secretKey));
}

void UpdateFixture::publishBytes(const QByteArray& package, const QByteArray& signature) {
    server.answer(kPackagePath, package);
    server.answer(kSignaturePath, signature);
}

QStringList UpdateFixture::programFiles() const {
    return entries(program.path());
}

} // namespace lemo::test
