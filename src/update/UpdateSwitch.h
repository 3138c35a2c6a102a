#pragma once
// The switch from the old to the new files of an update, all or nothing. The new files are first
// written completely into a staging folder inside the program folder; a small journal then
// records that the switch has begun; then each file is moved over its old one. An interruption
// at any moment (power loss, kill) is mended by recoverUnfinishedUpdate() at the next start:
// without a journal the staged files go (the old version stays complete), with one the moves
// are finished (the new version becomes complete).
#include "update/UpdateConfig.h"

#include <functional>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace lemo {

struct NewFile {
    QString name; // a plain file name of the target folder
    QByteArrayView content;
};

// Asked before each step of the switch with the step's name ("stage Hilfe.rtf", "journal",
// "move Hilfe.rtf", "clean", "end"); false stops the switch right there, as a power loss would.
using SwitchInterruption = std::function<bool(const QString& step)>;

// Moves from over to in one step, replacing to; false when it could not.
bool moveReplacing(const QString& from, const QString& to);

// The staging folder and the journal in the program folder.
QString stagingFolder(const QString& folder);
QString journalPath(const QString& folder);

// Puts files into folder. A replaced file keeps its permissions. False when a file could not be
// staged (nothing has changed then) or the switch was interrupted.
bool switchInFiles(const QString& folder, const QList<NewFile>& files,
                   const SwitchInterruption& interruption = {});

// What each start does before anything else: finishes or undoes an interrupted switch, removes
// a leftover download (lemo.upd, lemo.upd.sig), and puts a new program file that was left
// waiting (the package's ".e32") in place of the program file. On Windows the running program
// file cannot be replaced, so a replacement batch file does that once the program has ended,
// unless one is waiting already. True when the new program file is in place now (not on
// Windows, where that happens after the end): the running program is the old one.
bool recoverUnfinishedUpdate(const UpdateConfig& config);

} // namespace lemo
