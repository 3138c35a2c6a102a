// The update package: its layout, the names its entries may have, and unpacking that writes all
// or nothing.
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "refdata/FailureMessages.h"
#include "update/UpdatePackage.h"

#include <QtEndian>
#include <QtTest>

using namespace lemo;
using lemo::test::parsedEntries;

namespace {

// Writes the value as four bytes, least significant first. Values outside 32 bits wrap through
// quint32, so le32(-1) gives FF FF FF FF and le32(INT_MIN) gives 00 00 00 80; the negative-trailer
// rows below depend on this.
QByteArray le32(qint64 value) {
    char bytes[4];
    qToLittleEndian<quint32>(quint32(value), bytes);
    return QByteArray(bytes, 4);
}

// Makes one length-prefixed field in the package's layout. For example, field("A") is 01 00 00 00
// followed by 'A', which is five bytes in all.
QByteArray field(const QByteArray& bytes) {
    return le32(bytes.size()) + bytes;
}

// Two entries shared by the layout test and the extract test. The extract test passes "lemo.e32"
// to unpackPackage as the program file the package must hold.
const QList<PackageEntry> kTwoFiles{{"lemo.e32", "new program"}, {"Hilfe.rtf", "{\\rtf1 neu}"}};

} // namespace

// Tests for package building and parsing, entry-name checks, and unpacking that writes all or
// nothing. Each slot builds its own folders in a QTemporaryDir.
class tst_UpdatePackage : public QObject {
    Q_OBJECT

private slots:
    // Each entry is its name field, then its content field, in list order. A four-byte trailer
    // comes last; with two entries it holds 1, the index of the last entry.
    void layoutHasLengthsBeforeEveryFieldAndHighestIndexLast() {
        const QByteArray expected =
            field("lemo.e32") + field("new program") + field("Hilfe.rtf") + field("{\\rtf1 neu}") + le32(1);
        QCOMPARE(buildPackage(kTwoFiles), expected);
        // Parsing the expected bytes gives back the same list, so buildPackage and the parser
        // agree on the layout.
        QCOMPARE(parsedEntries(expected), std::optional(kTwoFiles));
        // An empty content field is a length of 0 with no bytes after it. It must still come back
        // as an entry and not be taken for the end of the package.
        const QList<PackageEntry> emptyFile{{"leer.txt", QByteArray()}};
        QCOMPARE(parsedEntries(buildPackage(emptyFile)), std::optional(emptyFile));
    }

    // Each row pairs a raw name, as stored in the package, with the bare name it is written under.
    void entryNames_data() {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("name"); // empty: refused
        QTest::newRow("plain") << QByteArray("lemo.e32") << "lemo.e32";
        // Everything up to the last backslash is dropped, so "..\\x" becomes "x". A forward slash
        // anywhere refuses the name instead.
        QTest::newRow("Windows path") << QByteArray("C:\\Prog\\lemo.e32") << "lemo.e32";
        QTest::newRow("parent by backslash is cut") << QByteArray("..\\x") << "x";
        QTest::newRow("network path") << QByteArray("\\\\server\\share\\f.txt") << "f.txt";
        // The byte 0xFC is read as Windows-1252, giving ü. The literal is split because "b" is a
        // hex digit and would otherwise extend the escape.
        QTest::newRow("Windows-1252 umlaut") << QByteArray("\xFC"
                                                           "bersicht.rtf")
                                             << test::s("übersicht.rtf");
        QTest::newRow("parent by slash") << QByteArray("../x") << "";
        QTest::newRow("absolute") << QByteArray("/etc/x") << "";
        QTest::newRow("slash after backslash") << QByteArray("a\\b/c") << "";
        QTest::newRow("dot dot") << QByteArray("..") << "";
        // Cutting at the backslash leaves "..", which is refused just as a bare ".." is.
        QTest::newRow("dot dot after backslash") << QByteArray("x\\..") << "";
        QTest::newRow("dot") << QByteArray(".") << "";
        QTest::newRow("empty") << QByteArray() << "";
        // Cutting at the trailing backslash leaves nothing, so this is refused like the empty row.
        QTest::newRow("ends with backslash") << QByteArray("dir\\") << "";
        // Device names are refused with or without an extension and in any case. "COMX" passes
        // because only COM followed by a digit counts as a numbered device here.
        QTest::newRow("device") << QByteArray("CON") << "";
        QTest::newRow("device with extension") << QByteArray("nul.txt") << "";
        QTest::newRow("numbered device") << QByteArray("LPT1") << "";
        QTest::newRow("numbered device, any case") << QByteArray("com9.log") << "";
        QTest::newRow("not a device") << QByteArray("COMX.txt") << "COMX.txt";
        // A drive-relative name is refused even though it has no backslash.
        QTest::newRow("drive") << QByteArray("C:x") << "";
        QTest::newRow("control character") << QByteArray("a\nb") << "";
        QTest::newRow("trailing dot") << QByteArray("lemo.") << "";
        QTest::newRow("trailing blank") << QByteArray("lemo ") << "";
    }

