#pragma once
// The program's look: one calm colour scheme, the mandatory fields' light red, grey for
// disabled fields.
class QApplication;

namespace lemo {

inline constexpr const char* kMandatoryColour = "#FFC0C0"; // red 255, green 192, blue 192
inline constexpr const char* kDisabledColour = "#E0E0E0";

void applyLook(QApplication& app);

} // namespace lemo
