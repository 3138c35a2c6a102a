#pragma once
// The message after every print: where the finished contract is (its full path), whether a PDF
// viewer opened it, buttons to open it or its folder again, and what to do with it next: preview,
// print, send by e-mail.
#include "ui/windows/SmallWindow.h"

#include <functional>

class QLabel;

namespace lemo {

// Opens a file or folder with the desktop's program for it; false when nothing opened.
using DocumentOpener = std::function<bool(const QString& path)>;
// On Linux xdg-open, whose exit code tells whether a program took the file; elsewhere
// QDesktopServices.
bool openWithDesktop(const QString& path);

// What the window's further buttons do with the finished contract.
struct PrintedActions {
    std::function<void()> preview; // "Vorschau"
    std::function<void()> print;   // "Drucken…"
    std::function<bool()> send;    // "Per E-Mail senden": false when no mail program answered
};

class PrintedWindow : public SmallWindow {
    Q_OBJECT
public:
    PrintedWindow(DocumentOpener opener, QWidget* parent = nullptr);
    void setActions(PrintedActions actions) { actions_ = std::move(actions); }

    // Shows the window for the contract at pdf; opened: the viewer showed it already.
    void showPrinted(const QString& pdf, bool opened);
    QString pdf() const { return pdf_; }

    static QString openedText();
    static QString noViewerText();
    static QString noFolderText();
    static QString noMailText();

private:
    void openPdf();
    void openFolder();
    void send();
    // Shows text under the path.
    void say(const QString& text);
    // Says what went wrong and hands the keyboard to "Ordner öffnen", the way that is left.
    void offerFolder(const QString& text);

    DocumentOpener opener_;
    PrintedActions actions_;
    QString pdf_;
    QLabel* path_;
    QLabel* viewer_;
    QWidget* folder_;
};

} // namespace lemo
