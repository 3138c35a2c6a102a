#pragma once
// Puts the program together: the shell with the main menu, the wizard pages and the closing
// page, and runs the start-up.
#include "ui/windows/PrintedWindow.h"
#include "update/UpdateConfig.h"

#include <functional>
#include <memory>
#include <QSize>

namespace lemo {

class Shell;
class frmMain;
class frmUpdate;

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The start-up of the main menu, then the wizard pages are built. False when there is no
    // folder for the user's data or the screen is too small: the user has been told and the
    // program must end.
    bool start(const QSize& screen);
    // Shows the main menu (and runs its activation).
    void showMainMenu();
    // A file given on the command line: a contract loads as the main menu's load button does, a
    // company template goes into the company page as "Vorlage laden" does. A file that is
    // missing or cannot be read is reported and the main menu stays.
    void openFile(const QString& path);
    // Connects the main menu's version check (start-up and update button) to the server that
    // config names, and the update window. Without it the program never goes online.
    void enableOnlineUpdate(std::function<UpdateConfig()> config = updateConfigFromSettings);
    // Null until the online update is enabled.
    frmUpdate* updateWindow() const { return update_.get(); }

    Shell& shell() const { return *shell_; }
    // How the print buttons open the finished contract and its folder (default: the desktop's).
    void setDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }
    frmMain& mainMenu() const { return *menu_; }
    // The message after a print.
    PrintedWindow& printedWindow() const { return *printed_; }

private:
    std::unique_ptr<Shell> shell_;
    frmMain* menu_;
    DocumentOpener opener_ = openWithDesktop;
    PrintedWindow* printed_;
    std::unique_ptr<frmUpdate> update_;
};

// The desktop program: builds everything, shows the main menu (opening a file named on the
// command line) and runs until the user ends.
int runDesktopProgram(int argc, char** argv);

// True when a screen of this size can show the program; else tells the user.
bool screenLargeEnough(const QSize& screen);

} // namespace lemo
