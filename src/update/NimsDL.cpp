/*
 * Downloads one URL into one file behind the NimsDL events and maps Qt's network errors to
 * bindstatus codes. StartTheStinkinDownLoad checks the address, opens a QSaveFile, starts a
 * guarded GET and spins a local event loop that writes each chunk to the file. The ended reply is
 * then reduced to one status code, which OnStopBinding turns into Done or Crash. binding_ is the
 * shared state: KillNim clears it, and a cleared binding is how the end of the run tells an
 * owner's cancel from a stall.
 */
#include "update/NimsDL.h"

#include "update/HttpFetch.h"
#include "update/UpdateConfig.h"

#include <QAbstractNetworkCache>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QSaveFile>

#include <limits>

namespace lemo {

namespace {

struct StatusText {
    quint32 code;
    const char* text;
};
// Codes absent here, such as Aborted, get "Unknown." from BindErrorText.
const StatusText kStatusTexts[] = {
    {0x800C0002, "Invalid URL."},
    {0x800C0003, "No Session."},
    {0x800C0004, "Cannot Connect"},
    {0x800C0005, "Resource Not Found."},
    {0x800C0006, "File Not Found."},
    {0x800C0007, "Data Not Available."},
    {0x800C0008, "Download Failure."},
    {0x800C0009, "Authentication Failure."},
    {0x800C000A, "No Valid Media."},
    {0x800C000B, "Connection Timeout."},
    {0x800C000C, "Invalid Request."},
    {0x800C000D, "Unknown Protocol."},
    {0x800C000E, "Security Problem."},
    {0x800C000F, "Cannot Load Data."},
    {0x800C0010, "Cannot Instantiate Object."},
    {0x800C0011, "Default Action."},
    {0x800C0012, "Unknown."},
    {0x800C0013, "QueryOption Unknown."},
    {0x800C0014, "Redirect Failed."},
    {0x800C0015, "Redirect To Dir."},
    {0x800C0016, "Cannot Lock Request."},
    {0x800C0100, "Code Download Declined."},
    {0x800C0200, "Result Dispatched."},
    {0x800C0300, "Cannot Replace SFP File."},
};

using E = QNetworkReply::NetworkError;
struct ErrorStatus {
    E error;
    qint32 code;
};
// Errors absent from this table map to DownloadFailure in bindStatusFor.
const ErrorStatus kErrorStatus[] = {
    {E::ConnectionRefusedError, bindstatus::CannotConnect},
    {E::RemoteHostClosedError, bindstatus::DataNotAvailable},
    {E::HostNotFoundError, bindstatus::ResourceNotFound},
    {E::TimeoutError, bindstatus::ConnectionTimeout},
    {E::OperationCanceledError, bindstatus::Aborted},
    {E::SslHandshakeFailedError, bindstatus::SecurityProblem},
    {E::TemporaryNetworkFailureError, bindstatus::NoSession},
    {E::NetworkSessionFailedError, bindstatus::NoSession},
    {E::BackgroundRequestNotAllowedError, bindstatus::NoSession},
    {E::TooManyRedirectsError, bindstatus::RedirectFailed},
    {E::InsecureRedirectError, bindstatus::RedirectFailed},
    {E::UnknownNetworkError, bindstatus::CannotConnect},
    {E::ProxyConnectionRefusedError, bindstatus::CannotConnect},
    {E::ProxyConnectionClosedError, bindstatus::DataNotAvailable},
    {E::ProxyNotFoundError, bindstatus::ResourceNotFound},
    {E::ProxyTimeoutError, bindstatus::ConnectionTimeout},
    {E::ProxyAuthenticationRequiredError, bindstatus::AuthenticationRequired},
    {E::UnknownProxyError, bindstatus::CannotConnect},
    {E::ContentAccessDenied, bindstatus::AuthenticationRequired},
    {E::AuthenticationRequiredError, bindstatus::AuthenticationRequired},
    {E::ContentOperationNotPermittedError, bindstatus::InvalidRequest},
    {E::ContentNotFoundError, bindstatus::ObjectNotFound},
    {E::ContentGoneError, bindstatus::ObjectNotFound},
    {E::ProtocolUnknownError, bindstatus::UnknownProtocol},
    {E::ProtocolInvalidOperationError, bindstatus::InvalidRequest},
};

// Progress is reported in 32 bits, so for example 3221225472 bytes is reported as 2147483647.
qint32 clampToInt32(qint64 value) {
    return static_cast<qint32>(std::min<qint64>(value, std::numeric_limits<qint32>::max()));
}

} // namespace

QString BindErrorText(qint32 code) {
    for (const StatusText& entry : kStatusTexts) {
        if (static_cast<qint32>(entry.code) == code)
            return QString::fromLatin1(entry.text);
    }
    return QStringLiteral("Unknown.");
}

qint32 bindStatusFor(QNetworkReply::NetworkError error) {
    if (error == E::NoError)
        return bindstatus::Ok;
    for (const ErrorStatus& entry : kErrorStatus) {
        if (entry.error == error)
            return entry.code;
    }
    return bindstatus::DownloadFailure;
}

NimsDL::NimsDL(QObject* parent) : QObject(parent) {}

NimsDL::~NimsDL() {
    if (binding_)
        binding_->abort();
}

std::optional<bool> NimsDL::StartTheStinkinDownLoad(const QString& File2DownLoad, const QString& File2Save) {
    // A running download is left untouched; nullopt tells the caller that nothing was started and
    // no event was raised.
    if (binding_)
        return std::nullopt;
    const QUrl url(File2DownLoad, QUrl::StrictMode);
    if (!updateUrlAllowed(url)) {
        // A URL that parses and has a host but is still refused gets SecurityProblem. Any other
        // refused URL gets InvalidUrl. Neither case raises NimDLStart.
        const qint32 code =
            url.isValid() && !url.host().isEmpty() ? bindstatus::SecurityProblem : bindstatus::InvalidUrl;
        emit NimDLCrash(code, BindErrorText(code), false);
        return false;
    }
    // QSaveFile writes to a temporary file. Only commit() makes it appear under File2Save, and
    // cancelWriting() discards it.
    QSaveFile file(File2Save);
    if (!file.open(QIODevice::WriteOnly)) {
        emit NimDLCrash(bindstatus::CannotLockRequest, BindErrorText(bindstatus::CannotLockRequest), false);
        return false;
    }

    // The manager outlives the call so DeleteNimCache can reach it. The transfer timeout aborts
    // after stallTimeoutMs_ without progress.
    network_ = makeUpdateNetwork();
    network_->setTransferTimeout(stallTimeoutMs_);
    const std::unique_ptr<QNetworkReply> reply(getWithGuardedRedirects(*network_, url));
    // Set before NimDLStart so that a handler of that event can already call KillNim.
    binding_ = reply.get();
    emit NimDLStart();

    bool writeFailed = false;
    QEventLoop loop;
    connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        const QByteArray chunk = reply->readAll();
        // After a failed write, later chunks are read and dropped until the abort ends the
        // transfer.
        if (!writeFailed && file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    });
    connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
            [this, &reply](qint64 received, qint64 total) {
                // Progress of the file itself only: no error page, nothing once cancelled, and no
                // total that is only the count at the end of a transfer of unknown size.
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (total > 0 && binding_ && !aborting_ && status < 300 &&
                    reply->header(QNetworkRequest::ContentLengthHeader).isValid())
                    emit NimDLProg(clampToInt32(received), clampToInt32(total));
            });
    // Queued: a cancel clears the binding before the stop notification arrives.
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();

    qint32 hresult = bindstatus::Ok;
    // The write failure and the refused redirect both end in an abort, so they are recognised
    // before the error code is inspected. For an owner's cancel, KillNim clears binding_, so the
    // stall branch is skipped and bindStatusFor turns OperationCanceledError into Aborted.
    if (writeFailed) {
        hresult = bindstatus::DownloadFailure;
    } else if (reply->property("lemoRefusedRedirect").toBool()) {
        hresult = bindstatus::RedirectFailed;
    } else if (reply->error() == E::OperationCanceledError && binding_) {
        // Not the owner's cancel: the transfer stalled.
        hresult = bindstatus::ConnectionTimeout;
    } else if (reply->error() != E::NoError) {
        hresult = bindStatusFor(reply->error());
    } else {
        const QByteArray rest = reply->readAll();
        if (file.write(rest) != rest.size() || !file.commit())
            hresult = bindstatus::DownloadFailure;
    }
    if (hresult != bindstatus::Ok)
        file.cancelWriting();
    OnStopBinding(hresult);
    return hresult == bindstatus::Ok;
}

void NimsDL::OnStopBinding(qint32 hresult) {
    if (hresult == bindstatus::Ok) {
        emit NimDLDone();
    } else {
        // binding_ is null only if KillNim ran during this transfer, so Crash reports Cancelled as
        // true exactly for an owner's cancel.
        const bool cancelled = binding_.isNull();
        emit NimDLCrash(hresult, BindErrorText(hresult), cancelled);
    }
    binding_ = nullptr;
}

void NimsDL::KillNim() {
    if (binding_) {
        // aborting_ keeps the progress handler quiet for any signal that abort() raises
        // synchronously.
        aborting_ = true;
        binding_->abort();
        aborting_ = false;
    }
    // Raised before the cancelled run's Crash event, because the queued finished() only ends the
    // loop afterwards.
    emit NimDLCancelled();
    binding_ = nullptr;
}

qint32 NimsDL::DeleteNimCache(const QString& Filename) {
    QAbstractNetworkCache* cache = network_ ? network_->cache() : nullptr;
    // Yields 0 before the first download, when there is no manager, and also for a manager without
    // a cache.
    return cache && cache->remove(QUrl(Filename)) ? 1 : 0;
}

} // namespace lemo
