// The contract file: 93 lines, Windows-1252 (or UTF-8 behind a byte-order mark), CR LF; older
// files recognised by line 76; every failure box with its exact text.
#include "core/ContractFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The exact text of the contract save failure box; every failed save in this file expects it
// alone.
const QString kSaveFailure = u"(Fehler 08) Der Vertrag konnte nicht gespeichert werden.\n"
                             "Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen "
                             "und ob genug Speicherplatz "
                             "frei ist."_s;
// The first line shared by the contract load failures; kEmpty, kTemplate, the missing-file text
// and the hints below all start with it.
const QString kLoadHead = u"(Fehler 09) Der Vertrag konnte nicht geladen werden.\n"_s;
// A file that ends early: %1 the file, %2 its lines.
const QString kEndsEarly = kLoadHead + u"„%1“ endet nach Zeile %2; eine Vertragsdatei hat 93 Zeilen (ältere "
                                       "Vertragsdateien 76).\nDie Datei ist unvollständig oder keine "
                                       "Vertragsdatei. Bitte wählen Sie eine andere Datei."_s;
// Shown for a file of zero lines instead of kEndsEarly; it only takes %1.
const QString kEmpty = kLoadHead + u"„%1“ ist leer.\nDie Datei ist unvollständig oder keine Vertragsdatei. "
                                   "Bitte wählen Sie eine andere Datei."_s;
// Shown for files of up to 53 lines and for templates with additions; it only takes %1.
const QString kTemplate = kLoadHead + u"„%1“ ist eine Betriebsvorlage, kein Vertrag. Laden Sie sie auf der "
                                      "Seite des Ausbildungsbetriebs mit „Vorlage laden“."_s;
// CheckVersion's box. Unlike the load failures, it does not start with kLoadHead.
const QString kVersionFailure =
    u"(Fehler 41) Die Art der Vertragsdatei ist nicht zu erkennen: Sie hat weniger als 76 Zeilen.\n"
    "Bitte wählen Sie eine andere Datei."_s;
// The one box an older-layout file raises. It is an Information box with an OK button, not a
// failureBox.
const RecordedMessage kOlderFileBox{MsgIcon::Information, u"Alte Vertragsdatei!"_s,
                                    u"Daten zum 'Antrag auf Eintragung' werden nicht geladen."_s,
                                    MsgButtons::Ok};

// The UTF-8 byte-order mark that comes before a contract saved in UTF-8.
const QByteArray kBom("\xEF\xBB\xBF");

// The application slots after an older file, spelled out slot by slot.
const QStringList kAntragDefaults{
    {},     {},     {},     {},     {},     {},     {},     {},     {},     {},     // 0..9
    u"0"_s, {},     u"0"_s, {},     u"0"_s, {},     {},     u"0"_s, u"0"_s, u"0"_s, // 10..19
    u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, {},     u"0"_s, {},     u"0"_s, // 20..29
    {},     {},     {},     u"0"_s, u"0"_s, u"0"_s, u"0"_s, {},     {},             // 30..38
};

ContractRecord fromLines(const QStringList& lines) {
    ContractRecord r;
    r.BetriebDaten = lines.mid(0, 10);
    r.AzubiDaten = lines.mid(10, 11);
    r.VertragDaten = lines.mid(21, 33);
    r.AntragDaten = lines.mid(54, 39);
    return r;
}

// Every slot distinct, with the kinds of content a contract holds: umlauts, the euro sign,
// compound slots, empty slots (also the last one) and the reserved slot 33.
QStringList sampleLines() {
    // Every line starts as "Zeile n", so any slot that comes from the wrong place shows up.
    QStringList lines;
    for (int i = 1; i <= 93; ++i)
        lines.append(u"Zeile %1"_s.arg(i));
    lines[0] = u"Müller & Söhne GmbH"_s;
    lines[1] = u"Hauptstraße|5a"_s;
    lines[4] = QString();
    lines[10] = u"Schmidt|Jörg"_s;
    lines[20] = u"12345|Ort|"_s;
    lines[17] = u"genus_m"_s;
    lines[23] = u"dauer36"_s;
    lines[31] = u"650 €"_s;
    lines[53] = QString();          // VertragDaten 32
    lines[54 + 15] = u"Schulab3"_s; // the school slot is not line 76
    lines[54 + 21] = u"1"_s;        // line 76
    lines[54 + 33] = u"reserviert"_s;
    lines[54 + 38] = QString(); // last line empty
    return lines;
}

