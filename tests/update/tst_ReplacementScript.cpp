// The replacement script: the Windows batch text line by line, and the script of the platform
// really swapping (and on Linux starting) a test program in a temporary folder.
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"
#include "update/ReplacementScript.h"

#include <QProcess>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

// Owner read, write and run, group and others read and run: the mode a swapped program file is
// expected to keep.
constexpr QFileDevice::Permissions kRunnable =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
    QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Owner read and write, others read only, with no run bit anywhere: the mode the new file arrives
// with.
constexpr QFileDevice::Permissions kPlain =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// Qt sets the User flags for whoever runs the test, so they are masked off and only owner, group
// and other bits are compared against kRunnable and kPlain.
QFileDevice::Permissions mode(const QString& path) {
    return QFile::permissions(path) & ~QFileDevice::Permissions(0x0700); // without the "user" copy
}

// A test program that leaves a marker file when it runs.
QByteArray programWritingMarker(const QString& marker, const QByteArray& word) {
    // The marker path is single-quoted in the program text, so it must not itself contain a single
    // quote.
    return "#!/bin/sh\necho " + word + " > '" + marker.toUtf8() + "'\n";
}

// Runs a script with /bin/sh and waits for it.
int runScript(const QString& script) {
    QProcess sh;
    sh.start(u"/bin/sh"_s, {script});
    // Gives the script 20 seconds and reports -1 if it has not finished by then, otherwise its
    // exit code.
    if (!sh.waitForFinished(20000))
        return -1;
    return sh.exitCode();
}

} // namespace

class tst_ReplacementScript : public QObject {
    Q_OBJECT

private slots:
    void batchTextForCProg() {
        const QByteArray text =
            batchText(u"C:\\Prog\\lemo.e32"_s, u"C:\\Prog\\lemo.exe"_s, u"C:\\Prog\\lemo.e32.bat"_s);
        // Splitting on '\n' leaves each line's '\r', so the comparison also checks that every line
        // but the last ends in CRLF.
        const QList<QByteArray> lines = text.split('\n');
        // The DEL and IF EXIST pair loops at TryDel until the old program file is really gone,
        // then the copy is made in binary mode, the new file removed and the program started;
        // NoReplace skips all of this when the new file is missing, and the batch file deletes
        // itself last.
        const QList<QByteArray> expected{
            "@echo off\r",
            "IF NOT EXIST \"C:\\Prog\\lemo.e32\" GOTO NoReplace\r",
            ":TryDel\r",
            "DEL \"C:\\Prog\\lemo.exe\"\r",
            "IF EXIST \"C:\\Prog\\lemo.exe\" GOTO TryDel\r",
            "COPY \"C:\\Prog\\lemo.e32\" /B \"C:\\Prog\\lemo.exe\" /B\r",
            "DEL \"C:\\Prog\\lemo.e32\"\r",
            "lemo.exe\r",
            ":NoReplace\r",
            "DEL \"C:\\Prog\\lemo.e32.bat\"",
        };
        QCOMPARE(lines, expected);
        // The last line, the self-delete, has no line ending.
        QVERIFY(!text.endsWith('\n'));
    }

    void batchTextWithoutStartLine() {
        const QByteArray text =
            batchText(u"C:\\Prog\\lemo.e32"_s, u"C:\\Prog\\lemo.exe"_s, u"C:\\Prog\\lemo.e32.bat"_s, false);
        // Ten lines less the start line leave nine, joined by eight CRLFs.
        QCOMPARE(text.count("\r\n"), 8);
        QVERIFY(!text.contains("lemo.exe\r\n:NoReplace"));
        // Without the start line, the delete of the new file is followed directly by the NoReplace
        // label.
        QVERIFY(text.contains("DEL \"C:\\Prog\\lemo.e32\"\r\n:NoReplace\r\n"));
    }

    // Every path in the console's code page, in which cmd.exe reads the batch file; "%" stays
    // literal.
    void batchTextCharacterSets() {
        const QByteArray text =
            batchText(test::s("C:\\Prüf 100%\\lemo.e32"), test::s("C:\\Prüf 100%\\lemo.exe"),
                      test::s("C:\\Prüf 100%\\lemo.e32.bat"));
        const QList<QByteArray> lines = text.split('\n');
        // The umlaut becomes a single byte and each "%" is doubled, which cmd.exe reads back as
        // one literal percent sign.
        QCOMPARE(lines.at(1), QByteArray("IF NOT EXIST \"C:\\Pr\x81"
                                         "f 100%%\\lemo.e32\" GOTO NoReplace\r"));
        QCOMPARE(lines.at(3), QByteArray("DEL \"C:\\Pr\x81"
                                         "f 100%%\\lemo.exe\"\r"));
        QCOMPARE(lines.at(9), QByteArray("DEL \"C:\\Pr\x81"
                                         "f 100%%\\lemo.e32.bat\""));
    }

