// One running program per user: a later start of the built program hands its file through the
// real local socket to the program this test runs, and ends.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "ui/Application.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/SingleInstance.h"

#include <QDir>
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {
const QString kContracts = QStringLiteral(LEMO_TEST_DATA "/contracts");
// The built program under sanitizers starts slowly on a busy machine.
constexpr int kLaterStartMs = 60000;

QString boxText(Application& app, PageId page, const char* name) {
    auto* box = app.shell().page(page)->findChild<QLineEdit*>(QString::fromLatin1(name));
    return box ? box->text() : u"<no box %1>"_s.arg(QString::fromLatin1(name));
}

// The user's running program as runDesktopProgram puts it together, on the main menu.
struct RunningProgram : test::ProgramSandbox {
    Application app;
    RunningInstance instance{instanceName()};
    bool claimed = false;
    // claimNow false: the test claims the name later (claim()).
    explicit RunningProgram(bool claimNow = true) {
        if (claimNow)
            claim();
        app.acceptHandOvers(instance);
        if (!app.start(QSize(1024, 768)))
            return;
        app.shell().window().show();
        app.showMainMenu();
    }
    void claim() { claimed = instance.claim(); }
    bool printShown() const { return app.mainMenu().button("cmdVertErst")->isVisibleTo(&app.mainMenu()); }
};

// A later start of the built program, beside the test's event loop (which answers it).
struct LaterStart {
    QProcess process;
    explicit LaterStart(const QStringList& args, const QString& folder = {}) {
        process.setWorkingDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
        process.start(QStringLiteral(LEMO_BUILT_PROGRAM), args);
    }
    bool endedWith(int code) {
        if (!QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; }, kLaterStartMs))
            return false;
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == code;
    }
};
} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // A double-clicked file while the program runs: the later start ends at once and the running
    // program opens the file as it would have at its own start.
    void handedFileOpensInTheRunningProgram_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("folder"); // the later start's working folder
        QTest::addColumn<bool>("contract");
        QTest::newRow("contract") << kContracts + "/complete.lemo" << QString() << true;
        QTest::newRow("contract named relative to its folder") << u"complete.lemo"_s << kContracts << true;
        QTest::newRow("company template") << u"betrieb.lemo"_s << u"<temp>"_s << false;
        QTest::newRow("umlauts and blanks in the path")
            << u"<temp>/Verträge Müller/Lehrvertrag Jürgen.lemo"_s << QString() << true;
    }
    void handedFileOpensInTheRunningProgram() {
        QFETCH(QString, argument);
        QFETCH(QString, folder);
        QFETCH(bool, contract);
        RunningProgram program;
        QVERIFY(program.claimed);
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        QTemporaryDir dir;
        if (folder == u"<temp>"_s) {
            folder = dir.path();
            const QStringList lines =
                QString::fromLatin1(test::readBytes(kContracts + "/complete.lemo")).split("\r\n");
            test::writeBytes(dir.filePath(argument), test::crlf(lines.mid(0, 10)));
        }
        if (argument.startsWith(u"<temp>"_s)) {
            argument.replace(u"<temp>"_s, dir.path());
            QVERIFY(QDir().mkpath(QFileInfo(argument).absolutePath()));
            QVERIFY(QFile::copy(kContracts + "/complete.lemo", argument));
        }
        LaterStart later({argument}, folder);
        QVERIFY(later.endedWith(0));
        QTRY_COMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"), u"Tischlerei Holzwurm GmbH"_s);
        QVERIFY2(program.sink.messages.isEmpty(), qPrintable(program.sink.texts().join('\n')));
        QCOMPARE(program.app.shell().currentPage(), contract ? PageId::Main : PageId::Betrieb);
        QCOMPARE(program.printShown(), contract);
    }

    // A file that is not there is reported by the running program, as at its own start.
    void missingFileIsReportedByTheRunningProgram() {
        RunningProgram program;
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        QTemporaryDir dir;
        LaterStart later({dir.filePath("fehlt.lemo")});
        QVERIFY(later.endedWith(0));
        QTRY_COMPARE(program.sink.texts(), QStringList{u"Die Datei „%1“ wurde nicht gefunden."_s.arg(
                                               QDir::toNativeSeparators(dir.filePath("fehlt.lemo")))});
        QCOMPARE(program.app.shell().currentPage(), PageId::Main);
    }

    // A start without a file brings the running program's window to the front.
    void startWithoutFileBringsTheWindowToTheFront() {
        RunningProgram program;
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        program.app.shell().window().showMinimized();
        LaterStart later({});
        QVERIFY(later.endedWith(0));
        QTRY_VERIFY(program.app.shell().window().isActiveWindow());
        QVERIFY(!program.app.shell().window().isMinimized());
        QVERIFY(program.sink.messages.isEmpty());
    }

    // While a contract is being typed the user decides; keeping on typing keeps every entry.
    void typedInputIsAskedAbout_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Datei öffnen") << 0 << true;
        QTest::newRow("Weiter eingeben") << 1 << false;
    }
    void typedInputIsAskedAbout() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        RunningProgram program;
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        program.app.shell().showPage(PageId::Azubi);
        auto* name = program.app.shell().page(PageId::Azubi)->findChild<QLineEdit*>("txtAzubiName");
        QVERIFY(name);
        test::type(name, u"Schmidt"_s);
        program.sink.choiceAnswers = {answer};
        LaterStart later({kContracts + "/complete.lemo"});
        QVERIFY(later.endedWith(0));
        QTRY_COMPARE(program.sink.choices.size(), 1);
        const MsgChoice& question = program.sink.choices.first();
        QCOMPARE(question.answers, (QStringList{u"Datei öffnen"_s, u"Weiter eingeben"_s}));
        QVERIFY(question.text.contains(QDir::toNativeSeparators(kContracts + "/complete.lemo")));
        // Return and Escape keep the typing.
        QCOMPARE(question.defaultAnswer, 1);
        QCOMPARE(question.escapeAnswer, 1);
        if (opened) {
            QTRY_COMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"),
                         u"Tischlerei Holzwurm GmbH"_s);
            QCOMPARE(program.app.shell().currentPage(), PageId::Main);
            QVERIFY(program.printShown());
            QCOMPARE(name->text(), u"Müller"_s);
        } else {
            QCOMPARE(program.app.shell().currentPage(), PageId::Azubi);
            QCOMPARE(name->text(), u"Schmidt"_s);
            QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"), QString());
        }
        QVERIFY(program.sink.messages.isEmpty());
    }

    // The command words and --version never go to the running program: they answer themselves.
    void commandWordsRunOnTheirOwn_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("code");
        QTest::newRow("--version") << QStringList{"--version"}
                                   << QByteArray("LEMO v " LEMO_PROJECT_VERSION "\n") << 0;
        QTest::newRow("plz") << QStringList{"plz", "97070"} << QByteArray("Würzburg\n") << 0;
        QTest::newRow("check of a missing file")
            << QStringList{"check", kContracts + "/fehlt.lemo"} << QByteArray() << 2;
    }
    void commandWordsRunOnTheirOwn() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        QFETCH(int, code);
        RunningProgram program;
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        LaterStart later(arguments);
        QVERIFY(later.endedWith(code));
        QCOMPARE(later.process.readAllStandardOutput(), output);
        QVERIFY(program.sink.messages.isEmpty());
        QVERIFY(program.sink.choices.isEmpty());
        QCOMPARE(program.app.shell().currentPage(), PageId::Main);
        QVERIFY(!program.printShown());
    }

    // Only one program holds the name; once it ends, the next start takes it.
    void oneHolderAtATime() {
        test::TempFolders folders;
        const QString name = instanceName();
        {
            RunningInstance first(name);
            RunningInstance second(name);
            QVERIFY(first.claim());
            QVERIFY(!second.claim());
            QVERIFY(!second.claimed());
            // However long the first one runs: its lock is never taken for a forgotten one.
            QFile lock(instanceLockPath(name));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
            lock.close();
            QVERIFY(!second.claim());
        }
        RunningInstance next(name);
        QVERIFY(next.claim());
    }

    // Each user's data folder has a name of its own; the same folder always the same one.
    void namesFollowTheDataFolder() {
        QCOMPARE(instanceName(u"/home/a/.local/share"_s), instanceName(u"/home/a/.local/share/"_s));
        QVERIFY(instanceName(u"/home/a/.local/share"_s) != instanceName(u"/home/b/.local/share"_s));
    }

    // Nobody listening: the later start does not wait for ever but starts as a program of its own.
    void noRunningProgramIsNoHandOver() {
        test::TempFolders folders;
        QCOMPARE(handToRunningInstance(instanceName(), u"/tmp/x.lemo"_s, 300), HandOver::NoneRunning);
    }

    // A program that crashed leaves its socket behind; the next start takes the name all the same.
    void socketOfACrashedProgramIsTakenOver() {
        RunningProgram program(false);
        const QString name = instanceName();
        QProcess crashed;
        crashed.start(QStringLiteral(LEMO_BUILT_PROGRAM), {});
        QVERIFY(QTest::qWaitFor(
            [&name] {
                QLocalSocket probe;
                probe.connectToServer(name);
                return probe.waitForConnected(100);
            },
            kLaterStartMs));
        crashed.kill();
        QVERIFY(crashed.waitForFinished(kLaterStartMs));
        program.claim();
        QVERIFY(program.claimed);
        QTRY_VERIFY(program.app.shell().pagesBuilt());
        LaterStart later({kContracts + "/complete.lemo"});
        QVERIFY(later.endedWith(0));
        QTRY_VERIFY(program.printShown());
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "tst_SingleInstance.moc"
