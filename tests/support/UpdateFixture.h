#pragma once

// Tests of a program file swapped at once, as on Linux; on Windows a batch file swaps it after
// the program has ended, which tst_ReplacementScript's swapForTheCommandLine runs.
#ifdef Q_OS_WIN
#define LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE()                                                                   \
    QSKIP("on Windows a batch file swaps the program file after the program has ended "                      \
          "(swapForTheCommandLine)")
#else
#define LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE() static_cast<void>(0)
#endif

// An update server on 127.0.0.1 and a program folder to update: the folder holds an old test
// program "lemo" and the public key; publish() puts a signed package on the server.
#include "support/HttpTestServer.h"

#include "update/PackageSignature.h"
#include "update/UpdateConfig.h"
#include "update/UpdatePackage.h"

#include <QDir>
#include <QTemporaryDir>

namespace lemo::test {

struct UpdateFixture {
    UpdateFixture();
    // The package on the server with its signature (made with secretKey, by default the
    // fixture's own).
    void publish(const QList<PackageEntry>& entries, const QByteArray& secretKey = {});
    void publishBytes(const QByteArray& package, const QByteArray& signature);
    // The names in the program folder.
    QStringList programFiles() const;
    QString programFile(const QString& name) const { return program.filePath(name); }

    LocalHttpAllowed allowLocal;
    HttpTestServer server;
    // The program folder lies inside the test's temporary folder, so that a file escaping it
    // still lands where the test can see it and where it is removed.
    QTemporaryDir root;
    QDir program{root.filePath(QStringLiteral("prog"))};
    SigningKeys keys;
    UpdateConfig config;
    // The old test program's content.
    static const QByteArray kOldProgram;
};

// A settings file lemo.ini in folder naming the picture variant and the update address.
void writeSettingsFile(const QString& folder, const QString& variant, const QString& updateAddress);

// The entries parsePackage() finds, as owned copies for comparing.
std::optional<QList<PackageEntry>> parsedEntries(QByteArrayView package);

// Package paths on the server.
inline const QString kPackagePath = QStringLiteral("/hwk/lemo.upd");
inline const QString kSignaturePath = QStringLiteral("/hwk/lemo.upd.sig");

} // namespace lemo::test
