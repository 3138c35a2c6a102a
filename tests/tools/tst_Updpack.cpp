// lemo-updpack, the built tool: key pairs, packages the program unpacks and signatures it accepts.
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "update/PackageSignature.h"
#include "update/UpdatePackage.h"

#include <QProcess>
#include <QtTest>

using namespace lemo;

namespace {

// Runs the built tool with folder as working directory, so relative file names in args resolve
// there. Returns -1 when it has not finished within 60 seconds or ended abnormally; no expected
// code in these tests is -1.
int updpack(const QStringList& args, const QString& folder) {
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start(QStringLiteral(LEMO_UPDPACK), args);
    if (!tool.waitForFinished(60000))
        return -1;
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

} // namespace

class UpdpackTest : public QObject {
    Q_OBJECT

private slots:
    void keygenWritesAKeyPair() {
        QTemporaryDir dir;
        // keygen takes the public key file name first, then the secret key file name.
        QCOMPARE(updpack({"keygen", "update-key.pub", "update-key.sec"}, dir.path()), 0);
        const QByteArray publicText = test::readBytes(dir.filePath("update-key.pub"));
        // The public key file holds exactly one line, ended by a newline.
        QCOMPARE(publicText.count('\n'), 1);
        QVERIFY(publicText.endsWith('\n'));
        // Reading with the expected sizes checks that both files hold keys of the right length,
        // not just any text.
        const std::optional<QByteArray> pub = readKeyFile(dir.filePath("update-key.pub"), kPublicKeySize);
        const std::optional<QByteArray> sec = readKeyFile(dir.filePath("update-key.sec"), kSecretKeySize);
        QVERIFY(pub && sec);
        // The secret key is readable by its owner only.
#ifndef Q_OS_WIN // no permission bits there
        QCOMPARE(QFile::permissions(dir.filePath("update-key.sec")) & 0x0077, QFileDevice::Permissions());
#endif
        // The two files form one pair: a signature made with the secret key verifies with the
        // public key.
        QVERIFY(verifyDetached("text", signDetached("text", *sec), *pub));
    }

    void packMakesASignedPackageTheProgramUnpacks() {
        QTemporaryDir dir;
        QCOMPARE(updpack({"keygen", "pub", "sec"}, dir.path()), 0);
        QVERIFY(QDir(dir.path()).mkdir("release"));
        test::writeBytes(dir.filePath("release/lemo.e32"), "new program");
        test::writeBytes(dir.filePath("release/Hilfe.rtf"), "{\\rtf1 Hilfe}");
        // pack writes lemo.upd and lemo.upd.sig beside it; the expected entries below carry only
        // the file names, without the release/ folder, in command-line order.
        QCOMPARE(
            updpack({"pack", "--key", "sec", "--out", "lemo.upd", "release/lemo.e32", "release/Hilfe.rtf"},
                    dir.path()),
            0);
        const QList<PackageEntry> expected{{"lemo.e32", "new program"}, {"Hilfe.rtf", "{\\rtf1 Hilfe}"}};
        const QByteArray package = test::readBytes(dir.filePath("lemo.upd"));
        const QByteArray signature = test::readBytes(dir.filePath("lemo.upd.sig"));
        QCOMPARE(test::parsedEntries(package), std::optional(expected));
        QCOMPARE(checkPackageSignature(package, signature, dir.filePath("pub")), SignatureCheck::Accepted);

        // A second, fresh key pair must reject the same signature, which shows that acceptance
        // above depends on the matching key and not on any key.
        QCOMPARE(updpack({"keygen", "pub2", "sec2"}, dir.path()), 0);
        QCOMPARE(checkPackageSignature(package, signature, dir.filePath("pub2")),
                 SignatureCheck::SignatureInvalid);

        QTemporaryDir target;
        test::RecordingSink sink;
        // The unpacked folder holds exactly the two packed files.
        QVERIFY(unpackPackage(package, target.path(), "lemo.e32"));
        QCOMPARE(test::entries(target.path()), (QStringList{"Hilfe.rtf", "lemo.e32"}));
    }

    void signWritesADetachedSignature() {
        QTemporaryDir dir;
        QCOMPARE(updpack({"keygen", "pub", "sec"}, dir.path()), 0);
        test::writeBytes(dir.filePath("lemo.upd"), "any bytes");
        QCOMPARE(updpack({"sign", "--key", "sec", "lemo.upd"}, dir.path()), 0);
        // sign appends .sig to the input name and writes a signature of exactly kSignatureSize
        // bytes.
        QCOMPARE(test::readBytes(dir.filePath("lemo.upd.sig")).size(), kSignatureSize);
        QCOMPARE(checkPackageSignature(test::readBytes(dir.filePath("lemo.upd")),
                                       test::readBytes(dir.filePath("lemo.upd.sig")), dir.filePath("pub")),
                 SignatureCheck::Accepted);
    }

    // Code 2 for a malformed command line, code 1 for one that is well formed but fails on its key
    // or its files.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("unknown word") << QStringList{"unpack", "x"} << 2;
        QTest::newRow("keygen with one file") << QStringList{"keygen", "pub"} << 2;
        QTest::newRow("pack without output") << QStringList{"pack", "--key", "sec", "a.txt"} << 2;
        QTest::newRow("pack without files") << QStringList{"pack", "--key", "sec", "--out", "lemo.upd"} << 2;
        // The public key file is given where a secret key is expected.
        QTest::newRow("pack with the public key")
            << QStringList{"pack", "--key", "pub", "--out", "lemo.upd", "a.txt"} << 1;
        QTest::newRow("pack a missing file")
            << QStringList{"pack", "--key", "sec", "--out", "lemo.upd", "b.txt"} << 1;
        // CON exists here as a plain file except on Windows, where the name is the console device;
        // the expected code is 1 on every platform.
        QTest::newRow("pack a device name")
            << QStringList{"pack", "--key", "sec", "--out", "lemo.upd", "CON"} << 1;
        QTest::newRow("sign without key") << QStringList{"sign", "--key", "missing", "a.txt"} << 1;
        QTest::newRow("unknown option") << QStringList{"sign", "--force", "a.txt"} << 2;
    }

    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QTemporaryDir dir;
        // Every row starts from the same folder with pub, sec and a.txt, so rows differ only in
        // their arguments.
        QCOMPARE(updpack({"keygen", "pub", "sec"}, dir.path()), 0);
        test::writeBytes(dir.filePath("a.txt"), "a");
#ifndef Q_OS_WIN // where CON is the console itself
        test::writeBytes(dir.filePath("CON"), "device");
#endif
        // Listing before the refused run; comparing it afterwards shows that a refusal leaves
        // nothing behind, neither a package nor a .sig file.
        const QStringList before = test::entries(dir.path());
        QCOMPARE(updpack(args, dir.path()), code);
        QCOMPARE(test::entries(dir.path()), before);
    }
};

QTEST_MAIN(UpdpackTest)
#include "tst_Updpack.moc"
