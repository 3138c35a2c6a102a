/*
 * Holds the postcode file's lines in one function-static directory and finds towns by scanning
 * those lines in order.
 */
#include "refdata/PostcodeDirectory.h"

#include "refdata/FailureMessages.h"
#include "refdata/Messages.h"
#include "refdata/Paths.h"
#include "refdata/TextFile.h"

namespace lemo {

PostcodeDirectory& postcodes() {
    static PostcodeDirectory instance;
    return instance;
}

void PostcodeDirectory::initPLZDatei() {
    const std::optional<QStringList> lines = readLines(programFile(QStringLiteral("comp/opengeodbplz.dat")));
    if (!lines) {
        showFailure(failure::initPLZDatei);
        return;
    }
    lines_ = *lines;
    if (lines_.size() < kMinimumLines)
        showFailure(failure::initPLZDatei);
}

QString PostcodeDirectory::OrtAusPLZ(const QString& plz) const {
    for (const QString& line : lines_) {
        // Only the first five characters are compared, so a plz of another length never matches.
        if (QStringView(line).left(5) != plz)
            continue;
        if (line.size() < 6) {
            showFailure(failure::OrtAusPLZ);
            return {};
        }
        // Index 5 is the separator, so the town starts at index 6.
        return line.mid(6);
    }
    return {};
}

} // namespace lemo