    // Refused rows must give std::nullopt; every other row must give exactly the expected name.
    void entryNames() {
        QFETCH(QByteArray, raw);
        QFETCH(QString, name);
        const std::optional<QString> actual = packageFileName(raw);
        if (name.isEmpty())
            QCOMPARE(actual, std::nullopt);
        else
            QCOMPARE(actual, std::optional(name));
    }

    // The program folder is a folder inside the test's own, so that a name escaping it would
    // still land in the test's folder, where the test looks for it.
    void extractWritesEveryFileExactly() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("prog"));
        const QString prog = dir.filePath("prog");
        // Hilfe.rtf exists beforehand with owner rwx and other-read set. The later check shows
        // that the replacement kept these bits instead of getting default ones.
        test::writeBytes(prog + "/Hilfe.rtf", "old help");
        QVERIFY(QFile::setPermissions(prog + "/Hilfe.rtf", QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadOther));
        QList<PackageEntry> entries = kTwoFiles;
        // The name "..\\x" is cut to "x" and must land inside prog. The final check on dir shows
        // that nothing was written next to prog.
        entries.append(PackageEntry{"..\\x", "inside"});
        test::RecordingSink sink;
        // The third argument names the entry the package must contain; unpacking returns true on
        // success.
        QVERIFY(unpackPackage(buildPackage(entries), prog, "lemo.e32"));
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(test::readBytes(prog + "/lemo.e32"), QByteArray("new program"));
        QCOMPARE(test::readBytes(prog + "/Hilfe.rtf"), QByteArray("{\\rtf1 neu}"));
        QCOMPARE(test::readBytes(prog + "/x"), QByteArray("inside"));
#ifndef Q_OS_WIN // no permission bits to keep there
        // A replaced file keeps its permissions.
        QCOMPARE(QFile::permissions(prog + "/Hilfe.rtf") & 0x7077,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther);