// The same lines as the file must hold them.
QByteArray sampleBytes() {
    QList<QByteArray> lines;
    for (const QString& line : sampleLines())
        lines.append(line.toLatin1());
    lines[0] = "M\xFC"
               "ller & S\xF6hne GmbH";
    lines[1] = "Hauptstra\xDF"
               "e|5a";
    lines[10] = "Schmidt|J\xF6rg";
    lines[31] = "650 \x80";
    return crlfBytes(lines);
}

// 93 lines, "alt 1" to "alt 93", that differ from every sample line, so kept and replaced slots
// can be told apart.
QStringList oldLines() {
    QStringList lines;
    for (int i = 1; i <= 93; ++i)
        lines.append(u"alt %1"_s.arg(i));
    return lines;
}

// Passing the boxes as one parenthesised argument keeps the commas inside the braces away from the
// QCOMPARE macro, which would otherwise see extra arguments.
QList<RecordedMessage> boxes(std::initializer_list<RecordedMessage> list) {
    return QList<RecordedMessage>(list);
}

} // namespace

// Each test records its boxes with a RecordingSink. Load tests start from fromLines(oldLines()),
// so every slot the load does not replace stays visible.
class tst_ContractFile : public QObject {
    Q_OBJECT

private slots:
    void recordTables();
    void savesExactBytes();
    void savesUtf8WhenNeeded();
    void roundTrip_data();
    void roundTrip();
    void saveReplacesLongerFile();
    void failedSaveLeavesEarlierFile_data();
    void failedSaveLeavesEarlierFile();
    void saveFailingHalfwayLeavesEarlierFile();
    void saveIntoWriteProtectedFolder();
    void saveOverWriteProtectedFile();
    void olderFile_data();
    void olderFile();
    void notOlderFile_data();
    void notOlderFile();
    void lineCounts_data();
    void lineCounts();
    void missingFile();
    void folderInsteadOfFile();
    void unusableFileSaysWhy_data();
    void unusableFileSaysWhy();
    void unreadableFileSaysWhy();
    void saveOnFullDiskLeavesEarlierFile_data();
    void saveOnFullDiskLeavesEarlierFile();
    void checkVersion_data();
    void checkVersion();
    void defaults();
    void readsOtherLineEnds_data();
    void readsOtherLineEnds();
    void additionLines_data();
    void additionLines();
    void additionsRoundTripAfterUnchangedLines();
    void earlierFileKeepsItsBytes();
    void damagedAdditionNamesItsLine();
    void templateWithAdditionsStaysTemplate();
};

// A default record gives 93 empty lines. toLines joins the tables in the order company,
// apprentice, contract, application. table() returns a reference to the matching member through
// both its const and non-const overloads, which the address comparisons check.
void tst_ContractFile::recordTables() {
    ContractRecord record = fromLines(sampleLines());
    QCOMPARE(ContractRecord().toLines(), QStringList(93));
    QCOMPARE(record.toLines(), sampleLines()); // company, apprentice, contract, application
    const ContractRecord& constRecord = record;
    const QList<std::pair<RecordTable, QStringList*>> tables{{RecordTable::Betrieb, &record.BetriebDaten},
                                                             {RecordTable::Azubi, &record.AzubiDaten},
                                                             {RecordTable::Vertrag, &record.VertragDaten},
                                                             {RecordTable::Antrag, &record.AntragDaten}};
    for (const auto& [which, list] : tables) {
        QCOMPARE(&table(record, which), list);
        QCOMPARE(&table(constRecord, which), list);
    }
}

// 93 CR LF pairs and exactly 93 CR and 93 LF bytes mean every line, the last one included, ends
// with CR LF, and no value carries a stray line end.
void tst_ContractFile::savesExactBytes() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"Schmidt_01012008.lemo"_s);
    VertragSpeichern(fromLines(sampleLines()), path);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    const QByteArray bytes = readBytes(path);
    QCOMPARE(bytes, sampleBytes());
    QCOMPARE(bytes.count("\r\n"), 93);
    QCOMPARE(bytes.count('\n'), 93);
    QCOMPARE(bytes.count('\r'), 93);
}

