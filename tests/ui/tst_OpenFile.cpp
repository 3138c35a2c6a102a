// A file named on the command line, as the file manager passes a double-clicked contract.
#include "support/TestSupport.h"

#include "cli/ProgramOptions.h"
#include "ui/Application.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"

#include <QDir>
#include <QLineEdit>
#include <QtTest>

using namespace lemo;
using lemo::test::ProgramSandbox;

namespace {
// Folder of test contracts; every test here reads or copies its complete.lemo.
const QString kContracts = QStringLiteral(LEMO_TEST_DATA "/contracts");

// Looks the box up by object name among the page's descendants; a missing box yields a visible
// placeholder naming it, so a misspelt name fails the comparison instead of quietly matching an
// expected empty string as in unusableFileLeavesTheMainMenu.
QString boxText(Application& app, PageId page, const char* name) {
    auto* box = app.shell().page(page)->findChild<QLineEdit*>(QString::fromLatin1(name));
    return box ? box->text() : QStringLiteral("<no box %1>").arg(QString::fromLatin1(name));
}

// The program as main() starts it: settings read, main menu shown, then the argument opened.
struct StartedProgram : ProgramSandbox {
    Application app;
    // "lemo" is prepended as the program name the parser expects at position zero. If the
    // application fails to start or the arguments are rejected, construction stops before anything
    // is shown or opened, and the tests then see an empty main menu.
    explicit StartedProgram(const QStringList& arguments) {
        const ProgramOptions options = parseProgramOptions(QStringList{"lemo"} + arguments);
        if (!app.start(QSize(1024, 768)) || !options.error.isEmpty())
            return;
        // The window and main menu come up before the file is opened, so whatever the file does to
        // the current page or the print button is the final state the tests inspect.
        app.shell().window().show();
        app.showMainMenu();
        if (!options.file.isEmpty())
            app.openFile(options.file);
    }
    // isVisibleTo asks about the button relative to the main menu, so the answer does not depend
    // on whether the menu itself is on screen.
    bool printShown() const { return app.mainMenu().button("cmdVertErst")->isVisibleTo(&app.mainMenu()); }
};
} // namespace

