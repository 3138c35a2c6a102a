#include "refdata/Paths.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lemo {

namespace {
QString programFolderOverride;
QString currentDatenPfad;
} // namespace

QString programFolder() {
    if (!programFolderOverride.isEmpty())
        return programFolderOverride;
    const QString fromEnv = qEnvironmentVariable("LEMO_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolder(const QString& path) {
    programFolderOverride = path;
}

QString programFile(const QString& relative) {
    return programFolder() + u'/' + relative;
}

QString GetSpecialFolder(int folder) {
    if (folder != kFolderAppData)
        return {};
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

bool DirExists(const QString& path) {
    return QFileInfo(path).isDir();
}

QString datenPfad() {
    return currentDatenPfad;
}

void setDatenPfad(const QString& path) {
    currentDatenPfad = path;
}

QString outputFdfPath() {
    return currentDatenPfad + QStringLiteral("/Out_lemo07.fdf");
}

void prepareDataFolders() {
    const QString base = GetSpecialFolder(kFolderAppData);
    if (base.isEmpty()) {
        showFailure(failure::GetSpecialFolder);
        return;
    }
    const QString folder = base + QStringLiteral("/LEMO");
    QDir dir;
    if (!DirExists(folder))
        dir.mkpath(folder);
    currentDatenPfad = folder;
    for (const QString& sub : {QStringLiteral("/betrieb"), QStringLiteral("/vertrag")}) {
        if (!DirExists(folder + sub))
            dir.mkpath(folder + sub);
    }
}

} // namespace lemo