void tst_ContractFile::savesUtf8WhenNeeded() {
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = sampleLines();
    lines[10] = u"Yılmaz|Şahin"_s;
    const QString path = dir.filePath(u"v.lemo"_s);
    VertragSpeichern(fromLines(lines), path);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QByteArray expected = kBom;
    for (const QString& line : lines)
        expected += line.toUtf8() + "\r\n";
    QCOMPARE(readBytes(path), expected);
    QVERIFY(expected.contains("M\xC3\xBC"
                              "ller")); // the whole file changes its character set
    QVERIFY(expected.contains("650 \xE2\x82\xAC\r\n"));
}

// Rows cover single-byte text, UTF-8 text, 93 empty lines, and lines of blanks with a padded first
// line. The last row shows that the reader does not trim.
void tst_ContractFile::roundTrip_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("windows-1252") << sampleLines();
    QStringList utf8 = sampleLines();
    utf8[10] = u"Yılmaz|Şahin"_s;
    utf8[2] = u"Łukasz"_s;
    QTest::newRow("utf-8") << utf8;
    QTest::newRow("all empty") << QStringList(93);
    QStringList blanks(93, u" "_s);
    blanks[0] = u"  Firma  "_s;
    QTest::newRow("blanks") << blanks;
}

// The record starts from oldLines(), so both toLines() and operator== prove every slot was
// replaced by the file's value.
void tst_ContractFile::roundTrip() {
    QFETCH(QStringList, lines);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"v.lemo"_s);
    const ContractRecord saved = fromLines(lines);
    VertragSpeichern(saved, path);
    ContractRecord loaded = fromLines(oldLines());
    VertragLaden(path, loaded);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded.toLines(), lines);
    QVERIFY(loaded == saved);
}

// The earlier file has 186 lines; after the save only sampleBytes() remain, so the file is
// truncated, not overwritten in place.
void tst_ContractFile::saveReplacesLongerFile() {
    EarlierFile old(u"v.lemo"_s, crlf(oldLines() + oldLines()));
    VertragSpeichern(fromLines(sampleLines()), old.path);
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{});
    QCOMPARE(readBytes(old.path), sampleBytes());
}

void tst_ContractFile::failedSaveLeavesEarlierFile_data() {
    QTest::addColumn<QString>("target");
    // Failures that also stop the superuser.
    QTest::newRow("target is a folder") << u"vertrag"_s;
    QTest::newRow("parent folder missing") << u"fehlt/v.lemo"_s;
    QTest::newRow("path below a file") << u"alt.lemo/v.lemo"_s;
}

// The folder "vertrag" holds a.lemo. Saving onto the folder must neither replace it nor touch its
// content, and alt.lemo keeps its bytes.
void tst_ContractFile::failedSaveLeavesEarlierFile() {
    QFETCH(QString, target);
    EarlierFile old(u"alt.lemo"_s, crlf(oldLines()));
    QVERIFY(QDir(old.dir.path()).mkdir(u"vertrag"_s));
    writeBytes(old.dir.filePath(u"vertrag/a.lemo"_s), old.earlier);

    VertragSpeichern(fromLines(sampleLines()), old.dir.filePath(target));

    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(entries(old.dir.path()), (QStringList{u"alt.lemo"_s, u"vertrag"_s}));
    QCOMPARE(entries(old.dir.filePath(u"vertrag"_s)), QStringList{u"a.lemo"_s});
    QCOMPARE(readBytes(old.path), old.earlier);
    QCOMPARE(readBytes(old.dir.filePath(u"vertrag/a.lemo"_s)), old.earlier);
}

void tst_ContractFile::saveFailingHalfwayLeavesEarlierFile() {
    if (!FileSizeLimit::supported())
        QSKIP("no file size limit on this platform");
    EarlierFile old(u"v.lemo"_s, crlf(oldLines()));
    QStringList lines = sampleLines();
    lines[31] = QString(64 * 1024, u'9'); // far beyond the limit below
    {
        FileSizeLimit limit(16 * 1024);
        VertragSpeichern(fromLines(lines), old.path);
    }
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(readBytes(old.path), old.earlier);
    QCOMPARE(entries(old.dir.path()), QStringList{u"v.lemo"_s});
}

