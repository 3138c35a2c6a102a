// Pictures of the program's real windows for review, rendered offscreen into build/screenshots/
// (<name>.png and, as on a screen at 200 %, <name>@2x.png): `cmake --build build --target
// screenshots`. Each picture is one function below that starts the program, brings its windows
// into the state to show as a user would, and hands the window to the camera; a new picture is a
// new function added to kPictures.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"
#include "support/UpdateFixture.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"
#include "ui/windows/frmUpdate.h"
#include "ui/windows/PrintedWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

using namespace lemo;
using namespace lemo::test;
using namespace Qt::StringLiterals;

namespace {

// Writes the pictures and remembers whether one failed.
class Camera {
public:
    void shoot(QWidget& widget, const QString& name) {
        if (const QString error = writeScreenshot(widget, name); !error.isEmpty())
            report(error);
    }
    void report(const QString& problem) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        failed_ = true;
    }
    // Every page of a PDF as <name>-<n>.png, as pdftoppm renders it for a reader.
    void shootPdf(const QString& pdf, const QString& name) {
        int code = -1;
        runTool(u"pdftoppm"_s,
                {u"-r"_s, u"70"_s, u"-png"_s, pdf, QStringLiteral(LEMO_SCREENSHOT_DIR "/") + name}, &code);
        if (code != 0)
            report(name + u": pdftoppm could not render "_s + pdf);
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

// The desktop program on a copy of the built program folder and an empty data folder, main menu
// shown; message boxes are recorded instead of shown. "today" is the given day, if any.
struct Program : ProgramSandbox {
    explicit Program(const QDate& today = {}, const QSize& screen = QSize(1024, 768)) {
        setToday(today);
        app.start(screen);
        app.showMainMenu();
    }
    ~Program() { setToday({}); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Shell& shell() { return app.shell(); }
    QWidget& window() { return app.shell().window(); }
    // Shows the page and returns it.
    ShellPage& show(PageId id) {
        app.shell().showPage(id);
        return *app.shell().page(id);
    }

    Application app;
};

void mainMenu(Camera& camera) {
    Program program;
    camera.shoot(program.window(), u"main-menu"_s);
}

// Every page filled from the sample contract.
void wizardPages(Camera& camera) {
    Program program;
    ContractRecord sample;
    VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), sample);
    auslesen(sample, program.shell().fields());
    const std::pair<PageId, const char*> pages[] = {{PageId::Betrieb, "page1"},  {PageId::Azubi, "page2"},
                                                    {PageId::Vertrag1, "page3"}, {PageId::Vertrag2, "page4"},
                                                    {PageId::Antrag1, "page5"},  {PageId::Antrag2, "page6"},
                                                    {PageId::Ende, "ende"}};
    for (const auto& [id, name] : pages) {
        program.show(id);
        camera.shoot(program.window(), u"wizard-"_s + QString::fromLatin1(name));
    }
}

void errorWindow(Camera& camera) {
    Program program;
    frmMeld1& errors = program.shell().errors();
    errors.appendLine(u"'Firma / Betrieb' fehlt"_s);
    errors.appendLine(u"PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein."_s);
    errors.appendLine(u"'Geburtsdatum' Jahr korrekt?"_s);
    errors.showWindow();
    camera.shoot(errors, u"error-window"_s);
}

// The apprentice page after "Weiter" with gaps: the faulty fields framed, the empty mandatory
// ones dashed, the error window beside the page as on a screen with room for both.
void errorsAtTheFields(Camera& camera) {
    Program program(QDate(2026, 3, 15));
    program.window().resize(800, 570);
    ShellPage& page = program.show(PageId::Azubi);
    enter(page, {u"txtAzubiName=Muster"_s, u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Hauptstraße"_s,
                 u"txtAzubiPLZ=0106"_s, u"txtAzubiGebD=12.05.2009"_s});
    press(need<HoverButton>(page, u"cmdWeiter"_s));
    frmMeld1& errors = program.shell().errors();
    if (!errors.isVisible())
        camera.report(u"errors at the fields: no error window"_s);
    QApplication::processEvents();
    const QPixmap pagePicture = program.window().grab();
    const QPixmap errorPicture = errors.grab();
    constexpr int gap = 12;
    constexpr int drop = 40;
    QPixmap desk(pagePicture.width() + gap + errorPicture.width(),
                 std::max(pagePicture.height(), drop + errorPicture.height()));
    desk.fill(QColor(0x5D, 0x6D, 0x7E));
    QPainter painter(&desk);
    painter.drawPixmap(0, 0, pagePicture);
    painter.drawPixmap(pagePicture.width() + gap, drop, errorPicture);
    painter.end();
    QLabel shown;
    shown.setPixmap(desk);
    shown.resize(desk.size());
    camera.shoot(shown, u"errors-at-the-fields"_s);
}

// At 200 % on a 1920 x 1080 screen (960 x 540 logical pixels) the window fits and the page
// scrolls.
void smallScreen(Camera& camera) {
    Program program({}, QSize(960, 540));
    program.show(PageId::Betrieb);
    program.window().show();
    camera.shoot(program.window(), u"screen-960x540"_s);
}

void hintWindow(Camera& camera) {
    Program program;
    program.shell().hint().openHint(u"Hinweise zum Feld 'Urlaubsdauer'"_s, u"urlaub.rtf"_s,
                                    u"(Fehler 33) Fehler beim Einlesen der Hinweisdatei!"_s);
    camera.shoot(program.shell().hint(), u"hint-window"_s);
}

void helpWindow(Camera& camera) {
    Program program;
    program.shell().showHelp();
    camera.shoot(program.shell().help(), u"help-window"_s);
}

// A picture button and one without pictures (its caption shows): normal, hot (the pointer over
// the one, the focus on the other) and disabled.
void hoverButtons(Camera& camera) {
    ProgramSandbox sandbox;
    QWidget panel;
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.setStyleSheet(u"background: #F7F9FB;"_s);
    HoverButton* picture = makePictureButton(&panel, u"cmdWeiter"_s, u"weiter"_s, u"Weiter"_s);
    auto* caption = new HoverButton(&panel);
    caption->setText(u"OK"_s);
    caption->resize(120, 32);
    picture->move(10, 10);
    caption->move(10, 60);
    auto* away = new QWidget(&panel); // takes the focus while the buttons look normal
    away->setFocusPolicy(Qt::StrongFocus);
    away->setGeometry(150, 100, 1, 1);
    panel.resize(200, 110);
    panel.show();
    panel.activateWindow();
    if (!QTest::qWaitForWindowActive(&panel))
        camera.report(u"hover buttons: the window did not become active"_s);
    away->setFocus();
    QTest::mouseMove(panel.windowHandle(), QPoint(190, 5));
    camera.shoot(panel, u"hover-button-normal"_s);
    QTest::mouseMove(panel.windowHandle(), picture->geometry().center());
    caption->setFocus();
    camera.shoot(panel, u"hover-button-hot"_s);
    QTest::mouseMove(panel.windowHandle(), QPoint(190, 5));
    picture->setEnabled(false);
    caption->setEnabled(false);
    camera.shoot(panel, u"hover-button-disabled"_s);
}

void page1(Camera& camera) {
    Program program;
    enter(program.show(PageId::Betrieb),
          {u"txtFirmaName=Bäckerei Groß"_s, u"txtFirmaAusb=Groß, Anna"_s, u"txtFirmaStr=Hauptstraße"_s,
           u"txtfirmaNr=5"_s, u"txtFirmaPLZ=01067"_s, u"txtFirmaOrt=Dresden"_s,
           u"txtFirmaTelFAX=0351 4567890 / 0351 4567891"_s, u"txtFirmaEMail=info@baeckerei-gross.de"_s,
           u"txtAusbstStr=Werkstraße 12"_s, u"txtAusbstPLZ=01069"_s, u"txtAusbstOrt=Dresden"_s});
    camera.shoot(program.window(), u"page1"_s);
}

// An apprentice under 18, so the legal representative's block shows.
void page2(Camera& camera) {
    Program program(QDate(2026, 3, 15));
    enter(program.show(PageId::Azubi),
          {u"txtAzubiName=Muster"_s, u"txtAzubiVorname=Max"_s, u"txtAzubiStr=Hauptstraße"_s,
           u"txtAzubiNr=5"_s, u"txtAzubiPLZ=01067"_s, u"txtAzubiOrt=Dresden"_s, u"optM"_s,
           u"txtAzubiGebD=12.05.2009"_s, u"txtAzubiTel=0351 7654321"_s, u"txtAzubiGVName=Muster, Eva"_s,
           u"txtAzubiGVStr=Hauptstraße"_s, u"txtAzubiGVNr=5"_s, u"txtAzubiGVPLZ=01067"_s,
           u"txtAzubiGVOrt=Dresden"_s, u"txtAzubiGVTel=0351 123"_s});
    camera.shoot(program.window(), u"page2"_s);
}

// A shortened contract with its reasons, then the calendar open.
void page3(Camera& camera) {
    Program program(QDate(2007, 6, 15));
    program.window().resize(800, 570);
    ShellPage& page = program.show(PageId::Vertrag1);
    enter(page, {u"txtV1Ausb=Tischler/-in"_s, u"txtV1Fach=Möbelbau"_s, u"optV1Ad2"_s, u"txtV1Ausbdauer=6"_s,
                 u"txtV1Grund1=Holzmechaniker (abgebrochen)"_s, u"txtV1Grund3=Fachhochschulreife"_s,
                 u"txtV1von=01.08.2007"_s});
    camera.shoot(program.window(), u"page3"_s);
    press(need<ClickLabel>(page, u"Image6"_s));
    camera.shoot(program.window(), u"page3-calendar"_s);
}

// The occupation list offered while typing: the popup is a window of its own, drawn here over the
// page where it opens.
void occupationPopup(Camera& camera) {
    Program program(QDate(2026, 6, 15));
    program.window().resize(800, 570);
    ShellPage& page = program.show(PageId::Vertrag1);
    program.window().activateWindow();
    if (!QTest::qWaitForWindowActive(&program.window())) {
        camera.report(u"occupation popup: the window did not become active"_s);
        return;
    }
    auto* occupation = need<QLineEdit>(page, u"txtV1Ausb"_s);
    type(occupation, u"mechatron"_s);
    QWidget* popup = occupation->completer() ? occupation->completer()->popup() : nullptr;
    if (!popup || !popup->isVisible()) {
        camera.report(u"occupation popup: not shown"_s);
        return;
    }
    QApplication::processEvents();
    QPixmap picture = program.window().grab();
    QPainter painter(&picture);
    painter.drawPixmap(program.window().mapFromGlobal(popup->window()->mapToGlobal(QPoint(0, 0))),
                       popup->window()->grab());
    painter.end();
    QLabel composed;
    composed.setPixmap(picture);
    composed.resize(picture.size());
    camera.shoot(composed, u"page3-occupation-popup"_s);
}

// Page 3 filled as far as page 4 needs it: a three-year contract from start.
void contractFrom(Program& program, const QString& start) {
    enter(program.show(PageId::Vertrag1),
          {u"txtV1Ausb=Tischler/-in"_s, u"optV1Ad2"_s, u"txtV1von="_s + start});
}

// Probation, allowances, hours and a vacation of days in each year.
void fillPage4(Program& program, const QStringList& allowances, const QString& days) {
    ShellPage& page = program.show(PageId::Vertrag2);
    QStringList entries{u"optprobe3"_s, u"txttaegl=8"_s, u"txtwoechentl=40"_s};
    for (int n = 1; n <= allowances.size(); ++n)
        entries << u"txtAJ%1V=%2"_s.arg(n).arg(allowances.at(n - 1));
    for (int row = 1; row <= 5; ++row)
        if (!need<QLineEdit>(page, n("txtuj", row))->text().isEmpty())
            entries << n("txtuw", row) + u'=' + days;
    enter(page, entries);
}

void page4(Camera& camera) {
    Program program(QDate(2007, 6, 15));
    program.window().resize(800, 570);
    contractFrom(program, u"01.08.2007"_s);
    fillPage4(program, {u"480"_s, u"520"_s, u"580"_s}, u"25"_s);
    enter(*program.shell().page(PageId::Vertrag2), {u"txtAJ4V="_s, u"txtuw1=12"_s, u"txtua2=20"_s,
                                                    u"txtSV1=Übernahme der Fahrtkosten zur Berufsschule"_s,
                                                    u"txtSV2=Arbeitskleidung wird gestellt"_s});
    camera.shoot(program.window(), u"page4"_s);
}

// Pay below the legal minimum, a long day for a minor and a short vacation: three hints.
void lawHintWindow(Camera& camera) {
    Program program(QDate(2026, 6, 15));
    program.shell().fields().page(2).setText(u"txtAzubiGebD"_s, u"14.03.2010"_s);
    contractFrom(program, u"01.08.2026"_s);
    fillPage4(program, {u"700"_s, u"900"_s, u"1.000"_s}, u"30"_s);
    ShellPage& page = *program.shell().page(PageId::Vertrag2);
    enter(page, {u"txttaegl=8,5"_s, u"txtuw2="_s, u"txtua2=20"_s});
    press(program.shell().page(PageId::Vertrag2)->findChild<HoverButton*>(u"cmdWeiter"_s));
    camera.shoot(program.shell().lawHints(), u"law-hint-window"_s);
}

// An occupation that is not listed: the hint window suggests the listed name as a button.
void occupationSuggestions(Camera& camera) {
    Program program(QDate(2026, 6, 15));
    ShellPage& page = program.show(PageId::Vertrag1);
    enter(page, {u"txtV1Ausb=Schreinerin"_s, u"optV1Ad2"_s, u"txtV1von=01.08.2026"_s});
    press(page.findChild<HoverButton*>(u"cmdWeiter"_s));
    if (!program.shell().lawHints().isVisible()) {
        camera.report(u"occupation suggestions: no hint window"_s);
        return;
    }
    camera.shoot(program.shell().lawHints(), u"law-hint-occupation-suggestions"_s);
}

void page5(Camera& camera) {
    Program program(QDate(2008, 8, 1));
    program.shell().fields().page(1).setText(u"txtFirmaAusb"_s, u"Schreiner, Karl"_s);
    ShellPage& page = program.show(PageId::Antrag1);
    enter(page, {u"txtKH=Kreishandwerkerschaft Musterkreis"_s, u"txtAusbGeb=14.05.1962"_s,
                 u"txtAusbGebName=Holzer"_s, u"optM"_s, u"txtAnzahlB=14"_s, u"txtAnzahlFach=6"_s,
                 u"txtAnzahlAzubi=2"_s});
    press(need<QCheckBox>(page, u"chkStaatDeutsch"_s));
    enter(page,
          {u"optArztJa"_s, u"txtBSchuleName=Berufsbildende Schulen II"_s, u"txtBSchuleOrt=Musterstadt"_s});
    camera.shoot(program.window(), u"page5"_s);
}

void page6(Camera& camera) {
    Program program;
    ShellPage& page = program.show(PageId::Antrag2);
    enter(page, {u"optSch3"_s, u"txtAKlasse=10"_s});
    press(need<QCheckBox>(page, u"chkBV4"_s));
    press(need<QCheckBox>(page, u"chkVorBA3"_s));
    enter(page, {u"txtAbgebrBAb=Bäcker"_s, u"optOeffFoeJ"_s});
    press(need<QCheckBox>(page, u"chkOeffFoe2"_s));
    camera.shoot(program.window(), u"page6"_s);
}

void closingPage(Camera& camera) {
    Program program;
    program.show(PageId::Ende);
    camera.shoot(program.window(), u"ende"_s);
}

// The message after a print from the closing page: the finished contract's path, once with the
// viewer open and once without a PDF viewer.
// The sample contract on the closing page of a started program, ready to print.
void sampleOnClosingPage(Application& app) {
    app.start(QSize(1024, 768));
    ContractRecord sample;
    VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), sample);
    auslesen(sample, app.shell().fields());
    app.shell().showPage(PageId::Ende);
    app.shell().window().show();
}

