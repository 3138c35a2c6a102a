// Line files: Windows-1252 with CR LF, UTF-8 behind a byte-order mark when a text needs it, any
// line end accepted on reading, and a file that is only replaced once the new one is complete.
#include "refdata/TextFile.h"
#include "refdata/Windows1252.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {
// The three bytes of the UTF-8 byte-order mark. A file starting with them is decoded as UTF-8 with
// the mark dropped; any other file is decoded as Windows-1252.
const QByteArray kBom("\xEF\xBB\xBF");
}

class tst_TextFile : public QObject {
    Q_OBJECT

private slots:
    void decodeWindows1252();
    void decodeUtf8AfterBom();
    void everyByteSurvivesAReadWriteCycle();
    void splitsAtEveryLineEnd_data();
    void splitsAtEveryLineEnd();
    void encodeWindows1252Bytes();
    void encodeFallsBackToUtf8ForTheWholeFile();
    void whatFitsWindows1252_data();
    void whatFitsWindows1252();
    void roundTrip_data();
    void roundTrip();
    void readLinesAcceptsEveryLineEnd();
    void readLinesFailsOnMissingFileOrFolder();
    void readLinesOfEmptyFile();
    void writeReplacesLongerFileCompletely();
    void failedWriteLeavesEarlierFile_data();
    void failedWriteLeavesEarlierFile();
    void writeFailingHalfwayLeavesEarlierFile();
    void writeProtectedFolder();
    void writeProtectedFile();
    void smallWriteFailingAtTheEndLeavesEarlierFile_data();
    void smallWriteFailingAtTheEndLeavesEarlierFile();
    void failingDeviceIsReported();
    void neverReplacesAFifo();
    void replacingOnFullDiskLeavesEarlierFile();
    void readFileUpTo_data();
    void readFileUpTo();
    void unreadableFile();
};

// The literals are split after \x escapes so that a following letter, such as the e after \xDF, is
// not read into the escape.
void tst_TextFile::decodeWindows1252() {
    // 0x80 euro, 0x9F Y with diaeresis, 0xDF sharp s, 0xFC u umlaut, 0xA7 section sign.
    const QString text = decodeText(QByteArray("\x80 M\xFC"
                                               "ller Stra\xDF"
                                               "e \xA7 \x9F"));
    // 0x80 and 0x9F decode to characters outside Latin-1, so this result shows the decoder uses
    // the Windows-1252 table rather than Latin-1.
    QCOMPARE(text, u"€ Müller Straße § Ÿ"_s);
}

void tst_TextFile::decodeUtf8AfterBom() {
    QCOMPARE(decodeText(kBom + QByteArray("\xC5\x9E"
                                          "ahin \xC3\xBC")),
             u"Şahin ü"_s);
    // Without the mark the same bytes are Windows-1252.
    QCOMPARE(decodeText(QByteArray("\xC3\xBC")), u"Ã¼"_s);
    // A file holding only the mark gives empty text, so the mark never becomes part of the decoded
    // string.
    QCOMPARE(decodeText(kBom), QString());
}

void tst_TextFile::everyByteSurvivesAReadWriteCycle() {
    // Every byte but the line ends, the undefined positions of Windows-1252 included, so a
    // form-data template with binary marker bytes is written back as it was.
    QByteArray line;
    // Bytes 1 to 255 without CR and LF give 253 characters per line; the zero byte is left out.
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r')
            line.append(char(b));
    }
    const QByteArray file = line + "\r\n" + line + "\r\n";
    const QStringList lines = splitLines(decodeText(file));
    // The final CR LF ends the second line without adding an empty third one.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).size(), 253);
    // Matching the original bytes also proves that no decoded character forced the UTF-8 fallback,
    // which would have put a byte-order mark in front.
    QCOMPARE(encodeLines(lines), file);
}

