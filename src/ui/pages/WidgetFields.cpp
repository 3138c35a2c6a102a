/*
 * Binds the PageFields interface to a page's real widgets, looking up every control by object name
 * anywhere below the root. Text reads and writes only QLineEdit. State maps check boxes to 0, 1 or
 * 2 (unchecked, checked, partly) and option buttons to 0 or 1. WidgetWizardFields maps page
 * numbers 1 to 6 to the registered pages and falls back to an empty MapPageFields for any page not
 * yet registered.
 */
#include "ui/pages/WidgetFields.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace lemo {

QWidget* WidgetPageFields::widget(const QString& name) const {
    // root_ is a QPointer, so the lookup gives null once the root is gone. findChild searches all
    // descendants, and the assert reports an unknown name in debug builds.
    QWidget* w = root_ ? root_->findChild<QWidget*>(name) : nullptr;
    Q_ASSERT_X(w, "WidgetPageFields", qPrintable(QStringLiteral("no control named ") + name));
    return w;
}

QString WidgetPageFields::text(const QString& name) const {
    if (auto* edit = qobject_cast<QLineEdit*>(widget(name)))
        return edit->text();
    // Any control that is not a QLineEdit reads as an empty string.
    return {};
}

void WidgetPageFields::setText(const QString& name, const QString& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget(name)))
        edit->setText(value);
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
        // Once a 2 has been written, the box stays tristate.
        if (value == 2)
            box->setTristate(true);
        box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // An exclusive option refuses to be cleared; the record transfer needs empty groups.
        const bool exclusive = option->autoExclusive();
        if (!value)
            option->setAutoExclusive(false);
        option->setChecked(value != 0);
        // Restoring the flag returns the option to its group's exclusivity after it has been
        // cleared.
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
    // isHidden answers for the widget's own flag, so a field counts as visible even while its page
    // is not shown.
    return !widget(name)->isHidden();
}

void WidgetPageFields::setVisible(const QString& name, bool visible) {
    widget(name)->setVisible(visible);
}

void WidgetPageFields::onChange(const QString& name, Reaction reaction) {
    QWidget* w = widget(name);
    // QCheckBox is tested before QAbstractButton so that check boxes report through stateChanged,
    // which includes the partly checked state. Option buttons fall through to toggled, which fires
    // both for the option turned on and for the one turned off.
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
    // An unregistered number gets the MapPageFields built for that same number.
    return pages_[number - 1] ? *pages_[number - 1] : unregistered_[number - 1];
}

} // namespace lemo
