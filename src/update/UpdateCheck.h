#pragma once
// The main menu's version check: silent at start-up (flag 0), interactive from the update
// button (flag 1). It runs beside the event loop, so the main menu is shown and usable while
// the server is asked. When a newer version exists and the user agrees, the update window opens.
#include "refdata/Version.h"
#include "update/HttpTransfer.h"
#include "update/UpdateConfig.h"
#include "update/VersionCheck.h"

#include <functional>
#include <QTimer>

namespace lemo {

namespace updatetext {
inline const QString kCurrent = QStringLiteral("Sie arbeiten bereits mit der neuesten Version.");
inline const QString kUnreachable =
    QStringLiteral("Möglicherweise ist Ihre Internetverbindung nicht aktiv oder der "
                   "Download-Server ist nicht erreichbar.");
inline const QString kUnusable = QStringLiteral("Fehler bei der Versionsüberprüfung: \n") + kUnreachable;
inline const QString kNewer = QStringLiteral("Es ist eine neue Version von ") + productName() +
                              QStringLiteral(" verfügbar. Aktualisieren?");
inline const QString kFailed =
    QStringLiteral("Fehler bei der Aktualisierung. \n"
                   "Falls dieses Problem weiterhin besteht, kontaktieren Sie bitte "
                   "Ihren Administrator.");
inline const QString kNewerByPackageManager = QStringLiteral("Es ist eine neue Version von ") +
                                              productName() + QStringLiteral(" verfügbar.\n") +
                                              kByPackageManager;
} // namespace updatetext

// Who installs a newer version: the program through its update window, or the system's package
// manager (the user is told so and no window opens).
enum class UpdateRoute { UpdateWindow, PackageManager };
UpdateRoute updateRoute(const UpdateConfig& config);

// The reaction to a finished check, by flag and status.
void reactToVersion(qint16 flag, VersionStatus status, const std::function<void()>& openUpdateWindow,
                    UpdateRoute route = UpdateRoute::UpdateWindow);

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    UpdateChecker(std::function<UpdateConfig()> config, std::function<void()> openUpdateWindow,
                  QObject* parent = nullptr);

    // Starts a check and returns at once; the reaction follows when the server has answered or
    // the check's time is up. Without an update address nothing goes online: the button says
    // that no update service is set up, the start-up check stays silent. While a check runs no
    // second one starts; the button makes the running one report as the button's would.
    void UpdateCheck(qint16 flag);
    bool running() const { return running_; }
    // Asked before the start-up check offers a newer version; while it says no (the user is
    // typing a contract, a question is open) the offer waits and is asked again until it may
    // come. The update button's answers never wait.
    void setOfferGate(std::function<bool()> mayOffer, int retryMs = 500);
    // A newer version is known but its offer waits for the gate.
    bool offerWaiting() const { return offerRetry_.isActive(); }

signals:
    // A check has ended and its reaction is over.
    void checked(lemo::VersionStatus status);

private:
    void react();
    void offerWhenAllowed();

    std::function<UpdateConfig()> config_;
    std::function<void()> openUpdateWindow_;
    HttpTransfer transfer_;
    UpdateConfig current_;
    qint16 flag_ = 0;
    bool running_ = false;
    std::function<bool()> mayOffer_;
    QTimer offerRetry_;
};

} // namespace lemo
