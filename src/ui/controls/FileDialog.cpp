/*
 * Runs Qt's file dialog for opening or saving, unless a hook set through setFileDialogHook is
 * present, which then answers the request in its place. The request's "Description|pattern" filter
 * is turned into Qt's form, and a ModalGuard is held while the dialog runs. The accepted path
 * comes back cleaned; cancelling, or accepting with nothing selected, gives nullopt.
 */
#include "ui/controls/FileDialog.h"

#include "ui/controls/ModalGuard.h"

#include <QDir>
#include <QFileDialog>

namespace lemo {

namespace {
FileDialogHook hook;

QString qtFilter(const QString& filter) {
    // "Description|*.ext" becomes Qt's "Description" with the pattern already in parentheses.
    const QStringList parts = filter.split(u'|');
    if (parts.size() < 2)
        return filter;
    // For example, "LEMO-Dateien (*.lemo)|*.lemo" stays "LEMO-Dateien (*.lemo)", "Texte|*.txt"
    // becomes "Texte (*.txt)", and a filter without "|" passes unchanged.
    return parts.first().contains(parts.at(1)) ? parts.first()
                                               : parts.first() + QStringLiteral(" (") + parts.at(1) + u')';
}
} // namespace

void setFileDialogHook(FileDialogHook h) {
    hook = std::move(h);
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request) {
    if (hook)
        return hook(request);
    QFileDialog dialog(parent);
    // Qt's own dialog on every desktop: it speaks the program's German and looks the same everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(request.initialFolder);
    dialog.setNameFilter(qtFilter(request.filter));
    dialog.setDefaultSuffix(QStringLiteral("lemo"));
    if (request.mode == FileDialogRequest::Mode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        dialog.selectFile(safeFileName(request.proposedName));
        dialog.setWindowTitle(QStringLiteral("Speichern unter"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setWindowTitle(QStringLiteral("Öffnen"));
    }
    ModalGuard guard;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::cleanPath(dialog.selectedFiles().first());
}

} // namespace lemo
