#pragma once
// The message after every print: where the finished contract is (its full path), whether a PDF
// viewer opened it, and buttons to open it or its folder again.
#include "ui/windows/SmallWindow.h"

#include <functional>

class QLabel;

namespace lemo {

// Opens a file or folder with the desktop's program for it; false when nothing opened.
using DocumentOpener = std::function<bool(const QString& path)>;
// QDesktopServices.
bool openWithDesktop(const QString& path);

class PrintedWindow : public SmallWindow {
    Q_OBJECT
public:
    PrintedWindow(DocumentOpener opener, QWidget* parent = nullptr);

    // Shows the window for the contract at pdf; opened: the viewer showed it already.
    void showPrinted(const QString& pdf, bool opened);
    QString pdf() const { return pdf_; }

    static QString openedText();
    static QString noViewerText();
    static QString noFolderText();

private:
    void openPdf();
    void openFolder();

    DocumentOpener opener_;
    QString pdf_;
    QLabel* path_;
    QLabel* viewer_;
};

} // namespace lemo
