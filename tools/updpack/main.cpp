// lemo-updpack: makes the key pair, the update packages and the signatures of the online update.
//   lemo-updpack keygen PUBLIC SECRET
//   lemo-updpack pack --key SECRET --out lemo.upd FILE...   (writes lemo.upd and lemo.upd.sig)
//   lemo-updpack sign --key SECRET FILE                     (writes FILE.sig)
#include "refdata/TextFile.h"
#include "update/PackageSignature.h"
#include "update/UpdatePackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

using namespace lemo;

namespace {

// Exit code 2 marks a bad command line, unlike the 1 that fail returns for a runtime error, so
// callers can tell the two apart.
int usage() {
    std::fputs("usage: lemo-updpack keygen PUBLIC SECRET\n"
               "       lemo-updpack pack --key SECRET --out PACKAGE FILE...\n"
               "       lemo-updpack sign --key SECRET FILE\n",
               stderr);
    return 2;
}

int fail(const QString& text) {
    std::fprintf(stderr, "lemo-updpack: %s\n", qPrintable(text));
    return 1;
}

// Gives nullopt only when the file cannot be opened; an empty file yields an empty array, which
// callers accept as content.
std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Every output of the tool, package and signature alike, is written through this one call.
bool writeFile(const QString& path, const QByteArray& data) {
    return writeBytesAtomically(path, data);
}

// Takes "--key SECRET" and, when wanted, "--out PATH" from args; the rest stays.
struct Options {
    QString key;
    QString out;
    QStringList rest;
};
// An option takes the next argument as its value, and a repeated option keeps the last value. For
// example, "--out a.upd x --key s" gives out=a.upd, key=s and rest=[x]. A trailing "--key" with no
// value, or any other "--" word, rejects the whole line.
std::optional<Options> parseOptions(const QStringList& args) {
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if ((arg == QStringLiteral("--key") || arg == QStringLiteral("--out")) && i + 1 < args.size())
            (arg == QStringLiteral("--key") ? options.key : options.out) = args.at(++i);
        else if (arg.startsWith(QStringLiteral("--")))
            return std::nullopt;
        else
            options.rest.append(arg);
    }
    return options;
}

// The arguments are PUBLIC then SECRET, yet the secret file is written first. If the public file
// then fails, the secret file stays on disk.
int keygen(const QStringList& args) {
    if (args.size() != 2)
        return usage();
    const SigningKeys keys = generateSigningKeys();
    if (keys.publicKey.isEmpty())
        return fail(QStringLiteral("no key pair"));
    if (!writeKeyFile(args.at(1), keys.secretKey, true) || !writeKeyFile(args.at(0), keys.publicKey, false))
        return fail(QStringLiteral("cannot write the key files"));
    return 0;
}

// An empty signature counts as a failure, so no empty .sig file is ever written.
int signTo(const QByteArray& data, const QByteArray& secretKey, const QString& signaturePath) {
    const QByteArray signature = signDetached(data, secretKey);
    if (signature.isEmpty() || !writeFile(signaturePath, signature))
        return fail(QStringLiteral("cannot write %1").arg(signaturePath));
    return 0;
}

// A missing --key leaves the path empty, which yields nullopt, and the caller then reports an
// empty file name.
std::optional<QByteArray> secretKey(const QString& path) {
    return path.isEmpty() ? std::nullopt : readKeyFile(path, kSecretKeySize);
}

// Every input is read and its name checked before anything is written. The package is written
// before its signature, so a failing signTo leaves the new package without a matching .sig.
int pack(const Options& options) {
    if (options.out.isEmpty() || options.rest.isEmpty())
        return usage();
    const std::optional<QByteArray> key = secretKey(options.key);
    if (!key)
        return fail(QStringLiteral("no secret key in %1").arg(options.key));
    QList<PackageEntry> entries;
    for (const QString& path : options.rest) {
        const std::optional<QByteArray> content = readFile(path);
        if (!content)
            return fail(QStringLiteral("cannot read %1").arg(path));
        // The program reads names in the Windows code page; plain ASCII names travel safely.
        const QString name = QFileInfo(path).fileName();
        // Latin-1 and UTF-8 bytes agree only when every character is below 128, so this rejects
        // any non-ASCII name. Only the base name goes into the entry, not the directory.
        if (!packageFileName(name.toLatin1()) || name.toLatin1() != name.toUtf8())
            return fail(QStringLiteral("%1 is no plain ASCII file name").arg(name));
        entries.append({name.toLatin1(), *content});
    }
    const QByteArray package = buildPackage(entries);
    if (!writeFile(options.out, package))
        return fail(QStringLiteral("cannot write %1").arg(options.out));
    return signTo(package, *key, options.out + QStringLiteral(".sig"));
}

// The signature goes beside the input as FILE.sig; an --out given here is parsed but not used.
int sign(const Options& options) {
    if (options.rest.size() != 1)
        return usage();
    const std::optional<QByteArray> key = secretKey(options.key);
    if (!key)
        return fail(QStringLiteral("no secret key in %1").arg(options.key));
    const std::optional<QByteArray> data = readFile(options.rest.first());
    if (!data)
        return fail(QStringLiteral("cannot read %1").arg(options.rest.first()));
    return signTo(*data, *key, options.rest.first() + QStringLiteral(".sig"));
}

} // namespace

// The command must be the first argument. keygen receives its arguments raw, without option
// parsing, while any other word is parsed first and falls through to usage if it is not pack or
// sign.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.first();
    if (command == QStringLiteral("keygen"))
        return keygen(args.mid(1));
    const std::optional<Options> options = parseOptions(args.mid(1));
    if (!options)
        return usage();
    if (command == QStringLiteral("pack"))
        return pack(*options);
    if (command == QStringLiteral("sign"))
        return sign(*options);
    return usage();
}
