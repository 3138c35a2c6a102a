// Contracts and company templates that other programs wrote: UTF-8 without a byte-order mark
// loads as the user sees it in the editor, and files that are no contract at all (a PDF, an
// empty file, megabytes of noise) end in the usual failure box instead of loading garbage.
#include "core/CompanyTemplate.h"
#include "core/ContractFile.h"
#include "refdata/TextFile.h"
#include "refdata/Windows1252.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;

namespace {

// An empty file: %1 the file.
const QString kContractFailure =
    u"(Fehler 09) Der Vertrag konnte nicht geladen werden.\n„%1“ ist leer.\nDie "
    "Datei ist unvollständig oder keine Vertragsdatei. Bitte wählen Sie eine andere "
    "Datei."_qs;
const QString kTemplateFailure =
    u"(Fehler 07) Die Betriebsvorlage konnte nicht geladen werden.\nDie Datei ist "
    "unvollständig: Eine Betriebsvorlage hat mindestens 10 Zeilen. Bitte wählen Sie "
    "eine andere Datei."_qs;

// 93 distinct lines with umlauts, the euro sign and a compound slot; line 76 marks the current layout.
QStringList contractLines() {
    QStringList lines;
    for (int i = 1; i <= 93; ++i)
        lines.append(u"Zeile %1"_qs.arg(i));
    lines[0] = u"Müller & Söhne GmbH"_qs;
    lines[1] = u"Hauptstraße|5a"_qs;
    lines[10] = u"Schmidt|Jörg"_qs;
    lines[31] = u"650 €"_qs;
    lines[75] = u"1"_qs;
    return lines;
}

QByteArray joined(const QStringList& lines, const char* lineEnd, QByteArray (*encode)(const QString&)) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += encode(line) + lineEnd;
    return bytes;
}
QByteArray utf8(const QString& s) {
    return s.toUtf8();
}
QByteArray ansi(const QString& s) {
    return *toWindows1252(s);
}

