// The questions the program asks, as real message boxes: the answer that keeps the typed data is
// the default, so Return never discards anything; and the main menu's question before a new
// contract while a loaded one is in the pages.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "refdata/Clock.h"
#include "ui/Application.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/GuiMessageSink.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

#include <functional>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {

// What the user saw of a message box, and the key they answered it with.
struct SeenBox {
    bool shown = false;
    QString text;
    QString defaultButton;
    QStringList buttons;
};

// Waits for the next message box, notes what it shows and answers it with answer. The box runs
// its own event loop, so the answer is given from a timer.
void answerNextBox(SeenBox& seen, std::function<void(QMessageBox*)> answer) {
    QTimer::singleShot(0, [&seen, answer = std::move(answer)] {
        QMessageBox* box = nullptr;
        QTest::qWaitFor(
            [&box] {
                box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                return box != nullptr;
            },
            10000);
        if (!box)
            return;
        seen.shown = true;
        seen.text = box->text();
        if (QPushButton* fallback = box->defaultButton())
            seen.defaultButton = fallback->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        answer(box);
    });
}

// Answers with a key, as the keyboard would.
void answerNextBox(Qt::Key key, SeenBox& seen) {
    answerNextBox(seen, [key](QMessageBox* box) { QTest::keyClick(box, key); });
}

struct Program : test::ProgramSandbox {
    GuiMessageSink boxes;
    ScopedMessageSink useBoxes{&boxes};
    Application app;
    Program() {
        app.start(QSize(1024, 768));
        app.showMainMenu();
    }
    Shell& shell() const { return app.shell(); }
    QLineEdit* box(PageId page, const QString& name) const {
        return test::need<QLineEdit>(*shell().page(page), name);
    }
};

} // namespace

class tst_Questions : public QObject {
    Q_OBJECT

private slots:
    void init() { setToday(QDate(2026, 7, 1)); }
    void cleanup() { setToday({}); }

