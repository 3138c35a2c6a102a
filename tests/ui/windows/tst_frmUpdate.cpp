// The update window on the real widgets against a real HTTP server on 127.0.0.1, and the main
// menu's update button and start-up check wired to it.
#include "support/Gui.h"
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "core/RecoveryCopy.h"
#include "support/PageFixture.h"
#include "ui/Application.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmUpdate.h"
#include "update/UpdateCheck.h"
#include "update/UpdateSwitch.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordedMessage;
using lemo::test::UpdateFixture;

namespace {
// How long a step that downloads, checks and unpacks may take on a loaded machine under the
// sanitizers; a passing run waits only as long as the step takes.
constexpr int kBusyMachineMs = 60000;

// Notes that a widget received an event of a kind, however briefly the state it brings lasts.
class EventSeen : public QObject {
public:
    EventSeen(QWidget& widget, QEvent::Type type) : type_(type) { widget.installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        seen = seen || event->type() == type_;
        return false;
    }

private:
    QEvent::Type type_;
};

const QList<PackageEntry> kRelease{{"lemo.e32", "#!/bin/sh\necho new\n"}};
const RecordedMessage kRestartBox{MsgIcon::None, QString(), "Das Programm muss jetzt neu gestartet werden.",
                                  MsgButtons::Ok};
const RecordedMessage kNewerBox{MsgIcon::None, QString(),
                                test::s("Es ist eine neue Version von LEMO verfügbar. Aktualisieren?"),
                                MsgButtons::YesNo};

QString labelText(const QWidget& window, const char* name) {
    const QLabel* label = window.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : u"<no %1>"_s.arg(QString::fromLatin1(name));
}

// An update window on the fixture's server whose program replacement and ending are recorded.
struct Window {
    explicit Window(const UpdateFixture& f) : window([&f] { return f.config; }) {
        window.replaceProgram = [this](const QString& nu, const QString& old) {
            replaced << nu << old;
            return replaceResult;
        };
        window.endProgram = [this] { ++ended; };
        window.returnToMainMenu = [this] { ++mainMenu; };
    }
    frmUpdate window;
    QStringList replaced;
    bool replaceResult = true;
    int ended = 0;
    int mainMenu = 0;
};

} // namespace