// CR LF counts as one line end, and a lone CR or LF as one each, so CR CR and LF CR leave an empty
// line between them. A final line end adds no empty line but a second one does. Empty text gives
// no lines, while a bare line end gives one empty line.
void tst_TextFile::splitsAtEveryLineEnd_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf") << u"a\r\nb\r\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lf") << u"a\nb\n"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("lone cr") << u"a\rb\r"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("no final line end") << u"a\r\nb"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty lines kept") << u"a\r\n\r\n\r\nb\r\n"_s << QStringList{u"a"_s, {}, {}, u"b"_s};
    QTest::newRow("trailing empty line") << u"a\r\n\r\n"_s << QStringList{u"a"_s, QString()};
    QTest::newRow("cr cr is two ends") << u"a\r\rb"_s << QStringList{u"a"_s, {}, u"b"_s};
    QTest::newRow("lf cr is two ends") << u"a\n\rb"_s << QStringList{u"a"_s, {}, u"b"_s};
    QTest::newRow("mixed") << u"a\rb\nc\r\nd"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    QTest::newRow("only a line end") << u"\r\n"_s << QStringList{QString()};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("blanks kept") << u" a \r\n\t\r\n"_s << QStringList{u" a "_s, u"\t"_s};
}

void tst_TextFile::splitsAtEveryLineEnd() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(lemo::splitLines(text), lines);
}

void tst_TextFile::encodeWindows1252Bytes() {
    const QStringList lines{u"Müller"_s, u"5 €"_s, QString(), u"Hauptstr.|5"_s, u"Straße"_s};
    // Every line, the last included, ends with CR LF, and € and ß become their single Windows-1252
    // bytes.
    QCOMPARE(encodeLines(lines), QByteArray("M\xFC"
                                            "ller\r\n5 \x80\r\n\r\nHauptstr.|5\r\nStra\xDF"
                                            "e\r\n"));
    // No lines give no bytes, while one empty line gives a bare CR LF, so the two cases stay
    // distinct on disk.
    QCOMPARE(encodeLines({}), QByteArray());
    QCOMPARE(encodeLines({QString()}), QByteArray("\r\n"));
}

void tst_TextFile::encodeFallsBackToUtf8ForTheWholeFile() {
    const QStringList lines{u"Müller"_s, u"Şahin Yılmaz"_s, u"5 €"_s};
    const QByteArray expected = kBom + QByteArray("M\xC3\xBC"
                                                  "ller\r\n"
                                                  "\xC5\x9E"
                                                  "ahin Y\xC4\xB1"
                                                  "lmaz\r\n"
                                                  "5 \xE2\x82\xAC\r\n");
    // Only the Turkish line lacks a Windows-1252 form, yet the whole file switches: the mark comes
    // first, and ü and € in the other lines are written as UTF-8 too.
    QCOMPARE(encodeLines(lines), expected);
    QCOMPARE(encodeLines({u"Łukasz"_s}), kBom + QByteArray("\xC5\x81"
                                                           "ukasz\r\n"));
}

void tst_TextFile::whatFitsWindows1252_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("ascii") << u"Hauptstr. 5"_s << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("umlauts") << u"ÄÖÜäöüß"_s << true;
    QTest::newRow("euro and quotes") << u"€ „x“ – …"_s << true;
    QTest::newRow("turkish") << u"Şahin Yılmaz"_s << false;
    QTest::newRow("polish") << u"Łukasz"_s << false;
    QTest::newRow("cyrillic") << u"Иван"_s << false;
    QTest::newRow("emoji") << u"x 🙂"_s << false;
}

// toWindows1252 yields a value only when every character has a Windows-1252 byte. € and the
// typographic quotes and dashes do; the Turkish, Polish and Cyrillic letters and the emoji do not.
void tst_TextFile::whatFitsWindows1252() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QCOMPARE(toWindows1252(text).has_value(), fits);
}

void tst_TextFile::roundTrip_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("windows-1252") << QStringList{u"Müller & Co."_s, u"5 €"_s, u"Straße"_s} << false;
    QTest::newRow("empty lines") << QStringList{QString(), u"x"_s, QString(), QString()} << false;
    QTest::newRow("blanks at the ends") << QStringList{u"  a  "_s, u"\tb"_s} << false;
    QTest::newRow("turkish") << QStringList{u"Şahin Yılmaz"_s, u"Müller"_s} << true;
    QTest::newRow("polish") << QStringList{u"Łukasz"_s, u"€"_s} << true;
    // Text that starts with what Windows-1252 shows for the byte-order mark's bytes.
    QTest::newRow("bom look-alike") << QStringList{u"ï»¿Firma"_s, u"x"_s} << true;
    // U+FEFF has no Windows-1252 byte, so the file starts with the mark's bytes twice, and reading
    // must drop only the first copy.
    QTest::newRow("zero-width no-break space") << QStringList{u"\uFEFFFirma"_s} << true;
}