// The listing is taken and the folder restored before any comparison, because a failing QCOMPARE
// returns early and would leave a folder the QTemporaryDir cannot remove.
void tst_ContractFile::saveIntoWriteProtectedFolder() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFolder);
    EarlierFile old(u"v.lemo"_s, crlf(oldLines()));
    QVERIFY(makeReadOnly(old.dir.path()));
    VertragSpeichern(fromLines(sampleLines()), old.path);
    const QStringList left = entries(old.dir.path());
    QVERIFY(restoreWritable(old.dir.path()));
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(left, QStringList{u"v.lemo"_s});
    QCOMPARE(readBytes(old.path), old.earlier);
}

// Permissions are restored before the comparisons for the same reason; the file must keep its
// earlier bytes.
void tst_ContractFile::saveOverWriteProtectedFile() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFile);
    EarlierFile old(u"v.lemo"_s, crlf(oldLines()));
    QVERIFY(makeReadOnly(old.path));
    VertragSpeichern(fromLines(sampleLines()), old.path);
    QVERIFY(restoreWritable(old.path));
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(readBytes(old.path), old.earlier);
}

void tst_ContractFile::olderFile_data() {
    QTest::addColumn<QString>("line76");
    QTest::addColumn<int>("lineCount");
    QTest::newRow("Schulab3, 93 lines") << u"Schulab3"_s << 93;
    QTest::newRow("Schulab alone") << u"Schulab"_s << 93;
    QTest::newRow("longer text") << u"Schulab5 und mehr"_s << 93;
    QTest::newRow("76 lines") << u"Schulab1"_s << 76;
    QTest::newRow("80 lines") << u"Schulab2"_s << 80;
    QTest::newRow("120 lines") << u"Schulab4"_s << 120;
}

void tst_ContractFile::olderFile() {
    QFETCH(QString, line76);
    QFETCH(int, lineCount);
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = sampleLines();
    while (lines.size() < lineCount)
        lines.append(u"mehr"_s);
    lines = lines.mid(0, lineCount);
    lines[75] = line76;
    const QString path = dir.filePath(u"alt.lemo"_s);
    writeBytes(path, crlfAnsi(lines));

    ContractRecord record = fromLines(oldLines());
    VertragLaden(path, record);

    QCOMPARE(sink.messages, boxes({kOlderFileBox}));
    const ContractRecord fromFile = fromLines(sampleLines());
    QCOMPARE(record.BetriebDaten, fromFile.BetriebDaten);
    QCOMPARE(record.AzubiDaten, fromFile.AzubiDaten);
    QCOMPARE(record.VertragDaten, fromFile.VertragDaten);
    QCOMPARE(record.AntragDaten, kAntragDefaults);
}

void tst_ContractFile::notOlderFile_data() {
    QTest::addColumn<QString>("line76");
    QTest::newRow("lower case") << u"schulab3"_s;
    QTest::newRow("leading blank") << u" Schulab3"_s;
    QTest::newRow("six letters") << u"Schula"_s;
    QTest::newRow("later in the line") << u"XSchulab"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("check box") << u"0"_s;
}

void tst_ContractFile::notOlderFile() {
    QFETCH(QString, line76);
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = sampleLines();
    lines[75] = line76;
    const QString path = dir.filePath(u"v.lemo"_s);
    writeBytes(path, crlfAnsi(lines));
    ContractRecord record = fromLines(oldLines());
    VertragLaden(path, record);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(record.toLines(), lines);
}

// Traced by count: 0 lines is empty; 10 and 53 lines, too few for company, apprentice and contract
// (54), count as a template; 54 to 92 lines end early; 93 and 100 lines load.
void tst_ContractFile::lineCounts_data() {
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("message"); // %1 the file, %2 its lines; empty: loaded

    // A file that ends before its layout does is cut short, and says so; without line 76 it is
    // no older contract either.
    QTest::newRow("empty file") << 0 << kEmpty;
    QTest::newRow("10 lines") << 10 << kTemplate;
    QTest::newRow("53 lines") << 53 << kTemplate;
    QTest::newRow("54 lines") << 54 << kEndsEarly;
    QTest::newRow("60 lines") << 60 << kEndsEarly;
    QTest::newRow("75 lines") << 75 << kEndsEarly;
    QTest::newRow("76 lines") << 76 << kEndsEarly;
    QTest::newRow("92 lines") << 92 << kEndsEarly;
    QTest::newRow("93 lines") << 93 << QString();
    QTest::newRow("100 lines") << 100 << QString();
}

