/*
 * Drives one update run as a chain of event callbacks. start() checks that the package could later
 * be unpacked and verified, then starts the package transfer. packageArrived() keeps the body in
 * memory and starts the signature transfer. signatureArrived() checks the signature against the
 * key and unpacks the package into the program folder. Every path that ends a run goes through
 * end(), which drops the held bytes, clears running_ and emits finished(). runToEnd() drives the
 * same chain inside a local event loop.
 */
#include "update/UpdateProcedure.h"

#include "refdata/FailureMessages.h"
#include "update/PackageSignature.h"
#include "update/UpdatePackage.h"

#include <QEventLoop>
#include <QFileInfo>

namespace lemo {

namespace {

// The signature transfer's byte cap; any outcome of that transfer other than Ok counts as a
// missing signature in signatureArrived().
constexpr qint64 kLargestSignatureFile = 1024;

using E = QNetworkReply::NetworkError;
// Pairs one Qt network error with its report text; several errors share a text.
struct ErrorText {
    E error;
    const char* text; // UTF-8
};
// The failure report's text for Qt's error; any other error is a "Download fehlgeschlagen.".
const ErrorText kErrorTexts[] = {
    {E::ConnectionRefusedError, "Keine Verbindung zum Server."},
    {E::UnknownNetworkError, "Keine Verbindung zum Server."},
    {E::HostNotFoundError, "Server nicht gefunden."},
    {E::RemoteHostClosedError, "Der Server hat die Verbindung beendet."},
    {E::TimeoutError, "Zeitüberschreitung."},
    {E::TemporaryNetworkFailureError, "Keine Netzwerkverbindung."},
    {E::NetworkSessionFailedError, "Keine Netzwerkverbindung."},
    {E::SslHandshakeFailedError, "Die Verbindung ist nicht sicher oder die Adresse nicht erlaubt."},
    {E::ProtocolUnknownError,
     "Die Verbindung ist nicht sicher oder die Adresse nicht erlaubt."}, // an address the update may not use
    {E::TooManyRedirectsError, "Weiterleitung abgelehnt."},
    {E::InsecureRedirectError, "Weiterleitung abgelehnt."},
    {E::ContentNotFoundError, "Datei auf dem Server nicht gefunden."},
    {E::ContentGoneError, "Datei auf dem Server nicht gefunden."},
    {E::ContentAccessDenied, "Zugriff verweigert."},
    {E::AuthenticationRequiredError, "Zugriff verweigert."},
    {E::ContentOperationNotPermittedError, "Ungültige Anfrage."},
    {E::ProtocolInvalidOperationError, "Ungültige Anfrage."},
};

// Linear scan in which the first matching entry wins; any error not listed, NoError included, gets
// the generic text. For example, TimeoutError gives "Zeitüberschreitung.".
QString errorText(E error) {
    for (const ErrorText& entry : kErrorTexts) {
        if (entry.error == error)
            return QString::fromUtf8(entry.text);
    }
    return QStringLiteral("Download fehlgeschlagen.");
}

// The minimum rate per second is scaled to one rate window, e.g. lowestRate 1000 and rateWindowMs
// 5000 give minBytesPerWindow 5000.
TransferLimits packageLimits(const UpdateConfig& config) {
    TransferLimits limits;
    limits.deadlineMs = config.downloadDeadlineMs;
    limits.maxBytes = config.largestPackage;
    limits.minBytesPerWindow = config.lowestRate * config.rateWindowMs / 1000;
    limits.rateWindowMs = config.rateWindowMs;
    return limits;
}

// Reuses the version file's timeout as the deadline; no rate floor is set, so those fields keep
// the TransferLimits defaults.
TransferLimits signatureLimits(const UpdateConfig& config) {
    TransferLimits limits;
    limits.deadlineMs = config.versionTimeoutMs;
    limits.maxBytes = kLargestSignatureFile;
    return limits;
}

} // namespace

// For example, 404 and "Zugriff verweigert." give "Fehlernummer: 404\r\nFehler:Zugriff
// verweigert.\r\n", with no blank after the colon.
QString updatetext::crashReport(qint32 number, const QString& description) {
    return QStringLiteral("Fehlernummer: ") + QString::number(number) + QStringLiteral("\r\nFehler:") +
           description + QStringLiteral("\r\n");
}

QString updatetext::crashReport(const HttpTransfer& transfer) {
    // When the server answered with an error status, the number is that status (e.g. 404) while
    // the text still comes from Qt's error; otherwise the number is Qt's error value.
    const bool answered = transfer.outcome() == HttpTransfer::Outcome::HttpError;
    return crashReport(answered ? transfer.httpStatus() : qint32(transfer.error()),
                       errorText(transfer.error()));
}

UpdateProcedure::UpdateProcedure(UpdateConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config)) {
    connect(&package_, &HttpTransfer::started, this, [this] { emit statusChanged(updatetext::kStarted); });
    connect(&package_, &HttpTransfer::progress, this, [this](qint64 received, qint64 total) {
        // Forwards progress only when the total is known and received has not passed it, so the
        // bar's maximum is never zero or exceeded.
        if (total > 0 && received <= total)
            emit progressChanged(int(received), int(total));
    });
    connect(&package_, &HttpTransfer::finished, this, &UpdateProcedure::packageArrived);
    connect(&signature_, &HttpTransfer::finished, this, &UpdateProcedure::signatureArrived);
}

UpdateProcedure::~UpdateProcedure() = default;

