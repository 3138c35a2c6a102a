#pragma once
// Puts the program together: the shell with the main menu, the wizard pages and the closing
// page, and runs the start-up.
#include "print/ContractMail.h"
#include "ui/windows/ContractPrinting.h"
#include "ui/windows/PrintedWindow.h"
#include "update/UpdateConfig.h"

#include <chrono>
#include <functional>
#include <memory>
#include <QSize>
#include <QStringList>

class QWidget;

namespace lemo {

class Shell;
class frmMain;
class frmUpdate;
class RecoveryKeeper;
class RunningInstance;
class UpdateChecker;

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The start-up of the main menu; the wizard pages are built when first needed or once the
    // main menu has been painted; the main window fits the screen (logical pixels). False when
    // there is no folder for the user's data: the user has been told and the program must end.
    bool start(const QSize& screen);
    // Shows the main menu (and runs its activation).
    void showMainMenu();
    // Runs work once the main menu has been painted and the pages are built.
    void whenMenuShown(std::function<void()> work) { menuShown_ = std::move(work); }
    // With the main menu showing: offers the typing a killed or crashed program left behind.
    // True when the user restored it; the pages then show it.
    bool offerRecovery();
    // The keeper of the recovery copy; null until start() found the data folder.
    RecoveryKeeper* recovery() const { return recovery_.get(); }
    // A file given on the command line: a contract loads as the main menu's load button does, a
    // company template goes into the company page as "Vorlage laden" does. A file that is
    // missing or cannot be loaded is reported and the main menu stays.
    void openFile(const QString& path);
    // The files a later start of the program hands to this one (see SingleInstance.h): the
    // window comes to the front and each file opens as on the command line, once no question
    // is open; while a contract is being typed the user is asked first.
    void acceptHandOvers(RunningInstance& instance);
    void receiveHandedFile(const QString& path);
    // Connects the main menu's version check (start-up and update button) to the server that
    // config names, and the update window; start() then first mends an interrupted update in
    // the program folder. Without it the program never goes online.
    void enableOnlineUpdate(std::function<UpdateConfig()> config = updateConfigFromSettings);
    // Null until the online update is enabled.
    frmUpdate* updateWindow() const { return update_.get(); }
    UpdateChecker* updateChecker() const { return checker_.get(); }

    Shell& shell() const { return *shell_; }
    // How the print buttons open the finished contract and its folder (default: the desktop's).
    void setDocumentOpener(DocumentOpener opener) { opener_ = std::move(opener); }
    frmMain& mainMenu() const { return *menu_; }
    // How "Per E-Mail senden" opens the mail program (default: the desktop's).
    void setMailLauncher(MailLauncher launcher) { mailer_ = std::move(launcher); }
    // Prepares the printers of "Vorschau" and "Drucken…" (default: the system's default printer).
    void setPrinterSetup(PrinterSetup setup) { printerSetup_ = std::move(setup); }
    // The message after a print (made at the first print).
    PrintedWindow& printedWindow() const;
    // The finished contract on the pages, for the preview and the printer.
    PrintablePages printablePages() const;

private:
    // The postcode directory, read at the first need of this program's run.
    void loadPostcodesOnce();
    void bringToFront();
    void openHandedFiles();
    // Runs work once the main menu's contract list was first filled, or after kListWait.
    void afterContractList(std::function<void()> work);
    static constexpr std::chrono::milliseconds kListWait{1000};

    std::unique_ptr<Shell> shell_;
    frmMain* menu_;
    DocumentOpener opener_ = openWithDesktop;
    MailLauncher mailer_ = openMailProgram;
    PrinterSetup printerSetup_;
    mutable PrintedWindow* printed_ = nullptr;
    std::unique_ptr<frmUpdate> update_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::function<UpdateConfig()> updateConfig_;
    std::unique_ptr<UpdateChecker> checker_;
    bool postcodesLoaded_ = false;
    std::function<void()> menuShown_;
    bool startupDone_ = false;
    QStringList handed_;
    bool handedWaiting_ = false;
};

// Runs work once, right after window was painted for the first time.
void afterFirstShown(QWidget& window, std::function<void()> work);

// The desktop program: builds everything, shows the main menu (opening a file named on the
// command line) and runs until the user ends.
int runDesktopProgram(int argc, char** argv);

} // namespace lemo