void tst_TextFile::roundTrip() {
    QFETCH(QStringList, lines);
    QFETCH(bool, utf8);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.lemo"_s);
    // Whether the file starts with the mark shows which encoding the writer chose for the row.
    QVERIFY(writeLinesAtomically(path, lines));
    QCOMPARE(readBytes(path).startsWith(kBom), utf8);
    const std::optional<QStringList> back = readLines(path);
    QVERIFY(back.has_value());
    QCOMPARE(*back, lines);
}

void tst_TextFile::readLinesAcceptsEveryLineEnd() {
    QTemporaryDir dir;
    const QStringList expected{u"Müller"_s, QString(), u"Ende"_s};
    // All five byte sequences must give the same three lines. They use LF only, CR only, CR LF
    // followed by LF with no final end, and UTF-8 where LF followed by CR LF makes two line ends.
    const QList<QByteArray> variants{"M\xFC"
                                     "ller\r\n\r\nEnde\r\n",
                                     "M\xFC"
                                     "ller\n\nEnde\n",
                                     "M\xFC"
                                     "ller\r\rEnde\r",
                                     "M\xFC"
                                     "ller\r\n\nEnde",
                                     kBom + "M\xC3\xBC"
                                            "ller\n\r\nEnde\r"};
    for (const QByteArray& bytes : variants) {
        const QString path = dir.filePath(u"f.txt"_s);
        writeBytes(path, bytes);
        const std::optional<QStringList> lines = readLines(path);
        // The hex dump names the variant whose reading failed.
        QVERIFY2(lines.has_value(), bytes.toHex().constData());
        QCOMPARE(*lines, expected);
    }
}

void tst_TextFile::readLinesFailsOnMissingFileOrFolder() {
    QTemporaryDir dir;
    QVERIFY(!readLines(dir.filePath(u"missing.lemo"_s)).has_value());
    // A folder path must also give no value, rather than an empty list.
    QVERIFY(!readLines(dir.path()).has_value());
}

void tst_TextFile::readLinesOfEmptyFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"empty.lemo"_s);
    writeBytes(path, QByteArray());
    const std::optional<QStringList> lines = readLines(path);
    QVERIFY(lines.has_value());
    // An existing empty file gives a value with no lines, which keeps it distinct from a missing
    // file.
    QVERIFY(lines->isEmpty());
}

void tst_TextFile::writeReplacesLongerFileCompletely() {
    EarlierFile old(u"f.lemo"_s, QByteArray(5000, 'x'));
    // The old 5000 bytes far exceed the six new ones, so a leftover tail would show in the bytes
    // read back. The listing shows that no temporary file remains.
    QVERIFY(writeLinesAtomically(old.path, {u"a"_s, u"b"_s}));
    QCOMPARE(readBytes(old.path), QByteArray("a\r\nb\r\n"));
    QCOMPARE(entries(old.dir.path()), QStringList{u"f.lemo"_s});
}

void tst_TextFile::failedWriteLeavesEarlierFile_data() {
    QTest::addColumn<QString>("target");
    // These fail for the superuser too.
    QTest::newRow("target is a folder") << u"folder"_s;
    QTest::newRow("parent folder missing") << u"missing/f.lemo"_s;
    QTest::newRow("path below a file") << u"old.lemo/f.lemo"_s;
}

void tst_TextFile::failedWriteLeavesEarlierFile() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    writeBytes(dir.filePath(u"folder/inside.lemo"_s), "keep\r\n");
    writeBytes(dir.filePath(u"old.lemo"_s), "old\r\n");
    const QStringList before = entries(dir.path());

    // Each target fails for a reason other than permissions: the path is a folder, its parent
    // folder is missing, or its parent is a regular file.
    QVERIFY(!writeLinesAtomically(dir.filePath(target), {u"new"_s}));

    QCOMPARE(entries(dir.path()), before); // no temporary file left behind
    QCOMPARE(entries(dir.filePath(u"folder"_s)), QStringList{u"inside.lemo"_s});
    QCOMPARE(readBytes(dir.filePath(u"folder/inside.lemo"_s)), QByteArray("keep\r\n"));
    QCOMPARE(readBytes(dir.filePath(u"old.lemo"_s)), QByteArray("old\r\n"));
}

