#include "cli/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/UpdateCommand.h"
#include "print/PrintOut.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"

#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace lemo {

namespace {

// Prints every message as the command line does and remembers whether one reported a failure.
class FailureCountingSink : public MessageSink {
public:
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override {
        if (icon == MsgIcon::Critical)
            ++failures;
        return stderrSink_.show(icon, title, text, buttons);
    }
    int failures = 0;

private:
    StderrMessageSink stderrSink_;
};

QtMessageHandler qtHandler = nullptr;

void onlySeriousQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler)
        qtHandler(type, context, message);
}

int usage() {
    writeErr(u"Aufruf: lemo print VERTRAG.lemo [--out DATEI.pdf] [--fdf DATEI.fdf]\n"_s);
    return 2;
}

} // namespace

int runPrint(const QStringList& args) {
    QString contract;
    QString out;
    QString fdf;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QStringLiteral("--out") || arg == QStringLiteral("--fdf")) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty())
                return usage();
            (arg == QStringLiteral("--out") ? out : fdf) = args.at(++i);
        } else if (contract.isEmpty() && !arg.startsWith(u'-')) {
            contract = arg;
        } else {
            return usage();
        }
    }
    if (contract.isEmpty())
        return usage();
    if (const QString problem = contractArgumentProblem(u"print"_s, contract); !problem.isEmpty()) {
        writeErr(problem);
        return 2;
    }

    FailureCountingSink sink;
    ScopedMessageSink useSink(&sink);
    prepareDataFolders();
    iniLa(settings());
    if (sink.failures > 0)
        return 1;
    PrintTargets targets =
        printTargetsFor(fdf.isEmpty() ? outputFdfPath() : QFileInfo(fdf).absoluteFilePath());
    if (!out.isEmpty())
        targets.pdf = QFileInfo(out).absoluteFilePath();
    // Named targets that would overwrite the contract or each other are wrong arguments.
    if (const QString clash = targetClash(targets, contract); !clash.isEmpty()) {
        writeErr(clash + u'\n');
        return 2;
    }
    const std::unique_ptr<LoadedContract> loaded = loadContract(contract);
    // A contract that does not load prints nothing and leaves an earlier print as it is; the
    // loader has said what is wrong with the file, as for "lemo check".
    if (!loaded->loaded)
        return 2;
    if (sink.failures > 0)
        return 1;
    if (!ausdrucken(loaded->pages, loaded->record, settings(), targets))
        return 1;
    writeOut(QDir::toNativeSeparators(targets.pdf) + u'\n');
    return 0;
}

int runPrintProgram(int argc, char** argv) {
    // Painting the contract needs a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the print-out's own messages, not the platform's notes.
    qtHandler = qInstallMessageHandler(onlySeriousQtMessages);
    QGuiApplication app(argc, argv);
    finishInterruptedUpdate(argv);
    return runPrint(app.arguments().mid(1));
}

} // namespace lemo
