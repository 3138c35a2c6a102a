#include "update/UpdateProcedure.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "update/HttpFetch.h"
#include "update/NimsDL.h"
#include "update/PackageSignature.h"
#include "update/UpdatePackage.h"

#include <QCoreApplication>
#include <QFile>

namespace lemo {

namespace {
constexpr qint64 kLargestSignatureFile = 1024;
} // namespace

QString updatetext::crashReport(qint32 number, const QString& description) {
    return QStringLiteral("Fehlernummer: ") + QString::number(number) + QStringLiteral("\r\nFehler:") +
           description + QStringLiteral("\r\n");
}

UpdateProcedure::UpdateProcedure(UpdateConfig config, QObject* parent)
    : QObject(parent), config_(std::move(config)) {}

UpdateProcedure::~UpdateProcedure() = default;

void UpdateProcedure::EchoCancelRequest() {
    if (!mydl_)
        return;
    userCancelled_ = true;
    mydl_->KillNim();
}

UpdateProcedure::Outcome UpdateProcedure::run() {
    if (running_)
        return Outcome::Failed;
    running_ = true;
    userCancelled_ = false;
    const Outcome outcome = download() ? verifyAndUnpack() : Outcome::Failed;
    mydl_.reset();
    running_ = false;
    return outcome;
}

bool UpdateProcedure::download() {
    mydl_ = std::make_unique<NimsDL>();
    NimsDL* dl = mydl_.get();
    connect(dl, &NimsDL::NimDLStart, this, [this] { emit statusChanged(updatetext::kStarted); });
    connect(dl, &NimsDL::NimDLProg, this, [this](qint32 bytesIn, qint32 total) {
        if (bytesIn < 0 || bytesIn > total)
            return;
        emit progressChanged(bytesIn, total);
        QCoreApplication::processEvents();
    });
    connect(dl, &NimsDL::NimDLDone, this, [this] { emit statusChanged(updatetext::kDone); });
    connect(dl, &NimsDL::NimDLCrash, this, [this](qint32 number, const QString& description, bool cancelled) {
        if (cancelled)
            emit statusChanged(updatetext::kCancelled);
        else
            showMessage(MsgIcon::Exclamation, QStringLiteral("Fehler!"),
                        updatetext::crashReport(number, description));
    });
    connect(dl, &NimsDL::NimDLCancelled, this, [this] { emit statusChanged(updatetext::kCancelReceived); });
    emit downloaderCreated(dl);
    emit progressChanged(0, 100);

    const auto refuse = [this](const QString& text, const QString& title) {
        emit statusChanged(updatetext::kNotInstalled);
        showMessage(MsgIcon::Critical, title, text);
        return false;
    };
    // Nothing is downloaded that could not be unpacked or checked.
    if (config_.updatedByPackageManager()) {
        emit statusChanged(updatetext::kNotInstalled);
        showMessage(MsgIcon::Information, QStringLiteral("LEMO-Update"), updatetext::kByPackageManager);
        return false;
    }
    if (!folderWritable(config_.programFolder))
        return refuse(failure::CreateBatch, QStringLiteral("Fehler"));
    if (!readKeyFile(config_.keyPath(), kPublicKeySize))
        return refuse(updatetext::kKeyMissing, QStringLiteral("Fehler"));

    emit busyChanged(true);
    emit statusChanged(updatetext::kWaiting);
    QCoreApplication::processEvents();
    const std::optional<bool> done =
        dl->StartTheStinkinDownLoad(config_.packageUrl().toString(), config_.packagePath());
    emit busyChanged(false);
    if (done.value_or(false))
        return true;
    emit statusChanged(updatetext::kNotFinished);
    if (!userCancelled_)
        showMessage(MsgIcon::Critical, QString(), updatetext::kDownloadFailed);
    return false;
}

UpdateProcedure::Outcome UpdateProcedure::verifyAndUnpack() {
    const FetchResult signature =
        fetchUrl(config_.signatureUrl(), config_.versionTimeoutMs, kLargestSignatureFile);
    const SignatureCheck check =
        signature.ok() && saveSignature(signature.body)
            ? checkPackageSignature(config_.packagePath(), config_.signaturePath(), config_.keyPath())
            : SignatureCheck::SignatureMissing;
    if (check != SignatureCheck::Accepted) {
        discardDownload();
        emit statusChanged(updatetext::kNotInstalled);
        showMessage(MsgIcon::Critical, QStringLiteral("Fehler"),
                    check == SignatureCheck::KeyMissing         ? updatetext::kKeyMissing
                    : check == SignatureCheck::SignatureMissing ? updatetext::kSignatureMissing
                                                                : updatetext::kSignatureInvalid);
        return Outcome::Failed;
    }
    emit statusChanged(updatetext::kDownloaded);
    const bool unpacked = ExtractIt(config_.packagePath(), config_.programFolder);
    QCoreApplication::processEvents();
    discardDownload();
    if (!unpacked) {
        emit statusChanged(updatetext::kNotInstalled);
        return Outcome::Failed;
    }
    return Outcome::Installed;
}

bool UpdateProcedure::saveSignature(const QByteArray& signature) const {
    QFile file(config_.signaturePath());
    return file.open(QIODevice::WriteOnly) && file.write(signature) == signature.size();
}

void UpdateProcedure::discardDownload() {
    QFile::remove(config_.packagePath());
    QFile::remove(config_.signaturePath());
}

} // namespace lemo
