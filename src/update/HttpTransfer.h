#pragma once
// The update's one way to fetch a file over HTTP, for the version file, the package and its
// signature alike: direct connection, no cache, redirects followed here (Qt's own following
// breaks on chains of three or more) with every target checked against updateUrlAllowed(),
// every status checked, a deadline for the whole transfer, an optional lowest rate and a size
// limit checked against the announced length and while receiving. The body stays in memory.
#include <memory>
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;

namespace lemo {

struct TransferLimits {
    // The whole transfer, redirects included.
    int deadlineMs = 15000;
    qint64 maxBytes = qint64{64} * 1024;
    // The transfer gives up when fewer than minBytesPerWindow bytes arrive within any window of
    // rateWindowMs (0: no lowest rate).
    qint64 minBytesPerWindow = 0;
    int rateWindowMs = 30000;
};

class HttpTransfer : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Running,
        Ok,
        Refused,      // the address may not be used
        HttpError,    // the server answered with a status other than 2xx
        TooLarge,     // announced or received more than maxBytes
        NetworkError, // no connection, TLS, deadline, too slow, redirects refused or too many
        Cancelled,    // cancel() was called
    };
    static constexpr int kMostRedirects = 5;

    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    // Starts fetching url; started() follows at once unless the address is refused, finished()
    // follows in every case, never before start() has returned.
    void start(const QUrl& url, const TransferLimits& limits);
    // Ends a running transfer with Outcome::Cancelled.
    void cancel();

    bool running() const { return outcome_ == Outcome::Running && started_; }
    Outcome outcome() const { return outcome_; }
    // Why it failed, in Qt's terms; the reasons found here are TimeoutError (deadline or lowest
    // rate), TooManyRedirectsError, InsecureRedirectError (a target that may not be used),
    // ProtocolUnknownError (an address that may not be used), UnknownContentError (too large)
    // and OperationCanceledError (cancel()).
    QNetworkReply::NetworkError error() const { return error_; }
    // The final status (after redirects); 0 without an answer.
    int httpStatus() const { return httpStatus_; }
    const QByteArray& body() const { return body_; }
    QByteArray takeBody() { return std::move(body_); }

signals:
    void started();
    // total is the announced length, -1 when the server announced none.
    void progress(qint64 received, qint64 total);
    void finished();

private:
    void request(const QUrl& url);
    void onMetaData();
    void onReadyRead();
    void onReplyFinished();
    void checkRate();
    void fail(Outcome outcome, QNetworkReply::NetworkError error);
    void end(Outcome outcome, QNetworkReply::NetworkError error);
    bool answerIsFile() const;

    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;
    QUrl url_;
    TransferLimits limits_;
    QTimer deadline_;
    QTimer rateWindow_;
    qint64 receivedAtWindowStart_ = 0;
    int redirects_ = 0;
    qint64 announced_ = -1;
    bool started_ = false;
    Outcome outcome_ = Outcome::Running;
    QNetworkReply::NetworkError error_ = QNetworkReply::NoError;
    int httpStatus_ = 0;
    QByteArray body_;
};

// Runs transfer from start to finish and returns its outcome; events keep being processed
// meanwhile. For the command line, which has no event loop of its own.
HttpTransfer::Outcome runToEnd(HttpTransfer& transfer, const QUrl& url, const TransferLimits& limits);

} // namespace lemo
