#pragma once
// The print-out starts from the form-data template lemo07.fdf, copied to the user's folder and
// then rewritten once per placeholder.
#include <QString>

namespace lemo {

// Copies programFolder/lemo07.fdf over the output FDF file (Fehler 12 on failure).
void initLEMOFile();
// Replaces key by value in every line of file that holds it (Fehler 05 on failure). Lines are
// picked case-insensitively but replaced case-sensitively, as the template relies on.
void ChangeFDF(const QString& file, const QString& key, const QString& value);

} // namespace lemo
