// What the print-out writes and what it leaves alone: nothing when a program file is missing,
// never a folder, device, pipe or link in place of a target, nothing while another print holds
// the data folder, the earlier print whole on a full disk.
#include "support/PrintSandbox.h"
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"

#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

class tst_PrintOutWrites : public QObject {
    Q_OBJECT

private slots:
    // A program file the print-out needs is missing or damaged: its message, and nothing written.
    void missingOrDamagedProgramFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: removed
        QTest::addColumn<QString>("message");
        QTest::newRow("form missing") << u"lemo07.pdf"_s << QByteArray() << failure::ausdrucken;
        QTest::newRow("form damaged")
            << u"lemo07.pdf"_s << QByteArray("%PDF-1.4\nnothing of a form\n") << failure::ausdrucken;
        QTest::newRow("template missing") << u"lemo07.fdf"_s << QByteArray() << failure::initLEMOFile;
        QTest::newRow("template damaged")
            << u"lemo07.fdf"_s << QByteArray("%FDF-1.2\r\nFName FStr\r\n") << failure::initLEMOFile;
    }
    void missingOrDamagedProgramFile() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Printing p;
        writeBytes(p.pdf(), "earlier contract");
        QFile::remove(programFile(file));
        if (!bytes.isEmpty())
            writeBytes(programFile(file), bytes);
        MapWizardFields pages;
        pages.page(1).setText(u"txtFirmaName"_s, u"Neu GmbH"_s);
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{failureBox(message)});
        // No contract with placeholders or nothing in it: the earlier one stays.
        QCOMPARE(readBytes(p.pdf()), QByteArray("earlier contract"));
        QCOMPARE(entries(p.folders.data()), QStringList{u"Out_lemo07.pdf"_s});
    }

    // A target that is no regular file is never replaced, and nothing else is written.
    void unusableTargetsRefused_data() {
        QTest::addColumn<QString>("target"); // pdf, fdf or form copy
        QTest::addColumn<QString>("kind");   // folder, fifo, link to folder, link to fifo, dangling link
        // Each kind of thing in the way, and each of the three targets.
        const QList<QPair<QString, QString>> cases = {{u"pdf"_s, u"folder"_s},
                                                      {u"pdf"_s, u"fifo"_s},
                                                      {u"fdf"_s, u"link to folder"_s},
                                                      {u"fdf"_s, u"dangling link"_s},
                                                      {u"form copy"_s, u"link to fifo"_s},
                                                      {u"form copy"_s, u"folder"_s}};
        for (const auto& [target, kind] : cases)
            QTest::addRow("%s: %s", qPrintable(target), qPrintable(kind)) << target << kind;
    }
    void unusableTargetsRefused() {
#ifndef Q_OS_UNIX
        QSKIP("pipes and links are made with the Unix tools here");
#endif
        QFETCH(QString, target);
        QFETCH(QString, kind);
        Printing p;
        const QString path = target == u"pdf"_s ? p.pdf() : target == u"fdf"_s ? p.fdf() : p.formCopy();
        const QString other = p.folders.dataRoot() + u"/anderswo"_s;
        if (kind.endsWith(u"folder"_s))
            QVERIFY(QDir().mkpath(kind == u"folder"_s ? path : other));
        if (kind.endsWith(u"fifo"_s))
            QCOMPARE(QProcess::execute(u"mkfifo"_s, {kind == u"fifo"_s ? path : other}), 0);
        if (kind.startsWith(u"link"_s) || kind == u"dangling link"_s)
            QVERIFY(QFile::link(other, path));
        const QFileInfo before(path);
        MapWizardFields pages;
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages.size(), 1);
        QVERIFY2(p.sink.messages.first().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(p.sink.messages.first().text));
        QVERIFY(p.sink.messages.first().text.contains(u"keine gewöhnliche Datei"_s));
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isFile(), false);
        QCOMPARE(entries(p.folders.data()), QStringList{QFileInfo(path).fileName()});
    }

    // The check only looks: devices are named as such and stay what they are.
    void devicesAreNoTargets() {
#ifndef Q_OS_UNIX
        QSKIP("the devices are Unix paths");
#endif
        for (const QString& device : {u"/dev/null"_s, u"/dev/full"_s}) {
            QVERIFY2(unusableTarget(device).contains(u"ein Gerät"_s), qPrintable(device));
            QVERIFY(QFileInfo(device).exists() && !QFileInfo(device).isFile() && !QFileInfo(device).isDir());
        }
        QTemporaryDir dir;
        QCOMPARE(unusableTarget(dir.filePath(u"neu.pdf"_s)), QString());
        writeBytes(dir.filePath(u"alt.pdf"_s), "x");
        QCOMPARE(unusableTarget(dir.filePath(u"alt.pdf"_s)), QString());
        QVERIFY(QFile::link(dir.filePath(u"alt.pdf"_s), dir.filePath(u"verweis.pdf"_s)));
        QCOMPARE(unusableTarget(dir.filePath(u"verweis.pdf"_s)), QString());
    }

    void earlierContractIsReplaced() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        Printing p;
        writeBytes(p.pdf(), "alt");
        MapWizardFields pages;
        pages.page(1).setText(u"txtFirmaName"_s, u"Neu GmbH"_s);
        QVERIFY(p.print(pages, ContractRecord()));
        QVERIFY(readBytes(p.pdf()).startsWith("%PDF-"));
        QVERIFY(runTool(u"pdftotext"_s, {p.pdf(), u"-"_s}).contains(u"Neu GmbH"_s));
        // Nothing left over from writing it, the lock file included.
        QCOMPARE(entries(p.folders.data()),
                 (QStringList{u"Out_lemo07.fdf"_s, u"Out_lemo07.pdf"_s, u"lemo07.pdf"_s}));
    }

    // Another print holds the data folder: this one waits, then says so and writes nothing.
    void anotherPrintRunning() {
        Printing p;
        p.lockWaitMs = 50;
        QLockFile other(p.folders.data() + u"/Out_lemo07.lock"_s);
        QVERIFY(other.tryLock(0));
        MapWizardFields pages;
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages, (QList<RecordedMessage>{{MsgIcon::Exclamation, u"Vertrag erstellen"_s,
                                                           failure::printBusy, MsgButtons::Ok}}));
        QCOMPARE(entries(p.folders.data()), QStringList{u"Out_lemo07.lock"_s});
        other.unlock();
        QVERIFY(p.print(pages, ContractRecord()));
    }

    // A full disk: the failure is reported and the earlier print stays whole.
    void fullDisk() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
