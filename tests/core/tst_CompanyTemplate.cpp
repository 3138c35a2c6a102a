// The company template: the ten company slots, the same lines that open a contract file.
#include "core/CompanyTemplate.h"
#include "core/ContractFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The exact text of the save failure box, compared character for character, so any change to the
// wording in the code under test must be made here too. The adjacent literals join before the _s
// suffix applies, which makes the whole text one QString.
const QString kSaveFailure = u"(Fehler 06) Die Betriebsvorlage konnte nicht gespeichert werden.\n"
                             "Überprüfen Sie, ob Sie Schreibrechte für das ausgewählte Verzeichnis besitzen "
                             "und ob genug Speicherplatz "
                             "frei ist."_s;
// The first line shared by every template load failure; each reason below is appended to it.
const QString kLoadHead = u"(Fehler 07) Die Betriebsvorlage konnte nicht geladen werden.\n"_s;
// The text expected when a file has fewer than ten lines, as shortFile checks for 9, 1 and 0
// lines.
const QString kLoadFailure = kLoadHead +
                             u"Die Datei ist unvollständig: Eine Betriebsvorlage hat mindestens 10 "
                             "Zeilen. Bitte wählen Sie eine andere Datei."_s;

// Ten slots chosen so a round trip shows that values come back unchanged. Slot 1 keeps its "|"
// separator, slot 5 keeps its leading and trailing blanks, and slot 7 stays empty. A writer or
// reader that split, trimmed or skipped empty lines would break the comparisons.
QStringList company() {
    return {u"Müller & Söhne GmbH"_s,
            u"Hauptstraße|5a"_s,
            u"01067"_s,
            u"Dresden"_s,
            u"0351 123456 / Fax 0351 123457"_s,
            u" info@mueller.example "_s, // blanks are part of the value
            u"Müller, Hans"_s,
            QString(),
            u"01069"_s,
            u"Dresden"_s};
}

// The same ten values as company(), one byte per character and each line closed with CR LF; a save
// must produce this when no character needs UTF-8. A literal is split where the next letter is a
// hex digit, as the "e" after the sharp s is, so that letter is not taken into the \x escape.
QByteArray companyBytes() {
    return crlfBytes({"M\xFC"
                      "ller & S\xF6hne GmbH",
                      "Hauptstra\xDF"
                      "e|5a",
                      "01067", "Dresden", "0351 123456 / Fax 0351 123457", " info@mueller.example ",
                      "M\xFC"
                      "ller, Hans",
                      "", "01069", "Dresden"});
}

// An application table whose every slot names itself.
QStringList application(const QString& prefix) {
    // Each cell is prefix plus index, for example "alt21" or "A21". After a load, each cell shows
    // whether it came from the file or kept the value it had before.
    QStringList cells;
    for (int i = 0; i < ContractRecord::kAntragSlots; ++i)
        cells.append(prefix + QString::number(i));
    return cells;
}

// Ten lines, "alt 0" to "alt 9", that match no slot of company(). Any slot a load leaves alone is
// therefore visible in the comparison.
QStringList oldCompany() {
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(u"alt %1"_s.arg(i));
    return lines;
}

} // namespace

// Each test creates a RecordingSink and compares its messages with the boxes it expects, so an
// empty list asserts that no box appeared at all.
class tst_CompanyTemplate : public QObject {
    Q_OBJECT

private slots:
    void savesExactBytes();
    void savesOnlyTheTenSlots();
    void savesUtf8WhenNeeded();
    void roundTrip();
    void streetWithoutSeparatorStaysWhole();
    void contractFileLoadsAsTemplate();
    void linesAfterTheTenthAreNotRead();
    void savesCompanyApplicationDataAfterTheTenLines();
    void carriesCompanyKeysAfterItsLines_data();
    void carriesCompanyKeysAfterItsLines();
    void companyApplicationData_data();
    void companyApplicationData();
    void shortFile_data();
    void shortFile();
    void missingFile();
    void failedSaveLeavesEarlierFile_data();
    void failedSaveLeavesEarlierFile();
    void saveFailingHalfwayLeavesEarlierFile();
    void saveIntoWriteProtectedFolder();
    void saveOnFullDiskLeavesEarlierFile_data();
    void saveOnFullDiskLeavesEarlierFile();
    void unusableFileSaysWhy_data();
    void unusableFileSaysWhy();
};

