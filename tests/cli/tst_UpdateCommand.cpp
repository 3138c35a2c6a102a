// "lemo update [--check]" through the built program, against a real HTTP server on 127.0.0.1 and
// a temporary program folder.
#include "support/BuiltProgram.h"
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "refdata/FailureMessages.h"
#include "update/UpdateProcedure.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::UpdateFixture;

namespace {

// Outcome of one run of the built program. lemoUpdate leaves code at -1 when the program fails to
// start, runs past 60 seconds or ends abnormally, so a hang or a crash can never pass for a real
// exit code.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

// The settings file of the temporary program folder: picture variant and update address.
void writeSettings(const UpdateFixture& f) {
    // Called on every run, so a change a test makes to f.config beforehand reaches the program.
    // Examples are an emptied update address or one that points at a closed port.
    test::writeSettingsFile(f.program.path(), f.config.variant, f.config.baseAddress);
}

// Whether lemoUpdate protects the program folder against writing for the length of the run.
enum class Folder { Writable, ReadOnly };

// Runs the built program on the fixture's folder while the test's server answers.
Run lemoUpdate(const UpdateFixture& f, const QStringList& args, Folder folder = Folder::Writable) {
    // The settings are written first, while the folder is still writable.
    writeSettings(f);
    // readOnly is true only when protection was asked for and makeReadOnly reported success, so
    // the guard undoes only what was actually done.
    const bool readOnly = folder == Folder::ReadOnly && test::makeReadOnly(f.program.path());
    // The guard makes the folder writable again on every way out, including the early return after
    // a start failure or a timeout.
    const auto restore = qScopeGuard([&] {
        if (readOnly)
            test::restoreWritable(f.program.path());
    });
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The whole system environment is kept, and only the program folder variable is added to point
    // at the fixture's folder.
    env.insert("LEMO_PROGRAM_DIR", f.program.path());
    program.setProcessEnvironment(env);
    // The spy is connected before start so that a program which ends at once is not missed. Its
    // wait runs the event loop, so the test's server can answer while the program runs.
    QSignalSpy finished(&program, &QProcess::finished);
    program.start(QStringLiteral(LEMO_BUILT_PROGRAM), QStringList{"update"} + args);
    Run run;
    // Gives up after 60000 ms and returns the untouched Run, whose code is -1.
    if (!program.waitForStarted() || !finished.wait(60000))
        return run;
    // After a crash the exit code means nothing, so it is replaced by -1.
    run.code = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput();
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The package entry named lemo.e32 ends up as the program file "lemo", as the install test shows.
// Its content is a shell script that prints "new", which later tests use to tell which program
// answered.
const QList<PackageEntry> kRelease{{"lemo.e32", "#!/bin/sh\necho new\n"},
                                   {"Hilfe.rtf", "{\\rtf1 neue Hilfe}"}};

// Runs the built program with args on the fixture's program folder, whatever the command.
Run lemoOn(const UpdateFixture& f, const QStringList& args, const QString& dataHome) {
    // Unlike lemoUpdate, this writes no settings file and sets the application data variable to
    // dataHome. It also sets LEMO_UPDATE_FINISHED to an empty value, and it runs any command, not
    // only "update".
    const test::ProgramRun run =
        test::runBuiltProgram(args, {{u"LEMO_PROGRAM_DIR"_s, f.program.path()},
                                     {QString::fromLatin1(test::kApplicationDataVariable), dataHome},
                                     {u"LEMO_UPDATE_FINISHED"_s, QString()}});
    return {run.code, run.out, QString::fromUtf8(run.err)};
}

} // namespace

// Each test builds its own UpdateFixture: a temporary program folder holding the old program and
// the update key, plus a local server the package is published on.
class tst_UpdateCommand : public QObject {
    Q_OBJECT

private slots:
    // Whatever the program is asked, it first mends an update killed during its switch: killed
    // once the new files were complete, the switch is finished and the new program answers in
    // place of the old one; killed before, the staged files go and the old program answers.
    void everyStartMendsAnInterruptedUpdate_data() {
        // killedAt names the switch step at which the interruption callback answers false.
        // finished says whether the new files must end up in place.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("killedAt");
        QTest::addColumn<bool>("finished");
        const QString sample = QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo");
        const QList<QStringList> commands{{"--version"},     {"plz", "01067"},      {"check", sample},
                                          {"print", sample}, {"beruf", "Tischler"}, {"update", "--check"}};
        // Each of the six commands is crossed with two kill points that come after the journal
        // exists, so every command is shown to finish the switch. The two rows below kill the
        // switch earlier.
        for (const QStringList& args : commands) {
            QTest::addRow("%s, killed while moving", qPrintable(args[0])) << args << "move Hilfe.rtf" << true;
            QTest::addRow("%s, killed after the moves", qPrintable(args[0])) << args << "clean" << true;
        }
        QTest::newRow("--version, killed before the journal")
            << QStringList{"--version"} << "journal" << false;
        QTest::newRow("check, killed while staging")
            << QStringList{"check", sample} << "stage Hilfe.rtf" << false;
    }

