/*
 * Turns a centred label into a clickable control: a left-button release inside the label, or
 * Space, Return or Enter, emits clicked(). setPictureOrText shows a picture from the program
 * folder and falls back to text when none is found.
 */
#include "ui/controls/ClickLabel.h"

#include "ui/controls/ProgramPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

namespace lemo {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
}

void ClickLabel::setPictureOrText(const QString& pictureFile, const QString& fallbackText) {
    const QPixmap picture = programPicture(pictureFile);
    if (picture.isNull())
        setText(fallbackText);
    else
        setPixmap(picture);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label cancels the click. The release still goes on to QLabel either
    // way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

} // namespace lemo