void afterPrint(Camera& camera) {
    ProgramSandbox sandbox;
    Application app;
    bool viewer = true;
    app.setDocumentOpener([&](const QString&) { return viewer; });
    sampleOnClosingPage(app);
    for (const QString& name : {u"after-print"_s, u"after-print-no-viewer"_s}) {
        press(app.shell().page(PageId::Ende)->findChild<HoverButton*>(u"cmdVertragErst"_s));
        if (!app.printedWindow().isVisible()) {
            camera.report(name + u": no message after the print"_s);
            return;
        }
        camera.shoot(app.printedWindow(), name);
        viewer = false;
    }
    camera.shootPdf(sandbox.folders.data() + u"/vertrag/Ausbildungsvertrag_Müller_Lena_2026-08-01.pdf"_s,
                    u"print-complete"_s);
}

// The preview of the finished contract, opened from the message after the print.
void printPreview(Camera& camera) {
    ProgramSandbox sandbox;
    Application app;
    app.setDocumentOpener([](const QString&) { return true; });
    sampleOnClosingPage(app);
    press(app.shell().page(PageId::Ende)->findChild<HoverButton*>(u"cmdVertragErst"_s));
    WhenModal<QPrintPreviewDialog> preview([&](QPrintPreviewDialog& dialog) {
        dialog.resize(900, 760);
        settleLayouts();
        camera.shoot(dialog, u"print-preview"_s);
        dialog.reject();
    });
    press(app.printedWindow().findChild<HoverButton*>(u"cmdVorschau"_s));
    if (!preview.seen)
        camera.report(u"print-preview: the preview did not open"_s);
}

