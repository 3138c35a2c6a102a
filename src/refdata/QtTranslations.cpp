/*
 * Finds Qt's German translation file and installs it on the application. The program folder's copy
 * is preferred over Qt's own.
 */
#include "refdata/QtTranslations.h"

#include "refdata/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace lemo {

QString germanQtTranslationsFile() {
    // An installed program carries its own copy, so it speaks German without the distribution's
    // translation package.
    const QStringList folders{programFolder() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        QString file = folder + QStringLiteral("/qtbase_de.qm");
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

bool installGermanQtTranslations(QCoreApplication& app) {
    const QString file = germanQtTranslationsFile();
    if (file.isEmpty())
        return false;
    // The app becomes the translator's parent and so owns it once installed. If loading or
    // installing fails, the translator is deleted here.
    auto* translator = new QTranslator(&app);
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace lemo
