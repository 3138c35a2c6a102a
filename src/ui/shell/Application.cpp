/*
 * Owns the shell and the main menu, registers the menu as the Main page and wires the shell's
 * print-out callback to ausdrucken with the current fields, record and settings. start prepares
 * the data folders, loads the settings and checks the screen size before the wizard pages are
 * built and the optional update check runs.
 */
#include "ui/shell/Application.h"

#include "core/ContractRecord.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/Settings.h"
#include "ui/pages/Pages.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/Shell.h"

namespace lemo {

Application::Application() : shell_(std::make_unique<Shell>()), menu_(new frmMain(*shell_)) {
    shell_->addPage(PageId::Main, menu_);
    shell_->printOut = [this] {
        ausdrucken(shell_->fields(), contractRecord(), settings(), defaultPrintTargets(), opener_);
    };
}

Application::~Application() = default;

bool screenLargeEnough(const QSize& screen) {
    if (screen.width() >= 800 && screen.height() >= 600)
        return true;
    showMessage(MsgIcon::Critical, QStringLiteral("Fehler!"),
                QStringLiteral("Dieses Programm ist nicht für Bildschirmauflösungen unter 800x600 Bildpunkte "
                               "geeignet. Bitte ändern Sie Ihre Bildschirmauflösung!"));
    return false;
}

bool Application::start(const QSize& screen) {
    prepareDataFolders();
    // Settings are loaded before the size check, and always before addWizardPages reads them.
    iniLa(settings());
    if (!screenLargeEnough(screen))
        return false;
    menu_->showInstallation();
    // The pages read the settings while they are built (mode, picture variant).
    addWizardPages(*shell_);
    // The update check is a callback that may be unset; it is skipped then.
    if (shell_->updateCheck)
        shell_->updateCheck(0);
    return true;
}

void Application::showMainMenu() {
    shell_->showPage(PageId::Main);
}

} // namespace lemo
