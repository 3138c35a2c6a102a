// The form-data template: a fresh copy before each print-out, then one rewrite per placeholder.
#include "core/FdfTemplate.h"
#include "refdata/Paths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

const QString kInitFailure =
    u"(Fehler 12) Datei-Fehler in initLEMOFile().\n"
    "Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.\n"
    "Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren.\n"
    "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen."_qs;
const QString kChangeFailure =
    u"(Fehler 05) Fehler in ChangeFDF()\n"
    "Überprüfen Sie ob die Datei 'lemo07.fdf' im Programmverzeichnis vorhanden ist.\n"
    "Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren.\n"
    "Überprüfen Sie, ob Sie Schreibrechte für Ihr Profil-Verzeichnis besitzen."_qs;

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
    return programFile(u"lemo07.fdf"_qs);
}

} // namespace

class TstFdfTemplate : public QObject {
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

void TstFdfTemplate::initCopiesTheTemplate() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    initLEMOFile();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(outputFdfPath(), folders.data() + u"/Out_lemo07.fdf"_qs);
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
    QCOMPARE(readBytes(templatePath()), crlfBytes(templateLines()));
}

void TstFdfTemplate::initReplacesAnEarlierOutput() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    writeBytes(outputFdfPath(), QByteArray(20000, 'x'));
    initLEMOFile();
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
}

void TstFdfTemplate::initWithoutTemplate() {
    TempFolders folders;
    RecordingSink sink;
    initLEMOFile();
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kInitFailure)});
    QVERIFY(!QFile::exists(outputFdfPath()));
}

void TstFdfTemplate::change_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<QByteArray>>("lines");

    QList<QByteArray> name = templateLines();
    name[4] = "<< /T (Firma) /V (M\xFC"
              "ller & S\xF6hne \x80) >>";
    name[5] = "<< /T (Doppelt) /V (M\xFC"
              "ller & S\xF6hne \x80 und M\xFC"
              "ller & S\xF6hne \x80) >>";
    // Line 7 holds the key in other letter cases only and stays as it is.
    QTest::newRow("both occurrences, Windows-1252 value") << u"FName"_qs << u"Müller & Söhne €"_qs << name;

    QList<QByteArray> removed = templateLines();
    removed[7] = "<< /T (Geschlecht) /V / >>";
    QTest::newRow("empty value removes the key") << u"genus_m"_qs << QString() << removed;

    QList<QByteArray> state = templateLines();
    state[9] = "<< /T (Dauer) /V /Off >>";
    QTest::newRow("state name") << u"dauer42"_qs << u"Off"_qs << state;

    QList<QByteArray> again = templateLines();
    again[4] = "<< /T (Firma) /V (FName FName) >>";
    again[5] = "<< /T (Doppelt) /V (FName FName und FName FName) >>";
    QTest::newRow("inserted text is not searched again") << u"FName"_qs << u"FName FName"_qs << again;

    QTest::newRow("key only in another case") << u"FNAME"_qs << u"x"_qs << []() {
        QList<QByteArray> lines = templateLines();
        lines[6] = "<< /T (Andere) /V (fname x) >>";
        return lines;
    }();
    QTest::newRow("key nowhere") << u"Schulab1"_qs << u"Schulab2"_qs << templateLines();
}

void TstFdfTemplate::change() {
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
    QCOMPARE(entries(folders.data()), QStringList{u"Out_lemo07.fdf"_qs}); // temporary file gone
}

void TstFdfTemplate::replacingAKeyByItselfRewritesTheFile() {
    TempFolders folders;
    RecordingSink sink;
    // A template with other line ends and no final line end: the rewrite shows in the bytes.
    writeBytes(outputFdfPath(), templateLines().join("\n"));
    ChangeFDF(outputFdfPath(), u"Schulab1"_qs, u"Schulab1"_qs);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(templateLines()));
    QCOMPARE(entries(folders.data()), QStringList{u"Out_lemo07.fdf"_qs});
}

void TstFdfTemplate::valueHoldingALaterKeyIsReplacedLater() {
    TempFolders folders;
    RecordingSink sink;
    writeBytes(templatePath(), crlfBytes(templateLines()));
    initLEMOFile();
    ChangeFDF(outputFdfPath(), u"FName"_qs, u"Bau genus_m"_qs);
    ChangeFDF(outputFdfPath(), u"genus_m"_qs, u"genus_w"_qs);
    QCOMPARE(sink.messages, QList<RecordedMessage>{});
    QList<QByteArray> lines = templateLines();
    lines[4] = "<< /T (Firma) /V (Bau genus_w) >>";
    lines[5] = "<< /T (Doppelt) /V (Bau genus_w und Bau genus_w) >>";
    lines[7] = "<< /T (Geschlecht) /V /genus_w >>";
    QCOMPARE(readBytes(outputFdfPath()), crlfBytes(lines));
}

void TstFdfTemplate::missingFile() {
    TempFolders folders;
    RecordingSink sink;
    // The print-out goes on after a failure: one box per placeholder.
    ChangeFDF(outputFdfPath(), u"FName"_qs, u"Bau"_qs);
    ChangeFDF(outputFdfPath(), u"genus_m"_qs, u"genus_w"_qs);
    QCOMPARE(sink.messages, (QList<RecordedMessage>{failureBox(kChangeFailure), failureBox(kChangeFailure)}));
    QCOMPARE(entries(folders.data()), QStringList{});
}

void TstFdfTemplate::missingDataFolder() {
    TempFolders folders;
    RecordingSink sink;
    const QString file = folders.program() + u"/anders.fdf"_qs;
    writeBytes(file, crlfBytes(templateLines()));
    setDatenPfad(folders.data() + u"/fehlt"_qs); // no room for the temporary copy
    ChangeFDF(file, u"FName"_qs, u"Bau"_qs);
    QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(kChangeFailure)});
    QCOMPARE(readBytes(file), crlfBytes(templateLines()));
}

QTEST_GUILESS_MAIN(TstFdfTemplate)
#include "tst_FdfTemplate.moc"
