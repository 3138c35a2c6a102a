// The desktop program's print when a viewer still holds the earlier contract open: the user
// writes it under another name through the save dialog, and the viewer and the message after the
// print show that file.
#include "support/Gui.h"
#include "support/TestSupport.h"

#include "print/PrintOut.h"
#include "ui/Application.h"
#include "ui/controls/FileDialog.h"
#include "ui/controls/HoverButton.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

#include <QtTest>

using namespace lemo;
using namespace Qt::StringLiterals;

namespace {
const QString kContract = QStringLiteral(LEMO_TEST_DATA "/contracts/complete.lemo");

// Sandbox with the program started on the main menu and a copy of the sample contract opened.
// Every path handed to the document opener goes into opened, and the opener always reports
// success. If start fails, the constructor returns early with no window shown, and the test's
// later checks fail.
struct LoadedProgram : test::ProgramSandbox {
    Application app;
    QStringList opened;
    // A copy in the data folder: the finished contract goes beside its contract file.
    QString contract = folders.data() + u"/vertrag/complete.lemo"_s;
    LoadedProgram() {
        app.setDocumentOpener([this](const QString& path) {
            opened.append(path);
            return true;
        });
        if (!app.start(QSize(1024, 768)))
            return;
        QFile::copy(kContract, contract); // vertrag/ is made by the start
        app.shell().window().show();
        app.showMainMenu();
        app.openFile(contract);
    }
    QString folder() const { return QFileInfo(contract).absolutePath(); }
    // The PDF name comes from the fields that openFile filled, so this only gives the contract's
    // own PDF after the constructor has loaded it.
    QString pdf() { return folder() + u'/' + contractPdfName(app.shell().fields()); }
};

// Installs a probe that reports only the given path as held open. The destructor puts back the
// probe that setHeldOpenProbe returned, so code after this scope sees the earlier probe again.
struct HeldOpen {
    HeldOpenProbe previous;
    explicit HeldOpen(QString path)
        : previous(setHeldOpenProbe([path = std::move(path)](const QString& p) { return p == path; })) {}
    ~HeldOpen() { setHeldOpenProbe(previous); }
};

// Every file dialog request is recorded and gets the same answer. std::nullopt is how the "dialog
// cancelled" row declines the dialog. The destructor removes the hook with an empty function.
struct DialogAnswers {
    QList<FileDialogRequest> asked;
    explicit DialogAnswers(std::optional<QString> answer) {
        setFileDialogHook([this, answer](const FileDialogRequest& request) {
            asked.append(request);
            return answer;
        });
    }
    ~DialogAnswers() { setFileDialogHook({}); }
};
} // namespace

class PrintHeldOpenTest : public QObject {
    Q_OBJECT

private slots:
    void anotherNameThroughTheSaveDialog_data() {
        QTest::addColumn<bool>("named");
        QTest::newRow("a name chosen") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    void anotherNameThroughTheSaveDialog() {
        QFETCH(bool, named);
        LoadedProgram program;
        QVERIFY(program.sink.messages.isEmpty());
        // The contract's own PDF from an earlier print, now open in a viewer.
        test::press(program.app.mainMenu().button("cmdVertErst"));
        const QByteArray earlier = test::readBytes(program.pdf());
        QVERIFY(earlier.startsWith("%PDF"));
        // Clearing the first print's entry and hiding the printed window means the checks below
        // can only pass through the second print.
        program.opened.clear();
        program.app.printedWindow().hide();
        HeldOpen held(program.pdf());
        const QString other = program.folders.data() + u"/Vertrag Müller.pdf"_s;
        DialogAnswers dialog(named ? std::optional<QString>(other) : std::nullopt);
        program.sink.choiceAnswers = {1};
        test::press(program.app.mainMenu().button("cmdVertErst"));
        QCOMPARE(program.sink.choices.size(), 1);
        QCOMPARE(program.sink.choices.first().answers.at(1), u"Unter anderem Namen speichern"_s);
        QCOMPARE(dialog.asked.size(), 1);
        QCOMPARE(dialog.asked.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(dialog.asked.first().initialFolder, program.folder());
        // Worked example: a PDF named "X.pdf" gives the proposal "X (2).pdf" in the contract's
        // folder.
        QCOMPARE(dialog.asked.first().proposedName,
                 QFileInfo(program.pdf()).completeBaseName() + u" (2).pdf"_s);
        QCOMPARE(test::readBytes(program.pdf()), earlier);
        if (named) {
            QVERIFY(test::readBytes(other).startsWith("%PDF"));
            QCOMPARE(program.opened, QStringList{other});
            QTRY_VERIFY(program.app.printedWindow().isVisible());
            QCOMPARE(program.app.printedWindow().pdf(), other);
        } else {
            QVERIFY(!QFileInfo::exists(other));
            QVERIFY(program.opened.isEmpty());
        }
        QVERIFY(program.sink.messages.isEmpty());
    }
};

QTEST_MAIN(PrintHeldOpenTest)
#include "tst_PrintHeldOpen.moc"
