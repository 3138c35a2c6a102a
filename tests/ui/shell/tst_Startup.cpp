// Start-up and main menu on the real widgets.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "refdata/FailureMessages.h"
#include "refdata/Paths.h"
#include "refdata/PostcodeDirectory.h"
#include "refdata/Settings.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/PrintedWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {
const QString kVga(u"800x600"_s);

QByteArray iniWithMode(const QString& mode, const QString& picture = u"hwk"_s) {
    QStringList lines{"[LEMO]",
                      "Kammer=\"HWK Test\"",
                      "Name1 =\"A\"",
                      "Tel1  =\"1\"",
                      "Name2 =\"\"",
                      "Tel2  =\"\"",
                      "Name3 =\"\"",
                      "Tel3  =\"\"",
                      "Name4 =\"\"",
                      "Tel4  =\"\"",
                      "Name5 =\"\"",
                      "Tel5  =\"\"",
                      "Bild  =\"" + picture + "\"",
                      "Modus =\"" + mode + "\"",
                      "Update=\"https://example.org/\""};
    return test::crlf(lines);
}

void resetSettings() {
    settings() = Settings();
}

// The main menu shown on a program folder without the postcode directory, before the event loop
// has run: nothing painted yet, no page built.
struct WithoutPostcodes {
    WithoutPostcodes() {
        QFile::remove(postcodeFile());
        started = app.start(QSize(800, 600)) && !QFile::exists(postcodeFile());
        app.showMainMenu();
        started = started && !app.shell().pagesBuilt();
    }
    QString postcodeFile() const { return folders.program() + u"/comp/opengeodbplz.dat"_s; }

    TempFolders folders{true};
    RecordingSink sink;
    Application app;
    bool started = false;
};
} // namespace

