// Renders every window of the program offscreen into build/screenshots/, so the look can be
// reviewed without a display: the main menu, every page the shell holds (filled from the sample
// contract), the message windows with sample content.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/RecordTransfer.h"
#include "ui/Application.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/Look.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"
#include "ui/windows/PrintedWindow.h"

#include <QDir>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

class tst_Screenshots : public QObject {
    Q_OBJECT

private slots:
    // The look is applied to the whole application before any window exists, so every screenshot
    // shows the program's styling.
    void initTestCase() { applyLook(*qApp); }

    void everyWindow() {
        test::TempFolders folders(true);
        test::RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        test::saveScreenshot(app.shell().window(), u"main-menu"_s);

        ContractRecord sample;
        // The sample contract goes into a record, and auslesen copies it into the shell's fields,
        // so the page screenshots show filled content.
        VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), sample);
        auslesen(sample, app.shell().fields());
        // Each page is paired with the file name suffix of its screenshot; for example Vertrag1
        // becomes "wizard-page3".
        const struct {
            PageId id;
            const char* name;
        } pages[] = {{PageId::Betrieb, "page1"},  {PageId::Azubi, "page2"},   {PageId::Vertrag1, "page3"},
                     {PageId::Vertrag2, "page4"}, {PageId::Antrag1, "page5"}, {PageId::Antrag2, "page6"},
                     {PageId::Ende, "ende"}};
        for (const auto& page : pages) {
            // A page the shell does not hold is skipped without a screenshot and without failing
            // the test.
            if (!app.shell().page(page.id))
                continue;
            app.shell().showPage(page.id);
            test::saveScreenshot(app.shell().window(), u"wizard-"_s + QString::fromLatin1(page.name));
        }

        frmMeld1& errors = app.shell().errors();
        // Three sample entries are added. The second holds a line break, so the window also shows
        // an entry that spans two lines.
        errors.appendLine(u"'Firma / Betrieb' fehlt"_s);
        errors.appendLine(u"PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein."_s);
        errors.appendLine(u"'Geburtsdatum' Jahr korrekt?"_s);
        errors.showWindow();
        test::saveScreenshot(errors, u"error-window"_s);

        // The hint window gets a sample title, a file name and a sample error line before it is
        // captured.
        app.shell().hint().openHint(u"Hinweise zum Feld 'Urlaubsdauer'"_s, u"urlaub.rtf"_s,
                                    u"(Fehler 33) Fehler beim Einlesen der Hinweisdatei!"_s);
        test::saveScreenshot(app.shell().hint(), u"hint-window"_s);
        app.shell().showHelp();
        test::saveScreenshot(app.shell().help(), u"help-window"_s);
    }

    // The message after a print from the closing page: the path of the finished contract, once
    // with the viewer open and once without a PDF viewer.
    void afterPrintMessage() {
        test::TempFolders folders(true);
        test::RecordingSink sink;
        Application app;
        // The opener captures this flag by reference, so changing it between loop passes changes
        // what the next print sees.
        bool viewer = true;
        app.setDocumentOpener([&](const QString&) { return viewer; });
        QVERIFY(app.start(QSize(1024, 768)));
        ContractRecord sample;
        VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), sample);
        auslesen(sample, app.shell().fields());
        app.shell().showPage(PageId::Ende);
        app.shell().window().show();
        // The first pass prints with the viewer reporting success and saves "after-print". It then
        // sets viewer to false, so the second pass captures the message for the no-viewer case.
        for (const char* name : {"after-print", "after-print-no-viewer"}) {
            // findChild returns null if the closing page has no cmdVertragErst button.
            test::press(app.shell().page(PageId::Ende)->findChild<HoverButton*>(u"cmdVertragErst"_s));
            QVERIFY(app.printedWindow().isVisible());
            test::saveScreenshot(app.printedWindow(), QString::fromLatin1(name));
            viewer = false;
        }
    }

    // The hover button in both modes, normal, hot (pointer over it) and disabled.
    void hoverButtonStates() {
        test::TempFolders folders(true);
        QWidget panel;
        // WA_StyledBackground makes the panel paint its style sheet background, so the buttons are
        // captured on that colour rather than on a transparent one.
        panel.setAttribute(Qt::WA_StyledBackground);
        panel.setStyleSheet(u"background: #F7F9FB;"_s);
        // One button of each mode: a picture button from makePictureButton, and a caption button
        // whose border style is set directly.
        HoverButton* picture = makePictureButton(&panel, u"cmdWeiter"_s, u"weiter"_s, u"Weiter"_s);
        auto* colour = new HoverButton(&panel);
        colour->setObjectName(u"cmdOk"_s);
        colour->setCaption(u"OK"_s);
        colour->setBorderStyle(1);
        colour->resize(120, 32);
        picture->move(10, 10);
        colour->move(10, 60);
        panel.resize(200, 110);
        panel.show();
        // Grabbing before the window is exposed could capture an empty picture.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        test::saveScreenshot(panel, u"hover-button-normal"_s);
        for (HoverButton* button : {picture, colour}) {
            // A synthetic enter event at local point (5, 5), sent straight to the button, makes it
            // hot without moving a real pointer. isHot confirms it took effect.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(button, &enter);
            QVERIFY(button->isHot());
        }
        test::saveScreenshot(panel, u"hover-button-hot"_s);
        for (HoverButton* button : {picture, colour}) {
            // Sending a Leave first clears the hot state, so the disabled screenshot shows only
            // the disabled look.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            button->setEnabled(false);
        }
        test::saveScreenshot(panel, u"hover-button-disabled"_s);
    }
};

QTEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"