    // The end question after typing on a page: Return and Escape answer "Abbrechen", the page
    // stays with what was typed and nothing is written.
    void endQuestionDefaultsToCancel_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void endQuestionDefaultsToCancel() {
        QFETCH(int, key);
        Program program;
        program.shell().showPage(PageId::Vertrag1);
        test::type(program.box(PageId::Vertrag1, u"txtV1Ausb"_s), u"Bäcker"_s);
        QSignalSpy ended(&program.shell(), &Shell::programEnded);
        QSignalSpy saved(&program.shell(), &Shell::contractSaved);
        SeenBox seen;
        answerNextBox(Qt::Key(key), seen);
        auto* page = static_cast<WizardPage*>(program.shell().page(PageId::Vertrag1));
        test::press(page->endButton());
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, u"Vertrag wurde nicht gespeichert. Vor dem Beenden speichern?"_s);
        QCOMPARE(seen.buttons.size(), 3);
        for (const QString& answer : {u"Speichern"_s, u"Verwerfen"_s, u"Abbrechen"_s})
            QVERIFY2(seen.buttons.contains(answer), qPrintable(seen.buttons.join(u", "_s)));
        QCOMPARE(seen.defaultButton, u"Abbrechen"_s);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(program.shell().currentPage(), PageId::Vertrag1);
        QCOMPARE(program.box(PageId::Vertrag1, u"txtV1Ausb"_s)->text(), u"Bäcker"_s);
        QVERIFY(program.shell().window().isVisible());
    }

    // The company page's back question resets every page: Return cancels it.
    void resetQuestionDefaultsToCancel() {
        Program program;
        program.shell().showPage(PageId::Betrieb);
        test::type(program.box(PageId::Betrieb, u"txtFirmaName"_s), u"Bäckerei Groß"_s);
        SeenBox seen;
        answerNextBox(Qt::Key_Return, seen);
        test::press(static_cast<WizardPage*>(program.shell().page(PageId::Betrieb))->backButton());
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, u"Alle Daten werden zurückgesetzt. Zurück zum Hauptmenü?"_s);
        QCOMPARE(seen.defaultButton, u"Abbrechen"_s);
        QCOMPARE(program.shell().currentPage(), PageId::Betrieb);
        QCOMPARE(program.box(PageId::Betrieb, u"txtFirmaName"_s)->text(), u"Bäckerei Groß"_s);
    }

    // With a contract loaded the main menu names it, and "Neuer Vertrag" asks whether to start
    // empty or go on with it: Return goes on with it, Escape stays on the menu; "Leerer
    // Vertrag" empties every page (the representative block hides with the birth date).
    void newContractAfterLoading_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("choice"); // a button clicked instead of a key, if any
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("company");
        QTest::newRow("Return: go on with it")
            << int(Qt::Key_Return) << QString() << int(PageId::Betrieb) << u"Tischlerei Holz"_s;
        QTest::newRow("Escape: stay")
            << int(Qt::Key_Escape) << QString() << int(PageId::Main) << u"Tischlerei Holz"_s;
        QTest::newRow("empty contract") << 0 << u"Leerer Vertrag"_s << int(PageId::Betrieb) << QString();
    }
    void newContractAfterLoading() {
        QFETCH(int, key);
        QFETCH(QString, choice);
        QFETCH(int, page);
        QFETCH(QString, company);
        Program program;
        frmMain& menu = program.app.mainMenu();
        QVERIFY(!menu.loadedLabel()->isVisibleTo(&menu));
        ContractRecord record;
        for (int slot : {10, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 29, 33, 34, 35, 36})
            record.AntragDaten[slot] = u"0"_s;
        record.BetriebDaten[0] = u"Tischlerei Holz"_s;
        record.AzubiDaten[0] = u"Şahin|Ayşe"_s;
        record.AzubiDaten[5] = u"01.02.2012"_s;
        record.VertragDaten[0] = u"Tischlerin"_s;
        const QString file = program.folders.data() + u"/vertrag/ayse.lemo"_s;
        QVERIFY(VertragSpeichern(record, file));
        menu.loadContract(file);
        QVERIFY(menu.loadedLabel()->isVisibleTo(&menu));
        QCOMPARE(menu.loadedLabel()->text(), u"Geladener Vertrag: Ayşe Şahin – Tischlerin – ayse.lemo"_s);

        SeenBox seen;
        if (choice.isEmpty()) {
            answerNextBox(Qt::Key(key), seen);
        } else {
            answerNextBox(seen, [choice](QMessageBox* box) {
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == choice)
                        test::press(button);
                }
            });
        }
        test::press(menu.button(u"cmdStart"_s));
        QVERIFY(seen.shown);
        if (choice.isEmpty()) {
            QVERIFY(seen.text.contains(u"Ayşe Şahin – Tischlerin – ayse.lemo"_s));
            QCOMPARE(seen.defaultButton, u"Geladenen bearbeiten"_s);
            QCOMPARE(seen.buttons.size(), 3);
        }
        QCOMPARE(program.shell().currentPage(), PageId(page));
        QCOMPARE(program.box(PageId::Betrieb, u"txtFirmaName"_s)->text(), company);
        QCOMPARE(program.box(PageId::Azubi, u"txtAzubiVorname"_s)->text(),
                 company.isEmpty() ? QString() : u"Ayşe"_s);
        QCOMPARE(program.box(PageId::Vertrag1, u"txtV1Ausb"_s)->text(),
                 company.isEmpty() ? QString() : u"Tischlerin"_s);
        // A minor's representative block shows only while a birth date makes the apprentice one.
        program.shell().showPage(PageId::Azubi);
        QCOMPARE(program.box(PageId::Azubi, u"txtAzubiGVName"_s)->isVisible(), !company.isEmpty());

        // Back on the main menu it names the contract only while the pages hold it.
        if (program.shell().currentPage() != PageId::Main)
            program.shell().showPage(PageId::Main);
        QCOMPARE(menu.loadedLabel()->isVisibleTo(&menu), !company.isEmpty());
    }
};

QTEST_MAIN(tst_Questions)
#include "tst_Questions.moc"
