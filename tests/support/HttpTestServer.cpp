/*
 * Listens on a free loopback port and answers each connection's first request from a per-path
 * table. Request bytes collect in a property on the socket until the header's blank line arrives;
 * then the path is recorded. The request is answered at once, or parked in waiting_ while the
 * server is held, until release(). Each answer closes the connection. Slow answers are written by
 * a timer owned by the socket.
 */
#include "support/HttpTestServer.h"

#include <memory>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

using namespace Qt::StringLiterals;

namespace lemo::test {

namespace {
// Status line reason phrase; any status not listed gets the word "Status".
QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}
} // namespace

HttpTestServer::HttpTestServer() {
    // Port 0 lets the system pick a free port, which port() then reports.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        }
    });
}

QString HttpTestServer::baseUrl() const {
    return u"http://127.0.0.1:%1/"_s.arg(port());
}

void HttpTestServer::serve(QTcpSocket* socket) {
    // Only the first request on a connection is answered; later bytes are ignored.
    if (socket->property("served").toBool())
        return;
    // readyRead can deliver the header in pieces, so the bytes gather in the "request" property
    // until "\r\n\r\n" arrives.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    socket->setProperty("served", true);
    // From "GET /a HTTP/1.1" the second space-separated field, "/a", is the path; a malformed line
    // gives an empty path.
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    requests_.append(path);
    if (holding_) {
        waiting_.append({socket, path});
        return;
    }
    respond(socket, path);
}

void HttpTestServer::release() {
    holding_ = false;
    // waiting_ is emptied before answering; a socket deleted after its client disconnected reads
    // as null and is skipped.
    for (const auto& [socket, path] : std::exchange(waiting_, {})) {
        if (socket)
            respond(socket, path);
    }
}

void HttpTestServer::respond(QTcpSocket* socket, const QString& path) {
    const HttpAnswer response = answers_.value(path, HttpAnswer{404, "not here"});
    // A silent answer leaves the connection open and unanswered.
    if (response.silent)
        return;
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (!response.location.isEmpty())
        head += "Location: " + response.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.chunkSize <= 0) {
        socket->write(response.body);
        socket->disconnectFromHost();
        return;
    }
    // Slowly: one chunk per tick until the body is out or the client has gone.
    auto* timer = new QTimer(socket);
    // The progress counter is shared, so each tick of the copied lambda advances it. For example,
    // a 10-byte body in chunks of 4 is sent as 4, 4 and 2 bytes; sent then reaches 12, which is at
    // least 10, so the timer stops.
    auto sent = std::make_shared<qsizetype>(0);
    QPointer<QTcpSocket> guard(socket);
    connect(timer, &QTimer::timeout, socket, [guard, timer, sent, response] {
        // Stops sending once the client has gone or the socket has been deleted.
        if (!guard || guard->state() != QAbstractSocket::ConnectedState) {
            timer->stop();
            return;
        }
        guard->write(response.body.mid(*sent, response.chunkSize));
        *sent += response.chunkSize;
        if (*sent >= response.body.size()) {
            timer->stop();
            guard->disconnectFromHost();
        }
    });
    timer->start(response.chunkDelayMs);
}

quint16 closedPort() {
    // Binding to port 0 and closing again yields a port that the system just handed out and that
    // nothing here listens on.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace lemo::test