    void everyStartMendsAnInterruptedUpdate() {
#ifndef Q_OS_UNIX
        // This test runs only on Unix systems.
        QSKIP("the new test program is a shell script; on Windows the new file is swapped in after the end");
#endif
        QFETCH(QStringList, args);
        QFETCH(QString, killedAt);
        QFETCH(bool, finished);
        const QList<PackageEntry> release{{"lemo.e32", "#!/bin/sh\necho \"new $*\"\n"},
                                          {"Hilfe.rtf", "{\\rtf1 neue Hilfe}"}};
        UpdateFixture f;
        // An old help file is written first, so a rolled-back switch can be told apart from one
        // that went through.
        test::writeBytes(f.programFile("Hilfe.rtf"), "{\\rtf1 alte Hilfe}");
        f.publish(release);
        {
            test::RecordingSink sink;
            UpdateProcedure procedure(f.config);
            // The callback answers true for every step except killedAt. The procedure must then
            // report Failed, leaving the folder in the state a kill at that step leaves.
            procedure.setSwitchInterruption([&killedAt](const QString& step) { return step != killedAt; });
            QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        }
        QTemporaryDir data;
        // lemoOn is used so that the repair happens at the start of a command other than "update"
        // as well.
        const Run run = lemoOn(f, args, data.path());
        if (finished) {
            QCOMPARE(run.code, 0);
            // The new script prints "new" followed by its arguments. For example, args {"plz",
            // "01067"} must give "new plz 01067\n", which proves the new program answered the very
            // command given.
            QCOMPARE(run.out, "new " + args.join(u' ').toUtf8() + '\n');
            QCOMPARE(test::readBytes(f.programFile("lemo")), release[0].content);
            QCOMPARE(test::readBytes(f.programFile("Hilfe.rtf")), release[1].content);
        } else {
            // The old program's output is not fixed here, so the test only rules out the new
            // program's answer.
            QVERIFY2(!run.out.startsWith("new"), run.out.constData());
            QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
            QCOMPARE(test::readBytes(f.programFile("Hilfe.rtf")), QByteArray("{\\rtf1 alte Hilfe}"));
        }
        // In both cases no staged or journal file is left behind. There is no lemo.ini because
        // lemoOn writes no settings.
        QCOMPARE(f.programFiles(), (QStringList{"Hilfe.rtf", "lemo", "update-key.pub"}));
    }

    // version is the body the server sends for /lemo07.version. A trailing CRLF is tolerated,
    // "2.01.0019" counts as the installed version, an empty body gives exit code 2 and "unusable",
    // and a version with only one dot gives exit code 3 and "failed".
    void check_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("newer") << QByteArray("2.01.0020\r\n") << 0 << QByteArray("newer\n");
        QTest::newRow("current") << QByteArray("2.01.0019") << 1 << QByteArray("current\n");
        QTest::newRow("older") << QByteArray("2.0.99") << 1 << QByteArray("current\n");
        QTest::newRow("empty") << QByteArray() << 2 << QByteArray("unusable\n");
        QTest::newRow("one dot") << QByteArray("2.1") << 3 << QByteArray("failed\n");
    }

