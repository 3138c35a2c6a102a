#pragma once
// One running desktop program per user. The first start claims a name of the user's own and
// listens under it; a later start hands its file (or nothing, to bring the window to the front)
// to that program and ends. Only the desktop program takes part: the command words and --help
// or --version always run on their own.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace lemo {

// How long a later start waits for the running program to take its file.
inline constexpr int kHandOverTimeoutMs = 5000;

// The name the program of the user whose application-data folder is dataFolder listens under:
// a path in the user's own runtime folder on Linux, a pipe name on Windows.
QString instanceName(const QString& dataFolder);
// The name for this user (from the application-data folder).
QString instanceName();
// The lock file that says which program holds name.
QString instanceLockPath(const QString& name);

class RunningInstance : public QObject {
    Q_OBJECT
public:
    explicit RunningInstance(QString name, QObject* parent = nullptr);
    ~RunningInstance() override;

    // Makes this program the user's running one: true when no other holds the name; it then
    // listens until it ends.
    bool claim();
    bool claimed() const { return server_ != nullptr; }

signals:
    // A later start handed over file (an absolute path; empty: only come to the front).
    void handedOver(const QString& file);

private:
    void accept();

    QString name_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
};

enum class HandOver { Taken, NoneRunning };

// Hands file to the program running under name, waiting at most timeoutMs for it to take it (a
// program that is just starting is waited for as well). NoneRunning when no program holds the
// name or it did not answer in time: the caller then starts as a program of its own.
HandOver handToRunningInstance(const QString& name, const QString& file, int timeoutMs = kHandOverTimeoutMs);

} // namespace lemo
