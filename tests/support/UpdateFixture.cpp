/*
 * Sets up the update test bed and offers small helpers around it. The constructor creates the prog
 * folder inside the temporary root and points the config at the local server. It writes the
 * fixture's public key and an executable old program into that folder, then has the server answer
 * the version request. publish() packs entries, signs them and serves package and signature at the
 * fixed paths through publishBytes(), which tests can also call with hand-made or altered bytes.
 * The free helpers write a lemo.ini and turn parsed package views into owned entries.
 */
#include "support/UpdateFixture.h"

#include "support/TestSupport.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace lemo::test {

const QByteArray UpdateFixture::kOldProgram = "#!/bin/sh\necho old\n";

// keys is built in the initialiser list before the body runs, so the public key already exists
// when it is written into the key file below.
UpdateFixture::UpdateFixture() : keys(generateSigningKeys()) {
    // QDir only names the prog folder and QTemporaryDir created only root, so the folder itself is
    // made here before anything is written into it.
    QDir().mkpath(program.path());
    config.baseAddress = server.baseUrl();
    config.variant = u"hwk"_s;
    config.programFolder = program.path();
    config.programFileName = u"lemo"_s;
    config.versionTimeoutMs = 5000;
    writeKeyFile(config.keyPath(), keys.publicKey, false);
    writeBytes(config.programPath(), kOldProgram);
    // rwxr-xr-x on the old program, so a test can compare the permissions of the program file
    // after an update with these.
    QFile::setPermissions(config.programPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther);
    // The version text is served with a trailing CRLF line end.
    server.answer(u"/lemo07.version"_s, QByteArray("3.0.0\r\n"));
}

void UpdateFixture::publish(const QList<PackageEntry>& entries, const QByteArray& secretKey) {
    const QByteArray package = buildPackage(entries);
    // An empty secretKey selects the fixture's own key; passing the secret key of another pair
    // yields a signature that the installed public key does not match.
    publishBytes(package, signDetached(package, secretKey.isEmpty() ? keys.secretKey : secretKey));
}

void UpdateFixture::publishBytes(const QByteArray& package, const QByteArray& signature) {
    server.answer(kPackagePath, package);
    server.answer(kSignaturePath, signature);
}

QStringList UpdateFixture::programFiles() const {
    return entries(program.path());
}

void writeSettingsFile(const QString& folder, const QString& variant, const QString& updateAddress) {
    QStringList lines{"[LEMO]", "Kammer=\"HWK Test\""};
    for (int i = 1; i <= 5; ++i)
        lines << u"Name%1 =\"\""_s.arg(i) << u"Tel%1  =\"\""_s.arg(i);
    // Lines are joined with CRLF by crlf(); the five Name/Tel pairs stay empty, and only the
    // variant and the update address come from the arguments.
    lines << "Bild  =\"" + variant + "\""
          << "Modus =\"\""
          << "Update=\"" + updateAddress + "\"";
    writeBytes(folder + u"/lemo.ini"_s, crlf(lines));
}

// Returns nullopt when parsePackage rejects the bytes; otherwise each view's name and content are
// copied with toByteArray, so the result no longer depends on the package buffer.
std::optional<QList<PackageEntry>> parsedEntries(QByteArrayView package) {
    const std::optional<QList<PackageEntryView>> views = parsePackage(package);
    if (!views)
        return std::nullopt;
    QList<PackageEntry> entries;
    for (const PackageEntryView& view : *views)
        entries.append({view.name.toByteArray(), view.content.toByteArray()});
    return entries;
}

} // namespace lemo::test
