#pragma once
// One update run as the update window performs it: download the package with progress, fetch
// its signature, check the whole package and switch its files in. The package stays in memory
// and is read once; nothing in the program folder changes before it has passed every check.
// What the window shows (status line, progress bar, busy pointer) comes out as signals; the
// restart is left to the caller.
#include "refdata/Messages.h"
#include "update/HttpTransfer.h"
#include "update/UpdateConfig.h"
#include "update/UpdateSwitch.h"

#include <QObject>

namespace lemo {

namespace updatetext {
inline const QString kWaiting = QStringLiteral("Bitte warten...");
inline const QString kStarted = QStringLiteral("Download gestartet.");
inline const QString kDone = QStringLiteral("Download beendet.");
inline const QString kCancelled = QStringLiteral("Download abgebrochen.");
inline const QString kCancelReceived = QStringLiteral("Download wird abgebrochen...");
inline const QString kNotFinished = QStringLiteral("Download nicht beendet!");
inline const QString kDownloaded =
    QStringLiteral("Download der aktuellen Programmdateien erfolgreich beendet.");
inline const QString kNotInstalled = QStringLiteral("Update nicht installiert.");
inline const QString kDownloadFailed =
    QStringLiteral("Fehler beim Download: Möglicherweise ist Ihre Internetverbindung nicht aktiv oder der "
                   "Download-Server ist nicht erreichbar.\n"
                   "Falls dieses Problem dauerhaft auftritt, kontaktieren Sie bitte Ihren Administrator.");
// The package is larger than largestBytes allows.
inline QString packageTooLarge(qint64 largestBytes) {
    return QStringLiteral(
               "Das Update wurde verworfen: Das Update-Paket auf dem Server ist größer als erlaubt "
               "(höchstens %1). Es wurden keine Dateien verändert.\n"
               "Das Paket auf dem Server ist vermutlich fehlerhaft. Bitte wenden Sie sich an Ihren "
               "Administrator oder an die Stelle, die das Update bereitstellt.")
        .arg(largestBytes >= 1024 * 1024 ? QStringLiteral("%1 MB").arg(largestBytes / (1024 * 1024))
                                         : QStringLiteral("%1 Bytes").arg(largestBytes));
}
inline const QString kRestart = QStringLiteral("Das Programm muss jetzt neu gestartet werden.");
inline const QString kKeyMissing =
    QStringLiteral("Das Update kann nicht installiert werden: Der Schlüssel zur Prüfung der Update-Pakete "
                   "(update-key.pub) fehlt im Programmverzeichnis oder ist ungültig.\n"
                   "Bitte kontaktieren Sie Ihren Administrator.");
inline const QString kSignatureMissing =
    QStringLiteral("Das Update wurde verworfen: Die Signatur des Update-Pakets (lemo.upd.sig) konnte nicht "
                   "geladen werden. Es wurden keine Dateien verändert.\n"
                   "Falls dieses Problem dauerhaft auftritt, kontaktieren Sie bitte Ihren Administrator.");
inline const QString kSignatureInvalid =
    QStringLiteral("Das Update wurde verworfen: Die Signatur des Update-Pakets ist ungültig. Das Paket ist "
                   "beschädigt oder stammt nicht vom Hersteller. Es wurden keine Dateien verändert.\n"
                   "Bitte kontaktieren Sie Ihren Administrator.");
// The download's failure report: "Fehlernummer: <n>\r\nFehler:<text>\r\n".
QString crashReport(qint32 number, const QString& description);
// The number and text of a failed transfer's report: the server's status when it answered with
// an error, else Qt's error with the program's text for it.
QString crashReport(const HttpTransfer& transfer);
} // namespace updatetext

class UpdateProcedure : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Failed, Installed };

    explicit UpdateProcedure(UpdateConfig config, QObject* parent = nullptr);
    ~UpdateProcedure() override;

    // Starts one complete run and returns at once; finished() follows. Installed: the package's
    // files are in the program folder. Nothing while a run is going.
    void start();
    bool running() const { return running_; }
    // Cancels the running download (the user leaves the window); no download error box follows.
    void cancelDownload();
    const UpdateConfig& config() const { return config_; }
    // An interruption of the switch from old to new files (tests).
    void setSwitchInterruption(SwitchInterruption interruption) { interruption_ = std::move(interruption); }

signals:
    void statusChanged(const QString& text);
    void progressChanged(int value, int maximum);
    void busyChanged(bool busy);
    void finished(lemo::UpdateProcedure::Outcome outcome);

private:
    // Checks the program folder and the key; false when nothing may be downloaded.
    bool mayDownload();
    void packageArrived();
    void signatureArrived();
    void end(Outcome outcome);
    void refuse(MsgIcon icon, const QString& title, const QString& text);

    UpdateConfig config_;
    HttpTransfer package_;
    HttpTransfer signature_;
    QByteArray packageBytes_;
    SwitchInterruption interruption_;
    bool running_ = false;
    bool cancelRequested_ = false;
};

// Runs procedure from start to finish (for the command line, which has no event loop).
UpdateProcedure::Outcome runToEnd(UpdateProcedure& procedure);

} // namespace lemo
