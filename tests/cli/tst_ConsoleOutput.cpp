#include "cli/ConsoleOutput.h"

#include <QTest>

using namespace lemo;

// lemo.exe takes from its parent's console exactly the streams that have nowhere to go: output
// redirected to a file or a pipe must stay there, and a program with both streams needs no console.
class tst_ConsoleOutput : public QObject {
    Q_OBJECT
private slots:
    void plan_data() {
        QTest::addColumn<bool>("outPresent");
        QTest::addColumn<bool>("errPresent");
        QTest::addColumn<bool>("attach");
        QTest::addColumn<bool>("reopenOut");
        QTest::addColumn<bool>("reopenErr");
        QTest::newRow("started from a console, nothing redirected") << false << false << true << true << true;
        QTest::newRow("output into a file") << true << false << true << false << true;
        QTest::newRow("errors into a file") << false << true << true << true << false;
        QTest::newRow("both into pipes (a script, a test)") << true << true << false << false << false;
    }
    void plan() {
        QFETCH(bool, outPresent);
        QFETCH(bool, errPresent);
        const auto state = [](bool present) {
            return present ? StreamAtStart::Present : StreamAtStart::Missing;
        };
        const ConsolePlan p = planConsole(state(outPresent), state(errPresent));
        QTEST(p.attachParentConsole, "attach");
        QTEST(p.reopenOut, "reopenOut");
        QTEST(p.reopenErr, "reopenErr");
    }
};

QTEST_GUILESS_MAIN(tst_ConsoleOutput)
#include "tst_ConsoleOutput.moc"
