#pragma once
// The finished contract on paper: Qt's print preview and the system's print dialog (CUPS on Linux,
// the Windows spooler on Windows), both painting the pages as the finished PDF shows them, and the
// command line's printer by name.
#include "cli/PrintCommand.h"

#include <functional>
#include <QString>

class QPrinter;
class QWidget;

namespace lemo {

struct PrintablePages {
    QString title;     // the print job's name
    PagePainter paint; // paints every page onto the printer
};

// Prepares each printer the windows use (tests point it at a PDF file); the default leaves the
// system's default printer.
using PrinterSetup = std::function<void(QPrinter& printer)>;

// "Vorschau": the pages in Qt's print preview, modal over parent; its print button prints them.
void showPrintPreview(QWidget* parent, const PrintablePages& pages, const PrinterSetup& setup = {});
// "Drucken…": the print dialog, then the pages to the chosen printer. The failure's message, empty
// when printed or when the user cancelled.
QString printWithDialog(QWidget* parent, const PrintablePages& pages, const PrinterSetup& setup = {});
// The pages to the printer named, without a window: the failure's message, empty when the printer
// took them.
QString printOnPrinter(const QString& printer, const QString& documentName, const PagePainter& paint);

} // namespace lemo
