// "lemo plz POSTCODE": the town on standard output and exit code 0, or exit code 1.
#include "cli/CommandLine.h"
#include "refdata/PostcodeDirectory.h"
#include "support/TestSupport.h"

#include <cstdio>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Builds a postcode directory of count lines: three fixed ones, then filler lines until count is
// reached. 01067 appears twice so that lookups show the first match wins, and 15374 carries the
// single byte 0xFC for the umlaut. For count 8178 the fillers run from i = 0 to 8174, so the last
// line is 28174, the postcode of the "last line" row. A count of three or less adds no filler.
QByteArray fixtureDirectory(int count) {
    QList<QByteArray> lines{"01067\tDresden", "01067\tDresden-Neustadt",
                            "15374\tM\xFC"
                            "ncheberg"};
    // The loop stops on the list's size, not on i, so the fixed lines count towards count.
    for (int i = 0; lines.size() < count; ++i)
        lines.append(QByteArray::number(20000 + i) + "\tOrt " + QByteArray::number(i));
    return crlfBytes(lines);
}

// Runs args and returns the exit code and what went to standard output.
std::pair<int, QByteArray> runCapturing(const QStringList& args) {
#ifdef Q_OS_UNIX
    // Standard output is pointed at this file while the command runs. If the file cannot be
    // opened, -100 matches no expected exit code, so the test fails.
    QTemporaryFile capture;
    if (!capture.open())
        return {-100, {}};
    // Flushing before the switch keeps text already buffered for the real standard output out of
    // the capture.
    std::fflush(stdout);
    // The original descriptor is kept here so that it can be put back after the command.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(capture.handle(), STDOUT_FILENO);
    const int code = runCommand(args);
    // Flushing again before restoring sends the town, which may still sit in the stdio buffer,
    // into the file rather than to the terminal.
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    // Writing through the descriptor moved the file's position to its end, so reading starts again
    // from the beginning.
    capture.seek(0);
    return {code, capture.readAll()};
#else
    // No output is captured here, so printsTheTown skips on such systems.
    return {runCommand(args), QByteArray()};
#endif
}

} // namespace

// Each test writes or clears the postcode directory inside TempFolders and checks through a
// RecordingSink which failure messages appeared.
class tst_CommandLinePlz : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void printsTheTown_data();
    void printsTheTown();
    void shortDirectoryStillAnswers();
    void missingDirectory();
    void shippedDirectory();
};

// Exit 0 means the town was found. Exit 1 means an unknown or malformed postcode. Exit 2 means the
// wrong number of postcodes. Exit -1 is expected whenever the first word is not exactly the
// lowercase "plz", and for an empty argument list.
void tst_CommandLinePlz::exitCodes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("known") << QStringList{u"plz"_s, u"01067"_s} << 0;
    QTest::newRow("last line") << QStringList{u"plz"_s, u"28174"_s} << 0;
    QTest::newRow("unknown") << QStringList{u"plz"_s, u"99999"_s} << 1;
    QTest::newRow("four digits") << QStringList{u"plz"_s, u"0106"_s} << 1;
    QTest::newRow("no postcode") << QStringList{u"plz"_s} << 2;
    QTest::newRow("two postcodes") << QStringList{u"plz"_s, u"01067"_s, u"15374"_s} << 2;
    QTest::newRow("other word") << QStringList{u"ort"_s, u"01067"_s} << -1;
    QTest::newRow("upper case") << QStringList{u"PLZ"_s, u"01067"_s} << -1;
    QTest::newRow("nothing") << QStringList{} << -1;
}

void tst_CommandLinePlz::exitCodes() {
    QFETCH(QStringList, args);
    QFETCH(int, code);
    TempFolders folders;
    RecordingSink sink;
    // A directory of 8178 lines raises no message, unlike the 100 lines in
    // shortDirectoryStillAnswers.
    writeBytes(postcodeDirectoryPath(), fixtureDirectory(8178));
    QCOMPARE(runCapturing(args).first, code);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

void tst_CommandLinePlz::printsTheTown_data() {
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QByteArray>("output");
    // Only the first of the two 01067 lines is printed.
    QTest::newRow("first of duplicates") << u"01067"_s << QByteArray("Dresden\n");
    // The 0xFC byte in the directory comes out as the two UTF-8 bytes C3 BC.
    QTest::newRow("umlaut") << u"15374"_s
                            << QByteArray("M\xC3\xBC"
                                          "ncheberg\n");
    QTest::newRow("unknown prints nothing") << u"99999"_s << QByteArray();
}

// runCapturing returns no output off Unix, so the comparison would fail there.
void tst_CommandLinePlz::printsTheTown() {
#ifndef Q_OS_UNIX
    QSKIP("standard output is captured with POSIX descriptors");
#endif
    QFETCH(QString, postcode);
    QFETCH(QByteArray, output);
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), fixtureDirectory(8178));
    const auto [code, printed] = runCapturing({u"plz"_s, postcode});
    // Exit 1 is expected exactly for the rows that expect empty output.
    QCOMPARE(code, output.isEmpty() ? 1 : 0);
    QCOMPARE(printed, output);
}

// A directory of 100 lines still answers the lookup, but it reports kPostcodeDirectoryFailure
// once.
void tst_CommandLinePlz::shortDirectoryStillAnswers() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), fixtureDirectory(100));
    QCOMPARE(runCommand({u"plz"_s, u"01067"_s}), 0);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure)});
}

void tst_CommandLinePlz::missingDirectory() {
    TempFolders folders;
    RecordingSink sink;
    // The shared postcodes() object could still hold lines from an earlier test, which would
    // answer without any file.
    postcodes() = PostcodeDirectory(); // nothing left from an earlier read
    QCOMPARE(runCommand({u"plz"_s, u"01067"_s}), 1);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure)});
}

// Uses the directory the build produced rather than a fixture.
void tst_CommandLinePlz::shippedDirectory() {
    TempFolders folders(true);
    RecordingSink sink;
    const QString file = postcodeDirectoryPath();
    QVERIFY2(QFile::exists(file), "the build made no postcode directory: set LEMO_PLZ_SOURCE");
    postcodes().initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    const QStringList& lines = postcodes().PLZDaten();
    // Reading the whole directory must yield more than the minimum line count.
    QVERIFY(lines.size() > PostcodeDirectory::kMinimumLines);
    QCOMPARE(postcodes().OrtAusPLZ(u"01067"_s), u"Dresden"_s);
    QCOMPARE(postcodes().OrtAusPLZ(u"99998"_s), u"Weinbergen"_s);
    // The directory is read whole: Weinbergen stands near its very end.
    int line = -1;
    // The loop stops at the first line starting with 99998.
    for (int i = 0; i < lines.size() && line < 0; ++i) {
        if (lines.at(i).startsWith(u"99998"_s))
            line = i;
    }
    // The index of that line must be at least kMinimumLines. This shows that reading went past the
    // minimum instead of stopping there.
    QVERIFY2(line >= PostcodeDirectory::kMinimumLines, qPrintable(QString::number(line)));

    QCOMPARE(runCommand({u"plz"_s, u"01067"_s}), 0);
    QCOMPARE(runCommand({u"plz"_s, u"99998"_s}), 0);
    // 00000 is in no directory line, so the lookup fails with 1 and raises no message.
    QCOMPARE(runCommand({u"plz"_s, u"00000"_s}), 1);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

QTEST_GUILESS_MAIN(tst_CommandLinePlz)
#include "tst_CommandLinePlz.moc"
