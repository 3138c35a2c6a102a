#pragma once
// Where the program's files live: the program folder (installation, read-only data) and
// DatenPfad, the per-user folder for contracts, company templates and the print-out.
#include <QString>

namespace lemo {

constexpr int kFolderAppData = 26; // the user's roaming application-data folder

// The folder of the executable, or LEMO_PROGRAM_DIR when set.
QString programFolder();
// Overrides the program folder (tests); an empty path returns to the default.
void setProgramFolder(const QString& path);
// path below the program folder, e.g. programFile("hinweise/arzt.rtf").
QString programFile(const QString& relative);

// The application-data folder: $XDG_DATA_HOME (default ~/.local/share) on Linux, %APPDATA% on
// Windows; empty when neither it nor the home folder is set. Only kFolderAppData is known; any
// other number gives the empty text.
QString systemFolder(int folder);
bool DirExists(const QString& path);

// DatenPfad: systemFolder(26) + "/LEMO".
QString datenPfad();
void setDatenPfad(const QString& path);
// DatenPfad/Out_lemo07.fdf
QString outputFdfPath();

// A name the file system accepts as one file name, on Windows too: path separators, control
// characters and the characters Windows forbids in file names are dropped, or replaced by
// replacement when one is given.
QString safeFileName(const QString& name, const QString& replacement = {});

// Creates DatenPfad with betrieb/ and vertrag/ below it where missing and sets DatenPfad: below
// the application-data folder, else below the home folder. With neither (or only the file-system
// root), or when one of the folders cannot be made, it reports (Fehler 42), leaves DatenPfad
// empty and returns false.
bool prepareDataFolders();

} // namespace lemo
