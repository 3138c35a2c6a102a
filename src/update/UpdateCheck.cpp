#include "update/UpdateCheck.h"

#include "refdata/Messages.h"

namespace lemo {

void UpdateCheck(qint16 flag, const std::function<VersionStatus()>& check,
                 const std::function<void()>& openUpdateWindow, UpdateRoute route) {
    // The check keeps the event loop running; the update button may be pressed meanwhile.
    static bool checking = false;
    if (checking)
        return;
    checking = true;
    const VersionStatus status = check();
    checking = false;
    const bool interactive = flag == 1;
    switch (status) {
    case VersionNewer:
        if (route == UpdateRoute::PackageManager)
            showMessage(MsgIcon::Information, QString(), updatetext::kNewerByPackageManager);
        else if (showMessage(MsgIcon::None, QString(), updatetext::kNewer, MsgButtons::YesNo) ==
                 MsgAnswer::Yes)
            openUpdateWindow();
        break;
    case VersionCurrent:
        if (interactive)
            showMessage(MsgIcon::None, QString(), updatetext::kCurrent);
        break;
    case VersionUnusable:
        if (interactive)
            showMessage(MsgIcon::Critical, QString(), updatetext::kUnusable);
        break;
    case VersionFailed:
        if (interactive)
            showMessage(MsgIcon::None, QString(), updatetext::kFailed);
        break;
    }
}

UpdateRoute updateRoute(const UpdateConfig& config) {
    return config.updatedByPackageManager() ? UpdateRoute::PackageManager : UpdateRoute::UpdateWindow;
}

void UpdateCheck(qint16 flag, const std::function<void()>& openUpdateWindow) {
    const UpdateConfig config = updateConfigFromSettings();
    UpdateCheck(
        flag, [&config] { return isCurrentVersion(config); }, openUpdateWindow, updateRoute(config));
}

} // namespace lemo
