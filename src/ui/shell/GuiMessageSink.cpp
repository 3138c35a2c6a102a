#include "ui/shell/GuiMessageSink.h"

#include "ui/controls/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace lemo {

MsgAnswer GuiMessageSink::show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("LEMO") : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::RestoreDiscard:
        box.setDefaultButton(box.addButton(QStringLiteral("Wiederherstellen"), QMessageBox::AcceptRole));
        box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
        break;
    }
    ModalGuard guard;
    if (buttons == MsgButtons::RestoreDiscard) {
        box.exec();
        return box.buttonRole(box.clickedButton()) == QMessageBox::DestructiveRole ? MsgAnswer::Discard
                                                                                   : MsgAnswer::Restore;
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::Ok;
    }
}

} // namespace lemo
