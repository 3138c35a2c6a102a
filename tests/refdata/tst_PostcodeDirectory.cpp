// The postcode directory: read whole, first matching line wins, the town is the rest of the line.
#include "refdata/PostcodeDirectory.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Tests loading the postcode directory and looking up towns in it. initPLZDatei reads the whole
// file at postcodeDirectoryPath into the table that PLZDaten returns, replacing any earlier table.
// A missing file or one with fewer than 8178 lines is reported with kPostcodeDirectoryFailure, but
// any lines read are still used. OrtAusPLZ returns the rest of the first line whose first five
// characters equal the postcode, and a matching line with nothing after the postcode is reported
// with kLookupFailure.
const QString kLookupFailure =
    u"(Fehler 45) Das Postleitzahlenverzeichnis 'opengeodbplz.dat' im Programmverzeichnis ist beschädigt: "
    "Eine Postleitzahl hat keinen Ort.\nFalls diese Datei fehlt, bitte LEMO neu installieren."_s;

const QList<QByteArray> kSpecialLines{
    "01067\tDresden",
    "01067\tDresden Neustadt", // a later line of the same postcode is never found
    "02999 Gro\xDF D\xFC"
    "ben", // the separator is not looked at
    "03238;Finsterwalde",
    "04509\tWiedemar-Kyhna",
    "05000\tHalle (Saale)",
    "06000\tSankt Peter  am Hart ",
    "07000\t",
    "08000",
};

// The special lines, then generated ones up to count lines, the last one 99998 Weinbergen.
QByteArray directory(int count, bool withLast = true) {
    // Nine special lines come first. For count 8289, generated is 8289 - 9 - 1 = 8279, so
    // postcodes 10000 to 18278 follow, and then 99998.
    QList<QByteArray> lines = kSpecialLines;
    const int generated = count - int(lines.size()) - (withLast ? 1 : 0);
    for (int i = 0; i < generated; ++i)
        lines.append(QByteArray::number(10000 + i) + "\tOrt " + QByteArray::number(i));
    if (withLast)
        lines.append("99998\tWeinbergen");
    return crlfBytes(lines);
}

} // namespace

class tst_PostcodeDirectory : public QObject {
    Q_OBJECT

private slots:
    void readsTheWholeFile();
    void lookup_data();
    void lookup();
    void shortMatchingLineIsAFailure();
    void lineCounts_data();
    void lineCounts();
    void shortFileIsReportedAtEveryRead();
    void missingFileKeepsTheEarlierTable();
    void readingAgainReplacesTheTable();
    void acceptsLfLineEnds();
};

void tst_PostcodeDirectory::readsTheWholeFile() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), directory(8289));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(plz.PLZDaten().size(), 8289);
    QCOMPARE(plz.PLZDaten().first(), u"01067\tDresden"_s);
    // The last line, at position 8289, is still found, so reading does not stop at the minimum
    // line count.
    QCOMPARE(plz.OrtAusPLZ(u"99998"_s), u"Weinbergen"_s); // beyond line 8178
    QCOMPARE(plz.OrtAusPLZ(u"18278"_s), u"Ort 8278"_s);
}

void tst_PostcodeDirectory::lookup_data() {
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");
    QTest::newRow("first of duplicates") << u"01067"_s << u"Dresden"_s;
    // The sixth character is skipped whatever it is, and the town bytes are decoded as
    // Windows-1252.
    QTest::newRow("blank separator, Windows-1252 town") << u"02999"_s << u"Groß Düben"_s;
    QTest::newRow("other separator") << u"03238"_s << u"Finsterwalde"_s;
    QTest::newRow("hyphen") << u"04509"_s << u"Wiedemar-Kyhna"_s;
    QTest::newRow("brackets") << u"05000"_s << u"Halle (Saale)"_s;
    // Blanks inside and at the end of the town are kept.
    QTest::newRow("whole rest of the line") << u"06000"_s << u"Sankt Peter  am Hart "_s;
    // A line that ends right after the separator gives an empty town without any message.
    QTest::newRow("empty town") << u"07000"_s << QString();
    QTest::newRow("generated") << u"10000"_s << u"Ort 0"_s;
    // Only an exact five-character match counts: blanks are not trimmed and longer or shorter
    // input never matches.
    QTest::newRow("four digits") << u"0106"_s << QString();
    QTest::newRow("leading blank") << u" 1067"_s << QString();
    QTest::newRow("trailing blank") << u"01067 "_s << QString();
    QTest::newRow("blank inside") << u"010 67"_s << QString();
    QTest::newRow("six digits") << u"010670"_s << QString();
    QTest::newRow("unknown") << u"00001"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("town name") << u"Dresden"_s << QString();
}