QByteArray noise(qsizetype size) {
    QRandomGenerator random(20261213);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

// A small PDF as writers produce it: text header and objects, a binary marker line and a
// compressed stream.
QByteArray pdf() {
    QByteArray bytes("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
    for (int i = 1; i <= 60; ++i)
        bytes += QByteArray::number(i) + " 0 obj\n<< /Type /Page >>\nendobj\n";
    bytes +=
        "61 0 obj\n<< /Length 64 /Filter /FlateDecode >>\nstream\n" + noise(64) + "\nendstream\nendobj\n";
    bytes += "xref\n0 62\ntrailer\n<< /Size 62 >>\nstartxref\n0\n%%EOF\n";
    return bytes;
}

ContractRecord oldRecord() {
    ContractRecord r;
    for (QStringList* table : {&r.BetriebDaten, &r.AzubiDaten, &r.VertragDaten, &r.AntragDaten})
        for (QString& slot : *table)
            slot = u"alt"_qs;
    return r;
}

} // namespace

class TstFilesFromElsewhere : public QObject {
    Q_OBJECT

private slots:
    void contractLoads_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QStringList lines = contractLines();
        QTest::newRow("utf-8 crlf") << joined(lines, "\r\n", utf8);
        QTest::newRow("utf-8 lf") << joined(lines, "\n", utf8);
        QTest::newRow("utf-8 with mark") << "\xEF\xBB\xBF" + joined(lines, "\r\n", utf8);
        QTest::newRow("windows-1252") << joined(lines, "\r\n", ansi);
        QTest::newRow("windows-1252 lf") << joined(lines, "\n", ansi);
    }
    void contractLoads() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"v.lemo"_qs);
        writeBytes(path, bytes);
        RecordingSink sink;
        ContractRecord record = oldRecord();
        VertragLaden(path, record);
        QCOMPARE(sink.messages, QList<RecordedMessage>{});
        QCOMPARE(record.toLines(), contractLines());
        QCOMPARE(lemoFileKind(path), LemoFileKind::Contract);
    }

    void templateLoads_data() { contractLoads_data(); }
    void templateLoads() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"b.lemo"_qs);
        // The first ten lines alone: a template.
        writeBytes(path,
                   splitLines(QString::fromLatin1(bytes)).mid(0, 10).join(u"\r\n"_qs).toLatin1() + "\r\n");
        RecordingSink sink;
        QStringList betrieb = oldRecord().BetriebDaten;
        BetriebVorlageLa(path, betrieb);
        QCOMPARE(sink.messages, QList<RecordedMessage>{});
        QCOMPARE(betrieb, contractLines().mid(0, 10));
        QCOMPARE(lemoFileKind(path), LemoFileKind::CompanyTemplate);
    }

    // An empty file says it is empty (a template that it is too short); a file that is no text
    // at all says so.
    void notAContract_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("noText");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("pdf") << pdf() << true;
        QTest::newRow("pdf, text only") << crlf(QStringList(100, u"%PDF-1.4"_qs)) << true;
        QTest::newRow("rtf document")
            << crlf(QStringList{u"{\\rtf1\\ansi"_qs} + QStringList(99, u"Text\\par"_qs)) << true;
        QTest::newRow("5 MB noise") << noise(5 * 1024 * 1024) << true;
        QByteArray nul = joined(contractLines(), "\r\n", utf8);
        nul[3] = '\0';
        QTest::newRow("a zero byte in line 1") << nul << true;
        QByteArray late = joined(contractLines(), "\r\n", utf8);
        late.insert(late.size() - 4, '\x01');
        QTest::newRow("a control byte in line 93") << late << true;
    }
    void notAContract() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, noText);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"v.lemo"_qs);
        writeBytes(path, bytes);
        const QString shown = QDir::toNativeSeparators(path);
        {
            RecordingSink sink;
            ContractRecord record = oldRecord();
            QVERIFY(!VertragLaden(path, record));
            const QString expected = noText ? u"(Fehler 09) Der Vertrag konnte nicht geladen werden.\n„"_qs +
                                                  shown + u"“ ist keine Vertragsdatei von LEMO."_qs
                                            : kContractFailure.arg(shown);
            QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(expected)});
            QVERIFY(record == oldRecord());
        }
        {
            RecordingSink sink;
            QStringList betrieb = oldRecord().BetriebDaten;
            BetriebVorlageLa(path, betrieb);
            if (QTest::currentDataTag() == QByteArrayLiteral("a control byte in line 93")) {
                // A template reads ten lines; what follows does not matter.
                QCOMPARE(sink.messages, QList<RecordedMessage>{});
                return;
            }
            const QString expected =
                noText ? u"(Fehler 07) Die Betriebsvorlage konnte nicht geladen werden.\n„"_qs + shown +
                             u"“ ist weder eine Betriebsvorlage noch eine Vertragsdatei von LEMO."_qs
                       : kTemplateFailure;
            QCOMPARE(sink.messages, QList<RecordedMessage>{failureBox(expected)});
            QCOMPARE(betrieb, oldRecord().BetriebDaten);
        }
        QCOMPARE(lemoFileKind(path), LemoFileKind::Contract);
    }

    // Windows-1252 text whose bytes happen to be valid UTF-8 ("Ã¼" is C3 BC) would come back as
    // "ü": such a file is written as UTF-8 behind the mark instead, and loads back unchanged.
    void ambiguousTextRoundTrips() {
        QTemporaryDir dir;
        RecordingSink sink;
        // Only the two ambiguous lines are not ASCII: as a whole the Windows-1252 bytes are valid UTF-8.
        QStringList lines = contractLines();
        lines[0] = u"Ã¼bung"_qs;
        lines[1] = u"MÃ¤rz|1"_qs;
        lines[10] = u"Schmidt|Joerg"_qs;
        lines[31] = u"650 EUR"_qs;
        ContractRecord saved;
        saved.BetriebDaten = lines.mid(0, 10);
        saved.AzubiDaten = lines.mid(10, 11);
        saved.VertragDaten = lines.mid(21, 33);
        saved.AntragDaten = lines.mid(54, 39);
        const QString contract = dir.filePath(u"v.lemo"_qs);
        QVERIFY(VertragSpeichern(saved, contract));
        QVERIFY(readBytes(contract).startsWith("\xEF\xBB\xBF"));
        ContractRecord loaded = oldRecord();
        VertragLaden(contract, loaded);
        QCOMPARE(loaded.toLines(), lines);

        const QString company = dir.filePath(u"b.lemo"_qs);
        BetriebVorlageSp(saved.BetriebDaten, company);
        QStringList betrieb = oldRecord().BetriebDaten;
        BetriebVorlageLa(company, betrieb);
        QCOMPARE(betrieb, saved.BetriebDaten);
        QCOMPARE(sink.messages, QList<RecordedMessage>{});
        // A plain Windows-1252 contract stays in Windows-1252.
        saved.BetriebDaten[0] = u"Übung"_qs;
        saved.BetriebDaten[1] = u"März|1"_qs;
        QVERIFY(VertragSpeichern(saved, contract));
        QVERIFY(readBytes(contract).startsWith("\xDC"));
    }

    void decodeGuesses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("guessed");
        QTest::addColumn<QString>("windows1252");
        QTest::newRow("ascii") << QByteArray("Hauptstr. 5") << u"Hauptstr. 5"_qs << u"Hauptstr. 5"_qs;
        QTest::newRow("utf-8 umlaut") << QByteArray("M\xC3\xBCller") << u"Müller"_qs << u"MÃ¼ller"_qs;
        QTest::newRow("windows-1252 umlaut") << QByteArray("M\xFCller") << u"Müller"_qs << u"Müller"_qs;
        QTest::newRow("truncated utf-8") << QByteArray("Stra\xC3") << u"StraÃ"_qs << u"StraÃ"_qs;
        QTest::newRow("overlong utf-8") << QByteArray("\xC0\xAF") << u"À¯"_qs << u"À¯"_qs;
        QTest::newRow("mixed") << QByteArray("\xC3\xBC und \xFC") << u"Ã¼ und ü"_qs << u"Ã¼ und ü"_qs;
    }
    void decodeGuesses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, guessed);
        QFETCH(QString, windows1252);
        QCOMPARE(decodeText(bytes, PlainBytes::Utf8WhenValid), guessed);
        QCOMPARE(decodeText(bytes), windows1252);
    }
};

QTEST_MAIN(TstFilesFromElsewhere)
#include "tst_FilesFromElsewhere.moc"
