/*
 * Parses the server's version file and compares it with the compiled-in version. versionStatus()
 * cuts the answer at its first carriage return and splits it at the first two dots. It reads each
 * part with germanNumber(), rounded to an integer, then compares major, minor and revision in that
 * order. versionStatusOf() maps a finished transfer's outcome onto a status. isCurrentVersion()
 * runs the transfer to its end under versionFileLimits() first.
 */
#include "update/VersionCheck.h"

#include "refdata/TextUtils.h"
#include "update/HttpTransfer.h"

#include <cmath>
#include <limits>
#include <optional>

namespace lemo {

namespace {

// Applied to the whole answer, including a carriage return and anything after it.
constexpr qsizetype kLongestAnswer = 50;

// A part read as a number and converted to a 32-bit integer (halves to even); nullopt when it
// does not fit.
std::optional<qint32> versionPart(const QString& text) {
    // nearbyint under the default rounding mode sends halves to the even integer: 2.5 becomes 2,
    // 3.5 becomes 4.
    const double value = std::nearbyint(germanNumber(text));
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

ProgramVersion ownVersion() {
    return {LEMO_VERSION_MAJOR, LEMO_VERSION_MINOR, LEMO_VERSION_PATCH};
}

VersionStatus versionStatus(const QString& answer, const ProgramVersion& own) {
    if (answer.isEmpty() || answer.size() > kLongestAnswer)
        return VersionUnusable;
    QString text = answer;
    const qsizetype cr = text.indexOf(u'\r');
    if (cr >= 0)
        text.truncate(cr);
    const qsizetype first = text.indexOf(u'.');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'.', first + 1);
    // Fewer than two dots fail, e.g. "2.1".
    if (second < 0)
        return VersionFailed;
    const std::optional<qint32> major = versionPart(text.left(first));
    const std::optional<qint32> minor = versionPart(text.mid(first + 1, second - first - 1));
    const std::optional<qint32> revision = versionPart(text.mid(second + 1));
    if (!major || !minor || !revision)
        return VersionFailed;
    // With own 2.1.19: "2.2.0" is newer, "2.1.19" is current, and "1.9.99" is also current.
    const bool newer = *major > own.major || (*major == own.major && *minor > own.minor) ||
                       (*major == own.major && *minor == own.minor && *revision > own.revision);
    return newer ? VersionNewer : VersionCurrent;
}

TransferLimits versionFileLimits(const UpdateConfig& config) {
    TransferLimits limits;
    limits.deadlineMs = config.versionTimeoutMs;
    // Enough to tell an overlong answer from a usable one.
    limits.maxBytes = qint64{64} * 1024;
    return limits;
}

VersionStatus versionStatusOf(const HttpTransfer& transfer, const ProgramVersion& own) {
    switch (transfer.outcome()) {
    case HttpTransfer::Outcome::Ok:
        // The body is read as Latin-1, so every byte becomes one character before the length
        // check.
        return versionStatus(QString::fromLatin1(transfer.body()), own);
    case HttpTransfer::Outcome::HttpError:
    case HttpTransfer::Outcome::TooLarge:
        return VersionUnusable;
    // Every other outcome, such as a cancel, timeout or connection failure, counts as a failed
    // check.
    default:
        return VersionFailed;
    }
}

VersionStatus isCurrentVersion(const UpdateConfig& config, const ProgramVersion& own) {
    HttpTransfer transfer;
    runToEnd(transfer, config.versionFileUrl(), versionFileLimits(config));
    return versionStatusOf(transfer, own);
}

} // namespace lemo
