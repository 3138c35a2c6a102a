#include "ui/windows/frmMeld1.h"

#include <QCloseEvent>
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
    setMessage(message_ + text + u'\n');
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
    show();
    raise();
}

void frmMeld1::closeWindow() {
    setMessage(QString());
    hide();
}

void frmMeld1::closeEvent(QCloseEvent* event) {
    // The title bar's close button acts like OK: the list must not survive a closed window.
    setMessage(QString());
    event->accept();
}

} // namespace lemo