// Lines past 93 are added as ignored text and then cut to lineCount. The return value is true only
// when no message is expected.
void tst_ContractFile::lineCounts() {
    QFETCH(int, lineCount);
    QFETCH(QString, message);
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = sampleLines();
    for (int i = 94; i <= lineCount; ++i)
        lines.append(u"ignoriert %1"_s.arg(i));
    lines = lines.mid(0, lineCount);
    const QString path = dir.filePath(u"v.lemo"_s);
    writeBytes(path, crlfAnsi(lines));

    ContractRecord record = fromLines(oldLines());
    QCOMPARE(VertragLaden(path, record), message.isEmpty());

    // kEmpty and kTemplate only take %1, so %2 is filled only when it is still in the text.
    QString text = message.arg(QDir::toNativeSeparators(path));
    if (text.contains(u"%2"_s))
        text = text.arg(lineCount);
    // With 60 lines, slots 1–60 come from the file and 61–93 from oldLines. With 100 lines,
    // lines.mid(0, 93) is the whole record and oldLines().mid(100) is empty.
    QCOMPARE(sink.messages,
             message.isEmpty() ? QList<RecordedMessage>{} : QList<RecordedMessage>{failureBox(text)});
    // The lines read replace their slots, the others keep what they held.
    QCOMPARE(record.toLines(), lines.mid(0, 93) + oldLines().mid(lineCount));
}

// The path is named in native separators and the record keeps all its old lines.
void tst_ContractFile::missingFile() {
    QTemporaryDir dir;
    RecordingSink sink;
    ContractRecord record = fromLines(oldLines());
    const QString path = dir.filePath(u"fehlt.lemo"_s);
    VertragLaden(path, record);
    QCOMPARE(sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + u"„"_s + QDir::toNativeSeparators(path) +
                                               u"“ wurde nicht gefunden."_s)});
    QCOMPARE(record.toLines(), oldLines());
}

// Passing the folder itself returns false with the not-a-file text, and leaves the record
// unchanged.
void tst_ContractFile::folderInsteadOfFile() {
    QTemporaryDir dir;
    RecordingSink sink;
    ContractRecord record = fromLines(oldLines());
    QVERIFY(!VertragLaden(dir.path(), record));
    QCOMPARE(sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + u"„"_s + QDir::toNativeSeparators(dir.path()) +
                                               u"“ ist keine Datei, sondern ein Ordner oder ein Gerät."_s)});
    QCOMPARE(record.toLines(), oldLines());
}

// Files that cannot be a contract: each says why, and the record stays as it was. A FIFO must
// not make the program wait for a writer.
void tst_ContractFile::unusableFileSaysWhy_data() {
    // A NUL byte or a file past 1 MiB is refused; exactly 1 MiB still loads, so the size limit
    // lies strictly above 1024 * 1024 bytes.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hint"); // %1: the file
    const QString noContract = u"„%1“ ist keine Vertragsdatei von LEMO."_s;
    QTest::newRow("fifo") << u"fifo"_s << u"„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät."_s;
    QTest::newRow("zero bytes") << u"nul"_s << noContract;
    QTest::newRow("over 1 MB of text") << u"large"_s << noContract;
    QTest::newRow("exactly 1 MB of text") << u"1mb"_s << QString();
}

