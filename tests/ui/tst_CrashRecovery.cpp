// A crash while typing loses nothing: the recovery copy follows the typing and the pages, goes
// when the input is saved or let go, and is offered at the next start. One case kills a real
// program with SIGKILL in the middle of contract page 2 (this test program run as a child).
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "core/RecoveryCopy.h"
#include "refdata/Clock.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmMeld1.h"

#include <cstdio>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {

const QString kContract = QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo");
const QDate kToday(2026, 7, 1);

// Every named text box and choice of the six input pages as "page name=value", in page order.
QStringList fieldValues(Shell& shell) {
    QStringList values;
    for (int n = 1; n <= 6; ++n) {
        for (QWidget* w : shell.page(inputPage(n))->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty())
                continue;
            const QString key = u"%1 %2="_s.arg(n).arg(w->objectName());
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                values << key + edit->text();
            else if (auto* choice = qobject_cast<QAbstractButton*>(w); choice && choice->isCheckable())
                values << key + (choice->isChecked() ? u"1"_s : u"0"_s);
        }
    }
    return values;
}

WizardPage& wizardPage(Shell& shell, PageId id) {
    return *static_cast<WizardPage*>(shell.page(id));
}

// The forward button of the current page, and "Trotzdem weiter" when the law's hints come up.
void goForward(Shell& shell) {
    test::press(wizardPage(shell, shell.currentPage()).forwardButton());
    if (shell.lawHints().isVisible())
        test::press(shell.lawHints().goOnButton());
}

// The copy on disk holds what the pages show, on that page.
bool copyIsCurrent(Shell& shell, int page) {
    const std::optional<RecoveryCopy> copy = readRecoveryCopy(recoveryCopyPath());
    ContractRecord shown = shell.contract(); // what no page shows comes from the record
    inVarSpeichern(shell.fields(), shown);
    return copy && copy->page == page && copy->record == shown;
}

// A started program with its main menu, the recovery copy written soon after typing rests.
struct Started {
    explicit Started(std::chrono::milliseconds quiet = 50ms) {
        ok = app.start(QSize(1024, 768));
        if (!ok)
            return;
        app.recovery()->setQuietInterval(quiet);
        app.showMainMenu();
    }
    Shell& shell() { return app.shell(); }
    void startInput() { test::press(app.mainMenu().button(u"cmdStart"_s)); }
    // Loads the sample contract from the main menu and walks into its pages.
    void continueContract() {
        app.mainMenu().loadContract(kContract);
        startInput();
    }

    Application app;
    bool ok = false;
};

