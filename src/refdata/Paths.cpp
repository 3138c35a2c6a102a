#include "refdata/Paths.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QString systemFolder(int folder) {
    if (folder != kFolderAppData)
        return {};
#ifdef Q_OS_WIN
    // A relative or missing APPDATA would put the data beside wherever the program was started.
    const QString appData = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    return QDir::isAbsolutePath(appData) ? QDir::cleanPath(appData) : QString();
#else
    // The XDG rule: an unset or relative XDG_DATA_HOME means ~/.local/share. Without a home
    // there is no such folder, rather than one below the file-system root.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home) && !QDir(home).isRoot())
        return QDir::cleanPath(home + QStringLiteral("/.local/share"));
    return {};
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

QString safeFileName(const QString& name, const QString& replacement) {
    QString out;
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("/\\:*?\"<>|").contains(c))
            out += replacement;
        else
            out += c;
    }
    return out;
}

namespace {
// A folder the data may go below: an absolute path other than the file-system root.
bool usableBase(const QString& base) {
    return QDir::isAbsolutePath(base) && !QDir(base).isRoot();
}
} // namespace

bool prepareDataFolders() {
    // Without the application-data folder the data goes below the home folder; without either
    // the program stops, so that nothing is written at the file-system root.
    QString base = systemFolder(kFolderAppData);
    if (!usableBase(base))
        base = QDir::homePath();
    if (!usableBase(base)) {
        currentDatenPfad.clear();
        showFailure(failure::systemFolder);
        return false;
    }
    const QString folder = QDir::cleanPath(base) + QStringLiteral("/LEMO");
    // A folder that cannot be made would only show up later as misleading save and print
    // failures: the program stops here instead.
    for (const QString& path :
         {folder, folder + QStringLiteral("/betrieb"), folder + QStringLiteral("/vertrag")}) {
        if (!DirExists(path) && !QDir().mkpath(path)) {
            currentDatenPfad.clear();
            showFailure(failure::systemFolder);
            return false;
        }
    }
    currentDatenPfad = folder;
    return true;
}

} // namespace lemo
