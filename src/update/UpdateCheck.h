#pragma once
// The main menu's version check: silent at start-up (flag 0), interactive from the update
// button (flag 1). When a newer version exists and the user agrees, openUpdateWindow runs.
#include "update/UpdateConfig.h"
#include "update/VersionCheck.h"

#include <functional>

namespace lemo {

namespace updatetext {
inline const QString kCurrent = QStringLiteral("Sie arbeiten bereits mit der neuesten Version.");
inline const QString kUnreachable =
    QStringLiteral("Möglicherweise ist Ihre Internetverbindung nicht aktiv oder der "
                   "Download-Server ist nicht erreichbar.");
inline const QString kUnusable = QStringLiteral("Fehler bei der Versionsüberprüfung: \n") + kUnreachable;
inline const QString kNewer =
    QStringLiteral("Es ist eine neue Version des LEMO V.07 verfügbar. Aktualisieren?");
inline const QString kFailed =
    QStringLiteral("Fehler bei der Aktualisierung. \n"
                   "Falls dieses Problem weiterhin besteht, kontaktieren Sie bitte "
                   "Ihren Administrator.");
inline const QString kNewerByPackageManager =
    QStringLiteral("Es ist eine neue Version des LEMO V.07 verfügbar.\n") + kByPackageManager;
} // namespace updatetext

// Who installs a newer version: the program through its update window, or the system's package
// manager (the user is told so and no window opens).
enum class UpdateRoute { UpdateWindow, PackageManager };

// Checks the version (status from check) and reacts by flag and status. A check that is
// already running makes a second call return at once.
void UpdateCheck(qint16 flag, const std::function<VersionStatus()>& check,
                 const std::function<void()>& openUpdateWindow,
                 UpdateRoute route = UpdateRoute::UpdateWindow);
UpdateRoute updateRoute(const UpdateConfig& config);

// The check against the server the settings name.
void UpdateCheck(qint16 flag, const std::function<void()>& openUpdateWindow);

} // namespace lemo