// The update window as it waits for the server, while it downloads, and after a failed download.
void updateWindow(Camera& camera) {
    // Generous: the pictures are made on busy build machines too.
    constexpr int kPatienceMs = 60000;
    const auto run = [&](const test::HttpAnswer& answer, const QString& name,
                         const std::function<bool(frmUpdate&)>& ready) {
        test::UpdateFixture f;
        test::RecordingSink sink;
        f.server.answer(test::kPackagePath, answer);
        frmUpdate window([&f] { return f.config; });
        window.returnToMainMenu = [] {};
        window.showWindow();
        if (!QTest::qWaitFor([&] { return ready(window); }, kPatienceMs)) {
            camera.report(name + u": the window never reached its state"_s);
            return;
        }
        camera.shoot(window, name);
        window.cancelDownload();
    };
    test::HttpAnswer silent;
    silent.silent = true;
    run(silent, u"update-window-waiting"_s,
        [](frmUpdate& w) { return w.statusLine()->text() == u"Download gestartet."_s; });
    run(test::HttpAnswer::slowly(QByteArray(200000, 'x'), 2000, 20), u"update-window-progress"_s,
        [](frmUpdate& w) { return w.progressBar()->value() > 40000; });
    run(test::HttpAnswer(404), u"update-window-failed"_s,
        [](frmUpdate& w) { return w.statusLine()->text() == u"Download nicht beendet!"_s; });
}

// The empty forms the print-out fills.
void emptyForms(Camera& camera) {
    for (const QString form : {u"lemo07"_s, u"lemo07e"_s})
        camera.shootPdf(builtProgramFile(form + u".pdf"_s), u"print-form-"_s + form);
}

using Picture = void (*)(Camera&);
constexpr Picture kPictures[] = {mainMenu,
                                 wizardPages,
                                 errorWindow,
                                 errorsAtTheFields,
                                 smallScreen,
                                 hintWindow,
                                 helpWindow,
                                 hoverButtons,
                                 page1,
                                 page2,
                                 page3,
                                 occupationPopup,
                                 page4,
                                 lawHintWindow,
                                 occupationSuggestions,
                                 page5,
                                 page6,
                                 closingPage,
                                 afterPrint,
                                 printPreview,
                                 updateWindow,
                                 emptyForms};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyLook(app);
    Camera camera;
    for (const Picture picture : kPictures)
        picture(camera);
    std::printf("%s\n", LEMO_SCREENSHOT_DIR);
    return camera.failed() ? 1 : 0;
}
