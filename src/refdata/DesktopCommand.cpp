#include "refdata/DesktopCommand.h"

#include <QCoreApplication>
#include <QProcess>

namespace lemo {

bool runDesktopCommand(const QString& program, const QStringList& arguments, int waitMs) {
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(waitMs)) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(waitMs)) {
        // The program runs in the helper's place: it stays, and so does its process object
        // until it ends.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool answered = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return answered;
}

} // namespace lemo
