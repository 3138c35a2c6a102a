/*
 * Shows a small window after the finished contract was written as a PDF. It gives the file's path
 * and whether a PDF program opened it, with buttons to open the PDF or its folder, preview, print
 * or mail it. Opening goes through the opener passed in; preview, print and send go through the
 * actions_ callbacks, each of which may be unset. Each failure rewrites the message label through
 * say(), which regrows the open window. offerFolder also moves the focus to the folder button as
 * the way to the file.
 */
#include "ui/windows/PrintedWindow.h"

#include "refdata/DesktopCommand.h"
#include "ui/controls/HoverButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace lemo {

// Returns whether the desktop took the file; on Unix systems other than macOS it runs xdg-open
// itself.
bool openWithDesktop(const QString& path) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // QDesktopServices reports success once xdg-open has started, whether or not a program
    // then took the file.
    return runDesktopCommand(QStringLiteral("xdg-open"), {path});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

QString PrintedWindow::openedText() {
    return QStringLiteral("Der Vertrag ist in Ihrem PDF-Programm geöffnet. Prüfen Sie dort alle Seiten und "
                          "drucken Sie sie aus.");
}

QString PrintedWindow::noViewerText() {
    return QStringLiteral(
        "Es wurde kein PDF-Programm gefunden, das die Datei öffnet. Mit „Ordner öffnen“ finden Sie "
        "die Datei; ist kein PDF-Programm installiert, installieren Sie bitte eines.");
}

QString PrintedWindow::noMailText() {
    return QStringLiteral(
        "Es wurde kein E-Mail-Programm gefunden. Hängen Sie die Datei selbst an eine E-Mail an; "
        "mit „Ordner öffnen“ finden Sie sie.");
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
    // The two buttons go in at positions 1 and 2 of the button row SmallWindow provides.
    buttonRow()->insertWidget(1, pdf);
    buttonRow()->insertWidget(2, folder);
    // Kept for the focus: showPrinted and offerFolder point the user at it when the PDF could not
    // be shown.
    folder_ = folder;
    connect(pdf, &HoverButton::clicked, this, &PrintedWindow::openPdf);
    connect(folder, &HoverButton::clicked, this, &PrintedWindow::openFolder);

    // What comes next with the finished contract, in a row of its own above the window's buttons.
    auto* next = new QHBoxLayout;
    next->setSpacing(8);
    HoverButton* preview = makePictureButton(this, QStringLiteral("cmdVorschau"), QStringLiteral("vorschau"),
                                             QStringLiteral("&Vorschau"));
    HoverButton* print = makePictureButton(this, QStringLiteral("cmdDrucken"), QStringLiteral("druckdialog"),
                                           QStringLiteral("&Drucken…"));
    HoverButton* mail = makePictureButton(this, QStringLiteral("cmdSenden"), QStringLiteral("senden"),
                                          QStringLiteral("Per &E-Mail senden"));
    next->addWidget(preview);
    next->addWidget(print);
    next->addWidget(mail);
    next->addStretch(1);
    contentLayout()->addLayout(next);
    connect(preview, &HoverButton::clicked, this, [this] {
        // An unset action makes its button do nothing.
        if (actions_.preview)
            actions_.preview();
    });
    connect(print, &HoverButton::clicked, this, [this] {
        if (actions_.print)
            actions_.print();
    });
    // Unlike preview and print, send reports failure: an unset or failing send falls back to the
    // mail hint and the folder button.
    connect(mail, &HoverButton::clicked, this, &PrintedWindow::send);
    // Tab goes as the eye reads: the row above, then the window's own buttons.
    QWidget::setTabOrder(preview, print);
    QWidget::setTabOrder(print, mail);
    QWidget::setTabOrder(mail, pdf);
    QWidget::setTabOrder(pdf, folder);
    // The tab chain ends at the window's OK button.
    QWidget::setTabOrder(folder, okButton());
    setMinimumWidth(460);
}

void PrintedWindow::showPrinted(const QString& pdf, bool opened) {
    pdf_ = pdf;
    path_->setText(QDir::toNativeSeparators(pdf));
    say(opened ? openedText() : noViewerText());
    // The cast gives both branches the type QWidget*. When a viewer opened the file, the focus
    // sits on OK; otherwise it waits on the folder button.
    presentCentred(opened ? static_cast<QWidget*>(okButton()) : folder_);
}

void PrintedWindow::say(const QString& text) {
    viewer_->setText(text);
    // A longer text needs more lines: the open window grows with it instead of cutting it.
    if (isVisible()) {
        layout()->invalidate();
        layout()->activate();
        adjustSize();
    }
}

void PrintedWindow::offerFolder(const QString& text) {
    say(text);
    folder_->setFocus(Qt::OtherFocusReason);
}

void PrintedWindow::openPdf() {
    // opener_ returns false when nothing opened the file; the user is then pointed at the folder.
    if (!opener_(pdf_))
        offerFolder(noViewerText());
}

void PrintedWindow::send() {
    if (!actions_.send || !actions_.send())
        offerFolder(noMailText());
}

void PrintedWindow::openFolder() {
    // Opens the PDF's folder with the same opener. A failure only changes the text, because the
    // folder button itself has just failed.
    if (!opener_(QFileInfo(pdf_).absolutePath()))
        say(noFolderText());
}

} // namespace lemo