void tst_ContractFile::unusableFileSaysWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, hint);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"v.lemo"_s);
    QByteArray contract = crlfAnsi(sampleLines());
    if (kind == u"fifo"_s && !makeFifo(path))
        QSKIP("no FIFOs on this platform");
    if (kind == u"nul"_s)
        writeBytes(path, contract.replace("Zeile 3", QByteArray("Zeile\0003", 7)));
    // A contract whose last, ignored lines make the file larger than any contract.
    const auto padded = [&contract](qint64 size) {
        // Appends lines of up to 998 'x' plus CR LF until the size is reached. left() then trims
        // any overshoot, so the file is exactly size bytes: a full contract followed by ignored
        // lines.
        QByteArray bytes = contract;
        while (bytes.size() < size)
            bytes += QByteArray(qMin<qint64>(998, size - bytes.size() - 2), 'x') + "\r\n";
        return bytes.left(size);
    };
    if (kind == u"large"_s)
        writeBytes(path, padded(1024 * 1024 + 1));
    if (kind == u"1mb"_s)
        writeBytes(path, padded(1024 * 1024));
    ContractRecord record = fromLines(oldLines());
    const bool loaded = VertragLaden(path, record);
    if (hint.isEmpty()) {
        QVERIFY(loaded);
        QCOMPARE(sink.messages, QList<RecordedMessage>{});
        QCOMPARE(record.toLines(), sampleLines());
        return;
    }
    QVERIFY(!loaded);
    QCOMPARE(sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + hint.arg(QDir::toNativeSeparators(path)))});
    QCOMPARE(record.toLines(), oldLines());
    // Each refused row is still classified as a contract, so the refusal comes from the load's own
    // checks, not from the file kind.
    QCOMPARE(lemoFileKind(path), LemoFileKind::Contract);
}

// The file is made write-only. Read access is restored before the assertions so that an early
// return cannot leave a file the cleanup cannot read. The box names the missing read rights.
void tst_ContractFile::unreadableFileSaysWhy() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::UnreadableFile);
    EarlierFile file(u"v.lemo"_s, crlfAnsi(sampleLines()));
    QVERIFY(QFile::setPermissions(file.path, QFile::WriteOwner));
    ContractRecord record = fromLines(oldLines());
    const bool loaded = VertragLaden(file.path, record);
    QVERIFY(QFile::setPermissions(file.path, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(!loaded);
    QCOMPARE(file.sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + u"Sie haben keine Leserechte für die Datei „"_s +
                                               QDir::toNativeSeparators(file.path) + u"“."_s)});
    QCOMPARE(record.toLines(), oldLines());
}

// A contract is a few kilobytes: on a nearly full disk its last bytes only fail when the file is
// committed, and the earlier contract must survive that.
void tst_ContractFile::saveOnFullDiskLeavesEarlierFile_data() {
    FailingFlush::addRows();
}

// saved starts as true, so QVERIFY(!saved) proves VertragSpeichern returned false rather than
// never having run.
void tst_ContractFile::saveOnFullDiskLeavesEarlierFile() {
    FailingFlush place;
    if (!place.skipReason().isEmpty())
        QSKIP(qPrintable(place.skipReason()));
    const QString path = place.folder() + u"/v.lemo"_s;
    writeBytes(path, crlf(oldLines()));
    RecordingSink sink;
    bool saved = true;
    place.run([&] { saved = VertragSpeichern(fromLines(sampleLines()), path); });
    QVERIFY(!saved);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(readBytes(path), crlf(oldLines()));
    QCOMPARE(entries(place.folder()), place.left(u"v.lemo"_s));
}

// A lineCount of -1 means no file is written. "current" is CheckVersion's return value, and
// "reported" says whether kVersionFailure must appear.
void tst_ContractFile::checkVersion_data() {
    QTest::addColumn<int>("lineCount"); // -1: no file
    QTest::addColumn<QString>("line76");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("reported");
    QTest::newRow("current layout") << 93 << u"0"_s << true << false;
    QTest::newRow("76 lines") << 76 << u"1"_s << true << false;
    QTest::newRow("older layout") << 93 << u"Schulab1"_s << false << false;
    QTest::newRow("lower case") << 93 << u"schulab1"_s << true << false;
    QTest::newRow("75 lines") << 75 << QString() << false << true;
    QTest::newRow("no file") << -1 << QString() << false << true;
}

void tst_ContractFile::checkVersion() {
    QFETCH(int, lineCount);
    QFETCH(QString, line76);
    QFETCH(bool, current);
    QFETCH(bool, reported);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"v.lemo"_s);
    if (lineCount >= 0) {
        QStringList lines = sampleLines().mid(0, lineCount);
        if (lineCount >= 76)
            lines[75] = line76;
        writeBytes(path, crlfAnsi(lines));
    }
    QCOMPARE(CheckVersion(path), current);
    const QList<RecordedMessage> expected =
        reported ? QList<RecordedMessage>{failureBox(kVersionFailure)} : QList<RecordedMessage>{};
    QCOMPARE(sink.messages, expected);
}

