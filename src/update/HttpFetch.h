#pragma once
// The update's network access: no proxy, redirects followed only to addresses the update may
// use, and a synchronous fetch of small files (version file, signature) that keeps the event
// loop running while it waits.
#include <memory>
#include <QByteArray>
#include <QNetworkReply>
#include <QUrl>

class QNetworkAccessManager;

namespace lemo {

// A network access manager for the update: direct connection, no cache.
std::unique_ptr<QNetworkAccessManager> makeUpdateNetwork();

// Starts a GET that follows only redirects updateUrlAllowed() accepts; a refused redirect ends
// the reply with QNetworkReply::InsecureRedirectError. The caller owns the reply.
QNetworkReply* getWithGuardedRedirects(QNetworkAccessManager& network, const QUrl& url);

struct FetchResult {
    enum class Outcome {
        Ok,
        Refused,      // the address may not be used (not HTTPS)
        NetworkError, // no connection, timeout, TLS, refused redirect
        HttpError,    // the server answered with an error status
        TooLarge,     // more than maxBytes
    };
    Outcome outcome = Outcome::NetworkError;
    QByteArray body;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    bool ok() const { return outcome == Outcome::Ok; }
};

// Fetches url and returns when it has arrived, failed, exceeded maxBytes or stayed silent for
// timeoutMs. Events keep being processed meanwhile.
FetchResult fetchUrl(const QUrl& url, int timeoutMs, qint64 maxBytes);

} // namespace lemo
