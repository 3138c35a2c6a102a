/*
 * Gives every fuzz entry point a message sink that answers without showing anything, and a scratch
 * folder into which writeScratch places each input as a file. Function-local statics hold both for
 * the life of the process. silenceMessages installs the sink at most once. writeScratch goes
 * through scratchFolder, so the two can be called in either order. Failing to make the folder or
 * to write a file aborts the run.
 */
#include "FuzzSupport.h"

#include "refdata/Messages.h"

#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace lemo::fuzz {

namespace {
class SilentSink : public MessageSink {
public:
    // A yes/no question gets Yes and every other question Ok, so the code that asked goes on as if
    // the user agreed.
    MsgAnswer show(MsgIcon, const QString&, const QString&, MsgButtons buttons) override {
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
};
} // namespace

void silenceMessages() {
    static SilentSink sink;
    // A static local is initialised only once, so the comma expression calls setMessageSink on the
    // first call only.
    static const bool installed = (setMessageSink(&sink), true);
    (void)installed;
}

QString scratchFolder() {
    // Lives until exit; in memory where the system has a RAM disk, so a million runs do not wear a disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/lemo-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/lemo-fuzz-XXXXXX"));
    // Without a folder no input could be written, so the run stops rather than testing nothing.
    if (!dir.isValid())
        std::abort();
    return dir.path();
}

QString writeScratch(const QString& relative, const uint8_t* data, size_t size) {
    const QString path = scratchFolder() + u'/' + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

} // namespace lemo::fuzz
