/*
 * Copies the program's FDF template to the output path and rewrites the lines of an FDF file that
 * hold a key; failures show a failure message instead of returning a result.
 */
#include "core/FdfTemplate.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"
#include "refdata/TextUtils.h"

#include <QFile>

namespace lemo {

namespace {
// The target is removed first because QFile::copy does not overwrite; returns false when from is
// missing or to cannot be removed.
bool copyOver(const QString& from, const QString& to) {
    if (!QFile::exists(from))
        return false;
    if (QFile::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}
} // namespace

void initLEMOFile() {
    if (!copyOver(programFile(QStringLiteral("lemo07.fdf")), outputFdfPath()))
        showFailure(failure::initLEMOFile);
}

void ChangeFDF(const QString& file, const QString& key, const QString& value) {
    const QString temp = datenPfad() + QStringLiteral("/TempOut_lemo07.fdf");
    if (!copyOver(file, temp)) {
        showFailure(failure::ChangeFDF);
        return;
    }
    const std::optional<QStringList> lines = readLines(temp);
    if (!lines) {
        QFile::remove(temp);
        showFailure(failure::ChangeFDF);
        return;
    }
    QStringList changed;
    changed.reserve(lines->size());
    // Any line holding key anywhere, in any letter case, goes through Replace; other lines are
    // kept as they are.
    for (const QString& line : *lines)
        changed.append(line.contains(key, Qt::CaseInsensitive) ? Replace(line, key, value) : line);
    // Lines are read from the temporary copy but written back over file; the copy is removed
    // either way.
    const bool written = writeLinesAtomically(file, changed);
    QFile::remove(temp);
    if (!written)
        showFailure(failure::ChangeFDF);
}

} // namespace lemo