void tst_TextFile::writeFailingHalfwayLeavesEarlierFile() {
    if (!FileSizeLimit::supported())
        QSKIP("no file size limit on this platform");
    EarlierFile old(u"f.lemo"_s, "old\r\n");
    bool written = true;
    {
        // The 16 KiB limit lasts only until the closing brace. The 64 Ki characters of the second
        // line take the new file far past it, so the write fails partway, and the checks after the
        // block run without the limit.
        FileSizeLimit limit(16 * 1024);
        written = writeLinesAtomically(old.path, {u"new"_s, QString(64 * 1024, u'x')});
    }
    QVERIFY(!written);
    QCOMPARE(readBytes(old.path), QByteArray("old\r\n"));
    QCOMPARE(entries(old.dir.path()), QStringList{u"f.lemo"_s});
}

void tst_TextFile::writeProtectedFolder() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFolder);
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"ro"_s);
    QVERIFY(QDir().mkpath(folder));
    writeBytes(folder + u"/f.lemo"_s, "old\r\n");
    QVERIFY(makeReadOnly(folder));
    const bool written = writeLinesAtomically(folder + u"/f.lemo"_s, {u"new"_s});
    const QStringList left = entries(folder);
    // Write access comes back before any check, because a failing QVERIFY returns at once and
    // would leave the folder read-only.
    QVERIFY(restoreWritable(folder));
    QVERIFY(!written);
    QCOMPARE(left, QStringList{u"f.lemo"_s});
    QCOMPARE(readBytes(folder + u"/f.lemo"_s), QByteArray("old\r\n"));
}

void tst_TextFile::writeProtectedFile() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFile);
    EarlierFile old(u"f.lemo"_s, "old\r\n");
    QVERIFY(makeReadOnly(old.path));
    const bool written = writeLinesAtomically(old.path, {u"new"_s});
    // As in writeProtectedFolder, write access is restored before the checks.
    QVERIFY(restoreWritable(old.path));
    QVERIFY(!written);
    QCOMPARE(readBytes(old.path), QByteArray("old\r\n"));
    QCOMPARE(entries(old.dir.path()), QStringList{u"f.lemo"_s});
}

// The last bytes of a small file only reach the disk when it is committed; a full disk there
// must not turn the earlier file into an empty one.
void tst_TextFile::smallWriteFailingAtTheEndLeavesEarlierFile_data() {
    FailingFlush::addRows();
}

void tst_TextFile::smallWriteFailingAtTheEndLeavesEarlierFile() {
    FailingFlush place;
    if (!place.skipReason().isEmpty())
        QSKIP(qPrintable(place.skipReason()));
    const QString path = place.folder() + u"/f.lemo"_s;
    writeBytes(path, "alt\r\nalt\r\n");
    // Both flags start true, so the test also fails if run never calls the lambda.
    bool linesWritten = true;
    bool bytesWritten = true;
    place.run([&] {
        linesWritten = writeLinesAtomically(path, {u"eine neue Zeile"_s, u"und noch eine"_s});
        bytesWritten = writeBytesAtomically(path, "neue Bytes, mehr als ein paar\r\n",
                                            QFile::ReadOwner | QFile::WriteOwner);
    });
    QVERIFY(!linesWritten);
    QVERIFY(!bytesWritten);
    QCOMPARE(readBytes(path), QByteArray("alt\r\nalt\r\n"));
    QCOMPARE(entries(place.folder()), place.left(u"f.lemo"_s));
}

// A device that refuses every byte stands in for a disk that fails while writing; it is only
// written to, never renamed over.
void tst_TextFile::failingDeviceIsReported() {
    QFile full(u"/dev/full"_s);
    if (!full.exists())
        QSKIP("no /dev/full on this platform");
    QVERIFY(full.open(QIODevice::WriteOnly));
    // /dev/full opens but fails every write with a full-disk error. writeAndFlush must return
    // false and leave the error set on the QFile.
    QVERIFY(!writeAndFlush(full, "neu\r\n"));
    QVERIFY(full.error() != QFileDevice::NoError);
}