    void scriptSwapsKeepsRunBitAndStartsTheNewProgram_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "prog";
        // Blanks, a single quote, a dollar sign and backquotes all mean something to the shell, so
        // this row checks that the script quotes the paths.
        QTest::newRow("blanks and quote") << "it's my $HOME `x`";
    }

    void scriptSwapsKeepsRunBitAndStartsTheNewProgram() {
#ifdef Q_OS_WIN
        QSKIP("the POSIX script is Linux's; Windows swaps through the batch file (swapForTheCommandLine)");
#endif
        QFETCH(QString, folderName);
        QTemporaryDir root;
        const QString folder = root.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        const QString old = folder + "/lemo";
        const QString nu = folder + "/lemo.e32";
        const QString script = folder + "/lemo.e32.sh";
        // The marker sits in root, outside the oddly named folder, so programWritingMarker's
        // single quotes stay intact.
        const QString marker = root.filePath("started");
        test::writeBytes(old, programWritingMarker(marker, "old"));
        QVERIFY(QFile::setPermissions(old, kRunnable));
        test::writeBytes(nu, programWritingMarker(marker, "new"));
        // The new file starts without a run bit; the script must give the swapped file the mode
        // passed in, here that of the old file.
        QVERIFY(QFile::setPermissions(nu, kPlain));

        // The program the script waits for: a child of this test that ends when its input
        // closes, and is reaped here at once, so the script sees it gone.
        QProcess running;
        running.start(u"cat"_s, QStringList{});
        QVERIFY(running.waitForStarted());
        // The script is told to wait for the cat process's id.
        test::writeBytes(script, shellScriptText(nu, old, script, running.processId(), mode(old)));
        QProcess sh;
        // The script starts while cat still runs, and only then is cat's input closed, so the
        // script must actually wait for it to end.
        sh.start(u"/bin/sh"_s, {script});
        QVERIFY(sh.waitForStarted());
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished(20000));
        QVERIFY(sh.waitForFinished(20000));
        QCOMPARE(sh.exitCode(), 0);

        // The old path now holds the new program, runnable, and both the new file and the script
        // are gone.
        QCOMPARE(test::readBytes(old), programWritingMarker(marker, "new"));
        QCOMPARE(mode(old), kRunnable);
        QVERIFY(!QFile::exists(nu));
        QVERIFY(!QFile::exists(script));
        // QTRY_COMPARE polls, because the started program writes the marker in the background
        // after the script has exited.
        QTRY_COMPARE(test::readBytes(marker), QByteArray("new\n"));
    }

    void scriptWithoutNewFileOnlyDeletesItself() {
#ifdef Q_OS_WIN
        QSKIP("the POSIX script is Linux's; Windows swaps through the batch file (swapForTheCommandLine)");
#endif
        QTemporaryDir dir;
        const QString old = dir.filePath("lemo");
        const QString script = dir.filePath("lemo.e32.sh");
        test::writeBytes(old, "previous version");
        // The new file is never written, so the script has nothing to swap and exits 0 after
        // removing only itself.
        test::writeBytes(script,
                         shellScriptText(dir.filePath("lemo.e32"), old, script, 0x7FFFFFF0, kRunnable));
        QCOMPARE(runScript(script), 0);
        QCOMPARE(test::entries(dir.path()), QStringList{"lemo"});
        QCOMPARE(test::readBytes(old), QByteArray("previous version"));
    }

    // The same swap, and the only difference in the script is the line that starts the program.
    void scriptWithoutStartLeavesTheProgramAlone() {
#ifdef Q_OS_WIN
        QSKIP("the POSIX script is Linux's; Windows swaps through the batch file (swapForTheCommandLine)");
#endif
        QTemporaryDir dir;
        const QString marker = dir.filePath("started");
        const QString old = dir.filePath("lemo");
        const QString nu = dir.filePath("lemo.e32");
        const QString script = dir.filePath("lemo.e32.sh");
        test::writeBytes(old, "old");
        test::writeBytes(nu, programWritingMarker(marker, "new"));
        // The last argument turns off the start line; all other arguments match the script built
        // below.
        const QByteArray withoutStart = shellScriptText(nu, old, script, 0x7FFFFFF0, kRunnable, false);
        test::writeBytes(script, withoutStart);
        QCOMPARE(runScript(script), 0);
        QCOMPARE(mode(old), kRunnable);
        QCOMPARE(test::readBytes(old), programWritingMarker(marker, "new"));
        QCOMPARE(test::entries(dir.path()), QStringList{"lemo"});
        QList<QByteArray> withStart =
            shellScriptText(nu, old, script, 0x7FFFFFF0, kRunnable, true).split('\n');
        // Replacing the background start line with the shell no-op ":" must reproduce the script
        // without the start line exactly.
        const qsizetype startLine = withStart.indexOf("    \"$old\" </dev/null >/dev/null 2>&1 &");
        QVERIFY(startLine > 0);
        withStart[startLine] = "    :";
        QCOMPARE(withoutStart, withStart.join('\n'));
    }

    void createBatchWritesTheScriptBesideTheNewFile() {
#ifdef Q_OS_WIN
        QSKIP("the POSIX script is Linux's; Windows swaps through the batch file (swapForTheCommandLine)");
#endif
        QTemporaryDir dir;
        const QString old = dir.filePath("lemo");
        test::writeBytes(old, "old");
        QVERIFY(QFile::setPermissions(old, kRunnable));
        const QString nu = dir.filePath("lemo.e32");
        test::writeBytes(nu, "new");
        // The sink collects failure messages; it stays empty when the script is written.
        test::RecordingSink sink;
        QVERIFY(writeReplacementScript(nu, old));
        QVERIFY(sink.messages.isEmpty());
        // The script path is the new file's path with ".sh" appended.
        QCOMPARE(replacementScriptPath(nu), dir.filePath("lemo.e32.sh"));
        // The started script waits for this test to end before it touches anything.
        QCOMPARE(test::readBytes(dir.filePath("lemo.e32.sh")),
                 shellScriptText(nu, old, dir.filePath("lemo.e32.sh"), QCoreApplication::applicationPid(),
                                 kRunnable));
        // Writing the script does not touch the old program.
        QCOMPARE(test::readBytes(old), QByteArray("old"));
        // Without the new file it will only delete itself.
        QVERIFY(QFile::remove(nu));
    }

    void createBatchReportsAFolderItCannotWrite() {
        test::RecordingSink sink;
        // A folder that does not exist cannot be written, so the call returns false and shows
        // exactly one failure box, error 46, in German.
        QVERIFY(!writeReplacementScript("/nonexistent/lemo/lemo.e32", "/nonexistent/lemo/lemo"));
        QCOMPARE(sink.messages, QList{test::failureBox(test::s(
                                    "(Fehler 46) Das Update kann nicht installiert werden: Im "
                                    "Programmverzeichnis kann nicht geschrieben werden.\nÜberprüfen Sie, "
                                    "ob Sie Schreibrechte für das Programm-Verzeichnis besitzen."))});
    }

    // On Windows the swap goes through the batch file, run hidden by cmd.exe in the console's code
    // page, and ends after this call returns; the program file may even be read-only there.
    void swapForTheCommandLine_data() {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "prog";
        QTest::newRow("umlaut, blanks and percent") << test::s("Prüf 100% Ordner");
    }

    void swapForTheCommandLine() {
        QFETCH(QString, folderName);
        QTemporaryDir root;
        const QString folder = root.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
#ifdef Q_OS_WIN
        const QString programName = u"lemo.exe"_s;
        // On Windows the old file is only readable, so the swap must also work on a read-only
        // program file.
        const QFileDevice::Permissions oldMode = QFileDevice::ReadOwner | QFileDevice::ReadUser;
#else
        const QString programName = u"lemo"_s;
        const QFileDevice::Permissions oldMode = kRunnable;
#endif
        const QString old = folder + u'/' + programName;
        const QString nu = folder + u"/lemo.e32"_s;
        test::writeBytes(old, "old");
        QVERIFY(QFile::setPermissions(old, oldMode));
        // With no new file, the swap is refused and the old program stays as it was.
        QVERIFY(!swapProgramFile(nu, old));
        QCOMPARE(test::readBytes(old), QByteArray("old"));
        test::writeBytes(nu, "new");
        QVERIFY(QFile::setPermissions(nu, kPlain));
        // Once the new file exists the swap is accepted, but it finishes later, so the folder is
        // polled for up to 20 seconds until only the program file remains.
        QVERIFY(swapProgramFile(nu, old));
        QTRY_COMPARE_WITH_TIMEOUT(test::entries(folder), QStringList{programName}, 20000);
        QCOMPARE(test::readBytes(old), QByteArray("new"));
#ifndef Q_OS_WIN
        // Outside Windows the swapped file keeps the old file's run bits although the new file had
        // none.
        QCOMPARE(mode(old), kRunnable);
#endif
        // Makes the program file writable again before the temporary folder is cleaned up.
        QFile::setPermissions(old, kPlain);
    }
};

QTEST_MAIN(tst_ReplacementScript)
#include "tst_ReplacementScript.moc"
