// The switch from the old to the new files of an update: interrupted at every step and mended
// by the recovery the next start runs, on a full disk, and with leftovers of earlier downloads.
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "refdata/FailureMessages.h"
#include "update/UpdatePackage.h"
#include "update/UpdateSwitch.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

using namespace lemo;

namespace {

// The old version in a program folder; the new one as a package brings it.
const QMap<QString, QByteArray> kOldVersion{
    {"lemo", "#!/bin/sh\necho old\n"}, {"Hilfe.rtf", "{\\rtf1 alte Hilfe}"}, {"update-key.pub", "key\n"}};
const QList<PackageEntry> kNewRelease{{"lemo.e32", "#!/bin/sh\necho new\n"},
                                      {"Hilfe.rtf", "{\\rtf1 neue Hilfe}"},
                                      {"neu.txt", "a file the old version did not have"}};
const QMap<QString, QByteArray> kNewVersion{{"lemo", "#!/bin/sh\necho new\n"},
                                            {"Hilfe.rtf", "{\\rtf1 neue Hilfe}"},
                                            {"neu.txt", "a file the old version did not have"},
                                            {"update-key.pub", "key\n"}};

UpdateConfig configFor(const QString& folder) {
    UpdateConfig config;
    config.programFolder = folder;
    config.programFileName = "lemo";
    return config;
}

void writeFolder(const QString& folder, const QMap<QString, QByteArray>& files) {
    for (auto it = files.begin(); it != files.end(); ++it)
        test::writeBytes(folder + u'/' + it.key(), it.value());
}

// Every file of folder with its content.
QMap<QString, QByteArray> folderContent(const QString& folder) {
    QMap<QString, QByteArray> content;
    for (const QString& name : test::entries(folder))
        content.insert(name, QFileInfo(folder + u'/' + name).isDir() ? "<folder>"
                                                                     : test::readBytes(folder + u'/' + name));
    return content;
}

} // namespace

class tst_UpdateSwitch : public QObject {
    Q_OBJECT

private slots:
    // Stops the switch before each of its steps in turn, as a power loss or a kill would, then
    // runs what the next start runs: the folder holds the complete old or the complete new
    // version, and nothing else.
    void interruptionAtEveryStepLeavesOneWholeVersion() {
        LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE();
        QStringList steps;
        {
            QTemporaryDir dir;
            writeFolder(dir.path(), kOldVersion);
            QVERIFY(unpackPackage(buildPackage(kNewRelease), dir.path(), "lemo.e32",
                                  [&steps](const QString& step) {
                                      steps.append(step);
                                      return true;
                                  }));
        }
        QCOMPARE(steps.first(), "stage lemo.e32");
        QVERIFY(steps.contains("journal"));
        QCOMPARE(steps.last(), "end");
        QStringList outcomes;
        for (const QString& stopAt : steps) {
            QTemporaryDir dir;
            writeFolder(dir.path(), kOldVersion);
            // A download an earlier version left behind.
            test::writeBytes(dir.filePath("lemo.upd"), "old download");
            test::writeBytes(dir.filePath("lemo.upd.sig"), "old signature");
            test::RecordingSink sink;
            unpackPackage(buildPackage(kNewRelease), dir.path(), "lemo.e32",
                          [&stopAt](const QString& step) { return step != stopAt; });

            recoverUnfinishedUpdate(configFor(dir.path()));
            const QMap<QString, QByteArray> after = folderContent(dir.path());
            QVERIFY2(after == kOldVersion || after == kNewVersion,
                     qPrintable("stopped before " + stopAt + ": " + QStringList(after.keys()).join(", ")));
            outcomes.append(after == kOldVersion ? "old" : "new");
            // Once the journal is written the new version is the one that comes out.
            QCOMPARE(outcomes.last(), steps.indexOf(stopAt) > steps.indexOf("journal") ? "new" : "old");
        }
        QVERIFY(outcomes.contains("old") && outcomes.contains("new"));
    }

    // A second start after the recovery finds nothing more to do.
    void recoveryIsDoneOnce() {
        LEMO_SKIP_UNLESS_SWAPPED_AT_ONCE();
        QTemporaryDir dir;
        test::RecordingSink sink;
        writeFolder(dir.path(), kOldVersion);
        unpackPackage(buildPackage(kNewRelease), dir.path(), "lemo.e32",
                      [](const QString& step) { return step != "move neu.txt"; });
        recoverUnfinishedUpdate(configFor(dir.path()));
        QCOMPARE(folderContent(dir.path()), kNewVersion);
        recoverUnfinishedUpdate(configFor(dir.path()));
        QCOMPARE(folderContent(dir.path()), kNewVersion);
    }