void tst_TextFile::neverReplacesAFifo() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"f.lemo"_s);
    if (!makeFifo(fifo))
        QSKIP("no FIFOs on this platform");
    // Both writers must refuse the FIFO; the contract file from the test data gives
    // writeBytesAtomically real content to write.
    QVERIFY(!writeLinesAtomically(fifo, {u"neu"_s}));
    QVERIFY(
        !writeBytesAtomically(fifo, readBytes(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"))));
    const QFileInfo info(fifo);
    // The node must still be a FIFO, neither replaced by a regular file nor turned into a folder,
    // and no temporary file may sit beside it.
    QVERIFY(info.exists() && !info.isFile() && !info.isDir());
    QCOMPARE(entries(dir.path()), QStringList{u"f.lemo"_s});
}

void tst_TextFile::replacingOnFullDiskLeavesEarlierFile() {
    SmallDisk disk;
    if (!disk.mounted())
        QSKIP(qPrintable(disk.reason()));
    QTemporaryDir source;
    writeBytes(source.filePath(u"neu.fdf"_s), "%FDF-1.2\r\nneu\r\n");
    const QString target = disk.filePath(u"Out.fdf"_s);
    writeBytes(target, "alt\r\n");
    // With the disk filled after the old file exists, writeBytesAtomically has no room for the new
    // copy, so it must fail and the target must keep its old bytes.
    QVERIFY(disk.fill());
    QVERIFY(!writeBytesAtomically(target, readBytes(source.filePath(u"neu.fdf"_s))));
    QCOMPARE(readBytes(target), QByteArray("alt\r\n"));
    // Only the target and the filler may remain; a leftover temporary copy would add a third
    // entry.
    QCOMPARE(entries(disk.path()), (QStringList{u"Out.fdf"_s, u"filler"_s}));
}

void tst_TextFile::readFileUpTo_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("size"); // of the file, for kind "file"
    QTest::addColumn<int>("failure");
    // This limit must equal the 64 that readFileUpTo is given below, so the rows sit one byte
    // below it, exactly at it and one byte above it.
    const qint64 limit = 64;
    QTest::newRow("within the limit") << u"file"_s << limit - 1 << int(ReadFailure::None);
    QTest::newRow("exactly the limit") << u"file"_s << limit << int(ReadFailure::None);
    QTest::newRow("one byte more") << u"file"_s << limit + 1 << int(ReadFailure::TooLarge);
    QTest::newRow("empty") << u"file"_s << qint64(0) << int(ReadFailure::None);
    QTest::newRow("missing") << u"missing"_s << qint64(0) << int(ReadFailure::Missing);
    QTest::newRow("folder") << u"folder"_s << qint64(0) << int(ReadFailure::NotAFile);
    QTest::newRow("fifo") << u"fifo"_s << qint64(0) << int(ReadFailure::NotAFile);
}

void tst_TextFile::readFileUpTo() {
    QFETCH(QString, kind);
    QFETCH(qint64, size);
    QFETCH(int, failure);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f.lemo"_s);
    QByteArray content;
    // The content cycles from a to z, so the returned bytes can be compared with exactly what was
    // written.
    for (qint64 i = 0; i < size; ++i)
        content.append(char('a' + i % 26));
    if (kind == u"file"_s)
        writeBytes(path, content);
    else if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    else if (kind == u"fifo"_s && !makeFifo(path))
        QSKIP("no FIFOs on this platform");
    // A FIFO without a writer would block a reader that opened it.
    const FileBytes read = lemo::readFileUpTo(path, 64);
    QCOMPARE(int(read.failure), failure);
    // On any failure the bytes must be empty, even for a file that was merely too large.
    QCOMPARE(read.bytes, failure == int(ReadFailure::None) ? content : QByteArray());
    if (kind != u"file"_s)
        QVERIFY(!readWholeFile(path).has_value());
}

void tst_TextFile::unreadableFile() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::UnreadableFile);
    EarlierFile old(u"f.lemo"_s, "geheim\r\n");
    // With only the owner's write permission left, the file exists but cannot be opened for
    // reading, which must give NotReadable.
    QVERIFY(QFile::setPermissions(old.path, QFile::WriteOwner));
    const FileBytes read = lemo::readFileUpTo(old.path, 1024);
    // Permissions are restored before the comparison, since a failing QCOMPARE returns from the
    // function at once.
    QVERIFY(restoreWritable(old.path));
    QVERIFY(QFile::setPermissions(old.path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(int(read.failure), int(ReadFailure::NotReadable));
}

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_TextFile.moc"
