#include "ui/SingleInstance.h"

#include "refdata/Paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lemo {

namespace {
// A hand-over is one line: the file's absolute path in UTF-8 (empty: only come to the front).
constexpr qsizetype kLongestLine = qsizetype(64) * 1024;
constexpr char kTaken[] = "ok\n";
// A connection that says nothing is dropped after this long.
constexpr int kQuietConnectionMs = 10000;
constexpr int kRetryMs = 50;

} // namespace

QString instanceLockPath(const QString& name) {
#ifdef Q_OS_WIN
    return QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".lock");
#else
    return name + QStringLiteral(".lock");
#endif
}

QString instanceName(const QString& dataFolder) {
    QString folder = QDir::cleanPath(QDir(dataFolder).absolutePath());
#ifdef Q_OS_WIN
    folder = folder.toLower();
#endif
    const QString key =
        QStringLiteral("LEMO-") +
        QString::fromLatin1(
            QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
#ifdef Q_OS_WIN
    return key;
#else
    // A socket in the user's own runtime folder: no other user can put one in its place.
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime + QLatin1Char('/') + key;
#endif
}

QString instanceName() {
    const QString appData = systemFolder(kFolderAppData);
    return instanceName(appData.isEmpty() ? QDir::homePath() : appData);
}

RunningInstance::RunningInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

RunningInstance::~RunningInstance() = default;

bool RunningInstance::claim() {
    if (lock_)
        return true;
    auto lock = std::make_unique<QLockFile>(instanceLockPath(name_));
    // Held for the whole run, however long; the lock of a program that is gone counts as stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    // The lock is ours, so a socket left by a program that crashed is no one's.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        delete server_;
        server_ = nullptr;
        return true;
    }
    connect(server_, &QLocalServer::newConnection, this, &RunningInstance::accept);
    return true;
}

void RunningInstance::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kQuietConnectionMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket = QPointer<QLocalSocket>(socket)] {
            if (!socket)
                return;
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kLongestLine)
                    socket->abort();
                return;
            }
            QByteArray line = socket->readLine(kLongestLine + 1);
            if (!line.endsWith('\n')) {
                socket->abort();
                return;
            }
            line.chop(1);
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            // After the answer: opening the file may ask the user, and the later start waits.
            QMetaObject::invokeMethod(
                this, [this, file = QString::fromUtf8(line)] { emit handedOver(file); },
                Qt::QueuedConnection);
        });
    }
}

HandOver handToRunningInstance(const QString& name, const QString& file, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray line = file.toUtf8() + '\n';
    // The running program may be starting and not listen yet: it is waited for.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
#ifdef Q_OS_WIN
            // The user started this program, so it may pass the foreground on.
            AllowSetForegroundWindow(ASFW_ANY);
#endif
            socket.write(line);
            if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
                return HandOver::NoneRunning;
            while (!socket.canReadLine()) {
                if (!socket.waitForReadyRead(int(deadline.remainingTime())))
                    return HandOver::NoneRunning;
            }
            return socket.readLine() == kTaken ? HandOver::Taken : HandOver::NoneRunning;
        }
        if (deadline.remainingTime() < kRetryMs)
            return HandOver::NoneRunning;
        QThread::msleep(kRetryMs);
    }
}

} // namespace lemo
