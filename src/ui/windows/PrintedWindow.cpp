#include "ui/windows/PrintedWindow.h"

#include "ui/controls/HoverButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace lemo {

bool openWithDesktop(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString PrintedWindow::openedText() {
    return QStringLiteral("Der Vertrag ist in Ihrem PDF-Programm geöffnet. Prüfen Sie dort alle Seiten und "
                          "drucken Sie sie aus.");
}

QString PrintedWindow::noViewerText() {
    return QStringLiteral(
        "Es hat sich kein PDF-Programm geöffnet. Öffnen Sie die Datei mit einem PDF-Programm "
        "Ihrer Wahl; ist keines installiert, installieren Sie bitte eines.");
}

QString PrintedWindow::noFolderText() {
    return QStringLiteral(
        "Der Ordner konnte nicht geöffnet werden. Sie finden die Datei unter dem Pfad oben.");
}

PrintedWindow::PrintedWindow(DocumentOpener opener, QWidget* parent)
    : SmallWindow(QStringLiteral("Vertrag erstellt"), parent), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("frmGedruckt"));
    heading()->setText(QStringLiteral("Vertrag erstellt"));
    auto* lead = new QLabel(QStringLiteral("Der fertige Vertrag ist als PDF-Datei gespeichert unter:"), this);
    lead->setObjectName(QStringLiteral("lblGespeichert"));
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("lblPfad"));
    path_->setTextFormat(Qt::PlainText);
    path_->setWordWrap(true);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    path_->setProperty("role", QStringLiteral("heading"));
    viewer_ = new QLabel(this);
    viewer_->setObjectName(QStringLiteral("lblProgramm"));
    viewer_->setTextFormat(Qt::PlainText);
    viewer_->setWordWrap(true);
    contentLayout()->addWidget(lead);
    contentLayout()->addWidget(path_);
    contentLayout()->addWidget(viewer_);

    HoverButton* pdf = makePictureButton(this, QStringLiteral("cmdPdfOeffnen"), QStringLiteral("pdfoeffnen"),
                                         QStringLiteral("&PDF öffnen"));
    HoverButton* folder =
        makePictureButton(this, QStringLiteral("cmdOrdnerOeffnen"), QStringLiteral("ordneroeffnen"),
                          QStringLiteral("&Ordner öffnen"));
    buttonRow()->insertWidget(1, pdf);
    buttonRow()->insertWidget(2, folder);
    connect(pdf, &HoverButton::clicked, this, &PrintedWindow::openPdf);
    connect(folder, &HoverButton::clicked, this, &PrintedWindow::openFolder);
    setMinimumWidth(460);
}

void PrintedWindow::showPrinted(const QString& pdf, bool opened) {
    pdf_ = pdf;
    path_->setText(QDir::toNativeSeparators(pdf));
    viewer_->setText(opened ? openedText() : noViewerText());
    presentCentred(okButton());
}

void PrintedWindow::openPdf() {
    if (!opener_(pdf_))
        viewer_->setText(noViewerText());
}

void PrintedWindow::openFolder() {
    if (!opener_(QFileInfo(pdf_).absolutePath()))
        viewer_->setText(noFolderText());
}

} // namespace lemo
