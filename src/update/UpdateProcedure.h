#pragma once
// One update run as the update window performs it: download the package with progress, fetch
// and check its signature, unpack it into the program folder and remove the download. What the
// window shows (status line, progress bar, busy pointer) comes out as signals; the restart is
// left to the caller.
#include "update/UpdateConfig.h"

#include <memory>
#include <QObject>

namespace lemo {

class NimsDL;

namespace updatetext {
inline const QString kWaiting = QStringLiteral("Bitte warten...");
inline const QString kStarted = QStringLiteral("Download started.");
inline const QString kDone = QStringLiteral("Download done.");
inline const QString kCancelled = QStringLiteral("Download was cancelled successfully.");
inline const QString kCancelReceived = QStringLiteral("Cancel Request Received");
inline const QString kNotFinished = QStringLiteral("Download nicht beendet!");
inline const QString kDownloaded =
    QStringLiteral("Download der aktuellen Programmdateien erfolgreich beendet.");
inline const QString kNotInstalled = QStringLiteral("Update nicht installiert.");
inline const QString kDownloadFailed =
    QStringLiteral("Fehler beim Download: Möglicherweise ist Ihre Internetverbindung nicht aktiv oder der "
                   "Download-Server ist nicht erreichbar.\n"
                   "Falls dieses Problem dauerhaft auftritt, kontaktieren Sie bitte Ihren Administrator.");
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
// The crash report of the download: "Fehlernummer: <n>\r\nFehler:<text>\r\n".
QString crashReport(qint32 number, const QString& description);
} // namespace updatetext

class UpdateProcedure : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Failed, Installed };

    explicit UpdateProcedure(UpdateConfig config, QObject* parent = nullptr);
    ~UpdateProcedure() override;

    // One complete run; returns when it has ended. Installed: the package's files are in the
    // program folder and the download is deleted. A run while one is running returns Failed.
    Outcome run();
    bool running() const { return running_; }
    // Cancels the running download (the user leaves the window); no download error box follows.
    void EchoCancelRequest();
    // The download component of the current run (null between runs).
    NimsDL* downloader() const { return mydl_.get(); }
    const UpdateConfig& config() const { return config_; }

signals:
    void statusChanged(const QString& text);
    void progressChanged(int value, int maximum);
    void busyChanged(bool busy);
    // The download component of a new run exists (its events can be watched from here on).
    void downloaderCreated(lemo::NimsDL* downloader);

private:
    // Checks the program folder and the key, then downloads the package.
    bool download();
    Outcome verifyAndUnpack();
    bool saveSignature(const QByteArray& signature) const;
    void discardDownload();

    UpdateConfig config_;
    std::unique_ptr<NimsDL> mydl_;
    bool running_ = false;
    bool userCancelled_ = false;
};

} // namespace lemo