class tst_Startup : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        resetSettings();
        setFileDialogHook({});
    }

    void createsDataFoldersOnceAndKeepsThem() {
        TempFolders folders(true);
        QDir(folders.data()).removeRecursively();
        RecordingSink sink;
        {
            Application app;
            QVERIFY(app.start(QSize(800, 600)));
        }
        QVERIFY(QFileInfo(folders.data() + "/betrieb").isDir());
        QVERIFY(QFileInfo(folders.data() + "/vertrag").isDir());
        QCOMPARE(datenPfad(), folders.data());
        test::writeBytes(folders.data() + "/vertrag/a.lemo", "x\r\n");
        {
            Application app;
            QVERIFY(app.start(QSize(800, 600)));
        }
        QCOMPARE(test::readBytes(folders.data() + "/vertrag/a.lemo"), QByteArray("x\r\n"));
        QVERIFY(sink.messages.isEmpty());
    }

    // Every screen starts the program; a small one (or 200 % on 1920 x 1080: 960 x 540 logical
    // pixels) gets a window that fits it, whose pages scroll.
    void screenCheck_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("800x600") << QSize(800, 600) << false;
        QTest::newRow("960x540") << QSize(960, 540) << true;
        QTest::newRow("1024x599") << QSize(1024, 599) << false;
        QTest::newRow("799x1200") << QSize(799, 1200) << false;
        QTest::newRow("640x480") << QSize(640, 480) << true;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << false;
    }
    void screenCheck() {
        QFETCH(QSize, screen);
        QFETCH(bool, scrolls);
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(screen));
        QVERIFY(sink.messages.isEmpty());
        QWidget& window = app.shell().window();
        QVERIFY(window.width() <= screen.width());
        QVERIFY(window.height() <= screen.height() - 40);
        app.shell().showPage(PageId::Betrieb);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* area = window.findChild<QScrollArea*>(u"scrPages"_s);
        QVERIFY(area);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), scrolls);
        if (scrolls) {
            // The last button of the page can still be reached: the area scrolls to it.
            QWidget* forward = app.shell().page(PageId::Betrieb)->findChild<QWidget*>(u"cmdWeiter"_s);
            forward->setFocus(Qt::TabFocusReason);
            area->ensureWidgetVisible(forward);
            const QRect shown = QRect(forward->mapTo(area->viewport(), QPoint()), forward->size());
            QVERIFY(area->viewport()->rect().contains(shown));
        }
    }

    void versionAndServiceLabel_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("service");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("ruva") << "ruva" << false;
        QTest::newRow("intern") << "intern" << true;
        QTest::newRow("ruvaintern") << "ruvaintern" << true;
        QTest::newRow("Intern") << "Intern" << false;
    }
    void versionAndServiceLabel() {
        QFETCH(QString, mode);
        QFETCH(bool, service);
        TempFolders folders(true);
        test::writeBytes(folders.program() + "/lemo.ini", iniWithMode(mode));
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        // The release named in the build, as "v" and the three numbers.
        QCOMPARE(app.mainMenu().versionLabel()->text(), u"v "_s + QStringLiteral(LEMO_PROJECT_VERSION));
        QCOMPARE(app.mainMenu().serviceLabel()->isVisibleTo(&app.mainMenu()), service);
        QCOMPARE(app.mainMenu().serviceLabel()->text(), u"! KH Service-Version - nur für interne Zwecke !"_s);
        QVERIFY(sink.messages.isEmpty());
    }

    // The pages read the settings when they are built (birth place in mode "ruva", the closing
    // page's background picture), so they must be built after the settings file was read.
    void pagesAreBuiltWithTheSettings_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("birthPlace");
        QTest::addColumn<bool>("background");
        QTest::newRow("ruva") << "ruva"
                              << "hwk" << true << true;
        QTest::newRow("empty mode") << ""
                                    << "hwk" << false << true;
        QTest::newRow("ruvaintern") << "ruvaintern"
                                    << "hwk" << false << true;
        QTest::newRow("no such picture") << "ruva"
                                         << "fehlt" << true << false;
    }
    void pagesAreBuiltWithTheSettings() {
        QFETCH(QString, mode);
        QFETCH(QString, picture);
        QFETCH(bool, birthPlace);
        QFETCH(bool, background);
        TempFolders folders(true);
        QVERIFY(QFile::exists(folders.program() + "/gfx/background-ansprechpartner-hwk.gif"));
        test::writeBytes(folders.program() + "/lemo.ini", iniWithMode(mode, picture));
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        ShellPage* azubi = app.shell().page(PageId::Azubi);
        ShellPage* ende = app.shell().page(PageId::Ende);
        QVERIFY(azubi && ende);
        QCOMPARE(!azubi->findChild<QLineEdit*>("txtAzubiGebO")->isHidden(), birthPlace);
        QCOMPARE(!azubi->findChild<QLabel*>("Label6")->isHidden(), birthPlace);
        QCOMPARE(!ende->findChild<QLabel*>("Image2")->pixmap().isNull(), background);
        QVERIFY(sink.messages.isEmpty());
    }

    void missingOrShortFilesAreReportedAndStartupGoesOn_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("plzLines"); // -1: no postcode file
        QTest::addColumn<QStringList>("expected");
        const QByteArray good = iniWithMode("");
        QTest::newRow("no settings") << QByteArray() << 8200 << QStringList{failure::iniLa};
        // Settings are read by key: a file without the later keys leaves them empty, no failure.
        QTest::newRow("short settings") << good.left(good.indexOf("Name4")) << 8200 << QStringList{};
        QTest::newRow("no postcodes") << good << -1 << QStringList{failure::initPLZDatei};
        QTest::newRow("short postcodes") << good << 8000 << QStringList{failure::initPLZDatei};
    }
    void missingOrShortFilesAreReportedAndStartupGoesOn() {
        QFETCH(QByteArray, ini);
        QFETCH(int, plzLines);
        QFETCH(QStringList, expected);
        TempFolders folders;
        if (!ini.isEmpty())
            test::writeBytes(folders.program() + "/lemo.ini", ini);
        if (plzLines >= 0) {
            QByteArray plz;
            for (int i = 0; i < plzLines; ++i)
                plz += QByteArray::number(10000 + i) + "\tOrt " + QByteArray::number(i) + "\r\n";
            test::writeBytes(folders.program() + "/comp/opengeodbplz.dat", plz);
        }
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        // The postcode directory is read once the main menu is on screen.
        QTRY_COMPARE(sink.texts(), expected);
        QCOMPARE(app.shell().currentPage(), PageId::Main);
        QVERIFY(app.shell().window().isVisible());
        if (plzLines > 0)
            QTRY_COMPARE(postcodes().OrtAusPLZ("10005"), u"Ort 5"_s);
    }

    // The main menu is painted before anything it does not show is built or read: the pages and
    // the postcode directory follow once it is on screen, and the directory is read once a run,
    // however often the main menu comes back.
    void mainMenuFirstThenPagesAndPostcodesOnce() {
        WithoutPostcodes program;
        QVERIFY(program.started);
        Application& app = program.app;
        RecordingSink& sink = program.sink;
        QVERIFY(app.shell().window().isVisible());
        QVERIFY(sink.messages.isEmpty());
        QTRY_VERIFY(app.shell().pagesBuilt());
        QTRY_COMPARE(sink.texts(), QStringList{failure::initPLZDatei});
        test::press(app.mainMenu().button("cmdStart"));
        QCOMPARE(app.shell().currentPage(), PageId::Betrieb);
        app.showMainMenu();
        test::press(app.mainMenu().button("cmdHilfe"));
        QApplication::setActiveWindow(&app.shell().help());
        app.shell().help().hide();
        QApplication::setActiveWindow(&app.shell().window());
        app.showMainMenu();
        QCOMPARE(sink.texts(), QStringList{failure::initPLZDatei});
    }

    // A page asked for before the main menu was painted is built there and then, with the
    // postcode directory it needs.
    void pageBuiltWhenFirstNeeded() {
        WithoutPostcodes program;
        QVERIFY(program.started);
        Application& app = program.app;
        RecordingSink& sink = program.sink;
        test::press(app.mainMenu().button("cmdStart"));
        QVERIFY(app.shell().pagesBuilt());
        QCOMPARE(app.shell().currentPage(), PageId::Betrieb);
        QCOMPARE(app.shell().window().current(), app.shell().page(PageId::Betrieb));
        QCOMPARE(sink.texts(), QStringList{failure::initPLZDatei});
        // Painting the menu later builds nothing twice.
        app.showMainMenu();
        app.shell().window().repaint();
        QCoreApplication::processEvents();
        QCOMPARE(app.shell().window().findChildren<ShellPage*>().size(), 8);
        QCOMPARE(sink.texts(), QStringList{failure::initPLZDatei});
    }

    // Loading shows the print button until the main menu becomes active again, for example
    // after the help window was opened and closed.
    void printButtonOnlyRightAfterLoading() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        QApplication::setActiveWindow(&app.shell().window());
        HoverButton* print = app.mainMenu().button("cmdVertErst");
        QVERIFY(!print->isVisibleTo(&app.mainMenu()));

        ContractRecord record;
        for (int slot : {10, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 33, 34, 35, 36})
            record.AntragDaten[slot] = "0";
        record.BetriebDaten[0] = "Tischlerei Holz";
        const QString file = folders.data() + "/vertrag/v.lemo";
        VertragSpeichern(record, file);
        QList<FileDialogRequest> asked;
        setFileDialogHook([&](const FileDialogRequest& r) -> std::optional<QString> {
            asked.append(r);
            return file;
        });
        test::press(app.mainMenu().button("cmdVertLaden"));
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].mode, FileDialogRequest::Mode::Open);
        QCOMPARE(asked[0].initialFolder, folders.data() + "/vertrag");
        // A finished PDF carries its contract and is offered too.
        QCOMPARE(asked[0].filter, u"LEMO-Verträge (*.lemo *.pdf)|*.lemo *.pdf"_s);
        QVERIFY(print->isVisibleTo(&app.mainMenu()));
        QCOMPARE(app.shell().contract().BetriebDaten[0], u"Tischlerei Holz"_s);

        // Another application in between is no new activation of the main menu.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&app.shell().window());
        QVERIFY(print->isVisibleTo(&app.mainMenu()));

        // Help window opens and the user returns to the main menu.
        test::press(app.mainMenu().button("cmdHilfe"));
        QVERIFY(app.shell().help().isVisible());
        QApplication::setActiveWindow(&app.shell().help());
        app.shell().help().hide();
        QApplication::setActiveWindow(&app.shell().window());
        QVERIFY(!print->isVisibleTo(&app.mainMenu()));

        // With the help window open: loaded again, then another application, then the help
        // window, then back to the main menu, which is a return from the help window too.
        test::press(app.mainMenu().button("cmdHilfe"));
        QApplication::setActiveWindow(&app.shell().help());
        QApplication::setActiveWindow(&app.shell().window());
        test::press(app.mainMenu().button("cmdVertLaden"));
        QVERIFY(print->isVisibleTo(&app.mainMenu()));
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&app.shell().help());
        QVERIFY(app.shell().help().isVisible());
        QApplication::setActiveWindow(&app.shell().window());
        QVERIFY(!print->isVisibleTo(&app.mainMenu()));
        QVERIFY(sink.messages.isEmpty());
    }

    // With no folder for the user's data the program says so and ends before showing anything.
    void noDataFolderEndsTheStart() {
#ifdef Q_OS_WIN
        QSKIP("Windows always has the home folder of the user's profile to fall back on");
#endif
        TempFolders folders(true);
        test::EnvGuard noApplicationData(test::kApplicationDataVariable, QString(), false);
        test::EnvGuard noHome("HOME", QString(), false);
        RecordingSink sink;
        bool started = true;
        {
            Application app;
            started = app.start(QSize(800, 600));
            QVERIFY(!app.shell().window().isVisible());
        }
        QVERIFY(!started);
        QCOMPARE(sink.texts(), QStringList{failure::systemFolder});
        QCOMPARE(datenPfad(), QString());
    }

    // Loading runs the pages' change reactions as typing and clicking would; none of them may
    // change what the file holds. Each contract is loaded over the one before it.
    void loadedContractShowsExactlyItsValues() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();

        ContractRecord first;
        VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), first);
        ContractRecord second = first;
        const struct {
            RecordTable table;
            int slot;
            const char* value;
        } changes[] = {
            {RecordTable::Azubi, 7, "genus_m"},
            {RecordTable::Azubi, 10, "01067|Dresden|"},
            {RecordTable::Vertrag, 2, "dauer42"},
            {RecordTable::Vertrag, 3, "6"},
            {RecordTable::Vertrag, 4, "Abitur"},
            {RecordTable::Vertrag, 5, "Berufsfachschule"},
            {RecordTable::Vertrag, 7, "01.09.2026"},
            {RecordTable::Vertrag, 8, "28.02.2030"},
            {RecordTable::Vertrag, 9, "1monat"},
            {RecordTable::Vertrag, 13, "1230"},
            {RecordTable::Vertrag, 30, "2030"},
            {RecordTable::Antrag, 5, "Ausbild_Gen_w"},
            {RecordTable::Antrag, 11, "arztNein"},
            {RecordTable::Antrag, 12, "0"},
            {RecordTable::Antrag, 13, "österreichisch"},
            {RecordTable::Antrag, 15, "Schulab5"},
            {RecordTable::Antrag, 17, "0"},
            {RecordTable::Antrag, 19, "1"},
            {RecordTable::Antrag, 24, "0"},
            {RecordTable::Antrag, 25, "1"},
            {RecordTable::Antrag, 26, "Maler"},
            {RecordTable::Antrag, 27, "1"},
            {RecordTable::Antrag, 28, "Bäcker"},
            {RecordTable::Antrag, 29, "1"},
            {RecordTable::Antrag, 30, "Kaufmann"},
            {RecordTable::Antrag, 31, "2"},
            {RecordTable::Antrag, 32, "oeffJa"},
            {RecordTable::Antrag, 35, "1"},
        };
        for (const auto& change : changes)
            table(second, change.table)[change.slot] = QString::fromUtf8(change.value);

        const QString file = folders.data() + "/vertrag/v.lemo";
        setFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> { return file; });
        for (const ContractRecord* contract : {&first, &second, &first}) {
            QVERIFY(VertragSpeichern(*contract, file));
            test::press(app.mainMenu().button("cmdVertLaden"));
            QCOMPARE(app.shell().contract(), *contract);
            ContractRecord shown;
            shown.AntragDaten[33] = contract->AntragDaten.at(33); // shown on no page
            inVarSpeichern(app.shell().fields(), shown);
            for (const RecordTable which :
                 {RecordTable::Betrieb, RecordTable::Azubi, RecordTable::Vertrag, RecordTable::Antrag})
                QCOMPARE(table(shown, which), table(*contract, which));
        }
        QVERIFY(sink.messages.isEmpty());
    }

    // A load that failed has told the user; printing then would print whatever the record
    // happens to hold. A good load before it does not leave the button behind either.
    void failedLoadOffersNoPrint_data() {
        QTest::addColumn<QByteArray>("bytes"); // empty: a folder
        QTest::newRow("folder") << QByteArray();
        QTest::newRow("40 lines") << test::crlf(QStringList(40, u"Zeile"_s));
        QTest::newRow("no text") << QByteArray("\0\1\2\3\r\n", 6).repeated(100);
    }
    void failedLoadOffersNoPrint() {
        QFETCH(QByteArray, bytes);
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        const QString bad = folders.data() + "/vertrag/kaputt.lemo";
        if (bytes.isEmpty())
            QVERIFY(QDir().mkpath(bad));
        else
            test::writeBytes(bad, bytes);
        QStringList chosen{QStringLiteral(LEMO_TEST_DATA) + "/contracts/complete.lemo", bad};
        setFileDialogHook(
            [&](const FileDialogRequest&) -> std::optional<QString> { return chosen.takeFirst(); });
        HoverButton* print = app.mainMenu().button("cmdVertErst");
        test::press(app.mainMenu().button("cmdVertLaden"));
        QVERIFY(print->isVisibleTo(&app.mainMenu()));
        test::press(app.mainMenu().button("cmdVertLaden"));
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY(
            sink.messages[0].text.startsWith(u"(Fehler 09) Der Vertrag konnte nicht geladen werden.\n"_s));
        QVERIFY(!print->isVisibleTo(&app.mainMenu()));
        // The pages still show the contract loaded before, not half of the broken file.
        QCOMPARE(app.shell().fields().page(1).text(u"txtFirmaName"_s), u"Tischlerei Holzwurm GmbH"_s);
    }

    // A folder for the user's data that cannot be made stops the start with (Fehler 42), before
    // the settings or anything else can add messages that point elsewhere.
    void dataFolderThatCannotBeMadeEndsTheStart() {
        TempFolders folders(true);
        test::writeBytes(folders.data() + "/vertrag", "eine Datei, kein Ordner\r\n");
        test::writeBytes(folders.program() + "/lemo.ini", QByteArray());
        RecordingSink sink;
        bool started = true;
        {
            Application app;
            started = app.start(QSize(800, 600));
            QVERIFY(!app.shell().window().isVisible());
        }
        QVERIFY(!started);
        QCOMPARE(sink.texts(), QStringList{failure::systemFolder});
        QCOMPARE(datenPfad(), QString());
    }

    void cancelledLoadDoesNothing() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        app.shell().contract().BetriebDaten[0] = "bleibt";
        setFileDialogHook([](const FileDialogRequest&) -> std::optional<QString> { return std::nullopt; });
        test::press(app.mainMenu().button("cmdVertLaden"));
        QVERIFY(!app.mainMenu().button("cmdVertErst")->isVisibleTo(&app.mainMenu()));
        QCOMPARE(app.shell().contract().BetriebDaten[0], u"bleibt"_s);
        QVERIFY(sink.messages.isEmpty());
    }

    void endFromMainMenuAsksNothing() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        QSignalSpy ended(&app.shell(), &Shell::programEnded);
        test::press(app.mainMenu().button("cmdBeenden"));
        QCOMPARE(ended.size(), 1);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(!app.shell().window().isVisible());
    }

    // Having been on an input page is no unsaved input: the main menu ends without a question
    // once the pages hold what they held (here: nothing).
    void endAfterAnInputPageWithoutInputAsksNothing() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        app.shell().showPage(PageId::Vertrag1);
        app.shell().BeendenSeite = 3;
        app.shell().showPage(PageId::Main);
        QSignalSpy ended(&app.shell(), &Shell::programEnded);
        test::press(app.mainMenu().button("cmdBeenden"));
        QCOMPARE(ended.size(), 1);
        QVERIFY(sink.messages.isEmpty());
        QVERIFY(sink.choices.isEmpty());
        QVERIFY(!app.shell().window().isVisible());
    }

    // The print button right after loading: the finished contract is written beside the contract
    // file, named after the apprentice and the start, without the form data, and opened; a
    // message says where it is, with buttons to open it or its folder again; the print button
    // hides and the focus goes to loading the next contract.
    void printLoadedContract() {
        LEMO_SKIP_WITHOUT_PDF_TOOLS();
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QStringList opened;
        app.setDocumentOpener([&](const QString& path) {
            opened.append(path);
            return true;
        });
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        const QString file = folders.dataRoot() + "/eingang/complete.lemo";
        QVERIFY(QDir().mkpath(folders.dataRoot() + "/eingang"));
        QVERIFY(QFile::copy(QStringLiteral(LEMO_TEST_DATA) + "/contracts/complete.lemo", file));
        setFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> { return file; });
        test::press(app.mainMenu().button("cmdVertLaden"));
        HoverButton* print = app.mainMenu().button("cmdVertErst");
        QVERIFY(print->isVisibleTo(&app.mainMenu()));
        test::press(print);
        QVERIFY(!print->isVisibleTo(&app.mainMenu()));
        QCOMPARE(app.shell().window().focusWidget(), app.mainMenu().button("cmdVertLaden"));
        const QString pdf =
            folders.dataRoot() + QStringLiteral("/eingang/Ausbildungsvertrag_Müller_Lena_2026-08-01.pdf");
        QCOMPARE(opened, QStringList{pdf});
        QCOMPARE(
            QDir(folders.dataRoot() + "/eingang").entryList(QDir::Files),
            (QStringList{QStringLiteral("Ausbildungsvertrag_Müller_Lena_2026-08-01.pdf"), "complete.lemo"}));
        QVERIFY(!QFile::exists(folders.data() + "/Out_lemo07.fdf"));
        QVERIFY(!QFile::exists(folders.data() + "/lemo07.pdf"));
        QProcess text;
        text.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        QVERIFY(text.waitForFinished(60000));
        const QString shown = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(shown.contains("Tischlerei Holzwurm GmbH"));
        QVERIFY(shown.contains(QStringLiteral("Müller, Lena")));
        QVERIFY(shown.contains(QStringLiteral("Berufliches Schulzentrum für Technik")));
        QVERIFY(sink.messages.isEmpty());

        PrintedWindow& message = app.printedWindow();
        QVERIFY(message.isVisible());
        QCOMPARE(message.findChild<QLabel*>("lblPfad")->text(), QDir::toNativeSeparators(pdf));
        QCOMPARE(message.findChild<QLabel*>("lblProgramm")->text(), PrintedWindow::openedText());
        test::press(message.findChild<HoverButton*>("cmdPdfOeffnen"));
        test::press(message.findChild<HoverButton*>("cmdOrdnerOeffnen"));
        QCOMPARE(opened, (QStringList{pdf, pdf, folders.dataRoot() + "/eingang"}));
        QCOMPARE(message.findChild<QLabel*>("lblProgramm")->text(), PrintedWindow::openedText());
        QTest::keyClick(&message, Qt::Key_Escape);
        QVERIFY(!message.isVisible());
        setFileDialogHook({});
    }

    // No PDF viewer on the desktop: the message says so plainly, still with the path; a folder
    // that does not open either is named too. No failure box.
    void printWithoutViewer() {
        TempFolders folders(true);
        RecordingSink sink;
        Application app;
        QStringList tried;
        app.setDocumentOpener([&](const QString& path) {
            tried.append(path);
            return false;
        });
        QVERIFY(app.start(QSize(800, 600)));
        app.showMainMenu();
        const QString file = folders.data() + "/vertrag/complete.lemo";
        QVERIFY(QFile::copy(QStringLiteral(LEMO_TEST_DATA) + "/contracts/complete.lemo", file));
        setFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> { return file; });
        test::press(app.mainMenu().button("cmdVertLaden"));
        test::press(app.mainMenu().button("cmdVertErst"));
        QVERIFY(sink.messages.isEmpty());
        const QString pdf =
            folders.data() + QStringLiteral("/vertrag/Ausbildungsvertrag_Müller_Lena_2026-08-01.pdf");
        QVERIFY(QFile::exists(pdf));
        PrintedWindow& message = app.printedWindow();
        QVERIFY(message.isVisible());
        QCOMPARE(message.findChild<QLabel*>("lblPfad")->text(), QDir::toNativeSeparators(pdf));
        QCOMPARE(message.findChild<QLabel*>("lblProgramm")->text(), PrintedWindow::noViewerText());
        // The way that is left has the keyboard.
        QTRY_COMPARE(QApplication::focusWidget(), message.findChild<HoverButton*>("cmdOrdnerOeffnen"));
        test::press(message.findChild<HoverButton*>("cmdOrdnerOeffnen"));
        QCOMPARE(message.findChild<QLabel*>("lblProgramm")->text(), PrintedWindow::noFolderText());
        test::press(message.findChild<HoverButton*>("cmdPdfOeffnen"));
        QCOMPARE(message.findChild<QLabel*>("lblProgramm")->text(), PrintedWindow::noViewerText());
        QCOMPARE(tried, (QStringList{pdf, folders.data() + "/vertrag", pdf}));
        // No text names a format or a product the user would have to install.
        for (const QLabel* label : message.findChildren<QLabel*>())
            for (const QString& word :
                 {QStringLiteral("FDF"), QStringLiteral("Acrobat"), QStringLiteral("Adobe")})
                QVERIFY2(!label->text().contains(word), qPrintable(label->text()));
        test::press(message.okButton());
        QVERIFY(!message.isVisible());
        setFileDialogHook({});
    }
};

QTEST_MAIN(tst_Startup)
#include "tst_Startup.moc"