#ifndef Q_OS_UNIX
        QSKIP("a small disk is mounted as tmpfs");
#else
        SmallDisk disk(1024 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        Printing p;
        setDatenPfad(disk.path());
        MapWizardFields pages;
        pages.page(1).setText(u"txtFirmaName"_s, u"Erste GmbH"_s);
        QVERIFY(p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
        const QStringList names{u"Out_lemo07.fdf"_s, u"Out_lemo07.pdf"_s, u"lemo07.pdf"_s};
        QMap<QString, QByteArray> earlier;
        for (const QString& name : names)
            earlier.insert(name, readBytes(disk.path() + u'/' + name));

        // Room for the lock and the form data, not for the contract.
        disk.fill(32 * 1024);
        pages.page(1).setText(u"txtFirmaName"_s, u"Zweite GmbH"_s);
        QVERIFY(!p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages.size(), 1);
        QCOMPARE(p.sink.messages.first().icon, MsgIcon::Critical);
        QVERIFY2(p.sink.messages.first().text.contains(u"Speicherplatz"_s),
                 qPrintable(p.sink.texts().join(u'|')));
        for (const QString& name : names)
            QVERIFY2(readBytes(disk.path() + u'/' + name) == earlier.value(name), qPrintable(name));
        QVERIFY(
            runTool(u"pdftotext"_s, {disk.path() + u"/Out_lemo07.pdf"_s, u"-"_s}).contains(u"Erste GmbH"_s));
#endif
    }
};

QTEST_MAIN(tst_PrintOutWrites)
#include "tst_PrintOutWrites.moc"
