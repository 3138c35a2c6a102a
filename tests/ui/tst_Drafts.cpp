// A contract can be kept at any point: "Speichern" (Ctrl+S) on an input page writes it as it
// stands as a draft, "Beenden" with unsaved input offers to save it, and what a loaded file holds
// beyond the pages survives a save but not a new, empty contract.
#include "support/Gui.h"
#include "support/PageFixture.h"
#include "support/TestSupport.h"

#include "core/ContractFile.h"
#include "core/ControlNames.h"
#include "core/RecoveryCopy.h"
#include "refdata/Clock.h"
#include "refdata/Paths.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/pages/WizardPage.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/RecoveryKeeper.h"
#include "ui/shell/Shell.h"
#include "ui/windows/frmGesetzHinweise.h"
#include "ui/windows/frmMeld1.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;
using lemo::test::RecordingSink;
using lemo::test::TempFolders;

namespace {

const QString kContract = QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo");

WizardPage& wizardPage(Shell& shell, PageId id) {
    return *static_cast<WizardPage*>(shell.page(id));
}

struct Started {
    TempFolders folders{true};
    RecordingSink sink;
    Application app;
    QStringList dialogs; // the folder and proposed name of each save dialog
    QString answer;      // what the save dialog answers; empty: cancelled
    bool ok = false;
    Started() {
        ok = app.start(QSize(1024, 768));
        app.showMainMenu();
        setFileDialogHook([this](const FileDialogRequest& request) -> std::optional<QString> {
            dialogs << request.initialFolder + u'/' + request.proposedName;
            if (answer.isEmpty())
                return std::nullopt;
            return answer;
        });
    }
    ~Started() { setFileDialogHook({}); }
    Shell& shell() const { return app.shell(); }
    QString vertrag() const { return folders.data() + u"/vertrag"_s; }
    void newContract() { test::press(app.mainMenu().button("cmdStart")); }
    // The shortcut answers in the active window only.
    void saveWithKeys() {
        shell().window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shell().window()));
        QTest::keySequence(shell().window().focusWidget(), QKeySequence::Save);
    }
};

std::optional<ContractRecord> readContract(const QString& path) {
    ContractRecord record;
    RecordingSink quiet;
    if (!loadContractForPages(path, record))
        return std::nullopt;
    return record;
}

} // namespace

class tst_Drafts : public QObject {
    Q_OBJECT

private slots:
    void init() { setToday(QDate(2026, 7, 1)); }
    void cleanup() { setToday({}); }

    // Page 2 with its mandatory fields empty: Ctrl+S or the button writes a draft into the file
    // the dialog chose; it loads back onto page 2's values and says "Entwurf". The next save
    // goes to the same file without asking.
    void draftFromAnIncompletePage_data() {
        QTest::addColumn<bool>("withKeys");
        QTest::newRow("Ctrl+S") << true;
        QTest::newRow("Speichern button") << false;
    }
    void draftFromAnIncompletePage() {
        QFETCH(bool, withKeys);
        Started program;
        QVERIFY(program.ok);
        program.newContract();
        program.shell().showPage(PageId::Azubi);
        WizardPage& page = wizardPage(program.shell(), PageId::Azubi);
        test::enter(page, {u"txtAzubiName=Groß"_s, u"txtAzubiVorname=Jörg"_s, u"txtAzubiTel=0351 4711"_s});
        program.answer = program.vertrag() + u"/jörg.lemo"_s;
        const auto save = [&] {
            if (withKeys)
                program.saveWithKeys();
            else
                test::press(page.saveButton());
        };
        save();
        QCOMPARE(program.dialogs, QStringList{program.vertrag() + u"/GroßJörg.lemo"_s});
        QVERIFY(program.sink.messages.isEmpty());
        QCOMPARE(program.shell().currentPage(), PageId::Azubi);
        QVERIFY(!program.shell().errors().isVisible());
        std::optional<ContractRecord> saved = readContract(program.answer);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Status"), u"Entwurf"_s);
        QVERIFY2(page.saveNote()->text().contains(u"Entwurf"_s) &&
                     page.saveNote()->text().contains(u"jörg.lemo"_s),
                 qPrintable(page.saveNote()->text()));
        QVERIFY(!program.shell().hasUnsavedInput());

        // Changed and saved again: the same file, no dialog.
        test::enter(page, {u"txtAzubiTel=0351 4712"_s});
        QVERIFY(program.shell().hasUnsavedInput());
        save();
        QCOMPARE(program.dialogs.size(), 1);
        saved = readContract(program.answer);
        QVERIFY(saved);

        // Loaded into emptied pages through the main menu, page 2 shows what was typed.
        program.shell().clearContract();
        program.shell().showPage(PageId::Main);
        program.app.mainMenu().loadContract(program.answer);
        QVERIFY(program.sink.messages.isEmpty());
        program.shell().showPage(PageId::Azubi);
        const auto text = [&](const QString& name) { return test::need<QLineEdit>(page, name)->text(); };
        QCOMPARE(text(control::txtAzubiName), u"Groß"_s);
        QCOMPARE(text(control::txtAzubiVorname), u"Jörg"_s);
        QCOMPARE(text(control::txtAzubiTel), u"0351 4712"_s);
        QCOMPARE(text(control::txtAzubiGebD), QString());
        QCOMPARE(program.shell().contract().additions.value(u"Status"), u"Entwurf"_s);
        QVERIFY(!program.shell().hasUnsavedInput());
    }

