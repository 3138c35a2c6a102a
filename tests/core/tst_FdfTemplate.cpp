// The form-data template: a fresh copy before each print-out, then one rewrite per placeholder.
#include "core/FdfTemplate.h"
#include "refdata/Paths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// The failure boxes are compared as whole texts, so any change to this wording makes the tests
// fail.
const QString kInitFailure =
    u"(Fehler 12) Datei-Fehler in initLEMOFile().\n"
    "Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.\n"
    "Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren.\n"
    "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen."_s;
const QString kChangeFailure =
    u"(Fehler 05) Fehler in ChangeFDF()\n"
    "Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.\n"
    "Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren.\n"
    "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen."_s;

// The lines test each rule one at a time: the key twice on one line, the key only in other letter
// cases, a state name after a slash, an empty line, and marker bytes that are not UTF-8. Because
// of those bytes the file has to be handled as bytes.
QList<QByteArray> templateLines() {
    return {"%FDF-1.2",
            "%\xE2\xE3\xCF\xD3", // binary marker bytes
            "1 0 obj",
            "<< /FDF << /Fields [",
            "<< /T (Firma) /V (FName) >>",
            "<< /T (Doppelt) /V (FName und FName) >>",
            "<< /T (Andere) /V (fname FNAME) >>",
            "<< /T (Geschlecht) /V /genus_m >>",
            "",
            "<< /T (Dauer) /V /dauer42 >>",
            "] /F (lemo07.pdf) >> >>",
            "endobj",
            "trailer",
            "<< /Root 1 0 R >>",
            "%%EOF"};
}

QString templatePath() {
    // The template sits in the program folder, and the output copy goes to the data folder.
    return programFile(u"lemo07.fdf"_s);
}

} // namespace

class tst_FdfTemplate : public QObject {
    Q_OBJECT

private slots:
    void initCopiesTheTemplate();
    void initReplacesAnEarlierOutput();
    void initWithoutTemplate();
    void change_data();
    void change();
    void replacingAKeyByItselfRewritesTheFile();
    void valueHoldingALaterKeyIsReplacedLater();
    void missingFile();
    void missingDataFolder();
};

void tst_FdfTemplate::initCopiesTheTemplate() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    // The copy must match the template byte for byte. The template stays as it was and no message
    // appears.
    initLEMOFile();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(outputFdfPath(), folders.data() + u"/Out_lemo07.fdf"_s);
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
    QCOMPARE(readBytes(templatePath()), crlfBytes(templateLines()));
}

void tst_FdfTemplate::initReplacesAnEarlierOutput() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    // The earlier output is larger than the template, so a plain overwrite without truncation
    // would leave stale bytes at the end.
    writeBytes(outputFdfPath(), QByteArray(20000, 'x'));
    initLEMOFile();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
}

void tst_FdfTemplate::initWithoutTemplate() {
    TempFolders folders;
    RecordingSink sink;
    initLEMOFile();
    // A missing template gives exactly one failure box and creates no output file.
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kInitFailure)});
    QVERIFY(!QFile::exists(outputFdfPath()));
}

void tst_FdfTemplate::change_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QByteArray>>("lines");

    QList<QByteArray> name = templateLines();
    // The value is written in Windows-1252: ü as 0xFC, ö as 0xF6 and € as 0x80.
    name[4] = "<< /T (Firma) /V (M\xFC"
              "ller & S\xF6hne \x80) >>";
    name[5] = "<< /T (Doppelt) /V (M\xFC"
              "ller & S\xF6hne \x80 und M\xFC"
              "ller & S\xF6hne \x80) >>";
    // Line 7 holds the key in other letter cases only and stays as it is.
    QTest::newRow("both occurrences, Windows-1252 value") << u"FName"_s << u"Müller & Söhne €"_s << name;

    QList<QByteArray> removed = templateLines();
    // An empty value cuts the key out and leaves the slash in place.
    removed[7] = "<< /T (Geschlecht) /V / >>";
    QTest::newRow("empty value removes the key") << u"genus_m"_s << QString() << removed;

    QList<QByteArray> state = templateLines();
    state[9] = "<< /T (Dauer) /V /Off >>";
    QTest::newRow("state name") << u"dauer42"_s << u"Off"_s << state;

    QList<QByteArray> again = templateLines();
    // The replacement is not searched again: "FName FName" holds the key but stays as inserted, so
    // each call makes a single pass.
    again[4] = "<< /T (Firma) /V (FName FName) >>";
    again[5] = "<< /T (Doppelt) /V (FName FName und FName FName) >>";
    QTest::newRow("inserted text is not searched again") << u"FName"_s << u"FName FName"_s << again;

    // The match is case-sensitive, so only the upper-case word on the "Andere" line changes and
    // "fname" stays as it is.
    QTest::newRow("key only in another case") << u"FNAME"_s << u"x"_s << []() {
        QList<QByteArray> lines = templateLines();
        lines[6] = "<< /T (Andere) /V (fname x) >>";
        return lines;
    }();
    // A key that is nowhere in the file leaves every byte as it was.
    QTest::newRow("key nowhere") << u"Schulab1"_s << u"Schulab2"_s << templateLines();
}

