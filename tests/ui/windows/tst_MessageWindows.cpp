// The error, hint and help windows on the real widgets.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "refdata/FailureMessages.h"
#include "ui/controls/HoverButton.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"
#include "ui/windows/PrintedWindow.h"

#include <memory>
#include <QAccessible>
#include <QScreen>
#include <QScrollBar>

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QtTest>
#include <QWindow>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {
// Drives the program's small windows as real, shown widgets: the error list (frmMeld1) and the
// hint, help, printed and law-hint windows. The tests check their titles and texts, keyboard and
// title-bar closing, where they are placed, their accessibility roles and the errors they report.
// writeWindowTexts puts the RTF files that the hint and help windows load into a TempFolders
// program folder. openSmallWindow builds any of the windows over a plain QWidget acting as the
// main window, so data-driven rows can share one test body. RecordingSink collects reported
// messages with text, title and icon, and each test asserts that none, or exactly one, was raised.
QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi " + text + "\\par}";
}
// Reads what the label actually displays, as opposed to the window's own message() accessor, so
// tests catch the two drifting apart.
QString shownText(QLabel* label) {
    return label->text();
}

// The texts the hint and help windows read.
void writeWindowTexts(const TempFolders& folders) {
    // Written under hinweise/ because openHint is given only the bare file name. The \'fc hex
    // escape keeps the file ASCII, and hintsReplaceEachOther shows it read back as "Verkürzung".
    test::writeBytes(folders.program() + "/hinweise/verk.rtf", rtf("Verk\\'fcrzung"));
    test::writeBytes(folders.program() + "/Hilfe.rtf", rtf("Hilfe"));
}

// Opens a small window over main as the program does: "errors" (its entry leads to field),
// "hint", "help", "printed" or "law" ("Trotzdem weiter" sets wentOn).
std::unique_ptr<SmallWindow> openSmallWindow(const QString& which, QWidget& main, QWidget* field,
                                             bool& wentOn) {
    // The entry is tied to field, so closing the window can put the cursor there; oneCloseButton
    // checks that after a title-bar close.
    if (which == u"errors"_s) {
        auto* errors = new frmMeld1(&main);
        errors->appendLine("'Name' fehlt", field);
        errors->showWindow();
        return std::unique_ptr<SmallWindow>(errors);
    }
    if (which == u"hint"_s) {
        // openHint shows the window itself, so no showWindow call follows. The third argument is
        // the text reported when the file cannot be read, as missingHintFileIsReported shows with
        // its own error text.
        auto* hint = new frmHinweis(&main);
        hint->openHint("Hinweise zum Feld 'Verkürzung'", "verk.rtf", failure::Jahreszahlen);
        return std::unique_ptr<SmallWindow>(hint);
    }
    if (which == u"help"_s) {
        auto* help = new frmHilfe(&main);
        help->showWindow();
        return std::unique_ptr<SmallWindow>(help);
    }
    if (which == u"printed"_s) {
        // The callback accepts any path by returning true.
        auto* printed = new PrintedWindow([](const QString&) { return true; }, &main);
        printed->showPrinted(u"/tmp/Out_lemo07.pdf"_s, true);
        return std::unique_ptr<SmallWindow>(printed);
    }
    // Every value of which not matched above, "law" included, ends here. The callback writes
    // through a reference, so wentOn must outlive the returned window; callers keep it in their
    // own scope.
    auto* law = new frmGesetzHinweise(&main);
    law->showHints({u"Die Vergütung liegt unter der Mindestvergütung."_s}, [&wentOn] { wentOn = true; });
    // main is also the Qt parent. Callers declare the unique_ptr after main, so it is destroyed
    // first, and deleting a QObject removes it from its parent's children, which prevents a second
    // delete.
    return std::unique_ptr<SmallWindow>(law);
}
} // namespace

