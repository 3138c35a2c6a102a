/*
 * Checks the decisions lemo.exe makes before any output, each as a pure function fed with table
 * rows. planConsole turns the state of standard output and standard error at start into whether to
 * attach the parent's console and which streams to reopen. argumentsAfterProgramName cuts the
 * program's name off a raw command line. startKind sorts an argv into desktop, command word or
 * information. The last test routes user messages through a replaceable error writer and puts the
 * default back afterwards.
 */
#include "cli/ConsoleOutput.h"

#include "refdata/Messages.h"

#include <QTest>

using namespace lemo;
using namespace Qt::StringLiterals;

// lemo.exe takes from its parent's console exactly the streams that have nowhere to go: output
// redirected to a file or a pipe must stay there, and a program with both streams needs no console.
class tst_ConsoleOutput : public QObject {
    Q_OBJECT
private slots:
    // In every row a stream is reopened exactly when it was missing, and the parent console is
    // attached whenever at least one stream is missing.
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
        // Maps each table flag to the StreamAtStart value planConsole takes.
        const auto state = [](bool present) {
            return present ? StreamAtStart::Present : StreamAtStart::Missing;
        };
        const ConsolePlan p = planConsole(state(outPresent), state(errPresent));
        QTEST(p.attachParentConsole, "attach");
        QTEST(p.reopenOut, "reopenOut");
        QTEST(p.reopenErr, "reopenErr");
    }

    // lemo.com passes what follows its own name on to lemo.exe unchanged, quotes and all.
    void argumentsAfterProgramName_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("typed name, a file") << u"lemo vertrag.lemo"_s << u"vertrag.lemo"_s;
        // A quoted name ends at its closing quote. The rest keeps its own quotes and the umlaut
        // unchanged.
        QTest::newRow("quoted path with blanks")
            << u"\"C:\\Program Files\\LEMO\\lemo.com\" \"C:\\Daten\\Vertrag Müller.lemo\""_s
            << u"\"C:\\Daten\\Vertrag Müller.lemo\""_s;
        // All blanks and tabs right after the name are dropped. Runs of blanks inside the
        // arguments stay.
        QTest::newRow("several blanks and a tab")
            << u"lemo.com  \t-style fusion  a.lemo"_s << u"-style fusion  a.lemo"_s;
        QTest::newRow("no arguments") << u"lemo"_s << QString();
        QTest::newRow("quoted name, no arguments") << u"\"C:\\LEMO\\lemo.com\""_s << QString();
        // With no closing quote the whole line counts as the name, so nothing is left over.
        QTest::newRow("quoted name without its end") << u"\"C:\\LEMO\\lemo.com x"_s << QString();
        // A quote inside a word does not end the name. The name runs to the first blank after the
        // quoted part, leaving "x".
        QTest::newRow("name with a quote inside a word") << u"le\"mo\" x"_s << u"x"_s;
    }
    void argumentsAfterProgramName() {
        QFETCH(QString, commandLine);
        QTEST(lemo::argumentsAfterProgramName(commandLine), "arguments");
    }

    // Command words and --help or --version never open a window; everything else is the desktop.
    void startKind_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("kind");
        QTest::newRow("nothing") << QStringList{} << int(StartKind::Desktop);
        QTest::newRow("a file") << QStringList{"check.lemo"} << int(StartKind::Desktop);
        QTest::newRow("a Qt option") << QStringList{"-style", "fusion"} << int(StartKind::Desktop);
        QTest::newRow("check") << QStringList{"check", "a.lemo"} << int(StartKind::CommandWord);
        QTest::newRow("plz") << QStringList{"plz", "97070"} << int(StartKind::CommandWord);
        QTest::newRow("print") << QStringList{"print", "a.lemo"} << int(StartKind::CommandWord);
        QTest::newRow("--version") << QStringList{"--version"} << int(StartKind::Information);
        QTest::newRow("--help") << QStringList{"--help"} << int(StartKind::Information);
        // --version makes the start Information even after a file argument.
        QTest::newRow("a file and --version")
            << QStringList{"a.lemo", "--version"} << int(StartKind::Information);
    }
    // Builds argv the way main receives it: the program name first, then each argument in local
    // 8-bit encoding. argv points into the byte arrays, so bytes must stay unchanged and alive
    // until startKind returns.
    void startKind() {
        QFETCH(QStringList, arguments);
        QList<QByteArray> bytes{"lemo"};
        for (const QString& argument : arguments)
            bytes.append(argument.toLocal8Bit());
        QList<char*> argv;
        for (QByteArray& b : bytes)
            argv.append(b.data());
        QTEST(int(lemo::startKind(int(argv.size()), argv.data())), "kind");
    }

    // The messages for the user take the writer the command line gives them (the console's).
    void messagesGoThroughTheErrorWriter() {
        // The captured text is static and outlives each test run, so it is emptied first.
        captured().clear();
        // The lambda captures nothing and reaches the text through the static captured().
        setErrorTextWriter([](const QString& text) { captured() += text; });
        showFailure(u"Würzburg fehlt"_s);
        // Only the title and the question reach the writer. The expected text shows that the
        // choices are not written.
        askChoice({u"Frage"_s, u"Was nun?"_s, {u"Ja"_s, u"Nein"_s}, 1, 1});
        // Putting back the default writer keeps later tests from writing into captured().
        setErrorTextWriter(nullptr);
        // A failure gets the "Fehler: " prefix, and a choice is written as "title: question", each
        // ending in a newline.
        QCOMPARE(captured(), u"Fehler: Würzburg fehlt\nFrage: Was nun?\n"_s);
    }

private:
    // A function-local static, so that code without a reference to the test object can append to
    // it.
    static QString& captured() {
        static QString text;
        return text;
    }
};

QTEST_GUILESS_MAIN(tst_ConsoleOutput)
#include "tst_ConsoleOutput.moc"
