// The error, hint and help windows on the real widgets.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"
#include "ui/controls/ClickLabel.h"
#include "ui/controls/HoverButton.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QLabel>
#include <QTextBrowser>
#include <QtTest>
#include <QWindow>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {
QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi " + text + "\\par}";
}
QString shownText(QLabel* label) {
    return label->text();
}
} // namespace

class tst_MessageWindows : public QObject {
    Q_OBJECT

private slots:
    void errorListGrowsUntilClosed() {
        frmMeld1 window;
        QCOMPARE(window.windowTitle(), u"LEMO V06"_s);
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), u"Eingabefehler:"_s);
        QVERIFY(!window.anyErrors());
        window.appendLine("'Name' fehlt");
        window.appendLine("PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.");
        window.appendLine("'Ort' fehlt");
        window.showWindow();
        QVERIFY(window.isVisible());
        QVERIFY(window.anyErrors());
        auto* label = window.findChild<QLabel*>("Label2");
        QCOMPARE(shownText(label), u"'Name' fehlt\nPLZ ungültig!\nPostleitzahl muss eine 5-stellige "
                                   "Zahl sein.\n'Ort' fehlt\n"_s);
        // The same press again while the window is open: every line twice.
        window.appendLine("'Name' fehlt");
        QCOMPARE(window.message().count(u"'Name' fehlt"_s), 2);

        test::press(window.findChild<HoverButton*>("cmdOk"));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
        QCOMPARE(shownText(label), QString());

        window.appendLine("'Ort' fehlt");
        window.showWindow();
        QCOMPARE(window.message(), u"'Ort' fehlt\n"_s);
        test::press(window.findChild<ClickLabel*>("Label4"));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
    }

    void replaceTakesOverTheWholeList() {
        frmMeld1 window;
        window.appendLine("'Name' fehlt");
        window.replaceMessage("Bitte ein Datum im Format tt.mm.jjjj eingeben!");
        QCOMPARE(window.message(), u"Bitte ein Datum im Format tt.mm.jjjj eingeben!"_s);
        QVERIFY(window.anyErrors());
    }

    // A one-line message (a left date field) and the lines added after it stay apart.
    void appendAfterOneLineMessageStartsANewLine() {
        frmMeld1 window;
        window.replaceMessage("Bitte ein Datum im Format tt.mm.jjjj eingeben!");
        window.appendLine("'Ausbildungsdauer von' fehlt");
        QCOMPARE(window.message(),
                 u"Bitte ein Datum im Format tt.mm.jjjj eingeben!\n'Ausbildungsdauer von' fehlt\n"_s);
        window.clearList();
        QVERIFY(!window.anyErrors());
        QCOMPARE(window.findChild<QLabel*>("Label2")->text(), QString());
    }

    // Shown, the window has the keyboard: Return, Enter and Escape close it and empty the list.
    void keysCloseTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void keysCloseTheWindow() {
        QFETCH(int, key);
        QWidget main;
        main.resize(640, 480);
        main.show();
        QApplication::setActiveWindow(&main);
        frmMeld1 window(&main);
        window.appendLine("'Name' fehlt");
        window.showWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
    }

    // It opens centred over the window it belongs to, as a window of its own above it.
    void opensCentredOverItsWindow() {
        QWidget main;
        main.setGeometry(120, 90, 800, 570);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frmMeld1 window(&main);
        QVERIFY(window.isWindow());
        window.appendLine("'Name' fehlt");
        window.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offset = window.frameGeometry().center() - main.frameGeometry().center();
        // (A few pixels for rounding and the frame the platform adds.)
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
        // The window belongs to the main window: the platform keeps it above it.
        QCOMPARE(window.windowHandle()->transientParent(), main.windowHandle());
    }

    void titleBarCloseClearsTheList() {
        frmMeld1 window;
        window.appendLine("'Name' fehlt");
        window.showWindow();
        window.close();
        QVERIFY(!window.anyErrors());
    }

    void hintsReplaceEachOther() {
        TempFolders folders;
        test::writeBytes(folders.program() + "/hinweise/verk.rtf", rtf("Verk\\'fcrzung um Monate"));
        test::writeBytes(folders.program() + "/hinweise/urlaub.rtf", rtf("Urlaub der Jugendlichen"));
        RecordingSink sink;
        frmHinweis window;
        QCOMPARE(window.windowTitle(), u"Hinweis"_s);
        window.openHint("Hinweise zum Feld 'Verkürzung'", "verk.rtf", failure::Jahreszahlen);
        QVERIFY(window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Verkürzung'"_s);
        QVERIFY(window.textView()->toPlainText().contains(u"Verkürzung um Monate"_s));
        window.openHint("Hinweise zum Feld 'Urlaubsdauer'", "urlaub.rtf", failure::Jahreszahlen);
        QVERIFY(window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Urlaubsdauer'"_s);
        QVERIFY(window.textView()->toPlainText().contains(u"Urlaub der Jugendlichen"_s));
        QVERIFY(!window.textView()->toPlainText().contains(u"Verkürzung"_s));
        QVERIFY(window.textView()->isReadOnly());
        QVERIFY(sink.messages.isEmpty());
        test::press(window.okButton());
        QVERIFY(!window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Urlaubsdauer'"_s);
    }

    void missingHintFileIsReported() {
        TempFolders folders;
        RecordingSink sink;
        frmHinweis window;
        const QString error =
            u"(Fehler 36) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/arzt.rtf' im "
            "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
            "Falls diese Datei fehlt, bitte den LEMO V.07 neu installieren."_s;
        window.openHint("Hinweise zum Feld 'Ärztliche Untersuchung'", "arzt.rtf", error);
        QVERIFY(window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Ärztliche Untersuchung'"_s);
        QCOMPARE(sink.messages.size(), 1);
        QCOMPARE(sink.messages[0].text, error);
        QCOMPARE(sink.messages[0].title, u"Fehler"_s);
        QCOMPARE(sink.messages[0].icon, MsgIcon::Critical);
    }

    void helpIsReadAgainOnEveryActivation() {
        TempFolders folders;
        test::writeBytes(folders.program() + "/Hilfe.rtf", rtf("Erste Fassung"));
        RecordingSink sink;
        frmHilfe help;
        QWidget other;
        other.show();
        QCOMPARE(help.windowTitle(), u"Hilfe"_s);
        help.showWindow();
        QVERIFY(help.textView()->toPlainText().contains(u"Erste Fassung"_s));
        QApplication::setActiveWindow(&help);

        test::writeBytes(folders.program() + "/Hilfe.rtf", rtf("Zweite Fassung"));
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&help);
        QVERIFY(help.textView()->toPlainText().contains(u"Zweite Fassung"_s));
        QVERIFY(sink.messages.isEmpty());

        QFile::remove(folders.program() + "/Hilfe.rtf");
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&help);
        QCOMPARE(
            sink.texts(),
            QStringList{
                u"(Fehler 21) Die Hilfe-Datei 'Hilfe.rtf' im Programmverzeichnis fehlt oder kann "
                "nicht gelesen werden.\nFalls diese Datei fehlt, bitte den LEMO V.07 neu installieren."_s});
        test::press(help.closeMark());
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(tst_MessageWindows)
#include "tst_MessageWindows.moc"
