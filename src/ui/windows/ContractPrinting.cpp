/*
 * Offers three ways to put contract pages on a printer. Each prepares a high-resolution QPrinter
 * with the document name, full-page painting and the optional setup hook, then hands it to the
 * pages' painter. A painter that is missing or returns false becomes a German error message. An
 * empty string means printed or cancelled.
 */
#include "ui/windows/ContractPrinting.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintPreviewDialog>

namespace lemo {

namespace {
void prepare(QPrinter& printer, const QString& title, const PrinterSetup& setup) {
    printer.setDocName(title);
    // With full page set, painting coordinates start at the paper's edge, not inside the printer's
    // margins.
    printer.setFullPage(true);
    if (setup)
        setup(printer);
}

QString painted(QPrinter& printer, const PrintablePages& pages) {
    if (!pages.paint || !pages.paint(printer))
        return QStringLiteral("Der Vertrag konnte nicht für den Drucker aufbereitet werden.");
    return {};
}
} // namespace

void showPrintPreview(QWidget* parent, const PrintablePages& pages, const PrinterSetup& setup) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, pages.title, setup);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("frmVorschau"));
    preview.setWindowTitle(QStringLiteral("Vorschau – ") + pages.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&pages](QPrinter* target) { painted(*target, pages); });
    preview.exec();
}

QString printWithDialog(QWidget* parent, const PrintablePages& pages, const PrinterSetup& setup) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, pages.title, setup);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("frmDrucken"));
    dialog.setWindowTitle(QStringLiteral("Vertrag drucken"));
    // A cancelled dialog returns an empty message, the same as a successful print.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return painted(printer, pages);
}

QString printOnPrinter(const QString& printerName, const QString& documentName, const PagePainter& paint) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    // An unknown name gives a null info, and that is reported before any printer is built.
    if (info.isNull())
        return QStringLiteral("Drucker „%1“ nicht gefunden.").arg(printerName);
    QPrinter printer(info, QPrinter::HighResolution);
    prepare(printer, documentName, {});
    if (!printer.isValid())
        return QStringLiteral("Drucker „%1“ ist nicht bereit.").arg(printerName);
    return painted(printer, {documentName, paint});
}

} // namespace lemo