// A save whose characters all fit one byte must give exactly companyBytes() and show no box; the
// file name plays no part.
void tst_CompanyTemplate::savesExactBytes() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"MuellerSoehne.lemo"_s);
    BetriebVorlageSp(company(), path);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(readBytes(path), companyBytes());
}

// Slots eleven and twelve are dropped without a box, so the file equals the ten-line bytes.
void tst_CompanyTemplate::savesOnlyTheTenSlots() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    BetriebVorlageSp(company() + QStringList{u"elf"_s, u"zwölf"_s}, path);
    QCOMPARE(readBytes(path), companyBytes());
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

// Slot 6 gets a letter that has no single-byte form here. The expected bytes then start with the
// UTF-8 mark and encode every line, not just that one, as UTF-8. Loading the file back gives the
// same lines, so the reader must honour the mark.
void tst_CompanyTemplate::savesUtf8WhenNeeded() {
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = company();
    lines[6] = u"Łukasz Nowak"_s;
    const QString path = dir.filePath(u"b.lemo"_s);
    BetriebVorlageSp(lines, path);
    // The UTF-8 byte-order mark comes before the first line.
    QByteArray expected("\xEF\xBB\xBF");
    for (const QString& line : lines)
        expected += line.toUtf8() + "\r\n";
    QCOMPARE(readBytes(path), expected);
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(loaded, lines);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

// Loading starts from oldCompany(), so equality with company() proves that all ten slots were
// overwritten, the empty slot 7 included.
void tst_CompanyTemplate::roundTrip() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    BetriebVorlageSp(company(), path);
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded, company()); // house number and the empty slot included
}

// The file is written by hand rather than by BetriebVorlageSp, so only the reader is exercised. A
// street line without "|" must load as it stands, with nothing split off or added.
void tst_CompanyTemplate::streetWithoutSeparatorStaysWhole() {
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList lines = company();
    lines[1] = u"Am Markt 3"_s;
    const QString path = dir.filePath(u"b.lemo"_s);
    writeBytes(path, crlfAnsi(lines));
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(loaded.at(1), u"Am Markt 3"_s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
}

// VertragSpeichern writes the company table first, so a contract file opens with the same ten
// lines a template has. The load must take those ten lines and show no box.
void tst_CompanyTemplate::contractFileLoadsAsTemplate() {
    QTemporaryDir dir;
    RecordingSink sink;
    ContractRecord record;
    record.BetriebDaten = company();
    // The apprentice lines that follow the company lines are filled, so a load that read past the
    // tenth line would change the result.
    for (int i = 0; i < record.AzubiDaten.size(); ++i)
        record.AzubiDaten[i] = u"Azubi %1"_s.arg(i);
    record.AntragDaten[21] = u"0"_s;
    const QString path = dir.filePath(u"vertrag.lemo"_s);
    VertragSpeichern(record, path);
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded, company());
}

// Two lines after the tenth, one of them with a single-byte umlaut, are ignored without a box.
void tst_CompanyTemplate::linesAfterTheTenthAreNotRead() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    writeBytes(path, companyBytes() + "elf\r\nzw\xF6lf\r\n");
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded, company());
}

// Application data is written after the ten company lines as nine lines, from slots 0, 1, 3, 4, 5,
// 7, 8, 9 and 10 in that order. Slots 2 and 6, and every slot from 11 on, are not written.
void tst_CompanyTemplate::savesCompanyApplicationDataAfterTheTenLines() {
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    BetriebVorlageSp(company(), path, application(u"A"_s));
    // Chamber, guild, trainer's birth name, birth date and gender, the figures, public service.
    QCOMPARE(readBytes(path), companyBytes() + crlf({u"A0"_s, u"A1"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A7"_s,
                                                     u"A8"_s, u"A9"_s, u"A10"_s}));
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    // Still a template, not a contract.
    QCOMPARE(lemoFileKind(path), LemoFileKind::CompanyTemplate);
}

