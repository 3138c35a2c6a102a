// What the print-out writes and what it leaves alone: nothing when a program file is missing,
// never a folder, device, pipe or link in place of a target (a link to a file is replaced, not
// written through), never one file over another or over the contract, nothing while another
// print holds the data folder, the earlier print whole on a full disk or after a kill.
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

    // A link in place of a target that points to a regular file elsewhere is replaced by the
    // print-out's file, as an editor saves; the file it pointed to is not written into.
    void linkToAFileIsReplacedNotWrittenThrough() {
#ifndef Q_OS_UNIX
        QSKIP("links are made with the Unix calls here");
#endif
        Printing p;
        const QString elsewhere = p.folders.dataRoot() + u"/anderswo.pdf"_s;
        writeBytes(elsewhere, "fremde Datei");
        QVERIFY(QFile::link(elsewhere, p.pdf()));
        MapWizardFields pages;
        QVERIFY(p.print(pages, ContractRecord()));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
        QCOMPARE(readBytes(elsewhere), QByteArray("fremde Datei"));
        QVERIFY(!QFileInfo(p.pdf()).isSymLink());
        QVERIFY(readBytes(p.pdf()).startsWith("%PDF-"));
    }

    // Two files of one print-out, or a print-out file and the contract printed from, at one
    // place: however the place is spelled or reached, that is found before anything is written.
    void coincidingTargetsFound_data() {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("fdf");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("clash"); // the place named, empty when none
        QTest::newRow("all apart") << u"a/v.pdf"_s << u"a/v.fdf"_s << u"a/v.lemo"_s << QString();
        QTest::newRow("contract in another folder, same name")
            << u"a/v.pdf"_s << u"a/v.fdf"_s << u"b/v.pdf"_s << QString();
        QTest::newRow("pdf is the contract")
            << u"a/v.lemo"_s << u"a/v.fdf"_s << u"a/v.lemo"_s << u"a/v.lemo"_s;
        QTest::newRow("fdf is the contract, spelled otherwise")
            << u"a/v.pdf"_s << u"a/../a/./v.lemo"_s << u"a/v.lemo"_s << u"a/../a/./v.lemo"_s;
        QTest::newRow("pdf and fdf alike") << u"a/x"_s << u"a/x"_s << u"a/v.lemo"_s << u"a/x"_s;
        QTest::newRow("pdf on the form copy")
            << u"a/lemo07.pdf"_s << u"a/v.fdf"_s << QString() << u"a/lemo07.pdf"_s;
        QTest::newRow("pdf through a linked folder is the contract")
            << u"link/v.lemo"_s << u"a/v.fdf"_s << u"a/v.lemo"_s << u"link/v.lemo"_s;
        QTest::newRow("fdf a link to the contract")
            << u"a/v.pdf"_s << u"a/verweis.fdf"_s << u"a/v.lemo"_s << u"a/verweis.fdf"_s;
        QTest::newRow("pdf a hard link of the contract")
            << u"a/hart.pdf"_s << u"a/v.fdf"_s << u"a/v.lemo"_s << u"a/hart.pdf"_s;
    }
    void coincidingTargetsFound() {
#ifndef Q_OS_UNIX
        QSKIP("links are made with the Unix calls here");
#endif
        QFETCH(QString, pdf);
        QFETCH(QString, fdf);
        QFETCH(QString, contract);
        QFETCH(QString, clash);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(u"a"_s) && root.mkpath(u"b"_s));
        writeBytes(root.filePath(u"a/v.lemo"_s), "Vertrag");
        QVERIFY(QFile::link(root.filePath(u"a"_s), root.filePath(u"link"_s)));
        QVERIFY(QFile::link(root.filePath(u"a/v.lemo"_s), root.filePath(u"a/verweis.fdf"_s)));
        QCOMPARE(QProcess::execute(u"ln"_s, {root.filePath(u"a/v.lemo"_s), root.filePath(u"a/hart.pdf"_s)}),
                 0);
        const auto at = [&root](const QString& path) { return path.isEmpty() ? path : root.filePath(path); };
        const QString found = targetClash(PrintTargets{at(fdf), at(pdf)}, at(contract));
        if (clash.isEmpty()) {
            QCOMPARE(found, QString());
            return;
        }
        QVERIFY2(found.startsWith(failure::printHead(16)), qPrintable(found));
        QVERIFY2(
            found.contains(u"„%1“"_s.arg(QDir::toNativeSeparators(QFileInfo(at(clash)).absoluteFilePath()))),
            qPrintable(found));
        QVERIFY(found.contains(u"überschreiben"_s));
    }

    // The files of one print-out appear together: interrupted at any step, as by a kill, the
    // folder never holds a new file beside an earlier one, and the next print-out's start
    // finishes what was complete or removes what was not.
    void interruptedPrintNeverMixes_data() {
        QTest::addColumn<QString>("step"); // the step interrupted; %1 the data folder
        QTest::addColumn<bool>("finished");
        QTest::newRow("writing the contract") << u"stage %1/Out_lemo07.pdf"_s << false;
        QTest::newRow("writing the form copy") << u"stage %1/lemo07.pdf"_s << false;
        QTest::newRow("writing the form data") << u"stage %1/Out_lemo07.fdf"_s << false;
        QTest::newRow("before the journal says complete") << u"journal"_s << false;
        QTest::newRow("before the earlier files go") << u"remove"_s << true;
        QTest::newRow("moving the contract") << u"move %1/Out_lemo07.pdf"_s << true;
        QTest::newRow("moving the form copy") << u"move %1/lemo07.pdf"_s << true;
        QTest::newRow("moving the form data") << u"move %1/Out_lemo07.fdf"_s << true;
        QTest::newRow("before the journal goes") << u"end"_s << true;
    }
    void interruptedPrintNeverMixes() {
        QFETCH(QString, step);
        QFETCH(bool, finished);
        Printing p;
        const QStringList paths{p.pdf(), p.formCopy(), p.fdf()};
        const QList<QByteArray> earlier{"alter Vertrag", "altes Formular", "alte Daten"};
        const QList<QByteArray> fresh{"neuer Vertrag", "neues Formular", "neue Daten"};
        for (int i = 0; i < 3; ++i)
            writeBytes(paths[i], earlier[i]);
        const QString stop =
            step.contains(u"%1"_s) ? step.arg(QFileInfo(p.folders.data()).absoluteFilePath()) : step;
        const QList<PrintFile> files{{paths[0], fresh[0]}, {paths[1], fresh[1]}, {paths[2], fresh[2]}};
        QStringList steps;
        QVERIFY(!putPrintFilesInPlace(files, [&](const QString& s) {
            steps.append(s);
            return s != stop;
        }));
        QVERIFY2(steps.contains(stop), qPrintable(steps.join(u'|')));
        bool anyEarlier = false;
        bool anyFresh = false;
        for (int i = 0; i < 3; ++i) {
            if (!QFile::exists(paths[i]))
                continue;
            const QByteArray bytes = readBytes(paths[i]);
            QVERIFY(bytes == earlier[i] || bytes == fresh[i]);
            (bytes == earlier[i] ? anyEarlier : anyFresh) = true;
        }
        QVERIFY2(!(anyEarlier && anyFresh), "a new file beside an earlier one");

        finishInterruptedPrint();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readBytes(paths[i]), finished ? fresh[i] : earlier[i]);
        QCOMPARE(entries(p.folders.data()),
                 (QStringList{u"Out_lemo07.fdf"_s, u"Out_lemo07.pdf"_s, u"lemo07.pdf"_s}));
        QCOMPARE(p.sink.messages, QList<RecordedMessage>{});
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