    void recoveryWithoutUpdateChangesNothing() {
        QTemporaryDir dir;
        writeFolder(dir.path(), kOldVersion);
        recoverUnfinishedUpdate(configFor(dir.path()));
        QCOMPARE(folderContent(dir.path()), kOldVersion);
    }

    // The journal is read again at the next start: one that names something outside the folder
    // is not followed.
    void journalNamingAPathIsNotFollowed() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("prog"));
        const QString prog = dir.filePath("prog");
        writeFolder(prog, kOldVersion);
        QVERIFY(QDir(prog).mkdir("lemo-update.neu"));
        test::writeBytes(prog + "/lemo-update.neu/x", "staged");
        test::writeBytes(dir.filePath("x"), "outside");
        test::writeBytes(journalPath(prog), "LEMO-Update\n../x\n");
        recoverUnfinishedUpdate(configFor(prog));
        QCOMPARE(folderContent(prog), kOldVersion);
        QCOMPARE(test::readBytes(dir.filePath("x")), QByteArray("outside"));
    }

    // The disk fills up while the new files are written: the old version stays exactly as it
    // was and the user is told.
    void fullDiskLeavesTheOldVersion_data() {
        QTest::addColumn<bool>("fillFirst");
        QTest::addColumn<int>("size");
        QTest::newRow("program file larger than the free space") << false << 200000;
        QTest::newRow("small files on a full disk") << true << 100;
    }

    void fullDiskLeavesTheOldVersion() {
        QFETCH(bool, fillFirst);
        QFETCH(int, size);
        test::SmallDisk disk(64 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        const QString prog = disk.path() + "/prog";
        QVERIFY(QDir().mkpath(prog));
        writeFolder(prog, kOldVersion);
        if (fillFirst)
            disk.fill();
        test::RecordingSink sink;
        QVERIFY(
            !unpackPackage(buildPackage({{"lemo.e32", QByteArray(size, 'n')}, {"Hilfe.rtf", "{\\rtf1 neu}"}}),
                           prog, "lemo.e32"));
        // The full disk is named, with what the update needs.
        QCOMPARE(sink.texts().size(), 1);
        QVERIFY2(sink.texts()[0].startsWith(
                     test::s("(Fehler 48) Der Datenträger des Programmverzeichnisses ist voll: "
                             "Das Update braucht ")),
                 qPrintable(sink.texts()[0]));
        QVERIFY(!sink.texts()[0].contains(QStringLiteral("Administrator")));
        QCOMPARE(folderContent(prog), kOldVersion);
        recoverUnfinishedUpdate(configFor(prog));
        QCOMPARE(folderContent(prog), kOldVersion);
    }

    // The same with a device that fails any write beyond a limit (for any user).
    void failingDeviceLeavesTheOldVersion() {
        if (!test::FileSizeLimit::supported())
            QSKIP("no file size limit on this platform");
        QTemporaryDir dir;
        writeFolder(dir.path(), kOldVersion);
        test::RecordingSink sink;
        {
            test::FileSizeLimit limit(1000);
            QVERIFY(!unpackPackage(
                buildPackage({{"Hilfe.rtf", "{\\rtf1 neu}"}, {"lemo.e32", QByteArray(5000, 'n')}}),
                dir.path(), "lemo.e32"));
        }
        QCOMPARE(sink.texts(), QStringList{failure::updateNotWritten});
        QCOMPARE(folderContent(dir.path()), kOldVersion);
    }

    // A new program file left waiting (the program was ended before its replacement ran) is put
    // in place at the next start.
    void waitingProgramFileIsPutInPlace() {
        QTemporaryDir dir;
        writeFolder(dir.path(), kOldVersion);
        QVERIFY(QFile::setPermissions(dir.filePath("lemo"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        test::writeBytes(dir.filePath("lemo.e32"), "#!/bin/sh\necho new\n");
        recoverUnfinishedUpdate(configFor(dir.path()));
        QMap<QString, QByteArray> expected = kOldVersion;
        expected["lemo"] = "#!/bin/sh\necho new\n";
        // On Windows a batch file does it once this call has returned.
        QTRY_COMPARE_WITH_TIMEOUT(folderContent(dir.path()), expected, 20000);
#ifndef Q_OS_WIN
        QVERIFY(QFileInfo(dir.filePath("lemo")).isExecutable());
#endif
    }
};

QTEST_MAIN(tst_UpdateSwitch)
#include "tst_UpdateSwitch.moc"
