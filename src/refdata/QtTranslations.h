#pragma once
// Qt's own German texts (file dialogs, context menus, standard buttons, command-line help).
class QCoreApplication;

namespace lemo {

// Installs qtbase_de from the program folder's "translations" folder, else from Qt's own
// translations folder. False when neither has it: the toolkit then speaks English.
bool installGermanQtTranslations(QCoreApplication& app);

} // namespace lemo
