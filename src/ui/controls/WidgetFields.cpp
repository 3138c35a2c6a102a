#include "ui/controls/WidgetFields.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace lemo {

namespace {
// The maximum length a text box was designed with, kept while a longer text written by the
// program has lifted the box's own limit.
constexpr const char* kTypingLimit = "typingLimit";

int typingLimit(QLineEdit* edit) {
    const QVariant stored = edit->property(kTypingLimit);
    return stored.isValid() ? stored.toInt() : edit->maxLength();
}

void liftLimitFor(QLineEdit* edit, int length) {
    if (length <= edit->maxLength())
        return;
    if (!edit->property(kTypingLimit).isValid()) {
        const int limit = edit->maxLength();
        edit->setProperty(kTypingLimit, limit);
        // Once the user has cut the text down to the limit, typing is held to it again.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, limit](const QString& text) {
            if (text.size() <= limit && edit->maxLength() > limit) {
                const int cursor = edit->cursorPosition();
                edit->setMaxLength(limit);
                edit->setCursorPosition(cursor);
            }
        });
    }
    edit->setMaxLength(length);
}
} // namespace

QWidget* WidgetPageFields::widget(const QString& name) const {
    QWidget* w = root_ ? root_->findChild<QWidget*>(name) : nullptr;
    Q_ASSERT_X(w, "WidgetPageFields", qPrintable(QStringLiteral("no control named ") + name));
    return w;
}

QString WidgetPageFields::text(const QString& name) const {
    if (auto* edit = qobject_cast<QLineEdit*>(widget(name)))
        return edit->text();
    return {};
}

void WidgetPageFields::setText(const QString& name, const QString& value) {
    auto* edit = qobject_cast<QLineEdit*>(widget(name));
    if (!edit)
        return;
    // A box's maximum length limits typing only: a value the program writes (a loaded contract
    // or template) is kept whole, so the checks see what the file holds.
    liftLimitFor(edit, int(value.size()));
    edit->setText(value);
    // Lowered only after the text is in, so that nothing is cut off in between.
    const int fits = std::max(typingLimit(edit), int(edit->text().size()));
    if (edit->maxLength() > fits)
        edit->setMaxLength(fits);
}

int WidgetPageFields::state(const QString& name) const {
    QWidget* w = widget(name);
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    if (auto* option = qobject_cast<QRadioButton*>(w))
        return option->isChecked() ? 1 : 0;
    return 0;
}

void WidgetPageFields::setState(const QString& name, int value) {
    QWidget* w = widget(name);
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        // Greyed only while the program shows a "2"; a written 0 or 1 gives the user's clicks
        // back their two states.
        box->setTristate(value == 2);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // An exclusive option refuses to be cleared; the record transfer needs empty groups.
        const bool exclusive = option->autoExclusive();
        if (!value)
            option->setAutoExclusive(false);
        option->setChecked(value != 0);
        option->setAutoExclusive(exclusive);
    }
}

bool WidgetPageFields::isEnabled(const QString& name) const {
    return widget(name)->isEnabled();
}

void WidgetPageFields::setEnabled(const QString& name, bool enabled) {
    widget(name)->setEnabled(enabled);
}

bool WidgetPageFields::isVisible(const QString& name) const {
    return !widget(name)->isHidden();
}

void WidgetPageFields::setVisible(const QString& name, bool visible) {
    widget(name)->setVisible(visible);
}

void WidgetPageFields::onChange(const QString& name, Reaction reaction) {
    QWidget* w = widget(name);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        QObject::connect(edit, &QLineEdit::textChanged, edit, [reaction] { reaction(); });
    else if (auto* box = qobject_cast<QCheckBox*>(w))
        QObject::connect(box, &QCheckBox::stateChanged, box, [reaction] { reaction(); });
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        QObject::connect(button, &QAbstractButton::toggled, button, [reaction] { reaction(); });
}

void WidgetWizardFields::registerPage(int number, PageFields* fields) {
    Q_ASSERT(number >= 1 && number <= 6);
    pages_[number - 1] = fields;
}

PageFields& WidgetWizardFields::page(int number) {
    Q_ASSERT(number >= 1 && number <= 6);
    if (PageFields* fields = pages_[number - 1])
        return *fields;
    return unregistered_[number - 1];
}

} // namespace lemo
