#include "ui/windows/frmMeld1.h"

#include "ui/controls/HoverButton.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace lemo {

frmMeld1::frmMeld1(QWidget* parent)
    : SmallWindow(QStringLiteral("LEMO V06"), QStringLiteral("Label4"), parent) {
    setObjectName(QStringLiteral("frmMeld1"));
    heading()->setText(QStringLiteral("Eingabefehler:"));
    text_ = addScrollingText(QStringLiteral("Label2"));
    resize(420, 300);
}

void frmMeld1::setMessage(const QString& text) {
    message_ = text;
    text_->setText(text);
}

void frmMeld1::appendLine(const QString& text) {
    QString lines = message_;
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += u'\n';
    setMessage(lines + text + u'\n');
}

void frmMeld1::clearList() {
    setMessage(QString());
}

void frmMeld1::replaceMessage(const QString& text) {
    setMessage(text);
}

bool frmMeld1::anyErrors() const {
    return !message_.isEmpty();
}

QString frmMeld1::message() const {
    return message_;
}

void frmMeld1::showWindow() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!isVisible() && owner && owner->isVisible()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    okButton()->setFocus(Qt::ActiveWindowFocusReason);
}

void frmMeld1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        closeWindow();
        return;
    }
    SmallWindow::keyPressEvent(event);
}

void frmMeld1::closeWindow() {
    setMessage(QString());
    hide();
    // The keyboard goes back to the page, also where no window manager hands it on.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr; owner && owner->isVisible())
        owner->activateWindow();
}

void frmMeld1::closeEvent(QCloseEvent* event) {
    // The title bar's close button acts like OK: the list must not survive a closed window.
    setMessage(QString());
    event->accept();
}

} // namespace lemo
