/*
 * Runs the version check. UpdateCheck fetches the version file through transfer_, whose finished
 * signal calls react; react reads the status and hands it to reactToVersion. flag_ and running_
 * link the two: a request made while a check runs only raises flag_. A newer version found at
 * start-up while the gate says no is held in offerRetry_, whose timeout calls offerWhenAllowed
 * until the gate allows the offer.
 */
#include "update/UpdateCheck.h"

#include "refdata/Messages.h"

#include <algorithm>

namespace lemo {

UpdateRoute updateRoute(const UpdateConfig& config) {
    return config.updatedByPackageManager() ? UpdateRoute::PackageManager : UpdateRoute::UpdateWindow;
}

void reactToVersion(qint16 flag, VersionStatus status, const std::function<void()>& openUpdateWindow,
                    UpdateRoute route) {
    // A newer version is reported whatever the flag. Current, unusable and failed results are
    // shown only for the update button (flag 1).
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

UpdateChecker::UpdateChecker(std::function<UpdateConfig()> config, std::function<void()> openUpdateWindow,
                             QObject* parent)
    : QObject(parent), config_(std::move(config)), openUpdateWindow_(std::move(openUpdateWindow)) {
    connect(&transfer_, &HttpTransfer::finished, this, &UpdateChecker::react);
    connect(&offerRetry_, &QTimer::timeout, this, &UpdateChecker::offerWhenAllowed);
}

void UpdateChecker::setOfferGate(std::function<bool()> mayOffer, int retryMs) {
    mayOffer_ = std::move(mayOffer);
    offerRetry_.setInterval(retryMs);
}

void UpdateChecker::offerWhenAllowed() {
    // Without a gate the offer comes at once; otherwise the timer keeps firing until the gate
    // allows it.
    if (mayOffer_ && !mayOffer_())
        return;
    offerRetry_.stop();
    reactToVersion(0, VersionNewer, openUpdateWindow_, updateRoute(current_));
}

void UpdateChecker::UpdateCheck(qint16 flag) {
    if (running_) {
        // With start-up 0 and button 1, max lets a button press upgrade a running silent check,
        // never the reverse.
        flag_ = std::max(flag_, flag);
        return;
    }
    // The button answers at once; a start-up offer still waiting is its answer.
    if (offerRetry_.isActive())
        offerRetry_.stop();
    current_ = config_();
    if (!current_.hasUpdateService()) {
        if (flag == 1)
            showMessage(MsgIcon::Information, QString(), updatetext::kNoUpdateService);
        return;
    }
    flag_ = flag;
    running_ = true;
    transfer_.start(current_.versionFileUrl(), versionFileLimits(current_));
}

void UpdateChecker::react() {
    const VersionStatus status = versionStatusOf(transfer_);
    // Offered in the middle of typing, an update would end the program and drop the input.
    if (flag_ == 0 && status == VersionNewer && mayOffer_ && !mayOffer_())
        offerRetry_.start();
    else
        reactToVersion(flag_, status, openUpdateWindow_, updateRoute(current_));
    // running_ is cleared only after the reaction has returned, so until then UpdateCheck only
    // raises flag_.
    running_ = false;
    emit checked(status);
}

} // namespace lemo
