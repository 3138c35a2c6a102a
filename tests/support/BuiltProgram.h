#pragma once
// The built program run as a user would, to its end: the exit code and what it wrote.
#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace lemo::test {

struct ProgramRun {
    int code = -1; // -1: did not end in time, -2: crashed
    QByteArray out;
    QByteArray err;
};

// Runs the built program with args; environment adds to (an empty value: removes from) the
// test's own environment.
ProgramRun runBuiltProgram(const QStringList& args, const QMap<QString, QString>& environment,
                           int timeoutMs = 60000);

} // namespace lemo::test
