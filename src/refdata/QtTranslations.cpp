#include "refdata/QtTranslations.h"

#include "refdata/Paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace lemo {

bool installGermanQtTranslations(QCoreApplication& app) {
    // An installed program carries its own copy, so it speaks German without the distribution's
    // translation package.
    const QStringList folders{programFolder() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_de"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

} // namespace lemo
