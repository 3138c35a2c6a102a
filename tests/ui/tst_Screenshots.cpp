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

#include <QDir>
#include <QtTest>

using namespace lemo;

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyLook(*qApp); }

    void everyWindow() {
        test::TempFolders folders(true);
        test::RecordingSink sink;
        Application app;
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        test::saveScreenshot(app.shell().window(), QStringLiteral("main-menu"));

        ContractRecord sample;
        VertragLaden(QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo"), sample);
        auslesen(sample, app.shell().fields());
        const struct {
            PageId id;
            const char* name;
        } pages[] = {{PageId::Betrieb, "page1"},  {PageId::Azubi, "page2"},   {PageId::Vertrag1, "page3"},
                     {PageId::Vertrag2, "page4"}, {PageId::Antrag1, "page5"}, {PageId::Antrag2, "page6"},
                     {PageId::Ende, "ende"}};
        for (const auto& page : pages) {
            if (!app.shell().page(page.id))
                continue;
            app.shell().showPage(page.id);
            test::saveScreenshot(app.shell().window(),
                                 QStringLiteral("wizard-") + QString::fromLatin1(page.name));
        }

        frmMeld1& errors = app.shell().errors();
        errors.appendLine(QStringLiteral("'Firma / Betrieb' fehlt"));
        errors.appendLine(
            QStringLiteral("PLZ ungültig!\nPostleitzahl Firma / Betrieb muss eine 5-stellige Zahl sein."));
        errors.appendLine(QStringLiteral("'Geburtsdatum' Jahr korrekt?"));
        errors.showWindow();
        test::saveScreenshot(errors, QStringLiteral("error-window"));

        app.shell().hint().openHint(QStringLiteral("Hinweise zum Feld 'Urlaubsdauer'"),
                                    QStringLiteral("urlaub.rtf"),
                                    QStringLiteral("(Fehler 33) Fehler beim Einlesen der Hinweisdatei!"));
        test::saveScreenshot(app.shell().hint(), QStringLiteral("hint-window"));
        app.shell().showHelp();
        test::saveScreenshot(app.shell().help(), QStringLiteral("help-window"));
    }

    // The hover button in both modes, normal, hot (pointer over it) and disabled.
    void hoverButtonStates() {
        test::TempFolders folders(true);
        QWidget panel;
        panel.setAttribute(Qt::WA_StyledBackground);
        panel.setStyleSheet(QStringLiteral("background: #F7F9FB;"));
        HoverButton* picture = makePictureButton(&panel, QStringLiteral("cmdWeiter"),
                                                 QStringLiteral("weiter"), QStringLiteral("Weiter"));
        auto* colour = new HoverButton(&panel);
        colour->setObjectName(QStringLiteral("cmdOk"));
        colour->setCaption(QStringLiteral("OK"));
        colour->setBorderStyle(1);
        colour->resize(120, 32);
        picture->move(10, 10);
        colour->move(10, 60);
        panel.resize(200, 110);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        test::saveScreenshot(panel, QStringLiteral("hover-button-normal"));
        for (HoverButton* button : {picture, colour}) {
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
            QApplication::sendEvent(button, &enter);
            QVERIFY(button->isHot());
        }
        test::saveScreenshot(panel, QStringLiteral("hover-button-hot"));
        for (HoverButton* button : {picture, colour}) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            button->setEnabled(false);
        }
        test::saveScreenshot(panel, QStringLiteral("hover-button-disabled"));
    }
};

QTEST_MAIN(ScreenshotsTest)
#include "tst_Screenshots.moc"
