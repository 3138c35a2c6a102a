/*
 * Runs one HTTP GET as a signal-driven state machine. start() resets all state and opens a fresh
 * manager, and request() issues each hop with manual redirects. onMetaData and onReadyRead collect
 * only 2xx bodies while enforcing the size limit, and onReplyFinished either follows a redirect or
 * classifies the ending. The deadline and the optional rate window call fail(), which detaches and
 * aborts the reply. Every ending passes through end(), which stops both timers, clears the body on
 * failure and emits finished().
 */
#include "update/HttpTransfer.h"

#include "update/UpdateConfig.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace lemo {

namespace {

constexpr qint64 kReadBufferBytes = qint64{1} << 20;

// A 304 or any other 3xx is not treated as a redirect here, so it ends as HttpError.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this,
            [this] { fail(Outcome::NetworkError, QNetworkReply::TimeoutError); });
    connect(&rateWindow_, &QTimer::timeout, this, &HttpTransfer::checkRate);
}

HttpTransfer::~HttpTransfer() {
    if (reply_) {
        // Disconnect first: abort() emits finished() synchronously, which would otherwise run
        // onReplyFinished on an object being destroyed.
        reply_->disconnect(this);
        reply_->abort();
        delete reply_;
    }
}

void HttpTransfer::start(const QUrl& url, const TransferLimits& limits) {
    // A second start() while running is ignored and produces no finished() of its own.
    if (running())
        return;
    limits_ = limits;
    body_.clear();
    redirects_ = 0;
    httpStatus_ = 0;
    error_ = QNetworkReply::NoError;
    // State is reset before the address check, so a refused start reports Running until the queued
    // end() arrives. started_ stays false in that case, so running() is false meanwhile.
    outcome_ = Outcome::Running;
    if (!updateUrlAllowed(url)) {
        // finished() must not arrive before the caller has returned from start().
        QMetaObject::invokeMethod(
            this, [this] { end(Outcome::Refused, QNetworkReply::ProtocolUnknownError); },
            Qt::QueuedConnection);
        return;
    }
    network_ = std::make_unique<QNetworkAccessManager>();
    network_->setProxy(QNetworkProxy::NoProxy);
    started_ = true;
    // Started once here and not per hop, so all redirects share the same deadline.
    deadline_.start(limits_.deadlineMs);
    if (limits_.minBytesPerWindow > 0) {
        receivedAtWindowStart_ = 0;
        rateWindow_.start(limits_.rateWindowMs);
    }
    request(url);
    emit started();
}

void HttpTransfer::cancel() {
    if (running())
        fail(Outcome::Cancelled, QNetworkReply::OperationCanceledError);
}

void HttpTransfer::request(const QUrl& url) {
    url_ = url;
    // Reset per hop so that a redirect answer's length never counts as the file's announced
    // length.
    announced_ = -1;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply_ = network_->get(request);
    // The network thread waits while this much is unread, instead of piling up a copy of the body.
    reply_->setReadBufferSize(kReadBufferBytes);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpTransfer::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpTransfer::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onReplyFinished);
}

bool HttpTransfer::answerIsFile() const {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

void HttpTransfer::onMetaData() {
    // Only a 2xx answer's Content-Length matters, so a redirect or error page may announce any
    // length without tripping the limit.
    if (!answerIsFile())
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid())
        return;
    announced_ = length.toLongLong();
    if (announced_ > limits_.maxBytes) {
        fail(Outcome::TooLarge, QNetworkReply::UnknownContentError);
        return;
    }
    body_.reserve(announced_);
}

void HttpTransfer::onReadyRead() {
    if (!answerIsFile()) {
        reply_->readAll(); // a redirect's or an error page's text
        return;
    }
    body_ += reply_->readAll();
    if (body_.size() > limits_.maxBytes) {
        fail(Outcome::TooLarge, QNetworkReply::UnknownContentError);
        return;
    }
    emit progress(body_.size(), announced_);
}

void HttpTransfer::onReplyFinished() {
    QNetworkReply* reply = reply_;
    // reply_ is cleared and the reply deleted later because this runs inside the reply's own
    // signal.
    reply_ = nullptr;
    reply->deleteLater();
    httpStatus_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(httpStatus_)) {
        // The raw header: Qt's parsed one drops relative targets.
        const QUrl target = url_.resolved(QUrl::fromEncoded(reply->rawHeader("Location"), QUrl::StrictMode));
        // Because of the pre-increment, with kMostRedirects at 5, five redirects are followed and
        // the sixth ends the transfer.
        if (++redirects_ > kMostRedirects)
            return end(Outcome::NetworkError, QNetworkReply::TooManyRedirectsError);
        if (!updateUrlAllowed(target))
            return end(Outcome::NetworkError, QNetworkReply::InsecureRedirectError);
        body_.clear();
        request(target);
        return;
    }
    // Status 0 means no HTTP answer arrived, so the case falls through to the network error check
    // below.
    if (httpStatus_ != 0 && (httpStatus_ < 200 || httpStatus_ >= 300))
        return end(Outcome::HttpError, reply->error());
    if (reply->error() != QNetworkReply::NoError)
        return end(Outcome::NetworkError, reply->error());
    body_ += reply->readAll();
    if (body_.size() > limits_.maxBytes)
        return end(Outcome::TooLarge, QNetworkReply::UnknownContentError);
    end(Outcome::Ok, QNetworkReply::NoError);
}

void HttpTransfer::checkRate() {
    // Example: with minBytesPerWindow 1000 and 4500 bytes at the window start, a body of 5000 now
    // means only 500 arrived, so the transfer fails as TimeoutError.
    if (body_.size() - receivedAtWindowStart_ < limits_.minBytesPerWindow) {
        fail(Outcome::NetworkError, QNetworkReply::TimeoutError);
        return;
    }
    receivedAtWindowStart_ = body_.size();
}

void HttpTransfer::fail(Outcome outcome, QNetworkReply::NetworkError error) {
    if (reply_) {
        // The status is read before aborting so that httpStatus() still reports what the server
        // answered.
        httpStatus_ = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    end(outcome, error);
}

void HttpTransfer::end(Outcome outcome, QNetworkReply::NetworkError error) {
    deadline_.stop();
    rateWindow_.stop();
    started_ = false;
    outcome_ = outcome;
    error_ = error;
    if (outcome != Outcome::Ok)
        body_.clear();
    emit finished();
}

HttpTransfer::Outcome runToEnd(HttpTransfer& transfer, const QUrl& url, const TransferLimits& limits) {
    QEventLoop loop;
    QObject::connect(&transfer, &HttpTransfer::finished, &loop, &QEventLoop::quit);
    transfer.start(url, limits);
    // Checks outcome() rather than running(). After a refused address, running() is already false
    // while the outcome stays Running until the queued end(), so the loop must still run.
    if (transfer.outcome() == HttpTransfer::Outcome::Running)
        loop.exec();
    return transfer.outcome();
}

} // namespace lemo