// Betriebsnummer, chamber number and the trainer travel in the additions part, from a template
// with or without application lines and from a contract file; a contract's own keys stay behind.
void tst_CompanyTemplate::carriesCompanyKeysAfterItsLines_data() {
    // Three file shapes carry the same additions: a template with application lines, a bare
    // ten-line template, and a contract written by VertragSpeichern.
    QTest::addColumn<bool>("withApplication");
    QTest::addColumn<bool>("contractFile");
    QTest::newRow("template with application lines") << true << false;
    QTest::newRow("template of ten lines") << false << false;
    QTest::newRow("contract file") << false << true;
}
// The saved additions hold three company or trainer keys and one Azubi key. After loading, the
// three keys are present with their saved values and the Azubi key is absent.
void tst_CompanyTemplate::carriesCompanyKeysAfterItsLines() {
    QFETCH(bool, withApplication);
    QFETCH(bool, contractFile);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    ContractAdditions saved;
    saved.set(u"Betrieb.Betriebsnummer"_s, u"12345678"_s);
    saved.set(u"Betrieb.KammerNummer"_s, u"HWK-4711"_s);
    saved.set(u"Ausbilder.Geschlecht"_s, u"divers"_s);
    saved.set(u"Azubi.EMail"_s, u"max@example.de"_s); // the contract's, not the company's
    if (contractFile) {
        ContractRecord record;
        record.BetriebDaten = company();
        record.AntragDaten[21] = u"0"_s;
        record.additions = saved;
        VertragSpeichern(record, path);
    } else {
        BetriebVorlageSp(company(), path, withApplication ? application(u"A"_s) : QStringList(), saved);
    }
    QStringList loaded = oldCompany();
    // Starting from "alt0"… shows where application slot 0 came from. A template with application
    // lines gives "A0". A contract gives the empty value its default record held. A ten-line
    // template leaves "alt0".
    QStringList antrag = application(u"alt"_s);
    ContractAdditions additions;
    // A key that is already set before the load shows that a loaded value replaces it, not just
    // that it fills a missing key.
    additions.set(u"Betrieb.KammerNummer"_s, u"vorher"_s);
    BetriebVorlageLa(path, loaded, &antrag, &additions);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded, company());
    QCOMPARE(additions.value(u"Betrieb.Betriebsnummer"_s), u"12345678"_s);
    QCOMPARE(additions.value(u"Betrieb.KammerNummer"_s), u"HWK-4711"_s);
    QCOMPARE(additions.value(u"Ausbilder.Geschlecht"_s), u"divers"_s);
    // An Azubi key belongs to the contract, so a template load leaves it behind even when the file
    // is a contract.
    QVERIFY(!additions.contains(u"Azubi.EMail"_s));
    // The part does not shift the application lines.
    QCOMPARE(antrag.at(0), withApplication ? u"A0"_s : contractFile ? QString() : u"alt0"_s);
    // Only the template rows are checked for kind; the third row is a contract by construction.
    if (!contractFile)
        QCOMPARE(lemoFileKind(path), LemoFileKind::CompanyTemplate);
}

// What a template load takes into the application pages, by the kind of file: a template of
// today, one of ten lines, a contract file of today's or the older layout.
void tst_CompanyTemplate::companyApplicationData_data() {
    // "carried" is the expected return value of BetriebVorlageLa, that is, whether company
    // application slots were taken from the file. "prefix" is the prefix those slots then carry.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("carried");
    QTest::addColumn<QString>("prefix");
    // Each row's file is saved into a temporary folder that is removed when this function returns;
    // only its bytes go into the row, and the test writes them out again. The second
    // VertragSpeichern overwrites the same path.
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"x.lemo"_s);
    BetriebVorlageSp(company(), path, application(u"T"_s));
    QTest::newRow("template with application data") << readBytes(path) << true << u"T"_s;
    QTest::newRow("ten-line template") << companyBytes() << false << QString();
    QTest::newRow("ten lines and two more") << companyBytes() + "elf\r\nzw\xF6lf\r\n" << false << QString();
    // Application slot 21 holds "V21" here, which does not start with "Schulab", so this contract
    // counts as the current layout.
    ContractRecord record;
    record.BetriebDaten = company();
    record.AntragDaten = application(u"V"_s);
    VertragSpeichern(record, path);
    QTest::newRow("contract file") << readBytes(path) << true << u"V"_s;
    // Line 76 starting with "Schulab" marks the older layout, whose application lines differ.
    record.AntragDaten[21] = u"Schulabschluss"_s;
    VertragSpeichern(record, path);
    QTest::newRow("contract file, older layout") << readBytes(path) << false << QString();
}