// The spelled-out table in this file must match antragDefaults(), the table an older file leaves
// behind.
void tst_ContractFile::defaults() {
    QCOMPARE(antragDefaults(), kAntragDefaults);
}

// The reader must accept LF alone, a lone CR, and UTF-8 behind the mark with LF, and give
// sampleLines() with no box in each case.
void tst_ContractFile::readsOtherLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray crlfFile = sampleBytes();
    QTest::newRow("lf") << QByteArray(crlfFile).replace("\r\n", "\n");
    QTest::newRow("lone cr") << QByteArray(crlfFile).replace("\r\n", "\r");
    QByteArray utf8 = kBom;
    for (const QString& line : sampleLines())
        utf8 += line.toUtf8() + "\n";
    QTest::newRow("utf-8 with mark, lf") << utf8;
}

void tst_ContractFile::readsOtherLineEnds() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"v.lemo"_s);
    writeBytes(path, bytes);
    ContractRecord record = fromLines(oldLines());
    VertragLaden(path, record);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(record.toLines(), sampleLines());
}

// What the lines after the marker read as: values unescaped, blank lines and empty values
// dropped, the last line of a key winning; a line that is no "Schlüssel=Wert" refused with its line.
void tst_ContractFile::additionLines_data() {
    // The lines follow the 93 contract lines. fromLines takes 94 as the line number of the first
    // given line, so the third line of a row is reported as 96 and the second as 95.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("entries"); // key, value, key, value…
    QTest::addColumn<int>("defectLine");      // 0: none
    // The marker's text is whatever ContractAdditions defines; only its position as the first line
    // matters here.
    const QString m = ContractAdditions::kMarker;
    QTest::newRow("no marker: no additions")
        << QStringList{u"3"_s, u"2026-12-13T09:30:00"_s} << QStringList{} << 0;
    QTest::newRow("plain values") << QStringList{m, u"Azubi.EMail=erika@example.de"_s, u"Status=Entwurf"_s}
                                  << QStringList{u"Azubi.EMail"_s, u"erika@example.de"_s, u"Status"_s,
                                                 u"Entwurf"_s}
                                  << 0;
    // In the file, two backslashes read as one and backslash n reads as a newline. Every "=" after
    // the first stays part of the value.
    QTest::newRow("equals sign and escapes in a value")
        << QStringList{m, u"Tarif.Name=TV a=b \\\\ c\\nd"_s}
        << QStringList{u"Tarif.Name"_s, u"TV a=b \\ c\nd"_s} << 0;
    QTest::newRow("blank lines and empty values")
        << QStringList{m, QString(), u"Leer="_s, u"  "_s, u"A=1"_s} << QStringList{u"A"_s, u"1"_s} << 0;
    // A repeated key takes its last value and moves to its last position, so B comes before A.
    QTest::newRow("last line of a key wins")
        << QStringList{m, u"A=1"_s, u"B=2"_s, u"A=3"_s} << QStringList{u"B"_s, u"2"_s, u"A"_s, u"3"_s} << 0;
    QTest::newRow("line without key") << QStringList{m, u"A=1"_s, u"=2"_s} << QStringList{} << 96;
    QTest::newRow("line without equals sign") << QStringList{m, u"kein Schlüssel"_s} << QStringList{} << 95;
    QTest::newRow("key with a blank") << QStringList{m, u"Azubi EMail=x"_s} << QStringList{} << 95;
}

// The entries are compared in order. toLines() followed by fromLines() must give an equal
// ContractAdditions, so escapes written out read back the same.
void tst_ContractFile::additionLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, entries);
    QFETCH(int, defectLine);
    // fromLines returns a pair of the additions and a defect whose line names the first refused
    // line.
    const auto [additions, defect] = ContractAdditions::fromLines(lines, 94);
    QCOMPARE(defect ? defect->line : 0, defectLine);
    if (defect)
        return;
    QStringList read;
    for (const auto& [key, value] : additions.entries())
        read << key << value;
    QCOMPARE(read, entries);
    // Written and read again, the values stay what they are.
    QCOMPARE(ContractAdditions::fromLines(additions.toLines(), 94).first, additions);
}