// The child's part of the kill test: loads a contract, changes fields on the first three pages
// going forward, changes contract page 2, waits until the copy holds it, leaves what the pages
// show in snapshot.txt and says "ready". Then it waits to be killed.
int typingChild() {
    RecordingSink sink;
    setToday(kToday);
    Application program;
    if (!program.start(QSize(1024, 768)))
        return 3;
    program.recovery()->setQuietInterval(100ms);
    program.showMainMenu();
    program.mainMenu().loadContract(kContract);
    Shell& shell = program.shell();
    test::press(program.mainMenu().button(u"cmdStart"_s));
    const QList<std::pair<PageId, QStringList>> earlier{
        {PageId::Betrieb, {u"txtFirmaTelFAX=0351 111222"_s}},
        {PageId::Azubi, {u"txtAzubiTel=0170 9876543"_s}},
        {PageId::Vertrag1, {}},
    };
    for (const auto& [page, assignments] : earlier) {
        test::enter(wizardPage(shell, page), assignments);
        goForward(shell);
        if (shell.currentPage() == page) {
            std::fprintf(stderr, "stuck on page %d\n", pageNumber(page));
            return 4;
        }
    }
    if (shell.currentPage() != PageId::Vertrag2)
        return 5;
    test::enter(wizardPage(shell, PageId::Vertrag2),
                {u"txtwoechentl=38"_s, u"txttaegl=7,6"_s, u"optprobe3"_s, u"txtuw1=27"_s});
    QDeadlineTimer deadline(60s);
    while (!copyIsCurrent(shell, 4) && !deadline.hasExpired())
        QTest::qWait(20);
    if (!copyIsCurrent(shell, 4))
        return 6;
    if (!writeBytesAtomically(datenPfad() + u"/snapshot.txt"_s, fieldValues(shell).join(u'\n').toUtf8()))
        return 7;
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

class tst_CrashRecovery : public QObject {
    Q_OBJECT

private slots:
    void init() { setToday(kToday); }
    void cleanup() {
        setToday(QDate());
        setFileDialogHook({});
    }

    // The copy is written a moment after the typing rests, and at once when a page is left.
    void copyFollowsTheTyping() {
        TempFolders folders(true);
        RecordingSink sink;
        Started program(1h);
        QVERIFY(program.ok);
        program.startInput();
        QSignalSpy written(program.app.recovery(), &RecoveryKeeper::written);
        test::enter(wizardPage(program.shell(), PageId::Betrieb),
                    {u"txtFirmaName=Bäckerei Groß"_s, u"txtFirmaAusb=Groß, Anna"_s,
                     u"txtFirmaStr=Hauptstraße"_s, u"txtfirmaNr=5"_s, u"txtFirmaPLZ=01067"_s,
                     u"txtFirmaOrt=Dresden"_s, u"txtFirmaTelFAX=0351 123456"_s});
        QCOMPARE(written.size(), 0); // the typing has not rested for an hour
        QVERIFY(!QFile::exists(recoveryCopyPath()));
        goForward(program.shell());
        QCOMPARE(program.shell().currentPage(), PageId::Azubi);
        QCOMPARE(written.size(), 1);
        QVERIFY(copyIsCurrent(program.shell(), 2));

        program.app.recovery()->setQuietInterval(50ms);
        test::enter(wizardPage(program.shell(), PageId::Azubi),
                    {u"txtAzubiName=Schmidt"_s, u"txtAzubiVorname=Jörg"_s});
        QTRY_VERIFY(copyIsCurrent(program.shell(), 2));
        const std::optional<RecoveryCopy> copy = readRecoveryCopy(recoveryCopyPath());
        QVERIFY(copy);
        QCOMPARE(copy->record.BetriebDaten.at(0), u"Bäckerei Groß"_s);
        QCOMPARE(copy->record.AzubiDaten.at(0), u"Schmidt|Jörg"_s);
        QCOMPARE(apprenticeName(copy->record), u"Jörg Schmidt"_s);
        // The copy is a contract file: it loads as one.
        ContractRecord loaded;
        QVERIFY(VertragLaden(recoveryCopyPath(), loaded));
        QCOMPARE(loaded, copy->record);
        QVERIFY(sink.messages.isEmpty());
    }

    // A loaded contract walked through without a change needs no copy; the first change does.
    void noCopyWithoutChanges() {
        TempFolders folders(true);
        RecordingSink sink;
        Started program;
        QVERIFY(program.ok);
        program.continueContract();
        goForward(program.shell());
        goForward(program.shell());
        QCOMPARE(program.shell().currentPage(), PageId::Vertrag1);
        // Each page left would have been written at once.
        QVERIFY(!QFile::exists(recoveryCopyPath()));
        test::enter(wizardPage(program.shell(), PageId::Vertrag1), {u"txtV1von=01.09.2026"_s});
        QTRY_VERIFY(copyIsCurrent(program.shell(), 3));
        QVERIFY(sink.messages.isEmpty());
    }

    // The copy goes when the contract is saved or the user lets the input go on purpose, and
    // stays when the user declines to end.
    void copyGoesWhenTheInputIsSavedOrLetGo_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stays");
        QTest::newRow("saved") << u"save"_s << false;
        QTest::newRow("saved as a draft") << u"draft"_s << false;
        QTest::newRow("back to the main menu") << u"back"_s << false;
        QTest::newRow("ended, input let go") << u"end discard"_s << false;
        QTest::newRow("end cancelled") << u"end cancel"_s << true;
        QTest::newRow("back declined") << u"back cancel"_s << true;
    }
    void copyGoesWhenTheInputIsSavedOrLetGo() {
        QFETCH(QString, how);
        QFETCH(bool, stays);
        TempFolders folders(true);
        RecordingSink sink;
        Started program;
        QVERIFY(program.ok);
        program.continueContract();
        test::enter(wizardPage(program.shell(), PageId::Betrieb), {u"txtFirmaTelFAX=0351 999"_s});
        QTRY_VERIFY(copyIsCurrent(program.shell(), 1));
        WizardPage& page1 = wizardPage(program.shell(), PageId::Betrieb);
        if (how == u"save"_s) {
            program.shell().showPage(PageId::Antrag2);
            QVERIFY(copyIsCurrent(program.shell(), 6)); // the page was left
            const QString saved = folders.data() + u"/vertrag/neu.lemo"_s;
            setFileDialogHook([&](const FileDialogRequest&) { return std::optional<QString>(saved); });
            goForward(program.shell());
            QCOMPARE(program.shell().currentPage(), PageId::Ende);
            QVERIFY(QFile::exists(saved));
        } else if (how == u"draft"_s) {
            // A draft goes back into the loaded file: a copy here, not the test's own file.
            const QString own = folders.data() + u"/vertrag/geladen.lemo"_s;
            QVERIFY(QFile::copy(kContract, own));
            program.shell().loadedContract = own;
            program.shell().window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&program.shell().window()));
            QTest::keySequence(program.shell().window().focusWidget(), QKeySequence::Save);
            ContractRecord saved;
            QVERIFY(VertragLaden(own, saved));
            QCOMPARE(saved.BetriebDaten.at(4), u"0351 999"_s);
            QCOMPARE(program.shell().currentPage(), PageId::Betrieb);
        } else if (how.startsWith(u"back"_s)) {
            sink.answers = {how == u"back"_s ? MsgAnswer::Ok : MsgAnswer::Cancel};
            test::press(page1.backButton());
        } else {
            sink.choiceAnswers = {how == u"end discard"_s ? 1 : 2}; // Speichern, Verwerfen, Abbrechen
            test::press(page1.endButton());
        }
        QCOMPARE(QFile::exists(recoveryCopyPath()), stays);
        if (stays)
            QVERIFY(copyIsCurrent(program.shell(), 1));
    }

    // The offer names the apprentice and the time; restoring fills every field and shows the
    // page the user was on.
    void offerRestoresEveryField() {
        TempFolders folders(true);
        ContractRecord record;
        {
            RecordingSink quiet;
            QVERIFY(VertragLaden(kContract, record));
        }
        record.AzubiDaten[0] = u"Schmidt|Jörg"_s;
        record.VertragDaten[15] = u"38"_s;
        const QDateTime written(QDate(2026, 3, 5), QTime(14, 7));
        QVERIFY(writeRecoveryCopy({record, 4, written.toUTC()}, recoveryCopyPath()));

        RecordingSink sink;
        sink.answers = {MsgAnswer::Restore};
        Started program;
        QVERIFY(program.ok);
        QVERIFY(program.app.offerRecovery());
        QVERIFY2(sink.messages.size() == 1, qPrintable(sink.texts().join(u"\n---\n"_s)));
        const test::RecordedMessage& offer = sink.messages.first();
        QCOMPARE(offer.title, u"Eingaben wiederherstellen"_s);
        QCOMPARE(offer.buttons, MsgButtons::RestoreDiscard);
        QVERIFY2(offer.text.contains(u"der Vertrag für Jörg Schmidt"_s), qPrintable(offer.text));
        QVERIFY2(offer.text.contains(u"vom 05.03.2026 um 14:07 Uhr"_s), qPrintable(offer.text));
        QVERIFY2(offer.text.contains(u"auf Seite 4"_s), qPrintable(offer.text));
        QCOMPARE(program.shell().currentPage(), PageId::Vertrag2);
        ContractRecord shown;
        inVarSpeichern(program.shell().fields(), shown);
        shown.AntragDaten[33] = program.shell().contract().AntragDaten[33]; // shown on no page
        // The 93 lines as they were; the pages add the sexes under their keys.
        QCOMPARE(shown.toLines().mid(0, ContractRecord::kLines), record.toLines());
        // Restored typing is still unsaved: ending asks, and the copy stays until then.
        QVERIFY(QFile::exists(recoveryCopyPath()));
    }

    void discardRemovesTheCopy() {
        TempFolders folders(true);
        ContractRecord record;
        record.AzubiDaten[0] = u"Schmidt|Jörg"_s;
        QVERIFY(writeRecoveryCopy({record, 2, QDateTime::currentDateTimeUtc()}, recoveryCopyPath()));
        RecordingSink sink;
        sink.answers = {MsgAnswer::Discard};
        Started program;
        QVERIFY(program.ok);
        QVERIFY(!program.app.offerRecovery());
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(program.shell().currentPage(), PageId::Main);
        QVERIFY(!QFile::exists(recoveryCopyPath()));
        QCOMPARE(program.shell().fields().page(2).text(u"txtAzubiName"_s), QString());
        // Nothing left to offer at the next start.
        QVERIFY(!program.app.offerRecovery());
        QCOMPARE(sink.messages.size(), 1);
    }

    // A second program on the same data folder while the first is typing neither offers the
    // first one's copy (it would take it away) nor writes over it.
    void secondProgramLeavesTheCopyAlone() {
        TempFolders folders(true);
        RecordingSink sink;
        Started first;
        QVERIFY(first.ok);
        first.startInput();
        test::enter(wizardPage(first.shell(), PageId::Betrieb), {u"txtFirmaName=Erste GmbH"_s});
        QTRY_VERIFY(copyIsCurrent(first.shell(), 1));
        const QByteArray copy = test::readBytes(recoveryCopyPath());

        Started second;
        QVERIFY(second.ok);
        QVERIFY(!second.app.recovery()->keepsCopies());
        QVERIFY(!second.app.offerRecovery());
        second.startInput();
        test::enter(wizardPage(second.shell(), PageId::Betrieb), {u"txtFirmaName=Zweite GmbH"_s});
        second.shell().showPage(PageId::Azubi); // a page left is written at once by a keeper
        QCOMPARE(test::readBytes(recoveryCopyPath()), copy);
        QVERIFY(sink.messages.isEmpty());
    }

    // The real thing: a program killed while contract page 2 is being typed restarts with the
    // offer, and restoring brings back every field as the killed program showed it.
    void killedWhileTypingOnContractPage2() {
#ifndef Q_OS_UNIX
        QSKIP("SIGKILL is a Unix signal");
#endif
        TempFolders folders(true);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(QString::fromLatin1(test::kApplicationDataVariable), folders.dataRoot());
        env.insert(u"LEMO_PROGRAM_DIR"_s, folders.program());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--typing-child"_s});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += child.readAllStandardOutput()).contains("ready\n") ||
                                     child.state() == QProcess::NotRunning,
                                 90000);
        QVERIFY2(said.contains("ready\n"), qPrintable(u"child ended with %1"_s.arg(child.exitCode())));
        child.kill(); // SIGKILL: no chance to tidy up
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(recoveryCopyPath()));
        const QStringList shownWhenKilled =
            QString::fromUtf8(test::readBytes(folders.data() + u"/snapshot.txt"_s)).split(u'\n');

        RecordingSink sink;
        sink.answers = {MsgAnswer::Restore};
        Started program;
        QVERIFY(program.ok);
        QVERIFY(program.app.recovery()->keepsCopies()); // the killed program's lock is stale
        QVERIFY(program.app.offerRecovery());
        QVERIFY2(sink.messages.size() == 1, qPrintable(sink.texts().join(u"\n---\n"_s)));
        QVERIFY2(sink.messages[0].text.contains(u"der Vertrag für Lena Müller"_s),
                 qPrintable(sink.messages[0].text));
        QCOMPARE(program.shell().currentPage(), PageId::Vertrag2);
        const QStringList restored = fieldValues(program.shell());
        QVERIFY(restored.contains(u"4 txtwoechentl=38"_s));
        QVERIFY(restored.contains(u"4 optprobe3=1"_s));
        QVERIFY(restored.contains(u"1 txtFirmaTelFAX=0351 111222"_s));
        QCOMPARE(restored, shownWhenKilled);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--typing-child") == 0)
        return typingChild();
    tst_CrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_CrashRecovery.moc"
