/*
 * Supplies the update's direct network manager, a GET whose redirects are checked against
 * updateUrlAllowed(), and fetchUrl, which waits for one small body in a local event loop. fetchUrl
 * first checks the address, then starts the guarded GET and appends chunks as they arrive while
 * enforcing maxBytes. Once the reply ends, fetchUrl classifies it. A refused redirect is recorded
 * on the reply as a property, which fetchUrl reads afterwards.
 */
#include "update/HttpFetch.h"

#include "update/UpdateConfig.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

namespace lemo {

std::unique_ptr<QNetworkAccessManager> makeUpdateNetwork() {
    auto network = std::make_unique<QNetworkAccessManager>();
    network->setProxy(QNetworkProxy::NoProxy);
    return network;
}

QNetworkReply* getWithGuardedRedirects(QNetworkAccessManager& network, const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = network.get(request);
    // Under UserVerifiedRedirectPolicy, Qt follows a redirect only once redirectAllowed() is
    // emitted. A refused target instead gets the marker property and an abort, which ends the
    // reply as cancelled rather than as a redirect error.
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (updateUrlAllowed(target)) {
            emit reply->redirectAllowed();
            return;
        }
        reply->setProperty("lemoRefusedRedirect", true);
        reply->abort();
    });
    return reply;
}

FetchResult fetchUrl(const QUrl& url, int timeoutMs, qint64 maxBytes) {
    FetchResult result;
    if (!updateUrlAllowed(url)) {
        result.outcome = FetchResult::Outcome::Refused;
        return result;
    }
    std::unique_ptr<QNetworkAccessManager> network = makeUpdateNetwork();
    network->setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(getWithGuardedRedirects(*network, url));
    QEventLoop loop;
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        result.body += reply->readAll();
        if (result.body.size() > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The loop runs only if the reply has not already finished, since a finished reply emits no
    // further finished().
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    // Order matters here. The size abort and a refused redirect both end the reply as cancelled,
    // so they must be recognised before the generic error check. A status of 400 or more outranks
    // the network error Qt also reports for it.
    if (tooLarge) {
        result.outcome = FetchResult::Outcome::TooLarge;
    } else if (reply->property("lemoRefusedRedirect").toBool()) {
        result.error = QNetworkReply::InsecureRedirectError;
        result.outcome = FetchResult::Outcome::NetworkError;
    } else if (status >= 400) {
        result.outcome = FetchResult::Outcome::HttpError;
    } else if (result.error != QNetworkReply::NoError) {
        result.outcome = FetchResult::Outcome::NetworkError;
    } else {
        // Data left unread after the last readyRead is collected here and checked against the
        // limit once more.
        result.body += reply->readAll();
        result.outcome =
            result.body.size() > maxBytes ? FetchResult::Outcome::TooLarge : FetchResult::Outcome::Ok;
    }
    return result;
}

} // namespace lemo