// The running_ guard ignores a second start. Resetting cancelRequested_ keeps a cancel from an
// earlier run from silencing this run's error box.
void UpdateProcedure::start() {
    if (running_)
        return;
    running_ = true;
    cancelRequested_ = false;
    emit progressChanged(0, 100);
    // On refusal, refuse() has already called end(), so running_ is false again and
    // busyChanged(true) is never sent.
    if (!mayDownload())
        return;
    emit busyChanged(true);
    emit statusChanged(updatetext::kWaiting);
    package_.start(config_.packageUrl(), packageLimits(config_));
}

// Cancels both transfers because either may be the one in flight; the finished handler of the
// active one then ends the run.
void UpdateProcedure::cancelDownload() {
    if (!running_)
        return;
    cancelRequested_ = true;
    emit statusChanged(updatetext::kCancelReceived);
    package_.cancel();
    signature_.cancel();
}

bool UpdateProcedure::mayDownload() {
    // Nothing is downloaded that could not be unpacked or checked.
    if (config_.updatedByPackageManager())
        refuse(MsgIcon::Information, QStringLiteral("LEMO-Update"), updatetext::kByPackageManager);
    else if (!folderWritable(config_.programFolder))
        refuse(MsgIcon::Critical, QStringLiteral("Fehler"), failure::writeReplacementScript);
    else if (!readKeyFile(config_.keyPath(), kPublicKeySize))
        refuse(MsgIcon::Critical, QStringLiteral("Fehler"), updatetext::kKeyMissing);
    else
        return true;
    // Checks run in order, and only the first failing check's message is shown.
    return false;
}

// Status first, then the message box, then end(); the run is over once the box has been dismissed.
void UpdateProcedure::refuse(MsgIcon icon, const QString& title, const QString& text) {
    emit statusChanged(updatetext::kNotInstalled);
    showMessage(icon, title, text);
    end(Outcome::Failed);
}

void UpdateProcedure::packageArrived() {
    // On success the busy pointer stays on through the signature download; signatureArrived()
    // clears it.
    if (package_.outcome() == HttpTransfer::Outcome::Ok) {
        emit statusChanged(updatetext::kDone);
        // The body is taken out of the transfer so that only packageBytes_ holds it until end().
        packageBytes_ = package_.takeBody();
        signature_.start(config_.signatureUrl(), signatureLimits(config_));
        return;
    }
    emit busyChanged(false);
    // Too large is the server's package, not the connection: that alone is said.
    const bool tooLarge = package_.outcome() == HttpTransfer::Outcome::TooLarge;
    // A cancelled transfer gets a status line instead of the crash report. An oversized package
    // gets no crash report, only the size message below. Whether the general failure box appears
    // depends on cancelRequested_, not on the outcome.
    if (package_.outcome() == HttpTransfer::Outcome::Cancelled)
        emit statusChanged(updatetext::kCancelled);
    else if (!tooLarge)
        showMessage(MsgIcon::Exclamation, QStringLiteral("Fehler!"), updatetext::crashReport(package_));
    emit statusChanged(updatetext::kNotFinished);
    if (tooLarge)
        showMessage(MsgIcon::Critical, QString(), updatetext::packageTooLarge(config_.largestPackage));
    else if (!cancelRequested_)
        showMessage(MsgIcon::Critical, QString(), updatetext::kDownloadFailed);
    end(Outcome::Failed);
}

void UpdateProcedure::signatureArrived() {
    emit busyChanged(false);
    if (signature_.outcome() == HttpTransfer::Outcome::Cancelled) {
        emit statusChanged(updatetext::kCancelled);
        emit statusChanged(updatetext::kNotFinished);
        return end(Outcome::Failed);
    }
    // Any signature outcome other than Ok, such as an HTTP error, a timeout or an oversized file,
    // is treated as a missing signature.
    const SignatureCheck check =
        signature_.outcome() == HttpTransfer::Outcome::Ok
            ? checkPackageSignature(packageBytes_, signature_.body(), config_.keyPath())
            : SignatureCheck::SignatureMissing;
    if (check != SignatureCheck::Accepted) {
        // Any check result other than KeyMissing and SignatureMissing is reported as an invalid
        // signature.
        return refuse(MsgIcon::Critical, QStringLiteral("Fehler"),
                      check == SignatureCheck::KeyMissing         ? updatetext::kKeyMissing
                      : check == SignatureCheck::SignatureMissing ? updatetext::kSignatureMissing
                                                                  : updatetext::kSignatureInvalid);
    }
    emit statusChanged(updatetext::kDownloaded);
    const QString programEntry = QFileInfo(config_.newProgramPath()).fileName();
    // interruption_ is handed to the unpacking step, so a test can stop the file switch at a
    // chosen step.
    if (!unpackPackage(packageBytes_, config_.programFolder, programEntry, interruption_)) {
        emit statusChanged(updatetext::kNotInstalled);
        return end(Outcome::Failed);
    }
    end(Outcome::Installed);
}

void UpdateProcedure::end(Outcome outcome) {
    // Releases the package bytes so that a large package does not stay in memory between runs.
    // running_ is cleared before finished() is emitted, so a slot of finished() may call start()
    // again.
    packageBytes_ = QByteArray();
    running_ = false;
    emit finished(outcome);
}

UpdateProcedure::Outcome runToEnd(UpdateProcedure& procedure) {
    QEventLoop loop;
    UpdateProcedure::Outcome outcome = UpdateProcedure::Outcome::Failed;
    // Connected before start() because start() can end the run synchronously when mayDownload()
    // refuses. In that case running() is false and the loop is skipped. outcome then already holds
    // the emitted result rather than the Failed default.
    QObject::connect(&procedure, &UpdateProcedure::finished, &loop, [&](UpdateProcedure::Outcome result) {
        outcome = result;
        loop.quit();
    });
    procedure.start();
    if (procedure.running())
        loop.exec();
    return outcome;
}

} // namespace lemo
