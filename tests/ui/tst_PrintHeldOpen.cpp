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

struct LoadedProgram : test::ProgramSandbox {
    Application app;
    QStringList opened;
    LoadedProgram() {
        app.setDocumentOpener([this](const QString& path) {
            opened.append(path);
            return true;
        });
        if (!app.start(QSize(1024, 768)))
            return;
        app.shell().window().show();
        app.showMainMenu();
        app.openFile(kContract);
    }
    QString pdf() const { return folders.data() + u"/Out_lemo07.pdf"_s; }
};

struct HeldOpen {
    HeldOpenProbe previous;
    explicit HeldOpen(QString path)
        : previous(setHeldOpenProbe([path = std::move(path)](const QString& p) { return p == path; })) {}
    ~HeldOpen() { setHeldOpenProbe(previous); }
};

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
        test::writeBytes(program.pdf(), "im Betrachter offen");
        HeldOpen held(program.pdf());
        const QString other = program.folders.data() + u"/Vertrag Müller.pdf"_s;
        DialogAnswers dialog(named ? std::optional<QString>(other) : std::nullopt);
        program.sink.choiceAnswers = {1};
        test::press(program.app.mainMenu().button("cmdVertErst"));
        QCOMPARE(program.sink.choices.size(), 1);
        QCOMPARE(program.sink.choices.first().answers.at(1), u"Unter anderem Namen speichern"_s);
        QCOMPARE(dialog.asked.size(), 1);
        QCOMPARE(dialog.asked.first().mode, FileDialogRequest::Mode::Save);
        QCOMPARE(dialog.asked.first().initialFolder, program.folders.data());
        QCOMPARE(dialog.asked.first().proposedName, u"Out_lemo07 (2).pdf"_s);
        QCOMPARE(test::readBytes(program.pdf()), QByteArray("im Betrachter offen"));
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
