#pragma once
// Creates the six input pages and the closing page and adds them to the shell.
namespace lemo {

class Shell;
void addWizardPages(Shell& shell);

} // namespace lemo
