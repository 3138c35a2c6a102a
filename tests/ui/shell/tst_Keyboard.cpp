// The program by keyboard alone: where the focus is when a page appears, Tab order, mnemonics
// and the names screen readers announce.
#include "support/TestSupport.h"

#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellPage.h"
#include "ui/windows/frmHilfe.h"
#include "ui/windows/frmHinweis.h"
#include "ui/windows/frmMeld1.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace lemo;

namespace {
struct Program : test::ProgramSandbox {
    Application app;
    Program() {
        app.start(QSize(1024, 768));
        app.showMainMenu();
        QApplication::setActiveWindow(&app.shell().window());
    }
    MainWindow& window() const { return app.shell().window(); }
    ShellPage& page(PageId id) const { return *app.shell().page(id); }
};

// Keys as the keyboard sends them: to the window, which hands them to its focus widget.
void typeIntoWindow(QWidget& window, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void pressInWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<none>");
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        setFileDialogHook({});
        setToday({});
    }

    // Keys pressed at once after a page appears land in its first field; on page 1 the space
    // bar no longer reaches "Zurück" (which would ask to reset everything).
    void typingRightAfterEachPageSwitch_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("firstField");
        QTest::newRow("1") << 1 << "txtFirmaName";
        QTest::newRow("2") << 2 << "txtAzubiName";
        QTest::newRow("3") << 3 << "txtV1Ausb";
        QTest::newRow("4") << 4 << "optprobe1";
        QTest::newRow("5") << 5 << "txtHWK";
        QTest::newRow("6") << 6 << "optSch1";
    }
    void typingRightAfterEachPageSwitch() {
        QFETCH(int, page);
        QFETCH(QString, firstField);
        Program program;
        // A filled first field keeps its text: typing adds to it instead of replacing it.
        auto* filled = program.page(inputPage(page)).findChild<QLineEdit*>(firstField);
        if (filled && filled->text().isEmpty())
            filled->setText(test::s("Müller"));
        const QString before = filled ? filled->text() : QString();
        // Arrive from the neighbouring page whose own field had the focus, in the active window.
        program.app.shell().showPage(inputPage(page == 1 ? 2 : page - 1));
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        program.app.shell().showPage(inputPage(page));
        QCOMPARE(focusName(), firstField);
        QWidget* field = QApplication::focusWidget();
        QVERIFY(program.page(inputPage(page)).isAncestorOf(field));
        if (auto* box = qobject_cast<QLineEdit*>(field)) {
            QVERIFY(!box->hasSelectedText());
            typeIntoWindow(program.window(), test::s(" Größe"));
            QCOMPARE(box->text(), before + test::s(" Größe"));
        } else {
            auto* option = qobject_cast<QRadioButton*>(field);
            QVERIFY(option);
            pressInWindow(program.window(), Qt::Key_Space);
            QVERIFY(option->isChecked());
        }
        QCOMPARE(program.app.shell().currentPage(), inputPage(page));
        for (const QString& text : program.sink.texts())
            QVERIFY2(!text.contains(test::s("zurückgesetzt")), qPrintable(text));
    }

    void mainMenuStartsOnItsFirstButton() {
        Program program;
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        QCOMPARE(focusName(), QStringLiteral("cmdStart"));
        pressInWindow(program.window(), Qt::Key_Return);
        QCOMPARE(program.app.shell().currentPage(), PageId::Betrieb);
        QCOMPARE(focusName(), QStringLiteral("txtFirmaName"));
    }

    // However the main menu's "Neuer Vertrag" is pressed from the keyboard, the typing that
    // follows goes into the company page's first field, blanks included.
    void newContractFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void newContractFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Program program;
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        QCOMPARE(focusName(), QStringLiteral("cmdStart"));
        pressInWindow(program.window(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(program.app.shell().currentPage(), PageId::Betrieb);
        QCOMPARE(focusName(), QStringLiteral("txtFirmaName"));
        typeIntoWindow(program.window(), test::s("Bäckerei Sonnenschein"));
        QCOMPARE(program.page(PageId::Betrieb).findChild<QLineEdit*>("txtFirmaName")->text(),
                 test::s("Bäckerei Sonnenschein"));
        QCOMPARE(program.app.shell().currentPage(), PageId::Betrieb);
        QVERIFY(program.sink.messages.isEmpty());
    }

    // Every hint is reachable from the keyboard: F1 in one of its fields opens it.
    void f1OpensTheFieldsHint_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("title");
        QTest::newRow("representative") << 2 << "txtAzubiGVPLZ"
                                        << "Hinweise zum Feld 'gesetzlicher Vertreter'";
        QTest::newRow("shortening") << 3 << "txtV1Ausbdauer" << test::s("Hinweise zum Feld 'Verkürzung'");
        QTest::newRow("allowance") << 4 << "txtAJ2V" << test::s("Hinweise zum Feld 'Ausbildungsvergütung'");
        QTest::newRow("vacation") << 4 << "txtua3"
                                  << "Hinweise zum Feld 'Urlaubsdauer'";
        QTest::newRow("other agreements") << 4 << "txtSV2"
                                          << "Hinweise zum Feld 'sonstige Vereinbarungen'";
        QTest::newRow("medical examination")
            << 5 << "optArztNein" << test::s("Hinweise zum Feld 'Ärztliche Untersuchung'");
    }
    void f1OpensTheFieldsHint() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, title);
        setToday(QDate(2026, 7, 1));
        Program program;
        // The representative's fields show for a minor; page 4 takes its years from page 3.
        program.app.shell().fields().page(2).setText("txtAzubiGebD", "01.01.2015");
        program.app.shell().fields().page(3).setText("txtV1von", "01.08.2026");
        program.app.shell().fields().page(3).setText("txtV1bis", "31.07.2029");
        program.app.shell().showPage(inputPage(page));
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        QWidget* target = program.page(inputPage(page)).findChild<QWidget*>(field);
        QVERIFY(target && target->isVisible());
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(focusName(), field);
        QVERIFY(!program.app.shell().hint().isVisible());
        pressInWindow(program.window(), Qt::Key_F1);
        QVERIFY(program.app.shell().hint().isVisible());
        QCOMPARE(program.app.shell().hint().heading()->text(), title);
        QVERIFY(program.sink.messages.isEmpty());
        // F1 elsewhere opens no hint.
        program.app.shell().hint().hide();
        program.page(inputPage(page)).findChild<QWidget*>(page == 3 ? "txtV1Ausb" : "cmdZurueck")->setFocus();
        pressInWindow(program.window(), Qt::Key_F1);
        QVERIFY(!program.app.shell().hint().isVisible());
    }

    // Alt and the marked letter press the current page's button, never one of a hidden page.
    void mnemonicsPressTheButtons_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expectedPage");
        QTest::newRow("menu N: new contract") << 0 << int(Qt::Key_N) << 1;
        QTest::newRow("page 2 Z: back") << 2 << int(Qt::Key_Z) << 1;
        QTest::newRow("page 4 Z: back") << 4 << int(Qt::Key_Z) << 3;
        QTest::newRow("page 6 Z: back") << 6 << int(Qt::Key_Z) << 5;
        QTest::newRow("page 3 W: errors, stays") << 3 << int(Qt::Key_W) << 3;
    }
    void mnemonicsPressTheButtons() {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(int, expectedPage);
        Program program;
        if (page)
            program.app.shell().showPage(inputPage(page));
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        pressInWindow(program.window(), Qt::Key(key), Qt::AltModifier);
        QCOMPARE(program.app.shell().currentPage(), expectedPage ? inputPage(expectedPage) : PageId::Main);
        // Forward on an empty page lists what is missing instead of going on.
        QCOMPARE(program.app.shell().errors().isVisible(), page == expectedPage);
    }

    void mnemonicsOfTheOtherButtons() {
        Program program;
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        int dialogs = 0;
        setFileDialogHook([&](const FileDialogRequest&) -> std::optional<QString> {
            ++dialogs;
            return std::nullopt;
        });
        pressInWindow(program.window(), Qt::Key_L, Qt::AltModifier); // Vertrag laden
        QCOMPARE(dialogs, 1);
        pressInWindow(program.window(), Qt::Key_N, Qt::AltModifier);
        pressInWindow(program.window(), Qt::Key_L, Qt::AltModifier); // Vorlage laden
        QCOMPARE(dialogs, 2);
        pressInWindow(program.window(), Qt::Key_H, Qt::AltModifier);
        QVERIFY(program.app.shell().help().isVisible());
    }

    // Every input control of every page carries a name for screen readers; a caption that
    // belongs to a field gives it its name.
    void accessibleNamesOnEveryPage() {
        Program program;
        for (int n = 1; n <= 6; ++n) {
            ShellPage& page = program.page(inputPage(n));
            for (QWidget* w : page.findChildren<QWidget*>()) {
                // A spin box's inner editor is announced through the spin box.
                if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                    continue;
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) ||
                    qobject_cast<QRadioButton*>(w) || qobject_cast<HoverButton*>(w)) {
                    const auto* button = qobject_cast<QAbstractButton*>(w);
                    const bool named =
                        !w->accessibleName().isEmpty() || (button && !button->text().isEmpty());
                    QVERIFY2(named, qPrintable(QStringLiteral("page %1: %2").arg(n).arg(w->objectName())));
                }
            }
            for (QLabel* label : page.findChildren<QLabel*>()) {
                if (auto* field = qobject_cast<QLineEdit*>(label->buddy()))
                    QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
            }
        }
    }

    // Tab leads through the page's own controls to the button row and round again; every stop
    // is a named control and no field is left out. (The pages' own tests press Tab field by
    // field; here the whole window's chain is followed, so nothing outside the page interferes.)
    void tabReachesEveryFieldThenTheButtons() {
        Program program;
        for (int n = 1; n <= 6; ++n) {
            program.app.shell().showPage(inputPage(n));
            ShellPage& page = program.page(inputPage(n));
            QSet<QString> fields;
            for (QLineEdit* box : page.findChildren<QLineEdit*>()) {
                // Computed fields the page fills (vacation years) are no stops.
                if (box->isVisibleTo(&page) && box->isEnabled() && box->focusPolicy() != Qt::NoFocus &&
                    !qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
                    fields.insert(box->objectName());
            }
            QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : page.focusWidget();
            QVERIFY(first);
            QStringList visited;
            QWidget* w = first;
            do {
                if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    visited.append(w->objectName());
                    fields.remove(w->objectName());
                }
                w = w->nextInFocusChain();
            } while (w != first);
            const QString where =
                QStringLiteral("page %1: %2").arg(n).arg(visited.join(QStringLiteral(", ")));
            QVERIFY2(fields.isEmpty(), qPrintable(where));
            QVERIFY2(!visited.contains(QString()), qPrintable(where));
            const qsizetype back = visited.indexOf(QStringLiteral("cmdZurueck"));
            QVERIFY2(back > 0, qPrintable(where));
            QCOMPARE(visited.mid(back, 4),
                     (QStringList{"cmdZurueck", "cmdHilfe", "cmdBeenden", "cmdSpeichern"}));
            QCOMPARE(visited.size(), back + 5); // the forward button ends the round
        }
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_Keyboard.moc"