// For each of the kAntragSlots cells, a slot listed by companyApplicationSlots() must take the
// file's prefix when carried is true. Every other cell keeps "alt" plus its index. A ten-line
// template or an older contract therefore returns false and changes nothing in antrag.
void tst_CompanyTemplate::companyApplicationData() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, carried);
    QFETCH(QString, prefix);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    writeBytes(path, bytes);
    QStringList loaded = oldCompany();
    QStringList antrag = application(u"alt"_s);
    QCOMPARE(BetriebVorlageLa(path, loaded, &antrag), carried);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(loaded, company());
    // The expected slots come from the code under test itself rather than from a list written
    // here, so the test checks the rule for taking slots, not its contents.
    const QList<int>& companySlots = companyApplicationSlots();
    for (int slot = 0; slot < ContractRecord::kAntragSlots; ++slot) {
        const bool taken = carried && companySlots.contains(slot);
        QCOMPARE(antrag.at(slot), (taken ? prefix : u"alt"_s) + QString::number(slot));
    }
}

// Short files of nine lines, one line and zero lines.
void tst_CompanyTemplate::shortFile_data() {
    QTest::addColumn<int>("lineCount");
    QTest::newRow("nine lines") << 9;
    QTest::newRow("one line") << 1;
    QTest::newRow("empty file") << 0;
}

void tst_CompanyTemplate::shortFile() {
    QFETCH(int, lineCount);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    // With lineCount 9 the file holds slots 0 to 8. With 0 the list is empty, and the load still
    // reports the short file.
    writeBytes(path, crlfAnsi(company().mid(0, lineCount)));
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kLoadFailure)});
    // The slots read are overwritten, the rest keep their content.
    QCOMPARE(loaded, company().mid(0, lineCount) + oldCompany().mid(lineCount));
}

// A missing file names its path in native separators, between the German quotation marks, after
// kLoadHead, and all ten slots keep what they held.
void tst_CompanyTemplate::missingFile() {
    QTemporaryDir dir;
    RecordingSink sink;
    QStringList loaded = oldCompany();
    const QString path = dir.filePath(u"fehlt.lemo"_s);
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + u"„"_s + QDir::toNativeSeparators(path) +
                                               u"“ wurde nicht gefunden."_s)});
    QCOMPARE(loaded, oldCompany());
}

// Three targets that cannot be written as files: a folder that exists, a file inside a folder that
// does not exist, and a path below the regular file alt.lemo.
void tst_CompanyTemplate::failedSaveLeavesEarlierFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("target is a folder") << u"betrieb"_s;
    QTest::newRow("parent folder missing") << u"fehlt/b.lemo"_s;
    QTest::newRow("path below a file") << u"alt.lemo/b.lemo"_s;
}

// After the failed save, the folder holds exactly alt.lemo and the empty folder "betrieb", and
// alt.lemo keeps its earlier bytes. So no temporary or partial file is left behind.
void tst_CompanyTemplate::failedSaveLeavesEarlierFile() {
    QFETCH(QString, target);
    EarlierFile old(u"alt.lemo"_s, crlf(oldCompany()));
    QVERIFY(QDir(old.dir.path()).mkdir(u"betrieb"_s));
    BetriebVorlageSp(company(), old.dir.filePath(target));
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(entries(old.dir.path()), (QStringList{u"alt.lemo"_s, u"betrieb"_s}));
    QCOMPARE(entries(old.dir.filePath(u"betrieb"_s)), QStringList{});
    QCOMPARE(readBytes(old.path), old.earlier);
}