void tst_PostcodeDirectory::lookup() {
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), directory(8200));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    QCOMPARE(plz.OrtAusPLZ(postcode), town);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

void tst_PostcodeDirectory::shortMatchingLineIsAFailure() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), directory(8200));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    // A line holding only the postcode has no town position at all, which is reported as a damaged
    // directory rather than as an empty town.
    QCOMPARE(plz.OrtAusPLZ(u"08000"_s), QString());
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kLookupFailure)});
}

void tst_PostcodeDirectory::lineCounts_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("reported");
    QTest::newRow("8000") << 8000 << true;
    QTest::newRow("8177") << 8177 << true;
    // 8178 is the smallest line count that is accepted without a message; 8177 is still reported.
    QTest::newRow("8178") << 8178 << false;
    QTest::newRow("8289") << 8289 << false;
}

void tst_PostcodeDirectory::lineCounts() {
    QFETCH(int, lines);
    QFETCH(bool, reported);
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), directory(lines));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    const QList<RecordedMessage> expected =
        reported ? QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure)} : QList<RecordedMessage>{};
    QCOMPARE(sink.messages, expected);
    // The lines read are used either way.
    QCOMPARE(plz.PLZDaten().size(), lines);
    QCOMPARE(plz.OrtAusPLZ(u"01067"_s), u"Dresden"_s);
    QCOMPARE(plz.OrtAusPLZ(u"99998"_s), u"Weinbergen"_s);
}

void tst_PostcodeDirectory::shortFileIsReportedAtEveryRead() {
    TempFolders folders;
    RecordingSink sink;
    // withLast false gives 8000 - 9 = 7991 generated lines, so the file ends at 17990 "Ort 7990"
    // with no 99998 line.
    writeBytes(postcodeDirectoryPath(), directory(8000, false));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    plz.initPLZDatei();
    // The shortage is reported on each read, not only on the first.
    QCOMPARE(sink.messages, (QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure),
                                                    failureBox(kPostcodeDirectoryFailure)}));
    QCOMPARE(plz.OrtAusPLZ(u"17990"_s), u"Ort 7990"_s); // line 8000
    QCOMPARE(plz.OrtAusPLZ(u"17991"_s), QString());
    QCOMPARE(plz.OrtAusPLZ(u"99998"_s), QString());
}

void tst_PostcodeDirectory::missingFileKeepsTheEarlierTable() {
    TempFolders folders;
    RecordingSink sink;
    PostcodeDirectory plz;
    plz.initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure)});
    QVERIFY(plz.PLZDaten().isEmpty());
    // With an empty table the lookup gives an empty string, and the test expects no lookup message
    // from it.
    QCOMPARE(plz.OrtAusPLZ(u"01067"_s), QString());

    sink.clear();
    writeBytes(postcodeDirectoryPath(), directory(8178));
    plz.initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QVERIFY(QFile::remove(postcodeDirectoryPath()));
    plz.initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kPostcodeDirectoryFailure)});
    // The failed reread kept the table from the earlier good read, so Dresden is still found.
    QCOMPARE(plz.OrtAusPLZ(u"01067"_s), u"Dresden"_s);
}

void tst_PostcodeDirectory::readingAgainReplacesTheTable() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(postcodeDirectoryPath(), directory(8200));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    plz.initPLZDatei();
    // Reading twice gives 8200 lines, not 16400, so each read replaces the table instead of
    // appending to it.
    QCOMPARE(plz.PLZDaten().size(), 8200);

    QByteArray changed = directory(8200);
    // The trailing CRLF in the pattern limits the change to the first Dresden line and leaves the
    // Neustadt line alone.
    changed.replace("01067\tDresden\r\n", "01067\tDresden-Altstadt\r\n");
    writeBytes(postcodeDirectoryPath(), changed);
    plz.initPLZDatei();
    QCOMPARE(plz.OrtAusPLZ(u"01067"_s), u"Dresden-Altstadt"_s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

void tst_PostcodeDirectory::acceptsLfLineEnds() {
    TempFolders folders;
    RecordingSink sink;
    // LF-only line ends give the same lines as CRLF, and the count still reaches the 8178 minimum
    // without a message.
    writeBytes(postcodeDirectoryPath(), directory(8178).replace("\r\n", "\n"));
    PostcodeDirectory plz;
    plz.initPLZDatei();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(plz.OrtAusPLZ(u"04509"_s), u"Wiedemar-Kyhna"_s);
    QCOMPARE(plz.OrtAusPLZ(u"99998"_s), u"Weinbergen"_s);
}

QTEST_GUILESS_MAIN(tst_PostcodeDirectory)
#include "tst_PostcodeDirectory.moc"
