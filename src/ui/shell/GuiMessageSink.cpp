/*
 * Turns the program's message requests into modal QMessageBox dialogs parented to the active
 * window. show() maps the icon and button set to Qt's and translates the pressed button back into
 * a MsgAnswer. choose() builds one button per offered answer and returns that answer's index.
 */
#include "ui/shell/GuiMessageSink.h"

#include "ui/controls/ModalGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
        // The standard buttons get German labels, and Cancel is the default, so a bare Enter does
        // not confirm.
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        box.setDefaultButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
        // Both Escape and Enter answer No.
        box.setEscapeButton(QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case MsgButtons::RestoreDiscard:
        // Wiederherstellen is the default. With custom buttons, exec() returns no standard-button
        // value, so the answer comes from the clicked button's role below.
        box.setDefaultButton(box.addButton(QStringLiteral("Wiederherstellen"), QMessageBox::AcceptRole));
        box.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
        break;
    }
    ModalGuard guard;
    if (buttons == MsgButtons::RestoreDiscard) {
        box.exec();
        // Only a click on Verwerfen discards; any other outcome gives Restore.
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
        // For any other result, an Ok/Cancel box counts as Cancel and every other box as Ok.
        return buttons == MsgButtons::OkCancel ? MsgAnswer::Cancel : MsgAnswer::Ok;
    }
}

int GuiMessageSink::choose(const MsgChoice& question) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(question.title.isEmpty() ? QStringLiteral("LEMO") : question.title);
    box.setText(question.text);
    box.setIcon(QMessageBox::Question);
    QList<QAbstractButton*> buttons;
    for (const QString& answer : question.answers)
        buttons.append(box.addButton(answer, QMessageBox::AcceptRole));
    // QList::value gives nullptr for an index outside the answers, so an out-of-range default sets
    // no default button and an out-of-range escape sets no escape button.
    if (QAbstractButton* fallback = buttons.value(question.defaultAnswer))
        box.setDefaultButton(qobject_cast<QPushButton*>(fallback));
    box.setEscapeButton(buttons.value(question.escapeAnswer));
    ModalGuard guard;
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // Example: answers Ja, Nein, Später and a click on Nein give 1; a box left without any clicked
    // button returns escapeAnswer unchanged.
    return chosen < 0 ? question.escapeAnswer : int(chosen);
}

} // namespace lemo