#endif
        // Exactly the three written names remain, with no staging folder or journal left in prog.
        QCOMPARE(test::entries(prog), (QStringList{"Hilfe.rtf", "lemo.e32", "x"}));
        QCOMPARE(test::entries(dir.path()), QStringList{"prog"});
    }

    // Each row is a package that must be refused whole. good is the single entry a.txt/"A", and
    // withSecond appends a second entry and the trailer 1.
    void refusedPackageChangesNothing_data() {
        QTest::addColumn<QByteArray>("package");
        const QByteArray good = field("a.txt") + field("A");
        const auto withSecond = [&](const QByteArray& name) {
            return good + field(name) + field("B") + le32(1);
        };
        QTest::newRow("parent by slash") << withSecond("../x");
        QTest::newRow("absolute") << withSecond("/etc/x");
        QTest::newRow("dot dot") << withSecond("..");
        QTest::newRow("empty name") << withSecond("");
        QTest::newRow("device") << withSecond("AUX");
        // Duplicates are matched without regard to case and after any backslash path is cut.
        QTest::newRow("same name twice") << withSecond("a.txt");
        QTest::newRow("same name in another case") << withSecond("A.TXT");
        QTest::newRow("same name after a path") << withSecond("C:\\Prog\\a.txt");
        // The package has a single entry with trailer 0, but it is not a.txt, so the required
        // program file is missing.
        QTest::newRow("without the program file") << field("b.txt") + field("B") + le32(0);
        // Trailer 5 claims six entries, but only one is present.
        QTest::newRow("trailer counts more entries") << good + le32(5);
        QTest::newRow("trailer far beyond the file") << good + le32(0x7FFFFFFF);
        QTest::newRow("negative trailer") << good + le32(-1);
        QTest::newRow("most negative trailer") << good + le32(qint64(INT_MIN));
        // The name length 0xFFFFFFF0 is far beyond the bytes that follow, so it cannot wrap around
        // into a valid offset.
        QTest::newRow("name length beyond the file") << le32(0xFFFFFFF0) + QByteArray("a.txt") + le32(0);
        QTest::newRow("content length beyond the file") << field("a.txt") + le32(1000) + "A" + le32(0);
        // Length 5 fits only by counting "A" plus the four trailer bytes. A parser that does not
        // reserve the trailer would swallow it.
        QTest::newRow("content runs into the trailer") << field("a.txt") + le32(5) + "A" + le32(0);
        QTest::newRow("bytes left before the trailer") << good + "junk" + le32(0);
        // Two bytes are fewer than the four a trailer needs.
        QTest::newRow("shorter than a trailer") << QByteArray("\x01\x00", 2);
        QTest::newRow("empty package") << QByteArray();
    }

    // "a.txt" stands for the program file the package must hold.
    void refusedPackageChangesNothing() {
        QFETCH(QByteArray, package);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("prog"));
        const QString prog = dir.filePath("prog");
        // Two existing files: a.txt stands in for the program, and b.txt is an unrelated file.
        // Both must keep their old bytes.
        test::writeBytes(prog + "/a.txt", "old");
        test::writeBytes(prog + "/b.txt", "old b");
        test::RecordingSink sink;
        QVERIFY(!unpackPackage(package, prog, "a.txt"));
        // Exactly one box, the damaged-package failure, for every kind of malformed input.
        QCOMPARE(sink.messages,
                 QList{test::failureBox(test::s("(Fehler 47) Das Update-Paket ist beschädigt oder "
                                                "unvollständig und wurde verworfen. Es wurden "
                                                "keine Dateien verändert.\nBitte versuchen Sie es später "
                                                "noch einmal; tritt der Fehler wieder "
                                                "auf, wenden Sie sich an Ihren Administrator."))});
        QCOMPARE(test::entries(prog), (QStringList{"a.txt", "b.txt"}));
        QCOMPARE(test::readBytes(prog + "/a.txt"), QByteArray("old"));
        QCOMPARE(test::readBytes(prog + "/b.txt"), QByteArray("old b"));
        // No staging folder or journal was created next to prog or inside it.
        QCOMPARE(test::entries(dir.path()), QStringList{"prog"});
    }

    // A name taken by a folder, or one the switch itself uses, keeps the other files from
    // being replaced too.
    void fileThatCannotBeWrittenLeavesTheOthersAlone_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("a folder") << QByteArray("sub");
        // The expected message is updateNotWritten, not the damaged-package box, so these names
        // are refused while writing and not while parsing.
        QTest::newRow("the journal") << QByteArray("LEMO-update.journal");
        QTest::newRow("the staging folder") << QByteArray("lemo-update.neu");
    }

    void fileThatCannotBeWrittenLeavesTheOthersAlone() {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        // "sub" takes the name in the "a folder" row; in the other rows it is just an existing
        // folder that must survive.
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        test::writeBytes(dir.filePath("a.txt"), "old");
        test::RecordingSink sink;
        QVERIFY(!unpackPackage(buildPackage({{"a.txt", "new"}, {name, "not for this name"}}), dir.path(),
                               "a.txt"));
        QCOMPARE(sink.texts(), QStringList{failure::updateNotWritten});
        QCOMPARE(test::readBytes(dir.filePath("a.txt")), QByteArray("old"));
        // a.txt keeps "old", and no staging folder or journal remains.
        QCOMPARE(test::entries(dir.path()), (QStringList{"a.txt", "sub"}));
    }
};

// QTEST_MAIN generates main() to run every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_UpdatePackage)
#include "tst_UpdatePackage.moc"
