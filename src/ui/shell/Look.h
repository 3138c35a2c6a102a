#pragma once
// The program's look: one calm colour scheme; mandatory fields framed in red while they are
// empty, fields that failed a check framed in red, a dark blue focus frame on every control.
// Every text reaches 4.5:1 against its background, every frame 3:1 (see tst_Look).
#include <QColor>

class QApplication;

namespace lemo {

namespace colour {
inline constexpr const char* kWindow = "#F7F9FB";
inline constexpr const char* kField = "#FFFFFF";
inline constexpr const char* kText = "#1B2631";
inline constexpr const char* kTitle = "#1F4E79";
// Page marker, placeholder, calendar days of other months.
inline constexpr const char* kMutedText = "#4D5B69";
inline constexpr const char* kFieldBorder = "#6B7785";
inline constexpr const char* kFocusFrame = "#1F4E79";
inline constexpr const char* kMandatoryFill = "#FDECEC";
inline constexpr const char* kMandatoryFrame = "#B03A2E";
inline constexpr const char* kInvalidFill = "#FBE3E1";
inline constexpr const char* kInvalidFrame = "#B03A2E";
inline constexpr const char* kWarningText = "#A93226";
inline constexpr const char* kDisabledFill = "#E0E0E0";
inline constexpr const char* kDisabledText = "#555555";
inline constexpr const char* kReadOnlyFill = "#EEF1F4";
} // namespace colour

// Kept for the pages' tests: the fill of an empty mandatory field.
inline constexpr const char* kMandatoryColour = colour::kMandatoryFill;
inline constexpr const char* kDisabledColour = colour::kDisabledFill;

// The contrast ratio of two colours as the accessibility guidelines compute it (1 to 21).
double contrastRatio(const QColor& a, const QColor& b);

void applyLook(QApplication& app);

} // namespace lemo