    void check() {
        QFETCH(QByteArray, version);
        QFETCH(int, code);
        QFETCH(QByteArray, word);
        UpdateFixture f;
        f.server.answer(u"/lemo07.version"_s, version);
        f.publish(kRelease);
        const Run run = lemoUpdate(f, {"--check"});
        QCOMPARE(run.code, code);
        QCOMPARE(run.out, word);
        // A check fetches only the version file and never the package.
        QCOMPARE(f.server.requests(), QStringList{"/lemo07.version"});
        // Nothing beyond the settings file that lemoUpdate writes is added to the folder.
        QCOMPARE(f.programFiles(), (QStringList{"lemo", "lemo.ini", "update-key.pub"}));
    }

    void checkWithUnreachableServer() {
        UpdateFixture f;
        // The address points at a port nothing listens on. A connection failure gives the same
        // exit code 3 and "failed" as a malformed version.
        f.config.baseAddress = u"http://127.0.0.1:%1/"_s.arg(test::closedPort());
        const Run run = lemoUpdate(f, {"--check"});
        QCOMPARE(run.code, 3);
        QCOMPARE(run.out, QByteArray("failed\n"));
    }

    void installSwapsTheProgramWithoutStartingIt() {
        LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE();
        UpdateFixture f;
        f.publish(kRelease);
        const Run run = lemoUpdate(f, {});
        QCOMPARE(run.code, 0);
        // Download progress goes to standard error, not to standard output.
        QVERIFY2(run.err.contains("Download gestartet.") && run.err.contains("100 %"), qPrintable(run.err));
        QCOMPARE(test::readBytes(f.programFile("lemo")), kRelease[0].content);
        // The installed program must keep the executable permission so that it can still be
        // started.
        QVERIFY(QFileInfo(f.programFile("lemo")).isExecutable());
        QCOMPARE(test::readBytes(f.programFile("Hilfe.rtf")), kRelease[1].content);
        // Neither the downloaded package nor the staged program file is left in the folder after
        // the swap.
        QCOMPARE(f.programFiles(), (QStringList{"Hilfe.rtf", "lemo", "lemo.ini", "update-key.pub"}));
    }

