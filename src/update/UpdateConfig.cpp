/*
 * Derives every update address and path from the UpdateConfig fields by plain concatenation. It
 * also decides whether the program updates itself and fills the config from the settings.
 * updateUrlAllowed judges the addresses built here.
 */
#include "update/UpdateConfig.h"

#include "refdata/Paths.h"
#include "refdata/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QTemporaryFile>

namespace lemo {

namespace {
QString inFolder(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}
QUrl fromText(const QString& text) {
    // Strict parsing turns malformed text into an invalid URL, which updateUrlAllowed then
    // refuses.
    return QUrl(text, QUrl::StrictMode);
}
} // namespace

QUrl UpdateConfig::versionFileUrl() const {
    return fromText(baseAddress + QStringLiteral("lemo07.version"));
}

QUrl UpdateConfig::packageUrl() const {
    // variant gets no "/" of its own: variant "x" yields the base address followed by
    // "x/lemo.upd".
    return fromText(baseAddress + variant + QStringLiteral("/lemo.upd"));
}

QUrl UpdateConfig::signatureUrl() const {
    return fromText(baseAddress + variant + QStringLiteral("/lemo.upd.sig"));
}

QString UpdateConfig::keyPath() const {
    return inFolder(programFolder, QStringLiteral("update-key.pub"));
}

QString UpdateConfig::programPath() const {
    return inFolder(programFolder, programFileName);
}

QString UpdateConfig::newProgramPath() const {
    // completeBaseName drops only the last extension, so "lemo.exe" and "lemo" both give
    // "lemo.e32".
    return inFolder(programFolder, QFileInfo(programFileName).completeBaseName() + QStringLiteral(".e32"));
}

bool UpdateConfig::updatedByPackageManager() const {
    if (QFileInfo::exists(inFolder(programFolder, QString::fromLatin1(kPackageManagerMarker))))
        return true;
    // A program folder that does not exist is not counted as owned by a package manager.
    return QFileInfo(programFolder).isDir() && !folderWritable(programFolder);
}

bool folderWritable(const QString& folder) {
    QTemporaryFile probe(inFolder(folder, QStringLiteral(".lemo-write-test-XXXXXX")));
    // open creates a uniquely named file, with the X's replaced; the file is deleted when probe
    // goes out of scope.
    return probe.open();
}

UpdateConfig updateConfigFromSettings() {
    UpdateConfig config;
    config.baseAddress = settings().updateAddress;
    config.variant = settings().pictureVariant;
    config.programFolder = programFolder();
    // Without an application object, the platform's default program name is used.
    const QString running = QCoreApplication::instance()
                                ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                : QString();
#ifdef Q_OS_WIN
    config.programFileName = running.isEmpty() ? QStringLiteral("lemo.exe") : running;
#else
    config.programFileName = running.isEmpty() ? QStringLiteral("lemo") : running;
#endif
    return config;
}

bool updateUrlAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QStringLiteral("https"))
        return true;
    if (scheme != QStringLiteral("http") ||
        qEnvironmentVariable("LEMO_UPDATE_ALLOW_LOCAL_HTTP") != QStringLiteral("1"))
        return false;
    if (url.host() == QStringLiteral("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

} // namespace lemo
