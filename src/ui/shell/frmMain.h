#pragma once
// The main menu: start a new contract, load a saved one, print a loaded one, update, help, end,
// and the list of one's contracts. It names the loaded contract, and a new contract asks whether
// to keep it.
#include "refdata/Version.h"
#include "ui/shell/ShellPage.h"

class QLabel;

namespace lemo {

class ClickLabel;
class ContractListPanel;
class HoverButton;
class Shell;

class frmMain : public ShellPage {
    Q_OBJECT
public:
    explicit frmMain(Shell& shell);

    // The start-up steps that follow the settings: logo, version and service labels.
    void showInstallation();
    // Hides the print button: it is offered right after loading only.
    void activated() override;

    HoverButton* button(const QString& name) const;
    QLabel* versionLabel() const { return lblVersion_; }
    QLabel* serviceLabel() const { return lblintern_; }
    QLabel* logo() const { return Image2_; }
    // Which contract the pages hold since it was loaded; hidden when none is.
    QLabel* loadedLabel() const { return lblGeladen_; }
    // The contracts of vertrag/ and those opened or saved elsewhere lately.
    ContractListPanel* contractList() const { return list_; }

    void cmdStart_Click();
    void cmdVertLaden_Click();
    // Loads a contract file into the pages as the load button does; the print button shows
    // when it loaded. A failed load leaves the pages as they were.
    void loadContract(const QString& path);
    void cmdVertErst_Click();

private:
    void showLoadedContract();
    // Notes a contract file outside vertrag/ for the list.
    void rememberOutside(const QString& path);

    Shell& shell_;
    QLabel* Image2_;
    QLabel* lblVersion_;
    QLabel* lblintern_;
    QLabel* lblGeladen_;
    HoverButton* cmdVertErst_;
    ClickLabel* lblEndX_;
    ContractListPanel* list_;
};

} // namespace lemo
