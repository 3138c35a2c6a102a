#pragma once
// The update window: explains the update, shows the download's status line and progress and
// runs a complete update each time it is shown. A finished update restarts the program through
// the replacement script; a failed one leaves the window open until OK leads back to the main
// menu.
#include "ui/windows/SmallWindow.h"
#include "update/UpdateConfig.h"
#include "update/UpdateProcedure.h"

#include <functional>
#include <memory>

class QProgressBar;

namespace lemo {

class frmUpdate : public SmallWindow {
    Q_OBJECT
public:
    explicit frmUpdate(std::function<UpdateConfig()> config = updateConfigFromSettings,
                       QWidget* parent = nullptr);
    ~frmUpdate() override;

    // Shows the window; the update run starts once it is on screen.
    void showWindow();
    // Starts the update procedure: download, check, unpack, then restart. Nothing while a run is
    // going or once an update is installed.
    void runUpdate();
    // Cancels the running download.
    void cancelDownload();

    QLabel* statusLine() const { return status_; }
    QProgressBar* progressBar() const { return progress_; }

    // OK: back to the main menu.
    std::function<void()> returnToMainMenu;
    // After a finished update: end the program (UnloadForms).
    std::function<void()> endProgram;
    // Starts the replacement of the program file (new file, old file); writeReplacementScript by default.
    std::function<bool(const QString&, const QString&)> replaceProgram;

protected:
    // OK and the title bar's close button: a running download is cancelled, then back to the main menu.
    void closeWindow() override;

private:
    void updateFinished(UpdateProcedure::Outcome outcome);
    void setBusy(bool busy);

    std::function<UpdateConfig()> config_;
    std::unique_ptr<UpdateProcedure> procedure_;
    QLabel* status_;
    QProgressBar* progress_;
    bool busy_ = false;
    bool installed_ = false;
};

} // namespace lemo