class OpenFileTest : public QObject {
    Q_OBJECT

private slots:
    void contractShowsInMainMenuAndPages() {
        // A full contract leaves the main menu current with printing offered, while its lines are
        // already filled into the pages.
        StartedProgram program({kContracts + "/complete.lemo"});
        QVERIFY(program.sink.messages.isEmpty());
        QCOMPARE(program.app.shell().currentPage(), PageId::Main);
        QVERIFY(program.printShown());
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"),
                 QStringLiteral("Tischlerei Holzwurm GmbH"));
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaStr"), QStringLiteral("Werkstattweg"));
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtfirmaNr"), QStringLiteral("12"));
        QCOMPARE(program.app.shell().contract().AzubiDaten[0], test::s("Müller|Lena"));
        QVERIFY(program.app.shell().window().isVisible());
    }

    // Ten lines (and anything short of a contract's 54) are a company template: the company
    // page shows them as "Vorlage laden" would.
    void companyTemplateGoesIntoCompanyPage_data() {
        QTest::addColumn<int>("lines");
        QTest::newRow("ten") << 10;
        QTest::newRow("53") << 53;
    }
    // The file is the first `lines` CRLF-separated lines of complete.lemo, written back with CRLF;
    // both 10 and 53 stay below 54, so the file is taken as a company template and the program
    // switches to the company page without offering to print.
    void companyTemplateGoesIntoCompanyPage() {
        QFETCH(int, lines);
        QTemporaryDir dir;
        const QString file = dir.filePath("betrieb.lemo");
        QStringList content =
            QString::fromLatin1(test::readBytes(kContracts + "/complete.lemo")).split("\r\n");
        test::writeBytes(file, test::crlf(content.mid(0, lines)));
        StartedProgram program({file});
        QVERIFY2(program.sink.messages.isEmpty(), qPrintable(program.sink.texts().join('\n')));
        QCOMPARE(program.app.shell().currentPage(), PageId::Betrieb);
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"),
                 QStringLiteral("Tischlerei Holzwurm GmbH"));
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtfirmaNr"), QStringLiteral("12"));
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaAusb"), QStringLiteral("Meier, Klaus"));
        QVERIFY(!program.printShown());
    }

    // Each says what is wrong with the file; none offers to print. A FIFO must not make the
    // program wait for a writer.
    void unusableFileLeavesTheMainMenu_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected"); // %1: the file as the user knows it
        // Every row except "missing" begins with this first line; a missing file gets only its own
        // sentence.
        const QString head = test::s("(Fehler 09) Der Vertrag konnte nicht geladen werden.\n");
        QTest::newRow("missing") << "fehlt.lemo" << test::s("Die Datei „%1“ wurde nicht gefunden.");
        QTest::newRow("folder") << "ordner.lemo"
                                << head + test::s("„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät.");
        QTest::newRow("fifo") << "fifo.lemo"
                              << head + test::s("„%1“ ist keine Datei, sondern ein Ordner oder ein Gerät.");
        QTest::newRow("zero bytes") << "null.lemo"
                                    << head + test::s("„%1“ ist keine Vertragsdatei von LEMO.");
        QTest::newRow("over 1 MB") << "gross.lemo"
                                   << head + test::s("„%1“ ist keine Vertragsdatei von LEMO.");
        QTest::newRow("too short")
            << "kurz.lemo"
            << head + test::s("„%1“ endet nach Zeile 5; eine Vertragsdatei hat 93 Zeilen "
                              "(ältere Vertragsdateien 76).\nDie Datei ist unvollständig "
                              "oder keine Vertragsdatei. Bitte wählen Sie eine andere Datei.");
        QTest::newRow("a check box holds a word")
            << "kaputt.lemo"
            << head +
                   test::s(
                       "„%1“ ist beschädigt: Zeile 90 enthält „x“, erwartet wird „0“ oder „1“ (ein Kästchen "
                       "zum Ankreuzen).\nKorrigieren Sie die Zeile oder wählen Sie eine andere Datei.");
    }
    // All fixture files are built in a fresh temporary folder for each row and only the row's own
    // file is passed on the command line.
    void unusableFileLeavesTheMainMenu() {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("ordner.lemo"));
        // Without FIFO support only the fifo row is skipped; the other rows run with the remaining
        // fixtures.
        if (!test::makeFifo(dir.filePath("fifo.lemo")) && relative == u"fifo.lemo"_qs)
            QSKIP("no FIFOs on this platform");
        const QByteArray contract = test::readBytes(kContracts + "/complete.lemo");
        // Turning each CR into a NUL keeps the size but leaves no CRLF line ends; gross.lemo
        // appends 1024 * 1024 bytes, putting it past 1 MB whatever the contract's own length.
        test::writeBytes(dir.filePath("null.lemo"), QByteArray(contract).replace('\r', '\0'));
        test::writeBytes(dir.filePath("gross.lemo"), contract + QByteArray(1024 * 1024, 'x'));
        // Fewer than the ten lines of a company template, so it is taken for a contract.
        qsizetype fiveLines = 0;
        // Each pass finds the next CRLF from the current offset and steps two bytes past it; for
        // lines "ab\r\ncd\r\n…" the offset goes 4, 8 and so on, ending at the byte count of five
        // whole lines.
        for (int i = 0; i < 5; ++i)
            fiveLines = contract.indexOf("\r\n", fiveLines) + 2;
        test::writeBytes(dir.filePath("kurz.lemo"), contract.left(fiveLines));
        // Splitting on '\n' leaves the '\r' on each piece, so "x\r" keeps the CRLF ending; index
        // 89 is the line the message calls 90.
        QList<QByteArray> lines = contract.split('\n');
        lines[89] = "x\r";
        test::writeBytes(dir.filePath("kaputt.lemo"), lines.join('\n'));
        const QString file = dir.filePath(relative);
        StartedProgram program({file});
        QCOMPARE(program.sink.messages.size(), 1);
        QCOMPARE(program.sink.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(program.sink.messages[0].title, QStringLiteral("Fehler"));
        // The expected text names the file with the platform's native separators, as the program
        // shows it.
        QCOMPARE(program.sink.messages[0].text,
                 QString(expected).replace(u"%1"_qs, QDir::toNativeSeparators(file)));
        QCOMPARE(program.app.shell().currentPage(), PageId::Main);
        QVERIFY(!program.printShown());
        // Not even the lines of the short or damaged file reach the pages.
        QCOMPARE(boxText(program.app, PageId::Betrieb, "txtFirmaName"), QString());
    }

    void unreadableFileSaysSo() {
        LEMO_SKIP_UNLESS_TESTABLE(test::Protection::UnreadableFile);
        QTemporaryDir dir;
        const QString file = dir.filePath("geheim.lemo");
        test::writeBytes(file, test::readBytes(kContracts + "/complete.lemo"));
        // Leaving only WriteOwner removes read permission for the owner; the next statement
        // restores it once the program has tried to open the file.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        StartedProgram program({file});
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(program.sink.texts(), QStringList{test::s("(Fehler 09) Der Vertrag konnte nicht geladen "
                                                           "werden.\nSie haben keine Leserechte für die "
                                                           "Datei „") +
                                                   QDir::toNativeSeparators(file) + test::s("“.")});
        QVERIFY(!program.printShown());
    }

    // Only parseProgramOptions runs here, with no application started; "--" ends option parsing,
    // so "-x.lemo" after it is a file, while two files or an unknown option leave the file empty
    // and set an error.
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<bool>("error");
        QTest::newRow("none") << QStringList{} << "" << false << false << false;
        QTest::newRow("file") << QStringList{"a.lemo"} << "a.lemo" << false << false << false;
        QTest::newRow("help") << QStringList{"--help"} << "" << true << false << false;
        QTest::newRow("short help") << QStringList{"-h"} << "" << true << false << false;
        QTest::newRow("version") << QStringList{"--version"} << "" << false << true << false;
        QTest::newRow("after --") << QStringList{"--", "-x.lemo"} << "-x.lemo" << false << false << false;
        QTest::newRow("two files") << QStringList{"a.lemo", "b.lemo"} << "" << false << false << true;
        QTest::newRow("unknown") << QStringList{"--gibtsnicht"} << "" << false << false << true;
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(bool, error);
        const ProgramOptions options = parseProgramOptions(QStringList{"lemo"} + arguments);
        QCOMPARE(options.file, file);
        QCOMPARE(options.help, help);
        QCOMPARE(options.version, version);
        QCOMPARE(!options.error.isEmpty(), error);
    }
};

// Creates the Qt application object and runs every private slot as a test, each data-driven one
// once per row.
QTEST_MAIN(OpenFileTest)
#include "tst_OpenFile.moc"