    // A cancelled dialog or a failing write saves nothing and leaves the input unsaved.
    void failedDraftLeavesTheInputUnsaved_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("failures");
        QTest::newRow("cancelled") << QString() << 0;
        QTest::newRow("no such folder") << u"/fehlt/ganz/vertrag.lemo"_s << 1;
    }
    void failedDraftLeavesTheInputUnsaved() {
        QFETCH(QString, answer);
        QFETCH(int, failures);
        Started program;
        QVERIFY(program.ok);
        program.newContract();
        test::enter(wizardPage(program.shell(), PageId::Betrieb), {u"txtFirmaName=Bäckerei Groß"_s});
        program.answer = answer;
        QSignalSpy saved(&program.shell(), &Shell::contractSaved);
        program.saveWithKeys();
        QCOMPARE(program.dialogs.size(), 1);
        QCOMPARE(program.sink.messages.size(), failures);
        QCOMPARE(saved.size(), 0);
        QVERIFY(program.shell().hasUnsavedInput());
        QCOMPARE(program.shell().loadedContract, QString());
        QCOMPARE(wizardPage(program.shell(), PageId::Betrieb).saveNote()->text(), QString());
    }

    // Page 6's save is the complete one: it asks where, also for a loaded contract, and the file
    // says "vollständig"; a draft saved afterwards goes to that file and says "Entwurf".
    void completeSaveOnTheLastPage() {
        Started program;
        QVERIFY(program.ok);
        program.app.mainMenu().loadContract(kContract);
        program.newContract();
        QVERIFY(!program.shell().hasUnsavedInput());
        program.shell().showPage(PageId::Antrag2);
        program.answer = program.vertrag() + u"/fertig.lemo"_s;
        test::press(wizardPage(program.shell(), PageId::Antrag2).forwardButton());
        if (program.shell().lawHints().isVisible())
            test::press(program.shell().lawHints().goOnButton());
        QCOMPARE(program.shell().currentPage(), PageId::Ende);
        QCOMPARE(program.dialogs.size(), 1);
        std::optional<ContractRecord> saved = readContract(program.answer);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Status"), u"vollständig"_s);
        QCOMPARE(program.shell().loadedContract, program.answer);

        // Saved again unchanged: still complete.
        program.shell().showPage(PageId::Antrag2);
        program.saveWithKeys();
        QCOMPARE(program.dialogs.size(), 1);
        saved = readContract(program.answer);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Status"), u"vollständig"_s);

        // Changed: a draft again.
        test::enter(wizardPage(program.shell(), PageId::Antrag2), {u"txtAJ=2"_s});
        program.saveWithKeys();
        QCOMPARE(program.dialogs.size(), 1);
        saved = readContract(program.answer);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Status"), u"Entwurf"_s);
    }

    // "Beenden" with unsaved input asks with three answers, each doing what it says: Speichern
    // writes the draft and ends, but not when the save fails or the dialog is cancelled;
    // Verwerfen ends without writing and lets the recovery copy go; Abbrechen stays.
    void endWithUnsavedInput_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("dialogAnswer"); // relative to vertrag/; "/…" absolute
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("written");
        QTest::newRow("Speichern") << 0 << u"ende.lemo"_s << true << true;
        QTest::newRow("Speichern, save fails") << 0 << u"/fehlt/ganz/ende.lemo"_s << false << false;
        QTest::newRow("Speichern, dialog cancelled") << 0 << QString() << false << false;
        QTest::newRow("Verwerfen") << 1 << u"ende.lemo"_s << true << false;
        QTest::newRow("Abbrechen") << 2 << u"ende.lemo"_s << false << false;
    }
    void endWithUnsavedInput() {
        QFETCH(int, choice);
        QFETCH(QString, dialogAnswer);
        QFETCH(bool, ends);
        QFETCH(bool, written);
        Started program;
        QVERIFY(program.ok);
        program.app.recovery()->setQuietInterval(std::chrono::milliseconds(10));
        program.newContract();
        program.shell().showPage(PageId::Azubi);
        WizardPage& page = wizardPage(program.shell(), PageId::Azubi);
        test::enter(page, {u"txtAzubiName=Groß"_s});
        QTRY_VERIFY(QFile::exists(recoveryCopyPath()));
        const QString target = program.vertrag() + u"/ende.lemo"_s;
        if (!dialogAnswer.isEmpty())
            program.answer =
                dialogAnswer.startsWith(u'/') ? dialogAnswer : program.vertrag() + u'/' + dialogAnswer;
        program.sink.choiceAnswers = {choice};
        QSignalSpy ended(&program.shell(), &Shell::programEnded);
        test::press(page.endButton());

        QCOMPARE(program.sink.choices.size(), 1);
        const MsgChoice& asked = program.sink.choices.first();
        QCOMPARE(asked.title, u"LEMO beenden"_s);
        QCOMPARE(asked.answers, (QStringList{u"Speichern"_s, u"Verwerfen"_s, u"Abbrechen"_s}));
        QCOMPARE(asked.escapeAnswer, 2);
        QCOMPARE(program.dialogs.size(), choice == 0 ? 1 : 0);
        QCOMPARE(ended.size(), ends ? 1 : 0);
        QCOMPARE(program.shell().window().isVisible(), !ends);
        QCOMPARE(QFile::exists(target), written);
        if (written)
            QCOMPARE(readContract(target)->AzubiDaten.at(0).section(u'|', 0, 0), u"Groß"_s);
        // The copy goes with a save or an end; it stays while the input is still only typed.
        QCOMPARE(QFile::exists(recoveryCopyPath()), !ends);
        if (!ends) {
            QCOMPARE(program.shell().currentPage(), PageId::Azubi);
            QCOMPARE(test::need<QLineEdit>(page, control::txtAzubiName)->text(), u"Groß"_s);
            QVERIFY(program.shell().hasUnsavedInput());
        }
    }

    // Going through the pages without typing, or looking at a loaded contract, leaves nothing
    // unsaved: "Beenden" ends at once.
    void endWithoutChangesAsksNothing_data() {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("new contract") << false;
        QTest::newRow("loaded contract") << true;
    }
    void endWithoutChangesAsksNothing() {
        QFETCH(bool, loaded);
        Started program;
        QVERIFY(program.ok);
        if (loaded)
            program.app.mainMenu().loadContract(kContract);
        program.newContract();
        for (int n = 1; n <= 6; ++n)
            program.shell().showPage(inputPage(n));
        // Before: "Geladenen bearbeiten" for the loaded one; page 4's note on missing dates.
        const qsizetype asked = program.sink.choices.size();
        const qsizetype told = program.sink.messages.size();
        QSignalSpy ended(&program.shell(), &Shell::programEnded);
        test::press(wizardPage(program.shell(), PageId::Antrag2).endButton());
        QCOMPARE(program.sink.choices.size(), asked);
        QCOMPARE(program.sink.messages.size(), told);
        QCOMPARE(ended.size(), 1);
    }

    // Input restored from a recovery copy was never saved: "Beenden" asks, and a draft of it
    // needs a file of its own.
    void restoredInputIsUnsaved() {
        TempFolders folders(true);
        ContractRecord record;
        {
            RecordingSink quiet;
            QVERIFY(VertragLaden(kContract, record));
        }
        QVERIFY(writeRecoveryCopy({record, 2, QDateTime::currentDateTimeUtc()}, recoveryCopyPath()));
        RecordingSink sink;
        sink.answers = {MsgAnswer::Restore};
        sink.choiceAnswers = {2}; // Abbrechen
        Application app;
        QVERIFY(app.start(QSize(1024, 768)));
        app.showMainMenu();
        QVERIFY(app.offerRecovery());
        QCOMPARE(app.shell().currentPage(), PageId::Azubi);
        QVERIFY(app.shell().hasUnsavedInput());
        QSignalSpy ended(&app.shell(), &Shell::programEnded);
        test::press(wizardPage(app.shell(), PageId::Azubi).endButton());
        QCOMPARE(sink.choices.size(), 1);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(app.shell().loadedContract, QString());
    }

    // What a loaded file holds after the pages' lines, known to this version or not, is written
    // back by a save; "Leerer Vertrag" starts without it.
    void additionsOfALoadedContract() {
        Started program;
        QVERIFY(program.ok);
        {
            std::optional<ContractRecord> record = readContract(kContract);
            QVERIFY(record);
            record->additions.set(u"Zukunft.Angabe"_s, u"aus einer späteren Version"_s);
            record->additions.set(u"Gedruckt"_s, u"2026-06-30"_s);
            QVERIFY(writeContractLines(*record, program.vertrag() + u"/spaeter.lemo"_s));
        }
        program.app.mainMenu().loadContract(program.vertrag() + u"/spaeter.lemo"_s);
        QVERIFY(program.sink.messages.isEmpty());
        program.newContract(); // only a loaded contract asks: "Geladenen bearbeiten" is the default
        QCOMPARE(program.sink.choices.size(), 1);
        test::enter(wizardPage(program.shell(), PageId::Betrieb), {u"txtFirmaTelFAX=0351 1"_s});
        program.saveWithKeys();
        QVERIFY(program.dialogs.isEmpty()); // back into its own file
        std::optional<ContractRecord> saved = readContract(program.vertrag() + u"/spaeter.lemo"_s);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Zukunft.Angabe"), u"aus einer späteren Version"_s);
        QCOMPARE(saved->additions.value(u"Gedruckt"), u"2026-06-30"_s);
        QCOMPARE(saved->additions.value(u"Status"), u"Entwurf"_s);

        // Back to the main menu through page 1's back question, then a new, empty contract.
        program.sink.answers = {MsgAnswer::Ok};
        test::press(wizardPage(program.shell(), PageId::Betrieb).backButton());
        QCOMPARE(program.shell().currentPage(), PageId::Main);
        program.newContract();
        QCOMPARE(program.shell().currentPage(), PageId::Betrieb);
        test::enter(wizardPage(program.shell(), PageId::Betrieb), {u"txtFirmaName=Neu GmbH"_s});
        program.answer = program.vertrag() + u"/neu.lemo"_s;
        program.saveWithKeys();
        QCOMPARE(program.dialogs.size(), 1);
        saved = readContract(program.answer);
        QVERIFY(saved);
        QCOMPARE(saved->additions.value(u"Zukunft.Angabe"), QString());
        QCOMPARE(saved->additions.value(u"Gedruckt"), QString());
        QCOMPARE(saved->additions.entries().size(), 1); // its own state only
    }

    // The main menu's "Leerer Vertrag" after a loaded contract: empty pages and a record without
    // the loaded file's additions.
    void emptyContractAfterALoadedOne() {
        Started program;
        QVERIFY(program.ok);
        {
            std::optional<ContractRecord> record = readContract(kContract);
            QVERIFY(record);
            record->additions.set(u"Zukunft.Angabe"_s, u"x"_s);
            QVERIFY(writeContractLines(*record, program.vertrag() + u"/spaeter.lemo"_s));
        }
        program.app.mainMenu().loadContract(program.vertrag() + u"/spaeter.lemo"_s);
        QVERIFY(program.shell().contract().additions.contains(u"Zukunft.Angabe"));
        program.sink.choiceAnswers = {0}; // "Leerer Vertrag"
        program.newContract();
        QCOMPARE(program.sink.choices.size(), 1);
        QCOMPARE(program.sink.choices.first().answers.first(), u"Leerer Vertrag"_s);
        QCOMPARE(program.shell().currentPage(), PageId::Betrieb);
        QVERIFY(program.shell().contract().additions.isEmpty());
        QCOMPARE(program.shell().loadedContract, QString());
        QCOMPARE(test::need<QLineEdit>(wizardPage(program.shell(), PageId::Betrieb), control::txtFirmaName)
                     ->text(),
                 QString());
        QVERIFY(!program.shell().hasUnsavedInput());
    }
};

QTEST_MAIN(tst_Drafts)
#include "tst_Drafts.moc"
