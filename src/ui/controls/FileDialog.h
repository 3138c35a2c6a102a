#pragma once
// The file chooser every window uses for contract files and company templates. A cancelled
// dialog yields nothing; callers then end their handler without a message.
#include "refdata/Paths.h"

#include <functional>
#include <optional>
#include <QString>

class QWidget;

namespace lemo {

inline const QString kLemoFilter = QStringLiteral("LEMO-Dateien (*.lemo)|*.lemo");

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString initialFolder;
    QString filter = kLemoFilter; // description and pattern separated by "|"
    QString proposedName;         // save only
    bool overwritePrompt = true;  // save only: ask before an existing file is replaced
};

// The chosen file's full path, or nullopt when the user cancelled.
std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request);

// Tests answer dialogs through this hook instead of a real dialog; an empty function restores it.
using FileDialogHook = std::function<std::optional<QString>(const FileDialogRequest&)>;
void setFileDialogHook(FileDialogHook hook);

} // namespace lemo
