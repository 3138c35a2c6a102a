#include "cli/PrintCommand.h"

#include "cli/CommandLine.h"
#include "cli/ConsoleOutput.h"
#include "cli/UpdateCommand.h"
#include "print/ContractPdf.h"
#include "print/FinishedPages.h"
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
PrinterOutput printerOutput;

void onlySeriousQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && qtHandler)
        qtHandler(type, context, message);
}

int usage() {
    writeErr(u"Aufruf: lemo print VERTRAG.lemo [--out DATEI.pdf] [--fdf DATEI.fdf] [--printer DRUCKER]\n"_s);
    return 2;
}

// The finished pages to the printer, painted as the PDF is.
int sendToPrinter(const QString& printer, LoadedContract& loaded) {
    const std::optional<print::FieldValues> values = contractFieldValues(loaded.pages, loaded.record);
    if (!values)
        return 1;
    const print::FormVariant variant = print::formVariantForMode(settings().mode);
    print::loadFormFonts(programFile(u"fonts"_s));
    const QString problem =
        printerOutput ? printerOutput(printer, contractDocumentInfo(loaded.pages).title,
                                      [&](QPagedPaintDevice& device) {
                                          return print::paintFinishedContract(device, variant, *values);
                                      })
                      : u"Dieses Programm kann nicht auf Druckern drucken."_s;
    if (!problem.isEmpty()) {
        writeErr(u"lemo print: "_s + problem + u'\n');
        return 1;
    }
    return 0;
}

} // namespace

void setPrinterOutput(PrinterOutput output) {
    printerOutput = std::move(output);
}

int runPrint(const QStringList& args) {
    QString contract;
    QString out;
    QString fdf;
    QString printer;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == u"--out"_s || arg == u"--fdf"_s || arg == u"--printer"_s) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty())
                return usage();
            (arg == u"--out"_s ? out : arg == u"--fdf"_s ? fdf : printer) = args.at(++i);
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
    // Named targets that would overwrite the contract or each other are wrong arguments, found
    // before the contract is read.
    const bool fromPdf = print::embeddedContractIn(contract).has_value();
    const auto clash = [&](const PrintTargets& targets) {
        // A PDF this program made may be replaced by its own new print: its contract is read by then.
        return targetClash(targets, fromPdf ? QString() : contract);
    };
    const QString formData = fdf.isEmpty() ? (settings().keepFormData() ? outputFdfPath() : QString())
                                           : QFileInfo(fdf).absoluteFilePath();
    if (!out.isEmpty()) {
        if (const QString problem = clash({formData, QFileInfo(out).absoluteFilePath()});
            !problem.isEmpty()) {
            writeErr(problem + u'\n');
            return 2;
        }
    }
    const std::unique_ptr<LoadedContract> loaded = loadContract(contract);
    // A contract that does not load prints nothing and leaves an earlier print as it is; the
    // loader has said what is wrong with the file, as for "lemo check".
    if (!loaded->loaded)
        return 2;
    if (sink.failures > 0)
        return 1;
    if (!printer.isEmpty() && out.isEmpty() && fdf.isEmpty())
        return sendToPrinter(printer, *loaded);
    const print::EmbeddedContract embedded = contractToEmbed(loaded->pages, loaded->record, contract);
    PrintTargets targets{formData, out.isEmpty() ? contractPdfPath(loaded->pages, contract, embedded.fileName)
                                                 : QFileInfo(out).absoluteFilePath()};
    if (const QString problem = clash(targets); !problem.isEmpty()) {
        writeErr(problem + u'\n');
        return 2;
    }
    if (!ausdrucken(loaded->pages, loaded->record, settings(), targets, kPrintLockWaitMs, embedded))
        return 1;
    writeOut(QDir::toNativeSeparators(targets.pdf) + u'\n');
    if (!printer.isEmpty())
        return sendToPrinter(printer, *loaded);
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