    // kind picks the fault. 0 means the server offers "2.1.19", the installed version. 1 means the
    // package bytes differ from the signed ones. 2 means the public key is deleted. 3 means a
    // package without lemo.e32.
    void installRefusals_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("current version") << 0 << 1 << "current";
        QTest::newRow("tampered package") << 1 << 4 << updatetext::kSignatureInvalid;
        QTest::newRow("no key") << 2 << 4 << updatetext::kKeyMissing;
        QTest::newRow("package without program file") << 3 << 4 << failure::unpackPackage;
    }

    void installRefusals() {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, message);
        UpdateFixture f;
        f.publish(kind == 3 ? QList<PackageEntry>{{"Hilfe.rtf", "neu"}} : kRelease);
        if (kind == 0)
            f.server.answer(u"/lemo07.version"_s, QByteArray("2.1.19"));
        // The signature is made over the unaltered package, and one appended byte makes the
        // published bytes no longer match it.
        if (kind == 1)
            f.publishBytes(buildPackage(kRelease) + "x",
                           signDetached(buildPackage(kRelease), f.keys.secretKey));
        if (kind == 2)
            QVERIFY(QFile::remove(f.config.keyPath()));
        const Run run = lemoUpdate(f, {});
        QCOMPARE(run.code, code);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // Every refusal leaves the old program in place and leaves neither a download (lemo.upd)
        // nor a staged program file (lemo.e32) behind.
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
        QVERIFY(!f.programFiles().contains("lemo.upd"));
        QVERIFY(!f.programFiles().contains("lemo.e32"));
    }

    void packagedInstallIsLeftToThePackageManager_data() {
        QTest::addColumn<bool>("marker");
        QTest::newRow("marker of the Debian package") << true;
        QTest::newRow("program folder read-only") << false;
    }

    void packagedInstallIsLeftToThePackageManager() {
        QFETCH(bool, marker);
        if (!marker)
            LEMO_SKIP_UNLESS_TESTABLE(test::Protection::WriteProtectedFolder);
        UpdateFixture f;
        f.publish(kRelease);
        if (marker)
            test::writeBytes(f.programFile(kPackageManagerMarker), "Paketverwaltung\n");
        // The settings are written before the file list is taken, so the lemo.ini that lemoUpdate
        // writes again already appears in "before".
        writeSettings(f);
        const QStringList before = f.programFiles();
        const Folder folder = marker ? Folder::Writable : Folder::ReadOnly;

        const Run install = lemoUpdate(f, {}, folder);
        QCOMPARE(install.code, 4);
        QCOMPARE(install.err.trimmed(), updatetext::kByPackageManager);
        // The refusal comes before any network access: the server receives no request at all.
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(f.programFiles(), before);
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);

        // Whether a newer version exists is still worth knowing.
        const Run check = lemoUpdate(f, {"--check"}, folder);
        QCOMPARE(check.code, 0);
        // publish alone makes the server offer a version that the check reports as newer, with
        // exit code 0.
        QCOMPARE(check.out, QByteArray("newer\n"));
    }

    // A finished switch whose program file was left waiting is put in place by the next run,
    // and the new program answers in place of the old one.
    void runFinishesAnInterruptedUpdate() {
        LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE();
        UpdateFixture f;
        // The server offers the installed version, so "new" in the output cannot come from a fresh
        // install.
        f.server.answer(u"/lemo07.version"_s, QByteArray("2.1.19"));
        // lemo.e32 stands for a new program file still waiting after a finished switch, and
        // lemo.upd for a leftover download.
        test::writeBytes(f.programFile("lemo.e32"), kRelease[0].content);
        test::writeBytes(f.programFile("lemo.upd"), "a download an earlier version left");
        const Run run = lemoUpdate(f, {"--check"});
        QCOMPARE(run.code, 0);
        // "new\n" is the script's output, so the waiting file was put in place before the command
        // ran.
        QCOMPARE(run.out, QByteArray("new\n"));
        QCOMPARE(test::readBytes(f.programFile("lemo")), kRelease[0].content);
        // Both leftovers are gone afterwards.
        QCOMPARE(f.programFiles(), (QStringList{"lemo", "lemo.ini", "update-key.pub"}));
    }

    void withoutUpdateAddressNothingGoesOnline_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("install") << QStringList{};
        QTest::newRow("check") << QStringList{"--check"};
    }

    void withoutUpdateAddressNothingGoesOnline() {
        QFETCH(QStringList, args);
        UpdateFixture f;
        f.publish(kRelease);
        // The address is cleared after publishing. lemoUpdate then writes the empty address into
        // the settings the program reads.
        f.config.baseAddress.clear();
        const Run run = lemoUpdate(f, args);
        QCOMPARE(run.code, 4);
        // Even with --check nothing goes to standard output, and the message goes to standard
        // error.
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err.trimmed(), updatetext::kNoUpdateService);
        QVERIFY(f.server.requests().isEmpty());
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
    }

    void usage() {
        UpdateFixture f;
        // An unknown option gives exit code 64 and the usage line, and no request is made.
        const Run run = lemoUpdate(f, {"--now"});
        QCOMPARE(run.code, 64);
        QVERIFY(run.err.contains("Aufruf: lemo update [--check]"));
        QVERIFY(f.server.requests().isEmpty());
    }
};

QTEST_MAIN(tst_UpdateCommand)
#include "tst_UpdateCommand.moc"