// The 64 KiB first slot goes past the 16 KiB limit while the file is being written. The braces end
// the limit before the checks read files.
void tst_CompanyTemplate::saveFailingHalfwayLeavesEarlierFile() {
    if (!FileSizeLimit::supported())
        QSKIP("no file size limit on this platform");
    EarlierFile old(u"b.lemo"_s, crlf(oldCompany()));
    QStringList lines = company();
    lines[0] = QString(64 * 1024, u'F');
    {
        FileSizeLimit limit(16 * 1024);
        BetriebVorlageSp(lines, old.path);
    }
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(readBytes(old.path), old.earlier);
    QCOMPARE(entries(old.dir.path()), QStringList{u"b.lemo"_s});
}

// The listing is taken before restoreWritable. Restoring comes before the comparisons because a
// failing QCOMPARE returns from the function, which would leave a read-only folder the
// QTemporaryDir cannot remove.
void tst_CompanyTemplate::saveIntoWriteProtectedFolder() {
    LEMO_SKIP_UNLESS_TESTABLE(Protection::WriteProtectedFolder);
    EarlierFile old(u"b.lemo"_s, crlf(oldCompany()));
    QVERIFY(makeReadOnly(old.dir.path()));
    BetriebVorlageSp(company(), old.path);
    const QStringList left = entries(old.dir.path());
    QVERIFY(restoreWritable(old.dir.path()));
    QCOMPARE(old.sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(left, QStringList{u"b.lemo"_s});
    QCOMPARE(readBytes(old.path), old.earlier);
}

void tst_CompanyTemplate::saveOnFullDiskLeavesEarlierFile_data() {
    FailingFlush::addRows();
}

// FailingFlush supplies the rows and a folder where writing fails at commit time, or else a reason
// to skip. After the failed save, the earlier bytes remain and the folder holds what place.left()
// expects.
void tst_CompanyTemplate::saveOnFullDiskLeavesEarlierFile() {
    FailingFlush place;
    if (!place.skipReason().isEmpty())
        QSKIP(qPrintable(place.skipReason()));
    const QString path = place.folder() + u"/b.lemo"_s;
    writeBytes(path, crlf(oldCompany()));
    RecordingSink sink;
    place.run([&] { BetriebVorlageSp(company(), path); });
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kSaveFailure)});
    QCOMPARE(readBytes(path), crlf(oldCompany()));
    QCOMPARE(entries(place.folder()), place.left(u"b.lemo"_s));
}

// A folder and a FIFO are reported as not being a file. A file with a NUL byte, and one past 1
// MiB, are reported as neither a template nor a contract. %1 in the hint is filled with the native
// path.
void tst_CompanyTemplate::unusableFileSaysWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hint"); // %1: the file
    const QString noTemplate = u"„%1“ ist weder eine Betriebsvorlage noch eine Vertragsdatei von LEMO."_s;
    QTest::newRow("folder") << u"folder"_s << u"„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät."_s;
    QTest::newRow("fifo") << u"fifo"_s << u"„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät."_s;
    QTest::newRow("zero byte") << u"nul"_s << noTemplate;
    QTest::newRow("over 1 MB") << u"large"_s << noTemplate;
}

// Each kind prepares the same path in its own way; the FIFO row is skipped where makeFifo fails.
// Every row must leave all ten slots unchanged.
void tst_CompanyTemplate::unusableFileSaysWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, hint);
    QTemporaryDir dir;
    RecordingSink sink;
    const QString path = dir.filePath(u"b.lemo"_s);
    if (kind == u"folder"_s)
        QVERIFY(QDir().mkdir(path));
    if (kind == u"fifo"_s && !makeFifo(path))
        QSKIP("no FIFOs on this platform");
    if (kind == u"nul"_s)
        writeBytes(
            path, crlfBytes({"Firma", QByteArray("Weg\0|1", 6), "01067", "Dresden", "", "", "", "", "", ""}));
    if (kind == u"large"_s)
        writeBytes(path, companyBytes() + QByteArray(1024 * 1024, 'x'));
    QStringList loaded = oldCompany();
    BetriebVorlageLa(path, loaded);
    QCOMPARE(sink.messages,
             QList<RecordedMessage>{failureBox(kLoadHead + hint.arg(QDir::toNativeSeparators(path)))});
    QCOMPARE(loaded, oldCompany());
}

// QTEST_GUILESS_MAIN builds main() on QCoreApplication; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_CompanyTemplate)
#include "tst_CompanyTemplate.moc"