class tst_frmUpdate : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(*qApp); }

    void showsItsTexts() {
        UpdateFixture f;
        frmUpdate window([&f] { return f.config; });
        QCOMPARE(window.windowTitle(), "LEMO aktualisieren");
        QCOMPARE(labelText(window, "Label1"), "LEMO aktualisieren");
        QCOMPARE(labelText(window, "Label2"),
                 test::s("Der PC muss während des Updatevorgangs mit dem Internet verbunden sein. Je nach "
                         "Verbindungsgeschwindigkeit kann der Downloadvorgang einige Minuten dauern."));
        QCOMPARE(labelText(window, "Label4"),
                 test::s("Beim Update-Vorgang werden keine persönlichen Daten übertragen. Die Verbindung zum "
                         "Update-Server dient lediglich zur Aktualisierung von LEMO."));
        QCOMPARE(labelText(window, "Label3"), QString());
        QCOMPARE(window.progressBar()->value(), 0);
        QVERIFY(window.findChild<HoverButton*>("cmdOk"));
    }

    void finishedUpdateRestartsTheProgram() {
        UpdateFixture f;
        f.publish(kRelease);
        test::RecordingSink sink;
        Window w(f);
        w.window.showWindow();
        QTRY_COMPARE_WITH_TIMEOUT(w.ended, 1, kBusyMachineMs);
        QCOMPARE(w.replaced, (QStringList{f.programFile("lemo.e32"), f.programFile("lemo")}));
        QCOMPARE(sink.messages, QList{kRestartBox});
        QCOMPARE(w.window.statusLine()->text(),
                 "Download der aktuellen Programmdateien erfolgreich beendet.");
        QCOMPARE(w.window.progressBar()->value(), w.window.progressBar()->maximum());
        QVERIFY(!w.window.isVisible());
        QCOMPARE(test::readBytes(f.programFile("lemo.e32")), kRelease[0].content);
        QVERIFY(!QFile::exists(f.programFile("lemo.upd")));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void replacementThatCannotStartKeepsTheProgramRunning() {
        UpdateFixture f;
        f.publish(kRelease);
        test::RecordingSink sink;
        Window w(f);
        w.replaceResult = false;
        w.window.showWindow();
        QTRY_COMPARE_WITH_TIMEOUT(w.replaced.size(), 2, kBusyMachineMs);
        QCOMPARE(w.ended, 0);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.window.statusLine()->text(), "Update nicht installiert.");
    }

    void failedDownloadKeepsTheWindowOpenUntilOk() {
        UpdateFixture f;
        test::RecordingSink sink;
        Window w(f);
        w.window.showWindow();
        QTRY_COMPARE_WITH_TIMEOUT(w.window.statusLine()->text(), "Download nicht beendet!", kBusyMachineMs);
        QTRY_COMPARE_WITH_TIMEOUT(sink.messages.size(), 2, kBusyMachineMs);
        QCOMPARE(sink.messages[0].title, "Fehler!");
        QVERIFY(sink.messages[1].text.startsWith(test::s("Fehler beim Download: ")));
        QVERIFY(w.window.isVisible());
        QCOMPARE(w.ended, 0);
        QVERIFY(w.replaced.isEmpty());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // A run starts when the window is shown, not when the user comes back to it from another
        // window: the failure stays on screen.
        const QStringList asked = f.server.requests();
        QVERIFY(!asked.isEmpty());
        QWidget other;
        other.show();
        for (int i = 0; i < 2; ++i) {
            QApplication::setActiveWindow(&other);
            QApplication::setActiveWindow(&w.window);
        }
        QCoreApplication::processEvents();
        QCOMPARE(f.server.requests(), asked);
        QCOMPARE(sink.messages.size(), 2);
        QCOMPARE(w.window.statusLine()->text(), "Download nicht beendet!");
        other.hide();
        test::press(w.window.findChild<HoverButton*>("cmdOk"));
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.mainMenu, 1);
    }

    // The title bar's close button leads back to the main menu as OK does.
    void closingTheWindowReturnsToTheMainMenu() {
        UpdateFixture f;
        test::RecordingSink sink;
        Window w(f);
        w.window.showWindow();
        QTRY_COMPARE_WITH_TIMEOUT(w.window.statusLine()->text(), "Download nicht beendet!", kBusyMachineMs);
        w.window.close();
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.mainMenu, 1);
    }

    // Leaving the window during the download cancels it: nothing runs on hidden.
    void okDuringDownloadCancelsIt() {
        UpdateFixture f;
        const test::HttpAnswer slow = test::HttpAnswer::slowly(QByteArray(200000, 'x'), 2000, 20);
        f.server.answer(test::kPackagePath, slow);
        test::RecordingSink sink;
        Window w(f);
        bool progressShown = false;
        connect(w.window.progressBar(), &QProgressBar::valueChanged, &w.window, [&](int value) {
            if (value <= 40000 || progressShown)
                return;
            progressShown = true;
            test::press(w.window.findChild<HoverButton*>("cmdOk"));
        });
        w.window.showWindow();
        QTRY_VERIFY_WITH_TIMEOUT(progressShown, kBusyMachineMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.window.statusLine()->text(), "Download nicht beendet!", kBusyMachineMs);
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.mainMenu, 1);
        QVERIFY(sink.messages.isEmpty());
        QCOMPARE(w.ended, 0);
        QCOMPARE(f.programFiles(), (QStringList{"lemo", "update-key.pub"}));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Until the server's first byte the window says the download started; cancelling then ends it.
    void waitingForTheServer() {
        UpdateFixture f;
        test::HttpAnswer silent;
        silent.silent = true;
        f.server.answer(test::kPackagePath, silent);
        test::RecordingSink sink;
        Window w(f);
        w.window.showWindow();
        QTRY_VERIFY_WITH_TIMEOUT(f.server.requests().contains(test::kPackagePath), kBusyMachineMs);
        QCOMPARE(w.window.statusLine()->text(), "Download gestartet.");
        w.window.EchoCancelRequest();
        QTRY_COMPARE_WITH_TIMEOUT(w.window.statusLine()->text(), "Download nicht beendet!", kBusyMachineMs);
        QVERIFY(sink.messages.isEmpty());
    }

    void updateButtonOpensTheWindowAndHidesTheMainMenu() {
        test::TempFolders folders(true);
        UpdateFixture f;
        f.publish(kRelease);
        test::RecordingSink sink;
        sink.answers = {MsgAnswer::No};
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        // The start-up check found the newer version; the user declined.
        QTRY_COMPARE_WITH_TIMEOUT(sink.messages, QList{kNewerBox}, kBusyMachineMs);
        QVERIFY(app.shell().window().isVisible());
        QVERIFY(!app.updateWindow()->isVisible());

        QStringList replaced;
        app.updateWindow()->replaceProgram = [&replaced](const QString& nu, const QString& old) {
            replaced << nu << old;
            return true;
        };
        sink.clear();
        sink.answers = {MsgAnswer::Yes};
        // The whole update may run between two looks at the windows: what they went through is
        // recorded as it happens.
        EventSeen updateWindowShown(*app.updateWindow(), QEvent::Show);
        EventSeen mainMenuHidden(app.shell().window(), QEvent::Hide);
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QTRY_VERIFY_WITH_TIMEOUT(updateWindowShown.seen, kBusyMachineMs);
        QTRY_VERIFY_WITH_TIMEOUT(mainMenuHidden.seen, kBusyMachineMs);
        QTRY_VERIFY_WITH_TIMEOUT(app.shell().ended(), kBusyMachineMs);
        QCOMPARE(sink.messages, (QList{kNewerBox, kRestartBox}));
        QCOMPARE(replaced, (QStringList{f.programFile("lemo.e32"), f.programFile("lemo")}));
        QVERIFY(!app.updateWindow()->isVisible());
    }

    // The server takes its time: the main menu is on screen and usable meanwhile, and the
    // button pressed during the start-up check gets that check's answer.
    void startupCheckNeverHoldsUpTheMainMenu() {
        test::TempFolders folders(true);
        UpdateFixture f;
        test::HttpAnswer silent;
        silent.silent = true;
        f.server.answer(u"/lemo07.version"_s, silent);
        f.config.versionTimeoutMs = 500;
        test::RecordingSink sink;
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        QSignalSpy checked(app.updateChecker(), &UpdateChecker::checked);
        QTRY_COMPARE_WITH_TIMEOUT(f.server.requests(), QStringList{"/lemo07.version"}, kBusyMachineMs);
        QVERIFY(app.updateChecker()->running());
        QVERIFY(app.shell().window().isVisible());
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QVERIFY(checked.wait(10000));
        QCOMPARE(sink.texts(), QStringList{updatetext::kFailed});
        QCOMPARE(f.server.requests(), QStringList{"/lemo07.version"});
        QVERIFY(app.shell().window().isVisible());
    }

    // The server answers the start-up check late, while a new contract is being typed: the
    // offer waits until the user is back on the main menu, where nothing typed is left, so an
    // update that ends the program never drops the input. There it comes, and the update runs.
    void lateOfferWaitsForTheMainMenu() {
        test::TempFolders folders(true);
        UpdateFixture f;
        f.publish(kRelease);
        f.server.hold();
        test::RecordingSink sink;
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QVERIFY(app.start(QSize(1024, 768)));
        app.recovery()->setQuietInterval(std::chrono::milliseconds(50));
        app.updateWindow()->replaceProgram = [](const QString&, const QString&) { return true; };
        app.showMainMenu();
        QTRY_COMPARE_WITH_TIMEOUT(f.server.requests(), QStringList{"/lemo07.version"}, kBusyMachineMs);

        test::press(app.mainMenu().button(u"cmdStart"_s));
        auto& company = *static_cast<WizardPage*>(app.shell().page(PageId::Betrieb));
        test::enter(company, {u"txtFirmaName=Bäckerei Groß"_s, u"txtFirmaOrt=Dresden"_s});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryCopyPath()), kBusyMachineMs);
        f.server.release();
        QTRY_VERIFY_WITH_TIMEOUT(app.updateChecker()->offerWaiting(), kBusyMachineMs);
        QVERIFY(!app.updateChecker()->running());
        // Typing goes on undisturbed: no question, no update window, the copy and the input stay.
        test::enter(company, {u"txtFirmaTelFAX=0351 1234"_s});
        QVERIFY(app.updateChecker()->offerWaiting());
        QCOMPARE(app.shell().currentPage(), PageId::Betrieb);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(!app.updateWindow()->isVisible());
        QVERIFY(QFile::exists(recoveryCopyPath()));
        QCOMPARE(app.shell().fields().page(1).text(u"txtFirmaName"_s), test::s("Bäckerei Groß"));

        // Back on the main menu (the user lets the input go on purpose), the offer comes.
        sink.answers = {MsgAnswer::Ok, MsgAnswer::Yes};
        test::press(company.backButton());
        QCOMPARE(app.shell().currentPage(), PageId::Main);
        QTRY_VERIFY_WITH_TIMEOUT(app.shell().ended(), kBusyMachineMs);
        QCOMPARE(sink.messages.size(), 3);
        QCOMPARE(sink.messages[1], kNewerBox);
        QCOMPARE(sink.messages[2], kRestartBox);
        QVERIFY(!app.updateChecker()->offerWaiting());
        QCOMPARE(test::readBytes(f.programFile("lemo.e32")), kRelease[0].content);
        QCOMPARE(f.server.requests(),
                 (QStringList{"/lemo07.version", test::kPackagePath, test::kSignaturePath}));
    }

    // The settings name no update address: the program never goes online; the button says so
    // without an error box, the start-up check stays silent.
    void withoutUpdateAddressTheButtonExplains() {
        test::TempFolders folders(true);
        test::writeSettingsFile(folders.program(), "hwk", "");
        test::RecordingSink sink;
        Application app;
        app.enableOnlineUpdate();
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        // The start-up check is due once the event loop runs.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(!app.updateChecker()->running());
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QCOMPARE(sink.messages,
                 (QList<RecordedMessage>{{MsgIcon::Information, QString(),
                                          test::s("Für diese LEMO-Installation ist kein Update-Dienst "
                                                  "eingerichtet. Neue Versionen erhalten Sie von Ihrem "
                                                  "Administrator."),
                                          MsgButtons::Ok}}));
        QVERIFY(!app.updateChecker()->running());
        QVERIFY(!app.updateWindow()->isVisible());
        QVERIFY(app.shell().window().isVisible());
    }

    // An update interrupted during its switch is finished at the next start.
    void startFinishesAnInterruptedUpdate() {
        test::TempFolders folders(true);
        UpdateFixture f;
        f.publish(kRelease);
        test::RecordingSink sink;
        {
            UpdateProcedure procedure(f.config);
            procedure.setSwitchInterruption([](const QString& step) { return !step.startsWith("move"); });
            QCOMPARE(runToEnd(procedure), UpdateProcedure::Outcome::Failed);
        }
        QVERIFY(QFile::exists(journalPath(f.config.programFolder)));
        sink.clear();
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QVERIFY(app.start(QSize(1024, 768)));
        QCOMPARE(f.programFiles(), (QStringList{"lemo", "update-key.pub"}));
        QCOMPARE(test::readBytes(f.programFile("lemo")), kRelease[0].content);
    }

    void packagedInstallNamesThePackageManagerInsteadOfUpdating() {
        test::TempFolders folders(true);
        UpdateFixture f;
        f.publish(kRelease);
        test::writeBytes(f.programFile(kPackageManagerMarker), "Paketverwaltung\n");
        test::RecordingSink sink;
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        // The start-up check tells about the new version once, without offering to install it.
        QTRY_COMPARE_WITH_TIMEOUT(sink.texts(), QStringList{updatetext::kNewerByPackageManager},
                                  kBusyMachineMs);
        QVERIFY(!app.updateWindow()->isVisible());
        sink.clear();
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QTRY_COMPARE_WITH_TIMEOUT(sink.texts(), QStringList{updatetext::kNewerByPackageManager},
                                  kBusyMachineMs);
        QCOMPARE(sink.messages[0].buttons, MsgButtons::Ok);
        QVERIFY(!app.updateWindow()->isVisible());
        QVERIFY(app.shell().window().isVisible());
        QCOMPARE(f.server.requests(), (QStringList{"/lemo07.version", "/lemo07.version"}));
        QCOMPARE(test::readBytes(f.programFile("lemo")), UpdateFixture::kOldProgram);
    }

    void buttonReportsCurrentVersionAndUnreachableServer() {
        test::TempFolders folders(true);
        UpdateFixture f;
        f.server.answer(u"/lemo07.version"_s, QByteArray("2.01.0019\r\n"));
        test::RecordingSink sink;
        Application app;
        app.enableOnlineUpdate([&f] { return f.config; });
        QSignalSpy checked(app.updateChecker(), &UpdateChecker::checked);
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        QVERIFY(checked.wait(10000));
        QVERIFY(sink.messages.isEmpty());
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QVERIFY(checked.wait(10000));
        QCOMPARE(sink.texts(), QStringList{"Sie arbeiten bereits mit der neuesten Version."});

        sink.clear();
        f.config.baseAddress = u"http://127.0.0.1:%1/"_s.arg(test::closedPort());
        app.shell().updateCheck(0);
        QVERIFY(checked.wait(10000));
        QVERIFY(sink.messages.isEmpty());
        test::press(app.mainMenu().button("cmdAktualisieren"));
        QVERIFY(checked.wait(10000));
        QCOMPARE(sink.texts().size(), 1);
        QVERIFY(sink.texts()[0].startsWith("Fehler bei der Aktualisierung."));
        QVERIFY(!app.updateWindow()->isVisible());
        QVERIFY(app.shell().window().isVisible());
    }

    // Without enableOnlineUpdate the program never goes online.
    void noUpdateCheckUnlessEnabled() {
        test::TempFolders folders(true);
        test::RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(1024, 768)));
        QVERIFY(!app.shell().updateCheck);
        QCOMPARE(app.updateWindow(), nullptr);
    }
};

QTEST_MAIN(tst_frmUpdate)
#include "tst_frmUpdate.moc"
