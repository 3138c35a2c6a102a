#pragma once
// lemo print CONTRACT [--out FILE.pdf] [--fdf FILE.fdf] [--printer NAME]: the print-out of a
// saved contract (a contract file or a PDF this program made) without a window. Exit 0 with the
// finished PDF's path on standard output, 1 after a failure (its message on standard error; a
// contract that does not load prints nothing), 2 for wrong arguments or a missing contract file.
#include <functional>
#include <QStringList>

class QPagedPaintDevice;

namespace lemo {

// Paints the finished pages onto the printer's device; false when they could not be painted.
using PagePainter = std::function<bool(QPagedPaintDevice& device)>;
// Sends a document to the printer named: the failure's message, empty when the printer took it.
using PrinterOutput =
    std::function<QString(const QString& printer, const QString& documentName, const PagePainter& paint)>;
// The program's printer output (printers need Qt Print Support, which the command line does not
// link); without one, --printer fails.
void setPrinterOutput(PrinterOutput output);

// args as after the program name ("print", CONTRACT, options). Needs a QGuiApplication.
int runPrint(const QStringList& args);
// The whole command from main's arguments: a QGuiApplication on the "offscreen" platform unless
// another one is set, then runPrint.
int runPrintProgram(int argc, char** argv);

} // namespace lemo
