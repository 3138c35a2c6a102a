#include "update/UpdateSwitch.h"

#include "refdata/TextFile.h"
#include "update/ReplacementScript.h"
#include "update/UpdatePackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <optional>

namespace lemo {

namespace {

constexpr char kJournalHeading[] = "LEMO-Update";

QString inFolder(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

// Writes content completely or not at all. The size is checked afterwards as well: a full disk
// must never leave a shortened file to be moved in.
bool stage(const QString& path, QByteArrayView content, const QString& replaced) {
    const QFileDevice::Permissions permissions = !replaced.isEmpty() && QFileInfo::exists(replaced)
                                                     ? QFile::permissions(replaced)
                                                     : QFileDevice::Permissions();
    return writeBytesAtomically(path, QByteArray::fromRawData(content.data(), content.size()), permissions) &&
           QFileInfo(path).size() == content.size();
}

std::optional<QStringList> readJournal(const QString& folder) {
    const std::optional<QByteArray> bytes = readWholeFile(journalPath(folder));
    if (!bytes)
        return std::nullopt;
    QStringList lines = QString::fromUtf8(*bytes).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty() || lines.takeFirst() != QLatin1StringView(kJournalHeading))
        return std::nullopt;
    for (const QString& name : lines) {
        if (!isPlainFileName(name))
            return std::nullopt;
    }
    return lines;
}

// The moves the journal records; each may have been done already.
bool finishMoves(const QString& folder, const QStringList& names, const SwitchInterruption& interruption) {
    const QString staging = stagingFolder(folder);
    for (const QString& name : names) {
        if (!interruption(QStringLiteral("move ") + name))
            return false;
        const QString staged = inFolder(staging, name);
        if (QFileInfo::exists(staged) && !moveReplacing(staged, inFolder(folder, name)))
            return false;
    }
    return true;
}

void removeLeftovers(const QString& folder) {
    QDir(stagingFolder(folder)).removeRecursively();
    QFile::remove(inFolder(folder, QStringLiteral("lemo.upd")));
    QFile::remove(inFolder(folder, QStringLiteral("lemo.upd.sig")));
}

bool finishSwitch(const QString& folder, const QStringList& names, const SwitchInterruption& interruption) {
    if (!finishMoves(folder, names, interruption) || !interruption(QStringLiteral("clean")))
        return false;
    removeLeftovers(folder);
    if (!interruption(QStringLiteral("end")))
        return false;
    return QFile::remove(journalPath(folder));
}

bool goOn(const QString&) {
    return true;
}

} // namespace

bool moveReplacing(const QString& from, const QString& to) {
    // QFile::rename never replaces; the standard library's rename does, in one step.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

QString stagingFolder(const QString& folder) {
    return inFolder(folder, QStringLiteral("lemo-update.neu"));
}

QString journalPath(const QString& folder) {
    return inFolder(folder, QStringLiteral("lemo-update.journal"));
}

bool switchInFiles(const QString& folder, const QList<NewFile>& files,
                   const SwitchInterruption& interruption) {
    const SwitchInterruption proceed = interruption ? interruption : SwitchInterruption(goOn);
    // A file cannot be moved over a folder, nor take the switch's own names; found now, before
    // anything has changed.
    for (const NewFile& file : files) {
        const QFileInfo target(inFolder(folder, file.name));
        if ((target.exists() && !target.isFile()) ||
            target.filePath().compare(journalPath(folder), Qt::CaseInsensitive) == 0 ||
            target.filePath().compare(stagingFolder(folder), Qt::CaseInsensitive) == 0)
            return false;
    }
    const QString staging = stagingFolder(folder);
    QDir(staging).removeRecursively();
    const auto undo = [&staging] {
        QDir(staging).removeRecursively();
        return false;
    };
    if (!QDir().mkpath(staging))
        return undo();
    QStringList names;
    QByteArray journal = QByteArray(kJournalHeading) + '\n';
    for (const NewFile& file : files) {
        if (!proceed(QStringLiteral("stage ") + file.name))
            return false;
        if (!stage(inFolder(staging, file.name), file.content, inFolder(folder, file.name)))
            return undo();
        names.append(file.name);
        journal += file.name.toUtf8() + '\n';
    }
    if (!proceed(QStringLiteral("journal")))
        return false;
    // Written among the staged files and moved into place in one step: a kill while it is
    // written leaves nothing in the program folder itself.
    const QString stagedJournal = inFolder(staging, QStringLiteral("lemo-update.journal"));
    if (!stage(stagedJournal, journal, QString()) || !moveReplacing(stagedJournal, journalPath(folder)))
        return undo();
    return finishSwitch(folder, names, proceed);
}

bool recoverUnfinishedUpdate(const UpdateConfig& config) {
    const QString& folder = config.programFolder;
    if (const std::optional<QStringList> names = readJournal(folder)) {
        if (!finishSwitch(folder, *names, goOn))
            return false; // tried again at the next start
    } else {
        QFile::remove(journalPath(folder));
        removeLeftovers(folder);
    }
    const QString newProgram = config.newProgramPath();
    if (!QFileInfo::exists(newProgram))
        return false;
#ifdef Q_OS_WIN
    // A batch file already waiting must not be raced by a second one.
    if (!QFileInfo::exists(replacementScriptPath(newProgram)))
        swapProgramFile(newProgram, config.programPath());
    return false;
#else
    return swapProgramFile(newProgram, config.programPath());
#endif
}

} // namespace lemo
