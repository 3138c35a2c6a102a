/*
 * Collects input-error entries, each tied to the field it leads to, and shows them in a list
 * beside the page. message_ holds the entries joined by line feeds and also serves as the
 * accessible description. fields_ runs parallel to the list rows and holds QPointers, so a deleted
 * field reads as null. A click, Enter, Escape, OK and the close button all end in closeToward,
 * which empties the window, hides it, activates the owner and focuses the target field.
 */
#include "ui/windows/frmMeld1.h"

#include "ui/controls/HoverButton.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lemo {

namespace {
const QString kTitle = QStringLiteral("Fehlende Angaben");

// The field inside a scrolling page comes into sight before it gets the focus.
void bringIntoView(QWidget* field) {
    // The walk stops at the nearest enclosing scroll area; a field outside any scroll area is not
    // moved.
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(field);
            return;
        }
    }
}
} // namespace

frmMeld1::frmMeld1(QWidget* parent) : SmallWindow(kTitle, parent) {
    setAlert(true);
    setObjectName(QStringLiteral("frmMeld1"));
    setAccessibleName(kTitle);
    heading()->setText(QStringLiteral("Eingabefehler:"));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("Label2"));
    text_->setTextFormat(Qt::PlainText);
    // The list shows the entries; the label keeps the whole text for the description.
    text_->hide();
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstFehler"));
    list_->setAccessibleName(QStringLiteral("Eingabefehler"));
    list_->setWordWrap(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setToolTip(QStringLiteral("Klick oder Eingabetaste: zum Feld"));
    list_->setProperty("role", QStringLiteral("errorList"));
    contentLayout()->addWidget(list_);
    // Makes the list the heading label's buddy, so the heading is tied to the list it names.
    heading()->setBuddy(list_);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { closeToward(list_->row(item)); });
    resize(420, 300);
}

void frmMeld1::setPageName(const QString& name) {
    pageName_ = name;
    const QString title = name.isEmpty() ? kTitle : kTitle + QStringLiteral(" – ") + name;
    setWindowTitle(title);
    setAccessibleName(title);
}

void frmMeld1::setMessage(const QString& text) {
    message_ = text;
    text_->setText(text);
    // trimmed drops the trailing line feed that appendLine adds.
    setAccessibleDescription(text.trimmed());
    list_->setAccessibleDescription(text.trimmed());
}

void frmMeld1::appendLine(const QString& text, QWidget* field) {
    // E.g. a message "A" from replaceMessage followed by appendLine("B") gives "A\nB\n"; a message
    // "A\n" gives the same.
    QString lines = message_;
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += u'\n';
    setMessage(lines + text + u'\n');
    auto* item = new QListWidgetItem(text, list_);
    item->setToolTip(field ? QStringLiteral("Zum Feld springen") : QString());
    // Appended even when null, so row i of the list always matches fields_[i].
    fields_ << QPointer<QWidget>(field);
    // The first entry becomes current, so Enter on the list has a row to lead to.
    if (list_->count() == 1)
        list_->setCurrentRow(0);
}

void frmMeld1::clearList() {
    setMessage(QString());
    list_->clear();
    fields_.clear();
}

void frmMeld1::replaceMessage(const QString& text, QWidget* field) {
    clearList();
    // Unlike appendLine, no line feed is added: the message is exactly text.
    setMessage(text);
    new QListWidgetItem(text, list_);
    list_->setCurrentRow(0);
    fields_ << QPointer<QWidget>(field);
}

bool frmMeld1::anyErrors() const {
    // Judged by the message, which is empty exactly when nothing has been appended or replaced
    // since the last clearList.
    return !message_.isEmpty();
}

QString frmMeld1::message() const {
    return message_;
}

QStringList frmMeld1::entries() const {
    QStringList texts;
    for (int i = 0; i < list_->count(); ++i)
        texts << list_->item(i)->text();
    return texts;
}

// Worked example with a border of 16: wanted 436, minimum 296. With the owner's right edge at 1000
// and the screen's at 1919, right = 911, so a 436-wide frame starts at 1008.
void frmMeld1::placeBesideOwner() {
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    constexpr int gap = 8;
    const QRect page = owner->frameGeometry();
    const QScreen* screen = owner->screen();
    const QRect room = screen ? screen->availableGeometry() : page;
    // The platform's frame, known once the window has been shown; a few pixels before.
    int border = frameGeometry().width() - width();
    if (border <= 0)
        border = 8;
    const int wanted = 420 + border;
    const int minimum = 280 + border;
    const int right = room.right() - page.right() - gap;
    const int left = page.left() - room.left() - gap;
    // The top sits 40 pixels below the owner's top. The height is the current client height plus
    // the border.
    QRect frame(QPoint(0, page.top() + 40), QSize(wanted, height() + border));
    if (right >= minimum) {
        frame.setWidth(qMin(wanted, right));
        frame.moveLeft(page.right() + gap);
    } else if (left >= minimum) {
        frame.setWidth(qMin(wanted, left));
        frame.moveRight(page.left() - gap);
    } else {
        // No room beside it: over the page's right half, where its captions and the first part
        // of its fields stay visible.
        frame.setWidth(qMin(wanted, page.width() / 2 - gap));
        frame.moveRight(page.right());
    }
    // Whole on the screen.
    if (frame.right() > room.right())
        frame.moveRight(room.right());
    if (frame.left() < room.left())
        frame.moveLeft(room.left());
    if (frame.bottom() > room.bottom())
        frame.moveBottom(room.bottom());
    if (frame.top() < room.top())
        frame.moveTop(room.top());
    // resize takes the client size, so the border is taken off again, while move places the
    // frame's top-left corner.
    resize(frame.width() - border, height());
    move(frame.topLeft());
}

void frmMeld1::showWindow() {
    // Only an opening window is placed; one already shown stays where the user moved it.
    if (!isVisible())
        placeBesideOwner();
    show();
    raise();
    activateWindow();
    if (list_->count() > 0) {
        if (list_->currentRow() < 0)
            list_->setCurrentRow(0);
        list_->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        // The base constructor was given Buttons::Ok, so okButton() is not null here.
        okButton()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void frmMeld1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter on the list leads to the current entry's field. Elsewhere, e.g. with OK focused,
        // -1 picks the first entry that has a field.
        closeToward(list_->hasFocus() ? list_->currentRow() : -1);
        return;
    }
    SmallWindow::keyPressEvent(event);
}

QWidget* frmMeld1::targetOf(int row) const {
    // An out-of-range row, or one whose field is null or deleted, falls back to the first field
    // that still exists. The result is null when there is none.
    if (row >= 0 && row < fields_.size() && fields_.at(row))
        return fields_.at(row);
    for (const QPointer<QWidget>& field : fields_) {
        if (field)
            return field;
    }
    return nullptr;
}

void frmMeld1::closeToward(int row) {
    // Taken before clearList empties fields_. The QPointer turns null if the field is deleted
    // while the owner is activated.
    QPointer<QWidget> target = targetOf(row);
    clearList();
    hide();
    // The keyboard goes back to the page, also where no window manager hands it on.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        owner->activateWindow();
    // A hidden or disabled field cannot take the focus, so it is skipped.
    if (target && target->isVisible() && target->isEnabled()) {
        bringIntoView(target);
        target->setFocus(Qt::OtherFocusReason);
    }
}

void frmMeld1::closeWindow() {
    closeToward(-1);
}

} // namespace lemo
