// One loader decides for "lemo check" and "lemo print": a file that does not load as a contract
// exits 2 for both, with a message that says what is wrong with it (the line and what it should
// hold, that it ends early, that it is a company template, a folder or a pipe), and "check"
// never checks half a contract.
#include "support/BuiltProgram.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

QString sample() {
    return QStringLiteral(LEMO_TEST_DATA) + u"/contracts/complete.lemo"_s;
}

struct Run {
    int code = -1;
    QString out;
    QString err;
};

// The data folder and program folder come from the test, and QT_QPA_PLATFORM is passed with an
// empty value. Both output streams are decoded as UTF-8.
Run runProgram(const QString& dataHome, const QStringList& args) {
    const ProgramRun run =
        runBuiltProgram(args, {{QString::fromLatin1(kApplicationDataVariable), dataHome},
                               {u"LEMO_PROGRAM_DIR"_s, QStringLiteral(LEMO_BUILT_PROGRAM_FOLDER)},
                               {u"QT_QPA_PLATFORM"_s, QString()}});
    return {run.code, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

// The sample contract's lines with line `line` (1-based) replaced, or cut after `keep` lines.
QByteArray sampleWith(int line, const QByteArray& text) {
    QList<QByteArray> lines = readBytes(sample()).split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}
// Keeps the first keep lines with their '\r', each ended by '\n', so an appended section begins at
// line keep + 1.
QByteArray sampleCut(int keep) {
    const QList<QByteArray> lines = readBytes(sample()).split('\n');
    QByteArray bytes;
    for (int i = 0; i < keep; ++i)
        bytes += lines.at(i) + '\n';
    return bytes;
}

} // namespace

class tst_BrokenContracts : public QObject {
    Q_OBJECT

private slots:
    void brokenFileExits2AndSaysWhy_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("said"); // what standard error holds; %1 is the file
        // Expected for every row whose path is a regular file; the folder, pipe and missing rows
        // expect only their own text.
        const QStringList damaged{u"(Fehler 09) Der Vertrag konnte nicht geladen werden."_s};
        QTest::newRow("check box line replaced")
            << u"file"_s << sampleWith(90, "x")
            << QStringList{damaged[0],
                           u"„%1“ ist beschädigt: Zeile 90 enthält „x“, erwartet wird „0“ oder „1“"_s};
        QTest::newRow("check box line holds a word")
            << u"file"_s << sampleWith(67, "ja")
            << QStringList{damaged[0], u"Zeile 67 enthält „ja“, erwartet wird „0“ oder „1“"_s};
        QTest::newRow("representative's address with a part missing")
            << u"file"_s << sampleWith(21, "01069|Dresden")
            << QStringList{
                   damaged[0],
                   u"Zeile 21 enthält „01069|Dresden“, erwartet wird eine Angabe aus 3 durch „|“ getrennten Teilen"_s};
        QTest::newRow("additions line without a key")
            << u"file"_s
            << sampleCut(93) + "[LEMO Zusatzangaben]\r\nAzubi.EMail=a@b.de\r\nohne Gleichheitszeichen\r\n"
            << QStringList{
                   damaged[0],
                   u"Zeile 96 enthält „ohne Gleichheitszeichen“, erwartet wird eine Zeile „Schlüssel=Wert“"_s};
        QTest::newRow("additions value outside its choices")
            << u"file"_s
            << sampleCut(93) + "[LEMO Zusatzangaben]\r\nAzubi.EMail=a@b.de\r\nAzubi.Geschlecht=vielleicht\r\n"
            << QStringList{damaged[0],
                           u"Zeile 96 enthält „vielleicht“, erwartet wird eine der Angaben „männlich“, "
                           u"„weiblich“, „divers“, „ohne Angabe“"_s};
        QTest::newRow("contract form outside its choices")
            << u"file"_s << sampleCut(93) + "[LEMO Zusatzangaben]\r\nVertrag.Form=Fax\r\n"
            << QStringList{damaged[0],
                           u"Zeile 95 enthält „Fax“, erwartet wird eine der Angaben „Papier“, „Textform“"_s};
        QTest::newRow("empty file") << u"file"_s << QByteArray()
                                    << QStringList{damaged[0], u"„%1“ ist leer."_s};
        QTest::newRow("truncated after line 60")
            << u"file"_s << sampleCut(60) << QStringList{damaged[0], u"„%1“ endet nach Zeile 60"_s};
        QTest::newRow("truncated after line 92")
            << u"file"_s << sampleCut(92) << QStringList{damaged[0], u"„%1“ endet nach Zeile 92"_s};
        QTest::newRow("company template")
            << u"file"_s << sampleCut(10)
            << QStringList{damaged[0], u"„%1“ ist eine Betriebsvorlage, kein Vertrag."_s};
        // The length is given explicitly so that the embedded zero bytes stay in the array.
        QTest::newRow("noise") << u"file"_s << QByteArray("\x01\x02\xff\xfe binary\0\0", 14)
                               << QStringList{damaged[0], u"„%1“ ist keine Vertragsdatei von LEMO."_s};
        QTest::newRow("folder") << u"folder"_s << QByteArray() << QStringList{u"%1: ist ein Ordner"_s};
        QTest::newRow("pipe") << u"fifo"_s << QByteArray()
                              << QStringList{u"%1: ist keine gewöhnliche Datei"_s};
        QTest::newRow("missing") << u"missing"_s << QByteArray()
                                 << QStringList{u"%1: Datei nicht gefunden"_s};
    }

    void brokenFileExits2AndSaysWhy() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, said);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"vertrag.lemo"_s);
        if (kind == u"file"_s)
            writeBytes(file, bytes);
        if (kind == u"folder"_s)
            QVERIFY(QDir().mkpath(file));
        // makeFifo() failing means the platform has none, so the row is skipped rather than
        // failed.
        if (kind == u"fifo"_s && !makeFifo(file))
            QSKIP("no FIFOs on this platform");
        const QString pdf = dir.filePath(u"vertrag.pdf"_s);
        const QString fdf = dir.filePath(u"vertrag.fdf"_s);
        // A file that exists is named by its absolute path; a missing path, folder or pipe is
        // named as given. Both use native separators, matching the %1 in the expected texts.
        const QString shown =
            QDir::toNativeSeparators(kind == u"missing"_s || kind == u"folder"_s || kind == u"fifo"_s
                                         ? file
                                         : QFileInfo(file).absoluteFilePath());
        // Both commands get the same broken path; print also gets output paths whose absence is
        // checked at the end.
        for (const QStringList& command : {QStringList{u"check"_s, file, u"--today"_s, u"01.07.2026"_s},
                                           QStringList{u"print"_s, file, u"--out"_s, pdf, u"--fdf"_s, fdf}}) {
            const Run run = runProgram(dir.filePath(u"data"_s), command);
            // The failure message carries the command, the exit code and standard error for
            // diagnosis.
            QVERIFY2(run.code == 2,
                     qPrintable(u"%1: exit %2: %3"_s.arg(command[0]).arg(run.code).arg(run.err)));
            QCOMPARE(run.out, QString());
            for (const QString& text : said)
                QVERIFY2(run.err.contains(text.contains(u"%1"_s) ? text.arg(shown) : text),
                         qPrintable(command[0] + u": "_s + run.err));
            // The broken-file message must not be mixed with the texts about read permissions or
            // the administrator.
            QVERIFY2(!run.err.contains(u"Leserechte"_s) && !run.err.contains(u"Administrator"_s),
                     qPrintable(run.err));
        }
        // Neither command left a PDF or FDF behind for any broken input.
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!QFile::exists(fdf));
    }

    // The same contract without the damage checks and prints as ever.
    void wholeContractStillLoads() {
        QTemporaryDir dir;
        const Run check =
            runProgram(dir.filePath(u"data"_s), {u"check"_s, sample(), u"--today"_s, u"01.07.2026"_s});
        QCOMPARE(check.code, 0);
        QCOMPARE(check.err, QString());
        // Blanks around a check box's number were always read.
        const QString padded = dir.filePath(u"leerzeichen.lemo"_s);
        writeBytes(padded, sampleWith(90, " 0 "));
        const Run paddedCheck =
            runProgram(dir.filePath(u"data"_s), {u"check"_s, padded, u"--today"_s, u"01.07.2026"_s});
        QCOMPARE(paddedCheck.code, 0);
        QCOMPARE(paddedCheck.err, QString());
    }
};

QTEST_GUILESS_MAIN(tst_BrokenContracts)
#include "tst_BrokenContracts.moc"
