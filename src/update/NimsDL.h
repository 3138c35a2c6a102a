#pragma once
// Downloads one URL into one local file and reports the transfer as events to its owner: start,
// progress with a known total, done, crash (with the transfer's status code and text) and the
// owner's cancel. The call returns when the transfer has ended; the events arrive on the
// calling thread while it runs.
#include <memory>
#include <optional>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QNetworkAccessManager;

namespace lemo {

// Status codes of a transfer (the internet status codes of URL downloads).
namespace bindstatus {
constexpr qint32 code(quint32 value) {
    return static_cast<qint32>(value);
}
inline constexpr qint32 Ok = 0;
inline constexpr qint32 Aborted = code(0x80004004);
inline constexpr qint32 InvalidUrl = code(0x800C0002);
inline constexpr qint32 NoSession = code(0x800C0003);
inline constexpr qint32 CannotConnect = code(0x800C0004);
inline constexpr qint32 ResourceNotFound = code(0x800C0005);
inline constexpr qint32 ObjectNotFound = code(0x800C0006);
inline constexpr qint32 DataNotAvailable = code(0x800C0007);
inline constexpr qint32 DownloadFailure = code(0x800C0008);
inline constexpr qint32 AuthenticationRequired = code(0x800C0009);
inline constexpr qint32 ConnectionTimeout = code(0x800C000B);
inline constexpr qint32 InvalidRequest = code(0x800C000C);
inline constexpr qint32 UnknownProtocol = code(0x800C000D);
inline constexpr qint32 SecurityProblem = code(0x800C000E);
inline constexpr qint32 RedirectFailed = code(0x800C0014);
inline constexpr qint32 CannotLockRequest = code(0x800C0016);
} // namespace bindstatus

// The program's text for a transfer status code ("Unknown." for codes it does not know).
QString BindErrorText(qint32 code);
// The status code that corresponds to a network error of Qt.
qint32 bindStatusFor(QNetworkReply::NetworkError error);

class NimsDL : public QObject {
    Q_OBJECT
public:
    explicit NimsDL(QObject* parent = nullptr);
    ~NimsDL() override;

    // Downloads File2DownLoad into File2Save (written in one piece when the transfer succeeds;
    // nothing is left on failure). true on success, false on failure, nullopt when a download
    // is already running (nothing is started then). Only addresses updateUrlAllowed() accepts.
    std::optional<bool> StartTheStinkinDownLoad(const QString& File2DownLoad, const QString& File2Save);
    // Cancels the running download; raises NimDLCancelled in any case.
    void KillNim();
    // Removes the URL from the download cache; non-zero on success. The update keeps no cache,
    // so there is never an entry to remove.
    qint32 DeleteNimCache(const QString& Filename);

    bool running() const { return !binding_.isNull(); }
    // Stops a transfer that sends nothing for this long (default one minute).
    void setStallTimeout(int milliseconds) { stallTimeoutMs_ = milliseconds; }

signals:
    void NimDLStart();
    void NimDLDone();
    void NimDLCrash(qint32 NimErrNum, const QString& NimErrDescr, bool Cancelled);
    void NimDLCancelled();
    void NimDLProg(qint32 NimBytesIn, qint32 NimTotalBytes);

private:
    // Ends the transfer: Done or Crash, then the binding is gone.
    void OnStopBinding(qint32 hresult);

    std::unique_ptr<QNetworkAccessManager> network_;
    QPointer<QNetworkReply> binding_;
    bool aborting_ = false;
    int stallTimeoutMs_ = 60000;
};

} // namespace lemo
