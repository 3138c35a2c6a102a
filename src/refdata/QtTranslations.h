#pragma once
// Qt's own German texts (file dialogs, context menus, standard buttons, command-line help).
#include <QString>

class QCoreApplication;

namespace lemo {

// qtbase_de.qm from the program folder's "translations" folder, else from Qt's own translations
// folder; empty when neither has it.
QString germanQtTranslationsFile();
// Installs that file; false when there is none: the toolkit then speaks English.
bool installGermanQtTranslations(QCoreApplication& app);

} // namespace lemo