class tst_MessageWindows : public QObject {
    Q_OBJECT

private slots:
    // The list accumulates entries until it is closed. Closing by OK or by the title bar hides the
    // window and empties the list, so the next showing starts fresh.
    void errorListGrowsUntilClosed() {
        frmMeld1 window;
        QCOMPARE(window.windowTitle(), u"Fehlende Angaben"_s);
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), u"Eingabefehler:"_s);
        QVERIFY(!window.anyErrors());
        window.appendLine("'Name' fehlt");
        window.appendLine("PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein.");
        window.appendLine("'Ort' fehlt");
        window.showWindow();
        QVERIFY(window.isVisible());
        QVERIFY(window.anyErrors());
        auto* label = window.findChild<QLabel*>("Label2");
        // Every entry, the last included, ends in a newline in the label. A multi-line entry stays
        // one element in entries().
        QCOMPARE(shownText(label), u"'Name' fehlt\nPLZ ungültig!\nPostleitzahl muss eine 5-stellige "
                                   "Zahl sein.\n'Ort' fehlt\n"_s);
        QCOMPARE(
            window.entries(),
            (QStringList{u"'Name' fehlt"_s, u"PLZ ungültig!\nPostleitzahl muss eine 5-stellige Zahl sein."_s,
                         u"'Ort' fehlt"_s}));
        // The same press again while the window is open: every line twice.
        window.appendLine("'Name' fehlt");
        QCOMPARE(window.message().count(u"'Name' fehlt"_s), 2);

        // OK both hides the window and clears the list and the label; a plain hide would leave old
        // entries to reappear on the next showing.
        test::press(window.findChild<HoverButton*>("cmdOk"));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
        QCOMPARE(shownText(label), QString());

        // After the clear, only the new entry is shown, with no leftovers from before OK.
        window.appendLine("'Ort' fehlt");
        window.showWindow();
        QCOMPARE(window.message(), u"'Ort' fehlt\n"_s);
        test::closeFromTitleBar(&window);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
    }

    // replaceMessage discards earlier entries. anyErrors stays true because the replacing text is
    // not empty.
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
        // The replaced message has no trailing newline, so appendLine has to add one before its
        // entry; without it the two would run together on one line.
        QCOMPARE(window.message(),
                 u"Bitte ein Datum im Format tt.mm.jjjj eingeben!\n'Ausbildungsdauer von' fehlt\n"_s);
        // clearList empties the label as well as the list.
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
    // main is shown and made active first, so the error window parented to it can itself become
    // active and take the keyboard.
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
        // The key is only delivered to the window if focus is inside it, so this guards the
        // keyClick below.
        QVERIFY(window.isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.anyErrors());
    }

    // Screen readers meet it as an alert titled after the page, its entries as its description.
    void isAnAlertNamingThePage() {
        // Neither showing the window nor giving it a parent is needed for its title or accessible
        // interface.
        frmMeld1 window;
        // The page name is appended to the title after an en dash, as the comparison below shows.
        window.setPageName(u"Auszubildende/r"_s);
        window.appendLine("'Name' fehlt");
        window.appendLine("'Ort' fehlt");
        QCOMPARE(window.windowTitle(), u"Fehlende Angaben – Auszubildende/r"_s);
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&window);
        QVERIFY(alert);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QCOMPARE(alert->text(QAccessible::Name), u"Fehlende Angaben – Auszubildende/r"_s);
        // Unlike message(), the description has no trailing newline after the last entry.
        QCOMPARE(alert->text(QAccessible::Description), u"'Name' fehlt\n'Ort' fehlt"_s);
    }

    // It opens beside the window it belongs to, so the fields it names stay in sight; without
    // room beside it, it leaves the page's left half (captions and fields) uncovered. It is a
    // window of its own above the main window.
    void opensBesideItsWindow_data() {
        // The first two rows leave free space on one side of main. The third covers the rectangle,
        // so placement must fall back to keeping the left half clear.
        QTest::addColumn<QRect>("page");
        QTest::addColumn<bool>("roomBeside");
        QTest::newRow("room on the right") << QRect(0, 40, 360, 300) << true;
        QTest::newRow("room on the left") << QRect(430, 40, 360, 300) << true;
        QTest::newRow("screen filled") << QRect(0, 0, 800, 570) << false;
    }
    void opensBesideItsWindow() {
        QFETCH(QRect, page);
        QFETCH(bool, roomBeside);
        QWidget main;
        main.setGeometry(page);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        frmMeld1 window(&main);
        QVERIFY(window.isWindow());
        window.appendLine("'Name' fehlt");
        window.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect shown = window.frameGeometry();
        const QRect covered = main.frameGeometry();
        // With room, the two frames must not overlap at all. Without room, for the "screen filled"
        // row the frame centre x is (0+799)/2 = 399, so the window's left edge must be at 399 or
        // further right.
        if (roomBeside)
            QVERIFY2(
                !shown.intersects(covered),
                qPrintable(
                    u"%1,%2 %3x%4"_s.arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        else
            QVERIFY2(shown.left() >= covered.center().x(),
                     qPrintable(u"%1 %2"_s.arg(shown.left()).arg(covered.center().x())));
        // In every row the whole frame stays within the usable area of its screen.
        QVERIFY(window.screen()->availableGeometry().contains(shown));
        // The window belongs to the main window: the platform keeps it above it.
        QCOMPARE(window.windowHandle()->transientParent(), main.windowHandle());
    }

    // Hint, help, print and law-hint windows open centred over the main window, take the
    // keyboard and close with Escape.
    void smallWindowsBehave_data() {
        // The error window is left out because it opens beside its window, not centred over it.
        QTest::addColumn<QString>("which");
        QTest::newRow("hint") << u"hint"_s;
        QTest::newRow("help") << u"help"_s;
        QTest::newRow("printed") << u"printed"_s;
        QTest::newRow("law hints") << u"law"_s;
    }
    void smallWindowsBehave() {
        QFETCH(QString, which);
        TempFolders folders;
        writeWindowTexts(folders);
        RecordingSink sink;
        QWidget main;
        main.setGeometry(60, 50, 700, 500);
        main.show();
        QApplication::setActiveWindow(&main);
        QVERIFY(QTest::qWaitForWindowActive(&main));
        bool wentOn = false;
        // No field is needed here, so nullptr is passed.
        const std::unique_ptr<SmallWindow> window = openSmallWindow(which, main, nullptr, wentOn);
        // Only the law window is an alert carrying its hint text as the description; the other
        // windows are checked as dialogs further down.
        if (which == u"law"_s) {
            QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(window.get());
            QCOMPARE(alert->role(), QAccessible::AlertMessage);
            QVERIFY(alert->text(QAccessible::Description).contains(u"Mindestvergütung"_s));
        }
        QVERIFY(window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The difference between the two frame centres; a centred window gives (0,0).
        const QPoint offset = window->frameGeometry().center() - main.frameGeometry().center();
        // (A few pixels for rounding and the frame the platform adds.)
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
        // Polled, because focus can arrive only after further events are processed.
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
        if (which != u"law"_s)
            QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Dialog);
        // Escape goes to the focused widget inside the window, the way a user's key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        // An empty sink shows that each window found the texts written by writeWindowTexts.
        QVERIFY(sink.messages.isEmpty());
    }

    // Each small window has one close button, the one in its title bar; it does what OK does.
    void oneCloseButton_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("Eingabefehler") << u"errors"_s;
        QTest::newRow("Hinweis") << u"hint"_s;
        QTest::newRow("Hilfe") << u"help"_s;
        QTest::newRow("Vertrag erstellt") << u"printed"_s;
        QTest::newRow("Hinweis zum Gesetz") << u"law"_s;
    }
    void oneCloseButton() {
        QFETCH(QString, which);
        TempFolders folders;
        writeWindowTexts(folders);
        RecordingSink sink;
        QWidget main;
        // other sits 40 pixels lower so the two fields do not overlap. Focus is moved to other
        // before closing, so a return to field can only come from the window.
        auto* field = new QLineEdit(&main);
        auto* other = new QLineEdit(&main);
        other->move(0, 40);
        main.setGeometry(60, 50, 700, 500);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        bool wentOn = false;
        const std::unique_ptr<SmallWindow> window = openSmallWindow(which, main, field, wentOn);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The title bar offers a close button. The loop then checks that no child shows a × label
        // or is named "Schließen", which would be a second one.
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(child);
            QVERIFY2(!(label && label->text().contains(u'×')), qPrintable(child->objectName()));
            QVERIFY2(child->accessibleName() != u"Schließen"_s, qPrintable(child->objectName()));
        }
        other->setFocus();
        test::closeFromTitleBar(window.get());
        QTRY_VERIFY(!window->isVisible());
        // A title-bar close is not "Trotzdem weiter", so the law window's callback must not run.
        QVERIFY(!wentOn);
        if (which == u"errors"_s) {
            // As after OK: the list is empty and the cursor is in the field it named.
            QVERIFY(!static_cast<frmMeld1*>(window.get())->anyErrors());
            // Polled, since focus returns to the field only after the window has hidden.
            QTRY_COMPARE(QApplication::focusWidget(), field);
        }
        QVERIFY(sink.messages.isEmpty());
    }

    // A help read to its end opens at its top the next time.
    void helpOpensAtItsTop() {
        TempFolders folders;
        QByteArray lines;
        // Two hundred paragraphs make the text overflow, so the scroll bar gets a non-zero
        // maximum.
        for (int i = 1; i <= 200; ++i)
            lines += "Zeile " + QByteArray::number(i) + "\\par ";
        test::writeBytes(folders.program() + "/Hilfe.rtf", rtf(lines));
        RecordingSink sink;
        frmHilfe help;
        help.showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QScrollBar* bar = help.textView()->verticalScrollBar();
        // Polled because the scroll range becomes known only after the text is laid out.
        QTRY_VERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        // Scroll to the end, close with OK, reopen; the view must be back at the top.
        bar->setValue(bar->maximum());
        test::press(help.okButton());
        help.showWindow();
        QTRY_COMPARE(bar->value(), 0);
    }

    void titleBarCloseClearsTheList() {
        frmMeld1 window;
        window.appendLine("'Name' fehlt");
        window.showWindow();
        // close() goes through the same closing path as the title bar and clears the list without
        // OK.
        window.close();
        QVERIFY(!window.anyErrors());
    }

    void hintsReplaceEachOther() {
        TempFolders folders;
        // Two different hint files let the test see whether the second openHint leaves any of the
        // first text behind.
        test::writeBytes(folders.program() + "/hinweise/verk.rtf", rtf("Verk\\'fcrzung um Monate"));
        test::writeBytes(folders.program() + "/hinweise/urlaub.rtf", rtf("Urlaub der Jugendlichen"));
        RecordingSink sink;
        frmHinweis window;
        QCOMPARE(window.windowTitle(), u"Hinweis"_s);
        window.openHint("Hinweise zum Feld 'Verkürzung'", "verk.rtf", failure::Jahreszahlen);
        QVERIFY(window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Verkürzung'"_s);
        QVERIFY(window.textView()->toPlainText().contains(u"Verkürzung um Monate"_s));
        // Calling openHint on a visible window replaces both heading and text in place.
        window.openHint("Hinweise zum Feld 'Urlaubsdauer'", "urlaub.rtf", failure::Jahreszahlen);
        QVERIFY(window.isVisible());
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Urlaubsdauer'"_s);
        QVERIFY(window.textView()->toPlainText().contains(u"Urlaub der Jugendlichen"_s));
        QVERIFY(!window.textView()->toPlainText().contains(u"Verkürzung"_s));
        QVERIFY(window.textView()->isReadOnly());
        QVERIFY(sink.messages.isEmpty());
        test::press(window.okButton());
        QVERIFY(!window.isVisible());
        // OK hides the window but leaves the last heading as it was.
        QCOMPARE(window.heading()->text(), u"Hinweise zum Feld 'Urlaubsdauer'"_s);
    }

    // No hint file is written, so reading arzt.rtf fails. The window still opens with its heading
    // and reports the passed text exactly once, as a critical "Fehler" message.
    void missingHintFileIsReported() {
        TempFolders folders;
        RecordingSink sink;
        frmHinweis window;
        const QString error =
            u"(Fehler 36) Der Hinweis kann nicht angezeigt werden: Die Datei 'hinweise/arzt.rtf' im "
            "Programmverzeichnis fehlt oder kann nicht gelesen werden.\n"
            "Falls diese Datei fehlt, bitte LEMO neu installieren."_s;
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
        // The help window must be active first, so that switching to other and back counts as a
        // new activation that rereads the file.
        QApplication::setActiveWindow(&help);

        test::writeBytes(folders.program() + "/Hilfe.rtf", rtf("Zweite Fassung"));
        QApplication::setActiveWindow(&other);
        // Each re-activation reads Hilfe.rtf again, so the rewritten second text is shown without
        // reopening the window.
        QApplication::setActiveWindow(&help);
        QVERIFY(help.textView()->toPlainText().contains(u"Zweite Fassung"_s));
        QVERIFY(sink.messages.isEmpty());

        // With the file gone, the next activation reports error 21 exactly once.
        QFile::remove(folders.program() + "/Hilfe.rtf");
        QApplication::setActiveWindow(&other);
        QApplication::setActiveWindow(&help);
        QCOMPARE(
            sink.texts(),
            QStringList{u"(Fehler 21) Die Hilfe-Datei 'Hilfe.rtf' im Programmverzeichnis fehlt oder kann "
                        "nicht gelesen werden.\nFalls diese Datei fehlt, bitte LEMO neu installieren."_s});
        test::closeFromTitleBar(&help);
        QVERIFY(!help.isVisible());
    }
};

QTEST_MAIN(tst_MessageWindows)
#include "tst_MessageWindows.moc"