void tst_FdfTemplate::change() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QList<QByteArray>, lines);
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    initLEMOFile();
    ChangeFDF(outputFdfPath(), key, value);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    const QByteArray bytes = readBytes(outputFdfPath());
    QCOMPARE(bytes, crlfBytes(lines)); // same number of lines, ends with CR LF
    // The data folder must hold only the output afterwards, so the temporary file from the rewrite
    // is removed.
    QCOMPARE(entries(folders.data()), QStringList{u"Out_lemo07.fdf"_s}); // temporary file gone
}

void tst_FdfTemplate::replacingAKeyByItselfRewritesTheFile() {
    TempFolders folders;
    RecordingSink sink;
    // A template with other line ends and no final line end: the rewrite shows in the bytes.
    writeBytes(outputFdfPath(), templateLines().join("\n"));
    ChangeFDF(outputFdfPath(), u"Schulab1"_s, u"Schulab1"_s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    // Even when nothing is replaced, the file comes back with CR LF after every line, so each call
    // rewrites the whole file.
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
    QCOMPARE(entries(folders.data()), QStringList{u"Out_lemo07.fdf"_s});
}

void tst_FdfTemplate::valueHoldingALaterKeyIsReplacedLater() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    initLEMOFile();
    ChangeFDF(outputFdfPath(), u"FName"_s, u"Bau genus_m"_s);
    // Each call scans the whole file again, so this second change also hits the text that the
    // first change inserted.
    ChangeFDF(outputFdfPath(), u"genus_m"_s, u"genus_w"_s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QList<QByteArray> lines = templateLines();
    lines[4] = "<< /T (Firma) /V (Bau genus_w) >>";
    lines[5] = "<< /T (Doppelt) /V (Bau genus_w und Bau genus_w) >>";
    lines[7] = "<< /T (Geschlecht) /V /genus_w >>";
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(lines));
}

void tst_FdfTemplate::missingFile() {
    TempFolders folders;
    RecordingSink sink;
    // The print-out goes on after a failure: one box per placeholder.
    ChangeFDF(outputFdfPath(), u"FName"_s, u"Bau"_s);
    ChangeFDF(outputFdfPath(), u"genus_m"_s, u"genus_w"_s);
    QCOMPARE(sink.messages, (QList<RecordedMessage>{failureBox(kChangeFailure), failureBox(kChangeFailure)}));
    // No file, temporary or output, is created in the data folder after the failures.
    QCOMPARE(entries(folders.data()), QStringList{});
}

void tst_FdfTemplate::missingDataFolder() {
    TempFolders folders;
    RecordingSink sink;
    // ChangeFDF works on any path it is given, not only on the output copy.
    const QString file = folders.program() + u"/anders.fdf"_s;
    writeBytes(file, crlfBytes(templateLines()));
    setDatenPfad(folders.data() + u"/fehlt"_s); // no room for the temporary copy
    ChangeFDF(file, u"FName"_s, u"Bau"_s);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kChangeFailure)});
    // The source file keeps its bytes, so a rewrite that fails leaves the original as it was.
    QCOMPARE(readBytes(file), crlfBytes(templateLines()));
}

QTEST_GUILESS_MAIN(tst_FdfTemplate)
#include "tst_FdfTemplate.moc"
