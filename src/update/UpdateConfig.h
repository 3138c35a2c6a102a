#pragma once
// Where the update comes from and where it goes: the server's base address, the variant word
// naming the package's folder, the program folder and the program file. Filled from the settings
// for the program; tests and the command line may set any of it.
#include <QString>
#include <QUrl>

namespace lemo {

struct UpdateConfig {
    // Ends with its own "/"; file names are appended directly.
    QString baseAddress;
    QString variant;
    QString programFolder;
    // The running program's file name ("lemo.exe", "lemo").
    QString programFileName;
    // The version check ends within this time, whatever the server does.
    int versionTimeoutMs = 15000;
    // The package: at most this large, fetched within the deadline, and given up when it
    // averages fewer than lowestRate bytes a second over a window of rateWindowMs.
    qint64 largestPackage = qint64{100} * 1024 * 1024;
    int downloadDeadlineMs = 30 * 60 * 1000;
    qint64 lowestRate = qint64{4} * 1024;
    int rateWindowMs = 60000;

    // False when the settings name no update address: the program then never goes online.
    bool hasUpdateService() const { return !baseAddress.trimmed().isEmpty(); }

    QUrl versionFileUrl() const;
    QUrl packageUrl() const;
    QUrl signatureUrl() const;
    QString keyPath() const;
    // The program file and the new one the package brings (".e32" instead of the extension).
    QString programPath() const;
    QString newProgramPath() const;
    // The system's installer owns the program folder: the Debian package and the Windows setup
    // put a marker file there, and a folder this user cannot write was installed by someone who can. The
    // program then leaves updating to that package manager.
    bool updatedByPackageManager() const;
};

namespace updatetext {
#ifdef Q_OS_WIN
inline const QString kByPackageManager =
    QStringLiteral("Diese LEMO-Installation wurde mit dem LEMO-Setup eingerichtet und wird nicht vom "
                   "Programm selbst aktualisiert. Bitte installieren Sie neue Versionen mit dem neuen Setup "
                   "oder wenden Sie sich an Ihren Administrator.");
#else
inline const QString kByPackageManager =
    QStringLiteral("Diese LEMO-Installation wird von der Paketverwaltung Ihres Systems aktualisiert, "
                   "nicht vom Programm selbst. Bitte installieren Sie neue Versionen dort (zum Beispiel mit "
                   "„sudo apt upgrade“) oder wenden Sie sich an Ihren Administrator.");
#endif
inline const QString kNoUpdateService =
    QStringLiteral("Für diese LEMO-Installation ist kein Update-Dienst eingerichtet. Neue Versionen "
                   "erhalten Sie von Ihrem Administrator.");
} // namespace updatetext

// The marker file the system's installer puts into its program folder: the Debian package's,
// on Windows the setup's.
#ifdef Q_OS_WIN
inline constexpr char kPackageManagerMarker[] = "setup-installation.txt";
#else
inline constexpr char kPackageManagerMarker[] = "paketverwaltung.txt";
#endif

// True when a file can be created in folder.
bool folderWritable(const QString& folder);

// Update address and variant from settings(), the program folder and the running program.
UpdateConfig updateConfigFromSettings();

// HTTPS only. With LEMO_UPDATE_ALLOW_LOCAL_HTTP=1 plain HTTP is also allowed to a loopback
// address (tests, local mirrors), nowhere else.
bool updateUrlAllowed(const QUrl& url);

} // namespace lemo
