#pragma once
// A small HTTP server on 127.0.0.1 for the online update's tests: serves fixed answers per
// path, all at once or slowly in chunks, redirects, error statuses, or never answers.
#include "support/TestSupport.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace lemo::test {

struct HttpAnswer {
    HttpAnswer() = default;
    HttpAnswer(int code, const QByteArray& content = {}) : status(code), body(content) {}
    // 200 with body sent in chunks, one every delayMs.
    static HttpAnswer slowly(const QByteArray& content, int chunk, int delayMs) {
        HttpAnswer answer(200, content);
        answer.chunkSize = chunk;
        answer.chunkDelayMs = delayMs;
        return answer;
    }
    int status = 200;
    QByteArray body;
    QByteArray location;    // sent as Location (redirects)
    bool sendLength = true; // without Content-Length the end is the closed connection
    int chunkSize = 0;      // 0: the whole body at once
    int chunkDelayMs = 0;   // pause between chunks
    bool silent = false;    // accept the request, never answer
};

class HttpTestServer : public QObject {
public:
    HttpTestServer();
    // Answer for a path ("/lemo07.version"); other paths get 404.
    void answer(const QString& path, const HttpAnswer& response) { answers_[path] = response; }
    void answer(const QString& path, const QByteArray& body) { answers_[path] = HttpAnswer{200, body}; }
    // "http://127.0.0.1:<port>/"
    QString baseUrl() const;
    quint16 port() const { return server_.serverPort(); }
    // The paths requested so far, in order.
    QStringList requests() const { return requests_; }
    // A server that answers late: while held, requests are taken but not answered; release()
    // answers them all, as late as the test wants, without a real wait.
    void hold() { holding_ = true; }
    void release();

private:
    void serve(class QTcpSocket* socket);
    void respond(class QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    QMap<QString, HttpAnswer> answers_;
    QStringList requests_;
    bool holding_ = false;
    QList<QPair<QPointer<QTcpSocket>, QString>> waiting_;
};

// A loopback port on which nothing listens.
quint16 closedPort();

// Lifts the HTTPS-only rule for loopback addresses while it lives.
class LocalHttpAllowed : EnvGuard {
public:
    LocalHttpAllowed() : EnvGuard("LEMO_UPDATE_ALLOW_LOCAL_HTTP", QStringLiteral("1")) {}
};

} // namespace lemo::test