// The 93 lines stay the bytes of a file without additions, and the marker and entries follow them.
// Values with an umlaut, a backslash and a newline survive, and so does a key this code does not
// know.
void tst_ContractFile::additionsRoundTripAfterUnchangedLines() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"v.lemo"_s);
    ContractRecord saved = fromLines(sampleLines());
    saved.additions.set(u"Azubi.EMail"_s, u"jörg.schmidt@example.de"_s);
    saved.additions.set(u"Tarif.Name"_s, u"Tarifvertrag\\Bäcker\nNord"_s);
    saved.additions.set(u"Spaeter.Unbekannt"_s, u"von einer späteren Version"_s);
    QVERIFY(VertragSpeichern(saved, path));
    // The 93 lines are the bytes a file without additions holds; then the marker.
    const QByteArray bytes = readBytes(path);
    QVERIFY(bytes.startsWith(sampleBytes()));
    QVERIFY(bytes.mid(sampleBytes().size()).startsWith(ContractAdditions::kMarker.toLatin1() + "\r\n"));
    ContractRecord loaded;
    QVERIFY(VertragLaden(path, loaded));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QVERIFY(loaded == saved);
    QCOMPARE(loaded.additions.value(u"Spaeter.Unbekannt"_s), u"von einer späteren Version"_s);
    QCOMPARE(loaded.additions.line(u"Azubi.EMail"_s), 95);
    // Saved again unchanged, the file is the same.
    QVERIFY(VertragSpeichern(loaded, path));
    QCOMPARE(readBytes(path), bytes);
}

// A contract of an earlier version (93 lines, nothing after) loads and saves to the same bytes.
void tst_ContractFile::earlierFileKeepsItsBytes() {
    // With no additions, no marker is written, so loading and saving reproduce the 93 lines byte
    // for byte.
    EarlierFile earlier(u"v.lemo"_s, sampleBytes());
    ContractRecord loaded;
    QVERIFY(VertragLaden(earlier.path, loaded));
    QVERIFY(loaded.additions.isEmpty());
    QVERIFY(VertragSpeichern(loaded, earlier.path));
    QCOMPARE(readBytes(earlier.path), sampleBytes());
}

void tst_ContractFile::damagedAdditionNamesItsLine() {
    EarlierFile file(u"v.lemo"_s,
                     sampleBytes() + ContractAdditions::kMarker.toLatin1() + "\r\nA=1\r\nkaputt\r\n");
    ContractRecord loaded = fromLines(oldLines());
    QVERIFY(!VertragLaden(file.path, loaded));
    QCOMPARE(file.sink.messages.size(), 1);
    // QVERIFY2 prints the actual text if the expected phrase is missing.
    QVERIFY2(file.sink.messages.first().text.contains(
                 u"Zeile 96 enthält „kaputt“, erwartet wird eine Zeile „Schlüssel=Wert“"_s),
             qPrintable(file.sink.messages.first().text));
}

// A company template with additions after its lines is still a template, not a short contract.
void tst_ContractFile::templateWithAdditionsStaysTemplate() {
    // Ten company lines plus nine application lines give 19, the shape of a template saved with
    // application data. The marker and 80 entries bring the file to 100 lines, more than a
    // contract has, yet it is still classified as a template and refused with that message.
    QStringList lines = sampleLines().mid(0, 19);
    lines << ContractAdditions::kMarker;
    for (int i = 0; i < 80; ++i)
        lines << u"Betrieb.Feld%1=x"_s.arg(i);
    EarlierFile file(u"t.lemo"_s, crlf(lines));
    QCOMPARE(lemoFileKind(file.path), LemoFileKind::CompanyTemplate);
    ContractRecord loaded;
    QVERIFY(!VertragLaden(file.path, loaded));
    QCOMPARE(file.sink.messages.size(), 1);
    QVERIFY(file.sink.messages.first().text.contains(u"ist eine Betriebsvorlage"_s));
}

// QTEST_GUILESS_MAIN builds main() on QCoreApplication; the .moc include is needed for the
// Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(tst_ContractFile)
#include "tst_ContractFile.moc"
